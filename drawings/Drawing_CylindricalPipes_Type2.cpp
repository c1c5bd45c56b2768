// Pipe with one end cut by an inclined plane: front view with the cut, plan with the seam, and
// the development bounded by the unrolled cut curve above a straight bottom edge.
#include <cmath>

#include "core/NumericHelpers.h"
#include "drawings/CurveDimensioning.h"
#include "drawings/CylinderPlanView.h"
#include "drawings/CylinderDevelopment.h"
#include "drawings/DrawingSkeleton.h"
#include "drawings/Drawing_CylindricalPipes.h"

using namespace drawing;

namespace {

int compareAngle(double a, double b) { return compareDoubleValues(a, b, 1e-12); }

}  // namespace

void Drawing_CylindricalPipes_Type2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const stParams_CylindricalPipes_Type2 p = record->Params_CylindricalPipes_Type2;
    const DrawingContext ctx = openDrawing(document, record->Sheet);
    const double D = p.D, s = p.s, B = p.B;
    // Everything below must use the completed H and h, not p.H and p.h, because one of the three
    // values is derived from the other two by the chosen method.
    const cylinder::InclinedEnd end = cylinder::completeInclinedEnd(p.idxSposobBuild, p.A, D, p.H, p.h);
    const double H = end.H, h = end.h;
    const cylinder::NeutralCircle circle = cylinder::neutralCircle(D, s, record->GetK());

    const ViewsLayout layout = layoutViews(ctx.Ws, ctx.Hs, {D, H, D, circle.L, 65.0, 40.0});
    const double m = layout.m;

    // Front view: the cut runs from the short side (left, h) up to the long side (right, H).
    const View main = makeView(ctx, DrawingViewKind::MainView, m, layout.main);
    drawSegment(main, {0, 0}, {0, h});
    drawSegment(main, {0, h}, {D, H});
    drawSegment(main, {D, H}, {D, 0});
    drawSegment(main, {D, 0}, {0, 0});
    // Height of the cut line above the base at x. With D = 100, h = 100 and H = 200, the axis at x
    // = 50 ends at 150.
    auto cutHeight = [&](double x) { return h + (H - h) * x / D; };
    drawAxisLine(main, {D / 2, 0}, {D / 2, cutHeight(D / 2)});
    // At exactly 180 the seam would fall on the left outline at x = 0, so the comparison is
    // strict.
    if (compareAngle(B, 180) > 0) {
        // Only a seam on the near half of the pipe is seen from the front.
        const double xs = D / 2 + D / 2 * std::cos(degToRad(B));
        drawSegment(main, {xs, 0}, {xs, cutHeight(xs)});
    }
    // Only the two values the method takes as given are dimensioned: H and A for 0, h and A for 1,
    // H and h for 2. The diameter is shown for every method.
    const int method = p.idxSposobBuild;
    if (method == 0 || method == 2)
        placeLinearDimension(main, linearDimension(2, {D, 0}, {D, H}, {D + main.paper(15), H / 2}, {{'D', 0}, {'A', 2}}));
    if (method == 0 || method == 1) {
        AngularDimension cut;
        cut.vertex = {D, H};
        cut.angle1 = 180.0;
        // The angle is measured at the top of the long side, between the horizontal running left
        // and the cut line down to the short side.
        cut.angle2 = main.geometry->AngleOfLine(D, H, 0, h);
        cut.radius = 0.75 * D;
        cut.options = {{'A', 2}};
        placeAngularDimension(main, cut);
    }
    if (method == 1 || method == 2)
        placeLinearDimension(main, linearDimension(2, {0, 0}, {0, h}, {-main.paper(15), h / 2}, {{'D', 0}, {'A', 2}}));
    placeLinearDimension(main, diameterDimension(1, {0, 0}, {D, 0}, {D / 2, -main.paper(15)}, {{'A', 2}}));

    const View top = makeView(ctx, DrawingViewKind::TopView, m, layout.top);
    drawCylinderPlan(top, D, circle.rIn, B, {15.0, true});

    const View dev = makeView(ctx, DrawingViewKind::DevelopmentView, m, layout.development);
    // The cut and the circle must share s and K, or the heights and the arc lengths would belong
    // to different layers.
    const auto points = cylinder::developCut(cylinder::inclinedEndCut(end, s, record->GetK()), circle.rN, B,
                                             p.CountPoints);
    // developCut returns at least two points, so both ends exist. They are the same seam generator
    // one turn apart, so the two side edges come out equally long.
    const Point2D first = points.front(), last = points.back();
    // Only the curve and the three straight edges are drawn while the group is open. The leader
    // and the dimensions follow after Close.
    auto group = openDevelopmentGroup(ctx);
    auto curve = drawPointCurve(dev, points);
    drawSegment(dev, {0, 0}, first);
    drawSegment(dev, {0, 0}, {last.x, 0});
    drawSegment(dev, {last.x, 0}, last);
    group->Close();
    drawThicknessLeader(dev, last, s, record->Material);

    const DevelopmentEdge upper{curve->GetCurve2D(), first, last};
    // The bottom edge is straight and carries no curve, only its two end points.
    const DevelopmentEdge bottom{nullptr, {0, 0}, {last.x, 0}};
    CurveDimensionStyle style;
    style.edgeHeightUpperFirst = true;
    style.edgeHeight = {{'D', 0}, {'A', 2}};
    style.auxiliaryStepFrom = CurveDimensionStyle::AuxStepFrom::AuxLineHeight;
    style.length = {{'D', 0}, {'A', 2}};
    CurveTable table;
    // The table holds a pointer to the local edge, so upper must stay alive until
    // dimensionDevelopment has run.
    table.edge = &upper;
    table.header = L"y, мм";
    table.arrowLetter = L"y";
    dimensionDevelopment(dev, modeAt(DimModeList::Full, p.idxDimMethod), p.CountDims, upper, bottom, {table}, style);
    finishDevelopmentView(dev);

    finishDrawing(ctx, *record, group, s, false);
}
