// Chains, auxiliary lines and coordinate tables along the cut curves of a development.
#include "drawings/kit/CurveDimensioning.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "core/NumericHelpers.h"
#include "drawings/kit/PointNumbers.h"

namespace drawing {

CurveDimensionMode modeAt(DimModeList list, int position) {
    using M = CurveDimensionMode;
    static const std::vector<M> full{M::Between_contour_lines, M::From_auxiliary_line, M::Table, M::Not_dim};
    static const std::vector<M> noAux{M::Between_contour_lines, M::Table, M::Not_dim};
    static const std::vector<M> tableOnly{M::Table, M::Not_dim};
    const std::vector<M>& items = list == DimModeList::Full ? full : list == DimModeList::NoAuxLine ? noAux : tableOnly;
    if (position < 0 || position >= static_cast<int>(items.size())) return M::None;
    return items[static_cast<size_t>(position)];
}

double chainStep(double developedLength, int c) { return c < 1 ? 0.0 : round2(developedLength / c); }

std::vector<double> chainAbscissas(double developedLength, int c) {
    // The rounded step can run the last few positions past the seam edge, where there is no curve.
    const double step = chainStep(developedLength, c);
    std::vector<double> xs;
    for (int k = 1; k < c; ++k) {
        const double x = k * step;
        if (x > developedLength) break;
        xs.push_back(x);
    }
    return xs;
}

std::vector<double> tableAbscissas(double developedLength, int c) {
    std::vector<double> xs;
    for (int k = 1; k < c; ++k) xs.push_back(k * (developedLength / c));
    return xs;
}

namespace {

// What a division reads of the vertical through x across a chain of points: the first crossing in
// the chain's order and how many there are, a crossing at a point shared by two of its pieces once.
struct ChainCrossings {
    Point2D first, last;
    size_t count = 0;
    void add(Point2D a, Point2D b, double x) {
        if ((a.x - x) * (b.x - x) > 0.0 || a.x == b.x) return;
        const Point2D p{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)};
        if (count > 0 && std::abs(last.x - p.x) < 1e-9 && std::abs(last.y - p.y) < 1e-9) return;
        if (count == 0) first = p;
        last = p;
        ++count;
    }
};

ChainCrossings chainCrossings(const std::vector<Point2D>& chain, double x) {
    ChainCrossings found;
    for (size_t i = 1; i < chain.size(); ++i) found.add(chain[i - 1], chain[i], x);
    return found;
}

// Whether the pieces a vertical crosses are exactly those whose run along x holds it. Away from 0
// two abscissas that differ do so by far more than a product of their differences can lose to
// underflow; a non-finite one is left to the piece-by-piece walk.
bool crossedWhereItsRunHoldsIt(double x) { return std::isfinite(x) && std::abs(x) >= 1e-100; }

// The crossings of many verticals with one chain, walked once: each piece hands its crossing to
// the divisions within its run along x, found from the last piece's by stepping through the
// divisions in order of x. A thousand divisions across a round end's thousands of points cost a
// walk of the chain, not one for every division; each division's crossings come in the chain's
// order, worked as the walk for that division alone works them.
std::vector<ChainCrossings> chainCrossings(const std::vector<Point2D>& chain, const std::vector<double>& xs) {
    std::vector<ChainCrossings> found(xs.size());
    const bool chainFinite =
        std::all_of(chain.begin(), chain.end(), [](const Point2D& p) { return std::isfinite(p.x); });
    std::vector<size_t> order;
    for (size_t i = 0; i < xs.size(); ++i) {
        if (chainFinite && crossedWhereItsRunHoldsIt(xs[i]))
            order.push_back(i);
        else
            found[i] = chainCrossings(chain, xs[i]);
    }
    if (order.empty() || chain.size() < 2) return found;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return xs[a] < xs[b]; });
    const size_t n = order.size();
    auto sorted = [&](size_t r) { return xs[order[r]]; };
    // below: the divisions left of the current point; upTo: those not right of it.
    size_t below = 0, upTo = 0;
    auto stepTo = [&](double t) {
        while (below > 0 && sorted(below - 1) >= t) --below;
        while (below < n && sorted(below) < t) ++below;
        while (upTo > 0 && sorted(upTo - 1) > t) --upTo;
        while (upTo < n && sorted(upTo) <= t) ++upTo;
    };
    stepTo(chain.front().x);
    for (size_t i = 1; i < chain.size(); ++i) {
        const Point2D a = chain[i - 1], b = chain[i];
        const size_t belowA = below, upToA = upTo;
        stepTo(b.x);
        if (a.x == b.x) continue;
        const size_t from = a.x < b.x ? belowA : below, to = a.x < b.x ? upTo : upToA;
        for (size_t r = from; r < to; ++r) found[order[r]].add(a, b, sorted(r));
    }
    return found;
}

// The curve of an edge a division at x belongs to: on the joint of two, the later.
size_t curveAt(const DevelopmentEdge& edge, double x) {
    size_t k = 0;
    for (size_t j = 1; j < edge.curves.size(); ++j)
        if (compareDoubleValues(x, edge.curves[j].first.x, 1e-12) != -1) k = j;
    return k;
}

std::optional<Point2D> readCrossings(const ChainCrossings& found, bool onlyCrossing) {
    if (found.count == 0 || (onlyCrossing && found.count != 1)) return std::nullopt;
    return found.first;
}

std::optional<Point2D> hostCurveAt(const View& v, const EdgeCurve& c, double x, bool onlyCrossing) {
    if (!onlyCrossing) return crossingWithLine(v, c.curve, {x, 0.0}, 90.0);
    std::vector<Point2D> points;
    c.curve->Intersect(points, v.geometry->MakeLine(x, 0.0, 90.0));
    if (points.size() != 1) return std::nullopt;
    return points.front();
}

}  // namespace

std::optional<Point2D> DevelopmentEdge::at(const View& v, double x) const {
    if (!curved()) return Point2D{x, first.y};
    const EdgeCurve& c = curves[curveAt(*this, x)];
    if (!c.curve) return readCrossings(chainCrossings(c.chain, x), onlyCrossing);
    return hostCurveAt(v, c, x, onlyCrossing);
}

