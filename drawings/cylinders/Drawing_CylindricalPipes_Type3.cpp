// Pipe cut at both ends by inclined planes, the lower plane turned about the axis by 0, 90, 180
// or 270 degrees: front view, plan, a side view for the quarter turns, and the development
// between the two unrolled cut curves.
#include <cmath>

#include "core/NumericHelpers.h"
#include "drawings/cylinders/Drawing_CylindricalPipes.h"
#include "drawings/kit/CurveDimensioning.h"
#include "drawings/kit/CylinderPlanView.h"
#include "drawings/kit/DrawingSkeleton.h"
#include "geometry/Cylinder.h"
#include "rendering/OutlineGraphics.h"

using namespace drawing;

namespace {

// The values both elevations share. A1, A2, B and rot are in degrees, and t1 and t2 are the
// tangents of the upper and lower cuts. layBothEndsCut fills the struct by position, so the order
// of the fields must match its initialiser.
struct SlopedEndsPipe {
    double D, H, s, rIn, A1, A2, t1, t2, B, rot;
    double frontOuterX, frontInnerX, leftOuterX, leftInnerX;  // the seam's generators
    // Height of the upper cut where the front view's vertical line x meets it.
    double upperAt(double x) const { return H - D * t1 + t1 * x; }
};

// The rim of a cut seen obliquely: where a vertical line meets it, lower or upper, if it does.
std::optional<Point2D> onRim(double x, Point2D centre, double a, double b, bool upperHalf) {
    // The points come lower first, upper second, or not at all when the vertical misses the
    // ellipse.
    const auto points = geometry::verticalThroughEllipse(x, centre.x, centre.y, a, b);
    if (points.empty()) return std::nullopt;
    return upperHalf ? points[1] : points[0];
}

void drawMainView(const View& v, const SlopedEndsPipe& p) {
    const double D = p.D, H = p.H, t2 = p.t2;
    // The upper cut rises from left to right and reaches H at x = D. With H = 200, D = 100 and t1
    // = 0.5 it starts at 150 on the left, as upperAt(0) also gives.
    const Point2D upperLeft{0, H - D * p.t1}, upperRight{D, H};
    const double xs = p.frontOuterX;
    const bool seamSeen = compareDoubleValues(p.B, 180, 1e-12) > 0;

    // At 0 and 180 the lower plane is seen edge-on and draws as a straight line. Any other turn
    // goes to the branch that shows its rim as an ellipse.
    if (compareDoubleValues(p.rot, 0, 1e-12) == 0 || compareDoubleValues(p.rot, 180, 1e-12) == 0) {
        const bool turned = compareDoubleValues(p.rot, 180, 1e-12) == 0;
        // The lower cut is lowest on the right at 0 and on the left at 180.
        auto lowerAt = [&](double x) { return turned ? t2 * x : D * t2 - t2 * x; };
        // With D = 100 and t2 = 0.3 the unturned cut stands at 30 on the left and 0 on the right,
        // and the turned one is its mirror image.
        if (!turned) {
            drawSegment(v, {D, 0}, {0, D * t2});
            drawSegment(v, {0, D * t2}, upperLeft);
            drawSegment(v, upperLeft, upperRight);
            drawSegment(v, upperRight, {D, 0});
        } else {
            drawSegment(v, {0, 0}, upperLeft);
            drawSegment(v, upperLeft, upperRight);
            drawSegment(v, upperRight, {D, D * t2});
            drawSegment(v, {D, D * t2}, {0, 0});
        }
        drawAxisLine(v, {D / 2, p.upperAt(D / 2)}, {D / 2, lowerAt(D / 2)});
        if (seamSeen) {
            if (!turned)
                drawSegment(v, {xs, lowerAt(xs)}, {xs, p.upperAt(xs)});
            else
                drawSegment(v, {xs, p.upperAt(xs)}, {xs, lowerAt(xs)});
        }
    } else {
        // Whatever is not 90 here is drawn as 270, with the lower opening facing away from the
        // viewer.
        const bool facing = compareDoubleValues(p.rot, 90, 1e-12) == 0;
        // The rim spans heights 0 to D * t2, so its centre is at half of that.
        const Point2D rimCentre{D / 2, D * t2 / 2};
        // This is t2 * (D - 2s) / 2, the outer half-height reduced by the wall: D = 100, s = 5 and
        // t2 = 0.4 give 18 against 20 outside.
        const double innerB = (t2 * D + t2 * (-2 * p.s)) * 0.5;
        if (facing) {
            // The lower rim faces the viewer: both rims are seen, the far wall through the opening.
            drawEllipse(v, rimCentre, D / 2, D * t2 / 2);
            drawEllipse(v, rimCentre, p.rIn, innerB);
        } else {
            // Direction 0 takes the arc from 0 to 180 through the bottom. The upper half is the
            // far one and is hidden by the wall.
            drawEllipseArc(v, rimCentre, D / 2, D * t2 / 2, 0.0, 180.0, 0);
        }
        // The sides start at the height of the rim's centre, where the ellipse is widest and
        // touches the verticals x = 0 and x = D.
        drawSegment(v, {0, D * t2 / 2}, upperLeft);
        drawSegment(v, upperLeft, upperRight);
        drawSegment(v, upperRight, {D, D * t2 / 2});
        drawAxisLine(v, {D / 2, p.upperAt(D / 2)}, {D / 2, 0});

        const double xi = p.frontInnerX;
        // A seam between 0 and 180 is on the far wall and shows only through the opening, as a
        // chord across the inner rim. The near edge of the opening hides the rest of it.
        if (facing && compareDoubleValues(p.B, 0, 1e-12) > 0 && compareDoubleValues(p.B, 180, 1e-12) < 0) {
            const auto chord = geometry::verticalThroughEllipse(xi, rimCentre.x, rimCentre.y, p.rIn, innerB);
            if (!chord.empty()) drawSegment(v, chord[0], chord[1]);
            // At 90 the near side of the rim is its upper half and the far side its lower half, so
            // a far seam has its end face below and a near one above.
            const auto outer = onRim(xs, rimCentre, D / 2, D * t2 / 2, false);
            const auto inner = onRim(xi, rimCentre, p.rIn, innerB, false);
            if (outer && inner) drawSegment(v, *outer, *inner);
        } else if (facing && seamSeen) {
            const auto outer = onRim(xs, rimCentre, D / 2, D * t2 / 2, true);
            const auto inner = onRim(xi, rimCentre, p.rIn, innerB, true);
            // The near seam runs up the outer wall from the rim to the upper cut. Its end face
            // across the wall is drawn only if the inner rim is met as well.
            if (outer) drawSegment(v, *outer, {xs, p.upperAt(xs)});
            if (outer && inner) drawSegment(v, *outer, *inner);
        } else if (!facing && seamSeen) {
            // The arc is the near half of the rim, below its centre.
            if (const auto onArc = onRim(xs, rimCentre, D / 2, D * t2 / 2, false))
                drawSegment(v, *onArc, {xs, p.upperAt(xs)});
        }
    }

    // Dimensions: H, A1, A2, D.
    const DimOptions a2{{'A', 2}};
    const bool plain0 = compareDoubleValues(p.rot, 0, 1e-12) == 0;
    const bool plain180 = compareDoubleValues(p.rot, 180, 1e-12) == 0;
    // H is measured from the lowest point of the pipe, which is on the right at 0, on the left at
    // 180 and in the middle of the rim at a quarter turn.
    const Point2D hFrom = plain0 ? Point2D{D, 0} : plain180 ? Point2D{0, 0} : Point2D{D / 2, 0};
    placeLinearDimension(v, linearDimension(2, hFrom, {D, H}, {D + v.paper(15), H / 2}, a2));
    AngularDimension angle;
    angle.vertex = {D, H};
    angle.angle1 = 180.0;
    // The upper cut falls to the left of its highest corner, so A1 = 20 spans 180 to 200.
    angle.angle2 = 180.0 + p.A1;
    angle.rays = std::make_pair(angle.vertex, angle.vertex);
    angle.radius = 0.75 * D;
    angle.options = a2;
    placeAngularDimension(v, angle);
    const double A2 = p.A2;
    // The same object is reused for A2, keeping its radius, so vertex, angles and rays must all be
    // set again. At a quarter turn the slope of the lower cut cannot be seen from the front, and
    // drawLeftView dimensions it.
    if (plain0) {
        angle.vertex = {D, 0};
        angle.angle1 = 180.0 - A2;
        angle.angle2 = 180.0;
        angle.rays = std::make_pair(angle.vertex, angle.vertex);
        placeAngularDimension(v, angle);
    } else if (plain180) {
        angle.vertex = {0, 0};
        angle.angle1 = 0.0;
        angle.angle2 = A2;
        angle.rays = std::make_pair(angle.vertex, angle.vertex);
        angle.options = {{'A', 2}, {'D', 2}};
        placeAngularDimension(v, angle);
    }
    // The two points may differ in height. The dimension is horizontal, so it still measures D.
    const Point2D dFrom = plain0 ? Point2D{0, D * t2} : plain180 ? Point2D{0, 0} : Point2D{0, D * t2 / 2};
    const Point2D dTo = plain0 ? Point2D{D, 0} : plain180 ? Point2D{D, D * t2} : Point2D{D, D * t2 / 2};
    placeLinearDimension(v, diameterDimension(1, dFrom, dTo, {D / 2, -v.paper(15)}, a2));
}

// Seen from the left the upper cut shows as two rims and the lower cut edge-on.
void drawLeftView(const View& v, const SlopedEndsPipe& p) {
    const double D = p.D, H = p.H, t1 = p.t1, t2 = p.t2;
    // The upper rim spans heights H - D * t1 to H, and this is its middle: H = 200, D = 100 and t1
    // = 0.5 give 175 with a half-height of 25.
    const double ye = (t1 * D) * (-0.5) + H;
    const Point2D rimCentre{D / 2, ye};
    const double innerB = (t1 * D + t1 * (-2 * p.s)) * 0.5;
    drawEllipse(v, rimCentre, D / 2, D * t1 / 2);
    drawEllipse(v, rimCentre, p.rIn, innerB);
    const bool quarter = compareDoubleValues(p.rot, 90, 1e-12) == 0;
    // In this view the near side of the front view is on the right, so at 90 the lower cut rises
    // to the right and at 270 to the left.
    auto lowerAt = [&](double x) { return quarter ? t2 * x : D * t2 - t2 * x; };
    if (quarter) {
        drawSegment(v, {0, ye}, {0, 0});
        drawSegment(v, {0, 0}, {D, D * t2});
        drawSegment(v, {D, D * t2}, {D, ye});
    } else {
        drawSegment(v, {0, ye}, {0, D * t2});
        drawSegment(v, {0, D * t2}, {D, 0});
        drawSegment(v, {D, 0}, {D, ye});
    }
    drawAxisLine(v, {D / 2, lowerAt(D / 2)}, {D / 2, H});

    const double B = p.B;
    const double xo = p.leftOuterX;
    const double xi = p.leftInnerX;
    // At 90 and 270 the seam sits on the left or right edge of the view, where a vertical would
    // only touch the rim. Its end face is then drawn directly, s long at the height of the rim's
    // centre.
    if (compareDoubleValues(B, 90, 1e-12) == 0) {
        drawSegment(v, {0, ye}, {p.s, ye});
    } else if (compareDoubleValues(B, 270, 1e-12) == 0) {
        drawSegment(v, {D - p.s, ye}, {D, ye});
    } else if (compareDoubleValues(B, 90, 1e-12) < 0 || compareDoubleValues(B, 270, 1e-12) > 0) {
        // These seams are on the wall away from the viewer and are seen through the upper opening,
        // as a chord of the inner rim.
        const auto chord = geometry::verticalThroughEllipse(xi, rimCentre.x, rimCentre.y, p.rIn, innerB);
        if (!chord.empty()) drawSegment(v, chord[0], chord[1]);
        const auto outer = onRim(xo, rimCentre, D / 2, D * t1 / 2, true);
        const auto inner = onRim(xi, rimCentre, p.rIn, innerB, true);
        if (outer && inner) drawSegment(v, *outer, *inner);
    } else {
        // On the near wall the seam starts from the lower half of the rim, because the upper cut
        // is lowest on this side, and runs down to the lower cut.
        const auto outer = onRim(xo, rimCentre, D / 2, D * t1 / 2, false);
        const auto inner = onRim(xi, rimCentre, p.rIn, innerB, false);
        if (outer) drawSegment(v, *outer, {xo, lowerAt(xo)});
        if (outer && inner) drawSegment(v, *outer, *inner);
    }

    AngularDimension angle;
    const double A2 = p.A2;
    // The vertex is the lowest point of the lower cut: the left corner at 90, the right one at
    // 270.
    angle.vertex = quarter ? Point2D{0, 0} : Point2D{D, 0};
    angle.angle1 = quarter ? 0.0 : 180.0 - A2;
    angle.angle2 = quarter ? A2 : 180.0;
    angle.rays = std::make_pair(angle.vertex, angle.vertex);
    angle.radius = 0.75 * D;
    angle.options = {{'A', 2}};
    placeAngularDimension(v, angle);
}

// The drawing laid out on the context's sheet and, with a document to draw in (`draw`), drawn:
// whether the sheet holds its tables.
bool layBothEndsCut(const DrawingContext& ctx, const TesmarBuilder& record, const geometry::BothEndsCutPipe& value,
                    bool draw) {
    bool held = true;
    const stParams_CylindricalPipes_Type3& b = value.pipe;
    const geometry::NeutralCircle& circle = value.circle;
    // The initialiser is positional, so a field added or moved in SlopedEndsPipe has to be added
    // or moved here too.
    const SlopedEndsPipe pipe{b.D,
                              b.H,
                              b.s,
                              circle.rIn,
                              b.A1,
                              b.A2,
                              value.tanUpper,
                              value.tanLower,
                              b.B,
                              b.AngleRotatePlane,
                              value.frontOuterX,
                              value.frontInnerX,
                              value.leftOuterX,
                              value.leftInnerX};
    const bool sideView =
        compareDoubleValues(pipe.rot, 0, 1e-12) != 0 && compareDoubleValues(pipe.rot, 180, 1e-12) != 0;

    // With a quarter turn the left view joins the main view's column: 25 mm to it, 35 mm on.
    const ViewsBlock block = sideView ? ViewsBlock{2 * b.D, b.H, b.D, circle.L, 60.0, 40.0}
                                      : ViewsBlock{b.D, b.H, b.D, circle.L, 50.0, 40.0};
    const geometry::Development& development = value.development;
    const CurveDimensionMode mode = modeAt(DimModeList::Full, b.idxDimMethod);
    CurveDimensionStyle style;
    style.staggeredRows = 2;
    style.figureRows = 1;
    style.curvePoint = {{'A', 2}, {'D', 0}, {'C', 0}, {'B', 0}};
    style.auxiliaryStep = {{'A', 2}, {'D', 2}};
    style.lengthApplyBeforeOptions = mode == CurveDimensionMode::Not_dim;
    style.tableLeft = 25.0;
    style.xArrowDown = 10.0;
    // Table values are signed so that they are positive next to the seam and grow with the arrow.
    const bool seamLow = compareDoubleValues(b.B, 180, 1e-12) < 0;
    const bool turnLow = compareDoubleValues(pipe.rot, 180, 1e-12) < 0;
    // The edges do not exist until the development is drawn, so both tables start with a null edge
    // and a zero reference. The layout below needs them only for their space.
    CurveTable upperTable{nullptr, L"y1, мм", L"y1", 0.0, seamLow ? -1 : 1, 25.0, 1, 4.0, {}};
    // The lower sign depends on whether seam and turn fall in the same half. B = 90 with a turn of
    // 90 gives -1 for the upper table and 1 for the lower; B = 90 with 270 gives -1 for both.
    CurveTable lowerTable{nullptr, L"y2, мм", L"y2", 0.0, seamLow == turnLow ? 1 : -1, 60.0, b.CountDims, -7.5, {}};

    const PaperBox developed = boxOf(development.outline);
    // The plan reaches out to its seam angle's figure.
    const PlanSeamDimension seamAngle{10.0, false};
    const ViewsLayout layout = layoutWithTables(
        ctx, block, mode,
        [&](const ViewsLayout& l) {
            std::vector<PaperBox> boxes = viewBoxes(l, block, developed);
            // Index 1 is the plan in the list from viewBoxes. Without this the reach of the angle
            // figure would be left out of the layout.
            boxes[1] = withDimensions(boxes[1], planSeamAngleReach(b.B, seamAngle));
            return boxes;
        },
        circle.L, b.CountDims, style, {&upperTable, &lowerTable}, &held);
    // The check leaves here. Nothing above may draw, since the check has no document.
    if (!draw) return held;
    const double m = layout.m;

    drawMainView(makeView(ctx, DrawingViewKind::MainView, m, layout.main), pipe);
    drawCylinderPlan(makeView(ctx, DrawingViewKind::TopView, m, layout.top), b.D, circle.rIn, b.B, value.planSeam,
                     seamAngle);
    // The left view stands 25 mm of paper to the right of the main view on the same base line: D =
    // 200 at m = 0.5 puts it 125 mm from layout.main.x.
    if (sideView)
        drawLeftView(makeView(ctx, DrawingViewKind::LeftView, m, {layout.main.x + b.D * m + 25.0, layout.main.y}),
                     pipe);

    const View dev = makeView(ctx, DrawingViewKind::DevelopmentView, m, layout.development);
    const auto [group, shapes] = drawDevelopmentGroup(ctx, dev, development.outline);
    // Edge 0 of the development is the upper cut curve and edge 1 the lower. The tables and
    // references below rely on that order.
    const DevelopmentEdge upper = developmentEdge(development.dimensionedEdges[0], development.outline, shapes);
    const DevelopmentEdge lower = developmentEdge(development.dimensionedEdges[1], development.outline, shapes);
    drawThicknessLeader(dev, upper.last, b.s, record.Material);

    // The tables are copied into the call below, so edge and reference must be set before it.
    // Ordinates are counted from the first point of each curve, and the edges have to live until
    // the call returns.
    upperTable.edge = &upper;
    upperTable.reference = upper.first.y;
    lowerTable.edge = &lower;
    lowerTable.reference = lower.first.y;
    dimensionDevelopment(dev, mode, b.CountDims, upper, lower, {upperTable, lowerTable}, style);
    finishDevelopmentView(dev);

    finishDrawing(ctx, record, group, b.s, mode == CurveDimensionMode::Table);
    return held;
}

}  // namespace

SheetCheck Drawing_CylindricalPipes_Type3_Check(const TesmarBuilder& record, const geometry::BothEndsCutPipe& value) {
    return checkDimensionedSheet(
        record.Sheet, DimModeList::Full, value.pipe.idxDimMethod, value.pipe.CountDims,
        [&](double Ws, double Hs, int method, int count, KeptPlan* kept) {
            // The pair being tried replaces the method and count in the pipe, so the layout is
            // judged by the dimensions it would really carry.
            return dimensionedAs(value, [](auto& v) -> auto& { return v.pipe; }, method, count, [&](const auto& asked) {
                return layBothEndsCut(sheetContext(Ws, Hs, kept), record, asked, false);
            });
        });
}

void Drawing_CylindricalPipes_Type3(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                    const geometry::BothEndsCutPipe& value, const PlannedSheet& planned) {
    // The plan from the check is handed on by address, so it is held here while layBothEndsCut
    // draws. The returned verdict is not needed at this stage.
    KeptPlan kept = keptFrom(planned);
    layBothEndsCut(openDrawing(document, record.Sheet, &kept), record, value, true);
}
