// Where a dimension's figure stands: the rules a drafter follows to move a figure clear of what
// crosses it, tried place by place in order, nearest first (hostsim/drawing/README.md, "Where a
// figure stands").
#include "figure_place.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace hostsim::figure_room {

namespace {

// Whether the box touches no line or text of another object; `last` is a search's memory of
// what stood in the way of its last place.
bool clearOf(const Paper& paper, const Box& box, Obstacles::InTheWay* last = nullptr) {
    return !paper.drawn || paper.drawn->clear(box, paper.owner, last);
}

// Whether a figure's box stands clear on the free paper: of every other object's lines and
// letters, a contour's ink reaching `ink` past the ends of its string.
bool figureClear(const Paper& paper, const Box& box, Point2D ink) {
    if (!paper.free(box)) return false;
    return !paper.drawn || paper.drawn->clear(box, paper.owner, nullptr, 0.0, ink);
}

// Whether a turned figure's letters stand clear on the free paper: of every other object's lines
// and letters, a contour's ink reaching a quarter of a millimetre past the ends of its string.
bool turnedFigureClear(const Paper& paper, const Turned& letters) {
    const Box box = letters.box();
    if (!paper.free(box)) return false;
    if (!paper.drawn) return true;
    auto meets = [&](const auto& thing) {
        if constexpr (std::is_same_v<std::decay_t<decltype(thing)>, Obstacles::Piece>)
            return crossesTurned(thing.a, thing.b, letters, thing.thick ? kContourInk : 0.0);
        else
            return lettersMeetTurned(thing.box, letters, 0.0);
    };
    return !paper.drawn->anyNear(grown(box, {kContourInk, kContourInk}), paper.owner, meets);
}

// Whether a turned figure's letters stand off every other object's letters and contours on the free
// paper, thin lines let through: where no place is clear, a size's line across a figure still
// reads, another text under it or the pattern's edge through it does not.
bool turnedFigureOffLettersAndContours(const Paper& paper, const Turned& letters) {
    const Box box = letters.box();
    if (!paper.free(box)) return false;
    if (!paper.drawn) return true;
    auto meets = [&](const auto& thing) {
        if constexpr (std::is_same_v<std::decay_t<decltype(thing)>, Obstacles::Piece>)
            return thing.thick && crossesTurned(thing.a, thing.b, letters, kContourInk);
        else
            return lettersMeetTurned(thing.box, letters, 0.0);
    };
    return !paper.drawn->anyNear(grown(box, {kContourInk, kContourInk}), paper.owner, meets);
}

// Whether a thin line from a to b passes clear of every other object's letters, and with `lines`
// of their lines too: tested along it a quarter of a millimetre at a time, its ink's width across.
bool pieceClear(const Paper& paper, Point2D a, Point2D b, bool lines = true) {
    if (!paper.drawn) return true;
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const int steps = static_cast<int>(std::ceil(length / 0.25));
    for (int i = 0; i <= steps; ++i) {
        const Point2D p = lerp(a, b, steps > 0 ? static_cast<double>(i) / steps : 0.0);
        const Box box{p.x - kThinInk, p.y - kThinInk, p.x + kThinInk, p.y + kThinInk};
        if (lines ? !clearOf(paper, box) : !paper.drawn->clearOfLetters(box, paper.owner)) return false;
    }
    return true;
}

}  // namespace

bool Paper::free(const Box& box) const {
    if (!frame) return true;
    if (drawn) drawn->tested();
    const Box& f = *frame;
    if (box.x0 < f.x0 || box.y0 < f.y0 || box.x1 > f.x1 || box.y1 > f.y1) return false;
    return !sheetTexts || std::none_of(sheetTexts->begin(), sheetTexts->end(), [&](const Box& b) { return b.overlaps(box); });
}

double readableAngle(Point2D a, Point2D b) {
    double deg = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / std::numbers::pi;
    if (deg >= 90.0 - 1e-9) deg -= 180.0;
    if (deg < -90.0 - 1e-9) deg += 180.0;
    return deg;
}

PlacedText textAlongPlace(Point2D from, Point2D to, double at) {
    const double deg = readableAngle(from, to);
    const Point2D mid = lerp(from, to, at);
    const double rad = deg * std::numbers::pi / 180.0;
    return {{mid.x + std::sin(rad), mid.y - std::cos(rad)}, deg};
}

// ---- A length's figure

Point2D leaderStart(const ShelfLine& line, double along) {
    const double s = line.length / 2.0 + along;
    return {line.a.x + line.u.x * s, line.a.y + line.u.y * s};
}

Shelf shelfAt(const ShelfLine& line, Point2D from, double reach, double sense) {
    const double w = line.letters.w;
    const Point2D u = line.u, bend{from.x + line.out.x * reach, from.y + line.out.y * reach};
    return Shelf{from, bend, {bend.x + sense * u.x * (w + 2.0), bend.y + sense * u.y * (w + 2.0)},
                 {bend.x + sense * u.x * (w / 2 + 1.0), bend.y + sense * u.y * (w / 2 + 1.0)}};
}

namespace {

// A shelf laid along the pattern's outline vanishes in its ink: it keeps half a millimetre of
// paper clear of the thick line.
constexpr double kShelfOffContour = kContourInk + kThinInk + 0.5;
// Two figures' shelves and leaders closer than a figure's height, or crossing, are not told apart:
// a reader follows a leader from its size to its figure only where no other runs beside it.
constexpr double kShelvesApart = kTextHeight;

// The figure over its shelf and the shelf itself.
Box shelfBox(const ShelfLine& line, const Shelf& shelf) {
    Box box = lettersBox({shelf.letters.x + line.letters.sn, shelf.letters.y - line.letters.c}, line.letters);
    box.add(shelf.bend), box.add(shelf.end);
    return box;
}
Box shelfLineBox(const Shelf& shelf) {
    Box box;
    box.add(shelf.bend), box.add(shelf.end);
    return box;
}
Box leaderBox(const ShelfLine& line, const Shelf& shelf, double leaderFrom) {
    Box box;
    box.add({shelf.from.x + line.out.x * leaderFrom, shelf.from.y + line.out.y * leaderFrom}), box.add(shelf.bend);
    return grown(box, {kThinInk, kThinInk});
}

}  // namespace

