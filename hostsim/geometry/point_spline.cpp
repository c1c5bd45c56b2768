// The interpolating cubic of the stand-in's point curves.
//
// Ends: free ends (no curvature at the first and last point) bend a developed cut wrongly over its
// first and last steps, by millimetres on a large pipe at the usual twelve points a turn; with
// not-a-knot ends the first two and the last two steps are each one cubic, so the error falls as
// the fourth power of the step over the whole curve. A closed curve is periodic instead.
//
// Parameter: the developed points of a cut come at equal steps of the developed length. In one
// step per point the developed length is exactly linear and the cubic follows the cut as closely
// as the steps allow; in chord length the steep stretches get longer steps than the flat ones and
// the curve strays by several millimetres (a D 2000 pipe cut at 45 degrees with the seam at
// 90 degrees: 6.6 mm against 1.1 mm). Points at unequal steps, as a hand-made outline has them,
// are the opposite case: equal steps there make the curve wave between the points, and chord
// length is right. The points say which case they are: a cubic that fits them well has small
// jumps of its third derivative at the knots (the jumps are what an interpolating cubic's error
// is made of). So the spline is solved in equal steps, in centripetal steps and in chord length,
// and keeps the one with the smallest jumps.
//
// Each solve is one tridiagonal system (cyclic for a closed curve): linear in the number of points.
#include "point_spline.h"

#include <algorithm>
#include <cmath>

#include <gp_XY.hxx>

