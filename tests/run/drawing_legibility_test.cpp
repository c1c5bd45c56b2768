// Every command's drawings, at the panel's defaults and in the cases that crowd a sheet most (many table
// points, a seam turned, a development low on paper), read as the shop reads the printed sheet: no text
// printed over another, a reference mark only with the note that explains it, the coordinate table's
// origin where its figures are measured from, every view's caption clear of the tables, and a table
// broken into blocks printed at one character height. Each family's sessions are played once; every check reads the
// same saved drawings.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/sim_application.h"
#include "common/temp_folder.h"
#include "support/saved_drawing.h"
#include "text.h"

namespace {

namespace fs = std::filesystem;

// A command's session: the defaults, or a few entries made otherwise.
struct SheetCase {
    std::string name;
    std::vector<std::string> sets;
    int command;
};

struct SheetFamily {
    const char* name;
    std::vector<SheetCase> cases;
};
void PrintTo(const SheetFamily& family, std::ostream* os) { *os << family.name; }

std::vector<SheetCase> atDefaults(std::initializer_list<int> commands) {
    std::vector<SheetCase> cases;
    for (int c : commands) cases.push_back({std::to_string(c), {}, c});
    return cases;
}

std::vector<SheetCase> operator+(std::vector<SheetCase> a, const std::vector<SheetCase>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const SheetFamily kSheetFamilies[] = {
    {"Cylindrical", atDefaults({201, 202, 203, 204, 205}) +
                        std::vector<SheetCase>{{"202-table-24", {"350=90", "351=Таблица", "359=24"}, 202},
                                               {"205-seam-270", {"Угол стыка B, град.=270"}, 205}}},
    {"Conical",
     atDefaults({211, 212, 213, 214, 215, 216}) +
         std::vector<SheetCase>{{"214-seam-270-24", {"Угол стыка B, град.=270", "Количество размеров=24"}, 214}}},
    {"TransitionalAndShaped", atDefaults({221, 222, 223, 231, 232, 233}) +
                                  std::vector<SheetCase>{{"221-24-A2", {"307=12", "328=24", "333=A2"}, 221}}},
    {"Tees",
     atDefaults({251, 252, 253, 254, 255}) +
         std::vector<SheetCase>{{"253-branch-table-24", {"301=Патрубок", "313=90", "349=Таблица", "351=24"}, 253}}},
    {"Elbows",
     atDefaults({271, 272, 273, 274}) +
         std::vector<SheetCase>{{"271-sector-table-24", {"305=Сектор поз.3", "326=90", "362=Таблица", "364=24"}, 271}}},
};

std::string sheetFamilyName(const ::testing::TestParamInfo<SheetFamily>& info) { return info.param.name; }

// ---- Checks over one drawing

// No two texts printed over each other: a figure, a point's number, an axis letter, a leader's text, a
// table's cell, the sheet's notes.
void expectTextsClear(const std::string& session, const legible::SavedDrawing& d) {
    for (size_t i = 0; i < d.texts.size(); ++i)
        for (size_t j = i + 1; j < d.texts.size(); ++j) {
            const legible::Text &a = d.texts[i], &b = d.texts[j];
            if (!legible::overlap(a, b)) continue;
            ADD_FAILURE() << session << ": " << d.path.filename().string() << ": \"" << a.utf8() << "\" (" << a.kind << " #" << a.id
                          << ") overprints \"" << b.utf8() << "\" (" << b.kind << " #" << b.id << ")";
        }
}

// A view's caption stands clear of every table: a table's rules touching it read as underlining it,
// and its name as a row of the table. Touching counts: the boxes keep half a millimetre apart.
void expectCaptionsOffTables(const legible::SavedDrawing& d) {
    constexpr double gap = 0.5;
    for (const legible::Placed& caption : d.placed) {
        if (caption.kind != "caption") continue;
        for (const legible::Placed& table : d.placed) {
            if (table.kind != "table") continue;
            const bool apart = caption.max.x + gap <= table.min.x || table.max.x + gap <= caption.min.x ||
                               caption.max.y + gap <= table.min.y || table.max.y + gap <= caption.min.y;
            EXPECT_TRUE(apart) << d.path.filename().string() << ": the caption \"" << hostsim::toUtf8(caption.view)
                               << "\" touches table #" << table.id;
        }
    }
}

// The blocks of one table (a view's tables with the same header column) print their figures at one
// character height: a block a size larger reads as another table.
void expectOneHeightPerTable(const legible::SavedDrawing& d) {
    std::map<std::pair<std::wstring, std::string>, std::set<double>> heights;  // (view, header) -> heights
    std::map<int, std::pair<std::wstring, std::string>> tableOf;
    for (const legible::Placed& table : d.placed) {
        if (table.kind != "table") continue;
        const nlohmann::json* object = d.object(table.id);
        if (!object) continue;
        std::string header;
        for (const auto& cell : object->value("cells", nlohmann::json::array()))
            if (cell.value("column", -1) == 0 && cell.contains("text")) header += cell.at("text").dump() + "|";
        tableOf[table.id] = {table.view, header};
    }
    for (const legible::Text& t : d.texts)
        if (const auto it = tableOf.find(t.id); it != tableOf.end()) heights[it->second].insert(std::round(t.height * 1000));
    for (const auto& [table, sizes] : heights)
        EXPECT_EQ(sizes.size(), 1u) << d.path.filename().string() << ": a table whose header reads " << table.second
                                    << " is printed at " << sizes.size() << " heights";
}

bool dimensionOrLeader(const std::string& kind) {
    return kind.find("Dimension") != std::string::npos || kind == "leader";
}

// A size marked "*" is one for reference only, and the note "*Размеры для справок." says so: the note stands
// on the sheet exactly when some size or the thickness carries the mark.
void expectReferenceNoteWithMarks(const legible::SavedDrawing& d) {
    bool marked = false;
    for (const legible::Text& t : d.texts)
        if (dimensionOrLeader(t.kind) && t.text.find(L'*') != std::wstring::npos) marked = true;
    const std::string notes = d.content.at("techRequirements").at("text").dump();
    const bool note = notes.find("*Размеры для справок.") != std::string::npos;
    EXPECT_EQ(marked, note) << d.path.filename().string()
                            << (marked ? ": a size marked \"*\" without the note"
                                       : ": the note without a size marked \"*\"");
}

// ---- The tee's branch pipe (the drawing "Патрубок" of 253)

const nlohmann::json* viewNamed(const legible::SavedDrawing& d, const std::string& name) {
    for (const auto& view : d.content.at("views"))
        if (view.at("name") == name) return &view;
    return nullptr;
}

// A label's one text, as a point's number or an axis letter is written.
std::string labelText(const nlohmann::json& object) {
    const auto& text = object.at("texts").at("text");
    if (text.is_string()) return text;
    std::string all;
    for (const auto& row : text.at("rows")) {
        all += row.value("text", "");
        for (const auto& piece : row.value("pieces", nlohmann::json::array())) all += piece.value("text", "");
    }
    return all;
}

// In table mode the branch's table is measured from the strip's top left corner (0, T), x to the
// right and y down: the x arrow's point 5 mm over that corner with its leader 12 mm long and the
// letter at 15 mm, 3.75 mm over the edge; the y arrow 5 mm left of it, 12 mm down, its letter at
// 17 mm. Here T = 600 at 1:10, so a paper millimetre is 10 of the view's.
void expectBranchTableOriginAtTopCorner(const legible::SavedDrawing& d) {
    const nlohmann::json* dev = viewNamed(d, "Развертка");
    ASSERT_NE(dev, nullptr);
    ASSERT_DOUBLE_EQ(dev->at("scale").get<double>(), 0.1);
    auto near = [](const nlohmann::json& values, double x, double y) {
        return std::abs(values.value("X", 1e300) - x) < 1e-9 && std::abs(values.value("Y", 1e300) - y) < 1e-9;
    };
    auto leaderTo = [&](double x, double y, double tx, double ty) {
        for (const auto& o : dev->at("objects"))
            if (o.at("kind") == "leader" && near(o.at("values"), x, y) && o.at("branches").size() == 1 &&
                std::abs(o.at("branches")[0].at("x").get<double>() - tx) < 1e-9 &&
                std::abs(o.at("branches")[0].at("y").get<double>() - ty) < 1e-9)
                return true;
        return false;
    };
    auto has = [&](const char* kind, double x, double y, const char* text = nullptr) {
        for (const auto& o : dev->at("objects"))
            if (o.at("kind") == kind && near(o.at("values"), x, y) && (!text || labelText(o) == text)) return true;
        return false;
    };
    EXPECT_TRUE(has("point", 0, 650)) << "the x arrow's point";
    EXPECT_TRUE(leaderTo(0, 650, 120, 650)) << "the x arrow";
    EXPECT_TRUE(has("label", 150, 637.5, "x"));
    EXPECT_TRUE(has("point", -50, 600)) << "the y arrow's point";
    EXPECT_TRUE(leaderTo(-50, 600, -50, 480)) << "the y arrow";
    EXPECT_TRUE(has("label", -50, 430, "y"));
    for (const auto& o : dev->at("objects"))
        if (o.at("kind") == "leader" && o.at("values").value("Variant", 0.0) == 2.0) {
            EXPECT_GE(o.at("values").at("Y").get<double>(), 600.0) << "an arrow under the pattern: " << o.dump();
        }
}

// The branch's sizes in the chain of heights are sizes to work to: none is marked for reference,
// and (the stock not ordered by its thickness) the note is not written either.
void expectBranchSizesToWorkTo(const legible::SavedDrawing& d) {
    int sizes = 0;
    for (const legible::Text& t : d.texts) {
        if (t.kind.find("Dimension") == std::string::npos) continue;
        ++sizes;
        EXPECT_EQ(t.text.find(L'*'), std::wstring::npos) << t.utf8();
    }
    EXPECT_GT(sizes, 10) << "the heights of the chain";
    EXPECT_EQ(d.content.at("techRequirements").at("text").dump().find("*Размеры для справок."), std::string::npos);
}

// ---- The runs

class EveryDrawing : public ::testing::TestWithParam<SheetFamily> {};

TEST_P(EveryDrawing, ReadsClearly) {
    testhost::TempFolder dir("tesmar-legibility");
    std::vector<legible::Session> sessions;
    for (const SheetCase& c : GetParam().cases) {
        legible::Session s;
        s.name = c.name;
        s.args = {"--set", "Модель=0", "--set", "Контур DXF=0"};
        for (const std::string& set : c.sets) s.args.insert(s.args.end(), {"--set", set});
        s.args.push_back(std::to_string(c.command));
        sessions.push_back(s);
    }
    legible::runSessions(sessions, dir.path, 2, 240);

    hostsim::SimApplication app;
    for (const legible::Session& s : sessions) {
        SCOPED_TRACE(s.name);
        EXPECT_FALSE(s.timedOut);
        EXPECT_EQ(s.status, 0) << s.err;
        if (s.timedOut || s.status != 0) continue;
        EXPECT_FALSE(s.drawings.empty()) << "no drawing saved";
        for (const fs::path& path : s.drawings) {
            std::string error;
            const legible::SavedDrawing d = legible::readSavedDrawing(app, path, &error);
            ASSERT_FALSE(d.path.empty()) << path << ": " << error;
            expectTextsClear(s.name, d);
            expectReferenceNoteWithMarks(d);
            expectCaptionsOffTables(d);
            expectOneHeightPerTable(d);
            const bool branch = path.filename() == "Патрубок.zdr";
            if (s.name == "253" && branch) expectBranchSizesToWorkTo(d);
            if (s.name == "253-branch-table-24" && branch) expectBranchTableOriginAtTopCorner(d);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Families, EveryDrawing, ::testing::ValuesIn(kSheetFamilies), sheetFamilyName);

}  // namespace
