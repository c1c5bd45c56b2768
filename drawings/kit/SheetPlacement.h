// Where a drawing's tables go on the sheet. A coordinate table whose values run off the sheet, or
// lie under the title block, the technical requirements or another table, is lost in print, and
// the shop cuts from those values. Plain values in sheet millimetres, y up from the sheet's bottom
// edge, as views are placed; no host calls.
//
// The rule, in the order a builder asks:
// 1. A table stands where its drawing wants it (under the development) when that place lies inside
//    the frame and clear of the title block, the place of the technical requirements above it, the
//    roughness sign, every view (with room for its dimensions) and the tables placed before it.
//    A block continuing a table broken to fit the frame (CoordinateTable.h) wants its place under
//    the place its block before got.
// 2. Otherwise it goes to the nearest such place on the sheet: the least move.
// 3. When the sheet has no such place for every table, or the tables would not read from the top
//    of the sheet down in point order, the tables of any length go in blocks into the free bands
//    of the sheet (`planTables`): the views move up or down together, as little as serves, each
//    keeping its room for dimensions inside the frame and off the title block, the notes and the
//    roughness sign, and the tables' points are poured into the levels left free, from the top of
//    the frame down, left to right on a level, each table in blocks as even as the stretches they
//    stand in allow.
// 4. Failing that, the views are drawn at other standard scales, the tables stacked again at each
//    (`scalesToTry`): the scale the builder's margins give (m), and each smaller one down to the
//    floor (`floorOf`: half the size the views take alone in the sheet's free field, `ownScale`, or
//    half m where that is the larger), where m stands at or above that floor (on a sheet smaller
//    than A3, above it); then the larger scales from the views' own down to the floor; last, from m
//    down to half the scale the views take read as one block, for views shrunk to dots to make room
//    for tables are a drawing no shop can use.
// 5. A sheet on which the tables find no place even so cannot hold the drawing: the command refuses
//    it before any document is made (`checkSheet`), naming the smallest format that holds it at
//    its own floor, for a table printed over the title block or past the paper's edge is a table
//    the shop cannot read. A plan asked for such a sheet anyway leaves the views at their own scale
//    and the tables where their drawing wants them, and says it is unplaced.
// A view's texts (its dimensions' figures and its caption, `textRoom`) stay inside the frame and off
// the title block wherever the rule moves the views, and where the views' own scale is the
// smallest of all (a large fitting on a small sheet: the sheet's margins do not hold them).
// Every drawing with a table lays out its sheet through `planSheet`, or through `planScale` when
// its views stand otherwise than `layoutViews` puts them, and its drawing's check asks the same
// plan through `checkSheet`, and the drawing draws from the plan the check made (`KeptPlan`).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Evaluation.h"
#include "drawings/kit/DrawingSkeleton.h"
#include "geometry/Outline.h"

namespace drawing {

struct PaperBox {
    // Below this, two boxes that only meet along an edge are not counted as overlapping.
    static constexpr double kTouch = 1e-9;

    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;

    double width() const { return x1 - x0; }
    double height() const { return y1 - y0; }
    // Sharing more than an edge (closer than kTouch, a box only meets another along it). Written
    // here, asked at every move of the views and every place tried.
    bool overlaps(const PaperBox& o) const {
        return x0 < o.x1 - kTouch && o.x0 < x1 - kTouch && y0 < o.y1 - kTouch && o.y0 < y1 - kTouch;
    }
    bool inside(const PaperBox& o) const {
        return x0 >= o.x0 - kTouch && x1 <= o.x1 + kTouch && y0 >= o.y0 - kTouch && y1 <= o.y1 + kTouch;
    }
    PaperBox grown(double by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
};

// The box of a view's own millimetres [x0, x1] x [y0, y1] on paper, the view at `origin` and scale m.
PaperBox onPaper(Point2D origin, double m, const PaperBox& inView);

// The outline's box (geometry::boundsOf) in the outline's own millimetres.
PaperBox boxOf(const geometry::Outline& outline);

// The boxes of the usual views on paper: the main view's column (block.mainWidth x mainHeight at
// layout.main), the top view under it (mainWidth x topHeight at layout.top) and the development
// (its own box at layout.development).
std::vector<PaperBox> viewBoxes(const ViewsLayout& layout, const ViewsBlock& block, const PaperBox& development);

// The sheet as it stands before any view: the frame (20 mm binding margin on the left, 5 mm
// elsewhere) and what stands on it at fixed places, the title block (185 x 55 in the bottom right
// corner) with the place of the technical requirements above it, up to 90 mm from the bottom edge,
// and the roughness sign in the top right. One value per sheet, read by the views' scale, the
// tables' plan and the check alike.
struct SheetField {
    double Ws = 0.0, Hs = 0.0;
    PaperBox frame;
    PaperBox titleBlock;
    PaperBox notes;  // the title block with the technical requirements over it
    PaperBox roughness;
    std::vector<PaperBox> fixed;  // the notes (with the title block) and the roughness sign

