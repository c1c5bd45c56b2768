// The whole cone run to its tip: the side view with the wall's hidden lines, and the pattern, a
// ring sector between the developed base and the small arc where the neutral layer meets the axis.
#include "core/NumericHelpers.h"
#include "core/Scale.h"
#include "drawings/cones/Drawing_ConicalPipes.h"
#include "drawings/kit/SheetPlacement.h"
#include "drawings/kit/ConeDrawing.h"
#include "drawings/kit/DrawingSkeleton.h"
#include "geometry/Cone.h"

using namespace drawing;

namespace {

void drawMainView(const View& v, const geometry::WholeConePipe& pipe) {
    const stParams_ConicalPipes_Type1& p = pipe.cone.block;
    const double a = p.A / 2, H = p.H, rb = pipe.cone.rb, Db = 2 * rb;
    // The end faces are cut square to the wall: e up and f across.
    const double e = pipe.ends.lift, f = pipe.ends.across;
    const Point2D P1{f, 0}, P2{0, e}, P3{rb - f, H + e}, P4{rb + f, H + e}, P5{Db, e}, P6{Db - f, 0}, T{rb, H};
    const struct {
        Point2D from, to;
        int style;
    } lines[] = {{P1, P2, Contour}, {P2, P3, Contour}, {P3, P4, Contour}, {P4, P5, Contour},
                 {P5, P6, Contour}, {P6, P1, Contour}, {P2, P5, Contour}, {P1, T, Style4},
                 {T, P6, Style4},   {T, P3, Style4},   {T, P4, Style4}};
    for (const auto& l : lines) drawSegment(v, l.from, l.to, l.style);
    drawAxisLine(v, {rb, 0}, {rb, H + e});

    const DimOptions options{{'A', 2}, {'D', 0}};
    auto height = [&] { placeLinearDimension(v, linearDimension(2, P5, P4, {Db + v.paper(15), (P5.y + P4.y) / 2}, options)); };
    // The apex angle's arc passes where the generatrix stands at 60 % of the height.
    auto apexAngle = [&] { placeApexAngle(v, {P2, a, rb, 0.6 * (H + e), false}); };
    switch (p.idxSposobBuild) {
    case 0:
        placeLinearDimension(v, diameterDimension(1, P1, P6, {(P1.x + P6.x) / 2, -v.paper(15)}, options));
        height();
        break;
    case 1:
        height();
        apexAngle();
        break;
    case 2:
        placeLinearDimension(v, diameterDimension(1, P2, P5, {(P2.x + P5.x) / 2, -v.paper(15)}, options));
        apexAngle();
        break;
    default: break;
    }
}

// The side view and the pattern beside it at scale m, centred in the sheet's margins.
struct WholeConeSheet {
    double m = 1.0;
    Point2D main, development;
    std::vector<PaperBox> views;
};
WholeConeSheet wholeConeAt(double Ws, double Hs, const geometry::WholeConePipe& pipe, double m) {
    const geometry::ConeDevelopment& pattern = pipe.pattern;
    const double Db = 2 * pipe.cone.rb, W = pattern.width, Hd = pattern.height;
    const Point2D mainAt{50 + (Ws - 100 - (Db * m + 50 + W * m)) / 2, 115 + (Hs - 165 - Hd * m) / 2};
    const Point2D devAt{mainAt.x + Db * m + 50, mainAt.y};
    return {m, mainAt, devAt,
            {onPaper(mainAt, m, {0, 0, Db, pipe.cone.block.H + pipe.ends.lift}), onPaper(devAt, m, patternBox(m, W, Hd))}};
}

// The views at the largest scale the margins hold them at, as the sheet's rule keeps their texts
// in: where the views stand past those margins (the smallest scale, or a larger one on a small
// sheet), inside the frame and off the title block and its notes, framed over it.
WholeConeSheet wholeConeSheet(double Ws, double Hs, const geometry::WholeConePipe& pipe, bool* placed = nullptr) {
    const geometry::ConeDevelopment& pattern = pipe.pattern;
    // The main view's height does not enter the scale: the pattern is always the taller.
    const double m = Scale(Hs - 165, Ws - 150, 2 * pipe.cone.rb + pattern.width, pattern.height).getDblScale();
    const ViewsScale plan = planViews(Ws, Hs, m, [&](double at) { return wholeConeAt(Ws, Hs, pipe, at).views; }, {}, true);
    if (placed) *placed = plan.placed;
    WholeConeSheet sheet = wholeConeAt(Ws, Hs, pipe, plan.m);
    for (Point2D* origin : {&sheet.main, &sheet.development}) movedAsPlanned(*origin, plan);
    return sheet;
}

}  // namespace

SheetCheck Drawing_ConicalPipes_Type1_Check(const TesmarBuilder& record, const geometry::WholeConePipe& pipe) {
    return checkSheet(record.Sheet, [&](double Ws, double Hs, KeptPlan*) {
        bool placed = true;
        wholeConeSheet(Ws, Hs, pipe, &placed);
        return placed;
    });
}

void Drawing_ConicalPipes_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                const geometry::WholeConePipe& pipe) {
    const geometry::ConeDevelopment& pattern = pipe.pattern;
    const stParams_ConicalPipes_Type1& p = pipe.cone.block;
    const DrawingContext ctx = openDrawing(document, record.Sheet);
    const WholeConeSheet sheet = wholeConeSheet(ctx.Ws, ctx.Hs, pipe);
    const double m = sheet.m;
    drawMainView(makeView(ctx, DrawingViewKind::MainView, m, sheet.main), pipe);

    const View dev = makeView(ctx, DrawingViewKind::DevelopmentView, m, sheet.development);
    const DrawnDevelopment drawn = drawDevelopmentGroup(ctx, dev, pattern.development.outline);
    const Point2D C = pattern.apex;
    const double phi = pattern.sectorAngle;
    const geometry::Piece& outer = pattern.development.dimensionedEdges[0][0];
    const geometry::Piece& inner = pattern.development.dimensionedEdges[1][0];
    drawAxisLine(dev, {C.x, 0}, C);
    // The seam edges continued from the inner arc to the apex.
    drawSegment(dev, inner.points[0], C, Style3);
    drawSegment(dev, inner.points[1], C, Style3);
    placeRadiusDimension(dev, {1, C, outer.radius, 270 - phi / 4, L"*"});
    placeRadiusDimension(dev, {1, C, inner.radius, 270 + phi / 4, L"*"});
    const int side = compareDoubleValues(phi, 180, 1e-12) < 0 ? 1 : -1;
    placeSectorLeader(dev, C, outer.radius, 270 + phi / 2, p.s, record.Material, side);
    placeSectorAngle(dev, pattern, outer.radius);
    finishDevelopmentView(dev);

    finishDrawing(ctx, record, drawn.group, p.s, true);
}
