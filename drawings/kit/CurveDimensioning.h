// Dimensioning of a development whose edges are cut curves: chains of heights from the bottom
// edge or from an auxiliary line, coordinate tables with numbered points, or the length alone.
// A development has an upper and a lower edge; either is straight or made of one or more curves
// one after another (a ridge cut's edge is two or three). A measure of a cut edge is for
// reference ("*") where the shop marks the edge from the points, as most kinds have it; a kind
// whose heights are sizes to work to writes them without the mark. Chain positions past the end
// of the development, and divisions that find no point on their curve, are left out rather than
// measured in air. The points' numbers keep clear of each other as PointNumbers.h places them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/TesmarBuilder.h"
#include "drawings/kit/CoordinateTable.h"
#include "drawings/kit/DrawingSkeleton.h"
#include "drawings/kit/PointNumbers.h"
#include "drawings/kit/SheetPlacement.h"
#include "geometry/Outline.h"

namespace drawing {

enum class CurveDimensionMode { Between_contour_lines, From_auxiliary_line, Table, Not_dim, None };

// The mode at a stored position of a kind's list; None for a position the list does not have.
CurveDimensionMode modeAt(DimModeList list, int position);

// The chain step, rounded to 0.01 mm as it is written on the drawing; 0 when c < 1.
double chainStep(double developedLength, int c);
// k * step for k = 1 .. c - 1, as far as the development reaches.
std::vector<double> chainAbscissas(double developedLength, int c);
// k * length / c for k = 1 .. c - 1, not rounded.
std::vector<double> tableAbscissas(double developedLength, int c);

// One drawn curve of an edge, with its ends.
struct EdgeCurve {
    SmartPtr<vtapi::ICurve2D> curve;
    Point2D first;
    Point2D last;
    // The points the curve passes through in order (view mm), taken as straight between them: what a
    // table's numbers keep clear of, the same before any document (a drawing's check, with no curve
    // drawn, the divisions read off them too) and in the drawing.
    std::vector<Point2D> chain = {};
};

// One edge of the development.
struct DevelopmentEdge {
    std::vector<EdgeCurve> curves;  // in order along x; none: a straight edge at first.y
    Point2D first;
    Point2D last;
    // A division line meeting its curve twice (or touching it) finds nothing, instead of taking
    // the first crossing.
    bool onlyCrossing = false;
    bool curved() const { return !curves.empty(); }
    // The edge's point above or below x, if the development reaches there. A division on the
    // joint of two curves belongs to the later one.
    std::optional<Point2D> at(const View& v, double x) const;
    // The same for every x of a list (in any order), each curve's chain walked once for all of them.
    std::vector<std::optional<Point2D>> at(const View& v, const std::vector<double>& xs) const;
};
DevelopmentEdge straightEdge(Point2D first, Point2D last);

// The edge of a development as the dimensioning reads it: its curves are the shapes drawn for
// the same pieces of the outline (`shapes` in the outline's order); an edge of straight pieces
// only is straight from its first point to its last.
DevelopmentEdge developmentEdge(const geometry::Outline& edge, const geometry::Outline& outline,
                                const std::vector<SmartPtr<vtapi::IDrawingShape>>& shapes);
// The same edge as plain values, for a drawing's check before any document: each curve the chain
// of the points it is drawn through (PointNumbers.h, pieceChain).
DevelopmentEdge plainDevelopmentEdge(const geometry::Outline& edge);

// A coordinate table of one curved edge. Values are heights above `reference`, times `sign`,
// so that they grow the way the axis arrow points (up for +1).
struct CurveTable {
    const DevelopmentEdge* edge = nullptr;
    std::wstring header;  // "y, мм", "y1, мм" ...
    std::wstring arrowLetter;
    double reference = 0.0;
    int sign = 1;
    double down = 40.0;         // paper mm from the bottom edge to the table
    int firstNumber = 1;        // number of the first point of this table
    double labelOffset = 4.0;   // paper mm from a point to its number, negative below
    // Where the sheet's placement rule put the table's blocks (their corners in sheet mm); without
    // them the table stands whole where `wantedTables` wants it.
    TableBlocks placed;
};

// A stretch of the development divided on its own. Without runs the whole bottom edge is one,
// with the given number of divisions.
struct DivisionRun {
    double x0 = 0.0;     // where the divisions start
    double width = 0.0;  // the length they divide
    int count = 0;       // divisions
    Point2D start;       // the ends its step, chain and length are measured from and to
    Point2D end;
    bool reversed = false;       // its chain and length measured from the end back, its heights from the bottom up
    bool stepFromPoint = false;  // its first step measured from the division's point back to the start
    std::optional<Point2D> squareBefore;  // a square-cut stretch from here to the start, measured with it
};

// What differs between the families: option orders, the ends a dimension is taken between,
// and where the tables and arrows stand.
struct CurveDimensionStyle {
    bool edgeHeightUpperFirst = false;
    // Where the seam edge's height goes in a chain; in a table it always follows the table.
    enum class EdgeHeightAt { First, AfterHeights, Nowhere };
    EdgeHeightAt edgeHeightAt = EdgeHeightAt::First;
    DimOptions edgeHeight{{'A', 2}, {'D', 0}};
    DimOptions curvePoint{{'A', 2}};
    DimOptions auxiliaryPoint{{'A', 2}, {'D', 2}};
    DimOptions step{{'A', 2}};
    DimOptions auxiliaryStep{{'A', 2}};
    // Where the step of the auxiliary-line chain is taken from.
    enum class AuxStepFrom { AuxLineHeight, LowerEdge, LowerEdgeReversed };
    AuxStepFrom auxiliaryStepFrom = AuxStepFrom::LowerEdge;
    // The chain's count x step = total, and every length measured along the top of the development.
    DimOptions total{{'A', 2}};
    DimOptions length{{'A', 2}};
    bool lengthApplyBeforeOptions = false;
    double tableLeft = 35.0;   // paper mm left of the development when the table is the wider
    double xArrowDown = 5.0;   // paper mm below the bottom edge
    // A table measured down from the top edge has its origin at the top left corner: the x arrow
    // then stands 5 paper mm over that edge, at this height, instead of under the bottom edge,
    // shortened where the thickness leader would run through its letter.
    std::optional<double> xArrowOverTop;
    // The table's y arrow stands on the bottom edge carried on past the seam edge.
    bool axisExtension = false;

