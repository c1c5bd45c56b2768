// Checks of what a panel lays out, shared by the families' layout tests.
#include "panels/support/layout_checks.h"

#include <gtest/gtest.h>

namespace paneltest {

// Compares a panel that has already been laid out with tables supplied by the family tests. Pages
// are matched by position, with the host's own page at 0, and controls by id. Each check reports
// through gtest, tracing the control or button id where a table is walked. An ASSERT here leaves
// only the function it stands in, so the calling test carries on.
int pageOf(const PanelSession& s, int id) {
    const auto& pages = s.panel()->pages();
    for (size_t i = 0; i < pages.size(); ++i)
        for (const auto& control : pages[i]->controls())
            if (control->id() == id) return static_cast<int>(i);  // the host's own page is 0
    return -1;
}

void expectSinglePartPages(const PanelSession& s) {
    const auto& pages = s.panel()->pages();
    // Stops before the loop, which indexes pages 1 to 7.
    ASSERT_EQ(pages.size(), 8u);
    const std::vector<std::wstring> captions = {L"Параметры", L"", L"Материал", L"Документы", L"Оформление",
                                                L"Параметры размеров", L""};
    for (size_t i = 0; i < captions.size(); ++i) EXPECT_EQ(pages[i + 1]->caption(), captions[i]) << i + 1;
}

void expectControl(const PanelSession& s, const ControlCase& c, bool typedTaken) {
    SCOPED_TRACE(c.id);
    hostsim::SimControl* control = s.control(c.id);
    ASSERT_TRUE(control);
    EXPECT_EQ(pageOf(s, c.id), c.page);
    EXPECT_EQ(control->kind(), c.kind);
    EXPECT_EQ(control->caption(), c.caption);
    // The control's real type decides which fields of the case count; for a control that is no
    // edit box, range and step are ignored.
    if (auto* edit = dynamic_cast<hostsim::SimNumericEdit*>(control)) {
        EXPECT_EQ(edit->range(), c.range);
        EXPECT_DOUBLE_EQ(edit->step(), c.step);
    }
    if (auto* list = dynamic_cast<hostsim::SimComboList*>(control)) {
        std::vector<std::wstring> texts;
        std::vector<double> numbers;
        for (const auto& item : list->items()) {
            texts.push_back(item.text);
            numbers.push_back(item.number);
        }
        // Real lists are compared by number, so the way an item is printed does not matter.
        // Integer lists are compared by text.
        if (c.kind == kRealList)
            EXPECT_EQ(numbers, c.numbers);
        else
            EXPECT_EQ(texts, c.items);
        EXPECT_EQ(list->listOnly(), !typedTaken);
    }
}

void expectButtons(const hostsim::SimRadioGroup& group, const std::vector<ButtonCase>& buttons, int checked) {
    ASSERT_EQ(group.buttons().size(), buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(buttons[i].id);
        EXPECT_EQ(group.buttons()[i].id, buttons[i].id);
        EXPECT_EQ(group.buttons()[i].icon, buttons[i].icon);
        EXPECT_EQ(group.buttons()[i].caption, buttons[i].caption);
        // An id of no button in the group means that none may be pressed.
        EXPECT_EQ(group.buttons()[i].checked, buttons[i].id == checked);
    }
}

void expectCommonControls(const PanelSession& s, const CommonControlIds& ids) {
    auto* orientation = s.controlAs<hostsim::SimRadioGroup>(ids.orientation);
    ASSERT_TRUE(orientation);
    // The buttons' ids follow the group's own: group 354 has 355 and 356, with the first pressed
    // by default.
    expectButtons(*orientation,
                  {{ids.orientation + 1, 59467, L"горизонтальная"}, {ids.orientation + 2, 59468, L"вертикальная"}},
                  ids.orientation + 1);

    const hostsim::InnerButton* chooser = s.control(ids.materialBox)->findButton(ids.chooser);
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->icon, 60201);
    EXPECT_EQ(chooser->caption, L"Выбрать материал из списка");
    const hostsim::InnerButton* link = s.control(ids.errorRow)->findButton(ids.link);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->caption, L"Что неверно?");
    EXPECT_FALSE(link->checked);

    EXPECT_EQ(s.controlAs<hostsim::SimPicture>(ids.typePicture)->height(), 180);
    EXPECT_EQ(s.controlAs<hostsim::SimPicture>(ids.materialPicture)->height(), 75);
    EXPECT_EQ(s.controlAs<hostsim::SimPicture>(ids.dimPicture)->height(), 180);
}

void expectTypedEntries(const PanelSession& s, std::span<const TypedEntry> entries) {
    for (const auto& e : entries) {
        auto* list = s.controlAs<hostsim::SimComboList>(e.id);
        ASSERT_TRUE(list) << e.id;
        // enter returns a value when the list refuses the text, hence the negation. Entries for
        // the same list are typed one after another into the same control.
        EXPECT_EQ(!list->enter(e.text).has_value(), e.taken) << e.id << " " << e.text;
    }
}

}  // namespace paneltest
