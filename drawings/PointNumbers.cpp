// Point numbers kept clear of each other and of their curve; see PointNumbers.h.
#include "drawings/PointNumbers.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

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

struct NumberBox {
    double x0, y0, x1, y1;
    bool overlaps(const NumberBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// The room a number's letters take on paper with `clearance` round it, the text starting at `at`
// (view). A number at its own place needs only to stand clear; one moved keeps the clearance.
NumberBox numberBox(const View& v, Point2D at, const std::wstring& text, double clearance = kNumberClearance) {
    const double x = at.x * v.m, y = at.y * v.m;
    const double w = kNumberDigit * static_cast<double>(text.size());
    return {x - clearance, y - clearance, x + w + clearance, y + kNumberHeight + clearance};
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

// Boxes and pieces on paper sorted into square cells, so that a box is tested only against what stands in the
// cells it covers: a table of a thousand points is a thousand numbers looking for room beside a curve of
// thousands of pieces.
class PaperCells {
public:
    static constexpr double kCell = 5.0;
    template <typename Visit>
    void cells(double x0, double y0, double x1, double y1, Visit&& visit) const {
        const long long i0 = cell(x0), i1 = cell(x1), j0 = cell(y0), j1 = cell(y1);
        for (long long i = i0; i <= i1; ++i)
            for (long long j = j0; j <= j1; ++j) visit((i << 32) ^ (j & 0xffffffff));
    }
    static long long cell(double v) { return static_cast<long long>(std::floor(v / kCell)); }
};

// The curves on paper, sorted into cells.
struct PaperCurves {
    std::vector<std::pair<Point2D, Point2D>> pieces;
    std::unordered_map<long long, std::vector<size_t>> byCell;
    PaperCells grid;

    void add(Point2D a, Point2D b) {
        const size_t index = pieces.size();
        pieces.push_back({a, b});
        grid.cells(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y),
                   [&](long long key) { byCell[key].push_back(index); });
    }
    bool cross(const NumberBox& box) const {
        bool crossed = false;
        grid.cells(box.x0, box.y0, box.x1, box.y1, [&](long long key) {
            if (crossed) return;
            const auto it = byCell.find(key);
            if (it == byCell.end()) return;
            for (size_t i : it->second)
                if (pieceCrosses(pieces[i].first, pieces[i].second, box)) {
                    crossed = true;
                    return;
                }
        });
        return crossed;
    }
    // The unit normal of the curve nearest to `p` (paper), turned to the side of `towards`.
    Point2D normalAt(Point2D p, Point2D towards) const {
        double best = 1e300;
        Point2D t{0, 0};
        grid.cells(p.x, p.y, p.x, p.y, [&](long long key) {
            const auto it = byCell.find(key);
            if (it == byCell.end()) return;
            for (size_t i : it->second) {
                const auto& [a, b] = pieces[i];
                const double d = std::hypot((a.x + b.x) / 2 - p.x, (a.y + b.y) / 2 - p.y);
                if (d < best && (a.x != b.x || a.y != b.y)) best = d, t = {b.x - a.x, b.y - a.y};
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
};

// Whether each number written stands clear at its own place: of its curve, and of every other number written
// at its own place.
std::vector<bool> clearAtOwnPlaces(const std::vector<NumberBox>& own, const std::vector<bool>& kept,
                                   const PaperCurves& curves) {
    const size_t n = own.size();
    PaperCells grid;
    std::unordered_map<long long, std::vector<size_t>> byCell;
    for (size_t i = 0; i < n; ++i)
        if (kept[i])
            grid.cells(own[i].x0, own[i].y0, own[i].x1, own[i].y1, [&](long long key) { byCell[key].push_back(i); });
    std::vector<bool> clear(n, false);
    for (size_t i = 0; i < n; ++i) {
        if (!kept[i]) continue;
        clear[i] = !curves.cross(own[i]);
        grid.cells(own[i].x0, own[i].y0, own[i].x1, own[i].y1, [&](long long key) {
            for (size_t j : byCell[key])
                if (j != i && own[i].overlaps(own[j])) clear[i] = false;
        });
    }
    return clear;
}

// The places a number not clear at its own may take, nearest first: moved off the curve along its
// normal by 0, 1, 2 ... mm, at each distance the text starting at the place, centred on it, or
// ending at it (where the curve turns towards the text's far end).
std::vector<Point2D> movedPlaces(const View& v, const NumberedPoint& p, const PaperCurves& curves) {
    const Point2D onPaper{p.point.x * v.m, p.point.y * v.m};
    const Point2D normal = curves.normalAt(onPaper, {(p.at.x - p.point.x) * v.m, (p.at.y - p.point.y) * v.m});
    const double w = kNumberDigit * static_cast<double>(p.text.size());
    std::vector<Point2D> places;
    for (double d = 0.0; d <= kNumberMoveMost + 1e-9; d += kNumberMoveStep)
        for (double shift : {0.0, -w / 2.0, -w})
            places.push_back({p.at.x + v.paper(d * normal.x + shift), p.at.y + v.paper(d * normal.y)});
    return places;
}

// Where each number goes among those written (`kept`): numbers clear at their own places first,
// where they stay; then each of the others at the first of its moved places clear of the curves
// and of the numbers placed. `dropped` counts those that found none and are left out.
std::vector<std::optional<Point2D>> placeKept(const View& v, const std::vector<NumberedPoint>& numbers,
                                              const std::vector<bool>& kept, const PaperCurves& curves,
                                              size_t& dropped) {
    const size_t n = numbers.size();
    std::vector<NumberBox> own(n);
    for (size_t i = 0; i < n; ++i) own[i] = numberBox(v, numbers[i].at, numbers[i].text, 0.0);
    const std::vector<bool> clear = clearAtOwnPlaces(own, kept, curves);
    std::vector<std::optional<Point2D>> places(n);
    PaperCells grid;
    std::vector<NumberBox> taken;
    std::unordered_map<long long, std::vector<size_t>> takenByCell;
    auto take = [&](const NumberBox& box) {
        grid.cells(box.x0, box.y0, box.x1, box.y1, [&](long long key) { takenByCell[key].push_back(taken.size()); });
        taken.push_back(box);
    };
    auto roomFor = [&](const NumberBox& box) {
        bool clearOfAll = true;
        grid.cells(box.x0, box.y0, box.x1, box.y1, [&](long long key) {
            const auto it = takenByCell.find(key);
            if (!clearOfAll || it == takenByCell.end()) return;
            for (size_t t : it->second)
                if (taken[t].overlaps(box)) clearOfAll = false;
        });
        return clearOfAll;
    };
    for (size_t i = 0; i < n; ++i)
        if (clear[i]) places[i] = numbers[i].at, take(own[i]);
    dropped = 0;
    for (size_t i = 0; i < n; ++i) {
        if (!kept[i] || clear[i]) continue;
        for (const Point2D& at : movedPlaces(v, numbers[i], curves)) {
            const NumberBox box = numberBox(v, at, numbers[i].text);
            if (curves.cross(box) || !roomFor(box)) continue;
            places[i] = at;
            take(box);
            break;
        }
        if (!places[i]) ++dropped;
    }
    return places;
}

// Whether a number has any place clear of the curves, the other numbers aside.
bool placeable(const View& v, const NumberedPoint& p, const PaperCurves& curves) {
    if (!curves.cross(numberBox(v, p.at, p.text, 0.0))) return true;
    for (const Point2D& at : movedPlaces(v, p, curves))
        if (!curves.cross(numberBox(v, at, p.text))) return true;
    return false;
}

}  // namespace

std::vector<std::vector<Point2D>> textRoom(const View& v, Point2D at, const std::wstring& text) {
    const Point2D far{at.x + v.paper(kNumberDigit * static_cast<double>(text.size())), at.y + v.paper(kNumberHeight)};
    const Point2D a = at, b{far.x, at.y}, c = far, d{at.x, far.y};
    return {{a, b, c, d, a}, {a, c}, {b, d}};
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
                                                      const std::vector<std::vector<Point2D>>& curves) {
    PaperCurves onPaper;
    for (const auto& curve : curves)
        for (size_t i = 1; i < curve.size(); ++i)
            onPaper.add({curve[i - 1].x * v.m, curve[i - 1].y * v.m}, {curve[i].x * v.m, curve[i].y * v.m});
    // A number with no clear place near its point at all (in a tight corner of the pattern) stays
    // at its own place and is not counted against the others.
    const size_t n = numbers.size();
    std::vector<bool> roomy(n);
    for (size_t i = 0; i < n; ++i) roomy[i] = placeable(v, numbers[i], onPaper);
    std::vector<NumberedPoint> placeables;
    std::vector<size_t> index;
    for (size_t i = 0; i < n; ++i)
        if (roomy[i]) placeables.push_back(numbers[i]), index.push_back(i);
    std::vector<std::optional<Point2D>> places(n);
    for (size_t i = 0; i < n; ++i)
        if (!roomy[i]) places[i] = numbers[i].at;
    const size_t m = placeables.size();
    size_t dropped = 0;
    std::vector<bool> keep(m, true);
    auto result = placeKept(v, placeables, keep, onPaper, dropped);
    if (dropped > 0) {
        // Crowded: of the numbers not clear at their places, the first, the last and every k-th,
        // k the smallest that leaves every one of them a clear place.
        std::vector<NumberBox> own(m);
        for (size_t i = 0; i < m; ++i) own[i] = numberBox(v, placeables[i].at, placeables[i].text, 0.0);
        const std::vector<bool> clear = clearAtOwnPlaces(own, keep, onPaper);
        // Each number's position among its curve's, and how many its curve has.
        std::vector<size_t> nth(m), of(m);
        std::map<int, size_t> counts;
        for (size_t i = 0; i < m; ++i) nth[i] = counts[placeables[i].curve]++;
        for (size_t i = 0; i < m; ++i) of[i] = counts[placeables[i].curve];
        size_t fewest = dropped;
        for (size_t k = 2; k <= m && fewest > 0; ++k) {
            for (size_t i = 0; i < m; ++i) keep[i] = clear[i] || nth[i] == 0 || nth[i] + 1 == of[i] || nth[i] % k == 0;
            auto thinned = placeKept(v, placeables, keep, onPaper, dropped);
            if (dropped < fewest) fewest = dropped, result = std::move(thinned);
        }
    }
    for (size_t i = 0; i < m; ++i) places[index[i]] = result[i];
    return places;
}

}  // namespace drawing
