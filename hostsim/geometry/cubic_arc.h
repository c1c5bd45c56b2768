// One span of a point curve as a cubic Bezier arc over t in [0, 1]: where a line crosses it, the
// point nearest a given one, and arc lengths, worked on the cubic itself. The caller takes the
// parameters found back to the spline and reads the points there, so what is drawn and cut is
// the spline's own point; the arc only tells where to look.
#pragma once

#include <array>
#include <emmintrin.h>
#include <cmath>
#include <vector>

#include "occt.h"
#include "small_list.h"

namespace hostsim {

class CubicArc {
public:
    explicit CubicArc(const std::array<gp_Pnt2d, 4>& poles);

    const std::array<gp_Pnt2d, 4>& poles() const { return poles_; }
    // poles()[i + 1] - poles()[i]: the derivative's Bernstein coefficients, a third of them.
    const std::array<gp_XY, 3>& steps() const { return steps_; }
    // Inline, both coordinates side by side: a crossing's search evaluates it some twenty times.
    // Each coordinate is the same sum in the same order as one at a time, to the last bit.
    gp_Pnt2d value(double t) const {
        const double s = 1 - t;
        const double b0 = s * s * s, b1 = 3 * s * s * t, b2 = 3 * s * t * t, b3 = t * t * t;
        const Two p = Two{b0, b0} * poleXY_[0] + Two{b1, b1} * poleXY_[1] + Two{b2, b2} * poleXY_[2] +
                      Two{b3, b3} * poleXY_[3];
        return gp_Pnt2d(p[0], p[1]);
    }
    // Inline: the lengths evaluate it ten times per Gauss stretch.
    gp_Vec2d derivative(double t) const {
        const double s = 1 - t;
        const double b0 = 3 * s * s, b1 = 6 * s * t, b2 = 3 * t * t;
        return gp_Vec2d(b0 * steps_[0].X() + b1 * steps_[1].X() + b2 * steps_[2].X(),
                        b0 * steps_[0].Y() + b1 * steps_[1].Y() + b2 * steps_[2].Y());
    }
    // |derivative| at two parameters at once, the same to the last bit as one at a time: the
    // lengths take ten a stretch, and the processor works the two side by side (the square roots
    // too, correctly rounded as one at a time).
    using Two = double __attribute__((vector_size(16)));
    Two speeds(Two t) const {
        const Two s = 1.0 - t;
        const Two b0 = 3.0 * s * s, b1 = 6.0 * s * t, b2 = 3.0 * t * t;
        const Two x = b0 * stepX_[0] + b1 * stepX_[1] + b2 * stepX_[2];
        const Two y = b0 * stepY_[0] + b1 * stepY_[1] + b2 * stepY_[2];
        return _mm_sqrt_pd(x * x + y * y);
    }
    // value(t) x derivative(t), the integrand of Green's area, at two parameters at once: the same
    // to the last bit as value and derivative one t at a time.
    void crossesWithTangent(double t0, double t1, double& c0, double& c1) const {
        using Two = double __attribute__((vector_size(16)));
        const Two t = {t0, t1};
        const Two s = 1.0 - t;
        const Two b0 = s * s * s, b1 = 3.0 * s * s * t, b2 = 3.0 * s * t * t, b3 = t * t * t;
        const Two x = b0 * poles_[0].X() + b1 * poles_[1].X() + b2 * poles_[2].X() + b3 * poles_[3].X();
        const Two y = b0 * poles_[0].Y() + b1 * poles_[1].Y() + b2 * poles_[2].Y() + b3 * poles_[3].Y();
        const Two d0 = 3.0 * s * s, d1 = 6.0 * s * t, d2 = 3.0 * t * t;
        const Two dx = d0 * steps_[0].X() + d1 * steps_[1].X() + d2 * steps_[2].X();
        const Two dy = d0 * steps_[0].Y() + d1 * steps_[1].Y() + d2 * steps_[2].Y();
        const Two c = x * dy - y * dx;
        c0 = c[0];
        c1 = c[1];
    }
    // Arc length from t0 to t1 (t0 <= t1), adaptive Gauss-Legendre to about 1e-14 relative. The
    // speeds are worked four at a time where the processor has the room, else two at a time
    // (`twoByTwo` asks for that alone): each speed is the same sum in the same order either way,
    // so the lengths are the same to the last bit.
    double length(double t0, double t1, bool twoByTwo = false) const;
    // The t at which the length from 0 reaches s (0 <= s <= total, the arc's whole length).
    double parameterAt(double s, double total) const;
    // The parameters in [0, 1] where the signed distance from the line changes sign or stays
    // within tol of zero at a turning point or an end; `signedDistance` is the distance of a
    // parameter's point on the exact curve, used to polish each crossing to full precision.
    // A span meets a station line at one point or two, rarely more.
    using Hits = SmallList<double, 4>;
    template <class F>
    Hits lineHits(const gp_Lin2d& line, double tol, F signedDistance) const;
    // The crossing of the line in [a, b], where the exact signed distances (exactAt(a), exactAt(b))
    // differ in sign: found on the cubic, then one Newton step on the exact curve takes it the last
    // bits. The exact distances at the ends are asked for only where the cubic cannot tell.
    template <class F, class G>
    double crossingBetween(double a, double b, const gp_Lin2d& line, F signedDistance, G exactAt) const;
    // Parameters strictly inside (0, 1) where the distance from p is stationary: the nearest
    // point is among them and the ends.
    using Roots = SmallList<double, 8>;
    Roots stationaryInside(const gp_Pnt2d& p) const;

private:
    std::array<gp_Pnt2d, 4> poles_;
    std::array<gp_XY, 3> steps_;  // poles_[i + 1] - poles_[i], each worked out once
    std::array<Two, 3> stepX_, stepY_;  // their coordinates, each twice over for the speeds
    std::array<Two, 4> poleXY_;         // the poles as (x, y) pairs, for the points
};

// Real roots in [0, 1] of the polynomial with these Bernstein coefficients, each isolated by
// subdivision and found to full precision; a polynomial that is zero throughout gives none.
// Degree 2 (a cubic's turning points) and 5 (its stationary distances from a point). Kept in
// place: a walk asks this of a span at every step, a station line of every span it meets.
template <size_t N>
CubicArc::Roots bernsteinRoots(const std::array<double, N>& coefficients);

// The root of f between a and b where f(a) and f(b) have opposite signs, to the last bit.
template <class F>
double rootBetween(double a, double b, double fa, double fb, F f) {
    // Regula falsi with the Illinois halving keeps the bracket and converges fast.
    int side = 0;
    for (int i = 0; i < 200; ++i) {
        double c = (a * fb - b * fa) / (fb - fa);
        if (!(c > a && c < b)) c = 0.5 * (a + b);
        if (c <= a || c >= b) break;
        const double fc = f(c);
        if (fc == 0) return c;
        if ((fc < 0) == (fa < 0)) {
            a = c;
            fa = fc;
            if (side == -1) fb /= 2;
            side = -1;
        } else {
            b = c;
            fb = fc;
            if (side == 1) fa /= 2;
            side = 1;
        }
    }
    return std::abs(fa) < std::abs(fb) ? a : b;
}

template <class F, class G>
double CubicArc::crossingBetween(double a, double b, const gp_Lin2d& line, F signedDistance, G exactAt) const {
    const gp_Pnt2d o = line.Location();
    const gp_Dir2d d = line.Direction();
    auto onArc = [&](double t) {
        const gp_Pnt2d q = value(t);
        return d.X() * (q.Y() - o.Y()) - d.Y() * (q.X() - o.X());
    };
    const double ca = onArc(a), cb = onArc(b);
    if (!((ca < 0 && cb > 0) || (ca > 0 && cb < 0))) return rootBetween(a, b, exactAt(a), exactAt(b), signedDistance);
    const double t = rootBetween(a, b, ca, cb, onArc);
    const gp_Vec2d v = derivative(t);
    const double slope = d.X() * v.Y() - d.Y() * v.X();
    if (slope == 0) return t;
    const double next = t - signedDistance(t) / slope;
    return next >= a && next <= b ? next : t;
}

template <class F>
CubicArc::Hits CubicArc::lineHits(const gp_Lin2d& line, double tol, F signedDistance) const {
    const gp_Pnt2d o = line.Location();
    const gp_Dir2d d = line.Direction();
    std::array<double, 4> f{};
    for (size_t i = 0; i < 4; ++i) f[i] = d.X() * (poles_[i].Y() - o.Y()) - d.Y() * (poles_[i].X() - o.X());
    Hits hits;
    if ((f[0] > tol && f[1] > tol && f[2] > tol && f[3] > tol) ||
        (f[0] < -tol && f[1] < -tol && f[2] < -tol && f[3] < -tol))
        return hits;
    // The turning points of the distance cut the arc into stretches where it only rises or falls.
    // Each cut's side of the line: the arc's point is the curve's to a hair (far below the
    // tolerance), so a cut clearly off the line takes its side from the arc, and only one near the
    // line (where it may be a hit or a touch) is read off the exact curve; the exact distance of
    // the others is read only if a crossing's search needs it.
    struct Cut {
        double t = 0, at = 0;  // the parameter and the signed distance there
        bool exact = false;    // `at` read off the exact curve
        bool crossed = false;  // the curve crosses the line between this cut and the next
    };
    SmallList<Cut, 4> cuts;
    auto addCut = [&](double t) {
        const gp_Pnt2d q = value(t);
        const double onArc = d.X() * (q.Y() - o.Y()) - d.Y() * (q.X() - o.X());
        const bool near = !(std::abs(onArc) > 2 * tol);
        cuts.push_back({t, near ? signedDistance(t) : onArc, near, false});
    };
    addCut(0.0);
    for (double t : bernsteinRoots(std::array<double, 3>{f[1] - f[0], f[2] - f[1], f[3] - f[2]}))
        if (t > cuts.back().t) addCut(t);
    if (cuts.back().t < 1.0) addCut(1.0);
    auto exactAt = [&](size_t j) {
        if (!cuts[j].exact) {
            cuts[j].at = signedDistance(cuts[j].t);
            cuts[j].exact = true;
        }
        return cuts[j].at;
    };
    for (size_t j = 0; j + 1 < cuts.size(); ++j)
        if ((cuts[j].at < 0 && cuts[j + 1].at > 0) || (cuts[j].at > 0 && cuts[j + 1].at < 0)) {
            cuts[j].crossed = true;
            hits.push_back(crossingBetween(cuts[j].t, cuts[j + 1].t, line, signedDistance,
                                           [&](double t) { return exactAt(t == cuts[j].t ? j : j + 1); }));
        }
    // An end within the tolerance counts; a turning point within it is a touching point unless
    // the curve crosses the line beside it.
    for (size_t j = 0; j < cuts.size(); ++j) {
        if (std::abs(cuts[j].at) > tol) continue;
        const bool end = j == 0 || j + 1 == cuts.size();
        const bool besideCrossing = (j > 0 && cuts[j - 1].crossed) || (j + 1 < cuts.size() && cuts[j].crossed);
        if (end || !besideCrossing) hits.push_back(cuts[j].t);
    }
    return hits;
}

}  // namespace hostsim
