// The tee pipes as plain values: completions and developments; see Tee.h.
#include "geometry/Tee.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/NumericHelpers.h"

namespace geometry {

namespace {

using Points = std::vector<Point2D>;


double asinDeg(double x) { return radToDeg(std::asin(x)); }
double acosDeg(double x) { return radToDeg(std::acos(x)); }
double atanDeg(double x) { return radToDeg(std::atan(x)); }

// A span's nominal number of steps, halves away from zero.
int stepsOver(double span, double step) { return static_cast<int>(std::round(span / step)); }

// Walks a joint edge's pieces from the seam: each piece's first point is the last of the piece
// before it, so the pieces meet without a gap. `at(f, w)` places the point at the azimuth f
// reached after w degrees of travel; it returns nothing where the edge cannot be developed.
template <class At>
std::optional<std::vector<Points>> walkPieces(const std::vector<SeamPiece>& pieces, At at) {
    std::vector<Points> walked;
    double w0 = 0;
    for (const SeamPiece& piece : pieces) {
        Points points;
        if (!walked.empty()) points.push_back(walked.back().back());
        for (int j = walked.empty() ? 0 : 1; j <= piece.steps; ++j) {
            const double along = j * piece.span / piece.steps;
            const auto p = at(piece, piece.from + along, w0 + along);
            if (!p) return std::nullopt;
            points.push_back(*p);
        }
        w0 += piece.span;
        walked.push_back(std::move(points));
    }
    return walked;
}

// The seam somewhere on one turn and at least one step a turn: anything else has no outline.
bool seamOnOneTurn(double B, int countPoints) { return B >= 0 && B < 360 && countPoints >= 1; }

}  // namespace

// ---- Tee 2

std::optional<Development> developTee2Pipe(const stParams_Tee_Type2& tee, int number, double k) {
    const stParams_SubPart* pipes[] = {&tee.Pipe_1, &tee.Pipe_2, &tee.Pipe_3};
    const double lengths[] = {tee.L1, tee.L2, tee.L3};
    if (number < 1 || number > 3) return std::nullopt;
    const stParams_SubPart& pipe = *pipes[number - 1];
    const double L = lengths[number - 1];
    const double B = pipe.B;
    const int n = pipe.CountPoints;
    if (!seamOnOneTurn(B, n)) return std::nullopt;
    const double t = (1 - k) * tee.s;
    const double Hn = L + tee.D / 2 - t, hn = L - tee.D / 2 + t;
    const double R = (Hn - hn) / 2, M = hn + R;  // the cut's amplitude and mean height
    const double r = (tee.D - 2 * tee.s) / 2 + k * tee.s;
    const double Ld = 2 * M_PI * r;
    const double d = 360.0 / n;
    // The shortest generatrices (at 90° and 180°) keep some length below the joint.
    if (!allFinite({t, R, M, r, Ld}) || !(r > 0 && M - R > 0)) return std::nullopt;

    // The kinks, where the two planes meet the wall, at B + b and B + a.
    double b = 0, a = 0;
    if (compareExact(B, 135) <= 0) b = 135 - B, a = 315 - B;
    else if (compareExact(B, 315) <= 0) b = 315 - B, a = 495 - B;
    else b = 495 - B, a = 675 - B;
    // Which plane cuts the arc between the kinks: the one nearer the far end there.
    const double middle = (a - b) / 2 + B + b;
    const bool betweenByCosine = compareExact(M + R * cosDeg(middle), M - R * sinDeg(middle)) == -1;
    auto height = [&](double phi, bool between) {
        return between == betweenByCosine ? M + R * cosDeg(phi) : M - R * sinDeg(phi);
    };

    struct Stretch {
        double from, span;
        int steps;
        bool between;
    };
    std::vector<Stretch> stretches;
    if (compareExact(B, 135) == 0 || compareExact(B, 315) == 0) {
        // The seam on a kink: two halves of a turn, the first between the kinks.
        const int m = std::max(1, stepsOver(180, d));
        stretches = {{B, 180, m, true}, {B + 180, 180, m, false}};
    } else {
        stretches = {{B, b, std::max(3, stepsOver(b, d)), false},
                     {B + b, a - b, std::max(3, stepsOver(a - b, d)), true},
                     {B + a, 360 - a, std::max(3, stepsOver(360 - a, d)), false}};
    }
    std::vector<Points> curves;
    for (const Stretch& stretch : stretches) {
        Points points;
        if (!curves.empty()) points.push_back(curves.back().back());
        for (int j = curves.empty() ? 0 : 1; j <= stretch.steps; ++j) {
            const double phi = stretch.from + j * stretch.span / stretch.steps;
            points.push_back({Ld - M_PI * r * (phi - B) / 180, height(phi, stretch.between)});
        }
        curves.push_back(std::move(points));
    }
    const Point2D first = curves.front().front(), last = curves.back().back();
    Development strip;
    for (Points& curve : curves) strip.outline.push_back(pointCurve(std::move(curve)));
    if (strip.outline.size() == 3) {
        strip.outline.push_back(segment(last, {last.x, 0}));
        strip.outline.push_back(segment({last.x, 0}, {first.x, 0}));
        strip.outline.push_back(segment(first, {first.x, 0}));
    } else {
        strip.outline.push_back(segment(first, {first.x, 0}));
        strip.outline.push_back(segment(last, {last.x, 0}));
        strip.outline.push_back(segment({first.x, 0}, {last.x, 0}));
    }
    if (!allPointsFinite(strip.outline)) return std::nullopt;
    return strip;
}

// ---- Seam variants and pieces of the conical tee pipes

std::optional<TeeSeamVariant> teeSeamVariant(double B, double beta) {
    if (!allFinite({B, beta})) return std::nullopt;
    // One case only, the first that holds: a seam on both meeting lines at once would otherwise
    // draw the edge twice.
    if (compareExact(B, beta) == 0) return TeeSeamVariant::SeamAtBeta;
    if (compareExact(B, 360 - beta) == 0) return TeeSeamVariant::SeamAt360MinusBeta;
    if (compareExact(B, beta) == -1 || compareExact(B, 360 - beta) == 1) return TeeSeamVariant::SeamOutsideBetaRange;
    if (compareExact(B, beta) == 1 && compareExact(B, 360 - beta) == -1) return TeeSeamVariant::SeamInsideBetaRange;
    return std::nullopt;
}

std::vector<SeamPiece> teeSeamPieces(double B, double beta, double step) {
    const auto variant = teeSeamVariant(B, beta);
    if (!variant || !(beta >= 0 && beta <= 180) || !(step > 0) || !allFinite({step})) return {};
    // Every piece takes at least one step, so no span is divided among none.
    auto whole = [step](double span) { return std::max(1, stepsOver(span, step)); };
    auto cutOff = [step](double span) { return std::max(3, stepsOver(span, step)); };
    const double inner = 360 - 2 * beta, outer = 2 * beta;
    std::vector<SeamPiece> pieces;
    switch (*variant) {
    case TeeSeamVariant::SeamAtBeta:
        pieces = {{true, beta, inner, whole(inner)}, {false, 360 - beta, outer, whole(outer)}};
        break;
    case TeeSeamVariant::SeamAt360MinusBeta:
        pieces = {{false, 360 - beta, outer, whole(outer)}, {true, beta, inner, whole(inner)}};
        break;
    case TeeSeamVariant::SeamOutsideBetaRange: {
        double delta = compareExact(B, beta) == -1 ? beta - B : 0;
        if (compareExact(B, 360 - beta) == 1) delta = 360 + beta - B;
        const double rest = 360 - delta - inner;
        pieces = {{false, B, delta, cutOff(delta)}, {true, beta, inner, whole(inner)},
                  {false, 360 - beta, rest, cutOff(rest)}};
        break;
    }
    case TeeSeamVariant::SeamInsideBetaRange: {
        const double first = 360 - beta - B, rest = 360 - first - outer;
        pieces = {{true, B, first, cutOff(first)}, {false, 360 - beta, outer, whole(outer)},
                  {true, beta + 360, rest, cutOff(rest)}};
        break;
    }
    }
    // Meeting lines at 0° or 180° leave one surface no span: the edge is the other one's alone.
    std::erase_if(pieces, [](const SeamPiece& piece) { return compareExact(piece.span, 0) == 0; });
    return pieces;
}

namespace {

// Lays out a conical pipe's development about its apex: the sector of 360·sin(halfApex) centred
// on 270°, its apex at (R·sin(Φ/2), R), or at (R, R) from a half turn on, the small end's arc of
// radius r0, the joint edge walked from the seam at the lip 270° + Φ/2 round to the lip
// 270° − Φ/2, `inner(f)` and `outer(f)` the developed radius on each surface at the azimuth f.
// Every point of the joint edge lies beyond the small end.
template <class Inner, class Outer>
std::optional<DevelopedTeeCone> layCone(double halfApex, double R, double r0, double B, double beta, int n, Inner inner,
                                        Outer outer) {
    if (!seamOnOneTurn(B, n) || !allFinite({halfApex, R, r0, beta}) || !(halfApex > 0 && halfApex < 90 && r0 > 0))
        return std::nullopt;
    DevelopedTeeCone cone;
    cone.halfApex = halfApex;
    cone.sectorAngle = 360 * sinDeg(halfApex);
    cone.R = R;
    cone.W = compareExact(cone.sectorAngle, 180) == -1 ? R * sinDeg(cone.sectorAngle / 2) : R;
    cone.r0 = r0;
    cone.beta = beta;
    const double c = std::cos(degToRad(cone.sectorAngle / 2));
    cone.height = compareExact(cone.sectorAngle, 180) > 0 ? R * (1 - c) : R - r0 * c;
    const std::vector<SeamPiece> pieces = teeSeamPieces(B, beta, 360.0 / n);
    const auto variant = teeSeamVariant(B, beta);
    if (pieces.empty() || !variant) return std::nullopt;
    const Point2D apex{cone.W, R};
    const double lip = 270 + cone.sectorAngle / 2, turn = sinDeg(halfApex);
    const auto walked = walkPieces(pieces, [&](const SeamPiece& piece, double f, double w) -> std::optional<Point2D> {
        const double rho = piece.inner ? inner(f) : outer(f);
        if (!allFinite({rho}) || !(rho > r0)) return std::nullopt;
        return polar(apex, rho, lip - turn * w);
    });
    if (!walked) return std::nullopt;
    const Point2D P1 = polar(apex, r0, 270 - cone.sectorAngle / 2), P2 = polar(apex, r0, lip);
    cone.P1 = P1, cone.P2 = P2;
    Outline& outline = cone.development.outline;
    outline.push_back(arc(apex, r0, P1, P2));
    for (const Points& points : *walked) outline.push_back(pointCurve(points));
    for (const SeamPiece& piece : pieces) cone.steps.push_back(piece.steps);
    const Point2D first = walked->front().front(), last = walked->back().back();
    // With the seam on a meeting line the lips are drawn from the small end, otherwise to it.
    if (*variant == TeeSeamVariant::SeamAtBeta || *variant == TeeSeamVariant::SeamAt360MinusBeta) {
        outline.push_back(segment(P1, last));
        outline.push_back(segment(P2, first));
    } else {
        outline.push_back(segment(last, P1));
        outline.push_back(segment(first, P2));
    }
    if (!allPointsFinite(outline)) return std::nullopt;
    return cone;
}

}  // namespace

// ---- Tee 4

std::optional<DevelopedTeeCone> developTee4Pipe(const stParams_Tee_Type4& tee, int number, double k) {
    if (number != 1 && number != 2) return std::nullopt;
    const stParams_SubPart& pipe = number == 1 ? tee.Left_Pipe : tee.Right_Pipe;
    const auto cones = completeTee4Cones(tee);
    if (!cones) return std::nullopt;
    const double A = cones->A, l = cones->L1;
    const double apex = getAEquation4(tee.d, tee.D, l, tee.s);
    if (!(apex > 0)) return std::nullopt;
    const double g = apex * 0.5;
    const double sg = sinDeg(g), cg = cosDeg(g), tg = tanDeg(g);
    const double e = (1 - k) * tee.s;  // the neutral layer inside the outer surface
    const double R = (tee.D / 2 - e * cg) / sg;
    const double rho0 = (tee.d - 2 * e * cg) / (2 * sg);
    // Where each plane cuts the generatrix nearest the small end, and its inclination taken to
    // the neutral layer.
    auto plane = [&](double angle, double& omega) {
        const double u = (l - (tee.d / 2) * tanDeg(angle)) / (1 + tanDeg(angle) * tg);
        omega = atanDeg((l - u - tee.s * sg) / (tee.d / 2 + u * tg - e * cg));
        return rho0 + u / cg;
    };
    double omega1 = 0, omega2 = 0;
    const double R1 = plane(A, omega1), R2 = plane(90 - A, omega2);
    const double f1 = tg * tanDeg(omega1), f2 = tg * tanDeg(omega2);
    if (!allFinite({A, l, R, rho0, R1, R2, f1, f2})) return std::nullopt;
    return layCone(
        g, R, rho0, pipe.B, 90, pipe.CountPoints, [&](double psi) { return R1 * (1 + f1) / (1 - f1 * cosDeg(psi)); },
        [&](double psi) { return R2 * (1 + f2) / (1 + f2 * cosDeg(psi)); });
}

// ---- Tee 5

stParams_Tee_Type5 completeTee5Method(const stParams_Tee_Type5& tee) {
    stParams_Tee_Type5 t = tee;
    if (t.idxSposobBuild == 0) {
        t.L = sinDeg(t.Ar) * t.Lp;
        t.H = cosDeg(t.Ar) * t.Lp;
    } else {
        t.Lp = std::sqrt(sqr(t.L) + sqr(t.H));
        t.Ar = acosDeg(t.H / t.Lp);
    }
    return t;
}

Tee5ConeJointInput tee5JointInput(const stParams_Tee_Type5& tee) {
    const stParams_Tee_Type5 t = completeTee5Method(tee);
    return {.D = t.D, .dtr = t.dtr, .dp = t.dp, .Ltr = t.Ltr, .Lp = t.Lp, .Ar = t.Ar, .s = t.s};
}

std::optional<DevelopedTee5Trunk> developTee5Trunk(const stParams_Tee_Type5& tee, double k) {
    const auto joint = completeTee5ConeJoint(tee5JointInput(tee));
    if (!joint) return std::nullopt;
    const double a = joint->alpha, sa = sinDeg(a), ca = cosDeg(a), ta = tanDeg(a);
    const double e = (1 - k) * tee.s;
    const double R = (tee.D / 2 - e * ca) / sa;
    const double r0 = (tee.dtr - 2 * e * ca) / (2 * sa);
    const double R2 = (tee.Ltr - tee.s * sa) / ca + r0;  // the rim, R up to rounding
    // The azimuth where the plane of the joint meets the trunk's outer circle at O.
    const double T = tanDeg(90 - joint->phi);
    const double beta = acosDeg(joint->x);
    const double u = (tee.Ltr - T * tee.dtr / 2 - T * (joint->P / 2) * cosDeg(beta)) / (1 + T * ta);
    const double mu = atanDeg(((tee.Ltr - u) - tee.s * sa) /
                              (-e * ca + (ta * u + tee.dtr / 2 + ((tee.D - 2 * e * ca) / 2) * cosDeg(beta))));
    const double rhoU = u / ca + r0;
    const double f = ta * tanDeg(mu);
    if (!allFinite({R, r0, R2, beta, u, mu, rhoU, f})) return std::nullopt;
    auto cone = layCone(
        a, R, r0, tee.Trunk.B, beta, tee.Trunk.CountPoints,
        [&](double azimuth) { return rhoU * (1 + f) / (1 - f * cosDeg(azimuth)); }, [&](double) { return R2; });
    if (!cone) return std::nullopt;
    DevelopedTee5Trunk trunk{*cone};
    trunk.mu = mu, trunk.rhoU = rhoU;
    return trunk;
}

std::optional<DevelopedTee5Branch> developTee5Branch(const stParams_Tee_Type5& tee, double k) {
    const Tee5ConeJointInput in = tee5JointInput(tee);
    const auto joint = completeTee5ConeJoint(in);
    if (!joint) return std::nullopt;
    const double Ar = in.Ar;
    const double g = joint->beta, sg = sinDeg(g), cg = cosDeg(g), tg = tanDeg(g);
    const double e = (1 - k) * tee.s;
    const double d0 = joint->c1;
    // The meeting points: across the trunk axis, off the branch axis, along it from the free end.
    const double hM = (joint->P / 2) * joint->x;
    const double offset = hM * cosDeg(Ar);
    const double zM = in.Lp + hM * sinDeg(Ar);
    const double beta = 90 - asinDeg(offset / (tg * (hM * sinDeg(Ar) - d0)));
    const double R = ((2 * zM * tg + tee.dp) * 0.5 - cg * e) / sg;
    const double r0 = (tee.dp - 2 * e * cg) / (2 * sg);
    const double u1 = (zM - tanDeg(Ar) * (tee.dp / 2 + offset)) / (1 + tanDeg(Ar) * tg);
    const double xM = cosDeg(beta) * (tee.dp / 2 + zM * tg - tee.s * sg * tg - e * cg);
    const double mu1 = atanDeg((zM - u1 - tee.s * sg) / (-e * cg + tg * u1 + tee.dp / 2 + xM));
    const double rho1 = u1 / cg + r0;
    const double T2 = tanDeg(joint->phi + 90 - Ar);
    const double u2 = (zM - T2 * (tee.dp / 2 - offset)) / (1 + T2 * tg);
    const double mu2 = atanDeg((zM - u2 - tee.s * sg) / (-e * cg + tg * u2 + tee.dp / 2 - xM));
    const double rho2 = u2 / cg + r0;
    const double f1 = tg * tanDeg(mu1), f2 = tg * tanDeg(mu2);
    if (!allFinite({beta, R, r0, rho1, rho2, f1, f2})) return std::nullopt;
    auto cone = layCone(
        g, R, r0, tee.Branch.B, beta, tee.Branch.CountPoints,
        [&](double phi) { return rho1 * (1 + f1) / (1 - f1 * cosDeg(phi)); },
        [&](double phi) { return rho2 * (1 + f2) / (1 + f2 * cosDeg(phi)); });
    if (!cone) return std::nullopt;
    DevelopedTee5Branch branch{*cone};
    branch.mu1 = mu1, branch.rho1 = rho1, branch.mu2 = mu2, branch.rho2 = rho2;
    return branch;
}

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
    const double Rm = tee3CuttingRadius(tee);
    if (!allFinite({tb, rb, Ld, Lb, Rm, tee.c, tee.L5}) || !(rb > 0 && sinA > 0 && Rm > 0 && Lb > 0))
        return std::nullopt;
    // At a square joint the sheet's offset along the axis vanishes, and no tangent of 90° is taken.
    const double offset = compareExact(tee.A, 90) == 0 ? 0.0 : tb / tanDeg(tee.A);

