// Pipe with an inclined axis, cut at both ends by planes to the horizontal: the side outline,
// the plan with the two openings and the seam, and the development between the unrolled cuts
// (the upper edge straight when the upper cut is square to the axis).
#include <cmath>

#include "core/NumericHelpers.h"
#include "drawings/cylinders/Drawing_CylindricalPipes.h"
#include "drawings/kit/CurveDimensioning.h"
#include "drawings/kit/DrawingSkeleton.h"
#include "geometry/Cylinder.h"
#include "rendering/OutlineGraphics.h"

using namespace drawing;
using geometry::InclinedAxisPipe;
using geometry::InclinedPipe;

namespace {

// Draws the side outline as the closed loop O, P, Q1, Q2 with the axis from T to B0, then the
// seam, the two linear measures and the angles. All points come ready from the geometry, so
// nothing is computed here except where texts stand.
void drawMainView(const View& v, const InclinedAxisPipe& value) {
    const InclinedPipe& p = value.pipe;
    const stParams_CylindricalPipes_Type5& b = p.block;
    const double D = b.D;
    drawSegment(v, p.O, p.P);
    drawSegment(v, p.P, p.Q1);
    drawSegment(v, p.Q1, p.Q2);
    drawSegment(v, p.Q2, p.O);
    drawAxisLine(v, p.T, p.B0);
    // Only a seam past 180 degrees lies on the near half and shows from the front. The test is
    // strict, so a seam at exactly 180 adds no line of its own.
    if (compareDoubleValues(b.B, 180, 1e-12) > 0) {
        drawSegment(v, value.seam.first, value.seam.second);
    }
    placeLinearDimension(v, linearDimension(2, p.B0, p.T, {p.Q1.x + v.paper(15), (p.T.y - p.B0.y) * 0.5},
                                            {{'D', 0}, {'A', 2}}));
    // The diameter is measured square to the axis, half-way up the shortest generator.
    const Point2D M = value.diameterTo, N = value.diameterFrom;
    placeLinearDimension(v, diameterDimension(0, N, M, N, {{'D', 0}, {'A', 2}}));

    // Both rays start and end at the vertex, so they have no length of their own. The arc radius
    // is 0.375 of the diameter, for example 150 for D = 400.
    auto angle = [&](Point2D vertex, double a1, double a2, DimOptions options) {
        AngularDimension d;
        d.vertex = vertex;
        d.angle1 = a1;
        d.angle2 = a2;
        d.rays = std::make_pair(vertex, vertex);
        d.radius = 0.75 * D * 0.5;
        d.applyBeforeOptions = true;
        d.options = std::move(options);
        placeAngularDimension(v, d);
    };
    // The upper cut falls away below the horizontal, so its angle is swept up to 360: C1 = 30
    // gives an arc from 330 to 360.
    angle(p.P, 360 - b.C1, 360, {{'D', 2}, {'A', 2}});
    // With a level lower cut there is no angle to measure, so none is placed.
    if (compareDoubleValues(b.C2, 0, 1e-12) > 0) angle(p.O, 0, b.C2, {{'D', 2}, {'A', 2}});
    // The build method decides which entered value is shown: 0 gives the axis angle, 1 the
    // horizontal offset between the axis ends. Other methods get neither.
    if (b.idxSposobBuild == 0) angle(p.B0, 0, b.A, {{'D', 0}, {'A', 2}});
    if (b.idxSposobBuild == 1)
        placeLinearDimension(v, linearDimension(1, p.T, p.B0, {(p.T.x - p.B0.x) * 0.5, -v.paper(10)},
                                                {{'D', 0}, {'A', 2}}));
}

// Draws the upper opening as two full ellipses and the lower one only as far as it can be seen,
// then the seam by its angle. The curves e2, e3 and e4 are kept because the seam and the visible
// inner edge end where they cross them.
void drawTopView(const View& v, const InclinedAxisPipe& value) {
    const InclinedPipe& p = value.pipe;
    const stParams_CylindricalPipes_Type5& b = p.block;
    const double D = b.D, s = b.s, B = b.B, rIn = value.circle.rIn;
    const Point2D upperCentre{p.T.x, D / 2}, lowerCentre{p.B0.x, D / 2};
    const double a1 = value.upperA;
    const double a2 = value.upperInnerA;
    drawEllipse(v, upperCentre, a1, D / 2);
    auto e2 = drawEllipse(v, upperCentre, a2, rIn)->GetCurve2D();
    // Only the left half of the lower rim is drawn. Its half-width equals the x of its centre, so
    // the arc touches x = 0.
    auto e3 = drawEllipseArc(v, lowerCentre, p.B0.x, D / 2, 90, 270, 1)->GetCurve2D();
    drawSegment(v, {p.T.x, D}, {p.B0.x, D});
    drawSegment(v, {p.T.x, 0}, {p.B0.x, 0});

    // The inner edge of the lower opening shows through the upper one when it reaches past it.
    const double delta2 = value.lowerInset;
    // Compares the right end of the lower inner edge with the left end of the upper inner ellipse.
    // With Q2.x = 300, an inset of 5, T.x = 400 and a2 = 150, 295 lies past 250 and the edge
    // shows; with T.x = 500 the limit is 350 and it does not.
    const bool e4Candidate = p.Q2.x - delta2 > p.T.x - a2;
    SmartPtr<vtapi::ICurve2D> e4;
    if (e4Candidate) {
        const auto ends = crossings(v.geometry->MakeEllipse(lowerCentre.x, lowerCentre.y, p.B0.x - delta2, rIn, 0), e2);
        // Anything but two crossings leaves e4 null while e4Candidate stays true, so the seam code
        // below has to test both.
        if (ends.size() == 2) {
            const double start = v.geometry->AngleOfLine(lowerCentre.x, lowerCentre.y, ends[0].x, ends[0].y);
            const double end = v.geometry->AngleOfLine(lowerCentre.x, lowerCentre.y, ends[1].x, ends[1].y);
            e4 = drawEllipseArc(v, lowerCentre, p.B0.x - delta2, rIn, start, end, 0)->GetCurve2D();
        }
    }
    drawAxisLine(v, {0, D / 2}, {p.Q1.x, D / 2});
    drawAxisLine(v, {p.T.x, 0}, {p.T.x, D});

    // Cuts the curve with a horizontal line through the given point. A null curve, no crossing or
    // several crossings all give no result, so a seam is never run to an ambiguous end.
    auto onlyCrossing = [&](SmartPtr<vtapi::ICurve2D> curve, Point2D through) -> std::optional<Point2D> {
        if (!curve) return std::nullopt;
        const auto points = crossings(curve, v.geometry->MakeLine(through.x, through.y, 0));
        if (points.size() != 1) return std::nullopt;
        return points[0];
    };
    // A negative seam angle leaves the plan without a seam.
    if (compareDoubleValues(B, 0, 1e-12) < 0) return;
    // The seam at 0 runs along the plan's axis from the right end, Q1, down the inside of the
    // wall. It stops at the lower inner edge if that shows, else at the left end of the upper
    // inner ellipse.
    if (compareDoubleValues(B, 0, 1e-12) == 0) {
        if (!e4Candidate)
            drawSegment(v, {p.Q1.x, D / 2}, {p.T.x - a2, D / 2});
        else if (const auto w = onlyCrossing(e4, {0, D / 2}))
            drawSegment(v, {p.Q1.x, D / 2}, *w);
        return;
    }
    // At the quarter positions the seam lies on an axis, so its ends follow directly from the
    // sizes. 90 is at y = D and 270 at y = 0.
    if (compareDoubleValues(B, 90, 1e-12) == 0) return (void)drawSegment(v, {p.T.x, D}, {p.T.x, D - s});
    if (compareDoubleValues(B, 180, 1e-12) == 0) return (void)drawSegment(v, {p.T.x - a2, D / 2}, {0, D / 2});
    if (compareDoubleValues(B, 270, 1e-12) == 0) return (void)drawSegment(v, {p.T.x, 0}, {p.T.x, s});

    // The seam through the wall at the upper opening: from the outer rim U to the inner rim V.
    if (!value.planSeam) return;
    const Point2D U = value.planSeam->U, V = value.planSeam->V;
    drawSegment(v, U, V);
    // The quarter positions have already returned, so B = 300 counts as right and B = 200 as left.
    const bool rightHalf = compareDoubleValues(B, 90, 1e-12) < 0 || compareDoubleValues(B, 270, 1e-12) > 0;
    if (rightHalf) {
        // On the inside of the wall, towards the lower opening's visible inner edge.
        if (e4Candidate && e4) {
            // If the arc gives no single crossing, control falls through to the line from V to Z
            // below.
            if (const auto w = onlyCrossing(e4, V)) return (void)drawSegment(v, V, *w);
        } else if (e4Candidate) {
            // The inner edge should show but its arc was not found, so only the mark across the
            // wall remains.
            return;
        }
        drawSegment(v, V, value.planSeam->Z);
    } else {
        // On the outer surface, down to the lower opening's outer edge.
        const auto w = crossings(e3, v.geometry->MakeLine(U.x, U.y, 0));
        if (!w.empty()) drawSegment(v, U, w.front());
    }
}

// The drawing laid out on the context's sheet and, with a document to draw in (`draw`), drawn:
// whether the sheet holds its tables.
bool layInclinedAxis(const DrawingContext& ctx, const TesmarBuilder& record, const InclinedAxisPipe& value, bool draw) {
    bool held = true;
    const InclinedPipe& pipe = value.pipe;
    const stParams_CylindricalPipes_Type5& b = pipe.block;
    const geometry::NeutralCircle& circle = value.circle;

    const geometry::Development& development = value.development;
    const CurveDimensionMode mode = modeAt(DimModeList::Full, b.idxDimMethod);
    // The same style goes to the sheet layout and later to the dimensioning, so the room reserved
    // and what is drawn rest on the same settings.
    CurveDimensionStyle style;
    style.staggeredRows = 2;
    style.figureRows = 1;
    style.curvePoint = {{'A', 2}, {'D', 0}};
    style.step = {{'A', 2}, {'D', 0}};
    style.auxiliaryStep = {{'A', 2}, {'D', 0}};
    style.auxiliaryStepFrom = CurveDimensionStyle::AuxStepFrom::LowerEdgeReversed;
    style.total = {{'A', 2}, {'D', 0}};
    style.length = {{'A', 2}, {'D', 0}};
    style.tableLeft = 25.0;
    style.xArrowDown = 10.0;
    // Values are positive next to the seam: the seam on the far half lies on the low side of the
    // upper cut and the high side of the lower one.
    const bool farHalf = compareDoubleValues(b.B, 180, 1e-12) < 0;
    std::vector<CurveTable> tables;
    // An upper cut square to the axis unrolls to a straight edge, so only the lower edge then gets
    // a table.
    if (pipe.upperInclined) {
        tables.push_back({nullptr, L"y1, мм", L"y1", 0.0, farHalf ? 1 : -1, 25.0, 1, 4.0, {}});
        tables.push_back({nullptr, L"y2, мм", L"y2", 0.0, farHalf ? -1 : 1, 60.0, b.CountDims, -7.5, {}});
    } else {
        tables.push_back({nullptr, L"y, мм", L"y", 0.0, farHalf ? -1 : 1, 25.0, 1, -7.5, {}});
    }
    // These pointers aim into the vector, so they are taken once it is full; adding a table later
    // could move the elements and leave them dangling.
    std::vector<CurveTable*> placed;
    for (CurveTable& t : tables) placed.push_back(&t);

    const ViewsBlock block{pipe.mainWidth, pipe.G, b.D, circle.L, 65.0, 25.0};
    const PaperBox developed = boxOf(development.outline);
    const ViewsLayout layout = layoutWithTables(
        ctx, block, mode, [&](const ViewsLayout& l) { return viewBoxes(l, block, developed); }, circle.L, b.CountDims,
        style, placed, &held);
    // The tables were laid out with null edges, since the edges exist only once the outline is
    // drawn. This stores their addresses, so both edges must outlive the dimensioning.
    auto onEdges = [&](const DevelopmentEdge& upper, const DevelopmentEdge& lower) {
        if (pipe.upperInclined) {
            tables[0].edge = &upper;
            tables[0].reference = upper.first.y;
            tables[1].edge = &lower;
            tables[1].reference = lower.first.y;
        } else {
            tables[0].edge = &lower;
            tables[0].reference = lower.first.y;
        }
    };
    // The check stops here: the layout has set `held`, and no view has been made.
    if (!draw) return held;
    const double m = layout.m;
    drawMainView(makeView(ctx, DrawingViewKind::MainView, m, layout.main), value);
    drawTopView(makeView(ctx, DrawingViewKind::TopView, m, layout.top), value);

    const View dev = makeView(ctx, DrawingViewKind::DevelopmentView, m, layout.development);
    const auto [group, shapes] = drawDevelopmentGroup(ctx, dev, development.outline);
    // The edges are built from the shapes just drawn, so the outline has to come first. Index 0 is
    // the upper edge and 1 the lower.
    const DevelopmentEdge upper = developmentEdge(development.dimensionedEdges[0], development.outline, shapes);
    const DevelopmentEdge lower = developmentEdge(development.dimensionedEdges[1], development.outline, shapes);
    drawThicknessLeader(dev, upper.last, b.s, record.Material);

    onEdges(upper, lower);
    dimensionDevelopment(dev, mode, b.CountDims, upper, lower, tables, style);
    finishDevelopmentView(dev);

    finishDrawing(ctx, record, group, b.s, false);
    return held;
}

}  // namespace

// Tries the layout for each sheet size, dimension method and division count it is asked about, on
// a value carrying that method and count, without drawing.
SheetCheck Drawing_CylindricalPipes_Type5_Check(const TesmarBuilder& record, const InclinedAxisPipe& value) {
    const stParams_CylindricalPipes_Type5& b = value.pipe.block;
    return checkDimensionedSheet(
        record.Sheet, DimModeList::Full, b.idxDimMethod, b.CountDims,
        [&](double Ws, double Hs, int method, int count, KeptPlan* kept) {
            return dimensionedAs(value, [](auto& v) -> auto& { return v.pipe.block; }, method, count,
                                 [&](const auto& asked) {
                                     return layInclinedAxis(sheetContext(Ws, Hs, kept), record, asked, false);
                                 });
        });
}

void Drawing_CylindricalPipes_Type5(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                    const InclinedAxisPipe& value, const PlannedSheet& planned) {
    // The context is given the address of this plan, so it stays a local that lasts until the
    // drawing is done.
    KeptPlan kept = keptFrom(planned);
    layInclinedAxis(openDrawing(document, record.Sheet, &kept), record, value, true);
}
