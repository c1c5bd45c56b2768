// The eight seam cases of the ridge-cut pipe and their developed top edges, as plain values.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/NumericHelpers.h"
#include "drawings/Drawing_CylindricalPipes_Type4.h"

namespace type4 {

namespace {

int compare(double a, double b) { return compareDoubleValues(a, b, 1e-12); }
double tanDeg(double a) { return std::tan(degToRad(a)); }

bool finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// Height of the cut above the bottom end at the wall angle phi, on the neutral circle: the C1
// plane falls towards 180 degrees, the C2 plane towards 360.
struct Heights {
    double H, rn, tan1, tan2;
    double c1(double phi) const { return H + rn * tan1 * std::cos(degToRad(phi)); }
    double c2(double phi) const { return H + (-rn) * tan2 * std::cos(degToRad(phi)); }
};

// A part of the edge from the wall angle phi0 in `steps` equal steps of `step` degrees,
// starting at x0 along the development.
template <class Height>
std::vector<Point2D> part(double x0, double rn, double phi0, double step, int steps, Height height) {
    std::vector<Point2D> points;
    points.reserve(static_cast<size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i)
        points.push_back({x0 + i * M_PI * rn * step / 180.0, height(phi0 + i * step)});
    return points;
}

}  // namespace

Cuts completeCuts(const stParams_CylindricalPipes_Type4& p) {
    const double r = p.D / 2.0;
    auto angle = [&](double h) { return radToDeg(std::atan((p.H - h) / r)); };
    auto height = [&](double c) { return p.H - r * tanDeg(c); };
    switch (p.idxSposobBuild) {
    case 0: return {p.C1, p.C2, height(p.C1), height(p.C2)};
    case 1: return {angle(p.H1), angle(p.H2), p.H1, p.H2};
    case 2: return {p.C1, angle(p.H2), height(p.C1), p.H2};
    case 3: return {angle(p.H1), p.C2, p.H1, height(p.C2)};
    default: return {};
    }
}

bool drawable(const stParams_CylindricalPipes_Type4& p, double K) {
    if (p.idxSposobBuild < 0 || p.idxSposobBuild > 3) return false;
    const Cuts c = completeCuts(p);
    if (!finite({p.D, p.H, p.s, K, p.B, c.C1, c.C2, c.H1, c.H2})) return false;
    if (!(p.s > 0 && p.D > 2 * p.s && p.H > 0)) return false;
    // Both walls keep some height under the cuts, so the ridge stands over a closed pipe.
    if (!(c.C1 > 0 && c.C1 < 90 && c.C2 >= 0 && c.C2 < 90 && c.H1 > 0 && c.H2 > 0)) return false;
    if (!(p.B >= 0 && p.B <= 359)) return false;
    if (p.CountPoints < 12 || p.CountPoints > 1000) return false;
    const bool divided = p.idxDimMethod == 0 || p.idxDimMethod == 1;
    if (divided && (p.CountDims < 3 || p.CountDims > 1000)) return false;
    return true;
}

Type4Variant type4Variant(double C2, double B) {
    const bool two = compare(C2, 0) != 0;
    if (compare(B, 90) == 0) return two ? Type4Variant::TwoCutsSeam90 : Type4Variant::OneCutSeam90;
    if (compare(B, 270) == 0) return two ? Type4Variant::TwoCutsSeam270 : Type4Variant::OneCutSeam270;
    if (compare(B, 90) < 0 || compare(B, 270) > 0) return two ? Type4Variant::TwoCutsSeamOuter : Type4Variant::OneCutSeamOuter;
    return two ? Type4Variant::TwoCutsSeamInner : Type4Variant::OneCutSeamInner;
}

bool hasTwoCuts(Type4Variant v) {
    return v == Type4Variant::TwoCutsSeam90 || v == Type4Variant::TwoCutsSeam270 ||
           v == Type4Variant::TwoCutsSeamOuter || v == Type4Variant::TwoCutsSeamInner;
}

int halfSteps(int countPoints) { return static_cast<int>(std::round(180.0 / (360.0 / countPoints))); }

int partSteps(double span, double d) { return std::max(3, static_cast<int>(std::round(span / d))); }

Development develop(const DevelopmentInput& in) {
    using V = Type4Variant;
    const Heights h{in.H, in.rn, tanDeg(in.C1), tanDeg(in.C2)};
    auto c1 = [&](double phi) { return h.c1(phi); };
    auto c2 = [&](double phi) { return h.c2(phi); };
    const double rn = in.rn, H = in.H, B = in.B;
    const double L = 2 * M_PI * rn;
    const double d = 360.0 / in.CountPoints;
    const int n = halfSteps(in.CountPoints);
    // Every half of the ridge-to-ridge edge spans exactly 180 degrees, whatever the accuracy.
    const double e = 180.0 / n;
    auto xAt = [&](double degrees) { return M_PI * rn * degrees / 180.0; };

    Development dev;
    dev.variant = type4Variant(in.C2, B);
    const bool two = hasTwoCuts(dev.variant);
    switch (dev.variant) {
    case V::TwoCutsSeam90:
        dev.curves = {part(0, rn, 90, e, n, c1), part(M_PI * rn, rn, 270, e, n, c2)};
        dev.topLeft = dev.curves[0].front();
        dev.topRight = dev.curves[1].back();
        dev.leaderCorner = {dev.topRight.x, H / 2};
        break;
    case V::OneCutSeam90:
        dev.curves = {part(0, rn, 90, e, n, c1)};
        dev.flats = {{dev.curves[0].back(), {L, H}}};
        dev.topLeft = {0, H};
        dev.topRight = {L, H};
        dev.leaderCorner = {L, H};
        break;
    case V::TwoCutsSeam270:
        dev.curves = {part(0, rn, 270, e, n, c2), part(M_PI * rn, rn, 90, e, n, c1)};
        dev.topLeft = dev.curves[0].front();
        dev.topRight = dev.curves[1].back();
        dev.leaderCorner = {dev.topRight.x, H / 2};
        break;
    case V::OneCutSeam270:
        dev.curves = {part(M_PI * rn, rn, 90, e, n, c1)};
        dev.flats = {{{0, H}, {M_PI * rn, H}}};
        dev.topLeft = {0, H};
        dev.topRight = dev.curves[0].back();
        dev.leaderCorner = {0, H};
        dev.leaderSide = -1;
        break;
    case V::TwoCutsSeamOuter:
    case V::OneCutSeamOuter: {
        // The seam lies on the C2 half; a is the angle from it forward to the ridge at 90.
        const double a = (compare(B, 90) < 0 ? 90.0 : 450.0) - B;
        std::vector<Point2D> ridgeToRidge = part(xAt(a), rn, 90, e, n, c1);
        if (two) {
            const int N1 = partSteps(a, d), N3 = partSteps(180 - a, d);
            dev.curves = {part(0, rn, B, a / N1, N1, c2), std::move(ridgeToRidge),
                          part(xAt(a + 180), rn, 270, (180 - a) / N3, N3, c2)};
            const double yB = H - rn * h.tan2 * std::cos(degToRad(B));
            dev.topLeft = dev.curves[0].front();
            dev.topRight = {L, yB};
            dev.leaderCorner = dev.topRight;
        } else {
            dev.curves = {std::move(ridgeToRidge)};
            dev.flats = {{{0, H}, dev.curves[0].front()}, {dev.curves[0].back(), {L, H}}};
            dev.topLeft = {0, H};
            dev.topRight = {L, H};
            dev.leaderCorner = {L, H / 2};
        }
        break;
    }
    case V::TwoCutsSeamInner:
    case V::OneCutSeamInner: {
        // The seam lies on the C1 half, which it splits into X degrees before the ridge at 270
        // and Y after the ridge at 90.
        const double X = 270 - B, Y = 180 - X;
        const int N1 = partSteps(X, d), N3 = partSteps(Y, d);
        std::vector<Point2D> first = part(0, rn, B, X / N1, N1, c1);
        std::vector<Point2D> last = part(xAt(X + 180), rn, 90, Y / N3, N3, c1);
        if (two) {
            dev.curves = {std::move(first), part(xAt(X), rn, 270, e, n, c2), std::move(last)};
        } else {
            dev.curves = {std::move(first), std::move(last)};
            dev.flats = {{dev.curves[0].back(), dev.curves[1].front()}};
        }
        dev.topLeft = dev.curves.front().front();
        dev.topRight = dev.curves.back().back();
        dev.leaderCorner = dev.topRight;
        break;
    }
    }
    return dev;
}

}  // namespace type4