std::vector<std::optional<Point2D>> DevelopmentEdge::at(const View& v, const std::vector<double>& xs) const {
    std::vector<std::optional<Point2D>> points(xs.size());
    if (!curved()) {
        for (size_t i = 0; i < xs.size(); ++i) points[i] = Point2D{xs[i], first.y};
        return points;
    }
    std::vector<std::vector<size_t>> onCurve(curves.size());
    for (size_t i = 0; i < xs.size(); ++i) onCurve[curveAt(*this, xs[i])].push_back(i);
    for (size_t k = 0; k < curves.size(); ++k) {
        const EdgeCurve& c = curves[k];
        if (c.curve) {
            for (size_t i : onCurve[k]) points[i] = hostCurveAt(v, c, xs[i], onlyCrossing);
            continue;
        }
        std::vector<double> mine;
        for (size_t i : onCurve[k]) mine.push_back(xs[i]);
        const std::vector<ChainCrossings> found = chainCrossings(c.chain, mine);
        for (size_t r = 0; r < mine.size(); ++r) points[onCurve[k][r]] = readCrossings(found[r], onlyCrossing);
    }
    return points;
}

DevelopmentEdge straightEdge(Point2D first, Point2D last) {
    DevelopmentEdge edge;
    edge.first = first;
    edge.last = last;
    return edge;
}

namespace {

bool samePiece(const geometry::Piece& a, const geometry::Piece& b) {
    if (a.kind != b.kind || a.points.size() != b.points.size()) return false;
    for (size_t i = 0; i < a.points.size(); ++i)
        if (a.points[i].x != b.points[i].x || a.points[i].y != b.points[i].y) return false;
    return true;
}

}  // namespace

DevelopmentEdge developmentEdge(const geometry::Outline& edge, const geometry::Outline& outline,
                                const std::vector<SmartPtr<vtapi::IDrawingShape>>& shapes) {
    DevelopmentEdge result = straightEdge(edge.front().points.front(), edge.back().points.back());
    for (const geometry::Piece& piece : edge) {
        if (piece.kind == geometry::Piece::Kind::Segment) continue;
        for (size_t i = 0; i < outline.size() && i < shapes.size(); ++i) {
            if (!samePiece(piece, outline[i])) continue;
            result.curves.push_back({shapes[i]->GetCurve2D(), piece.points.front(), piece.points.back(), pieceChain(piece)});
            break;
        }
    }
    return result;
}

DevelopmentEdge plainDevelopmentEdge(const geometry::Outline& edge) {
    DevelopmentEdge result = straightEdge(edge.front().points.front(), edge.back().points.back());
    for (const geometry::Piece& piece : edge)
        if (piece.kind != geometry::Piece::Kind::Segment)
            result.curves.push_back({nullptr, piece.points.front(), piece.points.back(), pieceChain(piece)});
    return result;
}

namespace {

using Style = CurveDimensionStyle;

// A measured length, with the style's mark.
void placeMeasure(const View& v, int orientation, Point2D a, Point2D b, Point2D pos, const DimOptions& options,
                  const std::wstring& mark) {
    LinearDimension d;
    d.orientation = orientation;
    d.first = a;
    d.second = b;
    d.position = pos;
    d.suffix = mark;
    d.options = options;
    placeLinearDimension(v, d);
}

void placeVertical(const View& v, Point2D a, Point2D b, Point2D pos, const DimOptions& options,
                   const std::wstring& mark) {
    placeMeasure(v, 2, a, b, pos, options, mark);
}

void placeEdgeHeight(const View& v, const DevelopmentEdge& upper, const DevelopmentEdge& lower, const Style& st) {
    const Point2D pos{-v.paper(15), (upper.first.y - lower.first.y) / 2.0};
    if (st.edgeHeightUpperFirst)
        placeVertical(v, upper.first, lower.first, pos, st.edgeHeight, st.cutMark);
    else
        placeVertical(v, lower.first, upper.first, pos, st.edgeHeight, st.cutMark);
}

// The first step of a chain, written rounded as it is laid off.
void placeStep(const View& v, Point2D a, Point2D b, Point2D pos, double step, const DimOptions& options,
               const std::wstring& mark) {
    LinearDimension d;
    d.orientation = 1;
    d.first = a;
    d.second = b;
    d.position = pos;
    d.valueAsText = true;
    d.valueText = num(step);
    d.suffix = mark;
    d.options = options;
    placeLinearDimension(v, d);
}

// The chain written as count x step = total, so the three figures agree with each other.
// A chain's total as the drawing writes it: "12x104.46=" before "1253.52".
struct ChainTotal {
    std::wstring prefix, value;
};
ChainTotal chainTotal(int c, double step) { return {fmt::format(L"{}x{}=", c, step), num(round2(step * c))}; }

void placeTotal(const View& v, Point2D a, Point2D b, Point2D pos, int c, double step, const DimOptions& options,
                const std::wstring& mark) {
    LinearDimension d;
    d.orientation = 1;
    d.first = a;
    d.second = b;
    d.position = pos;
    d.valueAsText = true;
    const ChainTotal total = chainTotal(c, step);
    d.prefix = total.prefix;
    d.valueText = total.value;
    d.suffix = mark;
    d.options = options;
    placeLinearDimension(v, d);
}

// A text on paper: 3.5 mm characters, a figure about 2 mm wide, kept 1 mm apart so that two
// numbers never read as one.
constexpr double kLabelHeight = 3.5;
constexpr double kLabelDigit = 2.0;
constexpr double kLabelGap = 1.0;

}  // namespace

double figureLength(const std::wstring& figure) { return kLabelDigit * static_cast<double>(figure.size()); }

