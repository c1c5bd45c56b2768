// Point numbers kept clear of each other and of their curve; see PointNumbers.h.
#include "drawings/kit/PointNumbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <numbers>
#include <span>

namespace drawing {

namespace {

// A number is written in 3.5 mm characters; a digit of it takes up to 0.9 of the height, and numbers keep
// half a millimetre from each other and from the lines so that they never touch.
constexpr double kNumberHeight = 3.5;
constexpr double kNumberDigit = 3.2;
constexpr double kNumberClearance = 0.5;
// A number stands by its point: its letters at most 4.5 mm (a row of numbers with their clearance)
// off the point, whichever way it is set. Farther out, a second row over a crowd, or a number past
// an arrow, the shop no longer reads which dot it names.
constexpr double kNumberFarthest = 4.5;
// The gaps from its point a number is tried at, nearest first, and the ways it is set off its
// point beside the way its kind sets it: square to the curve, and turned from the kind's way by a
// third and two thirds of a right angle, each turn reckoned as 1.5 mm more gap.
constexpr double kNumberGaps[] = {0.75, 1.5, 2.25, 3.0, 3.75, 4.5};
constexpr double kTurnsDegrees[] = {30.0, 60.0};
constexpr double kTurnCost = 1.5, kSlideCost = 1.0;
// Where not every number of a curve finds room by its point, every 2nd, 5th or 10th is written,
// counted from the first, and the last besides: a marker-out counts the dots on from a number.
// Past every 10th, ten dots with no number in a row, he loses count.
constexpr int kNumberSteps[] = {1, 2, 5, 10};
// Where a curve's dots stand under half a millimetre apart, each over more than half of the next (a dot
// is 1.2 mm across), they run together into a band nobody counts along: a number there marks a place on
// the band, and every 10th set out on leaders is a crowd of leaders no reader follows. The numbers on
// leaders then keep the least of every 10th, 20th, 50th, 100th ... whose dots stand at least this far
// apart along the curve (a number's height and its clearance either side): room to fan out side by side.
constexpr double kLeaderPitch = 5.0;
// Two numbers side by side stand at least half a digit apart: closer, "7" and "2" read as 72.
constexpr double kNumberSideGap = kNumberDigit / 2.0;
// A number's figures print a little taller than its character height, and a line's ink spreads
// an eighth of a millimetre either side of it: a line passing just over the figures' tops or
// under their feet at the number's own place touches them.
constexpr double kFigureTop = 1.05 * kNumberHeight + 0.2, kFigureFoot = 0.2;
// A number with no room by its dot is set out on a leader: its letters past the leader's start, the
// leader's arrow on the dot. The leader leaves the dot square to the curve, or turned from that by up to
// 60 degrees, on the curve's free side first, 5 to 12 mm long, the nearest and least turned first; where
// no such place is clear, up to 75 degrees and 20 mm, and in the tightest crowds up to 40 mm, its letters
// then within the pattern's own lines' reach. Its letters keep off the leader's start by what they keep
// off a line, and the leader leaves the dot at its edge. A leader's ink, and its arrowhead's from its tip
// on the dot, spreads up to half a millimetre either side of its line: that band keeps off the lines, or
// a letter by it reads as the leader's; the lines through the dot (the point's own curve) excepted.
constexpr double kLeaderLengths[] = {5.0, 6.5, 8.0, 10.0, 12.0};
constexpr double kLeaderTurns[] = {0.0, 15.0, 30.0, 45.0, 60.0};
constexpr double kFarLeaderLengths[] = {14.0, 17.0, 20.0, 25.0, 30.0, 35.0, 40.0, 50.0, 60.0};
constexpr double kFarLeaderTurns[] = {0.0, 10.0, 20.0, 30.0, 40.0, 50.0, 60.0, 70.0, 80.0};
constexpr double kLeaderTurnCost = 1.0;     // a millimetre of leader for each 15 degrees of turn
constexpr double kLeaderAcrossCost = 8.0;   // and eight for the curve's other side
constexpr double kLeaderFromDot = 0.6;      // the dot is 1.2 mm across
constexpr double kLeaderInk = 0.5, kInkFromTip = 0.3, kThroughDot = 0.35;
constexpr double kFarthestLeader = 60.0;
// Past 20 mm a number's letters stand within this of the box round the curves and the pattern's other
// edges they keep off: the tables and the other views keep twice as far from a view's outline.
constexpr double kLeaderPastCurves = 18.0, kLeaderNear = 20.0;
// The curves a number is set off from are the pattern's edges, drawn as the outline, 0.5 mm wide:
// their ink spreads a tenth of a millimetre farther than a thin line's. The few thin lines handed
// in with them (a table's axis arrows, its letters' room) are kept off as far.
constexpr double kOutlineSpread = 0.1;

struct NumberBox {
    double x0, y0, x1, y1;   // the letters' room with the clearance round it
    double clearance = 0.0;  // how far the room reaches past the letters
    // Whether two numbers stand too close to read apart: their rooms overlapping, or side by side (their
    // letters level with each other's) nearer than half a digit.
    bool crowds(const NumberBox& o) const {
        const double gapAcross = std::max((o.x0 + o.clearance) - (x1 - clearance), (x0 + clearance) - (o.x1 - o.clearance));
        const double gapUp = std::max((o.y0 + o.clearance) - (y1 - clearance), (y0 + clearance) - (o.y1 - o.clearance));
        const double rooms = clearance + o.clearance;
        return (gapAcross < rooms && gapUp < rooms) || (gapAcross < kNumberSideGap && gapUp < 0.0);
    }
    // The paper a number looks for its neighbours over: two numbers that crowd each other share a
    // cell of it.
    struct Reach {
        double x0, y0, x1, y1;
    };
    Reach reach() const {
        const double across = kNumberSideGap / 2.0 - clearance;
        return {x0 - across, y0, x1 + across, y1};
    }
};

// The room a number's letters take on paper with `clearance` round it, the text starting at `at`
// (view). A number at its own place needs only to stand clear; one moved keeps the clearance.
NumberBox numberBox(const View& v, Point2D at, const std::wstring& text, double clearance = kNumberClearance) {
    const double x = at.x * v.m, y = at.y * v.m;
    const double w = kNumberDigit * static_cast<double>(text.size());
    return {x - clearance, y - clearance, x + w + clearance, y + kNumberHeight + clearance, clearance};
}

// Whether the piece from a to b (paper) passes through the box.
bool pieceCrosses(Point2D a, Point2D b, const NumberBox& box) {
    return segmentThroughBox(a, b, box.x0, box.y0, box.x1, box.y1);
}
// Whether the piece a-b passes within `by` of p.
bool pieceNear(Point2D a, Point2D b, Point2D p, double by) {
    const double dx = b.x - a.x, dy = b.y - a.y, l = dx * dx + dy * dy;
    const double t = l > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l, 0.0, 1.0) : 0.0;
    const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y, squared = ex * ex + ey * ey;
    // The square decides where it stands plainly off the bound, the distance itself only near it.
    if (squared < by * by * (1.0 - 1e-6)) return true;
    if (squared > by * by * (1.0 + 1e-6)) return false;
    return std::hypot(ex, ey) <= by;
}

// Whether the pieces a-b and c-d (paper) cross each other; pieces that only touch do not.
bool piecesMeet(Point2D a, Point2D b, Point2D c, Point2D d) {
    auto side = [](Point2D p, Point2D q, Point2D r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    const double ca = side(c, d, a), cb = side(c, d, b), ac = side(a, b, c), ad = side(a, b, d);
    return ((ca > 0 && cb < 0) || (ca < 0 && cb > 0)) && ((ac > 0 && ad < 0) || (ac < 0 && ad > 0));
}

// Whether a leader from the dot's edge a to its start b crosses the piece c-d or runs so close by it
// that a reader takes the two for one stroke (an arrow's letter with the leader skimming its top). The
// piece's end at the leader's dot does not count: an axis starts at the table's first point.
constexpr double kLeaderApart = 0.5;  // mm of paper between a leader and what it must keep off
bool leaderTouches(Point2D a, Point2D b, Point2D c, Point2D d) {
    auto nearLeader = [&](Point2D e) { return std::hypot(e.x - a.x, e.y - a.y) > kLeaderApart && pieceNear(a, b, e, kLeaderApart); };
    return piecesMeet(a, b, c, d) || nearLeader(c) || nearLeader(d) || pieceNear(c, d, b, kLeaderApart);
}

// Boxes and pieces on paper sorted into square cells of 5 mm, so that a box is tested only against what
// stands in the cells it covers: a table of a thousand points is a thousand numbers looking for room beside a
// curve of thousands of pieces, tried again at every step of thinning a crowd. The cells are a flat table
// over a stretch of paper. Past it a `clamped` table takes the cells at its edge, which keeps whether two
// boxes overlap (they still share a cell); any other table has nothing there. A table is at most 4096 cells
// a side, 20 m of paper.
// mm either side of a piece whose cells are walked: far over the sums' rounding.
constexpr double kAlongBand = 0.05;
class PaperCells {
public:
    static constexpr double kCell = 5.0;
    PaperCells() = default;
    PaperCells(double x0, double y0, double x1, double y1, bool clamped)
        : i0_(cell(x0)), j0_(cell(y0)), ni_(extent(i0_, cell(x1))), nj_(extent(j0_, cell(y1))), clamped_(clamped) {}
    size_t size() const { return static_cast<size_t>(ni_ * nj_); }
    // Whether the table reaches over the whole box, not cut short at its far side.
    bool holds(double x0, double y0, double x1, double y1) const {
        return cell(x0) >= i0_ && cell(x1) < i0_ + ni_ && cell(y0) >= j0_ && cell(y1) < j0_ + nj_;
    }
    // The cells a box covers, as ranges of columns and rows.
    struct Range {
        long long i0, i1, j0, j1;
    };
    Range range(double x0, double y0, double x1, double y1) const { return clip(cell(x0), cell(y0), cell(x1), cell(y1)); }
    // A point's column and row on the lattice, whatever the table: a curve's pieces share their
    // ends, each end's cell found once.
    struct Lattice {
        long long i, j;
    };
    static Lattice lattice(Point2D p) { return {cell(p.x), cell(p.y)}; }
    // The cells the piece between two points covers, given their lattice cells: those of the box round
    // it, as the cells grow with the coordinates.
    Range range(Lattice a, Lattice b) const {
        return clip(std::min(a.i, b.i), std::min(a.j, b.j), std::max(a.i, b.i), std::max(a.j, b.j));
    }
    // The cells of the lattice's columns ci0 to ci1 and rows cj0 to cj1 in the table.
    Range clip(long long ci0, long long cj0, long long ci1, long long cj1) const {
        long long i0 = ci0 - i0_, i1 = ci1 - i0_, j0 = cj0 - j0_, j1 = cj1 - j0_;
        if (clamped_) {
            i0 = std::clamp(i0, 0LL, ni_ - 1), i1 = std::clamp(i1, 0LL, ni_ - 1);
            j0 = std::clamp(j0, 0LL, nj_ - 1), j1 = std::clamp(j1, 0LL, nj_ - 1);
        } else {
            i0 = std::max(i0, 0LL), i1 = std::min(i1, ni_ - 1), j0 = std::max(j0, 0LL), j1 = std::min(j1, nj_ - 1);
        }
        return {i0, i1, j0, j1};
    }
    template <typename Visit>
    void cells(const Range& r, Visit&& visit) const {
        for (long long i = r.i0; i <= r.i1; ++i)
            for (long long j = r.j0; j <= r.j1; ++j) visit(static_cast<size_t>(i * nj_ + j));
    }
    template <typename Visit>
    void cells(double x0, double y0, double x1, double y1, Visit&& visit) const {
        cells(range(x0, y0, x1, y1), visit);
    }
    // The cells a band `by` either side of the piece a-b reaches, column by column: a long slanted
    // leader passes through a thin line of the cells its box covers. Each column takes the rows of
    // the piece over the column's stretch widened by `by`, then `by` above and below, which holds the
    // band's square-ended outline and more.
    template <typename Visit>
    void cellsAlong(Point2D a, Point2D b, double by, Visit&& visit) const {
        const double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
        const double dx = b.x - a.x, dy = b.y - a.y;
        auto yAt = [&](double x) {
            if (x <= x0) return a.x <= b.x ? a.y : b.y;
            if (x >= x1) return a.x <= b.x ? b.y : a.y;
            return std::clamp(a.y + (x - a.x) * (dy / dx), y0, y1);
        };
        for (long long i = cell(x0 - by), last = cell(x1 + by); i <= last; ++i) {
            const double ya = yAt(static_cast<double>(i) * kCell - by), yb = yAt(static_cast<double>(i + 1) * kCell + by);
            cells(clip(i, cell(std::min(ya, yb) - by), i, cell(std::max(ya, yb) + by)), visit);
        }
    }
    // Items 0 to count - 1, item i over the cells rangeOf(i), listed cell by cell: each cell's items
    // in their own order, the cells one after another in one list. Counted, each cell's count summed
    // with those before it (where the cell's list ends), then filled from the last item back, each
    // cell's list from its end: where the filling stops in a cell is where its list starts.
    struct Listed {
        std::vector<std::uint32_t> start, items;
        std::span<const std::uint32_t> in(size_t c) const { return {items.data() + start[c], items.data() + start[c + 1]}; }
    };
    template <typename RangeOf>
    Listed listed(size_t count, RangeOf&& rangeOf) const {
        Listed l;
        l.start.assign(size() + 1, 0);
        for (size_t item = 0; item < count; ++item) cells(rangeOf(item), [&](size_t c) { ++l.start[c]; });
        for (size_t c = 1; c < l.start.size(); ++c) l.start[c] += l.start[c - 1];
        l.items.resize(l.start.back());
        for (size_t item = count; item-- > 0;)
            cells(rangeOf(item), [&](size_t c) { l.items[--l.start[c]] = static_cast<std::uint32_t>(item); });
        return l;
    }

private:
    static long long cell(double v) {
        // The floor, without a call to the library's: a table of a thousand numbers asks it some
        // million times.
        const double c = std::clamp(v / kCell, -kMostCells, kMostCells);
        const long long k = static_cast<long long>(c);
        return static_cast<double>(k) > c ? k - 1 : k;
    }
    static long long extent(long long from, long long to) { return std::clamp(to - from + 1, 1LL, 4096LL); }
    static constexpr double kMostCells = 1e9;
    long long i0_ = 0, j0_ = 0, ni_ = 1, nj_ = 1;
    bool clamped_ = true;
};

// The curves on paper, sorted into cells. The first `turning` pieces are the curves a number is set
// off square to (normalAt); those after them (the sizes' lines) only stand in its way. The cells lie
// on one lattice whatever the pieces, so the curves' pieces in a cell, in their order, are the same
// with the lines sorted in beside them as without: the curves and the lines share one table of
// cells, a curve of thousands of pieces sorted once, wherever the table holds every piece.
class PaperCurves {
public:
    explicit PaperCurves(std::vector<std::pair<Point2D, Point2D>> pieces, size_t turning = SIZE_MAX)
        : pieces_(std::move(pieces)), turning_(turning) {
        if (pieces_.empty()) return;
        // The pieces one after another that lie in one cell alone make a run (a curve of thousands
        // of pieces crosses a cell in hundreds of them), a piece over more than one cell a run of its
        // own; a cell's runs, in their order, are its pieces in theirs. The runs are found with the
        // paper the pieces cover, in one pass; then listed by cell.
        geometry::Bounds covered{1e300, 1e300, -1e300, -1e300};
        std::vector<std::pair<PaperCells::Lattice, PaperCells::Lattice>> ends;
        PaperCells::Lattice atA{}, atB{};
        bool inOneCell = false;  // the last run's, all in one cell
        for (size_t index = 0; index < pieces_.size(); ++index) {
            const auto& [a, b] = pieces_[index];
            const bool runsOn = index > 0 && a.x == pieces_[index - 1].second.x && a.y == pieces_[index - 1].second.y;
            if (!runsOn) geometry::extend(covered, a);
            geometry::extend(covered, b);
            atA = runsOn ? atB : PaperCells::lattice(a);
            atB = PaperCells::lattice(b);
            // A run goes on where the piece lies in the one cell its run's first piece lies in alone.
            const bool single = atA.i == atB.i && atA.j == atB.j;
            if (single && inOneCell && ends.back().first.i == atA.i && ends.back().first.j == atA.j) {
                runs_.back().end = index + 1;
                continue;
            }
            runs_.push_back({index, index + 1});
            ends.push_back({atA, atB});
            inOneCell = single;
        }
        grid_ = PaperCells(covered.xmin, covered.ymin, covered.xmax, covered.ymax, false);
        whole_ = grid_.holds(covered.xmin, covered.ymin, covered.xmax, covered.ymax);
        std::vector<PaperCells::Range> ranges;
        ranges.reserve(ends.size());
        for (const auto& [a, b] : ends) ranges.push_back(grid_.range(a, b));
        byCell_ = grid_.listed(ranges.size(), [&](size_t run) { return ranges[run]; });
    }
    // Whether a piece runs through the box; with `curvesOnly`, one of the curves' (the turning ones).
    bool cross(const NumberBox& box, bool curvesOnly = false) const {
        if (pieces_.empty()) return false;
        bool crossed = false;
        grid_.cells(box.x0, box.y0, box.x1, box.y1, [&](size_t c) {
            if (crossed) return;
            for (const size_t k : byCell_.in(c)) {
                if (crossed) break;
                // A run whose box lies beyond one side of the box: every piece of it fails the piece's
                // own first test against the box.
                const geometry::Bounds& b = runBox(k);
                if (boxesApart(b, box.x0, box.y0, box.x1, box.y1)) continue;
                crossed = inRun(
                    k, curvesOnly ? turning_ : SIZE_MAX,
                    [&](const geometry::Bounds& r) { return !boxesApart(r, box.x0, box.y0, box.x1, box.y1); },
                    [&](size_t i) { return pieceCrosses(pieces_[i].first, pieces_[i].second, box); });
            }
        });
        return crossed;
    }
    // Whether a line runs across the piece from a to b (paper): between a number and its point, it
    // reads as cutting the number off from the point. Only the pieces before `upTo` counted, and none
    // that passes within `by` of `apart`.
    bool crossSegment(Point2D a, Point2D b, size_t upTo = SIZE_MAX, Point2D apart = {}, double by = -1.0) const {
        return firstAcross(a, b, upTo, apart, by, SIZE_MAX) != kNoPiece;
    }
    // The first of the pieces before `upTo` that runs across the piece from a to b, but for those passing
    // within `by` of `apart`, as crossSegment; none where none does. Once one before `enough` is found it
    // is the answer, the first or not: a leader across a curve is not asked which curve's piece comes
    // first.
    static constexpr size_t kNoPiece = SIZE_MAX;
    size_t firstAcross(Point2D a, Point2D b, size_t upTo, Point2D apart, double by, size_t enough) const {
        if (pieces_.empty()) return kNoPiece;
        // A piece across the leader has its box over the leader's: a run or a piece clear of that box
        // is passed untried, and a run over many cells is tried in the first of them alone.
        const double x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y), x1 = std::max(a.x, b.x), y1 = std::max(a.y, b.y);
        if (seen_.size() != runs_.size()) seen_.assign(runs_.size(), 0);
        if (++stamp_ == 0) std::fill(seen_.begin(), seen_.end(), 0), stamp_ = 1;
        // A box the leader passes through, or passes within a hair of: a piece it crosses lies in every
        // box round that piece.
        auto throughBox = [&](const geometry::Bounds& r) {
            return segmentThroughBox(a, b, r.xmin - kHair, r.ymin - kHair, r.xmax + kHair, r.ymax + kHair);
        };
        auto meets = [&](size_t i) {
            const auto& [p, q] = pieces_[i];
            if (std::max(p.x, q.x) < x0 || std::min(p.x, q.x) > x1 || std::max(p.y, q.y) < y0 || std::min(p.y, q.y) > y1)
                return false;
            return piecesMeet(a, b, p, q) && !(by > 0 && pieceNear(p, q, apart, by));
        };
        size_t first = kNoPiece;
        bool crossed = false;  // one before `enough` found
        auto found = [&](size_t i) {
            if (!meets(i)) return false;
            first = upTo = i;
            crossed = i < enough;
            return true;
        };
        auto tryCell = [&](size_t c) {
            if (crossed) return;
            for (const size_t k : byCell_.in(c)) {
                if (seen_[k] == stamp_) continue;
                seen_[k] = stamp_;
                const Run run = runs_[k];
                if (run.first >= upTo) continue;
                const geometry::Bounds& r = runBox(k);
                if (boxesApart(r, x0, y0, x1, y1)) continue;
                // A run's pieces are tried in their order: the first found is the run's first across.
                inRun(k, upTo, throughBox, found);
                if (crossed) return;
            }
        };
        // Where the table holds every piece, a crossing lies in a cell the leader passes through, and
        // its piece is listed there; the band's width stands far over the sums' rounding. A table cut
        // short lists a piece past its edge in none of those cells, so there the whole box is walked.
        if (whole_)
            grid_.cellsAlong(a, b, kAlongBand, tryCell);
        else
            grid_.cells(x0, y0, x1, y1, tryCell);
        return first;
    }
    // The unit normal of the curve nearest to `p` (paper), turned to the side of `towards`. A cell
    // of a crowded pattern holds hundreds of pieces: their squares of distance pass over the plainly
    // farther ones, and the nearest is found by the distance itself as ever.
    Point2D normalAt(Point2D p, Point2D towards) const {
        double best = 1e300, bestSquared = 1e300;
        Point2D t{0, 0};
        if (!pieces_.empty())
            grid_.cells(p.x, p.y, p.x, p.y, [&](size_t c) {
                eachIn(c, [&](size_t i) {
                    if (i >= turning_) return true;
                    const auto& [a, b] = pieces_[i];
                    const double dx = (a.x + b.x) / 2 - p.x, dy = (a.y + b.y) / 2 - p.y;
                    if (dx * dx + dy * dy > bestSquared * (1.0 + 1e-9)) return false;
                    const double d = std::hypot(dx, dy);
                    if (d < best && (a.x != b.x || a.y != b.y)) best = d, bestSquared = d * d, t = {b.x - a.x, b.y - a.y};
                    return false;
                });
            });
        Point2D n{-t.y, t.x};
        const double len = std::hypot(n.x, n.y);
        if (len == 0) {
            // No curve to go by: straight away from the point towards its number.
            n = towards;
            const double l = std::hypot(n.x, n.y);
            return l == 0 ? Point2D{0, 1} : Point2D{n.x / l, n.y / l};
        }
        n = {n.x / len, n.y / len};
        if (n.x * towards.x + n.y * towards.y < 0) n = {-n.x, -n.y};
        return n;
    }

    // Whether the table of cells holds every piece: not cut short at 4096 cells a side.
    bool whole() const { return whole_; }
    // How many of the pieces are the curves' (the turning ones): the first.
    size_t curves() const { return std::min(turning_, pieces_.size()); }
    // The first `count` pieces, the curves' (the turning ones).
    std::vector<std::pair<Point2D, Point2D>> first(size_t count) const {
        return {pieces_.begin(), pieces_.begin() + static_cast<std::ptrdiff_t>(std::min(count, pieces_.size()))};
    }

private:
    // The pieces in cell c in their order, until `visit` says to stop (returns true).
    template <typename Visit>
    void eachIn(size_t c, Visit&& visit) const {
        for (const size_t k : byCell_.in(c)) {
            const Run run = runs_[k];
            for (size_t i = run.first; i < run.end; ++i)
                if (visit(i)) return;
        }
    }
    // Pieces first to end - 1.
    struct Run {
        size_t first, end;
    };
    // Run k's box, which a box clear of it lets the run be passed whole: found when first asked (a
    // round end's thousands of runs are mostly never in a number's way). Not found yet: a box
    // whose left side stands right of its right.
    const geometry::Bounds& runBox(size_t k) const {
        if (runBoxes_.empty()) runBoxes_.assign(runs_.size(), {1.0, 1.0, 0.0, 0.0});
        geometry::Bounds& b = runBoxes_[k];
        if (b.xmin <= b.xmax) return b;
        const Run run = runs_[k];
        const Point2D first = pieces_[run.first].first;
        b = {first.x, first.y, first.x, first.y};
        for (size_t i = run.first; i < run.end; ++i) {
            geometry::extend(b, pieces_[i].first);
            geometry::extend(b, pieces_[i].second);
        }
        return b;
    }
    // Whether `meets` one of run k's pieces before `upTo`. A run of many pieces (a round end of a
    // thousand points crosses a cell in hundreds of them) is tried through the boxes round its pieces
    // eight at a time, and round those eight at a time again: a leader across the run reaches only the
    // pieces in the boxes `through` says it passes through, a few dozen tests where each piece was one.
    template <typename Through, typename Meets>
    bool inRun(size_t k, size_t upTo, Through&& through, Meets&& meets) const {
        const Run run = runs_[k];
        const size_t end = std::min(run.end, upTo);
        if (run.end - run.first <= 2 * kFan) {
            for (size_t i = run.first; i < end; ++i)
                if (meets(i)) return true;
            return false;
        }
        const std::vector<geometry::Bounds>& boxes = ladder(k);
        // Box j of a level holds the run's pieces from j * span on, span being kFan to the level's height
        // (level 0 round the pieces themselves, kFan of them).
        auto search = [&](auto&& self, size_t level, size_t first, size_t count, size_t at, size_t span) -> bool {
            for (size_t j = first; j < first + count; ++j) {
                const size_t from = run.first + j * span;
                if (from >= end) return false;
                if (!through(boxes[at + j])) continue;
                if (level == 0) {
                    for (size_t i = from; i < std::min(from + span, end); ++i)
                        if (meets(i)) return true;
                } else {
                    const size_t below = levelAt(run, level - 1);
                    if (self(self, level - 1, j * kFan, std::min(kFan, boxesOn(run, level - 1) - j * kFan), below, span / kFan))
                        return true;
                }
            }
            return false;
        };
        size_t top = 0, span = kFan;
        while (boxesOn(run, top) > kFan) ++top, span *= kFan;
        return search(search, top, 0, boxesOn(run, top), levelAt(run, top), span);
    }
    // How many boxes a run's level l has: its pieces kFan at a time, then those boxes kFan at a time.
    static size_t boxesOn(Run run, size_t level) {
        size_t n = run.end - run.first;
        for (size_t l = 0; l <= level; ++l) n = (n + kFan - 1) / kFan;
        return n;
    }
    // Where level l's boxes start among the run's.
    static size_t levelAt(Run run, size_t level) {
        size_t at = 0;
        for (size_t l = 0; l < level; ++l) at += boxesOn(run, l);
        return at;
    }
    // Run k's boxes, every level's one after another, found when first asked.
    const std::vector<geometry::Bounds>& ladder(size_t k) const {
        if (ladders_.empty()) ladders_.resize(runs_.size());
        std::vector<geometry::Bounds>& boxes = ladders_[k];
        if (!boxes.empty()) return boxes;
        const Run run = runs_[k];
        for (size_t i = run.first; i < run.end; i += kFan) {
            geometry::Bounds b{pieces_[i].first.x, pieces_[i].first.y, pieces_[i].first.x, pieces_[i].first.y};
            for (size_t j = i; j < std::min(i + kFan, run.end); ++j) geometry::extend(b, pieces_[j].first), geometry::extend(b, pieces_[j].second);
            boxes.push_back(b);
        }
        for (size_t level = 0, from = 0; boxesOn(run, level) > 1; from += boxesOn(run, level), ++level)
            for (size_t j = 0; j < boxesOn(run, level); j += kFan) {
                geometry::Bounds b = boxes[from + j];
                for (size_t m = j + 1; m < std::min(j + kFan, boxesOn(run, level)); ++m) {
                    const geometry::Bounds& o = boxes[from + m];
                    geometry::extend(b, {o.xmin, o.ymin}), geometry::extend(b, {o.xmax, o.ymax});
                }
                boxes.push_back(b);
            }
        return boxes;
    }
    // Whether box r lies wholly beyond one side of the box x0-x1, y0-y1.
    static bool boxesApart(const geometry::Bounds& r, double x0, double y0, double x1, double y1) {
        return r.xmax < x0 || r.xmin > x1 || r.ymax < y0 || r.ymin > y1;
    }
    static constexpr size_t kFan = 8;
    static constexpr double kHair = 1e-6;  // mm, far over the rounding of a crossing found by its sides
    std::vector<std::pair<Point2D, Point2D>> pieces_;
    std::vector<Run> runs_;
    mutable std::vector<std::vector<geometry::Bounds>> ladders_;
    mutable std::vector<geometry::Bounds> runBoxes_;
    mutable std::vector<std::uint32_t> seen_;  // the runs tried by the last crossSegment: stamp_
    mutable std::uint32_t stamp_ = 0;
    size_t turning_ = SIZE_MAX;
    bool whole_ = true;
    PaperCells grid_;
    PaperCells::Listed byCell_;  // each cell's runs
};

// The numbered points on paper, sorted into cells. A number belongs to the point its letters' middle
// stands nearest: one nearer the next point of its curve, or a dot of the pattern's other edge, is read
// as that point's by whoever marks the pattern out (a 12 written past point 12, over point 13). The eye
// tells the nearer of two dots only where one is plainly the nearer: every other dot at least half as far
// again from the letters' middle as its own. A number over the gap between two dots ("21" 3.9 mm from its
// dot and 4.2 from the next) names either, and a wrong guess cuts a wrong pattern. The letters as printed
// stand a few hundredths off those reckoned here (a digit prints 3.18 mm wide): the other dots keep that
// much farther still. Dots closer than 0.3 mm print as one beaded line, and no number stands by one of them.
constexpr double kClearlyNearer = 1.5, kPrintedOff = 0.05, kBeaded = 0.3;
class PaperPoints {
public:
    PaperPoints(const View& v, const std::vector<NumberedPoint>& numbers) : numbers_(numbers) {
        const size_t n = numbers.size();
        points_.reserve(n);
        geometry::Bounds covered{1e300, 1e300, -1e300, -1e300};
        for (const NumberedPoint& p : numbers) {
            points_.push_back({p.point.x * v.m, p.point.y * v.m});
            geometry::extend(covered, points_.back());
        }
        if (n == 0) return;
        grid_ = PaperCells(covered.xmin, covered.ymin, covered.xmax, covered.ymax, true);
        byCell_ = grid_.listed(n, [&](size_t i) { return grid_.range(points_[i].x, points_[i].y, points_[i].x, points_[i].y); });
        neighbours_.assign(n, {kUnknown, kUnknown});
    }
    // Whether a number in the box stands plainly nearer point i than any other point of the view.
    // A point of the curve at point i's very place (where two runs meet) is point i to the reader.
    bool byOwnPoint(size_t i, const NumberBox& box) const {
        const Point2D middle{(box.x0 + box.x1) / 2.0, (box.y0 + box.y1) / 2.0};
        const Point2D own = points_[i];
        const double mine = std::sqrt(squared(middle, own));
        // Another point within this reach of the middle is as near as point i to the eye.
        const double r = mine * kClearlyNearer + kPrintedOff;
        const double reach = r * r;
        if (neighbourNearer(i, box)) return false;
        bool rival = false;
        grid_.cells(middle.x - r, middle.y - r, middle.x + r, middle.y + r, [&](size_t c) {
            if (rival) return;
            for (size_t j : inCell(c))
                if (j != i && squared(middle, points_[j]) < reach &&
                    squared(points_[j], own) > 0.0) {
                    rival = true;
                    return;
                }
        });
        return !rival;
    }
    // Whether one of point i's two nearest points is as near a number in the box as
    // point i: the rival of most places a crowd offers, told apart before anything else is asked.
    bool neighbourNearer(size_t i, const NumberBox& box) const {
        const Point2D middle{(box.x0 + box.x1) / 2.0, (box.y0 + box.y1) / 2.0};
        const double r = std::sqrt(squared(middle, points_[i])) * kClearlyNearer + kPrintedOff;
        for (const size_t j : neighbours(i))
            if (j != kNone && squared(middle, points_[j]) < r * r) return true;
        return false;
    }
    // Whether no number can stand plainly by point i at all: another point stands
    // nearer to it than the eye tells apart, so that wherever the number goes, that point is as near.
    bool beaded(size_t i) const {
        const size_t j = neighbours(i)[0];
        return j != kNone && squared(points_[i], points_[j]) < (kBeaded - 1e-6) * (kBeaded - 1e-6);
    }
private:
    static double squared(Point2D a, Point2D b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }
    static constexpr size_t kNone = static_cast<size_t>(-1), kUnknown = static_cast<size_t>(-2);
    // Point i's two nearest within a cell's width, the rivals of most places by it; found when first
    // asked (the dots of a thousand points too crowded to number are told by their first three).
    const std::array<size_t, 2>& neighbours(size_t i) const {
        std::array<size_t, 2>& near = neighbours_[i];
        if (near[0] != kUnknown) return near;
        near = {kNone, kNone};
        double first = 1e300, second = 1e300;
        const Point2D p = points_[i];
        grid_.cells(p.x - PaperCells::kCell, p.y - PaperCells::kCell, p.x + PaperCells::kCell, p.y + PaperCells::kCell,
                    [&](size_t c) {
                        for (size_t j : inCell(c)) {
                            if (j == i) continue;
                            const double d = squared(p, points_[j]);
                            if (d == 0.0) continue;
                            if (d < first) {
                                second = first, near[1] = near[0];
                                first = d, near[0] = j;
                            } else if (d < second) {
                                second = d, near[1] = j;
                            }
                        }
                    });
        return near;
    }
    // The points in cell c, in their order.
    std::span<const std::uint32_t> inCell(size_t c) const { return byCell_.in(c); }
    const std::vector<NumberedPoint>& numbers_;
    std::vector<Point2D> points_;
    PaperCells grid_;
    PaperCells::Listed byCell_;
    mutable std::vector<std::array<size_t, 2>> neighbours_;
};

// A place a number may take: where its text starts (paper), the room it takes there and the cells
// that room covers, and what of it does not hang on the other numbers, asked once whatever step
// is tried: whether a line runs through it, whether it stands plainly by its own point, and whether
// a line runs between it and its point (-1 until asked).
struct NumberPlace {
    Point2D at;
    NumberBox box;
    PaperCells::Range cells;
    bool own = false;  // the place its kind sets, where it needs only to stand clear of the lines
    signed char crossed = -1, byOwn = -1, cutOff = -1;
};

// Whether q stands within a number's farthest reach of p, as the distance itself says: its square
// decides where it lies plainly off the bound (a millionth of it, far beyond the rounding of either),
// the distance only where the two are that close.
bool withinFarthest(Point2D p, Point2D q) {
    constexpr double bound = kNumberFarthest + 1e-9, squared = bound * bound;
    const double dx = q.x - p.x, dy = q.y - p.y, s = dx * dx + dy * dy;
    if (s < squared * (1.0 - 1e-6)) return true;
    if (s > squared * (1.0 + 1e-6)) return false;
    return std::hypot(dx, dy) <= bound;
}

// The point of the box's letters (paper mm) nearest to p.
Point2D nearestInBox(Point2D p, const NumberBox& b) {
    const double c = b.clearance;
    return {std::clamp(p.x, b.x0 + c, b.x1 - c), std::clamp(p.y, b.y0 + c, b.y1 - c)};
}

// A turn's cosine and sine.
struct Turn {
    double c, s;
};
Turn turnBy(double degrees) {
    const double r = degrees * std::numbers::pi / 180.0;
    return {std::cos(r), std::sin(r)};
}
Point2D turned(Point2D d, Turn t) { return {d.x * t.c - d.y * t.s, d.x * t.s + d.y * t.c}; }

// The turns a number's place is tried at, each either way (the first way, then the other), worked
// out once: every number of a table turns by them.
const std::array<Turn, 2 * std::size(kTurnsDegrees)>& placeTurns() {
    static const auto turns = [] {
        std::array<Turn, 2 * std::size(kTurnsDegrees)> t{};
        for (size_t k = 0; k < std::size(kTurnsDegrees); ++k)
            for (size_t side = 0; side < 2; ++side) t[2 * k + side] = turnBy((side == 0 ? 1.0 : -1.0) * kTurnsDegrees[k]);
        return t;
    }();
    return turns;
}

// The places a number tries at each gap apart from the one square to its curve: its kind's way,
// slid either way, and each turn either way.
constexpr size_t kFixedWays = 3 + 2 * std::size(kTurnsDegrees);
constexpr size_t kFixedPlaces = std::size(kNumberGaps) * kFixedWays;
// Their costs (by index gap * kFixedWays + way, as the search makes them) and the order of a stable
// sort by cost: the same for every number, found once.
struct FixedPlaces {
    std::array<double, kFixedPlaces> cost;
    std::array<std::uint8_t, kFixedPlaces> sorted;
};
const FixedPlaces& fixedPlacesOrder() {
    static const FixedPlaces order = [] {
        FixedPlaces o{};
        for (size_t g = 0; g < std::size(kNumberGaps); ++g) {
            const double gap = kNumberGaps[g];
            double* cost = &o.cost[g * kFixedWays];
            cost[0] = gap + 0.0;
            cost[1] = cost[2] = gap + kSlideCost;
            for (size_t t = 0; t < std::size(kTurnsDegrees); ++t)
                cost[3 + 2 * t] = cost[4 + 2 * t] = gap + kTurnsDegrees[t] / 30.0 * kTurnCost;
        }
        for (size_t k = 0; k < kFixedPlaces; ++k) {
            size_t j = k;
            for (; j > 0 && o.cost[k] < o.cost[o.sorted[j - 1]]; --j) o.sorted[j] = o.sorted[j - 1];
            o.sorted[j] = static_cast<std::uint8_t>(k);
        }
        return o;
    }();
    return order;
}

// How far along the unit direction d from a point the middle of a box a x b either side of it stands
// when the box's nearest corner or side is `gap` from the point.
double beyond(Point2D d, double a, double b, double gap) {
    const double dx = std::abs(d.x), dy = std::abs(d.y);
    // Past a side: the box's side square to x (or to y) `gap` off, the point level with that side.
    if (dx > 0 && (a + gap) / dx * dy <= b) return (a + gap) / dx;
    if (dy > 0 && (b + gap) / dy * dx <= a) return (b + gap) / dy;
    // Past a corner: (t dx - a)^2 + (t dy - b)^2 = gap^2, the larger root.
    const double p = dx * a + dy * b, q = a * a + b * b - gap * gap;
    return p + std::sqrt(std::max(p * p - q, 0.0));
}

// The ways a number's leader is tried, the near ones first and then the far ones, each in the order of
// its cost: its length, its turn from square to the curve, and the curve's other side.
struct LeaderWay {
    double length, turn;
    bool across, far;
    Turn turned = turnBy(turn);  // its turn's cosine and sine, worked out once for every number's leaders
};
const std::vector<LeaderWay>& leaderWays() {
    static const std::vector<LeaderWay> ways = [] {
        std::vector<LeaderWay> near, far;
        for (const bool across : {false, true}) {
            for (const double length : kLeaderLengths)
                for (const double turn : kLeaderTurns)
                    for (const double sign : {1.0, -1.0})
                        if (turn != 0.0 || sign > 0) near.push_back({length, sign * turn, across, false});
            for (const double length : kFarLeaderLengths)
                for (const double turn : kFarLeaderTurns)
                    for (const double sign : {1.0, -1.0})
                        if (turn != 0.0 || sign > 0) far.push_back({length, sign * turn, across, true});
        }
        auto cheaper = [](const LeaderWay& a, const LeaderWay& b) {
            auto cost = [](const LeaderWay& w) {
                return w.length + std::abs(w.turn) / 15.0 * kLeaderTurnCost + (w.across ? kLeaderAcrossCost : 0.0);
            };
            return cost(a) < cost(b);
        };
        std::stable_sort(near.begin(), near.end(), cheaper);
        std::stable_sort(far.begin(), far.end(), cheaper);
        near.insert(near.end(), far.begin(), far.end());
        return near;
    }();
    return ways;
}
// The same ways in the order tried where the curve's other side comes first: the near ones, then the
// far ones, each by its cost with the other side's and the free side's swapped.
const std::vector<std::uint16_t>& leaderWaysOrder(bool otherSideFirst) {
    static const std::array<std::vector<std::uint16_t>, 2> orders = [] {
        const std::vector<LeaderWay>& ways = leaderWays();
        std::array<std::vector<std::uint16_t>, 2> o;
        for (size_t k = 0; k < ways.size(); ++k) o[0].push_back(static_cast<std::uint16_t>(k));
        o[1] = o[0];
        auto cost = [&](std::uint16_t k) {
            const LeaderWay& w = ways[k];
            return w.length + std::abs(w.turn) / 15.0 * kLeaderTurnCost + (w.across ? 0.0 : kLeaderAcrossCost);
        };
        std::stable_sort(o[1].begin(), o[1].end(), [&](std::uint16_t a, std::uint16_t b) {
            return ways[a].far != ways[b].far ? !ways[a].far : cost(a) < cost(b);
        });
        return o;
    }();
    return orders[otherSideFirst ? 1 : 0];
}

// Which way each number's curve runs on at its point (paper, not to length): from the point of the
// curve's number before it to the one after.
std::vector<Point2D> alongCurves(const View& v, const std::vector<NumberedPoint>& numbers) {
    std::vector<Point2D> along(numbers.size(), Point2D{0, 0});
    std::map<int, std::vector<size_t>> ofCurve;
    for (size_t i = 0; i < numbers.size(); ++i) ofCurve[numbers[i].curve].push_back(i);
    for (const auto& [curve, list] : ofCurve)
        for (size_t k = 0; k < list.size(); ++k) {
            const Point2D a = numbers[list[k == 0 ? 0 : k - 1]].point, b = numbers[list[k + 1 < list.size() ? k + 1 : k]].point;
            along[list[k]] = {(b.x - a.x) * v.m, (b.y - a.y) * v.m};
        }
    return along;
}

// The numbers' search for room. Each number looks first at the place its kind sets it, where
// that stands by its point, then at places centred on lines out from its point: the way its kind
// sets it off, square to its curve, and turned either way from the first, each at the gaps from
// 0.75 to 4.5 mm, the nearest and least turned first. A number with no place clear of the lines on
// its own side of the curve (in a tight corner of a pattern small on paper) looks on the other.
// A place is taken when it is clear of the lines and of the numbers placed, by its own point, and
// no line runs between it and the point.
class NumberSearch {
public:
    NumberSearch(const View& v, const std::vector<NumberedPoint>& numbers, const PaperCurves& lines,
                 const PaperCurves& turning, size_t outline, const geometry::Bounds& curvesBox)
        : v_(v), numbers_(numbers), lines_(lines), turning_(turning), outline_(outline), curvesBox_(curvesBox), points_(v, numbers),
          places_(numbers.size()), pending_(numbers.size(), {0, 0}), across_(numbers.size(), 0) {
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        size_t longest = 1;
        for (const NumberedPoint& n : numbers) {
            x0 = std::min(x0, n.point.x * v.m), y0 = std::min(y0, n.point.y * v.m);
            x1 = std::max(x1, n.point.x * v.m), y1 = std::max(y1, n.point.y * v.m);
            x0 = std::min(x0, n.at.x * v.m), y0 = std::min(y0, n.at.y * v.m);
            x1 = std::max(x1, n.at.x * v.m), y1 = std::max(y1, n.at.y * v.m);
            longest = std::max(longest, n.text.size());
        }
        // Every place of a number lies within its farthest leader and its letters' room of its point.
        const double reach = kFarthestLeader + kNumberClearance + kNumberDigit * static_cast<double>(longest) + kNumberHeight;
        if (!numbers.empty()) grid_ = PaperCells(x0 - reach, y0 - reach, x1 + reach, y1 + reach, true);
        lastInCell_.assign(grid_.size(), -1);
    }

