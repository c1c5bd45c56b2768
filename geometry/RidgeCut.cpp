// The ridge cut as plain values: the seam cases, their stretches, and the round pipe's development.
#include "geometry/RidgeCut.h"

#include <algorithm>
#include <cmath>

#include "core/NumericHelpers.h"
#include "geometry/Cylinder.h"

namespace geometry {

namespace {

int compare(double a, double b) { return compareDoubleValues(a, b, 1e-12); }

constexpr double HalfTurn = 180.0;

// Steps of a part of a half turn spanning `span` degrees; a short part still gets three.
int partSteps(double span, int countPoints) {
    return std::max(3, static_cast<int>(std::round(span / (360.0 / countPoints))));
}

}  // namespace

SeamCase seamCase(double C2, double B) {
    const bool two = compare(C2, 0) != 0;
    if (compare(B, 90) == 0) return two ? SeamCase::TwoCutsSeam90 : SeamCase::OneCutSeam90;
    if (compare(B, 270) == 0) return two ? SeamCase::TwoCutsSeam270 : SeamCase::OneCutSeam270;
    if (compare(B, 90) < 0 || compare(B, 270) > 0) return two ? SeamCase::TwoCutsSeamOuter : SeamCase::OneCutSeamOuter;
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
        const double a = (compare(B, 90) < 0 ? 90.0 : 450.0) - B;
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
    if (!allFinite({p.D, p.H, p.s, p.B, p.C1, p.C2, p.H1, p.H2})) return std::nullopt;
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

}  // namespace geometry
