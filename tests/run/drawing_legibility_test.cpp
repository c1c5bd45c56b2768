// Every command's drawings, at the panel's defaults, in the cases that crowd a sheet most, and over a stress
// table of the counts and sheets a user picks (every part of every command with a pattern at 48 points and
// dimensions, seam 90, in a table, on A3, and at 24 with the seam at 270 on the panel's own sheet), read as
// the shop reads the printed sheet: every text inside the frame and off the title block, none printed over
// another, two numbers side by side at least half a digit apart, no number or letter crossed by a line but
// its own, each axis letter by its own arrow, each figure on or beside its own dimension line, a reference
// mark only with the note that explains it, the coordinate table's origin where its figures are measured
// from, every view's caption clear of the tables, and a table broken into blocks printed at one character
// height. Each family's sessions are played once, two at a time; every check reads the same saved drawings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "app/sim_application.h"
#include "drawing/drawing_document.h"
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

// ---- The stress table: the counts and sheets a user picks

// What a part's panel offers to change on its sheet: the sheet's format (its control id, the caption
// standing on two controls), the seam's angle, the number of dimensions along the curves and the table
// in their place.
struct Offers {
    int format;
    bool seam = false, dimensions = false, table = false;
};
constexpr Offers kFull(int format) { return {format, true, true, true}; }

// A part of the fitting: the item picked in the component list (none for a single part).
struct Part {
    const char* item;
    Offers offers;
};

// A part's entries: crowded, 48 points and as many dimensions, the seam at 90, in a table where one is
// offered, on A3; or 24 points and dimensions, the seam at 270, on the panel's own sheet and dimensioning.
std::vector<std::string> partEntries(const Part& part, bool crowded) {
    std::vector<std::string> sets;
    if (part.item) sets.push_back(std::string("Текущая деталь=") + part.item);
    const std::string points = crowded ? "48" : "24";
    // The method first: choosing it sets the count back to the panel's.
    if (crowded && part.offers.table) sets.push_back("Способ построения размеров=Таблица");
    sets.push_back("Точность построения=" + points);
    if (part.offers.dimensions) sets.push_back("Количество размеров=" + points);
    if (part.offers.seam) sets.push_back(crowded ? "Угол стыка B, град.=90" : "Угол стыка B, град.=270");
    if (crowded) sets.push_back(std::to_string(part.offers.format) + "=A3");
    return sets;
}

// Two sessions of a command, every part of it crowded in one and at 24 points in the other.
std::vector<SheetCase> stressed(int command, std::initializer_list<Part> parts) {
    std::vector<SheetCase> cases;
    for (bool crowded : {true, false}) {
        SheetCase c{std::to_string(command) + (crowded ? "-48-seam-90-table-A3" : "-24-seam-270"), {}, command};
        for (const Part& part : parts) {
            const std::vector<std::string> sets = partEntries(part, crowded);
            c.sets.insert(c.sets.end(), sets.begin(), sets.end());
        }
        cases.push_back(c);
    }
    return cases;
}
std::vector<SheetCase> stressed(int command, Offers offers) { return stressed(command, {Part{nullptr, offers}}); }

