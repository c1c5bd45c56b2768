// Walks along and cuts across point curves of a thousand points, as a coordinate table and a
// dimension chain at the highest accuracy ask, against an arc length and crossings worked out here
// by other means: Gauss-Legendre quadrature of the spline's speed span by span, and bisection.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <vector>

// Open CASCADE's headers use the deprecated std::iterator: silenced here, as hostsim/geometry/occt.h does.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <Geom2dConvert_BSplineCurveToBezierCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#pragma GCC diagnostic pop

#include "hostsim/geometry/curve_spans.h"
#include "hostsim/geometry/occt.h"
#include "support/geometry_fixture.h"

namespace geometry_test {
namespace {

// Gauss-Legendre nodes and weights on [-1, 1], from Newton's method on the Legendre polynomial.
struct Quadrature {
    std::vector<double> nodes, weights;
    explicit Quadrature(int n) {
        for (int i = 1; i <= n; ++i) {
            double x = std::cos(M_PI * (i - 0.25) / (n + 0.5)), dp = 0;
            for (int iteration = 0; iteration < 100; ++iteration) {
                double p0 = 1, p1 = x;
                for (int k = 2; k <= n; ++k) {
                    const double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
                    p0 = p1;
                    p1 = p2;
                }
                dp = n * (x * p1 - p0) / (x * x - 1);
                const double step = p1 / dp;
                x -= step;
                if (std::abs(step) < 1e-16) break;
            }
            nodes.push_back(x);
            weights.push_back(2 / ((1 - x * x) * dp * dp));
        }
    }
};

// The spline's own arc length, summed span by span from its knots: each span in eight parts of
// twelve Gauss points, far past double precision for the smooth speed of a cubic.
class ReferenceLength {
public:
    explicit ReferenceLength(SmartPtr<ICurve2D> curve) : rule_(12) {
        const auto pieces = hostsim::curvePieces(curve.get());
        spline_ = pieces.size() == 1 ? Handle(Geom2d_BSplineCurve)::DownCast(pieces[0]) : nullptr;
        if (spline_.IsNull()) return;
        for (int k = 1; k <= spline_->NbKnots(); ++k) knots_.push_back(spline_->Knot(k));
        before_.push_back(0);
        for (size_t k = 0; k + 1 < knots_.size(); ++k)
            before_.push_back(before_.back() + between(knots_[k], knots_[k + 1]));
    }
    bool ok() const { return !spline_.IsNull(); }
    double total() const { return before_.back(); }

