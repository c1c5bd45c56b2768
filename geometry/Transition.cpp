// The round-to-rectangle transition: completion, the part's ends and the triangulated
// development; see Transition.h.
#include "geometry/Transition.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "core/NumericHelpers.h"
#include "geometry/CircleCone.h"

namespace geometry {

namespace {

// Half the seam gap the part's ends are opened by.
constexpr double kHalfGap = 0.0005;

// The entered sizes the triangulation works from.
struct TransitionInput {
    double A = 0.0;  // rectangle, along x
    double B = 0.0;  // rectangle, along y
    double D = 0.0;  // round end
    double H = 0.0;  // between the ends
    double X = 0.0;  // offset of the round end's centre
    double Y = 0.0;
    int n = 0;       // divisions of each quarter of the circle
    double s = 0.0;
    double k = 0.0;
};

// Which side of the rectangle carries the base triangle.
enum class TransitionBase { MinusX, PlusX };

struct Corner {
    double x = 0.0;
    double y = 0.0;
};

// What one chain is built from: its first fan's corner, the next corner, the circle angles of
// their generators by division i, the lengths along the sides that close each fan, and the sense.
struct ChainRule {
    Corner Q1;
    Corner Q2;
    std::function<double(int)> theta1;
    std::function<double(int)> theta2;
    double p1 = 0.0;
    double p2 = 0.0;
    double firstLength = 0.0;  // true length from Q1 to the apex P
    int sense = 1;
};

// An angle of a flat triangle from its cosine. Rounding can carry the cosine of an angle of next
// to nothing a hair past 1; the angle is then 0, never NaN.
double arcCosDeg(double cosine) { return radToDeg(std::acos(std::clamp(cosine, -1.0, 1.0))); }

struct Neutral {
    double a = 0.0, b = 0.0, r = 0.0, A = 0.0;
    double X = 0.0, Y = 0.0, H = 0.0;
    int n = 0;

