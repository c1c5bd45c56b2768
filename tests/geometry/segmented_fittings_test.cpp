// The pieces of the segmented fittings (offset pipe, elbows 1-4, tee 1) against first principles:
// the joints' turns add up to the bend, mating ends are cut alike, the transition's axis between
// its mitres is the true length of the offset, and values that are no numbers are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/NumericHelpers.h"
#include "geometry/Elbow.h"
#include "geometry/OffsetPipe.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

stParams_TransitionalPipes_Type2 offset(int method, double H, double C, double L1, double L2, double L3, double D = 200) {
    stParams_TransitionalPipes_Type2 k;
    k.idxSposobBuild = method, k.H = H, k.C = C, k.L1 = L1, k.L2 = L2, k.L3 = L3, k.D = D;
    return k;
}

}  // namespace

TEST(OffsetPipe, TheTransitionBetweenItsMitresIsTheTrueLengthOfTheOffset) {
    struct Case { double H, L1, L2, L3; };
    for (const Case& c : {Case{100, 100, 100, 300}, Case{-250, 50, 80, 400}, Case{150, 100, 100, 200},
                          Case{-40, 10, 20, 30}, Case{3000, 100, 100, 250}}) {
        SCOPED_TRACE(c.H);
        const auto k = offset(0, c.H, 0, c.L1, c.L2, c.L3);
        const auto o = geometry::completeOffsetPipe(k);
        ASSERT_TRUE(o.has_value());
        const double run = c.L3 - c.L2 - c.L1;
        const double a = o->transitionPipe.cut1;
        EXPECT_NEAR(o->transitionPipe.height - k.D * tanDeg(a), std::hypot(run, c.H), 1e-9);
        // Both joints turn the axis by the offset angle; the straight pipes end square.
        EXPECT_NEAR(2 * a, o->angle, 1e-12);
        EXPECT_NEAR(std::tan(degToRad(o->angle)) * run, run == 0 ? 0 : c.H, 1e-9);
        for (const auto* straight : {&o->leftPipe, &o->rightPipe}) {
            EXPECT_EQ(straight->cut1, a);
            EXPECT_EQ(straight->cut2, 0);
        }
        EXPECT_EQ(o->transitionPipe.cut2, a);
        EXPECT_NEAR(o->leftPipe.height - c.L1, 0.5 * k.D * tanDeg(a), 1e-12);
        EXPECT_NEAR(o->rightPipe.height - c.L2, 0.5 * k.D * tanDeg(a), 1e-12);
        EXPECT_EQ(o->H, c.H);
    }
}

TEST(OffsetPipe, GivenByAngleItMatchesTheSameFittingGivenByOffset) {
    const auto byOffset = geometry::completeOffsetPipe(offset(0, 100, 0, 100, 100, 300));
    const auto byAngle = geometry::completeOffsetPipe(offset(1, 12345, 45, 100, 100, 300));
    ASSERT_TRUE(byOffset && byAngle);
    EXPECT_DOUBLE_EQ(byOffset->angle, 45);
    EXPECT_NEAR(byAngle->H, 100, 1e-9);
    EXPECT_NEAR(byAngle->transitionPipe.height, byOffset->transitionPipe.height, 1e-9);
    EXPECT_NEAR(byAngle->leftPipe.height, byOffset->leftPipe.height, 1e-12);
    // The hand-computed case (D 200): a = 22.5, the left pipe D/2 tan 22.5 + L1 tall.
    EXPECT_NEAR(byOffset->leftPipe.height, 100 + 100 * (std::sqrt(2.0) - 1), 1e-9);
    EXPECT_NEAR(byOffset->transitionPipe.height, 200 * (std::sqrt(2.0) - 1) + 200 / std::sqrt(2.0), 1e-9);

    // An unknown method keeps the pipes straight.
    const auto other = geometry::completeOffsetPipe(offset(2, 100, 30, 100, 100, 300));
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ(other->angle, 0);
    EXPECT_EQ(other->H, 0);
}

TEST(OffsetPipe, NothingToJoinOrNoNumberIsRefused) {
    EXPECT_FALSE(geometry::completeOffsetPipe(offset(0, 0, 0, 100, 100, 200)));  // no run, no offset
    EXPECT_FALSE(geometry::completeOffsetPipe(offset(0, kNaN, 0, 100, 100, 300)));
    EXPECT_FALSE(geometry::completeOffsetPipe(offset(1, 0, kNaN, 100, 100, 300)));
    EXPECT_FALSE(geometry::completeOffsetPipe(offset(0, 100, 0, 100, 100, 300, kNaN)));
    // A transition by angle with no run is a wedge between the two mitres, not a refusal.
    const auto wedge = geometry::completeOffsetPipe(offset(1, 0, 30, 100, 100, 200));
    ASSERT_TRUE(wedge.has_value());
    EXPECT_NEAR(wedge->transitionPipe.height, 200 * tanDeg(15), 1e-12);
}