const SheetFamily kSheetFamilies[] = {
    {"Cylindrical", atDefaults({201, 202, 203, 204, 205}) +
                        std::vector<SheetCase>{{"202-table-24", {"350=90", "351=Таблица", "359=24"}, 202},
                                               {"205-seam-270", {"Угол стыка B, град.=270"}, 205}}},
    {"CylindricalCrowded",
     stressed(202, kFull(391)) + stressed(203, kFull(391)) + stressed(204, kFull(391)) + stressed(205, kFull(391)) +
         std::vector<SheetCase>{
             // A short pattern in a table, seam below 180: its two y arrows' offsets cross.
             {"203-seam-90-24-table", {"367=90", "368=24", "351=Таблица", "359=24"}, 203}}},
    {"Conical",
     atDefaults({211, 212, 213, 214, 215, 216}) +
         std::vector<SheetCase>{{"214-seam-270-24", {"Угол стыка B, град.=270", "Количество размеров=24"}, 214},
                                {"215-seam-90-24", {"Угол стыка B, град.=90", "Количество размеров=24"}, 215}}},
    {"ConicalCrowded",
     stressed(213, kFull(375)) + stressed(214, kFull(375)) + stressed(215, kFull(375)) + stressed(216, kFull(375)) +
         std::vector<SheetCase>{
             // The tables of 94 points on A3; numbers of a small pattern heaped; numbers run together.
             {"216-seam-90-48-A3", {"372=90", "373=48", "343=48", "375=A3"}, 216},
             {"214-seam-90-48-A3", {"354=90", "355=48", "343=48", "375=A3"}, 214},
             {"213-seam-270-48-A3", {"340=270", "341=48", "343=48", "375=A3"}, 213},
             {"215-seam-270-48", {"362=270", "363=48", "343=48"}, 215},
             // Numbers set off towards the apex, each over the next point's dot.
             {"213-426-200-400-24", {"336=426", "337=200", "338=400", "341=24", "343=24"}, 213},
             // Patterns drawn at 1:15 or 1:20 for their tables, the small end's origin a dozen
             // millimetres over the large end's: its y arrow reaches down to the large end's x arrow
             // (30), or the large end's curve runs under it (24, 270) or its own end's curve runs flat
             // over it (180).
             {"215-30-A3", {"375=A3", "343=30"}, 215},
             {"215-seam-180-48-A3", {"362=180", "343=48", "375=A3"}, 215},
             {"216-24-A3", {"343=24", "375=A3"}, 216},
             {"216-seam-270-48-A3", {"372=270", "373=48", "343=48", "375=A3"}, 216}}},
    {"TransitionalAndShaped", atDefaults({221, 222, 223, 231, 232, 233}) +
                                  std::vector<SheetCase>{{"221-24-A2", {"307=12", "328=24", "333=A2"}, 221}}},
    {"TransitionalAndShapedCrowded",
     stressed(221, Offers{333, false, true, false}) + stressed(223, Offers{333, false, true, false}) +
         stressed(231, Offers{350}) + stressed(232, Offers{350}) + stressed(233, Offers{350}) +
         stressed(222, {{"Патрубок левый", kFull(361)}, {"Патрубок переходный", kFull(370)}, {"Патрубок правый", kFull(379)}}) +
         std::vector<SheetCase>{
             {"223-24-dimensions-48-A2", {"307=24", "328=48", "333=A2"}, 223},
             {"221-offset-24-dimensions-48", {"305=60", "306=40", "307=24", "328=48"}, 221}}},
    {"Tees",
     atDefaults({251, 252, 253, 254, 255}) +
         std::vector<SheetCase>{{"253-branch-table-24", {"301=Патрубок", "313=90", "349=Таблица", "351=24"}, 253},
                                // The hole's twelve numbers inside it, the top ones crowded.
                                {"253-325-530", {"304=325", "305=530"}, 253}}},
    {"TeesCrowded",
     stressed(251, {{"Патрубок центральный", kFull(361)}, {"Патрубок левый", kFull(370)}, {"Патрубок правый", kFull(379)}}) +
         stressed(252, {{"Патрубок 1", kFull(354)}, {"Патрубок 2", kFull(363)}, {"Патрубок 3", kFull(372)}}) +
         stressed(253, {{"Патрубок", kFull(357)}, {"Труба", kFull(366)}}) +
         stressed(254, {{"Патрубок левый", kFull(353)}, {"Патрубок правый", kFull(362)}}) +
         stressed(255, {{"Ствол", kFull(356)}, {"Ответвление", kFull(365)}}) +
         std::vector<SheetCase>{
             {"252-pipe-1-48", {"Текущая деталь=Патрубок 1", "Точность построения=48", "Количество размеров=48"}, 252}}},
    {"Elbows",
     atDefaults({271, 272, 273, 274}) +
         std::vector<SheetCase>{{"271-sector-table-24", {"305=Сектор поз.3", "326=90", "362=Таблица", "364=24"}, 271},
                                {"274-five-sectors-24",
                                 {"Количество секторов, поз.3=5", "Текущая деталь=Сектор конический поз.3",
                                  "Количество размеров=24"},
                                 274}}},
    {"ElbowsCrowded",
     stressed(271, {{"Полусектор поз.1", kFull(471)}, {"Полусектор поз.2", kFull(480)}, {"Сектор поз.3", kFull(489)}}) +
         stressed(272, {{"Полусектор поз.1", Offers{471}}, {"Полусектор поз.2", Offers{480}}, {"Сектор поз.3", Offers{489}}}) +
         stressed(273, {{"Полусектор поз.1", Offers{471}}, {"Полусектор поз.2", Offers{480}}, {"Сектор поз.3", Offers{489}}}) +
         stressed(274, {{"Полусектор цилиндрический поз.1", kFull(362)},
                        {"Полусектор цилиндрический поз.2", kFull(371)},
                        {"Сектор конический поз.3", kFull(380)}})},
};