    // Places number i where the numbers placed leave it room; whether it found one.
    bool place(size_t i) {
        if (points_.beaded(i)) return false;
        std::vector<NumberPlace>& places = placesOf(i);
        if (placeAmong(i, places, 0)) return true;
        if (across_[i] != 0) return false;
        // No place on its own side: the other, only where no place there would do whatever the
        // other numbers leave free.
        across_[i] = 1;
        const size_t ownSide = places.size();
        for (NumberPlace& p : places)
            if (fits(i, p)) return false;
        addPlaces(i, true, places);
        return placeAmong(i, places, ownSide);
    }
    // Sets number i out on a leader where the numbers placed leave it room, its letters clear of every
    // line: the nearest place whose leader crosses no line; where none is, one whose leader crosses
    // only sizes' lines; with `always`, where none is either, one whose leader crosses no curve the
    // numbers stand by, then one whose leader crosses what it must, then one whose leader crosses other
    // leaders too, then any of those by a leader of any length or way, then one whose leader crosses
    // an arrow, a letter or the thickness leader; then one whose letters stand on what they must,
    // clear of the numbers, then the
    // same past the curves' reach, then one whose leader crosses other leaders besides, then the
    // first tried, so that every number of a step is written. Whether it found one.
    bool placeOnLeader(size_t i) { return setOnLeader(i, false) != kNowhere; }
    // placeOnLeader with `always`: how far from clear the place taken stands, 0 where its letters
    // stand on no line and its leader crosses none but sizes' lines or the outline, 1 where it crosses
    // a curve, 3 where it crosses what it must, 5 where it crosses another leader, 7 where besides its
    // letters stand past the curves' reach, 8 where its leader is shorter or turned otherwise than
    // asked, 9 where it crosses an arrow, a letter or the thickness leader; 10 where its letters
    // stand on lines, 20 where besides its leader crosses another; 100 where it stands on what it must.
    // With `noFurther`, a place standing that far astray or farther is not looked for: the first tier
    // that would give as much is told, nothing taken (a way of setting the numbers out that can no
    // longer come under the best before it).
    int placeOnLeaderAnyway(size_t i, int noFurther = std::numeric_limits<int>::max()) { return setOnLeader(i, true, noFurther); }
    // The least placeOnLeaderAnyway can give number i in any way of setting the numbers out, whatever
    // the numbers placed before it: 0 where a place by its dot or a leader clear of the outline is
    // barred by no line of its own, else 1 where a leader crossing no curve is, 3 where one whose
    // letters stand on no line and that crosses nothing it never crosses is, and 7 past those. Asked
    // of a number that found no room by its dot: a number never asked for one may yet open its
    // curve's other side, and tells 0.
    int leastAstray(size_t i) {
        if (!points_.beaded(i)) {
            if (across_[i] == 0) return 0;
            std::vector<NumberPlace>& places = placesOf(i);
            while (makeNext(i, places)) {
            }
            for (NumberPlace& p : places)
                if (fits(i, p)) return 0;
        }
        LeaderPlaces& of = leaderPlacesOf(i);
        const bool oneTable = &turning_ == &lines_;
        int least = 7;
        for (std::uint16_t k = 0; k < of.places.size(); ++k) {
            LeaderPlace& p = leaderPlaceOf(i, of, k);
            if (p.farOff || onALine(p)) continue;
            acrossWhatItNeverCrosses(p);
            if (p.acrossNever == 1) continue;
            inkAcross(p);
            if (p.inkFirst >= outline_) return 0;
            least = std::min(least, (oneTable ? p.inkFirst >= turning_.curves() : !acrossACurve(p)) ? 1 : 3);
        }
        return least;
    }
    // How far astray each of `which` stands set alone among the rooms taken before `mark`
    // (placeOnLeaderAnyway where it finds no room by its dot), with leaders of any length and way:
    // a number among more rooms never stands clearer, so no way of setting the numbers out sets it
    // out less astray. The rooms since the mark stand again as they stood.
    std::vector<int> astrayAlone(size_t mark, const std::vector<size_t>& which) {
        const Standing was = standing(mark);
        std::vector<int> astray;
        for (const size_t i : which) {
            giveBack(mark);
            astray.push_back(place(i) ? 0 : setOnLeader(i, true));
        }
        takeAgain(was, {});
        return astray;
    }
    // Whether leaders go to the curve's other side first, the free side after.
    void otherSideFirst(bool first) { otherSideFirst_ = first; }
    // The shortest leader tried (paper mm), and whether only those turned on along the curve: a ring
    // of numbers round a crowded curve, each pushed on past the one before.
    void leadersAtLeast(double length, bool onwardsOnly = false) { leastLeader_ = length, onwardsOnly_ = onwardsOnly; }
    // What a leader never runs across, whatever else it must (paper): a table's axis arrows and their
    // letters, the thickness leader. A reader following a leader over an arrow or a letter takes the
    // number for the arrow's, or loses which line he was on.
    void leadersNeverAcross(std::vector<std::pair<Point2D, Point2D>> pieces) { never_ = std::move(pieces); }
    // How many rooms are taken, to give back those taken since (a step that leaves a number out).
    size_t taken() const { return taken_.size(); }
    static constexpr int kNowhere = -1;
    // The number whose room was taken last; none where no room is taken.
    size_t lastTaken() const { return taken_.empty() ? static_cast<size_t>(-1) : taken_.back().number; }
    void giveBack(size_t taken) {
        while (taken_.size() > taken) {
            ++changes_;
            // The room taken last is the last in each of its cells.
            grid_.cells(taken_.back().cells, [&](size_t c) { lastInCell_[c] = inCell_[static_cast<size_t>(lastInCell_[c])].before; });
            inCell_.resize(taken_.back().firstInCell);
            placed_[taken_.back().number].reset();
            if (!leadersTaken_.empty() && leadersTaken_.back() == taken_.size() - 1) {
                leadersTaken_.pop_back();
                // The leader given back is the last filed in each of its cells.
                leaderCells(taken_.back(), [&](size_t c) { leadersIn_[c].pop_back(); });
                shelves_[taken_.back().number].reset();
            }
            taken_.pop_back();
        }
    }
    std::optional<Point2D> at(size_t i) const { return placed_.empty() ? std::nullopt : placed_[i]; }
    // Where number i's leader starts (view mm), none for a number by its dot.
    std::optional<Point2D> leader(size_t i) const { return shelves_.empty() ? std::nullopt : shelves_[i]; }
    // Where two leaders taken since `mark` cross, a reader following one lands on the other's dot. The
    // two numbers exchange their places (each leader from its own dot to the other's start: it parts
    // them and leaves the two leaders shorter together), or else one of them is set out again where it
    // crosses none; a pair neither parts stays as it stands.
    void uncross(size_t mark) {
        constexpr size_t kNone = static_cast<size_t>(-1);
        std::vector<std::pair<size_t, size_t>> kept;  // the numbers of pairs that stay crossed
        // The numbers found no place alone since the last change, where they find none again.
        std::vector<size_t> stuck;
        auto alone = [&](size_t k) {
            const size_t i = taken_[k].number;
            if (std::find(stuck.begin(), stuck.end(), i) != stuck.end()) return false;
            if (replace(mark, {k})) return true;
            stuck.push_back(i);
            return false;
        };
        for (;;) {
            size_t a = kNone, b = kNone;
            for (size_t k = mark; k < taken_.size() && b == kNone; ++k) {
                if (!isLeader(taken_[k])) continue;
                eachCrossing(k, [&](size_t j) {
                    const size_t x = taken_[k].number, y = taken_[j].number;
                    if (b == kNone && j >= mark && std::find(kept.begin(), kept.end(), std::pair{std::min(x, y), std::max(x, y)}) == kept.end())
                        a = k, b = j;
                });
            }
            if (b == kNone) return;
            if (exchange(mark, a, b) || alone(a) || alone(b))
                stuck.clear();
            else
                kept.push_back({std::min(taken_[a].number, taken_[b].number), std::max(taken_[a].number, taken_[b].number)});
        }
    }
    // Every room given back, to place the numbers anew.
    void start() {
        if (placed_.empty()) placed_.assign(numbers_.size(), std::nullopt), shelves_.assign(numbers_.size(), std::nullopt);
        giveBack(0);
    }

private:
    struct Taken {
        size_t number;
        NumberBox box;
        PaperCells::Range cells;
        size_t firstInCell;  // its first entry in inCell_
        Point2D from{}, to{};  // a leader's, from the dot's edge to its start (paper); none where equal
        std::uint32_t serial = 0;  // which taking it is, counted over the whole search from 1
    };
    // A room taken that stood in a place's way, as long as it is still taken: a place in a crowd is tried
    // at every tier, and in each by the numbers after it, and what stood in its way mostly still stands.
    struct Blocker {
        std::uint32_t at = 0, serial = 0;  // taken_[at] of that serial; none where 0
    };
    bool stillTaken(Blocker b) const { return b.serial != 0 && b.at < taken_.size() && taken_[b.at].serial == b.serial; }
    // The room found by the last of takenUnder, onALeader, leaderAcrossLeaders and leaderThroughNumbers
    // that found one.
    Blocker lastFound() const { return {static_cast<std::uint32_t>(found_), taken_[found_].serial}; }
    // A place on a leader: where the text starts and the leader's start (paper), the letters' room and its
    // cells, the leader from the dot's edge, and what of it does not hang on the other numbers (-1 until
    // asked): a line through the letters, a line across the leader, a curve across it.
    struct LeaderPlace {
        Point2D at, shelf, from, way;
        NumberBox box;
        PaperCells::Range cells;
        bool farOff = false;  // a leader past 20 mm whose letters stand beyond the curves' reach
        bool onwards = true;  // turned on along its curve, or not turned at all
        signed char onLine = -1, acrossCurve = -1, acrossNever = -1;
        bool inkKnown = false;
        // When (changes_) its room, the way to its dot past the numbers and past the leaders were last
        // found free: free still until a room is taken or given back.
        std::uint64_t roomFree = 0, numbersFree = 0, leadersFree = 0;
        Blocker room{}, leaders{}, numbers{};  // what stood over its letters; across its leader; a number in its way
        std::uint16_t barred = 0;  // the tiers (bar(Clear)) its own lines bar it from
        size_t inkFirst = 0;  // the first piece across the leader's ink, once known
    };
    // What a leader's place must stand clear of, besides the numbers and the leaders placed: its
    // letters off every line and its leader crossing no line; crossing no curve or outline (a size's
    // thin line only); crossing no curve the numbers stand by; crossing what it must; crossing other
    // leaders too; across an axis arrow, its letter or the thickness leader besides (Piercing): a
    // leader over an arrow still leads home, figures on a line read as nothing. Its letters on what
    // they must; and its leader across other leaders besides; or nothing at all. Short of Piercing
    // and nothing at all, never across those (leadersNeverAcross).
    enum class Clear { Lines, Outline, Curves, Numbers, Crossing, Piercing, Letters, Anything, Nothing };
    // A room taken, in one cell it covers: the room, and the entry of the room taken before it in
    // that cell (-1: none).
    struct InCell {
        std::uint32_t taken;
        std::int32_t before;
    };

