// The shared arithmetic: worked examples and the invariants the builders rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/NumericHelpers.h"

namespace {
// Marks a solver output that holds no root: outputs start as NaN, so a number written where no
// real root exists shows up. It is also the bad input of the comparison and finiteness tests.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
}

TEST(CompareDoubles, AbsoluteRelativeAndNaN) {
    struct Case { double a, b; int expected; };
    // Either tolerance is enough. 1e13 and 1e13 + 5 differ by 5 but relatively by 5e-13, while
    // -1e-13 and 1e-13 are relatively far apart but differ by just 2e-13. NaN on either side gives
    // 1, so it does not equal anything.
    for (const Case& c : {Case{1, 1 + 5e-13, 0}, Case{1e13, 1e13 + 5, 0}, Case{2, 1, 1}, Case{1, 2, -1},
                          Case{kNaN, 1, 1}, Case{1, kNaN, 1}, Case{-1e-13, 1e-13, 0}}) {
        EXPECT_EQ(compareDoubleValues(c.a, c.b, 1e-12), c.expected) << c.a << " vs " << c.b;
        EXPECT_EQ(equal(c.a, c.b, 1e-12), c.expected == 0);
    }
}

TEST(Finiteness, OneNaNOrInfinityAmongTheDerivedValuesRefusesThemAll) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(allFinite({}));
    EXPECT_TRUE(allFinite({0.0, -1e308, tanDeg(89.999)}));
    EXPECT_FALSE(allFinite({1.0, kNaN}));
    EXPECT_FALSE(allFinite({-inf, 2.0}));
    EXPECT_NEAR(tanDeg(45), 1.0, 1e-15);
    EXPECT_NEAR(tanDeg(-30), -1 / std::sqrt(3.0), 1e-15);
}

// Two cases differ from one plain rounding to the nearest step: 0.000449 gives 0.0005, not 0.0004,
// and 123.49999 gives 124, not 123. Simplifying the rounding would change these masses.
TEST(MassRounding, StepsGrowWithTheMass) {
    struct Case { double mass, expected; };
    for (const Case& c : {Case{0, 0}, Case{0.00123, 0.0012}, Case{0.000449, 0.0005}, Case{0.9995, 1},
                          Case{3.14159, 3.14}, Case{12.345, 12.3}, Case{123.5, 124}, Case{123.49999, 124}})
        EXPECT_DOUBLE_EQ(massaRound(c.mass), c.expected) << c.mass;
}

TEST(NeutralLayer, EveryBoundIsInclusive) {
    const double bounds[] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 1, 1.2, 1.5, 2, 3, 4, 5, 6, 7, 8, 9};
    const double k[] = {0.323, 0.34, 0.356, 0.367, 0.379, 0.389, 0.4, 0.413, 0.421, 0.426,
                        0.441, 0.455, 0.463, 0.469, 0.477, 0.48, 0.485, 0.49, 0.495};
    for (int i = 0; i < 19; ++i) {
        // The table is entered by the ratio of the two arguments, so a bound of 0.1 is passed as 1
        // over 10 and must still give 0.323. Adding 1e-9 moves to the next value, 0.34; past the
        // last bound, 9, the value is 0.5.
        EXPECT_DOUBLE_EQ(getK_Rudman(bounds[i] * 10, 10), k[i]) << "on bound " << bounds[i];
        const double next = i + 1 < 19 ? k[i + 1] : 0.5;
        EXPECT_DOUBLE_EQ(getK_Rudman(bounds[i] * 10 + 1e-9, 10), next) << "just above " << bounds[i];
    }
    EXPECT_DOUBLE_EQ(getK_Rudman(-1, 1), 0.323);
    EXPECT_DOUBLE_EQ(getK_Rudman(5, 0), 0.5);  // infinite relative radius
    EXPECT_DOUBLE_EQ(getK_Rudman(0, 0), 0.5);  // undefined one
}

