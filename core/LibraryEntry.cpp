// The library's globals, loading, command state and the run of one command; see LibraryEntry.h.
#include "core/LibraryEntry.h"

#include <memory>

#include "core/EntryFunctions.h"
#include "core/TesmarSystemSettings.h"
#include "vtapi_application.h"
#include "vtapi_model.h"

// Connects the host to the commands: loadLibrary hands over the callbacks, keeps the application
// pointer and loads the menu's resources, after which the host asks for a command's state or run
// by its id. Both requests look the id up in kMenuCommands, so one row sets a command's name,
// entry function and places. A run collects the active document, the edit mode and the file name
// settings, then calls the row's entry function. The globals are the shared state: without
// vortanAppl commands are disabled and do nothing.
vtapi::IApplication* vortanAppl = nullptr;
vtapi::SmartPtr<vtapi::IResourcesModule> resourceModule;
const std::wstring handlerOwner = L"handlerTesmar";
// Points at the object owned by the running command's CommandSettings and is null between
// commands, so a reader must not keep the pointer after the entry function returns.
TesmarSystemSettings* tesmarSystemSettings = nullptr;

// "CM_13_MENU" carries 223 and "CM_14_MENU" 222: the menu lists the transitions together.
const std::array<MenuCommand, 26> kMenuCommands{{
    {L"CM_1_MENU", 201, CreatePropertyPanel_CylindricalPipes, true, false},
    {L"CM_2_MENU", 202, CreatePropertyPanel_CylindricalPipes, true, false},
    {L"CM_3_MENU", 203, CreatePropertyPanel_CylindricalPipes, true, false},
    {L"CM_4_MENU", 204, CreatePropertyPanel_CylindricalPipes, true, false},
    {L"CM_5_MENU", 205, CreatePropertyPanel_CylindricalPipes, true, false},
    {L"CM_6_MENU", 211, CreatePropertyPanel_ConicalPipes, true, false},
    {L"CM_7_MENU", 212, CreatePropertyPanel_ConicalPipes, true, false},
    {L"CM_8_MENU", 213, CreatePropertyPanel_ConicalPipes, true, false},
    {L"CM_9_MENU", 214, CreatePropertyPanel_ConicalPipes, true, false},
    {L"CM_10_MENU", 215, CreatePropertyPanel_ConicalPipes, true, false},
    {L"CM_11_MENU", 216, CreatePropertyPanel_ConicalPipes, true, false},
    {L"CM_12_MENU", 221, CreatePropertyPanel_TransitionalPipes_Type1, true, false},
    {L"CM_13_MENU", 223, CreatePropertyPanel_TransitionalPipes_Type1, true, false},
    {L"CM_14_MENU", 222, CreatePropertyPanel_TransitionalPipes_Type2, false, true},
    {L"CM_15_MENU", 231, CreatePropertyPanel_ShapedPipes, true, false},
    {L"CM_16_MENU", 232, CreatePropertyPanel_ShapedPipes, true, false},
    {L"CM_17_MENU", 233, CreatePropertyPanel_ShapedPipes, true, false},
    {L"CM_18_MENU", 251, CreatePropertyPanel_Tee_1, false, true},
    {L"CM_19_MENU", 252, CreatePropertyPanel_Tee_2, false, true},
    {L"CM_20_MENU", 253, CreatePropertyPanel_Tee_3, false, true},
    {L"CM_21_MENU", 254, CreatePropertyPanel_Tee_4, false, true},
    {L"CM_22_MENU", 255, CreatePropertyPanel_Tee_5, false, true},
    {L"CM_23_MENU", 271, CreatePropertyPanel_Tap_1, false, true},
    {L"CM_24_MENU", 272, CreatePropertyPanel_Tap_2, false, true},
    {L"CM_25_MENU", 273, CreatePropertyPanel_Tap_3, false, true},
    {L"CM_26_MENU", 274, CreatePropertyPanel_Tap_4, false, true},
}};

