// Tee 4's panel driven by a scripted user: what it opens on, the method switch, each pipe's view,
// automatic k from the cone, what OK hands over (only the chosen method's pair), the pictures and an
// edited tee read back.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/NumericHelpers.h"
#include "models/MacroParamsSection.h"
#include "panels/Tee_4.h"
#include "panels/support/panel_session.h"
#include "panels/support/saved_assembly.h"
#include "text.h"

namespace {

using paneltest::kUnset;
using paneltest::numberOf;
using paneltest::PanelSession;

// Each test queues entries on a new PanelSession, runs Tee_4 under command 254 and then reads the
// controls the host kept or the record the panel filled. The id window used here spans the tee's
// own sizes and both pipes' boxes, so an exact set also proves that the other groups are hidden.
// Entries replay in order, so the method and the pipe shown decide which boxes later entries meet.
// Expected cone angles and k values that depend on thickness are computed with the library's own
// helpers.
std::set<int> shownParams(const PanelSession& s) { return paneltest::shownAmong(s, 302, 322); }
TesmarBuilder& runTee4(PanelSession& s, bool edit = false) { return s.run<Tee_4>(254, edit); }

TEST(Tee4Opening, ANewTeeByTheAngle) {
    for (int document : {vtapi::vtDocumentTypeDrawing, vtapi::vtDocumentTypeAssembly}) {
        PanelSession s(document);
        s.press(2);
        runTee4(s);
        // By the angle, the boxes for L and H (304 and 305) are hidden, yet the values below show
        // that they already hold 250 and 450.
        EXPECT_EQ(shownParams(s), (std::set<int>{302, 303, 306, 307, 308}));
        const std::pair<int, double> values[] = {{303, 25}, {304, 250}, {305, 450}, {306, 200}, {307, 400},
                                                 {308, 500}, {314, 0},  {315, 24},  {321, 0},   {322, 24},
                                                 {328, 7.81}, {329, 1}, {331, 0.5}, {347, 12},  {348, 12}};
        for (const auto& [id, value] : values) EXPECT_DOUBLE_EQ(numberOf(s, id), value) << id;
        const std::pair<int, std::wstring> texts[] = {{302, L"По углу A"}, {338, L"Тройник"}, {339, L"Патрубок левый"},
                                                      {340, L"Патрубок правый"}, {353, L"A2"}, {362, L"A2"},
                                                      {345, L"Таблица"}, {346, L"Таблица"}};
        for (const auto& [id, text] : texts) EXPECT_EQ(textOf(s, id), text) << id;
        // Box 331 is k, which the user cannot change in the starting mode.
        EXPECT_FALSE(s.control(331)->enabled());
        EXPECT_FALSE(pageShown(s, 5));
        EXPECT_TRUE(pageShown(s, 2));
        EXPECT_TRUE(s.app().themeHandlers().empty());
    }
}

// A pipe's second angle is the complement of its first: 90 - 30 = 60, and 90 - 53.13 = 36.87. By H
// and L the length comes from the two sizes, so it is 500 in both pipe cases by different routes.
TEST(Tee4Views, TheMethodAndThePipeShownDecideTheBoxesAndTheirValues) {
    const struct {
        const char* name;
        std::vector<std::pair<std::wstring, std::wstring>> entries;
        std::set<int> shown;
        std::vector<std::pair<int, double>> values;
    } cases[] = {
        {"by H and L", {{L"302", L"По H и L"}}, {302, 304, 305, 306, 307}, {}},
        {"back to the angle", {{L"302", L"По H и L"}, {L"302", L"По углу A"}}, {302, 303, 306, 307, 308}, {}},
        // the cone 200 → 400 over 500 with a 1 mm sheet opens at 22.63°
        {"left pipe by the angle", {{L"303", L"30"}, {L"301", L"Патрубок левый"}},
         {309, 310, 311, 312, 313, 314, 315},
         {{309, 30}, {310, 60}, {311, 200}, {312, 22.63}, {313, 500}}},
        // atan(400/300) = 53.13°, √(300² + 400²) = 500
        {"right pipe by H and L",
         {{L"302", L"По H и L"}, {L"305", L"300"}, {L"304", L"400"}, {L"301", L"Патрубок правый"}},
         {316, 317, 318, 319, 320, 321, 322},
         {{316, 53.13}, {317, 36.87}, {318, 200}, {319, 22.63}, {320, 500}}},
        {"a thicker sheet opens the cone of the pipe shown",
         {{L"301", L"Патрубок левый"}, {L"329", L"10"}},
         {309, 310, 311, 312, 313, 314, 315},
         {{312, std::round(getAEquation4(200, 400, 500, 10) * 100) / 100}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PanelSession s(vtapi::vtDocumentTypeAssembly);
        for (const auto& [key, value] : c.entries) s.set(key, value);
        s.press(2);
        runTee4(s);
        EXPECT_EQ(shownParams(s), c.shown);
        for (const auto& [id, value] : c.values) EXPECT_DOUBLE_EQ(numberOf(s, id), value) << id;
    }
    // Guards the last case: if 10 mm gave the same rounded angle as 1 mm, that case would pass
    // even with a panel that ignored the thickness.
    EXPECT_NE(std::round(getAEquation4(200, 400, 500, 10) * 100) / 100, 22.63) << "the thickness matters";
}

// Each case changes a size after automatic mode is switched on, so k must be worked out again and
// not just once at the switch. By H and L the cone's length is √(60² + 80²) = 100, the third
// number of that case.
TEST(Tee4DependentValues, AutomaticKFollowsTheSheetRoundTheCone) {
    const struct {
        const char* name;
        std::vector<std::pair<std::wstring, std::wstring>> entries;
        double d, D, length, s;
    } cases[] = {
        {"thickness", {{L"330", L"Автоматический"}, {L"329", L"20"}}, 200, 400, 500, 20},
        {"the length by H and L",
         {{L"330", L"Автоматический"}, {L"329", L"20"}, {L"302", L"По H и L"}, {L"305", L"60"}, {L"304", L"80"}},
         200, 400, 100, 20},
        {"the large diameter", {{L"329", L"20"}, {L"330", L"Автоматический"}, {L"307", L"260"}}, 200, 260, 500, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PanelSession s(vtapi::vtDocumentTypeAssembly);
        for (const auto& [key, value] : c.entries) s.set(key, value);
        s.press(2);
        runTee4(s);
        const double a = getAEquation4(c.d, c.D, c.length, c.s);
        // The radius is taken at the large end, less the sheet's thickness projected by half the
        // cone's opening angle: for the first case 200 - 20 · cos(a/2). The angle a is in degrees
        // and is halved before conversion.
        EXPECT_DOUBLE_EQ(numberOf(s, 331), getK_Rudman(c.D * 0.5 - c.s * std::cos(degToRad(a * 0.5)), c.s));
        EXPECT_FALSE(s.control(331)->enabled());
    }
}

// No press is queued, so the session closes with OK and the record is filled. The pair of the
// method not chosen must still hold the sentinel that startCommand put there, although its boxes
// have values on the panel.
TEST(Tee4HandOver, OnlyTheChosenMethodsPairAndEveryPipe) {
    for (bool byAngle : {true, false}) {
        SCOPED_TRACE(byAngle ? "by the angle" : "by H and L");
        PanelSession s;
        if (!byAngle) s.set(L"302", L"По H и L").set(L"305", L"300").set(L"304", L"400");
        // The right pipe is brought up before 321 is set, because that box is shown just in its
        // view.
        s.set(L"335", L"ТР.40").set(L"301", L"Патрубок правый").set(L"321", L"90").set(L"346", L"Не образмеривать кривую");
        TesmarBuilder& r = runTee4(s);
        // Stops the test here on failure, since the fields below mean nothing without OK, and
        // prints the host's error text.
        ASSERT_EQ(r.GetPropertyPanelResult(), PPR_OK) << hostsim::toUtf8(s.outcome().errorText);
        EXPECT_EQ(r.GetCommand(), 254);
        const stParams_Tee_Type4& t = r.Params_Tee_Type4;
        EXPECT_EQ(t.idxSposobBuild, byAngle ? 0 : 1);
        EXPECT_EQ(t.A, byAngle ? 25 : kUnset);
        EXPECT_EQ(t.L1, byAngle ? 500 : kUnset);
        EXPECT_EQ(t.L, byAngle ? kUnset : 400);
        EXPECT_EQ(t.H, byAngle ? kUnset : 300);
        EXPECT_EQ(t.d, 200);
        EXPECT_EQ(t.D, 400);
        EXPECT_EQ(t.s, 1);
        EXPECT_EQ(t.Marking, L"ТР.40");
        EXPECT_EQ(t.Left_Pipe.Name, L"Патрубок левый");
        EXPECT_EQ(t.Left_Pipe.Sheet.GetFormat(), vtapi::vtFormatA2);
        EXPECT_EQ(t.Left_Pipe.idxDimMethod, 0);
        EXPECT_EQ(t.Right_Pipe.B, 90);
        EXPECT_EQ(t.Right_Pipe.idxDimMethod, 1);
        // Choosing not to dimension the curve hands over a count of 0, not the sentinel.
        EXPECT_EQ(t.Right_Pipe.CountDims, 0);
        EXPECT_EQ(r.Material, L"Сталь 45 ГОСТ 1050-2013");
    }
}

// The stored numbers differ from the panel's starting ones, such as 40 against 25 for A, so a
// value that was not read cannot pass unnoticed. Both methods' pairs are stored, and both must
// come back whichever method is shown.
TEST(Tee4Edit, TheStoredMethodDecidesAndABadKeyKeepsItsStart) {
    stParams_Tee_Type4 t;
    t.idxSposobBuild = 1;
    t.A = 40;
    t.L = 300;
    t.H = 350;
    t.d = 150;
    t.D = 320;
    t.L1 = 600;
    t.Left_Pipe.B = 90;
    t.Left_Pipe.CountPoints = 36;
    t.Right_Pipe.B = 270;
    t.Right_Pipe.CountPoints = 48;
    t.s = 2;
    TesmarBuilder head(false);
    head.Material = L"Ст3";
    head.SetRo(7.85);
    head.SetIdxK(2);
    head.SetK(0.4);
    const MacroParams whole = macroParams(t, head);
    // Three separate kinds of damage: D is missing, and the method and the k mode are out of
    // range. Each falls back on its own, while the other stored values are still read.
    const MacroParams damaged = paneltest::damagedParams(whole, {L"D2"}, {{L"idxSposobBuild", 3}, {L"idxK", 9}});
    for (bool intact : {true, false}) {
        SCOPED_TRACE(intact ? "whole" : "damaged");
        PanelSession s(vtapi::vtDocumentTypeAssembly);
        paneltest::SavedAssembly assembly(s, L"Тройник 4", L"", "pipe");
        // The names in 338 and 339 come from the assembly and its first part, not from the stored
        // values, so the damage does not touch them.
        assembly.save({{1, L"Левый", L""}, {2, L"Правый", L""}}, intact ? whole : damaged);
        s.press(2);
        runTee4(s, true);
        EXPECT_EQ(textOf(s, 302), intact ? L"По H и L" : L"По углу A");
        EXPECT_EQ(shownParams(s), intact ? (std::set<int>{302, 304, 305, 306, 307})
                                         : (std::set<int>{302, 303, 306, 307, 308}));
        const std::pair<int, double> values[] = {{303, 40}, {304, 300}, {305, 350}, {306, 150}, {308, 600},
                                                 {314, 90}, {315, 36},  {321, 270}, {322, 48},  {329, 2}};
        for (const auto& [id, value] : values) EXPECT_DOUBLE_EQ(numberOf(s, id), value) << id;
        // Without its key, D returns to the starting 400 and not to the stored 320.
        EXPECT_DOUBLE_EQ(numberOf(s, 307), intact ? 320 : 400);
        EXPECT_EQ(s.control(331)->enabled(), intact) << "k is the user's only in mode 2";
        EXPECT_EQ(textOf(s, 338), L"Тройник 4");
        EXPECT_EQ(textOf(s, 339), L"Левый");
    }
}

// The part is -1 for the whole tee and 0 or 1 for a pipe. The method index counts from 0 but the
// file names from 1, so method 1 gives var2. Both pipes share one picture, whatever the method.
TEST(Tee4Pictures, PathsByPartMethodAndTheme) {
    const auto dark = vtapi::vtThemeEnum(2), light = vtapi::vtThemeEnum(1);
    EXPECT_EQ(tee4TypePicture(L"/l", -1, 1, light), L"/l/Images/Params/Tees/Type4/96/Tee_type_4_var2_Light.bmp");
    EXPECT_EQ(tee4TypePicture(L"/l", -1, 0, dark), L"/l/Images/Params/Tees/Type4/96/Tee_type_4_var1_Dark.bmp");
    EXPECT_EQ(tee4TypePicture(L"/l", 0, 1, dark), L"/l/Images/Params/Tees/Type4/96/Tee_type4_pipe_Dark.bmp");
    EXPECT_EQ(tee4TypePicture(L"/l", 1, 0, dark), tee4TypePicture(L"/l", 0, 1, dark));
    EXPECT_EQ(tee4DimPicture(L"/l", -1, 0, dark), L"/l/Images/Dim_Params/Not_Image/96/Not_Image.bmp");
    EXPECT_EQ(tee4DimPicture(L"/l", 1, 1, dark), L"/l/Images/Dim_Params/Tees/Type4/96/Not_dim_Dark.bmp");
    // A dimension method of -1, nothing chosen, yields the bare folder path with no file name.
    EXPECT_EQ(tee4DimPicture(L"/l", 0, -1, dark), L"/l/Images/Dim_Params/Tees/Type4/96/");

    PanelSession s(vtapi::vtDocumentTypeAssembly);
    // The file is put in place before the run, so the path the panel builds for H and L points at
    // an existing picture.
    s.addLibraryFile("Images/Params/Tees/Type4/96/Tee_type_4_var2_Light.bmp");
    s.set(L"302", L"По H и L").press(2);
    runTee4(s);
    EXPECT_EQ(s.controlAs<hostsim::SimPicture>(323)->file(),
              s.folderText() + L"/Images/Params/Tees/Type4/96/Tee_type_4_var2_Light.bmp");
}

}  // namespace
