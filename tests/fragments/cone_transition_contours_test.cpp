// Flat outlines of the conical and transitional pipes: closed loops of the developed neutral
// area, and the triangulated developments keeping every true length.
#include <gtest/gtest.h>

#include <cmath>

#include "core/NumericHelpers.h"
#include "fragments/Fragment_ConicalPipes.h"
#include "fragments/Fragment_TransitionalPipes.h"
#include "fragments/support/contour_run.h"
#include "text.h"

using namespace contour_test;

namespace {

double distance(vtapi::Point2D a, vtapi::Point2D b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Neutral radius (across the axis) at an end of outer diameter D of a cone of half angle alpha.
double neutralRadius(double D, double alpha, double s, double k) {
    // The sheet's thickness leans with the wall, so the (1 - k) * s between the outer surface and
    // the neutral layer counts only by its cosine across the axis. With D = 600, s = 2, k = 0.5
    // and alpha = 20.556 degrees the radius is 300 - 0.936 = 299.064.
    return D / 2 - (1 - k) * s * std::cos(degToRad(alpha));
}

struct FrustumCase {
    const char* what;
    Builder builder;
    TesmarBuilder record;
    double area;  // pi * (Rn1 + Rn2) * slant
    // Relative, since the test multiplies it by the area: 1e-9 for the whole cone and the
    // frustums, 1e-5 or 1e-4 for the other three kinds.
    double tolerance;
};

std::vector<FrustumCase> frustumCases() {
    std::vector<FrustumCase> cases;
    const double s = 2, k = 0.5;
    {
        // Whole cone by H and D: base radius 300 on the inner surface, apex 400 above it.
        TesmarBuilder r = baseRecord();
        r.Params_ConicalPipes_Type1 = {0, 600, 400, 0, s};
        const double alpha = radToDeg(std::atan(300.0 / 400));
        // The 300 is measured on the inner surface, so the neutral layer lies k * s outward from
        // it: the cosine is 0.8 and the sine 0.6, which gives 300 + 0.8 = 300.8.
        const double Rn = 300 + s * k * std::cos(degToRad(alpha));
        // The neutral layer does not shrink to a point where the inner surface does: 0.8 / 0.6 =
        // 1.333 of its slant is left over as a small arc.
        const double tip = s * k * std::cos(degToRad(alpha)) / std::sin(degToRad(alpha));  // inner arc radius
        // This comes to 300.8 / 0.6 - 1.333 = 500, the slant of the inner cone of 300 by 400.
        const double slant = Rn / std::sin(degToRad(alpha)) - tip;
        cases.push_back({"whole cone", Fragment_ConicalPipes_Type1, r,
                         M_PI * (Rn + tip * std::sin(degToRad(alpha))) * slant, 1e-9});
    }
    // Frustum D 600, d 300, H 400 entered four ways.
    const double A = 2 * radToDeg(std::atan(300.0 / 800)), alpha = A / 2;
    // Both ends lose the same inset, so the neutral radii still differ by 300 - 150 = 150, and 150
    // over the sine gives 427.2, the same as hypot(150, 400).
    const double slant = 150 / std::sin(degToRad(alpha));
    const double frustum = M_PI * (neutralRadius(600, alpha, s, k) + neutralRadius(300, alpha, s, k)) * slant;
    // d, D, H and A are all filled in and agree with each other, so whichever of them a method
    // goes by, the area must come out the same.
    for (int method : {0, 1, 2, 3}) {
        TesmarBuilder r = baseRecord();
        r.Params_ConicalPipes_Type2 = {method, 300, 600, 400, A, s};
        cases.push_back({"frustum", Fragment_ConicalPipes_Type2, r, frustum, 1e-9});
    }
    {
        // A cut square to the axis (C = 0) at H1 leaves a frustum of slant H1 / cos(alpha) less
        // the neutral layer's offset.
        TesmarBuilder r = baseRecord();
        r.Params_ConicalPipes_Type3 = {1, A, 600, 250, 0, 0, 45, 12, s, 0, 0};
        const double rho = neutralRadius(600, alpha, s, k) / std::sin(degToRad(alpha));
        // Along the slant the base lies at rho = 851.73 from the apex; the cut takes off 250 /
        // cos(alpha) = 267 and the offset another 0.375, which leaves 584.36.
        const double rho0 = rho - 250 / std::cos(degToRad(alpha)) - (1 - k) * s * std::tan(degToRad(alpha));
        // A full turn unrolls to a sector of angle 2 * pi * sin(alpha), and half that angle times
        // the difference of the squared radii is the area of the ring.
        cases.push_back({"square cut", Fragment_ConicalPipes_Type3, r,
                         M_PI * std::sin(degToRad(alpha)) * (rho * rho - rho0 * rho0), 1e-5});
    }
    {
        // The oblique cone without offset is a right frustum: its exact development must find it
        // again, at a coarse count of points too.
        TesmarBuilder r = baseRecord();
        r.Params_ConicalPipes_Type5 = {0, 300, 600, 400, 0, 0, 30, 24, s, 0, 0};
        const double a = radToDeg(std::atan(150.0 / 400));
        // The ends are level planes here and cut the sheet aslant, so the inset is divided by the
        // cosine where neutralRadius multiplies by it. On the diameter it is 2 * 1 / 0.9363 =
        // 2.136, giving radii of 298.93 and 148.93.
        const double inset = 2 * (1 - k) * s / std::cos(degToRad(a));
        const double R = (600 - inset) / 2, rr = (300 - inset) / 2;
        cases.push_back({"oblique without offset", Fragment_ConicalPipes_Type5, r,
                         M_PI * (R + rr) * std::hypot(400.0, R - rr), 1e-4});
    }
    {
        // Inclined-axis cone with neither axis nor end inclined: a plain right frustum again.
        TesmarBuilder r = baseRecord();
        r.Params_ConicalPipes_Type6 = {0, 0, 0, 300, 600, 0, 400, 0, 12, s, 0, 0};
        const double b = radToDeg(std::atan(150.0 / 400));
        const double R = 300 - (1 - k) * s / std::cos(degToRad(b)), rr = 150 - (1 - k) * s / std::cos(degToRad(b));
        cases.push_back({"inclined axis, square", Fragment_ConicalPipes_Type6, r,
                         M_PI * (R + rr) * (R - rr) / std::sin(degToRad(b)), 1e-4});
    }
    return cases;
}

}  // namespace

TEST(ConeContour, EveryTypeIsOneClosedLoopOfTheFrustumsNeutralArea) {
    for (const FrustumCase& c : frustumCases()) {
        SCOPED_TRACE(c.what);
        Host host;
        auto doc = host.draw(c.builder, c.record);
        const hostsim::OutlineArea outline = outlineOf(doc);
        // Asserted before the rest, because a loop count and an area say little about an outline
        // that does not close.
        ASSERT_TRUE(outline.closed) << hostsim::toUtf8(outline.failure);
        EXPECT_EQ(outline.loops, 1);
        EXPECT_NEAR(outline.area, c.area, c.area * c.tolerance);
        for (const auto* item : itemsOf(doc)) EXPECT_EQ(item->value("Style"), 1);
    }
}

TEST(ConeContour, InclinedCutsAndOffsetsStillClose) {
    struct Case {
        const char* what;
        Builder builder;
        TesmarBuilder record;
    };
    std::vector<Case> cases;
    for (double B : {0.0, 70.0, 180.0}) {
        TesmarBuilder r = baseRecord();
        r.Params_ConicalPipes_Type3 = {0, 40, 600, 200, 300, 0, B, 13, 2, 0, 0};
        cases.push_back({"inclined cut", Fragment_ConicalPipes_Type3, r});
        r.Params_ConicalPipes_Type5 = {1, 300, 600, 400, 0, 60, B, 13, 2, 0, 0};
        cases.push_back({"oblique", Fragment_ConicalPipes_Type5, r});
        r.Params_ConicalPipes_Type6 = {1, 0, 10, 300, 600, 100, 400, B, 13, 2, 0, 0};
        cases.push_back({"inclined axis", Fragment_ConicalPipes_Type6, r});
        // The case before took its own copy of r, so refilling Type6 leaves it as it was. Radii of
        // 450 and 50 over a height of 200 slope at atan(2) = 63.4 degrees, and an upright cone
        // that flat unrolls to about 360 * 0.894 = 322 degrees.
        r.Params_ConicalPipes_Type6 = {0, 5, 10, 100, 900, 0, 200, B, 12, 2, 0, 0};
        cases.push_back({"sector over a half disc", Fragment_ConicalPipes_Type6, r});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        auto doc = host.draw(c.builder, c.record);
        const hostsim::OutlineArea outline = outlineOf(doc);
        ASSERT_TRUE(outline.closed) << hostsim::toUtf8(outline.failure);
        EXPECT_EQ(outline.loops, 1);
        EXPECT_GT(outline.area, 0);
    }
}

TEST(ConeContour, ObliqueConeLargeEndStepsLieBetweenChordAndArc) {
    // Rolled out, the large end keeps the circle's length: neighbouring points stand farther apart
    // than their chord in space and nearer than the arc between them.
    TesmarBuilder r = baseRecord();
    r.Params_ConicalPipes_Type5 = {0, 300, 600, 400, 120, 0, 30, 24, 2, 0, 0};
    Host host;
    auto doc = host.draw(Fragment_ConicalPipes_Type5, r);
    const auto large = pointsOf(*itemsOf(doc).at(0));
    // 24 steps of 15 degrees have 25 points, because the seam's point stands at both ends of the
    // curve.
    ASSERT_EQ(large.size(), 25u);
    const double X = 120, H = 400;
    // Slopes of the two extreme generatrices, where 300 is the difference of the end diameters:
    // (240 - 300) / 800 = -0.075 on one side and (240 + 300) / 800 = 0.675 on the other.
    const double a1 = std::atan((2 * X - 300) / (2 * H)), a2 = std::atan((2 * X + 300) / (2 * H));
    // Each side loses half of the sheet of 2 over the cosine of its own slope, 1.003 and 1.206, so
    // Dn is 597.79.
    const double Dn = 600 - 1 / std::cos(a1) - 1 / std::cos(a2);
    // Half a step is 7.5 degrees: the chord is 78.03 and the arc 78.25, so each step has a band
    // only about 0.22 wide to fall in.
    const double chord = Dn * std::sin(degToRad(7.5)), arc = Dn / 2 * degToRad(15);
    for (size_t j = 1; j < large.size(); ++j) {
        EXPECT_GT(distance(large[j - 1], large[j]), chord) << j;
        EXPECT_LT(distance(large[j - 1], large[j]), arc) << j;
    }
}

TEST(TransitionContour, WorkedLayoutsOfBothKinds) {
    struct Case {
        const char* what;
        Builder builder;
        stParams_TransitionalPipes_Type1 params;
        std::vector<std::pair<int, vtapi::Point2D>> pieceStarts;  // piece index -> its first point
        // Expected length of piece 9; a value not above zero leaves that length unchecked.
        double seam;
    };
    // In the first row the seam runs from the middle of a B side to the circle: 199 - 99 = 100
    // across and 300 up, so its length is hypot(100, 300) = 316.2278.
    const Case cases[] = {
        {"circle inside",
         Fragment_TransitionalPipes_Type1,
         {400, 300, 200, 300, 0, 0, 6, 2, false, 0, false},
         {{0, {387.9048, 0}}, {2, {56.9977, 221.1436}}, {5, {536.9048, 316.2278}}, {9, {292.1758, 479.7789}}},
         316.2278},
        {"circle wider",
         Fragment_TransitionalPipes_Type12,
         {300, 200, 260, 300, 0, 0, 6, 2, false, 0, false},
         {{0, {300.5823, 300.6659}}, {2, {5.9152, 256.2217}}, {5, {399.5823, 0}}, {6, {198.2144, -19.6805}},
          {9, {0, -60.2684}}},
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TesmarBuilder r = baseRecord();
        r.Params_TransitionalPipes_Type1 = c.params;
        Host host;
        auto doc = host.draw(c.builder, r);
        const auto items = itemsOf(doc);
        // The checks below go by index: 0 is a whole B side, 1 and 3 are the A sides, 2 and 4 the
        // halves of the other B side, 5 to 8 the quarters of the round end, 9 and 10 the seam
        // edges.
        ASSERT_EQ(items.size(), 11u);
        auto start = [&](int i) {
            const auto* item = items[static_cast<size_t>(i)];
            return item->kind == hostsim::ItemKind::PointCurve ? pointsOf(*item).front()
                                                               : vtapi::Point2D{item->value("X1"), item->value("Y1")};
        };
        auto end = [&](int i) {
            const auto* item = items[static_cast<size_t>(i)];
            return item->kind == hostsim::ItemKind::PointCurve ? pointsOf(*item).back()
                                                               : vtapi::Point2D{item->value("X2"), item->value("Y2")};
        };
        for (const auto& [index, expected] : c.pieceStarts) {
            EXPECT_NEAR(start(index).x, expected.x, 1e-4) << index;
            EXPECT_NEAR(start(index).y, expected.y, 1e-4) << index;
        }
        // The neutral layer lies s * 0.5 in from either side, so t takes off both at once: A = 400
        // becomes 398, and halfB is (300 - 2) / 2 = 149.
        const double t = 2 * c.params.s * 0.5;
        const double Aside = c.params.A - t, halfB = (c.params.B - t) / 2;
        const double chord = (c.params.D - t) * std::sin(degToRad(90.0 / c.params.CountPoints / 2));
        const double arc = (c.params.D - t) / 2 * degToRad(90.0 / c.params.CountPoints);
        EXPECT_NEAR(distance(start(0), end(0)), 2 * halfB, 1e-9);
        for (int i : {1, 3}) EXPECT_NEAR(distance(start(i), end(i)), Aside, 1e-9) << i;
        for (int i : {2, 4}) EXPECT_NEAR(distance(start(i), end(i)), halfB, 1e-9) << i;
        for (int i = 5; i <= 8; ++i) {
            const auto points = pointsOf(*items[static_cast<size_t>(i)]);
            EXPECT_EQ(points.size(), size_t(c.params.CountPoints + 1));
            // The round end rolled out keeps the circle's length: each step between its chord and its arc.
            for (size_t j = 1; j < points.size(); ++j) {
                EXPECT_GT(distance(points[j - 1], points[j]), chord);
                EXPECT_LT(distance(points[j - 1], points[j]), arc);
            }
        }
        // These two edges meet in one seam once the sheet is bent, so they must be equally long
        // whatever that length is.
        EXPECT_NEAR(distance(start(9), end(9)), distance(start(10), end(10)), 1e-9);
        if (c.seam > 0) {
            EXPECT_NEAR(distance(start(9), end(9)), c.seam, 1e-4);
        }
        const hostsim::OutlineArea outline = outlineOf(doc);
        ASSERT_TRUE(outline.closed) << hostsim::toUtf8(outline.failure);
        EXPECT_EQ(outline.loops, 1);
    }
}

TEST(TransitionContour, OffsetRoundEndStillClosesAndStandsOnTheLeftEdge) {
    for (double Y : {0.0, 30.0, -40.0}) {
        TesmarBuilder r = baseRecord();
        r.Params_TransitionalPipes_Type1 = {400, 300, 200, 300, 50, Y, 8, 2, false, 0, false};
        Host host;
        auto doc = host.draw(Fragment_TransitionalPipes_Type1, r);
        const hostsim::OutlineArea outline = outlineOf(doc);
        ASSERT_TRUE(outline.closed) << Y << " " << hostsim::toUtf8(outline.failure);
        EXPECT_EQ(outline.loops, 1);
    }
}

// Values whose outline would not be a real figure are refused with the one message: nothing is
// drawn, nothing saved, and no coordinate that is not a number reaches the host.
TEST(ConeTransitionContour, OutlinesThatAreNotRealFiguresAreRefused) {
    struct Case {
        const char* what;
        Builder builder;
        void (*fill)(TesmarBuilder&);
    };
    // Equal ends, such as 400 and 400, make a half angle of zero. A developed radius is the end's
    // radius over the sine of that angle, so it would have no finite value.
    const Case cases[] = {
        {"whole cone without apex angle", Fragment_ConicalPipes_Type1,
         [](TesmarBuilder& r) { r.Params_ConicalPipes_Type1 = {1, 0, 300, 0, 3}; }},
        {"frustum with equal ends", Fragment_ConicalPipes_Type2,
         [](TesmarBuilder& r) { r.Params_ConicalPipes_Type2 = {0, 400, 400, 300, 0, 2}; }},
        {"cut along a generatrix", Fragment_ConicalPipes_Type3,
         [](TesmarBuilder& r) { r.Params_ConicalPipes_Type3 = {2, 60, 300, 0, 120, 60, 0, 24, 2, 0, 12}; }},
        {"oblique cone without offset angle", Fragment_ConicalPipes_Type5,
         [](TesmarBuilder& r) { r.Params_ConicalPipes_Type5 = {1, 200, 400, 300, 0, 0, 0, 24, 2, 0, 12}; }},
        {"inclined cone that does not narrow", Fragment_ConicalPipes_Type6,
         [](TesmarBuilder& r) { r.Params_ConicalPipes_Type6 = {0, 0, 0, 400, 400, 0, 300, 0, 24, 2, 0, 12}; }},
        {"transition with a round end too small for its seam", Fragment_TransitionalPipes_Type1,
         [](TesmarBuilder& r) { r.Params_TransitionalPipes_Type1 = {400, 300, 0.0008, 300, 0, 0, 6, 2, false, 0, false}; }},
        {"transition without a round end", Fragment_TransitionalPipes_Type12,
         [](TesmarBuilder& r) { r.Params_TransitionalPipes_Type1 = {300, 200, 0, 300, 0, 0, 6, 2, false, 0, false}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TesmarBuilder r = baseRecord();
        c.fill(r);
        Host host;
        // The draw is an argument and so runs first: by the time the check looks at host, the
        // whole run is behind it.
        expectRefused(host, host.draw(c.builder, r));
    }
}