namespace {

// What keeps a figure's box off the free paper, as a thing in its way: a text of the sheet's own
// (the title block, the notes) it meets, or the paper past a side of the frame it reaches over
// (as letters of a box reaching far out from that side); none where the box is free.
std::optional<Thing> offTheFreePaper(const Paper& paper, const Box& box) {
    if (paper.free(box)) return std::nullopt;
    constexpr double kFarOut = 1e6;  // mm, well inside what a strike reads
    Thing thing;
    thing.isPiece = false;
    const Box& f = *paper.frame;
    if (box.x0 < f.x0) thing.letters = {-kFarOut, -kFarOut, f.x0, kFarOut};
    else if (box.y0 < f.y0) thing.letters = {-kFarOut, -kFarOut, kFarOut, f.y0};
    else if (box.x1 > f.x1) thing.letters = {f.x1, -kFarOut, kFarOut, kFarOut};
    else if (box.y1 > f.y1) thing.letters = {-kFarOut, f.y1, kFarOut, kFarOut};
    else
        for (const Box& sheetText : *paper.sheetTexts)
            if (sheetText.overlaps(box)) {
                thing.letters = sheetText;
                break;
            }
    return thing;
}

// The tests a shelf is put to, in turn; the first it fails names what stood in its way. A shelf
// that fails only the last, its leader crossing another size's line, is taken where no shelf's
// leader crosses none.
enum class ShelfTest { kClear, kLeaderSpacing, kShelfSpacing, kFigure, kLine, kLeaderLetters, kLeaderLines };

ShelfTest testShelf(const Paper& paper, const ShelfLine& line, Point2D from, double reach, double sense,
                    double leaderFrom, bool offSizeLines, Thing* inTheWay) {
    const Obstacles& drawn = *paper.drawn;
    const Shelf shelf = shelfAt(line, from, reach, sense);
    Obstacles::InTheWay found;
    const Box box = shelfBox(line, shelf);
    if (Recall* recall = paper.recall)
        for (size_t i = 0; i < recall->size; ++i) {
            const Obstacles::InTheWay& last = recall->things[(recall->next + Recall::kSize - 1 - i) % Recall::kSize];
            if (drawn.stillInTheWay(last, box, paper.owner, 0.0, line.ink)) {
                if (inTheWay) *inTheWay = drawn.thingOf(last, line.ink);
                return ShelfTest::kFigure;
            }
        }
    if (!drawn.clear(box, paper.owner, &found, 0.0, line.ink)) {
        if (paper.recall) paper.recall->keep(found);
        if (inTheWay) *inTheWay = drawn.thingOf(found, line.ink);
        return ShelfTest::kFigure;
    }
    if (!drawn.clear(shelfLineBox(shelf), paper.owner, &found, 0.0, {kShelfOffContour, kShelfOffContour})) {
        if (inTheWay) *inTheWay = drawn.thingOf(found, {kShelfOffContour, kShelfOffContour});
        return ShelfTest::kLine;
    }
    const Box leader = leaderBox(line, shelf, leaderFrom);
    if (!drawn.clearOfLetters(leader, paper.owner, &found)) {
        if (inTheWay) *inTheWay = drawn.thingOf(found);
        return ShelfTest::kLeaderLetters;
    }
    if (const std::optional<Thing> off = offTheFreePaper(paper, box)) {
        if (inTheWay) *inTheWay = *off;
        return ShelfTest::kFigure;
    }
    // Another figure's shelf beside this one's leader or shelf, asked only of a shelf clear of all
    // else: most shelves tried are turned down by what stands on the paper, and a shelf too near
    // another strikes off with it every shelf as near, as that thing would.
    const Box leaderRoom = grown(leader, {kShelvesApart - kThinInk, kShelvesApart - kThinInk});
    if (!drawn.clearOfShelves(leaderRoom, paper.owner, &found)) {
        if (inTheWay) *inTheWay = drawn.thingOf(found);
        return ShelfTest::kLeaderSpacing;
    }
    if (!drawn.clearOfShelves(grown(shelfLineBox(shelf), {kShelvesApart, kShelvesApart}), paper.owner, &found)) {
        if (inTheWay) *inTheWay = drawn.thingOf(found);
        return ShelfTest::kShelfSpacing;
    }
    if (offSizeLines && !drawn.clearOfSizeLines(leader, paper.owner, &found)) {
        if (inTheWay) *inTheWay = drawn.thingOf(found);
        return ShelfTest::kLeaderLines;
    }
    return ShelfTest::kClear;
}

// The shelves of one figure as a grid: a row for each place its leader starts from (`s` along the
// line from its middle), a column for each reach, a bit of a row's mask each. A shelf turned down
// names what stood in its way; every other shelf that thing surely turns down too is struck off
// with it, and the search goes on from the next shelf in order not struck off. So a crowded line
// is read once for each thing in the way, not tested shelf by shelf.
//
// A shelf's boxes move with s and the reach r as the line's direction and the way out: each side
// of a box is c + a s + b r. What a thing turns down is where its test against the box meets, each
// of those tests a set of such conditions on s and r (a piece meets a box where no axis parts
// them, the box's two and the piece's normal; two boxes where both axes hold them into each
// other), so it is convex, and a row holds a run of it. A shelf is struck off only where the box
// drawn in by a micrometre on every side still meets the thing, a margin no rounding of the
// picture's own test can turn (far above the 1e-13 mm the numbers of a sheet round to); nearer
// the edge of what a thing turns down the shelf is tested as before.
struct Side {
    double c, a, b;
};
struct Family {
    Side x0, y0, x1, y1;
};
// One condition c + a s + b r >= 0.
struct Cut {
    double c, a, b;
};

constexpr double kSure = 1e-6;  // mm
constexpr uint64_t kEveryReach = (uint64_t{1} << kReaches) - 1;

double reachOf(int j) { return kFirstReach + kShelfStep * j; }

// What one thing turns down, as a block of the grid: rows `kLo` to `kHi` (row k leads from
// s = k / 2 along the line), on each of them the same reaches.
struct Struck {
    int64_t kLo = 0, kHi = -1;
    uint64_t reaches = 0;

    uint64_t mask(int64_t k) const { return k >= kLo && k <= kHi ? reaches : 0; }
    // Strikes it off rows -rows to rows, row k at into[k + rows].
    void strike(std::vector<uint64_t>& into, int64_t rows) const {
        const int64_t first = std::max(kLo, -rows), last = std::min(kHi, rows);
        for (int64_t k = first; k <= last; ++k) into[static_cast<size_t>(k + rows)] |= reaches;
    }
};

constexpr int64_t kFarRow = int64_t{1} << 60;

// The shelves meeting every cut, a convex part of the grid: found as the block of it round row
// `k0`, its reaches those of that row. Where no cut mixes the row and the reach (a level or
// upright line's shelves) that block is the whole of it.
class Cuts {
public:
    void add(Cut cut) {
        cuts_[static_cast<size_t>(n_++)] = cut;
        mixed_ = mixed_ || (cut.a != 0 && cut.b != 0);
    }

    Struck blockAt(int64_t k0) const {
        if (!mixed_) return wholeBlock();
        Struck block;
        block.reaches = reachesOf(row(k0));
        if (!block.reaches) return block;
        const int jlo = std::countr_zero(block.reaches), jhi = kReaches - 1 - std::countl_zero(block.reaches << (64 - kReaches));
        // The rows on which both end reaches hold: every cut is a bound on s at each, the rows
        // between those bounds a run (the ends answered by the cuts themselves, the quotients
        // rounding either way); on them every reach between the two ends holds too.
        double sLo = -kFarRow, sHi = kFarRow;
        for (int i = 0; i < n_; ++i) {
            const Cut& k = cuts_[static_cast<size_t>(i)];
            for (const int jj : {jlo, jhi}) {
                const double v = k.c + k.b * reachOf(jj);
                if (k.a > 0) sLo = std::max(sLo, -v / k.a);
                else if (k.a < 0) sHi = std::min(sHi, -v / k.a);
            }
        }
        auto holdsOn = [&](int64_t k) { return holds(row(k), reachOf(jlo)) && holds(row(k), reachOf(jhi)); };
        block.kLo = std::max(std::min(rowAtLeast(2 * sLo), k0), -kFarRow);
        block.kHi = std::min(std::max(rowAtMost(2 * sHi), k0), kFarRow);
        while (block.kLo < k0 && !holdsOn(block.kLo)) ++block.kLo;
        while (block.kHi > k0 && !holdsOn(block.kHi)) --block.kHi;
        return block;
    }

private:
    // All of it where no cut mixes the row and the reach: the rows the row cuts allow, the
    // reaches the reach cuts allow. A run's end a hair or less inside its bound is answered by
    // the cuts themselves (the quotient may round past it); one further in holds by far more
    // than the rounding of any cut.
    Struck wholeBlock() const {
        Struck block;
        double sLo = -kFarRow, sHi = kFarRow, lo = kFirstReach, hi = kFarthestReach;
        for (int i = 0; i < n_; ++i) {
            const Cut& k = cuts_[static_cast<size_t>(i)];
            if (k.a > 0) sLo = std::max(sLo, -k.c / k.a);
            else if (k.a < 0) sHi = std::min(sHi, -k.c / k.a);
            else if (k.b > 0) lo = std::max(lo, -k.c / k.b);
            else if (k.b < 0) hi = std::min(hi, -k.c / k.b);
            else if (!(k.c >= 0)) return block;
        }
        if (!(lo <= hi) || !(sLo <= sHi)) return block;
        auto rowHolds = [&](int64_t kk) {
            for (int i = 0; i < n_; ++i) {
                const Cut& k = cuts_[static_cast<size_t>(i)];
                if (k.a != 0 && !(k.c + k.a * row(kk) >= 0.0)) return false;
            }
            return true;
        };
        auto reachHolds = [&](int j) {
            for (int i = 0; i < n_; ++i) {
                const Cut& k = cuts_[static_cast<size_t>(i)];
                if (k.b != 0 && !(k.c + k.b * reachOf(j) >= 0.0)) return false;
            }
            return true;
        };
        constexpr double kHair = kSure;
        int jlo = std::max(static_cast<int>(std::ceil((lo - kFirstReach) / kShelfStep)), 0);
        int jhi = std::min(static_cast<int>(std::floor((hi - kFirstReach) / kShelfStep)), kReaches - 1);
        while (jlo <= jhi && reachOf(jlo) - lo < kHair && !reachHolds(jlo)) ++jlo;
        while (jhi >= jlo && hi - reachOf(jhi) < kHair && !reachHolds(jhi)) --jhi;
        if (jlo > jhi) return block;
        block.kLo = std::max(rowAtLeast(2 * sLo), -kFarRow), block.kHi = std::min(rowAtMost(2 * sHi), kFarRow);
        while (block.kLo <= block.kHi && row(block.kLo) - sLo < kHair && !rowHolds(block.kLo)) ++block.kLo;
        while (block.kHi >= block.kLo && sHi - row(block.kHi) < kHair && !rowHolds(block.kHi)) --block.kHi;
        block.reaches = block.kLo <= block.kHi ? (kEveryReach >> (kReaches - 1 - (jhi - jlo))) << jlo : 0;
        return block;
    }

