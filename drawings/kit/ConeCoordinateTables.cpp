// Coordinate tables of the cones' developed edges.
#include "drawings/kit/ConeCoordinateTables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

#include "drawings/kit/CurveDimensioning.h"
#include "drawings/kit/PieceCells.h"
#include "drawings/kit/PointNumbers.h"

namespace drawing {

std::wstring tableValue(double value) {
    // A table of a thousand points writes two thousand figures. A figure to the hundredth is
    // whole hundredths k: the double nearest k / 100, whose shortest form (what num writes) is k /
    // 100 itself with its trailing zeros dropped, as no figure of fewer digits lies within the
    // double's rounding of it while the figure is far below a billion. Written here directly.
    const double r = round2(value);
    if (!(std::abs(r) < 1e9)) return num(r);
    const long long k = std::llround(100.0 * r);
    if (static_cast<double>(k) / 100.0 != r) return num(r);
    unsigned long long hundredths = static_cast<unsigned long long>(k < 0 ? -k : k);
    // Written from the last digit back.
    std::array<wchar_t, 24> digits;
    size_t first = digits.size();
    if (const unsigned long long fraction = hundredths % 100; fraction != 0) {
        if (fraction % 10 != 0) digits[--first] = static_cast<wchar_t>(L'0' + fraction % 10);
        digits[--first] = static_cast<wchar_t>(L'0' + fraction / 10);
        digits[--first] = L'.';
    }
    hundredths /= 100;
    do {
        digits[--first] = static_cast<wchar_t>(L'0' + hundredths % 10);
        hundredths /= 10;
    } while (hundredths != 0);
    if (k < 0) digits[--first] = L'-';
    return std::wstring(digits.data() + first, digits.size() - first);
}

std::vector<std::pair<Point2D, Point2D>> chainPieces(const std::vector<std::vector<Point2D>>& chains) {
    std::vector<std::pair<Point2D, Point2D>> pieces;
    for (const auto& chain : chains)
        for (size_t i = 1; i < chain.size(); ++i) pieces.push_back({chain[i - 1], chain[i]});
    return pieces;
}

namespace {

using Lines = std::vector<std::pair<Point2D, Point2D>>;

// The x arrow and the first 40 mm of the edge leaving the origin, in paper mm from the origin:
// the lines both letters keep off. The edge is walked once for both.
Lines linesByOrigin(const View& v, Point2D o, vtapi::ICurve2D* edge) {
    Lines lines{{{0, 0}, {12, 0}}};
    if (edge) {
        Point2D p = o, last{0, 0};
        const double length = edge->GetLength() * v.m;
        for (double along = 0.5; along <= std::min(40.0, length); along += 0.5) {
            edge->MovePointAlong(p.x, p.y, 1, 1, v.paper(0.5));
            const Point2D here{(p.x - o.x) * v.m, (p.y - o.y) * v.m};
            lines.push_back({last, here});
            last = here;
        }
    }
    return lines;
}

// A letter's room, kept `off` mm off the lines: a letter of 3.5 mm standing at `at` (paper mm from
// the origin, its baseline's start) is taken as about 3 mm a character, 4 mm over its baseline and
// 1.2 mm under it.
struct LetterRoom {
    double lo[2], hi[2];
    LetterRoom(Point2D at, const std::wstring& letter, double off) {
        lo[0] = at.x - off, lo[1] = at.y - 1.2 - off;
        hi[0] = at.x + 3.0 * static_cast<double>(letter.size()) + off, hi[1] = at.y + 4.0 + off;
    }
    // Whether the line from a to b (paper mm from the origin) runs through the room. A line whose
    // ends both lie clearly (a micrometre, far above the rounding) beyond one side of the room
    // cannot: told at once, as it is of the thousands of lines of the numbers' rooms away from the
    // origin.
    static constexpr double clearly = 1e-3;
    bool crossedBy(Point2D from, Point2D to) const {
        if ((from.x < lo[0] - clearly && to.x < lo[0] - clearly) || (from.x > hi[0] + clearly && to.x > hi[0] + clearly) ||
            (from.y < lo[1] - clearly && to.y < lo[1] - clearly) || (from.y > hi[1] + clearly && to.y > hi[1] + clearly))
            return false;
        return through(from, to);
    }
    // Whether the line runs through the room.
    bool through(Point2D from, Point2D to) const { return segmentThroughBox(from, to, lo[0], lo[1], hi[0], hi[1]); }
    // Whether every line with both ends in the box from `from` to `to` (paper mm from the origin)
    // is one crossedBy tells clear at once: the box lies clearly beyond one side of the room. Of a
    // line's own box, crossedBy's first test.
    bool passedBy(Point2D from, Point2D to) const {
        return to.x < lo[0] - clearly || from.x > hi[0] + clearly || to.y < lo[1] - clearly || from.y > hi[1] + clearly;
    }
};

// A chain given that has a piece to keep off.
bool hasPieces(const ChainRuns* chain) { return chain && chain->points && chain->points->size() > 1; }

// What a letter keeps off besides the lines by its origin (view mm): lines, and chains of points
// kept off as their pieces would be among the lines.
struct KeptOff {
    std::vector<LineRuns> lines;
    std::vector<ChainRuns> chains;
    bool any() const {
        return std::any_of(lines.begin(), lines.end(), [](const LineRuns& l) { return !l.lines->empty(); }) ||
               std::any_of(chains.begin(), chains.end(), [](const ChainRuns& c) { return hasPieces(&c); });
    }
};

}  // namespace

std::vector<geometry::Bounds> lineRunBoxes(const Lines& lines) {
    std::vector<geometry::Bounds> boxes;
    boxes.reserve((lines.size() + kChainRun - 1) / kChainRun);
    for (size_t first = 0; first < lines.size(); first += kChainRun) {
        const Point2D start = lines[first].first;
        geometry::Bounds box{start.x, start.y, start.x, start.y};
        for (size_t i = first, last = std::min(first + kChainRun, lines.size()); i < last; ++i) {
            geometry::extend(box, lines[i].first);
            geometry::extend(box, lines[i].second);
        }
        boxes.push_back(box);
    }
    return boxes;
}

namespace {

// How many of the lines by the origin and of the lines and chains' pieces `keepOff` (view mm) run
// within `off` mm of a letter standing at `at` (paper mm from the origin), counted up to `enough`;
// each line is taken to paper mm from the origin `o` as it is tested. A run of lines or of a
// chain's pieces whose box lies clearly beyond one side of the room is passed whole, the same
// answer as asking each of its lines: taking a point to paper, (p - o) * m, is monotone on each
// axis at a scale above nought, rounding and all, so every end of every line of the run lies as far
// beyond as the box's corner, and crossedBy would tell each line clear at its first test. The count
// does not hang on the order the lines are asked in.
size_t linesThrough(const View& v, Point2D o, const Lines& byOrigin, const KeptOff& keepOff, Point2D at,
                    const std::wstring& letter, double off, size_t enough) {
    const LetterRoom room(at, letter, off);
    size_t found = 0;
    const double m = v.m, ox = o.x, oy = o.y;
    auto onPaper = [&](Point2D p) { return Point2D{(p.x - ox) * m, (p.y - oy) * m}; };
    // passedBy's comparisons of a run's box taken to paper, the room's sides worked once; at a scale
    // not above nought the sides stand at infinity and no run is passed.
    const double far = m > 0 ? LetterRoom::clearly : std::numeric_limits<double>::infinity();
    const double left = room.lo[0] - far, right = room.hi[0] + far, below = room.lo[1] - far, above = room.hi[1] + far;
    auto passed = [&](const geometry::Bounds& box) {
        return (box.xmax - ox) * m < left || (box.xmin - ox) * m > right || (box.ymax - oy) * m < below ||
               (box.ymin - oy) * m > above;
    };
    for (const auto& [a, b] : byOrigin)
        if (room.crossedBy(a, b) && ++found >= enough) return found;
    for (const LineRuns& kept : keepOff.lines) {
        const Lines& lines = *kept.lines;
        if (!kept.boxes) {
            for (const auto& [a, b] : lines)
                if (room.crossedBy(onPaper(a), onPaper(b)) && ++found >= enough) return found;
            continue;
        }
        for (size_t r = 0; r < kept.boxes->size(); ++r) {
            if (passed((*kept.boxes)[r])) continue;
            for (size_t i = r * kChainRun, last = std::min(i + kChainRun, lines.size()); i < last; ++i)
                if (room.crossedBy(onPaper(lines[i].first), onPaper(lines[i].second)) && ++found >= enough)
                    return found;
        }
    }
    for (const ChainRuns& chain : keepOff.chains) {
        if (!hasPieces(&chain)) continue;
        const std::vector<Point2D>& points = *chain.points;
        for (size_t r = 0; r < chain.boxes->size(); ++r) {
            if (passed((*chain.boxes)[r])) continue;
            const size_t first = r * kChainRun, last = std::min(first + kChainRun, points.size() - 1);
            for (size_t i = first + 1; i <= last; ++i) {
                const Point2D a = onPaper(points[i - 1]), b = onPaper(points[i]);
                if (room.passedBy({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)})) continue;
                if (room.through(a, b) && ++found >= enough) return found;
            }
        }
    }
    return found;
}

// Whether a letter standing at `at` keeps `off` mm (0.3 unless said) off all those lines.
bool letterClear(const View& v, Point2D o, const Lines& byOrigin, const KeptOff& keepOff, Point2D at,
                 const std::wstring& letter, double off = 0.3) {
    return linesThrough(v, o, byOrigin, keepOff, at, letter, off, 1) == 0;
}

// The lines a letter keeps off, gathered once for the places it is tried at about its arrow: a
// letter with no clear place of its own is asked at every place about the tip, and each of those
// again for how many lines run through it. Each group below is taken to paper mm from the origin
// once, the pieces a room within the places' stretch can meet sorted into cells (PieceCells), and
// a count is linesThrough's over the groups asked: every piece crossedBy tells through the room,
// up to `enough`.
class LinesAbout {
public:
    // The lines by the origin and the arrows besides (paper mm from the origin `o`); the lines and
    // chains kept off, the sizes' lines and the numbers' rooms (view mm).
    enum Group : unsigned { kByOrigin = 1, kArrows = 2, kKept = 4, kSizes = 8, kNumbers = 16 };
    // The places are where the letter's baseline starts (paper mm from the origin).
    LinesAbout(const View& v, Point2D o, const std::vector<Point2D>& places, const std::wstring& letter,
               const Lines& byOrigin, const Lines& arrows, const KeptOff& kept, const KeptOff& sizes,
               const KeptOff& numbers)
        : v_(v), o_(o), letter_(letter), lines_{&byOrigin, &arrows}, kept_{&kept, &sizes, &numbers},
          cells_(gathered(places)) {}

