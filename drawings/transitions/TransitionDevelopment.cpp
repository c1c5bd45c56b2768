// The parts of the transition developments both drawings share; see TransitionDevelopment.h.
#include "drawings/transitions/TransitionDevelopment.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawings/kit/ConeCoordinateTables.h"
#include "drawings/kit/CurveDimensioning.h"
#include "drawings/kit/PointNumbers.h"
#include "rendering/OutlineGraphics.h"

namespace drawing {

// The placing point sits midway between a and b, so y alone sets how far out the line stands: a =
// (0, 0), b = (200, 0) and y = -15 give (100, -15).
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

// The bounds are read from the unshifted outline and the shift acts on x alone. With x running
// from -12 to 300, dx becomes 12 and width 312, while top and bottom keep the y values of the
// outline as given.
ShiftedDevelopment shiftedToOrigin(const geometry::TransitionDevelopment& d) {
    const geometry::Bounds b = geometry::boundsOf(d.development.outline);
    ShiftedDevelopment dev;
    dev.dx = -b.xmin;
    dev.outline = d.development.outline;
    // dx has to be set before this loop, because at() adds it. The points moved belong to the
    // copy, so d keeps its own coordinates.
    for (geometry::Piece& piece : dev.outline)
        for (Point2D& p : piece.points) p = dev.at(p);
    // The bend lines are worked out from the layout, not from the shifted outline, so they need
    // the same shift to stay on the pattern.
    for (const geometry::BendLine& line : geometry::transitionBendLines(d.layout))
        dev.bends.push_back({dev.at(line.from), dev.at(line.to)});
    dev.width = b.xmax - b.xmin;
    dev.top = b.ymax;
    // The base line y = 0 always counts as part of the extent: a ymin of 5 gives 0, a ymin of -3
    // gives -3.
    dev.bottom = std::min(0.0, b.ymin);
    return dev;
}

void drawBendLines(const View& v, const std::vector<geometry::BendLine>& lines) {
    for (const geometry::BendLine& line : lines) drawSegment(v, line.from, line.to, BendLine);
}

double directionOf(const View& v, Point2D a, Point2D b) {
    return v.geometry ? v.geometry->AngleOfLine(a.x, a.y, b.x, b.y) : directionOf(a, b);
}

// p is the function's own copy. The host moves its x and y in place, so the caller's point stays
// where it was and the moved copy is returned.
Point2D movedBy(const View& v, Point2D p, double angle, double distance) {
    if (!v.geometry) return movedBy(p, angle, distance);
    v.geometry->MovePointByAngle(p.x, p.y, angle, distance);
    return p;
}

// atan2 answers between -180 and 180 degrees, and negative answers are turned by a full circle: a
// point straight below a gives -90, returned as 270. Coinciding points give 0.
double directionOf(Point2D a, Point2D b) {
    const double degrees = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / std::numbers::pi;
    return degrees < 0.0 ? degrees + 360.0 : degrees;
}

Point2D movedBy(Point2D p, double angle, double distance) {
    const double r = angle * std::numbers::pi / 180.0;
    return {p.x + distance * std::cos(r), p.y + distance * std::sin(r)};
}

// The distance is not limited by q: when q is nearer than the distance asked for, the result lies
// beyond it. paper() turns the sheet distance into the view's mm before the move.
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
    // Each branch is recorded as a segment from the shelf point to its end, in the order of
    // branchEnds, so the caller gets the lines without asking the host for them.
    for (const Point2D& p : branchEnds) {
        branches->AddBranch(-1, p.x, p.y);
        lines.push_back({shelf, p});
    }
    leader->ApplyChanges();
    return lines;
}

std::vector<std::pair<Point2D, Point2D>> drawBendLineLabels(const View& v, const std::vector<BendLineLabel>& labels) {
    std::vector<std::pair<Point2D, Point2D>> lines;
    for (const BendLineLabel& label : labels) {
        const auto drawn = drawBendLineLabel(v, label.shelf, label.direction, label.branches);
        lines.insert(lines.end(), drawn.begin(), drawn.end());
    }
    return lines;
}

