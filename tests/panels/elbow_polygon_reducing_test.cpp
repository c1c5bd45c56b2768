// The polygonal and the reducing segmented elbows' panels (273, 274) driven by a scripted user in
// the stand-in host: the polygon's method and its radii, the reducing elbow's sizes and sector grid
// (checked against the one reducing-elbow geometry the sectors are built from), the error lists,
// what OK hands over, and the pictures.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include <cmath>
#include <set>

#include "geometry/ReducingElbow.h"
#include "panel/sim_controls.h"
#include "panels/Tap_3.h"
#include "panels/Tap_4.h"
#include "panels/support/panel_session.h"
#include "text.h"

namespace {

using paneltest::kUnset;
using paneltest::kUnsetText;
using paneltest::numberOf;
using paneltest::PanelSession;
using Entries = std::vector<std::pair<const wchar_t*, const wchar_t*>>;

// Sector grid of the reducing elbow, which is control 325 of panel 274. The pointer is
// dereferenced without a check here, so use it only with a session that has run that panel.
hostsim::SimGrid& gridOf(const PanelSession& s) { return *s.controlAs<hostsim::SimGrid>(325); }

// Rounds to the two decimals the size boxes show, with halves going away from zero: 45.393 becomes
// 45.39.
double r2(double x) { return std::round(100 * x) / 100; }

// ---- 273: the method and its radius.

TEST(PolygonElbow, ANewPanelShowsTheInscribedRadius) {
    PanelSession s;
    s.app().session().listControls = true;
    s.run<Tap_3>(273);
    EXPECT_EQ(s.controlAs<hostsim::SimComboList>(418)->GetText(), L"По вписанной окружности");
    EXPECT_TRUE(s.control(421)->visible());
    EXPECT_DOUBLE_EQ(numberOf(s, 421), 430);
    EXPECT_FALSE(s.control(420)->visible());
    // The box of the method not in use is hidden but keeps its own starting value. 500 is not
    // worked out from the 430 shown for the other method.
    EXPECT_DOUBLE_EQ(numberOf(s, 420), 500);
    EXPECT_EQ(s.panel()->pages()[6]->caption(), L"Линии сгибов");
    EXPECT_FALSE(s.panel()->pages()[6]->visible());
    for (int id : {428, 429, 433, 434, 451, 455, 464, 467}) EXPECT_FALSE(s.control(id)->visible()) << id;
    EXPECT_EQ(s.control(433)->kind(), vtapi::vtControlIntEdit) << "the faces show as a whole number";
}

TEST(PolygonElbow, TheMethodAndThePieceDecideWhatShows) {
    struct Case {
        const wchar_t* method;
        Entries radius;
        const wchar_t* piece;
        std::set<int> shown;  // of the radius boxes 420, 421, 428, 429, 435, 436, 442, 443
        std::vector<std::pair<int, double>> values;
    } cases[] = {
        {L"По вписанной окружности", {{L"421", L"50"}}, L"Полусектор поз.1", {428},
         {{428, 50}, {429, 500}, {430, 43.76}, {432, 9}, {433, 6}}},
        {L"По вписанной окружности", {{L"421", L"50"}}, L"Полусектор поз.2", {435}, {{437, 53.76}, {439, 9}}},
        {L"По вписанной окружности", {{L"421", L"50"}}, L"Сектор поз.3", {442}, {{444, 47.52}, {446, 9}, {447, 9}}},
        {L"По описанной окружности", {{L"420", L"50"}}, L"Полусектор поз.1", {429}, {{429, 50}, {428, 430}, {430, 42.7}}},
        {L"По описанной окружности", {{L"420", L"50"}}, L"Полусектор поз.2", {436}, {{437, 52.7}}},
        {L"По описанной окружности", {{L"420", L"50"}}, L"Сектор поз.3", {443}, {{444, 45.39}, {448, 6}}},
        {L"По описанной окружности", {{L"420", L"50"}}, L"Отвод", {420}, {{420, 50}, {421, 430}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(hostsim::toUtf8(std::wstring(c.method) + L" " + c.piece));
        PanelSession s;
        s.set(L"419", L"90").set(L"427", L"4").set(L"424", L"100").set(L"422", L"20").set(L"423", L"30");
        // The method goes in before its radius, and the piece last, so each radius is typed while
        // its own method is selected.
        s.set(L"418", c.method);
        for (const auto& [key, value] : c.radius) s.set(key, value);
        s.set(L"417", c.piece);
        s.run<Tap_3>(273);
        // The whole set of visible radius boxes is compared, so a case also fails when a box of
        // another piece or of the other method is showing.
        std::set<int> shown;
        for (int id : {420, 421, 428, 429, 435, 436, 442, 443})
            if (s.control(id)->visible()) shown.insert(id);
        EXPECT_EQ(shown, c.shown);
        for (const auto& [id, value] : c.values) EXPECT_DOUBLE_EQ(numberOf(s, id), value) << id;
    }
}

// Calls checkElbow3 directly on filled records. R must exceed Rm when n is even and the
// circumscribed radius when n is odd: Rm 40 with 5 faces gives 40 / cos 36 = 49.44, with 3 faces
// 80, and a circumscribed 50 with 6 faces gives 43.3. The comparison is strict and uses the limit
// rounded to two decimals, which is why R 100.001 passes against 100.004. Method -1 takes neither
// radius, so Rm counts as 0 even though both fields hold 50.
TEST(PolygonElbow, RulesTakeTheRadiusTheMethodGives) {
    struct Case {
        int method;
        double Rm, Rb;
        int n;
        double R, Rv, s;
        std::wstring text;
    } cases[] = {
        {1, 0, 50, 6, 40, 1, 1, L"Радиус R должен быть больше 43.3."},
        {0, 40, 0, 5, 49.44, 1, 1, L"Радиус R должен быть больше 49.44."},
        {0, 40, 0, 5, 49.45, 1, 1, L"Ошибок не обнаружено."},
        {0, 40, 0, 3, 80, 1, 1, L"Радиус R должен быть больше 80."},
        {1, 0, 100.004, 5, 100.001, 1, 1, L"Ошибок не обнаружено."},
        {1, 0, 100.004, 5, 99, 1, 1, L"Радиус R должен быть больше 100."},
        {0, 5, 0, 6, 100, 5, 1, L"Должно выполняться условие: (Rv<Rm)."},
        {0, 2, 0, 6, 100, 1, 1,
         L"Радиус вписанной окружности Rm должен быть больше 2.\nТолщина листа s должна быть меньше 1."},
        // The section's rule of the straight duct: each face keeps a flat run, Rm above Rv + s.
        {0, 10, 0, 6, 100, 9.5, 2,
         L"Радиус вписанной окружности Rm должен быть больше 11.5.\nТолщина листа s должна быть меньше 0.5."},
        {0, 11.51, 0, 6, 100, 9.5, 2, L"Ошибок не обнаружено."},
        {0, 2, 0, 6, 1, 3, 1234.5678,
         L"Должно выполняться условие: (Rv<Rm).\nРадиус вписанной окружности Rm должен быть больше 2469.14.\n"
         L"Радиус R должен быть больше 2."},
        {-1, 50, 50, 6, 100, 1, 1,
         L"Должно выполняться условие: (Rv<Rm).\nРадиус вписанной окружности Rm должен быть больше 2."},
    };
    // The thickness limits depend on Rv. When Rv is below Rm, Rm must exceed Rv + s: 9.5 + 2 =
    // 11.5, and s must stay below 10 - 9.5 = 0.5. When Rv is not below Rm, that is reported first,
    // no limit for s is given, and Rm is held only against 2 * s, so 1234.5678 gives 2469.14 while
    // Rm 5 with s 1 adds no second message.
    for (const auto& c : cases) {
        stParams_Taps_Type3 e{};
        e.idxSposobBuild = c.method;
        e.Rm = c.Rm;
        e.Rb = c.Rb;
        e.n = c.n;
        e.R = c.R;
        e.Rv = c.Rv;
        e.s = c.s;
        EXPECT_EQ(checkElbow3(e).text(), c.text) << hostsim::toUtf8(c.text);
    }

    // The same limit once more through the panel: 50 * cos 30 = 43.3 is above the entered 40, so
    // OK reports the error text that the direct call gives.
    PanelSession s;
    s.set(L"418", L"По описанной окружности").set(L"420", L"50").set(L"426", L"6").set(L"424", L"40");
    s.run<Tap_3>(273);
    EXPECT_EQ(s.outcome().errorText, L"Радиус R должен быть больше 43.3.");
}

// The radius of the method not selected must reach the record as kUnset, even though the user
// typed a value for it. The two cases end on different methods, so the result has to depend on the
// selection at OK and not on which radius was typed last or first.
TEST(PolygonElbow, OkWritesTheMethodAndOnlyTheEnteredRadius) {
    // Both radii are typed; the method shown at OK says which one is handed over.
    const wchar_t* inscribed = L"По вписанной окружности";
    const wchar_t* circumscribed = L"По описанной окружности";
    struct Case {
        Entries entries;
        int index;
        double Rm, Rb;
    } cases[] = {
        {{{L"418", circumscribed}, {L"420", L"70"}, {L"418", inscribed}, {L"421", L"60"}}, 0, 60, kUnset},
        {{{L"421", L"60"}, {L"418", circumscribed}, {L"420", L"70"}}, 1, kUnset, 70},
    };
    for (const auto& c : cases) {
        PanelSession s;
        for (const auto& [key, value] : c.entries) s.set(key, value);
        s.set(L"426", L"8").set(L"425", L"2");
        // The piece is selected before its own fields are filled in. Points, bend line choice and
        // sheet format then belong to the sector alone, and the first half sector must still have
        // its 6 points below.
        s.set(L"417", L"Сектор поз.3").set(L"449", L"24").set(L"466", L"Не показывать").set(L"489", L"A2");
        TesmarBuilder& r = s.run<Tap_3>(273);
        // Stops the test if OK was refused, since the record would then not hold the entries the
        // checks below read.
        ASSERT_EQ(r.GetPropertyPanelResult(), PPR_OK) << hostsim::toUtf8(s.outcome().errorText);
        const auto& e = r.Params_Taps_Type3;
        EXPECT_EQ(e.idxSposobBuild, c.index);
        EXPECT_EQ(e.Rm, c.Rm);
        EXPECT_EQ(e.Rb, c.Rb);
        EXPECT_EQ(e.n, 8);
        EXPECT_EQ(e.Rv, 2);
        EXPECT_EQ(e.C, 90);
        // The sector count, the angle, the names and the thickness were not typed, so these checks
        // pin the starting values that OK hands over with the entries.
        EXPECT_EQ(e.CountSectors, 4);
        EXPECT_EQ(e.Sector.CountPoints, 24);
        EXPECT_EQ(e.Sector.idxBendLinePos, 1);
        EXPECT_EQ(e.Sector.Sheet.GetFormat(), vtapi::vtFormatA2);
        EXPECT_EQ(e.Half_Sector_1.CountPoints, 6);
        EXPECT_EQ(e.Half_Sector_1.Name, L"Полусектор 1");
        EXPECT_EQ(e.Name, L"Отвод");
        EXPECT_EQ(e.s, 1);
    }
}

// Piece -1 is the whole elbow, 0 and 1 share the half sector picture and 2 is the sector. Method 0
// gives var1 and method 1 gives var2. A theme value other than dark, such as 3, falls back to the
// light picture. The sector's file name is spelled Type3 without the underscore the others have,
// and the path must keep that spelling.
TEST(PolygonElbow, PicturesByPartMethodAndTheme) {
    const std::wstring F = L"F", P = F + L"/Images/Params/Taps/Type3/96/";
    EXPECT_EQ(elbow3TypePicture(F, -1, 0, vtapi::vtThemeDark), P + L"Tap_Type_3_Tap_var1_Dark.bmp");
    EXPECT_EQ(elbow3TypePicture(F, -1, 1, vtapi::vtThemeLight), P + L"Tap_Type_3_Tap_var2_Light.bmp");
    EXPECT_EQ(elbow3TypePicture(F, 1, 1, vtapi::vtThemeDark), P + L"Tap_Type_3_HalfSector_var2_Dark.bmp");
    EXPECT_EQ(elbow3TypePicture(F, 0, 0, static_cast<vtapi::vtThemeEnum>(3)), P + L"Tap_Type_3_HalfSector_var1_Light.bmp");
    EXPECT_EQ(elbow3TypePicture(F, 2, 0, vtapi::vtThemeLight), P + L"Tap_Type3_Sector_var1_Light.bmp");
    EXPECT_EQ(elbow3TypePicture(F, 2, -1, vtapi::vtThemeLight), P) << "no method, no file";

    // The picture file is registered with the session before the run. Dropping the two characters
    // "F/" from P leaves the path relative to the library folder, which is then joined to the
    // session's own folder.
    PanelSession s;
    s.addLibraryFile("Images/Params/Taps/Type3/96/Tap_Type_3_Tap_var2_Light.bmp");
    s.set(L"418", L"По описанной окружности");
    s.run<Tap_3>(273);
    EXPECT_EQ(s.controlAs<hostsim::SimPicture>(328)->file(), s.folderText() + L"/" + (P.substr(2) + L"Tap_Type_3_Tap_var2_Light.bmp"))
        << "the method's picture follows the method";
}

// ---- 274: the sizes and the sector grid.

// The grid's computed columns of row i: d, D, A1, A2.
std::vector<std::wstring> computedColumns(hostsim::SimGrid& grid, int row) {
    // Returns the texts as the cells show them, so a comparison also covers the number format: 15
    // must read "15" and not "15.00". Row 0 holds the headings, so sector i is in row i.
    return {grid.GetCellText(row, 3), grid.GetCellText(row, 4), grid.GetCellText(row, 5), grid.GetCellText(row, 6)};
}

// The starting entries are angle 90, diameters 300 and 500, R 1000, both straight ends 100 and 3
// sectors. The six derived sizes are shown in disabled boxes, so the user can change them only
// through the entries.
TEST(ReducingElbow, ANewElbowShowsTheSizesItsStartingEntriesGive) {
    PanelSession s;
    TesmarBuilder& r = s.run<Tap_4>(274);
    const std::pair<int, double> sizes[] = {{307, 39.14}, {308, 10.5}, {309, 1399.64}, {311, 64.17}, {312, 3.92},
                                            {313, 1318.09}};
    for (const auto& [id, value] : sizes) {
        EXPECT_DOUBLE_EQ(numberOf(s, id), value) << id;
        EXPECT_FALSE(s.control(id)->enabled()) << id;
    }
    ASSERT_EQ(r.GetPropertyPanelResult(), PPR_OK);
    const auto& e = r.Params_Taps_Type4;
    // These are exact comparisons: the record holds the two-decimal figures themselves, not longer
    // values that merely display the same.
    EXPECT_EQ(e.l3, 10.5) << "OK stores what the entries give, not a stale figure";
    EXPECT_EQ(e.L2, 1318.09);
    EXPECT_EQ(e.Sector.FileNames, (std::vector<std::wstring>{L"", L"", L""}));
    EXPECT_EQ(e.Sector.Names, (std::vector<std::wstring>{L"Сектор 1", L"Сектор 2", L"Сектор 3"}));
    EXPECT_EQ(e.Sector.Sheet.GetFormat(), vtapi::vtFormatA2) << "the sectors start on A2";
    EXPECT_EQ(e.Half_Sector_1.Sheet.GetFormat(), vtapi::vtFormatA3);
    auto& grid = gridOf(s);
    // One heading row plus one row for each of the 3 starting sectors.
    EXPECT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(grid.GetCellText(0, 0), L"№");
    EXPECT_EQ(grid.GetCellText(0, 6), L"A2");

    // An angle below 15 is refused as a bad argument when it is entered, which the session keeps
    // apart from the error text of the OK rules.
    PanelSession t;
    t.set(L"302", L"14.9");
    t.run<Tap_4>(274);
    EXPECT_FALSE(t.outcome().badArgument.empty()) << "the bend angle starts at 15";
}

// Each pass types a single entry, with the value it already starts with, into a fresh panel. The
// derived sizes must therefore come out the same as for a new elbow, whichever entry set off the
// calculation.
TEST(ReducingElbow, AnyInputRecomputesTheSizes) {
    for (const auto& [key, value] : Entries{{L"302", L"90"}, {L"303", L"300"}, {L"304", L"500"}, {L"305", L"1000"},
                                            {L"306", L"100"}, {L"310", L"100"}, {L"314", L"3"}}) {
        PanelSession s;
        s.set(key, value);
        s.run<Tap_4>(274);
        EXPECT_DOUBLE_EQ(numberOf(s, 307), 39.14) << hostsim::toUtf8(key);
        EXPECT_DOUBLE_EQ(numberOf(s, 309), 1399.64) << hostsim::toUtf8(key);
    }
    // Changed straight ends move only by their own difference: 100 to 150 raises 1399.64 by 50,
    // and 100 to 40 lowers 1318.09 by 60.
    PanelSession s;
    s.set(L"306", L"150").set(L"310", L"40");
    s.run<Tap_4>(274);
    EXPECT_DOUBLE_EQ(numberOf(s, 309), 1449.64) << "L1 takes l1";
    EXPECT_DOUBLE_EQ(numberOf(s, 313), 1258.09) << "L2 takes l4";
}

// Compares the grid with the sectors that the geometry code builds from the same record. The
// literal rows for 3 sectors pin the numbers themselves, because a mistake in the shared geometry
// would change both sides of the other comparison alike.
TEST(ReducingElbow, TheGridShowsEachSectorAsTheGeometryBuildsIt) {
    struct Case {
        int N;
        std::vector<std::vector<std::wstring>> rows;  // d, D, A1, A2; empty: from the geometry only
    } cases[] = {
        {3, {{L"436.92", L"495.9", L"15", L"7.5"}, {L"371.62", L"422.58", L"15", L"15"}, {L"302.46", L"359.42", L"7.5", L"15"}}},
        {1, {}},
        {2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.N);
        PanelSession s;
        s.set(L"314", std::to_wstring(c.N)).set(L"301", L"Сектор конический поз.3");
        TesmarBuilder& r = s.run<Tap_4>(274);
        auto& grid = gridOf(s);
        ASSERT_EQ(grid.GetRowCount(), c.N + 1);
        // The geometry call gets a copy, so whatever it fills in does not touch the record the
        // panel wrote.
        stParams_Taps_Type4 entries = r.Params_Taps_Type4;
        const auto model = geometry::completeReducingElbowSectors(entries);
        ASSERT_TRUE(model);
        // A cut between two sectors takes half a sector's share, and a cut next to an end half
        // sector takes a quarter: 15 and 7.5 for N = 3. The sectors then span 22.5 + 30 + 22.5 =
        // 75 degrees, and the two half sectors add 7.5 each to reach 90.
        const double a = 90.0 / c.N / 2, q = 90.0 / c.N / 4;
        for (int i = 1; i <= c.N; ++i) {
            // sector(i) counts from 1 like the grid rows, while c.rows and model->sectors count
            // from 0.
            const geometry::ConicalSector& sector = *model->sector(i);
            EXPECT_EQ(computedColumns(grid, i),
                      (std::vector<std::wstring>{fmt::format(L"{}", r2(sector.ds)), fmt::format(L"{}", r2(sector.Ds)),
                                                 fmt::format(L"{}", sector.c2), fmt::format(L"{}", sector.c1)}))
                << i;
            // The smaller angle sits on c2 of the last sector and on c1 of the first. With N = 1
            // the only sector is both, so both its angles are 22.5.
            EXPECT_DOUBLE_EQ(sector.c2, i == c.N ? q : a);
            EXPECT_DOUBLE_EQ(sector.c1, i == 1 ? q : a);
            if (!c.rows.empty()) {
                EXPECT_EQ(computedColumns(grid, i), c.rows[static_cast<size_t>(i - 1)]) << i;
            }
            EXPECT_EQ(grid.GetCellText(i, 0), std::to_wstring(i));
        }
        if (c.N == 1) {
            EXPECT_EQ(r2(model->d1), r2(model->sectors[0].ds));
        }
    }
}

// A grid entry reads "row,column=text", with column 1 for the marking and column 2 for the name.
// The count of 5 must be entered first, because the grid starts with 3 sector rows and rows 4 and
// 5 are typed into. Rows without a typed name keep "Сектор" and their number, and the markings are
// also written to Obozns.
TEST(ReducingElbow, RowsFollowTheSectorCountAndTypedTextsReachTheRecord) {
    PanelSession s;
    s.set(L"314", L"5").set(L"301", L"Сектор конический поз.3");
    s.set(L"325", L"1,1=СК.01").set(L"325", L"4,2=Конус четвёртый").set(L"325", L"5,1=СК.05");
    TesmarBuilder& r = s.run<Tap_4>(274);
    const auto& k = r.Params_Taps_Type4.Sector;
    EXPECT_EQ(k.Markings, (std::vector<std::wstring>{L"СК.01", L"", L"", L"", L"СК.05"}));
    EXPECT_EQ(k.Obozns, k.Markings);
    EXPECT_EQ(k.Names, (std::vector<std::wstring>{L"Сектор 1", L"Сектор 2", L"Сектор 3", L"Конус четвёртый", L"Сектор 5"}));

    // The count goes from 5 to 2, is entered as 2 again without a change, and then grows to 4. The
    // list must end with exactly four names numbered by row.
    PanelSession t;
    t.set(L"314", L"5").set(L"314", L"2").set(L"314", L"2").set(L"314", L"4");
    TesmarBuilder& u = t.run<Tap_4>(274);
    EXPECT_EQ(u.Params_Taps_Type4.Sector.Names,
              (std::vector<std::wstring>{L"Сектор 1", L"Сектор 2", L"Сектор 3", L"Сектор 4"}))
        << "rows dropped go with their texts; rows added are named anew";
}

// Reads a hand-made grid without a panel. It has the heading and one sector row while 3 sectors
// are asked for, so the missing rows must give empty texts and the lists must still have one item
// per sector. What the lists held before, "old" here, is replaced and not appended to.
TEST(ReducingElbow, ARowTheGridLacksGivesEmptyTextsStillOnePerSector) {
    auto grid = hostsim::makeObject<hostsim::SimGrid>(vtapi::vtControlGrid);
    grid->SetColumnCount(7);
    grid->SetRowCount(2);
    grid->SetCellText(1, 1, L"СК.1");
    grid->SetCellText(1, 2, L"Сектор А");
    stParams_Tap_Sectors_Type4 sectors;
    sectors.Names = {L"old"};
    readSectorTexts(vtapi::SmartPtr<vtapi::IGridControl>(grid.get()), 3, sectors);
    EXPECT_EQ(sectors.Markings, (std::vector<std::wstring>{L"СК.1", L"", L""}));
    EXPECT_EQ(sectors.Names, (std::vector<std::wstring>{L"Сектор А", L"", L""}));
    // With no grid at all, the lists are still sized to the sector count and hold empty texts.
    readSectorTexts({}, 2, sectors);
    EXPECT_EQ(sectors.Names, (std::vector<std::wstring>{L"", L""}));
}

// The cut angle is 90 / 3 / 4 = 7.5, and the height is the diameter times tan 7.5 plus the
// straight end. Piece 1 takes the large diameter and the end set in box 310: 65.83 + 40 = 105.83.
// Piece 2 takes the small diameter and the other end, which stays at 100: 39.5 + 100 = 139.5.
TEST(ReducingElbow, EachHalfSectorShowsItsCutDiameterAndHeight) {
    struct Case {
        const wchar_t* piece;
        std::vector<std::pair<int, double>> shown;
    } cases[] = {
        {L"Полусектор цилиндрический поз.1", {{315, 7.5}, {316, 500}, {317, r2(500 * std::tan(7.5 * M_PI / 180) + 40)}}},
        {L"Полусектор цилиндрический поз.2", {{320, 7.5}, {321, 300}, {322, r2(300 * std::tan(7.5 * M_PI / 180) + 100)}}},
    };
    for (const auto& c : cases) {
        PanelSession s;
        s.set(L"310", L"40").set(L"301", c.piece);
        s.run<Tap_4>(274);
        for (const auto& [id, value] : c.shown) EXPECT_DOUBLE_EQ(numberOf(s, id), value) << id;
    }
}

// The rules are that d exceeds twice the thickness (2 * 2 = 4), D exceeds d, equal values being
// refused, and R exceeds half of D. The last limit is shown to three decimals: 1234.567 / 2 gives
// 617.284.
TEST(ReducingElbow, ErrorsAndHandOver) {
    struct Case {
        Entries entries;
        std::wstring text;
    } cases[] = {
        {{{L"334", L"2"}, {L"303", L"3"}, {L"304", L"3"}, {L"305", L"1"}},
         L"Диаметр d должен быть больше 4.\nДолжно выполняться условие: (D>d).\nРадиус R должен быть больше 1.5."},
        {{{L"303", L"600"}}, L"Должно выполняться условие: (D>d)."},
        {{{L"304", L"1234.567"}, {L"305", L"600"}}, L"Радиус R должен быть больше 617.284."},
    };
    for (const auto& c : cases) {
        PanelSession s;
        for (const auto& [key, value] : c.entries) s.set(key, value);
        TesmarBuilder& r = s.run<Tap_4>(274);
        EXPECT_EQ(s.outcome().errorText, c.text);
        EXPECT_EQ(r.GetPropertyPanelResult(), PPR_CANCEL);
        // After a refused OK the sector names still hold the session's marker text, which shows
        // that the list was not even resized.
        EXPECT_EQ(r.Params_Taps_Type4.Sector.Names, std::vector<std::wstring>{kUnsetText}) << "nothing written";
    }

    PanelSession s;
    s.set(L"302", L"60").set(L"334", L"2").set(L"340", L"ОТП.00").set(L"343", L"Отвод переходной");
    // Each piece is selected before its own fields are entered, so the values land in that piece's
    // record. The first half sector is never selected and must keep its starting B of 180.
    s.set(L"301", L"Полусектор цилиндрический поз.2").set(L"323", L"0").set(L"324", L"30").set(L"342", L"ОТП.02");
    s.set(L"371", L"A4").set(L"353", L"Не образмеривать кривую");
    s.set(L"301", L"Сектор конический поз.3").set(L"326", L"90").set(L"327", L"40").set(L"354", L"Не образмеривать кривую");
    s.set(L"380", L"Пользовательский").set(L"382", L"800");
    TesmarBuilder& r = s.run<Tap_4>(274);
    ASSERT_EQ(r.GetPropertyPanelResult(), PPR_OK) << hostsim::toUtf8(s.outcome().errorText);
    const auto& e = r.Params_Taps_Type4;
    // The derived sizes are recomputed from the record itself for the entered angle of 60. The
    // entered sizes are checked against literals, so a wrong entry cannot pass by agreeing with
    // its own result.
    auto bend = geometry::reducingElbowBend(e);
    ASSERT_TRUE(bend);
    // The order of the fields here must match the expected list below, since the two are compared
    // position by position.
    const double values[] = {e.C, e.d, e.D, e.R, e.l1, e.l2, e.l3, e.L1, e.l4, e.l5, e.l6, e.L2, e.s};
    EXPECT_EQ(std::vector<double>(std::begin(values), std::end(values)),
              (std::vector<double>{60, 300, 500, 1000, 100, bend->l2, bend->l3, bend->L1, 100, bend->l5, bend->l6,
                                   bend->L2, 2}));
    EXPECT_EQ(e.CountSectors, 3);
    EXPECT_EQ(e.Marking, L"ОТП.00");
    EXPECT_EQ(e.Name, L"Отвод переходной");
    EXPECT_EQ(e.Half_Sector_1.B, 180);
    EXPECT_EQ(e.Half_Sector_1.Name, L"Полусектор 1");
    EXPECT_EQ(e.Half_Sector_2.B, 0);
    EXPECT_EQ(e.Half_Sector_2.CountPoints, 30);
    EXPECT_EQ(e.Half_Sector_2.Marking, L"ОТП.02");
    EXPECT_EQ(e.Half_Sector_2.Sheet.GetFormat(), vtapi::vtFormatA4);
    // The same menu text has index 3 for a half sector but 1 for a sector, because the two pieces
    // have different lists of dimension methods. Both choices leave CountDims at 0.
    EXPECT_EQ(e.Half_Sector_2.idxDimMethod, 3);
    EXPECT_EQ(e.Half_Sector_2.CountDims, 0);
    EXPECT_EQ(e.Sector.B, 90);
    EXPECT_EQ(e.Sector.CountPoints, 40);
    EXPECT_EQ(e.Sector.idxDimMethod, 1);
    EXPECT_EQ(e.Sector.CountDims, 0);
    EXPECT_EQ(e.Sector.Sheet.GetFormat(), vtapi::vtFormatUser);
    EXPECT_DOUBLE_EQ(e.Sector.Sheet.GetWidth(), 800);
    EXPECT_EQ(e.Sector.Names.size(), 3u);
    EXPECT_EQ(e.Half_Sector_1.FileName, L"");
    EXPECT_EQ(r.GetName(), L"") << "the head's texts stay as they were";
}

// The type pictures here have no method part in their names. For the dimension pictures, the whole
// elbow gets a fixed picture without a theme suffix, a half sector takes the cylinder set and a
// sector the cone set. The method index means different things in them: the table is 2 for the
// cylinder but 0 for the cone.
TEST(ReducingElbow, PicturesByPartMethodAndTheme) {
    const std::wstring F = L"F";
    EXPECT_EQ(elbow4TypePicture(F, -1, 0, vtapi::vtThemeDark), F + L"/Images/Params/Taps/Type4/96/Tap_type_4_Tap_Dark.bmp");
    EXPECT_EQ(elbow4TypePicture(F, 1, 0, vtapi::vtThemeLight),
              F + L"/Images/Params/Taps/Type4/96/Tap_Type_4_HalfSector_Light.bmp");
    EXPECT_EQ(elbow4TypePicture(F, 2, 0, vtapi::vtThemeDark), F + L"/Images/Params/Taps/Type4/96/Tap_Type_4_Sector_Dark.bmp");
    EXPECT_EQ(elbow4DimPicture(F, -1, 0, vtapi::vtThemeDark), F + L"/Images/Dim_Params/Not_Image/96/Not_Image.bmp");
    EXPECT_EQ(elbow4DimPicture(F, 1, 2, static_cast<vtapi::vtThemeEnum>(0)),
              F + L"/Images/Dim_Params/Cylinder/Type2/96/Table_Light.bmp");
    EXPECT_EQ(elbow4DimPicture(F, 2, 0, vtapi::vtThemeDark), F + L"/Images/Dim_Params/Cone/Type6/96/Table_Dark.bmp");
    EXPECT_EQ(elbow4DimPicture(F, 2, 1, vtapi::vtThemeLight), F + L"/Images/Dim_Params/Cone/Type6/96/Not_dim_Light.bmp");

    // The dark theme is switched on before the sector is selected, and only the dark file is
    // registered, so the picture control has to end up on the path for both choices together.
    PanelSession s;
    s.addLibraryFile("Images/Dim_Params/Cone/Type6/96/Table_Dark.bmp");
    s.switchTheme(L"dark").set(L"301", L"Сектор конический поз.3");
    s.run<Tap_4>(274);
    EXPECT_EQ(s.controlAs<hostsim::SimPicture>(358)->file(),
              s.folderText() + L"/Images/Dim_Params/Cone/Type6/96/Table_Dark.bmp");
}

}  // namespace