    static double row(int64_t k) { return static_cast<double>(k) / 2.0; }
    static int64_t rowAtLeast(double k) { return !(k > -1e18) ? -kFarRow : k > 1e18 ? kFarRow : static_cast<int64_t>(std::ceil(k)) - 1; }
    static int64_t rowAtMost(double k) { return !(k < 1e18) ? kFarRow : k < -1e18 ? -kFarRow : static_cast<int64_t>(std::floor(k)) + 1; }
    bool holds(double s, double r) const {
        for (int i = 0; i < n_; ++i) {
            const Cut& k = cuts_[static_cast<size_t>(i)];
            if (!(k.c + k.a * s + k.b * r >= 0.0)) return false;
        }
        return true;
    }
    // The reaches of row s every cut holds, a bit each.
    uint64_t reachesOf(double s) const {
        double lo = kFirstReach, hi = kFarthestReach;
        for (int i = 0; i < n_; ++i) {
            const Cut& k = cuts_[static_cast<size_t>(i)];
            const double v = k.c + k.a * s;
            if (k.b > 0) lo = std::max(lo, -v / k.b);
            else if (k.b < 0) hi = std::min(hi, -v / k.b);
            else if (!(v >= 0)) return 0;
        }
        if (!(lo <= hi)) return 0;
        int jlo = static_cast<int>(std::ceil((lo - kFirstReach) / kShelfStep));
        int jhi = static_cast<int>(std::floor((hi - kFirstReach) / kShelfStep));
        jlo = std::max(jlo, 0), jhi = std::min(jhi, kReaches - 1);
        // The ends as the cuts themselves answer them; every reach between them holds what both
        // ends hold.
        while (jlo <= jhi && !holds(s, reachOf(jlo))) ++jlo;
        while (jhi >= jlo && !holds(s, reachOf(jhi))) --jhi;
        if (jlo > jhi) return 0;
        return (kEveryReach >> (kReaches - 1 - (jhi - jlo))) << jlo;
    }

    std::array<Cut, 8> cuts_;  // the first n_ of them
    int n_ = 0;
    bool mixed_ = false;  // some cut mixes the row and the reach
};

bool usable(Point2D p) { return std::abs(p.x) < 1e7 && std::abs(p.y) < 1e7; }

// What the thing turns down of the family of boxes `f` (drawn out by `grow` for a piece) round
// row k0, or nothing where it is too far off to say.
// The same for a box that moves along the picture's axes, one of them with the row and the other
// with the reach, the thing's letters or a level or upright piece: the rows and the reaches it
// turns down worked on each axis alone. None where the case is not so.
std::optional<Struck> struckAlongAxes(const Thing& thing, const Family& f, Point2D grow) {
    const bool piece = thing.isPiece;
    if (piece && thing.a.x != thing.b.x && thing.a.y != thing.b.y) return std::nullopt;
    // Each axis: the box's sides c + v (v = a s + b r, the same for both sides), the thing's span,
    // the room a piece's ink adds and the margin takes away.
    double sLo = -kFarRow, sHi = kFarRow, rLo = kFirstReach, rHi = kFarthestReach;
    struct Axis {
        Side lo, hi;
        double from, to, grow;
    };
    const Axis axes[] = {
        {f.x0, f.x1, piece ? std::min(thing.a.x, thing.b.x) : thing.letters.x0, piece ? std::max(thing.a.x, thing.b.x) : thing.letters.x1, grow.x},
        {f.y0, f.y1, piece ? std::min(thing.a.y, thing.b.y) : thing.letters.y0, piece ? std::max(thing.a.y, thing.b.y) : thing.letters.y1, grow.y}};
    for (const Axis& x : axes) {
        if (x.lo.a != x.hi.a || x.lo.b != x.hi.b || (x.lo.a != 0 && x.lo.b != 0)) return std::nullopt;
        if (!usable({x.from, x.to}) || !usable({x.lo.c, x.hi.c})) return Struck{};
        // Letters: each box's far side beyond the other's near side by the margin, and neither box
        // empty; a piece: the box drawn out by the ink and in by the margin reaches its span.
        const double in = piece ? kSure - x.grow : kSure;
        const double most = x.to - x.lo.c - in, least = x.from - x.hi.c + in;  // least <= v <= most
        if (!(x.hi.c - x.lo.c >= 2 * in - (piece ? 0.0 : kSure)) || (!piece && !(x.to - x.from >= kSure))) return Struck{};
        const double k = x.lo.a != 0 ? x.lo.a : x.lo.b;
        if (k == 0) {
            if (!(least <= 0 && 0 <= most)) return Struck{};
            continue;
        }
        const double lo = (k > 0 ? least : most) / k, hi = (k > 0 ? most : least) / k;
        if (x.lo.a != 0) sLo = std::max(sLo, lo), sHi = std::min(sHi, hi);
        else rLo = std::max(rLo, lo), rHi = std::min(rHi, hi);
    }
    if (!(sLo <= sHi) || !(rLo <= rHi)) return Struck{};
    // Each axis's conditions answered at a row or a reach: where the grid's step lands within the
    // margin of a bound the quotient's rounding may put it either side, so it is answered by them.
    auto holds = [&](bool row, double v) {
        for (const Axis& x : axes) {
            if ((x.lo.a != 0) != row || (x.lo.a == 0 && x.lo.b == 0)) continue;
            const double in = piece ? kSure - x.grow : kSure;
            const double w = (row ? x.lo.a : x.lo.b) * v;
            if (!(x.to - x.lo.c - in - w >= 0.0) || !(x.hi.c + w - x.from - in >= 0.0)) return false;
        }
        return true;
    };
    // A whole number at or above (below) x, for x well within the grid's range.
    auto up = [](double x) { const auto i = static_cast<int64_t>(x); return i + (static_cast<double>(i) < x); };
    auto down = [](double x) { const auto i = static_cast<int64_t>(x); return i - (static_cast<double>(i) > x); };
    int jlo = static_cast<int>(std::max<int64_t>(up((rLo - kFirstReach) / kShelfStep), 0));
    int jhi = static_cast<int>(std::min<int64_t>(down((rHi - kFirstReach) / kShelfStep), kReaches - 1));
    while (jlo <= jhi && reachOf(jlo) - rLo < kSure && !holds(false, reachOf(jlo))) ++jlo;
    while (jhi >= jlo && rHi - reachOf(jhi) < kSure && !holds(false, reachOf(jhi))) --jhi;
    if (jlo > jhi) return Struck{};
    Struck block;
    block.kLo = sLo <= -kFarRow / 4 ? -kFarRow : up(2 * sLo);
    block.kHi = sHi >= kFarRow / 4 ? kFarRow : down(2 * sHi);
    auto row = [](int64_t k) { return static_cast<double>(k) / 2.0; };
    while (block.kLo <= block.kHi && row(block.kLo) - sLo < kSure && !holds(true, row(block.kLo))) ++block.kLo;
    while (block.kHi >= block.kLo && sHi - row(block.kHi) < kSure && !holds(true, row(block.kHi))) --block.kHi;
    if (block.kLo <= block.kHi) block.reaches = (kEveryReach >> (kReaches - 1 - (jhi - jlo))) << jlo;
    return block;
}

Struck struckBy(const Thing& thing, Family f, Point2D grow, int64_t k0) {
    if (const auto block = struckAlongAxes(thing, f, grow)) return *block;
    Cuts cuts;
    if (!thing.isPiece) {
        const Box& o = thing.letters;
        if (!usable({o.x0, o.y0}) || !usable({o.x1, o.y1}) || !(o.x1 - o.x0 >= kSure) || !(o.y1 - o.y0 >= kSure)) return {};
        // Each box's far side beyond the other's near side, and the box itself not empty.
        auto axis = [&](Side lo, Side hi, double otherLo, double otherHi) {
            cuts.add({otherHi - lo.c - kSure, -lo.a, -lo.b});
            cuts.add({hi.c - otherLo - kSure, hi.a, hi.b});
            cuts.add({hi.c - lo.c - kSure, hi.a - lo.a, hi.b - lo.b});
        };
        axis(f.x0, f.x1, o.x0, o.x1);
        axis(f.y0, f.y1, o.y0, o.y1);
    } else {
        const Point2D p = thing.a, q = thing.b;
        if (!usable(p) || !usable(q)) return {};
        // The box drawn out by the ink, then in by the margin.
        f.x0.c -= grow.x - kSure, f.x1.c += grow.x - kSure;
        f.y0.c -= grow.y - kSure, f.y1.c += grow.y - kSure;
        auto axis = [&](Side lo, Side hi, double from, double to) {
            cuts.add({to - lo.c, -lo.a, -lo.b});
            cuts.add({hi.c - from, hi.a, hi.b});
            cuts.add({hi.c - lo.c, hi.a - lo.a, hi.b - lo.b});
        };
        axis(f.x0, f.x1, std::min(p.x, q.x), std::max(p.x, q.x));
        axis(f.y0, f.y1, std::min(p.y, q.y), std::max(p.y, q.y));
        // The piece's normal: its line between the box's nearest and farthest corners.
        const Point2D n{p.y - q.y, q.x - p.x};
        const double at = p.x * n.x + p.y * n.y;
        auto along = [&](const Side& x, const Side& y) {
            return Side{x.c * n.x + y.c * n.y, x.a * n.x + y.a * n.y, x.b * n.x + y.b * n.y};
        };
        const Side low = along(n.x >= 0 ? f.x0 : f.x1, n.y >= 0 ? f.y0 : f.y1);
        const Side high = along(n.x >= 0 ? f.x1 : f.x0, n.y >= 0 ? f.y1 : f.y0);
        cuts.add({at - low.c, -low.a, -low.b});
        cuts.add({high.c - at, high.a, high.b});
    }
    return cuts.blockAt(k0);
}

// The same boxes drawn out by `by` on every side.
Family drawnOut(Family f, double by) {
    f.x0.c -= by, f.y0.c -= by, f.x1.c += by, f.y1.c += by;
    return f;
}

// A box whose sides move with s and r by `u` and `out` from where they stand at s = 0, r = 0.
Family moving(const Box& b, Point2D u, Point2D out) {
    return {{b.x0, u.x, out.x}, {b.y0, u.y, out.y}, {b.x1, u.x, out.x}, {b.y1, u.y, out.y}};
}

// A leader's box from `leaderFrom` out to the reach (always the farther), drawn out by its ink.
Family leaderFamily(const ShelfLine& line, Point2D centre, double leaderFrom) {
    const Point2D o = line.out, u = line.u;
    auto sides = [&](double c, double dir, double du, Side& lo, Side& hi) {
        const Side start{c + dir * leaderFrom, du, 0.0}, reach{c, du, dir};
        lo = dir < 0 ? reach : start, hi = dir < 0 ? start : reach;
        lo.c -= kThinInk, hi.c += kThinInk;
    };
    Family f{};
    sides(centre.x, o.x, u.x, f.x0, f.x1);
    sides(centre.y, o.y, u.y, f.y0, f.y1);
    return f;
}

}  // namespace

