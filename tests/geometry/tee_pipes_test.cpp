// The developed pipes of tees 2, 4 and 5 with no host: each developed generatrix against its true
// length found in space, the cone sectors' lips against the apex angle, the hand-computed tee-5
// layouts, the pieces a seam gives, and values that cannot be built refused.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/NumericHelpers.h"
#include "geometry/Tee.h"
#include "geometry/support/outline_measure.h"

using namespace geometry;
using outline_measure::curvesOf;
using outline_measure::enclosedArea;

namespace {

using std::numbers::pi;

double tanOf(double a) { return std::tan(degToRad(a)); }

std::vector<int> stepsOf(const Outline& outline) {
    std::vector<int> steps;
    for (const Piece* c : curvesOf(outline)) steps.push_back(static_cast<int>(c->points.size()) - 1);
    return steps;
}

// Distance and direction (degrees, in [0, 360)) of p seen from the apex.
double radiusFrom(Point2D apex, Point2D p) { return std::hypot(p.x - apex.x, p.y - apex.y); }
double directionFrom(Point2D apex, Point2D p) {
    const double a = radToDeg(std::atan2(p.y - apex.y, p.x - apex.x));
    return a < 0 ? a + 360 : a;
}

void expectPointNear(Point2D p, double x, double y, double tolerance) {
    EXPECT_NEAR(p.x, x, tolerance);
    EXPECT_NEAR(p.y, y, tolerance);
}

// ---- Records

stParams_Tee_Type2 tee2(double B, int n) {
    stParams_Tee_Type2 t;
    t.D = 200, t.L1 = 300, t.L2 = 350, t.L3 = 400, t.s = 2;
    for (stParams_SubPart* p : {&t.Pipe_1, &t.Pipe_2, &t.Pipe_3}) p->B = B, p->CountPoints = n;
    return t;
}

stParams_Tee_Type4 tee4(double B, int n, double s = 2) {
    stParams_Tee_Type4 t;
    t.idxSposobBuild = 0, t.A = 25, t.d = 200, t.D = 400, t.L1 = 500, t.s = s;
    t.Left_Pipe.B = B, t.Left_Pipe.CountPoints = n;
    t.Right_Pipe.B = B, t.Right_Pipe.CountPoints = n;
    return t;
}

// The hand-computed trunk (s 3, K 0.4) and branch (s 0) of tee 5.
stParams_Tee_Type5 tee5Trunk(double B, int n = 36) {
    stParams_Tee_Type5 t;
    t.idxSposobBuild = 0, t.Ar = 45, t.Lp = 500, t.D = 500, t.dtr = 300, t.dp = 200, t.Ltr = 600, t.s = 3;
    t.Trunk.B = B, t.Trunk.CountPoints = n;
    t.Branch.B = B, t.Branch.CountPoints = n;
    return t;
}
stParams_Tee_Type5 tee5Branch(double B, int n = 24) {
    stParams_Tee_Type5 t = tee5Trunk(B, n);
    t.D = 400, t.dtr = 250, t.s = 0;
    return t;
}

}  // namespace

// ---- Tee 2