    // Whether the frame is as wide as the title block: an A5 standing upright is not, and its title
    // block and notes run off the paper whatever the views.
    bool holdsTitleBlock() const { return titleBlock.x0 >= frame.x0 - 1e-9; }
    // Whether the technical requirements, set by the host at the title block's left edge, stand
    // clear of the frame line: not where the title block takes the frame's whole width (an A4
    // standing upright), where they are set in a frame of their own.
    bool notesClearOfFrame() const { return titleBlock.x0 >= frame.x0 + kNotesOffFrame - 1e-9; }
    // Whether the paper is smaller than an A3 (420 x 297 mm), the smallest sheet whose margins the
    // views' scale was first taken from: on a smaller one the fixed margins take most of the field.
    bool smallerThanA3() const { return Ws * Hs < 420.0 * 297.0 * (1.0 - 1e-9); }
    // A text keeps this far inside the frame line, so that the line does not read as its stroke.
    static constexpr double kNotesOffFrame = 1.0;
};
SheetField sheetField(double Ws, double Hs);

// What a table keeps between itself and a view's drawn shapes: the dimensions stand up to 15 mm
// out with their figures.
inline constexpr double kViewClearance = 20.0;

// Over a view's dimensions its caption stands, 3.5 mm high and 2 mm clear of them, with its
// own clearance.
inline constexpr double kCaptionRoom = 7.0;
// Where a view's texts reach on paper: its dimensions with their figures out to the clearance a
// table keeps from it (or `clearance`), and its caption over them.
PaperBox textRoom(const PaperBox& view, double clearance = kViewClearance);
// Whether every view moved up by dy keeps its texts (`textRoom`) inside the frame and off the
// title block and the roughness sign, where a figure past them is lost in print; `notesToo`: off the
// technical requirements over the title block as well (views standing past the margins their
// drawing lays them out in, a larger scale than those give).
bool textsInside(const SheetField& field, const std::vector<PaperBox>& views, double dy = 0.0, bool notesToo = false);

// A view's box reaching out to its farthest dimension lines, given in paper mm out from each of
// its sides; a side whose dimensions stand in the first row (15 mm) keeps the box as it is, the
// clearance covering them.
struct DimensionReach {
    double left = 15.0, below = 15.0, right = 15.0, above = 15.0;
};
PaperBox withDimensions(const PaperBox& view, const DimensionReach& reach);
// Between a table and the frame, the title block, the notes and another table.
inline constexpr double kTableClearance = 2.0;

// A table to place: its size on paper and where its drawing wants its top-left corner.
struct WantedBox {
    WantedBox() = default;
    WantedBox(double w, double h, Point2D at, std::optional<Point2D> after = std::nullopt)
        : width(w), height(h), topLeft(at), afterPrevious(after) {}

