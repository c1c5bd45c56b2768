// Every command's drawings, at the panel's defaults, in the cases that crowd a sheet most, and over a stress
// table of the counts and sheets a user picks (every part of every command with a pattern at 48 points and
// dimensions, seam 90, in a table, on A3, and at 24 with the seam at 270 on the panel's own sheet), read as
// the shop reads the printed sheet: every text inside the frame and off the title block, none printed over
// another, two numbers side by side at least half a digit apart, no number or letter crossed by a line but
// its own, each axis letter by its own arrow, each figure on or beside its own dimension line, a reference
// mark only with the note that explains it, the coordinate table's origin where its figures are measured
// from, every view's caption clear of the tables, and a table broken into blocks printed at one character
// height. Each family's sessions are played once, two at a time; every check reads the same saved drawings.
//
// The count sweeps raise the number of dimensions of every part with chains or tables, on its panel's
// sheet and on A3 and A4, by chains and by a table where it offers both, until the sheet refuses it: the
// scale falls to its floor and no further, a refusal holds and names a format that builds. Every drawing
// they save, and every drawing of the stress table, goes through the whole-sheet check
// (legible::wholeSheetFaults), told as a census; its faults fail only under TESMAR_WHOLE_SHEET_STRICT=1 until
// legible::kWholeSheetFaultsFail is set. CI plays a stratified choice of the sweeps (each family's `ci`) at a
// few counts; TESMAR_FULL_SWEEP=1 plays every sweep at every count to 30, then every 5th. Both halve the
// counts between the last one drawn and the first refused down to the one just below the refusal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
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
                                  std::vector<SheetCase>{{"221-24-A2", {"307=12", "328=24", "333=A2"}, 221},
                                                         // Two dots half a millimetre apart on a round end
                                                         // a few millimetres long, both out on leaders.
                                                         {"221-3-A4", {"328=3", "333=A4"}, 221}}},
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

// A part whose tables or chains grow with the count: the item of the component list that shows it (none for
// a single part); its count's, sheet's and dimensioning method's controls (no method where the panel offers
// none); the sheet its panel starts on; whether it starts dimensioned by chains, a table offered beside
// them; and the smallest count its box takes.
struct SweptPart {
    const char* name;
    int command;
    const char* item;
    const char* count;
    const char* format;
    const char* method;
    const char* sheet;
    bool chains = false;
    int least = 3;
};

// One part swept on one sheet with one dimensioning: the entries that choose them, and whether the part
// offers to leave its curves unsized (a single part: the views alone then take their own scale on the sheet).
struct CountSweep {
    std::string name;
    int command;
    std::vector<std::string> sets;
    std::string count;
    std::string format;
    std::string sheet;
    bool viewsAlone = false;
    int least = 3;
};

const std::string kTable = "Способ построения размеров=Таблица";
const std::string kNoSizes = "Способ построения размеров=Не образмеривать кривую";

// Every part with chains or tables, by family; each swept on its panel's sheet and on A3 and A4, by chains
// and by a table where it offers both. `ci` names the sweeps CI plays: every family, sheet and dimensioning,
// the cases the sheet crowds first.
struct SweepFamily {
    const char* name;
    std::vector<SweptPart> parts;
    std::set<std::string> ci;
};
void PrintTo(const SweepFamily& family, std::ostream* os) { *os << family.name; }

