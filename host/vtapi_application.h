// The application, its settings, resources, library callbacks, documents, dialogs and the file converter.
// Objects a method returns are usable as they come; only the calls documented as "may be empty" can
// answer an empty holder.
#pragma once

#include <string>
#include <vector>

#include "vtapi_forward.h"
#include "vtapi_object.h"
#include "vtapi_types.h"

namespace vtapi {

// The registrar handed to the library's entry point. The host keeps its own copy of each callable.
struct ILibraryCallbacks : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f002-0000-4000-8000-000000000001");

    // The id of the library's menu.
    virtual void SetGetMenuId(const Callback<int()>& fn) = 0;
    // (command, enabled, reserved, reserved): the library writes only `enabled`.
    virtual void SetGetCommandState(const Callback<void(int, bool&, int&, std::wstring&)>& fn) = 0;
    // Runs a command to its end inside the call.
    virtual void SetRunCommand(const Callback<void(unsigned int, vtRunCommandModeEnum)>& fn) = 0;
};

struct IApplication : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f002-0000-4000-8000-000000000002");

    // May be empty: no document is open.
    virtual SmartPtr<IVortanDocument> GetActiveDocument() = 0;
    virtual SmartPtr<IApplicationSettings> GetSettings() = 0;
    virtual SmartPtr<IDocuments> GetDocuments() = 0;
    virtual SmartPtr<ILibraryManager> GetLibraryManager() = 0;
    virtual SmartPtr<IResourcesModule> GetResourcesModule(const std::wstring& name) = 0;
    // A new, empty panel, not shown until a process runs with it.
    virtual SmartPtr<IPropertyPanel> CreatePropertyPanel() = 0;
    // May be empty: the host offers no theme events.
    virtual SmartPtr<IApplicationEvents> GetEvents() = 0;
    virtual SmartPtr<IDialogService> GetDialogs() = 0;
    virtual SmartPtr<IPlaneGeometry> GetPlaneGeometry() = 0;
    // May be empty: the converter library could not be loaded.
    virtual SmartPtr<IFileConverter> LoadFileConverter(const std::wstring& libraryPath) = 0;
    // Modal; returns when closed. flags 0x30 = warning icon.
    virtual int MessageBox(const std::wstring& text, const std::wstring& caption, int flags, int reserved,
                           int mode) = 0;
};

struct IApplicationSettings : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f002-0000-4000-8000-000000000003");

    virtual vtFileNameMakeModeEnum GetFileNameMode() = 0;
    virtual std::wstring GetFileNameSeparatorA() = 0;
    virtual std::wstring GetFileNameSeparatorB() = 0;
    // e.g. L"ru-RU"
    virtual std::wstring GetLanguage() = 0;
    virtual vtThemeEnum GetTheme() = 0;
    // 1: the host's installation folder.
    virtual std::wstring GetFolder(int which) = 0;
};

struct ILibraryManager : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f002-0000-4000-8000-000000000004");

    virtual SmartPtr<IApplicationLibrary> GetCurrentLibrary() = 0;
};

// The host's record of a loaded library.
struct IApplicationLibrary : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f002-0000-4000-8000-000000000005");

    // Full path of the library file.
    virtual std::wstring GetFileName() = 0;
    virtual std::wstring GetName() = 0;
    virtual std::wstring GetResourceName() = 0;
};

struct IResourcesModule : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f002-0000-4000-8000-000000000006");

    virtual bool RegisterResourceId(const std::wstring& name, int id) = 0;
    virtual bool SetLibraryId(const std::wstring& name, int id) = 0;
    virtual bool Load() = 0;
};

// The theme-change registry. Handlers are kept per owner.
struct IApplicationEvents : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f002-0000-4000-8000-000000000007");

    // Registering again under the same owner replaces that owner's handler.
    virtual void SetChangeThemeHandler(const std::wstring& owner, const Callback<bool(vtThemeEnum)>& fn) = 0;
    // Drops exactly this owner's handlers.
    virtual void RemoveHandlers(const std::wstring& owner) = 0;
};

struct IDocuments : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f003-0000-4000-8000-000000000001");

    // A new, empty document of that type; it becomes the active one.
    virtual SmartPtr<IVortanDocument> Add(vtDocumentTypeEnum type, bool visible) = 0;
    virtual int GetCount() = 0;
    // Empty for an index out of range.
    virtual SmartPtr<IVortanDocument> GetItem(int index) = 0;
};

struct IVortanDocument : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f003-0000-4000-8000-000000000002");

    virtual vtDocumentTypeEnum GetType() = 0;
    // Empty until the document is first saved.
    virtual std::wstring GetPathName() = 0;
    // Rewrites the document's own file; false when it has none yet.
    virtual bool Save() = 0;
    // Writes the document to path and adopts that path.
    virtual bool SaveAs(const std::wstring& path) = 0;
    // Closes without saving.
    virtual bool Close(bool flag) = 0;
    virtual void Activate() = 0;
    virtual SmartPtr<IDocumentView> GetDocumentView() = 0;
    // Helper objects (10141 area result, 10143 area options); empty for a code the kind does not know.
    virtual SmartPtr<IVortanAPIObject> CreateObjectOfType(int code) = 0;
    virtual bool DeleteObjects(const std::vector<SmartPtr<IVortanAPIObject>>& objects) = 0;
};

struct IDocumentView : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f003-0000-4000-8000-000000000003");

    // 2: redraw everything.
    virtual void Refresh(int mode) = 0;
};

struct IDialogService : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f004-0000-4000-8000-000000000001");

    // Modal; the chosen full path, or an empty text when the user cancelled.
    virtual std::wstring AskSaveFileName(int reserved, const std::wstring& pattern, const std::wstring& filter,
                                         const std::wstring& proposedName, int mode) = 0;
    // Parameters of a host dialog (10135: the material chooser, queried as IMaterialChoice).
    virtual SmartPtr<IVortanAPIObject> CreateDialogParameters(int dialogId) = 0;
    // Modal; true when the user made a choice.
    virtual bool ShowDialog(int reserved, const SmartPtr<IAPIObject>& parameters) = 0;
};

// The material chooser's answer, read after ShowDialog returned true.
struct IMaterialChoice : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f004-0000-4000-8000-000000000002");

    virtual std::wstring GetName() = 0;
    // g/cm³
    virtual double GetDensity() = 0;
};

struct IFileConverter : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f004-0000-4000-8000-000000000003");

    // An empty source converts the document active in the host.
    virtual bool Convert(const std::wstring& source, const std::wstring& target, int format, int options) = 0;
};

// The library's exported entry points (C linkage, unmangled).
using LoadVortanLibraryFn = bool (*)(IApplication* application, ILibraryCallbacks* registrar);
using UnloadVortanLibraryFn = void (*)();
inline constexpr const char* kLoadVortanLibrarySymbol = "LoadVortanLibrary";
inline constexpr const char* kUnloadVortanLibrarySymbol = "UnloadVortanLibrary";

}  // namespace vtapi

// Every interface of this file, for the stand-in's interface table.
#define VTAPI_APPLICATION_INTERFACES(X) \
    X(ILibraryCallbacks) \
    X(IApplication) \
    X(IApplicationSettings) \
    X(ILibraryManager) \
    X(IApplicationLibrary) \
    X(IResourcesModule) \
    X(IApplicationEvents) \
    X(IDocuments) \
    X(IVortanDocument) \
    X(IDocumentView) \
    X(IDialogService) \
    X(IMaterialChoice) \
    X(IFileConverter)