    size_t count(Point2D at, double off, unsigned groups, size_t enough) const {
        const LetterRoom room(at, letter_, off);
        if (!cells_.holds(room.lo[0], room.lo[1], room.hi[0], room.hi[1])) return counted(at, off, groups, enough);
        size_t found = 0;
        cells_.near(room.lo[0], room.lo[1], room.hi[0], room.hi[1], [&](size_t k) {
            return (groups & group_[k]) != 0 && room.crossedBy(pieces_[k].first, pieces_[k].second) && ++found >= enough;
        });
        return found;
    }

private:
    static constexpr unsigned linesGroup(size_t g) { return 1u << g; }
    static constexpr unsigned keptGroup(size_t g) { return 1u << (g + 2); }
    // Every piece of the groups that a room within the places' stretch may meet, in cells: a run of
    // lines or of a chain's pieces clearly beyond the stretch, and a piece so, is beyond each such room.
    PieceCells gathered(const std::vector<Point2D>& places) {
        double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
        for (size_t i = 0; i < places.size(); ++i) {
            const LetterRoom room(places[i], letter_, kWidest);
            x0 = i == 0 ? room.lo[0] : std::min(x0, room.lo[0]), y0 = i == 0 ? room.lo[1] : std::min(y0, room.lo[1]);
            x1 = i == 0 ? room.hi[0] : std::max(x1, room.hi[0]), y1 = i == 0 ? room.hi[1] : std::max(y1, room.hi[1]);
        }
        const double far = LetterRoom::clearly;
        const double left = x0 - far, below = y0 - far, right = x1 + far, above = y1 + far;
        auto add = [&](Point2D a, Point2D b, unsigned group) {
            if (std::max(a.x, b.x) < left || std::min(a.x, b.x) > right || std::max(a.y, b.y) < below || std::min(a.y, b.y) > above)
                return;
            pieces_.push_back({a, b});
            group_.push_back(group);
        };
        const double m = v_.m;
        auto onPaper = [&](Point2D p) { return Point2D{(p.x - o_.x) * m, (p.y - o_.y) * m}; };
        // linesThrough's pass over a run's box, as it is taken to paper.
        auto passed = [&](const geometry::Bounds& box) {
            return m > 0 && ((box.xmax - o_.x) * m < left || (box.xmin - o_.x) * m > right || (box.ymax - o_.y) * m < below ||
                             (box.ymin - o_.y) * m > above);
        };
        for (size_t g = 0; g < std::size(lines_); ++g)
            for (const auto& [a, b] : *lines_[g]) add(a, b, linesGroup(g));
        for (size_t g = 0; g < std::size(kept_); ++g) {
            for (const LineRuns& runs : kept_[g]->lines) {
                const Lines& lines = *runs.lines;
                for (size_t first = 0; first < lines.size(); first += kChainRun) {
                    if (runs.boxes && passed((*runs.boxes)[first / kChainRun])) continue;
                    for (size_t i = first, last = std::min(first + kChainRun, lines.size()); i < last; ++i)
                        add(onPaper(lines[i].first), onPaper(lines[i].second), keptGroup(g));
                }
            }
            for (const ChainRuns& chain : kept_[g]->chains) {
                if (!hasPieces(&chain)) continue;
                const std::vector<Point2D>& points = *chain.points;
                for (size_t r = 0; r < chain.boxes->size(); ++r) {
                    if (passed((*chain.boxes)[r])) continue;
                    const size_t first = r * kChainRun, last = std::min(first + kChainRun, points.size() - 1);
                    for (size_t i = first + 1; i <= last; ++i) add(onPaper(points[i - 1]), onPaper(points[i]), keptGroup(g));
                }
            }
        }
        return PieceCells(pieces_, x0, y0, x1, y1);
    }
    // A room past the stretch (none is asked): the groups counted as linesThrough counts them.
    size_t counted(Point2D at, double off, unsigned groups, size_t enough) const {
        Lines lines;
        KeptOff kept;
        for (size_t g = 0; g < std::size(lines_); ++g)
            if (groups & linesGroup(g)) lines.insert(lines.end(), lines_[g]->begin(), lines_[g]->end());
        for (size_t g = 0; g < std::size(kept_); ++g)
            if (groups & keptGroup(g)) {
                kept.lines.insert(kept.lines.end(), kept_[g]->lines.begin(), kept_[g]->lines.end());
                kept.chains.insert(kept.chains.end(), kept_[g]->chains.begin(), kept_[g]->chains.end());
            }
        return linesThrough(v_, o_, lines, kept, at, letter_, off, enough);
    }

