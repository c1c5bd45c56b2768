// Round-to-rectangle transition, the round end inside the rectangle in plan or reaching past its
// sides at +A/2 and +B/2: front view, plan, and the development by triangulation cut along the
// seam from the middle of the side at +A/2, with its bend lines and either its overall sizes or
// every straight edge dimensioned and the developed round end given point by point in a table.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/NumericHelpers.h"
#include "core/Scale.h"
#include "drawings/transitions/Drawing_TransitionalPipes.h"
#include "drawings/transitions/Drawing_TransitionalPipes_Type1.h"
#include "drawings/transitions/TransitionDevelopment.h"
#include "geometry/Transition.h"

using namespace drawing;

namespace {

enum class TransitionDimVariant { PlainHeightRight, PlainHeightLeft, CurvesOffset, CurvesCentred };

// The development's named points in the view: the base V1d V3d on v = 0, the apex P0d over it,
// the fans' ends Qd and Sd, the far corners V2d and V4d, and the seam's two copies, each from the
// round end (Rup, Rlo) to the middle of the side at +A/2 (Mup, Mlo).
struct RoundInsideDevelopment : ShiftedDevelopment {
    Point2D V1d, V3d, P0d, Qd, V2d, Rup, Mup, Sd, V4d, Rlo, Mlo;
};

RoundInsideDevelopment placedRoundInside(const geometry::TransitionDevelopment& d) {
    RoundInsideDevelopment dev;
    static_cast<ShiftedDevelopment&>(dev) = shiftedToOrigin(d);
    auto at = [&dev](Point2D p) { return dev.at(p); };
    const geometry::TransitionLayout& l = d.layout;
    dev.V1d = at(l.FL), dev.V3d = at(l.FR), dev.P0d = at(l.P);
    dev.Qd = at(l.left.first.back()), dev.V2d = at(l.left.K), dev.Rup = at(l.left.second.back()), dev.Mup = at(l.left.M);
    dev.Sd = at(l.right.first.back()), dev.V4d = at(l.right.K), dev.Rlo = at(l.right.second.back()),
    dev.Mlo = at(l.right.M);
    return dev;
}

void drawMainView(const View& v, const geometry::RoundInsidePlan& plan, double H) {
    const double A = plan.A, xc = plan.xc, r = plan.r;
    drawSegment(v, {0, 0}, {xc - r, H});
    drawSegment(v, {xc - r, H}, {xc + r, H});
    drawSegment(v, {xc + r, H}, {A, 0});
    drawSegment(v, {A, 0}, {0, 0});
    drawSegment(v, {0, 0}, {xc, H}, Thin);
    drawSegment(v, {A, 0}, {xc, H}, Thin);
    placeLinearDimension(v,
                         diameterDimension(1, {xc - r, H}, {xc + r, H}, {xc, H + v.paper(15)}, kTransitionDimOptions));
    placeLinearDimension(v, linearDimension(2, {0, 0}, {xc - r, H}, {-v.paper(15), H / 2}, kTransitionDimOptions));
}

// The straight edges of the development when the round end is given by a table: widths under the
// base, heights of the upper half on the left and, with an offset round end, of the lower half on
// the right.
void dimensionStraightEdges(const View& v, const RoundInsideDevelopment& d, TransitionDimVariant variant, bool label) {
    const double below = d.bottom;
    if (variant == TransitionDimVariant::CurvesOffset) {
        const bool mupLeft = compareExact(d.Mup.x, d.V2d.x) < 0;
        const bool mloRight = compareExact(d.Mlo.x, d.V4d.x) > 0;
        const double Ur = std::max(mloRight ? d.Mlo.x : d.V4d.x, d.width);
        across(v, d.Mup, d.V2d, mupLeft ? below - v.paper(15) : d.Mup.y + v.paper(15));
        across(v, d.V2d, d.V1d, below - v.paper(15));
        across(v, d.V1d, d.V3d, below - v.paper(15));
        across(v, d.V4d, d.V3d, below - v.paper(15));
        if (mloRight)
            across(v, d.Mup, d.Mlo, below - v.paper(30));
        else
            across(v, d.Mlo, d.V4d, d.Mlo.y + v.paper(15));
        if (mupLeft)
            across(v, d.Mup, d.Rup, d.Rup.y + v.paper(15));
        else
            across(v, d.V2d, d.Rup, d.Mup.y + v.paper(30));
        upright(v, d.V2d, d.V1d, -v.paper(15));
        upright(v, d.Mup, d.V1d, -v.paper(30));
        upright(v, d.Rup, d.V1d, -v.paper(45));
        upright(v, d.V4d, d.V3d, Ur + v.paper(15));
        upright(v, d.Mlo, d.V3d, Ur + v.paper(30));
        return;
    }
    // Centred: the halves mirror each other, so the upper half's heights say it all.
    const Point2D Eup = compareExact(d.Rup.y, d.Mup.y) > 0 ? d.Rup : d.Mup;
    across(v, d.V1d, d.V3d, below - v.paper(15));
    across(v, d.V2d, d.V4d, below - v.paper(30));
    across(v, d.Mup, d.Mlo,
           compareExact(d.V2d.x, d.Mup.x) > 0 ? below - v.paper(45) : d.Mup.y + v.paper(label ? 45 : 30));
    across(v, d.Rup, d.Rlo, Eup.y + v.paper(label ? 30 : 15));
    const bool rupOverV2 = compareExact(d.Rup.y, d.V2d.y) > 0, rupOverM = compareExact(d.Rup.y, d.Mup.y) > 0;
    upright(v, d.V1d, d.V2d, -v.paper(rupOverV2 ? 15 : 30));
    upright(v, d.V1d, d.Mup, -v.paper(rupOverM ? 30 : 45));
    upright(v, d.V1d, d.Rup, -v.paper(rupOverM ? 45 : rupOverV2 ? 30 : 15));
}

// The thickness leader in the corner between a seam edge and the side, its shelf and marks out by
// the variant's offsets.
void drawThickness(const View& v, const RoundInsideDevelopment& d, TransitionDimVariant variant, double s,
                   const std::wstring& material) {
    const struct {
        int direction;
        double shelf, mark1, angle1, mark2, angle2;
    } rows[] = {
        {-1, 20, 17, 45, 15, 225},   // PlainHeightRight
        {+1, 20, 17, 135, 15, 315},  // PlainHeightLeft
        {+1, 25, 22, 135, 20, 315},  // CurvesOffset
        {+1, 20, 17, 135, 15, 315},  // CurvesCentred
    };
    const auto& row = rows[static_cast<int>(variant)];
    const bool upper = variant == TransitionDimVariant::PlainHeightRight;
    const Point2D M = upper ? d.Mup : d.Mlo, E = upper ? d.Rup : d.Rlo, K = upper ? d.V2d : d.V4d;
    Point2D T = movedBy(v, M, directionOf(v, M, E), v.paper(5));
    T = movedBy(v, T, directionOf(v, M, K), v.paper(5));
    const int dir = row.direction;
    ThicknessLeaderPlace place;
    place.tip = T;
    place.direction = dir;
    place.shelf = {T.x + dir * v.paper(row.shelf), T.y + v.paper(row.shelf)};
    place.marks[0] = {{T.x + dir * v.paper(row.mark1), T.y + v.paper(row.mark1)}, row.angle1};
    place.marks[1] = {{T.x + dir * v.paper(row.mark2), T.y + v.paper(row.mark2)}, row.angle2};
    placeThicknessLeader(v, place, s, material);
}

// One label for the eight bend lines, its shelf over the apex of the base triangle, each branch
// 10 mm on the sheet in from the bend line's end on the round end.
BendLineLabel bendLineLabel(const View& v, const RoundInsideDevelopment& d, TransitionDimVariant variant) {
    const Point2D Eup = compareExact(d.Rup.y, d.Mup.y) > 0 ? d.Rup : d.Mup;
    const Point2D Elo = compareExact(d.Rlo.y, d.Mlo.y) > 0 ? d.Rlo : d.Mlo;
    int direction = 1;
    double height = 0;
    switch (variant) {
    case TransitionDimVariant::PlainHeightRight: direction = 1, height = Elo.y + v.paper(15); break;
    case TransitionDimVariant::PlainHeightLeft: direction = -1, height = Eup.y + v.paper(15); break;
    case TransitionDimVariant::CurvesOffset: {
        const bool mupLeft = compareExact(d.Mup.x, d.V2d.x) < 0;
        direction = mupLeft ? -1 : 1;
        height = Elo.y + v.paper(mupLeft ? 15 : 30);
        break;
    }
    case TransitionDimVariant::CurvesCentred: direction = 1, height = Eup.y + v.paper(15); break;
    }
    const std::pair<Point2D, Point2D> ends[] = {{d.Rup, d.V2d}, {d.Qd, d.V2d}, {d.Qd, d.V1d}, {d.P0d, d.V1d},
                                                {d.P0d, d.V3d}, {d.Sd, d.V3d}, {d.Sd, d.V4d}, {d.Rlo, d.V4d}};
    std::vector<Point2D> branches;
    for (const auto& [end, corner] : ends) branches.push_back(movedTowards(v, end, corner, 10));
    return {{d.P0d.x, height}, direction, branches};
}

// The point a division's number leans towards: where the seam line meets the vertical through
// the apex (each half its own seam) or, centred, where the two seam lines meet.
std::function<double(Point2D)> numberDirection(const RoundInsideDevelopment& d, TransitionDimVariant variant) {
    auto seam = [](Point2D M, Point2D R, Point2D onOther, double other) {
        return geometry::linesMeet(M, directionOf(M, R), onOther, other);
    };
    auto towards = [](Point2D anchor) { return [anchor](Point2D p) { return directionOf(p, anchor); }; };
    if (variant == TransitionDimVariant::CurvesCentred) {
        const Point2D fallback{(d.V1d.x + d.V3d.x) / 2, d.Rup.y};
        return towards(seam(d.Mlo, d.Rlo, d.Mup, directionOf(d.Mup, d.Rup)).value_or(fallback));
    }
    const Point2D fallback{d.P0d.x, d.Rlo.y};
    const Point2D Ta = seam(d.Mup, d.Rup, d.P0d, 90).value_or(fallback);
    const Point2D Tb = seam(d.Mlo, d.Rlo, d.P0d, 90).value_or(fallback);
    const double apex = d.P0d.x;
    return [Ta, Tb, apex](Point2D p) { return directionOf(p, compareExact(p.x, apex) < 0 ? Ta : Tb); };
}

// The round end's table, from the upper seam end through Qd, the apex and Sd to the lower one: its
// numbers set off towards the seam lines' meeting, kept with the letters off the pattern's straight
// lines and its axis line.
RoundEndTable roundEndTable(const RoundInsideDevelopment& d, int count, TransitionDimVariant variant,
                            const TableBlocks& tableAt) {
    RoundEndTable table;
    table.start = d.Rup;
    table.count = count;
    table.tableAt = tableAt;
    table.numberDistance = 4.0;
    table.numberDirection = numberDirection(d, variant);
    table.straightLines = straightLinesOf(d);
    if (variant == TransitionDimVariant::CurvesCentred) table.straightLines.push_back({{d.P0d.x, 0}, d.P0d});
    return table;
}

// The drawing laid out on the context's sheet and, with a document to draw in (`draw`), drawn:
// whether the sheet holds its tables. `once`: what a check makes once for every sheet and count it
// tries.
bool layRoundInside(const DrawingContext& ctx, const TesmarBuilder& record,
                    const geometry::RoundInsideTransition& transition, bool draw,
                    CheckedOnce<RoundInsideDevelopment>* once = nullptr) {
    bool held = true;
    const stParams_TransitionalPipes_Type1& p = transition.transition.block;
    std::optional<RoundInsideDevelopment> made;
    const RoundInsideDevelopment& d = placedOnce(once, made, [&] { return placedRoundInside(transition.development); });

    // The views stand as a column, the front view over the plan, the development to their right.
    const double Wp = transition.plan.width, Hp = transition.plan.height;
    const double Wd = d.width, Hd = d.top, Hdev = d.top - d.bottom;
    const bool centred = compareExact(p.Y, 0) == 0;
    const bool offsetTable = !centred;
    struct Layout {
        double m, xV, Ytop;
    };
    auto layoutAt = [&](double m) {
        const double Hlay = p.H + Hp > Hdev ? 100 + Hp * m + 40 + p.H * m : Hdev * m + 100;
        return Layout{m, (ctx.Ws - (Wp * m + 80 + 80 + Wd * m + 50)) / 2 + 80, ctx.Hs - 65 - (ctx.Hs - (Hlay + 65)) / 2};
    };
    const double firstScale =
        Scale(ctx.Hs - 165 - 40, ctx.Ws - 130 - 80, Wp + Wd, std::max(p.H + Hp, Hdev)).getDblScale();
    // The table under the development, or left of it when it is the wider, where the sheet's
    // placement rule finds it room clear of every view and its dimension rows; without a table the
    // views alone, at the scale the rule gives them.
    const bool tabled = p.IsDimCurves && p.CountDims >= 2;
    // The development's rows: three heights on the left; under the base three rows centred,
    // two offset; the offset's heights on the right, else the thickness leader's shelf with its
    // text; above, the widths over the seam ends and the bend-line label's shelf with its text.
    const DimensionReach devRows = centred ? DimensionReach{45, 45, 25, p.IsBendLineLabel ? 45.0 : 30.0}
                                           : DimensionReach{45, 30, 30, 35};
    auto sheetAt = [&](double m) {
        const Layout l = layoutAt(m);
        const Point2D main{l.xV, l.Ytop - p.H * m}, plan{l.xV, main.y - 40 - Hp * m};
        const Point2D dev{l.xV + Wp * m + 80, l.Ytop - Hd * m};
        return TransitionSheet{{onPaper(main, m, {0, 0, Wp, p.H}),
                                withDimensions(onPaper(plan, m, {0, 0, Wp, Hp}), {30, 30, 15, 15}),
                                withDimensions(onPaper(dev, m, {0, d.bottom, Wd, d.top}), devRows)},
                               dev};
    };
    auto wantedAt = [&](double m) {
        const double x = 17.0 * p.CountDims < Wd * m ? 0.0 : -(offsetTable ? 45 : 35) / m;
        return Point2D{x, d.bottom - (offsetTable ? 40 : 55) / m};
    };
    const PlacedTable placedTable =
        placeRoundEndTable(ctx.Ws, ctx.Hs, firstScale, tabled ? p.CountDims : 0, sheetAt, wantedAt, ctx.plan);
    held = placedTable.placed;
    Layout layout = layoutAt(placedTable.m);
    layout.xV += placedTable.dx;
    layout.Ytop += placedTable.dy;
    const TableBlocks tableAt = placedTable.table;
    // The round end's numbers stand by their dots or on leaders, its letters by their arrows' tips:
    // they always find a place, and the sheet holds the drawing wherever it holds the views and the
    // table.
    if (!draw) return held;
    const double m = layout.m, xV = layout.xV, Ytop = layout.Ytop;

    const View main = makeView(ctx, DrawingViewKind::MainView, m, {xV, Ytop - p.H * m});
    drawMainView(main, transition.plan, p.H);
    const View plan = makeView(ctx, DrawingViewKind::TopView, m, {xV, Ytop - p.H * m - 40 - Hp * m});
    drawType1Plan(plan, transition.plan);

    const View dev = makeView(ctx, DrawingViewKind::DevelopmentView, m, {xV + Wp * m + 80, Ytop - Hd * m});
    const DrawnDevelopment drawn = drawDevelopmentGroup(ctx, dev, d.outline);
    if (centred) drawAxisLine(dev, {d.P0d.x, 0}, d.P0d);
    drawBendLines(dev, d.bends);

    TransitionDimVariant variant = centred ? TransitionDimVariant::CurvesCentred : TransitionDimVariant::CurvesOffset;
    if (p.IsDimCurves) {
        dimensionStraightEdges(dev, d, variant, p.IsBendLineLabel);
    } else {
        const Point2D Pl = compareExact(d.Mup.x, d.V2d.x) < 0 ? d.Mup : d.V2d;
        const Point2D Pr = compareExact(d.Mlo.x, d.V4d.x) > 0 ? d.Mlo : d.V4d;
        across(dev, Pl, Pr, d.bottom - dev.paper(15));
        const Point2D Eup = compareExact(d.Rup.y, d.Mup.y) > 0 ? d.Rup : d.Mup;
        const Point2D Elo = compareExact(d.Rlo.y, d.Mlo.y) > 0 ? d.Rlo : d.Mlo;
        if (compareExact(Elo.y, Eup.y) > 0) {
            variant = TransitionDimVariant::PlainHeightRight;
            upright(dev, d.V3d, Elo, std::max(Pr.x, d.width) + dev.paper(15));
        } else {
            variant = TransitionDimVariant::PlainHeightLeft;
            upright(dev, d.V1d, Eup, -dev.paper(15));
        }
    }
    drawThickness(dev, d, variant, p.s, record.Material);
    std::vector<std::pair<Point2D, Point2D>> leader;
    if (p.IsBendLineLabel) {
        leader = drawBendLineLabels(dev, {bendLineLabel(dev, d, variant)});
    }

    if (p.IsDimCurves) {
        // The round end from the upper seam end through Qd, the apex and Sd to the lower one.
        const auto& s = drawn.shapes;
        RoundEndTable table = roundEndTable(d, p.CountDims, variant, tableAt);
        table.parts = {s[6], s[5], s[7], s[8]};
        table.pieces = {d.outline[6], d.outline[5], d.outline[7], d.outline[8]};
        table.straightLines.insert(table.straightLines.end(), leader.begin(), leader.end());
        tabulateRoundEnd(dev, table);
    }
    finishDevelopmentView(dev);
    finishDrawing(ctx, record, drawn.group, p.s, false);
    return held;
}

}  // namespace