namespace {

void placeLength(const View& v, const DevelopmentEdge& lower, const Style& st, double down = 15.0) {
    LinearDimension d;
    d.orientation = 1;
    d.first = lower.first;
    d.second = lower.last;
    d.position = {(lower.last.x - lower.first.x) / 2.0, -v.paper(down)};
    d.suffix = L"*";
    d.applyBeforeOptions = st.lengthApplyBeforeOptions;
    d.options = st.length;
    placeLinearDimension(v, d);
}

// The runs of a development: the style's, or one over the whole bottom edge.
std::vector<DivisionRun> runsOf(const DevelopmentEdge& lower, int c, const Style& st) {
    if (!st.runs.empty()) return st.runs;
    DivisionRun whole;
    whole.width = lower.last.x;
    whole.count = c;
    whole.start = lower.first;
    whole.end = lower.last;
    return {whole};
}

double roundedStep(const DivisionRun& run) { return chainStep(run.width, run.count); }

// Where a run's heights are measured: k * step as far as the run reaches, or the exact fractions.
std::vector<double> divisionsOf(const DivisionRun& run, const Style& st) {
    std::vector<double> xs;
    if (st.exactDivisions) {
        const double step = run.width / run.count;
        for (int k = 1; k < run.count; ++k) xs.push_back(run.x0 + k * step);
        return xs;
    }
    for (double x : chainAbscissas(run.width, run.count)) xs.push_back(run.x0 + x);
    return xs;
}

// Heights of the cut edge over the bottom edge at a run's divisions.
void placeHeights(const View& v, const DivisionRun& run, const DevelopmentEdge& upper, const DevelopmentEdge& lower,
                  const Style& st) {
    const std::vector<double> xs = divisionsOf(run, st);
    const auto ups = upper.at(v, xs), lows = lower.at(v, xs);
    for (size_t i = 0; i < xs.size(); ++i) {
        const auto &up = ups[i], &low = lows[i];
        if (!up || !low) continue;
        const Point2D pos{low->x, (up->y - low->y) / 2.0};
        if (run.reversed)
            placeVertical(v, *low, *up, pos, st.curvePoint, st.cutMark);
        else
            placeVertical(v, *up, *low, pos, st.curvePoint, st.cutMark);
    }
}

std::pair<Point2D, Point2D> measuredEnds(const DivisionRun& run) {
    return run.reversed ? std::make_pair(run.end, run.start) : std::make_pair(run.start, run.end);
}

// A run's length along the top of the development, `up` paper mm over it.
void placeRunLength(const View& v, const DivisionRun& run, double up, const Style& st) {
    const auto [a, b] = measuredEnds(run);
    placeMeasure(v, 1, a, b, {(run.end.x - run.start.x) / 2.0, st.top + v.paper(up)}, st.total, st.cutMark);
}

void placeSquareBefore(const View& v, const DivisionRun& run, double up, const Style& st) {
    if (!run.squareBefore) return;
    const Point2D from = *run.squareBefore;
    placeMeasure(v, 1, from, run.start, {(run.start.x - from.x) / 2.0, st.top + v.paper(up)}, st.total, st.cutMark);
}

// Below the development: the first step from its point on the bottom edge, the chain under it.
void placeChainBelow(const View& v, const DivisionRun& run, const DevelopmentEdge& lower, const Style& st) {
    const double step = roundedStep(run);
    const double firstAt = run.x0 + (st.exactDivisions ? run.width / run.count : step);
    if (const auto p1 = lower.at(v, firstAt)) {
        const Point2D pos{(std::max(p1->x, run.start.x) - std::min(p1->x, run.start.x)) / 2.0, -v.paper(15)};
        placeStep(v, *p1, run.start, pos, step, st.step, st.cutMark);
    }
    placeTotal(v, run.start, run.end, {(run.end.x - run.start.x) / 2.0, -v.paper(30)}, run.count, step, st.total,
               st.cutMark);
}

// Above the development: the first step from its point on the cut edge, the chain over it; a run
// of two divisions shows measured lengths, a run of fewer its length alone.
void placeChainAbove(const View& v, const DivisionRun& run, const DevelopmentEdge& upper, const Style& st) {
    if (run.count < 2) {
        placeRunLength(v, run, 10, st);
        return;
    }
    const double step = roundedStep(run);
    if (const auto q = upper.at(v, run.x0 + step)) {
        const Point2D pos{(q->x - run.start.x) / 2.0, st.top + v.paper(10)};
        const Point2D a = run.stepFromPoint ? *q : run.start, b = run.stepFromPoint ? run.start : *q;
        if (run.count > 2)
            placeStep(v, a, b, pos, step, st.step, st.cutMark);
        else
            placeMeasure(v, 1, a, b, pos, st.step, st.cutMark);
    }
    const auto [a, b] = measuredEnds(run);
    const Point2D pos{(run.end.x - run.start.x) / 2.0, st.top + v.paper(20)};
    if (run.count > 2)
        placeTotal(v, a, b, pos, run.count, step, st.total, st.cutMark);
    else
        placeMeasure(v, 1, a, b, pos, st.total, st.cutMark);
}

// Each curve of the upper edge but the last, from where the one before it ended.
void placeCurveLengths(const View& v, const DevelopmentEdge& upper, const Style& st) {
    const auto& curves = upper.curves;
    for (size_t k = 0; k + 1 < curves.size(); ++k) {
        const Point2D from = k == 0 ? curves[0].first : curves[k - 1].last;
        const Point2D to = curves[k].last;
        placeMeasure(v, 1, from, to, {(to.x - from.x) / 2.0, st.top + v.paper(15)}, st.total, st.cutMark);
    }
}

}  // namespace

void placeLabel(const View& v, Point2D at, const std::wstring& text) {
    auto label = v.graphics->GetLabels()->AddNew();
    label->SetOption(1);
    label->SetX(at.x);
    label->SetY(at.y);
    auto piece = label.query<vtapi::ITextBody>()->AddLine()->AddItem();
    piece.query<vtapi::ITextPieceFont>()->SetHeight(3.5);
    piece->SetString(text);
    piece->ApplyChanges();
    label->ApplyChanges();
}

void placePoint(const View& v, Point2D at) {
    auto point = v.graphics->GetPoints()->AddNew();
    point->SetStyle(Contour);
    point->SetX(at.x);
    point->SetY(at.y);
    point->ApplyChanges();
}

namespace {

// A leader with no text from `from` to its arrow at `tip`: an axis's arrow, or a number's leader to its dot.
void placeLeader(const View& v, Point2D from, Point2D tip) {
    auto leader = v.annotations->GetLeaders()->AddNew(20);
    leader->SetVariant(2);
    leader.query<vtapi::ILeaderText>()->SetShelfDirection(0);
    auto branches = leader.query<vtapi::ILeaderBranches>();
    branches->SetX(from.x);
    branches->SetY(from.y);
    branches->AddBranch(-1, tip.x, tip.y);
    leader->ApplyChanges();
}

}  // namespace

void placeArrow(const View& v, Point2D anchor, Point2D tip, Point2D labelAt, const std::wstring& letter) {
    placePoint(v, anchor);
    placeLeader(v, anchor, tip);
    placeLabel(v, labelAt, letter);
}

void placeNumberedPoint(const View& v, Point2D point, const NumberPlaces& places, size_t i, const std::wstring& text) {
    placePoint(v, point);
    if (!places.at[i]) return;
    if (places.leaders[i]) placeLeader(v, *places.leaders[i], point);
    placeLabel(v, *places.at[i], text);
}