    // The curve's normal at number i's point, turned to the side its kind sets the number (straight up
    // where it sets it on the point): found once, as its places by the dot, those across the curve and
    // those on leaders all go by it, and a crowded pattern's cell holds thousands of pieces.
    Point2D normalOf(size_t i) {
        if (normals_.empty()) normals_.resize(numbers_.size());
        std::optional<Point2D>& normal = normals_[i];
        if (normal) return *normal;
        const NumberedPoint& n = numbers_[i];
        const Point2D p{n.point.x * v_.m, n.point.y * v_.m}, a{n.at.x * v_.m, n.at.y * v_.m};
        const Point2D kind{a.x - p.x, a.y - p.y};
        return *(normal = turning_.normalAt(p, std::hypot(kind.x, kind.y) > 0 ? kind : Point2D{0, 1}));
    }

    std::vector<NumberPlace>& placesOf(size_t i) {
        std::vector<NumberPlace>& places = places_[i];
        if (places.empty() && pending_[i].second == 0) addPlaces(i, false, places);
        return places;
    }

    void addPlaces(size_t i, bool across, std::vector<NumberPlace>& places) {
        const NumberedPoint& n = numbers_[i];
        const Point2D p{n.point.x * v_.m, n.point.y * v_.m}, a{n.at.x * v_.m, n.at.y * v_.m};
        const double w = kNumberDigit * static_cast<double>(n.text.size()), h = kNumberHeight;
        Point2D kind{a.x - p.x, a.y - p.y};
        const double kindLength = std::hypot(kind.x, kind.y);
        Point2D normal = normalOf(i);
        kind = kindLength > 0 ? Point2D{kind.x / kindLength, kind.y / kindLength} : normal;
        if (across) kind = {-kind.x, -kind.y}, normal = {-normal.x, -normal.y};
        if (!across) {
            const NumberBox own = numberBox(v_, n.at, n.text, 0.0);
            const Point2D q = nearestInBox(p, own);
            if (withinFarthest(p, q))
                places.push_back({n.at, own, cellsOf(own), true});
        }
        // The places tried: at each gap, the way its kind sets it off (slid either way too), square
        // to the curve where that turns from it by more than 5 degrees, and turned either way by each
        // of the turns. The nearest and least turned first, those of one cost in the order made: a
        // stable sort by cost. All but those square to the curve cost what their gap and turn say, in
        // an order found once (fixedPlacesOrder); those square to the curve, one a gap in the order
        // of the gaps, are merged in, before a place of the same cost made after them.
        const double normalTurn =
            std::acos(std::clamp(kind.x * normal.x + kind.y * normal.y, -1.0, 1.0)) * 180.0 / std::numbers::pi;
        const bool squareToo = normalTurn > 5.0;
        const double squareCost = normalTurn / 30.0 * kTurnCost;
        std::array<Point2D, kFixedPlaces> fixed;
        std::array<Point2D, std::size(kNumberGaps)> square;
        std::array<Point2D, 2 * std::size(kTurnsDegrees)> turns;
        for (size_t k = 0; k < turns.size(); ++k) turns[k] = turned(kind, placeTurns()[k]);
        // Besides centred on its line, the number slid along the curve by a third of its width either
        // way, past a letter or a line by its point.
        const Point2D along{-normal.y, normal.x};
        auto centred = [&](Point2D d, double gap) {
            const double reach = w / 2.0 * std::abs(d.x) + h / 2.0 * std::abs(d.y) + gap;
            return Point2D{p.x + reach * d.x, p.y + reach * d.y};
        };
        for (size_t g = 0; g < std::size(kNumberGaps); ++g) {
            const double gap = kNumberGaps[g];
            Point2D* at = &fixed[g * kFixedWays];
            const Point2D middle = centred(kind, gap);
            at[0] = {middle.x - w / 2.0, middle.y - h / 2.0};
            at[1] = {middle.x + w / 3.0 * along.x - w / 2.0, middle.y + w / 3.0 * along.y - h / 2.0};
            at[2] = {middle.x - w / 3.0 * along.x - w / 2.0, middle.y - w / 3.0 * along.y - h / 2.0};
            if (squareToo) {
                const Point2D m = centred(normal, gap);
                square[g] = {m.x - w / 2.0, m.y - h / 2.0};
            }
            for (size_t k = 0; k < turns.size(); ++k) {
                const Point2D m = centred(turns[k], gap);
                at[3 + k] = {m.x - w / 2.0, m.y - h / 2.0};
            }
        }
        const size_t count = kFixedPlaces + (squareToo ? std::size(kNumberGaps) : 0);
        pending_[i] = {tried_.size(), tried_.size() + count};
        const FixedPlaces& order = fixedPlacesOrder();
        size_t g = 0;
        for (const std::uint8_t index : order.sorted) {
            const double cost = order.cost[index];
            // Made before the fixed place: the one square to the curve at gap g stands third of its
            // gap's places, after the kind's and its two slides.
            const size_t fixedGap = index / kFixedWays, fixedWay = index % kFixedWays;
            while (squareToo && g < std::size(kNumberGaps)) {
                const double squareAt = kNumberGaps[g] + squareCost;
                const bool madeBefore = g < fixedGap || (g == fixedGap && fixedWay >= 3);
                if (!(squareAt < cost || (squareAt == cost && madeBefore))) break;
                tried_.push_back(square[g++]);
            }
            tried_.push_back(fixed[index]);
        }
        while (squareToo && g < std::size(kNumberGaps)) tried_.push_back(square[g++]);
        // Most numbers take one of their first few places.
        if (places.capacity() == 0) places.reserve(4);
    }

