// The flat pattern of the ridge-cut pipe: its outline in the group "grSquare", the thickness
// leader, and the cut edge handed to the curve dimensioning as the curves it is made of. How the
// edge is divided follows the seam case: with two cut planes the whole length is divided evenly
// and measured below; with one, only the curves are divided and their chains stand above, a
// curve split by the seam sharing the divisions out by the angle each part spans.
#include <cmath>

#include "drawings/cylinders/Drawing_CylindricalPipes_Type4.h"
#include "drawings/kit/CurveDimensioning.h"
#include "rendering/OutlineGraphics.h"

namespace type4 {

namespace {

using namespace drawing;
using geometry::SeamCase;

const DimOptions kReference{{'D', 0}, {'A', 2}};
const DimOptions kLengthOnly{{'A', 2}};

struct Leader {
    Point2D corner;
    int side = 1;  // -1: the leader points into a left-hand corner
};

// The leader points into the corner the right seam edge makes with the cut, half-way up the
// edge where that corner is a ridge or a square end, and into the left corner when the right
// edge is the curve's own end under a square first half.
Leader leaderOf(const geometry::RidgeCutDevelopment& d, double H) {
    switch (d.seamCase) {
    case SeamCase::TwoCutsSeam90:
    case SeamCase::TwoCutsSeam270: return {{d.topRight.x, H / 2}, 1};
    case SeamCase::OneCutSeam270: return {d.topLeft, -1};
    case SeamCase::OneCutSeamOuter: return {{d.topRight.x, H / 2}, 1};
    default: return {d.topRight, 1};
    }
}

// One run over a curve of the edge, from its first point to its last.
DivisionRun runOver(const EdgeCurve& curve, int count) {
    DivisionRun run;
    run.x0 = curve.first.x;
    run.width = curve.last.x - curve.first.x;
    run.count = count;
    run.start = curve.first;
    run.end = curve.last;
    return run;
}

CurveDimensionStyle styleFor(CurveDimensionMode mode, const geometry::RidgeCutPipe& value, DevelopmentEdge& upper,
                             const DevelopmentEdge& lower) {
    const geometry::RidgeCutDevelopment& d = value.development;
    const stParams_CylindricalPipes_Type4& pipe = value.pipe;
    const double L = value.circle.L;
    using At = CurveDimensionStyle::EdgeHeightAt;
    CurveDimensionStyle style;
    style.edgeHeight = kReference;
    style.curvePoint = kReference;
    style.step = kReference;
    style.total = kReference;
    style.length = mode == CurveDimensionMode::Between_contour_lines ? kLengthOnly : kReference;
    style.top = pipe.H;
    const int count = pipe.CountDims;
    const auto& curves = upper.curves;

    if (geometry::hasTwoCuts(d.seamCase)) {
        // The whole length divided evenly, each division on the part of the edge above it; with
        // the seam off the ridge the seam edge is measured too.
        const bool offRidge = curves.size() == 3;
        upper.onlyCrossing = true;
        style.exactDivisions = true;
        DivisionRun whole;
        whole.width = L;
        whole.count = count;
        whole.start = lower.first;
        whole.end = lower.last;
        style.runs = {whole};
        style.edgeHeightAt = offRidge ? At::AfterHeights : At::Nowhere;
        style.curveLengthsAlongTop = true;
        style.axisExtension = !offRidge;
        return style;
    }

    style.runsAbove = true;
    if (d.seamCase == SeamCase::OneCutSeamInner) {
        // The seam splits the C1 curve; its parts take divisions by the angle each spans.
        const auto& stretches = value.stretches;
        const int first = static_cast<int>(std::round(stretches.front().span * count / 180));
        const int last = static_cast<int>(std::round(stretches.back().span * count / 180));
        DivisionRun after = runOver(curves[1], last);
        after.reversed = true;
        style.runs = {runOver(curves[0], first), after};
        style.edgeHeightUpperFirst = true;
        return style;
    }

    // One curve from ridge to ridge, the square half beside it.
    DivisionRun run = runOver(curves[0], count);
    const Point2D squareTop{0, pipe.H};
    switch (d.seamCase) {
    case SeamCase::OneCutSeam90:
        upper.onlyCrossing = true;
        run.start = squareTop;
        run.end = {curves[0].last.x, pipe.H};
        break;
    case SeamCase::OneCutSeam270: upper.onlyCrossing = true; break;
    default:
        run.squareBefore = squareTop;
        run.stepFromPoint = true;
        break;
    }
    style.runs = {run};
    style.edgeHeightAt = At::Nowhere;
    style.axisExtension = true;
    return style;
}

}  // namespace

std::vector<int> tableRunCounts(const geometry::RidgeCutPipe& value) {
    const int count = value.pipe.CountDims;
    if (value.development.seamCase != SeamCase::OneCutSeamInner) return {count};
    // As `styleFor` divides the two parts of the C1 curve.
    const auto& stretches = value.stretches;
    return {static_cast<int>(std::round(stretches.front().span * count / 180)),
            static_cast<int>(std::round(stretches.back().span * count / 180))};
}

SmartPtr<vtapi::INamedGroup> drawDevelopment(const DrawingContext& ctx, const View& v, const geometry::RidgeCutPipe& value,
                                             const std::wstring& material, const TableBlocks& tablePlace) {
    const geometry::RidgeCutDevelopment& development = value.development;
    const stParams_CylindricalPipes_Type4& pipe = value.pipe;
    const geometry::Development& d = development.development;
    const auto [group, shapes] = drawDevelopmentGroup(ctx, v, d.outline);

    const Leader leader = leaderOf(development, pipe.H);
    drawThicknessLeader(v, leader.corner, pipe.s, material, leader.side);

    DevelopmentEdge upper = developmentEdge(d.dimensionedEdges[0], d.outline, shapes);
    const DevelopmentEdge lower = developmentEdge(d.dimensionedEdges[1], d.outline, shapes);
    const CurveDimensionMode mode = modeAt(DimModeList::NoAuxLine, pipe.idxDimMethod);
    const CurveDimensionStyle style = styleFor(mode, value, upper, lower);
    CurveTable table{&upper, L"y, мм", L"y", 0.0, 1, 40.0, 1, 4.0, {}};
    table.placed = tablePlace;
    dimensionDevelopment(v, mode, pipe.CountDims, upper, lower, {table}, style);
    return group;
}

}  // namespace type4
