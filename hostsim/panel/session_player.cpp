// The scripted user: plays the session's entries, presses and theme switches on an open panel, asks
// the library after each whether OK may be pressed, and closes the panel at the end as a person would:
// OK when it is offered, otherwise a look at "what is wrong" and Cancel.
#include <fmt/format.h>
#include <fmt/xchar.h>

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "app/paths.h"
#include "app/sim_application.h"
#include "sim_process.h"
#include "text_match.h"

namespace hostsim {

namespace {

using Result = SessionOutcome::Result;

std::optional<int> parseInt(const std::wstring& text) {
    if (text.empty()) return std::nullopt;
    wchar_t* end = nullptr;
    long v = std::wcstol(text.c_str(), &end, 10);
    if (end != text.c_str() + text.size() || std::iswspace(text.front())) return std::nullopt;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
}

std::wstring describe(const SessionAction& a) {
    switch (a.kind) {
    case SessionAction::Kind::Set: return fmt::format(L"--set {}={}", a.key, a.value);
    case SessionAction::Kind::Press: return fmt::format(L"--press {}", a.key);
    case SessionAction::Kind::SwitchTheme: return fmt::format(L"--switch-theme {}", a.value);
    }
    return {};
}

class Player {
public:
    Player(SimApplication& app, SimProcess& process, SimPanel& panel)
        : app_(app), process_(process), panel_(panel), events_(panel.events()), outcome_(app.outcome()),
          choosersBefore_(app.materialDialogsShown()) {}

    void play() {
        askOk();
        const Session& session = app_.session();
        if (session.damagedValuesEntered) readStoredValues();
        const std::vector<SessionAction>& actions = session.actions;
        for (size_t i = 0; i < actions.size(); ++i) {
            const SessionAction& action = actions[i];
            // What is written after the press that closes the panel could never be played: the
            // script is wrong, and that press is not made (an OK would write the outputs). The
            // listing and the chooser's answer wait for the panel to stay open as much.
            const bool more = i + 1 < actions.size();
            if (closesPanel(action)) {
                if (more) return leftUnplayed(describe(actions[i + 1]), describe(action));
                if (session.listControls) return leftUnplayed(L"--list-controls", describe(action));
                if (materialUnanswered()) return leftUnplayed(describeMaterial(), describe(action));
            }
            if (auto refusal = perform(action)) {
                outcome_.result = Result::BadArgument;
                outcome_.badArgument = fmt::format(L"{}: {}", describe(action), *refusal);
                cancel();
                return;
            }
            if (process_.ended()) {
                if (more) leftUnplayed(describe(actions[i + 1]), describe(action));
                return;
            }
            askOk();
        }
        if (process_.ended()) return;
        if (materialUnanswered()) {
            outcome_.result = Result::BadArgument;
            outcome_.badArgument = describeMaterial() +
                                   L": left unplayed, no material chooser opened (--list-controls lists the "
                                   L"button of the material box that opens it)";
            cancel();
            return;
        }
        if (session.listControls) {
            outcome_.controlsListing = panel_.listing();
            cancel();
            return;
        }
        close();
    }

private:
    // Nothing when done, else why the host would not do it.
    std::optional<std::wstring> perform(const SessionAction& a) {
        switch (a.kind) {
        case SessionAction::Kind::Set: return set(a.key, a.value);
        case SessionAction::Kind::Press: return press(a.key);
        case SessionAction::Kind::SwitchTheme: return switchTheme(a.value);
        }
        return std::nullopt;
    }

    std::optional<std::wstring> set(const std::wstring& key, const std::wstring& value) {
        SimControl* control = nullptr;
        if (auto why = find(key, control)) return why;
        // Emptying a text box that carries a command button is the box's own "clear" command.
        bool clears = control->kind() == vtapi::vtControlTextEdit && !control->buttons().empty() && value.empty();
        if (auto why = control->enter(value)) return *why + itemsOf(*control, value, *why);
        entered_.push_back(control->id());
        Control handle(control);
        events_.changeValue.call(handle);
        if (clears) events_.controlCommand.call(handle, 2);
        return std::nullopt;
    }

