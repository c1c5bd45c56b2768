// The axis letters at a coordinate table's origin as the shop reads them off the printed sheet, in the cases
// where they went astray: the transition's "x" slid on among the bend lines and a dimension 8-10 mm past its
// arrow on a small pattern, tee 4's "x" under the small end's radius line run on past the arc, a "y2" whose
// tail stood on the number under it, two close origins' letters taking the room the first numbers of a
// crowded small end need, tee 3's "x" over its strip on the thickness leader, and two origins standing at
// one point. Each drawing is read whole (legible::wholeSheetFaults): every letter beside its own arrow and off
// every solid line and text, every curve numbered so that its points can be counted; and each letter at its
// own arrow's tip, nearer its own arrow than any other. A sheet is never refused for its letters: one that
// cannot hold the numbers is refused naming a format, which then builds clean.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/sim_application.h"
#include "common/temp_folder.h"
#include "support/saved_drawing.h"

namespace {

namespace fs = std::filesystem;

struct LettersCase {
    std::string name;
    std::vector<std::string> sets;
    int command;
    // The format a refusal names where the sheet asked cannot hold the letters and the numbers clean;
    // empty where it is drawn.
    std::string refusedFor = {};
};

const LettersCase kCases[] = {
    // A pattern a few millimetres across at 1:100: past the x arrow's head the height's extension and
    // dimension lines; the letter stood 10 mm on among them. At 7, once drawn at 1:200, the table finds
    // no place beside views half the size the sheet's field holds them at: A4 is refused, and A3 holds
    // it, the round end's first numbers on leaders where the letter keeps off those lines.
    {"223-A4-3", {"333=A4", "328=3"}, 223},
    {"223-A4-7", {"333=A4", "328=7"}, 223, "A3"},
    // The small end's radius figure set past the arc: its line runs down through the pattern and stood
    // on "x"; the letter kept off the line only where it stops at the arc.
    {"254-left-A3-45", {"Текущая деталь=Патрубок левый", "353=A3", "347=45"}, 254},
    // The tail of "y2" on the number set right under it.
    {"215-A3-21", {"375=A3", "343=21"}, 215},
    {"216-A2-60", {"375=A2", "343=60"}, 216},
    // At 1:10 on A3 the small end's first dots stand 3 mm apart under the x1 arrow, the two origins 19 mm
    // apart: "y1" by its shortened arrow took the room every one of the first numbers needed, and the
    // sheet was refused from 20 dimensions. The letters give way: y1's arrow its full length, the letter
    // past its tip, x2 under its arrow.
    {"216-A3-20", {"375=A3", "343=20"}, 216},
    {"216-A3-25", {"375=A3", "343=25"}, 216},
    // From 26 the small end's dots crowd closer than its numbers can claim one: they stand on leaders.
    {"216-A3-26", {"375=A3", "343=26"}, 216},
    // Tee 3's branch pipe at 1:75 on A4, its strip 17 mm long and 5 mm high: the thickness leader slanted
    // up from the far end through "x" over the top; from 10 a number turned in over the cut edge stood on
    // the straight top. The arrow is shortened, the numbers keep off the top. From 10 the table finds no
    // place beside views half the size the sheet's field holds them at: A4 is refused, A3 holds it.
    {"253-branch-A4-3", {"Текущая деталь=Патрубок", "349=Таблица", "357=A4", "351=3"}, 253},
    {"253-branch-A4-10", {"Текущая деталь=Патрубок", "349=Таблица", "357=A4", "351=10"}, 253, "A3"},
    {"253-branch-A4-12", {"Текущая деталь=Патрубок", "349=Таблица", "357=A4", "351=12"}, 253, "A3"},
    // A long branch of 200 at 1:100: the strip 6 mm long leaves no arrow from 6 to 12 mm room clear of
    // the leader; the arrow keeps its 12 mm, its letter past the tip clear of the leader's line.
    {"253-branch-A4-long",
     {"Текущая деталь=Тройник", "304=200", "308=1000", "Текущая деталь=Патрубок", "349=Таблица", "357=A4", "351=3"},
     253},
    // Two origins at one point: a reducing elbow's sectors at 15 degrees, the seam edge between the
    // ends' origins 5 mm on paper, and a cone whose end faces nearly meet at the seam, its origins 1.3 mm
    // apart on one level, their x arrows on one line. Refused on every format for letters that touched;
    // drawn on the panel's own sheet, the letters side by side, each by its own arrow.
    {"274-sectors-at-15", {"310=73", "302=15"}, 274},
    {"216-origins-at-one-point", {"371=153", "366=30", "367=60", "343=7"}, 216},
    // A round end of 40 at four points: "x" and "y" stood 8 and 9 mm past their arrows among the bend
    // lines; they stand at the tips.
    {"221-round-end-40-4", {"303=40", "328=4"}, 221},
    // A round end of 60: the bend lines and the last number's leader crowd the x arrow's head, and "x"
    // found room only over the arrow by the origin, 7 mm back from the tip: the arrow ends by it.
    {"221-round-end-60", {"303=60"}, 221},
    // A transition 1000 high at 1:20: the sizes by the origin are too short for their figures, written
    // past an end on their dimension lines drawn on through the places of "x" and "y".
    {"223-height-1000", {"303=1000"}, 223},
    // A reducing elbow of six sectors: a sector's x2 arrow ends by its pattern's outline, and the letter
    // stood on the outline past the head.
    {"274-six-sectors-x2-on-outline", {"314=6", "305=290.3", "334=2"}, 274},
    // A cone at 1:40 on A4, its small end a millimetre under its x arrow: the numbers go out on leaders
    // up past the arrow's head, where "x1" stood on one of them, and "x2" stood on the thickness
    // leader's head. Looked for again off every leader, "x1" stands over its shaft between two leaders.
    {"216-A4-4", {"375=A4", "343=4"}, 216},
    // The same cone on the lying A4 at 3 points: at 1:40 its small end's first point stood 5 mm from the
    // origin between the two x arrows, the first two numbers' leaders crossed the x1 arrow, "x1" stood
    // on one of them and "x2" on the thickness leader's head. The sheet passes 1:40 over for 1:25.
    {"216-A4-3", {"375=A4", "343=3"}, 216},
};

// An axis arrow as the sheet shows it: its leader's line and head, the tip where the head points.
struct Arrow {
    int id = 0;
    std::vector<const legible::Piece*> pieces;
    legible::Point tip;
};

// Each axis letter at its own arrow's tip (its room within 4.5 mm of it, as the whole-sheet check
// reads it) and nearer its own arrow than
// any other of its view by a clear millimetre, but an arrow on the same line as its own (two origins
// at one level: no place by either head is nearer one line than the other, and both point the same
// way).
std::vector<std::string> lettersOffTheirTips(const legible::SavedDrawing& d) {
    // A point's number set out on a leader is written as a label after a leader too: those leaders
    // are no axis arrows, and their numbers no letters.
    auto isNumber = [](const legible::Text& t) { const std::string s = t.utf8(); return !s.empty() && s[0] >= '0' && s[0] <= '9'; };
    std::set<int> numberLeaders;
    for (const legible::Text& t : d.texts)
        if (const auto own = d.companions.find(t.id); isNumber(t) && own != d.companions.end())
            numberLeaders.insert(own->second.begin(), own->second.end());
    std::map<int, Arrow> arrows;
    for (const auto* list : {&d.lines, &d.arrows})
        for (const legible::Piece& p : *list) {
            const nlohmann::json* o = d.object(p.id);
            if (!o || o->value("kind", "") != "leader" || o->contains("texts") || numberLeaders.count(p.id)) continue;
            Arrow& a = arrows[p.id];
            a.id = p.id;
            a.pieces.push_back(&p);
            if (list == &d.arrows) a.tip = p.a;
        }
    auto distance = [](const legible::Text& t, const Arrow& a) {
        double best = 1e300;
        for (const legible::Piece* p : a.pieces) best = std::min(best, legible::textToPiece(t, p->a, p->b));
        return best;
    };
    auto sameLine = [](const Arrow& a, const Arrow& b) {
        const legible::Piece &p = *a.pieces.front(), &q = *b.pieces.front();
        const double ux = p.b.x - p.a.x, uy = p.b.y - p.a.y, n = std::hypot(ux, uy);
        auto off = [&](legible::Point r) { return std::abs((r.x - p.a.x) * uy - (r.y - p.a.y) * ux) / n; };
        return off(q.a) < 0.5 && off(q.b) < 0.5;
    };
    std::vector<std::string> faults;
    for (const legible::Text& t : d.texts) {
        const auto own = d.companions.find(t.id);
        if (t.kind != "label" || isNumber(t) || own == d.companions.end() || own->second.empty() || !arrows.count(own->second.front()))
            continue;
        const Arrow& mine = arrows.at(own->second.front());
        const double toTip = legible::textToPiece(t, mine.tip, mine.tip), toMine = distance(t, mine);
        if (toTip > legible::kLetterFromTip) faults.push_back(fmt::format("\"{}\" stands {:.1f} mm from its arrow's tip", t.utf8(), toTip));
        for (const auto& [id, other] : arrows) {
            if (id == mine.id || sameLine(mine, other) || d.objects.count(id) == 0) continue;
            const double toOther = distance(t, other);
            if (toOther < toMine + 1.0)
                faults.push_back(fmt::format("\"{}\" stands {:.1f} mm from arrow #{}, {:.1f} mm from its own", t.utf8(),
                                             toOther, id, toMine));
        }
    }
    return faults;
}

// The format a refusal names ("… не меньше A2."), empty where it names none.
std::string namedFormat(const std::string& told) {
    const std::string mark = "не меньше ";
    const size_t at = told.find(mark);
    if (at == std::string::npos) return {};
    const size_t from = at + mark.size();
    size_t to = from;
    while (to < told.size() && told[to] != '.' && told[to] != ' ' && told[to] != '\n') ++to;
    return told.substr(from, to - from);
}

// The panel's key of a case's sheet: the one its sets choose.
std::string sheetKey(const LettersCase& c) {
    for (const std::string& set : c.sets) {
        const size_t eq = set.find('=');
        if (eq != std::string::npos && set.substr(eq + 1).rfind("A", 0) == 0) return set.substr(0, eq);
    }
    return {};
}

TEST(AxisLetters, EachStandsAtItsOwnArrowsTipClearOfLinesAndTexts) {
    testhost::TempFolder dir("tesmar-axis-letters");
    std::vector<legible::Session> sessions;
    for (const LettersCase& c : kCases) sessions.push_back(legible::drawingSession(c.name, c.sets, c.command));
    legible::playSessions(sessions, dir.path);
    // A refused sheet is played again on the format its refusal names.
    std::vector<legible::Session> named;
    for (size_t i = 0; i < sessions.size(); ++i) {
        const legible::Session& s = sessions[i];
        if (kCases[i].refusedFor.empty()) continue;
        EXPECT_EQ(s.status, 6) << s.name << ": " << s.err;
        const std::string format = namedFormat(s.err);
        EXPECT_EQ(format, kCases[i].refusedFor) << s.name << ": " << s.err;
        if (format.empty()) continue;
        std::vector<std::string> sets = kCases[i].sets;
        sets.push_back(sheetKey(kCases[i]) + "=" + format);
        named.push_back(legible::drawingSession(s.name + "-" + format, sets, kCases[i].command));
    }
    legible::playSessions(named, dir.path);

    hostsim::SimApplication app;
    for (const std::vector<legible::Session>* played : {&sessions, &named})
        for (size_t i = 0; i < played->size(); ++i) {
            const legible::Session& s = (*played)[i];
            SCOPED_TRACE(legible::replay(s));
            EXPECT_FALSE(s.timedOut);
            if (played == &sessions && !kCases[i].refusedFor.empty()) continue;
            EXPECT_EQ(s.status, 0) << s.err;
            EXPECT_FALSE(s.drawings.empty()) << "no drawing saved";
            for (const fs::path& path : s.drawings) {
                SCOPED_TRACE(path.filename().string());
                std::string error;
                const legible::SavedDrawing d = legible::readSavedDrawing(app, path, &error);
                EXPECT_FALSE(d.path.empty()) << path << ": " << error;
                for (const legible::Fault& f : legible::wholeSheetFaults(d))
                    if (legible::wholeSheetFaultFails(f)) ADD_FAILURE() << f.check << ": " << f.what;
                    else std::cout << "[ told     ] " << f.check << ": " << f.what << "\n";
                for (const std::string& f : lettersOffTheirTips(d)) ADD_FAILURE() << f;
            }
        }
}

}  // namespace
