// The development of a conical component whose wide end is shaped by a joint (tee 4's pipes, tee
// 5's trunk and branch, the reducing elbow's sectors), drawn about its developed apex: the sector
// centred on the downward direction, the seam's first lip on the right and its last lip on the
// left, the joint edge unrolled from the seam in pieces that meet at copied junction points. The
// outline itself is the one geometry/ lays out for the flat contour, so the drawing's mass and the
// DXF cut agree; this toolkit puts it in "grSquare" and marks it up the way every such drawing
// does: the small end's radius, the thickness leader inside the first lip, the symmetry axis, the
// coordinate table numbered from the last lip's corner E. Each builder keeps its own table of
// reference sizes and calls `placePatternSize` for them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drawings/kit/ConeDrawing.h"
#include "drawings/kit/DrawingSkeleton.h"
#include "drawings/kit/SheetPlacement.h"
#include "geometry/Tee.h"

namespace drawing {

// Where a developed cone stands in its view.
struct ConeFrame {
    Point2D Z;                   // the developed apex, (Wd / 2, R)
    double theta = 0.0;          // the sector's angle, 360·sin α
    double R = 0.0;              // the large end's developed radius
    double rho = 0.0;            // the small end's
    double startEdge = 0.0;      // direction of the first lip (the seam, on the right): 270 + θ/2
    double endEdge = 0.0;        // direction of the last lip (on the left): 270 − θ/2
    Point2D A1, A2;              // the small end's arc on the last lip and on the first
    double Wd = 0.0, Hd = 0.0;   // the sector's width and height as the layout keeps room for them
    int halfTurn = 0;            // θ against 180: −1, 0 (within 1e-12) or +1
};
ConeFrame coneFrame(const geometry::DevelopedTeeCone& cone);

// The outline as drawn, with what the mark-up reads off it.
struct DrawnConeEdge {
    SmartPtr<vtapi::INamedGroup> group;
    SmartPtr<vtapi::ICurve2D> arc;                    // the small end, from A1 to A2
    std::vector<SmartPtr<vtapi::ICurve2D>> pieces;    // the joint edge's pieces from the seam on
    std::vector<std::vector<Point2D>> points;         // each piece's points
    Point2D S, E;                                     // the edge's first point (first lip) and last (last lip)
    std::vector<Point2D> junctions;                   // where each piece meets the next
};
// The outline into the group "grSquare" of the drawing, in the development view.
DrawnConeEdge drawConeDevelopment(const DrawingContext& ctx, const View& dev, const geometry::DevelopedTeeCone& cone);

// A reference size on the pattern: horizontal (1) with its line at y = at, vertical (2) at x = at.
void placePatternSize(const View& dev, int orientation, Point2D from, Point2D to, double at);

// The small end's radius, its line at 270° − θ/8 from the apex.
void placeSmallEndRadius(const View& dev, const ConeFrame& f);

// Whether a tee cone's seam lies on its pattern's symmetry line: at 0° with the seam outside the
// joint's range, at 180° with it inside. The pattern is then symmetric and its axis drawn.
bool seamOnSymmetryAxis(geometry::TeeSeamVariant variant, double B);

// The axis of a pattern symmetric about the vertical through the apex, from where that vertical
// meets the edge's piece `piece` up to the small end's arc; none drawn, and none returned, when
// either crossing is missing. Returns the point on the edge.
std::optional<Point2D> placeSymmetryAxis(const View& dev, const ConeFrame& f, const DrawnConeEdge& e, size_t piece);

// The reference sizes of a pattern whose joint edge has its last corner E (tee 5's trunk and
// branch): the chords E–S and A1–A2, E against A1 across (not with the seam on the symmetry line,
// where it repeats the first lip's offset) and, off a half turn, down; that height stands beside
// E where `heightBesideE`, else left of the apex's vertical.
void placeJointPatternSizes(const View& dev, const ConeFrame& f, const DrawnConeEdge& e, bool seamOnAxis,
                            bool heightBesideE);

// The thickness leader's tip: 5 mm along the small end's arc in from the first lip, then out
// parallel to that lip to the edge's first piece; half way there on a sector under a half turn,
// else 5 mm short of the edge. When the line does not meet the first piece exactly once (a short
// first piece), the tip lies out from the apex by half the first lip.
Point2D thicknessLeaderTip(const View& dev, const ConeFrame& f, const DrawnConeEdge& e);

// The leader's shelf up and to the right of the tip, or down and to the right where the pattern's
// first lip leans over it.
enum class ShelfSide { Above, Below };
void placeConeThicknessLeader(const View& dev, Point2D tip, double s, const std::wstring& material, ShelfSide side);

// How many equal steps the coordinate table takes along each piece of the edge, from the seam:
// `countDims` − 1 numbered points in all, the junctions among them, the corners S and E not.
// Two pieces: half the points (integer division) on the first, the rest on the second. Three:
// half on the middle piece, the rest shared by the outer two in proportion to their lengths,
// each of them keeping at least one step and the first two where there is room. Empty below one
// column.
std::vector<int> tableSteps(int countDims, const std::vector<double>& lengths);

// The coordinate table of the edge, with the table method (position 0 of the list) only: the
// points at equal arc length along each piece by `tableSteps`, numbered from E towards S, x to
// the right of E and y down from it (up with yUp), E marked as the origin. `at`: the table's
// blocks in the view from the sheet's plan.
void drawEdgeTable(const View& dev, const ConeFrame& f, const geometry::DevelopedTeeCone& cone, const DrawnConeEdge& e,
                   int idxDimMethod, int countDims, bool yUp, const TableBlocks& at);
// The edge's table with its edge the chain of its pieces' points from S to E, E its origin; its
// letters keep off the small end's radius line run on past the arc (placeSmallEndRadius), where the
// host may set the radius figure when the paper by the arrow is taken.
TableCurve edgeTable(const View& dev, const ConeFrame& f, const geometry::DevelopedTeeCone& cone, bool yUp,
                     const TableBlocks& at);
// The edge's divisions as `drawEdgeTable` takes them, each piece of `lengths` walked by `walk`:
// `count` points `step` apart from its first point on; in the table's order, from E back to S.
std::vector<std::optional<Point2D>> edgeDivisions(
    int N, const std::vector<double>& lengths,
    const std::function<std::vector<Point2D>(size_t piece, double step, int count)>& walk);

// The leftmost and the rightmost of the points in the order given; on equal x the earlier stays.
struct Extremes {
    Point2D left, right;
};
Extremes extremesOf(const std::vector<Point2D>& points);

// What the pattern keeps clear around it in the view's millimetres: its sizes stand up to 30 mm
// out on paper on every side, its leader's shelf up to 40 mm to the right, and the small end's
// radius runs up to the apex.
PaperBox coneDevelopmentBox(double m, const ConeFrame& f);

// The sheet of a cone cut at a joint: the main view (the pipe `length` high on its large end of
// `diameter`) above the top view, `viewGap` mm between them on paper, the development to their
// right; the main view keeps `mainBelow` mm clear under it for its sizes. The scale fits the
// views and the pattern, then steps down until the table finds its place.
ConeSheet planConeJointSheet(const DrawingContext& ctx, const ConeFrame& f, double diameter, double length,
                             double viewGap, double mainBelow, int idxDimMethod, int countDims);


// What a fitting draws on its own on a cone joint sheet (a tee 4 pipe, tee 5's trunk or branch):
// its side and top views, and the pattern's reference sizes, handed the foot of the symmetry
// axis where one is drawn; the rest of the sheet is the same for every such cone. The sheet's
// check places the sizes, the shelf and the table as the drawing does (the edge as plain values,
// its curves none), so that the numbers it finds room for are the ones the drawing writes.
struct ConeJointViews {
    double diameter = 0.0, length = 0.0;  // the side view's large end and height, for the layout
    double viewGap = 0.0, mainBelow = 0.0;  // paper mm, as `planConeJointSheet` takes them
    std::function<void(const View& main)> drawMain{};
    std::function<void(const View& top)> drawTop{};
    std::function<void(const View& dev, const DrawnConeEdge& e, std::optional<Point2D> axisFoot)> dimensionPattern{};
    ShelfSide shelf = ShelfSide::Above;   // the thickness leader's shelf
    bool tableYUp = false;                 // the coordinate table's y counted up from E
};

// The whole sheet of one cone cut at a joint, `part` its sheet and seam, `s` the wall: the sheet
// planned, the fitting's views, the development with its symmetry axis where the seam lies on it,
// the fitting's reference sizes, the small end's radius, the thickness leader, the coordinate
// table, and the part's texts with the pattern's mass.
// `planned`: the sheet as the drawing's check planned it.
void drawConeJointSheet(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                        const stParams_SubPart& part, double s, const geometry::DevelopedTeeCone& cone,
                        const ConeFrame& f, geometry::TeeSeamVariant variant, const ConeJointViews& views,
                        const PlannedSheet& planned = {});

// What the part's sheet cannot hold of that drawing, laid out by its views' sizes (the drawing's
// check; the coordinate table's numbers and letters find their place on any sheet): no refusal when
// it holds it (the plan made on it), else the refusal naming the smallest format that does.
SheetCheck checkConeJointSheet(const stParams_SubPart& part, const geometry::DevelopedTeeCone& cone,
                               const ConeJointViews& views);

}  // namespace drawing