    // After a list's refusal of an item it lacks: the items it has, and the nearest of them where
    // only case or letters that look alike tell them apart ("а3" typed in Cyrillic for "A3").
    static std::wstring itemsOf(const SimControl& control, const std::wstring& value, const std::wstring& why) {
        const auto* list = dynamic_cast<const SimComboList*>(&control);
        if (!list || !why.starts_with(L"the list has no item")) return {};
        std::vector<std::wstring> items;
        for (const auto& item : list->items()) items.push_back(item.text);
        if (items.empty()) return L"; the list is empty";
        std::wstring told = L"; its items: " + quotedList(items);
        for (const auto& item : items)
            if (foldLookAlikes(item) == foldLookAlikes(value))
                return told + L" (\"" + item + L"\" differs from it only in case or in letters that look alike)";
        return told;
    }

    // A key names the control by its id or by the caption shown on it; of several controls with
    // one caption only the one the user can see is meant, and only one a user types or picks in
    // (a group's frame carries the caption of the list inside it). A caption typed in other case
    // ("диаметр d, мм") names the control whose caption differs from it only so, when just one does.
    std::optional<std::wstring> find(const std::wstring& typed, SimControl*& found) {
        auto id = parseInt(typed);
        const auto controls = panel_.allControls();
        std::wstring key = typed;
        if (!id)
            if (auto why = settleCaption(controls, key)) return why;
        std::vector<SimPanel::Placed> named, reachable;
        const bool entryCaptioned = !id && std::any_of(controls.begin(), controls.end(), [&](const auto& placed) {
            return placed.control->caption() == key && takesEntries(placed.control->kind());
        });
        for (const auto& placed : controls) {
            bool match = id ? placed.control->id() == *id
                            : placed.control->caption() == key &&
                                  (!entryCaptioned || takesEntries(placed.control->kind()));
            if (!match) continue;
            named.push_back(placed);
            if (placed.reachable()) reachable.push_back(placed);
        }
        if (named.empty()) return noSuchControl(typed, !id, controls);
        if (reachable.empty()) {
            const int hiddenId = named.front().control->id();
            return L"the control is hidden" + whatShows([&] { return reachableControl(hiddenId) != nullptr; });
        }
        if (reachable.size() > 1 && !id) return std::wstring(L"several shown controls carry this caption");
        found = reachable.front().control;
        if (!found->enabled()) return std::wstring(L"the control is disabled");
        return std::nullopt;
    }

    // No control carries the caption as typed: one whose caption differs only in case is meant
    // when it is the only such caption; two such are named, as a person could not tell which.
    static std::optional<std::wstring> settleCaption(const std::vector<SimPanel::Placed>& controls, std::wstring& key) {
        for (const auto& placed : controls)
            if (placed.control->caption() == key) return std::nullopt;
        const std::wstring folded = foldCase(key);
        std::vector<std::wstring> alike;
        for (const auto& placed : controls) {
            const std::wstring& caption = placed.control->caption();
            if (foldCase(caption) == folded && std::find(alike.begin(), alike.end(), caption) == alike.end())
                alike.push_back(caption);
        }
        if (alike.size() == 1) key = alike.front();
        if (alike.size() > 1)
            return L"no control carries this caption as typed, and " + quotedList(alike) +
                   L" differ from it in case only (--list-controls lists the controls)";
        return std::nullopt;
    }

    // Why a key names nothing, with the nearest caption of a control that takes entries.
    static std::wstring noSuchControl(const std::wstring& key, bool caption, const std::vector<SimPanel::Placed>& controls) {
        std::vector<std::wstring> captions;
        if (caption)
            for (const auto& placed : controls)
                if (takesEntries(placed.control->kind()) && !placed.control->caption().empty())
                    captions.push_back(placed.control->caption());
        const auto nearest = nearestTexts(key, captions);
        std::wstring why = L"the panel has no such control";
        if (nearest.size() == 1) why += L"; the nearest caption is " + quotedList(nearest);
        if (nearest.size() > 1) why += L"; the nearest captions are " + quotedList(nearest);
        return why + L" (--list-controls lists the controls)";
    }

    SimControl* reachableControl(int id) const {
        for (const auto& placed : panel_.allControls())
            if (placed.control->id() == id && placed.reachable()) return placed.control;
        return nullptr;
    }

    // One thing a user can do on the panel: an item chosen in a list, a box ticked or cleared (an
    // entry), or an icon of a group pressed (a button).
    struct Choice {
        SimControl* control = nullptr;
        std::wstring entry;
        int button = 0;
    };

