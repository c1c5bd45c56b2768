// The scripted user on a test panel: the order of the host's calls, refused entries, OK only while
// the library offers it, the error link, theme changes and a panel that will not close.
#include <gtest/gtest.h>

#include "support/test_panel.h"
#include "text.h"

namespace {

using hostsim::SessionAction;
using Result = hostsim::SessionOutcome::Result;
using Kind = SessionAction::Kind;
using Log = std::vector<std::string>;

struct SessionTest : ::testing::Test {
    vtapi::SmartPtr<hostsim::SimApplication> app = hostsim::makeObject<hostsim::SimApplication>();
    paneltest::TestPanel panel{*app};

    void play(std::vector<SessionAction> actions, bool drawing = true) {
        app->session().actions = std::move(actions);
        panel.run(drawing);
    }
    static SessionAction set(std::wstring key, std::wstring value) { return {Kind::Set, std::move(key), std::move(value)}; }
    static SessionAction press(std::wstring key) { return {Kind::Press, std::move(key), L""}; }
    static SessionAction theme(std::wstring value) { return {Kind::SwitchTheme, L"", std::move(value)}; }
};

TEST_F(SessionTest, EachActionIsFollowedByAnOkPollAndOkClosesADrawingsProcess) {
    play({set(L"301", L"200"), press(L"397"), theme(L"dark"), press(L"331")});
    EXPECT_EQ(panel.log, (Log{"update 1",                       // the panel opens
                              "change 301", "update 1",         // an entry
                              "command 306 397", "update 1",    // an icon of a group
                              "theme 2", "update 1",            // the host's theme
                              "command 330 331", "update 1",    // a text box's own button
                              "update 1", "click 1",            // the user's last look, then OK
                              "placement 2d", "end 2d"}));
    EXPECT_EQ(app->outcome().result, Result::Ok);
    EXPECT_EQ(panel.diameter->GetValue(), 200);
    EXPECT_TRUE(panel.orientation->IsButtonChecked(397));
    EXPECT_FALSE(panel.orientation->IsButtonChecked(396));
    EXPECT_EQ(app->settings().theme, vtapi::vtThemeDark);
}

TEST_F(SessionTest, APartsProcessEndsWithoutAPlacementQuestion) {
    play({}, /*drawing=*/false);
    EXPECT_EQ(panel.log, (Log{"update 1", "update 1", "click 1", "end 3d"}));
    EXPECT_EQ(app->outcome().result, Result::Ok);
}

// Entries a person could not make: the run stops, names the entry, cancels the panel, and the
// control keeps what it showed.
TEST_F(SessionTest, RefusedEntriesEndTheRunAsCancelled) {
    struct Case {
        std::wstring key, value;
        std::wstring reason;
    };
    const Case cases[] = {
        {L"301", L"5", L"outside 10..1000"},
        {L"Диаметр D, мм", L"1000.5", L"outside"},
        {L"301", L"abc", L"not a number"},
        // A number box takes decimal numbers only; a comma for the point is named.
        {L"301", L"0x20", L"\"0x20\" is not a number"},
        {L"301", L"2,5", L"the decimal mark is a point, as in 2.5"},
        {L"304", L"22,5", L"the decimal mark is a point, as in 22.5"},
        {L"302", L"3.5", L"not a whole number"},
        {L"302", L"2", L"outside 3..1000"},
        {L"303", L"A7", L"no item \"A7\"; its items: \"A3\" \"A4\" \"Пользовательский\""},
        {L"309", L"4", L"no item"},
        {L"304", L"360", L"outside 0..359"},
        {L"305", L"yes", L"neither 0 nor 1"},
        {L"999", L"1", L"no such control (--list-controls lists the controls)"},
        {L"308", L"100", L"hidden; no choice on the panel as it stands shows it"},
        {L"Нет такого", L"1", L"no such control (--list-controls lists the controls)"},
        {L"Диаметр X, мм", L"1", L"no such control; the nearest caption is \"Диаметр D, мм\""},
        {L"356", L"1", L"hidden; no choice on the panel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key.begin(), c.key.end()));
        auto app = hostsim::makeObject<hostsim::SimApplication>();
        paneltest::TestPanel panel(*app);
        app->session().actions = {set(c.key, c.value), set(L"302", L"20")};
        panel.run(true);
        const auto& outcome = app->outcome();
        EXPECT_EQ(outcome.result, Result::BadArgument);
        EXPECT_NE(outcome.badArgument.find(L"--set " + c.key + L"=" + c.value), std::wstring::npos);
        EXPECT_NE(outcome.badArgument.find(c.reason), std::wstring::npos);
        EXPECT_EQ(outcome.badArgument.find(L'\n'), std::wstring::npos);
        // A hidden control is looked for by trying the panel's choices, each taken back.
        if (c.reason.find(L"hidden") == std::wstring::npos) {
            EXPECT_EQ(panel.log, (Log{"update 1", "click 2", "placement 2d", "end 2d"}));
        }
        EXPECT_EQ(panel.diameter->GetValue(), 100);
        EXPECT_EQ(panel.count->GetIntValue(), 12);
        EXPECT_EQ(panel.format->GetText(), L"A3");
    }
}

// A caption typed in other case names the one control whose caption differs so.
TEST_F(SessionTest, ACaptionInOtherCaseNamesTheControlItDiffersFromOnlySo) {
    play({set(L"диаметр d, мм", L"200")});
    EXPECT_EQ(app->outcome().result, Result::Ok) << hostsim::toUtf8(app->outcome().badArgument);
    EXPECT_EQ(panel.diameter->GetValue(), 200);
}

// The refusal of a hidden control names the one choice that shows it, tried on the panel as it
// stands and taken back: a list's item, a group's icon.
TEST_F(SessionTest, AHiddenControlIsToldWithTheChoiceThatShowsIt) {
    struct Case { SessionAction shows; std::wstring told; };
    const Case cases[] = {
        {set(L"Формат", L"Пользовательский"), L"--set 308=200: the control is hidden; --set \"Формат=Пользовательский\" shows it"},
        {press(L"397"), L"--set 308=200: the control is hidden; --press 397 shows it"},
    };
    for (const Case& c : cases) {
        auto app = hostsim::makeObject<hostsim::SimApplication>();
        paneltest::TestPanel panel(*app);
        // The second diameter is shown while the format (or the orientation) is the one the case names.
        const bool byFormat = c.shows.kind == Kind::Set;
        auto* hidden = hostsim::implOf<hostsim::SimControl>(panel.hiddenDiameter);
        panel.panel->GetEvents()->SetChangeControlValueHandler(L"shows", [&](const auto&) {
            if (byFormat) hidden->SetVisible(panel.format->GetText() == L"Пользовательский");
        });
        panel.panel->GetEvents()->SetControlCommandHandler(L"shows", [&](const auto&, int) {
            if (!byFormat) hidden->SetVisible(panel.orientation->IsButtonChecked(397));
        });
        app->session().actions = {set(L"308", L"200")};
        panel.run(true);
        EXPECT_EQ(app->outcome().result, Result::BadArgument);
        EXPECT_EQ(app->outcome().badArgument, c.told);
        EXPECT_FALSE(hidden->visible());
        EXPECT_EQ(panel.format->GetText(), L"A3");
        EXPECT_TRUE(panel.orientation->IsButtonChecked(396));
        EXPECT_EQ(panel.hiddenDiameter->GetValue(), 0);
    }
}

TEST_F(SessionTest, DisabledControlsAndHiddenButtonsRefuseTheUser) {
    panel.diameter->SetEnabled(false);
    play({set(L"301", L"200")});
    EXPECT_EQ(app->outcome().result, Result::BadArgument);
    EXPECT_NE(app->outcome().badArgument.find(L"disabled"), std::wstring::npos);

    auto again = hostsim::makeObject<hostsim::SimApplication>();
    paneltest::TestPanel other(*again);
    other.orientation->SetVisible(false);
    again->session().actions = {press(L"397")};
    other.run(true);
    EXPECT_EQ(again->outcome().result, Result::BadArgument);
    EXPECT_FALSE(other.orientation->IsButtonChecked(397));
}

TEST_F(SessionTest, OkStaysUnpressableWhileInvalidAndTheErrorLinkIsReadInstead) {
    play({set(L"301", L"20"), press(L"1")});
    // The press of a greyed OK reaches nobody; at the end the user opens "what is wrong" and cancels.
    EXPECT_EQ(panel.log, (Log{"update 1", "change 301", "update 1", "update 1", "update 1", "command 356 357",
                              "click 2", "placement 2d", "end 2d"}));
    const auto& outcome = app->outcome();
    EXPECT_EQ(outcome.result, Result::Invalid);
    EXPECT_EQ(outcome.errorText, L"Диаметр мал.");
    ASSERT_EQ(app->messages().size(), 1u);
    EXPECT_EQ(app->messages()[0].caption, L"ЧТО НЕВЕРНО?");
}

TEST_F(SessionTest, BecomingValidAgainOffersOk) {
    play({set(L"301", L"20"), set(L"Диаметр D, мм", L"60"), press(L"1")});
    EXPECT_EQ(app->outcome().result, Result::Ok);
    EXPECT_EQ(panel.diameter->GetValue(), 60);
    EXPECT_TRUE(app->messages().empty());
}

// OK and Cancel close the panel, so nothing written after them can be played: the first action
// left is named, and the panel is cancelled without the early press (an OK would save).
TEST_F(SessionTest, AnActionAfterThePressThatClosesThePanelIsABadArgument) {
    struct Case {
        std::vector<SessionAction> actions;
        const wchar_t* named;
        Log log;
    };
    const Case cases[] = {
        {{press(L"1"), set(L"302", L"50"), press(L"2")}, L"--set 302=50: left unplayed, the panel closes at --press 1",
         {"update 1", "click 2", "placement 2d", "end 2d"}},
        {{set(L"301", L"60"), press(L"2"), theme(L"dark")}, L"--switch-theme dark: left unplayed",
         {"update 1", "change 301", "update 1", "click 2", "placement 2d", "end 2d"}},
        // A greyed OK takes no press and closes nothing: the entry after it is played.
        {{set(L"301", L"20"), press(L"1"), set(L"301", L"60"), press(L"1"), press(L"8")}, L"--press 8: left unplayed",
         {"update 1", "change 301", "update 1", "update 1", "change 301", "update 1", "click 2", "placement 2d",
          "end 2d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        auto app = hostsim::makeObject<hostsim::SimApplication>();
        paneltest::TestPanel panel(*app);
        app->session().actions = c.actions;
        panel.run(true);
        EXPECT_EQ(app->outcome().result, Result::BadArgument);
        EXPECT_EQ(app->outcome().badArgument.find(c.named), 0u) << hostsim::toUtf8(app->outcome().badArgument);
        EXPECT_EQ(panel.log, c.log);
        EXPECT_EQ(panel.count->GetIntValue(), 12);
    }
}

// What else stays unplayed once the panel closes: a listing asked for, or an answer for a material
// chooser that never opened.
TEST_F(SessionTest, AListingOrAChoosersAnswerLeftForAfterThePanelClosesIsABadArgument) {
    struct Case {
        std::vector<SessionAction> actions;
        bool listing;
        const wchar_t* named;
        Log log;
    };
    const Case cases[] = {
        {{set(L"301", L"60"), press(L"1")}, true, L"--list-controls: left unplayed, the panel closes at --press 1",
         {"update 1", "change 301", "update 1", "click 2", "placement 2d", "end 2d"}},
        {{press(L"2")}, true, L"--list-controls: left unplayed, the panel closes at --press 2",
         {"update 1", "click 2", "placement 2d", "end 2d"}},
        {{set(L"301", L"60")}, false, L"--material Латунь: left unplayed, no material chooser opened",
         {"update 1", "change 301", "update 1", "click 2", "placement 2d", "end 2d"}},
        {{press(L"331"), press(L"1")}, false, L"--material Латунь: left unplayed, the panel closes at --press 1",
         {"update 1", "command 330 331", "update 1", "click 2", "placement 2d", "end 2d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        auto app = hostsim::makeObject<hostsim::SimApplication>();
        paneltest::TestPanel panel(*app);
        app->session().actions = c.actions;
        app->session().listControls = c.listing;
        if (!c.listing) app->session().material = L"Латунь";
        panel.run(true);
        EXPECT_EQ(app->outcome().result, Result::BadArgument);
        EXPECT_EQ(app->outcome().badArgument.find(c.named), 0u) << hostsim::toUtf8(app->outcome().badArgument);
        EXPECT_TRUE(app->outcome().controlsListing.empty());
        EXPECT_EQ(panel.log, c.log);
    }
}

// A group's frame carries the caption of the list inside it; the caption names the list.
TEST_F(SessionTest, ACaptionNamesTheControlTakingTheEntryNotTheFrameAroundIt) {
    play({set(L"Формат", L"A4")});
    EXPECT_EQ(app->outcome().result, Result::Ok) << hostsim::toUtf8(app->outcome().badArgument);
    EXPECT_EQ(panel.format->GetText(), L"A4");
}

TEST_F(SessionTest, TheErrorLinkCanBePressedByItsRowOrItsButtonOnceShown) {
    play({set(L"301", L"20"), press(L"356"), press(L"357")});
    EXPECT_EQ(panel.log, (Log{"update 1", "change 301", "update 1", "command 356 357", "update 1",
                              "command 356 357", "update 1", "update 1", "command 356 357", "click 2",
                              "placement 2d", "end 2d"}));
    EXPECT_EQ(app->messages().size(), 3u);
}

TEST_F(SessionTest, HelpLeavesThePanelOpenAndCancelClosesIt) {
    play({press(L"8"), press(L"2")});
    EXPECT_EQ(panel.log, (Log{"update 1", "click 8", "update 1", "click 2", "placement 2d", "end 2d"}));
    EXPECT_EQ(app->outcome().result, Result::Cancelled);
}

TEST_F(SessionTest, ClearingTheMaterialBoxSendsTheBoxsOwnCommand) {
    play({set(L"Материал", L""), set(L"Материал", L"Латунь")});
    EXPECT_EQ(panel.log, (Log{"update 1", "change 330", "command 330 2", "update 1", "change 330", "update 1",
                              "update 1", "click 1", "placement 2d", "end 2d"}));
    EXPECT_EQ(panel.material->GetText(), L"Латунь");
}

TEST_F(SessionTest, UnknownThemesAndPressesAreRefused) {
    const SessionAction cases[] = {theme(L"purple"), press(L"12345"), press(L"abc")};
    for (const SessionAction& action : cases) {
        auto app = hostsim::makeObject<hostsim::SimApplication>();
        paneltest::TestPanel panel(*app);
        app->session().actions = {action};
        panel.run(false);
        EXPECT_EQ(app->outcome().result, Result::BadArgument);
        EXPECT_EQ(panel.log, (Log{"update 1", "click 2", "end 3d"}));
    }
}

// A library that never accepts OK or Cancel: the host closes the panel all the same, the process's
// end handler runs and Run returns; the panel's own handlers are left as the library left them.
TEST_F(SessionTest, AProcessEndsEvenWhenNeitherOkNorCancelIsAccepted) {
    panel.acceptClose = false;
    play({set(L"301", L"200")});
    EXPECT_EQ(panel.log, (Log{"update 1", "change 301", "update 1", "update 1", "click 1", "click 2",
                              "placement 2d", "end 2d"}));
    EXPECT_EQ(app->outcome().result, Result::Cancelled);
    auto* events = &hostsim::implOf<hostsim::SimPanel>(panel.panel)->events();
    EXPECT_TRUE(events->buttonClick.has(paneltest::kOwner));
    EXPECT_TRUE(hostsim::implOf<hostsim::SimProcess2D>(panel.process2D)->events().endProcess.empty());
}

// The entries are played first: a user lists the panel as a switch or an entry has left it.
TEST_F(SessionTest, ListingShowsEveryPageAndControlAfterTheEntriesThenCancels) {
    app->session().listControls = true;
    app->session().actions = {set(L"301", L"200"), press(L"397")};
    panel.run(true);
    const auto& outcome = app->outcome();
    EXPECT_EQ(outcome.result, Result::Cancelled);
    EXPECT_EQ(panel.log, (Log{"update 1", "change 301", "update 1", "command 306 397", "update 1", "click 2",
                              "placement 2d", "end 2d"}));
    const std::wstring& text = outcome.controlsListing;
    for (const wchar_t* line : {L"page 0 \"\" (system) shown\n", L"page 1 \"Параметры\" shown\n",
                                L"  301 | real edit | \"Диаметр D, мм\" | \"200\" | shown\n",
                                L"  308 | real edit | \"Диаметр D, мм\" | \"0\" | hidden\n",
                                L"  303 | text list | \"Формат\" | \"A3\" | shown\n"
                                L"    items: \"A3\" \"A4\" \"Пользовательский\"\n",
                                L"  304 | real list | \"Угол стыка B, град.\" | \"0\" | shown\n"
                                L"    items: \"0\" \"90\" \"180\" \"270\"\n",
                                L"  306 | icon group | \"Ориентация\" | \"397\" | shown\n"
                                L"    buttons: 396 \"\" 397 \"\"\n",
                                L"  330 | text edit | \"Материал\" | \"Сталь\" | shown\n"
                                L"    buttons: 331 \"Выбрать материал из списка\"\n",
                                L"  305 | check box | \"Модель\" | \"1\" | shown\n"})
        EXPECT_NE(text.find(line), std::wstring::npos) << hostsim::toUtf8(line) << "\n" << hostsim::toUtf8(text);
}

}  // namespace