bool shelfClear(const Paper& paper, const ShelfLine& line, Point2D from, double reach, double sense, double leaderFrom,
                bool offSizeLines) {
    return testShelf(paper, line, from, reach, sense, leaderFrom, offSizeLines, nullptr) == ShelfTest::kClear;
}

std::optional<Shelf> clearShelf(const Paper& paper, const ShelfLine& line, double firstSense) {
    const Point2D centre = leaderStart(line, 0.0);
    const double lastOff = std::max(0.0, line.length / 2.0 - (kArrowLength + 0.5));
    const double senses[] = {firstSense, -firstSense};
    // What was struck off: a shelf's own boxes for each sense; a leader's for each place it is
    // tested from (0: from the middle, 1: from a millimetre out). Their room is kept from one
    // search to the next: a thousand sizes search a thousand times.
    static thread_local std::vector<Struck> shelves[2], leaders[2];
    for (auto* list : {&shelves[0], &shelves[1], &leaders[0], &leaders[1]}) list->clear();
    std::array<Family, 2> figure{}, shelfLine{}, leader{}, shelfRoom{}, leaderRoom{};
    for (int k = 0; k < 2; ++k) {
        const Shelf at = shelfAt(line, centre, 0.0, senses[k]);
        figure[static_cast<size_t>(k)] = moving(shelfBox(line, at), line.u, line.out);
        shelfLine[static_cast<size_t>(k)] = moving(shelfLineBox(at), line.u, line.out);
        leader[static_cast<size_t>(k)] = leaderFamily(line, centre, k);
        shelfRoom[static_cast<size_t>(k)] = drawnOut(shelfLine[static_cast<size_t>(k)], kShelvesApart);
        leaderRoom[static_cast<size_t>(k)] = drawnOut(leader[static_cast<size_t>(k)], kShelvesApart - kThinInk);
    }
    // The first shelf clear but for its leader crossing another size's line: taken where no shelf
    // of its kind (led from the middle; led from along the line with the shelf running the first
    // way; the other way) has a leader crossing none. A shelf running the first way, past the
    // chain's end, is not given up for one under a neighbour's size that crosses nothing.
    std::optional<Shelf> crossing;
    // The rows of the leaders from along the line (s = k / 2, k from -rows to rows), each sense's
    // reaches struck off by the shelves' own boxes or the leaders' letters; made when the search
    // first comes to them. Beyond a million rows (a line a kilometre
    // long on paper) a row is worked from the lists as it comes.
    const int64_t rows = static_cast<int64_t>(std::min(2.0 * lastOff, double{1 << 20}));
    struct Rows {
        std::vector<uint64_t> row;
        uint64_t every = 0;  // what is struck off on all of them
    };
    static thread_local Rows struckRows[2];
    bool rowsMade = false;
    auto onRows = [&](const Struck& x, Rows& into) {
        if (!rowsMade) return;
        if (x.kLo <= -rows && x.kHi >= rows) into.every |= x.reaches;
        else x.strike(into.row, rows);
    };
    // Where a new thing in the way goes: its list, and the rows it strikes off on.
    auto ownBoxes = [](ShelfTest test) {
        return test == ShelfTest::kFigure || test == ShelfTest::kLine || test == ShelfTest::kShelfSpacing;
    };
    auto keep = [&](const Struck& x, int sense, int from, ShelfTest test) {
        if (ownBoxes(test)) {
            shelves[sense].push_back(x);
            onRows(x, struckRows[sense]);
        } else {
            leaders[from].push_back(x);
            if (from == 1)
                for (Rows& into : struckRows) onRows(x, into);
        }
    };
    auto struckIn = [](const std::vector<Struck>& list, int64_t k, uint64_t mask) {
        for (const Struck& x : list) {
            if (mask == kEveryReach) break;
            mask |= x.mask(k);
        }
        return mask;
    };
    auto rowMask = [&](int sense, int from, int64_t k) {
        if (from == 1 && rowsMade && k >= -rows && k <= rows)
            return struckRows[sense].every | struckRows[sense].row[static_cast<size_t>(k + rows)];
        return struckIn(leaders[from], k, struckIn(shelves[sense], k, 0));
    };
    // Tests shelf (s, j); where it is turned down, strikes off what stood in its way turns down
    // (`turnsDown` the shelves so struck off on row s, `bothSenses` where they are the leader's).
    // The shelves whose leaders cross another size's line are struck off too, the first of them
    // kept: the search looks on for one whose leader crosses none.
    auto tried = [&](int sense, int from, double s, int j, uint64_t& turnsDown, bool& bothSenses) {
        Thing thing;
        const int64_t k = static_cast<int64_t>(s * 2);
        const Point2D start = leaderStart(line, s);
        const ShelfTest test = testShelf(paper, line, start, reachOf(j), senses[sense], from, true, &thing);
        if (test == ShelfTest::kClear) return true;
        if (test == ShelfTest::kLeaderLines && !crossing) crossing = shelfAt(line, start, reachOf(j), senses[sense]);
        const size_t at = static_cast<size_t>(sense), by = static_cast<size_t>(from);
        Struck struck = test == ShelfTest::kFigure        ? struckBy(thing, figure[at], thing.ink, k)
                        : test == ShelfTest::kLine        ? struckBy(thing, shelfLine[at], thing.ink, k)
                        : test == ShelfTest::kShelfSpacing ? struckBy(thing, shelfRoom[at], {}, k)
                        : test == ShelfTest::kLeaderSpacing ? struckBy(thing, leaderRoom[by], {}, k)
                                                            : struckBy(thing, leader[by], {}, k);
        // The shelf tried itself, where the thing meets it too narrowly for the cuts to say so.
        if (!(struck.mask(k) >> j & 1)) keep(Struck{k, k, uint64_t{1} << j}, sense, from, test);
        if (struck.reaches) keep(struck, sense, from, test);
        turnsDown = struck.mask(k) | uint64_t{1} << j;
        bothSenses = !ownBoxes(test);
        return false;
    };
    // What stood in the way of the shelves tried last, most often of a neighbour's in a row of
    // sizes, strikes off what it turns down here before any shelf is tried.
    // Where any of a family's boxes may stand, the ink about them.
    const double far = std::max(lastOff, 0.0);
    auto reachOfFamily = [&](const Family& f) {
        auto span = [&](const Side& lo, const Side& hi, double& from, double& to) {
            from = lo.c - std::abs(lo.a) * far + std::min(lo.b * kFirstReach, lo.b * kFarthestReach) - 1.0;
            to = hi.c + std::abs(hi.a) * far + std::max(hi.b * kFirstReach, hi.b * kFarthestReach) + 1.0;
        };
        Box box;
        span(f.x0, f.x1, box.x0, box.x1);
        span(f.y0, f.y1, box.y0, box.y1);
        return box;
    };
    // Other figures' shelves and leaders about the line strike off at once every shelf standing too
    // near them, as each would when tried; a shelf nearer the edge of what they turn down is still
    // asked, once it is clear of all else.
    {
        Box near = reachOfFamily(shelfRoom[0]);
        for (const Family* f : {&shelfRoom[1], &leaderRoom[0], &leaderRoom[1]}) near.addBox(reachOfFamily(*f));
        paper.drawn->eachShelfNear(near, paper.owner, [&](const Obstacles::Piece& p) {
            Thing thing;
            thing.a = p.a, thing.b = p.b;
            for (size_t k = 0; k < 2; ++k) {
                if (const Struck struck = struckBy(thing, shelfRoom[k], {}, 0); struck.reaches) shelves[k].push_back(struck);
                if (const Struck struck = struckBy(thing, leaderRoom[k], {}, 0); struck.reaches) leaders[k].push_back(struck);
            }
        });
    }
    if (const Recall* recall = paper.recall) {
        const Box band[2] = {reachOfFamily(figure[0]), reachOfFamily(figure[1])};
        for (size_t i = 0; i < recall->size; ++i) {
            const Obstacles::InTheWay& last = recall->things[i];
            if (!paper.drawn->counts(last, paper.owner)) continue;
            const Thing thing = paper.drawn->thingOf(last, line.ink);
            Box extent = thing.letters;
            if (thing.isPiece) extent = {}, extent.add(thing.a), extent.add(thing.b);
            for (int sense = 0; sense < 2; ++sense) {
                const Box& b = band[sense];
                if (extent.x1 < b.x0 || extent.x0 > b.x1 || extent.y1 < b.y0 || extent.y0 > b.y1) continue;
                if (const Struck struck = struckBy(thing, figure[static_cast<size_t>(sense)], thing.ink, 0); struck.reaches)
                    shelves[sense].push_back(struck);
            }
        }
    }
    auto firstOpen = [](uint64_t mask) { return mask == kEveryReach ? kReaches : std::countr_one(mask); };
    // From the middle: the nearest reach first, either sense at each.
    uint64_t masks[2] = {rowMask(0, 0, 0), rowMask(1, 0, 0)};
    for (;;) {
        const int j0 = firstOpen(masks[0]), j1 = firstOpen(masks[1]);
        if (j0 == kReaches && j1 == kReaches) break;
        const int sense = j0 <= j1 ? 0 : 1, j = std::min(j0, j1);
        uint64_t turnsDown = 0;
        bool bothSenses = false;
        if (tried(sense, 0, 0.0, j, turnsDown, bothSenses)) return shelfAt(line, centre, reachOf(j), senses[sense]);
        masks[sense] |= turnsDown;
        if (bothSenses) masks[1 - sense] |= turnsDown;
    }
    if (crossing) return crossing;
    // From each place along the line, the nearest the middle first. Where what is struck off on
    // every row already covers every reach (a row of long lines beside the size), no row is worked.
    auto everyRow = [&](int sense) {
        uint64_t mask = 0;
        for (const auto* list : {&shelves[sense], &leaders[1]})
            for (const Struck& x : *list)
                if (x.kLo <= -rows && x.kHi >= rows) mask |= x.reaches;
        return mask == kEveryReach;
    };
    const bool struckEverywhere[2] = {everyRow(0), everyRow(1)};
    if (struckEverywhere[0] && struckEverywhere[1]) return crossing;
    rowsMade = true;
    for (int sense = 0; sense < 2; ++sense) {
        struckRows[sense].row.assign(static_cast<size_t>(2 * rows + 1), 0), struckRows[sense].every = 0;
        for (const auto* list : {&shelves[sense], &leaders[1]})
            for (const Struck& x : *list) onRows(x, struckRows[sense]);
    }
    for (int sense = 0; sense < 2; ++sense) {
        for (double off = 0.0; off <= lastOff && !struckEverywhere[sense]; off += kShelfStep)
            for (const double side : {1.0, -1.0}) {
                if (off == 0.0 && side < 0) continue;
                const double s = side * off;
                for (uint64_t mask = rowMask(sense, 1, static_cast<int64_t>(s * 2)); mask != kEveryReach;) {
                    const int j = firstOpen(mask);
                    uint64_t turnsDown = 0;
                    bool bothSenses = false;
                    if (tried(sense, 1, s, j, turnsDown, bothSenses))
                        return shelfAt(line, leaderStart(line, s), reachOf(j), senses[sense]);
                    mask |= turnsDown;
                }
            }
        if (crossing) return crossing;
    }
    return std::nullopt;
}

