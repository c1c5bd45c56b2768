// Straight pipe cut square at both ends: front view, plan with the seam, rectangular development.
#include "drawings/cylinders/Drawing_CylindricalPipes.h"
#include "drawings/kit/CoordinateTable.h"
#include "drawings/kit/DrawingSkeleton.h"
#include "drawings/kit/SheetPlacement.h"
#include "geometry/Cylinder.h"
#include "rendering/OutlineGraphics.h"

using namespace drawing;

namespace {

// The front view over the plan, the rectangle of the development beside them.
ViewsBlock straightPipeBlock(const geometry::StraightPipe& pipe) {
    // The development is as wide as the neutral circle is long, circle.L, not the outer
    // circumference of D. The 50 is the paper gap between the column of views and the development.
    return {pipe.pipe.D, pipe.pipe.H, pipe.pipe.D, pipe.circle.L, 50.0, 40.0};
}

}  // namespace

SheetCheck Drawing_CylindricalPipes_Type1_Check(const TesmarBuilder& record, const geometry::StraightPipe& pipe) {
    return checkSheet(record.Sheet, [&](double Ws, double Hs, KeptPlan* kept) {
        // The planner reports through this flag, which starts as true. The drawing below passes
        // nullptr instead, since the check has already given the verdict.
        bool placed = true;
        planLaidOutViews(Ws, Hs, straightPipeBlock(pipe), boxOf(pipe.development.outline), &placed, kept);
        return placed;
    });
}

void Drawing_CylindricalPipes_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                    const geometry::StraightPipe& pipe, const PlannedSheet& planned) {
    const stParams_CylindricalPipes_Type1& p = pipe.pipe;
    // The plan made by the check is carried into the drawing through ctx.plan, so the address
    // given to openDrawing must stay valid to the end of the function.
    KeptPlan kept = keptFrom(planned);
    const DrawingContext ctx = openDrawing(document, record.Sheet, &kept);
    const double D = p.D, H = p.H, s = p.s;
    const geometry::NeutralCircle& circle = pipe.circle;
    const geometry::Development& development = pipe.development;
    const double L = circle.L;

    const ViewsLayout layout =
        planLaidOutViews(ctx.Ws, ctx.Hs, straightPipeBlock(pipe), boxOf(development.outline), nullptr, ctx.plan);
    const double m = layout.m;

    // Each dimension here is applied once, after its texts and options.
    const auto appliedOnce = [](LinearDimension d) {
        d.applyAfterPoints = false;
        return d;
    };

    const View main = makeView(ctx, DrawingViewKind::MainView, m, layout.main);
    // The view's origin is the lower left corner of the pipe, and the outline uses the outer
    // diameter.
    drawSegment(main, {0, 0}, {0, H});
    drawSegment(main, {0, H}, {D, H});
    drawSegment(main, {D, H}, {D, 0});
    drawSegment(main, {D, 0}, {0, 0});
    drawAxisLine(main, {D / 2, 0}, {D / 2, H});
    placeLinearDimension(main, appliedOnce(linearDimension(2, {D, 0}, {D, H}, {D + main.paper(15), 0}, {{'A', 2}})));
    placeLinearDimension(main, appliedOnce(diameterDimension(1, {0, 0}, {D, 0}, {0, -main.paper(15)}, {{'A', 2}})));

    const View top = makeView(ctx, DrawingViewKind::TopView, m, layout.top);
    const Point2D centre{D / 2, D / 2};
    drawCircle(top, centre, circle.rIn);
    drawCircle(top, centre, D / 2);
    // The seam is fixed at the left of the plan and crosses the wall inwards from the outer
    // circle: s = 3 draws it from x = 0 to x = 3.
    drawSegment(top, {0, D / 2}, {s, D / 2});
    drawAxisLine(top, {D / 2, 0}, {D / 2, D});
    drawAxisLine(top, {0, D / 2}, {D, D / 2});

    const View dev = makeView(ctx, DrawingViewKind::DevelopmentView, m, layout.development);
    // Just the group is kept, since a rectangle has no curved edges to dimension.
    const auto group = drawDevelopmentGroup(ctx, dev, development.outline).group;
    // The height is not repeated here because the front view already carries H; L appears in no
    // other view.
    placeLinearDimension(dev, appliedOnce(referenceDimension(1, {0, 0}, {L, 0}, {0, -dev.paper(15)}, {{'A', 2}})));
    drawThicknessLeader(dev, {L, H}, s, record.Material);
    finishDevelopmentView(dev);

    // The group of the development goes along with the finished sheet, so this comes after all
    // views are drawn.
    finishDrawing(ctx, record, group, s, false);
}
