// The panel's objects as the library sees them: kinds and their interfaces, what getters show after
// the library's own setters, the user's typing into lists and grids, and handlers by owner.
#include <gtest/gtest.h>

#include "app/sim_application.h"
#include "panel/sim_process.h"

namespace {

// Checks the simulated property panel from both sides: tests write through the vtapi interfaces as
// the library would, then use hostsim::implOf to reach the object behind them, type as the user or
// fire events. Each test gets a fresh application, panel and page from the fixture, so neither
// controls nor handlers carry over. The last tests turn from controls to the handler registries of
// the panel and of the 2D and 3D processes.
struct ControlsTest : ::testing::Test {
    vtapi::SmartPtr<hostsim::SimApplication> app = hostsim::makeObject<hostsim::SimApplication>();
    // Members are initialised in the order they are declared: the panel needs the application and
    // the page needs the panel, so these three cannot be reordered.
    vtapi::SmartPtr<vtapi::IPropertyPanel> panel = app->CreatePropertyPanel();
    vtapi::SmartPtr<vtapi::IPropertyTab> page = panel->GetTabs()->AddTab(L"Параметры");

    template <class I>
    vtapi::SmartPtr<I> add(vtapi::vtControlKindEnum kind) {
        return page->GetControls()->AddControl(kind).query<I>();
    }
};

TEST_F(ControlsTest, EveryKindAnswersItsInterfaceAndTheBaseMethods) {
    struct Case {
        vtapi::vtControlKindEnum kind;
        const wchar_t* iid;
    };
    // Several kinds share an interface: the three lists answer IComboListControl and both number
    // boxes answer INumericEditControl. A new row also raises the control count expected at the
    // end of the test.
    const Case cases[] = {
        {vtapi::vtControlTextEdit, vtapi::ITextEditControl::iid},
        {vtapi::vtControlIntList, vtapi::IComboListControl::iid},
        {vtapi::vtControlRealList, vtapi::IComboListControl::iid},
        {vtapi::vtControlTextList, vtapi::IComboListControl::iid},
        {vtapi::vtControlCheckBox, vtapi::ICheckBoxControl::iid},
        {vtapi::vtControlRadioGroup, vtapi::IRadioGroupControl::iid},
        {vtapi::vtControlGrid, vtapi::IGridControl::iid},
        {vtapi::vtControlPicture, vtapi::IPictureControl::iid},
        {vtapi::vtControlIntEdit, vtapi::INumericEditControl::iid},
        {vtapi::vtControlRealEdit, vtapi::INumericEditControl::iid},
        {vtapi::vtControlGroupBegin, vtapi::IGroupBeginControl::iid},
        {vtapi::vtControlGroupEnd, vtapi::IGroupEndControl::iid},
        {vtapi::vtControlButtons, vtapi::IButtonsControl::iid},
        {vtapi::vtControlMarking, vtapi::IMarkingControl::iid},
    };
    int id = 400;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        auto control = page->GetControls()->AddControl(c.kind);
        ASSERT_TRUE(control);
        EXPECT_NE(control->QueryInterface(c.iid), nullptr);
        // The refusal matters as much as the answer above: a QueryInterface that said yes to
        // everything would pass the first check alone.
        EXPECT_EQ(control->QueryInterface(vtapi::IPropertyPanel::iid), nullptr);
        control->SetId(++id);
        EXPECT_EQ(control->GetId(), id);
    }
    auto* sim = hostsim::implOf<hostsim::SimPanel>(panel);
    // This is an ASSERT because the next line indexes page 1, which must exist.
    ASSERT_EQ(sim->pages().size(), 2u);  // the system page and ours
    EXPECT_EQ(sim->pages()[1]->controls().size(), std::size(cases));
    EXPECT_TRUE(panel->GetTabs()->GetSystemTab());
}

