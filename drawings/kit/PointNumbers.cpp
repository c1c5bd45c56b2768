// Point numbers kept clear of each other and of their curve; see PointNumbers.h.
#include "drawings/kit/PointNumbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace drawing {

namespace {

// A number is written in 3.5 mm characters; a digit of it takes up to 0.9 of the height, and numbers keep
// half a millimetre from each other and from the lines so that they never touch.
constexpr double kNumberHeight = 3.5;
constexpr double kNumberDigit = 3.2;
constexpr double kNumberClearance = 0.5;
// How far a number may move off its place along the curve's normal, in 1 mm steps on paper: two rows of
// numbers, so that neighbours stagger.
constexpr double kNumberMoveStep = 1.0;
constexpr double kNumberMoveMost = 2.0 * (kNumberHeight + 2.0 * kNumberClearance);
// Two numbers side by side stand at least half a digit apart: closer, "7" and "2" read as 72.
constexpr double kNumberSideGap = kNumberDigit / 2.0;
// A number's figures print a little taller than its character height, and a line's ink spreads
// an eighth of a millimetre either side of it: a line passing just over the figures' tops or
// under their feet at the number's own place touches them.
constexpr double kFigureTop = 1.05 * kNumberHeight + 0.2, kFigureFoot = 0.2;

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
    if (std::max(a.x, b.x) < box.x0 || std::min(a.x, b.x) > box.x1 || std::max(a.y, b.y) < box.y0 ||
        std::min(a.y, b.y) > box.y1)
        return false;
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x - box.x0, box.x1 - a.x, a.y - box.y0, box.y1 - a.y};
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

