// The placement of a drawing's tables on its sheet; see SheetPlacement.h.
#include "drawings/SheetPlacement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/Scale.h"

namespace drawing {

namespace {

// Below this, two boxes that only meet along an edge are not counted as overlapping.
constexpr double kTouch = 1e-9;

}  // namespace

bool PaperBox::overlaps(const PaperBox& o) const {
    return x0 < o.x1 - kTouch && o.x0 < x1 - kTouch && y0 < o.y1 - kTouch && o.y0 < y1 - kTouch;
}

bool PaperBox::inside(const PaperBox& o) const {
    return x0 >= o.x0 - kTouch && x1 <= o.x1 + kTouch && y0 >= o.y0 - kTouch && y1 <= o.y1 + kTouch;
}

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

PaperBox sheetField(double Ws, double Hs) { return {20.0, 5.0, Ws - 5.0, Hs - 5.0}; }

std::vector<PaperBox> sheetFixedBoxes(double Ws, double Hs) {
    return {{Ws - 190.0, 5.0, Ws - 5.0, 90.0},   // title block, the requirements above it
            {Ws - 60.0, Hs - 20.0, Ws - 5.0, Hs - 5.0}};  // roughness sign
}

std::optional<std::vector<Point2D>> placeBoxes(double Ws, double Hs, const std::vector<PaperBox>& views,
                                               const std::vector<WantedBox>& boxes) {
    const PaperBox field = sheetField(Ws, Hs).grown(-kTableClearance);
    std::vector<PaperBox> taken;
    for (const PaperBox& b : sheetFixedBoxes(Ws, Hs)) taken.push_back(b.grown(kTableClearance));
    for (const PaperBox& v : views) taken.push_back(v.grown(kViewClearance));

    std::vector<Point2D> placed;
    for (const WantedBox& box : boxes) {
        WantedBox want = box;
        if (want.afterPrevious && !placed.empty())
            want.topLeft = {placed.back().x + want.afterPrevious->x, placed.back().y + want.afterPrevious->y};
        const double w = want.width, h = want.height;
        auto boxAt = [&](double x, double y) { return PaperBox{x, y - h, x + w, y}; };
        auto clear = [&](double x, double y) {
            const PaperBox b = boxAt(x, y);
            return b.inside(field) &&
                   std::none_of(taken.begin(), taken.end(), [&](const PaperBox& t) { return t.overlaps(b); });
        };
        // The nearest clear place has each coordinate either the wanted one or one that brings an
        // edge of the table against an edge of the field or of something taken.
        std::vector<double> xs{want.topLeft.x, field.x0, field.x1 - w};
        std::vector<double> ys{want.topLeft.y, field.y1, field.y0 + h};
        for (const PaperBox& t : taken) {
            xs.insert(xs.end(), {t.x1, t.x0 - w});
            ys.insert(ys.end(), {t.y0, t.y1 + h});
        }
        std::optional<Point2D> best;
        double bestDistance = std::numeric_limits<double>::infinity();
        for (double x : xs)
            for (double y : ys) {
                const double d = std::hypot(x - want.topLeft.x, y - want.topLeft.y);
                if (d < bestDistance && clear(x, y)) {
                    best = Point2D{x, y};
                    bestDistance = d;
                }
            }
        if (!best) return std::nullopt;
        placed.push_back(*best);
        taken.push_back(boxAt(best->x, best->y).grown(kTableClearance));
    }
    return placed;
}

double nextSmallerScale(double m) {
    // The standard scales are those the views' scale is chosen from.
    const Scale scales(1.0, 1.0, 1.0, 1.0);
    double smaller = m;
    for (const stESKD_Scale& s : scales.Scales)
        if (s.DblScale < m * (1.0 - 1e-9)) smaller = s.DblScale;
    return smaller;
}

namespace {

// How far the views may move up or down together: each keeping its room for dimensions inside
// the frame and clear of the title block, the notes and the roughness sign it lies under or over.
// Paper mm, [down, up] with down <= 0 <= up; nothing where they stand too close already.
std::pair<double, double> verticalRoom(double Ws, double Hs, const std::vector<PaperBox>& views) {
    const PaperBox field = sheetField(Ws, Hs);
    double down = 0.0, up = 0.0;
    bool first = true;
    for (const PaperBox& view : views) {
        const PaperBox v = view.grown(kViewClearance);
        double lo = field.y0 - v.y0, hi = field.y1 - v.y1;
        for (const PaperBox& f : sheetFixedBoxes(Ws, Hs)) {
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

}  // namespace

ScalePlan planScale(double Ws, double Hs, double m, const std::function<std::vector<PaperBox>(double m)>& views,
                    const std::function<std::vector<WantedBox>(double m)>& boxes, bool mayMove) {
    // Tables that find no place gain nothing from smaller views: they stay at their own scale,
    // readable, and each table keeps the place its drawing wants.
    const double own = m;
    auto unplaced = [&] {
        ScalePlan plan{own, {}, 0.0, false};
        for (const WantedBox& w : boxes(own)) plan.boxes.push_back(w.topLeft);
        return plan;
    };
    // No place even on a sheet without views (wider or taller than the frame holds): no smaller
    // scale would give one.
    if (!placeBoxes(Ws, Hs, {}, boxes(m))) return unplaced();
    for (;;) {
        const std::vector<PaperBox> drawn = views(m);
        const std::vector<WantedBox> wanted = boxes(m);
        // The views where the builder puts them, then moved down or up by whole millimetres as far
        // as they may go, the smaller move first (down first on a tie).
        const auto [down, up] = mayMove ? verticalRoom(Ws, Hs, drawn) : std::pair{0.0, 0.0};
        std::vector<double> moves{0.0};
        for (double step = 1.0; step < std::max(-down, up) + 1.0; step += 1.0) {
            if (step - 1.0 < -down) moves.push_back(-std::min(step, -down));
            if (step - 1.0 < up) moves.push_back(std::min(step, up));
        }
        for (double dy : moves) {
            std::vector<PaperBox> moved = drawn;
            for (PaperBox& b : moved) {
                b.y0 += dy;
                b.y1 += dy;
            }
            std::vector<WantedBox> wantedThere = wanted;
            for (WantedBox& w : wantedThere) w.topLeft.y += dy;
            if (const auto placed = placeBoxes(Ws, Hs, moved, wantedThere)) return {m, *placed, dy, true};
        }
        const double smaller = nextSmallerScale(m);
        if (smaller == m) return unplaced();
        m = smaller;
    }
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
    return {layout, plan.boxes};
}

}  // namespace drawing
