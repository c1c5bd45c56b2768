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

#include "app/sim_application.h"
#include "common/temp_folder.h"
#include "support/run_process.h"
#include "support/saved_drawing.h"
#include "support/segment_box.h"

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
         "Чертеж не помещается на листе A3. Выберите формат не меньше A2 или, оставив лист A3, уменьшите количество "
         "размеров.",
         {"--set", "372=90", "--set", "373=48", "--set", "343=56", "--set", "375=A2", "216"}},
        // Drawn as a single part: refused before the half-sectors' drawings are made, the part named.
        {"an elbow's sector with 64 dimensions",
         {"--set", elbowSector, "--set", table, "--set", "Количество размеров=64", "271"},
         "Деталь «Сектор». Чертеж не помещается на листе A3. Выберите формат не меньше A2 или, оставив лист A3, "
         "уменьшите количество размеров.",
         {"--set", elbowSector, "--set", table, "--set", "Количество размеров=64", "--set", "489=A2", "271"}},
        // Drawn by the tee's own builder.
        {"a tee's pipe on A4",
         {"--set", teePipe, "--set", table, "--set", "Количество размеров=24", "--set", "354=A4", "252"},
         "Чертеж не помещается на листе A4. Выберите формат не меньше A3 или, оставив лист A4, уменьшите количество "
         "размеров.",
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

// ---- No line of a view through a table

// Each line or arrowhead of the drawing's views that runs into a table (more than a tenth of a
// millimetre inside its box), and each text of another object printed over one: the shop reads a
// value crossed by the pattern's edge, or a hole's outline for a rule of the table.
std::vector<std::string> throughTables(const legible::SavedDrawing& d) {
    constexpr double inside = 0.1;
    std::vector<std::string> faults;
    for (const legible::Placed& table : d.placed) {
        if (table.kind != "table") continue;
        const double lo[2] = {table.min.x + inside, table.min.y + inside}, hi[2] = {table.max.x - inside, table.max.y - inside};
        for (const auto* pieces : {&d.lines, &d.arrows})
            for (const legible::Piece& p : *pieces) {
                if (p.id == table.id || p.id == 0) continue;
                const double o[2] = {p.a.x, p.a.y}, run[2] = {p.b.x - p.a.x, p.b.y - p.a.y};
                if (pieceMeetsBox(o, run, lo, hi))
                    faults.push_back(p.kind + " #" + std::to_string(p.id) + " through table #" + std::to_string(table.id));
            }
        for (const legible::Text& t : d.texts) {
            if (t.id == table.id || t.id == 0) continue;
            double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
            for (const legible::Point& c : t.body) x0 = std::min(x0, c.x), y0 = std::min(y0, c.y), x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
            if (x0 < hi[0] && lo[0] < x1 && y0 < hi[1] && lo[1] < y1)
                faults.push_back("\"" + t.utf8() + "\" (" + t.kind + ") over table #" + std::to_string(table.id));
        }
    }
    return faults;
}

TEST(TableLayout, NoLineOrTextOfAViewRunsThroughATable) {
    testhost::TempFolder dir("tesmar-through-tables");
    // The main pipe of tee 3 at the counts its table breaks into blocks over the views (its hole and
    // its edges stood over them, the views moved down and the development left behind), and
    // patterns of every family whose tables are stacked round their views, at the most dimensions
    // their sheets hold with every number by its own dot.
    std::vector<legible::Session> sessions;
    for (int n : {65, 83})
        sessions.push_back(legible::drawingSession("253-main-" + std::to_string(n), {"301=Труба", "352=" + std::to_string(n)}, 253));
    sessions.push_back(legible::drawingSession("202-table-63-A3", {"351=Таблица", "359=63", "391=A3"}, 202));
    sessions.push_back(legible::drawingSession("215-A3-25", {"375=A3", "343=25"}, 215));
    sessions.push_back(legible::drawingSession("221-A3-32", {"328=32", "333=A3"}, 221));
    sessions.push_back(legible::drawingSession("274-sector-A3-29", {"301=Сектор конический поз.3", "380=A3", "357=29"}, 274));
    legible::runSessions(sessions, dir.path, 2, 240);
    hostsim::SimApplication app;
    for (const legible::Session& s : sessions) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.status, 0) << s.out << s.err;
        EXPECT_FALSE(s.drawings.empty());
        for (const fs::path& path : s.drawings) {
            std::string error;
            const legible::SavedDrawing d = legible::readSavedDrawing(app, path, &error);
            ASSERT_FALSE(d.path.empty()) << error;
            for (const std::string& fault : throughTables(d)) ADD_FAILURE() << path.filename() << ": " << fault;
        }
    }
}

// ---- Heights staggered past their arrows on a small sheet