std::optional<Point2D> onlyCrossing(SmartPtr<vtapi::ICurve2D> a, SmartPtr<vtapi::ICurve2D> b) {
    std::vector<Point2D> points;
    a->Intersect(points, b);
    // No crossing and several crossings give the same empty result, so a caller cannot tell the
    // two apart.
    if (points.size() != 1) return std::nullopt;
    return points.front();
}

std::vector<std::pair<Point2D, Point2D>> straightLinesOf(const ShiftedDevelopment& d) {
    std::vector<std::pair<Point2D, Point2D>> lines;
    // Only segment pieces with exactly two points count here; the curved pieces are left out, so
    // whoever must keep off the round end needs its chain as well.
    for (const geometry::Piece& piece : d.outline)
        if (piece.kind == geometry::Piece::Kind::Segment && piece.points.size() == 2)
            lines.push_back({piece.points[0], piece.points[1]});
    for (const geometry::BendLine& bend : d.bends) lines.push_back({bend.from, bend.to});
    return lines;
}

namespace {

// The round end joined from the outline's pieces in their order, each turned to run on from the one
// before, the whole run from the end nearer `start`.
std::vector<Point2D> joinedChain(const std::vector<geometry::Piece>& pieces, Point2D start) {
    auto far = [](Point2D a, Point2D b) { return std::hypot(a.x - b.x, a.y - b.y); };
    std::vector<Point2D> chain;
    // The direction of the first part is settled by looking ahead, that of each later part by
    // looking back at the chain's tail. Pieces must therefore come in joining order; a piece
    // without points is skipped.
    for (size_t i = 0; i < pieces.size(); ++i) {
        std::vector<Point2D> part = pieceChain(pieces[i]);
        if (part.empty()) continue;
        if (chain.empty()) {
            // The first part's end shared with the second comes last.
            if (i + 1 < pieces.size()) {
                const auto next = pieceChainEnds(pieces[i + 1]);
                // If the part runs from (0, 0) to (10, 0) and the next piece has an end at (0, 0),
                // the front is 0 away and the back 10, so the part is reversed and its shared end
                // comes last.
                if (next && std::min(far(part.front(), next->first), far(part.front(), next->second)) <
                                std::min(far(part.back(), next->first), far(part.back(), next->second)))
                    std::reverse(part.begin(), part.end());
            }
            chain = std::move(part);
            chain.reserve(chain.size() * pieces.size());
            continue;
        }
        // From the second part on, the end nearer the chain's tail has to come first; on a tie the
        // part keeps its direction.
        if (far(part.back(), chain.back()) < far(part.front(), chain.back())) std::reverse(part.begin(), part.end());
        // The part's first point is the joint the chain already ends with, so it is dropped: 20
        // points joined to 20 make 39.
        chain.insert(chain.end(), part.begin() + 1, part.end());
    }
    if (!chain.empty() && far(chain.back(), start) < far(chain.front(), start)) std::reverse(chain.begin(), chain.end());
    return chain;
}

// The round end's chain with the boxes of its runs (RoundEndChain).
RoundEndChain roundEndChain(const std::vector<geometry::Piece>& pieces, Point2D start) {
    RoundEndChain made{joinedChain(pieces, start), {}};
    // The boxes are made from the finished chain, after any reversal, so they match the order of
    // the points stored beside them.
    made.runs = chainRunBoxes(made.points);
    return made;
}

// The round end's points, their numbers and the origin's letters, before anything is drawn.
struct RoundEndLayout {
    // Holds count - 1 points, without the start. The entry at index i carries the number i + 1,
    // and numbers runs parallel to it.
    std::vector<Point2D> divisions;
    std::vector<NumberedPoint> numbers;
    TableOriginLetters letters;
    NumberPlaces places;
};

// The round end divided along the curve drawn (`curve`), its numbers and letters keeping off the
// chain of its points (`joined`, from the start).
RoundEndLayout layOutRoundEnd(const View& v, const RoundEndTable& t, SmartPtr<vtapi::ICurve2D> curve,
                              const RoundEndChain& joined) {
    const std::vector<Point2D>& chain = joined.points;
    RoundEndLayout layout;
    // A curve 1200 long with a count of 12 gives steps of 100 and 11 division points.
    const double step = curve->GetLength() / t.count;
    Point2D p = t.start;
    for (int i = 1; i < t.count; ++i) {
        // p is moved in place and carried from one division to the next, so each step begins where
        // the last one ended.
        curve->MovePointAlong(p.x, p.y, 1, 1, step);
        layout.divisions.push_back(p);
    }
    // The numbers' places first, kept clear of each other and of the edge.
    for (size_t i = 0; i < layout.divisions.size(); ++i) {
        const Point2D at = layout.divisions[i];
        // numberDirection is called for every division, so it must be set whenever count is 2 or
        // more; calling an empty std::function throws.
        layout.numbers.push_back(
            {at, movedBy(at, t.numberDirection(at), v.paper(t.numberDistance)), pointNumberText(static_cast<long long>(i + 1))});
    }
    // The y letter keeps off the numbers' own places (ConeCoordinateTables.h).
    std::vector<std::pair<Point2D, Point2D>> keepOff;
    keepOff.reserve(6 * layout.numbers.size());
    for (const NumberedPoint& n : layout.numbers) addTextPieces(v, n.at, n.text, keepOff);
    // Both letters keep off the pattern's lines and the sizes' lines drawn before them, and off the
    // chain of the round end's points, read by its runs.
    std::vector<std::pair<Point2D, Point2D>> lines = t.straightLines;
    if (v.sizeLines) lines.insert(lines.end(), v.sizeLines->begin(), v.sizeLines->end());
    const ChainRuns runs{&chain, &joined.runs};
    // The letters are settled first, against the numbers' wished places. The final number places
    // come afterwards and take the room of these letters into account, so the two steps cannot
    // change places.
    layout.letters = tableOriginLetters(v, t.start, L"x", L"y", false, nullptr, {&lines}, &keepOff, nullptr, &runs);
    std::vector<std::vector<Point2D>> room = tableOriginRoom(v, t.start, L"x", L"y", false, layout.letters);
    // This copy is taken before the chain joins room, so it holds the origin's room alone;
    // numberPlaces is given both lists.
    const std::vector<std::vector<Point2D>> origin = room;
    room.push_back(chain);
    layout.places = numberPlaces(v, layout.numbers, room, t.straightLines, origin);
    return layout;
}

}  // namespace