LengthPlace placeLengthFigure(const Paper& paper, Point2D a, Point2D b, const TextShape& letters, Point2D away) {
    const Obstacles* drawn = paper.drawn;
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const double w = letters.w;
    const Point2D u{(b.x - a.x) / length, (b.y - a.y) / length};
    auto at = [&](double s) { return Point2D{a.x + u.x * s, a.y + u.y * s}; };
    // The figure's letters with their middle `s` along the line from a, 1 mm off it.
    const double offX = letters.sn, offY = letters.c;
    auto lettersAt = [&](double s) {
        const Point2D m = at(s);
        return lettersBox({m.x + offX, m.y - offY}, letters);
    };
    // Beyond an end, `extra` further out than the first place there: the figure and the line on
    // to 1 mm past it.
    auto pastEnd = [&](bool atB, double d) {
        const Point2D from = atB ? b : a;
        const double sense = atB ? 1.0 : -1.0;
        return Point2D{from.x + sense * u.x * d, from.y + sense * u.y * d};
    };
    auto lettersPast = [&](bool atB, double extra) {
        const Point2D m = pastEnd(atB, w / 2 + 2.0 + extra);
        return lettersBox({m.x + offX, m.y - offY}, letters);
    };
    auto beyondBox = [&](bool atB, double extra) {
        Box box = lettersPast(atB, extra);
        box.add(pastEnd(atB, w + 3.0 + extra));
        return box;
    };
    // A contour's ink reaches a quarter of a millimetre either side of its middle: the figure's
    // box keeps that room over the capitals and under the baseline, but none at the ends of its
    // string, where the contour would touch the first or last digit.
    const Point2D ink{kContourInk * std::abs(letters.c), kContourInk * std::abs(letters.sn)};
    auto clashAt = [&](const Box& box) { return drawn ? drawn->clashes(box, paper.owner, 0.0, ink) : 0; };
    constexpr double kStep = 0.5, kFarthest = 60.0;
    // Each way a figure slides, half a millimetre a place, keeps what stood in the way of its last
    // place, tried first at the next, and the first place not known to be in its way still: a
    // place in the way tells how many after it surely stay in the way of the same thing (a line
    // along the slide, a row of figures), and the slide passes over them untested. Each place it
    // does test is tested as before, and those it passes over would each have been turned down by
    // the same thing, the memory of the search unchanged: it stops where the step by step search
    // stops, to the bit.
    // Beside a neighbour's figure only the room over the capitals and under the baseline may meet:
    // along the string the box ends at the last digit, and a tenth there is one digit on another.
    auto lettersApartAlong = [&](const Box& box, double slack) {
        const Point2D across{slack * std::abs(letters.sn), slack * std::abs(letters.c)};
        const Box narrowed{box.x0 + across.x, box.y0 + across.y, box.x1 - across.x, box.y1 - across.y};
        return drawn->clearOfLetters(narrowed, paper.owner);
    };
    struct Slide {
        Obstacles::InTheWay last;
        int next = 0;
    };
    auto clearOnSlide = [&](Slide& slide, int place, int lastPlace, Point2D along, double slack, const auto& placeAt) {
        if (place < slide.next) return false;
        const Box box = placeAt(place);
        if (!drawn) return true;
        // A place clear of everything drawn is taken where it lies on the free paper, else the
        // slide goes on to the next (past the frame, over the title block or the notes).
        if (drawn->clear(box, paper.owner, &slide.last, slack, ink)) {
            if (paper.free(box) && (slack == 0.0 || lettersApartAlong(box, slack))) return true;
            slide.next = place + 1;
            return false;
        }
        size_t tested = 0;
        slide.next = place + 1 + placesStillMet(drawn->thingOf(slide.last, ink), box, place, lastPlace, kStep, along,
                                                slack, placeAt, tested);
        drawn->tested(tested);
        return false;
    };
    const Point2D backward{-u.x, -u.y};
    Slide slideB, slideA, slideOn, slideBack;
    const bool awayB = std::hypot(b.x - away.x, b.y - away.y) >= std::hypot(a.x - away.x, a.y - away.y);
    // The nearest clear place beyond an end, as (end, extra); none when every place within reach
    // is crossed (by a text: where the boxes reach into each other by more than `slack`).
    auto clearBeyondBy = [&](double slack) -> std::optional<std::pair<bool, double>> {
        const int farthest = static_cast<int>(kFarthest / kStep);
        auto pastB = [&](int place) { return beyondBox(true, place * kStep); };
        auto pastA = [&](int place) { return beyondBox(false, place * kStep); };
        slideB.next = slideA.next = 0;
        for (int place = 0; place <= farthest; place = std::min(slideB.next, slideA.next)) {
            const bool clearB = clearOnSlide(slideB, place, farthest, u, slack, pastB),
                       clearA = clearOnSlide(slideA, place, farthest, backward, slack, pastA);
            const double extra = place * kStep;
            if (clearB && clearA) return std::pair{awayB, extra};
            if (clearB || clearA) return std::pair{clearB, extra};
        }
        return std::nullopt;
    };
    // Where the nearest clear place is a row further out (a row of close sizes staggering, both
    // ends taken by neighbours' figures), the figure stands instead beside a neighbour's figure next
    // to the pattern if only the room their boxes keep over the capitals and under the baseline
    // meets there (a tenth of a millimetre): the letters themselves stay well apart.
    constexpr double kBesideSlack = 0.1;
    auto clearBeyond = [&]() -> std::optional<std::pair<bool, double>> {
        const auto strict = clearBeyondBy(0.0);
        if (strict && strict->second == 0.0) return strict;
        const auto beside = clearBeyondBy(kBesideSlack);
        return beside && (!strict || beside->second < strict->second) ? beside : strict;
    };

    // Between the arrows: the middle, then each way from it as far as keeps the figure clear of them.
    // A row of close sizes (heights along a developed edge a digit's height and a little apart) reads
    // best with each figure between its own arrows, beside its neighbours' figures: there too only
    // the room the boxes keep under the baseline may meet (a tenth), the digits well apart.
    const double half = length / 2.0 - (w / 2.0 + kArrowLength + 0.5);
    const int farthest = half >= kStep ? static_cast<int>(std::min(std::floor(half / kStep), 1e9)) : 0;
    auto onwards = [&](int place) { return lettersAt(length / 2.0 + place * kStep); };
    auto backwards = [&](int place) { return lettersAt(length / 2.0 - place * kStep); };

    // A figure with no clear place between its arrows nor just past either end (a short size in a
    // chain of short sizes, its neighbours' figures and lines on both sides) stands on a shelf at
    // the end of a leader from the middle of its own dimension line, out from the view's shapes
    // as far as the first clear place, the shelf running whichever way is clear: read beside its
    // own size, not strung along the row with its neighbours' figures far past the chain's end.
    // Where the middle leads to no clear shelf (a neighbour's figure across it), the leader starts
    // nearer an arrow, the nearest to the middle first, the shelf running away from the view, past
    // the chain's end rather than under a neighbour's size, where it would read as that size's.
    const Point2D centre = at(length / 2.0);
    Point2D out{-u.y, u.x};
    if ((centre.x - away.x) * out.x + (centre.y - away.y) * out.y < 0.0) out = {-out.x, -out.y};
    const ShelfLine shelfLine{a, u, length, out, letters, ink};
    // How far past an end a figure still reads as its size's: the first row of close sizes
    // staggered past their arrows.
    constexpr double kBesideEnd = 6.0;
    auto nearEnd = [&](const std::optional<std::pair<bool, double>>& clear) { return clear && clear->second <= kBesideEnd; };

    bool beyond = w + 2.0 > length;
    bool beyondB = true;
    double extra = 0.0, middle = length / 2.0;
    bool moved = false;
    std::optional<Shelf> shelf;
    if (beyond) {
        // The nearest clear place beyond either end; where there is none, the side where the
        // figure touches fewest other lines and figures, on a tie away from the view's shapes. (The
        // search's first places are the two sides themselves: a side touching nothing is taken
        // there, the other side too only where it touches nothing either, and then the one away
        // from the shapes, as the counts would choose; only where every place is crossed are the
        // touches counted.)
        const auto clear = clearBeyond();
        if (drawn && !nearEnd(clear)) shelf = clearShelf(paper, shelfLine, awayB ? 1.0 : -1.0);
        if (shelf) {
            beyond = false;
        } else if (clear) {
            beyondB = clear->first, extra = clear->second;
        } else {
            const int clashB = clashAt(beyondBox(true, 0.0)), clashA = clashAt(beyondBox(false, 0.0));
            beyondB = clashB != clashA ? clashB < clashA : awayB;
        }
        // The first pass, seeing nothing, put the figure away from the shapes.
        moved = shelf || beyondB != awayB || extra > 0.0;
    } else if (drawn && !clearOnSlide(slideOn, 0, farthest, u, kBesideSlack, onwards)) {
        bool found = false;
        for (int place = 1; place <= farthest; place = std::min(slideOn.next, slideBack.next)) {
            if (clearOnSlide(slideOn, place, farthest, u, kBesideSlack, onwards)) {
                middle = length / 2.0 + place * kStep, found = moved = true;
                break;
            }
            if (clearOnSlide(slideBack, place, farthest, backward, kBesideSlack, backwards)) {
                middle = length / 2.0 - place * kStep, found = moved = true;
                break;
            }
        }
        if (!found) {
            const auto clear = clearBeyond();
            if (!nearEnd(clear)) shelf = clearShelf(paper, shelfLine, awayB ? 1.0 : -1.0);
            if (shelf) moved = true;
            else if (clear) beyond = true, beyondB = clear->first, extra = clear->second, moved = true;
        }
    }
    LengthPlace place;
    place.moved = moved;
    place.beyondB = beyondB;
    if (beyond) {
        place.kind = LengthPlace::kBeyond;
        place.lineEnd = pastEnd(beyondB, w + 3.0 + extra);
        place.mid = pastEnd(beyondB, w / 2 + 2.0 + extra);
    } else if (shelf) {
        place.kind = LengthPlace::kShelf;
        place.shelf = *shelf;
        place.mid = shelf->letters;
    } else {
        place.mid = moved ? at(middle) : lerp(a, b, 0.5);
    }
    return place;
}

