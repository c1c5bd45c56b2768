// What the two round-to-rectangle transition drawings draw alike: their dimensions, and on their
// developments the outline in the group "grSquare", the eight bend lines, the label that names
// them, and the developed round end numbered at equal arcs with its coordinate table.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "drawings/kit/CoordinateTable.h"
#include "drawings/kit/DrawingDocumentServices.h"
#include "drawings/kit/DrawingSkeleton.h"
#include "drawings/kit/SheetPlacement.h"
#include "geometry/Outline.h"
#include "geometry/Transition.h"

namespace drawing {

// The options every dimension on a transition's sheet is placed with.
inline const DimOptions kTransitionDimOptions{{'A', 2}, {'D', 0}};

// A dimension from a to b across the sheet, its line at height y, or upright, its line at x.
// Every dimension of a development is for reference: the shop marks the pattern from the points.
void across(const View& v, Point2D a, Point2D b, double y);
void upright(const View& v, Point2D a, Point2D b, double x);
// The plan's: the measured value.
void planAcross(const View& v, Point2D a, Point2D b, double y);
void planUpright(const View& v, Point2D a, Point2D b, double x);

// The development shifted so that its left-most point stands on x = 0, with its bend lines; the
// extents are taken from every point of the outline, as a strongly offset round end can dip below
// the base or reach past the seam's ends.
struct ShiftedDevelopment {
    geometry::Outline outline;
    std::vector<geometry::BendLine> bends;
    double dx = 0;
    double width = 0, top = 0, bottom = 0;
    Point2D at(Point2D p) const { return {p.x + dx, p.y}; }
};
ShiftedDevelopment shiftedToOrigin(const geometry::TransitionDevelopment& d);


// The bend lines, outside the group so that they take no part in the area.
void drawBendLines(const View& v, const std::vector<geometry::BendLine>& lines);

// Direction in degrees from a to b, and a point moved by a distance in the view's mm along a
// direction, both as the host's plane geometry gives them; without the host, as plain values.
double directionOf(const View& v, Point2D a, Point2D b);
Point2D movedBy(const View& v, Point2D p, double angle, double distance);
double directionOf(Point2D a, Point2D b);
Point2D movedBy(Point2D p, double angle, double distance);
// p moved `paperMm` on the sheet towards q (in a view with no host, as plain values).
Point2D movedTowards(const View& v, Point2D p, Point2D q, double paperMm);

// A leader with the text "Линия сгиба" and one branch to each point given; its branches' lines
// (view mm), which the axis letters keep off.
std::vector<std::pair<Point2D, Point2D>> drawBendLineLabel(const View& v, Point2D shelf, int direction,
                                                           const std::vector<Point2D>& branchEnds);

// Such a leader as plain values, worked out before it is drawn: its branches fan across the round
// end.
struct BendLineLabel {
    Point2D shelf;
    int direction = 1;
    std::vector<Point2D> branches;
};
std::vector<std::pair<Point2D, Point2D>> drawBendLineLabels(const View& v, const std::vector<BendLineLabel>& labels);

// The only crossing of two curves, if they cross exactly once.
std::optional<Point2D> onlyCrossing(SmartPtr<vtapi::ICurve2D> a, SmartPtr<vtapi::ICurve2D> b);

// The round end's chain of points, from its start. `runs`: its runs' boxes (chainRunBoxes), by
// which the table's letters pass the runs away from their origin.
struct RoundEndChain {
    std::vector<Point2D> points;
    std::vector<geometry::Bounds> runs;
};

// What a transition's check makes once for every sheet and count it tries: the development placed.
template <class Development>
struct CheckedOnce {
    std::optional<Development> development;
};
// The development `place` makes, made once where a check keeps it (`once`), else into `made`.
template <class Development, class Place>
const Development& placedOnce(CheckedOnce<Development>* once, std::optional<Development>& made, Place&& place) {
    std::optional<Development>& kept = once ? once->development : made;
    if (!kept) kept = place();
    return *kept;
}

// The developed round end, divided into `count` equal arcs from its start: a joined curve of its
// quarter curves (in the order they join from the start), a point and a number at every
// division, and a table of the divisions' coordinates from the start, x to the right and y
// downwards, with the two axis arrows at the start. Fewer than two arcs give no division to
// write, so nothing is drawn.
struct RoundEndTable {
    std::vector<SmartPtr<vtapi::IDrawingShape>> parts;
    // The outline's pieces the round end joins, in that order: the chain of their points is what the
    // numbers and letters keep off.
    std::vector<geometry::Piece> pieces = {};
    Point2D start;
    int count = 0;
    TableBlocks tableAt;  // the table's blocks, in the view's mm
    double numberDistance = 4.0;  // paper mm from a point to its number
    // The direction from a division point towards its number.
    std::function<double(Point2D)> numberDirection;
    // The pattern's straight lines, its axis line and the bend lines' leader (view mm), which the
    // axis letters and the numbers keep off.
    std::vector<std::pair<Point2D, Point2D>> straightLines = {};
};
// The straight lines of a development: its outline's segments and its bend lines.
std::vector<std::pair<Point2D, Point2D>> straightLinesOf(const ShiftedDevelopment& d);
void tabulateRoundEnd(const View& v, const RoundEndTable& table);

// A transition drawing's sheet at a scale: its views' boxes on paper (each with its dimension
// rows) and where the development's origin stands.
struct TransitionSheet {
    std::vector<PaperBox> views;
    Point2D development;
};
// The views' scale and the round end's table (`count` columns: the header and count - 1 points)
// by the sheet's placement rule, from the views' own scale m down: at a scale the sheet is
// `sheetAt(m)` and the table wanted with its top-left corner at `wantedAt(m)`, in the
// development's mm. The table's blocks come back with their corners in the development's mm too,
// and how far every view moves up from where `sheetAt` puts it (paper mm).
struct PlacedTable {
    double m = 1.0;
    TableBlocks table;
    double dy = 0.0;
    bool placed = true;  // false: the sheet cannot hold the table
    double dx = 0.0;     // how far every view moves right (paper mm)
};
// With no table (`count` 0) the views alone, as the rule places them. `kept`: the sheet planned
// once (CoordinateTable.h).
PlacedTable placeRoundEndTable(double Ws, double Hs, double m, int count,
                               const std::function<TransitionSheet(double m)>& sheetAt,
                               const std::function<Point2D(double m)>& wantedAt, KeptPlan* kept = nullptr);

// The check of a transition's sheet, its round end tabled with `count` columns where `tabled`: past
// A0 fewer dimensions are tried, then the round end left without its table. `holds` says whether
// the drawing so dimensioned holds on a sheet.
using HoldsTabled = std::function<bool(double Ws, double Hs, bool tabled, int count, KeptPlan* kept)>;
SheetCheck checkTransitionSheet(const FormatSheet& sheet, bool tabled, int count, const HoldsTabled& holds);
// The check of a long development's sheet told from a bound of its extent, before the development
// is worked: `holds` as the check asks it, with the development's box (`extent`: its width, top
// and bottom) in place of the development. Every format and way is asked of the smallest and the
// largest box the bound allows; the refusal is told only where both answer alike at one scale
// everywhere, so that it is the one the check of the development itself gives. Nothing where one
// is in doubt, or where the sheet chosen holds the drawing: its plan is drawn from the development.
using HoldsExtent = std::function<bool(double Ws, double Hs, bool tabled, int count, KeptPlan* kept,
                                       const ShiftedDevelopment& extent)>;
std::optional<std::wstring> refusalWithin(const FormatSheet& sheet, bool tabled, int count,
                                          const geometry::TransitionExtent& bound, const HoldsExtent& holds);
// Whether `holds` holds the drawing of the transition `value` dimensioned so: the value itself
// where that is the way it asks for, else a copy.
template <class Transition, class Holds>
bool tabledAs(const Transition& value, bool tabled, int count, Holds holds) {
    const auto& asked = value.transition.block;
    if (asked.IsDimCurves == tabled && asked.CountDims == count) return holds(value);
    Transition other = value;
    other.transition.block.IsDimCurves = tabled;
    other.transition.block.CountDims = count;
    return holds(other);
}

// The check of `kind`'s drawing (`lay`, as the check lays it out: the sheet, the transition and
// the development made once) told before the development is worked (refusalWithin), from the
// record and the transition's plan (`transition`, its ends and development not yet made), where
// the table asked for surely keeps the sheet chosen.
template <class Development, class Transition, class Lay>
std::optional<std::wstring> refusalBeforeDevelopment(const TesmarBuilder& record, geometry::TransitionKind kind,
                                                     Transition transition, Lay lay) {
    const stParams_TransitionalPipes_Type1& p = record.Params_TransitionalPipes_Type1;
    // Only where the table asked for takes more room than the chosen sheet's whole frame: the check
    // refuses it whatever the pattern. A sheet that may hold the drawing is planned from the
    // development itself, at no more than its own cost.
    const SheetSize chosen = sheetSizeOf(record.Sheet);
    if (!p.IsDimCurves || p.CountDims < 2 || frameRoomsTable(chosen.width, chosen.height, p.CountDims - 1))
        return std::nullopt;
    const auto ends = geometry::completeTransition(p, kind);
    if (!ends) return std::nullopt;
    const auto bound = geometry::boundTransitionExtent(*ends, record.GetK());
    if (!bound) return std::nullopt;
    transition.transition = *ends;
    return refusalWithin(record.Sheet, p.IsDimCurves, p.CountDims, *bound,
                         [&](double Ws, double Hs, bool tabled, int count, KeptPlan* kept, const ShiftedDevelopment& extent) {
                             CheckedOnce<Development> sized;
                             static_cast<ShiftedDevelopment&>(sized.development.emplace()) = extent;
                             return tabledAs(transition, tabled, count, [&](const auto& asked) {
                                 return lay(sheetContext(Ws, Hs, kept), asked, &sized);
                             });
                         });
}

}  // namespace drawing