    // The widest a room is asked with: 0.3 mm off the lines.
    static constexpr double kWidest = 0.3;
    const View& v_;
    const Point2D o_;
    const std::wstring& letter_;
    const Lines* lines_[2];
    const KeptOff* kept_[3];
    std::vector<std::pair<Point2D, Point2D>> pieces_;
    std::vector<unsigned> group_;
    PieceCells cells_;
};

// Two origins close together on paper (the two ends' tables of a pattern drawn small, the small
// end's origin a dozen millimetres over the large end's) reach their arrows and letters into each
// other's. A letter placed anew there stands nearer its own arrow than the other origin's by a
// clear 2.5 mm, and a millimetre off the other origin's letters. Paper mm, the letter's room as
// LetterRoom takes it.
constexpr double kOwnArrowNearer = 2.5, kLettersApart = 1.0;
// Where the letters give way to the first numbers of a crowded edge, a letter a millimetre or two
// from its own arrow's tip reads as that arrow's with the other origin's 1.5 mm further off.
constexpr double kOwnArrowNearerGivingWay = 1.5;

// An origin's arrow, along x or y.
struct OriginArrow {
    Point2D from, to;
};

std::array<OriginArrow, 2> originArrows(const View& v, const TableCurve& c, double yLength, double xLength = 12.0) {
    const Point2D o{c.origin.x * v.m, c.origin.y * v.m};
    return {{{o, {o.x + xLength, o.y}}, {o, {o.x, o.y + (c.yUp ? yLength : -yLength)}}}};
}

// A letter's room on paper, its baseline starting at `at` (paper mm).
PaperBox letterBoxOnPaper(Point2D at, const std::wstring& letter) {
    const LetterRoom room(at, letter, 0.0);
    return {room.lo[0], room.lo[1], room.hi[0], room.hi[1]};
}

double boxToArrow(const PaperBox& b, const OriginArrow& a) {
    const double dx = std::max({0.0, b.x0 - std::max(a.from.x, a.to.x), std::min(a.from.x, a.to.x) - b.x1});
    const double dy = std::max({0.0, b.y0 - std::max(a.from.y, a.to.y), std::min(a.from.y, a.to.y) - b.y1});
    // Level with the arrow or square to it, the distance is the one gap itself, as hypot gives it
    // exactly: a letter tried at hundreds of places asks it of every arrow by it.
    if (dx == 0.0) return dy;
    if (dy == 0.0) return dx;
    return std::hypot(dx, dy);
}

// Whether an x letter standing at `at` (paper mm from its origin, its baseline's start) is within
// a reader's 4.5 mm of its 12 mm arrow, its room as LetterRoom takes it.
bool nearItsArrow(Point2D at, const std::wstring& letter) {
    return boxToArrow(letterBoxOnPaper(at, letter), {{0, 0}, {12, 0}}) <= 4.5;
}

// A letter reads as its arrow's within 4 mm of it: past its tip, or over or under its shaft. Slid
// on further past the head it reads as the lines' about it (the bend lines fanning out of a small
// pattern), or as nobody's. Paper mm.
constexpr double kNearArrow = 4.0;

double boxToPoint(const PaperBox& b, Point2D p) { return boxToArrow(b, {p, p}); }

// A reader looks for an axis letter by its arrow's head, within 4.5 mm of the tip. An x letter that
// found its room only over or under the shaft back towards the origin (the bend lines and the
// numbers' leaders crowd the head of a small round end) keeps that room, and the arrow is shortened
// to end by the letter's far side instead: never shorter than 6 mm, a head and a shaft as long. The
// letter's room is reckoned 3 mm wide a character, its printed figure is under 2: reckoned from the
// room's far side, the figure stands up to a millimetre farther from the tip.
constexpr double kNearTip = 4.5, kShortestXArrow = 6.0, kFigureShortOfRoom = 1.0;
// An x arrow drawn out past a crowd by its head, twice its own length at most: past that it reaches
// over the pattern into the numbers of the edges.
constexpr double kLongestXArrow = 24.0;
double xArrowLength(Point2D at, const std::wstring& letter) {
    const PaperBox box = letterBoxOnPaper(at, letter);
    if (box.x1 >= 12.0 || boxToPoint(box, {12.0, 0.0}) <= kNearTip - kFigureShortOfRoom) return 12.0;
    return std::max(box.x1, kShortestXArrow);
}

bool byItsArrow(Point2D at, const std::wstring& letter, const OriginArrow& arrow) {
    return boxToArrow(letterBoxOnPaper(at, letter), arrow) <= kNearArrow;
}

// Every place about an arrow's tip (paper mm from the origin, as the tip) a letter may stand at,
// half a millimetre apart: its room half a millimetre to kNearArrow off the tip, the nearest first.
std::vector<Point2D> placesAboutTip(Point2D tip, const std::wstring& letter) {
    const double width = 3.0 * static_cast<double>(letter.size());
    std::vector<std::pair<double, Point2D>> found;
    for (double dy = -(4.0 + kNearArrow); dy <= 1.2 + kNearArrow; dy += 0.5)
        for (double dx = -(width + kNearArrow); dx <= kNearArrow; dx += 0.5) {
            const Point2D at{tip.x + dx, tip.y + dy};
            const double d = boxToPoint(letterBoxOnPaper(at, letter), tip);
            if (d >= 0.5 && d <= kNearArrow) found.push_back({d, at});
        }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Point2D> places;
    for (const auto& [d, at] : found) places.push_back(at);
    return places;
}

// Whether a letter standing at `at` (paper mm from its origin, its baseline's start) reads as its
// origin's own, `xLetter` telling which of the two it is.
using LetterReadsOwn = std::function<bool(Point2D at, const std::wstring& letter, bool xLetter)>;

// How an origin's letters are looked for: with the y arrow `yLength` paper mm long, the places of
// its letter following its tip; with `readsOwn`, every place asked besides whether a letter there
// reads as this origin's (another origin's arrows and letters close by), the x letter then also
// under or over its arrow back from the head. Across the many lengths tried, `byOrigin` is
// linesByOrigin's, walked once, and `xClear` what each x place was found (1 clear, -1 not, 0 not
// yet asked): no length moves the x letter's places.
struct LetterSearch {
    double yLength = 12.0;
    const LetterReadsOwn* readsOwn = nullptr;
    const Lines* byOrigin = nullptr;
    std::vector<signed char>* xClear = nullptr;
    // The y letter never on a number's room: where the first numbers of a crowded edge need the
    // room by the origin, the letter finds another place or none (`clear` false).
    bool offNumbers = false;
    // With `strict`, a letter reads as its own nearer its own arrow than the other (and than
    // `others`, other origins' arrows) by kOwnArrowNearer and a millimetre off `placed` (letters
    // placed before); paper mm from this origin. With `anyway` as well, a letter that finds no place
    // clear among its own stands anyway by its arrow's tip: at the nearest place about the tip that
    // is clear and reads as its own, else at the one that reads best (`clear` false).
    bool strict = false;
    bool anyway = false;
    const std::vector<OriginArrow>* others = nullptr;
    const std::vector<PaperBox>* placed = nullptr;
    // The x letter standing there already (view mm): only the y letter is looked for. `xFound` and
    // `yFound` (when given) tell whether each letter found a place clear.
    const Point2D* xAt = nullptr;
    bool* xFound = nullptr;
    bool* yFound = nullptr;
    // The x arrow longer than its 12 mm where no place by a 12 mm arrow's head is clear (two origins
    // close together, the other one's edge across the head): its letter then stands about its tip,
    // where it finds a place clear, and the arrow keeps that length.
    double xLength = 12.0;
    // Whether the x letter, where it found no place clear, stands where lines run through it (when given).
    bool* xOnLine = nullptr;
};

// The letters as tableOriginLetters finds them; `clear` tells whether both found a place clear of
// all they keep off (else each stands at its first, or with `anyway` where it reads best).
TableOriginLetters originLetters(const View& v, Point2D o, const std::wstring& xAxis, const std::wstring& yAxis,
                                 bool yUp, vtapi::ICurve2D* edge, const KeptOff& keepOff,
                                 const LineRuns* numbers, const LetterSearch& search, bool* clear) {
    const double yLength = search.yLength;
    const LetterReadsOwn* readsOwn = search.readsOwn;
    *clear = true;
    // The x letter: beyond its arrow on the arrow's line; where the edge leaving the origin runs
    // there (its first 40 mm) or a line drawn by the pattern (`keepOff`), or a size's line placed
    // before runs through the letter itself (a radius drawn from an apex by the origin), over the
    // line or under it, or failing both, under the arrow by the origin, or over it.
    // The y letter: past its arrow's tip (3 mm past an arrow pointing up, 5 mm past one pointing
    // down: it stands on its baseline), a millimetre off the arrow's line: a length measured from
    // the origin's corner runs its extension line on along that line. Where the edge leaving the
    // origin, a line drawn by the pattern (the extension line of a height measured to the edge's
    // lowest point, `keepOff`) or a point's number at its own place (`numbers`) is there, beside the
    // arrow's tip, on the side away from the edge, ending 1 mm short of the arrow.
    const double up = yUp ? 1.0 : -1.0;
    const Point2D past{1.0, up * (yUp ? yLength + 3.0 : yLength + 5.0)};
    TableOriginLetters letters{{o.x + v.paper(search.xLength + 3.0), o.y - v.paper(1.25)},
                               {o.x + v.paper(past.x), o.y + v.paper(past.y)},
                               yLength};
    const bool byTheMargin = search.strict || search.anyway;
    const bool judged = readsOwn != nullptr || byTheMargin;
    const bool keptOff = keepOff.any();
    const bool anyKeepOff = keptOff || (numbers && !numbers->lines->empty());
    KeptOff sizes;
    if (v.sizeLines && !v.sizeLines->empty()) sizes.lines.push_back({v.sizeLines.get(), nullptr});
    if (!edge && !anyKeepOff && sizes.lines.empty() && !judged) return letters;
    Lines walked = search.byOrigin ? Lines{} : linesByOrigin(v, o, edge);
    // A longer x arrow is a line by the origin as the 12 mm one is.
    const bool longer = search.xLength > 12.0;
    if (longer) {
        if (search.byOrigin) walked = *search.byOrigin;
        walked.push_back({{12.0, 0.0}, {search.xLength, 0.0}});
    }
    const Lines& byOrigin = search.byOrigin && !longer ? *search.byOrigin : walked;
    const Point2D xTip{search.xLength, 0.0}, yTip{0.0, up * yLength};
    const std::array<OriginArrow, 2> own{{{{0, 0}, xTip}, {{0, 0}, yTip}}};
    // How a letter at `at` reads, asked only by the margin (LetterSearch::strict): whether it keeps
    // off the letters placed before (the x letter among them for the y letter) and how much nearer
    // its own arrow it stands than any other.
    std::vector<PaperBox> placed = search.placed ? *search.placed : std::vector<PaperBox>{};
    auto apart = [&](const PaperBox& box) {
        return std::none_of(placed.begin(), placed.end(),
                            [&](const PaperBox& b) { return box.grown(kLettersApart).overlaps(b); });
    };
    auto nearerOwn = [&](const PaperBox& box, bool xLetter) {
        const double mine = boxToArrow(box, own[xLetter ? 0 : 1]);
        double by = boxToArrow(box, own[xLetter ? 1 : 0]) - mine;
        if (search.others)
            for (const OriginArrow& a : *search.others) by = std::min(by, boxToArrow(box, a) - mine);
        return by;
    };
    auto reads = [&](Point2D at, const std::wstring& letter, bool xLetter) {
        if (readsOwn) return (*readsOwn)(at, letter, xLetter);
        if (!byTheMargin) return true;
        const PaperBox box = letterBoxOnPaper(at, letter);
        return apart(box) && nearerOwn(box, xLetter) >= kOwnArrowNearer;
    };
    // Where lines cross all those (bend lines fanning out of a small pattern, an edge leaving the
    // origin nearly along the arrow), the letter slides on along its arrow's line, a millimetre at a
    // time, on it, over it or under it, or higher over it, clear of such an edge, as long as it
    // stands within kNearArrow of its arrow. With no edge by the origin nor lines to keep off, only a size's line
    // through the letter moves it, to the first places. Beside another origin's arrows the letter
    // may also stand under its own arrow or over it, back from the head towards the origin: past
    // the head it would stand by the other's.
    std::vector<Point2D> xPlaces{{15, -1.25}, {15, 1.0}, {15, -5.5}, {2, -5.5}, {2, 2.0}};
    std::erase_if(xPlaces, [&](Point2D at) { return !byItsArrow(at, xAxis, own[0]); });
    const std::size_t byTheArrow = longer ? 0 : xPlaces.size();
    if (longer) {
        // By a longer arrow the letter stands about its tip alone: back along the shaft it would stand
        // by the crowd the arrow was drawn out of.
        xPlaces = placesAboutTip(xTip, xAxis);
    } else {
        std::vector<Point2D> back, further;
        for (double at = 9.0; at >= 3.0; at -= 1.0) back.insert(back.end(), {{at, -5.5}, {at, 2.0}});
        if (judged) xPlaces.insert(xPlaces.end(), back.begin(), back.end());
        for (double on = 15.0; on <= 25.0; on += 1.0)
            for (const Point2D at : {Point2D{on, -1.25}, Point2D{on, 1.0}, Point2D{on, -5.5}, Point2D{on, 2.5}, Point2D{on, 4.0}})
                (judged || nearItsArrow(at, xAxis) ? xPlaces : further).push_back(at);
        if (!judged) xPlaces.insert(xPlaces.end(), back.begin(), back.end());
        xPlaces.insert(xPlaces.end(), further.begin(), further.end());
        std::erase_if(xPlaces, [&](Point2D at) { return !byItsArrow(at, xAxis, own[0]); });
    }
    // An edge of several pieces (no one curve) comes as its lines or its chain of points among
    // `keepOff`: the x letter keeps off it as off a curve's first 40 mm.
    const bool byAnEdge = edge || keptOff;
    static const KeptOff none;
    auto xClearAt = [&](Point2D at) {
        return letterClear(v, o, byOrigin, byAnEdge ? keepOff : none, at, xAxis, 0.3) &&
               letterClear(v, o, {}, sizes, at, xAxis, 0.0);
    };
    if (search.xClear && !longer) search.xClear->resize(xPlaces.size(), 0);
    auto xPlaceClear = [&](std::size_t i) {
        signed char* known = search.xClear && !longer ? &(*search.xClear)[i] : nullptr;
        if (known && *known != 0) return *known > 0;
        const bool isClear = xClearAt(xPlaces[i]);
        if (known) *known = isClear ? 1 : -1;
        return isClear;
    };
    // A letter standing anyway where it reads best: off the letters placed before and nearer its own
    // arrow than any other by half a millimetre at least, then with the fewest lines through it (its
    // own arrows' among them), then as much nearer its own arrow as it can to kOwnArrowNearer, then
    // on the fewest numbers' rooms, then nearest the tip.
    Lines arrows{{{0, 0}, yTip}};
    // The other origins' arrows are lines on the sheet like its own: a letter by two arrows nearly
    // as near keeps off both shafts and heads.
    if (search.others)
        for (const OriginArrow& a : *search.others) arrows.push_back({a.from, a.to});
    KeptOff numbersOnly;
    if (numbers) numbersOnly.lines.push_back(*numbers);
    // The lines about the places a letter is tried at anyway, gathered once for all of them.
    auto linesAbout = [&](const std::vector<Point2D>& places, const std::wstring& letter) {
        return LinesAbout(v, o, places, letter, byOrigin, arrows, keepOff, sizes, numbersOnly);
    };
    constexpr unsigned kLinesAndArrows = LinesAbout::kByOrigin | LinesAbout::kArrows | LinesAbout::kKept;
    auto standsBest = [&](const std::vector<Point2D>& places, const std::wstring& letter, bool xLetter, const LinesAbout& near) {
        constexpr size_t kEnough = 64;
        using Reading = std::tuple<bool, bool, size_t, bool, double, size_t, double>;
        std::optional<Reading> best;
        Point2D bestAt = places.front();
        for (const Point2D at : places) {
            const PaperBox box = letterBoxOnPaper(at, letter);
            const double nearer = nearerOwn(box, xLetter);
            const bool crowded = !apart(box), byAnother = nearer < -0.5;
            // A place already worse before its lines are counted is passed over, and one whose lines
            // outnumber the best's is counted no further than that: the choice is the same.
            size_t within = 2 * kEnough;
            if (best) {
                const auto ahead = std::tie(std::get<0>(*best), std::get<1>(*best));
                if (std::tie(crowded, byAnother) > ahead) continue;
                if (std::tie(crowded, byAnother) == ahead) within = std::get<2>(*best);
            }
            const double shortBy = std::ceil(2.0 * std::max(0.0, kOwnArrowNearer - nearer)) / 2.0;
            size_t lines = near.count(at, 0.3, kLinesAndArrows, std::min(kEnough, within + 1));
            if (lines > within) continue;
            if (xLetter) lines += near.count(at, 0.0, LinesAbout::kSizes, std::min(kEnough, within - lines + 1));
            if (lines > within) continue;
            const size_t onNumbers = near.count(at, 0.3, LinesAbout::kNumbers, kEnough);
            const Reading r{crowded, byAnother, lines, nearer < 0.5, shortBy, onNumbers,
                            boxToPoint(box, xLetter ? xTip : yTip)};
            if (!best || r < *best) best = r, bestAt = at;
        }
        return bestAt;
    };
    auto toView = [&](Point2D at) { return Point2D{o.x + v.paper(at.x), o.y + v.paper(at.y)}; };
    bool xFound = true;
    if (search.xAt) {
        letters.x = *search.xAt;
    } else if (byAnEdge || !sizes.lines.empty() || judged) {
        bool found = false;
        for (std::size_t i = 0; i < (byAnEdge || judged ? xPlaces.size() : byTheArrow) && !found; ++i)
            if (const Point2D at = xPlaces[i]; reads(at, xAxis, true) && xPlaceClear(i)) {
                if (longer || !(at.x == 15 && at.y == -1.25)) letters.x = toView(at);
                found = true;
            }
        if (!found && search.anyway) {
            // About the tip, off the numbers' rooms first: a letter on a number's place would send
            // the number off its point.
            const std::vector<Point2D> about = placesAboutTip(xTip, xAxis);
            std::vector<Point2D> all = xPlaces;
            all.insert(all.end(), about.begin(), about.end());
            const LinesAbout near = linesAbout(all, xAxis);
            // xClearAt, asked of the lines gathered.
            const unsigned xKeepsOff = LinesAbout::kByOrigin | (byAnEdge ? LinesAbout::kKept : 0u);
            auto clearNear = [&](Point2D at) {
                return near.count(at, 0.3, xKeepsOff, 1) == 0 && near.count(at, 0.0, LinesAbout::kSizes, 1) == 0;
            };
            // Which places read and stand clear, found on the way off the numbers for the way after.
            std::vector<char> readsClear(about.size(), 0);
            for (size_t i = 0; i < about.size() && !found; ++i)
                if ((readsClear[i] = reads(about[i], xAxis, true) && clearNear(about[i])) &&
                    near.count(about[i], 0.3, LinesAbout::kNumbers, 1) == 0) {
                    letters.x = toView(about[i]);
                    found = true;
                }
            for (size_t i = 0; i < about.size() && !found; ++i)
                if (readsClear[i]) {
                    letters.x = toView(about[i]);
                    found = true;
                }
            if (!found) {
                const Point2D best = standsBest(all, xAxis, true, near);
                letters.x = toView(best);
                if (search.xOnLine) *search.xOnLine = !clearNear(best);
            }
        }
        // A letter over or under its shaft too far back to read by the head takes the arrow's end to
        // it (xArrowLength); it first stands as far on from the origin as it finds room on its side,
        // clear of the y arrow it would read with at the corner.
        const Point2D backAt{(letters.x.x - o.x) * v.m, (letters.x.y - o.y) * v.m};
        if (found && !longer && xArrowLength(backAt, xAxis) < 12.0)
            for (double on = 9.0; on > backAt.x; on -= 1.0)
                if (const Point2D at{on, backAt.y}; reads(at, xAxis, true) && xClearAt(at)) {
                    letters.x = toView(at);
                    break;
                }
        xFound = found;
    }
    letters.xLength = longer ? search.xLength : xArrowLength({(letters.x.x - o.x) * v.m, (letters.x.y - o.y) * v.m}, xAxis);
    if (byTheMargin) placed.push_back(letterBoxOnPaper({(letters.x.x - o.x) * v.m, (letters.x.y - o.y) * v.m}, xAxis));
    const Point2D beside{-(1.0 + 3.0 * static_cast<double>(yAxis.size())), yUp ? yLength - 4.0 : -yLength};
    auto standAt = [&](Point2D at) { letters.y = toView(at); };
    const KeptOff& lines = keepOff;
    KeptOff linesAndNumbers = keepOff;
    if (numbers) linesAndNumbers.lines.push_back(*numbers);
    auto fits = [&](Point2D at, const KeptOff& off) {
        return reads(at, yAxis, false) && letterClear(v, o, byOrigin, off, at, yAxis, 0.3);
    };
    // Whether the y letter found a place clear of all it keeps off.
    auto placeY = [&] {
        if (fits(past, linesAndNumbers)) return true;
        if (fits(beside, linesAndNumbers)) return standAt(beside), true;
        if (!search.offNumbers && fits(past, lines)) return true;
        // Where the edge falls steeply from the origin past the tip and a number stands beside it:
        // past the tip on the side away from the edge, or beside the tip on the edge's side; failing
        // those, the first place by the arrow clear of the lines, the numbers moving off it, and
        // where lines cross all those too (the outline of a pattern small on paper about the arrow),
        // a little further on past the tip, on either side of the arrow's line.
        const Point2D others[] = {{beside.x, past.y}, {past.x, beside.y}};
        for (const Point2D at : others)
            if (fits(at, linesAndNumbers)) return standAt(at), true;
        std::vector<Point2D> places{beside, others[0], others[1]};
        for (double on = 2.5; on <= 10.0; on += 2.5)
            for (const double x : {past.x, beside.x}) places.push_back({x, past.y + up * on});
        std::erase_if(places, [&](Point2D at) { return !byItsArrow(at, yAxis, own[1]); });
        for (const Point2D at : places)
            if (fits(at, search.offNumbers ? linesAndNumbers : lines)) return standAt(at), true;
        if (search.anyway) {
            // About the tip, its own arrow kept off as the lines by the origin.
            const std::vector<Point2D> about = placesAboutTip(yTip, yAxis);
            std::vector<Point2D> all{past};
            all.insert(all.end(), places.begin(), places.end());
            all.insert(all.end(), about.begin(), about.end());
            const LinesAbout near = linesAbout(all, yAxis);
            // Off the numbers' rooms first, then (unless it never stands on them) off the lines alone:
            // which places read and stand clear of the lines is found on the first way for the second.
            std::vector<char> clearOfLines(about.size(), 0);
            for (size_t i = 0; i < about.size(); ++i)
                if ((clearOfLines[i] = reads(about[i], yAxis, false) && near.count(about[i], 0.3, kLinesAndArrows, 1) == 0) &&
                    near.count(about[i], 0.3, LinesAbout::kNumbers, 1) == 0)
                    return standAt(about[i]), true;
            if (!search.offNumbers)
                for (size_t i = 0; i < about.size(); ++i)
                    if (clearOfLines[i]) return standAt(about[i]), true;
            standAt(standsBest(all, yAxis, false, near));
        }
        return false;
    };
    const bool yFound = placeY();
    *clear = xFound && yFound;
    if (search.xFound) *search.xFound = xFound;
    if (search.yFound) *search.yFound = yFound;
    return letters;
}

}  // namespace

