// A picture's spline sampled without rebuilding the adaptor's polynomial at every span must give
// the very points the adaptor gives: the saved pictures are compared byte for byte, and the clash
// test that places the dimension figures reads the same points.
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "hostsim/geometry/occt.h"
#include "hostsim/geometry/spline_sampling.h"
#include "support/geometry_fixture.h"

namespace geometry_test {
namespace {

// The sampling as the picture did it before, every point and every span's derivatives read
// through the adaptor.
std::vector<Point2D> sampledThroughAdaptor(const Geom2d_BSplineCurve& spline, const Geom2dAdaptor_Curve& along,
                                           double u0, double u1, double tolerance) {
    std::vector<double> breaks{u0};
    for (int k = 1; k <= spline.NbKnots(); ++k)
        if (spline.Knot(k) > u0 && spline.Knot(k) < u1) breaks.push_back(spline.Knot(k));
    breaks.push_back(u1);
    std::vector<Point2D> points;
    auto add = [&](double u) {
        const gp_Pnt2d p = along.Value(u);
        points.push_back({p.X(), p.Y()});
    };
    add(u0);
    for (size_t i = 0; i + 1 < breaks.size(); ++i) {
        const double a = breaks[i], b = breaks[i + 1];
        gp_Pnt2d p;
        gp_Vec2d d1, d2, d3;
        along.D3((a + b) / 2, p, d1, d2, d3);
        const double half = (b - a) / 2;
        const double bend = std::max((d2 - d3 * half).Magnitude(), (d2 + d3 * half).Magnitude());
        const double n = std::ceil((b - a) * std::sqrt(bend / (8.0 * tolerance)));
        const int count = std::isfinite(n) ? static_cast<int>(std::clamp(n, 1.0, 10000.0)) : 1;
        for (int k = 1; k < count; ++k) add(a + (b - a) * k / count);
        add(b);
    }
    return points;
}

// A spline of the given degree through random poles, its knots and their multiplicities as asked.
Handle(Geom2d_BSplineCurve) randomSpline(std::mt19937_64& rng, int degree, int knots, bool repeatedKnots,
                                         bool evenKnots, bool wholePoles) {
    std::uniform_real_distribution<double> unit(-1, 1);
    std::vector<int> mults(static_cast<size_t>(knots), 1);
    if (repeatedKnots)
        for (size_t i = 1; i + 1 < mults.size(); ++i) mults[i] = 1 + static_cast<int>(rng() % static_cast<uint64_t>(degree));
    mults.front() = mults.back() = degree + 1;
    int poles = -degree - 1;
    for (int m : mults) poles += m;
    const double scale = std::pow(10.0, static_cast<int>(rng() % 6) - 2), offset = 1000 * unit(rng);
    TColgp_Array1OfPnt2d p(1, poles);
    for (int i = 1; i <= poles; ++i) {
        double x = offset + scale * (i + unit(rng)), y = scale * 3 * unit(rng);
        if (wholePoles) x = std::round(x), y = std::round(y);  // points on the axes, coordinates of 0
        p(i) = gp_Pnt2d(x, y);
    }
    TColStd_Array1OfReal k(1, knots);
    TColStd_Array1OfInteger m(1, knots);
    double t = 100 * unit(rng);
    for (int i = 1; i <= knots; ++i) {
        k(i) = t;
        t += evenKnots ? 1.0 : std::exp(3 * unit(rng));
        m(i) = mults[static_cast<size_t>(i - 1)];
    }
    return new Geom2d_BSplineCurve(p, k, m, degree);
}

// A knot's point worked at the start of its span is the adaptor's there to the last bit, whatever
// span the adaptor read before: on point curves (a thousand points, crowded, far out) and on random
// splines of degree 1 to 3 with inner knots of every multiplicity, even and uneven, whole poles too.
TEST(SplineSampling, AKnotsPointIsTheAdaptorsToTheLastBit) {
    std::vector<Point2D> wave, crowded, far;
    for (int i = 0; i < 1000; ++i) wave.push_back({1570.0 * i / 999, 240 * std::cos(2 * M_PI * i / 999 + 0.3)});
    for (int i = 0; i < 400; ++i) crowded.push_back({std::pow(1.02, i) * 1e-3, std::sin(i * 0.7)});
    for (int i = 0; i < 300; ++i) far.push_back({1e5 + i * 3.7, 2e4 + 50 * std::sin(i * 0.3)});
    std::vector<Handle(Geom2d_BSplineCurve)> splines;
    for (const auto* points : {&wave, &crowded, &far})
        splines.push_back(Handle(Geom2d_BSplineCurve)::DownCast(hostsim::curvePieces(hostsim::makePointCurve(*points, false).get())[0]));
    std::mt19937_64 rng(46);
    for (int i = 0; i < 600; ++i)
        splines.push_back(randomSpline(rng, 1 + i % 3, 2 + static_cast<int>(rng() % 40), i % 4 == 0, i % 5 == 0, i % 7 == 0));
    int knots = 0, differ = 0, zeros = 0;
    for (const Handle(Geom2d_BSplineCurve)& spline : splines) {
        ASSERT_FALSE(spline.IsNull());
        const Geom2dAdaptor_Curve along(spline);
        for (int k = 2; k < spline->NbKnots(); ++k) {
            // The adaptor left on another span first: the span before, or one far off.
            const double before = (spline->Knot(k - 1) + spline->Knot(k)) / 2;
            along.Value(k % 2 ? before : spline->FirstParameter() + 0.3 * (spline->LastParameter() - spline->FirstParameter()));
            const gp_Pnt2d want = along.Value(spline->Knot(k));
            const auto start = hostsim::spanStart(*spline, spline->Knot(k));
            ASSERT_TRUE(start);
            ++knots;
            if (start->point.X() == 0 || start->point.Y() == 0) {
                ++zeros;  // read through the adaptor by the sampling
                continue;
            }
            if (!samePointBits(start->point, want)) ++differ;
        }
    }
    EXPECT_EQ(differ, 0) << "of " << knots << " knots";
    EXPECT_GT(zeros, 0) << "whole poles put knots on the axes";
    // Nothing to read for the curves the adaptor reads otherwise.
    TColgp_Array1OfPnt2d poles(1, 3);
    poles(1) = gp_Pnt2d(0, 0), poles(2) = gp_Pnt2d(1, 1), poles(3) = gp_Pnt2d(2, 0);
    TColStd_Array1OfReal weights(1, 3), knotsOf(1, 2);
    weights(1) = 1, weights(2) = 0.5, weights(3) = 1;
    knotsOf(1) = 0, knotsOf(2) = 1;
    TColStd_Array1OfInteger mults(1, 2);
    mults(1) = mults(2) = 3;
    EXPECT_FALSE(hostsim::spanStart(Geom2d_BSplineCurve(poles, weights, knotsOf, mults, 2), 0.5));
}

// The sampled points, to the last bit and in number, are those of the sampling through the adaptor
// alone: whole and trimmed pieces, at the tolerances a picture asks (a fragment full size, a
// drawing at 1:10 and 2:1) and finer ones where spans take many steps, up to the 10,000 at most,
// and straight pieces that take one.
TEST(SplineSampling, PointsAreTheAdaptorsToTheLastBit) {
    std::vector<Point2D> wave, line;
    for (int i = 0; i < 1000; ++i) wave.push_back({1570.0 * i / 999, 240 * std::cos(2 * M_PI * i / 999 + 0.3)});
    for (int i = 0; i < 50; ++i) line.push_back({3.0 * i, 2.0 * i});
    std::vector<Handle(Geom2d_Curve)> pieces;
    for (const auto* points : {&wave, &line})
        pieces.push_back(hostsim::curvePieces(hostsim::makePointCurve(*points, false).get())[0]);
    std::mt19937_64 rng(1046);
    for (int i = 0; i < 150; ++i) {
        Handle(Geom2d_BSplineCurve) spline =
            randomSpline(rng, 1 + i % 3, 2 + static_cast<int>(rng() % 30), i % 4 == 0, i % 5 == 0, i % 7 == 0);
        const double first = spline->FirstParameter(), last = spline->LastParameter();
        if (i % 3 == 0)
            pieces.push_back(new Geom2d_TrimmedCurve(spline, first + 0.37 * (last - first) / spline->NbKnots(),
                                                     last - 0.61 * (last - first) / spline->NbKnots()));
        else
            pieces.push_back(spline);
    }
    int runs = 0, differ = 0, manySteps = 0;
    for (const Handle(Geom2d_Curve)& piece : pieces) {
        Handle(Geom2d_Curve) basis = piece;
        if (auto trimmed = Handle(Geom2d_TrimmedCurve)::DownCast(piece); !trimmed.IsNull()) basis = trimmed->BasisCurve();
        const auto spline = Handle(Geom2d_BSplineCurve)::DownCast(basis);
        ASSERT_FALSE(spline.IsNull());
        const double u0 = piece->FirstParameter(), u1 = piece->LastParameter();
        for (double tolerance : {0.01, 0.1, 0.005, 1e-4, 1e-6, 1e-12}) {
            if (tolerance < 1e-4 && spline->NbKnots() > 3) continue;  // thousands of steps a span
            const Geom2dAdaptor_Curve plainAlong(piece), fastAlong(piece);
            const std::vector<Point2D> want = sampledThroughAdaptor(*spline, plainAlong, u0, u1, tolerance);
            std::vector<Point2D> got;
            hostsim::sampleSplinePiece(*spline, fastAlong, u0, u1, tolerance, got);
            ++runs;
            bool same = got.size() == want.size();
            for (size_t i = 0; same && i < got.size(); ++i)
                same = sameBits(got[i].x, want[i].x) && sameBits(got[i].y, want[i].y);
            if (!same) ++differ;
            if (want.size() > 4 * static_cast<size_t>(spline->NbKnots())) ++manySteps;
        }
    }
    EXPECT_EQ(differ, 0) << "of " << runs << " samplings";
    EXPECT_GT(manySteps, runs / 4) << "fine tolerances take many steps a span";
}

}  // namespace
}  // namespace geometry_test
