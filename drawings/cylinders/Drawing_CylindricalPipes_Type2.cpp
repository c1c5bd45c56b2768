// Pipe with one end cut by an inclined plane: front view with the cut, plan with the seam, and
// the development bounded by the unrolled cut curve above a straight bottom edge.
#include "core/NumericHelpers.h"
#include "drawings/cylinders/Drawing_CylindricalPipes.h"
#include "drawings/kit/CurveDimensioning.h"
#include "drawings/kit/CylinderPlanView.h"
#include "drawings/kit/DrawingSkeleton.h"
#include "geometry/Cylinder.h"
#include "rendering/OutlineGraphics.h"

using namespace drawing;

namespace {

// The drawing laid out on the context's sheet and, with a document to draw in (`draw`), drawn:
// whether the sheet holds its tables.
bool layInclinedEnd(const DrawingContext& ctx, const TesmarBuilder& record, const geometry::InclinedEndPipe& pipe,
                    bool draw) {
    bool held = true;
    const stParams_CylindricalPipes_Type2& p = pipe.pipe;
    const double D = p.D, s = p.s, B = p.B, H = p.H, h = p.h;
    const geometry::NeutralCircle& circle = pipe.circle;

    const geometry::Development& development = pipe.development;
    const CurveDimensionMode mode = modeAt(DimModeList::Full, p.idxDimMethod);
    CurveDimensionStyle style;
    style.edgeHeightUpperFirst = true;
    style.edgeHeight = {{'D', 0}, {'A', 2}};
    style.auxiliaryStepFrom = CurveDimensionStyle::AuxStepFrom::AuxLineHeight;
    style.length = {{'D', 0}, {'A', 2}};
    CurveTable table;
    table.header = L"y, мм";
    table.arrowLetter = L"y";

    const ViewsBlock block{D, H, D, circle.L, 65.0, 40.0};
    const PaperBox developed = boxOf(development.outline);
    // The plan reaches out to its seam angle's figure.
    const PlanSeamDimension seamAngle{15.0, true};
    const ViewsLayout layout = layoutWithTables(
        ctx, block, mode,
        [&](const ViewsLayout& l) {
            std::vector<PaperBox> boxes = viewBoxes(l, block, developed);
            boxes[1] = withDimensions(boxes[1], planSeamAngleReach(B, seamAngle));
            return boxes;
        },
        circle.L, p.CountDims, style, {&table}, &held);
    if (!draw) return held;
    const double m = layout.m;

    // Front view: the cut runs from the short side (left, h) up to the long side (right, H).
    const View main = makeView(ctx, DrawingViewKind::MainView, m, layout.main);
    drawSegment(main, {0, 0}, {0, h});
    drawSegment(main, {0, h}, {D, H});
    drawSegment(main, {D, H}, {D, 0});
    drawSegment(main, {D, 0}, {0, 0});
    auto cutHeight = [&](double x) { return h + (H - h) * x / D; };
    drawAxisLine(main, {D / 2, 0}, {D / 2, cutHeight(D / 2)});
    if (compareDoubleValues(B, 180, 1e-12) > 0) {
        // Only a seam on the near half of the pipe is seen from the front.
        const double xs = pipe.seamX;
        drawSegment(main, {xs, 0}, {xs, cutHeight(xs)});
    }
    const int method = p.idxSposobBuild;
    if (method == 0 || method == 2)
        placeLinearDimension(main, linearDimension(2, {D, 0}, {D, H}, {D + main.paper(15), H / 2}, {{'D', 0}, {'A', 2}}));
    if (method == 0 || method == 1) {
        AngularDimension cut;
        cut.vertex = {D, H};
        cut.angle1 = 180.0;
        cut.angle2 = main.geometry->AngleOfLine(D, H, 0, h);
        cut.radius = 0.75 * D;
        cut.options = {{'A', 2}};
        placeAngularDimension(main, cut);
    }
    if (method == 1 || method == 2)
        placeLinearDimension(main, linearDimension(2, {0, 0}, {0, h}, {-main.paper(15), h / 2}, {{'D', 0}, {'A', 2}}));
    placeLinearDimension(main, diameterDimension(1, {0, 0}, {D, 0}, {D / 2, -main.paper(15)}, {{'A', 2}}));

    const View top = makeView(ctx, DrawingViewKind::TopView, m, layout.top);
    drawCylinderPlan(top, D, circle.rIn, B, pipe.planSeam, seamAngle);

    const View dev = makeView(ctx, DrawingViewKind::DevelopmentView, m, layout.development);
    const auto [group, shapes] = drawDevelopmentGroup(ctx, dev, development.outline);
    const DevelopmentEdge upper = developmentEdge(development.dimensionedEdges[0], development.outline, shapes);
    const DevelopmentEdge bottom = developmentEdge(development.dimensionedEdges[1], development.outline, shapes);
    drawThicknessLeader(dev, upper.last, s, record.Material);

    table.edge = &upper;
    dimensionDevelopment(dev, mode, p.CountDims, upper, bottom, {table}, style);
    finishDevelopmentView(dev);

    finishDrawing(ctx, record, group, s, false);
    return held;
}

}  // namespace

SheetCheck Drawing_CylindricalPipes_Type2_Check(const TesmarBuilder& record, const geometry::InclinedEndPipe& pipe) {
    return checkDimensionedSheet(
        record.Sheet, DimModeList::Full, pipe.pipe.idxDimMethod, pipe.pipe.CountDims,
        [&](double Ws, double Hs, int method, int count, KeptPlan* kept) {
            return dimensionedAs(pipe, [](auto& v) -> auto& { return v.pipe; }, method, count, [&](const auto& asked) {
                return layInclinedEnd(sheetContext(Ws, Hs, kept), record, asked, false);
            });
        });
}

void Drawing_CylindricalPipes_Type2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                    const geometry::InclinedEndPipe& pipe, const PlannedSheet& planned) {
    KeptPlan kept = keptFrom(planned);
    layInclinedEnd(openDrawing(document, record.Sheet, &kept), record, pipe, true);
}
