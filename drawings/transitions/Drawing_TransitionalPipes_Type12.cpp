// Round-to-rectangle transition whose round end is wider than the rectangle's short side: front
// view, plan, and the development by triangulation from the middle face on the side x = +A/2,
// cut along the seam in the middle of the side x = -A/2, with its bend lines and either its
// overall sizes or every straight edge dimensioned and the developed round end in a table.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/NumericHelpers.h"
#include "core/Scale.h"
#include "drawings/kit/CurveDimensioning.h"
#include "drawings/transitions/Drawing_TransitionalPipes.h"
#include "drawings/transitions/Drawing_TransitionalPipes_Type12.h"
#include "drawings/transitions/TransitionDevelopment.h"
#include "geometry/Transition.h"

using namespace drawing;

namespace {

enum class Annotation { OffsetTable, CentredTable, Plain };

// The development's named points in the view: the middle face's side k1 k3 at height L0 over the
// apex c(0) on y = 0, the far corners k2 and k4, the fans' ends c(-90) and c(+90), and the seam's
// two copies from the round end c(-180), c(+180) to the side's middle m_low, m_up.
struct RoundWiderDevelopment : ShiftedDevelopment {
    Point2D k1, k2, k3, k4, c0, cm90, cm180, cp90, cp180, mLow, mUp;
    double L0 = 0;
};

RoundWiderDevelopment placedRoundWider(const geometry::TransitionDevelopment& d) {
    RoundWiderDevelopment dev;
    static_cast<ShiftedDevelopment&>(dev) = shiftedToOrigin(d);
    auto at = [&dev](Point2D p) { return dev.at(p); };
    const geometry::TransitionLayout& l = d.layout;
    dev.k1 = at(l.FL), dev.k3 = at(l.FR), dev.c0 = at(l.P);
    dev.cm90 = at(l.left.first.back()), dev.k2 = at(l.left.K), dev.cm180 = at(l.left.second.back()),
    dev.mLow = at(l.left.M);
    dev.cp90 = at(l.right.first.back()), dev.k4 = at(l.right.K), dev.cp180 = at(l.right.second.back()),
    dev.mUp = at(l.right.M);
    dev.L0 = l.FL.y - l.P.y;
    return dev;
}

void drawMainView(const View& v, const stParams_TransitionalPipes_Type1& p) {
    const double D = p.D, H = p.H, xL = (D / 2 + p.X) - p.A / 2, xR = p.A / 2 + (D / 2 + p.X);
    drawSegment(v, {0, 0}, {xL, H});
    drawSegment(v, {xL, H}, {xR, H});
    drawSegment(v, {xR, H}, {D, 0});
    drawSegment(v, {D, 0}, {0, 0});
    drawSegment(v, {xL, H}, {D / 2, 0}, Thin);
    drawSegment(v, {xR, H}, {D / 2, 0}, Thin);
    placeLinearDimension(v, linearDimension(2, {0, 0}, {xL, H}, {-v.paper(15), H / 2}, kTransitionDimOptions));
    placeLinearDimension(v, diameterDimension(1, {0, 0}, {D, 0}, {D / 2, -v.paper(15)}, kTransitionDimOptions));
}

// The dimensions of the variant; the plain one's second tells which seam end is higher.
void dimension(const View& v, const RoundWiderDevelopment& d, Annotation a, bool upHigher) {
    const double m = v.m, L0 = d.L0, right = std::max(d.cp180.x, d.width);
    switch (a) {
    case Annotation::OffsetTable:
        across(v, d.cm180, d.mLow, d.mLow.y + 10 / m);
        across(v, d.mLow, d.k2, d.mLow.y + 35 / m);
        across(v, d.k2, d.k1, d.mLow.y + 20 / m);
        across(v, d.k1, d.k3, L0 + 15 / m);
        across(v, d.k4, d.k3, d.k4.y + 15 / m);
        across(v, d.mUp, d.k4, d.k4.y + 30 / m);
        upright(v, d.k2, d.mLow, -15 / m);
        upright(v, d.k1, d.mLow, -30 / m);
        upright(v, d.cm180, d.mLow, -45 / m);
        upright(v, d.k3, d.k4, right + 15 / m);
        upright(v, d.k3, d.mUp, right + 30 / m);
        return;
    case Annotation::CentredTable: {
        across(v, d.k1, d.k3, L0 + 15 / m);
        across(v, d.k2, d.k4, L0 + 30 / m);
        across(v, d.mLow, d.mUp, L0 + 45 / m);
        across(v, d.cm180, d.cp180, d.bottom - 20 / m);
        // The three heights from m_low share its extension line. The shortest one's figure, when
        // longer than the height on paper, runs out over that line beside the next height's
        // figure; the pattern being symmetric, the same height is given at m_up on the right
        // instead, in the right-hand row, where no other dimension passes.
        const double shortest = std::abs(d.mLow.y - d.k2.y);
        if (figureLength(num(round2(shortest)) + L"*") > shortest * m)
            upright(v, d.mUp, d.k4, right + 15 / m);
        else
            upright(v, d.mLow, d.k2, -15 / m);
        upright(v, d.mLow, d.k1, -30 / m);
        upright(v, d.mLow, d.cm180, -45 / m);
        return;
    }
    case Annotation::Plain:
        across(v, d.cm180, d.cp180, d.bottom - 15 / m);
        if (upHigher)
            upright(v, d.c0, d.mUp, right + 15 / m);
        else
            upright(v, d.c0, d.mLow, -15 / m);
        return;
    }
}

void drawThickness(const View& v, const RoundWiderDevelopment& d, Annotation a, bool upHigher, double s,
                   const std::wstring& material) {
    const double m = v.m;
    ThicknessLeaderPlace place;
    if (a == Annotation::OffsetTable) {
        // On the middle of the upper seam line, its shelf where the 45° line from there meets the
        // row 15 mm over the seam's foot.
        // With no host (a sheet's check) the same points as plain values: the seam's middle, and the
        // 45° line rising as far as it runs across.
        const Point2D middle =
            v.geometry ? movedBy(v, d.mUp, directionOf(v, d.mUp, d.cp180),
                                 v.geometry->MakeSegment(d.mUp.x, d.mUp.y, d.cp180.x, d.cp180.y)->GetLength() / 2)
                       : Point2D{(d.mUp.x + d.cp180.x) / 2, (d.mUp.y + d.cp180.y) / 2};
        const Point2D E{middle.x - 5 / m, middle.y};
        const Point2D shelf =
            v.geometry ? onlyCrossing(v.geometry->MakeLine(E.x, E.y, 45), v.geometry->MakeLine(0, d.mUp.y + 15 / m, 0))
                             .value_or(Point2D{E.x + 15 / m, d.mUp.y + 15 / m})
                       : Point2D{E.x + (d.mUp.y + 15 / m - E.y), d.mUp.y + 15 / m};
        place.tip = E;
        place.shelf = shelf;
        place.direction = 1;
        place.marks[0] = {{shelf.x - 5 / m, shelf.y - 5 / m}, 135};
        place.marks[1] = {{shelf.x - 3 / m, shelf.y - 3 / m}, 315};
    } else {
        const bool atLow = a == Annotation::Plain && upHigher;
        const Point2D foot = atLow ? d.mLow : d.mUp, end = atLow ? d.cm180 : d.cp180, corner = atLow ? d.k2 : d.k4;
        Point2D E = movedTowards(v, foot, end, 5);
        E = movedTowards(v, E, corner, 5);
        const int dir = atLow ? -1 : 1;
        place.tip = E;
        place.direction = dir;
        place.shelf = {E.x + dir * 20 / m, E.y + 20 / m};
        place.marks[0] = {{E.x + dir * 17 / m, E.y + 17 / m}, atLow ? 45.0 : 135.0};
        place.marks[1] = {{E.x + dir * 15 / m, E.y + 15 / m}, atLow ? 225.0 : 315.0};
    }
    placeThicknessLeader(v, place, s, material);
}

// The bend lines' leaders.
std::vector<BendLineLabel> bendLineLabels(const View& v, const RoundWiderDevelopment& d, Annotation a, bool upHigher) {
    const double m = v.m;
    auto ends = [&](std::initializer_list<std::pair<Point2D, Point2D>> lines) {
        std::vector<Point2D> out;
        for (const auto& [from, to] : lines) out.push_back(movedTowards(v, from, to, 10));
        return out;
    };
    if (a == Annotation::Plain) {
        return {{{d.c0.x, (upHigher ? d.mUp.y : d.mLow.y) + 15 / m},
                 upHigher ? 1 : -1,
                 ends({{d.k2, d.cm180}, {d.k2, d.cm90}, {d.k1, d.cm90}, {d.k1, d.c0}, {d.k3, d.c0}, {d.k3, d.cp90},
                       {d.k4, d.cp90}, {d.k4, d.cp180}})}};
    }
    return {{{d.cp180.x + 5 / m, d.c0.y - 5 / m}, 1, ends({{d.c0, d.k3}, {d.cp90, d.k3}, {d.cp90, d.k4}, {d.cp180, d.k4}})},
            {{d.cm180.x - 5 / m, d.c0.y - 5 / m},
             -1,
             ends({{d.cm180, d.k2}, {d.cm90, d.k2}, {d.cm90, d.k1}, {d.c0, d.k1}})}};
}

// Each number stands out from a centre inside the pattern: where a seam line meets the vertical
// through c(0) (each half its own), or where the two seam lines meet. Where they do not meet once
// (parallel lines), the middle of the side k1 k3 serves: it lies inside the pattern over the
// developed round end, so the numbers still stand outside the curve.
std::function<double(Point2D)> numberDirection(const RoundWiderDevelopment& d, Annotation a) {
    auto seam = [](Point2D c, Point2D mid, Point2D onOther, double other) {
        return geometry::linesMeet(c, directionOf(c, mid), onOther, other);
    };
    const Point2D fallback{(d.k1.x + d.k3.x) / 2, (d.k1.y + d.k3.y) / 2};
    auto away = [](Point2D centre) { return [centre](Point2D p) { return directionOf(centre, p); }; };
    if (a == Annotation::CentredTable)
        return away(seam(d.cp180, d.mUp, d.cm180, directionOf(d.cm180, d.mLow)).value_or(fallback));
    const Point2D low = seam(d.cm180, d.mLow, d.c0, 90).value_or(fallback);
    const Point2D up = seam(d.cp180, d.mUp, d.c0, 90).value_or(fallback);
    const double apex = d.c0.x;
    return [low, up, apex](Point2D p) { return directionOf(compareExact(p.x, apex) < 0 ? low : up, p); };
}

// The round end's table, from c(-180) through c(-90), c(0) and c(+90) to c(+180): its numbers set
// off away from the seam lines' meeting, kept with the letters off the pattern's straight lines and
// its axis line.
RoundEndTable roundEndTable(const RoundWiderDevelopment& d, int count, Annotation annotation, bool centred,
                            const TableBlocks& tableAt) {
    RoundEndTable t;
    t.start = d.cm180;
    t.count = count;
    t.tableAt = tableAt;
    t.numberDistance = 7.5;
    t.numberDirection = numberDirection(d, annotation);
    t.straightLines = straightLinesOf(d);
    if (centred) t.straightLines.push_back({{d.c0.x, d.L0}, d.c0});
    return t;
}

// The drawing laid out on the context's sheet and, with a document to draw in (`draw`), drawn:
// whether the sheet holds its tables. `once`: what a check makes once for every sheet and count it
// tries.
bool layRoundWider(const DrawingContext& ctx, const TesmarBuilder& record,
                   const geometry::RoundWiderTransition& transition, bool draw,
                   CheckedOnce<RoundWiderDevelopment>* once = nullptr) {
    bool held = true;
    const stParams_TransitionalPipes_Type1& p = transition.transition.block;
    std::optional<RoundWiderDevelopment> made;
    const RoundWiderDevelopment& d = placedOnce(once, made, [&] { return placedRoundWider(transition.development); });

    // The front view over the plan, the development to their right; the views' width and the
    // plan's depth are what they really take, the rectangle's overhang left of the circle too.
    const geometry::RoundWiderPlan& plan = transition.plan;
    const double widthMain = plan.width, depthPlan = plan.height;
    const double devWidth = d.width, devHeight = d.top - d.bottom;
    const Annotation annotation = !p.IsDimCurves          ? Annotation::Plain
                                  : compareExact(p.Y, 0) != 0     ? Annotation::OffsetTable
                                                         : Annotation::CentredTable;
    const bool table = annotation != Annotation::Plain && p.CountDims >= 2;
    struct Layout {
        double m, mainX, mainY, devX, devY;
    };
    auto layoutAt = [&](double m) {
        const double hv = p.H + depthPlan > devHeight ? 100 + depthPlan * m + 40 + p.H * m : devHeight * m + 100;
        const double margin = (ctx.Hs - (hv + 65)) * 0.5;
        Layout l{m, 0, 0, 0, 0};
        l.mainX = (ctx.Ws - (widthMain * m + 80 + 80 + devWidth * m + 50)) * 0.5 + 80 + plan.overhangLeft * m;
        l.mainY = ctx.Hs - 65 - margin - p.H * m;
        l.devX = (widthMain - plan.overhangLeft) * m + l.mainX + 80;
        l.devY = ctx.Hs - 80 - margin - d.top * m;
        return l;
    };
    const double firstScale =
        Scale(ctx.Hs - 165 - 40, ctx.Ws - 130 - 80, widthMain + devWidth, std::max(p.H + depthPlan, devHeight))
            .getDblScale();
    // The table under the development, or left of it when it is the wider, where the sheet's
    // placement rule finds it room clear of every view and its dimension rows; without a table the
    // views alone, at the scale the rule gives them.
    const bool offset = annotation == Annotation::OffsetTable;
    // The development's rows: three heights on the left, the offset's two on the right, else the
    // thickness leader's shelf with its text; the widths above (three rows), and the centred round
    // end's width 20 mm under it.
    const DimensionReach devRows = offset ? DimensionReach{45, 15, 30, 35} : DimensionReach{45, 20, 25, 45};
    auto sheetAt = [&](double m) {
        const Layout l = layoutAt(m);
        const PaperBox mainBox{-plan.overhangLeft, 0, widthMain - plan.overhangLeft, p.H};
        const PaperBox planBox{-plan.overhangLeft, 0, widthMain - plan.overhangLeft, depthPlan};
        const Point2D planAt{l.mainX, l.mainY - 40 - depthPlan * m};
        return TransitionSheet{{onPaper({l.mainX, l.mainY}, m, mainBox), onPaper(planAt, m, planBox),
                                withDimensions(onPaper({l.devX, l.devY}, m, {0, d.bottom, devWidth, d.top}), devRows)},
                               {l.devX, l.devY}};
    };
    auto wantedAt = [&](double m) {
        const double N = p.CountDims;
        if (offset) return Point2D{17 * N + 17 < devWidth * m ? 0.0 : -45 / m, d.bottom - 20 / m};
        return Point2D{devWidth * m > 17 * N ? 0.0 : -35 / m, d.bottom - 30 / m};
    };
    const PlacedTable placedTable =
        placeRoundEndTable(ctx.Ws, ctx.Hs, firstScale, table ? p.CountDims : 0, sheetAt, wantedAt, ctx.plan);
    held = placedTable.placed;
    Layout layout = layoutAt(placedTable.m);
    layout.mainX += placedTable.dx;
    layout.devX += placedTable.dx;
    layout.mainY += placedTable.dy;
    layout.devY += placedTable.dy;
    const TableBlocks tableAt = placedTable.table;
    // The round end's numbers stand by their dots or on leaders, its letters by their arrows' tips:
    // they always find a place, and the sheet holds the drawing wherever it holds the views and the
    // table.
    if (!draw) return held;
    const double m = layout.m;

    const View main = makeView(ctx, DrawingViewKind::MainView, m, {layout.mainX, layout.mainY});
    drawMainView(main, p);
    const View planView =
        makeView(ctx, DrawingViewKind::TopView, m, {layout.mainX, layout.mainY - 40 - depthPlan * m});
    drawType12Plan(planView, plan);

    const View dev = makeView(ctx, DrawingViewKind::DevelopmentView, m, {layout.devX, layout.devY});
    const DrawnDevelopment drawn = drawDevelopmentGroup(ctx, dev, d.outline);
    if (compareExact(p.Y, 0) == 0) drawAxisLine(dev, {d.c0.x, d.L0}, d.c0);
    drawBendLines(dev, d.bends);
    const bool upHigher = compareExact(d.mUp.y, d.mLow.y) > 0;
    dimension(dev, d, annotation, upHigher);
    drawThickness(dev, d, annotation, upHigher, p.s, record.Material);
    std::vector<std::pair<Point2D, Point2D>> leaders;
    if (p.IsBendLineLabel) leaders = drawBendLineLabels(dev, bendLineLabels(dev, d, annotation, upHigher));
    if (annotation != Annotation::Plain) {
        // The round end from c(-180) through c(-90), c(0) and c(+90) to c(+180).
        const auto& s = drawn.shapes;
        RoundEndTable t = roundEndTable(d, p.CountDims, annotation, compareExact(p.Y, 0) == 0, tableAt);
        t.parts = {s[6], s[5], s[7], s[8]};
        t.pieces = {d.outline[6], d.outline[5], d.outline[7], d.outline[8]};
        t.straightLines.insert(t.straightLines.end(), leaders.begin(), leaders.end());
        tabulateRoundEnd(dev, t);
    }
    finishDevelopmentView(dev);
    finishDrawing(ctx, record, drawn.group, p.s, false);
    return held;
}

}  // namespace