    double width = 0.0;
    double height = 0.0;
    Point2D topLeft;
    // Wanted at this offset from the corner of the box placed just before it, wherever that one
    // went (a table's continuation under its block before); `topLeft` when it is the first.
    std::optional<Point2D> afterPrevious;
};

// Steps 1 and 2 of the rule, for the boxes in order: the top-left corner each one gets, or none
// when one of them finds no place on this sheet. `views` are the drawn views' boxes on paper.
std::optional<std::vector<Point2D>> placeBoxes(double Ws, double Hs, const std::vector<PaperBox>& views,
                                               const std::vector<WantedBox>& boxes);

// The largest standard scale below m, the smallest above it; m itself when there is none.
double nextSmallerScale(double m);
double nextLargerScale(double m);

// The views' own scale on a sheet: the largest standard scale at which the views alone, each with
// a margin for its nearest sizes and its caption, fit the sheet's free field, moved together
// anywhere in it, clear of the title block, its notes and the roughness sign (`asBlock`: the one
// block holding them does). `views(m)` gives their boxes at a
// scale, as their drawing lays them out. The smallest standard scale where none holds them.
double ownScale(const SheetField& field, const std::function<std::vector<PaperBox>(double m)>& views,
                bool asBlock = false);
// The floor of the views' scale: half the size they take alone, as the standard scale at or next
// above own / 2 (1:10 -> 1:20); own itself where no smaller standard scale lies within it (1:1000).
double floorOf(double own);
// The scales a drawing is tried at, in order, m being the scale its builder's margins give: m and each
// smaller standard scale down to the floor (of the own scale, or of m where that is the larger), where m
// stands at or above it (on a sheet smaller than A3, above it); then the larger ones from the own scale
// down to the floor, the largest first: a small sheet then draws as near the size its field holds as its
// tables allow; last, the scales from m down to half the scale of the views read as one block (`roomy`,
// or m where that is the larger): a drawing the margins' rule drew is not refused for a reading of the
// field that leaves its views a little less. Each is taken the first time.
std::vector<double> scalesToTry(const SheetField& field, double m, double own, double roomy);
// The standard scales larger than `from` up to `own`, the nearest first, each appended to `scales`
// where it is not there yet: the scales a small sheet's floor left out between its margins' scale
// and the views' own.
void addLargerScales(std::vector<double>& scales, double from, double own);

// How far the views may move up or down together: each keeping its room for dimensions inside
// the frame and clear of the title block, the notes and the roughness sign it lies under or over.
// Paper mm, [down, up] with down <= 0 <= up; nothing where they stand too close already.
std::pair<double, double> verticalRoom(const SheetField& field, const std::vector<PaperBox>& views);
// How far the views may move left or right together, each keeping its room for dimensions inside
// the frame: [left, right] with left <= 0 <= right, nothing where they stand too close already.
std::pair<double, double> horizontalRoom(const SheetField& field, const std::vector<PaperBox>& views);
// The nearest move aside (paper mm, right when positive) after which the views, drawn larger than the
// margins give, keep their texts in with some move up or down (`textsInside`, notes too); none where
// no move does.
double viewsAside(const SheetField& field, const std::vector<PaperBox>& views);
// The boxes moved right by dx.
std::vector<PaperBox> movedAside(std::vector<PaperBox> boxes, double dx);
// The moves within [down, up] by whole millimetres (the last one to the limit), none first, then
// the nearer first, down first on a tie.
std::vector<double> movesNearestFirst(double down, double up);

// The rule at scales: the views' own scale m first, then each smaller standard scale while a table
// finds no place, at each scale the views where the builder puts them first, then (`mayMove`)
// moved. For a scale the builder says where its views stand and which tables it wants where; the
// scale chosen comes back with how far every view moves up (dy, paper mm; down when negative) and
// each table's top-left corner on paper (where the views went). A builder draws its views `dy`
// higher than its layout at m puts them.
struct ScalePlan {
    double m = 1.0;
    std::vector<Point2D> boxes;
    double dy = 0.0;
    bool placed = true;  // false: no place at any scale, each table where its drawing wants it
};
// No scale below `smallest` is tried: a plan that would need one comes back unplaced.
ScalePlan planScale(double Ws, double Hs, double m, const std::function<std::vector<PaperBox>(double m)>& views,
                    const std::function<std::vector<WantedBox>(double m)>& boxes, bool mayMove = false,
                    double smallest = 0.0);

// The views' scale and how far they move up on the sheet (paper mm, down when negative).
struct ViewsScale {
    double m = 1.0;
    double dy = 0.0;
    bool placed = true;  // false: the sheet cannot hold the tables (rule step 5)
    // How far every view moves right (paper mm, left when negative): at a scale larger than the
    // margins give, or on a sheet smaller than A3, the views centred on the sheet may stand on the
    // title block's notes, under the roughness sign or past the frame where a move aside keeps them clear.
    double dx = 0.0;
};
// A view's origin moved as a plan (of the views, or of the views with their tables) moves every view.
template <class Plan>
void movedAsPlanned(Point2D& origin, const Plan& plan) {
    origin.x += plan.dx;
    origin.y += plan.dy;
}

struct SheetPlan {
    ViewsLayout layout;  // moved as the plan moved the views
    std::vector<Point2D> boxes;  // the top-left corner of each table on paper
    bool placed = true;
};

// Whether m is the smallest standard scale: a drawing's views laid out at their own scale leave the
// sheet's margins round them for their sizes and notes at any larger one; at the smallest the
// views may still be too large for them (a large fitting on a small sheet), and nothing keeps
// their texts off the frame and the title block but a look at where they reach.
bool atSmallestScale(double m);

// A row of close sizes along a development (the heights of its cut edges at the divisions): its
// sizes' step in the development's own mm (0: none) and the rows its figures stagger into over
// the pattern. The figures, 3.5 mm high, stand side by side between their arrows where the sizes
// are a figure's box apart on paper (`kFiguresSideBySide`: the box 1.5 characters across, and a
// little to spare); closer, they stagger past their
// arrows, each 2 mm past its arrow's end (`kFigurePastEnd`) and as long as its digits, one in turn
// over the pattern and the next under it: a row over the pattern, a second one where a row of
// the pattern's own sizes stands over it for them to climb past (a ridge of two curves), and
// under it as far as `kStaggeredBelow`, down to the chain's total. The view's caption stands over
// the figures, its gap and letters (`kCaptionOverFigures`) a millimetre inside the frame. Closer
// than `kFiguresPiled`, the figures two lines apart meet past one end too and a third of them go
// out on shelves beside their lines, where the pattern is tall enough on paper to hold them;
// closer than `kFiguresCrowded`, or along a pattern too short for the shelves, they pile up in
// more rows than a reader follows, past the frame and over each other: the sheet does not hold
// the chain at that scale. A single row's sizes shorter on paper than a figure (`kFigureLength`:
// a pattern small on its sheet) all carry their figures past their arrows, alternately over and
// under the pattern; closer than `kFiguresPiled` a figure has no room beside its neighbour on the
// same side and they stand in `kShortPiledRows` rows (`kStaggeredRow` each) over the pattern and
// as many under it, down to `kShortFiguresPiled`, those under it clear of the notes over the
// title block too. Past the margins' scale the views keep no spare room round them, and a row of
// more than `kSizesInTurns` sizes meets the pattern's own sizes past its ends (its step, its side
// heights, a steep cut edge), its figures climbing over one another in rows the plan does not
// know: such a row is taken there only side by side.
struct SizesRow {
    double step = 0.0;
    int rows = 1;
    // The chain's total under it, "12x104.46=1253.52*", as long on paper as this (mm): where the
    // pattern is narrower on paper it stands past either end of its line.
    double total = 0.0;
    // The sizes in the row (0: not counted).
    int count = 0;
    // The rows its figures do climb over the pattern, as the sheet draws them (`rows` is the room
    // the margins' plan keeps).
    int figureRows = 1;
};
inline constexpr double kFiguresSideBySide = 5.3;
inline constexpr double kFiguresPiled = 2.6;
inline constexpr double kFiguresCrowded = 2.0;
inline constexpr double kShortFiguresPiled = 2.0;
inline constexpr double kFigureLength = 15.0;
// A figure's character on paper, as the sheet's 3.5 mm face prints a digit.
inline constexpr double kFigureCharacter = 2.9;
inline constexpr double kStaggeredRow = 22.0;
inline constexpr double kFigurePastEnd = 2.0;
inline constexpr double kCaptionOverFigures = 8.25;
inline constexpr double kStaggeredBelow = 30.0;
inline constexpr int kShortPiledRows = 3;
// The most sizes of a staggered row taken at a scale larger than the drawing's margins give.
inline constexpr int kSizesInTurns = 12;

// A drawing without tables, m the scale its builder's margins give: where a view's texts would
// leave the frame or run onto the title block (a small sheet, or sizes staggered past their lines),
// the views move up or down as little as serves, else go one standard scale smaller at a time, down
// to the floor, else to the larger scales up to their own (`scalesToTry`); unplaced (at m, not moved)
// where none of these keeps them in. The development's box is the last of the views', `sizes` its
// row of close sizes. `notesToo`: the views' texts kept off the technical requirements at every
// scale (notes framed over the title block where the views may reach down to them). `ownViews`: what
// the views draw, where the room kept clear round them (`views`) reaches past it; the views' own
// scale is read from it.
ViewsScale planViews(double Ws, double Hs, double m, const std::function<std::vector<PaperBox>(double m)>& views,
                     const SizesRow& sizes = {}, bool notesToo = false,
                     const std::function<std::vector<PaperBox>(double m)>& ownViews = {});

// Views laid out as `layoutViews` lays them out (the development's own box `development` at its
// origin), their texts kept in as `planViews` keeps them; `placed` (when given) tells whether
// they are. `kept`: the sheet planned once (CoordinateTable.h). The reaches: how far the main view's
// and the development's texts stand out on paper, where farther than the first row of sizes.
ViewsLayout planLaidOutViews(double Ws, double Hs, const ViewsBlock& block, const PaperBox& development,
                             bool* placed = nullptr, KeptPlan* kept = nullptr, const DimensionReach& mainReach = {},
                             const DimensionReach& developmentReach = {});

// The whole rule for views laid out as `layoutViews` does: the tables placed, and smaller scales
// tried while a table finds no place. The builder says, for a layout, where its views stand and
// which tables it wants where.
SheetPlan planSheet(double Ws, double Hs, const ViewsBlock& block,
                    const std::function<std::vector<PaperBox>(const ViewsLayout&)>& views,
                    const std::function<std::vector<WantedBox>(const ViewsLayout&)>& boxes);

// Whether a drawing laid out on a sheet Ws x Hs mm finds every table and text its place (rule
// steps 1-4); the plan made is kept in `kept` when given (the sheet chosen: the drawing's).
using HoldsOnSheet = std::function<bool(double Ws, double Hs, KeptPlan* kept)>;

// Another way to draw what the sheet chosen does not hold as the user asked for it: what the user
// is told to do ("Выберите способ построения размеров «Таблица»"), how a format is added to it
// (" и формат не меньше "), and whether the drawing drawn so holds on a sheet.
struct OtherWay {
    std::wstring advice;
    std::wstring andFormat;
    HoldsOnSheet holds;
};

// The check of the sheet chosen: no refusal when it holds the drawing, with the plan made on it.
// Else the refusal, naming the smallest standard format that holds it, A5 up to A0 in the sheet's
// orientation and at its multiplicity, and beside it the first of `others` that keeps the sheet
// chosen; where no format does, the first of `others` that holds on one of them, with the smallest
// format it takes; else that none does (on A0 itself, that the sheet does not hold it). A sheet
// narrower than the title block holds no drawing.
SheetCheck checkSheet(const FormatSheet& sheet, const HoldsOnSheet& holds, const std::vector<OtherWay>& others = {});

// The fewest dimensions a panel's count takes, and the count a panel sets when its dimensioning
// method changes.
inline constexpr int kFewestDimensions = 3;
inline constexpr int kMethodsDimensions = 12;
// Whether the drawing, its curves dimensioned by the method at `method` of its list with `count`
// dimensions, holds on a sheet.
using HoldsDimensioned = std::function<bool(double Ws, double Hs, int method, int count, KeptPlan* kept)>;
// The other ways of a drawing dimensioned by `method` of `list` with `count` dimensions: fewer
// dimensions, the table in place of the chains, no dimensions along the curves; in that order, each
// that differs from the way asked for.
std::vector<OtherWay> otherDimensionings(DimModeList list, int method, int count, const HoldsDimensioned& holds);
// Whether `holds` holds the drawing of `value` whose block (`blockOf(value)`) dimensions its curves
// by `method` with `count` dimensions: the value itself where that is the way it asks for, else a
// copy dimensioned so.
template <class Value, class BlockOf, class Holds>
bool dimensionedAs(const Value& value, BlockOf blockOf, int method, int count, Holds holds) {
    const auto& asked = blockOf(value);
    if (asked.idxDimMethod == method && asked.CountDims == count) return holds(value);
    Value other = value;
    auto& block = blockOf(other);
    block.idxDimMethod = method;
    block.CountDims = count;
    return holds(other);
}
// The check of a drawing whose curves are dimensioned so: its other ways tried past A0.
SheetCheck checkDimensionedSheet(const FormatSheet& sheet, DimModeList list, int method, int count,
                                 const HoldsDimensioned& holds);
// The same for a drawing whose views stand inside the sheet's margins at any scale: only a sheet
// narrower than its title block cannot hold it.
SheetCheck checkTitleBlock(const FormatSheet& sheet);

}  // namespace drawing
