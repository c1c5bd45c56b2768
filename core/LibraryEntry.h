// The library's face to the host: loading, the menu's commands and their state, and the run of
// one command. No exception leaves these functions.
#pragma once

#include <array>
#include <string>

#include "core/OutputBuilders.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"
#include "vtapi_types.h"

using EntryFn = void (*)(int command, Document& document, bool isEditMode);

// One menu command: its resource name, id, entry function and where it is offered
// besides a drawing (which offers all).
struct MenuCommand {
    const wchar_t* resourceName;
    int id;
    EntryFn entry;
    bool inPart;
    bool inAssembly;
};

inline constexpr int kMenuId = 200;
extern const std::array<MenuCommand, 26> kMenuCommands;

// Registers the callbacks, keeps the application and loads the resources; always true.
bool loadLibrary(vtapi::IApplication* application, vtapi::ILibraryCallbacks* registrar);

// Fetches the resource module "Tesmar" and registers the menu's names; false without one.
bool LoadResources(vtapi::IApplication& application);
vtapi::SmartPtr<vtapi::IResourcesModule>& GetModule();

int GetMenuId();
// Writes only `enabled`.
void GetCommandState(int command, bool& enabled, int& reserved, std::wstring& reservedText);
void RunCommand(unsigned int command, vtapi::vtRunCommandModeEnum mode);