TEST(Tee2Pipe, EveryGeneratrixRunsFromTheFarEndToTheNearerCut) {
    // Pieces per seam at 24 (or 25) steps a turn; a seam on a kink gives two halves.
    struct Case {
        double B;
        int n;
        std::vector<int> steps;
    };
    const Case cases[] = {{0, 24, {9, 12, 3}},  {134, 24, {3, 12, 12}}, {200, 24, {8, 12, 4}},
                          {315, 24, {12, 12}},  {135, 24, {12, 12}},    {135, 25, {13, 13}},
                          {359, 24, {9, 12, 3}}, {300, 7, {3, 4, 3}}};
    const double k = 0.4;
    for (const Case& c : cases)
        for (int number : {1, 2, 3}) {
            SCOPED_TRACE(::testing::Message() << "seam " << c.B << ", " << c.n << " steps, pipe " << number);
            const stParams_Tee_Type2 t = tee2(c.B, c.n);
            const auto strip = developTee2Pipe(t, number, k);
            ASSERT_TRUE(strip);
            const Outline& o = strip->outline;
            EXPECT_EQ(stepsOf(o), c.steps);
            ASSERT_EQ(o.size(), c.steps.size() + 3);
            const double L = number == 1 ? t.L1 : number == 2 ? t.L2 : t.L3;
            const double r = t.D / 2 - t.s + k * t.s;
            // Each point's generatrix, found from how far along the strip it lies, reaches the
            // nearer of the two 45° planes: L + r·cos φ or L − r·sin φ on the neutral layer.
            for (const Piece* curve : curvesOf(o))
                for (Point2D p : curve->points) {
                    const double phi = c.B + (2 * pi * r - p.x) * 180 / (pi * r);
                    EXPECT_NEAR(p.y, L + r * std::min(cosDeg(phi), -sinDeg(phi)), 1e-9) << phi;
                }
            EXPECT_NEAR(o.front().points.front().x, 2 * pi * r, 1e-9);
            EXPECT_NEAR(curvesOf(o).back()->points.back().x, 0, 1e-9);
            const auto area = enclosedArea(o, 1e-9);
            ASSERT_TRUE(area);
            // The points lie on the cut and the kinks are among them: at 24 steps a turn the
            // polyline's area is within a few parts in 10^4 of the exact strip.
            const double exact = 2 * pi * r * L - 2 * std::sqrt(2.0) * r * r;
            if (c.n >= 24) {
                EXPECT_NEAR(*area, exact, exact * 2e-3);
            }
        }
}

TEST(Tee2Pipe, FineStepsGiveTheExactArea) {
    const double k = 0.5;
    const stParams_Tee_Type2 t = tee2(40, 1000);
    const double r = t.D / 2 - t.s + k * t.s;
    const auto area = enclosedArea(developTee2Pipe(t, 2, k)->outline, 1e-9);
    ASSERT_TRUE(area);
    EXPECT_NEAR(*area, 2 * pi * r * t.L2 - 2 * std::sqrt(2.0) * r * r, 0.5);
}

TEST(Tee2Pipe, ValuesThatMakeNoStripAreRefused) {
    const double k = 0.5;
    EXPECT_FALSE(developTee2Pipe(tee2(0, 24), 0, k));  // no such pipe
    EXPECT_FALSE(developTee2Pipe(tee2(0, 24), 4, k));
    EXPECT_FALSE(developTee2Pipe(tee2(0, 0), 1, k));     // no step a turn
    EXPECT_FALSE(developTee2Pipe(tee2(360, 24), 1, k));  // the seam off the turn
    EXPECT_FALSE(developTee2Pipe(tee2(-1, 24), 1, k));
    stParams_Tee_Type2 shortPipe = tee2(0, 24);
    shortPipe.L1 = 90;  // shorter than the radius: the cut would run past the far end
    EXPECT_FALSE(developTee2Pipe(shortPipe, 1, k));
    EXPECT_TRUE(developTee2Pipe(shortPipe, 2, k));
}

// ---- Seam variants of the conical pipes

