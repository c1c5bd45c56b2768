// The cones of the conical pipes: completions and developments; see Cone.h.
#include "geometry/Cone.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/NumericHelpers.h"
#include "geometry/CircleCone.h"

namespace geometry {

namespace {


// The ring sector between two arcs about the apex of a sector, closed by its seam edges.
ConeDevelopment ringSector(const ConeSector& sector, double outerRadius, double innerRadius, double psi) {
    // Both arcs come from the same sector, so equal indices pair the ends on the same side and the
    // two segments become the seam edges. The second list repeats the arcs without those edges.
    // `psi` is half the opening, hence the doubled angle.
    const Piece outer = sector.arcAt(outerRadius), inner = sector.arcAt(innerRadius);
    return {{{outer, inner, segment(outer.points[0], inner.points[0]), segment(outer.points[1], inner.points[1])},
             {{outer}, {inner}}},
            sector.apex,
            2 * psi};
}

// The develop functions end here, with width and height already set. They divide and take tangents
// without testing each step, so a zero divisor travels on as infinity or NaN and becomes an empty
// result at this point. Only the outline's points are looked at, because the separate curves
// repeat pieces of it.
std::optional<ConeDevelopment> finite(ConeDevelopment development) {
    if (!allPointsFinite(development.development.outline) ||
        !allFinite({development.apex.x, development.apex.y, development.sectorAngle, development.width,
                    development.height}))
        return std::nullopt;
    return development;
}

// Moves every point of the curves so that the apex, now at the origin, stands at `apex`.
void place(std::vector<Point2D>& first, std::vector<Point2D>& second, Point2D apex) {
    // The shift is added, so `apex` has to be worked out while the curves still have their apex at
    // the origin. Both curves move together, which keeps the seam edges radial.
    for (auto* points : {&first, &second})
        for (Point2D& pt : *points) pt = {pt.x + apex.x, pt.y + apex.y};
}

// The iterator is dereferenced at once, so the list must not be empty. The callers push N + 1
// points with N at least 1.
double lowestY(const std::vector<Point2D>& points) {
    return std::min_element(points.begin(), points.end(), [](Point2D a, Point2D b) { return a.y < b.y; })->y;
}

double highestY(const std::vector<Point2D>& points) {
    return std::max_element(points.begin(), points.end(), [](Point2D a, Point2D b) { return a.y < b.y; })->y;
}

// Half the width of the points' extent: a pattern symmetric about its apex's vertical is
// centred on it.
double halfWidth(const std::vector<Point2D>& points) {
    // One pass finds both extremes. Points running from x = -30 to x = 30 give 30.
    const auto [minX, maxX] =
        std::minmax_element(points.begin(), points.end(), [](Point2D a, Point2D b) { return a.x < b.x; });
    return (maxX->x - minX->x) / 2;
}

}  // namespace

// Angles are in degrees and 270 points straight down, so the sector hangs from its apex and opens
// by `psi` to each side: 60 gives 210 to 330. With the apex at (rho, rho) the full circle of that
// radius would touch both axes. A caller wanting another place must change `apex` before taking
// arcs.
ConeSector coneSector(double alpha, double rho, double psi) {
    ConeSector sector;
    sector.alpha = alpha;
    sector.rho = rho;
    sector.theta1 = 270.0 - psi;
    sector.theta2 = 270.0 + psi;
    sector.apex = {rho, rho};
    return sector;
}

// Takes the outer radius in by (1 - k) * s * cosA to the neutral layer, then divides by the sine
// to get the distance along the slant from the apex. For diameter 100, alpha 30, s 2 and k 0.5 the
// radius is 50 - 0.866 = 49.134 and the result 98.27. An alpha of zero divides by zero.
double neutralSlantRadius(double diameter, double alpha, double s, double k) {
    const double cosA = std::cos(degToRad(alpha));
    return (diameter / 2 - s * cosA + k * s * cosA) / std::sin(degToRad(alpha));
}

// Gives one half of the section, base on y = 0 and apex up, in the order inner base, inner apex,
// outer apex, outer base. Each outer point is its inner one moved by s along the wall's outward
// normal (cos a, sin a), which brings the outer base point to exactly D / 2.
ConeProfile apexUpProfile(double D, double halfAngle, double s) {
    const double a = degToRad(halfAngle);
    const double r0 = D / 2.0 - s * std::cos(a);  // inner radius on the base line
    const double h0 = r0 / std::tan(a);           // inner apex height
    return {Point2D{r0, 0.0}, Point2D{0.0, h0}, Point2D{s * std::cos(a), h0 + s * std::sin(a)},
            Point2D{D / 2.0, s * std::sin(a)}};
}

// `A` is the full apex angle, so it is halved first. The results are the two legs of a right
// triangle whose hypotenuse is the thickness, along the axis and then across it: A = 60 and s = 2
// give 1 and 1.732.
SquareEnds squareEnds(double A, double s) {
    const double a = A / 2;
    return {s * std::sin(degToRad(a)), s * std::cos(degToRad(a))};
}

// ---- 211

std::optional<WholeCone> completeWholeCone(const stParams_ConicalPipes_Type1& block) {
    // Works on a copy and fills in the one dimension that `idxSposobBuild` marks as derived: the
    // angle, the diameter or the height. Another value of the index gives an empty result.
    WholeCone cone;
    cone.block = block;
    stParams_ConicalPipes_Type1& p = cone.block;
    switch (p.idxSposobBuild) {
    // With D = 100 and H = 50 the half angle is atan(1) = 45, so A becomes 90.
    case 0: p.A = 2.0 * radToDeg(std::atan(p.D / 2.0 / p.H)); break;
    case 1: p.D = 2.0 * p.H * tanDeg(p.A / 2.0); break;
    case 2: {
        const double a = degToRad(p.A / 2.0);
        // Here D is the outer diameter, so the wall's share is taken off before the height is
        // found. In the other two cases D / 2 is the inner radius itself.
        p.H = (p.D / 2.0 - p.s * std::cos(a)) / std::tan(a);
        break;
    }
    default: return std::nullopt;
    }
    if (!allFinite({p.D, p.H, p.A})) return std::nullopt;
    // Must stay after the switch, since case 0 has only just set the angle.
    const double across = p.s * std::cos(degToRad(p.A / 2.0));
    // Whichever way D was measured, `r` ends as the inner radius and `rb` as the outer one. In
    // case 2 `rb` comes back to D / 2.
    cone.r = p.idxSposobBuild == 2 ? p.D / 2.0 - across : p.D / 2.0;
    cone.rb = cone.r + across;
    return cone;
}

// The same section as `apexUpProfile` but hanging down: base at y = 0, inner apex at -H. The outer
// points are the inner ones moved by s along (cos a, -sin a).
ConeProfile wholeConeProfile(const WholeCone& cone) {
    const stParams_ConicalPipes_Type1& p = cone.block;
    const double a = degToRad(p.A / 2.0);
    const double across = p.s * std::cos(a);  // the wall's thickness measured across the axis
    return {Point2D{cone.r, 0.0}, Point2D{cone.r + across, -p.s * std::sin(a)},
            Point2D{across, -(p.H + p.s * std::sin(a))}, Point2D{0.0, -p.H}};
}

std::optional<ConeDevelopment> developWholeCone(const WholeCone& cone, double k) {
    const double s = cone.block.s;
    const double alpha = cone.block.A / 2;
    const double cosA = std::cos(degToRad(alpha)), sinA = std::sin(degToRad(alpha));
    // Measured outward from the inner radius, so k = 0 gives the inner surface and k = 1 the
    // outer.
    const double Rn = cone.r + s * k * cosA;
    const double rho = Rn / sinA;
    // The neutral layer reaches the axis this far from the apex of the neutral cone.
    const double ri = s * k * cosA / sinA;
    // Rn / rho is the sine of the half angle, so the half opening is 180 * sinA: a half angle of
    // 30 gives 90, a half disc.
    const double psi = 0.5 * (360.0 * Rn / rho);
    ConeDevelopment d = ringSector(coneSector(alpha, rho, psi), rho, ri, psi);
    // The rays from the inner arc run up to the apex, so the pattern reaches the apex's height.
    d.width = compareDoubleValues(2 * psi, 180, 1e-12) < 0 ? rho + rho * sinDeg(psi) : 2 * rho;
    // Past a half disc the arc's ends rise above the apex and add to the height. For psi = 120,
    // sin(150) = 0.5 and the height is 1.5 * rho; up to a half disc it is just rho.
    d.height = compareDoubleValues(2 * psi, 180, 1e-12) > 0 ? rho + rho * sinDeg(270 - psi) : rho;
    return finite(d);
}

Evaluation WholeConePipe::evaluate(const TesmarBuilder& record) {
    const auto cone = completeWholeCone(record.Params_ConicalPipes_Type1);
    // The pattern can only have a value when the completion had one, so the single test below
    // covers both failures.
    const auto pattern = cone ? developWholeCone(*cone, record.GetK()) : std::nullopt;
    if (!pattern) return Evaluation::refused();
    return Evaluation::of(
        WholeConePipe{*cone, squareEnds(cone->block.A, cone->block.s), wholeConeProfile(*cone), *pattern});
}

// ---- 212

std::optional<stParams_ConicalPipes_Type2> completeFrustum(const stParams_ConicalPipes_Type2& block) {
    stParams_ConicalPipes_Type2 p = block;
    // Read from the angle as given. Case 0 overwrites that angle and does not use the tangent.
    const double t = tanDeg(p.A / 2.0);
    switch (p.idxSposobBuild) {
    // For D = 200, d = 100 and H = 50 the quotient is 1 and A becomes 90. Cases 1 to 3 solve the
    // same relation, D - d = 2 * H * t, for the other dimensions.
    case 0: p.A = 2.0 * radToDeg(std::atan((p.D - p.d) / (2.0 * p.H))); break;
    case 1: p.d = p.D - 2.0 * p.H * t; break;
    case 2: p.D = p.d + 2.0 * p.H * t; break;
    // An angle of 0 divides by zero here, and the finite check after the switch turns the outcome
    // into an empty result.
    case 3: p.H = (p.D - p.d) / (2.0 * t); break;
    default: return std::nullopt;
    }
    if (!allFinite({p.d, p.D, p.H, p.A})) return std::nullopt;
    return p;
}

std::optional<ConeDevelopment> developFrustum(const stParams_ConicalPipes_Type2& p, double k) {
    const double alpha = p.A / 2;
    const double rho1 = neutralSlantRadius(p.D, alpha, p.s, k);
    const double rho2 = neutralSlantRadius(p.d, alpha, p.s, k);
    // The opening depends on the half angle alone, so both ends share it and differ only in slant
    // radius.
    const double psi = 0.5 * 360.0 * std::sin(degToRad(alpha));
    const double phi = 2 * psi;
    const ConeSector laid = coneSector(alpha, rho1, psi);
    // Below a half disc the width is the chord between the outer arc's ends: psi = 60 gives 1.732
    // * rho1. From a half disc on, the arc reaches its full diameter.
    const double width = compareDoubleValues(phi, 180, 1e-12) < 0
                             ? rho1 * (cosDeg(laid.theta2) - cosDeg(laid.theta1))
                             : 2 * rho1;
    // The ring sector stands centred on its own width: the apex at (width / 2, rho1).
    ConeSector sector = laid;
    // Replaces the apex set by `coneSector`, and has to do so before `ringSector` draws the arcs
    // about it.
    sector.apex = {width / 2, rho1};
    ConeDevelopment d = ringSector(sector, rho1, rho2, psi);
    d.width = width;
    // A wide sector is highest at the outer arc's ends, a narrow one at the inner arc's ends. For
    // psi = 60, theta1 is 210 and its sine -0.5, so the height is rho1 - rho2 / 2.
    d.height = compareDoubleValues(phi, 180, 1e-12) > 0 ? rho1 * (1 + sinDeg(laid.theta1))
                                                        : rho1 + rho2 * sinDeg(laid.theta1);
    return finite(d);
}

Evaluation FrustumPipe::evaluate(const TesmarBuilder& record) {
    const auto frustum = completeFrustum(record.Params_ConicalPipes_Type2);
    const auto pattern = frustum ? developFrustum(*frustum, record.GetK()) : std::nullopt;
    if (!pattern) return Evaluation::refused();
    return Evaluation::of(FrustumPipe{*frustum, squareEnds(frustum->A, frustum->s), *pattern});
}

// ---- 213

std::optional<PlaneCutCone> completePlaneCutCone(const stParams_ConicalPipes_Type3& block) {
    PlaneCutCone cone;
    cone.block = block;
    stParams_ConicalPipes_Type3& p = cone.block;
    const double tA = tanDeg(p.A / 2.0);
    const double tC = tanDeg(p.C);
    switch (p.idxSposobBuild) {
    // The divisor is the horizontal distance between the cut's two ends, each side having leaned
    // in by its height times tA. With D = 100, tA = 0.5, H1 = 20 and H2 = 40 it is 100 - 30 = 70,
    // and C = atan(20 / 70), about 15.9 degrees.
    case 0: p.C = radToDeg(std::atan((p.H2 - p.H1) / (p.D - (p.H1 + p.H2) * tA))); break;
    case 1:
        // A zero here means the cut runs parallel to the side carrying H2 and never meets it, so
        // no height exists. Case 2 has the mirrored condition for the side of H1.
        if (compareDoubleValues(1.0 + tA * tC, 0.0, 1e-12) == 0) return std::nullopt;
        p.H2 = (tC * p.D + (1.0 - tA * tC) * p.H1) / (1.0 + tA * tC);
        break;
    case 2:
        if (compareDoubleValues(1.0 - tA * tC, 0.0, 1e-12) == 0) return std::nullopt;
        p.H1 = ((1.0 + tA * tC) * p.H2 - tC * p.D) / (1.0 - tA * tC);
        break;
    default: return std::nullopt;
    }
    // The point count later divides the full turn, so fewer than one division is refused together
    // with non-finite dimensions.
    if (!allFinite({p.C, p.H1, p.H2}) || p.CountPoints < 1) return std::nullopt;
    cone.alpha = p.A / 2.0;
    cone.lift = p.s * std::sin(degToRad(cone.alpha));
    // The outer radius at height H1: D = 100, H1 = 20 and a tangent of 0.5 give 50 - 10 = 40.
    cone.hingeRadius = p.D / 2.0 - p.H1 * tanDeg(cone.alpha);
    return cone;
}

std::optional<ConeDevelopment> developPlaneCutCone(const PlaneCutCone& cone, double k) {
    const stParams_ConicalPipes_Type3& p = cone.block;
    const double tA = tanDeg(p.A / 2);
    const double alpha = p.A / 2;
    const double sinA = std::sin(degToRad(alpha)), cosA = std::cos(degToRad(alpha));
    const double rho = neutralSlantRadius(p.D, alpha, p.s, k);
    const double psi = 0.5 * 360.0 * sinA;
    const ConeSector sector = coneSector(alpha, rho, psi);
    // Slant distance from the apex to the cut's lowest generator point on the neutral layer.
    const double rho0 = rho - (p.H1 / cosA + (1 - k) * p.s * tanDeg(90 + alpha - (90 - p.C)));
    const double E = 90 - p.C;
    const double sinE = std::sin(degToRad(E)), cosE = std::cos(degToRad(E));
    const int n = std::max(p.CountPoints, 1);
    // One point more than the divisions, because the seam appears at both ends of the pattern.
    std::vector<Point2D> cut(static_cast<size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        // The plane section in polar form about the apex; i = 0 and i = n are the seam.
        const double beta = i * (360.0 / n) + (p.B + 180);
        // `beta` goes the full 360 degrees round the cone while `gamma` covers only 360 * sinA on
        // the sheet. The first and last rays fall on theta1 and theta2, which is what lets the
        // seam edges below run straight to the outer arc's ends.
        const double gamma = sector.theta1 + i * (360.0 * sinA / n);
        // Equals rho0 where cos(beta) is 1, and everywhere when C is 0, since cosE vanishes. With
        // C = 45 and tA = 0.5 the opposite generator, beta = 180, gives 0.5 / 1.5, a third of
        // rho0.
        const double r = rho0 * (sinE - tA * cosE) / (sinE - tA * cosE * std::cos(degToRad(beta)));
        cut[static_cast<size_t>(i)] = sector.at(r, gamma);
    }
    const Piece outer = sector.arcAt(rho);
    const Piece cutCurve = pointCurve(cut);
    ConeDevelopment d{{{cutCurve, outer, segment(outer.points[0], cut.front()), segment(outer.points[1], cut.back())},
                       {{cutCurve}, {outer}}},
                      sector.apex,
                      2 * psi};
    // Laid out from the apex's height down, as the pattern's seam edges point to it.
    const double phi = 2 * psi;
    d.width = rho + (compareDoubleValues(phi, 180, 1e-12) < 0 ? rho * sinDeg(psi) : rho);
    d.height = compareDoubleValues(phi, 180, 1e-12) > 0 ? rho + rho * sinDeg(270 - psi) : rho;
    return finite(d);
}

Evaluation PlaneCutConePipe::evaluate(const TesmarBuilder& record) {
    const auto cone = completePlaneCutCone(record.Params_ConicalPipes_Type3);
    const auto pattern = cone ? developPlaneCutCone(*cone, record.GetK()) : std::nullopt;
    if (!pattern) return Evaluation::refused();
    const stParams_ConicalPipes_Type3& p = cone->block;
    PlaneCutConePipe value{*cone, squareEnds(p.A, p.s), std::tan(degToRad(cone->alpha)),
                           apexUpProfile(p.D, cone->alpha, p.s), *pattern};
    const PlaneCutSide c{p.D, p.H1, p.H2, p.C, value.slope, value.ends.lift, value.ends.across, cone->alpha};
    value.side = c;
    const double D = c.D, t = c.t, u = c.u, w = c.w;
    const Point2D L = c.cutLeft(), R = c.cutRight();
    // The left outer side met with the vertical through the middle gives the apex in the side
    // view, which the seam line is aimed at.
    const auto apex = linesMeet({0, u}, 90 - c.a, {D / 2, 0}, 90);
    // Needs B strictly above 180; at 180 or less `sideSeam` stays as it was constructed.
    if (apex && compareDoubleValues(p.B, 180, 1e-12) > 0) {
        // The seam's foot on the base circle seen from the side: only the cosine shows, so B = 270
        // puts it at the middle, x = D / 2.
        const Point2D S{D / 2 + D / 2 * std::cos(degToRad(p.B)), u};
        value.sideSeam = ConeSideSeam{
            S, {D / 2 + (D / 2 - w) * std::cos(degToRad(p.B)), 0},
            linesMeet(S, radToDeg(std::atan2(apex->y - S.y, apex->x - S.x)), L, radToDeg(std::atan2(R.y - L.y, R.x - L.x)))};
    }

    // Seen from above, the slanting cut is an ellipse. Its half length is half the cut's
    // horizontal run, and its half width is the half chord of the cone's circle at the height of
    // the cut's midpoint.
    const double aO = (c.cutRight().x - c.cutLeft().x) / 2;
    const Point2D M = c.onCut(c.cutLeft().x + aO);
    const double rO = D / 2 - (M.y - u) * t;
    const auto innerLeft = linesMeet({w, 0}, 90 - c.a, c.cutLeft(), c.C);
    const auto innerRight = linesMeet({D - w, 0}, 90 + c.a, c.cutLeft(), c.C);
    // Half chord of a circle of radius r about the axis, at position x: r = 50 and an offset of 30
    // give 40. The negated comparison turns away NaN as well as a negative square, and the ellipse
    // is then not set.
    auto halfWidth = [&](double r, double x) -> std::optional<double> {
        const double q = r * r - (x - D / 2) * (x - D / 2);
        if (!(q >= 0)) return std::nullopt;
        return std::sqrt(q);
    };
    if (const auto b = halfWidth(rO, M.x)) value.outerCut = PlanEllipse{{M.x, D / 2}, aO, *b};
    if (innerLeft && innerRight) {
        const double aI = (innerRight->x - innerLeft->x) / 2;
        const Point2D N = c.onCut(innerLeft->x + aI);
        // The inner wall starts from y = 0, so the height enters directly, where the outer radius
        // above first subtracts `u`.
        const double rI = D / 2 - (w + N.y * t);
        if (const auto b = halfWidth(rI, N.x)) value.innerCut = PlanEllipse{{N.x, D / 2}, aI, *b};
    }
    value.planSeam = {D / 2 + D / 2 * std::cos(degToRad(p.B)), D / 2 + D / 2 * std::sin(degToRad(p.B))};
    return Evaluation::of(std::move(value));
}

// ---- 215

std::optional<stParams_ConicalPipes_Type5> completeObliqueCone(const stParams_ConicalPipes_Type5& block) {
    stParams_ConicalPipes_Type5 p = block;
    switch (p.idxSposobBuild) {
    // C is the slope of the line joining the two ends' centres: X = H gives 45 degrees.
    case 0: p.C = radToDeg(std::atan(p.H / p.X)); break;
    case 1: p.X = p.H / tanDeg(p.C); break;
    default: return std::nullopt;
    }
    if (!allFinite({p.X, p.C}) || p.CountPoints < 1) return std::nullopt;
    return p;
}

std::optional<ConeDevelopment> developObliqueCone(const stParams_ConicalPipes_Type5& p, double k) {
    const double X = p.X, C = p.C;
    const double t = (1 - k) * p.s;
    const int N = std::max(p.CountPoints, 1);
    const double step = 360.0 / N;

    // The two generators in the plane of the offset; the neutral layer lies t inside across each.
    const double alpha1 = radToDeg(std::atan((2 * X - (p.D - p.d)) / (2 * p.H)));
    // The generators' leans from the vertical are unequal because of the offset. For X = 50, D =
    // 200, d = 100 and H = 100, alpha1 is 0 and alpha2 is 45.
    const double alpha2 = radToDeg(std::atan((2 * X + (p.D - p.d)) / (2 * p.H)));
    // Each wall is cut horizontally, so its depth grows with its lean: with the leans 45 and 0 and
    // t = 1 this is 1.414 + 1. The same inset comes off both diameters, which leaves their
    // difference unchanged.
    const double inset = t / std::cos(degToRad(alpha2)) + t / std::cos(degToRad(alpha1));
    const double Dn = p.D - inset, dn = p.d - inset;
    const double Rn = Dn / 2, rn = dn / 2;

    // The apex, seen from the centre of either end: along the offset and up.
    const double Lc = std::sqrt(p.H * p.H + X * X);
    const double cosC = std::cos(degToRad(C)), sinC = std::sin(degToRad(C));
    // Similar triangles give the apex's distance from each end as a multiple of the centre line; q
    // - qs is 1, one such line. Equal diameters divide by zero, and the result is rejected by
    // `finite`.
    const double q = Dn / (Dn - dn), qs = dn / (Dn - dn);
    const double Sx = Lc * q * cosC, Sz = Lc * q * sinC;
    const double sx = Lc * qs * cosC, sz = Lc * qs * sinC;

    std::vector<double> large(static_cast<size_t>(N) + 1), small(static_cast<size_t>(N) + 1);
    for (int j = 0; j <= N; ++j) {
        const double cosPhi = std::cos(degToRad(p.B + j * step));
        // Law of cosines in the plane of the end, from the apex's foot to the point on the circle;
        // the height is added below. The expression cannot be negative in exact arithmetic, and
        // `abs` keeps a rounding error near zero from making the root NaN.
        const double h = std::sqrt(std::abs(Rn * Rn + Sx * Sx - Dn * Sx * cosPhi));
        const double g = std::sqrt(std::abs(rn * rn + sx * sx - dn * sx * cosPhi));
        large[static_cast<size_t>(j)] = std::sqrt(Sz * Sz + h * h);
        small[static_cast<size_t>(j)] = std::sqrt(sz * sz + g * g);
    }

    // The large end's neutral circle about its centre, the apex over the point at angle 0: the
    // pattern turns about the apex as the surface itself does from one generator to the next.
    const CircleCone end{Sx, 0.0, -Sz, 0.0, 0.0, Rn};
    // Entry 0 stays zero, so the layout loop can add a turn for each index and still start on the
    // first ray.
    std::vector<double> turn(static_cast<size_t>(N) + 1, 0.0);
    double total = 0.0;
    for (int j = 1; j <= N; ++j) {
        turn[static_cast<size_t>(j)] = end.developedAngle(p.B + (j - 1) * step, p.B + j * step);
        total += turn[static_cast<size_t>(j)];
    }
    std::vector<Point2D> P, ps;
    // Starting half the total before 270 makes the rays spread evenly to both sides of straight
    // down.
    double theta = 270 - total / 2;
    for (size_t j = 0; j < large.size(); ++j) {
        theta += turn[j];
        P.push_back(polar({0, 0}, large[j], theta));
        ps.push_back(polar({0, 0}, small[j], theta));
    }

    // The second coordinate brings the lowest base point to y = 0 once the curves are placed.
    const Point2D apex{halfWidth(P), -lowestY(P)};
    // A pattern wider than a half disc has the base's ends for its highest points; a narrower
    // one lies under the apex, the small end nearest to it.
    const double height = (compareDoubleValues(total, 180, 1e-12) > 0 ? highestY(P) : highestY(ps)) - lowestY(P);
    const double width = 2 * halfWidth(P);
    place(P, ps, apex);
    const Piece base = pointCurve(P), top = pointCurve(ps);
    ConeDevelopment d{{{base, top, segment(P.front(), ps.front()), segment(P.back(), ps.back())}, {{base}, {top}}},
                      apex,
                      total};
    d.width = width;
    d.height = height;
    return finite(d);
}

Evaluation ObliqueConePipe::evaluate(const TesmarBuilder& record) {
    const auto cone = completeObliqueCone(record.Params_ConicalPipes_Type5);
    const auto pattern = cone ? developObliqueCone(*cone, record.GetK()) : std::nullopt;
    if (!pattern) return Evaluation::refused();
    const stParams_ConicalPipes_Type5& p = *cone;
    ObliqueSection o;
    o.alphaRight = radToDeg(std::atan((2 * p.X - (p.D - p.d)) / (2 * p.H)));
    o.alphaLeft = radToDeg(std::atan((2 * p.X + (p.D - p.d)) / (2 * p.H)));
    // The horizontal cut through a wall of thickness s: s = 2 at a lean of 45 gives 2.83. The full
    // thickness is used here, not the neutral layer's depth.
    o.wallLeft = p.s / std::cos(degToRad(o.alphaLeft));
    o.wallRight = p.s / std::cos(degToRad(o.alphaRight));
    o.innerSmall = p.d - o.wallLeft - o.wallRight;
    o.innerLarge = p.D - o.wallLeft - o.wallRight;
    ObliqueConePipe value{p, o, *pattern};
    const double D = p.D, d = p.d, B = p.B, xc = p.X + p.D / 2;
    const auto apex = linesMeet({0, 0}, 90 - o.alphaLeft, {D, 0}, 90 - o.alphaRight);
    if (apex && compareDoubleValues(B, 180, 1e-12) > 0) {
        const Point2D F{D / 2 + D / 2 * std::cos(degToRad(B)), 0};
        // The line from the seam's foot towards the apex is stopped at height H, the level of the
        // small end.
        if (const auto T = linesMeet(F, radToDeg(std::atan2(apex->y - F.y, apex->x - F.x)), {xc - p.d / 2, p.H}, 0))
            value.sideSeam = std::pair{F, *T};
    }
    const double cosB = std::cos(degToRad(B)), sinB = std::sin(degToRad(B));
    value.planSeamSmall = {xc + d / 2 * cosB, D / 2 + d / 2 * sinB};
    value.planSeamLarge = {D / 2 + D / 2 * cosB, D / 2 + D / 2 * sinB};
    // The inner circle is centred between two unequal walls and not at D / 2. Walls of 2.83 and 2
    // in D = 200 leave 195.17, centred at x = 100.41.
    value.planSeamLargeInner = {o.wallLeft + o.innerLarge / 2 + o.innerLarge / 2 * cosB, D / 2 + o.innerLarge / 2 * sinB};
    return Evaluation::of(std::move(value));
}

// ---- 216

std::optional<InclinedCone> completeInclinedCone(const stParams_ConicalPipes_Type6& block) {
    InclinedCone f;
    f.block = block;
    stParams_ConicalPipes_Type6& p = f.block;
    switch (p.idxSposobBuild) {
    case 0: p.X = p.H * tanDeg(p.E); break;
    case 1: p.E = radToDeg(std::atan(p.X / p.H)); break;
    default: return std::nullopt;
    }
    if (!allFinite({p.E, p.X})) return std::nullopt;

    const double cosE = std::cos(degToRad(p.E));
    // The length along the leaning axis is H / cosE, which brings the cosine into the quotient.
    // With D - d = 100 and H = 100 the half angle is 26.57 upright and 14.04 at E = 60.
    f.halfAngle = radToDeg(std::atan(cosE * (p.D - p.d) / (2.0 * p.H)));
    f.upperLeansBack = compareDoubleValues(p.F, p.E, 1e-12) == -1;
    f.upperTilt = f.upperLeansBack ? p.E - p.F : p.F - p.E;
    const double cosLow = std::cos(degToRad(f.halfAngle + p.E));
    const double cosHigh = std::cos(degToRad(f.halfAngle - f.upperTilt));
    // The half angle must be positive, so D has to exceed d, and the cosines divide below. Written
    // as negations, the tests also turn away NaN.
    if (!(f.halfAngle > 0.0) || !(cosLow > 0.0) || !(cosHigh > 0.0)) return std::nullopt;
    const double cosG = std::cos(degToRad(f.halfAngle));
    // Diameter of the section square to the axis through the base's farther edge; half of it
    // equals `reachRight` * cosE below.
    const double Db = p.D * cosE * cosG / cosLow;
    const double dt = p.d * std::cos(degToRad(f.upperTilt)) * cosG / cosHigh;
    f.Hs = (Db - dt) / (2.0 * tanDeg(f.halfAngle));
    f.R1 = Db / 2.0;
    f.R2 = dt / 2.0;
    const double across = p.s / cosG;
    f.innerR1 = f.R1 - across;
    f.innerR2 = f.R2 - across;
    // The part's sections are opened by a seam chord of 0.001.
    if (!(f.innerR1 >= 0.0005) || !(f.innerR2 >= 0.0005)) return std::nullopt;
    // Half the angle that the 0.001 chord spans at the inner radius; a radius of 0.001 would give
    // asin(0.5) = 30. The check above keeps the argument at 1 or less.
    f.halfGap1 = radToDeg(std::asin(0.0005 / f.innerR1));
    f.halfGap2 = radToDeg(std::asin(0.0005 / f.innerR2));
    if (!allFinite({f.Hs, f.R1, f.R2, f.innerR1, f.innerR2, f.halfGap1, f.halfGap2})) return std::nullopt;
    if (p.CountPoints < 1) return std::nullopt;

    // The side view, with the cone's half angle a and the upper face's tilt against its section.
    const double a = f.halfAngle, R = p.D / 2, r = p.d / 2, cosA = cosDeg(a);
    // By the sine rule, the base's reach from the axis to each side. A lean makes them unequal: R
    // = 100, a = 15 and E = 30 give 100 on the left and 136.6 on the right.
    f.reachLeft = R * cosA / sinDeg(90 + a - p.E);
    f.reachRight = R * cosA / sinDeg(90 - a - p.E);
    f.topReachLeft = r * cosA / sinDeg(90 - a - f.upperTilt);
    f.topHeight = p.H + r * cosA / sinDeg(90 + a - f.upperTilt) * sinDeg(p.F);
    const double topLeft = p.X + f.topReachLeft * cosDeg(p.F);
    // The larger of the two overhangs to the left becomes the offset, so the leftmost corner of
    // the view falls on x = 0.
    f.originX = topLeft > f.reachLeft ? topLeft : f.reachLeft;
    f.viewWidth = f.originX + f.reachRight;
    if (!allFinite({f.reachLeft, f.reachRight, f.topReachLeft, f.topHeight, f.originX, f.viewWidth}))
        return std::nullopt;
    return f;
}

std::optional<ConeDevelopment> developInclinedCone(const InclinedCone& cone, double k) {
    const stParams_ConicalPipes_Type6& p = cone.block;
    const double E = p.E, F = p.F;
    const double t = (1 - k) * p.s;
    const int N = std::max(p.CountPoints, 1);

    const double beta = radToDeg(std::atan(cosDeg(E) * (p.D - p.d) / (2 * p.H)));  // half cone angle
    const double Rn = p.D / 2 - t / cosDeg(beta), rn = p.d / 2 - t / cosDeg(beta);
    // Slant lengths from the apex along the reference generators of the two ends.
    const double LD = Rn * sinDeg(90 + beta) / sinDeg(90 - beta - E) * sinDeg(90 - E) / sinDeg(beta);
    const double Ld = rn * sinDeg(90 + beta) / sinDeg(E + 90 - F - beta) * sinDeg(E + 90 - F) / sinDeg(beta);

    // The cone itself is a right one and only its ends are inclined, so equal steps round it are
    // equal steps on the sheet. No quadrature is needed, unlike for the oblique cone.
    const double Phi = 360.0 * sinDeg(beta);
    const double theta0 = 270 - Phi / 2;
    const double g = E + 90 - F, gl = 90 - E;
    const double tB = tanDeg(beta);
    std::vector<Point2D> P, ps;
    for (int j = 0; j <= N; ++j) {
        const double cosPhi = cosDeg(p.B + j * (360.0 / N));
        const double theta = theta0 + j * Phi / N;
        // `l` equals Ld where cosPhi is -1, and L equals LD where cosPhi is 1. With E = 45 and tB
        // = 0.5, L falls to a third of LD on the opposite generator.
        const double l = Ld * (sinDeg(g) - tB * cosDeg(g)) / (tB * cosDeg(g) * cosPhi + sinDeg(g));
        const double L = LD * (sinDeg(gl) - tB * cosDeg(gl)) / (sinDeg(gl) - tB * cosDeg(gl) * cosPhi);
        ps.push_back(polar({0, 0}, l, theta));
        P.push_back(polar({0, 0}, L, theta));
    }

    Point2D apex{LD, LD};  // a sector wider than a half disc is placed by its apex
    double width = 2 * LD, height = highestY(P) - lowestY(P);
    // Up to a half disc, the apex height and extents come from the laid points, and the small end
    // supplies the highest one.
    if (compareDoubleValues(Phi, 180.0, 1e-12) <= 0) {
        apex = {halfWidth(P), -lowestY(P)};
        width = 2 * halfWidth(P);
        height = highestY(ps) - lowestY(P);
    }
    place(P, ps, apex);
    const Piece base = pointCurve(P), top = pointCurve(ps);
    ConeDevelopment d{{{top, base, segment(ps.front(), P.front()), segment(ps.back(), P.back())}, {{base}, {top}}},
                      apex,
                      Phi};
    d.width = width;
    d.height = height;
    return finite(d);
}

namespace {

// `atan2` keeps the direction's quadrant and copes with vertical lines.
double lineAngle(Point2D from, Point2D to) { return radToDeg(std::atan2(to.y - from.y, to.x - from.x)); }

std::optional<InclinedConeSide> inclinedConeSide(const InclinedConePipe& pipe) {
    const InclinedCone& cone = pipe.cone;
    const stParams_ConicalPipes_Type6& p = cone.block;
    const double a = cone.halfAngle, E = p.E, F = p.F, R = p.D / 2;
    InclinedConeSide sv;
    sv.O = {cone.originX, 0};
    sv.Otop = {cone.originX - p.X, p.H};
    sv.xBL = cone.originX - cone.reachLeft;
    sv.xBR = cone.originX + cone.reachRight;
    // The axis stands at 90 + E and the sides half a cone angle to either side: a = 15 and E = 30
    // give 105 and 135.
    const double leftAngle = 90 - a + E, rightAngle = 90 + a + E;
    const auto PTL = linesMeet({sv.xBL, 0}, leftAngle, sv.Otop, F);
    const auto PTR = linesMeet({sv.xBR, 0}, rightAngle, sv.Otop, F);
    // Without both upper corners there is no side view; `evaluate` still returns the pipe with its
    // pattern.
    if (!PTL || !PTR) return std::nullopt;
    sv.PTL = *PTL;
    sv.PTR = *PTR;

    // The seam's generatrix seen in the side view: from its base point projected onto the view's
    // plane up to the apex.
    if (const auto S = linesMeet({sv.xBL, 0}, leftAngle, {sv.xBR, 0}, rightAngle)) {
        const double cosB = std::cos(degToRad(p.B));
        // The point lies on the line through O square to the axis. At B = 90 it is O itself, and
        // the seam is then drawn along the axis. The line is afterwards carried to the upper face
        // and to y = 0.
        const Point2D QB{sv.O.x + R * cosB * std::cos(degToRad(E)), R * cosB * std::sin(degToRad(E))};
        const double seam = lineAngle(QB, *S);
        sv.TS = linesMeet(QB, seam, sv.PTL, F);
        sv.BS = linesMeet(QB, seam, {sv.xBL, 0}, 0);
    }

    // The inner surface lies s inside the outer one, across the wall.
    sv.xIBL = sv.xBL + pipe.innerInsetLeft;
    sv.xIBR = sv.xBR - pipe.innerInsetRight;
    const auto ITL = linesMeet({sv.xIBL, 0}, leftAngle, sv.PTL, F);
    const auto ITR = linesMeet({sv.xIBR, 0}, rightAngle, sv.PTL, F);
    // Both inner corners are needed; otherwise `innerMeets` is not set here and the two x values
    // are not filled in.
    if (ITL && ITR) {
        sv.xITL = ITL->x;
        sv.xITR = ITR->x;
        sv.innerMeets = true;
    }
    return sv;
}

}  // namespace

Evaluation InclinedConePipe::evaluate(const TesmarBuilder& record) {
    const auto cone = completeInclinedCone(record.Params_ConicalPipes_Type6);
    const auto pattern = cone ? developInclinedCone(*cone, record.GetK()) : std::nullopt;
    if (!pattern) return Evaluation::refused();
    const double E = cone->block.E, a = cone->halfAngle, s = cone->block.s;
    InclinedConePipe pipe{*cone, s / std::cos(degToRad(E - a)), s / std::cos(degToRad(E + a)), *pattern};
    // Comes after construction because the side view reads the cone and the wall insets from the
    // pipe.
    pipe.side = inclinedConeSide(pipe);
    // The opening is centred on 180 + B. The end points lie `halfGap` to either side of it, 2 * R
    // * sin(halfGap) = 0.001 apart at both radii.
    auto section = [&](double R, double halfGap) {
        const double start = degToRad(180.0 + cone->block.B + halfGap);
        const double end = degToRad(180.0 + cone->block.B - halfGap);
        return OpenSection{R, {R * std::cos(start), R * std::sin(start)}, {R * std::cos(end), R * std::sin(end)}};
    };
    pipe.lowerSection = section(cone->innerR1, cone->halfGap1);
    pipe.upperSection = section(cone->innerR2, cone->halfGap2);
    return Evaluation::of(std::move(pipe));
}

}  // namespace geometry