std::string sheetFamilyName(const ::testing::TestParamInfo<SheetFamily>& info) { return info.param.name; }

// ---- Checks over one drawing, besides those every drawing's reader makes (support/saved_drawing.h)

// A view's caption stands clear of every table: a table's rules touching it read as underlining it,
// and its name as a row of the table. Touching counts: the boxes keep half a millimetre apart.
std::vector<legible::Fault> captionsOnTables(const legible::SavedDrawing& d) {
    constexpr double gap = 0.5;
    std::vector<legible::Fault> faults;
    for (const legible::Placed& caption : d.placed) {
        if (caption.kind != "caption") continue;
        for (const legible::Placed& table : d.placed) {
            if (table.kind != "table") continue;
            const bool apart = caption.max.x + gap <= table.min.x || table.max.x + gap <= caption.min.x ||
                               caption.max.y + gap <= table.min.y || table.max.y + gap <= caption.min.y;
            if (!apart)
                faults.push_back({"caption-on-table", "the caption \"" + hostsim::toUtf8(caption.view) + "\" touches table #" +
                                                          std::to_string(table.id)});
        }
    }
    return faults;
}

// The blocks of one table (a view's tables with the same header column) print their figures at one
// character height: a block a size larger reads as another table.
std::vector<legible::Fault> tablesOfSeveralHeights(const legible::SavedDrawing& d) {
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
    std::vector<legible::Fault> faults;
    for (const auto& [table, sizes] : heights)
        if (sizes.size() != 1)
            faults.push_back({"table-heights", "a table whose header reads " + table.second + " is printed at " +
                                                   std::to_string(sizes.size()) + " heights"});
    return faults;
}

bool dimensionOrLeader(const std::string& kind) {
    return kind.find("Dimension") != std::string::npos || kind == "leader";
}

// A size marked "*" is one for reference only, and the note "*Размеры для справок." says so: the note stands
// on the sheet exactly when some size or the thickness carries the mark.
std::vector<legible::Fault> referenceNoteAmiss(const legible::SavedDrawing& d) {
    bool marked = false;
    for (const legible::Text& t : d.texts)
        if (dimensionOrLeader(t.kind) && t.text.find(L'*') != std::wstring::npos) marked = true;
    const std::string notes = d.content.at("techRequirements").at("text").dump();
    const bool note = notes.find("*Размеры для справок.") != std::string::npos;
    if (marked == note) return {};
    return {{"reference-note", marked ? "a size marked \"*\" without the note" : "the note without a size marked \"*\""}};
}

