// The short cuts a walk along a long edge takes at every step: the nearest point found down the
// span tree, the lengths' speeds four at a time, and the roots kept in a short list in place. Each
// must give what the plain way gives, to the last bit.
#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "hostsim/geometry/cubic_arc.h"
#include "hostsim/geometry/curve_spans.h"
#include "hostsim/geometry/occt.h"
#include "hostsim/geometry/small_list.h"
#include "support/geometry_fixture.h"

namespace geometry_test {
namespace {

// The top edge of a developed pipe cut at an angle, as a coordinate table walks it.
std::vector<Point2D> developedCut(int count) {
    std::vector<Point2D> points;
    for (int i = 0; i < count; ++i) {
        const double x = 1570.0 * i / (count - 1);
        points.push_back({x, 240 * std::cos(2 * M_PI * x / 1570.0 + 0.3)});
    }
    return points;
}

// The nearest point over the tree is the one every span's own search gives, the nearest first and
// of equally near ones the first along the curve: for points on the edge (as a walk hands each
// step's point to the next), on the joints of spans (where two spans give the same point), a
// hair and a few millimetres off it, and far away on either side.
TEST(WalkSearch, NearestPointDownTheTreeIsTheNearestOfEverySpan) {
    const std::vector<Point2D> points = developedCut(401);
    const auto curves = {hostsim::makePointCurve(points, false),
                         hostsim::makePointCurve(circlePoints(300, -200, 500, 300, false), true)};
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (const auto& curve : curves) {
        const std::vector<Handle(Geom2d_Curve)> pieces = hostsim::curvePieces(curve.get());
        const hostsim::CurveSpans spans(pieces);
        ASSERT_GT(spans.spans().size(), 100u);
        std::vector<gp_Pnt2d> asked;
        for (const hostsim::CurveSpan& s : spans.spans()) {
            const Handle(Geom2d_Curve)& piece = pieces[s.piece];
            asked.push_back(hostsim::pointOn(piece, s.first));
            const gp_Pnt2d inside = hostsim::pointOn(piece, s.first + unit(random) * (s.last - s.first));
            asked.push_back(inside);
            for (const double off : {1e-12, 1e-7, 3.0})
                asked.push_back(gp_Pnt2d(inside.X() + off * (unit(random) - 0.5), inside.Y() + off));
        }
        for (const double far : {-5000.0, 5000.0}) asked.push_back(gp_Pnt2d(far, far / 3));
        for (const gp_Pnt2d& p : asked) {
            hostsim::SpanStation want;
            for (size_t k = 0; k < spans.spans().size(); ++k) {
                double u = 0;
                const double d = spans.distanceTo(k, p, &u);
                if (d < want.distance) want = {k, u, d};
            }
            const hostsim::SpanStation got = spans.nearest(p);
            SCOPED_TRACE(::testing::Message() << "point " << p.X() << " " << p.Y());
            ASSERT_EQ(got.span, want.span);
            ASSERT_TRUE(sameBits(got.parameter, want.parameter)) << got.parameter << " " << want.parameter;
            ASSERT_TRUE(sameBits(got.distance, want.distance)) << got.distance << " " << want.distance;
        }
    }
}

// A cubic's lengths come out the same to the last bit whether its speeds are worked four or two at
// a time: whole arcs, stretches from the start (a walk's station), short Newton steps down to a
// last bit, on a development edge's span far from the origin, a long flat one, a tiny one and
// one bent back nearly to a cusp (its speed dips near zero, where stretches are halved again),
// and every span of two curves whole. On a processor without the room for four both are two at a
// time.
TEST(WalkSearch, LengthsFourSpeedsAtATimeAreTheSameAsTwo) {
    const std::array<std::array<gp_Pnt2d, 4>, 4> arcs{{
        {gp_Pnt2d(1234.5678, -240.125), gp_Pnt2d(1236.1, -239.7), gp_Pnt2d(1237.91, -238.02), gp_Pnt2d(1239.3333, -237.5)},
        {gp_Pnt2d(0, 0), gp_Pnt2d(1000, 1), gp_Pnt2d(2000, -1), gp_Pnt2d(3000, 0)},
        {gp_Pnt2d(1e-6, 2e-6), gp_Pnt2d(3e-6, 2.5e-6), gp_Pnt2d(4e-6, 1e-6), gp_Pnt2d(6e-6, 0)},
        {gp_Pnt2d(0, 0), gp_Pnt2d(10, 10), gp_Pnt2d(0.5, 10), gp_Pnt2d(10, 0)},
    }};
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (const auto& poles : arcs) {
        const hostsim::CubicArc arc(poles);
        std::vector<std::array<double, 2>> stretches{{0, 1}, {0, 0.5}, {0.5, 1}, {0.25, std::nextafter(0.25, 1.0)}};
        for (int i = 0; i < 200; ++i) {
            const double a = unit(random), b = unit(random);
            stretches.push_back({0, a});
            stretches.push_back({std::min(a, b), std::max(a, b)});
            stretches.push_back({a, std::min(1.0, a + 1e-9 * b)});
        }
        for (const auto& [t0, t1] : stretches) {
            SCOPED_TRACE(::testing::Message() << "arc from " << poles[0].X() << " stretch " << t0 << " " << t1);
            const double byFours = arc.length(t0, t1), byTwos = arc.length(t0, t1, true);
            ASSERT_TRUE(sameBits(byFours, byTwos)) << byFours << " " << byTwos;
        }
    }
    // A whole arc's length, as a curve measures each of its spans, takes the speeds' factors worked
    // once for every arc: every span of a developed edge, and of a ring, the same either way.
    for (const auto& curve : {hostsim::makePointCurve(developedCut(401), false),
                              hostsim::makePointCurve(circlePoints(300, -200, 500, 300, false), true)}) {
        const hostsim::CurveSpans spans(hostsim::curvePieces(curve.get()));
        ASSERT_GT(spans.spans().size(), 100u);
        for (const hostsim::CurveSpan& s : spans.spans()) {
            const double byFours = s.arc->length(0, 1), byTwos = s.arc->length(0, 1, true);
            ASSERT_TRUE(sameBits(byFours, byTwos)) << byFours << " " << byTwos;
        }
    }
}

// A span whose speed falls to naught inside it (a cusp, here at its middle) has a length from
// either side of the cusp to the other: the sum of the two sides' own (which end on the cusp and
// settle) to a billionth of a micrometre, found in a moment, where its halving once went on
// without end.
TEST(WalkSearch, ALengthAcrossACuspEnds) {
    const hostsim::CubicArc arc({gp_Pnt2d(0, 0), gp_Pnt2d(10, 10), gp_Pnt2d(0, 10), gp_Pnt2d(10, 0)});
    const std::array<std::array<double, 2>, 4> stretches{{{0.5 - 1e-6, 0.5 + 1e-7}, {0.1, 0.5 + 1e-9}, {0.3, 0.7}, {0.0, 1.0}}};
    for (const auto& [t0, t1] : stretches) {
        SCOPED_TRACE(::testing::Message() << "stretch " << t0 << " " << t1);
        const double across = arc.length(t0, t1), sides = arc.length(t0, 0.5) + arc.length(0.5, t1);
        EXPECT_NEAR(across, sides, 1e-12);
    }
}

// The list keeps what a vector keeps, when entries are dropped from its end whether they stood in
// place or had spilled to the heap, and when it grows again after.
TEST(WalkSearch, ShortListTruncatedKeepsItsFirstEntries) {
    for (size_t pushed = 0; pushed <= 12; ++pushed)
        for (size_t kept = 0; kept <= pushed; ++kept) {
            SCOPED_TRACE(::testing::Message() << pushed << " pushed, " << kept << " kept");
            hostsim::SmallList<double, 4> list;
            std::vector<double> want;
            for (size_t i = 0; i < pushed; ++i) {
                list.push_back(0.5 + static_cast<double>(i));
                want.push_back(0.5 + static_cast<double>(i));
            }
            list.truncate(kept);
            want.resize(kept);
            for (size_t i = 0; i < 6; ++i) {
                list.push_back(100.0 + static_cast<double>(i));
                want.push_back(100.0 + static_cast<double>(i));
            }
            ASSERT_EQ(std::vector<double>(list.begin(), list.end()), want);
        }
}

}  // namespace
}  // namespace geometry_test