// A half-sector's pattern is a few millimetres high on A4 (its cut a shallow bevel), its heights by
// chains close together. The margins of A4 give the elbow 1:40 or 1:25, where the heights' figures,
// too close to alternate over and under it, pile three rows high; the sheet's field holds the views at
// 1:10 or 1:15, where they stand side by side up to a count near twenty. Past that count A4 refuses the
// part and names A3, which then holds it with every text inside the frame and off the title block
// and the notes; at the count below, A4 holds it so.
TEST(TableLayout, PiledHeightsOfASmallPatternAreRefusedWhereTheyWouldLeaveTheFrame) {
    const struct {
        const char* name;
        int command;
        const char* part;
        const char* sheetKey;
        const char* countKey;
        int held, refused;  // on A4
    } cases[] = {
        {"271-half-1", 271, "Полусектор поз.1", "471", "345", 19, 20},
        {"271-half-2", 271, "Полусектор поз.2", "480", "363", 19, 20},
        {"274-half-1", 274, "Полусектор цилиндрический поз.1", "362", "355", 19, 20},
        {"274-half-2", 274, "Полусектор цилиндрический поз.2", "371", "356", 17, 18},
    };
    testhost::TempFolder dir("tesmar-piled-heights");
    std::vector<legible::Session> sessions;
    auto session = [&](const auto& c, const std::string& format, int count) {
        sessions.push_back(legible::drawingSession(
            std::string(c.name) + "-" + format + "-" + std::to_string(count),
            {std::string("Текущая деталь=") + c.part, std::string(c.sheetKey) + "=" + format,
             std::string(c.countKey) + "=" + std::to_string(count)},
            c.command));
    };
    for (const auto& c : cases) {
        session(c, "A4", c.held);
        session(c, "A4", c.refused);
        session(c, "A3", c.refused);
    }
    legible::runSessions(sessions, dir.path, 2, 240);
    hostsim::SimApplication app;
    for (const legible::Session& s : sessions) {
        SCOPED_TRACE(legible::replay(s));
        EXPECT_FALSE(s.timedOut);
        const bool refused = s.name.find("-A4-") != std::string::npos &&
                             std::any_of(std::begin(cases), std::end(cases), [&](const auto& c) {
                                 return s.name == std::string(c.name) + "-A4-" + std::to_string(c.refused);
                             });
        if (refused) {
            EXPECT_EQ(s.status, 6) << s.err;
            EXPECT_NE(s.err.find("Чертеж не помещается на листе A4. Выберите формат не меньше A3"), std::string::npos)
                << s.err;
            EXPECT_TRUE(s.drawings.empty());
            continue;
        }
        ASSERT_EQ(s.status, 0) << s.err;
        EXPECT_FALSE(s.drawings.empty());
        for (const fs::path& path : s.drawings) {
            std::string error;
            const legible::SavedDrawing d = legible::readSavedDrawing(app, path, &error);
            ASSERT_FALSE(d.path.empty()) << error;
            for (const auto& check : {legible::textsOutsideFrame, legible::textsOverTitleBlock, legible::textsOverEachOther})
                for (const legible::Fault& f : check(d)) ADD_FAILURE() << path.filename() << ": " << f.check << ": " << f.what;
        }
    }
}

// ---- Refusals that say what builds

