// Where a dimension's figure stands: the places a drafter tries for it, nearest first, each tested
// against what is drawn (`Obstacles`), and the first that nothing crosses. The picture writer asks
// here where each figure goes, then draws it there with whatever line carries it (the dimension
// line drawn on past an end, a leader and its shelf). Sheet millimetres, the picture's y down.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "figure_room.h"
#include "obstacles.h"

namespace hostsim::figure_room {

inline constexpr double kTextHeight = 3.5;   // mm, the standard character height
inline constexpr double kArrowLength = 2.5;  // mm on paper
inline constexpr double kContourInk = 0.25;  // mm, half the contour's width
inline constexpr double kThinInk = 0.125;    // mm, half a thin line's width

// What stood in the way of the shelves tried last, this figure's and those of the figures before
// it: a row of close sizes meets the same lines and figures from one size's shelves to the
// next's, so a shelf is first put to these, one by one, before what is drawn is searched.
struct Recall {
    static constexpr size_t kSize = 16;
    std::array<Obstacles::InTheWay, kSize> things{};
    size_t next = 0, size = 0;
    void keep(const Obstacles::InTheWay& thing) {
        things[next] = thing;
        next = (next + 1) % kSize, size = std::min(size + 1, kSize);
    }
};

// What a figure's place is tested against: what is drawn (none in the first pass, which only
// learns where things stand: every first place is taken), whose figure it is, the sheet's frame
// and the title block, roughness sign and rows of notes (none on a fragment); and what stood in
// the way of the shelves tried last.
struct Paper {
    const Obstacles* drawn = nullptr;
    int owner = 0;
    const Box* frame = nullptr;
    const std::vector<Box>* sheetTexts = nullptr;
    Recall* recall = nullptr;