std::vector<geometry::Bounds> chainRunBoxes(const std::vector<Point2D>& points) {
    std::vector<geometry::Bounds> boxes;
    for (size_t first = 0; first + 1 < points.size(); first += kChainRun) {
        geometry::Bounds box{points[first].x, points[first].y, points[first].x, points[first].y};
        for (size_t i = first + 1, last = std::min(first + kChainRun, points.size() - 1); i <= last; ++i)
            geometry::extend(box, points[i]);
        boxes.push_back(box);
    }
    return boxes;
}

TableOriginLetters tableOriginLetters(const View& v, Point2D o, const std::wstring& xAxis, const std::wstring& yAxis,
                                      bool yUp, vtapi::ICurve2D* edge, const std::vector<const Lines*>& keepOff,
                                      const Lines* numbers, bool* clear, const ChainRuns* chain) {
    std::vector<LineRuns> lines;
    for (const Lines* l : keepOff) lines.push_back({l, nullptr});
    const LineRuns numbersRuns{numbers, nullptr};
    std::vector<ChainRuns> chains;
    if (chain) chains.push_back(*chain);
    return tableOriginLetters(v, o, xAxis, yAxis, yUp, edge, lines, chains, numbers ? &numbersRuns : nullptr, clear);
}

TableOriginLetters tableOriginLetters(const View& v, Point2D o, const std::wstring& xAxis, const std::wstring& yAxis,
                                      bool yUp, vtapi::ICurve2D* edge, const std::vector<LineRuns>& keepOff,
                                      const std::vector<ChainRuns>& chains, const LineRuns* numbers, bool* clear) {
    bool found = true;
    TableOriginLetters letters = originLetters(v, o, xAxis, yAxis, yUp, edge, {keepOff, chains}, numbers, {}, &found);
    if (!found) {
        LetterSearch anyway;
        anyway.anyway = true;
        letters = originLetters(v, o, xAxis, yAxis, yUp, edge, {keepOff, chains}, numbers, anyway, &found);
    }
    if (clear) *clear = found;
    return letters;
}

void placeTableOrigin(const View& v, Point2D o, const std::wstring& xAxis, const std::wstring& yAxis, bool yUp,
                      const TableOriginLetters& letters) {
    // The x arrow marks the origin's point with it; the y arrow is its leader and letter only.
    placeArrow(v, o, {o.x + v.paper(letters.xLength), o.y}, letters.x, xAxis);
    auto leader = v.annotations->GetLeaders()->AddNew(20);
    leader->SetVariant(2);
    leader.query<vtapi::ILeaderText>()->SetShelfDirection(0);
    auto branches = leader.query<vtapi::ILeaderBranches>();
    branches->SetX(o.x);
    branches->SetY(o.y);
    const double up = yUp ? 1.0 : -1.0;
    branches->AddBranch(-1, o.x, o.y + up * v.paper(letters.yLength));
    leader->ApplyChanges();
    placeLabel(v, letters.y, yAxis);
}