TEST(Elbows, TheJointsShareTheBend) {
    struct Case { int type; double bend; int sectors; };
    for (const Case& c : {Case{1, 90, 2}, Case{1, 60, 0}, Case{1, 45, -3}, Case{2, 90, 3}, Case{3, 30, 1},
                          Case{3, 120, 4}}) {
        SCOPED_TRACE(testing::Message() << c.type << " / " << c.bend << " / " << c.sectors);
        std::optional<geometry::Elbow> e;
        double toSide = 0, R = 300, L1 = 40, L2 = 70;
        if (c.type == 1) {
            stParams_Taps_Type1 k;
            k.A = c.bend, k.CountSectors = c.sectors, k.D = 200, k.R = R, k.L1 = L1, k.L2 = L2;
            e = geometry::completeElbow1(k), toSide = 100;
        } else if (c.type == 2) {
            stParams_Taps_Type2 k;
            k.C = c.bend, k.CountSectors = c.sectors, k.A = 160, k.R = R, k.L1 = L1, k.L2 = L2;
            e = geometry::completeElbow2(k), toSide = 80;
        } else {
            stParams_Taps_Type3 k;
            k.C = c.bend, k.CountSectors = c.sectors, k.idxSposobBuild = 1, k.Rb = 100, k.n = 6, k.R = R;
            k.L1 = L1, k.L2 = L2;
            e = geometry::completeElbow3(k), toSide = 100 * std::cos(M_PI / 6);  // the inscribed circle
        }
        ASSERT_TRUE(e.has_value());
        const int n = std::max(c.sectors, 0);
        EXPECT_NEAR(e->halfSector1.cut1 + e->halfSector2.cut1 + n * (e->sector.cut1 + e->sector.cut2), c.bend, 1e-12);
        EXPECT_EQ(e->halfSector1.cut2, 0);
        EXPECT_EQ(e->sector.cut1, e->sector.cut2);
        // The cuts rise most on the bend's outer side, R + toSide from its centre.
        const double rise = (R + toSide) * tanDeg(e->cut);
        EXPECT_NEAR(e->sector.height, 2 * rise, 1e-9);
        EXPECT_NEAR(e->halfSector1.height, rise + L1, 1e-9);
        EXPECT_NEAR(e->halfSector2.height, rise + L2, 1e-9);
    }
}

TEST(Elbows, APolygonWithoutFacesIsItsCircleAndNoNumberIsRefused) {
    stParams_Taps_Type3 k;
    k.idxSposobBuild = 1, k.Rb = 100, k.n = 0, k.C = 90, k.R = 200;
    const auto e = geometry::completeElbow3(k);
    ASSERT_TRUE(e.has_value());
    EXPECT_NEAR(e->sector.height, 2 * 300 * tanDeg(45), 1e-9);

    stParams_Taps_Type1 nan;
    nan.A = kNaN;
    EXPECT_FALSE(geometry::completeElbow1(nan));
    stParams_Taps_Type2 rect;
    rect.C = 90, rect.R = kNaN;
    EXPECT_FALSE(geometry::completeElbow2(rect));
}

TEST(Elbows, TheReducingElbowsEndJointsTakeAQuarterOfASectorsTurn) {
    struct Case { int sectors; double q; };
    for (const Case& c : {Case{0, 45}, Case{-1, 45}, Case{1, 22.5}, Case{3, 7.5}}) {
        stParams_Taps_Type4 k;
        k.C = 90, k.CountSectors = c.sectors, k.D = 200, k.d = 100, k.l4 = 30, k.l1 = 20;
        const auto e = geometry::completeElbow4(k);
        ASSERT_TRUE(e.has_value());
        EXPECT_DOUBLE_EQ(e->cut, c.q) << c.sectors;
        EXPECT_NEAR(e->halfSector1.height, 200 * tanDeg(c.q) + 30, 1e-9);
        EXPECT_NEAR(e->halfSector2.height, 100 * tanDeg(c.q) + 20, 1e-9);  // the small diameter's
    }
}

// Three pipes of one diameter meet in a point; where two meet, both are cut at the same angle c
// and their axes stand 180 - 2c apart. Around the point those angles make a full circle, the two
// side pipes stand the branch angle A apart, and the central pipe halves the rest.
TEST(TeeOne, ThePipesAxesCloseAFullCircleAroundTheJoint) {
    for (double A : {60.0, 90.0, 120.0, 150.0}) {
        SCOPED_TRACE(A);
        stParams_Tee_Type1 k;
        k.A = A, k.L1 = 10, k.L2 = 20, k.L3 = 30;
        const auto t = geometry::completeTee1(k);
        ASSERT_TRUE(t.has_value());
        auto between = [](double cut) { return 180 - 2 * cut; };
        EXPECT_EQ(t->leftPipe.cut2, t->rightPipe.cut1);  // the side pipes' joint
        EXPECT_EQ(t->centralPipe.cut1, t->leftPipe.cut1);
        EXPECT_EQ(t->centralPipe.cut2, t->rightPipe.cut2);
        EXPECT_NEAR(between(t->leftPipe.cut2), A, 1e-12);
        EXPECT_NEAR(between(t->centralPipe.cut1) + between(t->centralPipe.cut2) + between(t->leftPipe.cut2), 360, 1e-12);
        EXPECT_EQ(t->centralPipe.height, 10);
        EXPECT_EQ(t->rightPipe.height, 30);
    }
    stParams_Tee_Type1 nan;
    nan.A = kNaN;
    EXPECT_FALSE(geometry::completeTee1(nan));
}
