// A coordinate table wider than the sheet's frame is broken into blocks stacked one under another,
// each repeating the row captions: cut by the frame in print, its last columns would be lost to
// the shop. Read back from the stand-in's drawing: every cell once and in order, the captions in
// every block, every block inside the frame and clear of the view and of the title block, the view
// kept at its scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "drawing/drawing_text.h"
#include "drawings/kit/CoordinateTable.h"
#include "drawings/support/drawing_run.h"

namespace {

using namespace drawing_run;
using drawing::Point2D;

struct Case {
    const char* what;
    vtapi::vtDocumentFormatEnum format;
    bool upright;
    std::vector<int> points;  // one table each, the later ones wanted 40 mm under the one before
    std::vector<int> blocks;  // the point columns each block holds, the tables' blocks in order
    bool whereWanted = false;  // the one block clear where it is wanted
    double below = 30.0;       // paper mm from the sheet's top edge down to the pattern
};

// The view: a 2000 x 1000 mm pattern at the sheet's left, drawn at 1:20 (100 x 50 mm: the sheets hold it
// at 1:10 or 1:15, and keep the scale its drawing gives at or above their floor), the tables wanted 25 mm
// under it.
constexpr double kPatternWidth = 2000.0, kPatternHeight = 1000.0, kPatternScale = 0.05;
const Case* current = nullptr;

std::wstring caption(size_t table, int row) { return fmt::format(L"t{} r{}", table, row); }
std::wstring value(size_t table, int row, int column) { return fmt::format(L"t{} r{} c{}", table, row, column); }

void drawTables(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    using namespace drawing;
    const DrawingContext ctx = openDrawing(document, record->Sheet);
    auto originAt = [&](double m) { return Point2D{45.0, ctx.Hs - current->below - kPatternHeight * m}; };
    auto pattern = [&](double m) {
        return std::vector<PaperBox>{onPaper(originAt(m), m, {0, 0, kPatternWidth, kPatternHeight})};
    };
    const TablesPlan plan = planTables(ctx.Ws, ctx.Hs, kPatternScale, pattern, [&](double m) {
        std::vector<WantedTable> wanted;
        for (size_t j = 0; j < current->points.size(); ++j) {
            const double down = 25.0 + 40.0 * static_cast<double>(j);
            wanted.push_back({current->points[j], {originAt(m).x, originAt(m).y - down}});
        }
        return wanted;
    });
    const Point2D origin{originAt(plan.m).x, originAt(plan.m).y + plan.dy};
    const View v = makeView(ctx, DrawingViewKind::DevelopmentView, plan.m, origin);
    drawSegment(v, {0, 0}, {kPatternWidth, 0});
    drawSegment(v, {kPatternWidth, 0}, {kPatternWidth, kPatternHeight});
    drawSegment(v, {kPatternWidth, kPatternHeight}, {0, kPatternHeight});
    drawSegment(v, {0, kPatternHeight}, {0, 0});
    for (size_t j = 0; j < plan.tables.size(); ++j) {
        CoordinateTable table(v, movedBlocks(plan.tables[j], [&](Point2D p) {
                                  return Point2D{(p.x - v.origin.x) / v.m, (p.y - v.origin.y) / v.m};
                              }),
                              {caption(j, 0), caption(j, 1), caption(j, 2)});
        for (int k = 1; k <= current->points[j]; ++k)
            for (int row = 0; row < 3; ++row) table.set(row, k, value(j, row, k));
        table.apply();
    }
}

bool overlaps(const hostsim::PictureBox& a, const hostsim::PictureBox& b) {
    return a.x0 < b.x1 - 1e-9 && b.x0 < a.x1 - 1e-9 && a.y0 < b.y1 - 1e-9 && b.y0 < a.y1 - 1e-9;
}
bool inside(const hostsim::PictureBox& a, const hostsim::PictureBox& b) {
    return a.x0 >= b.x0 - 1e-9 && a.x1 <= b.x1 + 1e-9 && a.y0 >= b.y0 - 1e-9 && a.y1 <= b.y1 + 1e-9;
}

TEST(CoordinateTable, AWideTableGoesInBlocksThatRepeatTheCaptionsAndKeepInsideTheFrame) {
    // A3 lying holds 22 point columns beside the captions (23 x 17 mm = 391 mm, the frame's
    // 395 mm less the clearance), A4 upright 9 (10 x 17 = 170 of 181 mm). A table the frame
    // cannot hold whole goes in as few blocks as it allows, the columns shared out evenly.
    const Case cases[] = {
        {"fits", vtapi::vtFormatA3, false, {12}, {12}, true},
        {"fills the frame's width exactly", vtapi::vtFormatA3, false, {22}, {22}},
        {"just over: two even blocks, not one of a column", vtapi::vtFormatA3, false, {23}, {12, 11}},
        {"many blocks", vtapi::vtFormatA3, false, {70}, {18, 18, 17, 17}},
        // Room for one block under the pattern: the others above it, read from the top down.
        {"many blocks round a pattern low on the sheet", vtapi::vtFormatA3, false, {70}, {18, 18, 17, 17}, false, 100.0},
        {"a narrow sheet", vtapi::vtFormatA4, true, {19}, {7, 6, 6}},
        {"two tables, each broken", vtapi::vtFormatA3, false, {30, 30}, {15, 15, 15, 15}},
        {"a table of its captions alone", vtapi::vtFormatA3, false, {0}, {0}},
    };
    Host host;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        current = &c;
        TesmarBuilder record = baseRecord();
        record.Sheet.Format = c.format;
        record.Sheet.IsVerticalOrientation = c.upright;
        const auto doc = host.draw(drawTables, record);
        const auto& drawing = drawingOf(doc);
        ASSERT_EQ(drawing.views.size(), 1u);
        const auto tables = itemsOf(*drawing.views[0], hostsim::ItemKind::Table);
        ASSERT_EQ(tables.size(), c.blocks.size());
        // The pattern keeps its own scale: the view moves up or down to free bands for the blocks
        // rather than shrinking until they fit beside it.
        EXPECT_DOUBLE_EQ(drawing.views[0]->scale, kPatternScale);

        // Every cell once, in order along each table; every block with the captions; the blocks
        // of a table read from the top down, left to right on one level (a continuation standing
        // over the block before it would be read first), each level under the first's left edge.
        size_t block = 0;
        for (size_t j = 0; j < c.points.size(); ++j) {
            int next = 1;
            const size_t first = block;
            do {
                if (block == tables.size()) break;
                const auto& cells = tables[block]->cells;
                const int columns = static_cast<int>(tables[block]->value("Columns"));
                EXPECT_EQ(columns - 1, c.blocks[block]) << "block " << block;
                EXPECT_EQ(cells.size(), static_cast<size_t>(3 * columns)) << "block " << block;
                if (block > first) {
                    EXPECT_DOUBLE_EQ(tables[block]->value("X"), tables[first]->value("X")) << "block " << block;
                    const auto& before = *tables[block - 1];
                    const double x = tables[block]->value("X"), y = tables[block]->value("Y");
                    EXPECT_TRUE(y < before.value("Y") || (y == before.value("Y") && x > before.value("X")))
                        << "block " << block;
                }
                for (int row = 0; row < 3; ++row) {
                    EXPECT_EQ(hostsim::plainText(cells.at({row, 0})), caption(j, row)) << "block " << block;
                    for (int col = 1; col < columns; ++col)
                        EXPECT_EQ(hostsim::plainText(cells.at({row, col})), value(j, row, next + col - 1))
                            << "block " << block << " row " << row << " column " << col;
                }
                next += columns - 1;
                ++block;
            } while (next <= c.points[j]);
            EXPECT_EQ(next, c.points[j] + 1) << "table " << j;
        }
        EXPECT_EQ(block, tables.size());
        // A table that fits, wanted where the sheet is clear, stands there as it always did.
        if (c.whereWanted) {
            const double m = drawing.views[0]->scale;
            EXPECT_NEAR(tables[0]->value("X"), 0.0, 1e-9);
            EXPECT_NEAR(tables[0]->value("Y"), -25.0 / m, 1e-9);
        }

        // Inside the frame, off the title block (185 x 55 in the frame's bottom right corner), the
        // view's pattern and each other, as drawn (the picture's mm, y down).
        const hostsim::PictureExtents extents = hostsim::pictureExtents(drawing);
        const hostsim::PictureBox& frame = extents.frame;
        const hostsim::PictureBox titleBlock{frame.x1 - 185, frame.y1 - 55, frame.x1, frame.y1};
        // The view: its pattern's box, and its caption.
        std::vector<hostsim::PictureBox> blocks, view;
        hostsim::PictureBox pattern{1e9, 1e9, -1e9, -1e9};
        for (const auto& o : extents.objects) {
            if (o.kind == "table") {
                blocks.push_back(o.box);
            } else if (o.kind == "segment") {
                pattern = {std::min(pattern.x0, o.box.x0), std::min(pattern.y0, o.box.y0),
                           std::max(pattern.x1, o.box.x1), std::max(pattern.y1, o.box.y1)};
            } else {
                view.push_back(o.box);
            }
        }
        view.push_back(pattern);
        ASSERT_EQ(blocks.size(), tables.size());
        for (size_t i = 0; i < blocks.size(); ++i) {
            SCOPED_TRACE(i);
            const auto& b = blocks[i];
            EXPECT_TRUE(inside(b, extents.frame));
            EXPECT_FALSE(overlaps(b, titleBlock));
            for (const auto& drawn : view) EXPECT_FALSE(overlaps(b, drawn));
            for (size_t k = 0; k < i; ++k) EXPECT_FALSE(overlaps(b, blocks[k]));
        }
    }
}