    // The next of number i's places tried, made where the search comes to it: most numbers take
    // one of their first few, and a place's room and cells are worked out only for those looked
    // at. False where none is left.
    bool makeNext(size_t i, std::vector<NumberPlace>& places) {
        auto& [next, end] = pending_[i];
        const NumberedPoint& n = numbers_[i];
        const Point2D p{n.point.x * v_.m, n.point.y * v_.m};
        while (next < end) {
            const Point2D t = tried_[next++];
            const Point2D at{v_.paper(t.x), v_.paper(t.y)};
            const NumberBox box = numberBox(v_, at, n.text);
            const Point2D q = nearestInBox(p, box);
            if (withinFarthest(p, q)) {
                places.push_back({at, box, cellsOf(box), false});
                return true;
            }
        }
        return false;
    }

    bool placeAmong(size_t i, std::vector<NumberPlace>& places, size_t from) {
        for (size_t j = from; j < places.size() || makeNext(i, places); ++j) {
            NumberPlace& p = places[j];
            if (p.byOwn == 0 || p.crossed == 1 || p.cutOff == 1) continue;
            if (p.byOwn < 0 && points_.neighbourNearer(i, p.box)) p.byOwn = 0;
            if (p.byOwn == 0 || takenUnder(p.box, p.cells) || !fits(i, p)) continue;
            if (!leadersTaken_.empty() && (onALeader(p.box) || leaderBetween(i, p.box))) continue;
            take(i, p.box, p.cells);
            placed_[i] = p.at;
            return true;
        }
        return false;
    }