std::vector<std::vector<Point2D>> tableOriginRoom(const View& v, Point2D o, const std::wstring& xAxis,
                                                  const std::wstring& yAxis, bool yUp,
                                                  const TableOriginLetters& letters) {
    const double up = yUp ? 1.0 : -1.0;
    std::vector<std::vector<Point2D>> room{{o, {o.x + v.paper(letters.xLength), o.y}},
                                           {o, {o.x, o.y + up * v.paper(letters.yLength)}}};
    // A letter's room with its tail: a number set right under a "y" would have the tail on its figures.
    for (const auto& [at, letter] : {std::pair{letters.x, &xAxis}, std::pair{letters.y, &yAxis}}) {
        const bool tailed = letter->find_first_of(L"ygpqj") != std::wstring::npos;
        const double w = v.paper(3.2 * static_cast<double>(letter->size())), under = tailed ? v.paper(1.2) : 0.0;
        const Point2D a{at.x, at.y - under}, b{at.x + w, at.y - under}, c{at.x + w, at.y + v.paper(3.5)},
            d{at.x, at.y + v.paper(3.5)};
        room.insert(room.end(), {{a, b, c, d, a}, {a, c}, {b, d}});
    }
    return room;
}

void placeTableOrigin(const View& v, Point2D o, const std::wstring& xAxis, const std::wstring& yAxis, bool yUp,
                      vtapi::ICurve2D* edge, const Lines& keepOff) {
    placeTableOrigin(v, o, xAxis, yAxis, yUp, tableOriginLetters(v, o, xAxis, yAxis, yUp, edge, {&keepOff}));
}

std::vector<std::vector<Point2D>> tableOriginRoom(const View& v, Point2D o, const std::wstring& xAxis,
                                                  const std::wstring& yAxis, bool yUp, vtapi::ICurve2D* edge,
                                                  const Lines& keepOff) {
    return tableOriginRoom(v, o, xAxis, yAxis, yUp, tableOriginLetters(v, o, xAxis, yAxis, yUp, edge, {&keepOff}));
}

Point2D wantedTableCorner(double m, int countDims, double developmentWidth, double down) {
    return {developmentWidth * m > 17.0 * countDims ? 0.0 : -35.0 / m, -down / m};
}

std::vector<std::pair<Point2D, Point2D>> straightPieces(const geometry::Outline& outline) {
    std::vector<std::pair<Point2D, Point2D>> pieces;
    for (const geometry::Piece& piece : outline)
        if (piece.kind == geometry::Piece::Kind::Segment && piece.points.size() == 2)
            pieces.push_back({piece.points[0], piece.points[1]});
    return pieces;
}

std::vector<std::optional<Point2D>> equalArcDivisions(const TableCurve& curve, int N) {
    // The edge's far end is the seam, not a division.
    std::vector<std::optional<Point2D>> points;
    if (N < 2) return points;
    const double step = curve.curve->GetLength() / N;
    Point2D p = curve.origin;
    for (int k = 1; k < N; ++k) {
        curve.curve->MovePointAlong(p.x, p.y, 1, 1, step);
        points.push_back(p);
    }
    return points;
}