// Everything a reader of the sheet checks, over one drawing.
std::vector<legible::Fault> everyFault(const legible::SavedDrawing& d) {
    std::vector<legible::Fault> all;
    for (std::vector<legible::Fault> found :
         {legible::textsOutsideFrame(d), legible::textsOverTitleBlock(d), legible::textsOverEachOther(d),
          legible::numbersRunTogether(d), legible::crossedTexts(d), legible::axisLettersByWrongArrows(d),
          legible::figuresOffTheirLines(d), legible::numbersByOtherPoints(d), captionsOnTables(d), tablesOfSeveralHeights(d), referenceNoteAmiss(d)})
        all.insert(all.end(), found.begin(), found.end());
    return all;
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

// ---- The count sweeps: as a user raises the number of dimensions on a sheet

// One part of a command whose tables or chains grow with the count, on one sheet: the entries that
// choose the part, its dimensioning and its sheet, the count's control, and whether the part offers
// to leave its curves unsized (the views alone then take their own scale on the sheet).
struct CountSweep {
    const char* name;
    int command;
    std::vector<std::string> sets;
    std::string count;  // the count's control
    std::string format;  // the sheet's format control
    std::string sheet;
    bool viewsAlone = false;
    int least = 6;  // the smallest count the part's box takes
};

const std::string kTable = "Способ построения размеров=Таблица";
const std::string kNoSizes = "Способ построения размеров=Не образмеривать кривую";
const std::vector<int> kSweptCounts = {6, 9, 12, 15, 18, 24, 30, 36, 42, 48, 60, 80, 100};

struct SweepFamily {
    const char* name;
    std::vector<CountSweep> sweeps;
};
void PrintTo(const SweepFamily& family, std::ostream* os) { *os << family.name; }

const SweepFamily kSweepFamilies[] = {
    {"Cylindrical",
     {{"202-chains-A3", 202, {}, "359", "391", "A3", true},
      {"202-chains-A4", 202, {}, "359", "391", "A4", true},
      {"202-table-A3", 202, {kTable}, "359", "391", "A3", true},
      {"202-table-A4", 202, {kTable}, "359", "391", "A4", true},
      {"203-table-A3", 203, {kTable}, "359", "391", "A3", true},
      {"204-chains-A3", 204, {}, "359", "391", "A3", true},
      {"205-chains-A3", 205, {}, "359", "391", "A3", true},
      {"205-table-A4", 205, {kTable}, "359", "391", "A4", true}}},
    {"ConicalAndTransitional",
     {{"213-table-A4", 213, {}, "343", "375", "A4", true},
      {"215-table-A3", 215, {}, "343", "375", "A3", true},
      {"216-table-A3", 216, {}, "343", "375", "A3", true},
      {"221-A3", 221, {}, "328", "333", "A3"},
      {"223-A4", 223, {}, "328", "333", "A4"}}},
    {"TeesAndElbows",
     {{"252-pipe-1-table-A3", 252, {"Текущая деталь=Патрубок 1", kTable}, "347", "354", "A3"},
      {"253-branch-A4", 253, {"Текущая деталь=Патрубок"}, "351", "357", "A4"},
      {"255-trunk-A3", 255, {"Текущая деталь=Ствол"}, "350", "356", "A3", false, 9},
      {"271-sector-table-A3", 271, {"Текущая деталь=Сектор поз.3", kTable}, "Количество размеров", "489", "A3"},
      {"274-sector-A3", 274, {"Текущая деталь=Сектор конический поз.3"}, "Количество размеров", "380", "A3"}}},
};

std::string sweepFamilyName(const ::testing::TestParamInfo<SweepFamily>& info) { return info.param.name; }

// The smallest scale the session's drawings are drawn at (the views' scale of each), none when it
// saved none.
std::optional<double> smallestScale(hostsim::SimApplication& app, const legible::Session& s,
                                    std::vector<legible::Fault>* outside) {
    std::optional<double> smallest;
    for (const fs::path& path : s.drawings) {
        std::string error;
        const legible::SavedDrawing d = legible::readSavedDrawing(app, path, &error);
        if (d.path.empty()) {
            ADD_FAILURE() << path << ": " << error;
            continue;
        }
        for (const auto& view : d.content.at("views")) {
            const double m = view.at("scale").get<double>();
            smallest = smallest ? std::min(*smallest, m) : m;
        }
        for (std::vector<legible::Fault> found : {legible::textsOutsideFrame(d), legible::textsOverTitleBlock(d)}) {
            for (legible::Fault& f : found) {
                f.what = path.filename().string() + ": " + f.what;
                outside->push_back(f);
            }
        }
    }
    return smallest;
}

// The format a sheet refusal asks for ("…не меньше A2."), empty when it asks for fewer sizes.
std::string formatAskedFor(const std::string& message) {
    const std::string asks = "Выберите формат не меньше ";
    const size_t at = message.find(asks);
    return at == std::string::npos ? std::string() : message.substr(at + asks.size(), 2);
}

class CountSweeps : public ::testing::TestWithParam<SweepFamily> {};

// As the count rises on one sheet, the views keep at least half the size they take alone; their scale
// never rises again, and a count once refused stays refused; a refusal names the format that holds
// the drawing (that format then builds it) or, past A0, asks for fewer sizes; and no text of any
// drawing saved lies past the frame or on the title block.
TEST_P(CountSweeps, ScaleFallsToItsFloorAndTheRefusalHolds) {
    testhost::TempFolder dir("tesmar-count-sweeps");
    std::vector<legible::Session> sessions;
    for (const CountSweep& sweep : GetParam().sweeps) {
        std::vector<std::string> sets = sweep.sets;
        sets.push_back(sweep.format + "=" + sweep.sheet);
        for (int swept : kSweptCounts) {
            const int n = std::max(swept, sweep.least);
            std::vector<std::string> counted = sets;
            counted.push_back(sweep.count + "=" + std::to_string(n));
            sessions.push_back(legible::drawingSession(std::string(sweep.name) + "-" + std::to_string(n), counted,
                                                       sweep.command));
        }
        if (sweep.viewsAlone) {
            sets.push_back(kNoSizes);
            sessions.push_back(legible::drawingSession(std::string(sweep.name) + "-alone", sets, sweep.command));
        }
    }
    legible::runSessions(sessions, dir.path, 2, 240);

    hostsim::SimApplication app;
    std::vector<legible::Session> onTheFormatNamed;
    size_t next = 0;
    for (const CountSweep& sweep : GetParam().sweeps) {
        SCOPED_TRACE(sweep.name);
        std::optional<double> before, alone;
        bool refused = false;
        const size_t first = next;
        if (sweep.viewsAlone) {
            const legible::Session& s = sessions[first + kSweptCounts.size()];
            std::vector<legible::Fault> outside;
            EXPECT_EQ(s.status, 0) << s.out << s.err;
            alone = smallestScale(app, s, &outside);
        }
        for (int swept : kSweptCounts) {
            const int n = std::max(swept, sweep.least);
            const legible::Session& s = sessions[next++];
            SCOPED_TRACE(s.name);
            EXPECT_FALSE(s.timedOut);
            if (s.status == 6) {
                EXPECT_TRUE(s.drawings.empty());
                const std::string format = formatAskedFor(s.out);
                EXPECT_TRUE(!format.empty() || s.out.find("Уменьшите количество размеров.") != std::string::npos) << s.out;
                if (!refused && !format.empty()) {
                    // The first refusal's format holds the drawing.
                    std::vector<std::string> sets = sweep.sets;
                    sets.push_back(sweep.format + "=" + format);
                    sets.push_back(sweep.count + "=" + std::to_string(n));
                    onTheFormatNamed.push_back(legible::drawingSession(s.name + "-on-" + format, sets, sweep.command));
                }
                refused = true;
                continue;
            }
            ASSERT_EQ(s.status, 0) << s.out << s.err;
            EXPECT_FALSE(refused) << "drawn after a smaller count was refused";
            std::vector<legible::Fault> outside;
            const std::optional<double> m = smallestScale(app, s, &outside);
            for (const legible::Fault& f : outside) ADD_FAILURE() << f.check << ": " << f.what;
            ASSERT_TRUE(m);
            if (before) {
                EXPECT_LE(*m, *before * (1 + 1e-9)) << "a larger scale than at a smaller count";
            }
            if (alone) {
                EXPECT_GE(*m, *alone / 2 * (1 - 1e-9)) << "below half the views' own scale " << *alone;
            }
            before = m;
        }
        if (sweep.viewsAlone) ++next;
        // Each sweep builds at its first count, so that it shows the scale falling.
        EXPECT_EQ(sessions[first].status, 0) << sessions[first].name;
    }
    legible::runSessions(onTheFormatNamed, dir.path, 2, 240);
    for (const legible::Session& s : onTheFormatNamed) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.status, 0) << s.out << s.err;
        std::vector<legible::Fault> outside;
        smallestScale(app, s, &outside);
        for (const legible::Fault& f : outside) ADD_FAILURE() << f.check << ": " << f.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Families, CountSweeps, ::testing::ValuesIn(kSweepFamilies), sweepFamilyName);

