// The round pipes as plain values.
#include "geometry/Cylinder.h"

#include <algorithm>
#include <cmath>

#include "core/NumericHelpers.h"

namespace geometry {

namespace {

// The neutral layer lies (1 - K) * s under the outer surface; every cut is developed there.
double neutralDepth(double s, double K) { return (1.0 - K) * s; }

// A cut curve needs at least one step round the turn, and the cutter a pattern of real numbers.
bool roundPipeUnrolls(int countPoints, const Development& development) {
    // The count is tested although developCut raises it to 1: a count of 0 still gives a closed
    // outline there, and is refused only here.
    return countPoints >= 1 && !development.outline.empty() && allPointsFinite(development.outline);
}

}  // namespace

// With D = 100, s = 2 and K = 0.5, rIn is 48, rN is 49 and L is about 307.9.
NeutralCircle neutralCircle(double D, double s, double K) {
    NeutralCircle c;
    c.rIn = (D - 2.0 * s) * 0.5;
    c.rN = K * s + c.rIn;
    c.L = 2.0 * M_PI * c.rN;
    return c;
}

std::vector<Point2D> developCut(const CutCurve& cut, double rN, double B, int n) {
    // Raised before the division below, so d stays finite and the result holds at least two
    // points; callers read front() and back() untested.
    n = std::max(n, 1);
    const double d = 360.0 / n;
    std::vector<Point2D> points;
    points.reserve(static_cast<size_t>(n) + 1);
    // The loop includes i = n: that point repeats the first one's angle a full turn later, so both
    // seam edges get the same height up to rounding. With n = 4, d is 90 and the last x is
    // 4π·rN·90 / 180 = 2π·rN.
    for (int i = 0; i <= n; ++i) {
        const double x = ((i * M_PI) * rN * d) / 180.0;
        const double phi = i * d + B - cut.phase;
        // With sign 1 the curve peaks at base + 2·amplitude where phi is 0 and falls to base at
        // 180; sign -1 swaps the two.
        const double y = (1.0 + cut.sign * std::cos(degToRad(phi))) * cut.amplitude + cut.base;
        points.push_back({x, y});
    }
    return points;
}

bool developsFinitely(double D, double height) {
    const double length = M_PI * std::fabs(D);
    return std::isfinite(length) && std::isfinite(length * std::fabs(height));
}

// ---- 201

std::optional<stParams_CylindricalPipes_Type1> completeStraightPipe(const stParams_CylindricalPipes_Type1& block) {
    if (!allFinite({block.D, block.H, block.s}) || !developsFinitely(block.D, block.H)) return std::nullopt;
    return block;
}

Development developStraightPipe(const stParams_CylindricalPipes_Type1& pipe, double k) {
    const double L = neutralCircle(pipe.D, pipe.s, k).L;
    const double H = pipe.H;
    Development d;
    d.outline = {segment({0, 0}, {0, H}), segment({0, H}, {L, H}), segment({L, H}, {L, 0}), segment({L, 0}, {0, 0})};
    d.dimensionedEdges = {{segment({0, H}, {L, H})}, {segment({0, 0}, {L, 0})}};
    return d;
}

Evaluation StraightPipe::evaluate(const TesmarBuilder& record) {
    const auto pipe = completeStraightPipe(record.Params_CylindricalPipes_Type1);
    // No cut is sampled here, so there is no step count to test and the completion is the only
    // gate.
    if (!pipe) return Evaluation::refused();
    const double k = record.GetK();
    return Evaluation::of(StraightPipe{*pipe, neutralCircle(pipe->D, pipe->s, k), developStraightPipe(*pipe, k)});
}

// ---- 202

std::optional<stParams_CylindricalPipes_Type2> completeInclinedEnd(const stParams_CylindricalPipes_Type2& block) {
    stParams_CylindricalPipes_Type2 p = block;
    // The plane drops by D·tan A across the outer diameter. With D = 100, A = 45 and H = 150,
    // method 0 gives h = 50; method 2 gets 45 back from atan(100 / 100). An unknown method is
    // refused.
    switch (p.idxSposobBuild) {
    case 0: p.h = p.H - p.D * tanDeg(p.A); break;
    case 1: p.H = p.D * tanDeg(p.A) + p.h; break;
    case 2: p.A = radToDeg(std::atan((p.H - p.h) / p.D)); break;
    default: return std::nullopt;
    }
    // Tested after the switch so that the value just computed is covered too. The larger of H and
    // h is taken because a negative A makes h the taller side.
    if (!allFinite({p.A, p.D, p.H, p.h, p.B, p.s}) || !developsFinitely(p.D, std::max(p.H, p.h))) return std::nullopt;
    return p;
}

CutCurve inclinedEndCut(const stParams_CylindricalPipes_Type2& pipe, double k) {
    const double t = neutralDepth(pipe.s, k);
    const double tanA = tanDeg(pipe.A);
    // The neutral layer lies t inside the outer wall, so the cut is tan A·t lower on the high side
    // and as much higher on the low side. For D = 100, A = 45, H = 150, h = 50 and t = 1 the
    // heights are 149 and 51, hence amplitude 49 and base 51.
    const double high = pipe.H - tanA * t;
    const double low = pipe.h + tanA * t;
    return {(high - low) * 0.5, low, 1, 0.0};
}

Development developInclinedEnd(const stParams_CylindricalPipes_Type2& pipe, double k) {
    const double rN = neutralCircle(pipe.D, pipe.s, k).rN;
    std::vector<Point2D> cut = developCut(inclinedEndCut(pipe, k), rN, pipe.B, pipe.CountPoints);
    // Copies of the end points, taken while the curve still exists: it is moved into the
    // dimensioned edges below. The bottom edge ends at last.x rather than at a separately computed
    // length, so the corners coincide exactly.
    const Point2D first = cut.front(), last = cut.back();
    Development d;
    d.outline = {pointCurve(cut), segment({0, 0}, first), segment({0, 0}, {last.x, 0}), segment({last.x, 0}, last)};
    d.dimensionedEdges = {{pointCurve(std::move(cut))}, {segment({0, 0}, {last.x, 0})}};
    return d;
}

Evaluation InclinedEndPipe::evaluate(const TesmarBuilder& record) {
    const auto pipe = completeInclinedEnd(record.Params_CylindricalPipes_Type2);
    if (!pipe) return Evaluation::refused();
    const double k = record.GetK();
    InclinedEndPipe value{*pipe, neutralCircle(pipe->D, pipe->s, k), developInclinedEnd(*pipe, k)};
    // Refused before the view values are worked out, so they are computed only for a pipe that
    // unrolls.
    if (!roundPipeUnrolls(pipe->CountPoints, value.development)) return Evaluation::refused();
    value.seamX = pipe->D / 2 + pipe->D / 2 * std::cos(degToRad(pipe->B));
    value.planSeam = roundPlanSeam(pipe->D, value.circle.rIn, pipe->B);
    return Evaluation::of(std::move(value));
}

// ---- 203

std::optional<stParams_CylindricalPipes_Type3> completeBothEndsCut(const stParams_CylindricalPipes_Type3& block) {
    // The height bound adds both cuts' full rise by magnitude, so tilts of opposite sign cannot
    // cancel and hide a sheet too large for finite numbers.
    if (!allFinite({block.A1, block.A2, block.D, block.H, block.AngleRotatePlane, block.B, block.s}) ||
        !developsFinitely(block.D, block.H + block.D * (std::fabs(tanDeg(block.A1)) + std::fabs(tanDeg(block.A2)))))
        return std::nullopt;
    return block;
}

TwoCuts bothEndsCuts(const stParams_CylindricalPipes_Type3& pipe, double k) {
    const double D = pipe.D, H = pipe.H;
    const double t = neutralDepth(pipe.s, k);
    const double t1 = tanDeg(pipe.A1);
    const double t2 = tanDeg(pipe.A2);
    const double high1 = H - t1 * t;
    // H - D·tan A1 is the outer wall's height on the low side; the neutral layer meets the plane
    // tan A1·t above it.
    const double low1 = H - D * t1 + t1 * t;
    TwoCuts cuts;
    cuts.upper = {(high1 - low1) * 0.5, low1, 1, 0.0};
    // Sign -1 puts the lowest point at phi = 0, which the phase turns to AngleRotatePlane. The
    // plane meets the outer wall at height 0 there, so with D = 100, A2 = 45 and t = 1 the neutral
    // heights run from 1 to 99.
    cuts.lower = {((D * t2 - t * t2) - t * t2) * 0.5, t2 * t, -1, pipe.AngleRotatePlane};
    return cuts;
}

Development developBothEndsCut(const stParams_CylindricalPipes_Type3& pipe, double k) {
    const double rN = neutralCircle(pipe.D, pipe.s, k).rN;
    const TwoCuts cuts = bothEndsCuts(pipe, k);
    // Both cuts must be sampled with the same rN, B and count: their end points then share the
    // same x, which keeps the two seam edges vertical.
    std::vector<Point2D> upper = developCut(cuts.upper, rN, pipe.B, pipe.CountPoints);
    std::vector<Point2D> lower = developCut(cuts.lower, rN, pipe.B, pipe.CountPoints);
    Development d;
    d.outline = {pointCurve(upper), pointCurve(lower), segment(lower.front(), upper.front()),
                 segment(lower.back(), upper.back())};
    d.dimensionedEdges = {{pointCurve(std::move(upper))}, {pointCurve(std::move(lower))}};
    return d;
}

Evaluation BothEndsCutPipe::evaluate(const TesmarBuilder& record) {
    const auto pipe = completeBothEndsCut(record.Params_CylindricalPipes_Type3);
    if (!pipe) return Evaluation::refused();
    const double k = record.GetK();
    BothEndsCutPipe value{*pipe, neutralCircle(pipe->D, pipe->s, k), developBothEndsCut(*pipe, k)};
    if (!roundPipeUnrolls(pipe->CountPoints, value.development)) return Evaluation::refused();
    const double D = pipe->D, rIn = value.circle.rIn, B = pipe->B;
    value.tanUpper = tanDeg(pipe->A1);
    value.tanLower = tanDeg(pipe->A2);
    value.frontOuterX = D / 2 + D / 2 * std::cos(degToRad(B));
    value.frontInnerX = D / 2 + rIn * std::cos(degToRad(B));
    // The left view sees the seam a quarter turn on: at B = 0 it stands at D in the front view and
    // at D/2, the middle, in this one.
    value.leftOuterX = D / 2 + D / 2 * std::cos(degToRad(90 + B));
    value.leftInnerX = D / 2 + rIn * std::cos(degToRad(90 + B));
    value.planSeam = roundPlanSeam(D, rIn, B);
    return Evaluation::of(std::move(value));
}

// ---- 205

std::optional<InclinedPipe> completeInclinedPipe(const stParams_CylindricalPipes_Type5& block) {
    InclinedPipe pipe;
    stParams_CylindricalPipes_Type5& p = pipe.block;
    p = block;
    switch (p.idxSposobBuild) {
    // X is the axis's horizontal run over the height H. With A = 60 and H = 100 it is tan 30·100,
    // about 57.7, and method 1 turns that back into 60.
    case 0: p.X = tanDeg(90.0 - p.A) * p.H; break;
    case 1: p.A = 90.0 - radToDeg(std::atan(p.X / p.H)); break;
    default: return std::nullopt;
    }
    const double D = p.D;
    pipe.alpha = 90.0 - p.A;
    pipe.tan1 = tanDeg(p.C1 - pipe.alpha);
    pipe.tan2 = tanDeg(p.C2 + pipe.alpha);
    // H / cos(alpha) is the length of the axis between the two cuts; the longest generator reaches
    // D/2·tan1 past it at the top and D/2·tan2 at the bottom. With H = 100, D = 40, alpha = 30, C1
    // = 30 and C2 = 0, G is about 115.5 + 11.5 = 127.0.
    pipe.G = p.H / std::cos(degToRad(pipe.alpha)) + (D / 2.0) * (pipe.tan1 + pipe.tan2);
    if (!allFinite({p.A, p.X, pipe.G, D, p.B, p.s}) || !developsFinitely(D, pipe.G)) return std::nullopt;
    // Decides the form of the pattern's top edge. With A = 60 and C1 = 30 the difference is 0 and
    // the flag stays false; the tolerance absorbs rounding in alpha.
    pipe.upperInclined = compareDoubleValues(p.C1 - pipe.alpha, 0.0, 1e-12) > 0;

    const double cosA = std::cos(degToRad(p.A)), sinA = std::sin(degToRad(p.A));
    const double cosAl = std::cos(degToRad(pipe.alpha)), sinAl = std::sin(degToRad(pipe.alpha));
    const Point2D across{cosAl, -sinAl};  // from the longest generator towards the shortest
    pipe.O = {0.0, 0.0};
    pipe.P = {pipe.G * cosA, pipe.G * sinA};
    // A point on the shortest generator, level with P across the axis; it serves only to fix that
    // line for the two crossings below.
    const Point2D shortSide{pipe.P.x + D * across.x, pipe.P.y + D * across.y};
    pipe.Q1 = crossLines(pipe.P, 180.0 - p.C1, shortSide, p.A);
    pipe.Q2 = crossLines(pipe.O, p.C2, shortSide, p.A);
    // C lies on the axis in the square section through P; from it the axis is followed to the
    // upper cut (T) and the lower cut (B0).
    pipe.C = {pipe.P.x + D / 2.0 * across.x, pipe.P.y + D / 2.0 * across.y};
    pipe.T = crossLines(pipe.C, p.A, pipe.P, 180.0 - p.C1);
    pipe.B0 = crossLines(pipe.C, p.A, pipe.O, p.C2);
    pipe.mainWidth = pipe.G * cosA + D * cosAl;
    return pipe;
}

TwoCuts inclinedPipeCuts(const InclinedPipe& pipe, double k) {
    const double D = pipe.block.D;
    const double t = neutralDepth(pipe.block.s, k);
    TwoCuts cuts;
    // Heights run along the axis from O, and phi = 0 is the shortest generator. The lower cut is
    // highest there and the upper one lowest, hence the opposite signs. With D = 40, t = 1 and
    // tan2 = 0.5 the lower cut runs from 19.5 at phi = 0 down to 0.5 at 180.
    cuts.lower = {(D * pipe.tan2 - t * pipe.tan2 - t * pipe.tan2) * 0.5, t * pipe.tan2, 1, 0.0};
    const double yMin = pipe.tan1 * t + (pipe.G - D * pipe.tan1);
    cuts.upper = {((pipe.G - t * pipe.tan1) - yMin) * 0.5, yMin, -1, 0.0};
    return cuts;
}

std::pair<Point2D, Point2D> inclinedPipeSeam(const InclinedPipe& pipe, double B) {
    // The section circle through O is turned into the drawing plane. B = 0 lands on the shortest
    // generator and B = 180 on O, the longest, matching the angles developCut uses. Only the
    // offset from the axis counts, since the lines below run parallel to it.
    const double theta = 270.0 + pipe.block.A + B;
    const double r = pipe.block.D / 2.0;
    const Point2D cb{r * std::cos(degToRad(pipe.alpha)) + r * std::cos(degToRad(theta)),
                     -r * std::sin(degToRad(pipe.alpha)) + r * std::sin(degToRad(theta))};
    // The cuts' directions are taken from the solved corners, so the seam ends on the same lines
    // as the side outline.
    const double upperCut = radToDeg(std::atan2(pipe.Q1.y - pipe.P.y, pipe.Q1.x - pipe.P.x));
    const double lowerCut = radToDeg(std::atan2(pipe.Q2.y - pipe.O.y, pipe.Q2.x - pipe.O.x));
    return {crossLines(cb, pipe.block.A, pipe.P, upperCut), crossLines(cb, pipe.block.A, pipe.O, lowerCut)};
}

Development developInclinedPipe(const InclinedPipe& pipe, double k) {
    const stParams_CylindricalPipes_Type5& p = pipe.block;
    const double rN = neutralCircle(p.D, p.s, k).rN;
    const TwoCuts cuts = inclinedPipeCuts(pipe, k);
    std::vector<Point2D> lower = developCut(cuts.lower, rN, p.B, p.CountPoints);
    Development d;
    if (pipe.upperInclined) {
        std::vector<Point2D> upper = developCut(cuts.upper, rN, p.B, p.CountPoints);
        d.outline = {pointCurve(lower), pointCurve(upper), segment(lower.front(), upper.front()),
                     segment(lower.back(), upper.back())};
        d.dimensionedEdges = {{pointCurve(std::move(upper))}, {pointCurve(std::move(lower))}};
    } else {
        // The top corners borrow their x from the lower curve's ends, so the seam edges stay
        // vertical and the outline closes.
        const Point2D topLeft{lower.front().x, pipe.G}, topRight{lower.back().x, pipe.G};
        d.outline = {pointCurve(lower), segment(lower.front(), topLeft), segment(lower.back(), topRight),
                     segment(topLeft, topRight)};
        d.dimensionedEdges = {{segment(topLeft, topRight)}, {pointCurve(std::move(lower))}};
    }
    return d;
}

Evaluation InclinedAxisPipe::evaluate(const TesmarBuilder& record) {
    const auto pipe = completeInclinedPipe(record.Params_CylindricalPipes_Type5);
    if (!pipe) return Evaluation::refused();
    const stParams_CylindricalPipes_Type5& b = pipe->block;
    const double k = record.GetK();
    InclinedAxisPipe value{*pipe, neutralCircle(b.D, b.s, k), developInclinedPipe(*pipe, k)};
    if (!roundPipeUnrolls(b.CountPoints, value.development)) return Evaluation::refused();
    const InclinedPipe& p = value.pipe;
    const double D = b.D, s = b.s, rIn = value.circle.rIn;
    value.seam = inclinedPipeSeam(p, b.B);

    const double ym = (p.Q1.y + p.Q2.y) / 2;
    // M is found on the line from Q1 to Q2 by its height; the square line through it is then
    // followed back to the longest generator. This needs Q1 and Q2 at different heights.
    value.diameterTo = {p.Q1.x + (p.Q2.x - p.Q1.x) * (ym - p.Q1.y) / (p.Q2.y - p.Q1.y), ym};
    value.diameterFrom = crossLines(value.diameterTo, 90 + b.A, p.O, b.A);

    const double a1 = (p.Q1.x - p.P.x) * 0.5;
    // Along the cut the wall measures s / cos(C1 - alpha), and cos C1 projects that onto the
    // horizontal. The lower inset below follows the same way with C2 + alpha.
    const double a2 = a1 - s * std::cos(degToRad(b.C1)) / std::cos(degToRad(b.C1 - p.alpha));
    value.upperA = a1;
    value.upperInnerA = a2;
    value.lowerInset = s * std::cos(degToRad(b.C2)) / std::cos(degToRad(b.C2 + p.alpha));
    const Point2D upperCentre{p.T.x, D / 2};
    const Point2D S1 = value.seam.first;
    const auto rim = verticalThroughEllipse(S1.x, upperCentre.x, upperCentre.y, a1, D / 2);
    if (!rim.empty()) {
        InclinedAxisPipe::PlanSeam mark;
        // The vertical through the seam meets the rim twice, lower point first; seam angles below
        // 180 take the upper point, the others the lower.
        mark.U = compareDoubleValues(b.B, 180, 1e-12) < 0 ? rim[1] : rim[0];
        const double dx = mark.U.x - upperCentre.x, dy = mark.U.y - upperCentre.y;
        // Scales the line from the centre to U until it meets the inner ellipse. With a2 = rIn =
        // 48, dx = 50 and dy = 0 the factor is 0.96, which puts V 48 from the centre.
        const double reach = 1.0 / std::sqrt(sqr(dx / a2) + sqr(dy / rIn));
        mark.V = {upperCentre.x + reach * dx, upperCentre.y + reach * dy};
        const double across = (mark.V.y - upperCentre.y) / rIn;
        // Z mirrors V to the left half of the inner rim at the same height, and coincides with V
        // when V is already there. The clamp keeps rounding from giving the root a negative
        // argument.
        mark.Z = {upperCentre.x - a2 * std::sqrt(std::max(0.0, 1 - across * across)), mark.V.y};
        value.planSeam = mark;
    }

    const double r = D / 2.0;
    const double sinA = std::sin(degToRad(b.A));
    const double cosA = std::cos(degToRad(b.A));
    // These are measured from the centre of the square section through O, with x running opposite
    // to the side view's. With A = 60, D = 40 and G = 100 the lower hinge is at about (17.3, 10)
    // and the upper at (-32.7, 96.6).
    value.lowerHingeX = r * std::cos(degToRad(p.alpha));
    value.lowerHingeZ = r * std::sin(degToRad(p.alpha));
    value.upperHingeZ = p.G * sinA + value.lowerHingeZ;
    value.upperHingeX = value.lowerHingeX - p.G * cosA;
    return Evaluation::of(std::move(value));
}

// ---- Plane helpers

Point2D crossLines(Point2D p, double a, Point2D q, double b) {
    const double ca = std::cos(degToRad(a)), sa = std::sin(degToRad(a));
    const double cb = std::cos(degToRad(b)), sb = std::sin(degToRad(b));
    // Equals sin(b - a), so the two directions must differ: it goes to zero as the lines turn
    // parallel. For p = (0, 0), a = 0, q = (10, -5) and b = 90 it is 1, t is 10 and the lines meet
    // at (10, 0).
    const double det = ca * sb - sa * cb;
    const double t = ((q.x - p.x) * sb - (q.y - p.y) * cb) / det;
    return {p.x + t * ca, p.y + t * sa};
}

std::vector<Point2D> verticalThroughEllipse(double x, double xc, double yc, double a, double b) {
    const double u = (x - xc) / a;
    // Written as a negated test so that a NaN, as from 0 / 0 on an ellipse of no width, also
    // counts as a miss. The margin lets a tangent line through despite rounding, and the clamp
    // below then makes its two points equal.
    if (!(std::abs(u) <= 1.0 + 1e-9)) return {};
    const double v = b * std::sqrt(std::max(0.0, 1.0 - u * u));
    return {{x, yc - v}, {x, yc + v}};
}

}  // namespace geometry
