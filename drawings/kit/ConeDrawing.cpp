// What the cone drawings draw alike; see ConeDrawing.h.
#include "drawings/kit/ConeDrawing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/NumericHelpers.h"
#include "core/Scale.h"
#include "drawings/kit/ConeCoordinateTables.h"
#include "drawings/kit/CurveDimensioning.h"
#include "drawings/kit/PointNumbers.h"
#include "rendering/OutlineGraphics.h"

namespace drawing {

std::optional<Point2D> meet(Point2D p, double a, Point2D q, double b) { return geometry::linesMeet(p, a, q, b); }

namespace {

// The apex angle's arc: its vertex on the axis, where it meets the left generatrix at the height
// asked, and its radius.
struct ApexArc {
    Point2D vertex, onLeft;
    double radius = 0.0;
};
std::optional<ApexArc> apexArc(const ApexAngle& g) {
    const auto V = meet(g.foot, 90 - g.a, {g.axisX, 0}, 90);
    const auto Q = meet({0, g.arcHeight}, 0, g.foot, 90 - g.a);
    if (!V || !Q) return std::nullopt;
    return ApexArc{*V, *Q, g.slantRadius ? std::hypot(V->x - Q->x, V->y - Q->y) : V->y - Q->y};
}

// A figure's length on paper as the sheet's 3.5 mm face prints it: its digits, the narrow point and
// the wide degree sign.
double printedLength(const std::wstring& figure) {
    double length = 0.0;
    for (const wchar_t c : figure) length += c == L'.' ? 1.6 : c == L'\u00b0' ? 4.2 : 3.2;
    return length;
}

}  // namespace

void placeApexAngle(const View& v, const ApexAngle& g) {
    const auto arc = apexArc(g);
    if (!arc) return;
    AngularDimension angle;
    angle.kind = 0;
    angle.vertex = arc->vertex;
    angle.angle1 = 270 - g.a;
    angle.angle2 = 270 + g.a;
    angle.radius = arc->radius;
    angle.rays = std::make_pair(arc->onLeft, Point2D{2 * g.axisX - arc->onLeft.x, arc->onLeft.y});
    angle.options = {{'A', 2}, {'D', 0}};
    placeAngularDimension(v, angle);
}

double sideTextsLeft(double m, const std::optional<ApexAngle>& g, SideHeights heights) {
    // A height's figure stands beside its line, a millimetre off it and a character high.
    constexpr double offLine = 1.0, character = 3.5;
    const double height = heights.left > 0.0 ? heights.left + offLine + character : 0.0;
    const auto arc = g ? apexArc(*g) : std::nullopt;
    if (!arc) return height;
    // The figure stands under the arc, to one side of the axis crossing its middle, where the arc's
    // half, a millimetre out, is its length and a little more across.
    const double figure = printedLength(num(round2(2 * g->a)) + L"\u00b0");
    if ((arc->radius * m + 1.0) * std::sin(degToRad(g->a)) >= figure + 0.5) return height;
    // Past an arrow it starts 2 mm on from the arrow's point, which stands on the generatrix inside the
    // view's box; its place is sought half a millimetre at a time.
    constexpr double pastArrow = 2.0, step = 0.5;
    if (heights.left <= 0.0 || pastArrow + figure + step <= heights.left) return std::max(height, pastArrow + figure);
    if (!heights.right) return height;
    return std::max(height, heights.left + step + figure);
}

void placeApexAngleThrough(const View& v, Point2D apex, double a, Point2D onLeft, double width) {
    AngularDimension angle;
    angle.vertex = apex;
    angle.angle1 = 270 - a;
    angle.angle2 = 270 + a;
    angle.radius = std::hypot(apex.x - onLeft.x, apex.y - onLeft.y);
    angle.rays = std::make_pair(onLeft, Point2D{width - onLeft.x, onLeft.y});
    angle.options = {{'A', 2}, {'D', 0}};
    placeAngularDimension(v, angle);
}

void placeSectorLeader(const View& dev, Point2D apex, double radius, double theta2, double s,
                       const std::wstring& material, int side) {
    // 5 mm back along the arc of radius R - 5 mm from its end on the seam edge.
    const double r = radius - dev.paper(5);
    const double back = radToDeg(dev.paper(5) / r);
    const Point2D anchor = geometry::polar(apex, r, theta2 - back);
    drawThicknessLeader(dev, anchor, s, material, side, ConeLeaderOffsets);
}

void placeSectorAngle(const View& dev, const geometry::ConeDevelopment& d, double radius) {
    const double phi = d.sectorAngle;
    AngularDimension angle;
    angle.kind = compareDoubleValues(phi, 90, 1e-12) <= 0 ? 0 : compareDoubleValues(phi, 180, 1e-12) < 0 ? 1 : 2;
    angle.vertex = d.apex;
    angle.angle1 = 270 - phi / 2;
    angle.angle2 = 270 + phi / 2;
    angle.radius = radius + dev.paper(15);
    angle.rays = std::make_pair(geometry::polar(d.apex, radius, angle.angle1),
                                geometry::polar(d.apex, radius, angle.angle2));
    angle.suffix = L"*";
    angle.options = {{'A', 2}, {'D', 0}};
    placeAngularDimension(dev, angle);
}

std::vector<std::pair<Point2D, Point2D>> dimensionSectorEdges(const View& dev, double phi, const SectorEdges& e) {
    const DimOptions options{{'A', 2}, {'D', 0}};
    const int against = compareDoubleValues(phi, 180, 1e-12);
    std::vector<std::pair<Point2D, Point2D>> extensions;
    // Each extension line from its measured point to 2 mm past the dimension line.
    auto extend = [&](Point2D from, Point2D to) {
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        if (length < 1e-12) return;
        const double past = dev.paper(2) / length;
        extensions.push_back({from, {to.x + (to.x - from.x) * past, to.y + (to.y - from.y) * past}});
    };
    auto horizontal = [&](Point2D a, Point2D b, double y) {
        placeLinearDimension(dev, referenceDimension(1, a, b, {(a.x + b.x) / 2, y}, options));
        extend(a, {a.x, y});
        extend(b, {b.x, y});
        extensions.push_back({{a.x, y}, {b.x, y}});
    };
    // Wider than a half disc the large end's chord stands over the pattern, clear of the small end's.
    double chordY = -dev.paper(15);
    if (against > 0)
        chordY = compareDoubleValues(e.largeFirst.y, e.smallFirst.y + dev.paper(15), 1e-12) > 0
                     ? e.largeFirst.y + dev.paper(15)
                     : e.smallFirst.y + dev.paper(30);
    horizontal(e.largeFirst, e.largeLast, chordY);
    horizontal(e.smallFirst, e.smallLast, e.smallFirst.y + dev.paper(15));
    if (!e.foot) return extensions;
    auto vertical = [&](Point2D to, double x) {
        placeLinearDimension(dev, referenceDimension(2, *e.foot, to, {x, (e.foot->y + to.y) / 2}, options));
        extend(*e.foot, {x, e.foot->y});
        extend(to, {x, to.y});
        extensions.push_back({{x, e.foot->y}, {x, to.y}});
    };
    if (against > 0) {
        vertical(e.smallFirst, -dev.paper(15));
        vertical(e.largeFirst, -dev.paper(30));
    } else if (against < 0) {
        vertical(e.largeFirst, e.largeFirst.x - dev.paper(15));
        vertical(e.smallFirst, e.largeFirst.x - dev.paper(30));
    } else {
        vertical(e.largeFirst, e.largeFirst.x - dev.paper(15));
    }
    return extensions;
}

void keepTableOffOtherEdges(const geometry::Outline& outline, size_t first, TableCurve& table) {
    for (size_t i = first; i < outline.size(); ++i) {
        const auto pieces = chainPieces({pieceChain(outline[i])});
        auto& keepOff = outline[i].kind == geometry::Piece::Kind::Arc ? table.otherEdges : table.lettersKeepOff;
        keepOff.insert(keepOff.end(), pieces.begin(), pieces.end());
    }
}

PaperBox patternBox(double m, double width, double height) {
    return {-10.0 / m, 0.0, width + 10.0 / m, height + 10.0 / m};
}

namespace {

// The two tables of a pattern between its developed ends, the small end's first, their axis letters
// kept off the sizes' extension lines and both off the seam edges and the chains of the ends' points;
// their edges divided along the drawn curves or, with none drawn, along those chains.
std::vector<TableCurve> endTables(const geometry::ConeDevelopment& d, SmartPtr<vtapi::ICurve2D> largeCurve,
                                  SmartPtr<vtapi::ICurve2D> smallCurve, int countDims,
                                  const std::vector<std::pair<Point2D, Point2D>>& extensions,
                                  const std::vector<TableBlocks>& tablesAt) {
    const std::vector<Point2D>& large = d.development.dimensionedEdges[0][0].points;
    const std::vector<Point2D>& small = d.development.dimensionedEdges[1][0].points;
    std::vector<TableCurve> tables{
        {smallCurve, small.front(), L"x1, мм", L"y1, мм", L"x1", L"y1", 25.0, false, 1, {}},
        {largeCurve, large.front(), L"x2, мм", L"y2, мм", L"x2", L"y2", 65.0, true, countDims, {}}};
    for (size_t i = 0; i < tables.size() && i < tablesAt.size(); ++i) tables[i].at = tablesAt[i];
    tables[0].edgePoints = pieceChain(d.development.dimensionedEdges[1][0]);
    tables[1].edgePoints = pieceChain(d.development.dimensionedEdges[0][0]);
    for (TableCurve& t : tables) {
        t.lettersKeepOff = extensions;
        t.otherEdges = {{small.front(), large.front()}, {small.back(), large.back()}};
    }
    return tables;
}

// The ends' sizes, the thickness leader and the two tables as the drawing places them, on the
// ends' curves drawn or made as the drawing draws them; the tables keep off the axis line between
// the ends (`foot` to `top`) where it is drawn.
std::vector<TableCurve> markUpEnds(const View& dev, const geometry::ConeDevelopment& d,
                                   SmartPtr<vtapi::ICurve2D> largeCurve, SmartPtr<vtapi::ICurve2D> smallCurve,
                                   std::optional<Point2D> foot, std::optional<Point2D> top, Point2D leaderAt,
                                   double s, const std::wstring& material, int countDims,
                                   const std::vector<TableBlocks>& tablesAt) {
    const std::vector<Point2D>& large = d.development.dimensionedEdges[0][0].points;
    const std::vector<Point2D>& small = d.development.dimensionedEdges[1][0].points;
    const auto extensions =
        dimensionSectorEdges(dev, d.sectorAngle, {large.front(), large.back(), small.front(), small.back(), foot});
    drawThicknessLeader(dev, leaderAt, s, material, 1, ConeLeaderOffsets);
    std::vector<TableCurve> tables = endTables(d, largeCurve, smallCurve, countDims, extensions, tablesAt);
    if (foot && top)
        for (TableCurve& t : tables) t.otherEdges.push_back({*foot, *top});
    return tables;
}

}  // namespace

PaperBox withShortRadiusFigure(PaperBox box, double m, Point2D centre, double radius, double degrees) {
    // The figure "R521.42*" as the sheet's face prints it, its arrow 2.5 mm long, and the line run
    // on 5 mm past the figure's start.
    constexpr double arrow = 2.5, past = 5.0, spare = 2.0;
    const double figure = kFigureCharacter * static_cast<double>(num(round2(radius)).size() + 2);
    if (radius * m >= figure + arrow + spare) return box;
    const double a = degrees * std::acos(-1.0) / 180.0, reach = radius + (figure + arrow + past + spare) / m;
    const Point2D far{centre.x + reach * std::cos(a), centre.y + reach * std::sin(a)};
    // The figure's letters stand either side of the line: half their height and a little more.
    const double side = 3.0 / m;
    return {std::min(box.x0, far.x - side), std::min(box.y0, far.y - side), std::max(box.x1, far.x + side),
            std::max(box.y1, far.y + side)};
}

void annotateEndCurves(const View& dev, const geometry::ConeDevelopment& d, const DrawnDevelopment& drawn,
                       EndCurves at, double s, const std::wstring& material, int idxDimMethod, int countDims,
                       const std::vector<TableBlocks>& tablesAt) {
    const auto largeCurve = drawn.shapes[at.largeShape]->GetCurve2D();
    const auto smallCurve = drawn.shapes[at.smallShape]->GetCurve2D();
    const auto foot = verticalCrossing(dev, largeCurve, d.apex.x);
    const auto top = verticalCrossing(dev, smallCurve, d.apex.x);
    if (foot && top) drawAxisLine(dev, *foot, *top);
    // The thickness leader 5 mm in from the seam end of the large end, towards the small end's point
    // as far in.
    Point2D P = d.development.dimensionedEdges[0][0].points.back(), Q = d.development.dimensionedEdges[1][0].points.back();
    largeCurve->MovePointAlong(P.x, P.y, 0, 1, dev.paper(5));
    smallCurve->MovePointAlong(Q.x, Q.y, 0, 1, dev.paper(5));
    dev.geometry->MovePointByAngle(P.x, P.y, dev.geometry->AngleOfLine(P.x, P.y, Q.x, Q.y), dev.paper(5));
    const std::vector<TableCurve> tables =
        markUpEnds(dev, d, largeCurve, smallCurve, foot, top, P, s, material, countDims, tablesAt);
    drawCoordinateTables(dev, idxDimMethod, countDims, d.width, d.apex, tables);
}

bool endLettersOffLeaders(const geometry::ConeDevelopment& d, double m, double s, const std::wstring& material,
                          int countDims, const std::vector<TableBlocks>& tablesAt) {
    const View paper = paperView(m);
    const std::vector<Point2D> large = pieceChain(d.development.dimensionedEdges[0][0]);
    const std::vector<Point2D> small = pieceChain(d.development.dimensionedEdges[1][0]);
    Point2D P = backAlong(large, paper.paper(5));
    const Point2D Q = backAlong(small, paper.paper(5));
    if (const double apart = std::hypot(Q.x - P.x, Q.y - P.y); apart > 0.0)
        P = {P.x + (Q.x - P.x) / apart * paper.paper(5), P.y + (Q.y - P.y) / apart * paper.paper(5)};
    const std::vector<TableCurve> tables = markUpEnds(paper, d, nullptr, nullptr, verticalCrossing(large, d.apex.x),
                                                      verticalCrossing(small, d.apex.x), P, s, material, countDims, tablesAt);
    return lettersOffLeaders(paper, countDims, d.apex, tables, chainDivisions);
}

void placeSeamAngle(const View& v, Point2D centre, double radius, double B, Point2D start, Point2D seam,
                    double clearance) {
    for (double onAxis : {0.0, 90.0, 180.0, 270.0})
        if (compareDoubleValues(B, onAxis, 1e-12) == 0) return;
    AngularDimension angle;
    angle.kind = compareDoubleValues(B, 90, 1e-12) < 0 ? 0 : compareDoubleValues(B, 180, 1e-12) < 0 ? 1 : 2;
    angle.vertex = centre;
    angle.angle1 = 0;
    angle.angle2 = B;
    angle.radius = radius + v.paper(clearance);
    angle.rays = std::make_pair(start, seam);
    angle.options = {{'A', 2}, {'D', 0}};
    placeAngularDimension(v, angle);
}

ConeViews coneColumnAt(double Ws, double Hs, const ConeColumn& c, double m) {
    const double W = c.patternWidth, Hd = c.patternHeight;
    const double block = c.depth + c.height > Hd ? 100 + c.depth * m + c.gapBelow + c.height * m : Hd * m + 100;
    const double x0 = (Ws - (c.left + c.width * m + c.gapRight + W * m + 50)) / 2 + c.left;
    const double top = (Hs - 50) - (Hs - (block + 50)) / 2;
    return {{x0, top - c.height * m},
            {x0, top - c.height * m - c.gapBelow - c.depth * m},
            {x0 + c.width * m + c.gapRight, top - Hd * m},
            {},
            {}};
}

double coneColumnScale(double Ws, double Hs, const ConeColumn& c) {
    return Scale(Hs - 150 - c.gapBelow, Ws - (c.left + 50) - c.gapRight, c.width + c.patternWidth,
                 std::max(c.depth + c.height, c.patternHeight))
        .getDblScale();
}

namespace {

// A pattern carrying two tables has two origins, each with its x and y arrows 12 mm long and their
// letters 15-17 mm out: on a pattern smaller than that on paper the two origins' arrows and
// letters stand on each other, and no place of the tables mends that.
constexpr double kTwoOriginsReach = 20.0;

// The smallest scale at which a pattern `width` x `height` has that room: the reach over its
// larger side, as the smallest standard scale that gives it.
double twoOriginsScale(double width, double height) {
    double least = nextLargerScale(0.0);
    while (std::max(width, height) * least < kTwoOriginsReach) {
        const double larger = nextLargerScale(least);
        if (larger == least) return std::numeric_limits<double>::infinity();
        least = larger;
    }
    return least;
}

}  // namespace

void keepClearUpToApex(ConeViews& v, double m, double apexTop) {
    v.keptClear = v.drawn;
    PaperBox& side = v.keptClear.front();
    side.y1 = std::max(side.y1, v.main.y + apexTop * m);
}

namespace {

// How far the side view's texts reach past the frame's left edge, a text kept a millimetre inside it;
// 0 where they stand in the room kept round the view.
double sideTextsOver(const SheetField& field, const ConeViews& v) {
    if (v.sideLeft <= 0.0 || v.drawn.empty()) return 0.0;
    return std::max(0.0, field.frame.x0 + SheetField::kNotesOffFrame - (v.drawn.front().x0 - v.sideLeft));
}

// The views moved right where the side view's texts reach past the frame's left edge: as far as that,
// or as far as the sheet keeps every view's room for its sizes inside the frame on the right. Where
// that is not far enough, the side view's box reaches out to its texts, less the room kept round it,
// so that the sheet's plan seeks them another place or scale.
ConeViews clearOfLeftEdge(const SheetField& field, ConeViews v) {
    const double over = sideTextsOver(field, v);
    if (over <= 0.0) return v;
    const double dx = std::clamp(horizontalRoom(field, v.keptClear.empty() ? v.drawn : v.keptClear).second, 0.0, over);
    for (Point2D* p : {&v.main, &v.top, &v.development}) p->x += dx;
    v.drawn = movedAside(v.drawn, dx);
    v.keptClear = movedAside(v.keptClear, dx);
    if (dx >= over) return v;
    const double reach = v.drawn.front().x0 - v.sideLeft + kViewClearance - SheetField::kNotesOffFrame;
    for (auto* boxes : {&v.drawn, &v.keptClear})
        if (!boxes->empty()) boxes->front().x0 = std::min(boxes->front().x0, reach);
    return v;
}

}  // namespace

ConeSheet planConeSheet(double Ws, double Hs, double margins, const std::function<ConeViews(double m)>& laidOut,
                        bool withTables, int countDims, double developmentWidth, double developmentHeight,
                        const std::vector<double>& downs, KeptPlan* kept, const LettersRead& lettersRead) {
    const bool tabled = withTables && countDims >= 1;
    const SheetField field = sheetField(Ws, Hs);
    auto viewsAt = [&](double at) { return clearOfLeftEdge(field, laidOut(at)); };
    // Where no place on the sheet keeps the side view's texts inside the frame at the margins' scale,
    // the sheet is planned from the largest smaller one that does (from the margins' own where none does).
    double m = margins;
    for (double at = margins;; at = nextSmallerScale(at)) {
        if (sideTextsOver(field, viewsAt(at)) <= 1e-9) {
            m = at;
            break;
        }
        if (atSmallestScale(at)) break;
    }
    auto drawn = [&](double at) { return viewsAt(at).drawn; };
    // At the margins' scale and below, the room the margins' plan has always kept clear, so that the
    // drawings it made stand where they stood; drawn larger, the views keep clear only what they draw.
    auto clearOf = [&](double at) {
        ConeViews v = viewsAt(at);
        return v.keptClear.empty() || at > m * (1.0 + 1e-9) ? v.drawn : v.keptClear;
    };
    // The tables' blocks in the development view, where the plan moves it.
    auto inView = [&](const TablesPlan& plan) {
        Point2D dev = viewsAt(plan.m).development;
        movedAsPlanned(dev, plan);
        std::vector<TableBlocks> tables;
        for (const TableBlocks& t : plan.tables)
            tables.push_back(movedBlocks(t, [&](Point2D p) { return Point2D{(p.x - dev.x) / plan.m, (p.y - dev.y) / plan.m}; }));
        return tables;
    };
    const TablesPlan plan = plannedOnce(kept, [&] {
        if (!tabled) {
            const ViewsScale alone = planViews(Ws, Hs, m, clearOf, {}, false, drawn);
            return TablesPlan{alone.m, {}, alone.dy, alone.placed, alone.dx};
        }
        // countDims columns: the header and countDims - 1 points.
        return planTables(
            Ws, Hs, m, clearOf,
            [&](double at) {
                const Point2D dev = viewsAt(at).development;
                std::vector<WantedTable> wanted;
                for (double down : downs) {
                    const Point2D corner = wantedTableCorner(at, countDims, developmentWidth, down);
                    wanted.push_back({countDims - 1, {dev.x + corner.x * at, dev.y + corner.y * at}});
                }
                return wanted;
            },
            downs.size() > 1 ? twoOriginsScale(developmentWidth, developmentHeight) : 0.0, drawn,
            lettersRead ? std::function<bool(const TablesPlan&)>(
                              [&](const TablesPlan& at) { return lettersRead(at.m, inView(at)); })
                        : std::function<bool(const TablesPlan&)>());
    });
    ConeSheet sheet;
    sheet.m = plan.m;
    sheet.views = viewsAt(plan.m);
    for (Point2D* p : {&sheet.views.main, &sheet.views.top, &sheet.views.development}) movedAsPlanned(*p, plan);
    for (PaperBox& b : sheet.views.drawn) {
        b.x0 += plan.dx;
        b.x1 += plan.dx;
        b.y0 += plan.dy;
        b.y1 += plan.dy;
    }
    sheet.placed = plan.placed;
    if (!tabled) return sheet;
    sheet.tables = inView(plan);
    return sheet;
}

Point2D backAlong(const std::vector<Point2D>& chain, double distance) {
    Point2D p = chain.back();
    for (size_t i = chain.size(); i-- > 1 && distance > 0.0;) {
        const Point2D a = chain[i - 1];
        const double piece = std::hypot(p.x - a.x, p.y - a.y);
        if (piece >= distance) return {p.x + (a.x - p.x) * distance / piece, p.y + (a.y - p.y) * distance / piece};
        distance -= piece;
        p = a;
    }
    return p;
}

std::optional<Point2D> verticalCrossing(const std::vector<Point2D>& chain, double x) {
    double low = 0.0, high = 0.0;
    for (const Point2D& p : chain) low = std::min(low, p.y), high = std::max(high, p.y);
    return chainMeetsPiece(chain, {x, low - 1.0}, {x, high + 1.0});
}

std::optional<Point2D> verticalCrossing(const View& v, SmartPtr<vtapi::ICurve2D> curve, double x) {
    return crossingWithLine(v, curve, {x, 0}, 90);
}

std::pair<size_t, size_t> upperAndLower(const std::vector<Point2D>& points) {
    if (compareDoubleValues(points[0].y, points[1].y, 1e-12) > 0) return {0, 1};
    return {1, 0};
}

}  // namespace drawing