// ---- The checks themselves, on sheets made by hand: each fault beside its sound counterpart

legible::Text levelText(int id, const std::string& kind, const std::wstring& text, double x, double y) {
    legible::Text t;
    t.id = id, t.kind = kind, t.text = text, t.height = 3.5;
    const double w = hostsim::pictureTextWidth(text, t.height);
    t.body = {legible::Point{x, y}, legible::Point{x + w, y}, legible::Point{x + w, y - t.height}, legible::Point{x, y - t.height}};
    return t;
}

size_t countOf(const std::vector<legible::Fault>& faults) { return faults.size(); }

TEST(LegibilityChecks, TellEachFaultFromASoundSheet) {
    legible::SavedDrawing d;
    d.frameMin = {20, 5}, d.frameMax = {415, 292};
    const double digit = hostsim::pictureTextWidth(L"0", 3.5);

    // A table's number past the frame's right edge; one inside it.
    d.texts = {levelText(1, "table", L"123", 412, 100), levelText(1, "table", L"123", 100, 100)};
    EXPECT_EQ(countOf(legible::textsOutsideFrame(d)), 1u);

    // A drawing's text in the title block; the block's own cell there.
    d.texts = {levelText(5, "label", L"12", 300, 260), levelText(0, "sheet", L"Сталь", 300, 280)};
    EXPECT_EQ(countOf(legible::textsOverTitleBlock(d)), 1u);

    // Two point numbers side by side: 0.3 mm apart read "7273"; a digit apart they read as two.
    const double w72 = hostsim::pictureTextWidth(L"72", 3.5);
    d.texts = {levelText(1, "label", L"72", 100, 50), levelText(2, "label", L"73", 100 + w72 + 0.3, 50.2)};
    EXPECT_EQ(countOf(legible::numbersRunTogether(d)), 1u);
    d.texts[1] = levelText(2, "label", L"73", 100 + w72 + digit, 50.2);
    EXPECT_EQ(countOf(legible::numbersRunTogether(d)), 0u);

    // A point's number with a size's extension line through it; its own point's marker, and a line
    // along its edge, do not count.
    d.texts = {levelText(10, "label", L"16", 100, 80)};
    d.companions[10] = {9};
    d.lines = {{9, "point", {101, 78}, {102, 78}}, {11, "lineDimension", {100, 70}, {100, 90}}};
    EXPECT_EQ(countOf(legible::crossedTexts(d)), 0u);
    d.lines.push_back({11, "lineDimension", {102, 70}, {102, 90}});
    EXPECT_EQ(countOf(legible::crossedTexts(d)), 1u);

    // Two y arrows down from (50, 150) and (60, 150): each letter beside its own, then swapped.
    nlohmann::json objects = nlohmann::json::array();
    for (int id : {20, 22}) objects.push_back({{"kind", "leader"}, {"id", id}});
    d.objects = {{20, &objects[0]}, {22, &objects[1]}};
    d.companions = {{21, {20}}, {23, {22}}};
    d.lines = {{20, "leader", {50, 150}, {50, 162}}, {22, "leader", {60, 150}, {60, 162}}};
    d.arrows = {{20, "leader", {50, 162}, {50, 159.5}}, {22, "leader", {60, 162}, {60, 159.5}}};
    d.texts = {levelText(21, "label", L"y1", 51, 160), levelText(23, "label", L"y2", 61, 160)};
    EXPECT_EQ(countOf(legible::axisLettersByWrongArrows(d)), 0u);
    d.texts = {levelText(21, "label", L"y1", 61, 160), levelText(23, "label", L"y2", 51, 160)};
    EXPECT_EQ(countOf(legible::axisLettersByWrongArrows(d)), 2u);

    // Point 12's number 4 mm over a row of dots 3 mm apart, those of 13 and 14 written without their
    // numbers, and an axis arrow's point 3 mm over 12's dot. Written from its dot to the right, the number
    // stands over 13's dot; centred on its own it reads as 12 (the arrow's point, nearer still, is no
    // point of the pattern); moved towards 14's dot, it is 14's.
    const double w12 = hostsim::pictureTextWidth(L"12", 3.5);
    auto numberOver = [&](double middle) {
        legible::Text t = levelText(41, "label", L"12", middle - w12 / 2, 96);
        t.view = L"Развертка";
        return std::vector<legible::Text>{t};
    };
    d.companions = {{41, {40}}, {51, {50, 49}}};
    d.placed.clear();
    for (const auto& [id, x, y] : {std::tuple{40, 100.0, 100.0}, {42, 103.0, 100.0}, {43, 106.0, 100.0}, {49, 100.0, 97.0}})
        d.placed.push_back({id, "point", L"Развертка", {x - 0.6, y - 0.6}, {x + 0.6, y + 0.6}});
    d.texts = numberOver(100 + w12 / 2);
    EXPECT_EQ(countOf(legible::numbersByOtherPoints(d)), 1u);
    d.texts = numberOver(100);
    EXPECT_EQ(countOf(legible::numbersByOtherPoints(d)), 0u);
    d.texts = numberOver(105);
    EXPECT_EQ(countOf(legible::numbersByOtherPoints(d)), 1u);

    // A length's figure over its line between the arrows, then strung 20 mm past them.
    d.companions.clear();
    d.lines = {{30, "lineDimension", {100, 200}, {140, 200}}};
    d.arrows = {{30, "lineDimension", {100, 200}, {102.5, 200}}, {30, "lineDimension", {140, 200}, {137.5, 200}}};
    const double w40 = hostsim::pictureTextWidth(L"40*", 3.5);
    d.texts = {levelText(30, "lineDimension", L"40*", 120 - w40 / 2, 199)};
    EXPECT_EQ(countOf(legible::figuresOffTheirLines(d)), 0u);
    d.texts = {levelText(30, "lineDimension", L"40*", 160, 199)};
    EXPECT_EQ(countOf(legible::figuresOffTheirLines(d)), 1u);

    // The figure of a short size on a shelf 10 mm under it, led from the middle of its own line; then
    // the same shelf with its leader stopping short of the line, and the figure off the shelf's end.
    d.lines = {{30, "lineDimension", {100, 200}, {104, 200}}, {30, "lineDimension", {102, 200}, {102, 210}},
               {30, "lineDimension", {102, 210}, {102 + w40 + 2, 210}}};
    d.arrows = {{30, "lineDimension", {100, 200}, {97.5, 200}}, {30, "lineDimension", {104, 200}, {106.5, 200}}};
    d.texts = {levelText(30, "lineDimension", L"40*", 103, 209)};
    EXPECT_EQ(countOf(legible::figuresOffTheirLines(d)), 0u);
    d.lines[1].a = {102, 203};
    EXPECT_EQ(countOf(legible::figuresOffTheirLines(d)), 1u);
    d.lines[1].a = {102, 200};
    d.texts = {levelText(30, "lineDimension", L"40*", 103 + w40, 209)};
    EXPECT_EQ(countOf(legible::figuresOffTheirLines(d)), 1u);
}