    void take(size_t i, const NumberBox& box, const PaperCells::Range& cells, Point2D from = {}, Point2D to = {}) {
        const size_t firstInCell = inCell_.size();
        grid_.cells(cells, [&](size_t c) {
            inCell_.push_back({static_cast<std::uint32_t>(taken_.size()), lastInCell_[c]});
            lastInCell_[c] = static_cast<std::int32_t>(inCell_.size() - 1);
        });
        taken_.push_back({i, box, cells, firstInCell, from, to, ++serials_});
        ++changes_;
    }

    // Where number i's dot and a room of it are parted by a line: from the dot's edge to the room's
    // nearest letter (paper).
    std::pair<Point2D, Point2D> toItsDot(size_t i, const NumberBox& box) const {
        const Point2D from = dotOf(i);
        const Point2D to = nearestInBox(from, box);
        const double d = std::hypot(to.x - from.x, to.y - from.y);
        if (d <= kLeaderFromDot) return {to, to};
        return {{from.x + (to.x - from.x) * kLeaderFromDot / d, from.y + (to.y - from.y) * kLeaderFromDot / d}, to};
    }
    // Whether a leader taken runs between number i, in the box by its dot, and the dot.
    bool leaderBetween(size_t i, const NumberBox& box) const {
        const auto [a, b] = toItsDot(i, box);
        return leaderAcrossLeaders(a, b);
    }
    // Whether a leader taken runs through the box.
    bool onALeader(const NumberBox& box) const {
        return anyLeader(box.x0, box.y0, box.x1, box.y1, [&](const Taken& t) { return pieceCrosses(t.from, t.to, box); });
    }
    // The cells a leader taken is filed in: those it passes through from its very dot (a leader over
    // another's dot reads as crossing it), a thin line of those its box covers where it runs slanted over
    // a crowd. A leader meets a piece or a room only where it passes, in a cell of the box round that piece
    // or room.
    template <typename Visit>
    void leaderCells(const Taken& t, Visit&& visit) const {
        const Point2D dot = dotOf(t.number);
        grid_.cellsAlong(dot, t.to, kAlongBand, visit);
    }
    // Whether `meets` one of the leaders taken filed in the cells of the box: a thousand numbers out on
    // leaders, each tried at dozens of places, are not each tried against every leader before them.
    template <typename Meets>
    bool anyLeader(double x0, double y0, double x1, double y1, Meets&& meets) const {
        if (leadersTaken_.empty()) return false;
        if (leaderSeen_.size() < taken_.size()) leaderSeen_.resize(taken_.size(), 0);
        if (++leaderStamp_ == 0) std::fill(leaderSeen_.begin(), leaderSeen_.end(), 0), leaderStamp_ = 1;
        bool found = false;
        grid_.cells(grid_.range(x0, y0, x1, y1), [&](size_t c) {
            if (found) return;
            for (const std::uint32_t k : leadersIn_[c]) {
                if (leaderSeen_[k] == leaderStamp_) continue;
                leaderSeen_[k] = leaderStamp_;
                if ((found = meets(taken_[k]))) {
                    found_ = k;
                    return;
                }
            }
        });
        return found;
    }

    // Number i's places on a leader, by way (leaderWays), each made when the search first comes to it:
    // a number out on a leader mostly takes one of its first few ways, and one that takes none tries
    // them all. Each leader leaves the dot square to the curve, or turned from that, and its letters
    // stand on its line past its start, their nearest corner or side as far from it as they keep off a
    // line.
    struct LeaderPlaces {
        Point2D p, normal, along;  // the dot, the curve's normal and the way it runs on there (paper)
        std::vector<std::optional<LeaderPlace>> places;  // by way, each made when first asked
    };
    LeaderPlaces& leaderPlacesOf(size_t i) {
        if (leaderPlaces_.empty()) leaderPlaces_.resize(numbers_.size());
        LeaderPlaces& of = leaderPlaces_[i];
        if (!of.places.empty()) return of;
        const NumberedPoint& n = numbers_[i];
        of.p = {n.point.x * v_.m, n.point.y * v_.m};
        of.normal = normalOf(i);
        // Which way the curve runs on at the point: from the point numbered before to the one after.
        if (along_.empty()) along_ = alongCurves(v_, numbers_);
        of.along = along_[i];
        of.places.resize(leaderWays().size());
        return of;
    }
    // Number i's place on a leader the way k goes, made where not yet: asked some thousands of times a
    // number in a crowd, once made it is found at once.
    LeaderPlace& leaderPlaceOf(size_t i, LeaderPlaces& of, std::uint16_t k) {
        std::optional<LeaderPlace>& place = of.places[k];
        return place ? *place : madeLeaderPlace(i, of, k);
    }
    LeaderPlace& madeLeaderPlace(size_t i, LeaderPlaces& of, std::uint16_t k) {
        const LeaderWay& way = leaderWays()[k];
        const Point2D side = way.across ? Point2D{-of.normal.x, -of.normal.y} : of.normal;
        const Point2D d = turned(side, way.turned);
        LeaderPlace place = leaderPlace(i, d, {of.p.x + way.length * d.x, of.p.y + way.length * d.y});
        const NumberBox& box = place.box;
        place.farOff = way.length > kLeaderNear &&
                       (box.x0 < curvesBox_.xmin - kLeaderPastCurves || box.x1 > curvesBox_.xmax + kLeaderPastCurves ||
                        box.y0 < curvesBox_.ymin - kLeaderPastCurves || box.y1 > curvesBox_.ymax + kLeaderPastCurves);
        place.onwards = way.turn == 0.0 || (d.x - side.x) * of.along.x + (d.y - side.y) * of.along.y > 0.0;
        return of.places[k].emplace(place);
    }
    // Number i on a leader from its dot the unit way d to its start at `shelf` (paper): its letters on
    // the leader's line past the start.
    LeaderPlace leaderPlace(size_t i, Point2D d, Point2D shelf) const {
        const NumberedPoint& n = numbers_[i];
        const Point2D p = dotOf(i);
        const double w = kNumberDigit * static_cast<double>(n.text.size()), h = kNumberHeight;
        const double out = beyond(d, w / 2.0, h / 2.0, kNumberClearance + 0.1);
        const Point2D at{shelf.x + out * d.x - w / 2.0, shelf.y + out * d.y - h / 2.0};
        const NumberBox box = numberBox(v_, {v_.paper(at.x), v_.paper(at.y)}, n.text);
        return {at, shelf, {p.x + kLeaderFromDot * d.x, p.y + kLeaderFromDot * d.y}, d, box, cellsOf(box)};
    }

    static bool isLeader(const Taken& t) { return t.from.x != t.to.x || t.from.y != t.to.y; }
    // Whether two leaders cross, each from its dot (its ink from the dot's edge `from` to its start `to`):
    // either one's ink across the other up to that one's very dot, where a reader following it lands.
    static bool leadersCross(Point2D dotA, Point2D fromA, Point2D toA, Point2D dotB, Point2D fromB, Point2D toB) {
        return piecesMeet(fromA, toA, dotB, toB) || piecesMeet(dotA, toA, fromB, toB);
    }
    // Number i's dot on paper.
    Point2D dotOf(size_t i) const { return {numbers_[i].point.x * v_.m, numbers_[i].point.y * v_.m}; }
    // The rooms taken since a mark as they stand, with where each number's text and leader start
    // stand (view), to be taken again once some of them are given back.
    struct Standing {
        size_t mark;
        std::vector<Taken> rooms;
        std::vector<std::pair<std::optional<Point2D>, std::optional<Point2D>>> at;
    };
    Standing standing(size_t mark) const {
        Standing s{mark, {taken_.begin() + static_cast<std::ptrdiff_t>(mark), taken_.end()}, {}};
        for (const Taken& t : s.rooms) s.at.push_back({placed_[t.number], shelves_[t.number]});
        return s;
    }
    // Every room since the mark given back, and those that stood then taken again but for the rooms
    // `left` (counted from the mark).
    void takeAgain(const Standing& s, const std::vector<size_t>& left) {
        // The rooms from the mark on that still stand as they stood, up to the first left, stay: only
        // those after them are given back and taken again, in their order.
        const size_t firstLeft = left.empty() ? s.rooms.size() : *std::min_element(left.begin(), left.end());
        size_t same = 0;
        while (same < firstLeft && s.mark + same < taken_.size() && taken_[s.mark + same].serial == s.rooms[same].serial) ++same;
        giveBack(s.mark + same);
        for (size_t k = same; k < s.rooms.size(); ++k) {
            if (std::find(left.begin(), left.end(), k) != left.end()) continue;
            const Taken& t = s.rooms[k];
            take(t.number, t.box, t.cells, t.from, t.to);
            if (isLeader(t)) fileLeader();
            placed_[t.number] = s.at[k].first, shelves_[t.number] = s.at[k].second;
        }
    }
    // The leader taken last filed with the leaders.
    void fileLeader() {
        leadersTaken_.push_back(taken_.size() - 1);
        if (leadersIn_.empty()) leadersIn_.resize(grid_.size());
        leaderCells(taken_.back(), [&](size_t c) { leadersIn_[c].push_back(static_cast<std::uint32_t>(taken_.size() - 1)); });
    }
    // Each leader taken that the one taken k-th crosses, by the order taken: its leader, or the other's
    // to its very dot (a leader over another's dot, where that one ends, reads as crossing it).
    template <typename Visit>
    void eachCrossing(size_t k, Visit&& visit) const {
        const Taken& t = taken_[k];
        const Point2D dot = dotOf(t.number);
        constexpr double by = kLeaderFromDot;
        anyLeader(std::min(t.from.x, t.to.x) - by, std::min(t.from.y, t.to.y) - by, std::max(t.from.x, t.to.x) + by,
                  std::max(t.from.y, t.to.y) + by, [&](const Taken& o) {
                      if (&o != &t && leadersCross(dot, t.from, t.to, dotOf(o.number), o.from, o.to))
                          visit(static_cast<size_t>(&o - taken_.data()));
                      return false;
                  });
    }
    // How many leaders taken the one taken k-th crosses.
    int crossings(size_t k) const {
        int count = 0;
        eachCrossing(k, [&](size_t) { ++count; });
        return count;
    }
    // How many leaders taken the two taken k-th and j-th cross, between them, each crossing counted once.
    int crossings(size_t k, size_t j) const {
        int count = 0;
        bool met = false;
        eachCrossing(k, [&](size_t o) { ++count, met = met || o == j; });
        return count + crossings(j) - (met ? 1 : 0);
    }
    // The numbers of the leaders taken a-th and b-th, which cross, exchange their places: each leader
    // from its own dot to the other's start, its letters past it on its line, or where the other's
    // stood (as long); kept where the two then cross no more leaders than before (and, shorter together,
    // never come back to where they were). Whether they did.
    bool exchange(size_t mark, size_t a, size_t b) {
        const int before = crossings(a, b);
        const Standing was = standing(mark);
        const Taken& ta = was.rooms[a - mark];
        const Taken& tb = was.rooms[b - mark];
        // Number t's places at the other's start: its letters on its leader's line, or where the other's stood.
        auto toOther = [&](const Taken& t, const Taken& other) {
            std::vector<LeaderPlace> places;
            const Point2D p = dotOf(t.number), shelf = other.to;
            const double l = std::hypot(shelf.x - p.x, shelf.y - p.y);
            if (l > kFarthestLeader || l <= kLeaderFromDot) return places;
            const Point2D d{(shelf.x - p.x) / l, (shelf.y - p.y) / l};
            places.push_back(leaderPlace(t.number, d, shelf));
            if (numbers_[t.number].text.size() == numbers_[other.number].text.size() && !pieceCrosses(places[0].from, shelf, other.box)) {
                LeaderPlace kept = places[0];
                kept.box = other.box, kept.cells = other.cells;
                kept.at = {other.box.x0 + other.box.clearance, other.box.y0 + other.box.clearance};
                places.push_back(kept);
            }
            return places;
        };
        std::vector<LeaderPlace> pa = toOther(ta, tb), pb = toOther(tb, ta);
        if (pa.empty() || pb.empty()) return false;
        takeAgain(was, {a - mark, b - mark});
        const size_t others = taken();
        for (LeaderPlace& placeA : pa)
            for (LeaderPlace& placeB : pb) {
                if (takeLeader(ta.number, placeA, Clear::Crossing) && takeLeader(tb.number, placeB, Clear::Crossing) &&
                    crossings(others, others + 1) <= before)
                    return true;
                giveBack(others);
            }
        takeAgain(was, {});
        return false;
    }

    // The numbers of the leaders taken at `which` set out again, in that order, each where its leader
    // crosses none, the others as they stand: at the first of its places clear as a leader must stand
    // short of crossing, of any length or way. Whether all found one.
    bool replace(size_t mark, const std::vector<size_t>& which) {
        const Standing was = standing(mark);
        std::vector<size_t> left;
        for (const size_t k : which) left.push_back(k - mark);
        takeAgain(was, left);
        bool all = true;
        for (const size_t k : left) {
            const size_t i = was.rooms[k].number;
            LeaderPlaces& places = leaderPlacesOf(i);
            bool found = false;
            for (const std::uint16_t w : leaderWaysOrder(otherSideFirst_))
                if (takeLeader(i, leaderPlaceOf(i, places, w), Clear::Numbers)) {
                    if ((found = crossings(taken_.size() - 1) == 0)) break;
                    giveBack(taken_.size() - 1);
                }
            if (!(all = found)) break;
        }
        if (all) return true;
        takeAgain(was, {});
        return false;
    }

    // What of a leader's place its own lines decide, whatever the numbers placed, each found once and
    // told in its `barred`: its letters on a line; its leader across what it never crosses; the first
    // piece across its ink (the lines, the outline and the curves being the first of one another); a
    // curve across it where the curves have a table of their own.
    bool onALine(LeaderPlace& p) const {
        if (p.onLine < 0) {
            p.onLine = lines_.cross(p.box) ? 1 : 0;
            if (p.onLine == 1)
                p.barred |= bar(Clear::Lines) | bar(Clear::Outline) | bar(Clear::Curves) | bar(Clear::Numbers) |
                            bar(Clear::Crossing) | bar(Clear::Piercing);
        }
        return p.onLine == 1;
    }
    void acrossWhatItNeverCrosses(LeaderPlace& p) const {
        if (p.acrossNever >= 0) return;
        // Only what comes within kLeaderApart of the leader's box can touch it.
        constexpr double reach = kLeaderApart + 1e-6;
        const double x0 = std::min(p.from.x, p.shelf.x) - reach, x1 = std::max(p.from.x, p.shelf.x) + reach;
        const double y0 = std::min(p.from.y, p.shelf.y) - reach, y1 = std::max(p.from.y, p.shelf.y) + reach;
        p.acrossNever = std::any_of(never_.begin(), never_.end(),
                                    [&](const auto& piece) {
                                        const auto& [c, d] = piece;
                                        if (std::max(c.x, d.x) < x0 || std::min(c.x, d.x) > x1 || std::max(c.y, d.y) < y0 ||
                                            std::min(c.y, d.y) > y1)
                                            return false;
                                        return leaderTouches(p.from, p.shelf, c, d);
                                    })
                            ? 1
                            : 0;
        if (p.acrossNever == 1)
            p.barred |= static_cast<std::uint16_t>(~(bar(Clear::Piercing) | bar(Clear::Nothing)));
    }
    void inkAcross(LeaderPlace& p) const {
        if (p.inkKnown) return;
        const bool oneTable = &turning_ == &lines_;
        p.inkFirst = firstInkAcross(p, lines_, oneTable ? turning_.curves() : 0), p.inkKnown = true;
        if (p.inkFirst != PaperCurves::kNoPiece) p.barred |= bar(Clear::Lines);
        if (p.inkFirst < outline_) p.barred |= bar(Clear::Outline);
        if (oneTable && p.inkFirst < turning_.curves()) p.barred |= bar(Clear::Curves);
    }
    bool acrossACurve(LeaderPlace& p) const {
        if (p.acrossCurve < 0) {
            p.acrossCurve = firstInkAcross(p, turning_, turning_.curves()) < turning_.curves() ? 1 : 0;
            if (p.acrossCurve == 1) p.barred |= bar(Clear::Curves);
        }
        return p.acrossCurve == 1;
    }