    // The fan from a corner of the rectangle up to the round end: its generators' true lengths
    // and the angles it develops to between them.
    CircleCone fan(Corner q) const { return {q.x, q.y, H, X, Y, r}; }
};

double directionOf(Point2D from, Point2D to) {
    double angle = radToDeg(std::atan2(to.y - from.y, to.x - from.x));
    return angle < 0 ? angle + 360.0 : angle;
}

Point2D toward(Point2D from, double length, double angle) { return polar(from, length, angle); }

TransitionChain buildChain(const Neutral& g, const ChainRule& rule, Point2D F, Point2D P) {
    TransitionChain chain;
    double Lp = rule.firstLength;
    double alpha = directionOf(F, P);
    chain.first.push_back(P);
    const CircleCone first = g.fan(rule.Q1), second = g.fan(rule.Q2);
    for (int i = 1; i <= g.n; ++i) {
        const double L = first.generatrix(rule.theta1(i));
        alpha += rule.sense * first.developedAngle(rule.theta1(i - 1), rule.theta1(i));
        chain.first.push_back(toward(F, L, alpha));
        Lp = L;
    }
    const Point2D T = chain.first.back();
    // The side triangle: from the fan's last generator across the side of length A'.
    const double beta = arcCosDeg(rule.p1 / Lp);
    const double Ls = std::sqrt(Lp * Lp + g.A * g.A - 2 * Lp * g.A * std::cos(degToRad(beta)));
    alpha += rule.sense * beta;
    chain.K = toward(F, g.A, alpha);

    double alpha2 = directionOf(chain.K, T);
    chain.second.push_back(T);
    Lp = Ls;
    for (int i = 1; i <= g.n; ++i) {
        const double L = second.generatrix(rule.theta2(i));
        alpha2 += rule.sense * second.developedAngle(rule.theta2(i - 1), rule.theta2(i));
        chain.second.push_back(toward(chain.K, L, alpha2));
        Lp = L;
    }
    // Half the seam side's triangle, down to the middle of that side.
    alpha2 += rule.sense * arcCosDeg(rule.p2 / Lp);
    chain.M = toward(chain.K, g.b, alpha2);
    return chain;
}

void shift(Point2D& p, double dx, double dy) { p = {p.x + dx, p.y + dy}; }

// The layout as drawn: placed so that the outline starts at x = 0 on its left-hand side.
TransitionLayout layOutTransition(const TransitionInput& in, TransitionBase base) {
    const double t = 2 * in.s * (1 - in.k);
    Neutral g;
    g.A = in.A - t;
    g.a = g.A / 2;
    g.b = (in.B - t) / 2;
    const double Dn = in.D - t;
    g.r = Dn / 2;
    g.X = in.X;
    g.Y = in.Y;
    g.H = in.H;
    g.n = std::max(in.n, 1);
    const double d = 90.0 / g.n;
    const double a = g.a, b = g.b, X = g.X, Y = g.Y, H = g.H, r = g.r;

    TransitionLayout layout;
    layout.FL = {-b, 0};
    layout.FR = {b, 0};
    ChainRule leftRule, rightRule;
    double L0 = 0.0;
    if (base == TransitionBase::MinusX) {
        L0 = std::sqrt(sqr(X + a - r) + H * H);
        layout.P = {-Y, L0};
        leftRule = {{-a, b}, {a, b}, [=](int i) { return 180.0 - i * d; }, [=](int i) { return 90.0 - i * d; },
                    X + a, b - Y, std::sqrt(sqr(b - Y) + L0 * L0), +1};
        rightRule = {{-a, -b}, {a, -b}, [=](int i) { return 180.0 + i * d; }, [=](int i) { return 270.0 + i * d; },
                     X + a, Y + b, std::sqrt(sqr(Y + b) + L0 * L0), -1};
    } else {
        L0 = std::sqrt(sqr(X + r - a) + H * H);
        layout.P = {Y, -L0};
        leftRule = {{a, -b}, {-a, -b}, [=](int i) { return -i * d; }, [=](int i) { return -90.0 - i * d; },
                    a - X, Y + b, std::sqrt(sqr(Y + b) + L0 * L0), -1};
        rightRule = {{a, b}, {-a, b}, [=](int i) { return i * d; }, [=](int i) { return 90.0 + i * d; },
                     a - X, b - Y, std::sqrt(sqr(b - Y) + L0 * L0), +1};
    }
    layout.left = buildChain(g, leftRule, layout.FL, layout.P);
    layout.right = buildChain(g, rightRule, layout.FR, layout.P);

    // Move the provisional layout so that its left-hand extreme stands on x = 0.
    double ox = 0.0, oy = 0.0;
    if (base == TransitionBase::MinusX) {
        ox = -std::min(layout.left.K.x, layout.left.M.x);
    } else {
        ox = -std::min(layout.left.second.back().x, layout.left.second.front().x);
        oy = L0;
    }
    for (Point2D* p : {&layout.FL, &layout.FR, &layout.P, &layout.left.K, &layout.left.M, &layout.right.K,
                       &layout.right.M})
        shift(*p, ox, oy);
    for (TransitionChain* chain : {&layout.left, &layout.right})
        for (auto* curve : {&chain->first, &chain->second})
            for (Point2D& p : *curve) shift(p, ox, oy);
    return layout;
}

// The eleven pieces: the rectangular end's five segments, the round end's four quarter curves,
// and the two seam edges.
Outline transitionOutline(const TransitionLayout& l) {
    return {segment(l.FL, l.FR),
            segment(l.FL, l.left.K),
            segment(l.left.K, l.left.M),
            segment(l.FR, l.right.K),
            segment(l.right.K, l.right.M),
            pointCurve(l.left.first),
            pointCurve(l.left.second),
            pointCurve(l.right.first),
            pointCurve(l.right.second),
            segment(l.left.second.back(), l.left.M),
            segment(l.right.second.back(), l.right.M)};
}

std::vector<Point2D> reversed(std::vector<Point2D> points) {
    std::reverse(points.begin(), points.end());
    return points;
}

}  // namespace

std::vector<BendLine> transitionBendLines(const TransitionLayout& l) {
    const Point2D P1 = l.left.first.back(), E1 = l.left.second.back();
    const Point2D P2 = l.right.first.back(), E2 = l.right.second.back();
    return {{l.FL, l.P}, {l.FL, P1}, {l.left.K, P1}, {l.left.K, E1},
            {l.FR, l.P}, {l.FR, P2}, {P2, l.right.K}, {l.right.K, E2}};
}

std::optional<Transition> completeTransition(const stParams_TransitionalPipes_Type1& block, TransitionKind kind) {
    Transition t{block, kind, block.A / 2.0, block.B / 2.0, block.D / 2.0};
    const double s = block.s;
    if (!(t.r - s >= kHalfGap) || !(t.a - s > 0.0) || !(t.b - s > kHalfGap)) return std::nullopt;
    return t;
}

double transitionRoundRadius(const Transition& t) { return t.r - t.block.s; }

Outline transitionRectangleEnd(const Transition& t) {
    const double a = t.a - t.block.s, b = t.b - t.block.s;
    if (t.kind == TransitionKind::RoundInside)
        return {segment({a, -b}, {a, b}), segment({a, b}, {-a, b}), segment({a, -b}, {-a, -b}),
                segment({-a, -b}, {-a, -kHalfGap}), segment({-a, kHalfGap}, {-a, b})};
    // One chain round from the right side.
    const double cx = -t.block.X, cy = t.block.Y;
    return {segment({cx + a, cy + b}, {cx + a, cy - b}), segment({cx + a, cy - b}, {cx - a, cy - b}),
            segment({cx - a, cy - b}, {cx - a, cy - kHalfGap}), segment({cx - a, cy + kHalfGap}, {cx - a, cy + b}),
            segment({cx - a, cy + b}, {cx + a, cy + b})};
}

Point2D transitionRoundCentre(const Transition& t) {
    return t.kind == TransitionKind::RoundInside ? Point2D{-t.block.X, t.block.Y} : Point2D{0.0, 0.0};
}

std::optional<TransitionDevelopment> developTransition(const Transition& t, double k) {
    const stParams_TransitionalPipes_Type1& p = t.block;
    const TransitionInput in{p.A, p.B, p.D, p.H, p.X, p.Y, p.CountPoints, p.s, k};
    const TransitionLayout layout =
        layOutTransition(in, t.kind == TransitionKind::RoundInside ? TransitionBase::MinusX : TransitionBase::PlusX);
    const Outline outline = transitionOutline(layout);
    if (!allPointsFinite(outline)) return std::nullopt;
    const Outline roundEnd{pointCurve(reversed(layout.left.second)), pointCurve(reversed(layout.left.first)),
                           pointCurve(layout.right.first), pointCurve(layout.right.second)};
    return TransitionDevelopment{{outline, {roundEnd}}, layout};
}

namespace {

// The divisions of a quarter the bound works from: enough that the round end's arc between two of
// them bows off its chord by hundredths of a millimetre on a metre of pattern, taken among the
// count's own divisors where one is near, so that every point of the few is a point of the many.
constexpr int kBoundDivisions = 64;
constexpr int kFewestBoundDivisions = 16;
// A pattern of no more divisions than this is worked out whole sooner than bounded.
constexpr int kBoundedFrom = 4 * kBoundDivisions;

int boundDivisions(int count) {
    for (int few = kBoundDivisions; few >= kFewestBoundDivisions; --few)
        if (count % few == 0) return few;
    return kBoundDivisions;
}

// Past an axis direction k quarter turns from +x, at a radius from f.
Point2D onAxis(Point2D f, int k, double radius) {
    switch (((k % 4) + 4) % 4) {
    case 0: return {f.x + radius, f.y};
    case 1: return {f.x, f.y + radius};
    case 2: return {f.x - radius, f.y};
    default: return {f.x, f.y - radius};
    }
}

// A fan's stretch between two of its points p and q about its corner f: every point of the pattern
// between them lies at an angle between theirs (the developed angle only grows along the fan) and
// no farther from their radii than `bow` (the generatrix's own bow over the stretch). The sector's
// box grown into `most`.
void extendBySector(Bounds& most, Point2D f, Point2D p, Point2D q, double bow) {
    const double rp = std::hypot(p.x - f.x, p.y - f.y), rq = std::hypot(q.x - f.x, q.y - f.y);
    const double inner = std::max(std::min(rp, rq) - bow, 0.0), outer = std::max(rp, rq) + bow;
    double from = std::atan2(p.y - f.y, p.x - f.x), to = std::atan2(q.y - f.y, q.x - f.x);
    if (to < from) std::swap(from, to);
    // The short way round: two neighbouring points of a fan are never half a turn apart.
    if (to - from > std::numbers::pi) {
        std::swap(from, to);
        to += 2 * std::numbers::pi;
    }
    for (const double angle : {from, to})
        for (const double radius : {inner, outer})
            extend(most, {f.x + radius * std::cos(angle), f.y + radius * std::sin(angle)});
    const double quarter = std::numbers::pi / 2;
    for (int k = static_cast<int>(std::floor(from / quarter)) + 1; k * quarter < to; ++k)
        extend(most, onAxis(f, k, outer));
}

// `least` grown towards p held back by `reach` on every side: a point of the many divisions lies
// within `reach` of it.
void extendWithin(Bounds& least, Point2D p, double reach) {
    least.xmin = std::min(least.xmin, p.x + reach);
    least.xmax = std::max(least.xmax, p.x - reach);
    least.ymin = std::min(least.ymin, p.y + reach);
    least.ymax = std::max(least.ymax, p.y - reach);
}

}  // namespace

std::optional<TransitionExtent> boundTransitionExtent(const Transition& t, double k) {
    const stParams_TransitionalPipes_Type1& p = t.block;
    const int count = std::max(p.CountPoints, 1);
    if (count <= kBoundedFrom || !(p.H > 0.0)) return std::nullopt;
    const int few = boundDivisions(count);
    const TransitionInput in{p.A, p.B, p.D, p.H, p.X, p.Y, few, p.s, k};
    const TransitionLayout l =
        layOutTransition(in, t.kind == TransitionKind::RoundInside ? TransitionBase::MinusX : TransitionBase::PlusX);
    if (!allPointsFinite(transitionOutline(l))) return std::nullopt;
    const double sideA = p.A - 2 * p.s * (1 - k);
    for (const TransitionChain* chain : {&l.left, &l.right}) {
        const Point2D T = chain->first.back();
        if (!(std::hypot(chain->K.x - T.x, chain->K.y - T.y) > 1e-6 * sideA)) return std::nullopt;
    }

    // A fan's generatrix, its corner H under the round end of neutral radius r, changes its length's
    // rate along the circle's angle by at most r^2/H + r: over a step of the few divisions it bows
    // past its ends' lengths by an eighth of that times the step squared.
    const double r = (p.D - 2 * p.s * (1 - k)) / 2;
    const double step = std::numbers::pi / 2 / few;
    const double bow = (r * r / p.H + r) * step * step / 8;
    // A point of the few lies, along the round end, within half a step of the many of a point of
    // theirs, and the pattern runs at most r times the square root of 2 per radian of the circle;
    // where the few divide the many, it is one of theirs.
    const double reach = count % few == 0 ? 0.0 : std::numbers::sqrt2 * r * (std::numbers::pi / 2 / count) / 2;

    // The named points are the whole count's own: the fans' ends, the corners and the seam's feet.
    Bounds least{l.P.x, l.P.y, l.P.x, l.P.y};
    for (const Point2D& q : {l.FL, l.FR}) extend(least, q);
    for (const TransitionChain* chain : {&l.left, &l.right})
        for (const Point2D& q : {chain->K, chain->M, chain->first.back(), chain->second.back()}) extend(least, q);
    Bounds most = least;
    auto fan = [&](const std::vector<Point2D>& curve, Point2D corner) {
        for (size_t i = 1; i < curve.size(); ++i) {
            extendBySector(most, corner, curve[i - 1], curve[i], bow);
            if (i + 1 < curve.size()) extendWithin(least, curve[i], reach);
        }
    };
    fan(l.left.first, l.FL);
    fan(l.left.second, l.left.K);
    fan(l.right.first, l.FR);
    fan(l.right.second, l.right.K);

    // The rounding of a long pattern's sums, far below a millionth of a millimetre on a metre.
    const double size = std::max({std::abs(most.xmin), std::abs(most.xmax), std::abs(most.ymin), std::abs(most.ymax)});
    const double slack = 1e-6 + 1e-9 * size;
    least = {least.xmin + slack, least.ymin + slack, least.xmax - slack, least.ymax - slack};
    most = {most.xmin - slack, most.ymin - slack, most.xmax + slack, most.ymax + slack};
    return TransitionExtent{least, most};
}

RoundInsidePlan roundInsidePlan(const stParams_TransitionalPipes_Type1& p) {
    RoundInsidePlan pl;
    pl.A = p.A, pl.B = p.B, pl.D = p.D, pl.X = p.X, pl.Y = p.Y, pl.s = p.s;
    pl.pastV2V4 = compareExact(p.X + p.D / 2, p.A / 2) > 0;
    pl.pastV1V2 = compareExact(p.Y + p.D / 2, p.B / 2) > 0;
    pl.r = p.D / 2;
    pl.ri = p.D / 2 - p.s;
    pl.xc = p.A / 2 + p.X;
    pl.y0 = pl.pastV1V2 ? p.Y + p.D / 2 - p.B / 2 : 0.0;
    pl.yT = pl.y0 + p.B;
    pl.yc = pl.pastV1V2 ? p.D / 2 : p.B / 2 - p.Y;
    pl.V1 = {0, pl.y0};
    pl.V2 = {p.A, pl.y0};
    pl.V3 = {0, pl.yT};
    pl.V4 = {p.A, pl.yT};
    pl.M = {p.A, pl.y0 + p.B / 2};
    pl.P0 = {pl.xc - pl.r, pl.yc};
    pl.Q = {pl.xc, pl.yc - pl.r};
    pl.R = {pl.xc + pl.r, pl.yc};
    pl.S = {pl.xc, pl.yc + pl.r};
    pl.Ri = {pl.xc + pl.r - p.s, pl.yc};
    pl.sharedCornerClear = compareExact(std::hypot(pl.V2.x - pl.xc, pl.V2.y - pl.yc), pl.r) > 0;
    pl.width = p.A / 2 < p.X + p.D / 2 ? p.A / 2 + p.X + p.D / 2 : p.A;
    pl.height = p.B / 2 < p.Y + p.D / 2 ? p.B / 2 + p.Y + p.D / 2 : p.B;
    return pl;
}

bool cornersWithinCircle(Point2D c, Point2D P1, Point2D P2, Point2D P3, Point2D P4, double D) {
    const double R = D * 0.5;
    auto outside = [&](Point2D p) { return compareExact(std::sqrt(sqr(p.x - c.x) + sqr(p.y - c.y)), R) > 0; };
    if (outside(P1) || outside(P2)) return false;
    return !outside(P3) && !outside(P4);
}

RoundWiderPlan roundWiderPlan(const stParams_TransitionalPipes_Type1& p) {
    RoundWiderPlan pl;
    pl.A = p.A, pl.B = p.B, pl.D = p.D, pl.X = p.X, pl.Y = p.Y, pl.s = p.s;
    pl.R = p.D / 2;
    pl.ri = (p.D - (p.s + p.s)) * 0.5;
    pl.cy = std::max(p.B / 2 + p.Y, pl.R);
    pl.c = {pl.R, pl.cy};
    pl.xC = pl.R + p.X;
    pl.yC = pl.cy - p.Y;
    pl.xL = pl.xC - p.A / 2;
    pl.xR = p.A + pl.xL;
    pl.yT = p.B / 2 + pl.yC;
    pl.yB = pl.yT - p.B;
    pl.P1 = {pl.xL, pl.yT};
    pl.P2 = {pl.xR, pl.yT};
    pl.P3 = {pl.xL, pl.yB};
    pl.P4 = {pl.xR, pl.yB};
    pl.left = {0, pl.cy};
    pl.right = {p.D, pl.cy};
    pl.top = {pl.R, pl.cy + pl.R};
    pl.bottom = {pl.R, pl.cy - pl.R};
    pl.M = {pl.xR, pl.yC};
    pl.Mi = {pl.xR - p.s, pl.yC};
    pl.enclosed = cornersWithinCircle(pl.c, pl.P1, pl.P2, pl.P3, pl.P4, pl.D);
    for (const Point2D& corner : {pl.P1, pl.P2, pl.P3, pl.P4})
        if (compareExact(std::hypot(corner.x - pl.c.x, corner.y - pl.c.y), pl.R) > 0) pl.outside.push_back(corner);
    pl.separateCase = compareExact(pl.xR, pl.D) < 0               ? 1
                      : compareExact(pl.yB, pl.cy - pl.R) > 0     ? 2
                      : compareExact(pl.xL, 0) < 0                ? 3
                      : compareExact(pl.yT, pl.cy + pl.R) > 0     ? 4
                                                                  : 5;
    const double left = std::min(0.0, pl.xL);
    pl.width = std::max(pl.D, pl.xR) - left;
    pl.height = std::max(pl.cy + pl.R, pl.yT);
    pl.overhangLeft = -left;
    return pl;
}

namespace {

// The ends completed and developed; nothing when either fails.
std::optional<TransitionFitting> transitionFitting(const TesmarBuilder& record, TransitionKind kind) {
    const auto transition = completeTransition(record.Params_TransitionalPipes_Type1, kind);
    if (!transition) return std::nullopt;
    auto development = developTransition(*transition, record.GetK());
    if (!development) return std::nullopt;
    return TransitionFitting{*transition, std::move(*development), transitionRectangleEnd(*transition),
                             transitionRoundCentre(*transition), transitionRoundRadius(*transition)};
}

}  // namespace

Evaluation RoundInsideTransition::evaluate(const TesmarBuilder& record) {
    auto fitting = transitionFitting(record, TransitionKind::RoundInside);
    if (!fitting) return Evaluation::refused();
    return Evaluation::of(RoundInsideTransition{std::move(*fitting), roundInsidePlan(record.Params_TransitionalPipes_Type1)});
}

Evaluation RoundWiderTransition::evaluate(const TesmarBuilder& record) {
    auto fitting = transitionFitting(record, TransitionKind::RoundWider);
    if (!fitting) return Evaluation::refused();
    return Evaluation::of(RoundWiderTransition{std::move(*fitting), roundWiderPlan(record.Params_TransitionalPipes_Type1)});
}

}  // namespace geometry
