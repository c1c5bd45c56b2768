// The developed conical component and its mark-up; see ConicalJointDevelopment.h.
#include "drawings/tees/ConicalJointDevelopment.h"

#include <algorithm>
#include <cmath>

#include "core/NumericHelpers.h"
#include "core/Scale.h"
#include "drawings/kit/ConeCoordinateTables.h"
#include "drawings/kit/PointNumbers.h"
#include "rendering/OutlineGraphics.h"

namespace drawing {

namespace {

// The thickness leader's tip from the point P on the small end's arc, 5 mm on paper in from the
// first lip, where the line from it along the lip meets the edge's first piece once (`found`);
// none where it does not.
std::optional<Point2D> leaderTipFrom(const View& dev, const ConeFrame& f, Point2D P, const std::vector<Point2D>& found) {
    // Zero crossings or several both give none, and the caller then sets the tip by length
    // instead.
    if (found.size() != 1) return std::nullopt;
    const Point2D U = found.front();
    // Under a half turn the tip is the midpoint of P and U. From 180° up it is measured back from
    // U towards P, so it stays 5 paper mm short of the edge whatever the lip's length.
    if (f.halfTurn < 0) return Point2D{(P.x + U.x) * 0.5, (P.y + U.y) * 0.5};
    const double length = std::hypot(P.x - U.x, P.y - U.y);
    if (length > 0) {
        const double t = dev.paper(5) / length;
        return Point2D{U.x + (P.x - U.x) * t, U.y + (P.y - U.y) * t};
    }
    // P and U coincide, so there is no direction to step back along, and dividing by the length
    // would fail.
    return U;
}

}  // namespace

// Angles count from the positive x axis, so 270 points straight down and the sector opens evenly
// about it: θ = 90 puts the first lip at 315 and the last at 225. With the apex R above y = 0, a
// point R straight below it lands on y = 0.
ConeFrame coneFrame(const geometry::DevelopedTeeCone& cone) {
    ConeFrame f;
    f.theta = cone.sectorAngle;
    f.R = cone.R;
    f.rho = cone.r0;
    f.Z = {cone.W, cone.R};
    f.startEdge = 270 + f.theta / 2;
    f.endEdge = 270 - f.theta / 2;
    f.A1 = cone.P1;
    f.A2 = cone.P2;
    // Later code branches on the sign alone: below 180 both lips run downwards from the apex, at
    // 180 they are level, above it they run upwards.
    f.halfTurn = compareExact(f.theta, 180);
    f.Wd = 2 * cone.W;
    f.Hd = cone.height;
    return f;
}

DrawnConeEdge drawConeDevelopment(const DrawingContext& ctx, const View& dev, const geometry::DevelopedTeeCone& cone) {
    const geometry::Outline& outline = cone.development.outline;
    DrawnConeEdge e;
    e.group = openDevelopmentGroup(ctx);
    const auto shapes = drawOutline(*dev.graphics, outline);
    // Closed with only the outline in it: drawConeJointSheet takes the pattern's mass from this
    // group, so the marks that follow must stay out.
    e.group->Close();
    // The outline: the small end's arc, the edge's pieces from the seam, then the two lips.
    e.arc = shapes.front()->GetCurve2D();
    const size_t pieces = cone.steps.size();
    // `shapes` and `outline` are read by the same index, with 0 the arc, so `pieces` and `points`
    // stay parallel. The walk in drawEdgeTable relies on that when it pairs a curve with its first
    // point.
    for (size_t i = 1; i <= pieces && i < shapes.size(); ++i) {
        e.pieces.push_back(shapes[i]->GetCurve2D());
        e.points.push_back(outline[i].points);
    }
    // The cone must have at least one step, since front() and back() need a piece to read.
    e.S = e.points.front().front();
    e.E = e.points.back().back();
    // The last piece ends at E, which is a corner and no junction, so three pieces give two
    // junctions.
    for (size_t i = 0; i + 1 < e.points.size(); ++i) e.junctions.push_back(e.points[i].back());
    return e;
}

void placePatternSize(const View& dev, int orientation, Point2D from, Point2D to, double at) {
    // The line's position is centred between the two points along the measured direction, and `at`
    // sets the other coordinate: a horizontal size from x = 100 to x = 300 with at = -20 gets
    // (200, -20). Any orientation but 1 is laid out as vertical.
    const Point2D line = orientation == 1 ? Point2D{from.x + (to.x - from.x) * 0.5, at}
                                          : Point2D{at, from.y + (to.y - from.y) * 0.5};
    placeLinearDimension(dev, referenceDimension(orientation, from, to, line, {{'A', 2}, {'D', 0}}));
}

void placeSmallEndRadius(const View& dev, const ConeFrame& f) {
    // This is a quarter of the way from the vertical to the last lip (250° for θ = 160), which
    // keeps the line off the symmetry axis. edgeTable computes the same angle to keep its letters
    // clear, so the two must change together.
    placeRadiusDimension(dev, {0, f.Z, f.rho, 270 - 0.125 * f.theta, L"*"});
}

bool seamOnSymmetryAxis(geometry::TeeSeamVariant variant, double B) {
    using geometry::TeeSeamVariant;
    return (variant == TeeSeamVariant::SeamOutsideBetaRange && compareExact(B, 0) == 0) ||
           (variant == TeeSeamVariant::SeamInsideBetaRange && compareExact(B, 180) == 0);
}

std::optional<Point2D> placeSymmetryAxis(const View& dev, const ConeFrame& f, const DrawnConeEdge& e, size_t piece) {
    // drawConeJointSheet asks for index 1, the second piece, so an edge of one piece gets no axis.
    if (piece >= e.pieces.size()) return std::nullopt;
    const auto Ma = crossingWithLine(dev, e.arc, {f.Z.x, 0}, 90);
    const auto M = crossingWithLine(dev, e.pieces[piece], {f.Z.x, 0}, 90);
    if (!Ma || !M) return std::nullopt;
    drawAxisLine(dev, *M, *Ma);
    return M;
}

Point2D thicknessLeaderTip(const View& dev, const ConeFrame& f, const DrawnConeEdge& e) {
    Point2D P = f.A2;
    // P starts as a copy of A2 and is moved in place along the arc, so the frame keeps its corner.
    e.arc->MovePointAlong(P.x, P.y, 0, 1, dev.paper(5));
    std::vector<Point2D> found;
    // The line takes the first lip's direction but starts at the moved P, so it runs parallel to
    // the lip and inside the pattern.
    e.pieces.front()->Intersect(found, dev.geometry->MakeLine(P.x, P.y, f.startEdge));
    if (const auto tip = leaderTipFrom(dev, f, P, found)) return *tip;
    // A first piece too short for the line to find: half the first lip out from the arc.
    Point2D T = P;
    // The direction is from the apex through P, and the distance is half of A2 to S, the first
    // lip's own length.
    dev.geometry->MovePointByAngle(T.x, T.y, dev.geometry->AngleOfLine(f.Z.x, f.Z.y, P.x, P.y),
                                   std::hypot(e.S.x - f.A2.x, e.S.y - f.A2.y) * 0.5);
    return T;
}

void placeConeThicknessLeader(const View& dev, Point2D T, double s, const std::wstring& material, ShelfSide side) {
    // Offsets are in paper mm from the tip, so the leader looks the same at every scale.
    auto at = [&](double dx, double dy) { return Point2D{T.x + dev.paper(dx), T.y + dev.paper(dy)}; };
    ThicknessLeaderPlace place;
    place.tip = T;
    place.direction = 1;
    if (side == ShelfSide::Above) {
        place.shelf = at(20, 20);
        // Both marks lie on the 45° line from the tip to the shelf, and their angles are opposite
        // each other and square to that line. The lower shelf mirrors this, its line running down
        // at 45°.
        place.marks[0] = {at(17, 17), 135};
        place.marks[1] = {at(15, 15), 315};
    } else {
        place.shelf = at(20, -20);
        place.marks[0] = {at(12, -12), 45};
        place.marks[1] = {at(14, -14), 225};
    }
    placeThicknessLeader(dev, place, s, material);
}

std::vector<int> tableSteps(int countDims, const std::vector<double>& lengths) {
    if (countDims < 1 || lengths.empty()) return {};
    // The parts always add up to `countDims`: 7 gives h = 3 and c = 4, so two pieces get {3, 4}.
    const int h = countDims / 2, c = countDims - h;
    if (lengths.size() == 1) return {countDims};
    if (lengths.size() == 2) return {h, c};
    // The outer pieces share c steps by length. The last must keep one step, or its points would
    // run short of E and the table lose its last columns; the first keeps two where c allows.
    const double l1 = lengths[0], l3 = lengths[2];
    // For 8 columns and outer lengths 100 and 300, c = 4 and the share is 1; the clamp lifts it to
    // 2, giving {2, 4, 2}. Two outer pieces of no length split c evenly.
    const double share = l1 + l3 > 0 ? c * l1 / (l1 + l3) : c * 0.5;
    int k1 = static_cast<int>(std::round(share));
    // The clamp needs its lower bound no higher than its upper, which holds only from c = 3. With
    // c = 2 each outer piece gets one step; with c = 1 the first gets none and the last keeps the
    // one.
    if (c >= 3) k1 = std::clamp(k1, 2, c - 1);
    else k1 = std::max(c - 1, 0);
    return {k1, h, c - k1};
}

TableCurve edgeTable(const View& dev, const ConeFrame& f, const geometry::DevelopedTeeCone& cone, bool yUp,
                     const TableBlocks& at) {
    const geometry::Outline& outline = cone.development.outline;
    TableCurve table{nullptr, {}, L"x, мм", L"y, мм", L"x", L"y", 35.0, true, 1, at, yUp};
    for (size_t i = 1; i <= cone.steps.size() && i < outline.size(); ++i)
        for (const Point2D& p : pieceChain(outline[i])) table.edgePoints.push_back(p);
    // The chain runs from S to E, so its last point is E.
    if (!table.edgePoints.empty()) table.origin = table.edgePoints.back();
    // The numbers and the letters keep off the pattern's other edges too: the small end's arc,
    // which a number by the edge's last points may reach, and the lips, one leaving the origin
    // upwards.
    for (size_t i = 0; i < outline.size(); ++i)
        if (i == 0 || i > cone.steps.size())
            for (const auto& line : chainPieces({pieceChain(outline[i])})) table.otherEdges.push_back(line);
    // A figure set past the arc stands on a shelf leg of up to 60 mm beyond the pattern: its line
    // runs on through the pattern that far and a figure's length more.
    const double a = (270 - 0.125 * f.theta) * std::acos(-1.0) / 180.0;
    // `u` points outwards from the apex along the radius line, and `arrow` is where that line
    // meets the small end's arc.
    const Point2D u{std::cos(a), std::sin(a)}, arrow{f.Z.x + f.rho * u.x, f.Z.y + f.rho * u.y};
    const double run = f.Hd + dev.paper(60.0 + 40.0);
    table.lettersKeepOff.push_back({arrow, {arrow.x + run * u.x, arrow.y + run * u.y}});
    return table;
}

std::vector<std::optional<Point2D>> edgeDivisions(
    int N, const std::vector<double>& lengths,
    const std::function<std::vector<Point2D>(size_t piece, double step, int count)>& walk) {
    const std::vector<int> steps = tableSteps(N, lengths);
    // Walked from S; each piece from its own first point, the last one stopping a step short of E.
    std::vector<std::optional<Point2D>> walked;
    for (size_t i = 0; i < steps.size() && i < lengths.size(); ++i) {
        // A piece without steps adds no points, and skipping it also avoids dividing by zero.
        if (steps[i] < 1) continue;
        const double step = lengths[i] / steps[i];
        // With N = 8 and lengths 100, 200, 300 the steps are {2, 4, 2}, of 50, 50 and 150 mm. The
        // walk takes 2, 4 and 1 points, 7 in all; the second and the sixth are the junctions.
        const int count = i + 1 == steps.size() ? steps[i] - 1 : steps[i];
        for (const Point2D& p : walk(i, step, count)) walked.push_back(p);
    }
    // The walk goes from S, while the table numbers from E.
    std::reverse(walked.begin(), walked.end());
    return walked;
}

void drawEdgeTable(const View& dev, const ConeFrame& f, const geometry::DevelopedTeeCone& cone, const DrawnConeEdge& e,
                   int idxDimMethod, int countDims, bool yUp, const TableBlocks& at) {
    // The divisions use the `N` handed to the callback, not the `countDims` captured outside.
    drawCoordinateTables(dev, idxDimMethod, countDims, f.Wd, f.Z, {edgeTable(dev, f, cone, yUp, at)}, [&](const TableCurve&, int N) {
        std::vector<double> lengths;
        for (const auto& piece : e.pieces) lengths.push_back(piece->GetLength());
        return edgeDivisions(N, lengths, [&](size_t i, double step, int count) {
            std::vector<Point2D> walked;
            // Starting afresh from the piece's own first point keeps rounding in one piece from
            // carrying into the next.
            Point2D p = e.points[i].front();
            for (int k = 0; k < count; ++k) {
                // `p` is moved in place, so each step continues from the previous point.
                e.pieces[i]->MovePointAlong(p.x, p.y, 1, 1, step);
                walked.push_back(p);
            }
            return walked;
        });
    });
}

Extremes extremesOf(const std::vector<Point2D>& points) {
    // The list must not be empty. Both extremes start at the first point, so a single point is
    // returned as both.
    Extremes x{points.front(), points.front()};
    for (const Point2D& p : points) {
        if (p.x < x.left.x) x.left = p;
        if (p.x > x.right.x) x.right = p;
    }
    return x;
}

PaperBox coneDevelopmentBox(double m, const ConeFrame& f) {
    // Paper mm are divided by the scale: at m = 0.1, 35 mm on paper takes 350 in the view. The top
    // is whichever is higher, the room for the sizes or the apex: with Hd = 400 and the apex at
    // 1000, 1000 wins over 750.
    return {-35.0 / m, -25.0 / m, f.Wd + 40.0 / m, std::max(f.Hd + 35.0 / m, f.Z.y)};
}

ConeSheet planConeJointSheet(const DrawingContext& ctx, const ConeFrame& f, double diameter, double length,
                             double viewGap, double mainBelow, int idxDimMethod, int countDims) {
    const double D = diameter, L = length;
    const ConeColumn column{.width = D, .height = L, .depth = D, .gapBelow = viewGap, .patternWidth = f.Wd,
                            .patternHeight = f.Hd};
    // The boxes are rebuilt for every scale tried, because their paper margins grow in view units
    // as m falls.
    auto viewsAt = [&](double m) {
        ConeViews v = coneColumnAt(ctx.Ws, ctx.Hs, column, m);
        v.drawn = {onPaper(v.main, m, {-5 / m, -mainBelow / m, D + 25 / m, L + 25 / m}),
                   onPaper(v.top, m, {-5 / m, -5 / m, D + 5 / m, D + 5 / m}),
                   onPaper(v.development, m, coneDevelopmentBox(m, f))};
        return v;
    };
    // Only dimension method 0 asks for room for a table.
    return planConeSheet(ctx.Ws, ctx.Hs, coneColumnScale(ctx.Ws, ctx.Hs, column), viewsAt, idxDimMethod == 0, countDims,
                         f.Wd, f.Hd, {35.0}, ctx.plan);
}

void placeJointPatternSizes(const View& dev, const ConeFrame& f, const DrawnConeEdge& e, bool seamOnAxis,
                            bool heightBesideE) {
    const Point2D S = e.S, E = e.E, A1 = f.A1, A2 = f.A2;
    const int t = f.halfTurn;
    const double p15 = dev.paper(15), p20 = dev.paper(20), p30 = dev.paper(30);
    // Past a half turn the last lip rises and E stands above A1, so the chord's line goes over E,
    // 15 mm beyond the E–A1 size below it. Otherwise it goes 20 mm under y = 0.
    placePatternSize(dev, 1, E, S, t > 0 ? E.y + p30 : -p20);
    placePatternSize(dev, 1, A1, A2, A1.y + p15);
    // Up to a half turn this shares its level with the A1–A2 size, so the two read as one row.
    if (!seamOnAxis) placePatternSize(dev, 1, E, A1, t > 0 ? E.y + p15 : A1.y + p15);
    // At exactly 180° the last lip is level, E and A1 have the same height, and the size would be
    // zero.
    if (t != 0) placePatternSize(dev, 2, E, A1, heightBesideE ? E.x - p15 : -p15);
}

SheetCheck checkConeJointSheet(const stParams_SubPart& part, const geometry::DevelopedTeeCone& cone,
                               const ConeJointViews& views) {
    const ConeFrame f = coneFrame(cone);
    return checkDimensionedSheet(
        part.Sheet, DimModeList::TableOnly, part.idxDimMethod, part.CountDims,
        [&](double Ws, double Hs, int method, int count, KeptPlan* kept) {
            // The check runs the planner the drawing uses, so both reach the same layout. Only the
            // sizes and gaps in `views` are read here; its drawing functions are not called.
            const ConeSheet sheet = planConeJointSheet(sheetContext(Ws, Hs, kept), f, views.diameter, views.length,
                                                       views.viewGap, views.mainBelow, method, count);
            return sheet.placed;
        });
}

// `f` must be coneFrame(cone), the frame the check plans with, or the layout and the drawn pattern
// would disagree.
void drawConeJointSheet(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                        const stParams_SubPart& part, double s, const geometry::DevelopedTeeCone& cone,
                        const ConeFrame& f, geometry::TeeSeamVariant variant, const ConeJointViews& views,
                        const PlannedSheet& planned) {
    // The context receives the address of `kept`, so `kept` has to outlive the work done through
    // `ctx`.
    KeptPlan kept = keptFrom(planned);
    const DrawingContext ctx = openDrawing(document, part.Sheet, &kept);
    const ConeSheet sheet = planConeJointSheet(ctx, f, views.diameter, views.length, views.viewGap, views.mainBelow,
                                               part.idxDimMethod, part.CountDims);
    const double m = sheet.m;
    // drawMain, drawTop and dimensionPattern are called without a test, so all three must be set;
    // an empty std::function throws when called.
    views.drawMain(makeView(ctx, DrawingViewKind::MainView, m, sheet.views.main));
    views.drawTop(makeView(ctx, DrawingViewKind::TopView, m, sheet.views.top));

    const View dev = makeView(ctx, DrawingViewKind::DevelopmentView, m, sheet.views.development);
    // The outline comes before its marks, since they read the drawn curves and corners from `e`.
    const DrawnConeEdge e = drawConeDevelopment(ctx, dev, cone);
    std::optional<Point2D> axisFoot;
    if (seamOnSymmetryAxis(variant, part.B)) axisFoot = placeSymmetryAxis(dev, f, e, 1);
    // The foot is empty when the seam is off the symmetry line or a crossing is missing, so the
    // fitting's function has to handle both cases.
    views.dimensionPattern(dev, e, axisFoot);
    placeSmallEndRadius(dev, f);
    placeConeThicknessLeader(dev, thicknessLeaderTip(dev, f, e), s, record.Material, views.shelf);
    // A plan without tables passes default blocks.
    drawEdgeTable(dev, f, cone, e, part.idxDimMethod, part.CountDims, views.tableYUp,
                  sheet.tables.empty() ? TableBlocks{} : sheet.tables.front());
    finishDevelopmentView(dev);

    finishPartDrawing(ctx, partTexts(record, part), [&] { return developmentMass(ctx, e.group, s, record.GetRo()); }, false);
}

}  // namespace drawing