// The library writes values a person could not type (a count of 0 below its minimum of 3, an
// index past the items, NaN); the host shows them as written and tells no handler.
TEST_F(ControlsTest, TheLibrarysSettersStoreValuesUnchangedAndFireNothing) {
    auto count = add<vtapi::INumericEditControl>(vtapi::vtControlIntEdit);
    count->SetRange(3, 1000);
    count->SetIntValue(0);
    EXPECT_EQ(count->GetIntValue(), 0);

    auto value = add<vtapi::INumericEditControl>(vtapi::vtControlRealEdit);
    value->SetValue(std::nan(""));
    EXPECT_TRUE(std::isnan(value->GetValue()));
    // The NaN just stored reads as 0 through the integer getter, while the real getter still
    // returns NaN.
    EXPECT_EQ(value->GetIntValue(), 0);

    auto list = add<vtapi::IComboListControl>(vtapi::vtControlRealList);
    list->SetRealItems({0, 90, 180});
    list->SetRange(0, 359);
    // 400 is neither an item nor within 0..359, yet both the value and the text show it.
    list->SetRealValue(400);
    EXPECT_EQ(list->GetRealValue(), 400);
    EXPECT_EQ(list->GetText(), L"400");
    list->SetRealValue(90);
    EXPECT_EQ(list->GetText(), L"90");
    EXPECT_EQ(list->FindRealItem(90), 1);
    // The items have indexes 0 to 2, so index 7 selects nothing and the text is empty.
    list->SetCurrentIndex(7);
    EXPECT_EQ(list->GetText(), L"");

    int calls = 0;
    // The handler is registered after the earlier writes, so the count covers just the two setter
    // calls below.
    panel->GetEvents()->SetChangeControlValueHandler(L"o", [&](const auto&) { ++calls; });
    count->SetIntValue(5);
    list->SetCurrentIndex(0);
    EXPECT_EQ(calls, 0);
}

TEST_F(ControlsTest, ListsFindTheirItemsAndForgetThemWhenCleared) {
    auto list = add<vtapi::IComboListControl>(vtapi::vtControlTextList);
    list->SetTextItems({L"Между линиями контура", L"Таблица"});
    list->SetCurrentIndex(1);
    EXPECT_EQ(list->GetText(), L"Таблица");
    EXPECT_EQ(list->FindItem(L"Таблица"), 1);
    EXPECT_EQ(list->FindItem(L"Нет"), -1);
    // Item 1 is still current when the items go, so this also checks that the shown text does not
    // outlive them.
    list->ClearItems();
    EXPECT_EQ(list->GetText(), L"");
    EXPECT_EQ(list->FindItem(L"Таблица"), -1);

    auto multiplicity = add<vtapi::IComboListControl>(vtapi::vtControlIntList);
    multiplicity->SetIntItems({1, 2, 3});
    // Index 2 holds the value 3, so a getter that returned the index instead of the item would
    // fail here.
    multiplicity->SetCurrentIndex(2);
    EXPECT_EQ(multiplicity->GetIntValue(), 3);
    EXPECT_EQ(multiplicity->GetText(), L"3");
}

