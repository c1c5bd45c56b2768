// Cut angles and heights of the segmented elbows and of tee 1; see Elbow.h.
#include "geometry/Elbow.h"

#include <cmath>
#include <utility>

#include "core/NumericHelpers.h"

namespace geometry {

namespace {

// Sectors of an elbow as a divisor's base: a negative count means none.
double sectorCount(int count) { return count > 0 ? count : 0; }

// N sectors and two half-sectors share the bend over N + 1 joints. A cut rises most on the outer
// side of the bend, `bendRadius` to the pipe's axis plus `toSide` from the axis to that side.
std::optional<Elbow> segmented(double bend, int sectors, double bendRadius, double toSide, double L1, double L2) {
    const double a = 0.5 * (bend / (sectorCount(sectors) + 1));
    const double rise = (toSide + bendRadius) * tanDeg(a);
    if (!allFinite({a, rise})) return std::nullopt;
    return Elbow{a, {a, 0.0, rise + L1}, {a, 0.0, rise + L2}, {a, a, 2 * rise}};
}

}  // namespace

std::optional<Elbow> completeElbow1(const stParams_Taps_Type1& k) {
    return segmented(k.A, k.CountSectors, k.R, 0.5 * k.D, k.L1, k.L2);
}

std::optional<Elbow> completeElbow2(const stParams_Taps_Type2& k) {
    return segmented(k.C, k.CountSectors, k.R, 0.5 * k.A, k.L1, k.L2);
}

std::optional<Elbow> completeElbow3(const stParams_Taps_Type3& k) {
    double ri = 0.0;  // radius of the circle inscribed in the polygon
    if (k.idxSposobBuild == 0) ri = k.Rm;
    // With no faces given the polygon is taken as its limit, the circle.
    else if (k.idxSposobBuild == 1) ri = k.n > 0 ? k.Rb * std::cos(degToRad(180.0 / k.n)) : k.Rb;
    return segmented(k.C, k.CountSectors, k.R, ri, k.L1, k.L2);
}

Evaluation RoundElbow::evaluate(const TesmarBuilder& record) {
    const stParams_Taps_Type1& k = record.Params_Taps_Type1;
    const auto elbow = completeElbow1(k);
    if (!elbow) return Evaluation::refused();
    return Evaluation::of(RoundElbow{k, *elbow, (k.D - 2.0 * k.s) / 2.0, k.D / 2.0 * tanDeg(elbow->cut)});
}

Evaluation RectElbow::evaluate(const TesmarBuilder& record) {
    const stParams_Taps_Type2& k = record.Params_Taps_Type2;
    const auto elbow = completeElbow2(k);
    if (!elbow) return Evaluation::refused();
    const double gap = compareDoubleValues(k.Z, 0.0, 1e-12) != 0 ? k.Z / 2.0 : 0.0005;
    return Evaluation::of(
        RectElbow{k, *elbow, (k.A - 2.0 * k.s) / 2.0, (k.B - 2.0 * k.s) / 2.0, gap, k.A / 2.0 * tanDeg(elbow->cut)});
}

Evaluation PolygonElbow::evaluate(const TesmarBuilder& record) {
    const stParams_Taps_Type3& k = record.Params_Taps_Type3;
    const auto elbow = completeElbow3(k);
    if (!elbow) return Evaluation::refused();
    stParams_ShapedPipes_Polygon p;
    p.idxSposobBuild = k.idxSposobBuild;
    p.Rb = k.Rb;
    p.Rm = k.Rm;
    p.Rv = k.Rv;
    p.n = k.n;
    p.s = k.s;
    auto section = completePolygonSection(p);
    if (section)
        for (Point2D& corner : section->corners) corner = {-corner.x, -corner.y};
    const double drop = section ? section->block.Rm * tanDeg(elbow->cut) : 0.0;
    return Evaluation::of(PolygonElbow{k, *elbow, std::move(section), drop});
}

std::optional<ReducingElbow> completeElbow4(const stParams_Taps_Type4& k) {
    // Each end joint turns the axis by 2q; without sectors the two half-sectors share the bend.
    const double q = k.CountSectors >= 1 ? 0.25 * (k.C / k.CountSectors) : 0.5 * k.C;
    const double riseD = k.D * tanDeg(q);
    const double rised = k.d * tanDeg(q);
    if (!allFinite({q, riseD, rised})) return std::nullopt;
    return ReducingElbow{q, {q, 0.0, riseD + k.l4}, {q, 0.0, rised + k.l1}};
}

std::optional<TeeOne> completeTee1(const stParams_Tee_Type1& k) {
    const double q = 0.25 * k.A;
    const double w = 90 - 0.5 * k.A;
    if (!allFinite({q, w})) return std::nullopt;
    return TeeOne{{q, q, k.L1}, {q, w, k.L2}, {w, q, k.L3}};
}

}  // namespace geometry