void tabulateRoundEnd(const View& v, const RoundEndTable& t) {
    if (t.count < 2) return;
    // The joined curve is drawn before the layout because the divisions are measured along its own
    // 2D curve.
    auto joined = drawJoinedCurve(v, t.parts);

    CoordinateTable table(v, t.tableAt, {tr(L"№"), tr(L"x, мм"), tr(L"y, мм")});

    const RoundEndLayout layout = layOutRoundEnd(v, t, joined->GetCurve2D(), roundEndChain(t.pieces, t.start));
    // Column 0 belongs to the headings, so division i goes to column i while its point, number and
    // place are at index i - 1.
    for (int i = 1; i < t.count; ++i) {
        const size_t k = static_cast<size_t>(i - 1);
        const Point2D at = layout.divisions[k];
        placeNumberedPoint(v, at, layout.places, k, layout.numbers[k].text);
        table.set(0, i, pointNumberText(i));
        table.set(1, i, tableValue(at.x - t.start.x));
        // The difference is taken from the start so that y grows downwards: a start at y = 500 and
        // a point at 480 give 20.
        table.set(2, i, tableValue(t.start.y - at.y));
    }
    table.apply();

    placeTableOrigin(v, t.start, L"x", L"y", false, layout.letters);
}

PlacedTable placeRoundEndTable(double Ws, double Hs, double m, int count,
                               const std::function<TransitionSheet(double m)>& sheetAt,
                               const std::function<Point2D(double m)>& wantedAt, KeptPlan* kept) {
    auto views = [&](double at) { return sheetAt(at).views; };
    auto wanted = [&](double at) {
        const Point2D origin = sheetAt(at).development, corner = wantedAt(at);
        // The corner is scaled to paper and added to the development's origin: origin (50, 100),
        // corner (200, 0) and scale 0.1 give (70, 100).
        return std::vector<WantedTable>{{count - 1, {origin.x + corner.x * at, origin.y + corner.y * at}}};
    };
    const TablesPlan plan = plannedOnce(kept, [&] {
        if (count > 0) return planTables(Ws, Hs, m, views, wanted);
        const ViewsScale alone = planViews(Ws, Hs, m, views);
        return TablesPlan{alone.m, {}, alone.dy, alone.placed, alone.dx};
    });
    // Without a table the plan's list of tables is empty, so this return must come before front()
    // is called on it.
    if (count <= 0) return {plan.m, {}, plan.dy, plan.placed, plan.dx};
    // The origin includes the shift dx, dy the plan gives the views. The corners are then measured
    // from where the development really stands, and dividing by the scale undoes the step made in
    // wanted.
    const Point2D origin{sheetAt(plan.m).development.x + plan.dx, sheetAt(plan.m).development.y + plan.dy};
    return {plan.m,
            movedBlocks(plan.tables.front(),
                        [&](Point2D corner) {
                            return Point2D{(corner.x - origin.x) / plan.m, (corner.y - origin.y) / plan.m};
                        }),
            plan.dy, plan.placed, plan.dx};
}