namespace {

// The y arrow's lengths tried where its letter finds no place at 12 mm, the nearest first: from
// 3 mm to 10 mm past the `span` between the origins (paper mm).
std::vector<double> armLengthsTried(double span) {
    std::vector<double> tried;
    for (double length = 3.0; length <= 12.0 + span + 10.0; length += 0.5) tried.push_back(length);
    std::stable_sort(tried.begin(), tried.end(),
                     [](double a, double b) { return std::abs(a - 12.0) < std::abs(b - 12.0); });
    return tried;
}

// The edge a table's letters keep off walked along as drawn: none where it is given as its points,
// which they keep off as lines.
vtapi::ICurve2D* lettersEdge(const TableCurve& c) { return c.edgePoints.empty() ? c.curve.get() : nullptr; }

// The letters of several origins as each found them on its own (`alone`), where each of them is
// nearer its own arrow than any other origin's and clear of the other origins' letters and edges
// (`edges`: the tables' edges sampled, with their runs' boxes, in the tables' order): what reads
// there stays as it is.
// Elsewhere the y arrows in the way (one running by another origin's letter, one whose own letter
// another origin's edge, arrow or letter is on) take the length nearest 12 mm at which every
// letter finds a place that reads, the origins placed in turn, each keeping off the letters
// placed before it; where no length gives one, the letters stand as found alone.
std::vector<TableOriginLetters> lettersOfCloseOrigins(const View& v, const std::vector<TableCurve>& curves,
                                                      const std::vector<ChainRuns>& edges,
                                                      const std::vector<Lines>& byOrigin,
                                                      const std::vector<KeptOff>& ownKeepOff, const LineRuns& numbersRoom,
                                                      const std::vector<TableOriginLetters>& alone, bool* reading,
                                                      bool offNumbers = false,
                                                      const std::vector<bool>& aloneClear = {}) {
    const size_t n = curves.size();
    // The other tables' edges each origin's letters keep off, read from the edges themselves; with
    // its own, what it keeps off among them.
    std::vector<KeptOff> otherTablesEdges(n), keptOff(n);
    for (size_t j = 0; j < n; ++j) {
        for (size_t k = 0; k < n; ++k)
            if (k != j) otherTablesEdges[j].chains.push_back(edges[k]);
        keptOff[j] = ownKeepOff[j];
        keptOff[j].chains.insert(keptOff[j].chains.end(), otherTablesEdges[j].chains.begin(),
                                 otherTablesEdges[j].chains.end());
    }
    auto arrowsAt = [&](const std::vector<double>& lengths) {
        std::vector<std::array<OriginArrow, 2>> arrows;
        for (size_t j = 0; j < n; ++j) arrows.push_back(originArrows(v, curves[j], lengths[j]));
        return arrows;
    };
    // As found alone: which y arrows stand in a letter's way.
    std::vector<bool> inTheWay(n, false);
    bool read = true;
    {
        std::vector<double> lengths;
        for (const TableOriginLetters& l : alone) lengths.push_back(l.yLength);
        const auto arrows = arrowsAt(lengths);
        for (size_t j = 0; j < n; ++j)
            for (const bool x : {true, false}) {
                const std::wstring& letter = x ? curves[j].xAxis : curves[j].yAxis;
                const Point2D at = x ? alone[j].x : alone[j].y;
                const PaperBox box = letterBoxOnPaper({at.x * v.m, at.y * v.m}, letter);
                const double own = boxToArrow(box, arrows[j][x ? 0 : 1]);
                const Point2D o = curves[j].origin;
                bool fault = !letterClear(v, o, {}, otherTablesEdges[j], {(at.x - o.x) * v.m, (at.y - o.y) * v.m}, letter);
                for (size_t k = 0; k < n; ++k) {
                    if (k == j) continue;
                    if (boxToArrow(box, arrows[k][1]) < own) fault = inTheWay[k] = true;
                    if (boxToArrow(box, arrows[k][0]) < own) fault = true;
                    const Point2D xk{alone[k].x.x * v.m, alone[k].x.y * v.m}, yk{alone[k].y.x * v.m, alone[k].y.y * v.m};
                    if (box.overlaps(letterBoxOnPaper(xk, curves[k].xAxis))) fault = true;
                    if (box.overlaps(letterBoxOnPaper(yk, curves[k].yAxis))) fault = inTheWay[k] = true;
                }
                if (fault) {
                    read = false;
                    if (!x) inTheWay[j] = true;
                }
            }
        // Off the numbers, a y letter that found no place at its arrow's length is in its own way.
        for (size_t j = 0; j < aloneClear.size() && j < n; ++j)
            if (!aloneClear[j]) read = false, inTheWay[j] = true;
    }
    if (read) return alone;
    *reading = false;
    std::vector<std::vector<signed char>> xClear(n);
    double span = 0.0;
    for (const TableCurve& a : curves)
        for (const TableCurve& b : curves) span = std::max(span, std::abs(a.origin.y - b.origin.y) * v.m);
    for (const double length : armLengthsTried(span)) {
        std::vector<double> lengths(n, 12.0);
        for (size_t j = 0; j < n; ++j)
            if (inTheWay[j]) lengths[j] = length;
        const auto arrows = arrowsAt(lengths);
        std::vector<TableOriginLetters> placed;
        std::vector<PaperBox> placedBoxes;
        for (size_t j = 0; j < n; ++j) {
            const TableCurve& c = curves[j];
            const Point2D o{c.origin.x * v.m, c.origin.y * v.m};
            const LetterReadsOwn readsOwn = [&](Point2D at, const std::wstring& letter, bool x) {
                const PaperBox box = letterBoxOnPaper({o.x + at.x, o.y + at.y}, letter);
                const double own = boxToArrow(box, arrows[j][x ? 0 : 1]);
                for (size_t k = 0; k < n; ++k)
                    if (k != j)
                        for (const OriginArrow& a : arrows[k])
                            if (boxToArrow(box, a) < own + (offNumbers ? kOwnArrowNearerGivingWay : kOwnArrowNearer))
                                return false;
                return std::none_of(placedBoxes.begin(), placedBoxes.end(),
                                    [&](const PaperBox& b) { return box.grown(kLettersApart).overlaps(b); });
            };
            bool clear = true;
            const TableOriginLetters l =
                originLetters(v, c.origin, c.xAxis, c.yAxis, c.yUp, lettersEdge(c), keptOff[j], &numbersRoom,
                              {lengths[j], &readsOwn, &byOrigin[j], &xClear[j], offNumbers}, &clear);
            if (!clear) break;
            placed.push_back(l);
            placedBoxes.push_back(letterBoxOnPaper({l.x.x * v.m, l.x.y * v.m}, c.xAxis));
            placedBoxes.push_back(letterBoxOnPaper({l.y.x * v.m, l.y.y * v.m}, c.yAxis));
        }
        if (placed.size() == n) {
            *reading = true;
            return placed;
        }
        if (std::none_of(inTheWay.begin(), inTheWay.end(), [](bool w) { return w; })) break;
    }
    return alone;
}

// The letters of the origins where no search above found them a place that is clear and reads:
// the origins in turn, each letter reading as its own against the other origins' arrows and
// keeping off the letters placed before it and the other tables' edges (LetterSearch::strict).
// With the y arrows 12 mm long each letter stands by its own arrow's tip, where it reads best if
// nowhere clear (LetterSearch::anyway); where an x letter did not find a place clear, the x arrows of
// those origins are drawn out to the length nearest 12 mm at which every x letter finds one about
// its tip; where a y letter did not, the y arrows of those origins take the length nearest 12 mm at
// which every y letter finds one among its own places, the x letters standing as found. Where two origins stand at one point their letters so
// stand side by side, each by its own arrow, and a sheet is never refused for them. `clear` tells
// whether every letter found a place clear of all it keeps off and reading.
std::vector<TableOriginLetters> lettersByTheirTips(const View& v, const std::vector<TableCurve>& curves,
                                                   const std::vector<ChainRuns>& edges,
                                                   const std::vector<Lines>& byOrigin,
                                                   const std::vector<KeptOff>& ownKeepOff,
                                                   const LineRuns& numbersRoom, bool* clear, bool drawnOut = true) {
    const size_t n = curves.size();
    std::vector<KeptOff> keptOff(ownKeepOff.begin(), ownKeepOff.end());
    for (size_t j = 0; j < n; ++j)
        for (size_t k = 0; k < n; ++k)
            if (k != j) keptOff[j].chains.push_back(edges[k]);
    // Every origin placed with its y arrow `lengths[j]` long and its x arrow `xLengths[j]`, its x letter
    // where `xs` has it (none: looked for); none where a y letter finds no place clear (unless
    // `anyway`). `xClear` and `yClear` tell which letters found a place clear, `xLined` which x letters
    // stand where lines run through them.
    auto placeAll = [&](const std::vector<double>& lengths, const std::vector<double>& xLengths,
                        const std::vector<TableOriginLetters>* xs, bool anyway, std::vector<bool>* xClear,
                        std::vector<bool>* yClear, std::vector<bool>* xLined = nullptr)
        -> std::optional<std::vector<TableOriginLetters>> {
        std::vector<TableOriginLetters> placed;
        std::vector<PaperBox> boxes;  // paper mm from the view's origin
        for (size_t j = 0; j < n; ++j) {
            const TableCurve& c = curves[j];
            const Point2D o{c.origin.x * v.m, c.origin.y * v.m};
            std::vector<OriginArrow> others;
            for (size_t k = 0; k < n; ++k)
                if (k != j)
                    for (const OriginArrow& a : originArrows(v, curves[k], lengths[k], xLengths[k]))
                        others.push_back({{a.from.x - o.x, a.from.y - o.y}, {a.to.x - o.x, a.to.y - o.y}});
            std::vector<PaperBox> before;
            for (const PaperBox& b : boxes) before.push_back({b.x0 - o.x, b.y0 - o.y, b.x1 - o.x, b.y1 - o.y});
            bool bothClear = true, xFound = true, yFound = true, xOnLine = false;
            LetterSearch search;
            search.yLength = lengths[j];
            search.xLength = xLengths[j];
            search.byOrigin = &byOrigin[j];
            search.strict = true;
            search.anyway = anyway;
            search.others = &others;
            search.placed = &before;
            search.xAt = xs ? &(*xs)[j].x : nullptr;
            search.xFound = &xFound;
            search.yFound = &yFound;
            search.xOnLine = &xOnLine;
            const TableOriginLetters l = originLetters(v, c.origin, c.xAxis, c.yAxis, c.yUp, lettersEdge(c), keptOff[j],
                                                       &numbersRoom, search, &bothClear);
            if (!yFound && !anyway) return std::nullopt;
            if (xClear) (*xClear)[j] = xFound;
            if (xLined) (*xLined)[j] = xOnLine;
            if (yClear) (*yClear)[j] = yFound;
            placed.push_back(l);
            boxes.push_back(letterBoxOnPaper({l.x.x * v.m, l.x.y * v.m}, c.xAxis));
            boxes.push_back(letterBoxOnPaper({l.y.x * v.m, l.y.y * v.m}, c.yAxis));
        }
        return placed;
    };
    std::vector<double> lengths(n, 12.0), xLengths(n, 12.0);
    std::vector<bool> xClear(n, true), yClear(n, true), xLined(n, false);
    std::vector<TableOriginLetters> atFull = *placeAll(lengths, xLengths, nullptr, true, &xClear, &yClear, &xLined);
    auto all = [](const std::vector<bool>& flags) { return std::all_of(flags.begin(), flags.end(), [](bool f) { return f; }); };
    // An x letter that stands on a line for want of a place clear by its arrow's head (the other
    // origin's edge across it): the x arrows of those origins drawn out, the nearest length first, to
    // where every x letter finds a place clear about its tip that reads as its own, and no y letter
    // reads worse. A letter on a line reads as neither; one clear of lines that only stands near
    // another arrow stays where it reads best.
    if (drawnOut && std::any_of(xLined.begin(), xLined.end(), [](bool l) { return l; }))
        for (double length = 12.5; length <= kLongestXArrow; length += 0.5) {
            std::vector<double> tried(n);
            for (size_t j = 0; j < n; ++j) tried[j] = xLined[j] ? length : 12.0;
            std::vector<bool> xNow(n, true), yNow(n, true);
            const auto placed = placeAll(lengths, tried, nullptr, true, &xNow, &yNow);
            bool yKept = true;
            for (size_t j = 0; j < n; ++j) yKept = yKept && (yNow[j] || !yClear[j]);
            if (all(xNow) && yKept) {
                atFull = *placed, xLengths = tried, xClear = xNow, yClear = yNow;
                break;
            }
        }
    *clear = all(xClear) && all(yClear);
    if (all(yClear)) return atFull;
    // How much nearer its own arrow an x letter stands than any other origin's, the y arrows so long.
    auto xNearerOwn = [&](const std::vector<TableOriginLetters>& letters, const std::vector<double>& at, size_t j) {
        const PaperBox box = letterBoxOnPaper({letters[j].x.x * v.m, letters[j].x.y * v.m}, curves[j].xAxis);
        const double own = boxToArrow(box, originArrows(v, curves[j], at[j], xLengths[j])[0]);
        double by = 1e300;
        for (size_t k = 0; k < n; ++k)
            if (k != j)
                for (const OriginArrow& a : originArrows(v, curves[k], at[k], xLengths[k])) by = std::min(by, boxToArrow(box, a) - own);
        return by;
    };
    double span = 0.0;
    for (const TableCurve& a : curves)
        for (const TableCurve& b : curves) span = std::max(span, std::abs(a.origin.y - b.origin.y) * v.m);
    for (const double length : armLengthsTried(span)) {
        if (length == 12.0) continue;
        std::vector<double> tried(n);
        for (size_t j = 0; j < n; ++j) tried[j] = yClear[j] ? 12.0 : length;
        const auto placed = placeAll(tried, xLengths, &atFull, false, nullptr, nullptr);
        // The x letters stand as found: no y arrow grown towards one may leave it reading less well.
        bool xRead = placed.has_value();
        for (size_t j = 0; j < n && xRead; ++j)
            xRead = xNearerOwn(atFull, tried, j) >= std::min(kOwnArrowNearer, xNearerOwn(atFull, lengths, j));
        if (xRead) {
            *clear = all(xClear);
            return *placed;
        }
    }
    return atFull;
}

// A table's point: its column k, its table j and where it lies on the edge.
struct EdgePoint {
    int k;
    size_t j;
    Point2D p;
};

// Where the tables' points, their numbers and the origins' letters stand, worked out before anything
// is drawn: the points and their numbers' places, and the letters.
struct ConeTablesLayout {
    std::vector<EdgePoint> points;
    std::vector<NumberedPoint> numbers;
    std::vector<TableOriginLetters> letters;
    NumberPlaces places;
    // A letter still standing on a number's leader once looked for again off them.
    bool letterOnLeader = false;
};

// Every point of the tables and its number at its own place, before any is placed: so that the
// numbers can be kept clear of each other and of the edges.
void numberTablePoints(const View& dev, int N, Point2D apex, const std::vector<TableCurve>& curves,
                       const TableDivisions& divide, ConeTablesLayout& layout) {
    std::vector<std::vector<std::optional<Point2D>>> divisions;
    size_t count = 0;
    for (const TableCurve& c : curves) {
        divisions.push_back(divide(c, N));
        count += divisions.back().size();
    }
    layout.points.reserve(layout.points.size() + count);
    layout.numbers.reserve(layout.numbers.size() + count);
    for (int k = 1; k < N; ++k)
        for (size_t j = 0; j < curves.size(); ++j) {
            const TableCurve& c = curves[j];
            if (static_cast<size_t>(k) > divisions[j].size() || !divisions[j][static_cast<size_t>(k - 1)]) continue;
            const Point2D p = *divisions[j][static_cast<size_t>(k - 1)];
            // The number stands off the pattern: the small end's towards the apex, the large end's away.
            const double towards = std::atan2(apex.y - p.y, apex.x - p.x);
            const double along = c.numbersOutward ? -dev.paper(7.5) : dev.paper(4);
            const Point2D at{p.x + along * std::cos(towards), p.y + along * std::sin(towards)};
            layout.points.push_back({k, j, p});
            layout.numbers.push_back({p, at, pointNumberText(c.firstNumber + k - 1), static_cast<int>(j)});
        }
}

// The leaders drawn in a development view as lines a letter keeps off (view mm): each number's set
// out on one, from its letters to its point, and the view's own (the thickness leader, from its tip),
// each with its head's two sides, 3 mm long and 1.2 mm across at the back.
Lines leadersWithHeads(const View& v, const std::vector<NumberedPoint>& numbers, const NumberPlaces& places) {
    Lines lines;
    auto add = [&](Point2D tip, Point2D from) {
        lines.push_back({from, tip});
        const double dx = from.x - tip.x, dy = from.y - tip.y, d = std::hypot(dx, dy);
        if (d <= 0) return;
        const double along = std::min(v.paper(3.0), d), across = v.paper(0.6);
        const Point2D back{tip.x + dx / d * along, tip.y + dy / d * along};
        for (const double side : {1.0, -1.0})
            lines.push_back({tip, {back.x - side * dy / d * across, back.y + side * dx / d * across}});
    };
    for (size_t i = 0; i < places.leaders.size() && i < numbers.size(); ++i)
        if (places.leaders[i]) add(numbers[i].point, *places.leaders[i]);
    if (v.leaderLines)
        for (const auto& [tip, shelf] : *v.leaderLines) add(tip, shelf);
    return lines;
}

// Whether a letter of the origins stands on one of `leaders` (view mm): one running through its
// figures, from the baseline up to their 3.5 mm (below it too for a "y"'s tail), not one passing
// under the room kept for a tail the letter does not have.
bool lettersOnLeaders(const View& v, const std::vector<TableCurve>& curves, const std::vector<TableOriginLetters>& letters,
                      const Lines& leaders) {
    for (size_t j = 0; j < curves.size() && j < letters.size(); ++j)
        for (const auto& [at, letter] : {std::pair{letters[j].x, curves[j].xAxis}, std::pair{letters[j].y, curves[j].yAxis}}) {
            const Point2D o{at.x * v.m, at.y * v.m};
            const double tail = !letter.empty() && letter.front() == L'y' ? 1.2 : 0.0;
            const double x1 = o.x + 3.0 * static_cast<double>(letter.size()) - 0.5;
            for (const auto& [a, e] : leaders)
                if (segmentThroughBox({a.x * v.m, a.y * v.m}, {e.x * v.m, e.y * v.m}, o.x, o.y - tail, x1, o.y + 3.5))
                    return true;
        }
    return false;
}

ConeTablesLayout layOutConeTables(const View& dev, int N, Point2D apex, const std::vector<TableCurve>& curves,
                                  const TableDivisions& divide) {
    ConeTablesLayout layout;
    numberTablePoints(dev, N, apex, curves, divide, layout);
    auto& [points, numbers, letters, places, letterOnLeader] = layout;
    std::vector<std::vector<Point2D>> edges;
    for (const TableCurve& c : curves) edges.push_back(c.edgePoints.empty() ? sampledCurve(dev, c.curve, c.origin) : c.edgePoints);
    // The y letters keep off the numbers' own places as well as the pattern's lines: a number
    // pushed off by a letter may land on the far side of the axis, where it reads with the letter.
    Lines numbersRoom;
    numbersRoom.reserve(6 * numbers.size());
    for (const NumberedPoint& n : numbers) addTextPieces(dev, n.at, n.text, numbersRoom);
    // By the origin the first numbers of its edge have little room: where the pattern's lines stand
    // on their side of the edge (an arrow along the edge a millimetre or two off it) they stand on
    // the other, right by their points, and the letters keep off those places too.
    for (size_t j = 0; j < curves.size(); ++j) {
        size_t seen = 0;
        for (size_t i = 0; i < numbers.size() && seen < 3; ++i) {
            if (points[i].j != j) continue;
            ++seen;
            const NumberedPoint& n = numbers[i];
            const double w = dev.paper(3.2 * static_cast<double>(n.text.size())), h = dev.paper(3.5);
            const double dx = n.point.x - n.at.x, dy = n.point.y - n.at.y, d = std::hypot(dx, dy);
            if (d <= 0) continue;
            const double reach = w / 2.0 * std::abs(dx / d) + h / 2.0 * std::abs(dy / d) + dev.paper(0.75);
            addTextPieces(dev, {n.point.x + reach * dx / d - w / 2.0, n.point.y + reach * dy / d - h / 2.0}, n.text,
                          numbersRoom);
        }
    }
    const std::vector<geometry::Bounds> numbersRoomBoxes = lineRunBoxes(numbersRoom);
    const LineRuns numbersRuns{&numbersRoom, &numbersRoomBoxes};
    // What the letters keep off is read where it stands, by runs: each table's own lines, and the
    // edges as their points (a table's own where it is given as its points, as the numbers keep off
    // it; the other tables' by close origins), each piece from point i - 1 to point i as a copy of
    // the pieces would hold it and asked as crossedBy asks a line. `edges` grows and shrinks again
    // as the numbers are placed among the origins' rooms, so what points into it is made afresh for
    // each search.
    std::vector<std::vector<geometry::Bounds>> keptOffBoxes, edgeBoxes;
    for (size_t j = 0; j < curves.size(); ++j) {
        keptOffBoxes.push_back(lineRunBoxes(curves[j].lettersKeepOff));
        keptOffBoxes.push_back(lineRunBoxes(curves[j].otherEdges));
        const bool edgeKeptOff = curves.size() > 1 || !lettersEdge(curves[j]);
        edgeBoxes.push_back(edgeKeptOff ? chainRunBoxes(edges[j]) : std::vector<geometry::Bounds>{});
    }
    // The numbers as they were set out and their leaders, once a letter was found standing on a leader.
    Lines setOut;
    auto keptOffNow = [&](std::vector<ChainRuns>& edgeRuns) {
        std::vector<KeptOff> own(curves.size());
        edgeRuns.clear();
        for (size_t j = 0; j < curves.size(); ++j) {
            const TableCurve& c = curves[j];
            edgeRuns.push_back({&edges[j], &edgeBoxes[j]});
            own[j].lines = {{&c.lettersKeepOff, &keptOffBoxes[2 * j]}, {&c.otherEdges, &keptOffBoxes[2 * j + 1]}};
            if (!setOut.empty()) own[j].lines.push_back({&setOut, nullptr});
            if (!lettersEdge(c)) own[j].chains.push_back(edgeRuns[j]);
        }
        return own;
    };
    std::vector<Lines> byOrigin;
    for (const TableCurve& c : curves) byOrigin.push_back(linesByOrigin(dev, c.origin, lettersEdge(c)));
    // Each origin's letters found once, for the room the numbers keep clear of and for drawing them;
    // `offNumbers`: no y letter on the first numbers' room, its arrow shorter or longer where that
    // gives it a place (a lone origin's; close origins' as lettersOfCloseOrigins tries them).
    // `drawnOut` false: no x arrow drawn out for its letter (lettersByTheirTips).
    auto lettersFound = [&](bool offNumbers, bool* read, bool drawnOut = true) {
        std::vector<TableOriginLetters> found;
        std::vector<bool> clear(curves.size(), true);
        std::vector<ChainRuns> edgeRuns;
        const std::vector<KeptOff> ownKeepOff = keptOffNow(edgeRuns);
        *read = true;
        for (size_t j = 0; j < curves.size(); ++j) {
            const TableCurve& c = curves[j];
            bool isClear = true;
            TableOriginLetters l = originLetters(dev, c.origin, c.xAxis, c.yAxis, c.yUp, lettersEdge(c), ownKeepOff[j],
                                                 &numbersRuns, {12.0, nullptr, &byOrigin[j], nullptr, offNumbers}, &isClear);
            if (offNumbers && !isClear && curves.size() == 1)
                for (const double length : armLengthsTried(0.0)) {
                    isClear = true;
                    l = originLetters(dev, c.origin, c.xAxis, c.yAxis, c.yUp, lettersEdge(c), ownKeepOff[j],
                                      &numbersRuns, {length, nullptr, &byOrigin[j], nullptr, true}, &isClear);
                    if (isClear) break;
                }
            found.push_back(l);
            clear[j] = isClear;
            *read = *read && (isClear || (offNumbers && curves.size() > 1));
        }
        if (curves.size() > 1) {
            bool reading = true;
            found = lettersOfCloseOrigins(dev, curves, edgeRuns, byOrigin, ownKeepOff, numbersRuns, found, &reading,
                                          offNumbers, offNumbers ? clear : std::vector<bool>{});
            *read = *read && reading;
        }
        // Letters that found no place that reads stand anyway by their arrows' tips: the sheet is
        // never refused for them.
        if (!*read && !offNumbers)
            found = lettersByTheirTips(dev, curves, edgeRuns, byOrigin, ownKeepOff, numbersRuns, read, drawnOut);
        return found;
    };
    Lines otherEdges;
    for (const TableCurve& c : curves) otherEdges.insert(otherEdges.end(), c.otherEdges.begin(), c.otherEdges.end());
    // The numbers among the edges, the origins' arrows and `found` letters (none: the arrows at full
    // length alone); `asked` Every as the drawing writes them, OnlyByDots the same only where every edge's
    // numbers stand by their dots (else none, `byDots` false: the search stops at the first edge whose
    // numbers would go out on leaders), FirstOnly each edge's first five alone: whether one of its first
    // three finds a place by its dot there, and one of the next (`byDots`, no places written).
    enum class Asked { Every, OnlyByDots, FirstOnly };
    auto numbersAmong = [&](const std::vector<TableOriginLetters>* found, Asked asked) {
        const size_t edgesAlone = edges.size();
        for (size_t j = 0; j < curves.size(); ++j) {
            const TableCurve& c = curves[j];
            if (found) {
                for (auto& chain : tableOriginRoom(dev, c.origin, c.xAxis, c.yAxis, c.yUp, (*found)[j])) edges.push_back(chain);
                continue;
            }
            const Point2D o = c.origin;
            edges.push_back({o, {o.x + dev.paper(12), o.y}});
            edges.push_back({o, {o.x, o.y + (c.yUp ? dev.paper(12) : -dev.paper(12))}});
        }
        NumberPlaces placed;
        if (asked != Asked::FirstOnly) {
            const std::vector<std::vector<Point2D>> origins(edges.begin() + static_cast<std::ptrdiff_t>(edgesAlone), edges.end());
            if (asked == Asked::Every)
                placed = numberPlaces(dev, numbers, edges, otherEdges, origins);
            else if (auto byDots = numberPlacesByTheirDots(dev, numbers, edges, otherEdges, origins))
                placed = std::move(*byDots);
            else
                placed.byDots = false;
        } else {
            // The first numbers and, of the lines they keep off, the pieces within 25 mm of their
            // points: a long edge's far pieces cannot stand in their way.
            std::vector<NumberedPoint> first;
            std::vector<size_t> seen(curves.size(), 0);
            double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
            for (size_t i = 0; i < numbers.size(); ++i)
                if (seen[points[i].j]++ < 5) {
                    first.push_back(numbers[i]);
                    const Point2D p = numbers[i].point;
                    lo[0] = std::min(lo[0], p.x), lo[1] = std::min(lo[1], p.y);
                    hi[0] = std::max(hi[0], p.x), hi[1] = std::max(hi[1], p.y);
                }
            const double by = dev.paper(25.0);
            auto near = [&](Point2D a, Point2D b) {
                return std::max(a.x, b.x) >= lo[0] - by && std::min(a.x, b.x) <= hi[0] + by &&
                       std::max(a.y, b.y) >= lo[1] - by && std::min(a.y, b.y) <= hi[1] + by;
            };
            std::vector<std::vector<Point2D>> kept;
            for (const auto& chain : edges)
                for (size_t i = 1; i < chain.size(); ++i) {
                    if (!near(chain[i - 1], chain[i])) continue;
                    if (kept.empty() || kept.back().empty() || kept.back().back().x != chain[i - 1].x ||
                        kept.back().back().y != chain[i - 1].y)
                        kept.push_back({chain[i - 1]});
                    kept.back().push_back(chain[i]);
                }
            placed.byDots = numbersByTheirDots(dev, first, kept, otherEdges);
        }
        edges.resize(edgesAlone);
        return placed;
    };
    bool lettersClear = true;  // told only: letters that find no clear place stand by their tips anyway
    letters = lettersFound(false, &lettersClear);
    places = numbersAmong(&letters, Asked::Every);
    // A small end running a millimetre under its x arrow on a small sheet sends its numbers out on
    // leaders up past the arrow's head, where the letter stood before any number was set out: a
    // letter with a leader through it reads as the number's. Such letters are looked for again, the
    // numbers where they were set out and the leaders among the lines they keep off; kept where
    // every letter then stands clear of every leader. No x arrow is drawn out for them: past the
    // crowd of a small end's leaders it costs a search of its own for every length.
    if (const Lines leaders = leadersWithHeads(dev, numbers, places); lettersOnLeaders(dev, curves, letters, leaders)) {
        setOut = leaders;
        for (size_t i = 0; i < numbers.size(); ++i)
            if (places.at[i]) addTextPieces(dev, *places.at[i], numbers[i].text, setOut);
        bool clearAgain = true;
        std::vector<TableOriginLetters> again = lettersFound(false, &clearAgain, false);
        if (clearAgain && !lettersOnLeaders(dev, curves, again, leaders))
            letters = std::move(again);
        else
            letterOnLeader = true;
        setOut.clear();
    }
    // The letters by the origin took the room every one of an edge's first numbers needs by its dot (a
    // small pattern's dots a millimetre or two apart by its corner, the edge running close under the x
    // arrow), where those numbers find room with no letter there: the letters give way, off those
    // numbers' rooms, and the numbers are placed again among them, by their dots rather than on
    // leaders. The first numbers alone, a few of them, are asked before the letters are looked for
    // anew. Either question may settle it: the one likelier to is asked first (the same answer either
    // way): alone where the crowd the search found stands by a curve's start, else among the letters.
    if (places.byDots || numbers.empty()) return layout;
    const bool settled = places.crowdedByItsStart
                             ? !numbersAmong(nullptr, Asked::FirstOnly).byDots || numbersAmong(&letters, Asked::FirstOnly).byDots
                             : numbersAmong(&letters, Asked::FirstOnly).byDots || !numbersAmong(nullptr, Asked::FirstOnly).byDots;
    if (settled) return layout;
    bool read = true;
    const std::vector<TableOriginLetters> givingWay = lettersFound(true, &read);
    if (!read || !numbersAmong(&givingWay, Asked::FirstOnly).byDots) return layout;
    // Kept only where every edge's numbers then stand by their dots: asked so, the search stops at the
    // first edge whose numbers would go out on leaders, and sets none out.
    NumberPlaces again = numbersAmong(&givingWay, Asked::OnlyByDots);
    if (!again.byDots) return layout;
    letters = givingWay;
    places = std::move(again);
    return layout;
}

}  // namespace