std::vector<WantedTable> wantedTables(Point2D origin, double m, double developedLength, int c,
                                      const CurveDimensionStyle& st, const std::vector<double>& downs) {
    size_t points = 0;
    if (st.runs.empty()) {
        points = tableAbscissas(developedLength, c).size();
    } else {
        for (const DivisionRun& run : st.runs) points += static_cast<size_t>(std::max(run.count - 1, 0));
    }
    // A table wider than the development on paper starts left of it, clear of the y arrows.
    const double x = developedLength * m > 17.0 * c ? origin.x : origin.x - st.tableLeft;
    std::vector<WantedTable> tables;
    for (double down : downs) tables.push_back({static_cast<int>(points), {x, origin.y - down}});
    return tables;
}

namespace {

// The development's row of close sizes in a chain mode: the heights at the divisions a step apart
// (the closest run's; runs whose widths the drawing leaves to itself share the development), the
// rows its figures stagger into, and its longest figure, the chain's total.
SizesRow sizesRowOf(CurveDimensionMode mode, double developedLength, int c, const CurveDimensionStyle& style) {
    SizesRow sizes{0.0, style.staggeredRows};
    sizes.figureRows = style.figureRows > 0 ? style.figureRows : style.staggeredRows;
    if (mode != CurveDimensionMode::Between_contour_lines && mode != CurveDimensionMode::From_auxiliary_line)
        return sizes;
    int divisions = 0;
    bool widths = !style.runs.empty();
    for (const DivisionRun& run : style.runs) {
        divisions += std::max(run.count, 0);
        if (run.width <= 0.0) widths = false;
    }
    auto total = [&](double width, int count) {
        if (count < 1) return;
        const ChainTotal t = chainTotal(count, chainStep(width, count));
        const size_t characters = t.prefix.size() + t.value.size() + style.cutMark.size();
        sizes.total = std::max(sizes.total, kFigureCharacter * static_cast<double>(characters));
    };
    if (style.runs.empty() || !widths) total(developedLength, style.runs.empty() ? c : divisions);
    for (const DivisionRun& run : style.runs)
        if (run.width > 0.0) total(run.width, run.count);
    sizes.count = style.runs.empty() ? c : divisions;
    if (style.runs.empty()) {
        sizes.step = c > 1 ? developedLength / c : 0.0;
    } else if (!widths) {
        sizes.step = divisions > 1 ? developedLength / divisions : 0.0;
    } else {
        for (const DivisionRun& run : style.runs)
            if (run.count > 1)
                sizes.step = sizes.step == 0.0 ? run.width / run.count : std::min(sizes.step, run.width / run.count);
    }
    return sizes;
}

}  // namespace

ViewsScale scaleWithTables(const DrawingContext& ctx, double m, CurveDimensionMode mode,
                           const std::function<std::vector<PaperBox>(double m)>& views,
                           const std::function<Point2D(double m)>& developmentAt, double developedLength, int c,
                           const CurveDimensionStyle& style, std::vector<CurveTable*> tables) {
    const bool withTables = mode == CurveDimensionMode::Table && !tables.empty();
    const TablesPlan plan = plannedOnce(ctx.plan, [&] {
        if (!withTables) {
            const ViewsScale alone = planViews(ctx.Ws, ctx.Hs, m, views, sizesRowOf(mode, developedLength, c, style));
            return TablesPlan{alone.m, {}, alone.dy, alone.placed, alone.dx};
        }
        std::vector<double> downs;
        for (const CurveTable* t : tables) downs.push_back(t->down);
        return planTables(ctx.Ws, ctx.Hs, m, views, [&](double at) {
            return wantedTables(developmentAt(at), at, developedLength, c, style, downs);
        });
    });
    if (withTables)
        for (size_t j = 0; j < tables.size() && j < plan.tables.size(); ++j) tables[j]->placed = plan.tables[j];
    return {plan.m, plan.dy, plan.placed, plan.dx};
}

ViewsLayout layoutWithTables(const DrawingContext& ctx, const ViewsBlock& block, CurveDimensionMode mode,
                             const std::function<std::vector<PaperBox>(const ViewsLayout&)>& views,
                             double developedLength, int c, const CurveDimensionStyle& style,
                             std::vector<CurveTable*> tables, bool* placed) {
    auto at = [&](double m) { return layoutViewsAt(ctx.Ws, ctx.Hs, block, m); };
    const ViewsScale scale = scaleWithTables(
        ctx, layoutViews(ctx.Ws, ctx.Hs, block).m, mode, [&](double m) { return views(at(m)); },
        [&](double m) { return at(m).development; }, developedLength, c, style, std::move(tables));
    if (placed) *placed = scale.placed;
    ViewsLayout layout = at(scale.m);
    for (Point2D* p : {&layout.main, &layout.top, &layout.development}) movedAsPlanned(*p, scale);
    return layout;
}

