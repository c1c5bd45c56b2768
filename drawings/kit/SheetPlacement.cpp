// The placement of a drawing's tables on its sheet; see SheetPlacement.h.
#include "drawings/kit/SheetPlacement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "core/Scale.h"
#include "core/TextHelpers.h"
#include "drawings/kit/CoordinateTable.h"
#include "drawings/kit/DrawingDocumentServices.h"

namespace drawing {

namespace {

constexpr double kTouch = PaperBox::kTouch;

}  // namespace

PaperBox onPaper(Point2D origin, double m, const PaperBox& b) {
    return {origin.x + b.x0 * m, origin.y + b.y0 * m, origin.x + b.x1 * m, origin.y + b.y1 * m};
}

PaperBox boxOf(const geometry::Outline& outline) {
    const geometry::Bounds b = geometry::boundsOf(outline);
    return {b.xmin, b.ymin, b.xmax, b.ymax};
}

std::vector<PaperBox> viewBoxes(const ViewsLayout& layout, const ViewsBlock& block, const PaperBox& development) {
    const double m = layout.m;
    return {onPaper(layout.main, m, {0.0, 0.0, block.mainWidth, block.mainHeight}),
            onPaper(layout.top, m, {0.0, 0.0, block.mainWidth, block.topHeight}),
            onPaper(layout.development, m, development)};
}

PaperBox withDimensions(const PaperBox& v, const DimensionReach& reach) {
    constexpr double firstRow = 15.0;
    auto past = [](double out) { return std::max(0.0, out - firstRow); };
    return {v.x0 - past(reach.left), v.y0 - past(reach.below), v.x1 + past(reach.right), v.y1 + past(reach.above)};
}

PaperBox textRoom(const PaperBox& view, double clearance) {
    PaperBox room = view.grown(clearance);
    room.y1 += kCaptionRoom;
    return room;
}

SheetField sheetField(double Ws, double Hs) {
    // The title block's left edge stands 190 mm from the sheet's right edge, the notes over it up to
    // 90 mm from the bottom one.
    SheetField f;
    f.Ws = Ws;
    f.Hs = Hs;
    f.frame = {20.0, 5.0, Ws - 5.0, Hs - 5.0};
    f.titleBlock = {Ws - 190.0, 5.0, Ws - 5.0, 60.0};
    f.notes = {Ws - 190.0, 5.0, Ws - 5.0, 90.0};
    f.roughness = {Ws - 60.0, Hs - 20.0, Ws - 5.0, Hs - 5.0};
    f.fixed = {f.notes, f.roughness};
    return f;
}

bool textsInside(const SheetField& field, const std::vector<PaperBox>& views, double dy, bool notesToo) {
    const PaperBox& below = notesToo ? field.notes : field.titleBlock;
    return std::all_of(views.begin(), views.end(), [&](PaperBox v) {
        v.y0 += dy;
        v.y1 += dy;
        const PaperBox room = textRoom(v);
        return room.inside(field.frame) && !room.overlaps(below) && !room.overlaps(field.roughness);
    });
}

namespace {

// Beyond the slack of the overlap test and the rounding of sheet millimetres.
constexpr double kSpare = 1e-6;
// Between two tables one over another.
constexpr double kApart = kTableClearance - kSpare;

// Tables wider than half the frame cannot stand side by side, nor beside anything lying across the
// middle of the frame that each of them covers wherever it stands: one over another, they need
// bands of the sheet's height to themselves. Whether the bands the things taken leave free can
// hold them is a quick answer ahead of the search: it never turns down a sheet on which the search
// finds places (a micrometre to spare), and it tells nothing of narrower tables.
struct WideTables {
    long count = 0;
    double lowest = 0.0, highest = 0.0, needed = 0.0;
    double from = 0.0, to = 0.0;  // what every one of them covers wherever it stands in the field

    // Whether a taken box lies across that.
    bool across(const PaperBox& t) const { return t.x0 < to - kSpare && from + kSpare < t.x1; }

    // `spans`: the lower and upper edges of the taken boxes across, in any order (sorted here);
    // [bottom, top] the field's.
    bool mayHold(double bottom, double top, std::vector<std::pair<double, double>>& spans) const {
        if (count == 0) return true;
        std::sort(spans.begin(), spans.end());
        double free = 0.0, longest = 0.0, at = bottom;
        long fits = 0;
        auto band = [&](double end) {
            const double length = std::min(end, top) - at;
            if (length + kSpare < lowest) return;
            free += length + kApart;
            longest = std::max(longest, length);
            fits += static_cast<long>(std::floor((length + kApart + kSpare) / (lowest + kApart)));
        };
        for (const auto& [y0, y1] : spans) {
            band(y0);
            at = std::max(at, y1);
        }
        band(top);
        const double spare = kSpare * static_cast<double>(count + static_cast<long>(spans.size()) + 1);
        return highest <= longest + kSpare && needed <= free + spare && fits >= count;
    }
};

// The taken boxes a table of width w at x would meet across, ordered by their lower edges, with
// the highest upper edge of each one and all below it: a table's top at y meets one of them
// exactly when some box starting below y - kTouch ends above y - h + kTouch, so the test of a
// place in this column is one search, and it answers as PaperBox::overlaps would, to the bit.
class Column {
public:
    void gather(double x0, double x1, const std::vector<PaperBox>& taken) {
        spans_.clear();
        for (const PaperBox& t : taken)
            if (t.x0 < x1 - kTouch && x0 < t.x1 - kTouch) spans_.push_back({t.y0, t.y1 - kTouch});
        std::sort(spans_.begin(), spans_.end());
        for (size_t i = 1; i < spans_.size(); ++i) spans_[i].second = std::max(spans_[i].second, spans_[i - 1].second);
    }
    // Whether a box overlaps one of them: its top less kTouch and its bottom as PaperBox works them out.
    bool meets(double topLessTouch, double bottom) const {
        const auto after = std::lower_bound(spans_.begin(), spans_.end(), topLessTouch,
                                            [](const std::pair<double, double>& s, double v) { return s.first < v; });
        return after != spans_.begin() && std::prev(after)->second > bottom;
    }

private:
    std::vector<std::pair<double, double>> spans_;  // lower edge, highest upper edge so far less kTouch
};

// Steps 1 and 2 of the rule, one search after another on the same sheet: what one search needs is
// kept between them.
class Placer {
public:
    explicit Placer(const SheetField& field) : field_(field.frame.grown(-kTableClearance)) {
        for (const PaperBox& b : field.fixed) fixed_.push_back(b.grown(kTableClearance));
    }

