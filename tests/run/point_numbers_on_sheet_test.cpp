// The numbers of a coordinate table's points as the shop reads them off the printed sheet, in the cases
// that crowd them most: a pattern small on paper with 48 points, a seam turned, the transition's round
// end and the elbow's sectors at 24 and 48 points, and the defaults whose sizes' lines ran through them.
// Every number written stands clear of every other text, two side by side at least half a digit apart (a
// digit measured as the picture's face prints it), no line crosses it, and the table still lists every
// point whatever the pattern had room for. The numbers written can be counted along: one among the first
// three points and the last three, never more than nine unnumbered in a row; a number with no room by its
// dot stands on a leader to it, so that no sheet is refused for its numbers. Each session is played once;
// every check reads its saved drawings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/sim_application.h"
#include "common/temp_folder.h"
#include "support/saved_drawing.h"

namespace {

namespace fs = std::filesystem;

struct NumbersCase {
    std::string name;
    std::vector<std::string> sets;
    int command;
    // The message of a sheet refused (its views or tables do not fit); empty where the drawing is made.
    std::string refusal = {};
};

struct NumbersGroup {
    const char* name;
    std::vector<NumbersCase> cases;
};
void PrintTo(const NumbersGroup& group, std::ostream* os) { *os << group.name; }

const NumbersGroup kGroups[] = {
    // Patterns a few centimetres across at A3, their points under a millimetre apart: the numbers were
    // heaped on one spot and over the radius, a number by its own dot only beyond the row's end. On A3
    // every 10th stands on a leader; at A2, drawn at 1:4, every 5th or 10th.
    {"SmallPatterns",
     {{"214-seam-90-48-A3", {"354=90", "355=48", "343=48", "375=A3"}, 214},
      {"213-seam-270-48-A3", {"340=270", "341=48", "343=48", "375=A3"}, 213},
      {"214-seam-90-48-A2", {"354=90", "355=48", "343=48", "375=A2"}, 214},
      {"213-seam-270-48-A2", {"340=270", "341=48", "343=48", "375=A2"}, 213},
      // A cylinder 300 across with a table of six points a side, once drawn at A4 at 1:100 where its
      // field holds the views at 1:10: its dots 1.6 mm apart on a pattern 9 mm long. Its tables find no
      // place beside views half their own size: the sheet is refused, and the fewer sizes that keep it
      // named. Cones cut across the seam at A4, drawn at 1:40: "1" 5 mm off its dot across the x arrow,
      // "4" and "5" beside the radius's line, half the points unnumbered. Their sheets are refused for
      // what else they hold.
      {"203-D300-table-6-A4", {"391=A4", "Способ построения размеров=Таблица", "Количество размеров=6", "363=300"}, 203,
       "оставив лист A4, уменьшите количество размеров"},
      {"213-seam-270-6-A4", {"340=270", "343=6", "375=A4"}, 213, "не меньше A3"},
      {"214-seam-180-8-A4", {"354=180", "343=8", "375=A4"}, 214, "не меньше A3"}}},
    // Consecutive numbers at their own places 0.1-0.7 mm apart, reading as one long number.
    {"RunTogether",
     {{"215-seam-270-48", {"362=270", "363=48", "343=48"}, 215},
      {"223-24-48-A2", {"307=24", "328=48", "333=A2"}, 223},
      {"274-five-sectors-24",
       {"Количество секторов, поз.3=5", "Текущая деталь=Сектор конический поз.3", "Количество размеров=24"},
       274}}},
    // The sizes' extension and dimension lines through numbers, at the defaults and with the seam at 90.
    {"LinesThrough",
     {{"215", {}, 215}, {"216", {}, 216}, {"223", {}, 223}, {"274", {}, 274}, {"215-seam-90-24", {"362=90", "343=24"}, 215}}},
    // The pattern's own outline through numbers: a tee's pipe 20 mm long on A4, "2" and "4" moved under
    // its cut onto the straight free end; a conical tee's "96", "104" on a lip and "38" on the small
    // end's arc. Its sheets at 97 on A2 and at 40 on A3 were accepted by a check that saw none of the
    // reference sizes' lines, and then found no room for the first numbers: both are drawn, the numbers
    // with no room by their dots on leaders. A tee's branch 12 mm high on A4, once drawn at 1:75 where
    // its field holds the views at 1:25 ("1" and "6" over its cut with the free end's 0.5 mm line on
    // their tops), finds no place for its table beside views half their own size: refused, the fewer
    // sizes that keep the sheet named.
    {"OnTheOutline",
     {{"252-pipe-1-table-6-A4", {"Текущая деталь=Патрубок 1", "344=Таблица", "354=A4", "347=6"}, 252},
      {"253-branch-table-12-A4", {"Текущая деталь=Патрубок", "349=Таблица", "357=A4", "351=12"}, 253,
       "оставив лист A4, уменьшите количество размеров"},
      {"255-trunk-98-A2", {"Текущая деталь=Ствол", "356=A2", "350=98"}, 255},
      {"255-branch-105-A2", {"Текущая деталь=Ответвление", "365=A2", "351=105"}, 255},
      {"255-trunk-97-A2", {"Текущая деталь=Ствол", "356=A2", "350=97"}, 255},
      {"255-branch-40-A3", {"Текущая деталь=Ответвление", "365=A3", "351=40"}, 255}}},
    // Ordinary sizes on their panels' own sheets: a transition to a round end of 40 mm at twelve points,
    // cones narrowing to 20 mm, whose crowded numbers refused the sheet; a step with a hole where a
    // size's line crossed a step number's place (63 of every 5th, 28 of every 10th, 17 to 32 on the main
    // pipe's hole); numbers slid along their curve halfway to the next dot ("21" and "44" as far from
    // the point before as from the point after).
    {"OnTheirOwnSheets",
     {{"221-D40", {"303=40"}, 221},
      {"215-d20", {"357=20"}, 215},
      {"216-d20", {"368=20"}, 216},
      {"214-85", {"343=85"}, 214},
      {"213-A3-29", {"375=A3", "343=29"}, 213},
      {"253-main-85", {"301=Труба", "352=85"}, 253},
      {"203-seam-270-table-24", {"367=270", "351=Таблица", "359=24"}, 203},
      {"213-A3-12", {"375=A3", "343=12"}, 213},
      {"214-48", {"343=48"}, 214},
      {"216-A3-20", {"375=A3", "343=20"}, 216}}},
};

std::string groupName(const ::testing::TestParamInfo<NumbersGroup>& info) { return info.param.name; }

bool allDigits(const std::wstring& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

// A point's number: a label whose one text is a whole number.
bool pointNumber(const legible::Text& t) { return t.kind == "label" && allDigits(t.text); }

// The level box of a text standing level (numbers always do).
struct Box {
    double x0, y0, x1, y1;
};
Box boxOf(const legible::Text& t) {
    Box b{1e300, 1e300, -1e300, -1e300};
    for (const legible::Point& p : t.body)
        b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    return b;
}

// A digit's width as the face prints it: the number's measured length over its digits.
double digitWidth(const legible::Text& t) { return (boxOf(t).x1 - boxOf(t).x0) / static_cast<double>(t.text.size()); }

// Whether a straight piece runs through the box (past its edge by more than 0.01 mm).
bool crosses(legible::Point a, legible::Point b, Box box) {
    box = {box.x0 + 0.01, box.y0 + 0.01, box.x1 - 0.01, box.y1 - 0.01};
    double t0 = 0.0, t1 = 1.0;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x - box.x0, box.x1 - a.x, a.y - box.y0, box.y1 - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    return true;
}

std::string at(const legible::Text& t) {
    const Box b = boxOf(t);
    return "\"" + t.utf8() + "\" at (" + std::to_string(b.x0) + ", " + std::to_string(b.y1) + ")";
}

// Every number clear of every other text the library places (a dimension's figure is placed by the host,
// once the numbers stand, and is checked with the figures); two numbers level with each other at least half
// a digit apart.
void expectNumbersApart(const legible::SavedDrawing& d, const std::vector<const legible::Text*>& numbers) {
    for (const legible::Text* n : numbers) {
        for (const legible::Text& other : d.texts)
            if (&other != n && other.kind.find("Dimension") == std::string::npos && legible::overlap(*n, other, 0.0))
                ADD_FAILURE() << at(*n) << " overprints " << at(other) << " (" << other.kind << ")";
        for (const legible::Text* m : numbers) {
            if (m <= n) continue;
            const Box a = boxOf(*n), b = boxOf(*m);
            const bool level = a.y0 < b.y1 && b.y0 < a.y1;
            const double gap = std::max(b.x0 - a.x1, a.x0 - b.x1);
            if (level) {
                EXPECT_GE(gap, digitWidth(*n) / 2.0 - 1e-6) << at(*n) << " and " << at(*m) << " read as one number";
            }
        }
    }
}

// No line of the drawing runs through a number: a pattern's edge, a size's extension or dimension line, an
// arrow, a table's rule.
void expectNoLineThroughNumbers(const legible::SavedDrawing& d, const std::vector<const legible::Text*>& numbers) {
    for (const legible::Text* n : numbers) {
        const Box box = boxOf(*n);
        for (const auto* pieces : {&d.lines, &d.arrows})
            for (const legible::Piece& piece : *pieces)
                if (piece.id != n->id && crosses(piece.a, piece.b, box))
                    ADD_FAILURE() << at(*n) << " is crossed by a line of " << piece.kind << " #" << piece.id << " from ("
                                  << piece.a.x << ", " << piece.a.y << ") to (" << piece.b.x << ", " << piece.b.y << ")";
    }
}

// Each view's tables list every point 1 to the last, whatever numbers the pattern writes; every number
// written is one of them, and a reader counts along them: one among the first three and among the last
// three, no more than nine unnumbered in a row (a curve's last and the next one's first stand in the
// table side by side, so the rule holds across them too).
void expectTablesWhole(const legible::SavedDrawing& d, const std::vector<const legible::Text*>& numbers) {
    std::set<int> listed;
    for (const auto& view : d.content.at("views"))
        for (const auto& object : view.at("objects")) {
            if (object.at("kind") != "table") continue;
            for (const auto& cell : object.value("cells", nlohmann::json::array()))
                if (cell.value("row", -1) == 0 && cell.value("column", 0) > 0) listed.insert(std::stoi(cell.value("text", "0")));
        }
    if (listed.empty()) return;  // no table on this drawing
    EXPECT_EQ(*listed.begin(), 1);
    EXPECT_EQ(static_cast<size_t>(*listed.rbegin()), listed.size()) << "the table skips a point";
    std::set<int> written;
    for (const legible::Text* n : numbers) {
        EXPECT_TRUE(written.insert(std::stoi(n->utf8())).second) << at(*n) << " is written twice";
        EXPECT_TRUE(listed.count(std::stoi(n->utf8()))) << at(*n) << " has no column in the table";
    }
    ASSERT_FALSE(written.empty()) << "no number of " << listed.size() << " written";
    EXPECT_LE(*written.begin(), 3) << "first of " << listed.size();
    EXPECT_GE(*written.rbegin() + 2, *listed.rbegin()) << "last of " << listed.size();
    for (auto a = written.begin(), b = std::next(a); b != written.end(); ++a, ++b) {
        EXPECT_LE(*b - *a, 10) << "unnumbered between " << *a << " and " << *b;
    }
}

// Each curve of a table numbered at one regular step: between the first number written and the last,
// each the same count of points on from the one before (the step number a dot or two before the last
// may give way to it), so that a reader counting along the dots never meets a hole. And each number by its dot (not on a leader) clearly
// nearer its own point than any other of its curve: the other at least half as far again from its
// letters' middle, as printed to a twentieth of a millimetre.
void expectOneStepEachByItsOwnDot(const legible::SavedDrawing& d) {
    for (const legible::TableCurve& curve : d.curves) {
        std::vector<size_t> written;  // the positions written, in the curve's order
        std::vector<const legible::Text*> texts;
        for (size_t i = 0; i < curve.numbers.size(); ++i)
            for (const legible::Text& t : d.texts)
                if (pointNumber(t) && t.view == curve.view && std::stoi(t.utf8()) == curve.numbers[i]) {
                    written.push_back(i), texts.push_back(&t);
                    break;
                }
        for (size_t k = 2; k + 1 < written.size(); ++k) {
            EXPECT_EQ(written[k] - written[k - 1], written[1] - written[0]) << "a hole before " << curve.numbers[written[k]];
        }
        if (written.size() > 2) {
            EXPECT_LE(written.back() - written[written.size() - 2], written[1] - written[0] + 2)
                << "before the last, " << curve.numbers[written.back()];
        }
        if (curve.points.size() != curve.numbers.size()) continue;
        for (size_t k = 0; k < written.size(); ++k) {
            const auto own = d.companions.find(texts[k]->id);
            if (own == d.companions.end() || own->second.size() != 1) continue;  // on a leader
            legible::Point middle{0, 0};
            for (const legible::Point& c : texts[k]->body) middle = {middle.x + c.x / 4, middle.y + c.y / 4};
            auto to = [&](size_t i) { return std::hypot(curve.points[i].x - middle.x, curve.points[i].y - middle.y); };
            for (size_t i = 0; i < curve.points.size(); ++i)
                if (i != written[k]) {
                    EXPECT_GE(to(i) + 0.05, 1.5 * to(written[k])) << at(*texts[k]) << " stands by point " << curve.numbers[i];
                }
        }
    }
}

class CrowdedPointNumbers : public ::testing::TestWithParam<NumbersGroup> {};

TEST_P(CrowdedPointNumbers, EachReadsAsItself) {
    testhost::TempFolder dir("tesmar-point-numbers");
    std::vector<legible::Session> sessions;
    for (const NumbersCase& c : GetParam().cases) {
        sessions.push_back(legible::drawingSession(c.name, c.sets, c.command));
    }
    legible::playSessions(sessions, dir.path);

    hostsim::SimApplication app;
    for (size_t i = 0; i < sessions.size(); ++i) {
        const legible::Session& s = sessions[i];
        SCOPED_TRACE(s.name);
        ASSERT_FALSE(s.timedOut);
        const std::string& refusal = GetParam().cases[i].refusal;
        if (!refusal.empty()) {
            EXPECT_EQ(s.status, 6);
            EXPECT_NE(s.err.find(refusal), std::string::npos) << s.err;
            EXPECT_TRUE(s.drawings.empty());
            continue;
        }
        ASSERT_EQ(s.status, 0) << s.err;
        ASSERT_FALSE(s.drawings.empty()) << "no drawing saved";
        for (const fs::path& path : s.drawings) {
            SCOPED_TRACE(path.filename().string());
            std::string error;
            const legible::SavedDrawing d = legible::readSavedDrawing(app, path, &error);
            ASSERT_FALSE(d.path.empty()) << path << ": " << error;
            std::vector<const legible::Text*> numbers;
            for (const legible::Text& t : d.texts)
                if (pointNumber(t)) numbers.push_back(&t);
            expectNumbersApart(d, numbers);
            expectNoLineThroughNumbers(d, numbers);
            // Nor does the pattern's outline touch one, its ink as the whole sheet's check reads it.
            for (const legible::Fault& f : legible::textsOverContours(d)) ADD_FAILURE() << f.what;
            expectTablesWhole(d, numbers);
            expectOneStepEachByItsOwnDot(d);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CrowdedPointNumbers, ::testing::ValuesIn(kGroups), groupName);

}  // namespace