namespace {

void betweenContourLines(const View& v, int c, const DevelopmentEdge& upper, const DevelopmentEdge& lower,
                         const Style& st) {
    using At = Style::EdgeHeightAt;
    if (st.edgeHeightAt == At::First) placeEdgeHeight(v, upper, lower, st);
    for (const DivisionRun& run : runsOf(lower, c, st)) {
        placeHeights(v, run, upper, lower, st);
        if (st.edgeHeightAt == At::AfterHeights) placeEdgeHeight(v, upper, lower, st);
        if (st.runsAbove) {
            placeSquareBefore(v, run, 10, st);
            placeChainAbove(v, run, upper, st);
        } else {
            placeChainBelow(v, run, lower, st);
        }
    }
    if (st.curveLengthsAlongTop) placeCurveLengths(v, upper, st);
    if (st.runsAbove) placeLength(v, lower, st);
}

void fromAuxiliaryLine(const View& v, int c, const DevelopmentEdge& upper, const DevelopmentEdge& lower,
                       const Style& st) {
    const double step = chainStep(lower.last.x, c);
    placeEdgeHeight(v, upper, lower, st);
    if (upper.curved()) drawSegment(v, upper.first, upper.last, Thin);
    if (lower.curved()) drawSegment(v, lower.first, lower.last, Thin);
    const std::vector<double> xs = chainAbscissas(lower.last.x, c);
    const auto ups = upper.at(v, xs), lows = lower.at(v, xs);
    for (size_t i = 0; i < xs.size(); ++i) {
        const double x = xs[i];
        if (upper.curved())
            if (const auto& up = ups[i])
                placeVertical(v, {x, upper.first.y}, *up, {x, (up->y - upper.first.y) / 2.0}, st.auxiliaryPoint,
                              st.cutMark);
        if (lower.curved())
            if (const auto& low = lows[i])
                placeVertical(v, {x, lower.first.y}, *low, {x, (lower.first.y - low->y) / 2.0}, st.auxiliaryPoint,
                              st.cutMark);
    }
    auto stepFrom = [&](Point2D a, Point2D b) {
        placeStep(v, a, b, {(std::max(a.x, b.x) - std::min(a.x, b.x)) / 2.0, -v.paper(15)}, step, st.auxiliaryStep,
                  st.cutMark);
    };
    switch (st.auxiliaryStepFrom) {
    case Style::AuxStepFrom::AuxLineHeight:
        stepFrom({step, upper.first.y}, lower.first);
        break;
    case Style::AuxStepFrom::LowerEdge:
        if (const auto p1 = lower.at(v, step)) stepFrom(*p1, lower.first);
        break;
    case Style::AuxStepFrom::LowerEdgeReversed:
        if (const auto p1 = lower.at(v, step)) stepFrom(lower.first, *p1);
        break;
    }
    placeTotal(v, lower.first, lower.last, {(lower.last.x - lower.first.x) / 2.0, -v.paper(30)}, c, step, st.total,
               st.cutMark);
}

// A table's axis arrow: from its anchor to its tip, its letter standing at `letterAt` (in paper
// mm, its start `letterX` and its baseline `letterUp` over the anchor).
struct AxisArrow {
    Point2D anchor, tip, letterAt;
    std::wstring letter;
    double letterX = 0.0, letterUp = 0.0;
};

// A letter reaches 4 mm over its baseline and 1.2 mm under it; a 3.5 mm letter or digit takes
// 3 mm with its side bearings.
constexpr double kLetterAscent = 4.0, kLetterDescent = 1.2, kLetterWidth = 3.0;

// Whether the y letter of arrows[i] stands as near the x arrow (arrows[0]) as its own, or within a
// millimetre of that: by the x arrow's start it reads as the x arrow's letter, the table as measured
// from the wrong edge. Paper mm.
bool byXArrow(const View& v, const std::vector<AxisArrow>& arrows, size_t i) {
    const AxisArrow &x = arrows.front(), &a = arrows[i];
    const double base = a.anchor.y * v.m + a.letterUp;
    const double x0 = a.letterX, x1 = a.letterX + kLetterWidth * static_cast<double>(a.letter.size());
    const double y0 = base - kLetterDescent, y1 = base + kLetterAscent;
    auto fromLine = [&](double ax, double ay, double bx, double by) {
        const double dx = std::max({0.0, x0 - std::max(ax, bx), std::min(ax, bx) - x1});
        const double dy = std::max({0.0, y0 - std::max(ay, by), std::min(ay, by) - y1});
        return std::hypot(dx, dy);
    };
    const double own = fromLine(a.anchor.x * v.m, a.anchor.y * v.m, a.tip.x * v.m, a.tip.y * v.m);
    return fromLine(x.anchor.x * v.m, x.anchor.y * v.m, x.tip.x * v.m, x.tip.y * v.m) < own + 1.0;
}

// Whether each y letter reads as its own arrow's: clear of the other letters, of the seam edge's
// ends carried out to its height dimension (and of that dimension's line), and nearer its own
// arrow than any other by a clear 2.5 mm. Paper mm, x from the seam edge.
bool lettersReadAsTheirOwn(const View& v, const std::vector<AxisArrow>& arrows, double upperEnd, double lowerEnd,
                           bool edgeHeightDrawn) {
    constexpr double gap = 1.0, nearer = 2.5;
    struct Paper {
        double x, lo, hi;            // the arrow's shank
        double x0, x1, y0, y1;       // its letter
    };
    std::vector<Paper> paper;
    for (size_t i = 1; i < arrows.size(); ++i) {
        const AxisArrow& a = arrows[i];
        const double y = a.anchor.y * v.m, tip = a.tip.y * v.m, base = y + a.letterUp;
        paper.push_back({a.anchor.x * v.m, std::min(y, tip), std::max(y, tip), a.letterX,
                         a.letterX + kLetterWidth * static_cast<double>(a.letter.size()), base - kLetterDescent,
                         base + kLetterAscent});
    }
    auto fromShank = [](const Paper& letter, const Paper& arrow) {
        const double dx = std::max({0.0, letter.x0 - arrow.x, arrow.x - letter.x1});
        const double dy = std::max({0.0, letter.y0 - arrow.hi, arrow.lo - letter.y1});
        return std::hypot(dx, dy);
    };
    const double top = std::max(upperEnd, lowerEnd) * v.m, bottom = std::min(upperEnd, lowerEnd) * v.m;
    for (size_t i = 0; i < paper.size(); ++i) {
        const Paper& p = paper[i];
        if (edgeHeightDrawn) {
            // The ends carried out 2 mm past the height's line, 15 mm left of the seam edge.
            for (double y : {top, bottom})
                if (p.y0 < y + gap && p.y1 > y - gap && p.x0 < 0.0) return false;
            if (p.x0 < -15.0 + gap && p.y0 < top && p.y1 > bottom) return false;
        }
        if (byXArrow(v, arrows, i + 1)) return false;
        const double own = fromShank(p, p);
        for (size_t j = 0; j < paper.size(); ++j) {
            if (j == i) continue;
            const Paper& q = paper[j];
            if (fromShank(p, q) < own + nearer) return false;
            const bool apart = p.x1 + gap <= q.x0 || q.x1 + gap <= p.x0 || p.y1 + gap <= q.y0 || q.y1 + gap <= p.y0;
            if (!apart) return false;
        }
    }
    return true;
}

// Whether the seam edge's ends, carried out 2 mm past the edge height's line 15 mm left of the
// seam edge, or that line itself, run through an arrow's letter (paper mm, x from the seam edge).
bool letterOnEdgeEnds(const View& v, const AxisArrow& a, double upperEnd, double lowerEnd) {
    const double base = a.anchor.y * v.m + a.letterUp;
    const double x0 = a.letterX, x1 = a.letterX + kLetterWidth * static_cast<double>(a.letter.size());
    const double y0 = base - kLetterDescent, y1 = base + kLetterAscent;
    const double top = std::max(upperEnd, lowerEnd) * v.m, bottom = std::min(upperEnd, lowerEnd) * v.m;
    for (double y : {top, bottom})
        if (y0 < y && y1 > y && x0 < 0.0 && x1 > -17.0) return true;
    return x0 < -15.0 && x1 > -15.0 && y0 < top && y1 > bottom;
}

// Whether an x arrow standing over the strip's top and its letter keep half a millimetre off the
// lines the sizes placed in the view before the table draw (the thickness leader's slanted line
// and marks). Paper mm, the letter's room as kLetterWidth and its ascent and descent take it.
bool overTopArrowClear(const View& v, const AxisArrow& x) {
    if (!v.sizeLines) return true;
    constexpr double off = 0.5;
    const double base = x.letterAt.y * v.m, line = x.anchor.y * v.m;
    const PaperBox rooms[] = {
        {x.letterAt.x * v.m - off, base - kLetterDescent - off,
         x.letterAt.x * v.m + kLetterWidth * static_cast<double>(x.letter.size()) + off, base + kLetterAscent + off},
        {x.anchor.x * v.m - off, line - off, x.tip.x * v.m + off, line + off}};
    for (const auto& [a, b] : *v.sizeLines)
        for (const PaperBox& room : rooms)
            if (segmentThroughBox({a.x * v.m, a.y * v.m}, {b.x * v.m, b.y * v.m}, room.x0, room.y0, room.x1, room.y1))
                return false;
    return true;
}

// The x arrow first, then each table's y arrow: from the seam edge's end of its curve, 5 mm left
// of the development, 12 mm the way the values grow, its letter 3 mm past an arrow pointing up or
// 5 mm past one pointing down (the letter stands on its baseline), a letter of two characters far
// enough left to end 1 mm short of the seam edge. On a development low on paper the arrows of two
// curves run into each other's letters: each is then shortened to its share of the room up to the
// other arrow's end, the letters (with their descenders) 1 mm apart; where that leaves too short an
// arrow to read, the later arrow stands 7 mm further left. Its letter would then stand by the
// other arrow's shank wherever that one reaches past its tip (a development between some 13 and
// 32 mm high on paper), read as that arrow's and the table as measured from the wrong edge: the
// letters then stand side by side, the later one left of the first, and the arrows take the length
// nearest 12 mm at which each letter is clearly nearer its own arrow than the other and clear of
// the edge's ends, short inside the development or long enough to carry the letters past its edges.
// Under a development some 14 to 19 mm long on paper the length's extension line at its far end
// (`farEnd`) runs down through the x letter: the x arrow then takes the length nearest 12 mm that
// leaves its letter a millimetre clear of that line. An x arrow over the strip's top keeps its letter
// off the lines of the sizes placed before the table; where no length does, it stands at 12 mm, the
// letter at its tip all the same: a sheet is never refused for a letter.
std::vector<AxisArrow> axisArrows(const View& v, const std::vector<CurveTable>& tables, const Style& st,
                                  double upperEnd, double lowerEnd, Point2D farEnd) {
    constexpr double full = 12.0, shortest = 6.0, gap = 1.0, aside = 7.0;
    std::vector<AxisArrow> arrows;
    if (st.xArrowOverTop) {
        const double y = *st.xArrowOverTop;
        auto overTop = [&](double length) {
            return AxisArrow{{0.0, y + v.paper(5)}, {v.paper(length), y + v.paper(5)},
                             {v.paper(length + 3.0), y + v.paper(3.75)}, L"x"};
        };
        // On a pattern narrow on paper the thickness leader slants up from the strip's far end
        // through the letter past the head: the arrow is then shortened, half a millimetre at a
        // time down to 6 mm, until the letter and the arrow stand clear of it.
        double length = full;
        while (length - 0.5 >= shortest && !overTopArrowClear(v, overTop(length))) length -= 0.5;
        if (!overTopArrowClear(v, overTop(length))) length = full;
        arrows.push_back(overTop(length));
    } else {
        const double down = st.xArrowDown, line = farEnd.x * v.m;
        // The line comes down from the far end of the bottom edge, which may stand under the letter.
        auto clearOfLine = [&](double length) {
            return farEnd.y * v.m < -(down + 1.25) - kLetterDescent - gap || line <= length + 3.0 - gap ||
                   line >= length + 3.0 + kLetterWidth + gap;
        };
        double length = full;
        for (double step = 0.5; step <= full - shortest && !clearOfLine(length); step += 0.5)
            length = clearOfLine(full - step) ? full - step : full + step;
        if (!clearOfLine(length)) length = full;
        arrows.push_back({{0.0, -v.paper(down)},
                          {v.paper(length), -v.paper(down)},
                          {v.paper(length + 3.0), -v.paper(down + 1.25)},
                          L"x",
                          length + 3.0});
    }
    auto beyondTip = [](int sign) { return sign > 0 ? 3.0 + kLetterAscent : 5.0 + kLetterDescent; };
    auto arrowOf = [&](const CurveTable& t, double length, double x, double letterX) {
        const int d = t.sign > 0 ? 1 : -1;
        const Point2D anchor{v.paper(x), t.reference};
        const double letterUp = d > 0 ? length + 3.0 : -(length + 5.0);
        return AxisArrow{anchor, {anchor.x, t.reference + d * v.paper(length)},
                         {v.paper(letterX), t.reference + v.paper(letterUp)}, t.arrowLetter, letterX, letterUp};
    };
    auto widthOf = [](const CurveTable& t) { return kLetterWidth * static_cast<double>(t.arrowLetter.size()); };
    std::vector<bool> cramped(tables.size(), false);
    std::vector<double> xs(tables.size(), -5.0);
    for (size_t i = 0; i < tables.size(); ++i) {
        const CurveTable& t = tables[i];
        const int d = t.sign > 0 ? 1 : -1;
        // Paper mm the arrow and its letter may take from the anchor on.
        double room = 1e300;
        for (size_t j = 0; j < tables.size(); ++j) {
            if (j == i) continue;
            const double ahead = d * (tables[j].reference - t.reference) * v.m;
            if (ahead <= 0.0) continue;
            const bool facing = (tables[j].sign > 0 ? 1 : -1) == -d;
            room = std::min(room, facing ? ahead / 2.0 - gap / 2.0 : ahead - gap);
        }
        double length = full;
        if (full + beyondTip(d) > room) {
            length = room - beyondTip(d);
            if (length < shortest) length = full, cramped[i] = true, xs[i] -= i > 0 ? aside : 0.0;
        }
        const double letterX = std::min(xs[i], -(1.0 + widthOf(t)));
        arrows.push_back(arrowOf(t, length, xs[i], letterX));
    }
    // A letter of the full length's arrow that the seam edge's ends, carried out to its height
    // dimension, run through, or that stands by the x arrow's start (a pattern short on paper, its
    // arrow reaching past the other edge), takes its length from the same search.
    const bool edgeHeightDrawn = st.edgeHeightAt != Style::EdgeHeightAt::Nowhere;
    for (size_t i = 0; i < tables.size(); ++i)
        if (!cramped[i] && ((edgeHeightDrawn && letterOnEdgeEnds(v, arrows[i + 1], upperEnd, lowerEnd)) ||
                            byXArrow(v, arrows, i + 1)))
            cramped[i] = true;
    if (std::none_of(cramped.begin(), cramped.end(), [](bool c) { return c; }) ||
        lettersReadAsTheirOwn(v, arrows, upperEnd, lowerEnd, edgeHeightDrawn))
        return arrows;
    // The letters in the first column end where the later ones begin, 1 mm apart.
    double firstColumn = 0.0;
    for (size_t i = 0; i < tables.size(); ++i)
        if (xs[i] == -5.0) firstColumn = std::min(firstColumn, arrows[i + 1].letterX);
    double span = 0.0;
    for (const CurveTable& a : tables)
        for (const CurveTable& b : tables) span = std::max(span, std::abs(a.reference - b.reference) * v.m);
    std::vector<double> lengths;
    for (double length = 3.0; length <= full + span + 10.0; length += 0.5) lengths.push_back(length);
    std::stable_sort(lengths.begin(), lengths.end(),
                     [&](double a, double b) { return std::abs(a - full) < std::abs(b - full); });
    for (double length : lengths) {
        std::vector<AxisArrow> tried(arrows.begin(), arrows.begin() + 1);
        for (size_t i = 0; i < tables.size(); ++i) {
            const CurveTable& t = tables[i];
            const bool movedAside = xs[i] != -5.0;
            const double letterX = movedAside ? std::min(xs[i], firstColumn - gap - widthOf(t)) : arrows[i + 1].letterX;
            tried.push_back(cramped[i] ? arrowOf(t, length, xs[i], letterX) : arrows[i + 1]);
        }
        if (lettersReadAsTheirOwn(v, tried, upperEnd, lowerEnd, st.edgeHeightAt != Style::EdgeHeightAt::Nowhere))
            return tried;
    }
    return arrows;
}

// Whether the development's length, written 15 mm under it, stays clear of the letters of the
// table's axes (x beside its arrow, y under or over the seam edge). On a development narrow on
// paper its figure runs into them, and it is then written 22 mm under, below the letters.
bool lengthClearOfAxisLetters(const View& v, const DevelopmentEdge& upper, const DevelopmentEdge& lower,
                              const std::vector<CurveTable>& tables, const Style& st) {
    const std::wstring figure = num(round2(lower.last.x - lower.first.x)) + L"*";
    const double width = figureLength(figure);
    const double middle = (lower.first.x + lower.last.x) / 2.0 * v.m;
    const PaperBox text{middle - width / 2.0, -15.0, middle + width / 2.0, -15.0 + 1.0 + kLabelHeight};
    const double xLetter = -(st.xArrowDown + 1.25);
    const std::vector<AxisArrow> arrows = axisArrows(v, tables, st, upper.first.y, lower.first.y, lower.last);
    std::vector<PaperBox> letters;
    if (!st.xArrowOverTop) {
        const double x = arrows.front().letterX;
        letters.push_back({x, xLetter, x + kLabelDigit, xLetter + kLabelHeight});
    }
    for (size_t i = 1; i < arrows.size(); ++i) {
        const AxisArrow& a = arrows[i];
        const double x = a.letterX, y = a.anchor.y * v.m + a.letterUp;
        letters.push_back({x, y, x + kLabelDigit * static_cast<double>(a.letter.size()), y + kLabelHeight});
    }
    return std::none_of(letters.begin(), letters.end(), [&](const PaperBox& letter) {
        return letter.grown(kLabelGap / 2.0).overlaps(text.grown(kLabelGap / 2.0));
    });
}

// Where a development's table points stand, along x: the whole bottom edge divided evenly, or each
// run of the style on its own.
std::vector<double> tableDivisions(int c, const DevelopmentEdge& lower, const Style& st) {
    std::vector<double> xs;
    if (st.runs.empty()) {
        xs = tableAbscissas(lower.last.x, c);
    } else {
        for (const DivisionRun& run : st.runs)
            for (int k = 1; k < run.count; ++k) xs.push_back(run.x0 + k * (run.width / run.count));
    }
    return xs;
}

// A table's point: its division (i), its table (j) and where it lies on the edge.
struct TablePoint {
    size_t i, j;
    Point2D p;
};

// The tables' points with their numbers, and what the numbers keep clear of: the edges, the
// table's axes and the length written under the development with their lines.
struct TableNumbering {
    std::vector<TablePoint> points;
    std::vector<NumberedPoint> numbers;
    std::vector<std::vector<Point2D>> curves;
    std::vector<std::pair<Point2D, Point2D>> ends;
    double lengthDown = 15.0;
    // The table's axes, found before any size of the table is placed.
    std::vector<AxisArrow> arrows;
    // Their arrows and their letters' rooms: among the curves the numbers keep off, and what their
    // leaders never cross.
    std::vector<std::vector<Point2D>> origins;
};

TableNumbering tableNumbering(const View& v, const std::vector<double>& xs, const DevelopmentEdge& upper,
                              const DevelopmentEdge& lower, const std::vector<CurveTable>& tables, const Style& st) {
    TableNumbering t;
    auto& [points, numbers, curves, ends, lengthDown, arrows, origins] = t;
    std::vector<std::vector<std::optional<Point2D>>> onEdges;
    for (const CurveTable& table : tables) onEdges.push_back(table.edge->at(v, xs));
    for (size_t i = 0; i < xs.size(); ++i)
        for (size_t j = 0; j < tables.size(); ++j) {
            const CurveTable& table = tables[j];
            const auto& p = onEdges[j][i];
            if (!p) continue;
            points.push_back({i, j, *p});
            numbers.push_back({*p, {p->x, p->y + v.paper(table.labelOffset)},
                               pointNumberText(table.firstNumber + static_cast<int>(i)), static_cast<int>(j)});
        }
    for (const CurveTable& table : tables) {
        if (!table.edge->curved()) curves.push_back({table.edge->first, table.edge->last});
        for (const EdgeCurve& c : table.edge->curves) curves.push_back(c.chain.empty() ? sampledCurve(v, c.curve, c.first) : c.chain);
    }
    // The numbers keep clear of the table's axes and of the length written under the development.
    lengthDown = lengthClearOfAxisLetters(v, upper, lower, tables, st) ? 15.0 : 22.0;
    arrows = axisArrows(v, tables, st, upper.first.y, lower.first.y, lower.last);
    for (const AxisArrow& a : arrows) {
        origins.push_back({a.anchor, a.tip});
        for (auto& chain : textRoom(v, a.letterAt, a.letter)) origins.push_back(chain);
    }
    curves.insert(curves.end(), origins.begin(), origins.end());
    curves.push_back({{lower.first.x, -v.paper(lengthDown)}, {lower.last.x, -v.paper(lengthDown)}});
    // The length's and the edge height's extension lines, drawn after the numbers, cross none of them.
    for (const Point2D& end : {lower.first, lower.last})
        curves.push_back({end, {end.x, -v.paper(lengthDown + 2.0)}});
    if (st.edgeHeightAt != Style::EdgeHeightAt::Nowhere) {
        for (const Point2D& end : {upper.first, lower.first}) curves.push_back({end, {-v.paper(17.0), end.y}});
        curves.push_back({{-v.paper(15.0), upper.first.y}, {-v.paper(15.0), lower.first.y}});
    }
    for (auto& chain : centredTextRoom(v, {(lower.first.x + lower.last.x) / 2.0, -v.paper(lengthDown - 1.0)},
                                       num(round2(lower.last.x - lower.first.x)) + L"*"))
        curves.push_back(chain);
    // The pattern's ends stand in the way of a number with no room on its own side, on the other;
    // so does the edge across the pattern where no table measures it: on a strip low on paper a
    // number turned in over its own edge stood on the other.
    ends = {{lower.first, upper.first}, {lower.last, upper.last}};
    for (const DevelopmentEdge* edge : {&upper, &lower}) {
        if (std::any_of(tables.begin(), tables.end(), [&](const CurveTable& table) { return table.edge == edge; }))
            continue;
        if (!edge->curved()) ends.push_back({edge->first, edge->last});
        for (const EdgeCurve& c : edge->curves) {
            const std::vector<Point2D> chain = c.chain.empty() ? sampledCurve(v, c.curve, c.first) : c.chain;
            for (size_t k = 1; k < chain.size(); ++k) ends.push_back({chain[k - 1], chain[k]});
        }
    }
    return t;
}

void coordinateTables(const View& v, int c, const DevelopmentEdge& upper, const DevelopmentEdge& lower,
                      const std::vector<CurveTable>& tables, const Style& st) {
    const double xn = lower.last.x;
    const std::vector<double> xs = tableDivisions(c, lower, st);
    // Where the placement rule put a table, else where it wants to stand (as `wantedTables`): under
    // the development, or left of it when the table is the wider, clear of the y arrows.
    const double tableX = xn * v.m > 17.0 * c ? 0.0 : -v.paper(st.tableLeft);
    auto inView = [&](Point2D p) { return Point2D{(p.x - v.origin.x) / v.m, (p.y - v.origin.y) / v.m}; };
    std::vector<CoordinateTable> shapes;
    for (const CurveTable& t : tables)
        shapes.emplace_back(v,
                            t.placed.empty() ? wholeTable(static_cast<int>(xs.size()), {tableX, -v.paper(t.down)})
                                             : movedBlocks(t.placed, inView),
                            std::array<std::wstring, 3>{tr(L"№"), tr(L"x, мм"), tr(t.header)});
    // Every point first, so that their numbers can be kept clear of each other and of the edges.
    const TableNumbering numbering = tableNumbering(v, xs, upper, lower, tables, st);
    const auto& [points, numbers, curves, ends, lengthDown, arrows, origins] = numbering;
    const NumberPlaces places = numberPlaces(v, numbers, curves, ends, origins);
    for (size_t n = 0; n < points.size(); ++n) {
        const auto [i, j, p] = points[n];
        const CurveTable& t = tables[j];
        const int k = static_cast<int>(i) + 1;
        placeNumberedPoint(v, p, places, n, numbers[n].text);
        shapes[j].set(0, k, numbers[n].text);
        shapes[j].set(1, k, num(round2(xs[i])));
        shapes[j].set(2, k, num(round2(t.sign * (p.y - t.reference))));
    }
    for (auto& table : shapes) table.apply();
    if (st.edgeHeightAt != Style::EdgeHeightAt::Nowhere) placeEdgeHeight(v, upper, lower, st);
    if (st.runsAbove)
        for (const DivisionRun& run : st.runs) {
            placeSquareBefore(v, run, 15, st);
            placeRunLength(v, run, 15, st);
        }
    placeLength(v, lower, st, lengthDown);

    // The axes as the numbers kept clear of them: the sizes placed since stand elsewhere.
    for (size_t i = 0; i < arrows.size(); ++i) {
        const AxisArrow& a = arrows[i];
        placeArrow(v, a.anchor, a.tip, a.letterAt, a.letter);
        if (i == 0 && st.axisExtension) drawSegment(v, {0, 0}, {-v.paper(10), 0}, Thin);
    }
}

}  // namespace

void dimensionDevelopment(const View& v, CurveDimensionMode mode, int c, const DevelopmentEdge& upper,
                          const DevelopmentEdge& lower, const std::vector<CurveTable>& tables,
                          const CurveDimensionStyle& style) {
    switch (mode) {
    case CurveDimensionMode::Between_contour_lines: betweenContourLines(v, c, upper, lower, style); break;
    case CurveDimensionMode::From_auxiliary_line: fromAuxiliaryLine(v, c, upper, lower, style); break;
    case CurveDimensionMode::Table: coordinateTables(v, c, upper, lower, tables, style); break;
    case CurveDimensionMode::Not_dim: placeLength(v, lower, style); break;
    case CurveDimensionMode::None: break;
    }
}

}  // namespace drawing
