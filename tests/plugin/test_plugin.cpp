// A small library for the stand-in host, so the load → command → save road can be driven end to end
// without the real library. Command 201 shows a one-field panel and, on OK, saves a drawing and its DXF;
// command 202 asks the material chooser, shows the choice and saves a part without a panel. At the
// longest length 201 saves its drawing and then tells that its model was not built, as the library
// tells of an output it could not make after others were saved.
#include <filesystem>
#include <string>

#include "vtapi.h"

namespace {

// Set once by LoadVortanLibrary and read by the registered callbacks and the functions they run.
// None of them tests it for null, so no command or state query may come before the load has
// assigned it.
vtapi::IApplication* host = nullptr;
// The key the panel's and the application's handlers are registered under; RemoveHandlers must be
// given the same string to find them.
const std::wstring owner = L"handlerTestPlugin";
constexpr int kLengthControl = 10;
// Half of the 1000 the field's range admits, so a length such as 600 can be entered and it is the
// OK button that holds it back.
constexpr double kLongestLength = 500.0;

// Command 201 needs a drawing because its panel runs in a process made from a draft document; 202
// works from a part too. Any other document type or command number answers false.
bool enabledIn(int documentType, int command) {
    if (documentType == vtapi::vtDocumentTypeDrawing) return command == 201 || command == 202;
    if (documentType == vtapi::vtDocumentTypePart) return command == 202;
    return false;
}

// Joins the two texts in the order the host's settings ask for, each order with its own separator;
// any other mode gives "Труба _ ТП-01".
std::wstring proposedName() {
    auto settings = host->GetSettings();
    const std::wstring name = L"Труба", designation = L"ТП-01";
    switch (settings->GetFileNameMode()) {
    case vtapi::vtFileNameDesignationFirst: return designation + settings->GetFileNameSeparatorA() + name;
    case vtapi::vtFileNameNameFirst: return name + settings->GetFileNameSeparatorB() + designation;
    default: return name + L" _ " + designation;
    }
}

// Saves only when the dialog gives a path; answers that path.
std::wstring saveThroughDialog(const vtapi::SmartPtr<vtapi::IVortanDocument>& doc, const std::wstring& pattern,
                               const std::wstring& filter) {
    std::wstring path = host->GetDialogs()->AskSaveFileName(0, pattern, filter, proposedName(), 0);
    if (!path.empty()) doc->SaveAs(path);
    return path;
}

void saveDrawingAndOutline() {
    auto doc = host->GetDocuments()->Add(vtapi::vtDocumentTypeDrawing, true);
    doc->GetDocumentView()->Refresh(2);
    // A cancelled save ends the command here, so no DXF is offered without a saved drawing.
    if (saveThroughDialog(doc, L"*.zdr", L"ВОРТАН-Чертежи (*.zdr)|*.zdr|").empty()) return;
    const std::wstring converterPath = host->GetSettings()->GetFolder(1) + L"/ImpExp/libdwgdxfExp.zlb";
    std::error_code ec;
    // With the error code passed, a failed lookup reads as "not there" instead of throwing; the
    // drawing is already saved and only the DXF is skipped.
    if (!std::filesystem::exists(std::filesystem::path(converterPath), ec)) return;
    auto converter = host->LoadFileConverter(converterPath);
    if (!converter) return;
    std::wstring target = host->GetDialogs()->AskSaveFileName(0, L"*.dxf", L"AutoCAD DXF (*.dxf)|*.dxf|", proposedName(), 1);
    if (!target.empty()) converter->Convert(L"", target, 1, 0);
}

void runPanelCommand() {
    auto active = host->GetActiveDocument();
    auto panel = host->CreatePropertyPanel();
    if (!active || !panel) return;
    panel->SetFlags(0);
    panel->SetStyle(3);
    panel->SetCaption(L"Проверка");
    auto controls = panel->GetTabs()->AddTab(L"Параметры")->GetControls();
    auto length = controls->AddControl(vtapi::vtControlRealEdit).query<vtapi::INumericEditControl>();
    length->SetId(kLengthControl);
    length->SetCaption(L"Длина");
    length->SetRange(1.0, 1000.0);
    length->SetValue(100.0);

    bool confirmed = false;
    auto events = panel->GetEvents();
    // The lambda holds references to this function's locals, so it must not outlive the call. It
    // answers true for OK and Cancel and false for other buttons; only OK sets the flag.
    events->SetButtonClickHandler(owner, [&](int button) {
        if (button == vtapi::vtPanelButtonOk) confirmed = true;
        return button == vtapi::vtPanelButtonOk || button == vtapi::vtPanelButtonCancel;
    });
    events->SetChangeControlValueHandler(owner, [](const vtapi::SmartPtr<vtapi::IPropertyControl>&) {});
    events->SetControlCommandHandler(owner, [](const vtapi::SmartPtr<vtapi::IPropertyControl>&, int) {});
    events->SetButtonUpdateHandler(owner, [&](int button, bool& enable, int&) {
        // The limit itself is allowed: 500 leaves OK enabled, 500.5 disables it.
        if (button == vtapi::vtPanelButtonOk) enable = length->GetValue() <= kLongestLength;
        return true;
    });
    if (auto appEvents = host->GetEvents()) appEvents->SetChangeThemeHandler(owner, [](vtapi::vtThemeEnum) { return true; });

    auto draft = active.query<vtapi::IDraftDocument>();
    // An active document that is no draft leaves the process null: nothing runs, the flag stays
    // false and nothing is saved.
    auto process = draft ? draft->CreateProcess2D(1).query<vtapi::IProcess>() : vtapi::SmartPtr<vtapi::IProcess>();
    if (process) {
        process->SetPropertyPanel(panel);
        process->Run(1, 0);
    }
    // Removed before the unconfirmed return below, so that a cancelled panel leaves no handler
    // pointing at dead locals.
    events->RemoveHandlers(owner);
    if (auto appEvents = host->GetEvents()) appEvents->RemoveHandlers(owner);
    if (!confirmed) return;
    saveDrawingAndOutline();
    // Exact comparison is enough, since 500.0 has an exact double form; 499.9 saves without the
    // message.
    if (length->GetValue() == kLongestLength)
        host->MessageBox(L"3D-модель не построена.\nДлина на пределе.", L"Сообщение", 0x30, 0, 0);
}

void runMaterialCommand() {
    auto dialogs = host->GetDialogs();
    auto parameters = dialogs->CreateDialogParameters(10135);
    // Declining the chooser skips only the message; the part is still created and offered for
    // saving.
    if (dialogs->ShowDialog(0, parameters)) {
        auto choice = parameters.query<vtapi::IMaterialChoice>();
        host->MessageBox(choice->GetName() + L" " + std::to_wstring(choice->GetDensity()), L"Материал", 0x30, 0, 0);
    }
    auto part = host->GetDocuments()->Add(vtapi::vtDocumentTypePart, true);
    // The part is closed only once a path was given and SaveAs called.
    if (!saveThroughDialog(part, L"*.zpd", L"ВОРТАН-Детали (*.zpd)|*.zpd|").empty()) part->Close(true);
}

}  // namespace

// C linkage and default visibility keep the name unmangled and exported, so a host can look it up
// by name in the loaded library.
extern "C" __attribute__((visibility("default"))) bool LoadVortanLibrary(vtapi::IApplication* application,
                                                                        vtapi::ILibraryCallbacks* registrar) {
    registrar->SetGetMenuId([] { return 200; });
    registrar->SetGetCommandState([](int command, bool& enabled, int&, std::wstring&) {
        auto doc = host->GetActiveDocument();
        // With no active document the command is disabled and the type is never asked for.
        enabled = doc && enabledIn(doc->GetType(), command);
    });
    registrar->SetRunCommand([](unsigned int command, vtapi::vtRunCommandModeEnum) {
        if (command == 201) runPanelCommand();
        if (command == 202) runMaterialCommand();
    });
    // The callbacks above capture nothing and read this global when called, which is why they can
    // be registered before it is set.
    host = application;
    if (auto resources = application->GetResourcesModule(L"TestPlugin")) resources->Load();
    return true;
}

extern "C" __attribute__((visibility("default"))) void UnloadVortanLibrary() {}