    // The choices the panel offers as it stands: the parts of "Текущая деталь" first (it decides
    // whose boxes are shown), then the icons of the groups (a type of the strip); unless only
    // those are asked for, then the check boxes and the items of the other lists.
    std::vector<Choice> choicesNow(bool partsAndIconsOnly) const {
        std::vector<Choice> parts, icons, others;
        for (const auto& placed : panel_.allControls()) {
            SimControl* c = placed.control;
            if (!placed.reachable() || !c->enabled()) continue;
            if (const auto* list = dynamic_cast<const SimComboList*>(c)) {
                auto& into = c->caption() == L"Текущая деталь" ? parts : others;
                for (const auto& item : list->items())
                    if (item.text != c->shownValue()) into.push_back({c, item.text, 0});
            } else if (c->kind() == vtapi::vtControlRadioGroup) {
                for (const auto& b : c->buttons())
                    if (!b.checked) icons.push_back({c, L"", b.id});
            } else if (c->kind() == vtapi::vtControlCheckBox) {
                others.push_back({c, c->shownValue() == L"1" ? L"0" : L"1", 0});
            }
        }
        parts.insert(parts.end(), icons.begin(), icons.end());
        if (!partsAndIconsOnly) parts.insert(parts.end(), others.begin(), others.end());
        return parts;
    }

    static std::wstring told(const Choice& c) {
        if (c.button) return fmt::format(L"--press {}", c.button);
        const std::wstring key = c.control->caption().empty() ? fmt::format(L"{}", c.control->id()) : c.control->caption();
        return fmt::format(L"--set \"{}={}\"", key, c.entry);
    }

    // The first choice after which `shown` holds, each tried alone and taken back; with `then`, a
    // part or an icon followed by any one choice.
    std::optional<std::wstring> firstShowing(const std::function<bool()>& shown, bool then) {
        for (const Choice& c : choicesNow(then)) {
            const std::wstring before = c.control->shownValue();
            if (c.button) pressAsUser(c.control, c.button);
            else if (!enterAsUser(c.control, c.entry)) continue;
            std::optional<std::wstring> found;
            if (!then && shown()) found = told(c);
            if (then)
                if (auto next = firstShowing(shown, false)) found = told(c) + L", then " + *next;
            if (!c.button) enterAsUser(c.control, before);
            else if (auto back = parseInt(before)) pressAsUser(c.control, *back);
            if (found) return found;
        }
        return std::nullopt;
    }

    // What a user could do on the panel as it now stands to show what `shown` looks for: one
    // choice, else a part or a type chosen and then one choice (a type's own method list). The
    // panel is cancelled once the refusal is told, so nothing tried here reaches a document.
    std::wstring whatShows(const std::function<bool()>& shown) {
        std::optional<std::wstring> found = firstShowing(shown, false);
        if (!found) found = firstShowing(shown, true);
        if (!found) return L"; no choice on the panel as it stands shows it (--list-controls lists what is shown)";
        return L"; " + *found + L" shows it";
    }

    // An entry or a press made as the user makes them, followed by the host's look at OK.
    bool enterAsUser(SimControl* c, const std::wstring& entry) {
        if (c->enter(entry)) return false;
        events_.changeValue.call(Control(c));
        askOk();
        return true;
    }
    void pressAsUser(SimControl* c, int button) {
        c->press(button);
        events_.controlCommand.call(Control(c), button);
        askOk();
    }

    std::optional<std::wstring> press(const std::wstring& key) {
        auto id = parseInt(key);
        if (!id) return std::wstring(L"a press names a button by its id");
        // The button the user can see is meant; a hidden or greyed one only explains a refusal.
        const SimPanel::Placed* target = nullptr;
        const auto controls = panel_.allControls();
        for (const auto& placed : controls) {
            if (!carriesButton(*placed.control, *id)) continue;
            if (!target || (!target->reachable() && placed.reachable())) target = &placed;
        }
        if (target) {
            SimControl* c = target->control;
            if (!target->reachable())
                return L"the button is hidden" + whatShows([&] {
                    for (const auto& placed : panel_.allControls())
                        if (placed.reachable() && carriesButton(*placed.control, *id)) return true;
                    return false;
                });
            if (!c->enabled()) return std::wstring(L"the button is disabled");
            int button = c->findButton(*id) ? *id : c->buttons().front().id;
            c->press(button);
            events_.controlCommand.call(Control(c), button);
            return std::nullopt;
        }
        if (*id == vtapi::vtPanelButtonOk || *id == vtapi::vtPanelButtonCancel || *id == vtapi::vtPanelButtonHelp) {
            // A disabled OK takes no click: the press is lost, as on a greyed button.
            if (*id == vtapi::vtPanelButtonOk && !okEnabled_) return std::nullopt;
            click(*id);
            return std::nullopt;
        }
        return std::wstring(L"the panel has no such button");
    }