// A refusal's message, and what following it is: the entries made again, and the message of the
// refusal that then comes, where one does (a fitting of several parts, mended one way at a time).
TEST(TableLayout, EveryRefusalNamesAFormatOrAWayThatThenBuilds) {
    const std::vector<std::string> drawingOnly{"--set", "Модель=0", "--set", "Контур DXF=0"};
    const std::vector<std::string> elbow{"--set", "338=1", "--set", "340=ТМ.01.001", "--set", "329=X", "--set", "339=0",
                                         "--set", "307=3.846239203611639"};
    // A reducing elbow, each part at 200 points shown in turn: the first half-sector with 200 sizes on
    // `format`, the second half-sector's and the sectors' counts as given.
    auto reducing = [](const char* secondCount, const char* sectorsCount, const char* format) {
        return std::vector<std::string>{"--set", "Текущая деталь=Полусектор цилиндрический поз.1", "--set", "319=200",
                                        "--set", "355=200", "--set", std::string("362=") + format,
                                        "--set", "Текущая деталь=Полусектор цилиндрический поз.2", "--set", "324=200",
                                        "--set", std::string("356=") + secondCount,
                                        "--set", "Текущая деталь=Сектор конический поз.3", "--set", "327=200",
                                        "--set", std::string("357=") + sectorsCount, "274"};
    };
    const std::vector<std::string> multiplied{"--set", "301=Патрубок левый", "--set", "371=9", "--set", "355=100",
                                              "--set", "318=36", "--set", "355=275"};
    auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Step {
        std::vector<std::string> args;
        std::string message;  // empty: the run builds
    };
    const struct {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        // The formats tried keep the sheet's multiplicity: A0 alone does not hold what A0x9 does.
        {"tee 1's left pipe on A5x9",
         {{with(multiplied, {"--set", "370=A5", "251"}),
           "Деталь «Патрубок левый». Чертеж не помещается на листе A5x9. Выберите формат не меньше A0x9 или, оставив "
           "лист A5x9, уменьшите количество размеров."},
          {with(multiplied, {"--set", "370=A0", "251"}), ""}}},
        // Tee 2's pipes share a name: each is named as the panel lists it.
        {"tee 2's second pipe on A4",
         {{{"--set", "Текущая деталь=Патрубок 2", "--set", "345=Таблица", "--set", "348=24", "--set", "363=A4", "252"},
           "Деталь «Патрубок 2». Чертеж не помещается на листе A4. Выберите формат не меньше A3 или, оставив лист A4, "
           "уменьшите количество размеров."},
          {{"--set", "Текущая деталь=Патрубок 2", "--set", "345=Таблица", "--set", "348=24", "--set", "363=A3", "252"}, ""}}},
        // A pipe 100 m long: its three heights a couple of millimetres apart on A0, where they stand over
        // the pattern and on a shelf, and closer on any smaller sheet; its table keeps A3, the numbers of
        // its crowded dots set out on leaders.
        {"a pipe only A0 holds with chains",
         {{{"--set", "385=100000", "--set", "359=3", "205"},
           "Чертеж не помещается на листе A3. Выберите формат не меньше A0 или, оставив лист A3, выберите способ "
           "построения размеров «Таблица»."},
          {{"--set", "385=100000", "--set", "359=3", "--set", "351=Таблица", "205"}, ""}}},
        // Every part that does not fit is named; one that no format holds is named alone, first.
        {"an elbow whose sector no format holds",
         {{with(elbow, {"271"}),
           "Деталь «Сектор». Чертеж не помещается на листе A3 и ни на одном формате до A0. Уменьшите количество "
           "размеров и выберите формат не меньше A1."},
          {with(elbow, {"--set", "305=Сектор поз.3", "--set", "Количество размеров=3", "--set", "489=A1", "271"}),
           "Деталь «Полусектор 1». Чертеж не помещается на листе A3. Выберите формат не меньше A0 или, оставив лист A3, "
           "уменьшите количество размеров. Деталь «Полусектор 2». Чертеж не помещается на листе A3. "
           "Выберите формат не меньше A0 или, оставив лист A3, уменьшите количество размеров."},
          {with(elbow, {"--set", "305=Полусектор поз.1", "--set", "471=A0", "--set", "305=Полусектор поз.2", "--set",
                        "480=A0", "--set", "305=Сектор поз.3", "--set", "Количество размеров=3", "--set", "489=A1", "271"}),
           ""}}},
        // Every part of a reducing elbow at 200 points: the first half-sector a format holds, the second
        // none, told alone (the message starts with it) and before the others; with its count down, each
        // part with the format that holds it, the sectors on A1 (their crowded numbers on leaders); with
        // the sectors' count down too, the first half-sector's format.
        {"a reducing elbow whose parts no format holds, one after the other",
         {{reducing("200", "200", "A3"),
           "[Сообщение] Деталь «Полусектор 2». Чертеж не помещается на листе A3 и ни на одном формате до A0. Уменьшите "
           "количество размеров."},
          {reducing("3", "200", "A3"),
           "[Сообщение] Деталь «Полусектор 1». Чертеж не помещается на листе A3. Выберите формат не меньше A0 или, "
           "оставив лист A3, уменьшите количество размеров. Деталь «Сектор 1». Чертеж не помещается на листе A2. "
           "Выберите формат не меньше A1 или, оставив лист A2, уменьшите количество размеров."},
          {reducing("3", "3", "A3"),
           "[Сообщение] Деталь «Полусектор 1». Чертеж не помещается на листе A3. Выберите формат не меньше A0 или, "
           "оставив лист A3, уменьшите количество размеров."},
          {reducing("3", "3", "A0"), ""}}},
        // Small sheets: the views alone at the smallest scale run onto the notes; a cone's two tables
        // on a pattern a few millimetres long.
        {"a whole cone on A5", {{{"--set", "375=A5", "211"}, "Чертеж не помещается на листе A5. Выберите формат не меньше A4."},
                                {{"--set", "375=A4", "211"}, ""}}},
        {"a truncated cone on A5", {{{"--set", "375=A5", "212"}, "Чертеж не помещается на листе A5. Выберите формат не меньше A4."},
                                    {{"--set", "375=A4", "212"}, ""}}},
        {"an oblique cone's tables on A4",
         {{{"--set", "375=A4", "--set", "343=4", "215"},
           "Чертеж не помещается на листе A4. Выберите формат не меньше A3 или, оставив лист A4, выберите способ "
           "построения размеров «Не образмеривать кривую»."},
          {{"--set", "375=A3", "--set", "343=4", "215"}, ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.args.back() + " " + (step.message.empty() ? "builds" : "refused"));
            testhost::TempFolder dir("tesmar-refusal-followed");
            const ProcessResult r = runLibrary(dir.path, with(drawingOnly, step.args));
            if (step.message.empty()) {
                EXPECT_EQ(r.status, 0) << r.out << r.err;
                continue;
            }
            EXPECT_EQ(r.status, 6) << r.out << r.err;
            EXPECT_NE(r.err.find(step.message), std::string::npos) << r.err;
            EXPECT_TRUE(fs::is_empty(dir.path));
        }
    }
}

}  // namespace
