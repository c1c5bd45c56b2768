// The library's face to the host: loading, the menu's commands and their state, and the run of
// one command. No exception leaves these functions.
#pragma once

#include <string>

#include "vtapi_forward.h"
#include "vtapi_object.h"
#include "vtapi_types.h"

inline constexpr int kMenuId = 200;

// Registers the callbacks, keeps the application and loads the resources; always true.
bool loadLibrary(vtapi::IApplication* application, vtapi::ILibraryCallbacks* registrar);

// Fetches the resource module "Tesmar" and registers the menu's names; false without one.
bool LoadResources(vtapi::IApplication& application);
vtapi::SmartPtr<vtapi::IResourcesModule>& GetModule();

int GetMenuId();
// Writes only `enabled`.
void GetCommandState(int command, bool& enabled, int& reserved, std::wstring& reservedText);
void RunCommand(unsigned int command, vtapi::vtRunCommandModeEnum mode);
