// The property panel, its pages and its event registry.
#include "sim_panel.h"

#include <fmt/format.h>
#include <fmt/xchar.h>

namespace hostsim {

// Builds the panel's tree of pages and controls, hands out interface pointers into it and prints
// it as text. The panel and a page return themselves as their tabs and controls collections, so a
// library's calls go from panel to page to a new control. Pages and controls are only appended, so
// allControls and listing walk them in creation order.
vtapi::SmartPtr<vtapi::IPropertyControls> SimPage::GetControls() {
    return vtapi::SmartPtr<vtapi::IPropertyControls>(this);
}

vtapi::SmartPtr<vtapi::IPropertyControl> SimPage::AddControl(vtapi::vtControlKindEnum kind) {
    controls_.push_back(makeControl(kind));
    return vtapi::SmartPtr<vtapi::IPropertyControl>(controls_.back().get());
}

// A new event list needs its line here too, or the owner's handler would stay registered after
// this call.
void SimPanelEvents::RemoveHandlers(std::wstring owner) {
    buttonClick.remove(owner);
    changeValue.remove(owner);
    controlCommand.remove(owner);
    buttonUpdate.remove(owner);
}

SimPanel::SimPanel() : events_(makeObject<SimPanelEvents>()) {
    // GetSystemTab takes pages_.front(), so the system page must exist from the start; AddTab
    // appends, which keeps it at index 0.
    pages_.push_back(makeObject<SimPage>(L"", true));
}

vtapi::SmartPtr<vtapi::IPropertyTabs> SimPanel::GetTabs() { return vtapi::SmartPtr<vtapi::IPropertyTabs>(this); }

vtapi::SmartPtr<vtapi::IPropertyPanelEvents> SimPanel::GetEvents() {
    return vtapi::SmartPtr<vtapi::IPropertyPanelEvents>(events_.get());
}

vtapi::SmartPtr<vtapi::IPropertyTab> SimPanel::GetSystemTab() {
    return vtapi::SmartPtr<vtapi::IPropertyTab>(pages_.front().get());
}

vtapi::SmartPtr<vtapi::IPropertyTab> SimPanel::AddTab(std::wstring caption) {
    pages_.push_back(makeObject<SimPage>(std::move(caption), false));
    return vtapi::SmartPtr<vtapi::IPropertyTab>(pages_.back().get());
}

// The raw pointers own nothing and hold only while the pages keep their controls. Hidden controls
// are included; reachable() tells them apart.
std::vector<SimPanel::Placed> SimPanel::allControls() const {
    std::vector<Placed> out;
    size_t count = 0;
    for (const auto& page : pages_) count += page->controls().size();
    out.reserve(count);
    for (const auto& page : pages_)
        for (const auto& control : page->controls()) out.push_back({page.get(), control.get()});
    return out;
}

std::wstring SimPanel::listing() const {
    auto shown = [](bool v) { return v ? L"shown" : L"hidden"; };
    std::wstring out = fmt::format(L"panel \"{}\"\n", caption_);
    for (size_t i = 0; i < pages_.size(); ++i) {
        const SimPage& page = *pages_[i];
        out += fmt::format(L"page {} \"{}\"{} {}\n", i, page.caption(), page.isSystem() ? L" (system)" : L"",
                           shown(page.visible()));
        for (const auto& c : page.controls()) {
            // A hidden control that is also disabled ends in "hidden, disabled"; an enabled one
            // gets no suffix.
            out += fmt::format(L"  {} | {} | \"{}\" | \"{}\" | {}{}\n", c->id(), kindName(c->kind()), c->caption(),
                               c->shownValue(), shown(c->visible()), c->enabled() ? L"" : L", disabled");
            // What a user may pick there: the buttons a press names, and a list's items.
            if (!c->buttons().empty()) {
                out += L"    buttons:";
                for (const auto& b : c->buttons()) out += fmt::format(L" {} \"{}\"", b.id, b.caption);
                out += L'\n';
            }
            // The cast gives null for a control that is not a combo list, which then gets no items
            // line, like an empty list.
            if (const auto* list = dynamic_cast<const SimComboList*>(c.get()); list && !list->items().empty()) {
                out += L"    items:";
                for (const auto& item : list->items()) out += fmt::format(L" \"{}\"", item.text);
                out += L'\n';
            }
        }
    }
    return out;
}

}  // namespace hostsim
