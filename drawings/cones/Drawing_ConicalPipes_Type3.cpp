// The cone cut at its narrow end by one inclined plane: the side view with the cut, the plan
// with the cut's outer and inner edges as ellipses and the seam, and the pattern, the sector of
// the base cut short by the developed plane section, with the cut's coordinate table.
#include <algorithm>
#include <cmath>

#include "core/NumericHelpers.h"
#include "core/Scale.h"
#include "drawings/cones/Drawing_ConicalPipes.h"
#include "drawings/kit/ConeCoordinateTables.h"
#include "drawings/kit/PointNumbers.h"
#include "drawings/kit/ConeDrawing.h"
#include "drawings/kit/DrawingSkeleton.h"
#include "geometry/Cone.h"

using namespace drawing;

namespace {

using SlopedCutSideView = geometry::PlaneCutSide;

// The apex angle's arc passes where the left generatrix stands at 60 % of its height to the cut.
ApexAngle planeCutApexAngle(const SlopedCutSideView& c) { return {{0, c.u}, c.a, c.D / 2, 0.6 * (c.H1 + c.u), true}; }

// A construction by the left height (by both heights, or by it and the cut's angle) sizes it 15 mm
// left of the side view; one by the right height (by both, or by it and the cut's angle) 15 mm right.
bool planeCutLeftHeight(int method) { return method == 0 || method == 1; }
bool planeCutRightHeight(int method) { return method == 0 || method == 2; }

void drawMainView(const View& v, const geometry::PlaneCutConePipe& pipe, const stParams_ConicalPipes_Type3& p) {
    const SlopedCutSideView& c = pipe.side;
    const double D = c.D, u = c.u, w = c.w;
    const Point2D L = c.cutLeft(), R = c.cutRight();
    drawSegment(v, {0, u}, L);
    drawSegment(v, L, R);
    drawSegment(v, R, {D, u});
    drawSegment(v, {D, u}, {D - w, 0});
    drawSegment(v, {D - w, 0}, {w, 0});
    drawSegment(v, {w, 0}, {0, u});
    drawSegment(v, {0, u}, {D, u});
    drawAxisLine(v, {D / 2, 0}, c.onCut(D / 2));

    if (const auto& seam = pipe.sideSeam) {
        // Only a seam on the near half is seen; it runs up its generatrix to the cut.
        if (seam->top) drawSegment(v, seam->corner, *seam->top);
        drawSegment(v, seam->corner, seam->foot);
    }

    const DimOptions options{{'A', 2}, {'D', 0}};
    placeLinearDimension(v, diameterDimension(1, {0, u}, {D, u}, {D / 2, -v.paper(15)}, options));
    placeApexAngle(v, planeCutApexAngle(c));
    auto leftHeight = [&] {
        placeLinearDimension(v, linearDimension(2, {0, u}, L, {-v.paper(15), (u + L.y) / 2}, options));
    };
    auto rightHeight = [&] {
        placeLinearDimension(v, linearDimension(2, {D, u}, R, {D + v.paper(15), (u + R.y) / 2}, options));
    };
    auto cutAngle = [&] {
        AngularDimension angle;
        angle.vertex = R;
        angle.angle1 = 180;
        angle.angle2 = 180 + c.C;
        angle.radius = 0.75 * (R.x - L.x);
        angle.rays = std::make_pair(R, R);
        angle.options = {{'A', 2}};
        placeAngularDimension(v, angle);
    };
    const int method = p.idxSposobBuild;
    if (planeCutLeftHeight(method)) leftHeight();
    if (planeCutRightHeight(method)) rightHeight();
    if (!planeCutLeftHeight(method) || !planeCutRightHeight(method)) cutAngle();
}

void drawTopView(const View& v, const geometry::PlaneCutConePipe& pipe, double B) {
    const double D = pipe.side.D;
    const Point2D centre{D / 2, D / 2};
    drawCircle(v, centre, D / 2);
    drawAxisLine(v, {D / 2, 0}, {D / 2, D});
    drawAxisLine(v, {0, D / 2}, {D, D / 2});
    if (const auto& e = pipe.outerCut) drawEllipse(v, e->centre, e->a, e->b);
    SmartPtr<vtapi::ICurve2D> inner;
    if (const auto& e = pipe.innerCut) inner = drawEllipse(v, e->centre, e->a, e->b)->GetCurve2D();
    const Point2D seam = pipe.planSeam;
    if (inner) {
        std::vector<Point2D> k;
        inner->Intersect(k, v.geometry->MakeSegment(centre.x, centre.y, seam.x, seam.y));
        if (!k.empty()) drawSegment(v, seam, k.front());
    }
    placeSeamAngle(v, centre, D / 2, B, {D, D / 2}, seam);
}

}  // namespace

