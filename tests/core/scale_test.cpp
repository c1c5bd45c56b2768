// Choice of the drawing scale: the largest standard scale at which the views still fit.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Scale.h"

namespace {
// A sheet of ratio × 1000 by ratio × 1000 for views of 1000 by 1000.
std::wstring scaleFor(double ratio) { return Scale(ratio * 1000, ratio * 1000, 1000, 1000).getStrScale(); }
}  // namespace

// Rounding goes down to the next standard scale: 0.3 gives 1:4, as 1:2,5 is 0.4 and would be too
// large. Ratios beyond the ends, negative ones included, take the end scale.
TEST(Scale, PicksTheLargestScaleNotAboveTheRatio) {
    struct Case { double ratio; const wchar_t* expected; };
    for (const Case& c : {Case{0.0005, L"1:1000"}, Case{0.001, L"1:1000"}, Case{0.0012, L"1:1000"},
                          Case{0.00125, L"1:800"}, Case{0.0133, L"1:100"}, Case{1.0 / 75, L"1:75"},
                          Case{0.3, L"1:4"}, Case{0.4, L"1:2,5"}, Case{0.99, L"1:2"}, Case{1, L"1:1"},
                          Case{2.4, L"2:1"}, Case{999, L"900:1"}, Case{5000, L"1000:1"}, Case{-3, L"1:1000"}})
        EXPECT_EQ(scaleFor(c.ratio), c.expected) << c.ratio;
}

TEST(Scale, TheTighterDirectionDecides) {
    // The sheet is given height first, the views width first: 270/350 is about 0.77 and 107/160
    // about 0.67, so the height decides and 1:2 is the next scale down.
    Scale s(107, 270, 350, 160);
    EXPECT_EQ(s.getStrScale(), L"1:2");
    EXPECT_DOUBLE_EQ(s.getDblScale(), 0.5);
    EXPECT_EQ(Scale(107, 270, 0, 160).getStrScale(), L"1:2");  // no width: the height decides
    EXPECT_EQ(s.Count, 36);
}

TEST(Scale, ViewsAlwaysFitTheSheet) {
    for (double w : {1.0, 37.5, 420.0, 5000.0, 123456.0})
        for (double h : {2.0, 80.0, 297.0, 9000.0}) {
            Scale s(270, 390, w, h);
            const double k = s.getDblScale();
            // At 1:1000 the fit is not promised, since smaller ratios are held to that scale as
            // well.
            if (k > 0.001) {
                EXPECT_LE(w * k, 390 * (1 + 1e-12)) << w << "x" << h;
                EXPECT_LE(h * k, 270 * (1 + 1e-12)) << w << "x" << h;
            }
        }
}

// Zero over zero is NaN in both directions.
TEST(Scale, AnUndefinedRatioGivesTheSmallestScale) {
    EXPECT_EQ(Scale(0, 0, 0, 0).getStrScale(), L"1:1000");
}