const SweepFamily kSweepFamilies[] = {
    {"Cylindrical",
     {{"202", 202, nullptr, "359", "391", "351", "A3", true}, {"203", 203, nullptr, "359", "391", "351", "A3", true}},
     {"202-chains-A3", "202-chains-A4", "202-table-A3", "202-table-A4", "203-table-A3"}},
    {"RidgedAndInclinedCylinders",
     {{"204", 204, nullptr, "359", "391", "351", "A3", true}, {"205", 205, nullptr, "359", "391", "351", "A3", true}},
     {"204-chains-A3", "204-table-A3", "205-chains-A3", "205-table-A4"}},
    {"CutCones",
     {{"213", 213, nullptr, "343", "375", "342", "A2"}, {"214", 214, nullptr, "343", "375", "342", "A2"}},
     {"213-table-A3", "214-table-A2"}},
    {"ObliqueCones",
     {{"215", 215, nullptr, "343", "375", "342", "A2"}, {"216", 216, nullptr, "343", "375", "342", "A2"}},
     {"215-table-A3", "216-table-A2", "216-table-A3"}},
    {"Transitional",
     {{"221", 221, nullptr, "328", "333", "", "A3"},
      {"223", 223, nullptr, "328", "333", "", "A3"},
      {"222-left", 222, "Патрубок левый", "354", "361", "351", "A3", true},
      {"222-middle", 222, "Патрубок переходный", "355", "370", "352", "A3", true},
      {"222-right", 222, "Патрубок правый", "356", "379", "353", "A3", true}},
     {"221-A3", "223-A4", "222-left-table-A3", "222-middle-chains-A3"}},
    {"Tees",
     {{"251-centre", 251, "Патрубок центральный", "354", "361", "351", "A3", true},
      {"251-left", 251, "Патрубок левый", "355", "370", "352", "A3", true},
      {"251-right", 251, "Патрубок правый", "356", "379", "353", "A3", true},
      {"252-pipe-1", 252, "Патрубок 1", "347", "354", "344", "A3", true},
      {"252-pipe-2", 252, "Патрубок 2", "348", "363", "345", "A3", true},
      {"252-pipe-3", 252, "Патрубок 3", "349", "372", "346", "A3", true},
      {"253-branch", 253, "Патрубок", "351", "357", "349", "A3", true},
      {"253-main", 253, "Труба", "352", "366", "350", "A2", false, 6}},
     {"251-centre-chains-A3", "251-centre-table-A3", "252-pipe-1-table-A3", "253-branch-chains-A4", "253-main-table-A2"}},
    {"ConicalTees",
     {{"254-left", 254, "Патрубок левый", "347", "353", "345", "A2", false, 9},
      {"254-right", 254, "Патрубок правый", "348", "362", "346", "A2", false, 9},
      {"255-trunk", 255, "Ствол", "350", "356", "348", "A2", false, 9},
      {"255-branch", 255, "Ответвление", "351", "365", "349", "A2", false, 9}},
     {"254-left-table-A3", "255-trunk-table-A3"}},
    {"Elbows",
     {{"271-half-1", 271, "Полусектор поз.1", "345", "471", "344", "A3", true},
      {"271-half-2", 271, "Полусектор поз.2", "363", "480", "361", "A3", true},
      {"271-sector", 271, "Сектор поз.3", "364", "489", "362", "A3", true},
      {"274-half-1", 274, "Полусектор цилиндрический поз.1", "355", "362", "352", "A3", true},
      {"274-half-2", 274, "Полусектор цилиндрический поз.2", "356", "371", "353", "A3", true},
      {"274-sector", 274, "Сектор конический поз.3", "357", "380", "354", "A2"}},
     {"271-half-1-table-A3", "271-sector-table-A3", "274-sector-table-A2", "274-sector-table-A3"}},
};

std::string sweepFamilyName(const ::testing::TestParamInfo<SweepFamily>& info) { return info.param.name; }

// A part's sweeps: on each sheet, by chains and by a table where it offers both.
std::vector<CountSweep> sweepsOf(const SweptPart& part) {
    std::vector<CountSweep> sweeps;
    std::vector<std::string> sheets{part.sheet};
    for (const char* sheet : {"A3", "A4"})
        if (sheets.front() != sheet) sheets.push_back(sheet);
    const std::string method = part.method;
    std::vector<std::string> ways = part.chains ? std::vector<std::string>{"chains", "table"}
                                                : std::vector<std::string>{method.empty() ? "" : "table"};
    for (const std::string& way : ways)
        for (const std::string& sheet : sheets) {
            CountSweep sweep;
            sweep.name = std::string(part.name) + (way.empty() ? "" : "-" + way) + "-" + sheet;
            sweep.command = part.command;
            // The method first: choosing it sets the count back to the panel's.
            if (part.item) sweep.sets.push_back(std::string("Текущая деталь=") + part.item);
            if (part.chains && way == "table") sweep.sets.push_back(method + "=Таблица");
            sweep.sets.push_back(std::string(part.format) + "=" + sheet);
            sweep.count = part.count;
            sweep.format = part.format;
            sweep.sheet = sheet;
            sweep.viewsAlone = !part.item && !method.empty();
            sweep.least = part.least;
            sweeps.push_back(sweep);
        }
    return sweeps;
}