// What the user may type into a list: an item by its text or value; a real list that takes typed
// values also any number within its range, shown as typed.
TEST_F(ControlsTest, UserEntriesIntoLists) {
    auto angle = add<vtapi::IComboListControl>(vtapi::vtControlRealList);
    // Without this, the typed values that are not items, 45 and 359, would be refused.
    angle->SetListOnly(false);
    angle->SetRealItems({0, 90.5, 180});
    angle->SetRange(0, 359);
    struct Case {
        const wchar_t* typed;
        bool taken;
        int index;
        double value;
    };
    // "180.0" is matched by value and selects item 2, although its text differs. 45 and 359 are
    // taken without an item, so the index is -1; 359 shows that the upper bound is included. The
    // refused rows expect index 0 and value 0, the state set before each entry.
    const Case cases[] = {
        {L"90.5", true, 1, 90.5}, {L"180.0", true, 2, 180}, {L"45", true, -1, 45},
        {L"359", true, -1, 359},  {L"-1", false, 0, 0},     {L"x", false, 0, 0},
    };
    auto* sim = hostsim::implOf<hostsim::SimComboList>(angle);
    for (const Case& c : cases) {
        // The trace shows the length of the typed text, not the text itself; "45" and "-1" both
        // give 2.
        SCOPED_TRACE(std::wstring(c.typed).size());
        angle->SetCurrentIndex(0);
        // enter returns something that tests true when the entry is refused, hence the negation;
        // the direct calls below read the same way.
        EXPECT_EQ(!sim->enter(c.typed), c.taken);
        EXPECT_EQ(sim->currentIndex(), c.index);
        EXPECT_EQ(angle->GetRealValue(), c.value);
    }
    EXPECT_FALSE(sim->enter(L"45"));
    EXPECT_EQ(angle->GetText(), L"45");

    // Only the list-only flag changes between the two entries of 45, so the refusal comes from the
    // flag and not from the range.
    angle->SetListOnly(true);
    EXPECT_TRUE(sim->enter(L"45"));
}

TEST_F(ControlsTest, GridKeepsRowsWhenResizedAndTakesTypingOnlyInEditableCells) {
    auto grid = add<vtapi::IGridControl>(vtapi::vtControlGrid);
    grid->SetColumnCount(7);
    grid->SetRowCount(1);
    grid->SetHeaderRowCount(1);
    grid->SetCellText(0, 1, L"Обозначение");
    // Growing from one row to four must keep the header text written before it.
    grid->SetRowCount(4);
    grid->SetCellText(3, 2, L"Сектор 3");
    grid->SetCellEditable(3, 0, false);
    EXPECT_EQ(grid->GetRowCount(), 4);
    EXPECT_EQ(grid->GetCellText(0, 1), L"Обозначение");
    // Three rows leave indexes 0 to 2, so row 3 and its text are dropped while row 0 stays.
    grid->SetRowCount(3);
    EXPECT_EQ(grid->GetCellText(0, 1), L"Обозначение");
    EXPECT_EQ(grid->GetCellText(3, 2), L"");  // the dropped row is gone
    EXPECT_EQ(grid->GetCellText(99, 99), L"");
    // Writing outside the grid must be harmless; the test only requires that the call returns and
    // the later checks still hold.
    grid->SetCellText(99, 99, L"ignored");

    auto* sim = hostsim::implOf<hostsim::SimGrid>(grid);
    // A typed entry has the form row,column=text, and an empty result means it was taken. Cell 2,1
    // was never made editable explicitly, so cells below the header accept typing by default.
    EXPECT_FALSE(sim->enter(L"2,1=АБВ.001"));
    EXPECT_EQ(grid->GetCellText(2, 1), L"АБВ.001");
    grid->SetCellEditable(2, 0, false);
    // One entry for each refusal: a header row, a cell locked just above, a row past the three
    // that exist, and a semicolon where the comma belongs.
    for (const wchar_t* refused : {L"0,1=x", L"2,0=x", L"9,1=x", L"2;1=x"}) EXPECT_TRUE(sim->enter(refused));
}

TEST_F(ControlsTest, GroupsPressOneButtonAtATime) {
    auto group = add<vtapi::IRadioGroupControl>(vtapi::vtControlRadioGroup);
    for (int id : {321, 322, 323}) group->AddButton(id, 57364, -1);
    group->SetButtonChecked(321, true);
    // Checking 323 has to release 321 without a call that unchecks it.
    group->SetButtonChecked(323, true);
    EXPECT_FALSE(group->IsButtonChecked(321));
    EXPECT_TRUE(group->IsButtonChecked(323));
    // An id that was never added reads as unchecked.
    EXPECT_FALSE(group->IsButtonChecked(999));
}