    // Whether a figure's box stands inside the frame and off the title block and the notes.
    bool free(const Box& box) const;
};

// Turn of a text along a line from a to b in the picture, kept readable as a drafter writes it:
// from the bottom of the sheet or from its right, so a vertical figure reads upwards (turned
// -90°, the picture's y running down) and stands left of its line. A line within a hair of the
// vertical counts as vertical, so that rounding never turns a figure upside down.
double readableAngle(Point2D a, Point2D b);
inline Point2D lerp(Point2D a, Point2D b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// A figure along the stretch from `from` to `to` of a dimension line, 1 mm off it, readable.
struct PlacedText {
    Point2D at;
    double degrees;
};
PlacedText textAlongPlace(Point2D from, Point2D to, double at);

// ---- A length's figure

// A figure on a shelf: its leader from `from` on the dimension line out to `bend`, the shelf on to
// `end`, the figure's middle over it at `letters`.
struct Shelf {
    Point2D from, bend, end, letters;
};

// Where a length's figure stands, and the line that carries it.
struct LengthPlace {
    enum Kind { kBetween, kBeyond, kShelf } kind = kBetween;
    Point2D mid{};          // the figure's middle on its line, or over its shelf
    bool beyondB = true;    // beyond: past b rather than a
    Point2D lineEnd{};      // beyond: where the dimension line drawn on stops
    Shelf shelf{};          // on a shelf
    bool moved = false;     // otherwise than the first pass put it
};

// The figure `letters` (its text turned along the line) of a dimension line from a to b, the view's
// shapes round `away`: between the arrows, then past either end, then on a shelf beside its size.
LengthPlace placeLengthFigure(const Paper& paper, Point2D a, Point2D b, const TextShape& letters, Point2D away);

// The shelves a length's figure is tried on: led out from its dimension line (from `a` along the
// unit `u`, `length` long) away from the view's shapes (`out`), the figure turned along the line.
struct ShelfLine {
    Point2D a{}, u{};
    double length = 0.0;
    Point2D out{};
    TextShape letters{};
    Point2D ink{};  // a contour's ink at the ends of the figure's string
};
inline constexpr double kShelfStep = 0.5, kFirstReach = 4.0, kFarthestReach = 30.0;
inline constexpr int kReaches = 53;  // from the first reach to the farthest, a step apart
// The point of the dimension line `along` from its middle that a leader starts from.
Point2D leaderStart(const ShelfLine& line, double along);
// The shelf `reach` out from `from`, running `sense` (1: as `u`, -1: against it) along the line.
Shelf shelfAt(const ShelfLine& line, Point2D from, double reach, double sense);
// Whether the shelf `reach` out from `from` is clear: the figure and its shelf, the shelf kept off
// a contour's ink, the leader (tested from `leaderFrom` out) crossing no other figure's letters,
// the leader and the shelf a figure's height off every other figure's (crossing none), and with
// `offSizeLines` the leader crossing no other dimension's line.
bool shelfClear(const Paper& paper, const ShelfLine& line, Point2D from, double reach, double sense, double leaderFrom,
                bool offSizeLines);
// The first clear shelf in the order a drafter tries them: led from the middle of the line, the
// nearest reach first and either way along it (`firstSense` first); then led from each place along
// the line, the nearest the middle first, each sense in turn, `firstSense` first. Of each of these
// three kinds, the first whose leader crosses no other dimension's line, else the first whose
// leader does.
std::optional<Shelf> clearShelf(const Paper& paper, const ShelfLine& line, double firstSense);

// ---- An angle's figure

// An angle's arc on the picture (its points in turn), its vertex, its first ray's direction and
// its span (degrees), and the figure level.
struct AngleArc {
    const std::vector<Point2D>* arc = nullptr;
    Point2D centre{};
    double a1 = 0.0, span = 0.0;
    Point2D shapesCentre{};
    TextShape letters{};
};
// An angle's figure beyond an arrow: from the arrow's point `p` a continuation line on to `lineEnd`,
// the figure standing on `at`.
struct AngleBeyond {
    Point2D p, lineEnd, at;
    bool moved;
};
// Beyond the arrow away from the view's shapes, or the nearest clear place on either side of the
// continuation past either arrow; with `ifClear`, none where no place is clear.
std::optional<AngleBeyond> angleFigureBeyond(const Paper& paper, const AngleArc& angle, bool ifClear);
// Where an angle's figure stands (level, `at` its baseline's middle): outside its arc at the
// middle, or along the arc, or, where the angle is too narrow to hold it or the arc is crossed
// everywhere, beyond an arrow by a continuation of the arc's line (from, to).
struct AnglePlace {
    Point2D at;
    std::optional<std::pair<Point2D, Point2D>> continuation;
    bool moved;
};
AnglePlace placeAngleFigure(const Paper& paper, const AngleArc& angle, double scaledRadius);

// ---- Radial figures

// A diameter's figure along its line from `near` to `far`, `w` wide: where along it (0 at near, 1
// at far, past 1 beyond the far arrow, the line drawn on to `lineEnd`).
struct DiameterPlace {
    double t = 0.75;
    std::optional<Point2D> lineEnd;
    bool moved = false;
};
DiameterPlace placeDiameterFigure(const Paper& paper, Point2D near, Point2D far, double w);

// A radius's figure on a shelf led from its own line: the line drawn on past the arc from the
// arrow's point to a bend, then level to one side (`side` 1: to the right).
struct RadiusShelf {
    Point2D bend;
    double side;
};

// A radius's figure by its arrow on a line from the arc's point `far` towards the centre (the unit
// `u`), `length` long: `start` from the arc to the figure's end nearer it (less than zero: out past
// the arc, the line drawn on), or on a shelf.
struct RadiusPlace {
    double start = 0.0;
    bool outside = false;
    std::optional<RadiusShelf> shelf;
    bool moved = false;
};
RadiusPlace placeRadiusFigure(const Paper& paper, Point2D far, Point2D u, double length, double w,
                              Point2D shapesCentre);
// The same on a jogged line from a centre off the sheet, the first leg at most `room` long to the
// frame: the figure nearest the arrow where it crosses nothing, else on a shelf.
RadiusPlace placeJoggedRadiusFigure(const Paper& paper, Point2D far, Point2D u, double room, double w,
                                    Point2D shapesCentre);
// A radius too short to carry its figure: how much further out than the first place past the arc.
double shortRadiusExtra(const Paper& paper, Point2D far, Point2D u, double w, bool& moved);

}  // namespace hostsim::figure_room
