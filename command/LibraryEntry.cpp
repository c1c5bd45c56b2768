// The library's globals, loading, command state and the run of one command; see LibraryEntry.h.
#include "command/LibraryEntry.h"

#include <memory>

#include "command/Commands.h"
#include "command/EntryFunctions.h"
#include "core/TesmarSystemSettings.h"
#include "vtapi_application.h"
#include "vtapi_model.h"

// Connects the host to the command table. loadLibrary gives the host its callbacks, then keeps the
// application pointer that the other functions read from this global. While that pointer is null,
// commands are reported disabled and running one does nothing. GetCommandState looks the command
// up and compares its row with the type of the active document. RunCommand reads the host's file
// name settings, publishes them through tesmarSystemSettings for the length of the run, and hands
// the row to runCommandRow.
vtapi::IApplication* vortanAppl = nullptr;
vtapi::SmartPtr<vtapi::IResourcesModule> resourceModule;
const std::wstring handlerOwner = L"handlerTesmar";
// Does not own its target: it points into the CommandSettings of the running command and is null
// between commands.
TesmarSystemSettings* tesmarSystemSettings = nullptr;

namespace {

// The settings exist exactly as long as the command runs, also when it ends by an exception.
class CommandSettings {
public:
    explicit CommandSettings(std::unique_ptr<TesmarSystemSettings> settings) : settings_(std::move(settings)) {
        // The member is initialised before this body runs, so the global points at an object
        // already owned here.
        tesmarSystemSettings = settings_.get();
    }
    // The body runs before settings_ is destroyed, so the global is cleared while its target still
    // exists.
    ~CommandSettings() { tesmarSystemSettings = nullptr; }
    CommandSettings(const CommandSettings&) = delete;
    CommandSettings& operator=(const CommandSettings&) = delete;

private:
    std::unique_ptr<TesmarSystemSettings> settings_;
};

std::wstring libraryFile() {
    auto manager = vortanAppl->GetLibraryManager();
    if (!manager) return {};
    auto library = manager->GetCurrentLibrary();
    return library ? library->GetFileName() : std::wstring();
}

vtapi::vtFileNameMakeModeEnum fileNameMode() {
    auto settings = vortanAppl->GetSettings();
    return settings ? settings->GetFileNameMode() : vtapi::vtFileNameDefault;
}

// Only the two modes that join designation and name ask the host for a separator; every other
// mode, or a host without settings, gets " _ ".
std::wstring fileNameSeparator(vtapi::vtFileNameMakeModeEnum mode) {
    if (mode == vtapi::vtFileNameDesignationFirst || mode == vtapi::vtFileNameNameFirst) {
        auto settings = vortanAppl->GetSettings();
        if (settings)
            return mode == vtapi::vtFileNameDesignationFirst ? settings->GetFileNameSeparatorA()
                                                             : settings->GetFileNameSeparatorB();
    }
    return L" _ ";
}

void runCommand(int command) {
    if (!vortanAppl) return;
    Document document = vortanAppl->GetActiveDocument();
    if (!document) return;
    // Stays false in a drawing, since only part and assembly documents are asked whether a macro
    // element is being edited.
    bool isEditMode = false;
    const int type = document->GetType();
    if (type == vtapi::vtDocumentTypePart || type == vtapi::vtDocumentTypeAssembly) {
        if (auto model = document.query<vtapi::IModelDocument>()) isEditMode = model->IsEditingMacroElement();
    }
    const std::wstring file = libraryFile();
    const vtapi::vtFileNameMakeModeEnum mode = fileNameMode();
    const std::wstring separator = fileNameSeparator(mode);
    // Must be a named local: it has to outlive runCommandRow below, and a temporary would clear
    // the global at the end of its own statement.
    CommandSettings settings(std::make_unique<TesmarSystemSettings>(file, mode, separator));
    if (const CommandRow* row = findCommand(commandTable(), command))
        runCommandRow(*row, document, isEditMode, libraryOutputs());
}

}  // namespace

std::wstring GetVortanLanguage() {
    if (!vortanAppl) return L"ru-RU";
    auto settings = vortanAppl->GetSettings();
    if (!settings) return L"ru-RU";
    return settings->GetLanguage();
}

bool LoadResources(vtapi::IApplication& application) {
    resourceModule = application.GetResourcesModule(L"Tesmar");
    if (!resourceModule) return false;
    resourceModule->RegisterResourceId(L"IDR_LIBID", kMenuId);
    // The row's id is both the menu id registered here and the key findCommand uses later, so the
    // two cannot drift apart.
    for (const CommandRow& row : commandTable()) resourceModule->RegisterResourceId(row.resource, row.id);
    resourceModule->SetLibraryId(L"IDR_LIBID", kMenuId);
    return resourceModule->Load();
}

vtapi::SmartPtr<vtapi::IResourcesModule>& GetModule() { return resourceModule; }

int GetMenuId() { return kMenuId; }

void GetCommandState(int command, bool& enabled, int&, std::wstring&) {
    // Set first, so that each early return below leaves the command disabled.
    enabled = false;
    try {
        if (!vortanAppl) return;
        Document document = vortanAppl->GetActiveDocument();
        if (!document) return;
        const CommandRow* row = findCommand(commandTable(), command);
        if (!row) return;
        switch (document->GetType()) {
        case vtapi::vtDocumentTypeDrawing: enabled = row->runsIn.drawing; break;
        case vtapi::vtDocumentTypePart: enabled = row->runsIn.part; break;
        case vtapi::vtDocumentTypeAssembly: enabled = row->runsIn.assembly; break;
        default: break;
        }
    } catch (...) {
        enabled = false;
    }
}

void RunCommand(unsigned int command, vtapi::vtRunCommandModeEnum) {
    // Nothing may unwind into the host; a failed command simply ends.
    try {
        runCommand(static_cast<int>(command));
    } catch (...) {
    }
}

bool loadLibrary(vtapi::IApplication* application, vtapi::ILibraryCallbacks* registrar) {
    try {
        if (registrar) {
            registrar->SetGetMenuId([]() { return GetMenuId(); });
            registrar->SetGetCommandState(
                [](int command, bool& enabled, int& reserved, std::wstring& text) {
                    GetCommandState(command, enabled, reserved, text);
                });
            registrar->SetRunCommand(
                [](unsigned int command, vtapi::vtRunCommandModeEnum mode) { RunCommand(command, mode); });
        }
        vortanAppl = application;
        // The result is dropped: without the resource module the library still loads and keeps its
        // callbacks.
        if (application) LoadResources(*application);
    } catch (...) {
    }
    return true;
}