    // The point at an arc length from the start: the span from the sums, then Newton's method
    // on the length within it.
    gp_Pnt2d pointAt(double s) const {
        const size_t k = std::min<size_t>(
            static_cast<size_t>(std::upper_bound(before_.begin(), before_.end(), s) - before_.begin()) - 1,
            knots_.size() - 2);
        double u = knots_[k] + (knots_[k + 1] - knots_[k]) * (s - before_[k]) / (before_[k + 1] - before_[k]);
        for (int iteration = 0; iteration < 30; ++iteration) {
            const double step = (before_[k] + between(knots_[k], u) - s) / speed(u);
            u = std::clamp(u - step, knots_[k], knots_[k + 1]);
            if (std::abs(step) < 1e-15 * (knots_.back() - knots_.front())) break;
        }
        return spline_->Value(u);
    }
    // Bisection for the parameter in [lo, hi] where f changes sign.
    template <class F>
    gp_Pnt2d root(double lo, double hi, F f) const {
        const bool rising = f(spline_->Value(hi)) > 0;
        for (int iteration = 0; iteration < 200 && hi - lo > 0; ++iteration) {
            const double mid = (lo + hi) / 2;
            if (mid <= lo || mid >= hi) break;
            ((f(spline_->Value(mid)) > 0) == rising ? hi : lo) = mid;
        }
        return spline_->Value((lo + hi) / 2);
    }
    double first() const { return knots_.front(); }
    double last() const { return knots_.back(); }

private:
    double speed(double u) const {
        gp_Pnt2d p;
        gp_Vec2d d;
        spline_->D1(u, p, d);
        return d.Magnitude();
    }
    double between(double a, double b) const {
        double sum = 0;
        const int parts = 8;
        for (int j = 0; j < parts; ++j) {
            const double lo = a + (b - a) * j / parts, hi = a + (b - a) * (j + 1) / parts;
            for (size_t i = 0; i < rule_.nodes.size(); ++i)
                sum += rule_.weights[i] * (hi - lo) / 2 * speed((lo + hi) / 2 + (hi - lo) / 2 * rule_.nodes[i]);
        }
        return sum;
    }
    Quadrature rule_;
    Handle(Geom2d_BSplineCurve) spline_;
    std::vector<double> knots_, before_;
};

// The top edge of a developed pipe cut at an angle over a girth of 1570 mm, and a ring.
std::vector<Point2D> wave(int count, double sign) {
    std::vector<Point2D> points;
    for (int i = 0; i < count; ++i) {
        const double x = 1570.0 * i / (count - 1);
        points.push_back({x, sign * 240 * std::cos(2 * M_PI * x / 1570.0 + 0.3)});
    }
    return points;
}

// The length, and the point after each of `steps` equal walks from the start (round a closed
// curve past its start), within a millionth of a micrometre of the reference. A curve cut across
// first has its spans before their lengths are measured: its walk and length come out the same.
TEST(DensePointCurve, WalksLandWhereTheArcLengthSays) {
    const struct {
        const char* name;
        SmartPtr<ICurve2D> curve;
        int divisions, steps;
        bool cutFirst;
    } cases[] = {
        {"developed cut, 1000 points, 999 steps", hostsim::makePointCurve(wave(1000, 1), false), 1000, 999, false},
        {"ring of 1000 points, walked round one and a half times",
         hostsim::makePointCurve(circlePoints(300, -200, 500, 1000, false), true), 1000, 1500, false},
        {"developed cut of 997 points cut across, then walked before its length is asked",
         hostsim::makePointCurve(wave(997, 1), false), 1000, 999, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReferenceLength reference(c.curve);
        ASSERT_TRUE(reference.ok());
        const double total = reference.total();
        if (c.cutFirst) {
            EXPECT_EQ(crossings(c.curve, geometry()->MakeLine(700, 0, 90)).size(), 1u);
        } else {
            EXPECT_NEAR(c.curve->GetLength(), total, 1e-12 * total);
        }
        const double step = total / c.divisions;
        Point2D first, last;
        ASSERT_TRUE(hostsim::curveEnds(c.curve.get(), first, last));
        Point2D p = first;
        double worst = 0;
        for (int k = 1; k <= c.steps; ++k) {
            c.curve->MovePointAlong(p.x, p.y, 1, 1, step);
            const gp_Pnt2d want = reference.pointAt(std::fmod(k * step, total));
            worst = std::max(worst, std::hypot(p.x - want.X(), p.y - want.Y()));
        }
        EXPECT_LT(worst, 1e-9);
        if (c.cutFirst) {
            EXPECT_NEAR(c.curve->GetLength(), total, 1e-12 * total);
        }
        // And back by the whole walk: to the start, or round the ring to where the walk began.
        c.curve->MovePointAlong(p.x, p.y, 0, 1, c.steps * step);
        EXPECT_TRUE(near(p, first, 1e-8));
    }
}

// A walk of no length puts a point on its nearest point of the edge: beyond either end, that end;
// on a data point, where two spans meet, the data point. Which end of a span is read off the
// spline depends on how near it is: each is still found when it is the nearest.
TEST(DensePointCurve, AWalkOfNoLengthPutsAPointOnTheEdge) {
    const std::vector<Point2D> points = wave(1000, 1);
    auto edge = hostsim::makePointCurve(points, false);
    Point2D first, last;
    ASSERT_TRUE(hostsim::curveEnds(edge.get(), first, last));
    const struct {
        const char* name;
        Point2D from, want;
    } cases[] = {
        {"before the start", {first.x - 30, first.y - 1}, first},
        {"past the end", {last.x + 30, last.y + 1}, last},
        {"on the first joint", points[1], points[1]},
        {"on a joint midway", points[500], points[500]},
        {"on the last joint", points[998], points[998]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Point2D p = c.from;
        edge->MovePointAlong(p.x, p.y, 1, 1, 0.0);
        EXPECT_TRUE(near(p, c.want, 1e-9));
    }
}

// Station lines and rays across a dense developed edge, and the edge against its mirror: each
// crossing once, in order along the receiver, where bisection on the spline puts it.
TEST(DensePointCurve, CrossingsWhereBisectionPutsThem) {
    auto g = geometry();
    auto edge = hostsim::makePointCurve(wave(1000, 1), false);
    const ReferenceLength reference(edge);
    ASSERT_TRUE(reference.ok());
    double worst = 0;
    for (int i = 0; i <= 1000; ++i) {
        // Every other station falls on a data point, a joint of two spans.
        const double x = 1570.0 * (i % 2 ? i : i + 0.37) / 1000;
        if (x > 1570.0) continue;
        SCOPED_TRACE(x);
        const auto got = crossings(edge, g->MakeLine(x, -500, 90));
        ASSERT_EQ(got.size(), 1u);
        const gp_Pnt2d want = reference.root(reference.first(), reference.last(), [x](gp_Pnt2d p) { return p.X() - x; });
        worst = std::max(worst, std::hypot(got[0].x - want.X(), got[0].y - want.Y()));
    }
    EXPECT_LT(worst, 1e-9);

    // Rays from a point far below, as a cone's development is read on rays from its apex: each
    // meets the edge once; a ray stopping short of it, nowhere.
    const gp_Pnt2d apex(785, -2000);
    worst = 0;
    for (int i = 0; i <= 200; ++i) {
        const double x = 1570.0 * (i + 0.5) / 201;
        SCOPED_TRACE(x);
        const auto got = crossings(edge, g->MakeSegment(apex.X(), apex.Y(), x, 1000));
        ASSERT_EQ(got.size(), 1u);
        const gp_Dir2d d(x - apex.X(), 1000 - apex.Y());
        const gp_Pnt2d want = reference.root(reference.first(), reference.last(), [&](gp_Pnt2d p) {
            return d.X() * (p.Y() - apex.Y()) - d.Y() * (p.X() - apex.X());
        });
        worst = std::max(worst, std::hypot(got[0].x - want.X(), got[0].y - want.Y()));
        EXPECT_TRUE(crossings(edge, g->MakeSegment(apex.X(), apex.Y(), x, -300)).empty());
    }
    EXPECT_LT(worst, 1e-9);

    // The mirror in the x axis meets the edge where it crosses the axis, twice.
    const auto met = crossings(edge, hostsim::makePointCurve(wave(1000, -1), false));
    ASSERT_EQ(met.size(), 2u);
    const double middle = (reference.first() + reference.last()) / 2;
    auto onAxis = [](gp_Pnt2d p) { return p.Y(); };
    const gp_Pnt2d firstWant = reference.root(reference.first(), middle, onAxis);
    const gp_Pnt2d secondWant = reference.root(middle, reference.last(), onAxis);
    EXPECT_TRUE(near(met[0], {firstWant.X(), firstWant.Y()}, 1e-8));
    EXPECT_TRUE(near(met[1], {secondWant.X(), secondWant.Y()}, 1e-8));
}

// A clamped cubic spline over the given knot multiplicities, its poles on a wavy line.
Handle(Geom2d_Curve) splineOfMultiplicities(const std::vector<int>& mults, int seed, int degree = 3) {
    int poles = -degree - 1;
    for (int m : mults) poles += m;
    TColgp_Array1OfPnt2d p(1, poles);
    for (int i = 1; i <= poles; ++i) p(i) = gp_Pnt2d(100 * std::sin(i * 0.9 + seed), 37 * i + 5 * std::cos(i * 1.7));
    TColStd_Array1OfReal k(1, static_cast<int>(mults.size()));
    TColStd_Array1OfInteger m(1, static_cast<int>(mults.size()));
    for (int i = 1; i <= k.Length(); ++i) {
        k(i) = 0.3 + i * 1.1 + 0.05 * std::sin(i * 3.0 + seed);
        m(i) = mults[static_cast<size_t>(i - 1)];
    }
    return new Geom2d_BSplineCurve(p, k, m, degree);
}

// A long spline's points are found without walking its knots from the first: the point must still
// be the spline's own to the last bit (a drawing saved and opened again, and every crossing and
// walk, rely on the same numbers), at its ends, on its knots, between them and just outside. A cut
// through a station or a walk landing on one reads the spline a few last bits off a knot, on
// either side: there too.
TEST(DensePointCurve, PointsFoundDirectlyAreTheSplinesOwnToTheLastBit) {
    struct Case {
        const char* name;
        std::vector<Handle(Geom2d_Curve)> pieces;
    };
    std::vector<Point2D> crowded;
    for (int i = 0; i < 400; ++i) crowded.push_back({std::pow(1.02, i) * 1e-3, std::sin(i * 0.7)});
    std::vector<Point2D> far;
    for (int i = 0; i < 300; ++i) far.push_back({1e5 + i * 3.7, 2e4 + 50 * std::sin(i * 0.3)});
    auto of = [](SmartPtr<ICurve2D> curve) { return hostsim::curvePieces(curve.get()); };
    const Case cases[] = {
        {"developed cut, 1000 points", of(hostsim::makePointCurve(wave(1000, 1), false))},
        {"400 points crowded from micrometres to metres", of(hostsim::makePointCurve(crowded, false))},
        {"300 points a hundred metres out", of(hostsim::makePointCurve(far, false))},
        {"three points", of(hostsim::makePointCurve({{0, 0}, {10, 5}, {20, -3}}, false))},
        {"closed ring of 500 points", of(hostsim::makePointCurve(circlePoints(300, -200, 500, 500, false), true))},
        {"inner knots of one, two and three", {splineOfMultiplicities({4, 1, 2, 3, 1, 3, 2, 4}, 1)}},
        // Other degrees than a point curve's take the scheme's general form.
        {"degree 1", {splineOfMultiplicities({2, 1, 1, 1, 2}, 2, 1)}},
        {"degree 2", {splineOfMultiplicities({3, 1, 2, 1, 3}, 3, 2)}},
        {"degree 5", {splineOfMultiplicities({6, 1, 3, 5, 2, 6}, 4, 5)}},
        {"degree 7", {splineOfMultiplicities({8, 1, 4, 7, 8}, 5, 7)}},
        {"segment", of(geometry()->MakeSegment(0, 0, 3, 4))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Handle(Geom2d_Curve)& piece : c.pieces) {
            const double first = piece->FirstParameter(), last = piece->LastParameter();
            std::vector<double> at{first, last, first - 1e-9 * (last - first), last + 1e-9 * (last - first)};
            if (auto spline = Handle(Geom2d_BSplineCurve)::DownCast(piece))
                for (int k = 1; k <= spline->NbKnots(); ++k) {
                    const double knot = spline->Knot(k);
                    double below = knot, above = knot;
                    for (int ulps = 1; ulps <= 8; ++ulps) {
                        below = std::nextafter(below, -INFINITY);
                        above = std::nextafter(above, INFINITY);
                        at.insert(at.end(), {below, above});
                    }
                    at.push_back(knot);
                    for (double off : {1e-15, 1e-14, 1e-13, 1e-12, 1e-11})
                        at.insert(at.end(), {knot - off * (last - first), knot + off * (last - first)});
                }
            for (int i = 0; i <= 5000; ++i) at.push_back(first + (last - first) * std::fmod(i * 0.6180339887498949, 1.0));
            // The spline read once, as a curve's spans keep it for their walks, reads the same.
            const hostsim::SplineRead read = hostsim::splineRead(piece);
            int differ = 0;
            for (const double u : at) {
                if (!samePointBits(hostsim::pointOn(piece, u), piece->Value(u))) ++differ;
                if (read.flat && !samePointBits(hostsim::pointOn(read, u), piece->Value(u))) ++differ;
            }
            EXPECT_EQ(differ, 0) << "of " << at.size();
        }
    }
}

// A spline's spans are cut by raising its inner knots directly: each span's Bezier arc and ends are
// still those of Open CASCADE's own conversion to the last bit (every walk, crossing and area reads
// them), for point curves and for splines with inner knots of every multiplicity the cut takes.
TEST(DensePointCurve, SpansAreTheBezierConversionsArcsToTheLastBit) {
    auto spline = [](std::vector<int> mults, int seed) { return splineOfMultiplicities(mults, seed); };
    const struct {
        const char* name;
        Handle(Geom2d_Curve) piece;
    } cases[] = {
        {"developed cut, 1000 points", hostsim::curvePieces(hostsim::makePointCurve(wave(1000, 1), false).get())[0]},
        {"two points", hostsim::curvePieces(hostsim::makePointCurve({{0, 0}, {10, 5}}, false).get())[0]},
        {"inner knots of one, two and three", spline({4, 1, 2, 3, 1, 3, 2, 4}, 1)},
        {"one cubic", spline({4, 4}, 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bspline = Handle(Geom2d_BSplineCurve)::DownCast(c.piece);
        ASSERT_FALSE(bspline.IsNull());
        Geom2dConvert_BSplineCurveToBezierCurve arcs(bspline);
        TColStd_Array1OfReal knots(1, arcs.NbArcs() + 1);
        arcs.Knots(knots);
        const hostsim::CurveSpans spans({c.piece});
        ASSERT_EQ(spans.spans().size(), static_cast<size_t>(arcs.NbArcs()));
        int differ = 0;
        for (int a = 1; a <= arcs.NbArcs(); ++a) {
            const hostsim::CurveSpan& span = spans.spans()[static_cast<size_t>(a - 1)];
            ASSERT_TRUE(span.arc.has_value());
            if (std::bit_cast<uint64_t>(span.first) != std::bit_cast<uint64_t>(knots(a)) ||
                std::bit_cast<uint64_t>(span.last) != std::bit_cast<uint64_t>(knots(a + 1)))
                ++differ;
            for (int k = 1; k <= 4; ++k)
                if (!samePointBits(span.arc->poles()[static_cast<size_t>(k - 1)], arcs.Arc(a)->Pole(k))) ++differ;
        }
        EXPECT_EQ(differ, 0) << "of " << arcs.NbArcs() << " arcs";
    }
}

// The same cut for the other degrees it takes (their knots raised as a cubic's, in the general
// form): every arc's control points are the conversion's to the last bit, with inner knots of
// every multiplicity below the degree.
TEST(DensePointCurve, BezierPolesOfOtherDegreesAreTheConversionsToTheLastBit) {
    const struct {
        const char* name;
        Handle(Geom2d_Curve) piece;
        int degree;
    } cases[] = {
        {"degree 1", splineOfMultiplicities({2, 1, 1, 1, 2}, 2, 1), 1},
        {"degree 2", splineOfMultiplicities({3, 1, 2, 1, 3}, 3, 2), 2},
        {"degree 5", splineOfMultiplicities({6, 1, 3, 5, 2, 4, 6}, 4, 5), 5},
        {"degree 7", splineOfMultiplicities({8, 1, 4, 7, 8}, 5, 7), 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bspline = Handle(Geom2d_BSplineCurve)::DownCast(c.piece);
        ASSERT_FALSE(bspline.IsNull());
        Geom2dConvert_BSplineCurveToBezierCurve arcs(bspline);
        const std::vector<gp_Pnt2d> poles = hostsim::clampedBezierPoles(bspline);
        ASSERT_EQ(poles.size(), static_cast<size_t>(c.degree * arcs.NbArcs() + 1));
        int differ = 0;
        for (int a = 1; a <= arcs.NbArcs(); ++a)
            for (int k = 1; k <= c.degree + 1; ++k)
                if (!samePointBits(poles[static_cast<size_t>(c.degree * (a - 1) + k - 1)], arcs.Arc(a)->Pole(k))) ++differ;
        EXPECT_EQ(differ, 0) << "of " << arcs.NbArcs() << " arcs";
    }
}

// The latest long splines' Bezier poles are kept by their bits: a spline cut again, an equal copy
// of it and one with a single pole a last bit off each get their own conversion's poles, to the
// last bit.
TEST(DensePointCurve, BezierPolesKeptForEqualSplinesOnly) {
    const auto original = Handle(Geom2d_BSplineCurve)::DownCast(
        hostsim::curvePieces(hostsim::makePointCurve(wave(1000, 3), false).get())[0]);
    ASSERT_FALSE(original.IsNull());
    const auto copy = Handle(Geom2d_BSplineCurve)::DownCast(original->Copy());
    auto nudged = Handle(Geom2d_BSplineCurve)::DownCast(original->Copy());
    const gp_Pnt2d p = nudged->Pole(500);
    nudged->SetPole(500, gp_Pnt2d(std::nextafter(p.X(), INFINITY), p.Y()));
    auto converted = [](const Handle(Geom2d_BSplineCurve)& spline) {
        Geom2dConvert_BSplineCurveToBezierCurve arcs(spline);
        std::vector<std::pair<uint64_t, uint64_t>> poles;
        for (int a = 1; a <= arcs.NbArcs(); ++a)
            for (int k = a == 1 ? 1 : 2; k <= 4; ++k) {
                const gp_Pnt2d q = arcs.Arc(a)->Pole(k);
                poles.emplace_back(std::bit_cast<uint64_t>(q.X()), std::bit_cast<uint64_t>(q.Y()));
            }
        return poles;
    };
    auto cut = [](const Handle(Geom2d_BSplineCurve)& spline) {
        std::vector<std::pair<uint64_t, uint64_t>> poles;
        for (const gp_Pnt2d& q : hostsim::clampedBezierPoles(spline))
            poles.emplace_back(std::bit_cast<uint64_t>(q.X()), std::bit_cast<uint64_t>(q.Y()));
        return poles;
    };
    const auto own = converted(original), nudgedOwn = converted(nudged);
    ASSERT_NE(own, nudgedOwn);
    const struct {
        const char* name;
        Handle(Geom2d_BSplineCurve) spline;
        const std::vector<std::pair<uint64_t, uint64_t>>& expected;
    } cases[] = {{"first cut", original, own}, {"cut again", original, own}, {"an equal copy", copy, own},
                 {"a pole a last bit off", nudged, nudgedOwn}, {"the first again", original, own},
                 {"the nudged again", nudged, nudgedOwn}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(cut(c.spline) == c.expected);
    }
}

// A cut through a station meets the two spans that join there at their ends, and a walk may start
// from one. A point that is a span's end to the last bit is at distance 0 from that span, at that
// end (the first end before the last), and its nearest point on the curve is on the first span
// that holds it: the station stays exactly where it is.
TEST(DensePointCurve, AStationIsItsSpansEndExactly) {
    const struct {
        const char* name;
        Handle(Geom2d_Curve) piece;
    } cases[] = {
        {"developed cut, 1000 points", hostsim::curvePieces(hostsim::makePointCurve(wave(1000, 1), false).get())[0]},
        {"closed ring of 500 points",
         hostsim::curvePieces(hostsim::makePointCurve(circlePoints(300, -200, 500, 500, false), true).get())[0]},
        {"inner knots of one, two and three", splineOfMultiplicities({4, 1, 2, 3, 1, 3, 2, 4}, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const hostsim::CurveSpans spans({c.piece});
        int wrong = 0, wrongNearest = 0;
        for (size_t k = 0; k < spans.spans().size(); ++k) {
            const hostsim::CurveSpan& span = spans.spans()[k];
            for (const double end : {span.first, span.last}) {
                const gp_Pnt2d p = hostsim::pointOn(c.piece, end);
                double u = NAN;
                const double d = spans.distanceTo(k, p, &u);
                if (d != 0 || std::bit_cast<uint64_t>(u) != std::bit_cast<uint64_t>(end)) ++wrong;
                // The nearest point: the first span along the curve that holds the station.
                const hostsim::SpanStation nearest = spans.nearest(p);
                const gp_Pnt2d q = hostsim::pointOn(c.piece, nearest.parameter);
                if (nearest.distance != 0 || q.X() != p.X() || q.Y() != p.Y() || nearest.span > k) ++wrongNearest;
            }
            // A hair inside the span the point is no end: the search finds it there, off neither end.
            const double inside = std::nextafter(span.first, span.last);
            double u = NAN;
            spans.distanceTo(k, hostsim::pointOn(c.piece, inside), &u);
            EXPECT_NEAR(u, inside, 1e-9 * (span.last - span.first));
        }
        EXPECT_EQ(wrong, 0) << "of " << 2 * spans.spans().size() << " ends";
        EXPECT_EQ(wrongNearest, 0);
    }
}

// A segment's box is taken from its two ends (a cone's table asks for the box of a thousand new
// rays): it must be Open CASCADE's bounding box of the segment to the last bit, whichever way the
// segment runs, however short or far out.
TEST(DensePointCurve, ASegmentsBoxIsTheBoundingBoxOfItsEnds) {
    const struct {
        double x0, y0, x1, y1;
    } segments[] = {
        {0, 0, 3, 4},         {3, 4, 0, 0},           {-1500.25, 700.125, 2300.5, -810.75},
        {10, 5, 10.001, 5},   {1e5, 2e4, 1e5, 2e4 + 0.37}, {0.1, 0.2, 0.30000000000000004, -0.7},
        {785, -2000, 1570, 1000}, {-3, -3, -1e-3, -2.9999},
    };
    for (const auto& seg : segments) {
        SCOPED_TRACE(::testing::Message() << seg.x0 << ", " << seg.y0 << " to " << seg.x1 << ", " << seg.y1);
        const auto pieces = hostsim::curvePieces(geometry()->MakeSegment(seg.x0, seg.y0, seg.x1, seg.y1).get());
        ASSERT_EQ(pieces.size(), 1u);
        const hostsim::CurveSpans spans(pieces);
        ASSERT_EQ(spans.spans().size(), 1u);
        Bnd_Box2d box;
        BndLib_Add2dCurve::Add(pieces[0], 0.0, box);
        double x0, y0, x1, y1;
        box.Get(x0, y0, x1, y1);
        const hostsim::SpanBox& got = spans.spans()[0].box;
        EXPECT_EQ(std::bit_cast<uint64_t>(got.x0), std::bit_cast<uint64_t>(x0));
        EXPECT_EQ(std::bit_cast<uint64_t>(got.y0), std::bit_cast<uint64_t>(y0));
        EXPECT_EQ(std::bit_cast<uint64_t>(got.x1), std::bit_cast<uint64_t>(x1));
        EXPECT_EQ(std::bit_cast<uint64_t>(got.y1), std::bit_cast<uint64_t>(y1));
    }
}

}  // namespace
}  // namespace geometry_test
