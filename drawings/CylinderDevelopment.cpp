// Geometry of the cylindrical pipe drawings as plain values.
#include "drawings/CylinderDevelopment.h"

#include <algorithm>
#include <cmath>

#include "core/NumericHelpers.h"

namespace cylinder {

namespace {
// The neutral layer lies (1 - K) * s under the outer surface; every cut is developed there.
double neutralDepth(double s, double K) { return (1.0 - K) * s; }
}  // namespace

// rN steps in from the outer radius by (1 - K) * s, the same depth neutralDepth gives, so cuts
// made with the same s and K fit this circle. With D = 100, s = 10 and K = 0.5, rIn is 40, rN is
// 45 and L is about 282.7.
NeutralCircle neutralCircle(double D, double s, double K) {
    NeutralCircle c;
    c.rIn = (D - 2.0 * s) * 0.5;
    c.rN = K * s + c.rIn;
    c.L = 2.0 * M_PI * c.rN;
    return c;
}

std::vector<Point2D> developCut(const CutCurve& cut, double rN, double B, int n) {
    // Keeps the division below defined for a zero or negative count.
    n = std::max(n, 1);
    const double d = 360.0 / n;
    std::vector<Point2D> points;
    points.reserve(static_cast<size_t>(n) + 1);
    // The bound is inclusive: with n = 4 the points stand 90 degrees apart and the fifth repeats
    // the seam's height one full turn on.
    for (int i = 0; i <= n; ++i) {
        const double x = ((i * M_PI) * rN * d) / 180.0;
        const double phi = i * d + B - cut.phase;
        const double y = (1.0 + cut.sign * std::cos(degToRad(phi))) * cut.amplitude + cut.base;
        points.push_back({x, y});
    }
    return points;
}

// The three values are tied by H - h = D * tan(A). With D = 100, H = 200 and A = 45, method 0
// gives h = 100. An unknown method returns the inputs unchanged.
InclinedEnd completeInclinedEnd(int method, double A, double D, double H, double h) {
    InclinedEnd end{A, H, h};
    switch (method) {
    case 0: end.h = H - D * std::tan(degToRad(A)); break;
    case 1: end.H = D * std::tan(degToRad(A)) + h; break;
    case 2: end.A = radToDeg(std::atan((H - h) / D)); break;
    default: break;
    }
    return end;
}

CutCurve inclinedEndCut(const InclinedEnd& end, double s, double K) {
    const double t = neutralDepth(s, K);
    const double tanA = std::tan(degToRad(end.A));
    // H and h belong to the outer surface, so moving in by t lowers the high side and raises the
    // low one. H = 200, h = 100, A = 45 and t = 5 give 195 and 105, hence amplitude 45 over base
    // 105.
    const double high = end.H - tanA * t;
    const double low = end.h + tanA * t;
    return {(high - low) * 0.5, low, 1, 0.0};
}

TwoCuts bothEndsCuts(double A1, double A2, double D, double H, double rot, double s, double K) {
    const double t = neutralDepth(s, K);
    const double t1 = std::tan(degToRad(A1));
    const double t2 = std::tan(degToRad(A2));
    const double high1 = H - t1 * t;
    const double low1 = H - D * t1 + t1 * t;
    TwoCuts cuts;
    cuts.upper = {(high1 - low1) * 0.5, low1, 1, 0.0};
    // Sign -1 puts the lowest point at phi = rot and the highest half a turn on.
    cuts.lower = {((D * t2 - t * t2) - t * t2) * 0.5, t2 * t, -1, rot};
    return cuts;
}

Point2D crossLines(Point2D p, double a, Point2D q, double b) {
    const double ca = std::cos(degToRad(a)), sa = std::sin(degToRad(a));
    const double cb = std::cos(degToRad(b)), sb = std::sin(degToRad(b));
    // This equals sin(b - a), so the two lines must not be parallel.
    const double det = ca * sb - sa * cb;
    const double t = ((q.x - p.x) * sb - (q.y - p.y) * cb) / det;
    return {p.x + t * ca, p.y + t * sa};
}

InclinedPipe inclinedPipe(int method, double C1, double C2, double D, double H, double X, double A) {
    InclinedPipe pipe;
    pipe.A = method == 1 ? 90.0 - radToDeg(std::atan(X / H)) : A;
    pipe.alpha = 90.0 - pipe.A;
    pipe.tan1 = std::tan(degToRad(C1 - pipe.alpha));
    pipe.tan2 = std::tan(degToRad(C2 + pipe.alpha));
    // The axis length between the cuts, plus each cut's rise over half a diameter. With alpha = 0,
    // H = 100, D = 50 and C1 = C2 = 45, G is 100 + 25 * 2 = 150.
    pipe.G = H / std::cos(degToRad(pipe.alpha)) + (D / 2.0) * (pipe.tan1 + pipe.tan2);
    pipe.upperInclined = compareDoubleValues(C1 - pipe.alpha, 0.0, 1e-12) > 0;

    const double cosA = std::cos(degToRad(pipe.A)), sinA = std::sin(degToRad(pipe.A));
    const double cosAl = std::cos(degToRad(pipe.alpha)), sinAl = std::sin(degToRad(pipe.alpha));
    const Point2D across{cosAl, -sinAl};  // from the longest generator towards the shortest
    pipe.O = {0.0, 0.0};
    pipe.P = {pipe.G * cosA, pipe.G * sinA};
    const Point2D shortSide{pipe.P.x + D * across.x, pipe.P.y + D * across.y};
    pipe.Q1 = crossLines(pipe.P, 180.0 - C1, shortSide, pipe.A);
    pipe.Q2 = crossLines(pipe.O, C2, shortSide, pipe.A);
    pipe.C = {pipe.P.x + D / 2.0 * across.x, pipe.P.y + D / 2.0 * across.y};
    pipe.T = crossLines(pipe.C, pipe.A, pipe.P, 180.0 - C1);
    pipe.B0 = crossLines(pipe.C, pipe.A, pipe.O, C2);
    pipe.mainWidth = pipe.G * cosA + D * cosAl;
    return pipe;
}

// Heights run along the axis from the square section through O. The angle 0 is the shortest
// generator, where the lower cut peaks and the upper one dips, hence the opposite signs.
TwoCuts inclinedPipeCuts(const InclinedPipe& pipe, double D, double s, double K) {
    const double t = neutralDepth(s, K);
    TwoCuts cuts;
    cuts.lower = {(D * pipe.tan2 - t * pipe.tan2 - t * pipe.tan2) * 0.5, t * pipe.tan2, 1, 0.0};
    const double yMin = pipe.tan1 * t + (pipe.G - D * pipe.tan1);
    cuts.upper = {((pipe.G - t * pipe.tan1) - yMin) * 0.5, yMin, -1, 0.0};
    return cuts;
}

std::pair<Point2D, Point2D> inclinedPipeSeam(const InclinedPipe& pipe, double D, double B) {
    // B = 0 points across the pipe to the shortest generator and B = 180 back to the longest,
    // through O.
    const double theta = 270.0 + pipe.A + B;
    const double r = D / 2.0;
    const Point2D cb{r * std::cos(degToRad(pipe.alpha)) + r * std::cos(degToRad(theta)),
                     -r * std::sin(degToRad(pipe.alpha)) + r * std::sin(degToRad(theta))};
    // The pipe keeps neither C1 nor C2, so the cut directions are recovered from its points.
    const double upperCut = radToDeg(std::atan2(pipe.Q1.y - pipe.P.y, pipe.Q1.x - pipe.P.x));
    const double lowerCut = radToDeg(std::atan2(pipe.Q2.y - pipe.O.y, pipe.Q2.x - pipe.O.x));
    return {crossLines(cb, pipe.A, pipe.P, upperCut), crossLines(cb, pipe.A, pipe.O, lowerCut)};
}

std::vector<Point2D> verticalThroughEllipse(double x, double xc, double yc, double a, double b) {
    const double u = (x - xc) / a;
    // The negated test also turns away a NaN, which a zero a gives at x = xc.
    if (!(std::abs(u) <= 1.0 + 1e-9)) return {};
    // The tolerance above lets u slightly past 1, so the root's argument is held at zero.
    const double v = b * std::sqrt(std::max(0.0, 1.0 - u * u));
    return {{x, yc - v}, {x, yc + v}};
}

}  // namespace cylinder
