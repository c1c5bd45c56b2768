// Coordinate tables broken into blocks that fit the sheet's frame; see CoordinateTable.h.
#include "drawings/CoordinateTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>

namespace drawing {

int pointsPerBlock(double Ws) {
    const double width = sheetField(Ws, 0.0).grown(-kTableClearance).width();
    // A block exactly as wide as the field fits it.
    const int columns = static_cast<int>(std::floor(width / kTableColumn + 1e-9));
    return std::max(columns - 1, 1);
}

std::vector<TableBlocks> wantedBlocks(double Ws, const std::vector<WantedTable>& tables) {
    const int perBlock = pointsPerBlock(Ws);
    std::vector<TableBlocks> all;
    double below = 0.0;  // the room the blocks added so far take
    for (const WantedTable& t : tables) {
        TableBlocks blocks;
        int first = 1;
        do {
            const int count = std::clamp(t.points - first + 1, 0, perBlock);
            const double down = below + kTableBlockStep * static_cast<double>(blocks.size());
            blocks.push_back({first, count, {t.topLeft.x, t.topLeft.y - down}});
            first += perBlock;
        } while (first <= t.points);
        below += kTableBlockStep * static_cast<double>(blocks.size() - 1);
        all.push_back(std::move(blocks));
    }
    return all;
}

namespace {

// How a table's blocks go to the placement rule: as one box holding them one under another; one
// by one from the first, each wanted under the one before; or from the last, each wanted over the
// one after (a stack that has to climb over the views then still reads from the top down).
enum class Order { Stacked, FirstFirst, LastFirst };

double widthOf(const TableBlock& b) { return kTableColumn * static_cast<double>(b.count + 1); }

std::vector<WantedBox> boxesOf(const std::vector<TableBlocks>& tables, Order order) {
    std::vector<WantedBox> boxes;
    for (const TableBlocks& t : tables) {
        if (order == Order::Stacked) {
            const double height = kTableHeight + kTableBlockStep * static_cast<double>(t.size() - 1);
            boxes.emplace_back(widthOf(t.front()), height, t.front().at);
            continue;
        }
        const bool firstFirst = order == Order::FirstFirst;
        for (size_t n = 0; n < t.size(); ++n) {
            const TableBlock& b = t[firstFirst ? n : t.size() - 1 - n];
            std::optional<Point2D> next;
            if (n > 0) next = Point2D{0.0, firstFirst ? -kTableBlockStep : kTableBlockStep};
            boxes.emplace_back(widthOf(b), kTableHeight, b.at, next);
        }
    }
    return boxes;
}

// Point a comes before point b reading the sheet from the top down, left to right on a level.
bool readBefore(Point2D a, Point2D b) { return a.y > b.y || (a.y == b.y && a.x < b.x); }

// The blocks at the places the rule gave their boxes. The full blocks of a table, all of one
// width, take their places in reading order; a shorter last block keeps the one sized for it.
std::vector<TableBlocks> atPlaces(std::vector<TableBlocks> tables, const std::vector<Point2D>& places, Order order) {
    size_t next = 0;
    for (TableBlocks& t : tables) {
        if (next >= places.size()) break;
        if (order == Order::Stacked) {
            const Point2D corner = places[next++];
            for (size_t i = 0; i < t.size(); ++i)
                t[i].at = {corner.x, corner.y - kTableBlockStep * static_cast<double>(i)};
            continue;
        }
        std::vector<Point2D> own(t.size());
        for (size_t n = 0; n < t.size() && next < places.size(); ++n)
            own[order == Order::FirstFirst ? n : t.size() - 1 - n] = places[next++];
        const size_t full = t.back().count < t.front().count ? t.size() - 1 : t.size();
        std::stable_sort(own.begin(), own.begin() + static_cast<std::ptrdiff_t>(full), readBefore);
        for (size_t i = 0; i < t.size(); ++i) t[i].at = own[i];
    }
    return tables;
}

bool readInOrder(const std::vector<TableBlocks>& tables) {
    for (const TableBlocks& t : tables)
        for (size_t i = 1; i < t.size(); ++i)
            if (!readBefore(t[i - 1].at, t[i].at)) return false;
    return true;
}

PaperBox paperBoxOf(const TableBlock& b) { return {b.at.x, b.at.y - kTableHeight, b.at.x + widthOf(b), b.at.y}; }

// Each continuation moved level under the left edge of its table's first block, as a drafter
// stands it, where that place is as clear as the rule asks (SheetPlacement.h).
void alignUnderFirst(double Ws, double Hs, std::vector<PaperBox> views, TablesPlan& plan) {
    const PaperBox field = sheetField(Ws, Hs).grown(-kTableClearance);
    std::vector<PaperBox> taken;
    for (const PaperBox& b : sheetFixedBoxes(Ws, Hs)) taken.push_back(b.grown(kTableClearance));
    for (PaperBox& v : views) {
        v.y0 += plan.dy;
        v.y1 += plan.dy;
        taken.push_back(v.grown(kViewClearance));
    }
    for (size_t j = 0; j < plan.tables.size(); ++j)
        for (size_t i = 1; i < plan.tables[j].size(); ++i) {
            TableBlock moved = plan.tables[j][i];
            moved.at.x = plan.tables[j].front().at.x;
            const PaperBox box = paperBoxOf(moved);
            bool clear = box.inside(field) &&
                         std::none_of(taken.begin(), taken.end(), [&](const PaperBox& t) { return t.overlaps(box); });
            for (size_t k = 0; k < plan.tables.size() && clear; ++k)
                for (size_t n = 0; n < plan.tables[k].size() && clear; ++n)
                    if (k != j || n != i) clear = !paperBoxOf(plan.tables[k][n]).grown(kTableClearance).overlaps(box);
            if (clear) plan.tables[j][i] = moved;
        }
}

}  // namespace

std::vector<WantedBox> blockBoxes(const std::vector<TableBlocks>& tables) { return boxesOf(tables, Order::FirstFirst); }

TablesPlan planTables(double Ws, double Hs, double m, const std::function<std::vector<PaperBox>(double m)>& views,
                      const std::function<std::vector<WantedTable>(double m)>& tables) {
    auto wanted = [&](double at) { return wantedBlocks(Ws, tables(at)); };
    // The three ways tried. Taken: one that places every table; of those, one whose tables read
    // in order (a continuation over the block before it misleads the shop) where that costs the
    // views at most one standard scale against the largest any way keeps; else the largest scale;
    // the earlier way on a tie. A table that fits is one block: the three ways are then the same.
    struct Way {
        TablesPlan plan;
        bool placed = false;
        bool inOrder = false;
    };
    const std::vector<TableBlocks> first = wanted(m);
    const bool broken = std::any_of(first.begin(), first.end(), [](const TableBlocks& t) { return t.size() > 1; });
    // A way placed at a scale below the next smaller one than another way's loses to that one,
    // whatever the third does: the ways after the first that places are not searched below it, and
    // the one most often placed at the largest scale is searched first. A table that fits whole is
    // the same in every way: searched once.
    const std::array<Order, 3> orders{Order::Stacked, Order::FirstFirst, Order::LastFirst};
    std::vector<Way> ways(orders.size());
    double smallest = 0.0;
    for (size_t i : {size_t{1}, size_t{0}, size_t{2}}) {
        if (!broken && i != 1) {
            ways[i] = ways[1];
            continue;
        }
        const Order order = orders[i];
        const ScalePlan plan =
            planScale(Ws, Hs, m, views, [&](double at) { return boxesOf(wanted(at), order); }, broken, smallest);
        TablesPlan placed{plan.m, atPlaces(wanted(plan.m), plan.boxes, order), plan.dy};
        const bool inOrder = readInOrder(placed.tables);
        ways[i] = {std::move(placed), plan.placed, inOrder};
        if (plan.placed) smallest = std::max(smallest, nextSmallerScale(plan.m));
    }
    const bool anyPlaced = std::any_of(ways.begin(), ways.end(), [](const Way& w) { return w.placed; });
    double largest = 0.0;
    for (const Way& w : ways)
        if (w.placed == anyPlaced) largest = std::max(largest, w.plan.m);
    const Way* best = nullptr;
    auto rank = [&](const Way& w) {
        return std::tuple(w.placed == anyPlaced, w.inOrder && w.plan.m >= nextSmallerScale(largest), w.plan.m);
    };
    for (const Way& w : ways)
        if (!best || rank(w) > rank(*best)) best = &w;
    TablesPlan plan = best->plan;
    if (best->placed) alignUnderFirst(Ws, Hs, views(plan.m), plan);
    return plan;
}

TableBlocks movedBlocks(TableBlocks blocks, const std::function<Point2D(Point2D)>& to) {
    for (TableBlock& b : blocks) b.at = to(b.at);
    return blocks;
}

TableBlocks wholeTable(int points, Point2D at) { return {{1, std::max(points, 0), at}}; }

namespace {

void setGridCell(const SmartPtr<vtapi::ITableGrid>& grid, int row, int column, const std::wstring& text) {
    grid->GetCell(row, column)->GetContent().query<vtapi::ITextBody>()->SetString(text);
}

}  // namespace

void setCell(SmartPtr<vtapi::ITableShape> table, int row, int column, const std::wstring& text) {
    setGridCell(table.query<vtapi::ITableGrid>(), row, column, text);
}

CoordinateTable::CoordinateTable(const View& v, TableBlocks blocks, const std::array<std::wstring, 3>& captions)
    : blocks_(std::move(blocks)) {
    for (const TableBlock& b : blocks_) {
        auto table = v.annotations->GetTables()->AddNew(3, b.count + 1, 1, kTableRow, kTableColumn);
        table->SetX(b.at.x);
        table->SetY(b.at.y);
        for (int row = 0; row < 3; ++row) setCell(table, row, 0, captions[static_cast<size_t>(row)]);
        table->ApplyChanges();
        shapes_.push_back(table);
        grids_.push_back(table.query<vtapi::ITableGrid>());
    }
}

void CoordinateTable::set(int row, int column, const std::wstring& text) {
    for (size_t i = 0; i < blocks_.size(); ++i) {
        const TableBlock& b = blocks_[i];
        if (column >= b.first && column < b.first + b.count) {
            setGridCell(grids_[i], row, column - b.first + 1, text);
            return;
        }
    }
}

void CoordinateTable::apply() {
    for (auto& table : shapes_) table->ApplyChanges();
}

}  // namespace drawing