// ---- An angle's figure

namespace {

// How far from the figure's middle its level box reaches along a direction.
double extentAlong(const AngleArc& angle, Point2D dir) {
    return std::abs(dir.x) * (angle.letters.w / 2) + std::abs(dir.y) * (angle.letters.height / 2);
}

// The figure's level box with its middle at `m`.
Box angleLetters(const AngleArc& angle, Point2D m) {
    return lettersBox({m.x, m.y + angle.letters.height / 2}, angle.letters);
}

}  // namespace

std::optional<AngleBeyond> angleFigureBeyond(const Paper& paper, const AngleArc& angle, bool ifClear) {
    const std::vector<Point2D>& arc = *angle.arc;
    auto extent = [&](Point2D dir) { return extentAlong(angle, dir); };
    const double t1 = angle.a1 * std::numbers::pi / 180.0, t2 = (angle.a1 + angle.span) * std::numbers::pi / 180.0;
    const Point2D o1{std::sin(t1), std::cos(t1)}, o2{-std::sin(t2), -std::cos(t2)};  // on past each arrow
    const Point2D shapes = angle.shapesCentre;
    auto awayFrom = [&](Point2D p, Point2D o) { return std::hypot(p.x + 5 * o.x - shapes.x, p.y + 5 * o.y - shapes.y); };
    const bool first = awayFrom(arc.front(), o1) >= awayFrom(arc.back(), o2);
    struct Beyond {
        Point2D p, o, n;
    };
    auto beyond = [&](bool atFirst) {
        const Point2D p = atFirst ? arc.front() : arc.back(), o = atFirst ? o1 : o2;
        const Point2D centre = angle.centre;
        const double radial = std::hypot(p.x - centre.x, p.y - centre.y);
        const Point2D n = radial > 1e-9 ? Point2D{(p.x - centre.x) / radial, (p.y - centre.y) / radial} : Point2D{-o.y, o.x};
        return Beyond{p, o, n};
    };
    // The figure's middle, `extra` on along the continuation, on the outer side or the inner.
    auto middle = [&](const Beyond& b, double extra, double side) {
        const double along = extent(b.o) + extra;
        const Point2D n{side * b.n.x, side * b.n.y};
        return Point2D{b.p.x + b.o.x * (2.0 + along) + n.x * (1.0 + extent(n)),
                       b.p.y + b.o.y * (2.0 + along) + n.y * (1.0 + extent(n))};
    };
    auto clashAt = [&](Point2D m) { return paper.drawn ? paper.drawn->clashes(angleLetters(angle, m), paper.owner) : 0; };
    Beyond chosen = beyond(first);
    double extra = 0.0, side = 1.0;
    bool moved = false;
    bool clear = !paper.drawn || clashAt(middle(chosen, 0.0, 1.0)) == 0;
    if (!clear) {
        constexpr double kStep = 0.5, kFarthest = 20.0;
        for (double e = 0.0; e <= kFarthest && !clear; e += kStep)
            for (const bool atFirst : {first, !first})
                for (const double s : {1.0, -1.0})
                    if (!clear && clashAt(middle(beyond(atFirst), e, s)) == 0) {
                        chosen = beyond(atFirst), extra = e, side = s, clear = moved = true;
                    }
    }
    if (ifClear && !clear) return std::nullopt;
    const double along = extent(chosen.o) + extra;
    const Point2D& p = chosen.p;
    const Point2D m = middle(chosen, extra, side);
    return AngleBeyond{p,
                       {p.x + chosen.o.x * (3.0 + 2 * along - extra), p.y + chosen.o.y * (3.0 + 2 * along - extra)},
                       {m.x, m.y + angle.letters.height / 2},
                       moved || ifClear};
}

