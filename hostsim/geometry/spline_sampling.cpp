// A spline piece sampled for a picture, and read at the start of a span as Open CASCADE's adaptor
// reads it; see spline_sampling.h.
#include "spline_sampling.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace hostsim {

namespace {

// Boehm's scheme on a span's degree + 1 poles (x and y side by side, `value`) and on the same terms
// without their signs (`size`): the first pass turns the poles into divided differences,
// independent of u, the second sums them out at u. The order and form of every operation are
// those of Open CASCADE's own (a difference times the reciprocal of its knot span, 0 over a span of
// none; each sum a product added to what stands there), so the point comes out to the last bit as
// its adaptor's. `knots` are the span's 2 * degree knots around it.
// The loops are laid out whole (a picture's curve reads a span's start at every knot): the same
// operations in the same order.
template <int Degree>
SpanStart boehm(const double* knots, const gp_Pnt2d* poles, double u) {
    std::array<double, 2 * (Degree + 1)> value, size;
#pragma GCC unroll 4
    for (int j = 0; j <= Degree; ++j) {
        value[2 * j] = poles[j].X();
        value[2 * j + 1] = poles[j].Y();
        size[2 * j] = std::abs(poles[j].X());
        size[2 * j + 1] = std::abs(poles[j].Y());
    }
#pragma GCC unroll 4
    for (int k = 0; k < Degree; ++k)
#pragma GCC unroll 4
        for (int j = Degree; j > k; --j) {
            const double hi = knots[j + Degree - 1 - k], lo = knots[j - 1];
            const double reciprocal = hi == lo ? 0.0 : 1.0 / (hi - lo);
#pragma GCC unroll 2
            for (int c = 2 * j; c < 2 * j + 2; ++c) {
                value[c] = (value[c] - value[c - 2]) * reciprocal;
                size[c] = (size[c] + size[c - 2]) * std::abs(reciprocal);
            }
        }
#pragma GCC unroll 4
    for (int k = 0; k < Degree; ++k) {
        const double t = u - knots[k];
#pragma GCC unroll 4
        for (int j = k; j >= 0; --j)
#pragma GCC unroll 2
            for (int c = 2 * j; c < 2 * j + 2; ++c) {
                value[c] = value[c + 2] * t + value[c];
                size[c] = size[c + 2] * std::abs(t) + size[c];
            }
    }
    // The derivatives from their terms: the k-th times degree! / (degree - k)!.
    SpanStart s;
    s.point = gp_Pnt2d(value[0], value[1]);
    if constexpr (Degree >= 2) {
        constexpr double second = Degree * (Degree - 1);
        s.second = gp_Vec2d(value[4] * second, value[5] * second);
        s.secondSize = (size[4] + size[5]) * second;
    }
    if constexpr (Degree >= 3) {
        constexpr double third = Degree * (Degree - 1) * (Degree - 2);
        s.third = gp_Vec2d(value[6] * third, value[7] * third);
        s.thirdSize = (size[6] + size[7]) * third;
    }
    return s;
}

}  // namespace

std::optional<SpanStart> spanStart(const Geom2d_BSplineCurve& spline, double u) {
    const int degree = spline.Degree();
    if (spline.IsRational() || spline.IsPeriodic() || degree > 3 || degree < 1) return std::nullopt;
    // The span as the adaptor finds it: the last knot at or below u (a knot repeated: its last
    // copy), kept to the spline's first and last span; its 2 * degree knots around it and its
    // degree + 1 poles.
    const TColStd_Array1OfReal& flat = spline.KnotSequence();
    const double* begin = &flat.First();
    const double* end = begin + flat.Length();
    const int i = std::clamp(static_cast<int>(std::upper_bound(begin, end, u) - begin), degree + 1,
                             flat.Length() - degree - 1);
    const double* knots = begin + (i - degree);
    const gp_Pnt2d* poles = &spline.Poles().First() + (i - degree - 1);
    switch (degree) {
    case 1: return boehm<1>(knots, poles, u);
    case 2: return boehm<2>(knots, poles, u);
    default: return boehm<3>(knots, poles, u);
    }
}

