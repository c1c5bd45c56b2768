// The parts of the transition developments both drawings share; see TransitionDevelopment.h.
#include "drawings/transitions/TransitionDevelopment.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "drawings/kit/ConeCoordinateTables.h"
#include "drawings/kit/CurveDimensioning.h"
#include "drawings/kit/PointNumbers.h"
#include "rendering/OutlineGraphics.h"

namespace drawing {

void across(const View& v, Point2D a, Point2D b, double y) {
    placeLinearDimension(v, referenceDimension(1, a, b, {(a.x + b.x) / 2, y}, kTransitionDimOptions));
}
void upright(const View& v, Point2D a, Point2D b, double x) {
    placeLinearDimension(v, referenceDimension(2, a, b, {x, (a.y + b.y) / 2}, kTransitionDimOptions));
}
void planAcross(const View& v, Point2D a, Point2D b, double y) {
    placeLinearDimension(v, linearDimension(1, a, b, {(a.x + b.x) / 2, y}, kTransitionDimOptions));
}
void planUpright(const View& v, Point2D a, Point2D b, double x) {
    placeLinearDimension(v, linearDimension(2, a, b, {x, (a.y + b.y) / 2}, kTransitionDimOptions));
}

ShiftedDevelopment shiftedToOrigin(const geometry::TransitionDevelopment& d) {
    const geometry::Bounds b = geometry::boundsOf(d.development.outline);
    ShiftedDevelopment dev;
    dev.dx = -b.xmin;
    dev.outline = d.development.outline;
    for (geometry::Piece& piece : dev.outline)
        for (Point2D& p : piece.points) p = dev.at(p);
    for (const geometry::BendLine& line : geometry::transitionBendLines(d.layout))
        dev.bends.push_back({dev.at(line.from), dev.at(line.to)});
    dev.width = b.xmax - b.xmin;
    dev.top = b.ymax;
    dev.bottom = std::min(0.0, b.ymin);
    return dev;
}

void drawBendLines(const View& v, const std::vector<geometry::BendLine>& lines) {
    for (const geometry::BendLine& line : lines) drawSegment(v, line.from, line.to, BendLine);
}

double directionOf(const View& v, Point2D a, Point2D b) { return v.geometry->AngleOfLine(a.x, a.y, b.x, b.y); }

Point2D movedBy(const View& v, Point2D p, double angle, double distance) {
    v.geometry->MovePointByAngle(p.x, p.y, angle, distance);
    return p;
}

Point2D movedTowards(const View& v, Point2D p, Point2D q, double paperMm) {
    return movedBy(v, p, directionOf(v, p, q), v.paper(paperMm));
}

std::vector<std::pair<Point2D, Point2D>> drawBendLineLabel(const View& v, Point2D shelf, int direction,
                                                           const std::vector<Point2D>& branchEnds) {
    auto leader = v.annotations->GetLeaders()->AddNew(20);
    leader->SetVariant(2);
    auto text = leader.query<vtapi::ILeaderText>();
    text->SetShelfDirection(direction);
    text->GetText()->SetString(tr(L"Линия сгиба"));
    auto branches = leader.query<vtapi::ILeaderBranches>();
    branches->SetX(shelf.x);
    branches->SetY(shelf.y);
    std::vector<std::pair<Point2D, Point2D>> lines;
    for (const Point2D& p : branchEnds) {
        branches->AddBranch(-1, p.x, p.y);
        lines.push_back({shelf, p});
    }
    leader->ApplyChanges();
    return lines;
}

std::optional<Point2D> onlyCrossing(SmartPtr<vtapi::ICurve2D> a, SmartPtr<vtapi::ICurve2D> b) {
    std::vector<Point2D> points;
    a->Intersect(points, b);
    if (points.size() != 1) return std::nullopt;
    return points.front();
}

std::vector<std::pair<Point2D, Point2D>> straightLinesOf(const ShiftedDevelopment& d) {
    std::vector<std::pair<Point2D, Point2D>> lines;
    for (const geometry::Piece& piece : d.outline)
        if (piece.kind == geometry::Piece::Kind::Segment && piece.points.size() == 2)
            lines.push_back({piece.points[0], piece.points[1]});
    for (const geometry::BendLine& bend : d.bends) lines.push_back({bend.from, bend.to});
    return lines;
}

void tabulateRoundEnd(const View& v, const RoundEndTable& t) {
    if (t.count < 2) return;
    auto joined = drawJoinedCurve(v, t.parts);

    CoordinateTable table(v, t.tableAt, {tr(L"№"), tr(L"x, мм"), tr(L"y, мм")});

    auto curve = joined->GetCurve2D();
    const double step = curve->GetLength() / t.count;
    std::vector<Point2D> divisions;
    Point2D p = t.start;
    for (int i = 1; i < t.count; ++i) {
        curve->MovePointAlong(p.x, p.y, 1, 1, step);
        divisions.push_back(p);
    }
    // The numbers' places first, kept clear of each other and of the edge.
    std::vector<NumberedPoint> numbers;
    for (int i = 1; i < t.count; ++i) {
        const Point2D at = divisions[static_cast<size_t>(i - 1)];
        numbers.push_back({at, movedBy(v, at, t.numberDirection(at), v.paper(t.numberDistance)), fmt::format(L"{}", i)});
    }
    // The y letter keeps off the numbers' own places (ConeCoordinateTables.h).
    std::vector<std::pair<Point2D, Point2D>> keepOff;
    keepOff.reserve(6 * numbers.size());
    for (const NumberedPoint& n : numbers) addTextPieces(v, n.at, n.text, keepOff);
    // Both letters keep off the pattern's lines and the sizes' lines drawn before them.
    std::vector<std::pair<Point2D, Point2D>> lines = t.straightLines;
    if (v.sizeLines) lines.insert(lines.end(), v.sizeLines->begin(), v.sizeLines->end());
    const TableOriginLetters letters = tableOriginLetters(v, t.start, L"x", L"y", false, curve.get(), {&lines}, &keepOff);
    std::vector<std::vector<Point2D>> room = tableOriginRoom(v, t.start, L"x", L"y", false, letters);
    room.push_back(sampledCurve(v, curve, t.start));
    const auto places = clearNumberPlaces(v, numbers, room);
    for (int i = 1; i < t.count; ++i) {
        const Point2D at = divisions[static_cast<size_t>(i - 1)];
        placePoint(v, at);
        if (const auto& place = places[static_cast<size_t>(i - 1)]) placeLabel(v, *place, numbers[static_cast<size_t>(i - 1)].text);
        table.set(0, i, fmt::format(L"{}", i));
        table.set(1, i, tableValue(at.x - t.start.x));
        table.set(2, i, tableValue(t.start.y - at.y));
    }
    table.apply();

    placeTableOrigin(v, t.start, L"x", L"y", false, letters);
}

PlacedTable placeRoundEndTable(double Ws, double Hs, double m, int count,
                               const std::function<TransitionSheet(double m)>& sheetAt,
                               const std::function<Point2D(double m)>& wantedAt, KeptPlan* kept) {
    auto wanted = [&](double at) {
        const Point2D origin = sheetAt(at).development, corner = wantedAt(at);
        return std::vector<WantedTable>{{count - 1, {origin.x + corner.x * at, origin.y + corner.y * at}}};
    };
    const TablesPlan plan =
        plannedOnce(kept, [&] { return planTables(Ws, Hs, m, [&](double at) { return sheetAt(at).views; }, wanted); });
    const Point2D origin{sheetAt(plan.m).development.x, sheetAt(plan.m).development.y + plan.dy};
    return {plan.m,
            movedBlocks(plan.tables.front(),
                        [&](Point2D corner) {
                            return Point2D{(corner.x - origin.x) / plan.m, (corner.y - origin.y) / plan.m};
                        }),
            plan.dy, plan.placed};
}

SheetCheck checkTransitionSheet(const FormatSheet& sheet, bool tabled, int count, const HoldsTabled& holds) {
    auto dimensioned = [&holds](bool table, int columns) -> HoldsOnSheet {
        return [&holds, table, columns](double Ws, double Hs, KeptPlan* kept) { return holds(Ws, Hs, table, columns, kept); };
    };
    std::vector<OtherWay> others;
    if (tabled && count > kFewestDimensions)
        others.push_back({L"Уменьшите количество размеров", L" и выберите формат не меньше ",
                          dimensioned(true, kFewestDimensions)});
    if (tabled)
        others.push_back({L"Снимите флажок «Образмеривать кривые»", L" и выберите формат не меньше ",
                          dimensioned(false, count)});
    return checkSheet(sheet, dimensioned(tabled, count), others);
}

}  // namespace drawing