// Boxes and pieces on paper sorted into square cells of 5 mm, so that a box is tested only against what
// stands in the cells it covers: a table of a thousand points is a thousand numbers looking for room beside a
// curve of thousands of pieces, tried once for every way of thinning a crowd. The cells are a flat table
// over a stretch of paper. Past it a `clamped` table takes the cells at its edge, which keeps whether two
// boxes overlap (they still share a cell); any other table has nothing there. A table is at most 4096 cells
// a side, 20 m of paper.
class PaperCells {
public:
    static constexpr double kCell = 5.0;
    PaperCells() = default;
    PaperCells(double x0, double y0, double x1, double y1, bool clamped)
        : i0_(cell(x0)), j0_(cell(y0)), ni_(extent(i0_, cell(x1))), nj_(extent(j0_, cell(y1))), clamped_(clamped) {}
    size_t size() const { return static_cast<size_t>(ni_ * nj_); }
    // The cells a box covers, as ranges of columns and rows.
    struct Range {
        long long i0, i1, j0, j1;
    };
    Range range(double x0, double y0, double x1, double y1) const {
        long long i0 = cell(x0) - i0_, i1 = cell(x1) - i0_, j0 = cell(y0) - j0_, j1 = cell(y1) - j0_;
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

private:
    static long long cell(double v) {
        return static_cast<long long>(std::floor(std::clamp(v / kCell, -kMostCells, kMostCells)));
    }
    static long long extent(long long from, long long to) { return std::clamp(to - from + 1, 1LL, 4096LL); }
    static constexpr double kMostCells = 1e9;
    long long i0_ = 0, j0_ = 0, ni_ = 1, nj_ = 1;
    bool clamped_ = true;
};

// The curves on paper, sorted into cells.
class PaperCurves {
public:
    explicit PaperCurves(std::vector<std::pair<Point2D, Point2D>> pieces) : pieces_(std::move(pieces)) {
        if (pieces_.empty()) return;
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        for (const auto& [a, b] : pieces_)
            x0 = std::min({x0, a.x, b.x}), y0 = std::min({y0, a.y, b.y}), x1 = std::max({x1, a.x, b.x}),
            y1 = std::max({y1, a.y, b.y});
        grid_ = PaperCells(x0, y0, x1, y1, false);
        byCell_.resize(grid_.size());
        for (size_t index = 0; index < pieces_.size(); ++index) {
            const auto& [a, b] = pieces_[index];
            grid_.cells(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y),
                        [&](size_t c) { byCell_[c].push_back(index); });
        }
    }
    bool cross(const NumberBox& box) const {
        if (pieces_.empty()) return false;
        bool crossed = false;
        grid_.cells(box.x0, box.y0, box.x1, box.y1, [&](size_t c) {
            if (crossed) return;
            for (size_t i : byCell_[c])
                if (pieceCrosses(pieces_[i].first, pieces_[i].second, box)) {
                    crossed = true;
                    return;
                }
        });
        return crossed;
    }
    // The unit normal of the curve nearest to `p` (paper), turned to the side of `towards`. A cell
    // of a crowded pattern holds hundreds of pieces: their squares of distance pass over the plainly
    // farther ones, and the nearest is found by the distance itself as ever.
    Point2D normalAt(Point2D p, Point2D towards) const {
        double best = 1e300, bestSquared = 1e300;
        Point2D t{0, 0};
        if (!pieces_.empty())
            grid_.cells(p.x, p.y, p.x, p.y, [&](size_t c) {
                for (size_t i : byCell_[c]) {
                    const auto& [a, b] = pieces_[i];
                    const double dx = (a.x + b.x) / 2 - p.x, dy = (a.y + b.y) / 2 - p.y;
                    if (dx * dx + dy * dy > bestSquared * (1.0 + 1e-9)) continue;
                    const double d = std::hypot(dx, dy);
                    if (d < best && (a.x != b.x || a.y != b.y)) best = d, bestSquared = d * d, t = {b.x - a.x, b.y - a.y};
                }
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

private:
    std::vector<std::pair<Point2D, Point2D>> pieces_;
    PaperCells grid_;
    std::vector<std::vector<size_t>> byCell_;
};

// The numbered points on paper, sorted into cells, each with its curve. A number belongs to the
// point its letters' middle stands nearest: one nearer the next point of its curve is read as that
// point's by whoever marks the pattern out (a 12 written past point 12, over point 13). The eye
// tells the nearer of two dots only where one is plainly the nearer: by a twentieth, and by 0.3 mm
// at least. Dots a millimetre apart print as a beaded line, and a number over its middle is by
// none of them (the first takes its number beyond the row's end); a third row of numbers over
// dots 3 mm apart is as far from the next dot as from its own.
constexpr double kPlainlyNearer = 0.3, kPlainlyNearerPart = 0.05;
class PaperPoints {
public:
    PaperPoints(const View& v, const std::vector<NumberedPoint>& numbers) : numbers_(numbers) {
        const size_t n = numbers.size();
        points_.reserve(n);
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        for (const NumberedPoint& p : numbers) {
            points_.push_back({p.point.x * v.m, p.point.y * v.m});
            x0 = std::min(x0, points_.back().x), y0 = std::min(y0, points_.back().y);
            x1 = std::max(x1, points_.back().x), y1 = std::max(y1, points_.back().y);
        }
        if (n == 0) return;
        grid_ = PaperCells(x0, y0, x1, y1, true);
        byCell_.resize(grid_.size());
        for (size_t i = 0; i < n; ++i) grid_.cells(points_[i].x, points_[i].y, points_[i].x, points_[i].y, [&](size_t c) {
            byCell_[c].push_back(i);
        });
        // Each point's two nearest of its curve within a cell's width, the rivals of most places by it.
        neighbours_.assign(n, {kNone, kNone});
        for (size_t i = 0; i < n; ++i) {
            double first = 1e300, second = 1e300;
            const Point2D p = points_[i];
            grid_.cells(p.x - PaperCells::kCell, p.y - PaperCells::kCell, p.x + PaperCells::kCell, p.y + PaperCells::kCell,
                        [&](size_t c) {
                            for (size_t j : byCell_[c]) {
                                if (j == i || numbers[j].curve != numbers[i].curve) continue;
                                const double d = squared(p, points_[j]);
                                if (d == 0.0) continue;
                                if (d < first) {
                                    second = first, neighbours_[i][1] = neighbours_[i][0];
                                    first = d, neighbours_[i][0] = j;
                                } else if (d < second) {
                                    second = d, neighbours_[i][1] = j;
                                }
                            }
                        });
        }
    }
    // Whether a number in the box stands plainly nearer point i than any other point of its curve.
    // A point of the curve at point i's very place (where two runs meet) is point i to the reader.
    bool byOwnPoint(size_t i, const NumberBox& box) const {
        const Point2D middle{(box.x0 + box.x1) / 2.0, (box.y0 + box.y1) / 2.0};
        const Point2D own = points_[i];
        const double mine = std::sqrt(squared(middle, own));
        // Another point within this reach of the middle is as near as point i to the eye.
        const double r = std::max(mine + kPlainlyNearer, mine * (1.0 + kPlainlyNearerPart));
        const double reach = r * r;
        if (neighbourNearer(i, box)) return false;
        bool rival = false;
        grid_.cells(middle.x - r, middle.y - r, middle.x + r, middle.y + r, [&](size_t c) {
            if (rival) return;
            for (size_t j : byCell_[c])
                if (j != i && numbers_[j].curve == numbers_[i].curve && squared(middle, points_[j]) < reach &&
                    squared(points_[j], own) > 0.0) {
                    rival = true;
                    return;
                }
        });
        return !rival;
    }
    // Whether one of point i's two nearest points of its curve is as near a number in the box as
    // point i: the rival of most places a crowd offers, told apart before anything else is asked.
    bool neighbourNearer(size_t i, const NumberBox& box) const {
        const Point2D middle{(box.x0 + box.x1) / 2.0, (box.y0 + box.y1) / 2.0};
        const double mine = std::sqrt(squared(middle, points_[i]));
        const double r = std::max(mine + kPlainlyNearer, mine * (1.0 + kPlainlyNearerPart));
        for (const size_t j : neighbours_[i])
            if (j != kNone && squared(middle, points_[j]) < r * r) return true;
        return false;
    }
    // Whether no number can stand plainly by point i at all: another point of its curve stands
    // nearer to it than the eye tells apart, so that wherever the number goes, that point is as near.
    bool beaded(size_t i) const {
        const size_t j = neighbours_[i][0];
        return j != kNone && squared(points_[i], points_[j]) < (kPlainlyNearer - 1e-6) * (kPlainlyNearer - 1e-6);
    }

private:
    static double squared(Point2D a, Point2D b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }
    static constexpr size_t kNone = static_cast<size_t>(-1);
    const std::vector<NumberedPoint>& numbers_;
    std::vector<Point2D> points_;
    PaperCells grid_;
    std::vector<std::vector<size_t>> byCell_;
    std::vector<std::array<size_t, 2>> neighbours_;
};

// The places a number not clear at its own may take, nearest first: moved off the curve along its
// normal by 0, 1, 2 ... mm, at each distance the text starting at the place, centred on it, or
// ending at it (where the curve turns towards the text's far end). Then, where points stand so close
// that none of those is plainly nearer its own point than the next, the text centred on a line out
// from the point, from a millimetre clear of it out as far: the line its kind sets the number off
// along (towards the apex, the hole's middle ...), which stands square to the curve at a corner
// of it, then the curve's normal.
void addMovedPlaces(const View& v, const NumberedPoint& p, const PaperCurves& curves, std::vector<Point2D>& places) {
    const Point2D onPaper{p.point.x * v.m, p.point.y * v.m};
    const Point2D off{(p.at.x - p.point.x) * v.m, (p.at.y - p.point.y) * v.m};
    const Point2D normal = curves.normalAt(onPaper, off);
    const double w = kNumberDigit * static_cast<double>(p.text.size());
    for (double d = 0.0; d <= kNumberMoveMost + 1e-9; d += kNumberMoveStep)
        for (double shift : {0.0, -w / 2.0, -w})
            places.push_back({p.at.x + v.paper(d * normal.x + shift), p.at.y + v.paper(d * normal.y)});
    const double offLength = std::hypot(off.x, off.y);
    std::vector<Point2D> lines{normal};
    if (offLength > 0) {
        const Point2D kind{off.x / offLength, off.y / offLength};
        if (kind.x * normal.x + kind.y * normal.y < 1.0 - 1e-9) lines.insert(lines.begin(), kind);
    }
    for (const Point2D& out : lines) {
        // How far the letters' room reaches from its middle back towards the point.
        const double reach = w / 2.0 * std::abs(out.x) + kNumberHeight / 2.0 * std::abs(out.y);
        for (double d = kNumberMoveStep; d <= kNumberMoveMost + kNumberMoveStep + 1e-9; d += kNumberMoveStep) {
            const double far = reach + d;
            places.push_back({p.point.x + v.paper(far * out.x - w / 2.0),
                              p.point.y + v.paper(far * out.y - kNumberHeight / 2.0)});
        }
    }
}

// The same number's place on the far side of its point: where the curve leaves no room on the
// side its kind puts numbers (a small end's numbers turned in towards the apex, in a pattern
// too small on paper to hold them there), the number stands as far out on the other.
NumberedPoint acrossItsPoint(const View& v, const NumberedPoint& p) {
    const double halfWidth = v.paper(kNumberDigit * static_cast<double>(p.text.size()) / 2.0);
    const double halfHeight = v.paper(kNumberHeight / 2.0);
    const Point2D middle{p.at.x + halfWidth, p.at.y + halfHeight};
    NumberedPoint across = p;
    across.at = {2.0 * p.point.x - middle.x - halfWidth, 2.0 * p.point.y - middle.y - halfHeight};
    return across;
}

// A number written: which, where its text starts (view), and the room it takes there.
struct Placing {
    size_t number;
    Point2D at;
    NumberBox box;
};

// The numbers' rooms and where they go. What of a number's placing does not hang on which of the
// others are written is worked out once, however many ways of thinning a crowd are tried: its room
// at its own place and whether the curves run through it, its moved places and whether each is
// clear of the curves (asked only of a place the numbers placed leave free, since a crowd leaves
// few).
class NumberRooms {
public:
    // `curves` are what the numbers keep clear of; `turning` the lines whose normals move them.
    NumberRooms(const View& v, const std::vector<NumberedPoint>& numbers, const PaperCurves& curves,
                const PaperCurves& turning)
        : v_(v), numbers_(numbers), curves_(curves), turning_(turning), points_(v, numbers), own_(numbers.size()),
          ownCrossed_(numbers.size()), unfit_(numbers.size()), settled_(numbers.size(), 0), moved_(numbers.size()),
          clearAsked_(numbers.size(), 0), clearOwn_(numbers.size(), 0) {
        const size_t n = numbers.size();
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        for (size_t i = 0; i < n; ++i) {
            own_[i] = numberBox(v, numbers[i].at, numbers[i].text, 0.0);
            NumberBox ink = own_[i];
            ink.y0 -= kFigureFoot, ink.y1 = ink.y0 + kFigureFoot + kFigureTop;
            ownCrossed_[i] = curves.cross(ink);
            unfit_[i] = ownCrossed_[i] || !points_.byOwnPoint(i, own_[i]);
            x0 = std::min(x0, own_[i].x0), y0 = std::min(y0, own_[i].y0);
            x1 = std::max(x1, own_[i].x1), y1 = std::max(y1, own_[i].y1);
        }
        // Most moved numbers stand within two rows and a number's width of the own places; the cells
        // at the edge take the rest.
        const double reach = kNumberMoveMost + kNumberClearance + kNumberDigit * 4.0;
        if (n > 0) grid_ = PaperCells(x0 - reach, y0 - reach, x1 + reach, y1 + reach, true);
        for (const NumberBox& box : own_) ownCells_.push_back(cellsOf(box));
        writtenByCell_.resize(grid_.size());
        settledByCell_.resize(grid_.size());
        cellWriting_.assign(grid_.size(), 0);
        takenByCell_.resize(grid_.size());
    }

    // Whether a number has any place clear of the curves and by its own point, the other numbers
    // aside. One with no place clear of the curves on its own side of them may stand on the other;
    // one with room there, only too far from its point, stays on its side.
    bool placeable(size_t i) {
        if (!unfit_[i]) return true;
        if (points_.beaded(i)) return false;
        bool roomHere = !ownCrossed_[i];
        for (size_t j = 0; j < moved(i).size(); ++j) {
            if (fits(i, j)) return true;
            roomHere = roomHere || clear(i, j);
        }
        if (roomHere) return false;
        Moved& m = *moved_[i];
        const size_t ownSide = m.size();
        m.add(v_, acrossItsPoint(v_, numbers_[i]), turning_, scratch_);
        for (size_t j = ownSide; j < m.size(); ++j)
            if (fits(i, j)) return true;
        return false;
    }

    // Whether each number written (`kept`) stands clear at its own place: of its curve, and of every
    // other number written at its own place; in the order of `kept`. The own rooms of the numbers
    // written are sorted into cells for each way of thinning anew: in a crowd each room overlaps a
    // hundred others, and the first found settles it.
    std::vector<char> clearAtOwnPlaces(const std::vector<size_t>& kept) {
        write(kept);
        std::vector<char> clear(kept.size(), 0);
        for (size_t k = 0; k < kept.size(); ++k) clear[k] = clearAtOwnPlace(kept[k]) ? 1 : 0;
        return clear;
    }

    // Numbers clear at their own places among all that can be written: every way of thinning keeps
    // them, and there they stay whatever else it writes. Their rooms are sorted into cells once, and
    // a way names only the numbers it writes besides.
    void settle(const std::vector<size_t>& clearOnes) {
        for (const size_t i : clearOnes) {
            settled_[i] = 1;
            settledList_.push_back(i);
            grid_.cells(ownCells_[i], [&](size_t c) { settledByCell_[c].push_back(i); });
        }
    }

    // Where the numbers written besides those settled (`kept`, in the numbers' order) go: those
    // clear at their own places stay there; each of the others goes to the first of its moved
    // places clear of the curves, by its own point and clear of the numbers placed (`shifted`, in
    // order). Gives how many found none and are left out; the count stops at `enough` (a way of
    // thinning that leaves out as many as a way tried before is not taken), the places then
    // unfinished.
    // A moved place is in the way of a number clear at its own place only if their rooms overlap:
    // so whether a number is clear at its own place is asked only of the numbers whose rooms a
    // moved place overlaps. A way that leaves a number out early (most ways tried in a crowd) settles
    // it without looking at the rest. What a moved place's room meets of the curves and points is
    // read once, in whichever way first asks: a place found unfit before is passed over at once.
    size_t place(const std::vector<size_t>& kept, std::vector<Placing>& shifted, size_t enough = static_cast<size_t>(-1)) {
        write(kept);
        shifted.clear();
        clearTaken();
        // The number placed that stood in the way of each of the last number's moved places: along
        // a crowded curve it mostly stands in the way of the next number's too.
        std::fill(inTheWay_.begin(), inTheWay_.end(), kNone);
        size_t dropped = 0;
        for (size_t k = 0; k < kept.size() && dropped < enough; ++k) {
            const size_t i = kept[k];
            if (clearAtOwnPlace(i)) continue;
            Moved& mine = moved(i);
            if (inTheWay_.size() < mine.size()) inTheWay_.resize(mine.size(), kNone);
            bool placed = false;
            for (size_t j = 0; j < mine.size() && !placed; ++j) {
                if (mine[j].unfit()) continue;
                const NumberBox& box = mine[j].box;
                if (inTheWay_[j] != kNone && taken_[inTheWay_[j]].crowds(box)) continue;
                const PaperCells::Range& cells = cellsOf(mine, j);
                if (const size_t t = takenUnder(box, cells); t != kNone) {
                    inTheWay_[j] = t;
                    continue;
                }
                if (clearOwnUnder(box, cells)) continue;
                if (!fits(i, j)) continue;
                shifted.push_back({i, mine[j].at, box});
                take(box, cells);
                placed = true;
            }
            if (!placed) ++dropped;
        }
        return dropped;
    }

    // What a way of thinning writes: the numbers settled and those of `kept` clear at their own
    // places, where they stand, and the numbers it moved (`shifted`).
    std::vector<Placing> written(const std::vector<size_t>& kept, const std::vector<Placing>& shifted) {
        write(kept);
        std::vector<Placing> places;
        for (const size_t i : settledList_) places.push_back({i, numbers_[i].at, own_[i]});
        for (const size_t i : kept)
            if (clearAtOwnPlace(i)) places.push_back({i, numbers_[i].at, own_[i]});
        places.insert(places.end(), shifted.begin(), shifted.end());
        return places;
    }

    // The numbers a way of thinning left out (`rest`, in order), each written where a place by its
    // own point is still free of the numbers written (`placed`): at its own place, else at the first
    // of its moved places. A number is left out only where no place by its point is free.
    void fill(std::vector<Placing>& placed, const std::vector<size_t>& rest) {
        clearTaken();
        for (const Placing& p : placed) take(p.box, cellsOf(p.box));
        for (const size_t i : rest) {
            if (!unfit_[i] && takenUnder(own_[i], ownCells_[i]) == kNone) {
                placed.push_back({i, numbers_[i].at, own_[i]});
                take(own_[i], ownCells_[i]);
                continue;
            }
            Moved& mine = moved(i);
            for (size_t j = 0; j < mine.size(); ++j)
                if (!mine[j].unfit() && takenUnder(mine[j].box, cellsOf(mine, j)) == kNone && fits(i, j)) {
                    placed.push_back({i, mine[j].at, mine[j].box});
                    take(mine[j].box, cellsOf(mine, j));
                    break;
                }
        }
    }

private:
    // A place a number moved off its curve may take: where its text starts, the room it takes, the
    // cells that room covers (once asked), whether the curves run through it and whether it is by
    // the number's own point (-1 until asked).
    struct Place {
        Point2D at;
        NumberBox box;
        std::optional<PaperCells::Range> cells;
        signed char crossed = -1, byOwn = -1;
        bool unfit() const { return crossed == 1 || byOwn == 0; }
    };
    // A number's moved places, nearest first.
    struct Moved : std::vector<Place> {
        // The places of `p` moved off its curve (`turning`), added with their rooms (`at` is room
        // to work in).
        void add(const View& v, const NumberedPoint& p, const PaperCurves& turning, std::vector<Point2D>& at) {
            at.clear();
            addMovedPlaces(v, p, turning, at);
            reserve(size() + at.size());
            for (const Point2D& a : at) push_back({a, numberBox(v, a, p.text), std::nullopt});
        }
    };
    Moved& moved(size_t i) {
        if (!moved_[i]) moved_[i].emplace().add(v_, numbers_[i], turning_, scratch_);
        return *moved_[i];
    }
    const PaperCells::Range& cellsOf(Moved& m, size_t j) const {
        if (!m[j].cells) m[j].cells = cellsOf(m[j].box);
        return *m[j].cells;
    }
    // Whether number i's moved place j is clear of the curves.
    bool clear(size_t i, size_t j) {
        Moved& m = *moved_[i];
        if (m[j].crossed < 0) m[j].crossed = curves_.cross(m[j].box) ? 1 : 0;
        return m[j].crossed == 0;
    }
    // Whether it is clear of the curves and by its own point. In a crowd most places are too far
    // from their point to be by it, which the nearest points tell at once: the curves are asked
    // only of the others.
    bool fits(size_t i, size_t j) {
        Moved& m = *moved_[i];
        if (m[j].byOwn < 0 && points_.neighbourNearer(i, m[j].box)) m[j].byOwn = 0;
        if (m[j].byOwn == 0 || !clear(i, j)) return false;
        if (m[j].byOwn < 0) m[j].byOwn = points_.byOwnPoint(i, m[j].box) ? 1 : 0;
        return m[j].byOwn == 1;
    }
    // The numbers written (`kept`), their own rooms sorted into cells; whether each is clear at
    // its own place is asked anew.
    void write(const std::vector<size_t>& kept) {
        ++writing_;
        for (size_t i : kept)
            grid_.cells(ownCells_[i], [&](size_t c) {
                if (cellWriting_[c] != writing_) writtenByCell_[c].clear(), cellWriting_[c] = writing_;
                writtenByCell_[c].push_back(i);
            });
    }
    // The numbers written whose own rooms the cell holds.
    const std::vector<size_t>& writtenIn(size_t c) const {
        static const std::vector<size_t> none;
        return cellWriting_[c] == writing_ ? writtenByCell_[c] : none;
    }
    // Whether a number written stands clear at its own place: of its curve, and of every other
    // number written at its own place. A number the curves run through at its own place is never
    // clear there, whatever it overlaps.
    bool clearAtOwnPlace(size_t i) {
        if (settled_[i]) return true;
        if (clearAsked_[i] == writing_) return clearOwn_[i] != 0;
        bool overlapped = unfit_[i];
        if (!overlapped)
            grid_.cells(ownCells_[i], [&](size_t c) {
                if (overlapped) return;
                const std::vector<size_t>& settledHere = settledByCell_[c];
                for (const std::vector<size_t>* list : {&writtenIn(c), &settledHere})
                    for (size_t j : *list)
                        if (j != i && own_[i].crowds(own_[j])) {
                            overlapped = true;
                            return;
                        }
            });
        clearAsked_[i] = writing_;
        clearOwn_[i] = overlapped ? 0 : 1;
        return !overlapped;
    }
    // Whether a number written and clear at its own place stands there in the box's way.
    bool clearOwnUnder(const NumberBox& box, const PaperCells::Range& cells) {
        bool found = false;
        grid_.cells(cells, [&](size_t c) {
            if (found) return;
            for (size_t j : settledByCell_[c])
                if (own_[j].crowds(box)) {
                    found = true;
                    return;
                }
            for (size_t j : writtenIn(c))
                if (own_[j].crowds(box) && clearAtOwnPlace(j)) {
                    found = true;
                    return;
                }
        });
        return found;
    }
    void clearTaken() {
        for (const PaperCells::Range& cells : takenCells_) grid_.cells(cells, [&](size_t c) { takenByCell_[c].clear(); });
        taken_.clear();
        takenCells_.clear();
    }
    void take(const NumberBox& box, const PaperCells::Range& cells) {
        grid_.cells(cells, [&](size_t c) { takenByCell_[c].push_back(taken_.size()); });
        taken_.push_back(box);
        takenCells_.push_back(cells);
    }
    // A number placed whose room the box (covering `cells`) overlaps; kNone when it overlaps none.
    size_t takenUnder(const NumberBox& box, const PaperCells::Range& cells) const {
        size_t found = kNone;
        grid_.cells(cells, [&](size_t c) {
            if (found != kNone) return;
            for (size_t t : takenByCell_[c])
                if (taken_[t].crowds(box)) {
                    found = t;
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
    const PaperCurves& curves_;
    const PaperCurves& turning_;
    const PaperPoints points_;
    PaperCells grid_;
    std::vector<NumberBox> own_;
    std::vector<PaperCells::Range> ownCells_;  // the cells each own room covers
    // Whether the curves run through a number at its own place; whether it cannot stay there
    // whatever the others do: crossed, or not plainly nearer its own point than any other.
    std::vector<bool> ownCrossed_, unfit_;
    // The numbers settled at their own places, their rooms sorted into cells.
    std::vector<char> settled_;
    std::vector<size_t> settledList_;
    std::vector<std::vector<size_t>> settledByCell_;
    // The numbers written in the way of thinning tried, their own rooms sorted into cells anew for
    // each way (a cell last written in an earlier way holds none): in a crowd each room overlaps a
    // hundred others, and the first found settles it.
    std::vector<std::vector<size_t>> writtenByCell_;
    std::vector<size_t> cellWriting_;
    std::vector<std::optional<Moved>> moved_;
    std::vector<Point2D> scratch_;
    // Whether each number is clear at its own place among those written, asked once a writing
    // (`clearAsked_` holds the writing it was asked in).
    size_t writing_ = 0;
    std::vector<size_t> clearAsked_;
    std::vector<char> clearOwn_;
    // The rooms taken by the numbers placed so far, sorted into cells; the cells are kept from one
    // try to the next and only emptied.
    static constexpr size_t kNone = static_cast<size_t>(-1);
    std::vector<NumberBox> taken_;
    std::vector<PaperCells::Range> takenCells_;
    std::vector<std::vector<size_t>> takenByCell_;
    std::vector<size_t> inTheWay_;
};

}  // namespace

namespace {

// The corners of a text's room: from its start along the baseline, then over it.
std::array<Point2D, 4> textCorners(const View& v, Point2D at, const std::wstring& text) {
    const Point2D far{at.x + v.paper(kNumberDigit * static_cast<double>(text.size())), at.y + v.paper(kNumberHeight)};
    return {at, Point2D{far.x, at.y}, far, Point2D{at.x, far.y}};
}

}  // namespace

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

std::vector<std::optional<Point2D>> clearNumberPlaces(const View& v, const std::vector<NumberedPoint>& numbers,
                                                      const std::vector<std::vector<Point2D>>& curves,
                                                      const std::vector<std::pair<Point2D, Point2D>>& alsoClear) {
    std::vector<std::pair<Point2D, Point2D>> pieces;
    for (const auto& curve : curves)
        for (size_t i = 1; i < curve.size(); ++i)
            pieces.push_back({{curve[i - 1].x * v.m, curve[i - 1].y * v.m}, {curve[i].x * v.m, curve[i].y * v.m}});
    // A number moves off its curve square to it; the sizes' lines it keeps off as well.
    std::optional<PaperCurves> curvesOnly;
    if ((v.sizeLines && !v.sizeLines->empty()) || !alsoClear.empty()) {
        curvesOnly.emplace(pieces);
        if (v.sizeLines)
            for (const auto& [a, b] : *v.sizeLines) pieces.push_back({{a.x * v.m, a.y * v.m}, {b.x * v.m, b.y * v.m}});
        for (const auto& [a, b] : alsoClear) pieces.push_back({{a.x * v.m, a.y * v.m}, {b.x * v.m, b.y * v.m}});
    }
    const PaperCurves onPaper(std::move(pieces));
    const PaperCurves& turning = curvesOnly ? *curvesOnly : onPaper;
    // A number with no clear place near its point on either side of its curve (in a tight corner of
    // a pattern small on paper) is left out: written where it is, lines cross it, and such numbers
    // heap on one another.
    const size_t n = numbers.size();
    NumberRooms rooms(v, numbers, onPaper, turning);
    std::vector<size_t> roomy;
    std::vector<std::optional<Point2D>> places(n);
    for (size_t i = 0; i < n; ++i)
        if (rooms.placeable(i)) roomy.push_back(i);
    // A way of placing that leaves out none is the best there is, and the first such way is the one
    // taken: so each way is first walked only until it leaves a number out. Only where every way
    // leaves some out are they walked again to the end, to keep the first that leaves out fewest.
    std::vector<Placing> shifted, result;
    if (rooms.place(roomy, shifted, 1) == 0) {
        result = rooms.written(roomy, shifted);
    } else {
        // Crowded: of the numbers not clear at their places, the first, the last and every k-th,
        // k the smallest that leaves every one of them a clear place.
        const std::vector<char> clear = rooms.clearAtOwnPlaces(roomy);
        // Each number's position among its curve's, and how many its curve has.
        const size_t m = roomy.size();
        std::vector<size_t> nth(m), of(m);
        std::map<int, size_t> counts;
        for (size_t r = 0; r < m; ++r) nth[r] = counts[numbers[roomy[r]].curve]++;
        for (size_t r = 0; r < m; ++r) of[r] = counts[numbers[roomy[r]].curve];
        // The numbers clear at their own places stay there in every way; of the others, those every
        // way keeps, and each curve's numbers in order: a way keeping every k-th picks only those it
        // keeps (a hundred ways are tried on two thousand numbers).
        std::vector<size_t> settled, always;
        std::map<int, std::vector<size_t>> ofCurve;
        size_t longest = 0;
        for (size_t r = 0; r < m; ++r) {
            if (clear[r]) settled.push_back(roomy[r]);
            else if (nth[r] == 0 || nth[r] + 1 == of[r]) always.push_back(r);
            std::vector<size_t>& positions = ofCurve[numbers[roomy[r]].curve];
            positions.push_back(r);
            longest = std::max(longest, positions.size());
        }
        rooms.settle(settled);
        std::vector<size_t> kept, picked, unsettled;
        for (size_t r = 0; r < m; ++r)
            if (!clear[r]) unsettled.push_back(roomy[r]);
        auto keepEvery = [&](size_t k) {
            picked = always;
            for (const auto& [curve, positions] : ofCurve)
                for (size_t q = 0; q < positions.size(); q += k)
                    if (!clear[positions[q]]) picked.push_back(positions[q]);
            std::sort(picked.begin(), picked.end());
            picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
            kept.clear();
            for (size_t r : picked) kept.push_back(roomy[r]);
        };
        // Past the longest curve's count every way keeps each curve's first number only: the same
        // way, tried once.
        const size_t lastWay = std::min(m, std::max<size_t>(2, longest));
        bool noneLeftOut = false;
        for (size_t k = 2; k <= lastWay && !noneLeftOut; ++k) {
            keepEvery(k);
            if (rooms.place(kept, shifted, 1) == 0) noneLeftOut = true, result = rooms.written(kept, shifted);
        }
        if (!noneLeftOut) {
            std::vector<size_t> fewestKept = unsettled;
            std::vector<Placing> fewestShifted;
            size_t fewest = rooms.place(unsettled, fewestShifted);
            for (size_t k = 2; k <= lastWay; ++k) {
                keepEvery(k);
                if (const size_t dropped = rooms.place(kept, shifted, fewest); dropped < fewest)
                    fewest = dropped, fewestKept = kept, fewestShifted = shifted;
            }
            result = rooms.written(fewestKept, fewestShifted);
        }
    }
    if (result.size() < n) {
        std::vector<char> written(n, 0);
        for (const Placing& p : result) written[p.number] = 1;
        std::vector<size_t> rest;
        for (size_t i : roomy)
            if (!written[i]) rest.push_back(i);
        if (!rest.empty()) rooms.fill(result, rest);
    }
    for (const Placing& p : result) places[p.number] = p.at;
    return places;
}

}  // namespace drawing