bool lettersOffLeaders(const View& dev, int N, Point2D apex, const std::vector<TableCurve>& curves,
                       const TableDivisions& divide) {
    return !layOutConeTables(dev, N, apex, curves, divide).letterOnLeader;
}

void drawCoordinateTables(const View& dev, int idxDimMethod, int countDims, double developmentWidth, Point2D apex,
                          const std::vector<TableCurve>& curves, const TableDivisions& divide) {
    // No column at all gives no table to read; the rest of the drawing stands.
    if (idxDimMethod != 0 || countDims < 1) return;
    const int N = countDims;
    // N columns: the header and N - 1 points.
    std::vector<CoordinateTable> tables;
    for (const TableCurve& c : curves)
        tables.emplace_back(dev, c.at.empty() ? wholeTable(N - 1, wantedTableCorner(dev.m, N, developmentWidth, c.down)) : c.at,
                            std::array<std::wstring, 3>{tr(L"№"), tr(c.xHeader), tr(c.yHeader)});
    const ConeTablesLayout layout = layOutConeTables(dev, N, apex, curves, divide);
    for (size_t n = 0; n < layout.points.size(); ++n) {
        const auto [k, j, p] = layout.points[n];
        const TableCurve& c = curves[j];
        placeNumberedPoint(dev, p, layout.places, n, layout.numbers[n].text);
        tables[j].set(0, k, layout.numbers[n].text);
        tables[j].set(1, k, tableValue(p.x - c.origin.x));
        tables[j].set(2, k, tableValue(c.yUp ? p.y - c.origin.y : c.origin.y - p.y));
    }
    for (auto& table : tables) table.apply();
    for (size_t j = 0; j < curves.size(); ++j) {
        const TableCurve& c = curves[j];
        placeTableOrigin(dev, c.origin, c.xAxis, c.yAxis, c.yUp, layout.letters[j]);
    }
}

