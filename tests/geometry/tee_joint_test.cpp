// Where tee 5's trunk and branch cones meet: the worked values of a trunk 500 → 400 with a branch at
// 30°, and of the panel's starting tee by both of its methods; what cannot be built is refused.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/TeeConeJoint.h"

namespace {

using geometry::Tee5ConeJoint;
using geometry::Tee5ConeJointInput;

double rounded(double v) { return std::round(v * 100) / 100; }

// Every value of the hand-worked joint comes out; yet its branch's end, the rim towards the trunk at
// (−120.1, 508.0) from the inlet's centre, lies inside the trunk's outer cone (radius 207.6 there): the
// branch would run into the trunk before it ends, so the tee cannot be built.
TEST(Tee5ConeJoint, WorkedTrunkAndBranch) {
    const Tee5ConeJoint j = geometry::tee5ConeJoint({.D = 500, .dtr = 400, .dp = 300, .Ltr = 600, .Lp = 500, .Ar = 30, .s = 2});
    EXPECT_FALSE(j.endClear);
    EXPECT_FALSE(j.buildable);
    EXPECT_FALSE(geometry::completeTee5ConeJoint({.D = 500, .dtr = 400, .dp = 300, .Ltr = 600, .Lp = 500, .Ar = 30, .s = 2}));
    // Leaning further out, the same branch ends clear of the trunk (its rim at 247.5 against 211.7).
    EXPECT_TRUE(geometry::tee5ConeJoint({.D = 500, .dtr = 400, .dp = 300, .Ltr = 600, .Lp = 500, .Ar = 45, .s = 2}).buildable);
    EXPECT_NEAR(j.Atr, 9.5299, 1e-4);
    EXPECT_NEAR(j.P, 500.0277, 1e-4);
    EXPECT_NEAR(j.beta, 11.8089, 1e-4);
    EXPECT_NEAR(j.phi, 13.0838, 1e-4);
    EXPECT_NEAR(j.t, 2410.087, 1e-3);
    EXPECT_NEAR(j.x, -0.24526, 1e-5);
    // The branch frustum and the joint axis, as the branch's part lays them out.
    EXPECT_NEAR(j.m, -61.3191, 1e-4);
    EXPECT_NEAR(j.branchLength, 469.3405, 1e-4);
    EXPECT_NEAR(j.branchOffset, 53.1039, 1e-4);
    EXPECT_NEAR(j.trunkOffset, 61.3191, 1e-4);
    EXPECT_NEAR(2 * j.branchLength * std::tan(j.beta * M_PI / 180) + 300, 496.2536, 1e-4) << "the branch's base";
}

TEST(Tee5ConeJoint, ThePanelsStartingTeeByEitherMethod) {
    const struct {
        const char* name;
        double Lp, Ar;
        double trunkX, trunkC1, branchLp, branchA, branchX, branchC2;
    } cases[] = {
        {"by the angle", 450, 45, 19.66, 68.15, 436.1, 19.4, 13.9, 66.85},
        // L = H = 320: Lp and Ar derived, unrounded
        {"by H and L", std::sqrt(2 * 320.0 * 320.0), std::asin(320 / std::sqrt(2 * 320.0 * 320.0)) * 180 / M_PI,
         19.38, 68.14, 438.85, 19.28, 13.7, 66.86},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Tee5ConeJoint j =
            geometry::tee5ConeJoint({.D = 400, .dtr = 300, .dp = 250, .Ltr = 500, .Lp = c.Lp, .Ar = c.Ar, .s = 1});
        ASSERT_TRUE(j.buildable);
        EXPECT_EQ(rounded(j.Atr), 11.42);
        EXPECT_EQ(rounded(j.trunkOffset), c.trunkX);
        EXPECT_EQ(rounded(90 - j.phi), c.trunkC1);
        EXPECT_EQ(rounded(j.branchLength), c.branchLp);
        EXPECT_EQ(rounded(j.Ap), c.branchA);
        EXPECT_EQ(rounded(j.branchOffset), c.branchX);
        EXPECT_EQ(rounded(j.phi + 90 - c.Ar), c.branchC2);
    }
    const Tee5ConeJoint j = geometry::tee5ConeJoint({.D = 400, .dtr = 300, .dp = 250, .Ltr = 500, .Lp = 450, .Ar = 45, .s = 1});
    EXPECT_NEAR(j.Atr, 11.4234, 1e-4);
    EXPECT_NEAR(j.P, 400.0199, 1e-4);
    EXPECT_NEAR(j.S, 934.0771, 1e-4);
    EXPECT_NEAR(j.beta, 9.6978, 1e-4);
    EXPECT_NEAR(j.qa, 0.58732, 1e-5);
    EXPECT_NEAR(j.phi, 21.8488, 1e-4);
    EXPECT_NEAR(j.x, -0.098308, 1e-6);
    EXPECT_NEAR(j.m, -19.6625, 1e-4);
}

// A trunk with no apex angle, a branch that cannot narrow, a branch too short to touch the
// trunk's sphere: refused, their values left as they come out (not a number where none exists).
TEST(Tee5ConeJoint, WhatCannotBeBuiltIsRefused) {
    const struct {
        const char* name;
        Tee5ConeJointInput in;
        bool nanBeta;
    } cases[] = {
        // the trunk barely longer than the sheet: the branch's half angle comes out ≈ −15.4°
        {"a trunk 1.05 long", {.D = 400, .dtr = 300, .dp = 250, .Ltr = 1.05, .Lp = 450, .Ar = 45, .s = 1}, false},
        // the branch's end at the sphere's diameter: its half angle ≈ −0.03°
        {"a branch that cannot narrow", {.D = 400, .dtr = 300, .dp = 399, .Ltr = 500, .Lp = 450, .Ar = 45, .s = 1},
         false},
        {"no trunk apex angle", {.D = 400, .dtr = 300, .dp = 250, .Ltr = 1, .Lp = 450, .Ar = 45, .s = 1}, false},
        {"a branch inside the sphere", {.D = 400, .dtr = 300, .dp = 10, .Ltr = 500, .Lp = 50, .Ar = 45, .s = 1}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Tee5ConeJoint j = geometry::tee5ConeJoint(c.in);
        EXPECT_FALSE(j.buildable);
        EXPECT_FALSE(geometry::completeTee5ConeJoint(c.in));
        EXPECT_EQ(std::isnan(j.beta), c.nanBeta);
    }
    EXPECT_NEAR(geometry::tee5ConeJoint({.D = 400, .dtr = 300, .dp = 250, .Ltr = 1.05, .Lp = 450, .Ar = 45, .s = 1}).beta,
                -15.4, 0.05);
    EXPECT_LT(geometry::tee5ConeJoint({.D = 400, .dtr = 300, .dp = 399, .Ltr = 500, .Lp = 450, .Ar = 45, .s = 1}).beta, 0);
    EXPECT_EQ(geometry::tee5ConeJoint({.D = 400, .dtr = 300, .dp = 250, .Ltr = 1, .Lp = 450, .Ar = 45, .s = 1}).Atr, -1);
}

}  // namespace