TEST(CoordinateTable, TheSheetsFreeBandsHoldTheirLastColumnAndNoMore) {
    // No view: the tables go into the levels the frame, the title block with the notes over it
    // and the roughness sign leave. A3 lying, the field 391 x 283 mm inside the tables' clearance:
    // the top level beside the roughness sign holds 18 point columns, the five under it 22 each,
    // the two beside the notes 11 each: 150 together. The points fill them to the last column, one
    // more finds no place on the sheet. A second table starts on the level after the first one's
    // last block (here the first fills the top two levels).
    struct Fill {
        const char* what;
        std::vector<int> points;
        bool placed;
    };
    const Fill fills[] = {
        {"every column", {150}, true},
        {"one more", {151}, false},
        {"every column, two tables", {40, 110}, true},
        {"one more, two tables", {40, 111}, false},
    };
    const double Ws = 420.0, Hs = 297.0;
    auto noViews = [](double) { return std::vector<drawing::PaperBox>{}; };
    for (const Fill& f : fills) {
        SCOPED_TRACE(f.what);
        const drawing::TablesPlan plan = drawing::planTables(Ws, Hs, 0.1, noViews, [&](double) {
            std::vector<drawing::WantedTable> wanted;
            for (int n : f.points) wanted.push_back({n, {40.0, 200.0}});
            return wanted;
        });
        EXPECT_EQ(plan.placed, f.placed);
        if (!f.placed) continue;
        ASSERT_EQ(plan.tables.size(), f.points.size());
        for (size_t j = 0; j < f.points.size(); ++j) {
            int held = 0;
            for (const drawing::TableBlock& b : plan.tables[j]) held += b.count;
            EXPECT_EQ(held, f.points[j]) << "table " << j;
        }
    }
}

}  // namespace