    // A press that closes the panel: OK while it is offered, or Cancel, where no control on the
    // panel carries a button of that id.
    bool closesPanel(const SessionAction& a) const {
        if (a.kind != SessionAction::Kind::Press) return false;
        const auto id = parseInt(a.key);
        if (!id || (*id != vtapi::vtPanelButtonCancel && !(*id == vtapi::vtPanelButtonOk && okEnabled_))) return false;
        for (const auto& placed : panel_.allControls())
            if (carriesButton(*placed.control, *id)) return false;
        return true;
    }

    // The first of what was asked after the action that closed the panel, told as a bad argument;
    // the panel is cancelled if still open.
    void leftUnplayed(const std::wstring& first, const std::wstring& closing) {
        outcome_.result = Result::BadArgument;
        outcome_.badArgument = fmt::format(L"{}: left unplayed, the panel closes at {} before it", first, closing);
        if (!process_.ended()) cancel();
    }

    // An answer was given for the material chooser, and no chooser has opened to take it.
    bool materialUnanswered() const {
        return app_.session().material && app_.materialDialogsShown() == choosersBefore_;
    }
    std::wstring describeMaterial() const { return L"--material " + app_.session().material.value_or(L""); }

    // A button of the control, or a button row named by its own id (its first button).
    static bool carriesButton(const SimControl& c, int id) {
        if (c.findButton(id)) return true;
        return c.kind() == vtapi::vtControlButtons && c.id() == id && !c.buttons().empty();
    }

    std::optional<std::wstring> switchTheme(const std::wstring& value) {
        std::optional<int> theme = value == L"light" ? std::optional<int>(vtapi::vtThemeLight)
                                   : value == L"dark" ? std::optional<int>(vtapi::vtThemeDark)
                                                      : parseInt(value);
        if (!theme) return std::wstring(L"a theme is light, dark or the host's number");
        app_.switchTheme(*theme);
        return std::nullopt;
    }

    void askOk() {
        bool enable = okEnabled_;
        int check = 0;
        events_.buttonUpdate.call(static_cast<int>(vtapi::vtPanelButtonOk), enable, check);
        okEnabled_ = enable;
    }

    // A panel button; OK or Cancel accepted by the library closes the panel and ends the process.
    void click(int button) {
        if (button == vtapi::vtPanelButtonOk && refusedForStoredValues()) return;
        bool accepted = events_.buttonClick.call(button);
        if (!accepted || (button != vtapi::vtPanelButtonOk && button != vtapi::vtPanelButtonCancel)) return;
        if (button == vtapi::vtPanelButtonOk) {
            outcome_.result = Result::Ok;
            outcome_.messagesOnPanel = app_.messages().size();
        } else if (outcome_.result == Result::NotRun) outcome_.result = Result::Cancelled;
        process_.end();
    }

    void cancel() {
        click(vtapi::vtPanelButtonCancel);
        if (outcome_.result == Result::NotRun) outcome_.result = Result::Cancelled;
        process_.end();
    }

    // The end of the session: OK when offered; otherwise the error link is read, then Cancel. A
    // damaged stored value not given anew is told first: it may be why OK is not offered.
    void close() {
        if (refusedForStoredValues()) return;
        askOk();
        if (okEnabled_) {
            click(vtapi::vtPanelButtonOk);
            if (process_.ended()) return;
        } else {
            readErrorLink();
            outcome_.result = Result::Invalid;
        }
        cancel();
    }

    void readErrorLink() {
        for (const auto& placed : panel_.allControls()) {
            SimControl* c = placed.control;
            if (c->kind() != vtapi::vtControlButtons || !placed.reachable() || c->buttons().empty()) continue;
            size_t shownBefore = app_.messages().size();
            events_.controlCommand.call(Control(c), c->buttons().front().id);
            if (app_.messages().size() > shownBefore) outcome_.errorText = app_.messages()[shownBefore].text;
            return;
        }
    }

