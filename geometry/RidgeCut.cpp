// The ridge cut as plain values: the seam cases, their stretches, the round pipe's and the cone's developments.
#include "geometry/RidgeCut.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/NumericHelpers.h"
#include "geometry/Cone.h"
#include "geometry/Cylinder.h"

namespace geometry {

namespace {

constexpr double HalfTurn = 180.0;

// Steps of a part of a half turn spanning `span` degrees; a short part still gets three.
int partSteps(double span, int countPoints) {
    return std::max(3, static_cast<int>(std::round(span / (360.0 / countPoints))));
}

}  // namespace

SeamCase seamCase(double C2, double B) {
    const bool two = compareDoubleValues(C2, 0, 1e-12) != 0;
    if (compareDoubleValues(B, 90, 1e-12) == 0) return two ? SeamCase::TwoCutsSeam90 : SeamCase::OneCutSeam90;
    if (compareDoubleValues(B, 270, 1e-12) == 0) return two ? SeamCase::TwoCutsSeam270 : SeamCase::OneCutSeam270;
    if (compareDoubleValues(B, 90, 1e-12) < 0 || compareDoubleValues(B, 270, 1e-12) > 0)
        return two ? SeamCase::TwoCutsSeamOuter : SeamCase::OneCutSeamOuter;
    return two ? SeamCase::TwoCutsSeamInner : SeamCase::OneCutSeamInner;
}

bool hasTwoCuts(SeamCase c) {
    return c == SeamCase::TwoCutsSeam90 || c == SeamCase::TwoCutsSeam270 || c == SeamCase::TwoCutsSeamOuter ||
           c == SeamCase::TwoCutsSeamInner;
}

int halfSteps(int countPoints) { return static_cast<int>(std::round(HalfTurn / (360.0 / countPoints))); }

std::vector<Stretch> seamStretches(double C2, double B, int countPoints) {
    using S = CutSide;
    const SeamCase c = seamCase(C2, B);
    const S second = hasTwoCuts(c) ? S::C2 : S::Square;
    const int n = halfSteps(countPoints);
    auto whole = [&](S side, double fromSeam, double wall) {
        return Stretch{side, fromSeam, wall, HalfTurn, side == S::Square ? 0 : n};
    };
    auto part = [&](S side, double fromSeam, double wall, double span) {
        return Stretch{side, fromSeam, wall, span, side == S::Square ? 0 : partSteps(span, countPoints)};
    };
    switch (c) {
    case SeamCase::TwoCutsSeam90:
    case SeamCase::OneCutSeam90: return {whole(S::C1, 0, 90), whole(second, HalfTurn, 270)};
    case SeamCase::TwoCutsSeam270:
    case SeamCase::OneCutSeam270: return {whole(second, 0, 270), whole(S::C1, HalfTurn, 90)};
    case SeamCase::TwoCutsSeamOuter:
    case SeamCase::OneCutSeamOuter: {
        // The seam on the C2 half, a degrees before the ridge at 90.
        const double a = (compareDoubleValues(B, 90, 1e-12) < 0 ? 90.0 : 450.0) - B;
        return {part(second, 0, B, a), whole(S::C1, a, 90), part(second, a + HalfTurn, 270, HalfTurn - a)};
    }
    case SeamCase::TwoCutsSeamInner:
    case SeamCase::OneCutSeamInner: {
        // The seam splits the C1 half into X degrees before the ridge at 270 and the rest after
        // the ridge at 90.
        const double X = 270.0 - B;
        return {part(S::C1, 0, B, X), whole(second, X, 270), part(S::C1, X + HalfTurn, 90, HalfTurn - X)};
    }
    }
    return {};
}

std::vector<double> stretchOffsets(const Stretch& stretch) {
    if (stretch.steps < 1) return {0.0, stretch.span};
    std::vector<double> offsets;
    offsets.reserve(static_cast<size_t>(stretch.steps) + 1);
    const double step = stretch.span / stretch.steps;
    for (int i = 0; i <= stretch.steps; ++i) offsets.push_back(i * step);
    return offsets;
}

// ---- 204

std::optional<stParams_CylindricalPipes_Type4> completeRidgeCutPipe(const stParams_CylindricalPipes_Type4& block) {
    stParams_CylindricalPipes_Type4 p = block;
    const double r = p.D / 2.0;
    auto angle = [&](double h) { return radToDeg(std::atan((p.H - h) / r)); };
    auto height = [&](double c) { return p.H - r * tanDeg(c); };
    switch (p.idxSposobBuild) {
    case 0: p.H1 = height(p.C1), p.H2 = height(p.C2); break;
    case 1: p.C1 = angle(p.H1), p.C2 = angle(p.H2); break;
    case 2: p.C2 = angle(p.H2), p.H1 = height(p.C1); break;
    case 3: p.C1 = angle(p.H1), p.H2 = height(p.C2); break;
    default: return std::nullopt;
    }
    if (!allFinite({p.D, p.H, p.s, p.B, p.C1, p.C2, p.H1, p.H2}) || !developsFinitely(p.D, p.H)) return std::nullopt;
    if (!(p.s > 0 && p.D > 2 * p.s && p.H > 0)) return std::nullopt;
    // Both walls keep some height under the cuts, so the ridge stands over a closed pipe.
    if (!(p.C1 > 0 && p.C1 < 90 && p.C2 >= 0 && p.C2 < 90 && p.H1 > 0 && p.H2 > 0)) return std::nullopt;
    if (!(p.B >= 0 && p.B <= 359)) return std::nullopt;
    if (p.CountPoints < 12 || p.CountPoints > 1000) return std::nullopt;
    return p;
}

RidgeCutDevelopment developRidgeCutPipe(const stParams_CylindricalPipes_Type4& pipe, double k) {
    const double rn = neutralCircle(pipe.D, pipe.s, k).rN;
    const double L = 2 * M_PI * rn;
    const double H = pipe.H, tan1 = tanDeg(pipe.C1), tan2 = tanDeg(pipe.C2);
    // Developed length of phi degrees of the neutral circle.
    auto along = [&](double phi) { return M_PI * rn * phi / 180.0; };
    auto height = [&](CutSide side, double wall) {
        const double c = std::cos(degToRad(wall));
        return side == CutSide::C1 ? H + rn * tan1 * c : H - rn * tan2 * c;
    };

    RidgeCutDevelopment result;
    result.seamCase = seamCase(pipe.C2, pipe.B);
    std::vector<std::vector<Point2D>> P;
    for (const Stretch& s : seamStretches(pipe.C2, pipe.B, pipe.CountPoints)) {
        if (s.side == CutSide::Square) continue;
        // A stretch starting half a turn from the seam starts at exactly half the circle.
        const double x0 = s.fromSeam == HalfTurn ? M_PI * rn : along(s.fromSeam);
        std::vector<Point2D> points;
        for (double offset : stretchOffsets(s)) points.push_back({x0 + along(offset), height(s.side, s.wall + offset)});
        P.push_back(std::move(points));
    }

    // The square half of a one-cut end stands at the ridge's height H.
    std::vector<Piece> square;
    Point2D& topLeft = result.topLeft;
    Point2D& topRight = result.topRight;
    topLeft = P.front().front();
    topRight = P.back().back();
    switch (result.seamCase) {
    case SeamCase::OneCutSeam90:
        square = {segment(P[0].back(), {L, H})};
        topLeft = {0, H};
        topRight = {L, H};
        break;
    case SeamCase::OneCutSeam270:
        square = {segment({0, H}, {M_PI * rn, H})};
        topLeft = {0, H};
        break;
    case SeamCase::OneCutSeamOuter:
        square = {segment({0, H}, P[0].front()), segment(P[0].back(), {L, H})};
        topLeft = {0, H};
        topRight = {L, H};
        break;
    case SeamCase::OneCutSeamInner: square = {segment(P[0].back(), P[1].front())}; break;
    default: break;
    }
    const Point2D foot{topRight.x, 0};

    Development& d = result.development;
    Outline curves;
    for (auto& points : P) curves.push_back(pointCurve(std::move(points)));
    d.outline = curves;
    d.outline.insert(d.outline.end(), square.begin(), square.end());
    d.outline.push_back(segment(topRight, foot));
    d.outline.push_back(segment(foot, {0, 0}));
    d.outline.push_back(segment({0, 0}, topLeft));
    d.dimensionedEdges = {std::move(curves), {segment({0, 0}, foot)}};
    return result;
}

Evaluation RidgeCutPipe::evaluate(const TesmarBuilder& record) {
    const auto pipe = completeRidgeCutPipe(record.Params_CylindricalPipes_Type4);
    if (!pipe) return Evaluation::refused();
    // A chain or a table divides the cut edge on the drawing; without curve dimensions, or without
    // a drawing (a tee's pipes outlined alone carry no dimensioning), no count is asked for.
    const bool divided = record.IsCreateDrawing && (pipe->idxDimMethod == 0 || pipe->idxDimMethod == 1);
    if (divided && !(pipe->CountDims >= 3 && pipe->CountDims <= 1000)) return Evaluation::refused();
    const double k = record.GetK();
    RidgeCutPipe value{*pipe, neutralCircle(pipe->D, pipe->s, k), developRidgeCutPipe(*pipe, k),
                       seamStretches(pipe->C2, pipe->B, pipe->CountPoints)};
    const Outline& outline = value.development.development.outline;
    if (outline.empty() || !allPointsFinite(outline)) return Evaluation::refused();
    const double D = pipe->D, r = D / 2, ri = value.circle.rIn, B = pipe->B;
    value.seamX = D / 2 * (1 + std::cos(degToRad(B)));
    const double c = std::cos(degToRad(B)), sn = std::sin(degToRad(B));
    value.planSeamInner = {r + ri * c, r + ri * sn};
    value.planSeamOuter = {r + r * c, r + r * sn};
    return Evaluation::of(std::move(value));
}

// ---- 214

std::optional<stParams_ConicalPipes_Type4> completeRidgeCutCone(const stParams_ConicalPipes_Type4& block) {
    stParams_ConicalPipes_Type4 p = block;
    const int method = p.idxSposobBuild;
    if (method < 0 || method > 3) return std::nullopt;
    const bool byDiameters = method == 2 || method == 3, byAngles = method == 0 || method == 2;
    if (byDiameters) p.A = 2.0 * radToDeg(std::atan((p.D - p.d) / (2.0 * p.H)));
    const double tA = tanDeg(p.A / 2.0);
    if (!byDiameters) p.d = p.D - 2.0 * p.H * tA;
    if (byAngles) {
        // Where the plane through the ridge at angle C meets the outer wall; none when the plane
        // runs parallel to a generatrix.
        for (auto [C, height] : {std::pair{p.C1, &p.H1}, std::pair{p.C2, &p.H2}}) {
            const double tC = tanDeg(C);
            if (compareDoubleValues(1.0 - tA * tC, 0.0, 1e-12) == 0) return std::nullopt;
            *height = (p.H - p.D / 2.0 * tC) / (1.0 - tA * tC);
        }
    } else {
        auto ridgeAngle = [&](double height) {
            return radToDeg(std::atan((p.H - height) / (p.D / 2.0 - height * tA)));
        };
        p.C1 = ridgeAngle(p.H1);
        p.C2 = ridgeAngle(p.H2);
    }
    if (!allFinite({p.A, p.d, p.C1, p.C2, p.H1, p.H2})) return std::nullopt;
    // Both cuts stand above the large end, and the accuracy gives the edge its steps.
    if (!(p.H1 > 0) || !(p.H2 > 0) || p.CountPoints < 1) return std::nullopt;
    return p;
}

ConeSector ridgeCutConeSector(const stParams_ConicalPipes_Type4& cone, double k) {
    const double alpha = cone.A / 2;
    return coneSector(alpha, neutralSlantRadius(cone.D, alpha, cone.s, k), 180.0 * std::sin(degToRad(alpha)));
}

RidgeCutDevelopment developRidgeCutCone(const stParams_ConicalPipes_Type4& cone, double k) {
    return developRidgeCutCone(cone, ridgeCutConeSector(cone, k), k);
}

RidgeCutDevelopment developRidgeCutCone(const stParams_ConicalPipes_Type4& cone, const ConeSector& sector, double k) {
    const double alpha = sector.alpha;
    const double cosA = std::cos(degToRad(alpha)), sinA = std::sin(degToRad(alpha)), tanA = tanDeg(alpha);
    const double rho = sector.rho;
    // Slant radii of the lowest point of each cut, on the neutral layer.
    const double rho1 = rho - (cone.H1 / cosA + (1 - k) * cone.s * tanDeg(alpha + cone.C1));
    const double rho2 = rho - (cone.H2 / cosA + (1 - k) * cone.s * tanDeg(alpha + cone.C2));
    // Slant radius of the cut at the wall angle omega.
    auto radius = [&](CutSide side, double omega) {
        const double cw = std::cos(degToRad(omega));
        if (side == CutSide::C1) {
            const double c = std::cos(degToRad(cone.C1)), s = std::sin(degToRad(cone.C1));
            return rho1 * (c - tanA * s) / (c + tanA * s * cw);
        }
        const double c = std::cos(degToRad(cone.C2)), s = std::sin(degToRad(cone.C2));
        return rho2 * (c - tanA * s) / (c - tanA * s * cw);
    };

    RidgeCutDevelopment result;
    result.seamCase = seamCase(cone.C2, cone.B);
    std::vector<std::vector<Point2D>> P;
    for (const Stretch& s : seamStretches(cone.C2, cone.B, cone.CountPoints)) {
        if (s.side == CutSide::Square) continue;
        // Round the cone from the seam the angle about the apex is sin(alpha) of the angle about the axis.
        std::vector<Point2D> points;
        for (double offset : stretchOffsets(s))
            points.push_back(sector.at(radius(s.side, s.wall + offset), sector.theta1 + (s.fromSeam + offset) * sinA));
        P.push_back(std::move(points));
    }

    // The square half of a one-cut end unrolls as an arc about the apex through the ridge.
    auto apexDistance = [&](Point2D p) { return std::hypot(p.x - sector.apex.x, p.y - sector.apex.y); };
    Outline square;
    Point2D& left = result.topLeft;
    Point2D& right = result.topRight;
    left = P.front().front();
    right = P.back().back();
    switch (result.seamCase) {
    case SeamCase::OneCutSeam90: {
        const double r = apexDistance(P[0].back());
        right = sector.at(r, sector.theta2);
        square = {arc(sector.apex, r, P[0].back(), right)};
        break;
    }
    case SeamCase::OneCutSeam270: {
        const double r = apexDistance(P[0].front());
        left = sector.at(r, sector.theta1);
        square = {arc(sector.apex, r, left, P[0].front())};
        break;
    }
    case SeamCase::OneCutSeamOuter: {
        const double r = apexDistance(P[0].front());
        left = sector.at(r, sector.theta1);
        right = sector.at(r, sector.theta2);
        square = {arc(sector.apex, r, left, P[0].front()), arc(sector.apex, r, P[0].back(), right)};
        break;
    }
    case SeamCase::OneCutSeamInner: {
        const double r = apexDistance(P[0].back());
        square = {arc(sector.apex, r, P[0].back(), P[1].front())};
        break;
    }
    default: break;
    }

    Outline curves;
    for (auto& points : P) curves.push_back(pointCurve(std::move(points)));
    const Piece outer = sector.arcAt(rho);
    Development& d = result.development;
    // In the order the cone's pattern has always been drawn: the cut's pieces as they run round
    // (the square arcs after a lone curve), the large end, the seam edges.
    switch (result.seamCase) {
    case SeamCase::OneCutSeam90:
    case SeamCase::OneCutSeamOuter:
        d.outline = {curves[0]};
        d.outline.insert(d.outline.end(), square.begin(), square.end());
        break;
    case SeamCase::OneCutSeam270: d.outline = {square[0], curves[0]}; break;
    case SeamCase::OneCutSeamInner: d.outline = {curves[0], square[0], curves[1]}; break;
    default: d.outline = curves; break;
    }
    d.outline.push_back(outer);
    d.outline.push_back(segment(outer.points[0], left));
    d.outline.push_back(result.seamCase == SeamCase::OneCutSeam90 ? segment(right, outer.points[1])
                                                                  : segment(outer.points[1], right));
    d.dimensionedEdges = {std::move(curves), {outer}};
    return result;
}

namespace {

FaceEllipse faceEllipse(const RidgeCutConeSide& sv, bool firstCut, Point2D leftFoot, Point2D rightFoot) {
    const Point2D T = sv.T();
    const double trace = firstCut ? sv.C1 : 180 - sv.C2;
    const auto left = linesMeet(T, trace, leftFoot, 90 - sv.a);
    const auto right = linesMeet(T, trace, rightFoot, 90 + sv.a);
    FaceEllipse f;
    if (!left || !right) return f;
    f.sa = (right->x - left->x) / 2;
    f.xc = left->x + f.sa;
    const auto centre = linesMeet(T, trace, {f.xc, 0}, 90);
    if (!centre) return f;
    // The wall's radius at the section's middle height, on the side the cut falls to.
    const auto wall = firstCut ? linesMeet(leftFoot, 90 - sv.a, *centre, 0) : linesMeet(rightFoot, 90 + sv.a, *centre, 0);
    if (!wall) return f;
    const double r = firstCut ? sv.D / 2 - wall->x : wall->x - sv.D / 2;
    const double q = r * r - (f.xc - sv.D / 2) * (f.xc - sv.D / 2);
    if (!(q >= 0)) return f;
    f.sb = std::sqrt(q);
    f.real = f.sa > 0 && f.sb > 0;
    return f;
}

}  // namespace

Evaluation RidgeCutConePipe::evaluate(const TesmarBuilder& record) {
    const auto cone = completeRidgeCutCone(record.Params_ConicalPipes_Type4);
    if (!cone) return Evaluation::refused();
    const stParams_ConicalPipes_Type4& p = *cone;
    const double k = record.GetK();
    RidgeCutConePipe pipe{p, squareEnds(p.A, p.s), 0.0, 0.0, {}, {}, ridgeCutConeSector(p, k), 0.0, 0.0};
    const double a = pipe.sector.alpha, R = pipe.sector.rho;
    pipe.slope = std::tan(degToRad(a));
    pipe.innerSmallRadius = p.d / 2 - p.s / std::cos(degToRad(a));
    pipe.wall = apexUpProfile(p.D, a, p.s);
    pipe.pattern = developRidgeCutCone(p, pipe.sector, k);
    // The pattern as its drawing lays it out: no wider than a half disc, from the left seam edge's
    // end across the outer arc and up to the apex its edges point to; wider, the outer circle's
    // whole width and up to the seam edges' ends, which then stand above the apex.
    const double phi = 360 * std::sin(degToRad(a));
    pipe.width = compareDoubleValues(phi, 180, 1e-12) < 0 ? R + R * std::sin(degToRad(phi / 2)) : 2 * R;
    pipe.height = compareDoubleValues(phi, 180, 1e-12) > 0 ? R * (1 - std::cos(degToRad(phi / 2))) : R;
    if (!allPointsFinite(pipe.pattern.development.outline) || !allFinite({R, pipe.width, pipe.height}))
        return Evaluation::refused();

    const RidgeCutConeSide sv{p.D, p.d, p.H, p.H1, p.H2, p.C1, p.C2, a, pipe.ends.lift, pipe.ends.across,
                              pipe.slope, pipe.innerSmallRadius, hasTwoCuts(pipe.pattern.seamCase)};
    pipe.side = sv;
    const double D = sv.D, e = sv.e, c = sv.c, B = p.B;
    const Point2D T = sv.T(), L = sv.low1(), Rt = sv.low2();
    // A seam on the near half runs up its generatrix towards the apex, to the cut it meets.
    const auto V = linesMeet({0, e}, 90 - sv.a, {D / 2, 0}, 90);
    const double xs = D / 2 + D / 2 * std::cos(degToRad(B));
    const bool underC1 = compareDoubleValues(B, 180, 1e-12) > 0 && compareDoubleValues(B, 270, 1e-12) < 0;
    const bool underC2 = compareDoubleValues(B, 270, 1e-12) > 0;
    if (compareDoubleValues(B, 270, 1e-12) != 0 && V && (underC1 || underC2)) {
        const Point2D S{xs, e};
        const Point2D from = underC1 ? L : T, to = underC1 ? T : Rt;
        pipe.sideSeam = ConeSideSeam{S, {D / 2 + (D / 2 - c) * std::cos(degToRad(B)), 0},
                                     linesMeet(S, radToDeg(std::atan2(V->y - S.y, V->x - S.x)), from,
                                               radToDeg(std::atan2(to.y - from.y, to.x - from.x)))};
    }
    const Point2D outerLeft{0, sv.e}, outerRight{D, sv.e}, innerLeft{sv.c, 0}, innerRight{D - sv.c, 0};
    pipe.firstOuter = faceEllipse(sv, true, outerLeft, outerRight);
    pipe.firstInner = faceEllipse(sv, true, innerLeft, innerRight);
    if (sv.twoCuts) {
        pipe.secondOuter = faceEllipse(sv, false, outerLeft, outerRight);
        pipe.secondInner = faceEllipse(sv, false, innerLeft, innerRight);
    }
    pipe.planSeam = {D / 2 + D / 2 * std::cos(degToRad(B)), D / 2 + D / 2 * std::sin(degToRad(B))};
    return Evaluation::of(std::move(pipe));
}

}  // namespace geometry