TEST(TeeSeam, VariantAndPiecesPerSeam) {
    struct Case {
        double B, beta;
        int n;
        TeeSeamVariant variant;
        std::vector<int> steps;
        std::vector<bool> inner;
    };
    using V = TeeSeamVariant;
    const Case cases[] = {
        // Tee 4's meeting lines at 90° and 270°, 24 and 25 steps a turn.
        {90, 90, 24, V::SeamAtBeta, {12, 12}, {true, false}},
        {90 + 1e-13, 90, 24, V::SeamAtBeta, {12, 12}, {true, false}},
        {270, 90, 24, V::SeamAt360MinusBeta, {12, 12}, {false, true}},
        {90, 90, 25, V::SeamAtBeta, {13, 13}, {true, false}},
        {0, 90, 24, V::SeamOutsideBetaRange, {6, 12, 6}, {false, true, false}},
        {300, 90, 24, V::SeamOutsideBetaRange, {10, 12, 3}, {false, true, false}},
        {135, 90, 24, V::SeamInsideBetaRange, {9, 12, 3}, {true, false, true}},
        {90.001, 90, 24, V::SeamInsideBetaRange, {12, 12, 3}, {true, false, true}},
        // A meeting line near the seam's far side: the short piece on the seam still has steps.
        {175, 176, 12, V::SeamOutsideBetaRange, {3, 1, 12}, {false, true, false}},
        {176, 176, 12, V::SeamAtBeta, {1, 12}, {true, false}},
        // Tee 5's branch, 24 steps: β 60 shares them 16 and 8; 2β of 2.5 steps takes 3, halves away
        // from zero; a seam before β or past 360° − β cuts the joint's stretch into two pieces of at
        // least 3 steps.
        {60, 60, 24, V::SeamAtBeta, {16, 8}, {true, false}},
        {18.75, 18.75, 24, V::SeamAtBeta, {22, 3}, {true, false}},
        {20, 60, 24, V::SeamOutsideBetaRange, {3, 16, 5}, {false, true, false}},
        {350, 60, 24, V::SeamOutsideBetaRange, {5, 16, 3}, {false, true, false}},
        // Meeting lines within half a step of the half turn or of the seam's start: the stretch
        // between them still takes one step, never none to divide by.
        {179, 179, 24, V::SeamAtBeta, {1, 24}, {true, false}},
        {359, 1, 24, V::SeamAt360MinusBeta, {1, 24}, {false, true}},
        // Meeting lines at a half turn: the seam on both at once draws the edge once, in one piece.
        {180, 180, 24, V::SeamAtBeta, {24}, {false}},
        {0, 180, 24, V::SeamOutsideBetaRange, {12, 12}, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "seam " << c.B << ", meeting lines at " << c.beta << ", n " << c.n);
        EXPECT_EQ(teeSeamVariant(c.B, c.beta), c.variant);
        const std::vector<SeamPiece> pieces = teeSeamPieces(c.B, c.beta, 360.0 / c.n);
        std::vector<int> steps;
        std::vector<bool> inner;
        double turn = 0;
        for (const SeamPiece& p : pieces) {
            steps.push_back(p.steps);
            inner.push_back(p.inner);
            const double off = std::fmod(p.from - c.B - turn + 720, 360);
            EXPECT_NEAR(std::min(off, 360 - off), 0, 1e-9) << "each piece starts where the last ended";
            turn += p.span;
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(inner, c.inner);
        EXPECT_NEAR(turn, 360, 1e-9);
    }
    EXPECT_FALSE(teeSeamVariant(std::nan(""), 90));
    EXPECT_TRUE(teeSeamPieces(0, 181, 15).empty());
    EXPECT_TRUE(teeSeamPieces(0, 90, 0).empty());
}

// ---- Tee 4

TEST(Tee4Pipe, EveryGeneratrixRunsFromTheSmallEndToTheNearerPlane) {
    // With no sheet the neutral layer is the cone itself: a generatrix at ψ, from the apex
    // (d / 2 tan γ before the small end), meets the plane through the axis at L1 inclined by A to
    // the cross-section at (L1 + z)/(cos γ − sin γ·cos ψ·tan A), the perpendicular plane at
    // (L1 + z)/(cos γ + sin γ·cos ψ / tan A); the pipe ends at the nearer.
    for (double B : {0.0, 90.0, 135.0, 270.0, 300.0})
        for (int number : {1, 2}) {
            SCOPED_TRACE(::testing::Message() << "seam " << B << ", pipe " << number);
            const stParams_Tee_Type4 t = tee4(B, 24, 0);
            const auto cone = developTee4Pipe(t, number, 0.4);
            ASSERT_TRUE(cone);
            const double g = cone->halfApex;
            EXPECT_NEAR(tanOf(g), (t.D - t.d) / (2 * t.L1), 1e-12);
            const Point2D apex{cone->W, cone->R};
            const double z = t.d / (2 * tanOf(g));
            const Outline& o = cone->development.outline;
            ASSERT_EQ(o.front().kind, Piece::Kind::Arc);
            EXPECT_NEAR(o.front().radius, t.d / (2 * sinDeg(g)), 1e-9);
            const double lip = 270 + 180 * sinDeg(g);
            for (const Piece* curve : curvesOf(o))
                for (Point2D p : curve->points) {
                    const double psi = B + (lip - directionFrom(apex, p)) / sinDeg(g);
                    const double byFirst = (t.L1 + z) / (cosDeg(g) - sinDeg(g) * cosDeg(psi) * tanOf(t.A));
                    const double bySecond = (t.L1 + z) / (cosDeg(g) + sinDeg(g) * cosDeg(psi) / tanOf(t.A));
                    EXPECT_NEAR(radiusFrom(apex, p), std::min(byFirst, bySecond), 1e-9) << psi;
                }
            // The lips run along the sector's edges, 360·sin γ apart.
            const Piece &toP1 = o[o.size() - 2], &toP2 = o[o.size() - 1];
            for (const Piece* lipSegment : {&toP1, &toP2})
                EXPECT_NEAR(directionFrom(apex, lipSegment->points[0]), directionFrom(apex, lipSegment->points[1]), 1e-9);
            EXPECT_NEAR(directionFrom(apex, toP2.points[0]) - directionFrom(apex, toP1.points[0]), 360 * sinDeg(g), 1e-9);
            EXPECT_TRUE(enclosedArea(o, 1e-9));
        }
}

TEST(Tee4Pipe, PiecesPerSeamAndTheSheetTheSameWhereverTheSeamLies) {
    struct Case {
        double B;
        int n;
        std::vector<int> steps;
    };
    const Case cases[] = {{0, 24, {6, 12, 6}},   {300, 24, {10, 12, 3}}, {135, 24, {9, 12, 3}},
                          {90.001, 24, {12, 12, 3}}, {90, 24, {12, 12}},  {270, 24, {12, 12}}, {90, 25, {13, 13}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "seam " << c.B << ", " << c.n << " steps");
        const auto cone = developTee4Pipe(tee4(c.B, c.n), 1, 0.4);
        ASSERT_TRUE(cone);
        EXPECT_EQ(cone->steps, c.steps);
        EXPECT_EQ(stepsOf(cone->development.outline), c.steps);
        EXPECT_EQ(cone->development.outline.size(), c.steps.size() + 3);
        EXPECT_TRUE(enclosedArea(cone->development.outline, 1e-9));
    }
    // Finely stepped, the seam moves the cut's samples but not the sheet.
    const double reference = *enclosedArea(developTee4Pipe(tee4(0, 1000), 1, 0.4)->development.outline, 1e-9);
    for (double B : {45.0, 90.0, 200.0, 270.0, 359.0})
        EXPECT_NEAR(*enclosedArea(developTee4Pipe(tee4(B, 1000), 2, 0.4)->development.outline, 1e-9), reference,
                    reference * 1e-5)
            << B;
}

TEST(Tee4Pipe, EitherMethodGivesTheSameCone) {
    stParams_Tee_Type4 byHL = tee4(30, 24);
    byHL.idxSposobBuild = 1;
    byHL.L = byHL.L1 * sinDeg(byHL.A), byHL.H = byHL.L1 * cosDeg(byHL.A);
    byHL.A = 0, byHL.L1 = 0;  // not read by this method
    const auto a = developTee4Pipe(tee4(30, 24), 1, 0.4), b = developTee4Pipe(byHL, 1, 0.4);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->development.outline.size(), b->development.outline.size());
    for (size_t i = 0; i < a->development.outline.size(); ++i)
        for (size_t j = 0; j < a->development.outline[i].points.size(); ++j) {
            const Point2D p = a->development.outline[i].points[j];
            expectPointNear(b->development.outline[i].points[j], p.x, p.y, 1e-8);
        }
    // A cut at 45° is its own mirror image: seams at 0 and 180 give a sector symmetric about the
    // apex's vertical.
    stParams_Tee_Type4 square = tee4(180, 24);
    square.A = 45;
    const auto mirrored = developTee4Pipe(square, 2, 0.4);
    ASSERT_TRUE(mirrored);
    const Point2D apex{mirrored->W, mirrored->R};
    const auto& pts = curvesOf(mirrored->development.outline);
    const Point2D first = pts.front()->points.front(), last = pts.back()->points.back();
    EXPECT_NEAR(first.x - apex.x, apex.x - last.x, 1e-9);
    EXPECT_NEAR(first.y, last.y, 1e-9);
}