AnglePlace placeAngleFigure(const Paper& paper, const AngleArc& angle, double scaledRadius) {
    auto beyond = [&](bool ifClear) -> std::optional<AnglePlace> {
        const auto b = angleFigureBeyond(paper, angle, ifClear);
        if (!b) return std::nullopt;
        return AnglePlace{b->at, std::pair{b->p, b->lineEnd}, b->moved};
    };
    const double mid = (angle.a1 + angle.span / 2) * std::numbers::pi / 180.0;
    const Point2D out{std::cos(mid), -std::sin(mid)};  // on the picture, y down
    const double reach = scaledRadius + 1.0 + extentAlong(angle, out);
    const double across = extentAlong(angle, {-out.y, out.x});
    if (!(angle.span >= 180.0 || (scaledRadius + 1.0) * std::sin(angle.span / 2 * std::numbers::pi / 180.0) >= across + 0.5))
        return *beyond(false);
    const Point2D centre = angle.centre;
    const double halfHeight = angle.letters.height / 2;
    // Where another line crosses the figure there (the axis through a cone's apex angle), it goes
    // along the arc, either way, to the nearest place where nothing does.
    auto placeAt = [&](double t) {
        const Point2D o{std::cos(t), -std::sin(t)};
        const double far = scaledRadius + 1.0 + extentAlong(angle, o);
        return Point2D{centre.x + far * o.x, centre.y + far * o.y + halfHeight};
    };
    const Point2D place{centre.x + reach * out.x, centre.y + reach * out.y + halfHeight};
    auto clashAt = [&](Point2D p) { return clearOf(paper, lettersBox(p, angle.letters)) ? 0 : 1; };
    if (!paper.drawn || scaledRadius <= 1e-9 || clashAt(place) == 0) return AnglePlace{place, std::nullopt, false};
    const double step = 0.5 / (scaledRadius + 1.0), half = angle.span / 2 * std::numbers::pi / 180.0;
    for (double off = step; off <= half; off += step)
        for (double t : {mid + off, mid - off})
            if (clashAt(placeAt(t)) == 0) return AnglePlace{placeAt(t), std::nullopt, true};
    // Crossed wherever it stands on the arc (an extension line of another size running past a
    // short arc): beyond an arrow, as a narrow angle's.
    if (auto b = beyond(true)) return *b;
    return AnglePlace{place, std::nullopt, false};
}

// ---- Radial figures

DiameterPlace placeDiameterFigure(const Paper& paper, Point2D near, Point2D far, double w) {
    DiameterPlace place;
    auto clashAt = [&](double t) {
        const PlacedText p = textAlongPlace(near, far, t);
        return clearOf(paper, lettersBox(p.at, shapeOf(w, kTextHeight, "middle", p.degrees))) ? 0 : 1;
    };
    const double length = std::hypot(far.x - near.x, far.y - near.y);
    if (!paper.drawn || length <= 1e-9 || clashAt(place.t) == 0) return place;
    const double step = 0.5 / length, reach = 0.5 - (w / 2 + kArrowLength + 0.5) / length;
    for (double off = step; off <= reach + 0.25; off += step)
        for (double t : {0.75 + off, 0.75 - off})
            if (std::abs(t - 0.5) <= reach && clashAt(t) == 0) return place.t = t, place.moved = true, place;
    // Nowhere clear inside: on past the far arrow, the line drawn on to carry it.
    for (double extra = 0.0; extra <= 40.0; extra += 0.5) {
        const double t = 1.0 + (w / 2 + 2.0 + extra) / length;
        if (clashAt(t) == 0) {
            place.t = t, place.moved = true;
            place.lineEnd = lerp(near, far, 1.0 + (w + 3.0 + extra) / length);
            return place;
        }
    }
    return place;
}