    // The tables to place from now on; their sizes stay, the places wanted move with the views.
    void size(const std::vector<WantedBox>& boxes) {
        // For each table, the wide ones from it to the last.
        wide_.assign(boxes.size() + 1, WideTables{});
        double narrowest = std::numeric_limits<double>::infinity();
        for (size_t n = boxes.size(); n-- > 0;) {
            WideTables w = wide_[n + 1];
            const WantedBox& b = boxes[n];
            if (2.0 * b.width > field_.width() + kSpare) {
                w.lowest = w.count == 0 ? b.height : std::min(w.lowest, b.height);
                w.highest = w.count == 0 ? b.height : std::max(w.highest, b.height);
                w.needed += b.height + kApart;
                ++w.count;
                narrowest = std::min(narrowest, b.width);
                w.from = field_.x1 - narrowest;
                w.to = field_.x0 + narrowest;
            }
            wide_[n] = w;
        }
    }

    // The views at a scale, before their moves are tried: the spans across the wide tables that
    // stay put (the fixed boxes') and those that move with the views, none clipped to the field.
    void stand(const std::vector<PaperBox>& views) {
        const WideTables& wide = wide_.front();
        fixedSpans_.clear();
        viewSpans_.clear();
        for (const PaperBox& t : fixed_)
            if (wide.across(t)) fixedSpans_.push_back({t.y0, t.y1});
        for (const PaperBox& v : views)
            if (const PaperBox t = v.grown(kViewClearance); wide.across(t)) viewSpans_.push_back({t.y0, t.y1});
    }

    // For each move (`moves` from the lowest up), whether `mayHold` might let the wide tables
    // stand beside the views so moved: false only where it cannot. A range of moves is ruled out
    // at once when even the room every move of it leaves free cannot hold the tables, and halved
    // while it might.
    std::vector<bool> worthTrying(const std::vector<double>& moves) {
        const long count = wide_.front().count;
        std::vector<bool> worth(moves.size(), count == 0);
        auto rule = [&](auto& self, size_t from, size_t to) -> void {
            if (mostHeld(moves[from], moves[to - 1]) < count) return;
            if (to - from <= kFewMoves) {
                std::fill(worth.begin() + static_cast<std::ptrdiff_t>(from), worth.begin() + static_cast<std::ptrdiff_t>(to), true);
                return;
            }
            const size_t half = from + (to - from) / 2;
            self(self, from, half);
            self(self, half, to);
        };
        if (count > 0 && !moves.empty()) rule(rule, 0, moves.size());
        return worth;
    }

    // Whether the wide tables may all stand beside the views moved up by dy (before any is placed).
    bool mayHold(const std::vector<PaperBox>& views, double dy) {
        const WideTables& wide = wide_.front();
        if (wide.count == 0) return true;
        spans_.clear();
        for (const PaperBox& t : fixed_)
            if (wide.across(t)) spans_.push_back({t.y0, t.y1});
        for (const PaperBox& v : views) {
            PaperBox moved = v;
            moved.y0 += dy;
            moved.y1 += dy;
            if (const PaperBox t = moved.grown(kViewClearance); wide.across(t)) spans_.push_back({t.y0, t.y1});
        }
        return wide.mayHold(field_.y0, field_.y1, spans_);
    }

    // The places of `boxes` (as last sized) beside `views`; with `dy`, the views moved up by it
    // and each table wanted that much higher.
    bool place(const std::vector<PaperBox>& views, const std::vector<WantedBox>& boxes, std::optional<double> dy) {
        taken_ = fixed_;
        for (const PaperBox& view : views) {
            PaperBox v = view;
            if (dy) {
                v.y0 += *dy;
                v.y1 += *dy;
            }
            taken_.push_back(v.grown(kViewClearance));
        }
        placed_.clear();
        for (size_t n = 0; n < boxes.size(); ++n) {
            // The wide tables still to come cannot stand in the bands left: no place for all of them.
            const WideTables& wide = wide_[n];
            if (wide.count > 0) {
                spans_.clear();
                for (const PaperBox& t : taken_)
                    if (wide.across(t)) spans_.push_back({t.y0, t.y1});
                if (!wide.mayHold(field_.y0, field_.y1, spans_)) return false;
            }
            WantedBox want = boxes[n];
            if (dy) want.topLeft.y += *dy;
            if (want.afterPrevious && !placed_.empty())
                want.topLeft = {placed_.back().x + want.afterPrevious->x, placed_.back().y + want.afterPrevious->y};
            const std::optional<Point2D> at = nearest(want);
            if (!at) return false;
            placed_.push_back(*at);
            taken_.push_back(boxAt(want, at->x, at->y).grown(kTableClearance));
        }
        return true;
    }

