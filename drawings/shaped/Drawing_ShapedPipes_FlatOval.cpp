// Flat-oval duct: the front view across the round ends with its end cuts, the oval from above with
// the seam's gap in the middle of one flat side, and the developed strip with a bend line in the
// middle of each half-round.
#include "core/NumericHelpers.h"
#include "drawings/kit/DrawingSkeleton.h"
#include "drawings/shaped/Drawing_ShapedPipes.h"
#include "drawings/shaped/ShapedDevelopment.h"
#include "geometry/ShapedSection.h"

using namespace drawing;

SheetCheck Drawing_ShapedPipes_FlatOval_Check(const TesmarBuilder& record, const geometry::FlatOvalDuct& duct) {
    return checkShapedSheet(record.Sheet, abSectionBlock(duct), duct.strip);
}

void Drawing_ShapedPipes_FlatOval(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                  const geometry::FlatOvalDuct& duct, const PlannedSheet& planned) {
    const geometry::StripMarks& mk = duct.marks;
    const stParams_ShapedPipes_FlatOval& p = duct.section.block;
    const double A = p.A, B = p.B, H = p.H, s = p.s, Z = p.Z, r = A / 2;
    KeptPlan kept = keptFrom(planned);
    const DrawingContext ctx = openDrawing(document, record.Sheet, &kept);
    const ViewsLayout layout = shapedViews(ctx.Ws, ctx.Hs, abSectionBlock(duct), duct.strip, nullptr, ctx.plan);
    const double m = layout.m;

    const View main = makeView(ctx, DrawingViewKind::MainView, m, layout.main);
    drawShapedFrontView(main, duct.front, H, p.C1, p.C2, true);

    const View top = makeView(ctx, DrawingViewKind::TopView, m, layout.top);
    // Outer wall, then the inner one s inside, each open at the seam's gap on the right flat side.
    for (double inset : {0.0, s}) {
        drawSegment(top, {inset, r}, {inset, B - r});
        drawArc(top, {r, B - r}, r - inset, {inset, B - r}, {A - inset, B - r}, 1);
        drawArc(top, {r, r}, r - inset, {inset, r}, {A - inset, r}, 0);
        drawSegment(top, {A - inset, B - r}, {A - inset, B / 2 + Z / 2});
        drawSegment(top, {A - inset, r}, {A - inset, B / 2 - Z / 2});
    }
    drawSeamGapEnds(top, A, A - s, B / 2, Z);
    drawAxisLine(top, {r, 0}, {r, B});
    drawAxisLine(top, {0, B / 2}, {A, B / 2});
    placeLinearDimension(top, linearDimension(1, {0, r}, {A, r}, {r, -top.paper(15)}, {{'A', 2}, {'D', 0}}));
    placeLinearDimension(top, linearDimension(2, {r, 0}, {r, B}, {-top.paper(15), B / 2}, {{'A', 2}, {'D', 0}}));
    if (compareDoubleValues(Z, 0, 1e-12) == 1)
        placeLinearDimension(top, linearDimension(2, {A, B / 2 + Z / 2}, {A, B / 2 - Z / 2},
                                                  {A + top.paper(15), B / 2}, {{'A', 2}, {'D', 0}}));

    const View dev = makeView(ctx, DrawingViewKind::DevelopmentView, m, layout.development);
    auto group = drawStripOutline(ctx, dev, duct.strip.outline);
    ShapedDevelopmentPlan plan;
    plan.withBendLines = {stripDimension(mk.lowerBends[0], mk.lowerBends[1], -15.0),
                          stripDimension(mk.lowerLeft, mk.lowerRight, -30.0)};
    plan.withoutBendLines = {stripDimension(mk.lowerLeft, mk.lowerRight, -15.0)};
    placeThicknessOnRightEnd(plan, mk);
    plan.leaders = {{-1, {mk.upperBends[0].x, mk.axisTop}, -10.0, 15.0, {mk.upperBends[0], mk.upperBends[1]}}};
    annotateStrip(dev, mk, plan, p.idxBendLinePos, p.IsLeaderShelfText, s, record.Material);
    finishDevelopmentView(dev);

    // The mass is s × ρ × area, in that order.
    finishDrawingWithMass(ctx, record, massaRound(s * record.GetRo() * developmentArea(ctx, group) / 1000000.0), false);
}