namespace {

// A radius's figure on a shelf led from its own line: the line drawn on past the arc from the
// arrow's point to a bend, then level to one side, the figure over it, clear of its own leg. The
// nearest bend a millimetre off every other line that leaves the figure and the shelf clear and
// the leg crossing nothing, on the side away from the view's shapes first; failing any, the leg
// may cross lines, never letters (the nearest such bend: a longer leg crosses what a shorter one
// does); failing that too, a leg of up to twice the length, still crossing no letters (past the
// extension line of a size drawn round the pattern, where a short leg's shelf would cross it).
std::optional<RadiusShelf> radiusShelf(const Paper& paper, Point2D arcPoint, Point2D out, double w, Point2D shapesCentre) {
    const Point2D from{arcPoint.x + 0.5 * out.x, arcPoint.y + 0.5 * out.y};
    constexpr double kLongLeg = 30.0, kLongestLeg = 60.0;
    struct Pass {
        bool legCrossesNothing;
        double firstLeg, lastLeg;
    };
    for (const Pass pass : {Pass{true, 2.0, kLongLeg}, Pass{false, 2.0, kLongLeg}, Pass{false, kLongLeg + 0.5, kLongestLeg}})
        for (double leg = pass.firstLeg; leg <= pass.lastLeg; leg += 0.5) {
            const bool legCrossesNothing = pass.legCrossesNothing;
            const Point2D bend{arcPoint.x + leg * out.x, arcPoint.y + leg * out.y};
            const Box bendRoom{bend.x - 1.0, bend.y - 1.0, bend.x + 1.0, bend.y + 1.0};  // off every other line
            const double away = bend.x >= shapesCentre.x ? 1.0 : -1.0;
            for (double side : {away, -away}) {
                const Box box = lettersBox({bend.x + side * 1.0, bend.y - 1.0}, shapeOf(w, kTextHeight, side > 0 ? "start" : "end", 0.0));
                const Point2D end{bend.x + side * (w + 2.0), bend.y};
                if (!crossesBox(from, bend, box) && figureClear(paper, box, {kContourInk, 0.0}) && clearOf(paper, bendRoom) &&
                    pieceClear(paper, bend, end) && pieceClear(paper, from, bend, legCrossesNothing))
                    return RadiusShelf{bend, side};
            }
        }
    return std::nullopt;
}

}  // namespace

namespace {

// How far from the arc's point `far` along the unit `u` its line first crosses another object's
// contour, looked for up to `length` (past it, `length`); the arc itself at the arrow's point does
// not count.
double firstContourAlong(const Paper& paper, Point2D far, Point2D u, double length) {
    if (!paper.drawn) return length;
    constexpr double kPastTheArc = 0.5;
    const Point2D a{far.x + kPastTheArc * u.x, far.y + kPastTheArc * u.y}, b{far.x + length * u.x, far.y + length * u.y};
    Box area;
    area.add(a), area.add(b);
    double nearest = length;
    auto meets = [&](const auto& thing) {
        if constexpr (std::is_same_v<std::decay_t<decltype(thing)>, Obstacles::Piece>) {
            if (!thing.thick) return false;
            // Where the two pieces cross, as a part of the radius's line.
            const Point2D d{b.x - a.x, b.y - a.y}, e{thing.b.x - thing.a.x, thing.b.y - thing.a.y};
            const double across = d.x * e.y - d.y * e.x;
            if (across == 0.0) return false;
            const Point2D f{thing.a.x - a.x, thing.a.y - a.y};
            const double t = (f.x * e.y - f.y * e.x) / across, v = (f.x * d.y - f.y * d.x) / across;
            if (t >= 0.0 && t <= 1.0 && v >= 0.0 && v <= 1.0)
                nearest = std::min(nearest, kPastTheArc + t * (length - kPastTheArc));
        }
        return false;  // every crossing is looked at
    };
    paper.drawn->anyNear(area, paper.owner, meets);
    return nearest;
}

}  // namespace

RadiusPlace placeRadiusFigure(const Paper& paper, Point2D far, Point2D u, double length, double w, Point2D shapesCentre) {
    auto along = [&](double s) { return Point2D{far.x + s * u.x, far.y + s * u.y}; };
    // The figure's letters are tested as they stand turned along the line: the upright box around
    // a figure along a steep line meets the pattern's edge the letters keep well off.
    auto lettersAt = [&](double s) {
        const PlacedText p = textAlongPlace(along(s + w), along(s), 0.5);
        return turnedLetters(p.at, shapeOf(w, kTextHeight, "middle", p.degrees));
    };
    auto clearAt = [&](double s) { return turnedFigureClear(paper, lettersAt(s)); };
    RadiusPlace place;
    place.start = kArrowLength + 1.0;
    if (!paper.drawn || clearAt(place.start)) return place;
    bool found = false;
    // Along its line the figure names the arc its arrow touches only short of the first contour
    // the line crosses on its way to the centre: past it, it stands by that other edge (an inner
    // curve of the pattern) and reads as its size.
    const double room = std::min(length - 1.0, firstContourAlong(paper, far, u, length));
    for (double s = place.start + 0.5; s + w <= room && !found; s += 0.5)
        if (clearAt(s)) place.start = s, found = true;
    // Out past the arc, no further from it than the figure's own length (further out it reads as
    // another size's), the line carrying it crossing nothing; else on a shelf.
    for (double e = 1.0; e <= w && !found; e += 0.5)
        if (clearAt(-(w + e)) && pieceClear(paper, along(-0.5), along(-(w + e + 1.0)))) {
            place.start = -(w + e);
            found = place.outside = true;
        }
    if (!found) place.shelf = radiusShelf(paper, far, {-u.x, -u.y}, w, shapesCentre);
    // With no clear place anywhere the figure stays by its arrow where only thin lines cross it
    // there; where a text or a contour would, it goes to the nearest place along its line, then
    // out past the arc, where none does.
    if (!found && !place.shelf && !turnedFigureOffLettersAndContours(paper, lettersAt(place.start))) {
        for (double s = place.start + 0.5; s + w <= room && !found; s += 0.5)
            if (turnedFigureOffLettersAndContours(paper, lettersAt(s))) place.start = s, found = true;
        for (double e = 1.0; e <= w && !found; e += 0.5)
            if (turnedFigureOffLettersAndContours(paper, lettersAt(-(w + e)))) place.start = -(w + e), found = place.outside = true;
    }
    place.moved = found || place.shelf;
    return place;
}

RadiusPlace placeJoggedRadiusFigure(const Paper& paper, Point2D far, Point2D u, double room, double w,
                                    Point2D shapesCentre) {
    auto along = [&](double s) { return Point2D{far.x + s * u.x, far.y + s * u.y}; };
    constexpr double kLastLeg = 6.0;
    RadiusPlace place;
    bool clear = false;
    for (double s = 0.0; s + w + 1.5 + kLastLeg <= room; s += 0.5) {
        const PlacedText p = textAlongPlace(along(s + w), along(s), 0.5);
        if (clearOf(paper, lettersBox(p.at, shapeOf(w, kTextHeight, "middle", p.degrees)))) {
            place.start = s;
            clear = true;
            break;
        }
    }
    // Nowhere clear on the leg: on a shelf led from the line past the arc, the leg short.
    if (paper.drawn && !clear) place.shelf = radiusShelf(paper, far, {-u.x, -u.y}, w, shapesCentre);
    // No shelf either: the nearest place on the leg where only thin lines cross the figure (a size
    // line over the arc still reads through it), not left on the arc by its arrow where the
    // pattern's edge runs through the letters.
    bool offInk = false;
    if (paper.drawn && !clear && !place.shelf)
        for (double s = 0.0; s + w + 1.5 + kLastLeg <= room && !offInk; s += 0.5) {
            const PlacedText p = textAlongPlace(along(s + w), along(s), 0.5);
            if (turnedFigureOffLettersAndContours(paper, turnedLetters(p.at, shapeOf(w, kTextHeight, "middle", p.degrees))))
                place.start = s, offInk = true;
        }
    place.moved = place.shelf.has_value() || (offInk && place.start != 0.0);
    return place;
}

double shortRadiusExtra(const Paper& paper, Point2D far, Point2D u, double w, bool& moved) {
    auto along = [&](double s) { return Point2D{far.x + s * u.x, far.y + s * u.y}; };
    auto clashOut = [&](double e) {
        const PlacedText p = textAlongPlace(along(-(kArrowLength + 3.0 + e)), along(-(kArrowLength + 3.0 + w + e)), 0.5);
        return clearOf(paper, lettersBox(p.at, shapeOf(w, kTextHeight, "middle", p.degrees))) ? 0 : 1;
    };
    moved = false;
    if (paper.drawn && clashOut(0.0) > 0)
        for (double e = 0.5; e <= 60.0; e += 0.5)
            if (clashOut(e) == 0) return moved = true, e;
    return 0.0;
}

}  // namespace hostsim::figure_room
