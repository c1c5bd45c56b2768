// The round-to-rectangle transition: completion, the part's ends and the triangulated
// development; see Transition.h.
#include "geometry/Transition.h"

#include <algorithm>
#include <cmath>
#include <functional>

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