    // ---- The edit's stored values.

    // A box a damaged stored value started, and what is wrong with each value it took.
    struct DamagedBox {
        int box = 0;  // 0: the library names no box for the key
        std::vector<const DamagedValue*> values;
    };

    // As the panel just opened read them; each damaged value by the box it started.
    void readStoredValues() {
        const auto document = app_.activeDocument();
        if (!document) return;
        stored_ = storedValuesRead(*document);
        outcome_.storedValues = stored_.state;
        const auto boxOf = app_.library().storedValueBox;
        for (const DamagedValue& value : stored_.damaged) {
            const int box = boxOf ? boxOf(value.key.c_str()) : 0;
            auto same = std::find_if(damagedBoxes_.begin(), damagedBoxes_.end(),
                                     [&](const DamagedBox& b) { return box != 0 && b.box == box; });
            if (same == damagedBoxes_.end()) same = damagedBoxes_.insert(damagedBoxes_.end(), DamagedBox{box, {}});
            same->values.push_back(&value);
        }
        const std::wstring name = textOf(pathOf(document->GetPathName()).filename());
        if (stored_.state == StoredValues::State::Lost)
            outcome_.storedValuesNote =
                name + L" holds none of its fitting's stored values: the panel opened on a new fitting's values";
        if (!damagedBoxes_.empty())
            outcome_.storedValuesNote = fmt::format(L"the stored values of {} were {}: {}; the fitting is built from "
                                                    L"the panel as the entries given left it",
                                                    name, stored_.foreign.empty() ? L"damaged" : L"another command's",
                                                    damagedBoxesTold(damagedBoxes_, false));
    }

    // Whether the user is to give a damaged value's box anew: one the panel takes an entry in as
    // it stands, on the whole fitting's view or on one of its parts' ("Текущая деталь" decides
    // whose boxes show, not which values count). A box the construction method chosen hides holds
    // a value the fitting does not use, and a disabled one a value the panel works out itself.
    bool toBeGiven(int id) {
        const SimControl* box = control(id);
        if (!box || !box->enabled()) return false;
        if (reachableControl(id)) return true;
        for (const auto& placed : panel_.allControls()) {
            auto* parts = dynamic_cast<SimComboList*>(placed.control);
            if (!parts || parts->caption() != L"Текущая деталь" || !placed.reachable() || !parts->enabled()) continue;
            const std::wstring before = parts->shownValue();
            bool shown = false;
            for (const auto& item : parts->items()) {
                if (item.text == before || !enterAsUser(parts, item.text)) continue;
                shown = reachableControl(id) != nullptr;
                if (shown) break;
            }
            enterAsUser(parts, before);
            return shown;
        }
        return false;
    }

    static std::wstring shownStored(const vtapi::StorageValue& value) {
        switch (value.kind()) {
        case vtapi::StorageValue::Kind::Double: return fmt::format(L"{}", value.GetDouble());
        case vtapi::StorageValue::Kind::Int32: return fmt::format(L"{}", value.GetInt32());
        case vtapi::StorageValue::Kind::Bool: return value.GetBool() ? L"1" : L"0";
        case vtapi::StorageValue::Kind::String: return L"\"" + value.GetString() + L"\"";
        default: return L"nothing";
        }
    }

    // What is wrong with a value, unless the whole section is another command's (then said once).
    static std::wstring fault(const DamagedValue& value) {
        switch (value.fault) {
        case DamagedValue::Fault::Missing: return L" missing";
        case DamagedValue::Fault::Repeated: {
            std::wstring values;
            for (const auto& stored : value.stored) values += (values.empty() ? L"" : L", ") + shownStored(stored);
            return fmt::format(L" stored {} times ({})", value.stored.size(), values);
        }
        case DamagedValue::Fault::AnotherCommands: break;
        }
        return {};
    }

    const SimControl* control(int id) const {
        for (const auto& placed : panel_.allControls())
            if (placed.control->id() == id && takesEntries(placed.control->kind())) return placed.control;
        return nullptr;
    }

