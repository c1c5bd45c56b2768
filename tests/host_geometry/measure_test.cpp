// Lengths, walks along curves and the point constructions, against closed forms.
#include <cmath>

#include "support/geometry_fixture.h"

namespace geometry_test {
namespace {

// Perimeter of an ellipse by the Gauss-Kummer series in h = ((a - b) / (a + b))².
double ellipsePerimeter(double a, double b) {
    const double h = std::pow((a - b) / (a + b), 2);
    // The term for n = 0 is 1, so a circle (h = 0) gives exactly 2πa. For 30 and 12, h = (18/42)²
    // ≈ 0.18, and sixty terms go far below double precision.
    double sum = 0, binomial = 1, power = 1;  // binomial = C(1/2, n)
    for (int n = 0; n < 60; ++n) {
        sum += binomial * binomial * power;
        // C(1/2, n+1) follows from C(1/2, n): 1, 0.5, -0.125, 0.0625. The sum has to take its term
        // before this step, and squaring drops the sign.
        binomial *= (0.5 - n) / (n + 1);
        power *= h;
    }
    return M_PI * (a + b) * sum;
}

TEST(Length, MatchesClosedForms) {
    auto g = geometry();
    // The axes cut an ellipse into four equal arcs, and swapping the half-axes leaves the length
    // alone, so this also serves the 12 by 30 case.
    const double quarter = ellipsePerimeter(30, 12) / 4;
    const struct {
        const char* name;
        SmartPtr<ICurve2D> curve;
        double expected;
        double relative;
    } cases[] = {
        {"segment", g->MakeSegment(1, 2, 4, 6), 5.0, 1e-12},
        {"arc, counter-clockwise 0 → 90", g->MakeArc(0, 0, 10, 0, 90, 0), 5 * M_PI, 1e-12},
        {"arc, clockwise 0 → 90 is the long way", g->MakeArc(0, 0, 10, 0, 90, 1), 15 * M_PI, 1e-12},
        {"circle", g->MakeCircle(3, 3, 2), 4 * M_PI, 1e-12},
        {"elliptical arc, upper half", g->MakeEllipseArc(5, 5, 30, 12, 0, 0, 180, 1), 2 * quarter, 1e-10},
        {"elliptical arc, lower half clockwise", g->MakeEllipseArc(5, 5, 30, 12, 0, 0, 180, 0), 2 * quarter, 1e-10},
        {"elliptical arc, first quadrant, taller than wide", g->MakeEllipseArc(0, 0, 12, 30, 0, 0, 90, 1), quarter, 1e-10},
        {"point curve through 64 points of a circle",
         hostsim::makePointCurve(circlePoints(100, -40, 250, 64, false), true), 500 * M_PI, 1e-4},
        {"unbounded line", g->MakeLine(0, 0, 10), 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixed 1e-12 leaves some room where the expected length is 0. The point curve's 1e-4
        // is still tighter than a 64-sided polygon, which would fall short by about 4e-4.
        EXPECT_NEAR(c.curve->GetLength(), c.expected, c.relative * c.expected + 1e-12);
    }
}

// The last argument runs opposite to MakeArc's: 1 is counter-clockwise here, while MakeArc takes 0
// for that.
TEST(EllipseArc, PolarAnglesPutTheEndsOnTheirRays) {
    // A polar angle is the direction seen from the centre, not the eccentric parameter.
    auto arc = geometry()->MakeEllipseArc(0, 0, 4, 2, 0, 45, 180, 1);
    Point2D first, last;
    ASSERT_TRUE(hostsim::curveEnds(arc.get(), first, last));
    // Radius of the ellipse along a ray, ab / √((b cos θ)² + (a sin θ)²): 8 / 3.162 ≈ 2.530, so
    // the arc starts near (1.789, 1.789). Taking 45° as the eccentric parameter would give (2.828,
    // 1.414).
    const double rho = 4 * 2 / std::hypot(2 * std::cos(M_PI / 4), 4 * std::sin(M_PI / 4));
    EXPECT_TRUE(near(first, {rho * std::cos(M_PI / 4), rho * std::sin(M_PI / 4)}));
    EXPECT_TRUE(near(last, {-4, 0}));
    // Counter-clockwise from 45° to 180° passes over the top; direction 0 goes round below.
    const auto above = crossings(arc, geometry()->MakeLine(0, -10, 90));
    // The whole ellipse would meet this line at (0, 2) and (0, -2), so a single crossing tells
    // which way round the arc went.
    ASSERT_EQ(above.size(), 1u);
    EXPECT_TRUE(near(above[0], {0, 2}));
    const auto below = crossings(geometry()->MakeEllipseArc(0, 0, 4, 2, 0, 45, 180, 0), geometry()->MakeLine(0, -10, 90));
    ASSERT_EQ(below.size(), 1u);
    EXPECT_TRUE(near(below[0], {0, -2}));
}

TEST(MovePointAlong, WalksByArcLengthBothWaysAndStopsAtTheEnds) {
    auto g = geometry();
    auto arc = g->MakeArc(0, 0, 10, 0, 180, 0);  // (10,0) over the top to (-10,0)
    const double quarter = 5 * M_PI;
    const struct {
        const char* name;
        Point2D from;
        // 1 walks with the curve's own direction and 0 against it; a negative distance turns
        // either round.
        int forward;
        double distance;
        Point2D expected;
    } cases[] = {
        {"forward a quarter", {10, 0}, 1, quarter, {0, 10}},
        {"backward from the end", {-10, 0}, 0, quarter, {0, 10}},
        {"negative distance walks back", {0, 10}, 1, -quarter, {10, 0}},
        {"past the end stops at the end", {0, 10}, 1, 100, {-10, 0}},
        {"past the start stops at the start", {0, 10}, 0, 100, {10, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The move overwrites its coordinates, so each case walks a copy.
        double x = c.from.x, y = c.from.y;
        arc->MovePointAlong(x, y, c.forward, 1, c.distance);
        EXPECT_TRUE(near({x, y}, c.expected, 1e-7));
    }
}

TEST(MovePointAlong, SuccessiveMovesAlongAJoinedCurveAddUp) {
    auto g = geometry();
    // The segment is given from its far end, (30,10) to (10,10), so the joined curve has to run it
    // backwards to go on from the arc's end at (10,10).
    auto chain = hostsim::makeJoinedCurve({g->MakeArc(10, 0, 10, 180, 90, 1), g->MakeSegment(30, 10, 10, 10)});
    EXPECT_NEAR(chain->GetLength(), 5 * M_PI + 20, 1e-9);
    double x = 0, y = 0;
    // Each move starts where the last one ended. The second passes the joint: 2 × 8.927 = 17.854
    // is 2.146 beyond the arc's 15.708.
    for (int i = 0; i < 4; ++i) chain->MovePointAlong(x, y, 1, 1, (5 * M_PI + 20) / 4);
    EXPECT_TRUE(near({x, y}, {30, 10}, 1e-7));
}

// An open arc would hold the point at its end; here the walk keeps going.
TEST(MovePointAlong, GoesRoundAClosedCurve) {
    auto circle = geometry()->MakeCircle(0, 0, 10);
    double x = 10, y = 0;
    circle->MovePointAlong(x, y, 0, 1, 5 * M_PI);  // a quarter against the direction
    EXPECT_TRUE(near({x, y}, {0, -10}, 1e-7));
}

TEST(PointConstructions, AnglesMovesAndMirrors) {
    auto g = geometry();
    const struct {
        Point2D a, b;
        double angle;
    } angles[] = {{{0, 0}, {1, 0}, 0},   {{0, 0}, {0, 1}, 90},   {{0, 0}, {-1, 0}, 180},
                  {{0, 0}, {0, -1}, 270}, {{0, 0}, {1, -1e-300}, 0}, {{1, 1}, {0, 0}, 225}};
    for (const auto& c : angles) {
        const double got = g->AngleOfLine(c.a.x, c.a.y, c.b.x, c.b.y);
        EXPECT_NEAR(got, c.angle, 1e-12);
        EXPECT_GE(got, 0.0);
        // For the direction (1, -1e-300), adding 360 to the tiny negative angle rounds to exactly
        // 360, which must come out as 0.
        EXPECT_LT(got, 360.0);
    }
    double x = 1, y = 1;
    g->MovePointByAngle(x, y, 120, 2);
    EXPECT_TRUE(near({x, y}, {0, 1 + std::sqrt(3.0)}, 1e-12));
    // Works on the point just moved: across x = 5, x goes from 0 to 2 × 5 - 0 = 10 and y stays.
    g->MirrorPoint(x, y, g->MakeLine(5, 0, 90));
    EXPECT_TRUE(near({x, y}, {10, 1 + std::sqrt(3.0)}, 1e-12));
}

}  // namespace
}  // namespace geometry_test
