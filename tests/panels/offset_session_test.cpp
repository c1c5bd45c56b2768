// The offset pipe's panel driven by a scripted user in the stand-in host: what it lays out, what
// each pipe's view shows, the values it keeps current, the error list, what OK hands over (and
// what it leaves), and the pictures it finds.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include <set>

#include "panels/TransitionalPipes_Type2.h"
#include "panels/support/panel_session.h"
#include "text.h"

namespace {

using paneltest::kUnset;
using paneltest::kUnsetInt;
using paneltest::kUnsetText;
using paneltest::numberOf;
using paneltest::PanelSession;
using paneltest::sheetGroup;

// Plays whatever the session has queued, so script steps must be added before this call. Without a
// button press the session tries to finish with OK.
TesmarBuilder& runOffset(PanelSession& s, bool edit = false) { return s.run<TransitionalPipes_Type2>(222, edit); }

// ---- What a new panel lays out.

std::wstring pipeViews() {
    // A calculated value on a pipe's view: it starts at 0, hidden and disabled, because no pipe
    // has been chosen yet.
    auto shown = [](int id, const wchar_t* caption) {
        return fmt::format(L"  {} | real edit | \"{}\" | \"0\" | hidden, disabled\n", id, caption);
    };
    // The accuracy control's number directly follows the seam's, so one number places both. Only
    // the starting seam angle differs between pipes.
    auto seamAndAccuracy = [](int seam, int start) {
        return fmt::format(L"  {} | real list | \"Угол стыка B, град.\" | \"{}\" | hidden\n"
                           L"  {} | integer edit | \"Точность построения\" | \"12\" | hidden\n",
                           seam, start, seam + 1);
    };
    // The lines follow the control numbers 309 to 324: left pipe, transition, right pipe. The left
    // seam starts at 0° and the other two at 180°, so the seams do not all start on the same side.
    return shown(309, L"Угол A, град.") + shown(310, L"Диаметр D, мм") + shown(311, L"Высота H, мм") +
           seamAndAccuracy(312, 0) + shown(314, L"Диаметр D, мм") + shown(315, L"Высота H, мм") +
           shown(316, L"Угол A1, град.") + shown(317, L"Угол A2, град.") + seamAndAccuracy(318, 180) +
           shown(320, L"Угол A, град.") + shown(321, L"Диаметр D, мм") + shown(322, L"Высота H, мм") +
           seamAndAccuracy(323, 180);
}

// The whole layout is compared as one text, so a changed caption, starting value, order or
// visibility shows up here. The pipes' controls are present from the start and merely hidden;
// choosing a pipe switches their visibility.
TEST(OffsetLayout, ANewPanelInADrawingShowsTheWholeOffset) {
    PanelSession s;
    // The listing has to be requested before the run, which is when the controls are created.
    s.app().session().listControls = true;
    runOffset(s);
    const std::wstring expected =
        L"panel \"Сортилан\"\n"
        L"page 0 \"\" (system) hidden\n"
        L"page 1 \"Параметры\" shown\n"
        L"  301 | text list | \"Текущая деталь\" | \"Утка\" | shown\n"
        L"  302 | text list | \"Способ построения\" | \"По высоте H\" | shown\n"
        L"  303 | real edit | \"Диаметр D, мм\" | \"200\" | shown\n"
        L"  304 | real edit | \"Длина L1, мм\" | \"300\" | shown\n"
        L"  305 | real edit | \"Длина L2, мм\" | \"300\" | shown\n"
        L"  306 | real edit | \"Длина L3, мм\" | \"1000\" | shown\n"
        L"  307 | real edit | \"Высота H, мм\" | \"250\" | shown\n"
        L"  308 | real list | \"Угол C, град.\" | \"30\" | hidden\n" +
        pipeViews() +
        L"page 2 \"\" shown\n"
        L"  325 | picture | \"\" | \"\" | shown\n"
        L"page 3 \"Материал\" shown\n"
        L"  326 | text edit | \"Материал\" | \"Сталь 45 ГОСТ 1050-2013\" | shown\n"
        L"  329 | picture | \"\" | \"material: Сталь 45 ГОСТ 1050-2013\" | shown\n"
        L"  330 | real edit | \"Плотность, г/см³\" | \"7.81\" | shown\n"
        L"  331 | real edit | \"Толщина листа s, мм\" | \"1\" | shown\n"
        L"  332 | text list | \"Коэффициент положения нейтрального слоя\" | \"Расчет по средней линии\" | shown\n"
        L"  333 | real edit | \"Коэффициент k\" | \"0.5\" | shown, disabled\n"
        L"page 4 \"Документы\" shown\n"
        L"  334 | check box | \"Модель\" | \"1\" | shown\n"
        L"  335 | check box | \"Чертеж\" | \"1\" | shown\n"
        L"  336 | check box | \"Контур DXF\" | \"1\" | shown\n"
        L"page 5 \"Оформление\" shown\n"
        L"  337 | designation | \"Обозначение\" | \"\" | shown\n"
        L"  338 | designation | \"Обозначение\" | \"\" | hidden\n"
        L"  339 | designation | \"Обозначение\" | \"\" | hidden\n"
        L"  340 | designation | \"Обозначение\" | \"\" | hidden\n"
        L"  341 | text edit | \"Наименование\" | \"Утка\" | shown\n"
        L"  342 | text edit | \"Наименование\" | \"Патрубок левый\" | hidden\n"
        L"  343 | text edit | \"Наименование\" | \"Патрубок переходный\" | hidden\n"
        L"  344 | text edit | \"Наименование\" | \"Патрубок правый\" | hidden\n" +
        sheetGroup(360) + sheetGroup(369) + sheetGroup(378) +
        L"page 6 \"Параметры размеров\" hidden\n"
        L"  351 | text list | \"Способ построения размеров\" | \"Между линиями контура\" | hidden\n"
        L"  352 | text list | \"Способ построения размеров\" | \"Между линиями контура\" | hidden\n"
        L"  353 | text list | \"Способ построения размеров\" | \"Между линиями контура\" | hidden\n"
        L"  354 | integer edit | \"Количество размеров\" | \"12\" | hidden\n"
        L"  355 | integer edit | \"Количество размеров\" | \"12\" | hidden\n"
        L"  356 | integer edit | \"Количество размеров\" | \"12\" | hidden\n"
        L"  357 | picture | \"\" | \"\" | hidden\n"
        L"page 7 \"\" shown\n"
        L"  358 | button row | \"\" | \"Что неверно?\" | hidden\n";
    EXPECT_EQ(paneltest::layoutLines(s.outcome().controlsListing), expected);
}

TEST(OffsetLayout, RangesStepsAndListItems) {
    PanelSession s;
    s.app().session().listControls = true;
    runOffset(s);
    using Range = std::pair<double, double>;
    // Controls with the same limits share a row. The lower limits differ by purpose: accuracy
    // starts at 12, while the number of dimensions may go down to 3.
    const struct {
        std::set<int> ids;
        Range range;
        double step;
    } edits[] = {
        {{303, 304, 305, 306, 307}, {0.1, 100000}, 10},
        {{313, 319, 324}, {12, 1000}, 1},
        {{330}, {0, 100000}, 1},
        {{331}, {0.1, 100000}, 1},
        {{333}, {0.001, 1}, 0.1},
        {{354, 355, 356}, {3, 1000}, 1},
        {{363, 372, 381}, {90, 10000}, 1},
        {{364, 373, 382}, {50, 10000}, 1},
    };
    for (const auto& group : edits)
        for (int id : group.ids) {
            auto* edit = s.controlAs<hostsim::SimNumericEdit>(id);
            // Stops the test if the control is absent or not a numeric edit, before the pointer is
            // used.
            ASSERT_TRUE(edit) << id;
            EXPECT_EQ(edit->range(), group.range) << id;
            EXPECT_EQ(edit->step(), group.step) << id;
        }
    // These are the calculated values of the pipe views. They carry no range at all, in contrast
    // to the edits above.
    for (int id : {309, 310, 311, 314, 315, 316, 317, 320, 321, 322})
        EXPECT_FALSE(s.controlAs<hostsim::SimNumericEdit>(id)->range()) << "a shown value takes no entry: " << id;

    // The offset's angle and the seams take a typed angle within their range as well as the items.
    auto numbers = [&](int id) {
        // Reads the list's items as numbers, so the check does not depend on how an angle is
        // formatted.
        std::vector<double> out;
        for (const auto& item : s.controlAs<hostsim::SimComboList>(id)->items()) out.push_back(item.number);
        return out;
    };
    EXPECT_EQ(numbers(308), (std::vector<double>{15, 30, 45, 60, 75}));
    for (int id : {312, 318, 323}) EXPECT_EQ(numbers(id), (std::vector<double>{0, 180})) << id;
    // The lists only offer common angles. If one became list-only, typed values such as 22.5 could
    // no longer be entered.
    for (int id : {308, 312, 318, 323}) EXPECT_FALSE(s.controlAs<hostsim::SimComboList>(id)->listOnly()) << id;
    // Between contour lines, from an auxiliary line, table and no dimensions: the position in this
    // list is the index stored in idxDimMethod.
    EXPECT_EQ(s.controlAs<hostsim::SimComboList>(351)->items().size(), 4u);
}

TEST(OffsetLayout, AnAssemblyRunsA3DProcessAndKeepsTheHostsPage) {
    PanelSession s(vtapi::vtDocumentTypeAssembly);
    // The method comes before the angle and the pipe before its seam, the order in which a user
    // would see those controls appear. Neither 22.5 nor 45 is an item of its list.
    s.set(L"302", L"По углу C").set(L"308", L"22.5");
    s.set(L"301", L"Патрубок левый").set(L"312", L"45");
    TesmarBuilder& r = runOffset(s);
    ASSERT_EQ(r.GetPropertyPanelResult(), PPR_OK) << hostsim::toUtf8(s.outcome().badArgument);
    // In a drawing the same page 0 is hidden; here it belongs to the host and has to stay visible.
    EXPECT_TRUE(s.panel()->pages()[0]->visible());
    EXPECT_DOUBLE_EQ(r.Params_TransitionalPipes_Type2.C, 22.5) << "a typed angle is taken";
    EXPECT_DOUBLE_EQ(r.Params_TransitionalPipes_Type2.LeftPipe.B, 45);
}

// ---- Each pipe's view.

TEST(OffsetViews, EachPipeShowsWhatTheOffsetMakesOfIt) {
    // The starting D 200, L1 and L2 300 and L3 1000 leave a run of 400, so the numbers equal those
    // worked out for offsetPipeView. Here they also prove that each result reaches the right
    // control: 309 to 311 for the left pipe, 314 to 317 for the transition, 320 to 322 for the
    // right.
    struct Case {
        const wchar_t* method;
        const wchar_t* value;  // H or C as typed
        const wchar_t* pipe;
        std::vector<std::pair<int, double>> shown;
    } cases[] = {
        {L"По высоте H", L"250", L"Патрубок левый", {{309, 16}, {310, 200}, {311, 328.68}}},
        {L"По высоте H", L"250", L"Патрубок переходный", {{314, 200}, {315, 529.06}, {316, 16}, {317, 16}}},
        {L"По высоте H", L"250", L"Патрубок правый", {{320, 16}, {321, 200}, {322, 328.68}}},
        {L"По углу C", L"30", L"Патрубок левый", {{309, 15}, {310, 200}, {311, 326.79}}},
        {L"По углу C", L"30", L"Патрубок переходный", {{314, 200}, {315, 515.47}, {316, 15}, {317, 15}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(hostsim::toUtf8(std::wstring(c.method) + L" " + c.pipe));
        PanelSession s;
        // The method decides where the value is typed: C goes to 308 and H to 307. Making one side
        // a std::wstring compares the texts; two plain pointers would be compared by address.
        s.set(L"302", c.method).set(c.method == std::wstring(L"По углу C") ? L"308" : L"307", c.value);
        // The pipe has to be chosen last, because its view is calculated at that moment and not
        // refreshed by later entries.
        s.set(L"301", c.pipe);
        runOffset(s);
        for (const auto& [id, value] : c.shown) EXPECT_DOUBLE_EQ(numberOf(s, id), value) << id;
    }
}

// Calculated values are written when a pipe is chosen. Editing D on the whole offset leaves the
// hidden views as they were, which is why the first session returns to the right pipe before
// checking.
TEST(OffsetViews, AViewShowsTheValuesOfWhenItWasChosen) {
    PanelSession s;
    s.set(L"301", L"Патрубок правый").set(L"301", L"Утка").set(L"303", L"300").set(L"301", L"Патрубок правый");
    runOffset(s);
    EXPECT_DOUBLE_EQ(numberOf(s, 321), 300) << "the new diameter shows once the pipe is chosen again";
    EXPECT_DOUBLE_EQ(numberOf(s, 309), 0) << "only the chosen pipe's view is written";
    // A session may end with OK while a single pipe is shown; returning to the whole offset first
    // is not required.
    EXPECT_EQ(s.outcome().result, hostsim::SessionOutcome::Result::Ok);

    PanelSession t;
    t.set(L"303", L"300").set(L"301", L"Патрубок левый");
    runOffset(t);
    // The right pipe was not chosen in this session, so its diameter still holds the starting 0
    // although D is 300.
    EXPECT_DOUBLE_EQ(numberOf(t, 321), 0);
}

// Visibility is compared as a complete set, so a control that wrongly stays visible fails just
// like one that is missing. When a control is added to a view, add its number both to the switched
// list and to the views that show it.
TEST(OffsetViews, EachViewShowsItsOwnControlsAndPages) {
    // Control 307 is listed but expected in no view, since the script selects the angle method,
    // which hides H. Likewise 363 and 364 stay hidden, because the left pipe's sheet keeps a
    // standard format.
    const std::set<int> switched = {302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 314, 315, 316, 317,
                                    318, 319, 320, 321, 322, 323, 324, 334, 335, 336, 337, 338, 339, 340, 341, 342,
                                    343, 344, 351, 352, 353, 354, 355, 356, 357, 360, 361, 362, 363, 364, 365, 368,
                                    369, 370, 378, 379};
    struct Case {
        const wchar_t* pipe;
        std::set<int> shown;
        bool documents, dimensions;
    } cases[] = {
        {L"Патрубок левый", {309, 310, 311, 312, 313, 338, 342, 360, 361, 362, 365, 368, 351, 354, 357}, false, true},
        {L"Патрубок переходный", {314, 315, 316, 317, 318, 319, 339, 343, 369, 370, 352, 355, 357}, false, true},
        {L"Патрубок правый", {320, 321, 322, 323, 324, 340, 344, 378, 379, 353, 356, 357}, false, true},
        {L"Утка", {302, 303, 304, 305, 306, 308, 334, 335, 336, 337, 341}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(hostsim::toUtf8(c.pipe));
        PanelSession s;
        // The left pipe is visited first, so each later choice must also hide what that view had
        // shown. The last case returns to the whole offset and checks that its controls come back.
        s.set(L"302", L"По углу C").set(L"301", L"Патрубок левый").set(L"301", c.pipe);
        runOffset(s);
        std::set<int> shown;
        for (int id : switched)
            if (s.control(id)->visible()) shown.insert(id);
        EXPECT_EQ(shown, c.shown);
        // The documents page belongs to the whole offset and the dimensions page to a single pipe,
        // so exactly one of the two is visible.
        EXPECT_EQ(s.panel()->pages()[4]->visible(), c.documents);
        EXPECT_EQ(s.panel()->pages()[6]->visible(), c.dimensions);
    }
}

// ---- Values kept current.

TEST(OffsetDependentValues, KAndTheDimensionCounts) {
    // The first two cases make the same entries in a different order, so k must be recalculated on
    // a change of method, diameter or thickness alike. The third raises D to 1000, where r = 497
    // is large against s = 3 and k returns to 0.5. A user's k survives a new diameter, but
    // choosing the midline method overwrites it with 0.5.
    struct Case {
        std::vector<std::pair<const wchar_t*, const wchar_t*>> entries;
        double k;
        bool kEnabled;
    } cases[] = {
        // r = (10 - 2·3) / 2 = 2 over s = 3: k 0.4.
        {{{L"303", L"10"}, {L"331", L"3"}, {L"332", L"Автоматический"}}, 0.4, false},
        {{{L"332", L"Автоматический"}, {L"303", L"10"}, {L"331", L"3"}}, 0.4, false},
        {{{L"332", L"Автоматический"}, {L"303", L"10"}, {L"304", L"1"}, {L"331", L"3"}, {L"303", L"1000"},
          {L"306", L"5000"}},
         0.5, false},
        {{{L"332", L"Пользовательский"}, {L"333", L"0.37"}, {L"303", L"10"}}, 0.37, true},
        {{{L"332", L"Пользовательский"}, {L"333", L"0.37"}, {L"332", L"Расчет по средней линии"}}, 0.5, false},
    };
    for (const auto& c : cases) {
        PanelSession s;
        for (const auto& [key, value] : c.entries) s.set(key, value);
        TesmarBuilder& r = runOffset(s);
        EXPECT_DOUBLE_EQ(r.GetK(), c.k);
        // Only the user's method opens k for typing; under the other two it is a result.
        EXPECT_EQ(s.control(333)->enabled(), c.kEnabled);
    }

    PanelSession d;
    // Choosing no dimensions sets the count to 0 and disables its control, so the count cannot
    // contradict the method.
    d.set(L"301", L"Патрубок переходный").set(L"352", L"Не образмеривать кривую");
    // The right pipe goes through the same choice and then on to the table. Its count must rise
    // from 0 to 12 again and its control be enabled.
    d.set(L"301", L"Патрубок правый").set(L"353", L"Не образмеривать кривую").set(L"353", L"Таблица");
    TesmarBuilder& r = runOffset(d);
    const auto& p = r.Params_TransitionalPipes_Type2;
    EXPECT_EQ(p.TransitionPipe.CountDims, 0);
    EXPECT_EQ(p.TransitionPipe.idxDimMethod, 3);
    EXPECT_FALSE(d.control(355)->enabled());
    EXPECT_EQ(p.RightPipe.CountDims, 12) << "another method gives 12 again";
    EXPECT_EQ(p.RightPipe.idxDimMethod, 2);
    EXPECT_TRUE(d.control(356)->enabled());
}

// ---- The error list.

TEST(OffsetErrors, InvalidEntriesKeepOkDisabledAndListWhy) {
    struct Case {
        std::vector<std::pair<const wchar_t*, const wchar_t*>> entries;
        std::wstring text;
    } cases[] = {
        {{{L"304", L"100"}, {L"305", L"150"}, {L"306", L"250"}}, L"Длина L3 должна быть больше 250."},
        {{{L"303", L"2"}, {L"331", L"1"}}, L"Должно выполняться условие: (D>2*s)."},
        {{{L"331", L"150"}, {L"304", L"617.284"}, {L"305", L"617.284"}},
         L"Должно выполняться условие: (D>2*s).\nДлина L3 должна быть больше 1234.57."},
    };
    for (const auto& c : cases) {
        PanelSession s;
        for (const auto& [key, value] : c.entries) s.set(key, value);
        TesmarBuilder& r = runOffset(s);
        // The script presses no button, so the session tries OK, finds it unavailable and ends as
        // invalid. The caller still sees an ordinary cancel.
        EXPECT_EQ(s.outcome().result, hostsim::SessionOutcome::Result::Invalid);
        EXPECT_EQ(s.outcome().errorText, c.text);
        EXPECT_EQ(r.GetPropertyPanelResult(), PPR_CANCEL);
        ASSERT_FALSE(s.app().messages().empty());
        // The last message is checked, as it is the one that the error link opened.
        EXPECT_EQ(s.app().messages().back().caption, L"ЧТО НЕВЕРНО?");
        // The link is a button that stays checked when pressed, so the panel has to release it
        // before it can be used again.
        EXPECT_FALSE(s.controlAs<hostsim::SimButtonRow>(358)->buttons().front().checked) << "the link is released";
    }
}

// ---- OK hands over the record.

TEST(OffsetHandOver, TheMethodsValueThreePipesAndNothingElse) {
    // Both cases type H = 260, but the second then switches to the angle. The record must carry
    // only the chosen method's value: 260 with C unset, or 45 with H unset.
    struct Case {
        std::vector<std::pair<const wchar_t*, const wchar_t*>> method;
        int index;
        double H, C;
    } cases[] = {{{{L"307", L"260"}}, 0, 260, kUnset}, {{{L"307", L"260"}, {L"302", L"По углу C"}, {L"308", L"45"}}, 1, kUnset, 45}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        PanelSession s;
        for (const auto& [key, value] : c.method) s.set(key, value);
        s.set(L"303", L"250").set(L"331", L"2");
        // These texts belong to the whole offset, whose controls are the ones visible before a
        // pipe is chosen.
        s.set(L"337", L"УТ.00").set(L"341", L"Утка малая").set(L"Чертеж", L"0");
        // From here the script works on the right pipe. Button 385 lies in that pipe's own sheet
        // group, which starts at 378, so the other pipes' sheets must not be affected.
        s.set(L"301", L"Патрубок правый").set(L"323", L"0").set(L"324", L"36").set(L"340", L"УТ.03").press(385);
        // The custom format comes before the width. Only the width is typed, so the height is
        // expected to keep 297.
        s.set(L"379", L"Пользовательский").set(L"381", L"594").set(L"353", L"От вспомогательной линии");
        s.set(L"301", L"Патрубок переходный").set(L"370", L"A1");
        TesmarBuilder& r = runOffset(s);
        ASSERT_EQ(r.GetPropertyPanelResult(), PPR_OK) << hostsim::toUtf8(s.outcome().badArgument);
        EXPECT_EQ(r.GetCommand(), 222);
        const auto& p = r.Params_TransitionalPipes_Type2;
        EXPECT_EQ(p.idxSposobBuild, c.index);
        // In the angle case H stays unset although 260 was typed into its control earlier.
        EXPECT_EQ(p.H, c.H) << "the other of H and C is its readers' to derive";
        EXPECT_EQ(p.C, c.C);
        EXPECT_EQ(p.D, 250);
        EXPECT_EQ(p.L1, 300);
        EXPECT_EQ(p.L3, 1000);
        EXPECT_EQ(p.s, 2);
        // One designation control fills both Marking and Obozn, so the two must agree.
        EXPECT_EQ(p.Marking, L"УТ.00");
        EXPECT_EQ(p.Obozn, L"УТ.00");
        EXPECT_EQ(p.Name, L"Утка малая");

        // The script never opens the left pipe, so its block must be filled from the starting
        // values, with nothing carried over from the pipes that were edited.
        EXPECT_EQ(p.LeftPipe.B, 0);
        EXPECT_EQ(p.LeftPipe.CountPoints, 12);
        EXPECT_EQ(p.LeftPipe.Name, L"Патрубок левый");
        EXPECT_EQ(p.LeftPipe.Marking, L"");
        EXPECT_EQ(p.LeftPipe.Sheet.GetFormat(), vtapi::vtFormatA3);
        EXPECT_EQ(p.LeftPipe.idxDimMethod, 0);
        EXPECT_EQ(p.LeftPipe.CountDims, 12);
        // Only the format was changed for the transition; its seam keeps the starting 180.
        EXPECT_EQ(p.TransitionPipe.B, 180);
        EXPECT_EQ(p.TransitionPipe.Sheet.GetFormat(), vtapi::vtFormatA1);
        EXPECT_EQ(p.TransitionPipe.Name, L"Патрубок переходный");
        EXPECT_EQ(p.RightPipe.B, 0);
        EXPECT_EQ(p.RightPipe.CountPoints, 36);
        EXPECT_EQ(p.RightPipe.Marking, L"УТ.03");
        // Format, size and orientation are checked together to show that the right pipe's sheet is
        // read from its own group of controls.
        EXPECT_EQ(p.RightPipe.Sheet.GetFormat(), vtapi::vtFormatUser);
        EXPECT_DOUBLE_EQ(p.RightPipe.Sheet.GetWidth(), 594);
        EXPECT_DOUBLE_EQ(p.RightPipe.Sheet.GetHeight(), 297);
        EXPECT_TRUE(p.RightPipe.Sheet.GetIsVerticalOrientation());
        EXPECT_EQ(p.RightPipe.idxDimMethod, 1);
        for (const auto* pipe : {&p.LeftPipe, &p.TransitionPipe, &p.RightPipe})
            EXPECT_EQ(pipe->FileName, L"") << "a new offset has no pipe files";

        // The whole offset's texts and each pipe's sheet stay out of the head.
        paneltest::expectMultiPartHead(r);
        EXPECT_EQ(r.Params_CylindricalPipes_Type2.D, kUnset) << "the pipes' single-part blocks are filled later";
    }
}

// The typed 250 must not reach the record: D still holds the marker it had before the run.
TEST(OffsetHandOver, CancelWritesNothingButTheResult) {
    PanelSession s;
    s.set(L"303", L"250").press(2);
    TesmarBuilder& r = runOffset(s);
    EXPECT_EQ(r.GetPropertyPanelResult(), PPR_CANCEL);
    EXPECT_EQ(r.Params_TransitionalPipes_Type2.D, kUnset);
    EXPECT_EQ(r.Params_TransitionalPipes_Type2.LeftPipe.FileName, L"") << "the files were set before the panel ran";
    // The panel has to remove its theme handler on cancel too, or the application would keep one
    // for a closed panel.
    EXPECT_TRUE(s.app().themeHandlers().empty());
}

// ---- Pictures, from the files that exist under the library folder.

TEST(OffsetPictures, LoadedOnlyWhenTheirFilesExist) {
    PanelSession s;
    const std::filesystem::path params = "Images/Params";
    s.addLibraryFile(params / "TransitionalPipes/Type2/96/TransitionalPipes_Type2_var2_Light.bmp");
    s.addLibraryFile(params / "Cylinder/Type3/96/Cylinder_type_3_var1_180_Dark.bmp");
    s.addLibraryFile("Images/Dim_Params/Cylinder/Type3/96/Table_Dark.bmp");
    s.set(L"302", L"По углу C");
    runOffset(s);
    const std::wstring folder = s.folderText();
    EXPECT_EQ(s.controlAs<hostsim::SimPicture>(325)->file(),
              folder + L"/Images/Params/TransitionalPipes/Type2/96/TransitionalPipes_Type2_var2_Light.bmp");

    PanelSession t;
    t.addLibraryFile(params / "TransitionalPipes/Type2/96/TransitionalPipes_Type2_var1_Light.bmp");
    t.addLibraryFile(params / "Cylinder/Type3/96/Cylinder_type_3_var1_180_Dark.bmp");
    t.addLibraryFile("Images/Dim_Params/Cylinder/Type3/96/Table_Dark.bmp");
    // The theme changes while the panel is open. No dark picture of the whole offset exists here,
    // but the transition's dark pictures do, so the pipe chosen afterwards must use the new theme
    // for both its type and its dimensions.
    t.switchTheme(L"dark").set(L"301", L"Патрубок переходный").set(L"352", L"Таблица");
    runOffset(t);
    auto* picture = t.controlAs<hostsim::SimPicture>(325);
    EXPECT_EQ(picture->file(), t.folderText() + L"/Images/Params/Cylinder/Type3/96/Cylinder_type_3_var1_180_Dark.bmp");
    EXPECT_EQ(t.controlAs<hostsim::SimPicture>(357)->file(),
              t.folderText() + L"/Images/Dim_Params/Cylinder/Type3/96/Table_Dark.bmp");

    PanelSession u;
    u.addLibraryFile(params / "TransitionalPipes/Type2/96/TransitionalPipes_Type2_var1_Light.bmp");
    // No cylinder picture was added for the left pipe, so choosing it finds no file to load.
    u.set(L"301", L"Патрубок левый");
    runOffset(u);
    EXPECT_EQ(u.controlAs<hostsim::SimPicture>(325)->file(),
              u.folderText() + L"/Images/Params/TransitionalPipes/Type2/96/TransitionalPipes_Type2_var1_Light.bmp")
        << "a missing picture leaves the one shown";
    // The picture must be refreshed at least twice during the session, even though the file shown
    // at the end is the whole offset's.
    EXPECT_GE(u.controlAs<hostsim::SimPicture>(325)->refreshes(), 2);
}

}  // namespace
