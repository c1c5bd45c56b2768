// The test plug-in panel.
#include "test_panel.h"

#include <fmt/format.h>

namespace paneltest {

namespace {

// Builds a three-tab property panel in the simulated application and runs a 2D or 3D process with
// it, noting host callbacks as text. The constructor fills the tabs through add, which creates a
// control by kind, gives it an id and caption and returns it under the interface asked for. run
// then registers the handlers under one owner key and starts the process last. The handlers share
// the log, the stopped flag and the check on the diameter, which decides both the state of button
// 1 and whether the error row shows.
template <class I>
vtapi::SmartPtr<I> add(const vtapi::SmartPtr<vtapi::IPropertyTab>& page, vtapi::vtControlKindEnum kind, int id,
                       const std::wstring& caption) {
    auto control = page->GetControls()->AddControl(kind);
    control->SetId(id);
    control->SetCaption(caption);
    return control.query<I>();
}

}  // namespace

TestPanel::TestPanel(hostsim::SimApplication& application) : app(application) {
    panel = app.CreatePropertyPanel();
    panel->SetCaption(L"Тест");
    auto tabs = panel->GetTabs();
    auto params = tabs->AddTab(L"Параметры");
    auto design = tabs->AddTab(L"Оформление");
    auto errors = tabs->AddTab(L"");

    diameter = add<vtapi::INumericEditControl>(params, vtapi::vtControlRealEdit, Diameter, L"Диаметр D, мм");
    diameter->SetRange(10, 1000);
    diameter->SetValue(100);
    count = add<vtapi::INumericEditControl>(params, vtapi::vtControlIntEdit, Count, L"Количество");
    count->SetRange(3, 1000);
    count->SetIntValue(12);
    // Same caption as the diameter above, so only the id, 308 against 301, tells the two apart.
    hiddenDiameter = add<vtapi::INumericEditControl>(params, vtapi::vtControlRealEdit, HiddenDiameter,
                                                     L"Диаметр D, мм");
    hiddenDiameter->SetVisible(false);
    angle = add<vtapi::IComboListControl>(params, vtapi::vtControlRealList, Angle, L"Угол стыка B, град.");
    angle->SetListOnly(false);
    angle->SetRealItems({0, 90, 180, 270});
    angle->SetRange(0, 359);
    angle->SetCurrentIndex(0);
    material = add<vtapi::ITextEditControl>(params, vtapi::vtControlTextEdit, Material, L"Материал");
    material->AddButton(331, 60201, L"Выбрать материал из списка", L"");
    material->SetText(L"Сталь");
    model = add<vtapi::ICheckBoxControl>(params, vtapi::vtControlCheckBox, Model, L"Модель");
    model->SetChecked(true);

    add<vtapi::IGroupBeginControl>(design, vtapi::vtControlGroupBegin, FormatGroup, L"Формат");
    format = add<vtapi::IComboListControl>(design, vtapi::vtControlTextList, Format, L"Формат");
    format->SetTextItems({L"A3", L"A4", L"Пользовательский"});
    format->SetCurrentIndex(0);
    multiplicity = add<vtapi::IComboListControl>(design, vtapi::vtControlIntList, Multiplicity, L"Кратность");
    multiplicity->SetIntItems({1, 2, 3});
    multiplicity->SetCurrentIndex(0);
    orientation = add<vtapi::IRadioGroupControl>(design, vtapi::vtControlRadioGroup, Orientation, L"Ориентация");
    orientation->AddButton(396, 59467, -1);
    orientation->AddButton(397, 59468, -1);
    orientation->SetButtonChecked(396, true);
    sectors = add<vtapi::IGridControl>(design, vtapi::vtControlGrid, Sectors, L"");
    sectors->SetColumnCount(3);
    sectors->SetRowCount(3);
    sectors->SetHeaderRowCount(1);
    // Row 0 is the header, so only cells (1, 1) and (2, 1) take edits.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) sectors->SetCellEditable(row, column, column == 1 && row > 0);

    errorRow = add<vtapi::IButtonsControl>(errors, vtapi::vtControlButtons, ErrorRow, L"");
    errorRow->AddButton(357, L"Что неверно?");
    // Hidden at first, in step with the starting diameter of 100, which is valid; the update of
    // button 1 decides from then on.
    errorRow->SetVisible(false);
}

// The control's own range starts at 10, so a diameter of 49 lies within the range and still fails
// here, while 50 passes.
bool TestPanel::valid() { return diameter->GetValue() >= 50; }

std::wstring TestPanel::errorText() { return valid() ? L"Ошибок не обнаружено." : L"Диаметр мал."; }

// The handlers capture this, so the object must outlive their registrations. They are all in place
// before Run, so calls made while the process starts are logged too.
void TestPanel::run(bool drawing) {
    auto events = panel->GetEvents();
    events->SetButtonClickHandler(kOwner, [this](int id) {
        log.push_back(fmt::format("click {}", id));
        // Only ids 1 and 2 can close, and only while acceptClose holds. A refusal leaves before
        // any handler is removed, so later calls still arrive.
        if ((id != 1 && id != 2) || !acceptClose) return false;
        // The process handlers stay registered here: the end handler removes them itself, after it
        // has logged its entry.
        panel->GetEvents()->RemoveHandlers(kOwner);
        app.GetEvents()->RemoveHandlers(kOwner);
        stopped = true;
        return true;
    });
    events->SetChangeControlValueHandler(kOwner, [this](const vtapi::SmartPtr<vtapi::IPropertyControl>& c) {
        log.push_back(fmt::format("change {}", c->GetId()));
    });
    events->SetControlCommandHandler(kOwner, [this](const vtapi::SmartPtr<vtapi::IPropertyControl>& c, int command) {
        log.push_back(fmt::format("command {} {}", c->GetId(), command));
        if (c->GetId() == ErrorRow) {
            app.MessageBox(errorText(), L"ЧТО НЕВЕРНО?", 0x30, 0, 1);
            // Releases button 357 once the message box has returned.
            errorRow->SetButtonChecked(357, false);
        }
    });
    events->SetButtonUpdateHandler(kOwner, [this](int id, bool& enable, int&) {
        log.push_back(fmt::format("update {}", id));
        // For other buttons enable keeps the value the host passed in. With a diameter of 49
        // button 1 is disabled and the error row appears; with 50 it is the other way round.
        if (id == 1) {
            enable = valid();
            errorRow->SetVisible(!enable);
        }
        return true;
    });
    app.GetEvents()->SetChangeThemeHandler(kOwner, [this](vtapi::vtThemeEnum theme) {
        log.push_back(fmt::format("theme {}", static_cast<int>(theme)));
        return true;
    });

    // The interface common to both kinds, so the panel is attached and the process run by the same
    // lines below.
    vtapi::SmartPtr<vtapi::IProcess> process;
    if (drawing) {
        process2D = hostsim::createProcess2D(app);
        auto pe = process2D->GetEvents();
        pe->SetPlacementChangedHandler(kOwner, [this](double, double, double, bool) {
            log.push_back("placement 2d");
            // Answers true until a close has been accepted, false afterwards.
            return !stopped;
        });
        pe->SetEndProcessHandler(kOwner, [this] {
            log.push_back("end 2d");
            process2D->GetEvents()->RemoveHandlers(kOwner);
            return true;
        });
        process = process2D.query<vtapi::IProcess>();
    } else {
        process3D = hostsim::createProcess3D(app);
        auto pe = process3D->GetEvents();
        // In the 3D process filtering and placement are refused outright and leave no log entry;
        // only its end is logged.
        pe->SetFilterObjectsHandler(kOwner, [](const vtapi::SmartPtr<vtapi::IVortanAPIObject>&) { return false; });
        pe->SetPlacementChangedHandler(kOwner, [](const vtapi::SmartPtr<vtapi::IVortanAPIObject>&) { return false; });
        pe->SetEndProcessHandler(kOwner, [this] {
            log.push_back("end 3d");
            process3D->GetEvents()->RemoveHandlers(kOwner);
            return true;
        });
        process = process3D.query<vtapi::IProcess>();
    }
    process->SetPropertyPanel(panel);
    process->Run(1, 0);
}

}  // namespace paneltest