namespace {

// The views and the table on a sheet Ws x Hs.
ConeSheet planeCutSheet(double Ws, double Hs, const geometry::PlaneCutConePipe& pipe, KeptPlan* kept = nullptr) {
    const geometry::ConeDevelopment& pattern = pipe.pattern;
    const stParams_ConicalPipes_Type3& p = pipe.cone.block;
    const double D = p.D, W = pattern.width, Hd = pattern.height;
    // The side view draws the pipe up to its cut's higher end; the apex its angle is taken at stands
    // far above on a slender cone and is never drawn, so its box is no reason to draw the views smaller.
    const double mainTop = std::max(p.H1, p.H2) + pipe.side.u;
    const double apexTop = std::max(mainTop, D / 2 / pipe.side.t + pipe.side.u);
    const ConeColumn column{.width = D, .height = p.H2, .depth = D, .patternWidth = W, .patternHeight = Hd};
    auto viewsAt = [&](double m) {
        ConeViews v = coneColumnAt(Ws, Hs, column, m);
        const PaperBox room = withShortRadiusFigure(patternBox(m, W, Hd), m, pattern.apex,
                                                    pattern.development.dimensionedEdges[1][0].radius,
                                                    270 + pattern.sectorAngle / 4);
        v.drawn = {onPaper(v.main, m, {0, 0, D, mainTop}), onPaper(v.top, m, {0, 0, D, D}), onPaper(v.development, m, room)};
        keepClearUpToApex(v, m, apexTop);
        const int method = p.idxSposobBuild;
        v.sideLeft = sideTextsLeft(m, planeCutApexAngle(pipe.side),
                                   {planeCutLeftHeight(method) ? 15.0 : 0.0, planeCutRightHeight(method)});
        return v;
    };
    return planConeSheet(Ws, Hs, coneColumnScale(Ws, Hs, column), viewsAt, p.idxDimMethod == 0, p.CountDims, W,
                         Hd, {25.0}, kept);
}

// The sector's sizes: its edges' chords and heights, the large end's radius and the thickness leader.
void sectorSizes(const View& dev, const geometry::PlaneCutConePipe& pipe, const std::wstring& material) {
    const geometry::ConeDevelopment& pattern = pipe.pattern;
    const geometry::Piece& cut = pattern.development.dimensionedEdges[0][0];
    const geometry::Piece& base = pattern.development.dimensionedEdges[1][0];
    const Point2D apex = pattern.apex;
    dimensionSectorEdges(dev, pattern.sectorAngle,
                         {base.points[0], base.points[1], cut.points.front(), cut.points.back(), Point2D{apex.x, 0}});
    placeRadiusDimension(dev, {0, apex, base.radius, 270 + pattern.sectorAngle / 4, L"*"});
    placeSectorLeader(dev, apex, base.radius, 270 + pattern.sectorAngle / 2, pipe.cone.block.s, material, 1);
}

// The cut's table: the numbers and letters kept off the pattern's other edges (the chains of their
// points) and the axis line up to the cut (`axisTop`), the numbers off the seam edges too; the cut
// divided along its drawn curve (`cutCurve`), or with no drawing along the chain of its points.
TableCurve cutTable(const geometry::PlaneCutConePipe& pipe, SmartPtr<vtapi::ICurve2D> cutCurve,
                    std::optional<Point2D> axisTop) {
    const geometry::ConeDevelopment& pattern = pipe.pattern;
    const geometry::Piece& cut = pattern.development.dimensionedEdges[0][0];
    TableCurve table{cutCurve, cut.points.front(), L"x, мм", L"y, мм", L"x", L"y", 25.0, false, 1, {}};
    table.edgePoints = pieceChain(cut);
    keepTableOffOtherEdges(pattern.development.outline, 1, table);
    for (const auto& edge : straightPieces(pattern.development.outline)) table.otherEdges.push_back(edge);
    if (axisTop) table.otherEdges.push_back({{pattern.apex.x, 0}, *axisTop});
    return table;
}

}  // namespace

SheetCheck Drawing_ConicalPipes_Type3_Check(const TesmarBuilder& record, const geometry::PlaneCutConePipe& pipe) {
    return checkDimensionedSheet(
        record.Sheet, DimModeList::TableOnly, pipe.cone.block.idxDimMethod, pipe.cone.block.CountDims,
        [&](double Ws, double Hs, int method, int count, KeptPlan* kept) {
            return dimensionedAs(pipe, [](auto& v) -> auto& { return v.cone.block; }, method, count,
                                 [&](const geometry::PlaneCutConePipe& asked) {
                                     const ConeSheet sheet = planeCutSheet(Ws, Hs, asked, kept);
                                     return sheet.placed;
                                 });
        });
}

void Drawing_ConicalPipes_Type3(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                const geometry::PlaneCutConePipe& pipe, const PlannedSheet& planned) {
    const geometry::ConeDevelopment& pattern = pipe.pattern;
    const stParams_ConicalPipes_Type3& p = pipe.cone.block;
    KeptPlan kept = keptFrom(planned);
    const DrawingContext ctx = openDrawing(document, record.Sheet, &kept);
    const ConeSheet sheet = planeCutSheet(ctx.Ws, ctx.Hs, pipe, ctx.plan);
    const double m = sheet.m;
    drawMainView(makeView(ctx, DrawingViewKind::MainView, m, sheet.views.main), pipe, p);
    drawTopView(makeView(ctx, DrawingViewKind::TopView, m, sheet.views.top), pipe, p.B);

    const View dev = makeView(ctx, DrawingViewKind::DevelopmentView, m, sheet.views.development);
    const DrawnDevelopment drawn = drawDevelopmentGroup(ctx, dev, pattern.development.outline);
    const Point2D apex = pattern.apex;
    const auto cutCurve = drawn.shapes[0]->GetCurve2D();
    const auto axisTop = verticalCrossing(dev, cutCurve, apex.x);
    if (axisTop) drawAxisLine(dev, {apex.x, 0}, *axisTop);
    sectorSizes(dev, pipe, record.Material);
    TableCurve table = cutTable(pipe, cutCurve, axisTop);
    if (!sheet.tables.empty()) table.at = sheet.tables[0];
    drawCoordinateTables(dev, p.idxDimMethod, p.CountDims, pattern.width, apex, {table});
    finishDevelopmentView(dev);

    finishDrawing(ctx, record, drawn.group, p.s, false);
}
