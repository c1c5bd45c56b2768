// Every command's default drawings, and the cases where figures and letters ran into lines (a
// seam line over a diameter, a low development with two curves' tables, a cone's tables by its
// reference sizes), read from the pictures tesmar-run saves: no dimension figure has a contour or
// another dimension's line through it (a narrow angle's by an extension line neither), every
// leader naming a part points at it, the tables' axis letters stand clear of each other and of
// every line and each nearer its own arrow than any other, and a figure set past its arrows
// stands next to them (a row of close heights staggered beside the pattern, not a row higher).
// One tesmar-run per case.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/sim_application.h"
#include "common/temp_folder.h"
#include "support/drawing_clearance.h"
#include "support/run_process.h"
#include "support/saved_drawing.h"

namespace {

namespace fs = std::filesystem;

struct ClearanceCase {
    const char* name;
    std::vector<std::string> args;
};

std::ostream& operator<<(std::ostream& out, const ClearanceCase& c) { return out << c.name; }

std::vector<ClearanceCase> clearanceCases() {
    std::vector<ClearanceCase> cases;
    for (const char* id : {"201", "202", "203", "204", "205", "211", "212", "213", "214", "215", "216", "221", "222",
                           "223", "231", "232", "233", "251", "252", "253", "254", "255", "271", "272", "273", "274"})
        cases.push_back({id, {id}});
    // The seam line where the pipe's axis is drawn, through the diameter's figure.
    cases.push_back({"205_seam_270", {"--set", "Угол стыка B, град.=270", "205"}});
    // A sector whose development is low on paper, in table mode with 24 points: the axis letters of
    // the upper and the lower curve meet.
    cases.push_back({"271_low_table",
                     {"--set", "305=Сектор поз.3", "--set", "326=90", "--set", "362=Таблица", "--set", "364=24", "271"}});
    // The same pipe drawn on its own, its seam on the far side: the y arrows point the same way.
    cases.push_back({"203_table_seam_270",
                     {"--set", "Угол стыка B, град.=270", "--set", "Способ построения размеров=Таблица", "203"}});
    // The pipe's two tables measured from its opposite edges (seam at 90), the development low on
    // paper: 25 mm (the letters in the development, side by side), 16 and 14 mm (carried past its
    // edges).
    const std::pair<const char*, const char*> heights[] = {
        {"203_low_table_25mm", "600"}, {"203_low_table_16mm", "350"}, {"203_low_table_14mm", "250"}};
    for (const auto& [name, height] : heights)
        cases.push_back({name, {"--set", std::string("364=") + height, "--set", "367=90", "--set", "368=24", "--set",
                                "351=Таблица", "--set", "359=24", "203"}});
    // A cone built by its angle, seam at 90: the edges leave the tables' origins steeply down
    // where the y letters stood.
    cases.push_back({"215_by_angle_seam_90", {"--set", "Способ построения=По углу C", "--set", "Угол стыка B, град.=90", "215"}});
    return cases;
}

class DrawingClearance : public ::testing::TestWithParam<ClearanceCase> {};

TEST_P(DrawingClearance, FiguresStandClearAndLeadersPointAtTheirPart) {
    testhost::TempFolder dir("clearance");
    const ProcessResult run = runLibrary(dir.path, GetParam().args);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    int drawings = 0;
    for (const auto& entry : fs::directory_iterator(dir.path)) {
        const std::string name = entry.path().filename().string();
        if (name.size() < 8 || name.substr(name.size() - 8) != ".zdr.svg") continue;
        ++drawings;
        const std::string svg = readFile(entry.path());
        for (const clearance::Fault& f : clearance::crossedFigures(svg)) ADD_FAILURE() << name << ": " << f.what;
        for (const clearance::Fault& f : clearance::figuresOnTheOutlineInk(svg)) ADD_FAILURE() << name << ": " << f.what;
        for (const clearance::Fault& f : clearance::arrowsOffTheirPart(svg)) ADD_FAILURE() << name << ": " << f.what;
        for (const clearance::Fault& f : clearance::touchingAxisLetters(svg)) ADD_FAILURE() << name << ": " << f.what;
        for (const clearance::Fault& f : clearance::axisLettersByAnotherArrow(svg, 1.0))
            ADD_FAILURE() << name << ": " << f.what;
        // The first row past the arrows starts 2 mm out; a diameter's figure a little further.
        for (const clearance::Fault& f : clearance::figuresFarPastTheirArrows(svg, 8.0))
            ADD_FAILURE() << name << ": " << f.what;
    }
    EXPECT_GE(drawings, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawingClearance, ::testing::ValuesIn(clearanceCases()),
                         [](const ::testing::TestParamInfo<ClearanceCase>& info) { return std::string(info.param.name); });

// A branch's first pipe at 48 points and as many sizes: the upper row's heights end on the
// development's thick edge, and a figure set just past its arrow had its last digit on the edge's
// ink though clear of its middle line.
TEST(DrawingClearanceCrowdedEdge, FiguresByTheThickEdgeKeepOffItsInk) {
    testhost::TempFolder dir("clearance_ink");
    const ProcessResult run = runLibrary(
        dir.path, {"--set", "Текущая деталь=Патрубок 1", "--set", "309=48", "--set", "347=48", "252"});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const std::string svg = readFile(dir.path / "Патрубок_1.zdr.svg");
    ASSERT_NE(svg.find(">621.45*<"), std::string::npos);
    for (const clearance::Fault& f : clearance::figuresOnTheOutlineInk(svg)) ADD_FAILURE() << f.what;
    for (const clearance::Fault& f : clearance::crossedFigures(svg)) ADD_FAILURE() << f.what;
}

// A small transition on A3: the base's widths are 5-20 mm on paper, each figure wider than its
// size. The three by the middle of the row stand by their own sizes (on the line, or on a shelf
// led out from its middle), not strung together on one line far past the row's end.
TEST(DrawingClearanceShortSizes, FiguresOfAShortChainStandByTheirOwnSizes) {
    testhost::TempFolder dir("clearance_short");
    const ProcessResult run =
        runLibrary(dir.path, {"--set", "305=60", "--set", "306=40", "--set", "307=24", "--set", "328=32", "221"});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const std::string svg = readFile(dir.path / "Патрубок переходный.zdr.svg");
    for (const char* figure : {"400.41*", "499*", "354.12*"})
        ASSERT_NE(svg.find(std::string(">") + figure + "<"), std::string::npos) << figure;
    for (const clearance::Fault& f : clearance::figuresFarPastTheirArrows(svg, 8.0))
        for (const char* figure : {"\"400.41*\"", "\"499*\"", "\"354.12*\""})
            EXPECT_EQ(f.what.find(figure), std::string::npos) << f.what;
    for (const clearance::Fault& f : clearance::crossedFigures(svg)) ADD_FAILURE() << f.what;
    for (const clearance::Fault& f : clearance::figuresOnTheOutlineInk(svg)) ADD_FAILURE() << f.what;
}

// The checks themselves, on pictures written as the host writes them: a figure with a contour
// through it and one clear of it; a thickness leader ending on its strip and one ending below it;
// axis letters meeting and on a line; an angle's figure crossed; a figure a row too far out.
TEST(DrawingClearanceChecks, TellACrossedFigureAndALeaderOffItsPart) {
    const std::string strip =
        "<polyline points=\"100,50 200,50 200,60 100,60 100,50 \" stroke=\"black\" fill=\"none\" stroke-width=\"0.500\"/>\n";
    auto figure = [](double y) {
        return "<line x1=\"120\" y1=\"" + std::to_string(y) + "\" x2=\"180\" y2=\"" + std::to_string(y) +
               "\" stroke=\"black\" fill=\"none\" stroke-width=\"0.250\"/>\n"
               "<polygon points=\"120," + std::to_string(y) + " 122.5,0 122.5,1\" fill=\"black\"/>\n"
               "<text x=\"150\" y=\"" + std::to_string(y - 1) + "\" font-size=\"5.000\" text-anchor=\"middle\">100*</text>\n";
    };
    EXPECT_EQ(clearance::crossedFigures(strip + figure(70)).size(), 0u);
    EXPECT_EQ(clearance::crossedFigures(strip + figure(61.5)).size(), 1u);  // the strip's lower edge through it
    // An upright edge of the outline just past the figure's last character (which ends at 156.02):
    // its middle line clear of the letters, its ink on the "*" 0.15 mm out, clear of it 0.6 mm out.
    auto edge = [](double x) {
        return "<polyline points=\"" + std::to_string(x) + ",60 " + std::to_string(x) +
               ",80 \" stroke=\"black\" fill=\"none\" stroke-width=\"0.500\"/>\n";
    };
    EXPECT_EQ(clearance::crossedFigures(edge(156.17) + figure(70)).size(), 0u);
    EXPECT_EQ(clearance::figuresOnTheOutlineInk(edge(156.17) + figure(70)).size(), 1u);
    EXPECT_EQ(clearance::figuresOnTheOutlineInk(edge(156.6) + figure(70)).size(), 0u);

    auto leader = [](double tipY) {
        return "<line x1=\"215\" y1=\"40\" x2=\"195\" y2=\"" + std::to_string(tipY) +
               "\" stroke=\"black\" fill=\"none\" stroke-width=\"0.250\"/>\n"
               "<polygon points=\"195," + std::to_string(tipY) + " 196,0 197,0\" fill=\"black\"/>\n"
               "<line x1=\"215\" y1=\"40\" x2=\"222\" y2=\"40\" stroke=\"black\" fill=\"none\" stroke-width=\"0.250\"/>\n"
               "<text x=\"216\" y=\"39\" font-size=\"5.000\" text-anchor=\"start\">s1</text>\n";
    };
    EXPECT_EQ(clearance::arrowsOffTheirPart(strip + leader(55)).size(), 0u);
    EXPECT_EQ(clearance::arrowsOffTheirPart(strip + leader(62.3)).size(), 1u);

    // Two arrows' letters left of the strip, 0.3 mm apart (one over the other) and 10 mm apart.
    auto letter = [](const char* text, double y) {
        return "<polygon points=\"95," + std::to_string(y - 5) + " 94.6,0 95.4,0\" fill=\"black\"/>\n"
               "<text x=\"90\" y=\"" + std::to_string(y) + "\" font-size=\"5.000\" text-anchor=\"start\">" + text +
               "</text>\n";
    };
    EXPECT_EQ(clearance::touchingAxisLetters(strip + letter("y1", 56) + letter("y2", 66)).size(), 0u);
    EXPECT_EQ(clearance::touchingAxisLetters(strip + letter("y1", 56) + letter("y2", 56.3)).size(), 1u);
    // A letter with another size's extension line through it, and one clear of it.
    auto extensionTo = [](double y) {
        return "<line x1=\"92\" y1=\"40\" x2=\"92\" y2=\"" + std::to_string(y) +
               "\" stroke=\"black\" fill=\"none\" stroke-width=\"0.250\"/>\n";
    };
    EXPECT_EQ(clearance::touchingAxisLetters(strip + letter("y1", 56) + extensionTo(80)).size(), 1u);
    EXPECT_EQ(clearance::touchingAxisLetters(strip + letter("y1", 56) + extensionTo(50)).size(), 0u);

    // Two facing axis arrows 7 mm apart on a pattern 25 mm high, each letter past its own tip:
    // short arrows, the letters side by side; full ones, the second's letter by the first's shank.
    auto axisArrow = [](double x, double from, double to, const char* text, double letterX, double letterY) {
        const double head = to > from ? -2.5 : 2.5;
        return "<line x1=\"" + std::to_string(x) + "\" y1=\"" + std::to_string(from) + "\" x2=\"" + std::to_string(x) +
               "\" y2=\"" + std::to_string(to) + "\" stroke=\"black\" fill=\"none\" stroke-width=\"0.250\"/>\n"
               "<polygon points=\"" + std::to_string(x) + "," + std::to_string(to) + " " + std::to_string(x - 0.4) + "," +
               std::to_string(to + head) + " " + std::to_string(x + 0.4) + "," + std::to_string(to + head) +
               "\" fill=\"black\"/>\n<text x=\"" + std::to_string(letterX) + "\" y=\"" + std::to_string(letterY) +
               "\" font-size=\"5.000\" text-anchor=\"start\">" + text + "</text>\n";
    };
    EXPECT_EQ(clearance::axisLettersByAnotherArrow(axisArrow(95, 100, 106, "y1", 93, 111) + axisArrow(88, 124.6, 118.6, "y2", 86, 115.6), 1.0)
                  .size(), 0u);
    EXPECT_EQ(clearance::axisLettersByAnotherArrow(axisArrow(95, 100, 112, "y1", 93, 117) + axisArrow(88, 124.6, 112.6, "y2", 88, 109.6), 1.0)
                  .size(), 1u);

    // A narrow angle's figure beyond its arc with an extension line through it.
    auto angle = [](double figureX) {
        return "<polyline points=\"130,100 131,105 130,110 \" stroke=\"black\" fill=\"none\" stroke-width=\"0.250\"/>\n"
               "<polygon points=\"130,100 130.4,102.5 129.6,102.5\" fill=\"black\"/>\n"
               "<polygon points=\"130,110 130.4,107.5 129.6,107.5\" fill=\"black\"/>\n"
               "<text x=\"" + std::to_string(figureX) + "\" y=\"116\" font-size=\"5.000\" text-anchor=\"middle\">15°</text>\n";
    };
    const std::string across =
        "<line x1=\"120\" y1=\"90\" x2=\"120\" y2=\"130\" stroke=\"black\" fill=\"none\" stroke-width=\"0.250\"/>\n";
    EXPECT_EQ(clearance::crossedFigures(angle(121) + across).size(), 1u);
    EXPECT_EQ(clearance::crossedFigures(angle(128) + across).size(), 0u);

    // A height's figure past its upper arrow: next to it, and a row higher.
    auto height = [](double figureY) {
        return "<line x1=\"150\" y1=\"100\" x2=\"150\" y2=\"60\" stroke=\"black\" fill=\"none\" stroke-width=\"0.250\"/>\n"
               "<polygon points=\"150,100 150.4,97.5 149.6,97.5\" fill=\"black\"/>\n"
               "<polygon points=\"150,80 149.6,82.5 150.4,82.5\" fill=\"black\"/>\n"
               "<text x=\"149\" y=\"" + std::to_string(figureY) + "\" font-size=\"5.000\" text-anchor=\"middle\" "
               "transform=\"rotate(-90.000 149 " + std::to_string(figureY) + ")\">471.7*</text>\n";
    };
    EXPECT_EQ(clearance::figuresFarPastTheirArrows(height(70), 8.0).size(), 0u);
    EXPECT_EQ(clearance::figuresFarPastTheirArrows(height(52), 8.0).size(), 1u);
}

// Figures the stand-in moved clear of one thing and onto another the placement did not count: a
// view's caption placed after the figures with nowhere clear by its view (it stood over two
// heights), a coordinate table's empty cells and rules (a length's figure carried past its arrow
// into the table), a neighbour's figure touching end to end (let through by the room kept for
// capitals and tails), and a large radius's figure left on its arc where its jogged leg had no
// clear place. Each named text is read from the saved drawing and must be in none of the
// whole-sheet faults of texts over texts, tables and contours, or of lines through a table.
struct FigureCase {
    const char* name;
    std::vector<std::string> sets;
    int command;
    const char* drawing;
    std::vector<std::string> texts;
};

TEST(DrawingClearanceFigures, KeepOffCaptionsTablesOtherFiguresAndTheirArc) {
    const std::vector<FigureCase> cases = {
        {"252-pipe1-A4-4", {"Текущая деталь=Патрубок 1", "354=A4", "347=4"}, 252, "Патрубок_1.zdr",
         {"641.07*", "358.93*", "Вид слева"}},
        {"271-half1-A3-50", {"Текущая деталь=Полусектор поз.1", "471=A3", "345=50"}, 271, "Полусектор 1.zdr",
         {"183.58*", "146.19*"}},
        {"255-branch-A3-16", {"Текущая деталь=Ответвление", "365=A3", "351=16"}, 255, "Ответвление.zdr",
         {"R739.13*"}},
        {"253-branch-table-A4-5", {"Текущая деталь=Патрубок", "349=Таблица", "357=A4", "351=5"}, 253,
         "Патрубок.zdr", {"1253.5*"}},
    };
    std::vector<legible::Session> sessions;
    for (const FigureCase& c : cases) sessions.push_back(legible::drawingSession(c.name, c.sets, c.command));
    testhost::TempFolder dir("clearance_figures");
    legible::runSessions(sessions, dir.path, 2, 280);
    hostsim::SimApplication app;
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        ASSERT_EQ(sessions[i].status, 0) << sessions[i].err;
        std::string error;
        const auto saved = std::find_if(sessions[i].drawings.begin(), sessions[i].drawings.end(),
                                        [&](const fs::path& p) { return p.filename() == fs::path(cases[i].drawing); });
        ASSERT_NE(saved, sessions[i].drawings.end()) << sessions[i].out;
        const legible::SavedDrawing d = legible::readSavedDrawing(app, *saved, &error);
        ASSERT_FALSE(d.path.empty()) << error;
        std::vector<legible::Fault> faults;
        for (auto* check : {&legible::textsOverOthers, &legible::textsOverTables, &legible::linesThroughTables,
                            &legible::textsOverContours})
            for (legible::Fault& f : check(d)) faults.push_back(std::move(f));
        for (const std::string& text : cases[i].texts) {
            const auto t = std::find_if(d.texts.begin(), d.texts.end(), [&](const legible::Text& t) { return t.utf8() == text; });
            ASSERT_NE(t, d.texts.end()) << text << " is not on the sheet";
            // A text is named in a fault by itself in quotes, its dimension's lines by the object's id.
            const std::string quoted = "\"" + text + "\"", lines = "#" + std::to_string(t->id) + " (";
            for (const legible::Fault& f : faults) {
                EXPECT_EQ(f.what.find(quoted), std::string::npos) << f.check << ": " << f.what;
                if (t->id != 0) {
                    EXPECT_EQ(f.what.find(lines), std::string::npos) << f.check << ": " << f.what;
                }
            }
        }
    }
}

}  // namespace