SheetCheck Drawing_TransitionalPipes_Type12_Check(const TesmarBuilder& record,
                                                  const geometry::RoundWiderTransition& transition) {
    const stParams_TransitionalPipes_Type1& p = transition.transition.block;
    CheckedOnce<RoundWiderDevelopment> once;
    return checkTransitionSheet(record.Sheet, p.IsDimCurves, p.CountDims,
                                [&](double Ws, double Hs, bool tabled, int count, KeptPlan* kept) {
                                    return tabledAs(transition, tabled, count, [&](const auto& asked) {
                                        return layRoundWider(sheetContext(Ws, Hs, kept), record, asked, false, &once);
                                    });
                                });
}

std::optional<std::wstring> Drawing_TransitionalPipes_Type12_Bound(const TesmarBuilder& record) {
    geometry::RoundWiderTransition transition;
    transition.plan = geometry::roundWiderPlan(record.Params_TransitionalPipes_Type1);
    return refusalBeforeDevelopment<RoundWiderDevelopment>(
        record, geometry::TransitionKind::RoundWider, std::move(transition),
        [&](const DrawingContext& ctx, const geometry::RoundWiderTransition& asked, CheckedOnce<RoundWiderDevelopment>* sized) {
            return layRoundWider(ctx, record, asked, false, sized);
        });
}

void Drawing_TransitionalPipes_Type12(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                      const geometry::RoundWiderTransition& transition, const PlannedSheet& planned) {
    KeptPlan kept = keptFrom(planned);
    layRoundWider(openDrawing(document, record.Sheet, &kept), record, transition, true);
}