// The full sweep: TESMAR_FULL_SWEEP=1 plays every part's sweeps at every count to 30, then every 5th.
bool fullSweep() {
    const char* full = std::getenv("TESMAR_FULL_SWEEP");
    return full && std::string(full) == "1";
}

constexpr int kMostCount = 1000;  // the count's box takes no more

// The counts a sweep plays first, a round at a time until one is refused: by hand every count from the
// least to 30, then every 5th, six at a time; in CI the least, 12 and 30, then doubling. After the first
// refusal the counts between the last one drawn and it are halved down to the one just below it, the
// count that crowds the sheet most.
std::vector<std::vector<int>> roundsOf(const CountSweep& sweep, bool full) {
    std::vector<std::vector<int>> rounds;
    if (full) {
        std::vector<int> low;
        for (int n = sweep.least; n <= 30; ++n) low.push_back(n);
        rounds.push_back(low);
        std::vector<int> next;
        for (int n = 35; n <= kMostCount; n += 5) {
            next.push_back(n);
            if (next.size() == 6 || n + 5 > kMostCount) rounds.push_back(next), next.clear();
        }
    } else {
        rounds.push_back({sweep.least, std::max(12, sweep.least + 1), 30});
        rounds.push_back({60, 120});
        rounds.push_back({240, 480, kMostCount});
    }
    return rounds;
}

// The smallest scale the session's drawings are drawn at (the views' scale of each), none when it saved none;
// their texts past the frame or on the title block; and each drawing not read before (its bytes unlike any
// other's: the parts a sweep leaves at their defaults are drawn alike at every count) through the whole-sheet
// check.
std::optional<double> readSweptSession(hostsim::SimApplication& app, const legible::Session& s,
                                       std::vector<legible::Fault>* outside, legible::SheetCensus& census,
                                       std::set<std::string>& seen) {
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
        if (seen.insert(d.content.dump()).second) census.add(legible::replay(s), path.filename().string(), legible::wholeSheetFaults(d));
    }
    return smallest;
}

// The format a sheet refusal asks for ("…не меньше A2."), empty when it asks for fewer sizes.
std::string formatAskedFor(const std::string& message) {
    const std::string asks = "Выберите формат не меньше ";
    const size_t at = message.find(asks);
    return at == std::string::npos ? std::string() : message.substr(at + asks.size(), 2);
}

// Tells the census of the drawings read; each fault fails the test once the sheet is meant to be clean.
void tellCensus(const legible::SheetCensus& census) {
    std::cout << census.report();
    for (const std::string& line : census.failing()) ADD_FAILURE() << line;
}

// The largest standard scale below m (m where there is none).
double nextSmallerStandard(double m) {
    constexpr double kScales[] = {1.0 / 1000, 1.0 / 800, 1.0 / 500, 1.0 / 400, 1.0 / 200, 1.0 / 100, 1.0 / 75, 1.0 / 50,
                                  1.0 / 40,   1.0 / 25,  1.0 / 20,  1.0 / 15,  1.0 / 10,  1.0 / 5,   1.0 / 4,  1.0 / 2.5,
                                  1.0 / 2,    1.0};
    double smaller = m;
    for (double s : kScales)
        if (s < m * (1 - 1e-9)) smaller = s;
    return smaller;
}

class CountSweeps : public ::testing::TestWithParam<SweepFamily> {};