    // Each box by its caption as --set takes it, and its id; with `reach`, for a box the panel does
    // not show as it stands, what shows it (a part of the fitting chosen), the boxes shown first and
    // then each part's together, in the order a user would give them.
    std::wstring damagedBoxesTold(const std::vector<DamagedBox>& boxes, bool reach) {
        std::vector<std::pair<std::wstring, std::wstring>> items;  // what shows it, and the box told
        for (const DamagedBox& damaged : boxes) {
            const SimControl* box = damaged.box ? control(damaged.box) : nullptr;
            if (!box) {
                for (const DamagedValue* value : damaged.values)
                    items.emplace_back(L"", fmt::format(L"the value stored as \"{}\" (no box of the panel takes it){}",
                                                        value->key, fault(*value)));
                continue;
            }
            std::wstring shownBy;
            if (reach && !reachableControl(box->id())) {
                const int id = box->id();
                const std::wstring shows = whatShows([&] { return reachableControl(id) != nullptr; });
                if (shows.ends_with(L" shows it")) shownBy = shows.substr(2, shows.size() - 2 - 9);
            }
            std::wstring faults;
            for (const DamagedValue* value : damaged.values)
                if (const std::wstring f = fault(*value); !f.empty() && faults.find(f) == std::wstring::npos) faults += f;
            items.emplace_back(shownBy, fmt::format(L"\"{}\" ({}{}){}", box->caption(), box->id(),
                                                    shownBy.empty() ? L"" : L", shown by " + shownBy, faults));
        }
        std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::wstring told;
        for (const auto& item : items) told += (told.empty() ? L"" : L", ") + item.second;
        return told;
    }

    // The panel is about to be confirmed, or found invalid: each damaged stored value must have
    // been given anew. Otherwise the run is refused, naming the boxes still to give, and cancelled.
    bool refusedForStoredValues() {
        std::vector<DamagedBox> left;
        for (const DamagedBox& damaged : damagedBoxes_)
            if (damaged.box == 0 ||
                (std::find(entered_.begin(), entered_.end(), damaged.box) == entered_.end() && toBeGiven(damaged.box)))
                left.push_back(damaged);
        if (left.empty()) return false;
        const auto document = app_.activeDocument();
        const std::wstring name = document ? textOf(pathOf(document->GetPathName()).filename()) : L"";
        std::wstring told;
        if (!stored_.foreign.empty()) {
            std::wstring keys;
            const size_t shown = std::min<size_t>(stored_.foreign.size(), 3);
            for (size_t i = 0; i < shown; ++i) keys += (i ? L", \"" : L"\"") + stored_.foreign[i] + L"\"";
            if (stored_.foreign.size() > shown) keys += fmt::format(L" and {} more", stored_.foreign.size() - shown);
            told = fmt::format(L"the stored values of {} are another command's (they hold {}, which this fitting never "
                               L"stores): give each of its values with --set: {}",
                               name, keys, damagedBoxesTold(left, true));
        } else {
            told = fmt::format(L"the stored values of {} are damaged: {}: give each with --set", name, damagedBoxesTold(left, true));
        }
        const SimControl* first = left.front().box ? control(left.front().box) : nullptr;
        if (first) told += fmt::format(L", as --set \"{}=VALUE\"", first->caption());
        outcome_.result = Result::BadArgument;
        outcome_.badArgument = told + L"; nothing was written";
        damagedBoxes_.clear();  // told once: the Cancel that follows is no confirmation
        cancel();
        return true;
    }

    using Control = vtapi::SmartPtr<vtapi::IPropertyControl>;

    SimApplication& app_;
    SimProcess& process_;
    SimPanel& panel_;
    SimPanelEvents& events_;
    SessionOutcome& outcome_;
    bool okEnabled_ = true;
    int choosersBefore_ = 0;
    StoredValues stored_;
    std::vector<DamagedBox> damagedBoxes_;
    std::vector<int> entered_;  // the controls the user's entries reached, in order
};

}  // namespace

void playSession(SimApplication& app, SimProcess& process) {
    app.outcome() = SessionOutcome{};
    SimPanel* panel = process.panel();
    if (!panel) {
        app.outcome().result = Result::Cancelled;
        return;
    }
    vtapi::SmartPtr<vtapi::IPropertyPanel> keepAlive(panel);
    Player(app, process, *panel).play();
}

}  // namespace hostsim
