// A coordinate table on the sheet: a header column of row captions and one 17 mm column per
// numbered point, three rows of 10 mm. A table wider than the sheet's frame would be cut off in
// print, and with it the values the shop lays the edge out from; such a table is broken into as
// few blocks as the frame's width allows, the point columns shared out evenly (a block of a column
// or two left over reads as a stray), stacked one under another, each repeating the header column,
// as a drafter continues a table. A table that fits stays one block.
// Every block is a table of its own to the sheet's placement rule (SheetPlacement.h); the cells
// keep their place in the whole table: point k is column k whichever block holds it.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drawings/kit/DrawingSkeleton.h"
#include "drawings/kit/SheetPlacement.h"

namespace drawing {

inline constexpr double kTableColumn = 17.0;
inline constexpr double kTableRow = 10.0;
inline constexpr double kTableHeight = 3 * kTableRow;
// From a block's top to the top of the block under it: 10 mm between them, as between two tables.
inline constexpr double kTableBlockStep = kTableHeight + 10.0;

// Point columns first .. first + count - 1 of a table (column 0 is the header), the block's
// top-left corner at `at`.
struct TableBlock {
    int first = 1;
    int count = 0;
    Point2D at;
};
using TableBlocks = std::vector<TableBlock>;

// A table a drawing wants: `points` columns beside its header, its top-left corner at `topLeft`
// (paper mm).
struct WantedTable {
    int points = 0;
    Point2D topLeft;
};

// The most point columns a block holds beside its header inside the frame of a sheet Ws mm wide,
// the tables' clearance to the frame kept; at least one.
int pointsPerBlock(double Ws);

// Whether a table of `points` columns may stand on a sheet Ws x Hs mm at all, whatever else stands
// on it: its blocks, each with its header column, take no more room than the whole frame has.
bool frameRoomsTable(double Ws, double Hs, int points);

// Each table's blocks where they want to stand, in the tables' order: the first block at the
// table's wanted corner, each next one `kTableBlockStep` under it; as few blocks as the frame
// allows, their widths one column apart at most, the wider first. A table's added blocks move the
// tables after it down by the room they take, so tables wanted one under another stay so. A table
// that fits is one block at its wanted corner.
std::vector<TableBlocks> wantedBlocks(double Ws, const std::vector<WantedTable>& tables);

// The blocks as the placement rule takes them, one box each, in order: a table's continuation
// wanted under its block before, wherever the rule put that one.
std::vector<WantedBox> blockBoxes(const std::vector<TableBlocks>& tables);

// The sheet's placement rule (SheetPlacement.h) over the tables wanted at a scale: the scale chosen,
// how far the views move up (`ScalePlan::dy`), and each table's blocks with their top-left corners
// (paper mm). At the views' own scale the tables stand where their drawing wants them (`planScale`):
// a broken table whole, its blocks one under another, or block by block, the blocks handed out so
// that they read from the top of the sheet down, left to right on a level; with a table broken, the
// tables read as one in their order (the first curve's table over the second's), each block taking
// the room of its table's widest. Where that does not place them reading in order, the tables go in
// blocks into the sheet's free bands, at the views' own scale and then smaller ones down to the
// floor.
struct TablesPlan {
    double m = 1.0;
    std::vector<TableBlocks> tables;
    double dy = 0.0;
    bool placed = true;  // false: the sheet cannot hold the tables (SheetPlacement.h)
    double dx = 0.0;     // how far the views move right (`ViewsScale::dx`); the tables stand where they stand
};
// No scale below `least` is tried: the pattern drawn smaller has no room for what its tables put
// on it (their origins' arrows and letters). `ownViews`: what the views draw, where the room the
// tables keep clear of (`views`) reaches past it; the views' own scale is read from it. `readable`
// (when given) says of a scale's plan whether what its tables put on the pattern reads there: one
// that does not is passed over for the next scale tried, and kept only where no later one reads either.
TablesPlan planTables(double Ws, double Hs, double m, const std::function<std::vector<PaperBox>(double m)>& views,
                      const std::function<std::vector<WantedTable>(double m)>& tables, double least = 0.0,
                      const std::function<std::vector<PaperBox>(double m)>& ownViews = {},
                      const std::function<bool(const TablesPlan&)>& readable = {});

// The sheet planned once: the drawing's check plans it on the sheet chosen, before any document,
// and keeps the plan here; the drawing, handed it, draws from it as it stands. A drawing without
// tables keeps its views' scale and move the same way, with no tables.
struct KeptPlan {
    std::optional<TablesPlan> plan;
};
// The plan kept, when `kept` holds one; else `plan()`, kept in `kept` when given.
TablesPlan plannedOnce(KeptPlan* kept, const std::function<TablesPlan()>& plan);
// The plan the drawing's check made, as the drawing keeps it; none where the check made none.
KeptPlan keptFrom(const PlannedSheet& planned);
// The plan a check kept, as the evaluation carries it to the drawing.
PlannedSheet carried(const KeptPlan& kept);

// The blocks with every corner carried by `to` (from the sheet into a view's mm, say).
TableBlocks movedBlocks(TableBlocks blocks, const std::function<Point2D(Point2D)>& to);

// One whole table of `points` columns at a corner: what a drawing writes where no plan placed it.
TableBlocks wholeTable(int points, Point2D at);

// The text of one cell of a host table.
void setCell(SmartPtr<vtapi::ITableShape> table, int row, int column, const std::wstring& text);

// A table written into a view: a host table per block at its corner (view mm), the three
// captions (translated by the caller) written into the header column of each. Cells are
// addressed in the whole table; a column no block holds is not written.
class CoordinateTable {
public:
    CoordinateTable(const View& v, TableBlocks blocks, const std::array<std::wstring, 3>& captions);
    void set(int row, int column, const std::wstring& text);
    // The host takes the cells written so far.
    void apply();

private:
    TableBlocks blocks_;
    std::vector<SmartPtr<vtapi::ITableShape>> shapes_;
    // Each block's grid, asked for once and not for every cell.
    std::vector<SmartPtr<vtapi::ITableGrid>> grids_;
    // Each block starts past the columns of the one before: a column's block is found by halving.
    bool consecutive_ = true;
};

}  // namespace drawing