TEST(Tee4Pipe, ValuesThatMakeNoSectorAreRefused) {
    EXPECT_FALSE(developTee4Pipe(tee4(0, 24), 0, 0.4));  // no such pipe
    EXPECT_FALSE(developTee4Pipe(tee4(0, 24), 3, 0.4));
    EXPECT_FALSE(developTee4Pipe(tee4(0, 0), 1, 0.4));    // no step a turn
    EXPECT_FALSE(developTee4Pipe(tee4(400, 24), 1, 0.4)); // the seam off the turn
    stParams_Tee_Type4 t = tee4(0, 24);
    t.d = t.D;  // a cone that does not widen has no apex
    EXPECT_FALSE(developTee4Pipe(t, 1, 0.4));
    t = tee4(0, 24);
    t.L1 = 40;  // the planes' common line nearer the small end than the cut can leave sheet
    EXPECT_FALSE(developTee4Pipe(t, 1, 0.4));
}

// ---- Tee 5

TEST(Tee5Trunk, HandComputedLayout) {
    const auto trunk = developTee5Trunk(tee5Trunk(0), 0.4);
    ASSERT_TRUE(trunk);
    EXPECT_NEAR(trunk->halfApex, 9.469972, 1e-6);
    EXPECT_NEAR(trunk->sectorAngle, 59.23104, 1e-5);
    EXPECT_NEAR(trunk->R, 1508.6823, 1e-4);
    EXPECT_NEAR(trunk->W, 745.5567, 1e-4);
    EXPECT_NEAR(trunk->r0, 900.8930, 1e-4);
    EXPECT_NEAR(trunk->beta, 101.56807, 1e-5);
    EXPECT_NEAR(trunk->mu, 70.03844, 1e-5);
    EXPECT_NEAR(trunk->rhoU, 1129.0901, 1e-4);
    const Outline& o = trunk->development.outline;
    expectPointNear(o[0].points[0], 300.356, 725.481, 1e-3);  // P1
    expectPointNear(o[0].points[1], 1190.758, 725.481, 1e-3);  // P2
    expectPointNear(o[1].points[0], 1491.113, 197.093, 1e-3);
    // The pieces per seam: rim, cut, rim outside the cut; cut, rim, cut inside it.
    struct Case {
        double B;
        std::vector<int> steps;
    };
    const Case cases[] = {{0, {10, 16, 10}}, {90, {3, 16, 19}}, {180, {8, 20, 8}},
                          {trunk->beta, {16, 20}}, {360 - trunk->beta, {20, 16}}, {trunk->beta + 1e-9, {16, 20, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.B);
        const auto t = developTee5Trunk(tee5Trunk(c.B), 0.4);
        ASSERT_TRUE(t);
        EXPECT_EQ(stepsOf(t->development.outline), c.steps);
        EXPECT_TRUE(enclosedArea(t->development.outline, 1e-9));
    }
}

TEST(Tee5Branch, HandComputedLayout) {
    // The tee's one cone joint, read from the record as the outlines read it.
    const auto joint = completeTee5ConeJoint(tee5JointInput(tee5Branch(0)));
    ASSERT_TRUE(joint);
    EXPECT_NEAR(joint->alpha, 7.125016, 1e-6);
    EXPECT_NEAR(std::tan(degToRad(joint->alpha)), 0.125, 1e-9);
    EXPECT_NEAR(joint->P, 400, 1e-9);
    EXPECT_NEAR(joint->beta, 11.595009, 1e-6);
    EXPECT_NEAR(joint->phi, 21.610227, 1e-6);
    EXPECT_NEAR(joint->t, 1268.3158, 1e-4);
    EXPECT_NEAR(joint->x, -0.110220, 1e-6);
    const auto branch = developTee5Branch(tee5Branch(0), 0.4);
    ASSERT_TRUE(branch);
    EXPECT_NEAR(branch->beta, 94.483659, 1e-6);
    EXPECT_NEAR(branch->sectorAngle, 72.357336, 1e-6);
    EXPECT_NEAR(branch->R, 992.0348, 1e-4);
    EXPECT_NEAR(branch->W, 585.6033, 1e-4);
    EXPECT_NEAR(branch->r0, 497.5308, 1e-4);
    EXPECT_NEAR(branch->mu1, 45, 1e-9);
    EXPECT_NEAR(branch->rho1, 836.3457, 1e-4);
    EXPECT_NEAR(branch->mu2, 66.610227, 1e-6);
    EXPECT_NEAR(branch->rho2, 647.8991, 1e-4);
    struct Case {
        double B;
        std::vector<int> steps;
    };
    const Case cases[] = {{0, {6, 11, 6}}, {94, {3, 11, 13}}, {180, {6, 13, 6}},
                          {branch->beta, {11, 13}}, {360 - branch->beta, {13, 11}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.B);
        const auto b = developTee5Branch(tee5Branch(c.B), 0.4);
        ASSERT_TRUE(b);
        EXPECT_EQ(stepsOf(b->development.outline), c.steps);
        // With no sheet both sections pass through the meeting points at the radius R.
        const Point2D apex{b->W, b->R};
        const auto curves = curvesOf(b->development.outline);
        for (size_t i = 1; i < curves.size(); ++i)
            EXPECT_NEAR(radiusFrom(apex, curves[i]->points.front()), b->R, 1e-6) << i;
    }
}

TEST(Tee5Cones, LipsOpenByTheSectorAngleAndTheSheetStaysWhereverTheSeamLies) {
    using Develop = std::optional<DevelopedTeeCone> (*)(const stParams_Tee_Type5&);
    struct Cone {
        const char* what;
        Develop develop;
        stParams_Tee_Type5 (*record)(double, int);
    };
    const Cone cones[] = {
        {"trunk", [](const stParams_Tee_Type5& t) -> std::optional<DevelopedTeeCone> {
             auto c = developTee5Trunk(t, 0.4);
             return c ? std::optional<DevelopedTeeCone>(*c) : std::nullopt;
         }, tee5Trunk},
        {"branch", [](const stParams_Tee_Type5& t) -> std::optional<DevelopedTeeCone> {
             auto c = developTee5Branch(t, 0.4);
             return c ? std::optional<DevelopedTeeCone>(*c) : std::nullopt;
         }, tee5Branch},
    };
    for (const Cone& cone : cones) {
        SCOPED_TRACE(cone.what);
        double reference = 0;
        for (double B : {0.0, 60.0, 180.0, 300.0}) {
            SCOPED_TRACE(B);
            const auto c = cone.develop(cone.record(B, 1000));
            ASSERT_TRUE(c);
            const Point2D apex{c->W, c->R};
            const Outline& o = c->development.outline;
            const Piece &toP1 = o[o.size() - 2], &toP2 = o[o.size() - 1];
            EXPECT_NEAR(directionFrom(apex, toP1.points[0]), directionFrom(apex, toP1.points[1]), 1e-9);
            EXPECT_NEAR(directionFrom(apex, toP2.points[0]) - directionFrom(apex, toP1.points[0]),
                        360 * std::sin(degToRad(c->halfApex)), 1e-9);
            const auto area = enclosedArea(o, 1e-9);
            ASSERT_TRUE(area);
            if (reference == 0) reference = *area;
            EXPECT_NEAR(*area, reference, reference * 1e-5);
        }
    }
}

TEST(Tee5Cones, EitherMethodGivesTheSameBranch) {
    stParams_Tee_Type5 byHL = tee5Branch(0);
    byHL.idxSposobBuild = 1;
    byHL.L = 500 * sinDeg(45), byHL.H = 500 * cosDeg(45);
    byHL.Ar = 0, byHL.Lp = 0;  // not read by this method
    const auto a = developTee5Branch(tee5Branch(0), 0.4), b = developTee5Branch(byHL, 0.4);
    ASSERT_TRUE(a && b);
    EXPECT_NEAR(a->beta, b->beta, 1e-9);
    stParams_Tee_Type5 t = tee5Trunk(0);
    t.idxSposobBuild = 1, t.L = 300, t.H = 400;
    const Tee5ConeJointInput in = tee5JointInput(t);
    EXPECT_NEAR(in.Lp, 500, 1e-12);
    EXPECT_NEAR(in.Ar, 36.8699, 1e-4);

    // The completion fills in the pair the method did not give, and the joint is laid out from it:
    // the offsets of an angle and a length give that angle and length back.
    const stParams_Tee_Type5 byAngle = completeTee5Method(tee5Branch(0));
    EXPECT_NEAR(byAngle.L, 500 * sinDeg(45), 1e-12);
    EXPECT_NEAR(byAngle.H, 500 * cosDeg(45), 1e-12);
    stParams_Tee_Type5 back = byAngle;
    back.idxSposobBuild = 1, back.Ar = 0, back.Lp = 0;
    const stParams_Tee_Type5 byOffsets = completeTee5Method(back);
    EXPECT_NEAR(byOffsets.Ar, 45, 1e-12);
    EXPECT_NEAR(byOffsets.Lp, 500, 1e-12);
    EXPECT_EQ(byOffsets.L, back.L);
    EXPECT_EQ(tee5JointInput(back).Ar, byOffsets.Ar);
}

TEST(Tee5Cones, ValuesThatMakeNoSectorAreRefused) {
    struct Case {
        const char* what;
        void (*change)(stParams_Tee_Type5&);
    };
    const Case cases[] = {
        {"a trunk that does not widen", [](stParams_Tee_Type5& t) { t.dtr = t.D; }},
        {"a branch as wide as the sphere: it cannot narrow", [](stParams_Tee_Type5& t) {
             t.D = 400, t.dtr = 300, t.Ltr = 500, t.s = 0, t.dp = 399;
         }},
        {"a trunk too short for its sheet", [](stParams_Tee_Type5& t) { t.Ltr = 1.05; }},
        {"no step a turn", [](stParams_Tee_Type5& t) { t.Trunk.CountPoints = t.Branch.CountPoints = 0; }},
        {"the seam off the turn", [](stParams_Tee_Type5& t) { t.Trunk.B = t.Branch.B = 360; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stParams_Tee_Type5 t = tee5Trunk(0);
        c.change(t);
        EXPECT_FALSE(developTee5Trunk(t, 0.4));
        EXPECT_FALSE(developTee5Branch(t, 0.4));
    }
}