namespace hostsim {

namespace {

// Solves a[i] x[i-1] + b[i] x[i] + c[i] x[i+1] = r[i] (a[0] and c[n-1] unused). The systems here
// are diagonally dominant, so no pivoting is needed.
template <class T>
std::vector<T> solveTridiagonal(const std::vector<double>& a, std::vector<double> b, const std::vector<double>& c,
                                std::vector<T> r) {
    const size_t n = b.size();
    for (size_t i = 1; i < n; ++i) {
        const double w = a[i] / b[i - 1];
        b[i] -= w * c[i - 1];
        r[i] = r[i] - r[i - 1] * w;
    }
    std::vector<T> x(n);
    x[n - 1] = r[n - 1] / b[n - 1];
    for (size_t i = n - 1; i-- > 0;) x[i] = (r[i] - x[i + 1] * c[i]) / b[i];
    return x;
}

// The points' chords, each once for the three parameters, and their sum in order along the points.
struct Chords {
    std::vector<double> each;
    double total = 0;
};

Chords chordsOf(const std::vector<gp_XY>& P) {
    Chords chords;
    chords.each.resize(P.size() - 1);
    for (size_t i = 0; i + 1 < P.size(); ++i) {
        chords.each[i] = (P[i + 1] - P[i]).Modulus();
        chords.total += chords.each[i];
    }
    return chords;
}

// The steps of the parameter between neighbouring points (n of them: a closed curve's last step
// runs back to its first point), scaled so that they add up to the total chord length.
std::vector<double> stepsOf(const Chords& chords, SplineParameter parameter) {
    const size_t n = chords.each.size();
    std::vector<double> h(n);
    double total = 0;
    for (size_t i = 0; i < n; ++i) {
        const double chord = chords.each[i];
        switch (parameter) {
        case SplineParameter::EqualSteps: h[i] = 1.0; break;
        case SplineParameter::Centripetal: h[i] = std::sqrt(chord); break;
        case SplineParameter::ChordLength: h[i] = chord; break;
        }
        total += h[i];
    }
    const double scale = chords.total / total;
    for (double& step : h) step *= scale;
    return h;
}

// First derivatives at the points of the C2 cubic with not-a-knot ends (P[0..n], n >= 1).
std::vector<gp_XY> openSlopes(const std::vector<gp_XY>& P, const std::vector<double>& h) {
    const size_t n = h.size();
    std::vector<gp_XY> d(n), m(n + 1);
    for (size_t i = 0; i < n; ++i) d[i] = (P[i + 1] - P[i]) / h[i];
    if (n == 1) {
        m[0] = m[1] = d[0];
        return m;
    }
    if (n == 2) {  // three points: the one parabola through them
        const gp_XY c = (d[1] - d[0]) / (h[0] + h[1]);
        m[0] = d[0] - c * h[0];
        m[1] = d[0] + c * h[0];
        m[2] = d[1] + c * h[1];
        return m;
    }
    // Continuity of the second derivative at the inner points 1..n-1 ...
    auto inner = [&](size_t i) { return (d[i - 1] * h[i] + d[i] * h[i - 1]) * 3.0; };
    // ... and no jump of the third derivative at points 1 and n-1 (the end rows).
    const gp_XY r0 = (d[0] * ((h[0] + 2 * (h[0] + h[1])) * h[1]) + d[1] * (h[0] * h[0])) / (h[0] + h[1]);
    const gp_XY rn = (d[n - 2] * (h[n - 1] * h[n - 1]) + d[n - 1] * ((2 * (h[n - 2] + h[n - 1]) + h[n - 1]) * h[n - 2])) /
                     (h[n - 2] + h[n - 1]);
    // The end rows are subtracted from their neighbours, which leaves a diagonally dominant system
    // in the inner slopes only.
    const size_t k = n - 1;
    std::vector<double> a(k), b(k), c(k);
    std::vector<gp_XY> r(k);
    for (size_t j = 0; j < k; ++j) {
        const size_t i = j + 1;
        a[j] = h[i];
        b[j] = 2 * (h[i - 1] + h[i]);
        c[j] = h[i - 1];
        r[j] = inner(i);
    }
    b[0] -= h[0] + h[1];
    r[0] = r[0] - r0;
    b[k - 1] -= h[n - 2] + h[n - 1];
    r[k - 1] = r[k - 1] - rn;
    const std::vector<gp_XY> x = solveTridiagonal(a, std::move(b), c, std::move(r));
    std::copy(x.begin(), x.end(), m.begin() + 1);
    m[0] = (r0 - m[1] * (h[0] + h[1])) / h[1];
    m[n] = (rn - m[n - 1] * (h[n - 2] + h[n - 1])) / h[n - 2];
    return m;
}

// First derivatives of the periodic C2 cubic (P[n] == P[0], n >= 3); m[n] repeats m[0].
std::vector<gp_XY> closedSlopes(const std::vector<gp_XY>& P, const std::vector<double>& h) {
    const size_t n = h.size();
    std::vector<gp_XY> d(n);
    for (size_t i = 0; i < n; ++i) d[i] = (P[i + 1] - P[i]) / h[i];
    std::vector<double> a(n), b(n), c(n);
    std::vector<gp_XY> r(n);
    for (size_t i = 0; i < n; ++i) {
        const size_t before = (i + n - 1) % n;
        a[i] = h[i];
        b[i] = 2 * (h[before] + h[i]);
        c[i] = h[before];
        r[i] = (d[before] * h[i] + d[i] * h[before]) * 3.0;
    }
    // The corners a[0] (on m[n-1]) and c[n-1] (on m[0]) are taken out as a rank-one correction.
    const double gamma = -b[0], corner0 = a[0], cornerN = c[n - 1];
    std::vector<double> bb = b;
    bb[0] -= gamma;
    bb[n - 1] -= cornerN * corner0 / gamma;
    const std::vector<gp_XY> x = solveTridiagonal(a, bb, c, std::move(r));
    std::vector<double> u(n, 0.0);
    u[0] = gamma;
    u[n - 1] = cornerN;
    const std::vector<double> z = solveTridiagonal(a, std::move(bb), c, std::move(u));
    const gp_XY factor = (x[0] + x[n - 1] * (corner0 / gamma)) / (1.0 + z[0] + corner0 * z[n - 1] / gamma);
    std::vector<gp_XY> m(n + 1);
    for (size_t i = 0; i < n; ++i) m[i] = x[i] - factor * z[i];
    m[n] = m[0];
    return m;
}

// The piecewise cubic (values P, slopes m) as a clamped C2 B-spline with a knot at every point.
// The inner Bezier points of the step i divide the control leg i+1 -> i+2 in the ratio of the
// steps h[i-1] : h[i] : h[i+1] (none beyond the ends), which gives the control points.
Handle(Geom2d_BSplineCurve) bsplineOf(const std::vector<gp_XY>& P, const std::vector<gp_XY>& m,
                                      const std::vector<double>& h) {
    const int n = static_cast<int>(h.size());
    TColgp_Array1OfPnt2d poles(1, n + 3);
    TColStd_Array1OfReal knots(1, n + 1);
    TColStd_Array1OfInteger mults(1, n + 1);
    poles(1) = gp_Pnt2d(P[0]);
    poles(n + 3) = gp_Pnt2d(P[n]);
    double t = 0;
    for (int i = 0; i < n; ++i) {
        const gp_XY b1 = P[i] + m[i] * (h[i] / 3);
        const gp_XY b2 = P[i + 1] - m[i + 1] * (h[i] / 3);
        const double before = i > 0 ? h[i - 1] : 0.0;
        poles(i + 2) = gp_Pnt2d(b1 - (b2 - b1) * (before / h[i]));
        if (i == n - 1) poles(n + 2) = gp_Pnt2d(b2);
        knots(i + 1) = t;
        mults(i + 1) = 1;
        t += h[i];
    }
    knots(n + 1) = t;
    mults(1) = mults(n + 1) = 4;
    return new Geom2d_BSplineCurve(poles, knots, mults, 3);
}

// The largest jump of the third derivative at a knot, times the longer neighbouring step cubed.
// Each step's third derivative is worked once, for the knots at both its ends.
double roughnessOf(const std::vector<gp_XY>& P, const std::vector<gp_XY>& m, const std::vector<double>& h,
                   bool closed) {
    const size_t n = h.size();
    std::vector<gp_XY> third(n);
    for (size_t i = 0; i < n; ++i)
        third[i] = ((P[i] - P[i + 1]) * (12 / h[i]) + (m[i] + m[i + 1]) * 6) / (h[i] * h[i]);
    double worst = 0;
    for (size_t k = closed ? 0 : 1; k < n; ++k) {
        const size_t before = (k + n - 1) % n;
        const double step = std::max(h[before], h[k]);
        worst = std::max(worst, (third[k] - third[before]).Modulus() * step * step * step);
    }
    return worst;
}

}  // namespace

namespace {

// The steps and slopes in one parameter, and how rough the cubic through the points is with them:
// all that chooses the parameter, before any curve is made.
struct Solved {
    std::vector<gp_XY> m;
    std::vector<double> h;
    double roughness = 0.0;
};

// The points as the solves take them: a closed curve's first repeated at its end (a closed curve
// under three points is taken as open).
std::vector<gp_XY> pointsOf(const std::vector<gp_Pnt2d>& points, bool closed) {
    std::vector<gp_XY> P;
    P.reserve(points.size() + 1);
    for (const gp_Pnt2d& p : points) P.push_back(p.XY());
    if (closed) P.push_back(P.front());
    return P;
}

// One parameter's solve on the points (pointsOf) and their chords, shared by the three.
Solved solve(const std::vector<gp_XY>& P, const Chords& chords, bool closed, SplineParameter parameter) {
    Solved solved;
    solved.h = stepsOf(chords, parameter);
    solved.m = closed ? closedSlopes(P, solved.h) : openSlopes(P, solved.h);
    solved.roughness = roughnessOf(P, solved.m, solved.h, closed);
    return solved;
}

}  // namespace

PointSpline interpolatePoints(const std::vector<gp_Pnt2d>& points, bool closed, SplineParameter parameter) {
    PointSpline spline;
    spline.parameter = parameter;
    if (points.size() < 2) return spline;
    closed = closed && points.size() >= 3;
    const std::vector<gp_XY> P = pointsOf(points, closed);
    const Solved solved = solve(P, chordsOf(P), closed, parameter);
    spline.curve = bsplineOf(P, solved.m, solved.h);
    spline.roughness = solved.roughness;
    return spline;
}

PointSpline interpolatePoints(const std::vector<gp_Pnt2d>& points, bool closed) {
    if (!closed && points.size() <= 4) return interpolatePoints(points, false, SplineParameter::ChordLength);
    if (points.size() < 2) return interpolatePoints(points, closed, SplineParameter::ChordLength);
    // Only the chosen parameter's curve is made; the points and their chords are the same for all.
    closed = closed && points.size() >= 3;
    const std::vector<gp_XY> P = pointsOf(points, closed);
    const Chords chords = chordsOf(P);
    SplineParameter chosen = SplineParameter::EqualSteps;
    Solved best;
    bool first = true;
    for (SplineParameter parameter :
         {SplineParameter::EqualSteps, SplineParameter::Centripetal, SplineParameter::ChordLength}) {
        Solved candidate = solve(P, chords, closed, parameter);
        if (first || candidate.roughness < best.roughness) {
            best = std::move(candidate);
            chosen = parameter;
            first = false;
        }
    }
    PointSpline spline;
    spline.parameter = chosen;
    spline.curve = bsplineOf(P, best.m, best.h);
    spline.roughness = best.roughness;
    return spline;
}

}  // namespace hostsim
