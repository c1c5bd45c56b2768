// The coordinate tables of a cone's developed curved edges: each edge divided into arcs of equal
// length, the division points marked and numbered beside the pattern, and a table under the
// pattern listing each point's distances from the edge's first point (x to the right, y down),
// that first point marked as the origin with its two axis arrows. The shop lays the edge out
// from the origin point by point, so every figure is rounded to 0.01 mm and never reads "-0".
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drawings/kit/CoordinateTable.h"
#include "drawings/kit/DrawingSkeleton.h"

namespace drawing {

// One curved edge and the table that describes it.
struct TableCurve {
    SmartPtr<vtapi::ICurve2D> curve;  // drawn from `origin` to the edge's other end
    Point2D origin;
    std::wstring xHeader;  // untranslated: "x, мм", "x1, мм" ...
    std::wstring yHeader;
    std::wstring xAxis;  // "x", "x1" ...
    std::wstring yAxis;
    double down = 25.0;            // paper mm from the view's x axis down to the table
    bool numbersOutward = false;   // numbers 7.5 mm away from the apex (the large end), else 4 mm towards it
    int firstNumber = 1;
    // The table's blocks with their top-left corners in the view, where the sheet had room for
    // them; none: the table whole under the pattern as wanted.
    TableBlocks at;
    // y counted up from the origin, its arrow pointing up: an edge that rises from its origin.
    bool yUp = false;
    // The points the edge is drawn through, in order (where it is no one curve, `curve` none until the
    // divisions are asked for): what its numbers and letters keep clear of, the same before any
    // document (a drawing's check) and in the drawing, where the curve only divides the edge.
    std::vector<Point2D> edgePoints = {};
    // Lines drawn by the pattern (the reference sizes' extension lines, the seam edges by a cut
    // end's one table; view mm) that the axis letters keep clear of.
    std::vector<std::pair<Point2D, Point2D>> lettersKeepOff = {};
    // The pattern's other edges by the edge as lines (the seam edges of a cone's two tables, the
    // large end's arc by a cut end's one table; view mm), which the numbers and the axis letters
    // keep clear of.
    std::vector<std::pair<Point2D, Point2D>> otherEdges = {};
};

// The straight pieces of a pattern's outline (view mm), a table's `straightEdges`.
std::vector<std::pair<Point2D, Point2D>> straightPieces(const geometry::Outline& outline);

// Where a table wants its top-left corner in the development view: `down` paper mm under the
// view's x axis, at the y axis when the pattern is the wider on paper, else 35 mm left of it.
Point2D wantedTableCorner(double m, int countDims, double developmentWidth, double down);

// The division points of one table's edge, N - 1 of them for N columns; a division that finds
// no point on the edge is none, and its column stays empty.
using TableDivisions = std::function<std::vector<std::optional<Point2D>>(const TableCurve& curve, int N)>;

// Divisions at equal arc length along the edge's curve, walked from its origin.
std::vector<std::optional<Point2D>> equalArcDivisions(const TableCurve& curve, int N);

// The tables, only with the table method (position 0 of the list) and at least one column; a
// table narrower on paper than the pattern starts at the view's y axis, a wider one 35 mm left
// of it. Points are numbered table by table; column k of every table is filled before k + 1.
// The divisions are asked for once the tables stand. Where two tables' origins stand so close on
// paper that their arrows and letters reach into each other's (the two ends of a small pattern),
// the y arrows take the length at which each letter stands by its own arrow, clear of the other
// origin's arrows and letters and of the other edges, wherever one leaves room for it; an x arrow
// whose head the other origin's edge crosses is drawn out, up to twice its length, to where its
// letter stands clear past it; where none does (two origins at one point), each letter stands at
// its own arrow's tip where it reads best, side by side with the other origin's. No letter keeps
// the tables off a sheet.
void drawCoordinateTables(const View& dev, int idxDimMethod, int countDims, double developmentWidth, Point2D apex,
                          const std::vector<TableCurve>& curves, const TableDivisions& divide = equalArcDivisions);

// Whether the origins' letters, laid out as drawCoordinateTables lays them out, stand clear of the
// numbers' leaders (a small end a millimetre under its x arrow sends its numbers out on leaders up
// past the arrow's head, and a letter with a leader through it reads as the number's).
bool lettersOffLeaders(const View& dev, int N, Point2D apex, const std::vector<TableCurve>& curves,
                       const TableDivisions& divide);

// Divisions at equal lengths along a table's `edgePoints`, taken as straight between them.
std::vector<std::optional<Point2D>> chainDivisions(const TableCurve& curve, int N);
// The first point of a chain, in its order, on the piece from a to b.
std::optional<Point2D> chainMeetsPiece(const std::vector<Point2D>& chain, Point2D a, Point2D b);
// chainMeetsPiece for many pieces drawn out from one point (the rays from a cone's apex to a cut):
// each ray is asked only of the chain's pieces that lie in its direction, so that a thousand rays
// across a cut of thousands of pieces cost as their count, not as their product. The same point as
// chainMeetsPiece(chain, from, to), to the bit.
class RaysFromPoint {
public:
    RaysFromPoint(const std::vector<Point2D>& chain, Point2D from);
    std::optional<Point2D> meets(Point2D to) const;

private:
    size_t sectorOf(double angle) const;
    const std::vector<Point2D>& chain_;
    Point2D from_;
    size_t sectors_;
    // The pieces (by their end's index) each sector of directions may meet: sector s's are
    // filed_[filedFrom_[s]] up to filed_[filedFrom_[s + 1]], in the chain's order.
    std::vector<size_t> filed_, filedFrom_;
    std::vector<size_t> anyway_;  // pieces through the point itself, asked of every ray
};
// The lines of an outline's pieces (pieceChain), for a table's numbers and letters to keep off.
std::vector<std::pair<Point2D, Point2D>> outlineLines(const geometry::Outline& outline);

// Where the two letters of a table's origin stand (view mm): the x letter kept off the edge leaving
// the origin (`edge`, drawn from it), the y letter off that edge and the lines `keepOff` (view mm:
// the pattern's lines and extension lines), and off the room of the points' numbers at their own
// places (`numbers`, view mm) wherever a place by its arrow leaves them room. Worked once for the
// room the numbers keep clear of and for drawing the letters, with the y arrow's length on paper:
// 12 mm, other where two origins close together need it (drawCoordinateTables). A letter slid on
// along its arrow stays within 4 mm of it; where no place of its own is clear, it stands at the place
// about its arrow's tip that is clear, else at the one with the fewest lines through it. `clear`
// (when given) tells whether both letters found a place clear of the lines they keep off.
struct TableOriginLetters {
    Point2D x, y;
    double yLength = 12.0;
    // The x arrow's length on paper: 12 mm, shorter where its letter stands over or under the shaft
    // too far back from the head to read as its own, longer where another origin's edge runs across
    // the head and its letter finds a place clear only about a tip drawn out past it.
    double xLength = 12.0;
};
// A chain of points among the lines the letters keep off (a round end of thousands of pieces), cut
// into runs of kChainRun pieces with the box round each run's points (chainRunBoxes, view mm): a
// letter's room reads the pieces of the runs its box comes near, the rest passed at once.
inline constexpr size_t kChainRun = 32;
struct ChainRuns {
    const std::vector<Point2D>* points = nullptr;
    const std::vector<geometry::Bounds>* boxes = nullptr;
};
// The boxes of a chain's runs: the first from points[0] to points[kChainRun], the next from there.
std::vector<geometry::Bounds> chainRunBoxes(const std::vector<Point2D>& points);
// Lines among those the letters keep off (the thousands of the numbers' rooms) read as a chain is,
// by runs of kChainRun lines with the box round each run's ends (lineRunBoxes, view mm); no boxes:
// every line asked.
struct LineRuns {
    const std::vector<std::pair<Point2D, Point2D>>* lines = nullptr;
    const std::vector<geometry::Bounds>* boxes = nullptr;
};
std::vector<geometry::Bounds> lineRunBoxes(const std::vector<std::pair<Point2D, Point2D>>& lines);
// `chain`: a chain kept off as its pieces would be among `keepOff`.
TableOriginLetters tableOriginLetters(const View& v, Point2D origin, const std::wstring& xAxis,
                                      const std::wstring& yAxis, bool yUp, vtapi::ICurve2D* edge,
                                      const std::vector<const std::vector<std::pair<Point2D, Point2D>>*>& keepOff,
                                      const std::vector<std::pair<Point2D, Point2D>>* numbers = nullptr,
                                      bool* clear = nullptr, const ChainRuns* chain = nullptr);
// The same with the lines and the numbers' rooms given as runs, and any number of chains.
TableOriginLetters tableOriginLetters(const View& v, Point2D origin, const std::wstring& xAxis,
                                      const std::wstring& yAxis, bool yUp, vtapi::ICurve2D* edge,
                                      const std::vector<LineRuns>& keepOff, const std::vector<ChainRuns>& chains,
                                      const LineRuns* numbers = nullptr, bool* clear = nullptr);
// The origin drawn and its room, the letters where they were found.
void placeTableOrigin(const View& v, Point2D origin, const std::wstring& xAxis, const std::wstring& yAxis, bool yUp,
                      const TableOriginLetters& letters);
std::vector<std::vector<Point2D>> tableOriginRoom(const View& v, Point2D origin, const std::wstring& xAxis,
                                                  const std::wstring& yAxis, bool yUp,
                                                  const TableOriginLetters& letters);

// The origin of a table's coordinates: a point, the x arrow to the right and the y arrow down (up
// with yUp), each with its letter; the x letter kept off the edge leaving the origin (`edge`,
// drawn from it), the y letter off that edge and the lines `keepOff` (view mm: the pattern's
// extension lines, the room of the points' numbers at their own places).
void placeTableOrigin(const View& v, Point2D origin, const std::wstring& xAxis, const std::wstring& yAxis,
                      bool yUp = false, vtapi::ICurve2D* edge = nullptr,
                      const std::vector<std::pair<Point2D, Point2D>>& keepOff = {});

// What placeTableOrigin draws, as chains of points a point's number keeps clear of.
std::vector<std::vector<Point2D>> tableOriginRoom(const View& v, Point2D origin, const std::wstring& xAxis,
                                                  const std::wstring& yAxis, bool yUp = false,
                                                  vtapi::ICurve2D* edge = nullptr,
                                                  const std::vector<std::pair<Point2D, Point2D>>& keepOff = {});

// The straight pieces of chains of points (a text's room, a sampled curve), for an axis letter to
// keep off.
std::vector<std::pair<Point2D, Point2D>> chainPieces(const std::vector<std::vector<Point2D>>& chains);

// A distance as a table cell shows it.
std::wstring tableValue(double value);

}  // namespace drawing