// Whether a refusal names a sheet format (A0 to A4).
bool namesAFormat(const std::string& message) {
    for (size_t at = message.find('A'); at != std::string::npos; at = message.find('A', at + 1))
        if (at + 1 < message.size() && message[at + 1] >= '0' && message[at + 1] <= '4') return true;
    return false;
}

// ---- Faults known today

// The faults the library still makes in these sessions, each named as the shop sees it: a session's faults
// of that check are listed and let pass. A row goes as soon as its fault is mended; the test says so when a
// row finds nothing left to excuse.
struct KnownFault {
    const char* session;
    const char* check;
    const char* fault;
};
const std::vector<KnownFault> kKnownFaults = {
    // Drawn at half the size its views take alone, the small pattern's y1 arrow runs into the large
    // end's curve and the x2 letter stands by it. No length of the y1 arrow leaves both letters a
    // place by their own arrows: the small end's origin stands 14 mm right of the large end's and
    // 12 mm over it, its curve falling steeply away at once, and the x2 arrow has the seam edge over
    // it, the large end's curve 5 mm under it and the y1 arrow 2 mm past its head.
    {"216-seam-90-48-A3", "axis-letter-by-wrong-arrow", "x2 beside the y1 arrow on a pattern at its floor scale"},
    {"216-seam-90-48-A3", "crossed-text", "y1 crossed by the large end's curve on a pattern at its floor scale"},
    // The same, less tight: at half its own size the small end's origin stands 13 mm right of the large
    // end's and 11 mm over it, and x2 has a place only 1.7 mm from the y1 arrow (3 from its own).
    {"215-48-seam-90-table-A3", "axis-letter-by-wrong-arrow", "x2 by the y1 arrow on a pattern at its floor scale"},
};

