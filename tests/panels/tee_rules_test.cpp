// The tee panels' rules and pictures as plain functions: entries → the exact error list, hand-computed
// bounds; part, method and theme → the picture path.
#include <gtest/gtest.h>

#include "core/TesmarBuilder.h"
#include "geometry/Tee.h"
#include "panels/Tee_1.h"
#include "panels/Tee_2.h"
#include "panels/Tee_3.h"
#include "panels/support/panel_session.h"

namespace {

const std::wstring kNone = L"Ошибок не обнаружено.";

stParams_Tee_Type1 tee1(double A, double D, double L1, double L2, double L3, double s = 1) {
    stParams_Tee_Type1 e;
    e.A = A;
    e.D = D;
    e.L1 = L1;
    e.L2 = L2;
    e.L3 = L3;
    e.s = s;
    return e;
}

TEST(Tee1Rules, EachFailedRuleWithItsBound) {
    // Bounds: R tan(A/4) + 0.1 for the central pipe, the larger of that and R tan(90 − A/2) + 0.1
    // for the side pipes.
    const struct {
        const char* name;
        stParams_Tee_Type1 e;
        std::wstring text;
    } cases[] = {
        {"defaults", tee1(120, 400, 500, 500, 500), kNone},
        // 200 tan 45° + 0.1 = 200.1; 200 tan 22.5° + 0.1 = 82.94 is met by 83
        {"a right angle", tee1(90, 400, 83, 200, 500), L"Длина L2 должна быть больше 200.1."},
        {"at 120° one bound for all three", tee1(120, 400, 115.57, 115.57, 115.57),
         L"Длина L1 должна быть больше 115.57.\nДлина L2 должна быть больше 115.57.\nДлина L3 должна быть больше 115.57."},
        {"a small angle makes long side pipes", tee1(10, 400, 500, 2000, 2300), L"Длина L2 должна быть больше 2286.11."},
        {"a sheet as thick as half the diameter", tee1(120, 400, 500, 500, 500, 200),
         L"Должно выполняться условие: (D>2*s)."},
        {"every rule", tee1(90, 2, 0.1, 0.1, 0.1, 1),
         L"Должно выполняться условие: (D>2*s).\nДлина L1 должна быть больше 0.514214.\n"
         L"Длина L2 должна быть больше 1.1.\nДлина L3 должна быть больше 1.1."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ErrorList errors = checkTee1(c.e);
        EXPECT_EQ(errors.text(), c.text);
        EXPECT_EQ(errors.empty(), c.text == kNone);
    }
    // Strict: a length on its bound fails, a thousandth above it holds.
    const double bound = 200 * std::tan(22.5 * M_PI / 180) + 0.1;
    EXPECT_FALSE(checkTee1(tee1(90, 400, bound, 500, 500)).empty());
    EXPECT_TRUE(checkTee1(tee1(90, 400, bound + 0.001, 500, 500)).empty());
}

TEST(Tee1PipeViews, HandComputedCutsAndHeights) {
    const struct {
        double A;
        int part;
        Tee1PipeView view;
    } cases[] = {
        {120, 1, {30, 30, 200, 300}},
        {90, 2, {45, 22.5, 200, 400}},
        {90, 0, {22.5, 22.5, 200, 100}},
        {179.99, 0, {44.9975, 44.9975, 200, 100}},
    };
    for (const auto& c : cases) {
        const Tee1PipeView v = tee1PipeView(tee1(c.A, 200, 100, 300, 400), c.part);
        EXPECT_DOUBLE_EQ(v.C1, c.view.C1) << c.A << " " << c.part;
        EXPECT_DOUBLE_EQ(v.C2, c.view.C2);
        EXPECT_DOUBLE_EQ(v.D, c.view.D);
        EXPECT_DOUBLE_EQ(v.H, c.view.H);
    }
    EXPECT_NEAR(tee1PipeView(tee1(179.99, 200, 1, 1, 1), 1).C2, 0.005, 1e-12);
}

TEST(Tee2Rules, EachFailedRuleWithItsBound) {
    auto tee2 = [](double D, double L1, double L2, double L3, double s) {
        stParams_Tee_Type2 e;
        e.D = D;
        e.L1 = L1;
        e.L2 = L2;
        e.L3 = L3;
        e.s = s;
        return e;
    };
    const struct {
        const char* name;
        stParams_Tee_Type2 e;
        std::wstring text;
    } cases[] = {
        {"defaults", tee2(400, 500, 500, 500, 1), kNone},
        {"a size on half the diameter", tee2(400, 200, 500, 500, 1), L"Размер L1 должен быть больше 200."},
        {"a bound with a fraction", tee2(100.25, 60, 60, 50.125, 1), L"Размер L3 должен быть больше 50.125."},
        {"rules 1 and 3", tee2(4, 500, 1, 500, 2),
         L"Должно выполняться условие: (D>2*s).\nРазмер L2 должен быть больше 2."},
        {"a large bound in six digits", tee2(2469134, 1, 2e6, 2e6, 1), L"Размер L1 должен быть больше 1.23457e+06."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(checkTee2(c.e).text(), c.text);
    }
}

stParams_Tee_Type3 tee3(int joining) {
    stParams_Tee_Type3 e;
    e.idxIsp = joining;
    e.A = 90;
    e.d = 400;
    e.D = 500;
    e.L1 = 1200;
    e.L2 = 600;
    e.L3 = 600;
    e.L4 = e.L5 = e.c = 0;
    e.BranchPipe.s = e.Pipe.s = 1;
    return e;
}

TEST(Tee3Rules, EachFailedRuleWithItsBound) {
    const struct {
        const char* name;
        int joining;
        void (*change)(stParams_Tee_Type3&);
        std::wstring text;
    } cases[] = {
        {"defaults, first joining", 0, [](stParams_Tee_Type3&) {}, kNone},
        {"defaults, second joining", 1, [](stParams_Tee_Type3&) {}, kNone},
        // the worked example: d on twice the branch's sheet, an offset past D/2 − d/2 = 19
        {"second joining: two lines", 1,
         [](stParams_Tee_Type3& e) {
             e.d = 2;
             e.D = 40;
             e.c = 20;
         },
         L"Диаметр d должен быть больше 2.\nСмещение c должно быть меньше или равно 19."},
        // inside the main pipe's wall: d up to D − 2sp holds, one more fails
        {"first joining: d on D − 2sp", 0, [](stParams_Tee_Type3& e) { e.d = 498; }, kNone},
        // past it the branch leaves the wall: no room for an offset or a gap (250 − 1 − 249.5)
        {"first joining: d past D − 2sp", 0, [](stParams_Tee_Type3& e) { e.d = 499; },
         L"Диаметр d должен быть меньше или равен 498.\nСмещение c должно быть меньше или равно -0.5.\n"
         L"Зазор L4 должен быть меньше или равен -0.5."},
        {"second joining: d measured against D", 1, [](stParams_Tee_Type3& e) { e.d = 500; }, kNone},
        // at 90° no tangent: L2 > d/2 + L4, L1 > d/2 + L2 + L4
        {"a right angle's own bounds", 0,
         [](stParams_Tee_Type3& e) {
             e.L4 = 10;
             e.L2 = 210;
             e.L1 = 420;
         },
         L"Размер L2 должен быть больше 210.\nДлина трубы L1 должна быть больше 420."},
        // A 60: L2 > 200/sin 60 − 250/tan 60 = 86.6025; L3 > 250 + 200 sin 30 = 350; L1 > 80 +
        // 250/tan 60 + 200/sin 60 = 455.278 holds
        {"a sloped branch", 1,
         [](stParams_Tee_Type3& e) {
             e.A = 60;
             e.L2 = 80;
             e.L3 = 350;
         },
         L"Размер L2 должен быть больше 86.6025.\nРазмер L3 должен быть больше 350."},
        // L5 ≤ √(249² − 200²) = 148.327; L4 ≤ (500 − 2 − 400)/2 = 49
        {"depth and gap of the first joining", 0,
         [](stParams_Tee_Type3& e) {
             e.L5 = 150;
             e.L4 = 50;
             e.L2 = 300;
             e.L1 = 1000;
         },
         L"Заглубление L5 должно быть меньше или равно 148.327.\nЗазор L4 должен быть меньше или равен 49."},
        {"the second joining has no depth or gap", 1,
         [](stParams_Tee_Type3& e) {
             e.L5 = 150;
             e.L4 = 5000;
         },
         kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stParams_Tee_Type3 e = tee3(c.joining);
        c.change(e);
        const ErrorList errors = checkTee3(e);
        EXPECT_EQ(errors.text(), c.text);
        EXPECT_EQ(errors.empty(), c.text == kNone);
    }
}

// The branch reaching past the main pipe's inner wall: with the offset on its tolerance edge the
// radicand may fall below zero while the offset's own bound still holds. The list must then name
// the offset, never read "no errors" while OK stays disabled.
TEST(Tee3Rules, ABranchMissingTheInnerWallAlwaysNamesTheOffset) {
    stParams_Tee_Type3 e = tee3(0);
    e.d = 100;
    e.c = 199 + 1e-10;  // D/2 − sp − d/2, a hair over: within the offset's own tolerance
    const ErrorList errors = checkTee3(e);
    EXPECT_FALSE(errors.empty());
    EXPECT_EQ(errors.text(), L"Смещение c должно быть меньше или равно 199.");

    e.c = 199;  // exactly on it: the branch touches the wall, nothing is wrong
    EXPECT_TRUE(checkTee3(e).empty()) << checkTee3(e).text().size();
}

// The hole the branch cuts in the main pipe's sheet, shifted by the offset and widened by the gap,
// must stay within half the sheet's neutral turn. A main pipe rolled thicker than the branch (s 5,
// k 0.001: the neutral layer 250 − 4.995 from the axis, half the hole 199) leaves
// the second joining 46.005 for the offset, less than its own bound D/2 − d/2 = 50; the first
// joining's gap takes what the offset leaves.
TEST(Tee3Rules, TheHoleStaysWithinHalfTheMainPipesTurn) {
    stParams_Tee_Type3 e = tee3(0);
    e.c = e.L4 = 45;
    e.Pipe.k = 0.5;  // the neutral layer 249.5 from the axis
    EXPECT_EQ(checkTee3(e).text(), L"Зазор L4 должен быть меньше или равен 4.5.");
    e.L4 = 4.5;
    EXPECT_EQ(checkTee3(e).text(), kNone);

    e = tee3(1);
    e.Pipe.s = 5;
    e.Pipe.k = 0.001;
    e.c = 50;
    EXPECT_EQ(checkTee3(e).text(), L"Смещение c должно быть меньше или равно 46.005.");
    e.c = 45;
    EXPECT_EQ(checkTee3(e).text(), kNone);
}

// What the panel takes the geometry builds: over a grid of entries around the rules' bounds, a tee
// whose error list is empty always evaluates, so OK never leads to a refusal.
TEST(Tee3Rules, EveryTeeThePanelTakesIsBuilt) {
    int taken = 0;
    for (int joining : {0, 1})
        for (double A : {30.0, 60.0, 90.0})
            for (double d : {100.0, 400.0, 490.0})
                for (double c : {0.0, 4.5, 45.0, 49.0, 150.0})
                    for (double L4 : {0.0, 4.5, 45.0})
                        for (double L5 : {0.0, 40.0})
                            for (double s : {1.0, 5.0})
                                for (double k : {0.001, 0.5}) {
                                    stParams_Tee_Type3 e = tee3(joining);
                                    e.A = A;
                                    e.d = d;
                                    e.c = c;
                                    e.L4 = L4;
                                    e.L5 = L5;
                                    e.L1 = 2000;
                                    e.BranchPipe.s = 1;
                                    e.Pipe.s = s;
                                    e.BranchPipe.k = e.Pipe.k = k;
                                    if (!checkTee3(e).empty()) continue;
                                    ++taken;
                                    TesmarBuilder record(false);
                                    record.Params_Tee_Type3 = e;
                                    for (auto* pipe : {&record.Params_Tee_Type3.BranchPipe, &record.Params_Tee_Type3.Pipe})
                                        pipe->CountPoints = 24;
                                    EXPECT_FALSE(geometry::BranchTee::evaluate(record).isRefused())
                                        << "joining " << joining << " A " << A << " d " << d << " c " << c << " L4 "
                                        << L4 << " L5 " << L5 << " s " << s << " k " << k;
                                }
    EXPECT_GT(taken, 100);
}

TEST(TeePictures, PathsByPartMethodAndTheme) {
    const auto dark = vtapi::vtThemeEnum(2), light = vtapi::vtThemeEnum(1);
    const struct {
        std::wstring path, expected;
    } cases[] = {
        {tee1TypePicture(L"/lib", -1, dark), L"/lib/Images/Params/Tees/Type1/96/Tee_type_1_Dark.bmp"},
        {tee1TypePicture(L"/lib", 1, dark), L"/lib/Images/Params/Cylinder/Type4/96/Cylinder_type_4_var1_Dark.bmp"},
        {tee1TypePicture(L"/lib", 2, vtapi::vtThemeEnum(0)),
         L"/lib/Images/Params/Cylinder/Type4/96/Cylinder_type_4_var1_Light.bmp"},
        {tee1DimPicture(L"/lib", -1, 1, dark), L"/lib/Images/Dim_Params/Not_Image/96/Not_Image.bmp"},
        {tee1DimPicture(L"/lib", 1, 1, dark), L"/lib/Images/Dim_Params/Cylinder/Type4/96/Table_Dark.bmp"},
        {tee1DimPicture(L"/lib", 2, 0, dark), L"/lib/Images/Dim_Params/Cylinder/Type4/96/Between_contour_lines_Dark.bmp"},
        {tee2TypePicture(L"/lib", -1, light), L"/lib/Images/Params/Tees/Type2/96/Tee_type_2_Light.bmp"},
        {tee2TypePicture(L"/lib", 2, dark), L"/lib/Images/Params/Tees/Type2/96/Tee_type2_pipe_3_Dark.bmp"},
        {tee2DimPicture(L"/lib", 2, 0, dark), L"/lib/Images/Dim_Params/Tees/Type2/96/Between_contour_lines_Dark.bmp"},
        {tee2DimPicture(L"/lib", 0, 2, light), L"/lib/Images/Dim_Params/Tees/Type2/96/Not_dim_Light.bmp"},
        {tee3TypePicture(L"/lib", -1, 1, light), L"/lib/Images/Params/Tees/Type3/96/Tee_type_3_isp2_Light.bmp"},
        {tee3TypePicture(L"/lib", 0, 1, light), L"/lib/Images/Params/Tees/Type3/96/Tee_type_3_BranchPipe_Light.bmp"},
        {tee3TypePicture(L"/lib", 1, 0, dark), L"/lib/Images/Params/Tees/Type3/96/Tee_type_3_Pipe_Dark.bmp"},
        {tee3TypePicture(L"/lib", -1, -1, dark), L"/lib/Images/Params/Tees/Type3/96/"},
        {tee3DimPicture(L"/lib", 0, 1, light),
         L"/lib/Images/Dim_Params/Tees/Type3/96/BranchPipe/From_auxiliary_line_Light.bmp"},
        {tee3DimPicture(L"/lib", 1, 0, light), L"/lib/Images/Dim_Params/Tees/Type3/96/Pipe/Table_Light.bmp"},
        {tee3DimPicture(L"/lib", 0, 2, light), L"/lib/Images/Dim_Params/Tees/Type3/96/BranchPipe/Table_Light.bmp"},
        {tee3DimPicture(L"/lib", -1, 0, dark), L"/lib/Images/Dim_Params/Not_Image/96/Not_Image.bmp"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.path, c.expected);
}

}  // namespace
