// How closely a point curve follows the curve its points were taken from: a developed cut at the
// panel's point counts (the shop cuts along it), ellipse quarters at equal and unequal steps, and
// closed rings; the error falls as the fourth power of the step, over the end steps as well.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <functional>
#include <random>

#include "hostsim/geometry/occt.h"
#include "hostsim/geometry/point_spline.h"
#include "support/geometry_fixture.h"

namespace geometry_test {
namespace {

Handle(Geom2d_BSplineCurve) splineOf(const SmartPtr<ICurve2D>& curve) {
    const auto pieces = hostsim::curvePieces(curve.get());
    if (pieces.size() != 1) return {};
    return Handle(Geom2d_BSplineCurve)::DownCast(pieces[0]);
}

// Calls visit(point, span) at `perSpan` points of every knot span, ends included.
void sample(const Handle(Geom2d_BSplineCurve)& spline, int perSpan, const std::function<void(gp_Pnt2d, int)>& visit) {
    for (int k = 1; k < spline->NbKnots(); ++k) {
        const double u0 = spline->Knot(k), u1 = spline->Knot(k + 1);
        for (int j = 0; j <= perSpan; ++j) visit(spline->Value(u0 + (u1 - u0) * j / perSpan), k - 1);
    }
}

// A pipe of diameter D and sheet s cut by a plane at A degrees, developed on its neutral layer
// (K 0.5) with the seam at B degrees: the height over the developed length x.
struct Development {
    double rN = 0, amplitude = 0, B = 0;
    Development(double D, double A, double Bdeg) {
        const double s = 2, K = 0.5;
        rN = D / 2 - s + K * s;
        amplitude = (D / 2 - (1 - K) * s) * std::tan(A * M_PI / 180);
        B = Bdeg * M_PI / 180;
    }
    double height(double x) const { return (1 + std::cos(x / rN + B)) * amplitude + 100; }
    double length() const { return 2 * M_PI * rN; }
    std::vector<Point2D> points(int n) const {
        std::vector<Point2D> p;
        for (int i = 0; i <= n; ++i) p.push_back({length() * i / n, height(length() * i / n)});
        return p;
    }
};

// Largest height of the curve above or below the exact development at the same developed length.
double heightDeviation(const Development& dev, const SmartPtr<ICurve2D>& curve) {
    double worst = 0;
    sample(splineOf(curve), 200, [&](gp_Pnt2d p, int) { worst = std::max(worst, std::abs(p.Y() - dev.height(p.X()))); });
    return worst;
}

// The deviation table: the developed cut at the panel's default twelve points a turn and at 24.
// The bounds are 1.2 times what a not-a-knot cubic gives in one step per point.
TEST(PointCurve, DevelopedCutStaysWithinItsTableBetweenThePoints) {
    struct Case {
        double D, A, B;
        int points;
        double bound;
    };
    const Case cases[] = {
        {400, 45, 0, 12, 1.2 * 0.36},
        {1200, 45, 0, 12, 1.2 * 1.09},
        {2000, 45, 90, 12, 1.2 * 1.09},
        {1200, 45, 0, 24, 1.2 * 0.08},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "D " << c.D << ", A " << c.A << ", B " << c.B << ", " << c.points << " points");
        const Development dev(c.D, c.A, c.B);
        const double deviation = heightDeviation(dev, hostsim::makePointCurve(dev.points(c.points), false));
        EXPECT_LT(deviation, c.bound);
        // Nor is it better than a cubic can be: the measure itself sees the curve.
        EXPECT_GT(deviation, c.bound / 1.2 / 1.1);
    }
}

// Nearest distance from p to the ellipse (a cos t, b sin t), starting near t0.
double distanceToEllipse(gp_Pnt2d p, double a, double b) {
    double t = std::atan2(p.Y() / b, p.X() / a);
    for (int i = 0; i < 30; ++i) {
        const double x = a * std::cos(t), y = b * std::sin(t);
        const double dx = -a * std::sin(t), dy = b * std::cos(t);
        const double g = (x - p.X()) * dx + (y - p.Y()) * dy;
        const double dg = dx * dx + dy * dy + (x - p.X()) * -x + (y - p.Y()) * -y;
        t -= g / dg;
    }
    return std::hypot(a * std::cos(t) - p.X(), b * std::sin(t) - p.Y());
}

// Angles of n steps over [0, 90] degrees in the given pattern of step lengths.
std::vector<double> quarterAngles(int n, const std::function<double(int)>& step) {
    double total = 0;
    for (int i = 0; i < n; ++i) total += step(i);
    std::vector<double> t{0};
    for (int i = 0; i < n; ++i) t.push_back(t.back() + M_PI / 2 * step(i) / total);
    return t;
}

struct Deviation {
    double whole = 0;  // over the whole curve
    double ends = 0;   // over the first and last step
};

Deviation ellipseDeviation(const std::vector<double>& angles, double a, double b) {
    std::vector<Point2D> points;
    for (double t : angles) points.push_back({a * std::cos(t), b * std::sin(t)});
    const auto spline = splineOf(hostsim::makePointCurve(points, false));
    Deviation d;
    const int last = spline->NbKnots() - 2;
    sample(spline, 100, [&](gp_Pnt2d p, int span) {
        const double e = distanceToEllipse(p, a, b);
        d.whole = std::max(d.whole, e);
        if (span == 0 || span == last) d.ends = std::max(d.ends, e);
    });
    return d;
}

// Ellipse quarters 300 x 100 at equal, alternating (1 : 2), growing, cosine-spaced and random
// steps: small at 12 points, and a fourth-order fall from 24 to 96 points, over the end steps too.
TEST(PointCurve, EllipseQuarterAtEqualAndUnequalStepsFallsAsTheFourthPowerOfTheStep) {
    struct Pattern {
        const char* name;
        std::function<double(int, int)> step;  // step i of n
        double boundAt12;                      // mm
    };
    const Pattern patterns[] = {
        {"equal", [](int, int) { return 1.0; }, 0.005},
        {"alternating 1 : 2", [](int i, int) { return i % 2 ? 1.0 : 2.0; }, 0.03},
        {"growing", [](int i, int n) { return (2.0 * i + 1) / n; }, 0.03},
        {"cosine-spaced", [](int i, int n) { return std::cos(M_PI * i / n) - std::cos(M_PI * (i + 1) / n); }, 0.1},
        {"random 0.5 to 1.5", [](int i, int) { return 0.5 + std::fmod(i * 0.618034, 1.0); }, 0.03},
    };
    for (const Pattern& p : patterns) {
        SCOPED_TRACE(p.name);
        auto at = [&](int n) { return ellipseDeviation(quarterAngles(n, [&](int i) { return p.step(i, n); }), 300, 100); };
        EXPECT_LT(at(12).whole, p.boundAt12);
        // Four times the points: about 256 times smaller; at least a hundred.
        const Deviation at24 = at(24), at96 = at(96);
        EXPECT_LT(at96.whole, at24.whole / 100);
        EXPECT_LT(at96.ends, at24.ends / 100);
    }
}

// The same developed cut at 12, 24 and 48 points: the error over the first and last step falls
// as fast as over the middle (free ends would keep a second-order error there).
TEST(PointCurve, DevelopedCutErrorFallsAsTheFourthPowerOverTheEndStepsToo) {
    const Development dev(2000, 45, 90);
    double previousEnds = 0;
    for (int n : {12, 24, 48}) {
        SCOPED_TRACE(n);
        const auto spline = splineOf(hostsim::makePointCurve(dev.points(n), false));
        double ends = 0;
        const int last = spline->NbKnots() - 2;
        sample(spline, 200, [&](gp_Pnt2d p, int span) {
            if (span == 0 || span == last) ends = std::max(ends, std::abs(p.Y() - dev.height(p.X())));
        });
        if (previousEnds > 0) {
            EXPECT_LT(ends, previousEnds / 12);
        }
        previousEnds = ends;
    }
}

TEST(PointCurve, PassesThroughItsPointsAndIsTheSameCurveWalkedEitherWay) {
    std::vector<Point2D> points;
    std::mt19937 random(15);
    std::uniform_real_distribution<double> step(5, 40);
    double x = 0;
    for (int i = 0; i < 20; ++i, x += step(random)) points.push_back({x, 50 * std::sin(x / 60)});
    const auto forward = splineOf(hostsim::makePointCurve(points, false));
    std::vector<Point2D> reversed(points.rbegin(), points.rend());
    const auto backward = splineOf(hostsim::makePointCurve(reversed, false));
    ASSERT_EQ(forward->NbKnots(), static_cast<int>(points.size()));
    for (int k = 1; k <= forward->NbKnots(); ++k) {
        const gp_Pnt2d p = forward->Value(forward->Knot(k));
        EXPECT_TRUE(near({p.X(), p.Y()}, points[k - 1], 1e-9)) << k;
    }
    // Every point of one lies on the other.
    double apart = 0;
    sample(forward, 20, [&](gp_Pnt2d p, int) {
        Geom2dAPI_ProjectPointOnCurve projection(p, backward);
        apart = std::max(apart, projection.NbPoints() ? projection.LowerDistance() : 1e9);
    });
    EXPECT_LT(apart, 1e-9);
}

// A closed ring through equal steps of a circle: the curve comes back to its start with the same
// first and second derivatives, and strays from the circle as the fourth power of the step.
TEST(PointCurve, ClosedRingJoinsSmoothlyAndFollowsTheCircle) {
    double previous = 0;
    for (int count : {16, 32, 64}) {
        SCOPED_TRACE(count);
        const auto spline = splineOf(hostsim::makePointCurve(circlePoints(10, 20, 250, count, false), true));
        ASSERT_FALSE(spline.IsNull());
        gp_Pnt2d p0, p1;
        gp_Vec2d d0, d1, dd0, dd1;
        spline->D2(spline->FirstParameter(), p0, d0, dd0);
        spline->D2(spline->LastParameter(), p1, d1, dd1);
        EXPECT_LT(p0.Distance(p1), 1e-9);
        EXPECT_LT((d0 - d1).Magnitude(), 1e-9 * d0.Magnitude());
        EXPECT_LT((dd0 - dd1).Magnitude(), 1e-7 * dd0.Magnitude());
        double worst = 0;
        sample(spline, 50, [&](gp_Pnt2d p, int) { worst = std::max(worst, std::abs(p.Distance(gp_Pnt2d(10, 20)) - 250)); });
        if (previous > 0) {
            EXPECT_LT(worst, previous / 12);
        }
        previous = worst;
    }
}

// The same points made into a curve again give the spline made before, while a curve over it is
// alive; points that differ in any bit, or the same points closed, never do: each curve is the
// spline of exactly its own points.
TEST(PointCurve, PointsMadeAgainGiveTheSplineOfExactlyThosePoints) {
    std::vector<Point2D> base;
    for (int i = 0; i < 40; ++i) base.push_back({i * 10.0, 30 * std::sin(i * 0.4)});
    base[5].y = 0.0;
    auto withPoint = [&base](size_t i, Point2D p) {
        std::vector<Point2D> points = base;
        points[i] = p;
        return points;
    };
    const SmartPtr<ICurve2D> first = hostsim::makePointCurve(base, false);
    const struct {
        const char* name;
        std::vector<Point2D> points;
        bool closed;
    } cases[] = {
        {"the same points", base, false},
        {"one coordinate a bit higher", withPoint(17, {base[17].x, std::nextafter(base[17].y, INFINITY)}), false},
        {"a zero of the other sign", withPoint(5, {base[5].x, -0.0}), false},
        {"the same points closed", base, true},
        {"one point fewer", std::vector<Point2D>(base.begin(), base.end() - 1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto made = splineOf(hostsim::makePointCurve(c.points, c.closed));
        std::vector<gp_Pnt2d> through;
        for (const Point2D& p : c.points) through.push_back(gp_Pnt2d(p.x, p.y));
        const auto want = hostsim::interpolatePoints(through, c.closed).curve;
        ASSERT_FALSE(made.IsNull());
        ASSERT_EQ(made->NbPoles(), want->NbPoles());
        int differ = 0;
        for (int i = 1; i <= want->NbPoles(); ++i)
            if (!samePointBits(made->Pole(i), want->Pole(i))) ++differ;
        EXPECT_EQ(differ, 0);
    }
    EXPECT_TRUE(splineOf(first) == splineOf(hostsim::makePointCurve(base, false)));
}

// A point repeated within the tolerance (a millionth of the curve's size) of the one before is one
// point, a hair beyond it two: along either axis, and slantwise, where each side alone is within it
// and the step's length tells (just within, just beyond), and at a very thin slant, where the
// length rounds to the longer side.
TEST(PointCurve, APointWithinTheToleranceOfTheLastIsTheSamePoint) {
    const std::vector<Point2D> base{{0, 0}, {100, 50}, {200, 0}, {300, -50}, {400, 0}};
    const double tol = 1e-6 * 400;
    const struct {
        const char* name;
        double dx, dy;
        bool kept;
    } cases[] = {
        {"along x, within", 0.999 * tol, 0, false},
        {"along x, beyond", 1.001 * tol, 0, true},
        {"along y, within", 0, -0.999 * tol, false},
        {"along y, beyond", 0, -1.001 * tol, true},
        {"slantwise, within", 0.7 * tol, -0.7 * tol, false},
        {"slantwise, beyond", 0.72 * tol, 0.72 * tol, true},
        {"within along x, a hair across", 0.999 * tol, 1e-12 * tol, false},
        {"beyond along x, a hair across", 1.001 * tol, 1e-12 * tol, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // After the first point, at the origin: the step is the offset to the last bit.
        std::vector<Point2D> points = base;
        points.insert(points.begin() + 1, {c.dx, c.dy});
        const auto made = splineOf(hostsim::makePointCurve(points, false));
        ASSERT_FALSE(made.IsNull());
        EXPECT_EQ(made->NbKnots(), static_cast<int>(base.size()) + (c.kept ? 1 : 0));
    }
}

}  // namespace
}  // namespace geometry_test