// ---- The runs

class EveryDrawing : public ::testing::TestWithParam<SheetFamily> {};

TEST_P(EveryDrawing, ReadsClearly) {
    testhost::TempFolder dir("tesmar-legibility");
    std::vector<legible::Session> sessions;
    for (const SheetCase& c : GetParam().cases) {
        sessions.push_back(legible::drawingSession(c.name, c.sets, c.command));
    }
    legible::runSessions(sessions, dir.path, 2, 240);

    hostsim::SimApplication app;
    for (const legible::Session& s : sessions) {
        SCOPED_TRACE(s.name);
        EXPECT_FALSE(s.timedOut);
        // A sheet that cannot hold the drawing at any standard scale is refused before any document, with
        // the format that would hold it named: nothing to read then.
        if (s.status == 6 && s.drawings.empty() && namesAFormat(s.out)) {
            std::cout << "[ refused  ] " << s.name << ": " << s.out;
            continue;
        }
        EXPECT_EQ(s.status, 0) << s.err;
        if (s.timedOut || s.status != 0) continue;
        EXPECT_FALSE(s.drawings.empty()) << "no drawing saved";
        // Every fault of the session by check, each with the drawing it is on.
        std::map<std::string, std::vector<std::string>> found;
        for (const fs::path& path : s.drawings) {
            std::string error;
            const legible::SavedDrawing d = legible::readSavedDrawing(app, path, &error);
            ASSERT_FALSE(d.path.empty()) << path << ": " << error;
            for (const legible::Fault& f : everyFault(d)) found[f.check].push_back(path.filename().string() + ": " + f.what);
            const bool branch = path.filename() == "Патрубок.zdr";
            if (s.name == "253" && branch) expectBranchSizesToWorkTo(d);
            if (s.name == "253-branch-table-24" && branch) expectBranchTableOriginAtTopCorner(d);
        }
        for (const KnownFault& known : kKnownFaults) {
            if (s.name != known.session) continue;
            const auto it = found.find(known.check);
            if (it == found.end()) {
                ADD_FAILURE() << s.name << ": no " << known.check << " fault is left (" << known.fault
                              << "): take its row out of the known faults";
                continue;
            }
            std::cout << "[ known    ] " << s.name << ": " << it->second.size() << " " << known.check << " (" << known.fault
                      << ")\n";
            for (const std::string& what : it->second) std::cout << "    " << what << "\n";
            found.erase(it);
        }
        for (const auto& [check, faults] : found)
            for (const std::string& what : faults) ADD_FAILURE() << s.name << ": " << check << ": " << what;
    }
}