TEST_F(ControlsTest, MarkingGivesTheSameTextInShortAndFullForm) {
    auto marking = add<vtapi::IMarkingControl>(vtapi::vtControlMarking);
    marking->SetText(-1, L"АБВГ.123456.001");
    EXPECT_EQ(marking->GetText(-1, true), L"АБВГ.123456.001");
    EXPECT_EQ(marking->GetText(-1, false), L"АБВГ.123456.001");
}

// Handlers by owner on each registry: a second registration replaces the first, removal takes
// exactly one owner's handlers and leaves the others.
TEST_F(ControlsTest, HandlersAreKeptPerOwnerAndRemovedByOwner) {
    std::vector<std::string> calls;
    auto events = panel->GetEvents();
    events->SetButtonClickHandler(L"a", [&](int) { calls.push_back("a1"); return false; });
    events->SetButtonClickHandler(L"b", [&](int) { calls.push_back("b"); return true; });
    events->SetButtonClickHandler(L"a", [&](int) { calls.push_back("a2"); return false; });
    events->SetButtonUpdateHandler(L"a", [&](int, bool&, int&) { return true; });
    auto& sim = hostsim::implOf<hostsim::SimPanel>(panel)->events();
    // The handlers return false and true, and the call as a whole gives true. The log then shows
    // that a1 was replaced and not kept beside a2.
    EXPECT_TRUE(sim.buttonClick.call(1));
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b"}));
    events->RemoveHandlers(L"a");
    EXPECT_FALSE(sim.buttonClick.has(L"a"));
    // Owner a had handlers in two registries, and the one removal clears both.
    EXPECT_TRUE(sim.buttonUpdate.empty());
    EXPECT_TRUE(sim.buttonClick.has(L"b"));

    auto process2D = hostsim::createProcess2D(*app);
    auto events2D = process2D->GetEvents();
    events2D->SetPlacementChangedHandler(L"a", [](double, double, double, bool) { return true; });
    events2D->SetEndProcessHandler(L"a", [] { return true; });
    events2D->SetEndProcessHandler(L"b", [] { return true; });
    events2D->RemoveHandlers(L"a");
    auto& sim2D = hostsim::implOf<hostsim::SimProcess2D>(process2D)->events();
    EXPECT_TRUE(sim2D.placementChanged.empty());
    // Only b's end handler remains; a's went together with its placement handler.
    EXPECT_EQ(sim2D.endProcess.size(), 1u);

    auto process3D = hostsim::createProcess3D(*app);
    auto events3D = process3D->GetEvents();
    events3D->SetFilterObjectsHandler(L"a", [](const auto&) { return false; });
    events3D->SetPlacementChangedHandler(L"b", [](const auto&) { return false; });
    events3D->RemoveHandlers(L"b");
    auto& sim3D = hostsim::implOf<hostsim::SimProcess3D>(process3D)->events();
    // Here the removed owner is b, so a's filter handler must survive.
    EXPECT_EQ(sim3D.filterObjects.size(), 1u);
    EXPECT_TRUE(sim3D.placementChanged.empty());
    EXPECT_TRUE(process3D.query<vtapi::IProcess>());
}

// A handler that removes its owner's handlers while the host is calling them (OK does just that).
TEST_F(ControlsTest, AHandlerMayRemoveHandlersWhileBeingCalled) {
    auto events = panel->GetEvents();
    int later = 0;
    events->SetButtonClickHandler(L"a", [&](int) {
        // The handler drops its own registration and then goes on to use its captures, so the
        // registry has to keep it alive until it returns.
        panel->GetEvents()->RemoveHandlers(L"a");
        panel->GetEvents()->RemoveHandlers(L"b");
        // Returning true does not end the round: b is still called afterwards.
        return true;
    });
    events->SetButtonClickHandler(L"b", [&](int) { ++later; return false; });
    EXPECT_TRUE(hostsim::implOf<hostsim::SimPanel>(panel)->events().buttonClick.call(1));
    EXPECT_EQ(later, 1);  // told, as it was registered when the click came
}

}  // namespace