    Points points;
    for (int j = 0; j <= n; ++j) {
        const double phi = branch.B + j * step;
        const double h = tee3BranchJoint(tee, Rm, rb, phi) + offset;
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

double tee3BranchJoint(const stParams_Tee_Type3& tee, double Rm, double rho, double phi) {
    const double w = std::sqrt(sqr(Rm) - sqr(tee.c - rho * sinDeg(phi)));
    return (rho * cosDeg(phi) * cosDeg(tee.A) + w) / sinDeg(tee.A);
}

double tee3CuttingRadius(const stParams_Tee_Type3& tee) {
    // The first version reaches through the main pipe's wall to its bore; the second sits on it.
    return tee.idxIsp == 0 ? (tee.D - 2 * tee.Pipe.s) / 2 : tee.D / 2;
}

double tee3HoleRadius(const stParams_Tee_Type3& tee, double depth) {
    const double slant = depth * cosDeg(tee.A);
    return tee.idxIsp == 0 ? (tee.d + 2 * (slant + tee.L4)) / 2 : (tee.d - 2 * (slant + tee.BranchPipe.s)) / 2;
}

Tee3HolePoint tee3HolePoint(const stParams_Tee_Type3& tee, double Rm, double rho, double psi) {
    const double across = tee.c - rho * sinDeg(psi);
    const double up = std::sqrt(sqr(Rm) - sqr(across));
    return {tee.L2 + (rho * cosDeg(psi) + up * cosDeg(tee.A)) / sinDeg(tee.A), across, up,
            90 + asinDeg(-across / Rm)};
}

std::optional<Tee3MainPipeDevelopment> developTee3MainPipe(const stParams_Tee_Type3& tee) {
    const stParams_Tee_Pipe_Type3& main = tee.Pipe;
    const int n = main.CountPoints;
    const double B = main.B;
    if (!seamOnOneTurn(B, n)) return std::nullopt;
    const double tm = (1 - main.k) * main.s;
    const double rm = (tee.D - 2 * tm) / 2;
    const double H = 2 * M_PI * rm;
    const double sinA = sinDeg(tee.A);
    // Half the hole's width square to the branch axis: the branch and the gap round it, or the
    // branch's bore where it sits on the pipe.
    const double rho = tee3HoleRadius(tee, tm);
    // The hole spans the wall angles 90 − alpha1 ... 90 + alpha2.
    const double alpha1 = asinDeg((tee.c + rho) / rm), alpha2 = asinDeg((rho - tee.c) / rm);
    if (!allFinite({rm, H, rho, alpha1, alpha2, tee.L1, tee.L2}) || !(rm > 0 && rho > 0 && sinA > 0))
        return std::nullopt;

    // The hole's point for the angle psi about the branch axis; `wrap` lays it on the turn that
    // starts at the seam.
    auto holePoint = [&](double psi, bool wrap) -> Point2D {
        const Tee3HolePoint p = tee3HolePoint(tee, rm, rho, psi);
        return {p.x, H - M_PI * rm * ((wrap ? p.theta + 360 : p.theta) - B) / 180};
    };

    Tee3MainPipeDevelopment result;
    result.seamThroughHole = compareExact(B, 90 - alpha1) > 0 && compareExact(B, 90 + alpha2) < 0;
    std::vector<Points> holes;
    if (!result.seamThroughHole) {
        // The seam clear of the hole, at most touching an extreme of it: the whole hole lies on the
        // turn after the seam, so with the seam at or past its upper extreme every point wraps,
        // the one on the seam too.
        const bool wrap = compareExact(B, 90 + alpha2) >= 0;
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

// ---- The kinds' values

namespace {

std::optional<Tee4SideView> tee4SideView(double D, double d, double L1, double A, double a, double s) {
    Tee4SideView v{D, d, L1, A, a, s, {D / 2, 0}, {}, {}, {}, {}, {}, {}, {}};
    const auto P1 = linesMeet(v.O, 180 - A, {0, 0}, 90 - a);
    const auto P2 = linesMeet({0, L1}, 0, {0, 0}, 90 - a);
    const auto P3 = linesMeet({0, L1}, 0, {D, 0}, 90 + a);
    const auto P4 = linesMeet(v.O, 90 - A, {D, 0}, 90 + a);
    if (!P1 || !P2 || !P3 || !P4) return std::nullopt;
    const auto Q = linesMeet(v.O, 90, *P2, 90 - a);
    if (!Q) return std::nullopt;
    v.P1 = *P1, v.P2 = *P2, v.P3 = *P3, v.P4 = *P4, v.Q = *Q;
    return v;
}

std::optional<Tee5TrunkSideView> tee5TrunkSideView(const stParams_Tee_Type5& tee, double a, double psi, double Dk,
                                                   double beta) {
    Tee5TrunkSideView v{tee.D, tee.dtr, tee.Ltr, tee.s, a, psi, Dk, beta, {}, {}, {}, {}, {}};
    const double D = tee.D;
    v.F = {D / 2 + Dk / 2 * cosDeg(beta), 0};
    const auto P = linesMeet(v.F, 90 + psi, {0, 0}, 90 - a);
    const auto Q = linesMeet({0, 0}, 90 - a, {D, 0}, 90 + a);
    if (!P || !Q) return std::nullopt;
    v.P = *P, v.Q = *Q;
    v.A1 = {D / 2 - tee.dtr / 2, tee.Ltr};
    v.A2 = {D / 2 + tee.dtr / 2, tee.Ltr};
    return v;
}

std::optional<Tee5BranchSideView> tee5BranchSideView(const stParams_Tee_Type5& tee, const Tee5ConeJoint& joint,
                                                     double Ar, double Lp) {
    Tee5BranchSideView v;
    v.dp = tee.dp, v.s = tee.s, v.alpha = joint.beta, v.Ar = Ar;
    // T lies in the inlet's plane, eT from the trunk's axis; seen from the side the inlet's trace
    // leans by Ar, so T stands eT·cos Ar off the branch axis and eT·sin Ar below the inlet's centre.
    const double eT = joint.P / 2 * joint.x;
    v.La = Lp + eT * sinDeg(Ar);
    v.Dj = tee.dp + 2 * v.La * tanDeg(v.alpha);
    v.jointAngle = joint.phi + 90 - Ar;
    v.T = {v.Dj / 2 + eT * cosDeg(Ar), 0};
    const auto P1 = linesMeet({0, 0}, 90 - v.alpha, v.T, 180 - Ar);
    const auto P2 = linesMeet({v.Dj, 0}, 90 + v.alpha, v.T, v.jointAngle);
    const auto A = linesMeet({0, 0}, 90 - v.alpha, {v.Dj, 0}, 90 + v.alpha);
    if (!P1 || !P2 || !A || !allFinite({v.La, v.Dj, v.T.x})) return std::nullopt;
    v.P1 = *P1, v.P2 = *P2, v.A = *A;
    return v;
}

}  // namespace

Evaluation MitredTee::evaluate(const TesmarBuilder& record) {
    const auto cuts = completeTee1(record.Params_Tee_Type1);
    if (!cuts) return Evaluation::refused();
    return Evaluation::of(MitredTee{*cuts});
}

Evaluation CornerTee::evaluate(const TesmarBuilder& record) {
    CornerTee tee;
    for (int number = 1; number <= 3; ++number) {
        auto strip = developTee2Pipe(record.Params_Tee_Type2, number, record.GetK());
        if (!strip) return Evaluation::refused();
        tee.pipes.push_back(std::move(*strip));
        const stParams_Tee_Type2& t = record.Params_Tee_Type2;
        const stParams_SubPart& pipe = number == 1 ? t.Pipe_1 : number == 2 ? t.Pipe_2 : t.Pipe_3;
        const double L = number == 1 ? t.L1 : number == 2 ? t.L2 : t.L3;
        const double D = t.D, s = t.s, B = pipe.B;
        const double R = D / 2, r = (D - 2 * s) / 2;
        const double omega = 180 + B;
        CornerTeePipeViews v;
        v.h45 = R * sinDeg(45);
        v.innerUp = {R - r * sinDeg(45), L + r * sinDeg(45)};
        v.innerDown = {R + r * sinDeg(45), L - r * sinDeg(45)};
        v.frontSeamOuter = {R + R * cosDeg(omega), L + R * sinDeg(omega)};
        v.frontSeamInner = {R + r * cosDeg(omega), L + r * sinDeg(omega)};
        int i = 0;
        for (double kink : {135.0, 315.0})
            v.planKinks[i++] = {{R + R * cosDeg(kink), R + R * sinDeg(kink)}, {R + r * cosDeg(kink), R + r * sinDeg(kink)}};
        v.planSeamOuter = {R + R * cosDeg(omega), R + R * sinDeg(omega)};
        v.planSeamInner = {R + r * cosDeg(omega), R + r * sinDeg(omega)};
        v.leftSeamX = R + R * sinDeg(B);
        v.developedLength = 2 * M_PI * (r + record.GetK() * s);
        tee.views.push_back(v);
    }
    return Evaluation::of(std::move(tee));
}

Evaluation BranchTee::evaluate(const TesmarBuilder& record) {
    const stParams_Tee_Type3& t = record.Params_Tee_Type3;
    const auto parts = completeTee3Parts(t);
    const auto branch = developTee3BranchPipe(t);
    const auto main = developTee3MainPipe(t);
    if (!parts || !branch || !main) return Evaluation::refused();
    BranchTee tee{*parts, *branch, *main, {}, {}, {}, 0.0, std::nullopt, 0.0, 0.0, 0.0};

    // The branch's outer surface where it meets the main pipe, the half facing the viewer.
    const double rd = t.d / 2, R = tee3CuttingRadius(t);
    const double sunk = t.idxIsp == 0 ? t.L5 : 0.0;
    for (int i = 0; i <= 12; ++i)
        for (auto [half, phi] : {std::pair{&tee.branchCut1, 180 + 7.5 * i}, std::pair{&tee.branchCut2, 270 + 7.5 * i}})
            half->push_back({rd * cosDeg(phi) + rd, tee3BranchJoint(t, R, rd, phi) - sunk});
    for (const auto* half : {&tee.branchCut1, &tee.branchCut2})
        for (const Point2D& p : *half)
            if (!allFinite({p.x, p.y})) return Evaluation::refused();

    // The hole on the main pipe's outside.
    const double outside = t.D / 2;
    tee.holeRadius = tee3HoleRadius(t, 0.0);
    for (int i = 0; i <= 240; ++i) {
        const Tee3HolePoint p = tee3HolePoint(t, outside, tee.holeRadius, i * 1.875);
        if (!allFinite({p.x, p.up, p.across})) return Evaluation::refused();
        tee.hole.push_back(p);
    }
    if (compareDoubleValues(tee.holeRadius, t.c, 1e-12) > 0) {
        const double psi = radToDeg(std::asin(t.c / tee.holeRadius));
        tee.topCrossings = std::pair{tee3HolePoint(t, outside, tee.holeRadius, psi),
                                     tee3HolePoint(t, outside, tee.holeRadius, 180 - psi)};
    }
    const stParams_Tee_Pipe_Type3& pipe = t.Pipe;
    tee.rn = (t.D - 2 * pipe.s) / 2 + pipe.k * pipe.s;
    tee.Lr = 2 * M_PI * tee.rn;
    tee.holeCentreTheta = tee3HolePoint(t, tee.rn, tee3HoleRadius(t, (1 - pipe.k) * pipe.s), 0).theta;
    tee.holeCentreY = tee.Lr - M_PI * tee.rn * (tee.holeCentreTheta - pipe.B) / 180;
    tee.branchLr = 2 * M_PI * ((t.d - 2 * t.BranchPipe.s) / 2 + t.BranchPipe.k * t.BranchPipe.s);
    tee.branchPlanSeam = roundPlanSeam(t.d, (t.d - 2 * t.BranchPipe.s) / 2, t.BranchPipe.B);
    tee.mainPlanSeam = roundPlanSeam(t.D, (t.D - 2 * pipe.s) / 2, pipe.B);
    tee.branchFrontSeamX = rd * cosDeg(t.BranchPipe.B) + rd;
    tee.mainFrontSeamY = t.D / 2 + t.D / 2 * sinDeg(pipe.B);
    tee.mainPlanSeamY = t.D / 2 + t.D / 2 * sinDeg(270 + pipe.B);
    return Evaluation::of(std::move(tee));
}

Evaluation TwinConeTee::evaluate(const TesmarBuilder& record) {
    const stParams_Tee_Type4& t = record.Params_Tee_Type4;
    const auto cones = completeTee4Cones(t);
    if (!cones) return Evaluation::refused();
    TwinConeTee tee{*cones, {}, {}, {}};
    for (int number = 1; number <= 2; ++number) {
        const stParams_SubPart& pipe = number == 1 ? t.Left_Pipe : t.Right_Pipe;
        const auto cone = developTee4Pipe(t, number, record.GetK());
        const auto variant = teeSeamVariant(pipe.B, 90);
        const auto side = cone ? tee4SideView(t.D, t.d, cones->L1, cones->A, cone->halfApex, t.s) : std::nullopt;
        if (!cone || !variant || !side) return Evaluation::refused();
        tee.pipes.push_back(*cone);
        tee.variants.push_back(*variant);
        tee.sides.push_back(*side);
        const double D = side->D, R = D / 2, B = pipe.B;
        tee.sides.back().seamFoot = {D / 2 + D / 2 * cosDeg(B), 0};
        tee.sides.back().planSeam = {R + R * cosDeg(B), R + R * sinDeg(B)};
    }
    return Evaluation::of(std::move(tee));
}

Evaluation ConeBranchTee::evaluate(const TesmarBuilder& record) {
    const stParams_Tee_Type5 t = completeTee5Method(record.Params_Tee_Type5);
    const auto joint = completeTee5ConeJoint(tee5JointInput(t));
    const auto trunk = developTee5Trunk(t, record.GetK());
    const auto branch = developTee5Branch(t, record.GetK());
    if (!joint || !trunk || !branch) return Evaluation::refused();
    const auto trunkVariant = teeSeamVariant(t.Trunk.B, trunk->beta);
    const auto branchVariant = teeSeamVariant(t.Branch.B, branch->beta);
    const auto trunkSide = tee5TrunkSideView(t, joint->alpha, joint->phi, joint->P, trunk->beta);
    const auto branchSide = tee5BranchSideView(t, *joint, t.Ar, t.Lp);
    if (!trunkVariant || !branchVariant || !trunkSide || !branchSide) return Evaluation::refused();
    // The branch cone's diameter where its frustum starts, on the branch's base plane.
    const double wide = 2.0 * joint->branchLength * tanDeg(joint->beta) + t.dp;
    ConeBranchTee tee{t, *joint, *trunk, *branch, *trunkVariant, *branchVariant, *trunkSide, *branchSide, wide};
    tee.branchJointAxisX = -cosDeg(t.Ar) * joint->m;

    // The trunk's plan: the cut from F on the inlet up to P, at tenths of P's height.
    const Tee5TrunkSideView& sv = *trunkSide;
    {
        const double R = sv.D / 2;
        PlanCutLevels levels;
        bool whole = true;
        for (int i = 1; i <= 9; ++i) {
            const double yi = i * (sv.P.y / 10);
            const double xi = sv.F.x - yi * tanDeg(sv.psi);
            const double ri = R - yi * tanDeg(sv.a);
            const double q = ri * ri - (xi - R) * (xi - R);
            if (!(q >= 0)) whole = false;
            const double h = std::sqrt(std::max(q, 0.0));
            levels.lower.push_back({xi, R - h});
            levels.upper.push_back({xi, R + h});
        }
        if (whole) tee.trunkPlanCut = std::move(levels);
        const double B = record.Params_Tee_Type5.Trunk.B, D = sv.D;
        const double ri = (sv.dtr - 2 * sv.s) / 2;
        tee.trunkSeam = {D / 2 * cosDeg(B) + D / 2, {R + cosDeg(B) * ri, R + sinDeg(B) * ri},
                         {R * cosDeg(B) + R, R * sinDeg(B) + R}};
    }
    // The branch's plan: each cut's trace through T at its angle up to its corner.
    const Tee5BranchSideView& bv = *branchSide;
    {
        auto levelsOf = [&](double angle, Point2D corner) -> std::optional<PlanCutLevels> {
            const double c = bv.Dj / 2;
            PlanCutLevels levels;
            for (int i = 1; i <= 9; ++i) {
                const double y = i * corner.y / 10;
                const double x = bv.T.x + y / tanDeg(angle);
                const double r = bv.Dj - y * tanDeg(bv.alpha) - c;
                const double q = r * r - (x - c) * (x - c);
                if (!(q >= 0)) return std::nullopt;
                levels.lower.push_back({x, c - std::sqrt(q)});
                levels.upper.push_back({x, c + std::sqrt(q)});
            }
            return levels;
        };
        tee.branchPlanBaseCut = levelsOf(180 - bv.Ar, bv.P1);
        tee.branchPlanJointCut = levelsOf(bv.jointAngle, bv.P2);
        const double B = record.Params_Tee_Type5.Branch.B, Dj = bv.Dj, c = Dj / 2;
        const double bore = (bv.dp - 2 * bv.s) / 2;
        tee.branchSeam = {Dj / 2 + Dj / 2 * cosDeg(B), {c + bore * cosDeg(B), c + bore * sinDeg(B)},
                          {c + c * cosDeg(B), c + c * sinDeg(B)}};
    }
    return Evaluation::of(std::move(tee));
}

}  // namespace geometry