INSTANTIATE_TEST_SUITE_P(Families, EveryDrawing, ::testing::ValuesIn(kSheetFamilies), sheetFamilyName);

// ---- A table of a few points on a pattern small on its sheet

// Patterns drawn small with a table of a few points: a cylinder cut at both ends on A4, its development
// some 12 to 19 mm long on paper, the length's extension line at the far end coming down where the x letter
// stands past its arrow; a cone cut by one plane, and one cut by two, their x arrow reaching over to the
// large end's arc at the far seam, the numbers of the far points by that arc (on A3: A4 is refused, its
// dots too close for their numbers). No axis letter is printed
// over another text, crossed by a line or by another arrow, and no text is crossed by an arc; the rest
// of such a crowded sheet is the plan's and the numbers'.
TEST(SmallPatterns, TableLettersAndNumbersStandOffThePatternsLines) {
    testhost::TempFolder dir("tesmar-small-patterns");
    std::vector<legible::Session> sessions{
        legible::drawingSession("203-D300-table-4-A4", {"391=A4", kTable, "Количество размеров=4", "363=300"}, 203),
        legible::drawingSession("213-seam-270-6-A3", {"340=270", "343=6", "375=A3"}, 213),
        legible::drawingSession("214-seam-180-8-A3", {"354=180", "343=8", "375=A3"}, 214)};
    legible::runSessions(sessions, dir.path, 2, 240);

    hostsim::SimApplication app;
    for (const legible::Session& s : sessions) {
        SCOPED_TRACE(s.name);
        ASSERT_EQ(s.status, 0) << s.out << s.err;
        ASSERT_EQ(s.drawings.size(), 1u);
        std::string error;
        const legible::SavedDrawing d = legible::readSavedDrawing(app, s.drawings.front(), &error);
        ASSERT_FALSE(d.path.empty()) << error;
        std::set<int> letters;
        for (const legible::Text& t : d.texts)
            if (t.kind == "label" && !t.text.empty() && (t.text[0] == L'x' || t.text[0] == L'y')) letters.insert(t.id);
        EXPECT_GE(letters.size(), 2u);
        for (const legible::Fault& f : everyFault(d)) {
            const bool onALetter = std::any_of(letters.begin(), letters.end(), [&](int id) {
                return f.what.find(fmt::format("#{})", id)) != std::string::npos;
            });
            if (onALetter || (f.check == "crossed-text" && f.what.find("crossed by arc") != std::string::npos))
                ADD_FAILURE() << f.check << ": " << f.what;
        }
    }
}

}  // namespace