    // Divisions at exact fractions of the run, only the figures written rounded; else at
    // multiples of the rounded step.
    bool exactDivisions = false;
    std::vector<DivisionRun> runs;
    // Each run's step and chain stand above the development (over `top`) instead of below it;
    // in a table each run's length stands there.
    bool runsAbove = false;
    double top = 0.0;
    // Each curve of the upper edge but the last measured along the top, from where the one
    // before it ended.
    bool curveLengthsAlongTop = false;
    // The mark of the heights, steps and chains: "*", for reference, where the shop marks the
    // edge from its points; none where they are sizes to work to. The length is for reference
    // in every style.
    std::wstring cutMark = L"*";
    // Rows a crowded chain's figures stagger into over the pattern past their arrows, taking turns
    // over and under it: one, two where a row of the pattern's own sizes stands over it for the
    // figures to climb past (a ridge of two curves).
    int staggeredRows = 1;
    // The rows the figures do climb, where fewer than the room kept above (0: as many): the sheet
    // draws an inclined or twice-cut pipe's staggered figures in one row, though drawings at the
    // margins' scale have always kept two for them.
    int figureRows = 0;
};

// The coordinate tables of a development of length `developedLength` with c divisions, as the
// placement rule takes them: a column per point, each table's top-left corner `down` (paper mm,
// one per table) below the development's origin, at the development's left end, or `tableLeft`
// left of it when the table is wider than the development.
std::vector<WantedTable> wantedTables(Point2D developmentOrigin, double m, double developedLength, int c,
                                    const CurveDimensionStyle& style, const std::vector<double>& downs);

// The views laid out by the sheet's placement rule (SheetPlacement.h) with the development's
// tables, in table mode (the views moved as the rule moved them); in any other mode as
// `layoutViews` alone. The views' boxes are those `views` gives for a layout; each table's blocks
// are written into its `placed`; `placed` (when given) tells whether the sheet held them. Only the
// context's sheet sides are read: a drawing's check lays its sheet out with no document.
ViewsLayout layoutWithTables(const DrawingContext& ctx, const ViewsBlock& block, CurveDimensionMode mode,
                             const std::function<std::vector<PaperBox>(const ViewsLayout&)>& views,
                             double developedLength, int c, const CurveDimensionStyle& style,
                             std::vector<CurveTable*> tables, bool* placed = nullptr);
// The same rule for views that stand otherwise than `layoutViews` puts them: from the views' own
// scale m down, at a scale the views' boxes are `views(m)` and the development's origin
// `developmentAt(m)`. The scale chosen and how far the views move up come back; in any mode but
// table, m itself and no move.
ViewsScale scaleWithTables(const DrawingContext& ctx, double m, CurveDimensionMode mode,
                           const std::function<std::vector<PaperBox>(double m)>& views,
                           const std::function<Point2D(double m)>& developmentAt, double developedLength, int c,
                           const CurveDimensionStyle& style, std::vector<CurveTable*> tables);

// The length on paper of a figure written in 3.5 mm characters, about 2 mm each.
double figureLength(const std::wstring& figure);

// The pieces of a coordinate table's picture: a numbered point, its number, and an axis arrow
// from a point with its letter.
void placeLabel(const View& v, Point2D at, const std::wstring& text);
void placePoint(const View& v, Point2D at);
void placeArrow(const View& v, Point2D anchor, Point2D tip, Point2D labelAt, const std::wstring& letter);
// A table's point i on the pattern: its dot, then where the numbers' search wrote its number
// (`places`, PointNumbers.h) the number, set out on its leader where it went out on one (the leader
// from its start by the letters to the dot, written just before the letters); the dot alone for a
// point off its curve's step.
void placeNumberedPoint(const View& v, Point2D point, const NumberPlaces& places, size_t i, const std::wstring& text);

// Dimensions the development by mode with c divisions. Tables list curves in order.
void dimensionDevelopment(const View& v, CurveDimensionMode mode, int c, const DevelopmentEdge& upper,
                          const DevelopmentEdge& lower, const std::vector<CurveTable>& tables,
                          const CurveDimensionStyle& style);

}  // namespace drawing
