// The reducing elbow's sectors; see ReducingElbow.h.
#include "geometry/ReducingElbow.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/NumericHelpers.h"

namespace geometry {

namespace {

// To 0.01, halves away from zero, as the panel shows a size.
double hundredths(double x) { return std::round(100.0 * x) / 100.0; }

}  // namespace

std::optional<ReducingElbowSectors> reducingElbowBend(const stParams_Taps_Type4& k) {
    const int N = k.CountSectors;
    if (N < 1) return std::nullopt;
    ReducingElbowSectors e;
    e.a = k.C / N * 0.5;
    e.q = k.C / N * 0.25;
    const double h = radToDeg(std::atan((k.D - k.d) / (4.0 * k.R * N * sinDeg(e.a) + (k.D + k.d) * tanDeg(e.q))));
    e.halfAngle = h;
    const double t = tanDeg(e.q) * tanDeg(h);
    e.D1 = k.D * (1.0 - t);
    e.d1 = k.d * (1.0 + t);
    e.l2 = hundredths(sinDeg(e.a) * e.d1 / 2.0);
    e.l3 = hundredths((k.D - cosDeg(e.a) * e.D1) / 2.0);
    e.L1 = hundredths(k.D / 2.0 + k.l1 + e.l2 + e.l3 + k.R);
    e.l5 = hundredths(sinDeg(e.a) * e.D1 / 2.0);
    e.l6 = hundredths((k.d - cosDeg(e.a) * e.d1) / 2.0);
    e.L2 = hundredths(k.d / 2.0 + k.l4 + e.l5 + e.l6 + k.R);
    if (!allFinite({e.a, e.q, h, e.D1, e.d1, e.l2, e.l3, e.L1, e.l5, e.l6, e.L2})) return std::nullopt;

    // Joint j between sectors j and j + 1: the cone's diameter where it meets the inner generatrix,
    // seen from sector j (the joint leaning one way) and from sector j + 1 (the other way).
    auto joint = [&](int j, double lean) {
        const double u = radToDeg(std::atan(4.0 * k.R * j * sinDeg(e.a) / e.D1));
        return e.D1 - 4.0 * k.R * j * tanDeg(e.a) * sinDeg(h) * sinDeg(u + h + lean) / sinDeg(u);
    };
    for (int i = 1; i <= N; ++i) {
        ConicalSector c;
        c.Ds = i == 1 ? e.D1 : joint(i - 1, e.a);
        c.c1 = i == 1 ? e.q : e.a;
        c.ds = i == N ? e.d1 : joint(i, -e.a);
        c.c2 = i == N ? e.q : e.a;
        if (!allFinite({c.Ds, c.ds})) return std::nullopt;
        e.sectors.push_back(c);
    }
    return e;
}

std::optional<ReducingElbowSectors> completeReducingElbowSectors(const stParams_Taps_Type4& k) {
    auto e = reducingElbowBend(k);
    if (!e) return std::nullopt;
    const double h = e->halfAngle;
    if (!(h > 0.0 && h < 90.0)) return std::nullopt;
    for (ConicalSector& c : e->sectors) {
        // Each joint must cut the cone on both generatrices, and the sector narrow along its length.
        if (!(cosDeg(c.c1 + h) > 0.0 && cosDeg(c.c2 + h) > 0.0)) return std::nullopt;
        c.W1 = c.Ds * cosDeg(c.c1 - h) / cosDeg(c.c1 + h);
        c.W2 = c.ds * cosDeg(c.c2 + h) / cosDeg(c.c2 - h);
        c.Hc = (c.W1 - c.W2) / (2.0 * tanDeg(h));
        if (!allFinite({c.Ds, c.ds, c.W1, c.W2, c.Hc}) || !(c.ds > 0.0 && c.Ds > c.ds && c.Hc > 0.0))
            return std::nullopt;
    }
    return e;
}

std::optional<Development> developConicalSector(const ReducingElbowSectors& elbow, int i, double B, int n, double s,
                                                double k) {
    auto laid = layOutConicalSector(elbow, i, B, n, s, k);
    if (!laid) return std::nullopt;
    return std::move(laid->development);
}

std::optional<ConeDevelopment> layOutConicalSector(const ReducingElbowSectors& elbow, int i, double B, int n,
                                                   double s, double k) {
    const ConicalSector* sector = elbow.sector(i);
    if (!sector || n < 1) return std::nullopt;
    const double g = elbow.halfAngle;
    const double tg = tanDeg(g);
    // The neutral layer lies (1 - k)s inside the outer surface, measured across the sheet: at an end
    // inclined by c that takes 2(1 - k)s·cos c / cos(c ∓ g) off the end's diameter.
    const double inset = 2.0 * (1.0 - k) * s;
    const double rhoL = (sector->Ds - inset * cosDeg(sector->c1) / cosDeg(sector->c1 - g)) / (2.0 * sinDeg(g));
    const double rhoS = (sector->ds - inset * cosDeg(sector->c2) / cosDeg(sector->c2 + g)) / (2.0 * sinDeg(g));
    if (!(rhoS > 0.0 && rhoL > rhoS)) return std::nullopt;
    const double theta = 360.0 * sinDeg(g);
    const double step = 360.0 / n;
    const double cL = cosDeg(sector->c1), sL = sinDeg(sector->c1);
    const double cS = cosDeg(sector->c2), sS = sinDeg(sector->c2);

    // Both joints are measured where they meet the inner generatrix (azimuth 180 from the longest),
    // so each end's developed curve takes its slant radius there and runs out to the longest
    // generatrix; the small end of one sector and the large end of the next then have one length.
    auto curves = [&](Point2D apex) {
        std::vector<Point2D> small, large;
        for (int j = 0; j <= n; ++j) {
            const double psi = B + j * step;
            const double lambda = 270.0 - theta / 2.0 + j * theta / n;
            const double rs = rhoS * (cS - tg * sS) / (cS + tg * sS * cosDeg(psi));
            const double rl = rhoL * (cL + tg * sL) / (cL - tg * sL * cosDeg(psi));
            small.push_back(polar(apex, rs, lambda));
            large.push_back(polar(apex, rl, lambda));
        }
        return std::pair{small, large};
    };
    const auto [smallAtApex, largeAtApex] = curves({0.0, 0.0});
    auto byX = [](Point2D a, Point2D b) { return a.x < b.x; };
    auto byY = [](Point2D a, Point2D b) { return a.y < b.y; };
    const auto [left, right] = std::minmax_element(largeAtApex.begin(), largeAtApex.end(), byX);
    const auto [low, high] = std::minmax_element(largeAtApex.begin(), largeAtApex.end(), byY);
    ConeDevelopment laid;
    laid.sectorAngle = theta;
    if (compareDoubleValues(theta, 180.0, 1e-12) == 1) {
        laid.apex = {rhoL, rhoL};
        laid.width = 2.0 * rhoL;
        laid.height = high->y - low->y;
    } else {
        laid.width = right->x - left->x;
        laid.height = std::max_element(smallAtApex.begin(), smallAtApex.end(), byY)->y - low->y;
        laid.apex = {laid.width / 2.0, -low->y};
    }
    const auto [small, large] = curves(laid.apex);
    Development& pattern = laid.development;
    pattern.outline = {pointCurve(small), pointCurve(large), segment(small.front(), large.front()),
                       segment(small.back(), large.back())};
    pattern.dimensionedEdges = {{pattern.outline[1]}, {pattern.outline[0]}};
    if (!allPointsFinite(pattern.outline) || !allFinite({laid.apex.x, laid.apex.y, laid.width, laid.height}))
        return std::nullopt;
    return laid;
}

double ReducingElbowFitting::innerRadius(double outerDiameter) const {
    return outerDiameter / 2.0 - block.s / std::cos(degToRad(bend.halfAngle));
}

namespace {

// The joint seen along the axis between two generatrices, the cut through onCut at cutAngle from
// xLeft to xRight, the generatrices' feet at leftFootX and rightFootX.
std::optional<PlanEllipse> jointSection(const SectorViews& f, Point2D onCut, double cutAngle, double xLeft, double xRight,
                                        double leftFootX, double rightFootX) {
    const double a = (xRight - xLeft) / 2;
    const auto Q = linesMeet(onCut, cutAngle, {xLeft + a, 0}, 90);
    if (!Q) return std::nullopt;
    // The half width between the two generatrices at Q's height.
    const double tanH = std::tan(degToRad(f.h));
    const double r = ((rightFootX - Q->y * tanH) - (leftFootX + Q->y * tanH)) / 2;
    const double dx = Q->x - f.Ds / 2;
    if (!(r > std::abs(dx))) return std::nullopt;
    return PlanEllipse{{Q->x, f.X1 / 2}, a, std::sqrt(r * r - dx * dx)};
}

// Every corner from the lines it lies on; none when two of them run parallel.
std::optional<SectorViews> sectorViews(const ReducingElbowSectors& elbow, const ConicalSector& c, double s, double B) {
    SectorViews f;
    f.h = elbow.halfAngle;
    f.Ds = c.Ds, f.X1 = c.W1, f.thetaS = c.c1, f.thetaE = c.c2, f.Lc = c.Hc;
    f.x0 = c.Ds / 2 + c.W1 / 2;
    f.s = s;
    f.B = B;
    f.A = {f.x0, 0};
    const Point2D leftFoot{f.x0 - f.X1, 0};
    const auto P1 = linesMeet(f.A, 90 + f.h, {0, f.Lc}, 0);
    const auto P2 = linesMeet(leftFoot, 90 - f.h, f.A, 180 - f.thetaS);
    const auto P3 = P1 ? linesMeet(leftFoot, 90 - f.h, *P1, f.thetaE) : std::nullopt;
    if (!P1 || !P2 || !P3) return std::nullopt;
    f.P1 = *P1, f.P2 = *P2, f.P3 = *P3;

    const double axisX = f.Ds / 2;
    f.axisAtEnd = linesMeet(f.P1, f.thetaE, {axisX, 0}, 90);
    f.axisAtStart = linesMeet(f.A, 180 - f.thetaS, {axisX, 0}, 90);
    // A seam on the near half shows along its generatrix between the two joints.
    const auto V = linesMeet(f.A, 90 + f.h, {f.x0 - f.X1, 0}, 90 - f.h);
    if (V && compareDoubleValues(f.B, 180, 1e-12) > 0) {
        const Point2D foot{axisX + f.X1 / 2 * cosDeg(f.B), 0};
        const double up = radToDeg(std::atan2(V->y - foot.y, V->x - foot.x));
        const auto onEnd = linesMeet(foot, up, f.P1, f.thetaE);
        const auto onStart = linesMeet(foot, up, f.A, 180 - f.thetaS);
        if (onEnd && onStart) f.sideSeam = std::pair{*onEnd, *onStart};
    }

    const double outerLeft = f.x0 - f.X1, outerRight = f.x0;
    f.start = jointSection(f, f.A, 180 - f.thetaS, f.P2.x, f.x0, outerLeft, outerRight);
    f.endOutside = jointSection(f, f.P1, f.thetaE, f.P3.x, f.P1.x, outerLeft, outerRight);
    // Inside the wall: the generatrices moved in by s across the sheet.
    const double in = f.s / cosDeg(f.h);
    const double innerLeft = outerLeft + in, innerRight = outerRight - in;
    const auto xl = linesMeet({innerLeft, 0}, 90 - f.h, f.P1, f.thetaE);
    const auto xr = linesMeet({innerRight, 0}, 90 + f.h, f.P1, f.thetaE);
    f.endInside = xl && xr ? jointSection(f, f.P1, f.thetaE, xl->x, xr->x, innerLeft, innerRight) : std::nullopt;
    const Point2D O{f.Ds / 2, f.X1 / 2};
    const double reach = (f.X1 + 100) / 2;
    f.seamRayEnd = {O.x + reach * cosDeg(f.B), O.y + reach * sinDeg(f.B)};
    return f;
}

}  // namespace

Evaluation ReducingElbowFitting::evaluate(const TesmarBuilder& record) {
    const stParams_Taps_Type4& k = record.Params_Taps_Type4;
    const auto halves = completeElbow4(k);
    auto bend = completeReducingElbowSectors(k);
    if (!halves || !bend) return Evaluation::refused();
    const auto N = bend->sectors.size();
    const stParams_Tap_Sectors_Type4& texts = k.Sector;
    if (texts.Markings.size() < N || texts.Obozns.size() < N || texts.Names.size() < N) return Evaluation::refused();
    ReducingElbowFitting elbow{k, *halves, std::move(*bend), {}, {}};
    for (int i = 1; i <= static_cast<int>(N); ++i) {
        auto laid = layOutConicalSector(elbow.bend, i, texts.B, texts.CountPoints, k.s, record.GetK());
        if (!laid) return Evaluation::refused();
        elbow.patterns.push_back(std::move(*laid));
        elbow.views.push_back(sectorViews(elbow.bend, *elbow.sector(i), k.s, texts.B));
    }
    return Evaluation::of(std::move(elbow));
}

}  // namespace geometry