// As the count rises on one sheet, the views keep at least half the size they take alone; their scale
// never rises again, and a count once refused stays refused; a refusal names the format that holds the
// drawing (that format then builds it) or, past A0, the way of dimensioning that does; no text of any
// drawing saved lies past the frame or on the title block; and every drawing saved goes through the
// whole-sheet check.
TEST_P(CountSweeps, ScaleFallsToItsFloorAndTheRefusalHolds) {
    const bool full = fullSweep();
    std::vector<CountSweep> sweeps;
    for (const SweptPart& part : GetParam().parts)
        for (const CountSweep& sweep : sweepsOf(part))
            if (full || GetParam().ci.count(sweep.name)) sweeps.push_back(sweep);
    ASSERT_EQ(sweeps.size(), full ? sweeps.size() : GetParam().ci.size()) << "a sweep CI names is no part's";

    testhost::TempFolder dir("tesmar-count-sweeps");
    std::vector<legible::Session> sessions;  // every session played, in the order made
    std::vector<std::map<int, size_t>> at(sweeps.size());  // per sweep: count -> its session
    std::vector<std::optional<size_t>> alone(sweeps.size());
    auto sessionOf = [&](size_t i, int n) {
        std::vector<std::string> sets = sweeps[i].sets;
        sets.push_back(sweeps[i].count + "=" + std::to_string(n));
        return legible::drawingSession(sweeps[i].name + "-" + std::to_string(n), sets, sweeps[i].command);
    };
    // Plays the round's sessions together, a few at a time; a count of 0 is the views alone.
    auto play = [&](const std::vector<std::pair<size_t, int>>& round) {
        std::vector<legible::Session> batch;
        for (const auto& [i, n] : round) {
            if (n > 0) {
                batch.push_back(sessionOf(i, n));
                continue;
            }
            std::vector<std::string> sets = sweeps[i].sets;
            sets.push_back(kNoSizes);
            batch.push_back(legible::drawingSession(sweeps[i].name + "-alone", sets, sweeps[i].command));
        }
        legible::playSessions(batch, dir.path);
        for (size_t k = 0; k < round.size(); ++k) {
            const auto [i, n] = round[k];
            if (n > 0) at[i][n] = sessions.size();
            else alone[i] = sessions.size();
            sessions.push_back(std::move(batch[k]));
        }
    };
    // The first rounds, each sweep's until one of its counts is refused (or fails otherwise).
    std::vector<std::vector<std::vector<int>>> rounds;
    for (const CountSweep& sweep : sweeps) rounds.push_back(roundsOf(sweep, full));
    auto stopped = [&](size_t i) {
        for (const auto& [n, k] : at[i])
            if (sessions[k].status != 0) return true;
        return false;
    };
    for (size_t r = 0;; ++r) {
        std::vector<std::pair<size_t, int>> round;
        for (size_t i = 0; i < sweeps.size(); ++i) {
            if (r == 0 && sweeps[i].viewsAlone) round.push_back({i, 0});
            if (r < rounds[i].size() && !stopped(i))
                for (int n : rounds[i][r]) round.push_back({i, n});
        }
        if (round.empty()) break;
        play(round);
    }
    // Then the counts between the last drawn and the first refused, halved down to the one just below it.
    for (;;) {
        std::vector<std::pair<size_t, int>> round;
        for (size_t i = 0; i < sweeps.size(); ++i) {
            int drawn = 0, refused = 0;
            bool otherwise = false;  // a session ended neither drawn nor refused: told below, not halved further
            for (const auto& [n, k] : at[i]) {
                otherwise = otherwise || (sessions[k].status != 0 && sessions[k].status != 6);
                if (sessions[k].status == 6 && !refused) refused = n;
                if (sessions[k].status == 0 && !refused) drawn = n;
            }
            if (!otherwise && refused && drawn && refused - drawn > 1) round.push_back({i, (drawn + refused) / 2});
        }
        if (round.empty()) break;
        play(round);
    }

    hostsim::SimApplication app;
    legible::SheetCensus census;
    std::set<std::string> seen;
    std::vector<legible::Session> onTheFormatNamed;
    for (size_t i = 0; i < sweeps.size(); ++i) {
        const CountSweep& sweep = sweeps[i];
        SCOPED_TRACE(sweep.name);
        std::optional<double> before, aloneScale;
        bool refused = false;
        if (alone[i]) {
            const legible::Session& s = sessions[*alone[i]];
            std::vector<legible::Fault> outside;
            EXPECT_EQ(s.status, 0) << s.out << s.err;
            aloneScale = readSweptSession(app, s, &outside, census, seen);
        }
        for (const auto& [n, k] : at[i]) {
            const legible::Session& s = sessions[k];
            SCOPED_TRACE(s.name);
            EXPECT_FALSE(s.timedOut);
            if (s.status == 6) {
                EXPECT_TRUE(s.drawings.empty());
                const std::string format = formatAskedFor(s.err);
                EXPECT_TRUE(!format.empty() || s.err.find("ни на одном формате до A0") != std::string::npos) << s.err;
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
            const std::optional<double> m = readSweptSession(app, s, &outside, census, seen);
            for (const legible::Fault& f : outside) ADD_FAILURE() << f.check << ": " << f.what;
            ASSERT_TRUE(m);
            if (before) {
                EXPECT_LE(*m, *before * (1 + 1e-9)) << "a larger scale than at a smaller count";
            }
            if (aloneScale) {
                // Alone the views take the scale the sheet's field holds them at; with sizes that do not fit
                // beside them there, they keep the scale the builder's margins give where that stands a
                // standard scale under it, never below half of that.
                const double under = std::min(*aloneScale, nextSmallerStandard(*aloneScale));
                EXPECT_GE(*m, under / 2 * (1 - 1e-9)) << "below half the views' own scale " << *aloneScale;
            }
            before = m;
        }
        // Each sweep CI plays builds at its first count, so that it shows the scale falling; others may be
        // refused from the first (a small sheet), naming the format that holds them.
        ASSERT_FALSE(at[i].empty());
        if (GetParam().ci.count(sweep.name)) {
            EXPECT_EQ(sessions[at[i].begin()->second].status, 0) << sessions[at[i].begin()->second].name;
        }
    }
    legible::playSessions(onTheFormatNamed, dir.path);
    for (const legible::Session& s : onTheFormatNamed) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.status, 0) << s.out << s.err;
        std::vector<legible::Fault> outside;
        readSweptSession(app, s, &outside, census, seen);
        for (const legible::Fault& f : outside) ADD_FAILURE() << f.check << ": " << f.what;
    }
    std::cout << sessions.size() + onTheFormatNamed.size() << " sessions played\n";
    tellCensus(census);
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

