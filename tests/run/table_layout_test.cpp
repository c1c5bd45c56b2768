// Coordinate tables as the shop reads them, from the saved drawings of tesmar-run: a table is
// broken only where the frame cannot hold it whole, into as few blocks as the frame allows, of
// widths that differ by one column at most (no block of a column or two left over); the blocks
// of a table, and the tables of two curves (y1 before y2), read from the top of the sheet down in
// point order; every block inside the frame. A sheet that cannot hold the tables at any standard
// scale refuses the drawing before any document, naming the smallest format that does.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/temp_folder.h"
#include "support/run_process.h"

namespace {

namespace fs = std::filesystem;

// A block as it stands on the sheet (paper mm, y up), with the points it holds.
struct Block {
    std::string rows;  // the caption of its last row: which curve's ordinates it holds
    int first = 0;     // the number of its first point
    int points = 0;    // its point columns
    double x0 = 0, y1 = 0, x1 = 0, y0 = 0;
};

std::vector<Block> blocksOf(const nlohmann::json& drawing) {
    std::vector<Block> blocks;
    for (const auto& view : drawing.at("views")) {
        const double m = view.at("scale").get<double>(), vx = view.at("x").get<double>(), vy = view.at("y").get<double>();
        for (const auto& o : view.at("objects")) {
            if (o.at("kind") != "table") continue;
            const auto& values = o.at("values");
            Block b;
            const double columns = values.at("Columns").get<double>();
            b.points = static_cast<int>(columns) - 1;
            b.x0 = vx + values.at("X").get<double>() * m;
            b.y1 = vy + values.at("Y").get<double>() * m;
            b.x1 = b.x0 + columns * values.at("ColumnWidth").get<double>();
            b.y0 = b.y1 - values.at("Rows").get<double>() * values.at("RowHeight").get<double>();
            for (const auto& cell : o.at("cells")) {
                if (cell.at("row") == 2 && cell.at("column") == 0) b.rows = cell.at("text").get<std::string>();
                if (cell.at("row") == 0 && cell.at("column") == 1) b.first = std::stoi(cell.at("text").get<std::string>());
            }
            blocks.push_back(b);
        }
    }
    return blocks;
}

TEST(TableLayout, TablesBreakOnlyAsTheFrameNeedsIntoEvenBlocksThatReadDownInPointOrder) {
    // A3 lying: the frame holds 22 point columns beside the captions (23 x 17 = 391 mm).
    constexpr double kWs = 420.0, kHs = 297.0;
    constexpr int kPerBlock = 22;
    const struct {
        const char* what;
        std::vector<std::string> args;
        std::string file;
        std::vector<int> points;  // each table's points, in reading order
    } cases[] = {
        {"a pipe cut at 90 degrees, 24 dimensions", {"--set", "350=90", "--set", "351=Таблица", "--set", "359=24", "202"},
         "Патрубок цилиндрический.zdr", {23}},
        {"a tee's branch pipe", {"--set", "301=Патрубок", "--set", "313=90", "--set", "349=Таблица", "--set", "351=24", "253"},
         "Патрубок.zdr", {23}},
        {"an elbow's sector, two curves",
         {"--set", "305=Сектор поз.3", "--set", "326=90", "--set", "362=Таблица", "--set", "364=24", "271"},
         "Сектор.zdr", {23, 23}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testhost::TempFolder dir("tesmar-tables");
        const ProcessResult r = runLibrary(dir.path, c.args);
        ASSERT_EQ(r.status, 0) << r.err;
        const std::vector<Block> blocks = blocksOf(nlohmann::json::parse(readFile(dir.path / c.file)));

        // Each table: as few blocks as the frame allows, even, every point once and in order.
        size_t at = 0;
        int next = 1;
        for (int points : c.points) {
            const int count = (points + kPerBlock - 1) / kPerBlock;
            ASSERT_LE(at + static_cast<size_t>(count), blocks.size());
            int least = points, most = 0;
            for (int k = 0; k < count; ++k) {
                const Block& b = blocks[at + static_cast<size_t>(k)];
                EXPECT_EQ(b.first, next) << "block " << at + static_cast<size_t>(k);
                EXPECT_EQ(b.rows, blocks[at].rows) << "block " << at + static_cast<size_t>(k);
                next += b.points;
                least = std::min(least, b.points);
                most = std::max(most, b.points);
            }
            EXPECT_LE(most - least, 1);
            EXPECT_LE(most, kPerBlock);
            at += static_cast<size_t>(count);
        }
        EXPECT_EQ(at, blocks.size());
        if (c.points.size() == 2) {
            EXPECT_NE(blocks.front().rows.find("y1"), std::string::npos) << blocks.front().rows;
            EXPECT_NE(blocks.back().rows.find("y2"), std::string::npos) << blocks.back().rows;
        }

        // Read from the top down, left to right on a level; inside the frame, clear of each other.
        for (size_t i = 0; i < blocks.size(); ++i) {
            SCOPED_TRACE(i);
            const Block& b = blocks[i];
            EXPECT_TRUE(b.x0 >= 20 - 1e-9 && b.x1 <= kWs - 5 + 1e-9 && b.y0 >= 5 - 1e-9 && b.y1 <= kHs - 5 + 1e-9);
            if (i == 0) continue;
            const Block& before = blocks[i - 1];
            EXPECT_TRUE(b.y1 < before.y1 || (b.y1 == before.y1 && b.x0 > before.x0));
            for (size_t k = 0; k < i; ++k) {
                const Block& o = blocks[k];
                EXPECT_FALSE(b.x0 < o.x1 - 1e-9 && o.x0 < b.x1 - 1e-9 && b.y0 < o.y1 - 1e-9 && o.y0 < b.y1 - 1e-9) << k;
            }
        }
    }
}

// The sides of a saved drawing's sheet, as the host gives them for a standard format.
std::pair<double, double> sheetOf(const nlohmann::json& drawing) {
    static const double iso[][2] = {{841, 1189}, {594, 841}, {420, 594}, {297, 420}, {210, 297}, {148, 210}};
    const auto& sheet = drawing.at("sheet");
    const double* sides = iso[sheet.at("format").get<int>()];
    const double across = sides[0] * sheet.at("multiplicity").get<double>(), along = sides[1];
    const double small = std::min(across, along), large = std::max(across, along);
    return sheet.at("vertical").get<bool>() ? std::pair{small, large} : std::pair{large, small};
}

TEST(TableLayout, ASheetThatCannotHoldTheTablesIsRefusedNamingTheSmallestFormatThatHoldsThem) {
    const std::vector<std::string> drawingOnly{"--set", "Модель=0", "--set", "Контур DXF=0"};
    const std::string elbowSector = "Текущая деталь=Сектор поз.3", teePipe = "Текущая деталь=Патрубок 1";
    const std::string table = "Способ построения размеров=Таблица";
    const struct {
        const char* what;
        std::vector<std::string> refused;  // run on a sheet too small
        const char* message;
        std::vector<std::string> held;  // run on the format named, or just under the limit
    } cases[] = {
        {"the inclined cone, seam 90, 48 points and 56 dimensions",
         {"--set", "372=90", "--set", "373=48", "--set", "343=56", "--set", "375=A3", "216"},
         "Чертеж не помещается на листе A3. Выберите формат не меньше A2.",
         {"--set", "372=90", "--set", "373=48", "--set", "343=56", "--set", "375=A2", "216"}},
        // Two tables at 47 dimensions are the most A3 holds beside this cone's views, in blocks
        // round them and the views at half the size they take alone.
        {"the inclined cone at the limit of A3",
         {"--set", "343=48", "--set", "375=A3", "216"},
         "Чертеж не помещается на листе A3. Выберите формат не меньше A2.",
         {"--set", "343=47", "--set", "375=A3", "216"}},
        // Drawn as a single part: refused before the half-sectors' drawings are made, the part named.
        {"an elbow's sector with 64 dimensions",
         {"--set", elbowSector, "--set", table, "--set", "Количество размеров=64", "271"},
         "Деталь «Сектор». Чертеж не помещается на листе A3. Выберите формат не меньше A2.",
         {"--set", elbowSector, "--set", table, "--set", "Количество размеров=64", "--set", "489=A2", "271"}},
        // Drawn by the tee's own builder.
        {"a tee's pipe on A4",
         {"--set", teePipe, "--set", table, "--set", "Количество размеров=24", "--set", "354=A4", "252"},
         "Чертеж не помещается на листе A4. Выберите формат не меньше A3.",
         {"--set", teePipe, "--set", table, "--set", "Количество размеров=24", "--set", "354=A3", "252"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            testhost::TempFolder dir("tesmar-sheet-refused");
            std::vector<std::string> args = drawingOnly;
            args.insert(args.end(), c.refused.begin(), c.refused.end());
            const ProcessResult r = runLibrary(dir.path, args);
            EXPECT_EQ(r.status, 6) << r.out << r.err;
            EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
            EXPECT_TRUE(fs::is_empty(dir.path));
        }
        testhost::TempFolder dir("tesmar-sheet-held");
        std::vector<std::string> args = drawingOnly;
        args.insert(args.end(), c.held.begin(), c.held.end());
        const ProcessResult r = runLibrary(dir.path, args);
        ASSERT_EQ(r.status, 0) << r.out << r.err;
        int drawings = 0;
        for (const auto& file : fs::directory_iterator(dir.path)) {
            if (file.path().extension() != ".zdr") continue;
            ++drawings;
            const nlohmann::json drawing = nlohmann::json::parse(readFile(file.path()));
            const auto [W, H] = sheetOf(drawing);
            for (const Block& b : blocksOf(drawing)) {
                SCOPED_TRACE(file.path().filename().string() + " block from point " + std::to_string(b.first));
                // Inside the frame; clear of the title block and the notes over it.
                EXPECT_TRUE(b.x0 >= 20 - 1e-9 && b.x1 <= W - 5 + 1e-9 && b.y0 >= 5 - 1e-9 && b.y1 <= H - 5 + 1e-9);
                EXPECT_FALSE(b.x1 > W - 190 + 1e-9 && b.y0 < 90 - 1e-9);
            }
        }
        EXPECT_GT(drawings, 0);
    }
}

}  // namespace
