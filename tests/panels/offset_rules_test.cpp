// The offset pipe's rules, the values its pipe views show and its picture names, as plain
// functions: hand-computed cases, the error list's exact text and every picture a theme selects.
#include <gtest/gtest.h>

#include "panels/TransitionalPipes_Type2.h"

namespace {

// Sets only the five values the rules read. Tests of the pipe views must also set the method and
// its H or C.
stParams_TransitionalPipes_Type2 entries(double D, double L1, double L2, double L3, double s) {
    stParams_TransitionalPipes_Type2 e;
    e.D = D;
    e.L1 = L1;
    e.L2 = L2;
    e.L3 = L3;
    e.s = s;
    return e;
}

// Both rules are strict: D must exceed 2·s, and L3 must exceed L1 + L2. The cases sit on each
// limit and just above it, so relaxing a comparison to allow equality would fail here.
TEST(OffsetRules, ErrorTextNamesEachFailedRuleInOrder) {
    const std::wstring wall = L"Должно выполняться условие: (D>2*s).";
    struct Case {
        stParams_TransitionalPipes_Type2 e;
        std::wstring text;
    } cases[] = {
        {entries(200, 300, 300, 1000, 1), L"Ошибок не обнаружено."},
        {entries(2, 300, 300, 1000, 1), wall},                        // D = 2s fails
        {entries(2.000001, 300, 300, 1000, 1), L"Ошибок не обнаружено."},
        {entries(200, 100, 150, 250, 1), L"Длина L3 должна быть больше 250."},  // L3 = L1 + L2 fails
        {entries(200, 100, 150, 250.001, 1), L"Ошибок не обнаружено."},
        {entries(2, 100, 150, 200, 1), wall + L"\nДлина L3 должна быть больше 250."},
        {entries(200, 617.284, 617.284, 1000, 1), L"Длина L3 должна быть больше 1234.57."},
        {entries(200, 617283.5, 617283.5, 1000, 1), L"Длина L3 должна быть больше 1.23457e+06."},
        {entries(200, 1, 2, 2.5, 1), L"Длина L3 должна быть больше 3."},
    };
    // The limit is written with six significant digits and no trailing zeros: 617.284 · 2 =
    // 1234.568 appears as 1234.57, and 1234567 as 1.23457e+06. When both rules fail, the wall's
    // line comes first and a line break separates the two.
    for (const auto& c : cases) {
        const ErrorList errors = checkOffset(222, c.e);
        EXPECT_EQ(errors.text(), c.text);
        EXPECT_EQ(errors.empty(), c.text == L"Ошибок не обнаружено.") << "the rules and their text agree";
    }
    // The same entries break both rules under command 222.
    EXPECT_TRUE(checkOffset(221, entries(2, 100, 150, 200, 1)).empty()) << "the offset's rules are its own";
}

// The run is 1000 - 300 - 300 = 400. By height, the slanted length is √(400² + 250²) = 471.70, and
// each mitre adds 100·tan 16.003° = 28.68, giving 328.68 and 529.06. By angle 30°, the length is
// 400 / cos 30° = 461.88 and each mitre adds 26.79. Heights come from the unrounded angle: taking
// tan of the rounded 16° would give 328.67.
TEST(OffsetPipeViews, HandComputedOffsets) {
    struct Case {
        int method;
        double H, C;
        OffsetPipeView view;
    } cases[] = {
        // H 250 over a run of 400: the offset's angle 32.005°, each mitre 16°.
        {0, 250, 0, {16, 328.68, 529.06, 328.68}},
        {1, 0, 30, {15, 326.79, 515.47, 326.79}},
        // No method recognised: the pipes stand straight, the transition as long as the run.
        {-1, 250, 30, {0, 300, 400, 300}},
    };
    for (const auto& c : cases) {
        auto e = entries(200, 300, 300, 1000, 1);
        // The method selects which of H and C counts; the height case carries C = 0, and the angle
        // case H = 0.
        e.idxSposobBuild = c.method;
        e.H = c.H;
        e.C = c.C;
        const OffsetPipeView v = offsetPipeView(e);
        EXPECT_DOUBLE_EQ(v.A, c.view.A) << c.method;
        EXPECT_DOUBLE_EQ(v.leftHeight, c.view.leftHeight) << c.method;
        EXPECT_DOUBLE_EQ(v.transitionHeight, c.view.transitionHeight) << c.method;
        EXPECT_DOUBLE_EQ(v.rightHeight, c.view.rightHeight) << c.method;
    }
}

// With a run of 650 - 300 - 350 = 0 the offset's angle becomes 90° and each mitre 45°, so each end
// gains 100·tan 45° = 100.
TEST(OffsetPipeViews, NoRunLeftShowsAQuarterTurnAndIsOnlyShown) {
    auto e = entries(200, 300, 350, 650, 1);  // L3 = L1 + L2
    e.idxSposobBuild = 0;
    e.H = 250;
    const OffsetPipeView v = offsetPipeView(e);
    EXPECT_DOUBLE_EQ(v.A, 45);
    EXPECT_DOUBLE_EQ(v.leftHeight, 400);  // L1 + D/2
    EXPECT_DOUBLE_EQ(v.rightHeight, 450);
    // Only the two mitre allowances of 100 remain in the transition's height; H = 250 is not
    // added.
    EXPECT_DOUBLE_EQ(v.transitionHeight, 200);  // D
    EXPECT_FALSE(checkOffset(222, e).empty()) << "OK stays disabled meanwhile";

    // The run is now 600 - 650 = -50, and the view must return a negative angle instead of
    // failing.
    e.L3 = 600;  // a run backwards: the angles turn negative
    EXPECT_LT(offsetPipeView(e).A, 0);
}

// Part -1 is the whole offset, whose picture follows the method. Parts 0 and 2 share one cylinder
// picture and part 1 has its own, whatever the method. Theme 2 selects the dark file; 0, 1 and 7
// all select the light one. An unknown method leaves a folder path with no file name.
TEST(OffsetPictures, EveryPartMethodAndTheme) {
    const std::wstring f = L"/lib";
    const std::wstring params = f + L"/Images/Params/";
    struct Case {
        int part, method, theme;
        std::wstring path;
    } cases[] = {
        {-1, 0, 1, params + L"TransitionalPipes/Type2/96/TransitionalPipes_Type2_var1_Light.bmp"},
        {-1, 1, 2, params + L"TransitionalPipes/Type2/96/TransitionalPipes_Type2_var2_Dark.bmp"},
        {-1, 1, 0, params + L"TransitionalPipes/Type2/96/TransitionalPipes_Type2_var2_Light.bmp"},
        {-1, -1, 2, params + L"TransitionalPipes/Type2/96/"},
        {0, 1, 2, params + L"Cylinder/Type2/96/Cylinder_type_2_var1_Dark.bmp"},
        {2, 0, 1, params + L"Cylinder/Type2/96/Cylinder_type_2_var1_Light.bmp"},
        {1, 0, 2, params + L"Cylinder/Type3/96/Cylinder_type_3_var1_180_Dark.bmp"},
        {1, 1, 7, params + L"Cylinder/Type3/96/Cylinder_type_3_var1_180_Light.bmp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(offsetTypePicture(f, 222, c.part, c.method, static_cast<vtapi::vtThemeEnum>(c.theme)), c.path)
            << c.part << " " << c.method << " " << c.theme;
    // Another command gets only the common folder, even with a valid part and method.
    EXPECT_EQ(offsetTypePicture(f, 221, 0, 0, vtapi::vtThemeDark), params);

    const std::wstring dims = f + L"/Images/Dim_Params/";
    // Used for the whole offset and for other commands. It has no theme variants, so themes 1 and
    // 2 give the same path.
    const std::wstring none = dims + L"Not_Image/96/Not_Image.bmp";
    struct DimCase {
        int command, part, dimMethod, theme;
        std::wstring path;
    } dimCases[] = {
        {222, -1, 0, 2, none},
        {222, -1, 2, 1, none},
        {221, 0, 0, 2, none},
        {222, 0, 0, 2, dims + L"Cylinder/Type2/96/Between_contour_lines_Dark.bmp"},
        {222, 2, 1, 1, dims + L"Cylinder/Type2/96/From_auxiliary_line_Light.bmp"},
        {222, 1, 2, 0, dims + L"Cylinder/Type3/96/Table_Light.bmp"},
        {222, 1, 3, 2, dims + L"Cylinder/Type3/96/Not_dim_Dark.bmp"},
        {222, 0, -1, 2, dims + L"Cylinder/Type2/96/"},
    };
    // An unrecognised dimension method, -1, again ends at the folder, so the path names no file.
    for (const auto& c : dimCases)
        EXPECT_EQ(offsetDimPicture(f, c.command, c.part, c.dimMethod, static_cast<vtapi::vtThemeEnum>(c.theme)), c.path)
            << c.command << " " << c.part << " " << c.dimMethod;
}

}  // namespace
