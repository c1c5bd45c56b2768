// Tee 5's panel driven by a scripted user: the rules judged with the stand-in's line intersections
// (the worked table, the method by L and H, the cones whose apex angle cannot be found), what it
// opens on, each part's computed view, automatic k from the trunk's cone, what OK hands over, an
// edited tee read back and the pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/NumericHelpers.h"
#include "models/MacroParamsSection.h"
#include "panels/Tee_5.h"
#include "panels/support/panel_session.h"
#include "panels/support/saved_assembly.h"
#include "text.h"

namespace {

using paneltest::kUnset;
using paneltest::numberOf;
using paneltest::PanelSession;

// Only ids 302 to 325 are looked at, so the part choice (301) and the sheet thickness (332) never
// appear in the sets the tests compare.
std::set<int> shownTee5Params(const PanelSession& s) { return paneltest::shownAmong(s, 302, 325); }

// The entries have to be scripted on the session before this call: the tests set and press first,
// run the panel, and then read the session and the returned builder.
TesmarBuilder& runTee5(PanelSession& s, bool edit = false) { return s.run<Tee_5>(255, edit); }

using Tee5Entries = std::vector<std::pair<std::wstring, std::wstring>>;

// Each row changes a few entries and leaves the rest at the opening values (D 400, dtr 300, dp
// 250, Ltr 500, Lp 450, Ar 45, s 1). The bounds follow the other entries: Lp must exceed 257.13 at
// Ar 45 but 201.65 at Ar 75, and Ar must stay under 74.48 at Lp 450 but under 57.99 at Lp 200. A
// bound in an expected text therefore holds for its own row alone.
TEST(Tee5Rules, TheWorkedTableAndTheConesThatCannotBeBuilt) {
    const std::wstring none = L"Ошибок не обнаружено.";
    const struct {
        const char* name;
        // Pairs of control id and typed text, applied in this order.
        Tee5Entries entries;
        // The whole list the panel shows, one rule a line in the order the rules are reported, or
        // the "no errors" text.
        std::wstring text;
    } cases[] = {
        {"defaults", {}, none},
        {"Ar 75", {{L"303", L"75"}}, L"Угол Ar должен быть меньше 74.48."},
        {"Lp 200", {{L"310", L"200"}}, L"Длина патрубка Lp должна быть больше 257.13."},
        {"Ltr 300", {{L"309", L"300"}}, L"Длина трубы Ltr должна быть больше 344.29."},
        {"Ltr 350", {{L"309", L"350"}}, none},
        {"Ar 75, Lp 200", {{L"303", L"75"}, {L"310", L"200"}},
         L"Угол Ar должен быть меньше 57.99.\nДлина патрубка Lp должна быть больше 201.65."},
        {"s 200", {{L"332", L"200"}}, L"Диаметр dtr должен быть больше 400.\nДиаметр dp должен быть больше 400."},
        // the angle's bound is 74.4759 unrounded
        {"Ar 74.47", {{L"303", L"74.47"}}, none},
        {"Ar 74.48", {{L"303", L"74.48"}}, L"Угол Ar должен быть меньше 74.48."},
        {"by L and H as the defaults", {{L"302", L"По H и L"}, {L"304", L"318.198"}, {L"305", L"318.198"}}, none},
        {"equal diameters", {{L"307", L"400"}, {L"308", L"400"}},
         L"Должно выполняться условие: (D>dtr).\nДолжно выполняться условие: (D>dp).\n"
         L"Невозможно рассчитать угол при вершине конуса Atr."},
        // a trunk no longer than its sheet has no apex angle
        {"Ltr 1", {{L"309", L"1"}}, L"Невозможно рассчитать угол при вершине конуса Atr."},
        // the trunk barely longer: the branch would have to widen (αp ≈ −15.4°)
        {"Ltr 1.05", {{L"309", L"1.05"}}, L"Невозможно рассчитать угол при вершине конуса Ap."},
        // the branch's end as wide as the sphere the cones touch
        {"dp 399", {{L"308", L"399"}}, L"Невозможно рассчитать угол при вершине конуса Ap."},
        // The branch's end rim inside the trunk's outer cone: the least length (by the angle) or
        // reach L (by L and H) that draws it clear, to 0.01 down; one hundredth more clears.
        {"Ar 30, Ltr 800", {{L"303", L"30"}, {L"309", L"800"}},
         L"Торец патрубка заходит в трубу: длина патрубка Lp должна быть больше 549.23."},
        {"Ar 30, Ltr 800, Lp 549.23", {{L"303", L"30"}, {L"309", L"800"}, {L"310", L"549.23"}},
         L"Торец патрубка заходит в трубу: длина патрубка Lp должна быть больше 549.23."},
        {"Ar 30, Ltr 800, Lp 549.24", {{L"303", L"30"}, {L"309", L"800"}, {L"310", L"549.24"}}, none},
        {"by L and H, L 200", {{L"302", L"По H и L"}, {L"304", L"200"}, {L"305", L"445.8"}, {L"309", L"800"}},
         L"Торец патрубка заходит в трубу: размер L должен быть больше 274.48."},
        {"by L and H, L 274.49", {{L"302", L"По H и L"}, {L"304", L"274.49"}, {L"305", L"445.8"}, {L"309", L"800"}},
         none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh session for each row, so that no entry carries over into the next.
        PanelSession s(vtapi::vtDocumentTypeAssembly);
        for (const auto& [key, value] : c.entries) s.set(key, value);
        // OK when the list is clear; else the session ends on the list the panel shows.
        TesmarBuilder& r = runTee5(s);
        // Checked both ways: a valid tee must end in OK, and a tee with any error must not.
        EXPECT_EQ(r.GetPropertyPanelResult() == PPR_OK, c.text == none);
        // An empty error text counts as the "no errors" text, so a clear list passes in either
        // form.
        EXPECT_EQ(s.outcome().errorText.empty() ? none : s.outcome().errorText, c.text);
    }
}

TEST(Tee5Rules, AnInvalidTeeKeepsOkDisabled) {
    PanelSession s(vtapi::vtDocumentTypeAssembly);
    s.set(L"309", L"1.05");
    TesmarBuilder& r = runTee5(s);
    EXPECT_EQ(r.GetPropertyPanelResult(), PPR_CANCEL);
    EXPECT_EQ(s.outcome().errorText, L"Невозможно рассчитать угол при вершине конуса Ap.");
    // The panel must leave no theme handler behind in the application, even when the session ends
    // without OK.
    EXPECT_TRUE(s.app().themeHandlers().empty());
}

// With the angle method and no part chosen, only the method, Ar and the sizes are visible. L and H
// (304, 305) and both parts' own settings (316, 317, 324, 325) are hidden, yet they must already
// hold their starting values, because a later change of method or part brings them into view.
TEST(Tee5Opening, ANewTeeByTheAngle) {
    PanelSession s;
    s.press(2);
    runTee5(s);
    EXPECT_EQ(shownTee5Params(s), (std::set<int>{302, 303, 306, 307, 308, 309, 310}));
    const std::pair<int, double> values[] = {{303, 45},  {304, 320}, {305, 320}, {306, 400}, {307, 300},
                                             {308, 250}, {309, 500}, {310, 450}, {316, 180}, {317, 24},
                                             {324, 0},   {325, 24},  {331, 7.81}, {332, 1},  {350, 12}};
    for (const auto& [id, value] : values) EXPECT_DOUBLE_EQ(numberOf(s, id), value) << id;
    const std::pair<int, std::wstring> texts[] = {{341, L"Тройник"}, {342, L"Ствол"}, {343, L"Ответвление"},
                                                  {356, L"A2"},      {365, L"A2"},    {348, L"Таблица"}};
    for (const auto& [id, text] : texts) EXPECT_EQ(textOf(s, id), text) << id;
}

TEST(Tee5Views, EachPartShowsWhatTheJointMakesOfIt) {
    const struct {
        const char* name;
        Tee5Entries entries;
        // The exact set: picking a part must also hide the entry fields 302 to 310 and the other
        // part's block. The trunk owns 311 to 317, the branch 318 to 325.
        std::set<int> shown;
        // Some values are copies (311 is dtr, 312 Ltr, 318 dp) and the others are computed and
        // shown to two decimals. The trunk's apex angle is 2·atan((400 − 300) / 2 / 500) = 11.42°.
        // By L and H the starting 320 and 320 still give 45°, but a branch of √(320² + 320²) =
        // 452.55 instead of 450, which is why 319 moves from 436.1 to 438.85.
        std::vector<std::pair<int, double>> values;
    } cases[] = {
        {"the trunk", {{L"301", L"Ствол"}}, {311, 312, 313, 314, 315, 316, 317},
         {{311, 300}, {312, 500}, {313, 11.42}, {314, 19.66}, {315, 68.15}}},
        {"the branch", {{L"301", L"Ответвление"}}, {318, 319, 320, 321, 322, 323, 324, 325},
         {{318, 250}, {319, 436.1}, {320, 19.4}, {321, 13.9}, {322, 45}, {323, 66.85}}},
        {"the trunk by L and H", {{L"302", L"По H и L"}, {L"301", L"Ствол"}}, {311, 312, 313, 314, 315, 316, 317},
         {{314, 19.38}, {315, 68.14}}},
        {"the branch by L and H", {{L"302", L"По H и L"}, {L"301", L"Ответвление"}},
         {318, 319, 320, 321, 322, 323, 324, 325},
         {{319, 438.85}, {320, 19.28}, {321, 13.7}, {322, 45}, {323, 66.86}}},
        // the branch frustum's length and the joint axis's offsets are the model's (469.34, 61.32, 53.10)
        {"the model's worked tee: the trunk",
         {{L"306", L"500"}, {L"307", L"400"}, {L"308", L"300"}, {L"309", L"600"}, {L"310", L"500"}, {L"303", L"30"},
          {L"332", L"2"}, {L"301", L"Ствол"}},
         {311, 312, 313, 314, 315, 316, 317},
         {{313, 9.53}, {314, 61.32}}},
        {"the model's worked tee: the branch",
         {{L"306", L"500"}, {L"307", L"400"}, {L"308", L"300"}, {L"309", L"600"}, {L"310", L"500"}, {L"303", L"30"},
          {L"332", L"2"}, {L"301", L"Ответвление"}},
         {318, 319, 320, 321, 322, 323, 324, 325},
         {{319, 469.34}, {321, 53.1}, {320, 23.62}}},
        // a thicker sheet moves the joint while the trunk is shown
        {"the trunk after a thicker sheet", {{L"301", L"Ствол"}, {L"332", L"3"}},
         {311, 312, 313, 314, 315, 316, 317},
         {{311, 300}, {313, std::round(getAEquation4(300, 400, 500, 3) * 100) / 100}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PanelSession s(vtapi::vtDocumentTypeAssembly);
        // Order matters here: the thicker sheet case picks the trunk first and changes s
        // afterwards, so the values on show have to be recomputed in place.
        for (const auto& [key, value] : c.entries) s.set(key, value);
        s.press(2);
        runTee5(s);
        EXPECT_EQ(shownTee5Params(s), c.shown);
        for (const auto& [id, value] : c.values) EXPECT_DOUBLE_EQ(numberOf(s, id), value) << id;
    }

    // A branch too short to touch the trunk's sphere: its values come out as no number, the
    // copied and entered ones as they are.
    stParams_Tee_Type5 e;
    // Method 0 works from Ar and Lp, so L and H are left unset.
    e.idxSposobBuild = 0;
    e.D = 400;
    e.dtr = 300;
    // Half of dp is 5 and Lp is 50, while the trunk's radius runs from 150 to 200: the branch's
    // end lies deep inside the trunk and no cone from it can touch the sphere.
    e.dp = 10;
    e.Ltr = 500;
    e.Lp = 50;
    e.Ar = 45;
    e.s = 1;
    const Tee5PartViews v = tee5PartViews(e);
    // NaN compares unequal even to itself, so an equality check could not catch these.
    EXPECT_TRUE(std::isnan(v.branchApex) && std::isnan(v.trunkOffset) && std::isnan(v.branchLength));
    EXPECT_EQ(v.branchCut1, 45);
    // An exact comparison: the function itself rounds to two decimals, as the unrounded angle is
    // about 11.421.
    EXPECT_EQ(v.trunkApex, 11.42);
}

// The radius given to the k formula is D/2 less the sheet measured square to the axis, s·cos(a/2).
// Leaving aside the sheet's effect on the apex, a is about 18.9° and the radius about 180.3, where
// a plain cylinder would give 180.
TEST(Tee5DependentValues, AutomaticKFollowsTheTrunksCone) {
    PanelSession s(vtapi::vtDocumentTypeAssembly);
    // Automatic k is switched on before s and Ltr change, so the expected value is reached only if
    // k is worked out again after each of them.
    s.set(L"333", L"Автоматический").set(L"332", L"20").set(L"309", L"300").press(2);
    runTee5(s);
    // The arguments are dtr, D, Ltr and s, with the entered 300 and 20 in the last two places.
    const double a = getAEquation4(300, 400, 300, 20);
    EXPECT_DOUBLE_EQ(numberOf(s, 334), getK_Rudman(200 - 20 * std::cos(degToRad(a * 0.5)), 20));
}

// The pair belonging to the other method must arrive unset, so that whoever reads the record
// cannot mix Ar and Lp with L and H.
TEST(Tee5HandOver, OnlyTheChosenMethodsPair) {
    for (bool byAngle : {true, false}) {
        SCOPED_TRACE(byAngle ? "by the angle" : "by L and H");
        PanelSession s;
        if (!byAngle) s.set(L"302", L"По H и L");
        // The branch is picked first because 324 is on show only in its view.
        s.set(L"301", L"Ответвление").set(L"324", L"90");
        TesmarBuilder& r = runTee5(s);
        // The fields below mean something only after OK, so a refusal stops the test here and
        // prints the panel's error list.
        ASSERT_EQ(r.GetPropertyPanelResult(), PPR_OK) << hostsim::toUtf8(s.outcome().errorText);
        const stParams_Tee_Type5& t = r.Params_Tee_Type5;
        EXPECT_EQ(t.idxSposobBuild, byAngle ? 0 : 1);
        EXPECT_EQ(t.Ar, byAngle ? 45 : kUnset);
        EXPECT_EQ(t.Lp, byAngle ? 450 : kUnset);
        EXPECT_EQ(t.L, byAngle ? kUnset : 320);
        EXPECT_EQ(t.H, byAngle ? kUnset : 320);
        EXPECT_EQ(t.D, 400);
        EXPECT_EQ(t.dtr, 300);
        EXPECT_EQ(t.dp, 250);
        EXPECT_EQ(t.Ltr, 500);
        EXPECT_EQ(t.s, 1);
        // The trunk keeps its starting 180: the 90 typed in the branch's view must reach the
        // branch alone.
        EXPECT_EQ(t.Trunk.B, 180);
        EXPECT_EQ(t.Branch.B, 90);
        EXPECT_EQ(t.Branch.Name, L"Ответвление");
        EXPECT_EQ(t.Trunk.Sheet.GetFormat(), vtapi::vtFormatA2);
    }
}

// Every stored size, seam position and point count differs from the panel's starting value, so a
// field that is not read back shows up as a mismatch. Both pairs are stored, Ar with Lp and L with
// H, and both must return whichever method is in force.
TEST(Tee5Edit, TheStoredMethodDecidesAndABadKeyKeepsItsStart) {
    stParams_Tee_Type5 t;
    t.idxSposobBuild = 1;
    t.Ar = 40;
    t.L = 300;
    t.H = 350;
    t.D = 420;
    t.dtr = 310;
    t.dp = 260;
    t.Ltr = 520;
    t.Lp = 460;
    t.Trunk.B = 90;
    t.Trunk.CountPoints = 36;
    t.Branch.B = 270;
    t.Branch.CountPoints = 30;
    t.s = 2;
    TesmarBuilder head(false);
    head.Material = L"Ст3";
    head.SetRo(7.85);
    head.SetIdxK(1);
    // A stored k that the panel must show as it is, not replace with a newly computed one.
    head.SetK(0.45);
    const MacroParams whole = macroParams(t, head);
    // The damaged copy spoils dtr and gives the method index 2, where only 0 and 1 are in use.
    // These two fall back to their starts, 300 and the angle method, while the other keys must
    // still be read.
    const MacroParams damaged = paneltest::damagedParams(whole, {L"dtr"}, {{L"idxSposobBuild", 2}});
    for (bool intact : {true, false}) {
        SCOPED_TRACE(intact ? "whole" : "damaged");
        PanelSession s(vtapi::vtDocumentTypeAssembly);
        paneltest::SavedAssembly assembly(s, L"Тройник 5", L"", "pipe");
        assembly.save({{1, L"Ствол", L""}, {2, L"Ответвление", L""}}, intact ? whole : damaged);
        s.press(2);
        runTee5(s, true);
        EXPECT_EQ(textOf(s, 302), intact ? L"По H и L" : L"По углу A");
        const std::pair<int, double> values[] = {{303, 40},  {304, 300}, {305, 350}, {306, 420}, {308, 260},
                                                 {309, 520}, {310, 460}, {316, 90},  {317, 36},  {324, 270},
                                                 {325, 30},  {332, 2},   {334, 0.45}};
        for (const auto& [id, value] : values) EXPECT_DOUBLE_EQ(numberOf(s, id), value) << id;
        // dtr is checked apart from the list because it alone among the sizes differs between the
        // two runs.
        EXPECT_DOUBLE_EQ(numberOf(s, 307), intact ? 310 : 300);
        EXPECT_FALSE(s.control(334)->enabled()) << "automatic k stays locked, showing the stored value";
    }
}

// With no part (−1) the type picture follows the method, var1 or var2; with a part chosen the
// method no longer matters. The dimension picture needs a part: without one it is the common
// placeholder, which has no theme suffix.
TEST(Tee5Pictures, PathsByPartMethodAndTheme) {
    const auto dark = vtapi::vtThemeEnum(2), light = vtapi::vtThemeEnum(0);
    EXPECT_EQ(tee5TypePicture(L"/l", -1, 0, dark), L"/l/Images/Params/Tees/Type5/96/Tee_type_5_var1_Dark.bmp");
    EXPECT_EQ(tee5TypePicture(L"/l", -1, 1, light), L"/l/Images/Params/Tees/Type5/96/Tee_type_5_var2_Light.bmp");
    EXPECT_EQ(tee5TypePicture(L"/l", 0, 1, light), L"/l/Images/Params/Tees/Type5/96/Tee_type_5_trunk_Light.bmp");
    EXPECT_EQ(tee5TypePicture(L"/l", 1, 1, dark), L"/l/Images/Params/Tees/Type5/96/Tee_type_5_branch_Dark.bmp");
    EXPECT_EQ(tee5DimPicture(L"/l", -1, 0, dark), L"/l/Images/Dim_Params/Not_Image/96/Not_Image.bmp");
    EXPECT_EQ(tee5DimPicture(L"/l", 0, 0, dark), L"/l/Images/Dim_Params/Tees/Type5/96/Trunk_Table_Dark.bmp");
    EXPECT_EQ(tee5DimPicture(L"/l", 1, 1, light), L"/l/Images/Dim_Params/Tees/Type5/96/Branch_Not_dim_Light.bmp");

    PanelSession s(vtapi::vtDocumentTypeAssembly);
    // The picture is put in the library folder before the panel runs, so that the control has a
    // file to show.
    s.addLibraryFile("Images/Dim_Params/Tees/Type5/96/Branch_Not_dim_Light.bmp");
    s.set(L"301", L"Ответвление").set(L"349", L"Не образмеривать кривую").press(2);
    runTee5(s);
    EXPECT_EQ(s.controlAs<hostsim::SimPicture>(352)->file(),
              s.folderText() + L"/Images/Dim_Params/Tees/Type5/96/Branch_Not_dim_Light.bmp");
    EXPECT_DOUBLE_EQ(numberOf(s, 351), 0);
}

}  // namespace