std::vector<std::optional<Point2D>> chainDivisions(const TableCurve& curve, int N) {
    // As equalArcDivisions, along the edge's points taken as straight between them.
    std::vector<std::optional<Point2D>> points;
    if (N < 2) return points;
    const std::vector<Point2D>& chain = curve.edgePoints;
    // Each piece's length measured once, for the whole and for the walk.
    std::vector<double> pieces(chain.size(), 0.0);
    double length = 0.0;
    for (size_t i = 1; i < chain.size(); ++i) {
        pieces[i] = std::hypot(chain[i].x - chain[i - 1].x, chain[i].y - chain[i - 1].y);
        length += pieces[i];
    }
    const double step = length / N;
    size_t i = 1;
    double before = 0.0;  // the length along the chain up to point i - 1
    for (int k = 1; k < N; ++k) {
        const double wanted = k * step;
        while (i < chain.size()) {
            const double piece = pieces[i];
            if (before + piece >= wanted || i + 1 == chain.size()) {
                const double t = piece > 0 ? std::clamp((wanted - before) / piece, 0.0, 1.0) : 0.0;
                points.push_back(Point2D{chain[i - 1].x + (chain[i].x - chain[i - 1].x) * t,
                                         chain[i - 1].y + (chain[i].y - chain[i - 1].y) * t});
                break;
            }
            before += piece;
            ++i;
        }
        if (i >= chain.size()) points.push_back(std::nullopt);
    }
    return points;
}

namespace {

// Where the piece p-q meets the piece a-b, if it does.
std::optional<Point2D> crossingOfPieces(Point2D p, Point2D q, Point2D a, Point2D b) {
    const double rx = q.x - p.x, ry = q.y - p.y, sx = b.x - a.x, sy = b.y - a.y;
    const double d = rx * sy - ry * sx;
    if (d == 0.0) return std::nullopt;
    const double t = ((a.x - p.x) * sy - (a.y - p.y) * sx) / d, u = ((a.x - p.x) * ry - (a.y - p.y) * rx) / d;
    if (t >= 0.0 && t <= 1.0 && u >= 0.0 && u <= 1.0) return Point2D{p.x + t * rx, p.y + t * ry};
    return std::nullopt;
}

}  // namespace

std::optional<Point2D> chainMeetsPiece(const std::vector<Point2D>& chain, Point2D a, Point2D b) {
    for (size_t i = 1; i < chain.size(); ++i)
        if (const auto at = crossingOfPieces(chain[i - 1], chain[i], a, b)) return at;
    return std::nullopt;
}

RaysFromPoint::RaysFromPoint(const std::vector<Point2D>& chain, Point2D from)
    : chain_(chain), from_(from), sectors_(std::max<size_t>(chain.size(), 1)) {
    constexpr double kPi = 3.14159265358979323846;
    // A piece is filed under every sector its directions seen from the point span, with a margin far
    // wider than the rounding of the angles, so that no ray misses a piece it meets.
    constexpr double kMargin = 1e-7;
    // Each point's direction and nearness seen from the point, once for the two pieces it ends.
    const double near = 1e-9 * (1.0 + std::abs(from.x) + std::abs(from.y));
    std::vector<double> angles(chain.size());
    std::vector<char> atPoint(chain.size());
    for (size_t i = 0; i < chain.size(); ++i) {
        angles[i] = std::atan2(chain[i].y - from.y, chain[i].x - from.x);
        atPoint[i] = std::hypot(chain[i].x - from.x, chain[i].y - from.y) < near;
    }
    // The sectors each piece spans, counted, then filed by sector in the chain's order.
    const auto n = static_cast<long long>(sectors_);
    std::vector<std::pair<long long, long long>> spans(chain.size(), {0, -1});
    filedFrom_.assign(sectors_ + 1, 0);
    for (size_t i = 1; i < chain.size(); ++i) {
        const double a1 = angles[i - 1], a2 = angles[i];
        double turn = a2 - a1;
        while (turn > kPi) turn -= 2 * kPi;
        while (turn < -kPi) turn += 2 * kPi;
        if (atPoint[i - 1] || atPoint[i] || std::abs(turn) > kPi - 1e-3) {
            anyway_.push_back(i);
            continue;
        }
        const double lo = std::min(a1, a1 + turn) - kMargin, hi = std::max(a1, a1 + turn) + kMargin;
        const double width = 2 * kPi / static_cast<double>(sectors_);
        const auto first = static_cast<long long>(std::floor((lo + kPi) / width));
        const auto last = std::min(static_cast<long long>(std::floor((hi + kPi) / width)), first + n - 1);
        spans[i] = {first, last};
        for (long long s = first; s <= last; ++s) ++filedFrom_[static_cast<size_t>(((s % n) + n) % n) + 1];
    }
    for (size_t s = 1; s <= sectors_; ++s) filedFrom_[s] += filedFrom_[s - 1];
    filed_.resize(filedFrom_.back());
    std::vector<size_t> next(filedFrom_.begin(), filedFrom_.end() - 1);
    for (size_t i = 1; i < chain.size(); ++i)
        for (long long s = spans[i].first; s <= spans[i].second; ++s) filed_[next[static_cast<size_t>(((s % n) + n) % n)]++] = i;
}

size_t RaysFromPoint::sectorOf(double angle) const {
    constexpr double kPi = 3.14159265358979323846;
    const auto n = static_cast<long long>(sectors_);
    const auto s = static_cast<long long>(std::floor((angle + kPi) / (2 * kPi / static_cast<double>(n))));
    return static_cast<size_t>(((s % n) + n) % n);
}

std::optional<Point2D> RaysFromPoint::meets(Point2D to) const {
    const size_t sector = sectorOf(std::atan2(to.y - from_.y, to.x - from_.x));
    // In the chain's order, as chainMeetsPiece asks them: the first crossing along the cut.
    size_t a = filedFrom_[sector], b = 0;
    const size_t end = filedFrom_[sector + 1];
    while (a < end || b < anyway_.size()) {
        const bool fromFiled = b >= anyway_.size() || (a < end && filed_[a] < anyway_[b]);
        const size_t i = fromFiled ? filed_[a++] : anyway_[b++];
        if (const auto at = crossingOfPieces(chain_[i - 1], chain_[i], from_, to)) return at;
    }
    return std::nullopt;
}

std::vector<std::pair<Point2D, Point2D>> outlineLines(const geometry::Outline& outline) {
    Lines lines;
    for (const geometry::Piece& piece : outline) {
        for (const auto& l : chainPieces({pieceChain(piece)})) lines.push_back(l);
    }
    return lines;
}

}  // namespace drawing