namespace {

// Searches by id because the ids have gaps (205 is followed by 211) and cannot serve as an index.
const MenuCommand* findCommand(int id) {
    for (const MenuCommand& c : kMenuCommands)
        if (c.id == id) return &c;
    return nullptr;
}

// The settings exist exactly as long as the command runs, also when it ends by an exception.
class CommandSettings {
public:
    // settings_ is initialised before the body runs, so get() gives the object now owned here.
    explicit CommandSettings(std::unique_ptr<TesmarSystemSettings> settings) : settings_(std::move(settings)) {
        tesmarSystemSettings = settings_.get();
    }
    // The body runs before settings_ is destroyed, so the global is null by the time the object
    // goes.
    ~CommandSettings() { tesmarSystemSettings = nullptr; }
    CommandSettings(const CommandSettings&) = delete;
    CommandSettings& operator=(const CommandSettings&) = delete;

private:
    std::unique_ptr<TesmarSystemSettings> settings_;
};

// Empty without a library manager or a current library. Reads vortanAppl unchecked, as the next
// two helpers do, so runCommand tests it before calling them.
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

// The two modes named here have separators of their own in the host's settings; another mode, or
// no settings, falls through to the fixed text at the end.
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
    bool isEditMode = false;
    const int type = document->GetType();
    // Only a part or an assembly is asked about editing; in a drawing isEditMode stays false.
    if (type == vtapi::vtDocumentTypePart || type == vtapi::vtDocumentTypeAssembly) {
        if (auto model = document.query<vtapi::IModelDocument>()) isEditMode = model->IsEditingMacroElement();
    }
    const std::wstring file = libraryFile();
    const vtapi::vtFileNameMakeModeEnum mode = fileNameMode();
    const std::wstring separator = fileNameSeparator(mode);
    // Made before the entry function is called, so that it finds tesmarSystemSettings set. It has
    // to be a named local: a temporary would clear the global at the end of its own statement.
    CommandSettings settings(std::make_unique<TesmarSystemSettings>(file, mode, separator));
    // An id that is not in the table runs nothing.
    if (const MenuCommand* c = findCommand(command)) c->entry(command, document, isEditMode);
}

}  // namespace

// Falls back to Russian when the application or its settings cannot be had.
std::wstring GetVortanLanguage() {
    if (!vortanAppl) return L"ru-RU";
    auto settings = vortanAppl->GetSettings();
    if (!settings) return L"ru-RU";
    return settings->GetLanguage();
}

// The names and ids are registered first and Load comes last; its result is the result here.
bool LoadResources(vtapi::IApplication& application) {
    resourceModule = application.GetResourcesModule(L"Tesmar");
    if (!resourceModule) return false;
    resourceModule->RegisterResourceId(L"IDR_LIBID", kMenuId);
    for (const MenuCommand& c : kMenuCommands) resourceModule->RegisterResourceId(c.resourceName, c.id);
    resourceModule->SetLibraryId(L"IDR_LIBID", kMenuId);
    return resourceModule->Load();
}

vtapi::SmartPtr<vtapi::IResourcesModule>& GetModule() { return resourceModule; }

int GetMenuId() { return kMenuId; }

void GetCommandState(int command, bool& enabled, int&, std::wstring&) {
    // Set first, so that the early returns below leave the command disabled.
    enabled = false;
    try {
        if (!vortanAppl) return;
        Document document = vortanAppl->GetActiveDocument();
        if (!document) return;
        const MenuCommand* c = findCommand(command);
        if (!c) return;
        switch (document->GetType()) {
        case vtapi::vtDocumentTypeDrawing: enabled = true; break;
        // In a part 201 is enabled and 222 is not; in an assembly it is the other way round.
        case vtapi::vtDocumentTypePart: enabled = c->inPart; break;
        case vtapi::vtDocumentTypeAssembly: enabled = c->inAssembly; break;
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

// The callbacks are set and the application is kept before the resources are loaded, so a failed
// load leaves both in place. A null application skips the load, and GetCommandState then answers
// disabled.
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
        if (application) LoadResources(*application);
    } catch (...) {
    }
    return true;
}
