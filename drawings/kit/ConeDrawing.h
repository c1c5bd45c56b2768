// What the cone drawings (211-216) draw alike around their own views: the development in the
// group "grSquare", the reference sizes of a developed sector, the apex angle of a side view and
// the thickness leader at the seam end of the large end. The pattern is the cone's neutral
// layer; every size measured on it is for reference ("*"), the shop marks it from the table.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "drawings/kit/CoordinateTable.h"
#include "drawings/kit/DrawingSkeleton.h"
#include "drawings/kit/SheetPlacement.h"
#include "geometry/Cone.h"

namespace drawing {

struct TableCurve;

// Where the line through p at angle a (degrees) meets the one through q at angle b; none when
// they run parallel.
std::optional<Point2D> meet(Point2D p, double a, Point2D q, double b);

// The apex angle of a side view between the two outer generatrices: the left one runs from
// `foot` at 90 - a up to the axis at x = axisX; the dimension's arc passes where the generatrix
// stands at height `arcHeight`, at the vertical drop from the apex (`slantRadius` false) or at
// the slant distance along the generatrix.
struct ApexAngle {
    Point2D foot;
    double a = 0.0, axisX = 0.0, arcHeight = 0.0;
    bool slantRadius = true;
};
void placeApexAngle(const View& v, const ApexAngle& angle);

// The height sizes beside a cut cone's side view: how far out on paper the line of the one on its
// left stands (0: none), and whether one stands on its right.
struct SideHeights {
    double left = 0.0;
    bool right = false;
};
// How far out left of such a side view (paper mm from its box at scale m) its texts reach: the left
// height's figure beside its line, and the apex angle's figure, where one is drawn, if its arc is too
// short on paper to hold it. The figure then stands past an arrow, on the arc's line run on: the left
// one first, between the view and the left height's line where that leaves it room, else past the
// right arrow where no height stands there, else out past the left height's line.
double sideTextsLeft(double m, const std::optional<ApexAngle>& angle, SideHeights heights);

// The apex angle 2a of a side view whose apex and arc point are already found: the arc about
// `apex` through `onLeft` on the left generatrix and its mirror image across the axis of a view
// `width` wide.
void placeApexAngleThrough(const View& v, Point2D apex, double a, Point2D onLeft, double width);

// The thickness leader of a developed sector: 5 mm inside its outer arc of radius `radius` about
// `apex` and 5 mm along it from the seam edge at `theta2`; the shelf leans away from the pattern.
void placeSectorLeader(const View& dev, Point2D apex, double radius, double theta2, double s,
                       const std::wstring& material, int side);

// The sector angle about the apex, from theta1 to theta2, for reference.
void placeSectorAngle(const View& dev, const geometry::ConeDevelopment& d, double radius);

// The reference sizes of a developed sector cut short at the small end (213, 215, 216): the
// chords of both ends, and the heights of the small end's seam point and the large end's seam
// point over the large end's lowest point `foot`, placed by the sector angle against a half disc.
struct SectorEdges {
    Point2D largeFirst, largeLast;  // the large end's seam points
    Point2D smallFirst, smallLast;  // the small end's seam points
    std::optional<Point2D> foot;    // none: no heights
};
// Answers the extension lines and dimension lines drawn (view mm), which the tables' axis letters keep
// clear of.
std::vector<std::pair<Point2D, Point2D>> dimensionSectorEdges(const View& dev, double sectorAngle, const SectorEdges& e);

// The pattern between the developed large and small ends, both point curves (215, 216): the
// axis line between them under the apex, the reference sizes, the thickness leader at the seam
// end of the large end, and the two coordinate tables (the small end first).
struct EndCurves {
    size_t largeShape = 0;  // the large end's and the small end's places in the outline
    size_t smallShape = 1;
};
// `tablesAt`: the tables' blocks placed by the sheet's plan, none where they want to stand whole.
void annotateEndCurves(const View& dev, const geometry::ConeDevelopment& d, const DrawnDevelopment& drawn,
                       EndCurves at, double s, const std::wstring& material, int idxDimMethod, int countDims,
                       const std::vector<TableBlocks>& tablesAt = {});
// Whether the tables' axis letters stand clear of the numbers' leaders on such a pattern drawn at
// scale m, its ends taken as their chains of points and its sizes as lines (no document yet).
bool endLettersOffLeaders(const geometry::ConeDevelopment& d, double m, double s, const std::wstring& material,
                          int countDims, const std::vector<TableBlocks>& tablesAt);

// The pattern's edges besides the one a table describes: the outline's pieces from `first` on, as
// drawn. The table's axis letters keep off every one of them, its numbers off the arcs too (on a
// pattern small on paper the numbers by the far seam reach the large end's arc), not off the
// seam edges, right by which the first and last points stand with their numbers.
void keepTableOffOtherEdges(const geometry::Outline& outline, size_t first, TableCurve& table);

// What a pattern keeps clear around it on paper beyond the views' usual room: its heights and
// chords stand up to 30 mm out, the thickness leader's shelf to the right.
PaperBox patternBox(double m, double width, double height);
// The pattern's box (view mm) reaching out to its radius's figure (centre, radius and direction in
// degrees as the radius dimension takes them) where the radius is too short on paper at scale m to
// carry the figure between its ends: the line then runs on past the arc and the figure stands out
// there, where a table put by the box alone would be written through.
PaperBox withShortRadiusFigure(PaperBox box, double m, Point2D centre, double radius, double degrees);

// The seam angle B in a plan, from the x axis about `centre` to the seam, its arc `clearance` mm
// (on paper) outside `radius`; none when the seam lies on an axis line.
void placeSeamAngle(const View& v, Point2D centre, double radius, double B, Point2D start, Point2D seam,
                    double clearance = 10);

// A cone drawing's views at one scale: where each view stands on the sheet, and the boxes on
// paper of what is drawn in them, the tables' neighbours, unless `keptClear` gives the room they
// keep clear of at the margins' scale and below (the views' own scale is read from what is drawn).
struct ConeViews {
    Point2D main, top, development;
    std::vector<PaperBox> drawn;
    std::vector<PaperBox> keptClear;
    // How far the side view's texts reach out left of its box on paper (`sideTextsLeft`; 0: no
    // farther than the room kept round every view).
    double sideLeft = 0.0;
};

// A cut cone's side view (the first of the views) keeps clear, for tables and texts, the room up to
// `apexTop` (view mm over its base) that the margins' plan has always kept over it, though only the
// pipe up to its cut is drawn there: the sheets that plan made stand as they stood.
void keepClearUpToApex(ConeViews& v, double m, double apexTop);

// The scale and the views, and the tables' top-left corners in the development view. The tables
// (`downs`: paper mm under the pattern each wants) stand where they want when the sheet has room
// there, else at the nearest clear place, else the views go to the next smaller standard scale
// and everything is placed again; without a table the scale the margins give stands. Views whose side view's
// texts reach past the frame's left edge (`sideLeft`) stand further right, as far as the sheet has
// room for them there.
struct ConeSheet {
    double m = 1.0;
    ConeViews views;
    std::vector<TableBlocks> tables;  // in the development view's mm
    bool placed = true;               // false: the sheet cannot hold the tables
};
// Whether the tables' axis letters read on the pattern drawn at scale m with its tables' blocks
// placed so (in the development view's mm).
using LettersRead = std::function<bool(double m, const std::vector<TableBlocks>& tables)>;
// A pattern with two tables (two origins) is not drawn smaller than leaves them room on it.
// `kept`: the sheet planned once (CoordinateTable.h). `lettersRead` (when given): a scale whose
// letters do not read is passed over for the next one the plan tries, and kept only where none of
// those reads either: no sheet is refused for its letters.
ConeSheet planConeSheet(double Ws, double Hs, double m, const std::function<ConeViews(double m)>& viewsAt,
                        bool withTables, int countDims, double developmentWidth, double developmentHeight,
                        const std::vector<double>& downs, KeptPlan* kept = nullptr,
                        const LettersRead& lettersRead = {});

// The column a cone's views stand in: the side view (`width` by `height`) over the plan (`width`
// by `depth`), `gapBelow` paper mm between them, the pattern `gapRight` mm to their right, the
// frame's margin `left` mm; the whole centred on the sheet under its 50 mm top margin.
struct ConeColumn {
    double left = 50.0;
    double width = 0.0, height = 0.0, depth = 0.0;
    double gapBelow = 40.0, gapRight = 75.0;
    double patternWidth = 0.0, patternHeight = 0.0;
};
// Where the three views stand at scale m; what they draw (`drawn`) is left to the caller.
ConeViews coneColumnAt(double Ws, double Hs, const ConeColumn& c, double m);
// The largest standard scale at which the column fits the sheet, before the tables are placed.
double coneColumnScale(double Ws, double Hs, const ConeColumn& c);

// The first crossing of the vertical through x with a drawn curve, if any; with a chain of points
// (a drawing's check), its first crossing in the chain's order.
std::optional<Point2D> verticalCrossing(const View& v, SmartPtr<vtapi::ICurve2D> curve, double x);
std::optional<Point2D> verticalCrossing(const std::vector<Point2D>& chain, double x);
// The point `distance` back along a chain of points from its last.
Point2D backAlong(const std::vector<Point2D>& chain, double distance);

// Of the two points the host gives where a line meets a curve, the upper one's index first; of
// two at one height, the later one.
std::pair<size_t, size_t> upperAndLower(const std::vector<Point2D>& points);

}  // namespace drawing