SheetCheck checkTransitionSheet(const FormatSheet& sheet, bool tabled, int count, const HoldsTabled& holds) {
    // Fixes the table choice and the column count, leaving only the sheet size and the kept plan
    // open. holds is captured by reference, so these functions are for use within this call only.
    auto dimensioned = [&holds](bool table, int columns) -> HoldsOnSheet {
        return [&holds, table, columns](double Ws, double Hs, KeptPlan* kept) { return holds(Ws, Hs, table, columns, kept); };
    };
    std::vector<OtherWay> others;
    // Fewer dimensions are offered only when the count is above the fewest allowed; otherwise the
    // first alternative is to leave the table out.
    if (tabled && count > kFewestDimensions)
        others.push_back({L"Уменьшите количество размеров", L" и выберите формат не меньше ",
                          dimensioned(true, kFewestDimensions)});
    if (tabled)
        others.push_back({L"Снимите флажок «Образмеривать кривые»", L" и выберите формат не меньше ",
                          dimensioned(false, count)});
    return checkSheet(sheet, dimensioned(tabled, count), others);
}

namespace {

// The development's box at one side of the bound: its width, top and bottom as shiftedToOrigin
// reads them off the outline.
ShiftedDevelopment boxOf(const geometry::Bounds& b) {
    // Only dx and the sizes are filled; the outline and bends stay empty, so the holds passed to
    // refusalWithin must work from the box alone.
    ShiftedDevelopment box;
    box.dx = -b.xmin;
    box.width = b.xmax - b.xmin;
    box.top = b.ymax;
    box.bottom = std::min(0.0, b.ymin);
    return box;
}

}  // namespace

std::optional<std::wstring> refusalWithin(const FormatSheet& sheet, bool tabled, int count,
                                          const geometry::TransitionExtent& bound, const HoldsExtent& holds) {
    const ShiftedDevelopment smallest = boxOf(bound.least), largest = boxOf(bound.most);
    bool doubt = false;
    auto answered = [&](double Ws, double Hs, bool table, int columns, KeptPlan* kept) {
        // One doubtful answer spoils the whole check, so later questions are answered at once
        // without planning anything.
        if (doubt) return false;
        // Each box gets its own fresh plan, so neither reuses the other's and the two scales can
        // be compared. The caller's kept is left unfilled.
        KeptPlan small, large;
        const bool inSmall = holds(Ws, Hs, table, columns, &small, smallest);
        const bool inLarge = holds(Ws, Hs, table, columns, &large, largest);
        // The two boxes stand hundredths of a millimetre apart: where they hold alike at one scale,
        // so does the development between them. The sheet chosen holding it is planned from the
        // development itself.
        doubt = inSmall != inLarge || !small.plan || !large.plan || small.plan->m != large.plan->m || (inSmall && kept);
        // A yes for a question that came with kept has just raised the doubt, so a yes returned
        // here belongs to a question asked without it.
        return !doubt && inSmall;
    };
    const SheetCheck check = checkTransitionSheet(sheet, tabled, count, answered);
    // The flag is read only after the whole check has run, since any of its questions may raise
    // it; the refusal reached with a doubt is thrown away.
    if (doubt) return std::nullopt;
    return check.refusal;
}

}  // namespace drawing
