// The tee pipes as plain values: completions and developments; see Tee.h.
#include "geometry/Tee.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/NumericHelpers.h"

namespace geometry {

namespace {

using Points = std::vector<Point2D>;

int compare(double a, double b) { return compareDoubleValues(a, b, 1e-12); }

double sinDeg(double a) { return std::sin(degToRad(a)); }
double cosDeg(double a) { return std::cos(degToRad(a)); }
double asinDeg(double x) { return radToDeg(std::asin(x)); }

// The seam somewhere on one turn and at least one step a turn: anything else has no outline.
bool seamOnOneTurn(double B, int countPoints) { return B >= 0 && B < 360 && countPoints >= 1; }

}  // namespace

// ---- Tee 3

std::optional<Development> developTee3BranchPipe(const stParams_Tee_Type3& tee) {
    const stParams_Tee_Pipe_Type3& branch = tee.BranchPipe;
    const int n = branch.CountPoints;
    if (!seamOnOneTurn(branch.B, n)) return std::nullopt;
    const double tb = (1 - branch.k) * branch.s;
    const double rb = (tee.d - 2 * tb) / 2;
    const double Ld = 2 * M_PI * ((tee.d - 2 * branch.s) / 2 + branch.k * branch.s);
    const double sinA = sinDeg(tee.A);
    const double Lb = tee.L3 / sinA;
    const double step = 360.0 / n;
    // The first version reaches through the main pipe's wall to its bore; the second sits on it.
    const double Rm = tee.idxIsp == 0 ? (tee.D - 2 * tee.Pipe.s) / 2 : tee.D / 2;
    if (!allFinite({tb, rb, Ld, Lb, Rm, tee.c, tee.L5}) || !(rb > 0 && sinA > 0 && Rm > 0 && Lb > 0))
        return std::nullopt;
    // At a square joint the sheet's offset along the axis vanishes, and no tangent of 90° is taken.
    const double offset = compare(tee.A, 90) == 0 ? 0.0 : tb / tanDeg(tee.A);

    Points points;
    for (int j = 0; j <= n; ++j) {
        const double phi = branch.B + j * step;
        const double w = std::sqrt(sqr(Rm) - sqr(tee.c - rb * sinDeg(phi)));
        const double h = (rb * cosDeg(phi) * cosDeg(tee.A) + w) / sinA + offset;
        const double y = tee.idxIsp == 0 ? h - tee.L5 : h;
        // Every generatrix keeps some length between the joint and the far end.
        if (!allFinite({y}) || !(y < Lb)) return std::nullopt;
        points.push_back({Ld - M_PI * rb * (j * step) / 180, y});
    }
    const Point2D first = points.front(), last = points.back();
    const Point2D firstTop{first.x, Lb}, lastTop{last.x, Lb};
    Development d;
    d.outline = {pointCurve(std::move(points)), segment(last, lastTop), segment(first, firstTop),
                 segment(lastTop, firstTop)};
    d.dimensionedEdges = {{d.outline[0]}, {d.outline[3]}};
    if (!allPointsFinite(d.outline)) return std::nullopt;
    return d;
}

std::optional<Tee3MainPipeDevelopment> developTee3MainPipe(const stParams_Tee_Type3& tee) {
    const stParams_Tee_Pipe_Type3& main = tee.Pipe;
    const int n = main.CountPoints;
    const double B = main.B;
    if (!seamOnOneTurn(B, n)) return std::nullopt;
    const double tm = (1 - main.k) * main.s;
    const double rm = (tee.D - 2 * tm) / 2;
    const double H = 2 * M_PI * rm;
    const double cosA = cosDeg(tee.A), sinA = sinDeg(tee.A);
    // Half the hole's width square to the branch axis: the branch and the gap round it, or the
    // branch's bore where it sits on the pipe.
    const double rho = tee.idxIsp == 0 ? (tee.d + 2 * (tm * cosA + tee.L4)) / 2
                                       : (tee.d - 2 * (tm * cosA + tee.BranchPipe.s)) / 2;
    // The hole spans the wall angles 90 − alpha1 ... 90 + alpha2.
    const double alpha1 = asinDeg((tee.c + rho) / rm), alpha2 = asinDeg((rho - tee.c) / rm);
    if (!allFinite({rm, H, rho, alpha1, alpha2, tee.L1, tee.L2}) || !(rm > 0 && rho > 0 && sinA > 0))
        return std::nullopt;

    // The hole's point for the angle psi about the branch axis; `wrap` lays it on the turn that
    // starts at the seam.
    auto holePoint = [&](double psi, bool wrap) -> Point2D {
        const double w = std::sqrt(sqr(rm) - sqr(tee.c - rho * sinDeg(psi)));
        const double x = tee.L2 + (rho * cosDeg(psi) + w * cosA) / sinA;
        const double theta = 90 + asinDeg((rho * sinDeg(psi) - tee.c) / rm);
        return {x, H - M_PI * rm * ((wrap ? theta + 360 : theta) - B) / 180};
    };

    Tee3MainPipeDevelopment result;
    result.seamThroughHole = compare(B, 90 - alpha1) > 0 && compare(B, 90 + alpha2) < 0;
    std::vector<Points> holes;
    if (!result.seamThroughHole) {
        // The seam clear of the hole, at most touching an extreme of it: the whole hole lies on the
        // turn after the seam, so with the seam at or past its upper extreme every point wraps,
        // the one on the seam too.
        const bool wrap = compare(B, 90 + alpha2) >= 0;
        Points hole;
        for (int j = 0; j < n; ++j) hole.push_back(holePoint(j * 360.0 / n, wrap));
        hole.push_back(hole.front());  // a full turn round the branch closes the hole exactly
        holes.push_back(std::move(hole));
    } else {
        // The seam crosses the hole's outline at the branch angles gamma and 180 − gamma; the
        // part above the seam line stays at the top of the sheet, the rest goes to the bottom.
        const double gamma = asinDeg(std::clamp((tee.c - rm * cosDeg(B)) / rho, -1.0, 1.0));
        Points upper, lower;
        for (int j = 0; j <= n; ++j) upper.push_back(holePoint(gamma + j * (180 - 2 * gamma) / n, false));
        for (int j = 0; j <= n; ++j) lower.push_back(holePoint(180 - gamma + j * (180 + 2 * gamma) / n, true));
        holes.push_back(std::move(upper));
        holes.push_back(std::move(lower));
    }
    // The hole stays inside the sheet's length.
    for (const Points& hole : holes)
        for (const Point2D& p : hole)
            if (!allFinite({p.x, p.y}) || !(p.x > 0 && p.x < tee.L1)) return std::nullopt;

    const double L1 = tee.L1;
    Outline& outline = result.development.outline;
    if (!result.seamThroughHole) {
        outline = {pointCurve(std::move(holes[0])), segment({0, 0}, {0, H}), segment({0, H}, {L1, H}),
                   segment({L1, H}, {L1, 0}), segment({0, 0}, {L1, 0})};
    } else {
        const Points& upper = holes[0];
        const Points& lower = holes[1];
        outline = {pointCurve(upper),           segment({0, H}, upper.back()), segment({L1, H}, upper.front()),
                   pointCurve(lower),           segment({0, 0}, lower.front()), segment({L1, 0}, lower.back()),
                   segment({0, 0}, {0, H}), segment({L1, 0}, {L1, H})};
    }
    result.development.dimensionedEdges = {{outline[0]}};
    if (result.seamThroughHole) result.development.dimensionedEdges[0].push_back(outline[3]);
    if (!allPointsFinite(outline)) return std::nullopt;
    return result;
}

// ---- Tee 3's parts and tee 4's cones

std::optional<TeeThreeParts> completeTee3Parts(const stParams_Tee_Type3& tee) {
    TeeThreeParts t;
    t.sinA = sinDeg(tee.A);
    const bool reachesIn = tee.idxIsp == 0;
    t.depth = reachesIn ? tee.L5 : 0.0;
    t.holeDepth = tee.L3 / t.sinA;
    t.branchLength = t.depth + t.holeDepth;
    t.holeRadius = reachesIn ? (tee.d + 2 * tee.L4) / 2 : (tee.d - 2 * tee.BranchPipe.s) / 2;
    t.cutRadius = reachesIn ? (tee.D - 2 * tee.Pipe.s) / 2 : tee.D / 2;
    t.x = t.depth * cosDeg(tee.A);
    t.z = -t.depth * t.sinA;
    if (!allFinite({t.sinA, t.depth, t.holeDepth, t.branchLength, t.holeRadius, t.cutRadius, t.x, t.z, tee.c, tee.L1,
                    tee.L2}))
        return std::nullopt;
    if (!(t.sinA > 0 && t.holeDepth > 0 && t.branchLength > 0 && t.holeRadius > 0 && t.cutRadius > 0 && tee.L1 > 0))
        return std::nullopt;
    return t;
}

std::optional<TeeFourCones> completeTee4Cones(const stParams_Tee_Type4& tee) {
    TeeFourCones c;
    if (tee.idxSposobBuild == 0) {
        c = {tee.A, tee.L1, cosDeg(tee.A) * tee.L1, sinDeg(tee.A) * tee.L1};
    } else {
        c.L1 = std::sqrt(sqr(tee.H) + sqr(tee.L));
        // With H = 0 the quotient is infinite and the angle a right one.
        c.A = radToDeg(std::atan(tee.L / tee.H));
        c.H = tee.H;
        c.L = tee.L;
    }
    if (!allFinite({c.A, c.L1, c.H, c.L}) || !(c.L1 > 0)) return std::nullopt;
    return c;
}

}  // namespace geometry
