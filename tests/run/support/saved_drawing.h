// Saved drawings as a reader of the printed sheet sees them: tesmar-run sessions played a few at a time, and
// each drawing they saved reopened in the stand-in and pictured once, with every text (its letters' room
// measured as the picture measures it), every straight piece of line and every arrowhead, each known by the
// object that drew it. Checks of a drawing's legibility are functions over one `SavedDrawing`, so that every
// check reads the same runs.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "drawing/drawing_document.h"

namespace hostsim {
class SimApplication;
}

namespace legible {

struct Point {
    double x = 0.0, y = 0.0;
};

// A text on the sheet (mm, y down). Its body is the room its characters' strokes take: along the baseline for
// the measured width, from the baseline up to the character height, turned with the text. A digit or a
// capital fills it; descenders and accents stand outside it.
struct Text {
    int id = 0;         // the object that wrote it; 0 for the sheet's own texts and captions
    std::string kind;   // the object's kind as the file names it ("label", "lineDimension", ...)
    std::wstring view;  // the view's name, empty for the sheet's own texts
    std::wstring text;
    double height = 0.0;  // the character height it is written at
    std::array<Point, 4> body;
    std::string utf8() const;
};

// How a line prints: the outline's thick solid line; a thin solid one (a size's lines, a leader, an
// arrowhead, a table's rules, the sheet's own); or a broken one (an axis, a hidden or a bend line).
enum class Stroke { Contour, Thin, Broken };

// A straight piece of a drawn line, or an arrowhead from its tip back along its shank.
struct Piece {
    int id = 0;
    std::string kind;
    Point a, b;
    Stroke stroke = Stroke::Thin;
};

// Where the picture put an object, or a view's caption (`kind` "caption", id 0): the box round all
// it drew.
struct Placed {
    int id = 0;
    std::string kind;
    std::wstring view;
    Point min, max;
};

// One curve of a coordinate table as the shop reads it: the points its "№" row lists, its blocks taken in
// the order of their numbers, and where each stands on the sheet, measured from the origin its axis arrows
// mark (the arrows whose letters the header names: "x1, мм" the arrow lettered x1), along them.
struct TableCurve {
    std::wstring view;
    std::wstring xLetter, yLetter;
    std::vector<int> blocks;  // the tables that list it
    std::vector<int> numbers;
    std::vector<Point> points;  // sheet mm, one a number; empty when the arrows are not found
    std::string unread;         // why, then
};

struct SavedDrawing {
    std::filesystem::path path;
    nlohmann::json content;  // the saved document as written
    std::vector<Text> texts;
    std::vector<Piece> lines;
    std::vector<Piece> arrows;
    std::vector<Placed> placed;
    // The sheet's frame; the title block stands in its lower right corner.
    Point frameMin, frameMax;
    // The objects written just before an object in its view that belong to it: a point's number's
    // point, an axis letter's arrow and the arrow's point.
    std::map<int, std::vector<int>> companions;
    // The saved object by its id (null when it has none).
    const nlohmann::json* object(int id) const;
    std::map<int, const nlohmann::json*> objects;
    // Each view's coordinate tables read as curves.
    std::vector<TableCurve> curves;
};

// The saved drawing at `path`, opened in `app` and pictured; an empty `path` member when it could not be
// opened (the reason in `error`).
SavedDrawing readSavedDrawing(hostsim::SimApplication& app, const std::filesystem::path& path, std::string* error);

// Whether two texts' bodies overlap by more than `slack` mm (a separating axis test on the turned
// rectangles).
bool overlap(const Text& a, const Text& b, double slack = 0.05);
// How far a straight piece from a to b (a point where b is a) keeps from a text's body, sheet mm: 0 where it
// enters it.
double textToPiece(const Text& t, Point a, Point b);

// ---- What a reader of the printed sheet checks, each over one drawing. A text is judged by its body: its
// letters' room as the picture measures it with the advances of the face the sheet is shown in.

// One fault, said so that it can be found on the sheet: which check, and the texts and lines with their
// sheet millimetres.
struct Fault {
    std::string check;
    std::string what;
};

// "outside-frame": a text past the sheet's frame, on the binding margin or off the paper.
std::vector<Fault> textsOutsideFrame(const SavedDrawing& d);
// "over-title-block": a text of the drawing over the title block, or one of the sheet's own half in it.
std::vector<Fault> textsOverTitleBlock(const SavedDrawing& d);
// "text-over-text": two texts printed over each other (a figure, a point's number, an axis letter, a
// leader's text, a table's cell, the notes).
std::vector<Fault> textsOverEachOther(const SavedDrawing& d);
// "numbers-run-together": two numbers on one line closer than half a digit's width, read as one ("7273").
std::vector<Fault> numbersRunTogether(const SavedDrawing& d);
// "crossed-text": a text with a line or an arrowhead through its letters that is not its own object's (a
// point's number's own point, an axis letter's own arrow).
std::vector<Fault> crossedTexts(const SavedDrawing& d);
// "axis-letter-by-wrong-arrow": an axis letter of a coordinate table nearer another axis arrow than its own.
std::vector<Fault> axisLettersByWrongArrows(const SavedDrawing& d);
// "number-by-other-point": a point's number whose letters' middle stands nearer another point of its
// view than its own, so that the shop marks it at that point (a "12" written over point 13's dot). The
// points are the marks written with the numbers, a point left without its number among them; the axis
// arrows' points are not.
std::vector<Fault> numbersByOtherPoints(const SavedDrawing& d);
// "figure-off-its-line": a length's figure neither on nor beside its dimension line: more than `beside` mm
// off the line, or more than `past` mm beyond the nearer arrow along it; nor on a shelf of its own, the
// figure beside and over the shelf and the shelf's leader starting on the line between the arrows.
std::vector<Fault> figuresOffTheirLines(const SavedDrawing& d, double beside = 2.5, double past = 8.0);

// ---- The whole sheet, as a draughtsman checks it before it goes to the shop: the tables clear of the views,
// every text clear of the others and of the outline, each axis letter by its own arrow, and every curve of a
// table numbered so that a reader can count its points.

// "line-through-table": a line of a view (an outline, a hole, a bend or centre line, a size's lines, a
// leader, an arrowhead) through a table, its rules included.
std::vector<Fault> linesThroughTables(const SavedDrawing& d);
// "text-over-table": a text over a table other than its own cells.
std::vector<Fault> textsOverTables(const SavedDrawing& d);
// "text-over-text": two texts over each other, their letters' tails counted (the "y" of "y2" on a "26"
// under it).
std::vector<Fault> textsOverOthers(const SavedDrawing& d);
// "text-over-contour": an outline's ink on a text's letters, other than its own object's (a point's number's
// own point).
std::vector<Fault> textsOverContours(const SavedDrawing& d);
// An axis letter names the arrow whose head it stands at: the library sets it about 3 mm past the head
// (1-2 mm beside a y arrow's), its letters' nearest edge 1-3 mm from the tip. Farther than this from the tip
// it reads as a letter of whatever it stands by, though still beside the shank.
constexpr double kLetterFromTip = 4.5;
// "axis-letter-off-its-arrow": an axis letter more than `beside` mm from its own arrow; "axis-letter-off-its-tip":
// one whose letters stand more than `fromTip` mm from its arrow's tip; "axis-letter-on-line":
// one with a solid line's ink on its letters (an outline, a size's lines, a leader, an arrowhead, a table's
// rules) other than its own arrow's. The library sets a letter 3 mm past its arrow's head (1-2 mm beside a
// y arrow); 7 mm past it, the transition's "x" stands among the bend lines and reads as theirs.
std::vector<Fault> axisLettersAstray(const SavedDrawing& d, double beside = 5.0, double fromTip = kLetterFromTip);
// A curve's dots under this far apart on average run together into a band (a dot is 1.2 mm across, each
// then over more than half of the next): nobody counts dots along it, and a number marks a place on it.
constexpr double kDotsRunTogether = 0.5;
// Along such a band, the most of it left without a number: the library numbers it at the least of every
// 10th, 20th, 50th ... point that stands 5 mm apart, under 12.5 mm.
constexpr double kBandUnnumbered = 15.0;
// Each curve of a table: "curve-ends-unnumbered" when no number stands among its first three points or
// among its last three; "curve-numbers-gap" for more than nine of its points unnumbered in a row, or where
// its dots run together into a band, more than kBandUnnumbered of the band;
// "number-nearer-another-point" for a number whose letters' middle stands nearer another point of its
// curve than the one the table gives it, "number-far-from-its-point" for one whose nearest edge stands more
// than `far` mm from it and "number-across-a-line" for one with an outline or an arrow between it and its
// point (an axis arrow, a leader, another edge); the library sets a number 4 mm from its dot, up to 5.3 where the
// numbers fan out round the end of a curve, and each reads as its dot's; from 6 mm they stand a row out
// ("6" over "5" on a cylinder's 34 points at A3, "1" over the x1 arrow) and read as the next dot's. Where the
// points stand far apart a number reads as its dot's a little farther out: up to 9 mm, while every other
// point of the curve stands at least 1/0.6 as far from its letters ("9" 6.3 mm from its dot, the next point
// 14 mm along);
// "number-off-its-table-point" for a number written with a dot elsewhere than the table puts its point;
// a number set out on a leader is read by its leader instead: "number-leader-astray" where the leader's start
// stands more than 1.5 mm from its letters or its arrow off the dot the table puts its point at;
// "curve-unread" when the table's axis arrows are not on the sheet.
std::vector<Fault> curvesNumberedUnreadably(const SavedDrawing& d, double far = 6.0);

// A point's number reads as its own dot's where every other dot of its view stands at least this many times
// as far from the number's letters' middle as its own dot: the numbers are placed to keep the same margin,
// setting out on a leader a number that cannot keep it by its dot. Below about 1.2 a marker-out hesitates
// between two dots ("21" 3.9 mm from its own and 4.2 from the next, 1.09; "11" over the gap between 10 and
// 11, 1.14), and a wrong guess cuts a wrong pattern; 1.5 leaves a reader no doubt at a glance.
constexpr double kPlainlyNearer = 1.5;
// A number set out on a leader (the point, the leader, the number written in that order) stands at the
// leader's start: its letters within this of the start, the leader's one branch ending in its own point's dot.
constexpr double kLettersByLeaderStart = 1.5;
// A point's number as the shop reads it off the sheet, beyond where it stands:
// "curve-step-broken": a curve's numbers not at one step: the points numbered from the curve's first numbered
// one at one step k (the step most of its numbers keep), its last point numbered too and the last step no
// longer than k; a step number left out (a hole: "63" missing from 58, 68), a number off the step, or the last
// point unnumbered, each named. A reader counting k dots from a number lands on the wrong one past a hole.
// Round a closed curve (a hole's outline) the count runs on from the last number to the first: there the
// last point is numbered only where that run is longer than the step.
// "number-between-points": a number by its dot (not on a leader) whose letters' middle has another dot of its
// view (a point's, numbered or not, of any curve; not an axis arrow's) nearer than `margin` times the
// distance to its own.
// "number-on-a-point": a point's dot, its own or another's (an axis arrow's too), half of it or more on a
// number's letters.
// "number-leader-astray": a number on a leader whose branch ends off its point's dot (the table's point), or
// whose letters stand farther than kLettersByLeaderStart from the leader's start;
// "number-leader-crossing": a number's leader across another number's letters or another leader (but a
// table's axis arrow crossed by the number of a point standing within 4.5 mm of the arrows' origin, in the
// corner they make).
std::vector<Fault> pointNumbersUnplain(const SavedDrawing& d, double margin = kPlainlyNearer);

// "views-below-floor": views drawn smaller than half the size the sheet's free field holds them at. The field
// is the frame less the title block with the notes' band over it (to 90 mm from the sheet's lower edge) and
// the roughness sign; the views are one block standing anywhere in the field, all they hold but the tables:
// what they draw of the part (their outlines, curves and axes) grows with the scale, the rest (the gaps
// between them, their sizes and captions round them) stays as the drawing keeps it on paper. The largest
// standard scale at which that block stands there is what the field holds them at; a drawing below half of
// it leaves the shop a sheet of lines over one another with the room to draw them readably beside them. Read
// from outside, the block is what the drawing shows, not the room its builder keeps for its sizes: the
// reading is allowed one standard scale's doubt, the views failing only under half the scale below it.
std::vector<Fault> viewsBelowTheirFloor(const SavedDrawing& d);

// Every rule of the whole sheet: the above, with "axis-letter-by-wrong-arrow".
std::vector<Fault> wholeSheetFaults(const SavedDrawing& d);

// Whether a whole-sheet fault fails its test, or is told in the census only: every drawing the sweeps, the
// stress table and the random sessions save reads clean. TESMAR_WHOLE_SHEET_STRICT=0 takes the census
// without failing (a census of a branch on its way), =1 fails whatever this says.
constexpr bool kWholeSheetFaultsFail = true;
bool wholeSheetFaultsFail();
// The rules that drawings do not meet yet: told in the census, failing only under TESMAR_WHOLE_SHEET_STRICT=1.
// A rule leaves the list once every drawing the tests read meets it: today every one does.
inline constexpr std::array<const char*, 0> kRulesToldOnly{};
// Whether this fault fails the test that read it: wholeSheetFaultsFail(), and under the default neither
// the rules told only.
bool wholeSheetFaultFails(const Fault& f);

// The whole-sheet faults of many drawings by rule, as a census: how many drawings each rule finds at fault,
// and the drawings with the most, each named by the run that makes it again.
class SheetCensus {
public:
    // One drawing read: `run` makes it again (a command line), `drawing` is its file's name.
    void add(const std::string& run, const std::string& drawing, const std::vector<Fault>& faults);
    // The census, the worst drawings of each rule and each faulty drawing's first `perRule` faults of a rule, each
    // line beginning "whole sheet: " and each fault's with the run that makes its drawing again.
    std::string report(size_t worst = 5, size_t perRule = 3) const;
    // Every fault, one line each, with its drawing's run.
    std::vector<std::string> lines() const;
    // Those of the faults that fail (wholeSheetFaultFails), the same way.
    std::vector<std::string> failing() const;
    size_t drawings() const { return drawings_; }
    size_t faulty() const { return faulty_.size(); }

private:
    struct Drawing {
        std::string run, file;
        std::vector<Fault> faults;
    };
    size_t drawings_ = 0;
    std::vector<Drawing> faulty_;
};

// One tesmar-run session with its own output folder.
struct Session {
    std::string name;               // "253", "253-table-24" ...
    std::vector<std::string> args;  // the runner's arguments, the command last
    std::filesystem::path dir;      // filled by runSessions: <root>/<name>
    int status = -1;
    bool timedOut = false;
    std::string out;  // the files it saved, one a line
    std::string err;  // the messages told, each on a line
    std::vector<std::filesystem::path> drawings;  // the .zdr files it saved, as its report lists them
};

// A session that saves the command's drawing alone, with the panel's entries `sets` (KEY=VALUE, as
// --set takes them) made in order.
Session drawingSession(const std::string& name, const std::vector<std::string>& sets, int command);

// The run that makes the session again, as a command line.
std::string replay(const Session& s);

// Plays the sessions `atOnce` at a time in folders under `root`, each with --out and --report of its own; a
// session still going after `timeoutSeconds` is killed and marked.
void runSessions(std::vector<Session>& sessions, const std::filesystem::path& root, int atOnce, double timeoutSeconds);

// Plays the sessions one after another in this process, each in its folder under `root` as runSessions
// puts it, and tells each as the runner does (its exit status, the files it saved, its messages): a fresh
// stand-in in a drawing, the library loaded into it through its entry point, the entries made and OK
// pressed, the writes kept or dropped whole at the end. Without the runner's start-up, which is most of
// what a small drawing's session costs. Only drawingSession's sessions: --set entries and --press presses, then the command.
void playSessions(std::vector<Session>& sessions, const std::filesystem::path& root);

}  // namespace legible