    const std::vector<Point2D>& placed() const { return placed_; }

private:
    // Moves tried one by one once a range of them might hold the wide tables.
    static constexpr size_t kFewMoves = 4;

    // How many of the wide tables the bands beside the views could hold at most, at any move
    // between `lo` and `hi` (lo <= hi): never fewer than `WideTables::mayHold` counts at one of
    // them. At every such move each view's span covers its core, the part it keeps whatever the
    // move; so each band counted at a move lies in one gap left between the fixed spans and the
    // cores. The bands in a gap are parted by spans at least as long as the tables' clearance, so
    // together, each with its clearance, they take no more than the gap and one clearance: as many
    // tables as that length holds. kSpare off each core and onto each gap covers the rounding of
    // the moved edges.
    long mostHeld(double lo, double hi) {
        const WideTables& wide = wide_.front();
        double shortest = std::numeric_limits<double>::infinity();
        cover_ = fixedSpans_;
        for (const auto& [y0, y1] : fixedSpans_) shortest = std::min(shortest, y1 - y0);
        for (const auto& [y0, y1] : viewSpans_) {
            shortest = std::min(shortest, y1 - y0);
            if (y0 + hi + kSpare < y1 + lo - kSpare) cover_.push_back({y0 + hi + kSpare, y1 + lo - kSpare});
        }
        // Spans shorter than that may part bands more closely than the count above allows for.
        if (shortest < kApart + 2.0 * kSpare) return wide.count;
        std::sort(cover_.begin(), cover_.end());
        long most = 0;
        double at = field_.y0;
        auto gap = [&](double end) {
            const double length = std::min(end, field_.y1) - at;
            if (length > 0.0)
                most += static_cast<long>(std::floor((length + kApart + 2.0 * kSpare) / (wide.lowest + kApart)));
        };
        for (const auto& [y0, y1] : cover_) {
            gap(y0);
            at = std::max(at, y1);
        }
        gap(field_.y1);
        return most;
    }

    static PaperBox boxAt(const WantedBox& want, double x, double y) {
        return {x, y - want.height, x + want.width, y};
    }

    // The nearest clear place for a table, the first in the lists' order on a tie.
    std::optional<Point2D> nearest(const WantedBox& want) {
        const double w = want.width;
        // The nearest clear place has each coordinate either the wanted one or one that brings an
        // edge of the table against an edge of the field or of something taken.
        xs_.assign({want.topLeft.x, field_.x0, field_.x1 - w});
        ys_.assign({want.topLeft.y, field_.y1, field_.y0 + want.height});
        for (const PaperBox& t : taken_) {
            xs_.insert(xs_.end(), {t.x1, t.x0 - w});
            ys_.insert(ys_.end(), {t.y0, t.y1 + want.height});
        }
        auto columnInField = [&](double x) {
            const PaperBox b = boxAt(want, x, 0.0);
            return b.x0 >= field_.x0 - kTouch && b.x1 <= field_.x1 + kTouch;
        };
        auto clearAt = [&](double y) {
            const PaperBox b = boxAt(want, 0.0, y);
            return b.y0 >= field_.y0 - kTouch && b.y1 <= field_.y1 + kTouch && !column_.meets(b.y1 - kTouch, b.y0);
        };
        // Where it is wanted, when clear: nothing is nearer, and it is first in the lists.
        if (columnInField(xs_[0])) {
            column_.gather(xs_[0], boxAt(want, xs_[0], 0.0).x1, taken_);
            if (clearAt(ys_[0])) return Point2D{xs_[0], ys_[0]};
        }
        // Else columns and levels nearest first: none farther along either than the nearest clear
        // place found so far can be nearer (a little spared for the distance's rounding).
        auto byDistance = [](std::vector<size_t>& order, const std::vector<double>& at, double from) {
            order.resize(at.size());
            for (size_t i = 0; i < order.size(); ++i) order[i] = i;
            std::sort(order.begin(), order.end(),
                      [&](size_t a, size_t b) { return std::abs(at[a] - from) < std::abs(at[b] - from); });
        };
        byDistance(xOrder_, xs_, want.topLeft.x);
        byDistance(yOrder_, ys_, want.topLeft.y);
        std::optional<Point2D> best;
        double bestDistance = std::numeric_limits<double>::infinity();
        size_t bestIndex = 0;
        auto beyond = [&](double off) { return std::abs(off) > bestDistance * (1.0 + 1e-12); };
        for (size_t i : xOrder_) {
            const double x = xs_[i];
            if (beyond(x - want.topLeft.x)) break;
            if (!columnInField(x)) continue;
            column_.gather(x, boxAt(want, x, 0.0).x1, taken_);
            for (size_t j : yOrder_) {
                const double y = ys_[j];
                if (beyond(y - want.topLeft.y)) break;
                if (!clearAt(y)) continue;
                const double d = std::hypot(x - want.topLeft.x, y - want.topLeft.y);
                const size_t index = i * ys_.size() + j;
                if (d < bestDistance || (d == bestDistance && index < bestIndex)) {
                    best = Point2D{x, y};
                    bestDistance = d;
                    bestIndex = index;
                }
            }
        }
        return best;
    }