// The whole sheet's rules, each on a sheet made by hand beside its sound counterpart.
TEST(LegibilityChecks, TellEachWholeSheetFaultFromASoundSheet) {
    using legible::Stroke;
    auto checksOf = [](const std::vector<legible::Fault>& faults) {
        std::multiset<std::string> checks;
        for (const legible::Fault& f : faults) checks.insert(f.check);
        return checks;
    };
    using Checks = std::multiset<std::string>;

    // A table of 100 x 30 mm: a pattern's edge running into it and a leader's arrowhead on it; its own rules
    // and a line half a millimetre off its side do not count. A figure over it; its own cell does not.
    {
        legible::SavedDrawing d;
        d.placed = {{70, "table", L"Развертка", {100, 100}, {200, 130}}};
        d.lines = {{70, "table", {100, 110}, {200, 110}}, {71, "pointCurve", {150, 140}, {150, 129}, Stroke::Contour},
                   {72, "segment", {90, 99.5}, {210, 99.5}, Stroke::Contour}};
        d.arrows = {{73, "leader", {120, 100.5}, {120, 97.5}}};
        d.texts = {levelText(70, "table", L"45", 104, 108), levelText(74, "lineDimension", L"1216.35", 180, 102)};
        EXPECT_EQ(checksOf(legible::linesThroughTables(d)), (Checks{"line-through-table", "line-through-table"}));
        EXPECT_EQ(checksOf(legible::textsOverTables(d)), (Checks{"text-over-table"}));
        d.lines.resize(1), d.arrows.clear(), d.texts.pop_back();
        EXPECT_TRUE(legible::linesThroughTables(d).empty());
        EXPECT_TRUE(legible::textsOverTables(d).empty());
    }

    // A radius's figure with the outline's ink on the feet of its figures (its middle 0.2 mm under their
    // baseline); a size's thin line there, and the outline 0.5 mm under them, leave it clear.
    {
        legible::SavedDrawing d;
        d.texts = {levelText(80, "radiusDimension", L"R579.17*", 100, 100)};
        d.lines = {{81, "segment", {95, 100.2}, {130, 100.2}, Stroke::Contour}};
        EXPECT_EQ(checksOf(legible::textsOverContours(d)), (Checks{"text-over-contour"}));
        d.lines = {{81, "segment", {95, 100.2}, {130, 100.2}, Stroke::Thin}, {82, "segment", {95, 100.5}, {130, 100.5}, Stroke::Contour}};
        EXPECT_TRUE(legible::textsOverContours(d).empty());
    }

    // An x arrow 12 mm long from (50, 150) with its letter 3 mm past its head, clear of the pattern's edge
    // 2 mm under it and of a centre line through it; then the letter 8 mm past the head, and the edge
    // raised onto its letters.
    {
        legible::SavedDrawing d;
        nlohmann::json objects = nlohmann::json::array({{{"kind", "leader"}, {"id", 90}}});
        d.objects = {{90, &objects[0]}};
        d.companions = {{91, {90, 89}}};
        d.lines = {{90, "leader", {50, 150}, {62, 150}}, {92, "segment", {40, 152}, {80, 152}, Stroke::Contour},
                   {93, "axisLine", {66, 140}, {66, 160}, Stroke::Broken}};
        d.arrows = {{90, "leader", {62, 150}, {59.5, 150}}};
        d.texts = {levelText(91, "label", L"x", 65, 151.25)};
        EXPECT_TRUE(legible::axisLettersAstray(d).empty());
        d.texts = {levelText(91, "label", L"x", 70, 151.25)};
        d.lines[2].a.x = d.lines[2].b.x = 71;
        EXPECT_EQ(checksOf(legible::axisLettersAstray(d)), (Checks{"axis-letter-off-its-arrow"}));
        d.texts = {levelText(91, "label", L"x", 65, 151.25)};
        d.lines[1].a.y = d.lines[1].b.y = 151;
        EXPECT_EQ(checksOf(legible::axisLettersAstray(d)), (Checks{"axis-letter-on-line"}));
    }

    // "y2" with "26" half a millimetre under its baseline: the bodies keep apart, the y's tail is on the
    // figures; an "x2" there leaves them clear.
    {
        legible::SavedDrawing d;
        d.texts = {levelText(95, "label", L"y2", 100, 100), levelText(96, "label", L"26", 100, 104)};
        EXPECT_TRUE(legible::textsOverEachOther(d).empty());
        EXPECT_EQ(checksOf(legible::textsOverOthers(d)), (Checks{"text-over-text"}));
        d.texts[0] = levelText(95, "label", L"x2", 100, 100);
        EXPECT_TRUE(legible::textsOverOthers(d).empty());
    }

    // A curve of twelve points 3 mm apart along a row, the curve drawn through them, numbered 1, 5, 9 and 12
    // 4 mm over their dots: sound. Then only 4 to 9 (no number at either end), only 1 and 12 (ten in a row
    // unnumbered), 5 moved over the dot of 6, 5 raised 3 mm more, a size's thin line between 9 and its dot (no
    // fault) and an arrow there, the dot of 9 off its table point, and the table's arrows missing.
    {
        legible::SavedDrawing d;
        d.lines = {{299, "pointCurve", {95, 200}, {140, 200}, Stroke::Contour}};
        legible::TableCurve curve;
        curve.view = L"Развертка";
        for (int k = 1; k <= 12; ++k) {
            curve.numbers.push_back(k);
            curve.points.push_back({100.0 + 3 * (k - 1), 200.0});
            d.placed.push_back({300 + k, "point", L"Развертка", {96.4 + 3 * k, 199.4}, {97.6 + 3 * k, 200.6}});
        }
        d.curves = {curve};
        auto numbered = [&](std::initializer_list<int> numbers) {
            d.texts.clear(), d.companions.clear();
            for (int k : numbers) {
                const std::wstring text = std::to_wstring(k);
                const double w = hostsim::pictureTextWidth(text, 3.5);
                legible::Text t = levelText(400 + k, "label", text, 100.0 + 3 * (k - 1) - w / 2, 196);
                t.view = L"Развертка";
                d.texts.push_back(t);
                d.companions[400 + k] = {300 + k};
            }
        };
        numbered({1, 5, 9, 12});
        EXPECT_TRUE(legible::curvesNumberedUnreadably(d).empty());
        numbered({4, 5, 6, 7, 8, 9});
        EXPECT_EQ(checksOf(legible::curvesNumberedUnreadably(d)), (Checks{"curve-ends-unnumbered"}));
        numbered({1, 12});
        EXPECT_EQ(checksOf(legible::curvesNumberedUnreadably(d)), (Checks{"curve-numbers-gap"}));
        numbered({1, 5, 9, 12});
        for (legible::Point& p : d.texts[1].body) p.x += 3;
        EXPECT_EQ(checksOf(legible::curvesNumberedUnreadably(d)), (Checks{"number-nearer-another-point"}));
        numbered({1, 5, 9, 12});
        for (legible::Point& p : d.texts[1].body) p.y -= 3;
        EXPECT_EQ(checksOf(legible::curvesNumberedUnreadably(d)), (Checks{"number-far-from-its-point"}));
        numbered({1, 5, 9, 12});
        d.lines.push_back({298, "lineDimension", {120, 198}, {130, 198}});
        EXPECT_TRUE(legible::curvesNumberedUnreadably(d).empty()) << "a size's thin line grazing a number by its dot";
        d.lines.back().kind = "leader";
        EXPECT_EQ(checksOf(legible::curvesNumberedUnreadably(d)), (Checks{"number-across-a-line"}));
        d.lines.pop_back();
        d.placed[8].min.x += 1.5, d.placed[8].max.x += 1.5;
        EXPECT_EQ(checksOf(legible::curvesNumberedUnreadably(d)), (Checks{"number-off-its-table-point"}));
        d.curves[0].points.clear(), d.curves[0].unread = "no arrow lettered x";
        EXPECT_EQ(checksOf(legible::curvesNumberedUnreadably(d)), (Checks{"curve-unread"}));
    }

    // A band of 81 dots a quarter of a millimetre apart (20 mm), numbered every 20th (5 mm): no gap, though
    // nineteen stand unnumbered in a row. Numbered at its ends only, 20 mm of it is, and so is every 20th
    // of 81 dots 0.6 mm apart, which a reader still tells apart and counts along.
    {
        auto gaps = [](double apart, std::initializer_list<int> numbers) {
            legible::SavedDrawing d;
            legible::TableCurve curve;
            curve.view = L"Развертка";
            for (int k = 1; k <= 81; ++k) curve.numbers.push_back(k), curve.points.push_back({100.0 + apart * (k - 1), 200.0});
            d.curves = {curve};
            for (int k : numbers) {
                legible::Text t = levelText(400 + k, "label", std::to_wstring(k), 100.0 + apart * (k - 1), 204);
                t.view = L"Развертка";
                d.texts.push_back(t);
            }
            size_t count = 0;
            for (const legible::Fault& f : legible::curvesNumberedUnreadably(d)) count += f.check == "curve-numbers-gap";
            return count;
        };
        EXPECT_EQ(gaps(0.25, {1, 21, 41, 61, 81}), 0u);
        EXPECT_EQ(gaps(0.25, {1, 81}), 1u);
        EXPECT_EQ(gaps(0.6, {1, 21, 41, 61, 81}), 1u);
    }

    // "1" and "2" on leaders that cross each other: each is told. "1" alone, its leader across the table's y
    // arrow 3 mm from the arrows' origin, its dot in the corner the arrows make there: no way out of that
    // corner keeps off both arrows, and it is none. The same leader from a dot 10 mm off the origin is one.
    {
        legible::SavedDrawing d;
        nlohmann::json objects = nlohmann::json::array({{{"kind", "leader"}, {"id", 501}}, {{"kind", "leader"}, {"id", 502}},
                                                        {{"kind", "leader"}, {"id", 503}}});
        d.objects = {{501, &objects[0]}, {502, &objects[1]}, {503, &objects[2]}};
        legible::TableCurve curve;
        curve.view = L"Развертка";
        curve.numbers = {1, 2};
        curve.points = {{100, 200}, {94, 200}};
        d.curves = {curve};
        // Number k's leader from its start to its dot, its letters by the start on its left or right.
        auto onLeader = [&](int k, legible::Point start, legible::Point dot, bool left) {
            const int leader = 500 + k;
            d.lines.push_back({leader, "leader", start, dot});
            d.arrows.push_back({leader, "leader", dot, {dot.x + (start.x - dot.x) * 0.1, dot.y + (start.y - dot.y) * 0.1}});
            const std::wstring text = std::to_wstring(k);
            const double w = hostsim::pictureTextWidth(text, 3.5);
            legible::Text t = levelText(600 + k, "label", text, left ? start.x - 0.3 - w : start.x + 0.3, start.y + 1.75);
            t.view = L"Развертка";
            d.texts.push_back(t);
            d.companions[600 + k] = {leader, 700 + k};
        };
        auto crossings = [&] {
            Checks found;
            for (const legible::Fault& f : legible::pointNumbersUnplain(d))
                if (f.check == "number-leader-crossing") found.insert(f.check);
            return found;
        };
        onLeader(1, {92, 194}, {100, 200}, true);
        onLeader(2, {102, 194}, {94, 200}, false);
        EXPECT_EQ(crossings(), (Checks{"number-leader-crossing", "number-leader-crossing"}));
        d.lines.clear(), d.arrows.clear(), d.texts.clear(), d.companions.clear();
        onLeader(1, {92, 194}, {100, 200}, true);
        d.lines.push_back({503, "leader", {98, 203}, {98, 191}});
        d.arrows.push_back({503, "leader", {98, 191}, {98, 193.5}});
        d.texts.push_back(levelText(504, "label", L"y", 99, 191));
        d.companions[504] = {503};
        EXPECT_TRUE(crossings().empty());
        d.curves[0].points[0] = {108, 200};
        d.lines[0].b = d.arrows[0].a = {108, 200};
        EXPECT_EQ(crossings(), (Checks{"number-leader-crossing"}));
    }

    // Past 6 mm a number still reads as its dot's where the others stand well away: "9" 6.3 mm over its dot
    // between points 14 mm either side. Over points 7 mm apart it reads as a row out, and 9.5 mm out it
    // leaves its dot however far the others stand.
    {
        auto numberRaised = [&](double apart, double raised) {
            legible::SavedDrawing d;
            legible::TableCurve curve;
            curve.view = L"Развертка";
            for (int k = 8; k <= 10; ++k) curve.numbers.push_back(k), curve.points.push_back({100.0 + apart * (k - 9), 200.0});
            d.curves = {curve};
            legible::Text t = levelText(409, "label", L"9", 100 - hostsim::pictureTextWidth(L"9", 3.5) / 2, 200 - raised);
            t.view = L"Развертка";
            d.texts = {t};
            return checksOf(legible::curvesNumberedUnreadably(d));
        };
        EXPECT_TRUE(numberRaised(14, 6.3).empty());
        EXPECT_EQ(numberRaised(7, 6.3), (Checks{"number-far-from-its-point"}));
        EXPECT_EQ(numberRaised(30, 9.5), (Checks{"number-far-from-its-point"}));
    }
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
};