namespace {

// The steps a span of length h (in the parameter) takes for its largest second derivative `bend`.
int stepsFor(double h, double bend, double tolerance) {
    const double n = std::ceil(h * std::sqrt(bend / (8.0 * tolerance)));
    return std::isfinite(n) ? static_cast<int>(std::clamp(n, 1.0, 10000.0)) : 1;
}

// The steps of the span [a, b] from the adaptor's derivatives at its middle: the second
// derivative is linear along the span (the third constant), so its largest length is at an end.
int stepsByAdaptor(const Geom2dAdaptor_Curve& along, double a, double b, double tolerance) {
    gp_Pnt2d p;
    gp_Vec2d d1, d2, d3;
    along.D3((a + b) / 2, p, d1, d2, d3);
    const double half = (b - a) / 2;
    return stepsFor(b - a, std::max((d2 - d3 * half).Magnitude(), (d2 + d3 * half).Magnitude()), tolerance);
}

// The same from the derivatives at the span's start, where they tell it for sure: the largest
// second derivative found there and the adaptor's differ by their roundings, far below the slack
// allowed each (a ten-billionth of the size of their terms), and the steps are taken only where
// every length within the slack gives the same count. Elsewhere (a count on the edge of the next,
// one in 10,000 spans) the adaptor is asked.
int stepsFromStart(const SpanStart& start, const Geom2dAdaptor_Curve& along, double a, double b, double tolerance) {
    const double h = b - a;
    const double bend = std::max(start.second.Magnitude(), (start.second + start.third * h).Magnitude());
    const double slack = 1e-10 * (start.secondSize + start.thirdSize * h);
    const double least = h * std::sqrt(std::max(0.0, bend - slack) / (8.0 * tolerance)) * (1 - 1e-12);
    const double most = h * std::sqrt((bend + slack) / (8.0 * tolerance)) * (1 + 1e-12);
    auto steps = [](double n) { return static_cast<int>(std::clamp(std::ceil(n), 1.0, 10000.0)); };
    if (std::isfinite(least) && std::isfinite(most) && steps(least) == steps(most)) return steps(least);
    return stepsByAdaptor(along, a, b, tolerance);
}

}  // namespace

void sampleSplinePiece(const Geom2d_BSplineCurve& spline, const Geom2dAdaptor_Curve& along, double u0, double u1,
                       double tolerance, std::vector<vtapi::Point2D>& points) {
    std::vector<double> breaks{u0};
    for (const double knot : spline.Knots())
        if (knot > u0 && knot < u1) breaks.push_back(knot);
    breaks.push_back(u1);
    auto add = [&](double u) {
        const gp_Pnt2d p = along.Value(u);
        points.push_back({p.X(), p.Y()});
    };
    // The piece's ends are read by the adaptor (it reads them on the spline itself, not through a
    // span's polynomial), and every point inside a span; a knot inside the piece, where one span
    // ends and the next starts, is read as the adaptor reads it, from the next span's start, which
    // also tells that span's steps.
    add(u0);
    std::optional<SpanStart> start = spanStart(spline, u0);
    for (size_t i = 0; i + 1 < breaks.size(); ++i) {
        const double a = breaks[i], b = breaks[i + 1];
        const int count = start ? stepsFromStart(*start, along, a, b, tolerance) : stepsByAdaptor(along, a, b, tolerance);
        for (int k = 1; k < count; ++k) add(a + (b - a) * k / count);
        if (i + 2 == breaks.size()) {
            add(b);
            break;
        }
        start = spanStart(spline, b);
        if (start && start->point.X() != 0 && start->point.Y() != 0)
            points.push_back({start->point.X(), start->point.Y()});
        else
            add(b);
    }
}

}  // namespace hostsim
