// The shaped sections: completions, the part's sketch sizes and end cuts; see ShapedSection.h.
#include "geometry/ShapedSection.h"

#include <cmath>

#include "core/NumericHelpers.h"

namespace geometry {

std::optional<RectSection> completeRectSection(const stParams_ShapedPipes_Rect& p) {
    RectSection rect;
    rect.block = p;
    const double x0 = -p.A / 2.0 + p.s, x1 = p.A / 2.0 - p.s;
    const double y0 = -p.B / 2.0 + p.s, y1 = p.B / 2.0 - p.s;
    rect.section = {segment({x0, y0}, {x1, y0}), segment({x1, y0}, {x1, y1}), segment({x1, y1}, {x0, y1}),
                    segment({x0, y1}, {x0, y0})};
    rect.gapSize = compareDoubleValues(p.Z, 0.0, 1e-12) != 0 ? p.Z : 0.001;
    rect.gapRun = (p.B - 2.0 * p.s) / 2.0 - p.Rv;
    rect.gapShift = 2.0 * p.s;
    rect.cuts = {-p.A / 2.0, p.B / 2.0, p.H, p.C1, 180.0 - p.C2, 0};
    if (!allPointsFinite(rect.section) || !allFinite({rect.gapSize, rect.gapRun, rect.gapShift})) return std::nullopt;
    return rect;
}

std::optional<PolygonSection> completePolygonSection(const stParams_ShapedPipes_Polygon& block) {
    if (block.n < 3) return std::nullopt;
    PolygonSection polygon;
    polygon.block = block;
    stParams_ShapedPipes_Polygon& p = polygon.block;
    const double t = degToRad(180.0 / static_cast<double>(p.n));
    switch (p.idxSposobBuild) {
    case 0: p.Rb = p.Rm / std::cos(t); break;
    case 1: p.Rm = p.Rb * std::cos(t); break;
    default: return std::nullopt;
    }
    if (!allFinite({p.Rb, p.Rm}) || !(p.Rb > 0.0)) return std::nullopt;
    for (int i = 0; i < p.n; ++i) {
        const double angle = degToRad(180.0 / p.n + i * 360.0 / p.n);
        polygon.corners.push_back({p.Rb * std::cos(angle), p.Rb * std::sin(angle)});
    }
    polygon.seamFace = p.n / 2;
    polygon.bendRadius = p.Rv + p.s;
    polygon.cuts = {p.Rm, p.Rb, p.H, 180.0 - p.C1, p.C2, 1};
    return polygon;
}

std::optional<FlatOvalSection> completeFlatOvalSection(const stParams_ShapedPipes_FlatOval& p) {
    FlatOvalSection oval;
    oval.block = p;
    oval.r = p.A / 2.0;
    oval.halfStraight = (p.B - p.A) / 2.0;
    oval.gapSize = compareDoubleValues(p.Z, 0.0, 1e-12) == 1 ? p.Z : 0.001;
    oval.bendRadius = 2.0 * p.s;
    oval.cuts = {oval.r, p.B / 2.0, p.H, 180.0 - p.C1, p.C2, 1};
    if (!allFinite({oval.r, oval.halfStraight, oval.gapSize})) return std::nullopt;
    return oval;
}

}  // namespace geometry