// ---- The runs

class EveryDrawing : public ::testing::TestWithParam<SheetFamily> {};

TEST_P(EveryDrawing, ReadsClearly) {
    testhost::TempFolder dir("tesmar-legibility");
    std::vector<legible::Session> sessions;
    for (const SheetCase& c : GetParam().cases) {
        sessions.push_back(legible::drawingSession(c.name, c.sets, c.command));
    }
    legible::playSessions(sessions, dir.path);

    hostsim::SimApplication app;
    legible::SheetCensus census;
    for (const legible::Session& s : sessions) {
        SCOPED_TRACE(s.name);
        EXPECT_FALSE(s.timedOut);
        // A sheet that cannot hold the drawing at any standard scale is refused before any document, with
        // the format that would hold it named: nothing to read then.
        if (s.status == 6 && s.drawings.empty() && namesAFormat(s.err)) {
            std::cout << "[ refused  ] " << s.name << ": " << s.err;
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
            census.add(legible::replay(s), path.filename().string(), legible::wholeSheetFaults(d));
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
    tellCensus(census);
}

INSTANTIATE_TEST_SUITE_P(Families, EveryDrawing, ::testing::ValuesIn(kSheetFamilies), sheetFamilyName);

// ---- A table of a few points on a pattern small on its sheet

// Patterns drawn small with a table of a few points: a cylinder cut at both ends, its development some
// 12 to 19 mm long on paper, the length's extension line at the far end coming down where the x letter
// stands past its arrow; a cone cut by one plane, and one cut by two, their x arrow reaching over to the
// large end's arc at the far seam, the numbers of the far points by that arc. No axis letter is printed
// over another text, crossed by a line or by another arrow, and no text is crossed by an arc; the rest
// of such a crowded sheet is the plan's and the numbers'. (The cylinder's six points and the cones'
// four take A3: on A4 their dots stand too close for each number to read as its own dot's.)
TEST(SmallPatterns, TableLettersAndNumbersStandOffThePatternsLines) {
    testhost::TempFolder dir("tesmar-small-patterns");
    std::vector<legible::Session> sessions{
        legible::drawingSession("203-D300-table-4-A4", {"391=A4", kTable, "Количество размеров=4", "363=300"}, 203),
        legible::drawingSession("203-D300-table-6-A3", {"391=A3", kTable, "Количество размеров=6", "363=300"}, 203),
        legible::drawingSession("213-seam-270-4-A3", {"340=270", "343=4", "375=A3"}, 213),
        legible::drawingSession("214-seam-180-4-A3", {"354=180", "343=4", "375=A3"}, 214)};
    legible::playSessions(sessions, dir.path);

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
