// The scripted user: plays the session's entries, presses and theme switches on an open panel, asks
// the library after each whether OK may be pressed, and closes the panel at the end as a person would:
// OK when it is offered, otherwise a look at "what is wrong" and Cancel.
#include <fmt/format.h>
#include <fmt/xchar.h>

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <limits>
#include <optional>
#include <vector>

#include "app/sim_application.h"
#include "sim_process.h"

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
        if (auto why = control->enter(value)) return why;
        Control handle(control);
        events_.changeValue.call(handle);
        if (clears) events_.controlCommand.call(handle, 2);
        return std::nullopt;
    }

    // A key names the control by its id or by the caption shown on it; of several controls with
    // one caption only the one the user can see is meant, and only one a user types or picks in
    // (a group's frame carries the caption of the list inside it).
    std::optional<std::wstring> find(const std::wstring& key, SimControl*& found) {
        auto id = parseInt(key);
        std::vector<SimPanel::Placed> named, reachable;
        const auto controls = panel_.allControls();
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
        if (named.empty()) return std::wstring(L"the panel has no such control");
        if (reachable.empty()) return std::wstring(L"the control is hidden");
        if (reachable.size() > 1 && !id) return std::wstring(L"several shown controls carry this caption");
        found = reachable.front().control;
        if (!found->enabled()) return std::wstring(L"the control is disabled");
        return std::nullopt;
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
            if (!target->reachable()) return std::wstring(L"the button is hidden");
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
        bool accepted = events_.buttonClick.call(button);
        if (!accepted || (button != vtapi::vtPanelButtonOk && button != vtapi::vtPanelButtonCancel)) return;
        if (button == vtapi::vtPanelButtonOk) outcome_.result = Result::Ok;
        else if (outcome_.result == Result::NotRun) outcome_.result = Result::Cancelled;
        process_.end();
    }

    void cancel() {
        click(vtapi::vtPanelButtonCancel);
        if (outcome_.result == Result::NotRun) outcome_.result = Result::Cancelled;
        process_.end();
    }

    // The end of the session: OK when offered; otherwise the error link is read, then Cancel.
    void close() {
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

    using Control = vtapi::SmartPtr<vtapi::IPropertyControl>;

    SimApplication& app_;
    SimProcess& process_;
    SimPanel& panel_;
    SimPanelEvents& events_;
    SessionOutcome& outcome_;
    bool okEnabled_ = true;
    int choosersBefore_ = 0;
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