    PaperBox field_;
    std::vector<PaperBox> fixed_, taken_;
    std::vector<WideTables> wide_;
    std::vector<Point2D> placed_;
    std::vector<double> xs_, ys_;
    std::vector<size_t> xOrder_, yOrder_;
    std::vector<std::pair<double, double>> spans_, fixedSpans_, viewSpans_, cover_;
    Column column_;
};

}  // namespace

std::optional<std::vector<Point2D>> placeBoxes(double Ws, double Hs, const std::vector<PaperBox>& views,
                                               const std::vector<WantedBox>& boxes) {
    Placer placer(sheetField(Ws, Hs));
    placer.size(boxes);
    if (!placer.place(views, boxes, std::nullopt)) return std::nullopt;
    return placer.placed();
}

namespace {

// The standard scales, the smallest first.
const std::vector<double>& standardScales() {
    static const std::vector<double> all = [] {
        std::vector<double> scales;
        for (const stESKD_Scale& s : Scale(1.0, 1.0, 1.0, 1.0).Scales) scales.push_back(s.DblScale);
        return scales;
    }();
    return all;
}

}  // namespace

double nextSmallerScale(double m) {
    double smaller = m;
    for (double s : standardScales())
        if (s < m * (1.0 - 1e-9)) smaller = s;
    return smaller;
}

double nextLargerScale(double m) {
    for (double s : standardScales())
        if (s > m * (1.0 + 1e-9)) return s;
    return m;
}

double floorOf(double own) {
    double floor = own;
    for (double s = nextSmallerScale(own); s < floor && s >= own / 2.0 * (1.0 - 1e-9); s = nextSmallerScale(s)) floor = s;
    return floor;
}

namespace {

// Whether boxes, moved together, stand somewhere in the field clear of its fixed boxes. Boxes that
// stand anywhere slide left and down until one of them rests against the frame or a fixed box on
// either side: the move then brings an edge of one of them onto one of those edges.
bool standInField(const SheetField& field, const std::vector<PaperBox>& boxes) {
    std::vector<double> xs, ys;
    for (const PaperBox& b : boxes) {
        xs.push_back(field.frame.x0 - b.x0);
        ys.push_back(field.frame.y0 - b.y0);
        for (const PaperBox& f : field.fixed) xs.push_back(f.x1 - b.x0), ys.push_back(f.y1 - b.y0);
    }
    for (double dx : xs)
        for (double dy : ys)
            if (std::all_of(boxes.begin(), boxes.end(), [&](const PaperBox& b) {
                    const PaperBox moved{b.x0 + dx, b.y0 + dy, b.x1 + dx, b.y1 + dy};
                    return moved.inside(field.frame) && std::none_of(field.fixed.begin(), field.fixed.end(),
                                                                     [&](const PaperBox& f) { return moved.overlaps(f); });
                }))
                return true;
    return false;
}

// Alone, a view takes what it draws and a margin round it where its nearest sizes start, its
// caption over that: the own scale the sheet is read for, the views standing as their drawing lays
// them out wherever the field has room for each. Read as one block, the views take more: that
// reading, the one a draughtsman makes at a glance, gives the least scale they are ever drawn at.
constexpr double kAloneMargin = 10.0, kAloneCaption = 5.0;

// Whether the views at a scale, each with its margin, stand in the field together as their drawing
// lays them out; `asBlock`: the one block holding them does.
bool viewsStandAlone(const SheetField& field, const std::vector<PaperBox>& views, bool asBlock) {
    std::vector<PaperBox> rooms;
    for (const PaperBox& v : views) {
        PaperBox room = v.grown(kAloneMargin);
        room.y1 += kAloneCaption;
        if (asBlock && !rooms.empty()) {
            PaperBox& block = rooms.front();
            block = {std::min(block.x0, room.x0), std::min(block.y0, room.y0), std::max(block.x1, room.x1),
                     std::max(block.y1, room.y1)};
            continue;
        }
        rooms.push_back(room);
    }
    return standInField(field, rooms);
}

}  // namespace

double ownScale(const SheetField& field, const std::function<std::vector<PaperBox>(double m)>& views, bool asBlock) {
    // A larger scale only makes the block larger: the largest that stands is found by halving.
    const std::vector<double>& scales = standardScales();
    size_t low = 0, high = scales.size();  // scales[low] stands (or is the smallest), scales[high] does not
    if (!viewsStandAlone(field, views(scales.front()), asBlock)) return scales.front();
    while (high - low > 1) {
        const size_t mid = low + (high - low) / 2;
        if (viewsStandAlone(field, views(scales[mid]), asBlock))
            low = mid;
        else
            high = mid;
    }
    return scales[low];
}

namespace {

bool amongScales(const std::vector<double>& scales, double s) {
    return std::any_of(scales.begin(), scales.end(), [&](double t) { return std::abs(t - s) <= 1e-9 * s; });
}

}  // namespace

std::vector<double> scalesToTry(const SheetField& field, double m, double own, double roomy) {
    // Where the margins hold the views larger than the field does, judged by the room their boxes
    // reserve, the floor stays half the margins' scale: views drawn smaller than that were never
    // drawn, and the field's reading of boxes is no reason to start.
    const double floor = floorOf(std::max(own, m));
    // Read as one block the views take more of the field than each alone: half the scale that block
    // stands at (or m, where that is the larger) is the least a drawing the margins' rule drew is
    // taken at, so that it is not refused for a reading of the field that leaves its views a little less.
    const double least = floorOf(std::max(roomy, m));
    // On a sheet smaller than A3 the fixed margins take most of the field, and a scale they give at
    // the floor is their collapse, not a size the field chose: there the margins' scale is kept only
    // above the floor.
    std::vector<double> scales;
    auto tried = [&](double s) { return amongScales(scales, s); };
    // The margins' scale where it stands at or above the floor, and down to the floor while the
    // drawing fits none of them: the drawings the larger sheets have always made.
    if (field.smallerThanA3() ? m > floor * (1.0 + 1e-9) : m >= floor * (1.0 - 1e-9))
        for (double s = m; s >= floor * (1.0 - 1e-9); s = nextSmallerScale(s)) {
            scales.push_back(s);
            if (atSmallestScale(s)) break;
        }
    // Then the own scale down to the floor, the largest first, and the scales from m down to the least,
    // each taken the first time.
    const std::vector<double>& standard = standardScales();
    for (auto s = standard.rbegin(); s != standard.rend(); ++s)
        if (*s <= std::max(own, m) * (1.0 + 1e-9) && !tried(*s) &&
            (*s >= floor * (1.0 - 1e-9) || (*s <= m * (1.0 + 1e-9) && *s >= least * (1.0 - 1e-9))))
            scales.push_back(*s);
    return scales;
}

void addLargerScales(std::vector<double>& scales, double from, double own) {
    for (double s = nextLargerScale(from); s <= own * (1.0 + 1e-9) && s != from; s = nextLargerScale(s)) {
        if (!amongScales(scales, s)) scales.push_back(s);
        if (nextLargerScale(s) == s) break;
    }
}

std::vector<double> movesNearestFirst(double down, double up) {
    std::vector<double> moves{0.0};
    for (double step = 1.0; step < std::max(-down, up) + 1.0; step += 1.0) {
        if (step - 1.0 < -down) moves.push_back(-std::min(step, -down));
        if (step - 1.0 < up) moves.push_back(std::min(step, up));
    }
    return moves;
}

std::pair<double, double> horizontalRoom(const SheetField& field, const std::vector<PaperBox>& views) {
    double left = 0.0, right = 0.0;
    bool first = true;
    for (const PaperBox& view : views) {
        const PaperBox v = view.grown(kViewClearance);
        left = first ? field.frame.x0 - v.x0 : std::max(left, field.frame.x0 - v.x0);
        right = first ? field.frame.x1 - v.x1 : std::min(right, field.frame.x1 - v.x1);
        first = false;
    }
    return {std::min(left, 0.0), std::max(right, 0.0)};
}

std::vector<PaperBox> movedAside(std::vector<PaperBox> boxes, double dx) {
    for (PaperBox& b : boxes) b.x0 += dx, b.x1 += dx;
    return boxes;
}

namespace {

// The nearest move (dx, dy) of the views at which `holds(moved, dy)` says they stand: aside first
// (only where `aside`), the nearer move first, and at each up or down, the nearer first.
template <class Holds>
std::optional<std::pair<double, double>> firstMove(const SheetField& field, const std::vector<PaperBox>& views,
                                                   bool aside, const Holds& holds) {
    const auto [left, right] = aside ? horizontalRoom(field, views) : std::pair{0.0, 0.0};
    for (double dx : movesNearestFirst(left, right)) {
        const std::vector<PaperBox> moved = movedAside(views, dx);
        const auto [down, up] = verticalRoom(field, moved);
        for (double dy : movesNearestFirst(down, up))
            if (holds(moved, dy)) return std::pair{dx, dy};
    }
    return std::nullopt;
}

}  // namespace

double viewsAside(const SheetField& field, const std::vector<PaperBox>& views) {
    const auto move = firstMove(field, views, true, [&](const std::vector<PaperBox>& moved, double dy) {
        return textsInside(field, moved, dy, true);
    });
    return move ? move->first : 0.0;
}

std::pair<double, double> verticalRoom(const SheetField& sheet, const std::vector<PaperBox>& views) {
    const PaperBox& field = sheet.frame;
    const std::vector<PaperBox>& fixed = sheet.fixed;
    double down = 0.0, up = 0.0;
    bool first = true;
    for (const PaperBox& view : views) {
        const PaperBox v = view.grown(kViewClearance);
        double lo = field.y0 - v.y0, hi = field.y1 - v.y1;
        for (const PaperBox& f : fixed) {
            if (v.x1 <= f.x0 || f.x1 <= v.x0) continue;
            if (v.y0 + v.y1 > f.y0 + f.y1)
                lo = std::max(lo, f.y1 - v.y0);
            else
                hi = std::min(hi, f.y0 - v.y1);
        }
        down = first ? lo : std::max(down, lo);
        up = first ? hi : std::min(up, hi);
        first = false;
    }
    return {std::min(down, 0.0), std::max(up, 0.0)};
}


ScalePlan planScale(double Ws, double Hs, double m, const std::function<std::vector<PaperBox>(double m)>& views,
                    const std::function<std::vector<WantedBox>(double m)>& boxes, bool mayMove, double smallest) {
    // Tables that find no place gain nothing from smaller views: they stay at their own scale,
    // readable, and each table keeps the place its drawing wants.
    const double own = m;
    // The tables wanted at the views' own scale, asked of the builder once (it wants the same at
    // the same scale): on the sheet without views, at that scale and where none places them.
    const std::vector<WantedBox> ownBoxes = boxes(own);
    auto unplaced = [&] {
        ScalePlan plan{own, {}, 0.0, false};
        for (const WantedBox& w : ownBoxes) plan.boxes.push_back(w.topLeft);
        return plan;
    };
    // One placer for every search here: each search sets anew all it keeps.
    const SheetField field = sheetField(Ws, Hs);
    Placer placer(field);
    // No place even on a sheet without views (wider or taller than the frame holds): no smaller
    // scale would give one.
    placer.size(ownBoxes);
    if (!placer.place({}, ownBoxes, std::nullopt)) return unplaced();
    std::vector<WantedBox> atSmaller;
    for (;;) {
        const std::vector<PaperBox> drawn = views(m);
        if (m != own) atSmaller = boxes(m);
        const std::vector<WantedBox>& wanted = m == own ? ownBoxes : atSmaller;
        // The views where the builder puts them, then moved down or up by whole millimetres as far
        // as they may go, the smaller move first (down first on a tie). From the lowest up: `downs`
        // moves down, then none, then the moves up.
        const auto [down, up] = mayMove ? verticalRoom(field, drawn) : std::pair{0.0, 0.0};
        std::vector<double> moves, ups;
        for (double step = 1.0; step < std::max(-down, up) + 1.0; step += 1.0) {
            if (step - 1.0 < -down) moves.push_back(-std::min(step, -down));
            if (step - 1.0 < up) ups.push_back(std::min(step, up));
        }
        const size_t downs = moves.size();
        std::reverse(moves.begin(), moves.end());
        moves.push_back(0.0);
        moves.insert(moves.end(), ups.begin(), ups.end());
        placer.size(wanted);
        placer.stand(drawn);
        // Moves after which the wide tables cannot all stand in the bands left are not searched;
        // whole ranges of such moves are told at once.
        const std::vector<bool> worth = placer.worthTrying(moves);
        auto tried = [&](size_t k) {
            return worth[k] && placer.mayHold(drawn, moves[k]) && placer.place(drawn, wanted, moves[k]);
        };
        if (tried(downs)) return {m, placer.placed(), 0.0, true};
        for (size_t step = 1; step <= std::max(downs, moves.size() - 1 - downs); ++step) {
            if (step <= downs && tried(downs - step)) return {m, placer.placed(), moves[downs - step], true};
            if (downs + step < moves.size() && tried(downs + step)) return {m, placer.placed(), moves[downs + step], true};
        }
        const double smaller = nextSmallerScale(m);
        if (smaller == m || smaller < smallest) return unplaced();
        m = smaller;
    }
}

bool atSmallestScale(double m) { return nextSmallerScale(m) == m; }

namespace {

// The tallest height's figure along a pattern `height` mm tall, as long on paper: its whole
// millimetres, two decimals and the cut mark ("605.17*").
double heightFigure(double height) {
    int digits = 1;
    for (double h = height; h >= 10.0; h /= 10.0) ++digits;
    return kFigureCharacter * (digits + 4);
}

// How far over a pattern `height` mm tall its staggered row and the view's caption reach, past
// the room every view keeps for its caption.
double staggeredOver(double height) {
    return kFigurePastEnd + heightFigure(height) + kCaptionOverFigures - kCaptionRoom;
}

// Whether a pattern drawn as `pattern` from one `height` mm tall holds on shelves beside its lines
// the figures of its sizes `apart` mm on paper that find no place past either end: a third of
// them, two abreast (one either side of the pattern), each as tall on paper as its figure.
bool shelvesHold(const PaperBox& pattern, double apart, double height) {
    const double sizes = pattern.width() / apart;
    return pattern.height() >= sizes / 6.0 * heightFigure(height);
}

}  // namespace

ViewsScale planViews(double Ws, double Hs, double m, const std::function<std::vector<PaperBox>(double m)>& views,
                     const SizesRow& sizes, bool notesToo,
                     const std::function<std::vector<PaperBox>(double m)>& ownViews) {
    if (views(m).empty()) return {m, 0.0, true};
    const SheetField field = sheetField(Ws, Hs);
    const auto& whatIsDrawn = ownViews ? ownViews : views;
    for (double at : scalesToTry(field, m, ownScale(field, whatIsDrawn), ownScale(field, whatIsDrawn, true))) {
        std::vector<PaperBox> drawn = views(at);

        PaperBox& development = drawn.back();
        // A total longer than the pattern is wide stands past one end of its line: which end, the
        // figures and lines about it decide, so both ends are kept in room for it.
        const bool totalPast = sizes.total > 0.0 && development.width() < sizes.total + 2.0;
        const double past = totalPast ? std::max(sizes.total + 3.0 - kViewClearance, 0.0) : 0.0;
        // A smaller scale only brings the row's sizes closer: the larger ones are still tried.
        const double apart = sizes.step * at;
        // Views drawn larger than their drawing's margins hold reach wherever their size takes them:
        // down to the notes too, and they move aside where the sheet's centre puts them on the notes.
        const bool larger = at > m * (1.0 + 1e-9);
        // At the margins' scale and below, the whole rows the margins' plan has always kept over a
        // staggered row, so that the drawings it made stand where they stood; past it the views keep
        // no spare room round them, and the row takes what the sheet draws of it.
        const int rows = larger ? sizes.figureRows : sizes.rows;
        const bool shortSizes = rows <= 1 && development.height() < kFigureLength;
        if (sizes.step > 0.0 && apart < (shortSizes ? kShortFiguresPiled : kFiguresCrowded) - 1e-9) continue;
        if (sizes.step > 0.0 && !shortSizes && apart < kFiguresPiled - 1e-9 &&
            !shelvesHold(development, apart, development.height() / at))
            continue;
        const bool staggered = sizes.step > 0.0 && apart < kFiguresSideBySide - 1e-9;
        const bool piled = staggered && shortSizes && apart < kFiguresPiled - 1e-9;
        if (staggered) {
            // The rows past the arrows, beyond the room the clearance gives the sizes.
            const double over = piled    ? kShortPiledRows * kStaggeredRow
                                : larger ? (std::max(rows, 1) - 1) * kStaggeredRow + staggeredOver(development.height() / at)
                                         : std::max(rows, 1) * kStaggeredRow;
            const double under = piled ? kStaggeredBelow + (kShortPiledRows - 1) * kStaggeredRow : kStaggeredBelow;
            development.y1 += over - kViewClearance;
            development.y0 -= under - kViewClearance;
        }
        const bool pastMargins = notesToo || larger;
        if (staggered && larger && sizes.count > kSizesInTurns) continue;
        const PaperBox pattern = development;
        // Piled figures reach down as far as the notes over the title block, and are printed over
        // them as readily as over the title block itself.
        auto inside = [&](std::vector<PaperBox> boxes, double dy) {
            boxes.back().x0 -= past;
            boxes.back().x1 += past;
            if (piled) {
                PaperBox rows = boxes.back();
                rows.y0 += dy - kViewClearance;
                rows.y1 += dy;
                if (rows.overlaps(field.notes)) return false;
            }
            return textsInside(field, boxes, dy, pastMargins);
        };
        // The views where their drawing lays them out leave the sheet's margins round them for
        // their sizes, but for a staggered row's figures, a total past its line and at the
        // smallest scale.
        if (at == m && !atSmallestScale(m)) {
            if (!staggered && !totalPast) return {m, 0.0, true};
            if (inside({pattern}, 0.0)) return {m, 0.0, true};
        }
        // On a small sheet the views whose sizes stand side by side may move aside at any scale, for
        // a chain's total past one end of a narrow pattern: its margins centre them in a field the
        // title block and the notes take half of. A staggered row stays where the margins put it:
        // moved aside it would be taken at a scale its figures crowd at, where the sheet turned the
        // other way holds the drawing at twice the size.
        const bool aside = larger || (!staggered && field.smallerThanA3());
        if (const auto move = firstMove(field, drawn, aside, inside)) return {at, move->second, true, move->first};
    }
    return {m, 0.0, false};
}

ViewsLayout planLaidOutViews(double Ws, double Hs, const ViewsBlock& block, const PaperBox& development,
                             bool* placed, KeptPlan* kept, const DimensionReach& mainReach,
                             const DimensionReach& developmentReach) {
    auto at = [&](double m) { return layoutViewsAt(Ws, Hs, block, m); };
    auto boxes = [&](double m) {
        std::vector<PaperBox> views = viewBoxes(at(m), block, development);
        views.front() = withDimensions(views.front(), mainReach);
        views.back() = withDimensions(views.back(), developmentReach);
        return views;
    };
    const TablesPlan plan = plannedOnce(kept, [&] {
        const ViewsScale views = planViews(Ws, Hs, layoutViews(Ws, Hs, block).m, boxes);
        return TablesPlan{views.m, {}, views.dy, views.placed, views.dx};
    });
    if (placed) *placed = plan.placed;
    ViewsLayout layout = at(plan.m);
    for (Point2D* p : {&layout.main, &layout.top, &layout.development}) movedAsPlanned(*p, plan);
    return layout;
}

SheetPlan planSheet(double Ws, double Hs, const ViewsBlock& block,
                    const std::function<std::vector<PaperBox>(const ViewsLayout&)>& views,
                    const std::function<std::vector<WantedBox>(const ViewsLayout&)>& boxes) {
    auto at = [&](double m) { return layoutViewsAt(Ws, Hs, block, m); };
    const ScalePlan plan = planScale(
        Ws, Hs, layoutViews(Ws, Hs, block).m, [&](double m) { return views(at(m)); },
        [&](double m) { return boxes(at(m)); });
    ViewsLayout layout = at(plan.m);
    for (Point2D* p : {&layout.main, &layout.top, &layout.development}) p->y += plan.dy;
    return {layout, plan.boxes, plan.placed};
}

namespace {

// A standard format as the panel names it, at a multiplicity: "A1", "A1x3".
std::wstring formatName(vtapi::vtDocumentFormatEnum format, int multiplicity) {
    FormatSheet named;
    named.SetFormat(format);
    named.SetMultiplicity(multiplicity);
    return named.StrFormat();
}

}  // namespace

namespace {

// The advice as it continues a sentence: "Уменьшите …" -> "уменьшите …" (the capitals of the
// Cyrillic alphabet lie 32 code points under their small letters).
std::wstring continuing(std::wstring advice) {
    if (!advice.empty() && advice[0] >= L'А' && advice[0] <= L'Я') advice[0] = static_cast<wchar_t>(advice[0] + 32);
    return advice;
}

}  // namespace

SheetCheck checkSheet(const FormatSheet& sheet, const HoldsOnSheet& holdsDrawing, const std::vector<OtherWay>& others) {
    const SheetSize chosen = sheetSizeOf(sheet);
    const bool titled = sheetField(chosen.width, chosen.height).holdsTitleBlock();
    KeptPlan kept;
    if (titled && holdsDrawing(chosen.width, chosen.height, &kept)) return {std::nullopt, carried(kept), false};
    // From the smallest format up, as the user would try them on the panel, the orientation and the
    // multiplicity kept: a multiplied sheet is longer than its format, and the format alone may not
    // hold what the multiplied one does.
    const bool vertical = sheet.GetIsVerticalOrientation();
    const int multiplicity = sheet.GetFormat() == vtapi::vtFormatUser ? 1 : std::max(sheet.GetMultiplicity(), 1);
    // The sheet chosen first where it is tried again (another way of drawing on it), then the
    // formats from the smallest up: an empty name for the sheet chosen.
    auto smallestHolding = [&](const HoldsOnSheet& holds, bool chosenToo) -> std::optional<std::wstring> {
        if (chosenToo && titled && holds(chosen.width, chosen.height, nullptr)) return std::wstring();
        for (int f = vtapi::vtFormatA5; f >= vtapi::vtFormatA0; --f) {
            const auto format = static_cast<vtapi::vtDocumentFormatEnum>(f);
            const double Ws = getFormatWidth(format, vertical, multiplicity), Hs = getFormatHeight(format, vertical, multiplicity);
            if ((Ws != chosen.width || Hs != chosen.height) && sheetField(Ws, Hs).holdsTitleBlock() &&
                holds(Ws, Hs, nullptr))
                return formatName(format, multiplicity);
        }
        return std::nullopt;
    };
    if (const auto format = smallestHolding(holdsDrawing, false)) {
        const std::wstring larger =
            fmt::format(L"Чертеж не помещается на листе {}. Выберите формат не меньше {}", sheet.StrFormat(), *format);
        // A larger sheet is not the only way: another way of dimensioning may keep the one chosen.
        if (titled)
            for (const OtherWay& way : others)
                if (way.holds(chosen.width, chosen.height, nullptr))
                    return {fmt::format(L"{} или, оставив лист {}, {}.", larger, sheet.StrFormat(), continuing(way.advice)),
                            {}, false};
        return {larger + L".", {}, false};
    }
    // On the largest format itself there is no larger one to name: the sheet alone is told.
    const std::wstring largest = formatName(vtapi::vtFormatA0, multiplicity);
    const std::wstring nowhere =
        sheet.StrFormat() == largest
            ? fmt::format(L"Чертеж не помещается на листе {}.", largest)
            : fmt::format(L"Чертеж не помещается на листе {} и ни на одном формате до {}.", sheet.StrFormat(), largest);
    // The advice is one that then builds: the first other way that holds on some format, and the
    // smallest format it takes where the sheet chosen does not hold it either.
    for (const OtherWay& way : others)
        if (const auto format = smallestHolding(way.holds, true))
            return {nowhere + L" " + way.advice + (format->empty() ? L"." : way.andFormat + *format + L"."), {}, true};
    return {nowhere + L" Уменьшите количество размеров.", {}, true};
}

std::vector<OtherWay> otherDimensionings(DimModeList list, int method, int count, const HoldsDimensioned& holds) {
    // Where the table and no dimensions stand in each list of methods.
    const int table = list == DimModeList::Full ? 2 : list == DimModeList::NoAuxLine ? 1 : 0;
    const int none = table + 1;
    auto dimensioned = [&holds](int way, int dimensions) -> HoldsOnSheet {
        return [&holds, way, dimensions](double Ws, double Hs, KeptPlan* kept) { return holds(Ws, Hs, way, dimensions, kept); };
    };
    std::vector<OtherWay> others;
    if (method != none && count > kFewestDimensions)
        others.push_back({L"Уменьшите количество размеров", L" и выберите формат не меньше ",
                          dimensioned(method, kFewestDimensions)});
    // A method chosen on the panel sets its count anew (kMethodsDimensions): the table is tried at
    // the larger of that count and the user's, so that it holds at either.
    if (method != table)
        others.push_back({L"Выберите способ построения размеров «Таблица»", L" и формат не меньше ",
                          dimensioned(table, std::max(count, kMethodsDimensions))});
    if (method != none)
        others.push_back({L"Выберите способ построения размеров «Не образмеривать кривую»", L" и формат не меньше ",
                          dimensioned(none, 0)});
    return others;
}

SheetCheck checkDimensionedSheet(const FormatSheet& sheet, DimModeList list, int method, int count,
                                 const HoldsDimensioned& holds) {
    return checkSheet(
        sheet, [&](double Ws, double Hs, KeptPlan* kept) { return holds(Ws, Hs, method, count, kept); },
        otherDimensionings(list, method, count, holds));
}

SheetCheck checkTitleBlock(const FormatSheet& sheet) {
    return checkSheet(sheet, [](double, double, KeptPlan*) { return true; });
}

}  // namespace drawing
