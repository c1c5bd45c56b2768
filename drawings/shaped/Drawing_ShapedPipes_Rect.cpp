// Rectangular duct: the front view on an A side with its end cuts, the section from above with its
// rounded corners and the seam's gap, and the developed strip with its four bend lines.
#include "core/NumericHelpers.h"
#include "drawings/kit/DrawingSkeleton.h"
#include "drawings/shaped/Drawing_ShapedPipes.h"
#include "drawings/shaped/ShapedDevelopment.h"
#include "geometry/ShapedSection.h"

using namespace drawing;

// Plans the sheet for a rectangular duct and draws its three views there. The check only runs the
// layout; the drawing takes over the plan handed to it, or plans afresh without one. Both give the
// layout the same section block and strip and must keep doing so, or a sheet that passed might not
// hold what is drawn. The views share the one scale the layout returns.
SheetCheck Drawing_ShapedPipes_Rect_Check(const TesmarBuilder& record, const geometry::RectDuct& duct) {
    return checkShapedSheet(record.Sheet, abSectionBlock(duct), duct.strip);
}

void Drawing_ShapedPipes_Rect(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                              const geometry::RectDuct& duct, const PlannedSheet& planned) {
    const geometry::StripMarks& mk = duct.marks;
    const stParams_ShapedPipes_Rect& p = duct.section.block;
    // Both walls round each corner about one centre, R in from the outer faces, so the wall stays
    // s thick through the bend: Rv = 3 and s = 2 give R = 5.
    const double A = p.A, B = p.B, H = p.H, Rv = p.Rv, s = p.s, Z = p.Z, R = Rv + s;
    KeptPlan kept = keptFrom(planned);
    const DrawingContext ctx = openDrawing(document, record.Sheet, &kept);
    const ViewsLayout layout = shapedViews(ctx.Ws, ctx.Hs, abSectionBlock(duct), duct.strip, nullptr, ctx.plan);
    const double m = layout.m;

    const View main = makeView(ctx, DrawingViewKind::MainView, m, layout.main);
    drawShapedFrontView(main, duct.front, H, p.C1, p.C2, true);

    const View top = makeView(ctx, DrawingViewKind::TopView, m, layout.top);
    // Outer wall, inner wall, the seam side's four stubs up to the gap.
    drawSegment(top, {0, R}, {0, B - R});
    // The last argument is the turn from the first end to the second, 0 counter-clockwise and 1
    // clockwise. Swapping the ends means flipping it too, or the arc runs the long way round.
    drawArc(top, {R, B - R}, R, {R, B}, {0, B - R}, 0);
    drawSegment(top, {R, B}, {A - R, B});
    drawArc(top, {A - R, B - R}, R, {A - R, B}, {A, B - R}, 1);
    drawArc(top, {R, R}, R, {0, R}, {R, 0}, 0);
    drawSegment(top, {R, 0}, {A - R, 0});
    drawArc(top, {A - R, R}, R, {A - R, 0}, {A, R}, 0);
    drawSegment(top, {s, R}, {s, B - R});
    drawArc(top, {R, B - R}, Rv, {s, B - R}, {R, B - s}, 1);
    drawSegment(top, {R, B - s}, {A - R, B - s});
    drawArc(top, {A - R, B - R}, Rv, {A - R, B - s}, {A - s, B - R}, 1);
    drawArc(top, {R, R}, Rv, {s, R}, {R, s}, 0);
    drawSegment(top, {R, s}, {A - R, s});
    drawArc(top, {A - R, R}, Rv, {A - R, s}, {A - s, R}, 0);
    // With B = 100 and Z = 4 the stubs stop at 52 and 48; with Z = 0 they meet at 50, where
    // drawSeamGapEnds draws a single joint line.
    drawSegment(top, {A, B - R}, {A, B / 2 + Z / 2});
    drawSegment(top, {A - s, B - R}, {A - s, B / 2 + Z / 2});
    drawSegment(top, {A, R}, {A, B / 2 - Z / 2});
    drawSegment(top, {A - s, R}, {A - s, B / 2 - Z / 2});
    drawSeamGapEnds(top, A, A - s, B / 2, Z);
    drawAxisLine(top, {0, B / 2}, {A, B / 2});
    drawAxisLine(top, {A / 2, 0}, {A / 2, B});
    placeLinearDimension(top, linearDimension(1, {0, R}, {A, R}, {A / 2, -top.paper(15)}, {{'A', 2}, {'D', 0}}));
    placeLinearDimension(top, linearDimension(2, {R, 0}, {R, B}, {-top.paper(15), B / 2}, {{'A', 2}, {'D', 0}}));
    {
        // The inner radius of the upper right corner, its text beyond the corner.
        auto radius = top.annotations->GetRadiusDimensions()->AddNew();
        radius->SetKind(1);
        radius->SetXc(A - R);
        radius->SetYc(B - R);
        radius->SetRadius(Rv);
        radius->ApplyChanges();
        auto params = radius.query<vtapi::IDimensionParams>();
        params->SetOptionC(2);
        params->SetShelfDirection(1);
        params->SetOptionA(0);
        // This call and the next take an x and a y, 10 mm on paper right of and above the outer
        // corner (A, B).
        radius->SetTextPoint(A + top.paper(10));
        radius->SetTextLength(B + top.paper(10));
        radius->ApplyChanges();
        radius->SetKind(0);
        radius->ApplyChanges();
    }
    if (compareDoubleValues(Z, 0, 1e-12) == 1)
        placeLinearDimension(top, linearDimension(2, {A, B / 2 - Z / 2}, {A, B / 2 + Z / 2},
                                                  {A + top.paper(15), B / 2}, {{'A', 2}, {'D', 0}}));

    const View dev = makeView(ctx, DrawingViewKind::DevelopmentView, m, layout.development);
    auto group = drawStripOutline(ctx, dev, duct.strip.outline);
    ShapedDevelopmentPlan plan;
    // Indices 0 to 3 are read unchecked, so the marks must hold four bends. Without bend lines the
    // whole length moves up from -45 to -15.
    plan.withBendLines = {stripDimension(mk.lowerBends[0], mk.lowerBends[1], -15.0),
                          stripDimension(mk.lowerBends[2], mk.lowerBends[3], -30.0),
                          stripDimension(mk.lowerLeft, mk.lowerRight, -45.0)};
    plan.withoutBendLines = {stripDimension(mk.lowerLeft, mk.lowerRight, -15.0)};
    // Has to precede annotateStrip, which reads the leader's point from the plan.
    placeThicknessOnRightEnd(plan, mk);
    plan.leaders = {{1, {mk.upperBends[3].x, mk.axisTop}, 10.0, 15.0, {mk.upperBends[3], mk.upperBends[1]}},
                    {-1, {mk.upperBends[2].x, mk.axisTop}, -10.0, 15.0, {mk.upperBends[2], mk.upperBends[0]}}};
    annotateStrip(dev, mk, plan, p.idxBendLinePos, p.IsLeaderShelfText, s, record.Material);
    finishDevelopmentView(dev);

    finishDrawing(ctx, record, group, s, false);
}