    // The tier's bit among a place's `barred`.
    static constexpr std::uint16_t bar(Clear c) { return static_cast<std::uint16_t>(1u << static_cast<unsigned>(c)); }
    // Takes a leader's place for number i where it stands clear as asked. What a place's own lines bar it
    // from is told at once: a crowd's numbers try hundreds of places at every way and tier, most barred by
    // what they were found to cross the first time.
    bool takeLeader(size_t i, LeaderPlace& p, Clear clear) { return !(p.barred & bar(clear)) && takeLeaderHere(i, p, clear); }
    bool takeLeaderHere(size_t i, LeaderPlace& p, Clear clear) {
        if (clear == Clear::Lines || clear == Clear::Outline || clear == Clear::Curves || clear == Clear::Numbers ||
            clear == Clear::Crossing || clear == Clear::Piercing) {
            if (onALine(p)) return false;
        }
        if (clear != Clear::Nothing) {
            acrossWhatItNeverCrosses(p);
            if (p.acrossNever == 1 && clear != Clear::Piercing) return false;
            // Across the tiers of one number's search nothing is taken: what was found free stays free.
            const std::uint64_t now = changes_;
            if (p.roomFree != now) {
                if (stillTaken(p.room)) return false;
                if (takenUnder(p.box, p.cells) || onALeader(p.box)) {
                    p.room = lastFound();
                    return false;
                }
                p.roomFree = now;
            }
            const bool across = clear == Clear::Crossing || clear == Clear::Piercing || clear == Clear::Anything;
            if (!across && p.leadersFree != now) {
                if (stillTaken(p.leaders)) return false;
                if (crossesALeader(i, p)) {
                    p.leaders = lastFound();
                    return false;
                }
                p.leadersFree = now;
            }
            if (p.numbersFree != now) {
                if (stillTaken(p.numbers)) return false;
                if (leaderThroughNumbers(p.from, p.shelf)) {
                    p.numbers = lastFound();
                    return false;
                }
                p.numbersFree = now;
            }
            // The lines, the outline and the curves are the first of one another among the pieces: the first
            // piece across the leader's ink tells all three. It is asked last, once the room and the way to the
            // dot are known free: a crowd's places are mostly taken by the numbers already there.
            const bool oneTable = &turning_ == &lines_;
            if (clear == Clear::Lines || clear == Clear::Outline || (clear == Clear::Curves && oneTable)) {
                inkAcross(p);
                const size_t upTo = clear == Clear::Lines ? PaperCurves::kNoPiece : clear == Clear::Outline ? outline_ : turning_.curves();
                if (p.inkFirst < upTo) return false;
            }
            if (clear == Clear::Curves && !oneTable && acrossACurve(p)) return false;
        }
        take(i, p.box, p.cells, p.from, p.shelf);
        fileLeader();
        placed_[i] = Point2D{v_.paper(p.at.x), v_.paper(p.at.y)};
        shelves_[i] = Point2D{v_.paper(p.shelf.x), v_.paper(p.shelf.y)};
        return true;
    }

    // Number i on a leader at the first place, in the order of the ways, clear as the first tier asks
    // that any place is: how far astray it stands (kNowhere where, not `always`, no place clears its
    // letters of the numbers). A place failing a tier fails it still at the next try of the same tier
    // (nothing is taken meanwhile), and a place its own lines bar from every tier still to come is not
    // looked at again: a number in a crowd goes through every tier, and most of its 396 places are
    // barred from the first.
    int setOnLeader(size_t i, bool always, int noFurther = std::numeric_limits<int>::max()) {
        LeaderPlaces& of = leaderPlacesOf(i);
        auto place = [&](std::uint16_t k) -> LeaderPlace& { return leaderPlaceOf(i, of, k); };
        const std::vector<std::uint16_t>& order = leaderWaysOrder(otherSideFirst_);
        const std::vector<LeaderWay>& ways = leaderWays();
        auto tried = [&](std::uint16_t k) { return ways[k].length >= leastLeader_ && (!onwardsOnly_ || place(k).onwards); };
        // The ways tried, near and far; and those not tried, each in the order of the ways.
        std::vector<std::uint16_t>& near = nearWays_;
        std::vector<std::uint16_t>& far = farWays_;
        std::vector<std::uint16_t>& untried = untriedWays_;
        near.clear(), far.clear(), untried.clear();
        // The near ways' tiers, the letters' last.
        static constexpr std::pair<Clear, int> kTiers[] = {{Clear::Lines, 0},   {Clear::Outline, 0},  {Clear::Curves, 1},
                                                           {Clear::Numbers, 3}, {Clear::Crossing, 5}, {Clear::Letters, 10}};
        constexpr size_t kTierCount = std::size(kTiers);
        // The tiers after each, as bars.
        static constexpr std::array<std::uint16_t, kTierCount> kLater = [] {
            std::array<std::uint16_t, kTierCount> later{};
            for (size_t t = 0; t < kTierCount; ++t)
                for (size_t u = t + 1; u < kTierCount; ++u) later[t] |= bar(kTiers[u].first);
            return later;
        }();
        for (const std::uint16_t k : order) {
            if (!tried(k)) {
                untried.push_back(k);
                continue;
            }
            LeaderPlace& p = place(k);
            if (p.farOff) {
                far.push_back(k);
                continue;
            }
            if (takeLeader(i, p, kTiers[0].first)) return kTiers[0].second;
            if ((p.barred & kLater[0]) != kLater[0]) near.push_back(k);
        }
        // Each near way's place at the tier t, those barred from every tier after it dropped.
        auto nearAt = [&](size_t t) {
            const std::uint16_t rest = kLater[t];
            size_t kept = 0;
            for (const std::uint16_t k : near) {
                LeaderPlace& p = place(k);
                if (takeLeader(i, p, kTiers[t].first)) return true;
                if ((p.barred & rest) != rest) near[kept++] = k;
            }
            near.resize(kept);
            return false;
        };
        for (size_t t = 1; t + 1 < kTierCount; ++t) {
            if (kTiers[t].first == Clear::Numbers && !always) return kNowhere;
            if (kTiers[t].second >= noFurther) return kTiers[t].second;
            if (nearAt(t)) return kTiers[t].second;
        }
        // Figures standing on a line read as neither the number nor the line: before that, the
        // letters go out past the curves' reach (far), clear of every line; then any way a leader
        // goes, of any length (the ways tried failed that just now), and last across what it never
        // crosses else: a number dropped there for its leader does not fall onto a line. Then the
        // letters on lines, near (as the tiers above) and far; then across other leaders besides.
        const struct {
            const std::vector<std::uint16_t>* ways;  // none: the near ways
            Clear clear;
            int astray;
        } lastTiers[] = {{&far, Clear::Crossing, 7},     {&untried, Clear::Crossing, 8}, {&order, Clear::Piercing, 9},
                         {nullptr, Clear::Letters, 10}, {&far, Clear::Letters, 10},     {&order, Clear::Anything, 20}};
        auto anyOf = [&](const std::vector<std::uint16_t>& ways, Clear clear) {
            return std::any_of(ways.begin(), ways.end(), [&](std::uint16_t k) { return takeLeader(i, place(k), clear); });
        };
        for (const auto& [ways, clear, astray] : lastTiers) {
            if (astray >= noFurther) return astray;
            if (ways ? anyOf(*ways, clear) : nearAt(kTierCount - 1)) return astray;
        }
        if (100 >= noFurther) return 100;
        takeLeader(i, place(order.front()), Clear::Nothing);
        return 100;
    }

    // The first piece of `lines` across the leader's line or across the ink either side of it, its
    // arrowhead's as wide as the line's: past the dot, where the point's own curve and the lines through
    // the dot run through it. As PaperCurves::firstAcross, any once one before `enough` is found.
    static size_t firstInkAcross(const LeaderPlace& p, const PaperCurves& lines, size_t enough) {
        size_t first = lines.firstAcross(p.from, p.shelf, PaperCurves::kNoPiece, {}, -1.0, enough);
        if (first < enough) return first;
        const Point2D d = p.way, dot{p.from.x - kLeaderFromDot * d.x, p.from.y - kLeaderFromDot * d.y};
        const double length = std::hypot(p.shelf.x - dot.x, p.shelf.y - dot.y);
        auto at = [&](double along, double aside) {
            return Point2D{dot.x + along * d.x - aside * d.y, dot.y + along * d.y + aside * d.x};
        };
        for (const double s : {1.0, -1.0}) {
            first = std::min(first, lines.firstAcross(at(kInkFromTip, s * kLeaderInk), at(length, s * kLeaderInk), first, dot,
                                                      kThroughDot, enough));
            if (first < enough) return first;
        }
        return first;
    }

    // Whether number i's leader at place p crosses a leader taken, as leadersCross reads two: two dots half
    // a millimetre apart, their leaders crossing by them, each reads as the other's.
    bool crossesALeader(size_t i, const LeaderPlace& p) const {
        const Point2D dot = dotOf(i);
        constexpr double by = kLeaderFromDot;
        return anyLeader(std::min(dot.x, p.shelf.x) - by, std::min(dot.y, p.shelf.y) - by, std::max(dot.x, p.shelf.x) + by,
                         std::max(dot.y, p.shelf.y) + by, [&](const Taken& o) {
                             return leadersCross(dot, p.from, p.shelf, dotOf(o.number), o.from, o.to);
                         });
    }
    // Whether the leader from a to b (paper) runs across another leader.
    bool leaderAcrossLeaders(Point2D a, Point2D b) const {
        return anyLeader(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y),
                         [&](const Taken& t) { return piecesMeet(a, b, t.from, t.to); });
    }
    // Whether the leader from a to b (paper) runs through a number's room, or between a number by its
    // dot and the dot.
    bool leaderThroughNumbers(Point2D a, Point2D b) const {
        bool found = false;
        const NumberBox::Reach r{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        grid_.cells(grid_.range(r.x0, r.y0, r.x1, r.y1), [&](size_t c) {
            if (found) return;
            for (std::int32_t e = lastInCell_[c]; e >= 0; e = inCell_[static_cast<size_t>(e)].before)
                if (pieceCrosses(a, b, taken_[inCell_[static_cast<size_t>(e)].taken].box)) {
                    found = true, found_ = inCell_[static_cast<size_t>(e)].taken;
                    return;
                }
        });
        if (found) return true;
        // Those stand within the farthest gap of their rooms.
        const double by = kNumberFarthest;
        grid_.cells(grid_.range(r.x0 - by, r.y0 - by, r.x1 + by, r.y1 + by), [&](size_t c) {
            if (found) return;
            for (std::int32_t e = lastInCell_[c]; e >= 0; e = inCell_[static_cast<size_t>(e)].before) {
                const Taken& t = taken_[inCell_[static_cast<size_t>(e)].taken];
                if (isLeader(t)) continue;
                const auto [from, to] = toItsDot(t.number, t.box);
                if (piecesMeet(a, b, from, to)) {
                    found = true, found_ = inCell_[static_cast<size_t>(e)].taken;
                    return;
                }
            }
        });
        return found;
    }

    bool crossed(NumberPlace& p) {
        if (p.crossed < 0) {
            NumberBox ink = p.box;
            // At the place its kind sets, the number's figures need only stand clear: their ink
            // reaches a little over their height and under their feet, and an outline's farther.
            bool onOutline = false;
            if (p.own) {
                ink.y0 -= kFigureFoot, ink.y1 = ink.y0 + kFigureFoot + kFigureTop;
                NumberBox outline = ink;
                outline.y0 -= kOutlineSpread, outline.y1 += kOutlineSpread;
                onOutline = turning_.cross(outline, true);
            }
            p.crossed = onOutline || lines_.cross(ink) ? 1 : 0;
        }
        return p.crossed == 1;
    }

    bool fits(size_t i, NumberPlace& p) {
        // By its own point first: in a crowd of dots few places are, and the lines need not be read.
        if (p.byOwn < 0) p.byOwn = points_.byOwnPoint(i, p.box) ? 1 : 0;
        if (p.byOwn == 0) return false;
        if (crossed(p)) return false;
        if (p.cutOff < 0) {
            const Point2D from = dotOf(i);
            const Point2D to = nearestInBox(from, p.box);
            const double d = std::hypot(to.x - from.x, to.y - from.y);
            // The line leaves the point itself on its own curve: looked at from a quarter of a
            // millimetre off it.
            p.cutOff = d > 0.3 && lines_.crossSegment({from.x + (to.x - from.x) * 0.25 / d, from.y + (to.y - from.y) * 0.25 / d}, to)
                           ? 1
                           : 0;
        }
        return p.cutOff == 0;
    }

    bool takenUnder(const NumberBox& box, const PaperCells::Range& cells) const {
        bool found = false;
        grid_.cells(cells, [&](size_t c) {
            if (found) return;
            for (std::int32_t e = lastInCell_[c]; e >= 0; e = inCell_[static_cast<size_t>(e)].before)
                if (taken_[inCell_[static_cast<size_t>(e)].taken].box.crowds(box)) {
                    found = true, found_ = inCell_[static_cast<size_t>(e)].taken;
                    return;
                }
        });
        return found;
    }

    PaperCells::Range cellsOf(const NumberBox& box) const {
        const NumberBox::Reach r = box.reach();
        return grid_.range(r.x0, r.y0, r.x1, r.y1);
    }

    const View& v_;
    const std::vector<NumberedPoint>& numbers_;
    const PaperCurves& lines_;
    std::vector<std::pair<Point2D, Point2D>> never_;
    const PaperCurves& turning_;
    const size_t outline_;  // the curves' pieces and the outline's, the first of lines_
    const geometry::Bounds curvesBox_;  // the box round the curves and the outline (paper)
    const PaperPoints points_;
    PaperCells grid_;
    std::vector<std::vector<NumberPlace>> places_;
    // The places tried, where their texts start (paper mm), each number's in the order tried; of
    // number i's, those from pending_[i].first up to .second are not made yet.
    std::vector<Point2D> tried_;
    std::vector<std::pair<size_t, size_t>> pending_;
    std::vector<char> across_;
    std::vector<std::optional<Point2D>> placed_, shelves_;
    std::vector<LeaderPlaces> leaderPlaces_;
    std::vector<std::optional<Point2D>> normals_;  // see normalOf
    std::vector<Taken> taken_;
    std::vector<size_t> leadersTaken_;  // the rooms taken with a leader, in the order taken
    std::vector<std::vector<std::uint32_t>> leadersIn_;  // each cell's leaders taken (rooms taken), in the order taken
    mutable std::vector<std::uint32_t> leaderSeen_;  // the leaders tried by the last anyLeader: leaderStamp_
    mutable std::uint32_t leaderStamp_ = 0;
    mutable size_t found_ = 0;  // see lastFound
    std::uint32_t serials_ = 0;  // the rooms taken so far
    std::uint64_t changes_ = 1;  // the rooms taken and given back so far, from 1
    bool otherSideFirst_ = false, onwardsOnly_ = false;
    double leastLeader_ = 0.0;
    std::vector<std::uint16_t> nearWays_, farWays_, untriedWays_;  // see setOnLeader
    std::vector<Point2D> along_;
    // The rooms taken in each cell, the last first: the cell's last entry in inCell_.
    std::vector<std::int32_t> lastInCell_;
    std::vector<InCell> inCell_;
};

}  // namespace