SheetCheck Drawing_TransitionalPipes_Type1_Check(const TesmarBuilder& record,
                                                 const geometry::RoundInsideTransition& transition) {
    const stParams_TransitionalPipes_Type1& p = transition.transition.block;
    CheckedOnce<RoundInsideDevelopment> once;
    return checkTransitionSheet(record.Sheet, p.IsDimCurves, p.CountDims,
                                [&](double Ws, double Hs, bool tabled, int count, KeptPlan* kept) {
                                    return tabledAs(transition, tabled, count, [&](const auto& asked) {
                                        return layRoundInside(sheetContext(Ws, Hs, kept), record, asked, false, &once);
                                    });
                                });
}

std::optional<std::wstring> Drawing_TransitionalPipes_Type1_Bound(const TesmarBuilder& record) {
    geometry::RoundInsideTransition transition;
    transition.plan = geometry::roundInsidePlan(record.Params_TransitionalPipes_Type1);
    return refusalBeforeDevelopment<RoundInsideDevelopment>(
        record, geometry::TransitionKind::RoundInside, std::move(transition),
        [&](const DrawingContext& ctx, const geometry::RoundInsideTransition& asked, CheckedOnce<RoundInsideDevelopment>* sized) {
            return layRoundInside(ctx, record, asked, false, sized);
        });
}

void Drawing_TransitionalPipes_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                     const geometry::RoundInsideTransition& transition, const PlannedSheet& planned) {
    KeptPlan kept = keptFrom(planned);
    layRoundInside(openDrawing(document, record.Sheet, &kept), record, transition, true);
}
