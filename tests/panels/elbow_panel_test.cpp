// The round and the rectangular segmented elbows' panels (271, 272) driven by a scripted user in the
// stand-in host: what they lay out, what each piece shows when chosen, the values they keep
// current, the error lists, what OK hands over (and what it leaves), and the pictures they find.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include <cmath>
#include <set>

#include "core/NumericHelpers.h"
#include "panels/Tap_1.h"
#include "panels/Tap_2.h"
#include "panels/Tap_3.h"
#include "panels/Tap_4.h"
#include "panels/support/panel_session.h"
#include "text.h"

namespace {

using paneltest::kUnset;
using paneltest::kUnsetInt;
using paneltest::kUnsetText;
using paneltest::numberOf;
using paneltest::PanelSession;
using paneltest::sheetGroup;
using Entries = std::vector<std::pair<const wchar_t*, const wchar_t*>>;

// Commands 271 to 273 name their panel class, and any other value falls to the default and runs
// Tap_4 as 274. A new command therefore needs its own case here, or its tests would quietly drive
// the reducing elbow.
TesmarBuilder& runElbow(PanelSession& s, int command, bool edit = false) {
    switch (command) {
    case 271: return s.run<Tap_1>(271, edit);
    case 272: return s.run<Tap_2>(272, edit);
    case 273: return s.run<Tap_3>(273, edit);
    default: return s.run<Tap_4>(274, edit);
    }
}

// ---- What a new panel lays out.

std::wstring shownValue(int id, const wchar_t* caption) {
    // The listing line of a box that reports a computed size of a piece. It starts at "0", hidden
    // because the whole elbow is the part first chosen, and disabled because the user is not meant
    // to type in it.
    return fmt::format(L"  {} | real edit | \"{}\" | \"0\" | hidden, disabled\n", id, caption);
}

// Pages 2 to 5 read the same for both elbows except for the texts on page 5, which the caller
// passes in ready made. The three sheet groups start nine ids apart, one for each piece in the
// order half-sector 1, half-sector 2, sector. Picture 328 is expected empty because these sessions
// add no library files.
std::wstring commonPages(const std::wstring& designations) {
    return L"page 2 \"\" shown\n"
           L"  328 | picture | \"\" | \"\" | shown\n"
           L"page 3 \"Материал\" shown\n"
           L"  329 | text edit | \"Материал\" | \"Сталь 45 ГОСТ 1050-2013\" | shown\n"
           L"  332 | picture | \"\" | \"material: Сталь 45 ГОСТ 1050-2013\" | shown\n"
           L"  333 | real edit | \"Плотность, г/см³\" | \"7.81\" | shown\n"
           L"  334 | real edit | \"Толщина листа s, мм\" | \"1\" | shown\n"
           L"  335 | text list | \"Коэффициент положения нейтрального слоя\" | \"Расчет по средней линии\" | shown\n"
           L"  336 | real edit | \"Коэффициент k\" | \"0.5\" | shown, disabled\n"
           L"page 4 \"Документы\" shown\n"
           L"  337 | check box | \"Модель\" | \"1\" | shown\n"
           L"  338 | check box | \"Чертеж\" | \"1\" | shown\n"
           L"  339 | check box | \"Контур DXF\" | \"1\" | shown\n"
           L"page 5 \"Оформление\" shown\n" +
           designations + sheetGroup(470) + sheetGroup(479) + sheetGroup(488);
}

// The lines follow the order of the controls on the page, not that of their ids: the whole elbow's
// designation, the three pieces' designations, then the names in the same order. With (340, 349,
// 341, 352) that gives 340, 349 to 351, 341, 352 to 354. The pieces' lines are hidden until a
// piece is chosen.
std::wstring texts(int whole, int first, int wholeName, int firstName) {
    std::wstring out = fmt::format(L"  {} | designation | \"Обозначение\" | \"\" | shown\n", whole);
    for (int i = 0; i < 3; ++i) out += fmt::format(L"  {} | designation | \"Обозначение\" | \"\" | hidden\n", first + i);
    out += fmt::format(L"  {} | text edit | \"Наименование\" | \"Отвод\" | shown\n", wholeName);
    const wchar_t* names[] = {L"Полусектор 1", L"Полусектор 2", L"Сектор"};
    for (int i = 0; i < 3; ++i)
        out += fmt::format(L"  {} | text edit | \"Наименование\" | \"{}\" | hidden\n", firstName + i, names[i]);
    return out;
}

// The whole panel as one string, compared exactly, so a changed caption, default, id, order or
// visibility fails the layout test. Page 0 is hidden and page 6 stays hidden while the whole elbow
// is chosen.
std::wstring elbow1Listing() {
    // A seam takes two neighbouring ids, the angle list and then the accuracy, so seam(315) covers
    // 315 and 316. The default of 12 is also the lowest accuracy that the range test allows for
    // this elbow.
    auto seam = [](int id) {
        return fmt::format(L"  {} | real list | \"Угол стыка B, град.\" | \"180\" | hidden\n"
                           L"  {} | integer edit | \"Точность построения\" | \"12\" | hidden\n",
                           id, id + 1);
    };
    std::wstring dims;
    // The dimension controls of the three pieces do not have consecutive ids, hence the explicit
    // lists. The three method lists come first and the three counts after them, since the panel
    // lays them out in that order.
    for (int id : {344, 361, 362})
        dims += fmt::format(L"  {} | text list | \"Способ построения размеров\" | \"Между линиями контура\" | hidden\n", id);
    for (int id : {345, 363, 364}) dims += fmt::format(L"  {} | integer edit | \"Количество размеров\" | \"12\" | hidden\n", id);
    return L"panel \"Сортилан\"\n"
           L"page 0 \"\" (system) hidden\n"
           L"page 1 \"Параметры\" shown\n"
           L"  305 | text list | \"Текущая деталь\" | \"Отвод\" | shown\n"
           L"  306 | real list | \"Угол A, град.\" | \"90\" | shown\n"
           L"  307 | real edit | \"Диаметр D, мм\" | \"500\" | shown\n"
           L"  308 | real edit | \"Радиус R, мм\" | \"1000\" | shown\n"
           L"  309 | real edit | \"Размер L1, мм\" | \"0\" | shown\n"
           L"  310 | real edit | \"Размер L2, мм\" | \"0\" | shown\n"
           L"  311 | integer edit | \"Количество секторов, поз.3\" | \"4\" | shown\n" +
           shownValue(312, L"Угол A, град.") + shownValue(313, L"Диаметр D, мм") + shownValue(314, L"Высота H, мм") +
           seam(315) + shownValue(317, L"Угол A, град.") + shownValue(318, L"Диаметр D, мм") +
           shownValue(319, L"Высота H, мм") + seam(320) + shownValue(322, L"Диаметр D, мм") +
           shownValue(323, L"Высота H, мм") + shownValue(324, L"Угол A1, град.") + shownValue(325, L"Угол A2, град.") +
           seam(326) + commonPages(texts(340, 349, 341, 352)) +
           L"page 6 \"Параметры размеров\" hidden\n" + dims +
           L"  346 | picture | \"\" | \"\" | hidden\n"
           L"page 7 \"\" shown\n"
           L"  347 | button row | \"\" | \"Что неверно?\" | hidden\n";
}

// The rectangular elbow's counterpart of the listing above. It shares pages 2 to 5 through
// commonPages and differs in its size rows and in page 6, which holds bend line settings in place
// of dimension settings.
std::wstring elbow2Listing() {
    // Ids run on from the first one given. A half-sector takes seven, so 375 ends at 381 with its
    // accuracy; the sector has a second angle, which moves the gap and the accuracy on by one, so
    // 389 ends at 396.
    auto piece = [](int first, bool sector) {
        std::wstring out = shownValue(first, L"Размер A, мм") + shownValue(first + 1, L"Размер B, мм") +
                           shownValue(first + 2, L"Высота H, мм") + shownValue(first + 3, L"Радиус Rv, мм") +
                           shownValue(first + 4, L"Угол C1, град.");
        int next = first + 5;
        // The post-increment uses 394 for C2 and leaves 395 for the gap; without it both lines
        // would carry the same id.
        if (sector) out += shownValue(next++, L"Угол C2, град.");
        out += shownValue(next, L"Зазор Z, мм");
        out += fmt::format(L"  {} | integer edit | \"Точность построения\" | \"6\" | hidden\n", next + 1);
        return out;
    };
    std::wstring bendLines;
    for (int id : {411, 412, 413})
        bendLines += fmt::format(L"  {} | text list | \"Расположение\" | \"По центру\" | hidden\n", id);
    for (int id : {414, 415, 416})
        bendLines += fmt::format(L"  {} | check box | \"Надпись на полке линии-выноски\" | \"1\" | hidden\n", id);
    return L"panel \"Сортилан\"\n"
           L"page 0 \"\" (system) hidden\n"
           L"page 1 \"Параметры\" shown\n"
           L"  365 | text list | \"Текущая деталь\" | \"Отвод\" | shown\n"
           L"  366 | real list | \"Угол C, град.\" | \"90\" | shown\n"
           L"  367 | real edit | \"Размер A, мм\" | \"200\" | shown\n"
           L"  368 | real edit | \"Размер B, мм\" | \"400\" | shown\n"
           L"  369 | real edit | \"Радиус Rv, мм\" | \"1\" | shown\n"
           L"  370 | real edit | \"Зазор Z, мм\" | \"0\" | shown\n"
           L"  371 | real edit | \"Радиус R, мм\" | \"1000\" | shown\n"
           L"  372 | real edit | \"Размер L1, мм\" | \"0\" | shown\n"
           L"  373 | real edit | \"Размер L2, мм\" | \"0\" | shown\n"
           L"  374 | integer edit | \"Количество секторов, поз.3\" | \"4\" | shown\n" +
           piece(375, false) + piece(382, false) + piece(389, true) + commonPages(texts(397, 398, 401, 402)) +
           L"page 6 \"Линии сгибов\" hidden\n" + bendLines +
           L"page 7 \"\" shown\n"
           L"  347 | button row | \"\" | \"Что неверно?\" | hidden\n";
}

TEST(ElbowLayout, ANewPanelInADrawingShowsTheWholeElbow) {
    for (int command : {271, 272}) {
        SCOPED_TRACE(command);
        PanelSession s;
        // Must be set before the run, because the listing is taken while the panel is open. Such a
        // session is expected to end with PPR_CANCEL, unlike a plain run with valid entries, which
        // ends with PPR_OK.
        s.app().session().listControls = true;
        TesmarBuilder& r = runElbow(s, command);
        EXPECT_EQ(paneltest::layoutLines(s.outcome().controlsListing),
                  command == 271 ? elbow1Listing() : elbow2Listing());
        EXPECT_EQ(r.GetPropertyPanelResult(), PPR_CANCEL);
    }
}

TEST(ElbowLayout, RangesAndItems) {
    using Range = std::pair<double, double>;
    // Ids are grouped by the limits they share. Lengths that may be zero, such as L1, L2 and the
    // gap, start at 0, while diameters, sides and radii start at 0.1. The lowest accuracy is 12
    // for the round elbow and 6 for the rectangular one, equal to their defaults.
    struct Edit {
        int command;
        std::set<int> ids;
        Range range;
        double step;
    } edits[] = {
        {271, {307, 308}, {0.1, 100000}, 10}, {271, {309, 310}, {0, 100000}, 10}, {271, {311}, {1, 30}, 1},
        {271, {316, 321, 327}, {12, 1000}, 1}, {271, {345, 363, 364}, {3, 1000}, 1},
        {272, {367, 368, 371}, {0.1, 100000}, 10}, {272, {369}, {0.1, 1000}, 1}, {272, {370}, {0, 100000}, 1},
        {272, {372, 373}, {0, 100000}, 10}, {272, {374}, {1, 30}, 1}, {272, {381, 388, 396}, {6, 1000}, 1},
    };
    for (int command : {271, 272}) {
        PanelSession s;
        s.app().session().listControls = true;
        runElbow(s, command);
        for (const auto& group : edits)
            if (group.command == command)
                for (int id : group.ids) {
                    auto* edit = s.controlAs<hostsim::SimNumericEdit>(id);
                    // Stops the test on an id that is absent or not a numeric edit, as the next
                    // lines dereference the pointer.
                    ASSERT_TRUE(edit) << id;
                    EXPECT_EQ(edit->range(), group.range) << id;
                    EXPECT_EQ(edit->step(), group.step) << id;
                }
        // The bend angle is control 306 in panel 271 and 366 in panel 272; both must offer the
        // same twelve multiples of 15 from 15 to 180 and still accept others, such as the 37.5
        // typed in a later test.
        const int angle = command == 271 ? 306 : 366;
        std::vector<double> items;
        for (const auto& item : s.controlAs<hostsim::SimComboList>(angle)->items()) items.push_back(item.number);
        EXPECT_EQ(items, (std::vector<double>{15, 30, 45, 60, 75, 90, 105, 120, 135, 150, 165, 180}));
        EXPECT_FALSE(s.controlAs<hostsim::SimComboList>(angle)->listOnly()) << "a typed bend angle is taken";
    }
}

// In an assembly the host's own page 0 must stay visible, whereas the drawing listings above
// expect it hidden. No theme handler may remain registered after the run either.
TEST(ElbowLayout, AnAssemblyRunsA3DProcessAndKeepsTheHostsPage) {
    for (int command : {271, 272, 273, 274}) {
        PanelSession s(vtapi::vtDocumentTypeAssembly);
        TesmarBuilder& r = runElbow(s, command);
        ASSERT_EQ(r.GetPropertyPanelResult(), PPR_OK) << hostsim::toUtf8(s.outcome().badArgument);
        EXPECT_TRUE(s.panel()->pages()[0]->visible());
        EXPECT_TRUE(s.app().themeHandlers().empty());
    }
}

// A drawing takes the default user's OK, while a part or a fragment is expected to give
// PPR_CANCEL. In each case nothing may stay registered with the host, since a handler left behind
// would refer to a panel that is gone.
TEST(ElbowLayout, HandlersNeverOutliveThePanelWhateverTheDocument) {
    for (int type : {vtapi::vtDocumentTypePart, vtapi::vtDocumentTypeFragment, vtapi::vtDocumentTypeDrawing})
        for (int command : {271, 272, 273, 274}) {
            PanelSession s(type);
            TesmarBuilder& r = runElbow(s, command);
            EXPECT_EQ(r.GetPropertyPanelResult(), type == vtapi::vtDocumentTypeDrawing ? PPR_OK : PPR_CANCEL);
            SCOPED_TRACE(type);
            paneltest::expectNothingRegistered(s);
        }
}

// ---- Each piece's view.

TEST(ElbowPieces, EachPieceShowsWhatTheElbowMakesOfIt) {
    // With n sectors the bend is split into n + 1 seams, each shared by two pieces, so the angle
    // at a cut is C / (2(n + 1)). Six sectors give 90 / 14, the same as 45 / 7. The exact quotient
    // is expected, so rounding the angle to two decimals would fail.
    const double sixth = 45.0 / 7;  // C 90 over 7 half-sectors' angles, unrounded
    // Heights follow the outer side and are expected to two decimals. For the round elbow the cut
    // angle is 90 / 6 = 15 degrees, and (150 + 100 / 2) · tan 15° = 53.59. Half-sector 1 adds L1 =
    // 50 for 103.59, half-sector 2 adds L2 = 20 for 73.59, and the sector has two cuts, so 107.18.
    // The rectangular elbow uses A / 2 in place of D / 2: (300 + 100) · tan 9° + 50 = 113.35.
    struct Case {
        int command;
        Entries entries;
        const wchar_t* piece;
        std::vector<std::pair<int, double>> shown;
    } cases[] = {
        {271, {{L"306", L"90"}, {L"311", L"2"}, {L"307", L"100"}, {L"308", L"150"}, {L"309", L"50"}, {L"310", L"20"}},
         L"Полусектор поз.1", {{312, 15}, {313, 100}, {314, 103.59}}},
        {271, {{L"306", L"90"}, {L"311", L"2"}, {L"307", L"100"}, {L"308", L"150"}, {L"309", L"50"}, {L"310", L"20"}},
         L"Полусектор поз.2", {{317, 15}, {318, 100}, {319, 73.59}}},
        {271, {{L"306", L"90"}, {L"311", L"2"}, {L"307", L"100"}, {L"308", L"150"}, {L"309", L"50"}, {L"310", L"20"}},
         L"Сектор поз.3", {{322, 100}, {323, 107.18}, {324, 15}, {325, 15}}},
        {271, {}, L"Сектор поз.3", {{324, 9}, {325, 9}}},
        {272, {{L"374", L"4"}, {L"367", L"200"}, {L"371", L"300"}, {L"372", L"50"}, {L"373", L"60"}, {L"370", L"5"}},
         L"Полусектор поз.1", {{375, 200}, {376, 400}, {377, 113.35}, {378, 1}, {379, 9}, {380, 5}}},
        {272, {{L"374", L"4"}, {L"367", L"200"}, {L"371", L"300"}, {L"372", L"50"}, {L"373", L"60"}},
         L"Полусектор поз.2", {{382, 200}, {384, 123.35}, {386, 9}}},
        {272, {{L"374", L"4"}, {L"367", L"200"}, {L"371", L"300"}, {L"372", L"50"}, {L"373", L"60"}},
         L"Сектор поз.3", {{389, 200}, {391, 126.71}, {393, 9}, {394, 9}}},
        {272, {{L"374", L"6"}}, L"Полусектор поз.1", {{379, sixth}}},
        {272, {{L"374", L"6"}}, L"Сектор поз.3", {{393, sixth}, {394, sixth}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(hostsim::toUtf8(std::to_wstring(c.command) + L" " + c.piece));
        PanelSession s;
        for (const auto& [key, value] : c.entries) s.set(key, value);
        // The piece is chosen after the sizes are entered, because its boxes are filled at the
        // moment of choosing. Choosing it first would show values from the defaults.
        s.set(c.command == 271 ? L"305" : L"365", c.piece);
        runElbow(s, c.command);
        for (const auto& [id, value] : c.shown) EXPECT_DOUBLE_EQ(numberOf(s, id), value) << id;
    }
}

TEST(ElbowPieces, APieceShowsTheValuesOfWhenItWasChosen) {
    PanelSession s;
    // The first choice fills the boxes with the default diameter of 500, and the second must
    // overwrite it with 300. Going back to the whole elbow in between makes diameter 307 visible
    // again before it is changed.
    s.set(L"305", L"Полусектор поз.1").set(L"305", L"Отвод").set(L"307", L"300").set(L"305", L"Полусектор поз.1");
    runElbow(s, 271);
    EXPECT_DOUBLE_EQ(numberOf(s, 313), 300) << "the new diameter shows once the piece is chosen again";
    EXPECT_DOUBLE_EQ(numberOf(s, 318), 0) << "only the chosen piece is written";
}

TEST(ElbowPieces, EachPartShowsItsOwnControlsAndPages) {
    struct Kind {
        int command;
        const wchar_t* list;
        // The controls visible with the whole elbow, and then three sets indexed by piece. Some
        // ids recur across the sets on purpose: dimension picture 346 serves all three round
        // pieces.
        std::set<int> whole;
        std::vector<std::set<int>> pieces;
    } kinds[] = {
        {271, L"305", {306, 307, 308, 309, 310, 311, 337, 338, 339, 340, 341},
         {{312, 313, 314, 315, 316, 349, 352, 470, 471, 472, 475, 478, 344, 345, 346},
          {317, 318, 319, 320, 321, 350, 353, 479, 480, 481, 484, 487, 361, 363, 346},
          {322, 323, 324, 325, 326, 327, 351, 354, 488, 489, 490, 493, 496, 362, 364, 346}}},
        {272, L"365", {366, 367, 368, 369, 370, 371, 372, 373, 374, 337, 338, 339, 397, 401},
         {{375, 376, 377, 378, 379, 380, 381, 398, 402, 470, 471, 472, 475, 478, 411, 414},
          {382, 383, 384, 385, 386, 387, 388, 399, 403, 479, 480, 481, 484, 487, 412, 415},
          {389, 390, 391, 392, 393, 394, 395, 396, 400, 404, 488, 489, 490, 493, 496, 413, 416}}},
    };
    // The whole elbow stands last so that indexes 0 to 2 select a piece's set directly and 3 means
    // the whole; the checks below rely on this order.
    const wchar_t* items[] = {L"Полусектор поз.1", L"Полусектор поз.2", L"Сектор поз.3", L"Отвод"};
    for (const auto& kind : kinds) {
        // The union of the expected sets is what gets examined, so a control left visible from
        // another part counts as an error, not just one that fails to appear.
        std::set<int> switched = kind.whole;
        for (const auto& piece : kind.pieces) switched.insert(piece.begin(), piece.end());
        // These sheet controls belong to none of the expected sets. Adding them here checks that
        // they stay hidden while the pieces keep their default sheet format.
        for (int id : {473, 474, 482, 483, 491, 492}) switched.insert(id);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(hostsim::toUtf8(std::to_wstring(kind.command) + L" " + items[i]));
            PanelSession s;
            // Starting from the sector makes the switch hide something as well as show something.
            // For the sector itself the same item is chosen twice, which must leave its view
            // unchanged.
            s.set(kind.list, L"Сектор поз.3").set(kind.list, items[i]);
            runElbow(s, kind.command);
            std::set<int> shown;
            for (int id : switched)
                if (s.control(id)->visible()) shown.insert(id);
            // The index selects a piece's set for 0 to 2 and the whole elbow's set for 3. The two
            // page checks that follow are opposites: documents go with the whole elbow, drawing
            // settings with a piece.
            EXPECT_EQ(shown, i < 3 ? kind.pieces[static_cast<size_t>(i)] : kind.whole);
            EXPECT_EQ(s.panel()->pages()[4]->visible(), i == 3) << "documents";
            EXPECT_EQ(s.panel()->pages()[6]->visible(), i < 3) << "the pieces' drawing settings";
        }
    }
}

// ---- Values kept current.

TEST(ElbowDependentValues, KFollowsTheBendEachElbowMakes) {
    // The same entries appear in different orders, since k must be recomputed whether the
    // automatic mode is chosen before or after the sizes it depends on. Box 336 is enabled in the
    // user mode alone, where a typed 0.37 survives a change of Rv; going back to the middle line
    // replaces it with 0.5 and locks the box.
    struct Case {
        int command;
        Entries entries;
        double k;
        bool enabled;
    } cases[] = {
        // 271 bends its sheet to the shell: r = (10 - 2·3) / 2 = 2 over s = 3 gives 0.4.
        {271, {{L"307", L"10"}, {L"334", L"3"}, {L"335", L"Автоматический"}}, 0.4, false},
        {271, {{L"335", L"Автоматический"}, {L"334", L"3"}, {L"307", L"10"}}, 0.4, false},
        {271, {{L"335", L"Автоматический"}, {L"308", L"10"}, {L"309", L"1"}}, getK_Rudman(249.5, 1), false},
        // 272 bends it round its corners: Rv 2 over s 4 gives 0.379, whatever A and B.
        {272, {{L"369", L"2"}, {L"334", L"4"}, {L"335", L"Автоматический"}, {L"367", L"500"}}, 0.379, false},
        {272, {{L"335", L"Автоматический"}, {L"334", L"4"}, {L"369", L"2"}}, 0.379, false},
        {272, {{L"335", L"Пользовательский"}, {L"336", L"0.37"}, {L"369", L"2"}}, 0.37, true},
        {272, {{L"335", L"Пользовательский"}, {L"336", L"0.37"}, {L"335", L"Расчет по средней линии"}}, 0.5, false},
    };
    for (const auto& c : cases) {
        PanelSession s;
        for (const auto& [key, value] : c.entries) s.set(key, value);
        runElbow(s, c.command);
        EXPECT_DOUBLE_EQ(numberOf(s, 336), c.k);
        EXPECT_EQ(s.control(336)->enabled(), c.enabled);
    }
}

TEST(ElbowDependentValues, CountsAndUserSheets) {
    PanelSession s;
    // Method 3, no dimensions, must store a count of 0 even though the edit's range starts at 3,
    // and must disable the count box 364.
    s.set(L"305", L"Сектор поз.3").set(L"362", L"Не образмеривать кривую").set(L"489", L"Пользовательский");
    // Leaving the no-dimensions method must restore the default count of 12, otherwise the 0 would
    // be kept with a method that needs a count. The session also ends on half-sector 2, which the
    // final visibility check depends on.
    s.set(L"305", L"Полусектор поз.2").set(L"361", L"Не образмеривать кривую").set(L"361", L"Таблица");
    TesmarBuilder& r = runElbow(s, 271);
    const auto& e = r.Params_Taps_Type1;
    EXPECT_EQ(e.Sector.CountDims, 0) << "kept below its range, as written";
    EXPECT_EQ(e.Sector.idxDimMethod, 3);
    EXPECT_FALSE(s.control(364)->enabled());
    EXPECT_EQ(e.Half_Sector_2.CountDims, 12) << "another method gives 12 again";
    EXPECT_EQ(e.Half_Sector_2.idxDimMethod, 2);
    EXPECT_EQ(e.Sector.Sheet.GetFormat(), vtapi::vtFormatUser);
    // The sector's record holds the user format, yet its size box must be hidden because another
    // piece is on view. Visibility therefore depends on both the chosen piece and its format.
    EXPECT_FALSE(s.control(491)->visible()) << "the sector's sheet shows with the sector only";
}

// ---- The error lists.

TEST(ElbowErrors, InvalidEntriesKeepOkDisabledAndListWhy) {
    // The bounds are strict, so a value equal to its bound is refused. Round: R > D / 2 and D >
    // 2s, so D 100 with s 50 fails. Rectangular: A and B > 2(Rv + s), s < (side - 2Rv) / 2, Z <
    // smaller side - 2(Rv + s), R > A / 2. With A 100, B 50, Rv 2 and s 1 the gap's limit is 50 -
    // 6 = 44. With B 5 the side's limit is 6 and the thickness limit (5 - 4) / 2 = 0.5.
    struct Case {
        int command;
        Entries entries;
        std::wstring text;
    } cases[] = {
        {271, {{L"307", L"100"}, {L"308", L"50"}}, L"Радиус R должен быть больше 50."},
        {271, {{L"307", L"100"}, {L"308", L"50.001"}}, L""},
        {271, {{L"307", L"219"}, {L"308", L"100"}}, L"Радиус R должен быть больше 109.5."},
        {271, {{L"307", L"1234.5678"}, {L"308", L"600"}}, L"Радиус R должен быть больше 617.284."},
        {271, {{L"307", L"100"}, {L"334", L"50"}, {L"308", L"20"}},
         L"Должно выполняться условие: (D>2*s).\nРадиус R должен быть больше 50."},
        {272, {{L"367", L"100"}, {L"368", L"50"}, {L"369", L"2"}, {L"334", L"1"}, {L"370", L"44"}, {L"371", L"50"}},
         L"Зазор Z должен быть меньше 44.\nРадиус R должен быть больше 50."},
        {272, {{L"368", L"5"}, {L"369", L"2"}},
         L"Размер B должен быть больше 6.\nТолщина листа s должна быть меньше 0.5."},
        {272, {{L"369", L"0.1"}, {L"334", L"100"}, {L"367", L"200.2"}, {L"368", L"400"}},
         L"Размер A должен быть больше 200.2.\nТолщина листа s должна быть меньше 100."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(hostsim::toUtf8(c.text));
        PanelSession s;
        for (const auto& [key, value] : c.entries) s.set(key, value);
        TesmarBuilder& r = runElbow(s, c.command);
        // An empty text marks a valid case: OK goes through and the row that explains errors stays
        // hidden.
        if (c.text.empty()) {
            EXPECT_EQ(r.GetPropertyPanelResult(), PPR_OK);
            EXPECT_FALSE(s.control(347)->visible());
            continue;
        }
        EXPECT_EQ(s.outcome().result, hostsim::SessionOutcome::Result::Invalid);
        EXPECT_EQ(s.outcome().errorText, c.text);
        EXPECT_EQ(r.GetPropertyPanelResult(), PPR_CANCEL);
        // Guards the call to back() below, which is undefined on an empty list.
        ASSERT_FALSE(s.app().messages().empty());
        EXPECT_EQ(s.app().messages().back().caption, L"ЧТО НЕВЕРНО?");
        // The explanation opens from a button that works like a toggle, so it has to be unchecked
        // again or it would stay pressed after the message.
        EXPECT_FALSE(s.controlAs<hostsim::SimButtonRow>(347)->buttons().front().checked) << "the link is released";
    }
}

// The host asks after every change whether OK may be pressed; a change that leaves the entries as
// they were (a piece chosen, a sheet, an output) must not keep an answer past a later change of
// any entry, the sheet's thickness (a box of the material page, not of the elbow's rows) included.
TEST(ElbowErrors, OkFollowsEveryEntryThroughChangesThatLeaveThemAlone) {
    // Entries are played strictly in order and may repeat a key, which is why they are a list of
    // pairs and not a map. A key can be a control's id or its caption. In the first case D 100 and
    // R 60 are valid until s becomes 50, when D > 2s turns into 100 > 100 and fails.
    struct Case {
        const char* what;
        int command;
        Entries entries;
        std::wstring text;  // empty: OK is offered at the end
    } cases[] = {
        {"valid, a piece chosen, then the sheet too thick", 271,
         {{L"307", L"100"}, {L"308", L"60"}, {L"Текущая деталь", L"Полусектор поз.1"}, {L"334", L"50"}},
         L"Должно выполняться условие: (D>2*s)."},
        {"too thick, an output unticked, then thin again", 271,
         {{L"307", L"100"}, {L"308", L"60"}, {L"334", L"50"}, {L"Модель", L"0"}, {L"334", L"1"}}, L""},
        {"invalid, a piece chosen and its sheet, then valid", 271,
         {{L"307", L"100"}, {L"308", L"50"}, {L"Текущая деталь", L"Сектор поз.3"}, {L"489", L"A1"},
          {L"Текущая деталь", L"Отвод"}, {L"308", L"60"}},
         L""},
        {"valid, then back to the bound itself", 271,
         {{L"307", L"100"}, {L"308", L"60"}, {L"Контур DXF", L"0"}, {L"308", L"50"}},
         L"Радиус R должен быть больше 50."},
        // C 15 over five sectors: the fifth would widen again (four narrow each).
        {"the reducing elbow: four sectors, a piece chosen, then five", 274,
         {{L"302", L"15"}, {L"314", L"4"}, {L"Текущая деталь", L"Сектор конический поз.3"},
          {L"Текущая деталь", L"Отвод"}, {L"314", L"5"}},
         L"Секторы не сужаются от D к d: количество секторов должно быть меньше 5."},
        {"the reducing elbow: five sectors, its sheet chosen, then four", 274,
         {{L"302", L"15"}, {L"314", L"5"}, {L"Текущая деталь", L"Сектор конический поз.3"}, {L"380", L"A1"},
          {L"Текущая деталь", L"Отвод"}, {L"314", L"4"}},
         L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PanelSession s;
        // Each entry is a separate change to the open panel, so the intermediate states matter as
        // much as the final one: a stale answer could come from any of them.
        for (const auto& [key, value] : c.entries) s.set(key, value);
        TesmarBuilder& r = runElbow(s, c.command);
        if (c.text.empty()) {
            EXPECT_EQ(r.GetPropertyPanelResult(), PPR_OK) << hostsim::toUtf8(s.outcome().errorText);
            continue;
        }
        EXPECT_EQ(s.outcome().result, hostsim::SessionOutcome::Result::Invalid);
        EXPECT_EQ(s.outcome().errorText, c.text);
    }
}

// The checks are called directly on a record, without a panel, so values can sit exactly on their
// bounds. Numbers are expected with six significant digits and no trailing zeros.
TEST(ElbowErrors, BoundsAsAWideStreamWritesThem) {
    // With Rv 0 and s 1 the side's limit is 2(0 + 1) = 2 and the thickness limit is 2 / 2 = 1, so
    // A and s both equal their bounds and are refused. B is far too large to add a line of its
    // own, and R 10 is above A / 2.
    stParams_Taps_Type2 e{};
    e.A = 2;
    e.B = 1234567;
    e.Rv = 0;
    e.s = 1;
    e.R = 10;
    EXPECT_EQ(checkElbow2(e).text(), L"Размер A должен быть больше 2.\nТолщина листа s должна быть меньше 1.");
    // Three entries now sit on their bounds: 2(0.1 + 2.5666666) = 5.3333332 for A, (5.3333332 -
    // 0.2) / 2 = 2.5666666 for s and 5.3333332 / 2 = 2.6666666 for R. The comparison uses the full
    // values; rounding to six digits affects the message alone.
    e.A = 5.3333332;
    e.R = 2.6666666;
    e.Rv = 0.1;
    e.s = 2.5666666;
    EXPECT_EQ(checkElbow2(e).text(), L"Размер A должен быть больше 5.33333.\nТолщина листа s должна быть меньше "
                                     L"2.56667.\nРадиус R должен быть больше 2.66667.");
    // D 4 with s 2 gives 4 > 4, which fails, while R 3 is above D / 2. Lowering s to 1.999 makes
    // it 4 > 3.998, and an empty list then reads as a sentence saying no errors were found, not as
    // an empty text.
    stParams_Taps_Type1 round{};
    round.D = 4;
    round.s = 2;
    round.R = 3;
    EXPECT_EQ(checkElbow1(round).text(), L"Должно выполняться условие: (D>2*s).");
    round.s = 1.999;
    EXPECT_EQ(checkElbow1(round).text(), L"Ошибок не обнаружено.");
}

// ---- OK hands over the record.

TEST(ElbowHandOver, Elbow1WritesEveryPieceWhateverIsShownAndNothingElse) {
    // The same entries are replayed with a different part on view at the end. The record must come
    // out identical, so values of hidden pieces may not be skipped when OK is pressed.
    for (const wchar_t* last : {L"Отвод", L"Полусектор поз.1", L"Сектор поз.3"}) {
        SCOPED_TRACE(hostsim::toUtf8(last));
        PanelSession s;
        s.set(L"306", L"37.5").set(L"307", L"250").set(L"308", L"400").set(L"309", L"30").set(L"310", L"40");
        s.set(L"311", L"3").set(L"334", L"2").set(L"340", L"ОТ.00").set(L"341", L"Отвод 37").set(L"Чертеж", L"0");
        // Each piece is chosen before its own controls are changed, as they are hidden otherwise.
        // Pressing 486 turns this piece's sheet to vertical, which is checked below.
        s.set(L"305", L"Полусектор поз.2").set(L"320", L"0").set(L"321", L"36").set(L"350", L"ОТ.02").press(486);
        // The user format comes first because the width in 482 applies to it. Only the width is
        // entered, so the height is expected to keep 297.
        s.set(L"480", L"Пользовательский").set(L"482", L"594").set(L"361", L"От вспомогательной линии");
        s.set(L"305", L"Сектор поз.3").set(L"489", L"A1").set(L"354", L"Сектор 37").set(L"362", L"Таблица");
        s.set(L"305", last);
        TesmarBuilder& r = runElbow(s, 271);
        ASSERT_EQ(r.GetPropertyPanelResult(), PPR_OK) << hostsim::toUtf8(s.outcome().badArgument);
        EXPECT_EQ(r.GetCommand(), 271);
        const auto& e = r.Params_Taps_Type1;
        EXPECT_EQ(e.A, 37.5) << "a typed bend angle";
        EXPECT_EQ(e.D, 250);
        EXPECT_EQ(e.R, 400);
        EXPECT_EQ(e.L1, 30);
        EXPECT_EQ(e.L2, 40);
        EXPECT_EQ(e.CountSectors, 3);
        EXPECT_EQ(e.s, 2);
        EXPECT_EQ(e.Marking, L"ОТ.00");
        EXPECT_EQ(e.Obozn, L"ОТ.00");
        EXPECT_EQ(e.Name, L"Отвод 37");

        // Half-sector 1 was never touched, so these are the defaults: seam angle 180, accuracy 12,
        // an A3 sheet and dimension method 0. They show that changes to the other pieces do not
        // spill over.
        EXPECT_EQ(e.Half_Sector_1.B, 180);
        EXPECT_EQ(e.Half_Sector_1.CountPoints, 12);
        EXPECT_EQ(e.Half_Sector_1.Marking, L"");
        EXPECT_EQ(e.Half_Sector_1.Name, L"Полусектор 1");
        EXPECT_EQ(e.Half_Sector_1.Sheet.GetFormat(), vtapi::vtFormatA3);
        EXPECT_EQ(e.Half_Sector_1.Sheet.GetMultiplicity(), 1);
        EXPECT_EQ(e.Half_Sector_1.idxDimMethod, 0);
        EXPECT_EQ(e.Half_Sector_1.CountDims, 12);
        EXPECT_EQ(e.Half_Sector_2.B, 0);
        EXPECT_EQ(e.Half_Sector_2.CountPoints, 36);
        EXPECT_EQ(e.Half_Sector_2.Marking, L"ОТ.02");
        // A designation is written to both Marking and Obozn, for the pieces as for the whole
        // elbow above, so the two must be kept equal.
        EXPECT_EQ(e.Half_Sector_2.Obozn, L"ОТ.02");
        EXPECT_EQ(e.Half_Sector_2.Sheet.GetFormat(), vtapi::vtFormatUser);
        EXPECT_DOUBLE_EQ(e.Half_Sector_2.Sheet.GetWidth(), 594);
        EXPECT_DOUBLE_EQ(e.Half_Sector_2.Sheet.GetHeight(), 297);
        EXPECT_TRUE(e.Half_Sector_2.Sheet.GetIsVerticalOrientation());
        EXPECT_EQ(e.Half_Sector_2.idxDimMethod, 1);
        EXPECT_EQ(e.Sector.Sheet.GetFormat(), vtapi::vtFormatA1);
        EXPECT_EQ(e.Sector.Name, L"Сектор 37");
        EXPECT_EQ(e.Sector.idxDimMethod, 2);
        for (const auto* piece : {&e.Half_Sector_1, &e.Half_Sector_2, &e.Sector})
            EXPECT_EQ(piece->FileName, L"") << "a new elbow has no piece files";

        // The elbow's texts and each piece's sheet stay out of the head.
        paneltest::expectMultiPartHead(r);
        // The builder's blocks start filled with marker values, so a marker still in place proves
        // that nothing was written to the other kind's block.
        EXPECT_EQ(r.Params_Taps_Type2.A, kUnset) << "another kind's block stays as it was";
    }
}

TEST(ElbowHandOver, Elbow2WritesEveryPieceAndItsBendLines) {
    PanelSession s;
    s.set(L"366", L"60").set(L"367", L"150").set(L"368", L"250").set(L"369", L"3").set(L"370", L"5");
    s.set(L"371", L"700").set(L"372", L"20").set(L"373", L"25").set(L"374", L"2").set(L"334", L"1.5");
    s.set(L"397", L"ОТ.10").set(L"401", L"Отвод прямоугольный");
    // Half-sector 1 and the sector are changed and half-sector 2 is left alone, so its accuracy of
    // 6, central bend lines and shelf text below are the defaults.
    s.set(L"365", L"Полусектор поз.1").set(L"381", L"12").set(L"411", L"Не показывать").set(L"414", L"0");
    s.set(L"365", L"Сектор поз.3").set(L"396", L"8").set(L"400", L"ОТ.13").set(L"489", L"A4");
    TesmarBuilder& r = runElbow(s, 272);
    ASSERT_EQ(r.GetPropertyPanelResult(), PPR_OK) << hostsim::toUtf8(s.outcome().badArgument);
    const auto& e = r.Params_Taps_Type2;
    // The fields are gathered in the order in which they are entered above, so that a mismatch
    // shows up in a single comparison; the count is converted to double to fit the array.
    const double values[] = {e.C, e.A, e.B, e.Rv, e.Z, e.R, e.L1, e.L2, double(e.CountSectors), e.s};
    EXPECT_EQ(std::vector<double>(std::begin(values), std::end(values)),
              (std::vector<double>{60, 150, 250, 3, 5, 700, 20, 25, 2, 1.5}));
    EXPECT_EQ(e.Marking, L"ОТ.10");
    EXPECT_EQ(e.Name, L"Отвод прямоугольный");
    EXPECT_EQ(e.Half_Sector_1.CountPoints, 12);
    EXPECT_EQ(e.Half_Sector_1.idxBendLinePos, 1);
    EXPECT_FALSE(e.Half_Sector_1.IsLeaderShelfText);
    EXPECT_EQ(e.Half_Sector_2.CountPoints, 6);
    EXPECT_EQ(e.Half_Sector_2.idxBendLinePos, 0);
    EXPECT_TRUE(e.Half_Sector_2.IsLeaderShelfText);
    EXPECT_EQ(e.Half_Sector_2.Name, L"Полусектор 2");
    EXPECT_EQ(e.Sector.CountPoints, 8);
    EXPECT_EQ(e.Sector.Marking, L"ОТ.13");
    EXPECT_EQ(e.Sector.Sheet.GetFormat(), vtapi::vtFormatA4);
    EXPECT_EQ(e.Sector.FileName, L"");
    EXPECT_EQ(r.GetName(), L"") << "the head's texts stay as they were";
}

TEST(ElbowHandOver, CancelAndHelpWriteNothingButTheResult) {
    for (int command : {271, 272}) {
        PanelSession s;
        // The size is changed first so that there is something to lose. Pressing 8 must not hand
        // anything over, and pressing 2 then ends the panel with PPR_CANCEL.
        s.set(command == 271 ? L"307" : L"367", L"250").press(8).press(2);
        TesmarBuilder& r = runElbow(s, command);
        EXPECT_EQ(r.GetPropertyPanelResult(), PPR_CANCEL);
        EXPECT_EQ(command == 271 ? r.Params_Taps_Type1.D : r.Params_Taps_Type2.A, kUnset);
        // Running 271 clears the file names of its own block even when cancelled, while under 272
        // the round elbow's block keeps its marker text. The sizes, in contrast, are written on OK
        // alone.
        EXPECT_EQ(r.Params_Taps_Type1.Half_Sector_1.FileName, command == 271 ? L"" : kUnsetText)
            << "the files were set before the panel ran";
        EXPECT_TRUE(s.app().themeHandlers().empty());
    }
}

TEST(ElbowHandOver, AChosenMaterialLeavesTheReference) {
    PanelSession s;
    // The session is given its answer first, and pressing 330 then asks for the material. Taking
    // one this way must also clear UseBQT and Location, which would otherwise still describe the
    // previous material.
    s.chooseMaterial(L"12Х18Н10Т").press(330);
    TesmarBuilder& r = runElbow(s, 272);
    EXPECT_EQ(r.Material, L"12Х18Н10Т");
    EXPECT_FALSE(r.UseBQT);
    EXPECT_EQ(r.Location, L"");
}

// ---- Pictures, from the files that exist under the library folder.

TEST(ElbowPictures, ByPartAndTheme) {
    const std::wstring F = L"F";
    // Part -1 is the whole elbow, 0 and 1 are the half-sectors, which share a picture, and 2 is
    // the sector. The round elbow's pieces use the cylinder pictures, Type2 for half-sectors and
    // Type3 for the sector. Theme value 0 stands for one that is neither light nor dark and must
    // give the light picture.
    struct Case {
        int command;
        int part;
        vtapi::vtThemeEnum theme;
        std::wstring path;
    } cases[] = {
        {271, -1, vtapi::vtThemeDark, F + L"/Images/Params/Taps/Type1/96/Tap_type_1_Dark.bmp"},
        {271, 0, vtapi::vtThemeLight, F + L"/Images/Params/Cylinder/Type2/96/Cylinder_type_2_var1_Light.bmp"},
        {271, 1, vtapi::vtThemeDark, F + L"/Images/Params/Cylinder/Type2/96/Cylinder_type_2_var1_Dark.bmp"},
        {271, 2, vtapi::vtThemeDark, F + L"/Images/Params/Cylinder/Type3/96/Cylinder_type_3_var1_Dark.bmp"},
        {272, -1, vtapi::vtThemeLight, F + L"/Images/Params/Taps/Type2/96/Tap_Type_2_Tap_Light.bmp"},
        {272, 0, vtapi::vtThemeDark, F + L"/Images/Params/Taps/Type2/96/Tap_Type_2_HalfSector_Dark.bmp"},
        {272, 1, static_cast<vtapi::vtThemeEnum>(0), F + L"/Images/Params/Taps/Type2/96/Tap_Type_2_HalfSector_Light.bmp"},
        {272, 2, vtapi::vtThemeDark, F + L"/Images/Params/Taps/Type2/96/Tap_Type_2_Sector_Dark.bmp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.command == 271 ? elbow1TypePicture(F, c.part, 0, c.theme) : elbow2TypePicture(F, c.part, 0, c.theme),
                  c.path);
    // The dimension picture depends on the part and on the method's index, here 2 for the table
    // and 3 for no dimensions. The whole elbow has no dimension settings, so it gets the
    // placeholder, whose name carries no theme.
    EXPECT_EQ(elbow1DimPicture(F, -1, 2, vtapi::vtThemeDark), F + L"/Images/Dim_Params/Not_Image/96/Not_Image.bmp");
    EXPECT_EQ(elbow1DimPicture(F, 1, 2, vtapi::vtThemeLight), F + L"/Images/Dim_Params/Cylinder/Type2/96/Table_Light.bmp");
    EXPECT_EQ(elbow1DimPicture(F, 2, 3, vtapi::vtThemeDark), F + L"/Images/Dim_Params/Cylinder/Type3/96/Not_dim_Dark.bmp");
}

TEST(ElbowPictures, LoadedOnlyWhenTheirFilesExistAndFollowTheTheme) {
    // The theme is light by default, so the light picture of the whole elbow is the one loaded
    // although dark files for the sector exist too.
    PanelSession s;
    s.addLibraryFile("Images/Params/Cylinder/Type3/96/Cylinder_type_3_var1_Dark.bmp");
    s.addLibraryFile("Images/Dim_Params/Cylinder/Type3/96/Table_Dark.bmp");
    s.addLibraryFile("Images/Params/Taps/Type1/96/Tap_type_1_Light.bmp");
    runElbow(s, 271);
    EXPECT_EQ(s.controlAs<hostsim::SimPicture>(328)->file(), s.folderText() + L"/Images/Params/Taps/Type1/96/Tap_type_1_Light.bmp");

    PanelSession t;
    t.addLibraryFile("Images/Params/Cylinder/Type3/96/Cylinder_type_3_var1_Dark.bmp");
    t.addLibraryFile("Images/Dim_Params/Cylinder/Type3/96/Table_Dark.bmp");
    // The theme changes after the sector and its method are chosen, so both pictures have to be
    // looked up again for the current part and method, not just on the next choice.
    t.set(L"305", L"Сектор поз.3").set(L"362", L"Таблица").switchTheme(L"dark");
    runElbow(t, 271);
    EXPECT_EQ(t.controlAs<hostsim::SimPicture>(328)->file(),
              t.folderText() + L"/Images/Params/Cylinder/Type3/96/Cylinder_type_3_var1_Dark.bmp");
    EXPECT_EQ(t.controlAs<hostsim::SimPicture>(346)->file(),
              t.folderText() + L"/Images/Dim_Params/Cylinder/Type3/96/Table_Dark.bmp");
}

}  // namespace