namespace {

// The corners of a text's room: from its start along the baseline, then over it. A text with a
// tailed letter (the "y" of an axis) reaches a third of its height under the baseline: a number
// standing just under "y2" has the tail on its figures.
std::array<Point2D, 4> textCorners(const View& v, Point2D at, const std::wstring& text) {
    const bool tailed = text.find_first_of(L"gjpqyуфдрцщ(),;") != std::wstring::npos;
    const Point2D low{at.x, tailed ? at.y - v.paper(kNumberHeight / 3.0) : at.y};
    const Point2D far{at.x + v.paper(kNumberDigit * static_cast<double>(text.size())), at.y + v.paper(kNumberHeight)};
    return {low, Point2D{far.x, low.y}, far, Point2D{low.x, far.y}};
}

}  // namespace

std::wstring pointNumberText(long long number) {
    std::array<wchar_t, 24> digits;
    auto first = digits.end();
    unsigned long long left = number < 0 ? 0ULL - static_cast<unsigned long long>(number) : static_cast<unsigned long long>(number);
    do {
        *--first = static_cast<wchar_t>(L'0' + left % 10);
        left /= 10;
    } while (left != 0);
    if (number < 0) *--first = L'-';
    return std::wstring(first, digits.end());
}

bool segmentThroughBox(Point2D a, Point2D b, double x0, double y0, double x1, double y1) {
    if (std::max(a.x, b.x) < x0 || std::min(a.x, b.x) > x1 || std::max(a.y, b.y) < y0 || std::min(a.y, b.y) > y1)
        return false;
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x - x0, x1 - a.x, a.y - y0, y1 - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    return true;
}

std::vector<std::vector<Point2D>> textRoom(const View& v, Point2D at, const std::wstring& text) {
    const auto [a, b, c, d] = textCorners(v, at, text);
    return {{a, b, c, d, a}, {a, c}, {b, d}};
}

void addTextPieces(const View& v, Point2D at, const std::wstring& text,
                   std::vector<std::pair<Point2D, Point2D>>& pieces) {
    const auto [a, b, c, d] = textCorners(v, at, text);
    pieces.insert(pieces.end(), {{a, b}, {b, c}, {c, d}, {d, a}, {a, c}, {b, d}});
}

std::vector<std::vector<Point2D>> centredTextRoom(const View& v, Point2D middle, const std::wstring& text) {
    return textRoom(v, {middle.x - v.paper(kNumberDigit * static_cast<double>(text.size()) / 2.0), middle.y}, text);
}

std::vector<Point2D> sampledCurve(const View& v, SmartPtr<vtapi::ICurve2D> curve, Point2D from) {
    std::vector<Point2D> points{from};
    const double length = curve->GetLength();
    if (!(length > 0)) return points;
    const double step = std::max(v.paper(1.0), length / 4000.0);
    // The walk stops at the curve's end: one way runs on, the other stops where it starts.
    for (int forward : {1, 0}) {
        Point2D p = from;
        std::vector<Point2D> walked;
        for (double gone = 0.0; gone < length; gone += step) {
            Point2D q = p;
            curve->MovePointAlong(q.x, q.y, forward, 1, step);
            if (std::hypot(q.x - p.x, q.y - p.y) < step * 1e-6) break;
            walked.push_back(q);
            p = q;
        }
        if (forward == 1)
            points.insert(points.end(), walked.begin(), walked.end());
        else
            points.insert(points.begin(), walked.rbegin(), walked.rend());
    }
    return points;
}

namespace {

// A point curve as a host draws it: a smooth cubic through its points, C2, natural at its ends (a
// curve back at its first point runs on smoothly through it), each step between two points walked
// in eight. Its parameter steps one a point where the points stand about evenly (the developed
// points of a cut, at equal steps of the developed length), else along the chords.
std::vector<Point2D> smoothChain(const std::vector<Point2D>& given) {
    constexpr int kPieces = 8;
    if (given.size() < 3) return given;
    const bool closed = std::hypot(given.front().x - given.back().x, given.front().y - given.back().y) < 1e-9;
    std::vector<Point2D> points = given;
    size_t wrap = 0, distinct = 0;
    if (closed) {
        // Three points carried on round either end stand in for the curve's running on.
        points.pop_back();
        distinct = points.size();
        wrap = std::min<size_t>(3, distinct);
        std::vector<Point2D> round(points.end() - static_cast<long>(wrap), points.end());
        round.insert(round.end(), points.begin(), points.end());
        round.insert(round.end(), points.begin(), points.begin() + static_cast<long>(wrap));
        points = round;
    }
    const size_t n = points.size() - 1;
    std::vector<double> h(n);
    double shortest = 1e300, longest = 0.0;
    for (size_t i = 0; i < n; ++i) {
        h[i] = std::hypot(points[i + 1].x - points[i].x, points[i + 1].y - points[i].y);
        shortest = std::min(shortest, h[i]), longest = std::max(longest, h[i]);
    }
    if (!(shortest > 0.0)) return given;
    if (longest <= 2.0 * shortest) std::fill(h.begin(), h.end(), 1.0);
    // The second derivatives at the points, by the tridiagonal system of the spline; an open curve
    // of five points or more has not-a-knot ends (its first two steps and its last two one cubic
    // each), which the first and the last rows of the system take in.
    const bool notAKnot = !closed && n >= 4;
    std::vector<double> mx(n + 1, 0.0), my(n + 1, 0.0), c(n + 1, 0.0), dx(n + 1, 0.0), dy(n + 1, 0.0);
    for (size_t i = 1; i < n; ++i) {
        double a = h[i - 1], b = 2.0 * (h[i - 1] + h[i]), cc = h[i];
        if (notAKnot && i == 1) b += h[0] * (h[0] + h[1]) / h[1], cc -= h[0] * h[0] / h[1], a = 0.0;
        if (notAKnot && i == n - 1)
            b += h[n - 1] * (h[n - 2] + h[n - 1]) / h[n - 2], a -= h[n - 1] * h[n - 1] / h[n - 2], cc = 0.0;
        const double rx = 6.0 * ((points[i + 1].x - points[i].x) / h[i] - (points[i].x - points[i - 1].x) / h[i - 1]);
        const double ry = 6.0 * ((points[i + 1].y - points[i].y) / h[i] - (points[i].y - points[i - 1].y) / h[i - 1]);
        const double m = b - a * c[i - 1];
        c[i] = cc / m;
        dx[i] = (rx - a * dx[i - 1]) / m;
        dy[i] = (ry - a * dy[i - 1]) / m;
    }
    for (size_t i = n - 1; i >= 1; --i) {
        mx[i] = dx[i] - c[i] * mx[i + 1];
        my[i] = dy[i] - c[i] * my[i + 1];
    }
    if (notAKnot) {
        for (auto* m : {&mx, &my}) {
            (*m)[0] = ((h[0] + h[1]) * (*m)[1] - h[0] * (*m)[2]) / h[1];
            (*m)[n] = ((h[n - 2] + h[n - 1]) * (*m)[n - 1] - h[n - 1] * (*m)[n - 2]) / h[n - 2];
        }
    }
    std::vector<Point2D> chain;
    const size_t from = wrap, to = closed ? wrap + distinct : n;
    chain.reserve((to - from) * kPieces + 1);
    for (size_t i = from; i < to; ++i) {
        // Each step's cubic: its terms that do not move along the step are worked out once for its
        // eight pieces, each as the whole expression would (the same bits).
        const double hi = h[i], six = 6 * hi;
        const double x0 = points[i].x / hi - mx[i] * hi / 6, x1 = points[i + 1].x / hi - mx[i + 1] * hi / 6;
        const double y0 = points[i].y / hi - my[i] * hi / 6, y1 = points[i + 1].y / hi - my[i + 1] * hi / 6;
        for (int k = 0; k < kPieces; ++k) {
            const double s = hi * k / kPieces, r = hi - s;
            chain.push_back({mx[i] * r * r * r / six + mx[i + 1] * s * s * s / six + x0 * r + x1 * s,
                             my[i] * r * r * r / six + my[i + 1] * s * s * s / six + y0 * r + y1 * s});
        }
    }
    chain.push_back(closed ? given.front() : points.back());
    if (!chain.empty()) chain.front() = given.front();
    return chain;
}

}  // namespace

std::vector<Point2D> walkedChain(std::vector<Point2D> chain, bool closed, double step, int count) {
    if (closed && !chain.empty()) chain.push_back(chain.front());
    std::vector<Point2D> walked;
    size_t k = 1;
    double before = 0.0;  // the length along the chain up to point k - 1
    for (int n = 1; n <= count && chain.size() > 1; ++n) {
        const double wanted = n * step;
        double piece = std::hypot(chain[k].x - chain[k - 1].x, chain[k].y - chain[k - 1].y);
        while (before + piece < wanted && k + 1 < chain.size()) {
            before += piece;
            ++k;
            piece = std::hypot(chain[k].x - chain[k - 1].x, chain[k].y - chain[k - 1].y);
        }
        const double t = piece > 0 ? std::clamp((wanted - before) / piece, 0.0, 1.0) : 0.0;
        walked.push_back({chain[k - 1].x + (chain[k].x - chain[k - 1].x) * t, chain[k - 1].y + (chain[k].y - chain[k - 1].y) * t});
    }
    return walked;
}

namespace {

std::vector<Point2D> arcChain(const geometry::Piece& piece) {
    const Point2D c = piece.centre, a = piece.points.front(), b = piece.points.back();
    const double from = std::atan2(a.y - c.y, a.x - c.x);
    double to = std::atan2(b.y - c.y, b.x - c.x);
    while (to <= from) to += 2.0 * std::numbers::pi;
    const int steps = std::max(1, static_cast<int>(std::ceil((to - from) / (std::numbers::pi / 180.0))));
    std::vector<Point2D> chain{a};
    for (int k = 1; k < steps; ++k) {
        const double t = from + (to - from) * k / steps;
        chain.push_back({c.x + piece.radius * std::cos(t), c.y + piece.radius * std::sin(t)});
    }
    chain.push_back(b);
    return chain;
}

// Whether two pieces are one value: kind, points, and an arc's centre and radius, to the bit.
bool identicalPiece(const geometry::Piece& a, const geometry::Piece& b) {
    auto same = [](Point2D p, Point2D q) { return p.x == q.x && p.y == q.y; };
    return a.kind == b.kind && a.radius == b.radius && same(a.centre, b.centre) &&
           std::equal(a.points.begin(), a.points.end(), b.points.begin(), b.points.end(), same);
}

}  // namespace

namespace {

// A sheet's check asks the same pattern's curves on every sheet and way of dimensioning it tries,
// and the drawing after it once more: the chains of the latest curves asked are kept by their
// whole value, a curve of a thousand points compared in a small part of the time its chain takes.
// A curve's chain, kept until eight others are asked after it.
const std::vector<Point2D>& keptChain(const geometry::Piece& piece) {
    constexpr size_t kKept = 8;
    static std::vector<std::pair<geometry::Piece, std::vector<Point2D>>> latest;
    for (const auto& [asked, chain] : latest)
        if (identicalPiece(asked, piece)) return chain;
    std::vector<Point2D> chain =
        piece.kind == geometry::Piece::Kind::PointCurve ? smoothChain(piece.points) : arcChain(piece);
    if (latest.size() == kKept) latest.erase(latest.begin());
    latest.emplace_back(piece, std::move(chain));
    return latest.back().second;
}

}  // namespace

std::vector<Point2D> pieceChain(const geometry::Piece& piece) {
    if (piece.kind == geometry::Piece::Kind::Segment) return piece.points;
    return keptChain(piece);
}

std::optional<std::pair<Point2D, Point2D>> pieceChainEnds(const geometry::Piece& piece) {
    const std::vector<Point2D>& chain = piece.kind == geometry::Piece::Kind::Segment ? piece.points : keptChain(piece);
    if (chain.empty()) return std::nullopt;
    return std::pair{chain.front(), chain.back()};
}

