// Coordinate tables broken into blocks that fit the sheet's frame; see CoordinateTable.h.
#include "drawings/CoordinateTable.h"

#include <algorithm>
#include <cmath>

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

std::vector<WantedBox> blockBoxes(const std::vector<TableBlocks>& tables) {
    std::vector<WantedBox> boxes;
    for (const TableBlocks& t : tables)
        for (size_t i = 0; i < t.size(); ++i) {
            const std::optional<Point2D> under = i > 0 ? std::optional<Point2D>({0.0, -kTableBlockStep}) : std::nullopt;
            boxes.emplace_back(kTableColumn * static_cast<double>(t[i].count + 1), kTableHeight, t[i].at, under);
        }
    return boxes;
}

TablesPlan planTables(double Ws, double Hs, double m, const std::function<std::vector<PaperBox>(double m)>& views,
                      const std::function<std::vector<WantedTable>(double m)>& tables) {
    const ScalePlan plan =
        planScale(Ws, Hs, m, views, [&](double at) { return blockBoxes(wantedBlocks(Ws, tables(at))); });
    TablesPlan placed{plan.m, wantedBlocks(Ws, tables(plan.m))};
    size_t next = 0;
    for (TableBlocks& t : placed.tables) {
        // A table is read block after block from the top of the sheet down, left to right on one
        // level: the full blocks, all of one width, take the places the rule found for them in
        // that order; a shorter last block keeps its own place, the only one sized for it.
        std::vector<Point2D> places;
        for (size_t i = 0; i < t.size() && next < plan.boxes.size(); ++i) places.push_back(plan.boxes[next++]);
        const size_t full = !t.empty() && t.back().count < t.front().count ? t.size() - 1 : t.size();
        std::stable_sort(places.begin(), places.begin() + static_cast<std::ptrdiff_t>(std::min(full, places.size())),
                         [](Point2D a, Point2D b) { return a.y > b.y || (a.y == b.y && a.x < b.x); });
        for (size_t i = 0; i < places.size(); ++i) t[i].at = places[i];
    }
    return placed;
}

TableBlocks movedBlocks(TableBlocks blocks, const std::function<Point2D(Point2D)>& to) {
    for (TableBlock& b : blocks) b.at = to(b.at);
    return blocks;
}

TableBlocks wholeTable(int points, Point2D at) { return {{1, std::max(points, 0), at}}; }

void setCell(SmartPtr<vtapi::ITableShape> table, int row, int column, const std::wstring& text) {
    table.query<vtapi::ITableGrid>()->GetCell(row, column)->GetContent().query<vtapi::ITextBody>()->SetString(text);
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
    }
}

void CoordinateTable::set(int row, int column, const std::wstring& text) {
    for (size_t i = 0; i < blocks_.size(); ++i) {
        const TableBlock& b = blocks_[i];
        if (column >= b.first && column < b.first + b.count) {
            setCell(shapes_[i], row, column - b.first + 1, text);
            return;
        }
    }
}

void CoordinateTable::apply() {
    for (auto& table : shapes_) table->ApplyChanges();
}

}  // namespace drawing