TEST(Solvers, QuadraticAndCubic) {
    double x1 = kNaN, x2 = kNaN;
    // The larger root comes first.
    prUravnenie2(1, -3, 2, x1, x2);
    EXPECT_DOUBLE_EQ(x1, 2);
    EXPECT_DOUBLE_EQ(x2, 1);
    x1 = x2 = kNaN;
    prUravnenie2(1, 0, 1, x1, x2);
    EXPECT_TRUE(std::isnan(x1) && std::isnan(x2));

    struct Case { double a, b, c, d; int roots; };
    // Repeated roots count separately: the third case is (x - 1)²(x - 2) and fills all three
    // outputs, while the second is (x - 1)(x² + 1) and fills one.
    for (const Case& c : {Case{1, -6, 11, -6, 3}, Case{1, -1, 1, -1, 1}, Case{1, -4, 5, -2, 3}, Case{1, 0, 0, 0, 3},
                          Case{2, -3, -11, 6, 3}}) {
        double r[3] = {kNaN, kNaN, kNaN};
        prUravnenie3(c.a, c.b, c.c, c.d, r[0], r[1], r[2]);
        for (int i = 0; i < 3; ++i) {
            if (i >= c.roots) {
                EXPECT_TRUE(std::isnan(r[i]));
                continue;
            }
            // Putting the root back into the polynomial checks it whatever the order. A NaN left
            // in place of an expected root fails too, since its residual is NaN.
            const double residual = ((c.a * r[i] + c.b) * r[i] + c.c) * r[i] + c.d;
            EXPECT_NEAR(residual, 0, 1e-9) << "root " << i << " of case with b=" << c.b;
        }
    }
    // The residuals above would accept the roots in any order, so the order is pinned here.
    double r[3] = {kNaN, kNaN, kNaN};
    prUravnenie3(1, -6, 11, -6, r[0], r[1], r[2]);
    EXPECT_NEAR(r[0], 3, 1e-12);  // largest, smallest, middle
    EXPECT_NEAR(r[1], 1, 1e-12);
    EXPECT_NEAR(r[2], 2, 1e-12);
}

TEST(Solvers, QuarticWritesOnlyRealRoots) {
    struct Case { double c[5]; double expected[4]; };
    const Case cases[] = {
        {{1, -10, 35, -50, 24}, {4, 3, 2, 1}},
        {{1, 0, -5, 0, 4}, {2, 1, -1, -2}},
        {{1, -3, 3, -3, 2}, {2, 1, kNaN, kNaN}},
        {{1, 0, 0, 0, 1}, {kNaN, kNaN, kNaN, kNaN}},
    };
    // Real roots fill the outputs from the first, in descending order. The third case is (x - 1)(x
    // - 2)(x² + 1), so 2 and 1 are followed by two untouched outputs.
    for (const Case& k : cases) {
        double x[4] = {kNaN, kNaN, kNaN, kNaN};
        prUravnenie4(k.c[0], k.c[1], k.c[2], k.c[3], k.c[4], x[0], x[1], x[2], x[3]);
        for (int i = 0; i < 4; ++i) {
            // NaN does not compare equal even to itself, so an expected NaN needs its own test.
            if (std::isnan(k.expected[i])) EXPECT_TRUE(std::isnan(x[i])) << i;
            else EXPECT_NEAR(x[i], k.expected[i], 1e-9) << i;
        }
    }
}

TEST(ConeApexAngle, MatchesTheClosedFormWithoutSheetAndRejectsDegenerateCones) {
    // With zero thickness the angle is 2·atan((200 - 100) / (2·150)), that is 2·atan(1/3).
    EXPECT_NEAR(getAEquation4(100, 200, 150, 0), 36.86989764584402, 1e-9);
    for (double c : {50.0, 150.0, 400.0})
        EXPECT_NEAR(getAEquation4(100, 300, c, 0), 2 * std::atan(200 / (2 * c)) * 180 / M_PI, 1e-9) << c;
    // Equal diameters, a first diameter above the second and a zero height each give exactly -1,
    // which callers can tell from an angle.
    EXPECT_EQ(getAEquation4(100, 100, 150, 2), -1);
    EXPECT_EQ(getAEquation4(200, 100, 150, 2), -1);
    EXPECT_EQ(getAEquation4(100, 200, 0, 2), -1);
}