namespace {

// Each curve's numbers in order, the curves in the order their first numbers come.
std::vector<std::vector<size_t>> numbersByCurve(const std::vector<NumberedPoint>& numbers) {
    std::vector<std::vector<size_t>> ofCurve;
    std::map<int, size_t> index;
    for (size_t i = 0; i < numbers.size(); ++i) {
        const auto [it, added] = index.emplace(numbers[i].curve, ofCurve.size());
        if (added) ofCurve.emplace_back();
        ofCurve[it->second].push_back(i);
    }
    return ofCurve;
}

// numberPlaces; with `dotsOnly`, it stops at the first curve that finds no step by its dots where none
// before it can thin out, placing none on leaders; with `written` false, it writes no places.
NumberPlaces placeNumbers(const View& v, const std::vector<NumberedPoint>& numbers,
                          const std::vector<std::vector<Point2D>>& curves,
                          const std::vector<std::pair<Point2D, Point2D>>& alsoClear,
                          const std::vector<std::vector<Point2D>>& neverAcross, bool dotsOnly, bool written) {
    size_t curvePieces = 0;
    for (const auto& curve : curves) curvePieces += curve.empty() ? 0 : curve.size() - 1;
    std::vector<std::pair<Point2D, Point2D>> pieces;
    pieces.reserve(curvePieces + alsoClear.size() + (v.sizeLines ? v.sizeLines->size() : 0));
    pieces.resize(curvePieces);
    size_t piece = 0;
    geometry::Bounds curvesBox{1e300, 1e300, -1e300, -1e300};
    for (const auto& curve : curves)
        for (size_t i = 1; i < curve.size(); ++i) {
            pieces[piece++] = {{curve[i - 1].x * v.m, curve[i - 1].y * v.m}, {curve[i].x * v.m, curve[i].y * v.m}};
            geometry::extend(curvesBox, pieces[piece - 1].second);
            if (i == 1) geometry::extend(curvesBox, pieces[piece - 1].first);
        }
    // A number is set off square to its curve; the other lines it keeps off as well, the pattern's
    // other edges (`alsoClear`) before the sizes' lines, which a leader may cross where it must.
    for (const auto& [a, b] : alsoClear) {
        pieces.push_back({{a.x * v.m, a.y * v.m}, {b.x * v.m, b.y * v.m}});
        geometry::extend(curvesBox, pieces.back().first), geometry::extend(curvesBox, pieces.back().second);
    }
    const size_t outline = pieces.size();
    if (v.sizeLines)
        for (const auto& [a, b] : *v.sizeLines) pieces.push_back({{a.x * v.m, a.y * v.m}, {b.x * v.m, b.y * v.m}});
    const PaperCurves onPaper(std::move(pieces), curvePieces);
    // Past 20 m of paper the shared table is cut short elsewhere than the curves' own: they take
    // their own.
    std::optional<PaperCurves> curvesOnly;
    if (!onPaper.whole()) curvesOnly.emplace(onPaper.first(curvePieces));
    const PaperCurves& turning = curvesOnly ? *curvesOnly : onPaper;

    const std::vector<std::vector<size_t>> ofCurve = numbersByCurve(numbers);
    NumberSearch search(v, numbers, onPaper, turning, outline, curvesBox);
    {
        std::vector<std::pair<Point2D, Point2D>> never;
        auto onPaperPiece = [&](Point2D a, Point2D b) { never.push_back({{a.x * v.m, a.y * v.m}, {b.x * v.m, b.y * v.m}}); };
        for (const auto& chain : neverAcross)
            for (size_t i = 1; i < chain.size(); ++i) onPaperPiece(chain[i - 1], chain[i]);
        if (v.leaderLines)
            for (const auto& [a, b] : *v.leaderLines) onPaperPiece(a, b);
        search.leadersNeverAcross(std::move(never));
    }
    // The curve being placed, and whether a step number of each past its fifth found room by its dot
    // in any step tried.
    size_t current = 0;
    std::vector<char> pastFifth(ofCurve.size(), 0);
    // A curve's numbers at the step k by their dots: the first, the last, and every k-th between counted
    // from the first, so that a marker-out counting k dots on from a number always lands on the next one
    // and both ends are named (an end with no room by its dot goes out on a leader where leaders are
    // let).
    // Whether every one of those found a place with no more than nine dots unnumbered in a row,
    // stopping at the first that found none; with `fewLeaders`, a step number with no room by its dot
    // may be set out on a leader here and there (below).
    constexpr size_t kNone = static_cast<size_t>(-1);
    // The two ends on leaders three steps apart or less are no leader here and there: a coarser step
    // leaves fewer.
    auto lastMayLead = [](bool firstLed, size_t last, size_t k) { return !firstLed || last >= 3 * k; };
    // Step number q of n with no room by its dot, the step number before it `before` and the one last
    // set out on a leader `led`: the one before it by its dot, the next one too, and two by their dots
    // between it and the last set out, so that the step still reads along the dots; by the last, which
    // took its room first, wherever it finds one: a step number left out there is a hole.
    auto mayLead = [](size_t q, size_t n, size_t before, size_t led, size_t k) {
        return q + 3 >= n || (before + k == q && (led == kNone || q >= led + 3 * k));
    };
    auto placeEvery = [&](const std::vector<size_t>& ofOne, size_t k, bool fewLeaders) {
        const size_t n = ofOne.size();
        if (n == 0) return false;
        const size_t last = n - 1;
        std::vector<size_t> numbered;
        size_t led = kNone;  // the step number last set out on a leader
        bool firstLed = false;
        if (!search.place(ofOne[0])) {
            if (!fewLeaders || !search.placeOnLeader(ofOne[0])) return false;
            firstLed = true;
        }
        numbered.push_back(0);
        // At a step the last is placed before the numbers between, which keep off it; every step
        // number is written besides, the one by the last too.
        const bool endWritten = k > 1 && last > 0;
        if (endWritten && !search.place(ofOne[last]) &&
            !(fewLeaders && lastMayLead(firstLed, last, k) && search.placeOnLeader(ofOne[last])))
            return false;
        for (size_t q = k; q < last; q += k) {
            if (search.place(ofOne[q])) {
                numbered.push_back(q);
                if (q >= 5) pastFifth[current] = 1;
                continue;
            }
            // The step number before it may stand elsewhere by its own dot and leave it room: it
            // gives its place back and is placed again after this one, or both go back as they were.
            if (k > 1 && !numbered.empty() && numbered.back() + k == q && q - k != led &&
                search.lastTaken() == ofOne[q - k]) {
                const size_t mark = search.taken() - 1;
                search.giveBack(mark);
                if (search.place(ofOne[q]) && search.place(ofOne[q - k])) {
                    numbered.push_back(q);
                    continue;
                }
                search.giveBack(mark);
                search.place(ofOne[q - k]);
            }
            // Where no step leaves every step number room by its dot, one with none may be set out on
            // a leader here and there.
            if (fewLeaders && !numbered.empty() && mayLead(q, n, numbered.back(), led, k) && search.placeOnLeader(ofOne[q])) {
                led = q;
                numbered.push_back(q);
                continue;
            }
            return false;
        }
        if (k == 1 && last > 0) {
            if (!search.place(ofOne[last])) return false;
            numbered.push_back(last);
        }
        if (endWritten) numbered.push_back(last);
        for (size_t i = 1; i < numbered.size(); ++i)
            if (numbered[i] - numbered[i - 1] > 10) return false;
        return true;
    };
    // Whether placeEvery with a few leaders surely fails at the step k, told without a leader's
    // search: the same steps walked with every leader taken as found but its room left free, up to
    // the first number that finds room by its dot. Until then every room the step takes is a leader's,
    // and a number with no room by its dot among fewer rooms finds none among more; so where the walk
    // comes to a number neither by its dot nor let out on a leader, placeEvery does too, or sooner,
    // at a leader that finds no place. Past a number by its dot the rooms part ways: not told.
    auto surelyFailsWithFewLeaders = [&](const std::vector<size_t>& ofOne, size_t k) {
        const size_t n = ofOne.size();
        if (n == 0) return true;
        const size_t last = n - 1;
        const size_t mark = search.taken();
        auto byItsDot = [&](size_t i) {
            if (!search.place(i)) return false;
            search.giveBack(mark);
            return true;
        };
        if (byItsDot(ofOne[0])) return false;
        size_t led = kNone, before = 0, lastTaken = ofOne[0];  // `before`: the step number last written
        const bool endWritten = k > 1 && last > 0;
        if (endWritten) {
            if (byItsDot(ofOne[last])) return false;
            if (!lastMayLead(true, last, k)) return true;
            lastTaken = ofOne[last];
        }
        for (size_t q = k; q < last; q += k) {
            if (byItsDot(ofOne[q])) return false;
            // Where the one before could give its place back, not told.
            if (before + k == q && q - k != led && lastTaken == ofOne[q - k]) return false;
            if (!mayLead(q, n, before, led, k)) return true;
            led = before = q, lastTaken = ofOne[q];
        }
        return false;
    };
    constexpr size_t kWays = std::size(kNumberSteps);
    const size_t C = ofCurve.size();
    std::vector<size_t> least(C, 0), way(C, 0);
    // The step of curve c's numbers set out on leaders (kLeaderPitch): every 10th, or where its dots run
    // together the least of every 20th, 50th, 100th ... that sets them apart, or else the first past its
    // last point (its two ends alone).
    auto leaderStep = [&](size_t c) {
        const std::vector<size_t>& ofOne = ofCurve[c];
        size_t k = static_cast<size_t>(kNumberSteps[kWays - 1]);
        if (ofOne.size() < 2) return k;
        double length = 0.0;
        for (size_t q = 1; q < ofOne.size(); ++q) {
            const Point2D a = numbers[ofOne[q - 1]].point, b = numbers[ofOne[q]].point;
            length += std::hypot(b.x - a.x, b.y - a.y) * v.m;
        }
        const double apart = length / static_cast<double>(ofOne.size() - 1);
        while (static_cast<double>(k) * apart < kLeaderPitch && k < ofOne.size() - 1) {
            size_t decade = 1;
            while (decade * 10 <= k) decade *= 10;
            k = k / decade == 2 ? decade * 5 : 2 * k;
        }
        return k;
    };
    std::vector<int> ledStep(C, 0);  // each curve's step on leaders; 0 where it found a step by its dots
    // A curve's step by its dots: every step whole first, the least first; only where none is whole,
    // every 2nd or 5th with a step number set out on a leader here and there (every 10th with none by
    // its dot goes out on leaders wherever it finds no room; a 1st is no step a reader counts along).
    // kWays where none is.
    auto stepByDots = [&](size_t c) {
        current = c;
        for (const bool fewLeaders : {false, true})
            for (size_t s = least[c]; s < kWays; ++s) {
                const size_t k = static_cast<size_t>(kNumberSteps[s]);
                if (fewLeaders && (k == 1 || 2 * k > 10)) continue;
                if (fewLeaders && surelyFailsWithFewLeaders(ofCurve[c], k)) continue;
                const size_t mark = search.taken();
                if (placeEvery(ofCurve[c], k, fewLeaders)) return s;
                search.giveBack(mark);
            }
        return kWays;
    };
    // Where not even every 10th stands by its dots, at the step leaderStep gives: counted from the
    // first, the last besides, each by its dot where it finds room there and else out on a leader, in
    // their order along the curve, so that the leaders fan out beside each other. Where some then find
    // no place clear of the lines
    // and of each other (a crowd the first ones fanned into, a small end's few millimetres of room
    // on its free side), they are placed again from the curve's other end, and on its other side
    // first, and stand as the way that leaves them clearest puts them.
    auto placeOnLeaders = [&](const std::vector<size_t>& ofOne, size_t k) {
        std::vector<size_t> written;
        for (size_t q = 0; q < ofOne.size(); q += k) written.push_back(ofOne[q]);
        if (!ofOne.empty() && (ofOne.size() - 1) % k != 0) written.push_back(ofOne.back());
        // A way stops once it stands as far astray as the best before it, with the least its numbers
        // still to come can stand astray whatever the way (`least`, by the numbers written; none
        // where not yet known): it can no longer be kept.
        std::vector<int> least;
        int leastLeft = 0;
        std::vector<size_t> strayed;  // the numbers written the first way left astray
        constexpr int kWhole = std::numeric_limits<int>::max();
        auto put = [&](bool backwards, int enough) {
            int astray = 0, left = leastLeft;
            for (size_t w = 0; w < written.size() && astray + left < enough; ++w) {
                const size_t at = backwards ? written.size() - 1 - w : w;
                if (!least.empty()) left -= least[at];
                if (search.place(written[at])) continue;
                // A stray that would bring the way to the best before it is not looked for further.
                const int stray = enough == kWhole ? search.placeOnLeaderAnyway(written[at])
                                                   : search.placeOnLeaderAnyway(written[at], enough - astray - left);
                astray += stray;
                if (stray > 0 && least.empty()) strayed.push_back(at);
            }
            return astray + left;
        };
        // Way w: from the curve's other end where w is odd, on its other side first from 2; from 4 on,
        // every leader at least as long as a ring round the curve wants, each turned on past the one
        // before, the other side first then the free side, from either end, the ring ever wider.
        constexpr double kRings[] = {8.0, 14.0, 20.0, 25.0, 30.0, 35.0};
        constexpr int kWaysTried = 4 + 4 * static_cast<int>(std::size(kRings));
        auto tryWay = [&](int w, int enough) {
            const bool ring = w >= 4;
            search.otherSideFirst(ring ? w % 2 == 0 : w >= 2);
            search.leadersAtLeast(ring ? kRings[(w - 4) / 4] : 0.0, ring);
            const int astray = put(ring ? (w - 4) % 4 >= 2 : w % 2 == 1, enough);
            search.otherSideFirst(false);
            search.leadersAtLeast(0.0);
            return astray;
        };
        const size_t mark = search.taken();
        int best = tryWay(0, kWhole), bestWay = 0, last = 0;
        // Where the first way leaves some numbers astray, what their own lines leave them at the least:
        // a way that cannot come under the best is not tried, nor one whose numbers to come cannot
        // bring it under.
        if (best > 0) {
            least.assign(written.size(), 0);
            for (const size_t at : strayed) leastLeft += least[at] = search.leastAstray(written[at]);
            // Where their own lines leave that open, what the numbers placed before leave them.
            if (best > leastLeft) {
                std::vector<size_t> which;
                for (const size_t at : strayed) which.push_back(written[at]);
                const std::vector<int> alone = search.astrayAlone(mark, which);
                leastLeft = 0;
                for (size_t s = 0; s < strayed.size(); ++s) leastLeft += least[strayed[s]] = std::max(least[strayed[s]], alone[s]);
            }
        }
        for (int w = 1; w < kWaysTried && best > leastLeft; ++w) {
            search.giveBack(mark);
            const int astray = tryWay(last = w, best);
            if (astray < best) best = astray, bestWay = w;
        }
        if (last != bestWay) {
            search.giveBack(mark);
            tryWay(bestWay, kWhole);
        }
        // Only a leader let across others (5 and past) may cross one.
        if (best >= 5) search.uncross(mark);
    };
    NumberPlaces result;
    if (written) result.at.resize(numbers.size()), result.leaders.resize(numbers.size());
    for (;;) {
        search.start();
        size_t failed = C;
        for (size_t c = 0; c < C; ++c) {
            way[c] = stepByDots(c);
            ledStep[c] = 0;
            if (way[c] < kWays) continue;
            if (failed == C) failed = c;
            if (dotsOnly) break;
            way[c] = kWays - 1;
            const size_t k = leaderStep(c);
            ledStep[c] = static_cast<int>(k);
            placeOnLeaders(ofCurve[c], k);
        }
        if (written)
            for (size_t i = 0; i < numbers.size(); ++i) result.at[i] = search.at(i), result.leaders[i] = search.leader(i);
        // A curve placed before one that found no step may have taken its room: those placed before it
        // thin out one step more, and all are placed again. Where that one finds no step by its dots
        // even alone, no thinning of the others gives it one: they keep theirs.
        bool thinner = false;
        if (failed < C) {
            bool canThin = false;
            for (size_t c = 0; c < failed; ++c) canThin = canThin || way[c] + 1 < kWays;
            if (canThin) {
                search.start();
                const char before = pastFifth[failed];
                canThin = stepByDots(failed) < kWays;
                pastFifth[failed] = before;
            }
            if (canThin)
                for (size_t c = 0; c < failed; ++c)
                    if (way[c] + 1 < kWays) least[c] = way[c] + 1, thinner = true;
        }
        if (!thinner) {
            result.byDots = failed == C;
            result.crowdedByItsStart = failed < C && !pastFifth[failed];
            break;
        }
    }
    if (!written) return result;
    for (size_t c = 0; c < C; ++c) result.steps.push_back(ledStep[c] != 0 ? ledStep[c] : kNumberSteps[way[c]]);
    return result;
}

}  // namespace

NumberPlaces numberPlaces(const View& v, const std::vector<NumberedPoint>& numbers,
                          const std::vector<std::vector<Point2D>>& curves,
                          const std::vector<std::pair<Point2D, Point2D>>& alsoClear,
                          const std::vector<std::vector<Point2D>>& neverAcross) {
    return placeNumbers(v, numbers, curves, alsoClear, neverAcross, false, true);
}

bool numbersByTheirDots(const View& v, const std::vector<NumberedPoint>& numbers,
                        const std::vector<std::vector<Point2D>>& curves,
                        const std::vector<std::pair<Point2D, Point2D>>& alsoClear,
                        const std::vector<std::vector<Point2D>>& neverAcross) {
    return placeNumbers(v, numbers, curves, alsoClear, neverAcross, true, false).byDots;
}

std::optional<NumberPlaces> numberPlacesByTheirDots(const View& v, const std::vector<NumberedPoint>& numbers,
                                                    const std::vector<std::vector<Point2D>>& curves,
                                                    const std::vector<std::pair<Point2D, Point2D>>& alsoClear,
                                                    const std::vector<std::vector<Point2D>>& neverAcross) {
    NumberPlaces places = placeNumbers(v, numbers, curves, alsoClear, neverAcross, true, true);
    if (!places.byDots) return std::nullopt;
    return places;
}

}  // namespace drawing
