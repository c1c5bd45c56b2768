// Tee 3: the inclined branch pipe, cut where it meets the main pipe, and the main pipe with the
// hole the branch goes through. Each is drawn on its own sheet under its own texts and material;
// the joint's curves come from the tee's geometry, the same the flat outlines are cut along.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/NumericHelpers.h"
#include "core/Scale.h"
#include "core/TextHelpers.h"
#include "drawings/kit/ConeCoordinateTables.h"
#include "drawings/kit/CoordinateTable.h"
#include "drawings/kit/CurveDimensioning.h"
#include "drawings/kit/CylinderPlanView.h"
#include "drawings/kit/DrawingDocumentServices.h"
#include "drawings/kit/DrawingSkeleton.h"
#include "drawings/kit/PointNumbers.h"
#include "drawings/tees/Drawing_Tees.h"
#include "geometry/Tee.h"
#include "rendering/OutlineGraphics.h"

using namespace drawing;

namespace {

int compare(double a, double b) { return compareDoubleValues(a, b, 1e-12); }

// The crossings of a vertical (90) or horizontal (0) line with a drawn curve.
std::vector<Point2D> lineCrossings(const View& v, SmartPtr<vtapi::ICurve2D> curve, Point2D through, double angle) {
    std::vector<Point2D> points;
    curve->Intersect(points, v.geometry->MakeLine(through.x, through.y, angle));
    return points;
}

}  // namespace

// ---- The branch pipe

namespace {

// The drawing laid out on the context's sheet and, with a document to draw in (`draw`), drawn:
// whether the sheet holds its tables.
bool layBranchPipe(const DrawingContext& ctx, const TesmarBuilder& record, const geometry::BranchTee& branchTee,
                   bool draw) {
    bool held = true;
    const stParams_Tee_Type3& tee = record.Params_Tee_Type3;
    const stParams_Tee_Pipe_Type3& pipe = tee.BranchPipe;
    // The cut edge is laid off from the left, as every development is dimensioned.
    geometry::Development development = branchTee.branch;
    std::reverse(development.outline[0].points.begin(), development.outline[0].points.end());
    std::reverse(development.dimensionedEdges[0][0].points.begin(), development.dimensionedEdges[0][0].points.end());

    const double d = tee.d, s = pipe.s, rd = d / 2, rIn = (d - 2 * s) / 2;
    const double T = branchTee.parts.holeDepth;
    const double Lr = branchTee.branchLr;
    // The outer surface's cut in the front view: the half facing the viewer, 180° to 360°.
    const std::vector<Point2D>& half1 = branchTee.branchCut1;
    const std::vector<Point2D>& half2 = branchTee.branchCut2;

    CurveDimensionStyle style;
    style.edgeHeightUpperFirst = true;
    style.curvePoint = {{'A', 2}, {'D', 0}};
    style.step = {{'A', 2}, {'D', 0}};
    style.auxiliaryStep = {{'A', 2}, {'D', 0}};
    style.total = {{'A', 2}, {'D', 0}};
    style.length = {{'A', 2}, {'D', 0}};
    // The heights of the cut are sizes to work to: only the length of a table or of an edge left
    // unmeasured is for reference, and the thickness where the stock is ordered by it.
    style.cutMark.clear();
    // The table measures down from the free end, its origin the strip's top left corner.
    style.xArrowOverTop = T;
    CurveTable table;
    table.header = L"y, мм";
    table.arrowLetter = L"y";
    table.reference = T;
    table.sign = -1;
    table.labelOffset = -7.5;
    const CurveDimensionMode mode = modeAt(DimModeList::Full, pipe.idxDimMethod);

    // The front view over the plan, the development to their right, 10 mm lower than the front
    // view; the table where the sheet's placement rule finds it room.
    struct Layout {
        double X0, Y0;
    };
    auto layoutAt = [&](double m) {
        const double G = (ctx.Hs - (100 + d * m + 30 + T * m + 65)) / 2;
        return Layout{(ctx.Ws - (d * m + 50 + 50 + Lr * m + 50)) / 2 + 50, ctx.Hs - 65 - G - T * m};
    };
    double lowest = 0.0;
    for (const auto* half : {&half1, &half2})
        for (const Point2D& p : *half) lowest = std::min(lowest, p.y);
    // The strip stands above the development's origin by the shallowest cut; its length and the
    // table's x arrow are set from the origin's level, so the development reaches down to it.
    PaperBox developedBox = boxOf(development.outline);
    developedBox.x0 = std::min(developedBox.x0, 0.0), developedBox.y0 = std::min(developedBox.y0, 0.0);
    const ViewsScale sheet = scaleWithTables(
        ctx, Scale(ctx.Hs - 165.0 - 30.0, ctx.Ws - 100.0 - 50.0, d + Lr, d + T).getDblScale(), mode,
        [&](double at) {
            const Layout l = layoutAt(at);
            // The plan reaches out to its seam angle's figure.
            return std::vector<PaperBox>{onPaper({l.X0, l.Y0}, at, {0, lowest, d, T}),
                                         withDimensions(onPaper({l.X0, l.Y0 - 30 - d * at}, at, {0, 0, d, d}),
                                                        planSeamAngleReach(pipe.B, {15.0, false})),
                                         onPaper({l.X0 + d * at + 50, l.Y0 - 10}, at, developedBox)};
        },
        [&](double at) {
            const Layout l = layoutAt(at);
            return Point2D{l.X0 + d * at + 50, l.Y0 - 10};
        },
        Lr, pipe.CountDims, style, {&table});
    held = sheet.placed;
    if (!draw) return held;
    const double m = sheet.m;
    const double X0 = layoutAt(m).X0 + sheet.dx, Y0 = layoutAt(m).Y0 + sheet.dy;

    const View main = makeView(ctx, DrawingViewKind::MainView, m, {X0, Y0});
    auto first = drawPointCurve(main, half1);
    auto second = drawPointCurve(main, half2);
    auto joined = drawJoinedCurve(main, {first, second});
    const Point2D left = half1.front(), right = half2.back();
    drawSegment(main, {left.x, T}, left);
    drawSegment(main, {right.x, T}, right);
    drawSegment(main, {left.x, T}, {right.x, T});
    const auto cut = joined->GetCurve2D();
    if (const auto axis = lineCrossings(main, cut, {rd, 0}, 90); axis.size() == 1)
        drawAxisLine(main, axis.front(), {axis.front().x, T});
    if (compare(pipe.B, 180) > 0) {
        // Only a seam on the near half is seen from the front.
        const double xs = branchTee.branchFrontSeamX;
        if (const auto seam = lineCrossings(main, cut, {xs, 0}, 90); seam.size() == 1)
            drawSegment(main, seam.front(), {seam.front().x, T});
    }
    placeLinearDimension(main, diameterDimension(1, {left.x, T}, {right.x, T},
                                                 {left.x + (right.x - left.x) / 2, T + main.paper(15)},
                                                 {{'A', 2}, {'D', 0}}));

    const View top = makeView(ctx, DrawingViewKind::TopView, m, {X0, Y0 - 30 - d * m});
    drawCylinderPlan(top, d, rIn, pipe.B, branchTee.branchPlanSeam, {15.0, false});

    const View dev = makeView(ctx, DrawingViewKind::DevelopmentView, m, {X0 + d * m + 50, Y0 - 10});
    const DrawnDevelopment drawn = drawDevelopmentGroup(ctx, dev, development.outline);
    const auto& shapes = drawn.shapes;
    const DevelopmentEdge lower = developmentEdge(development.dimensionedEdges[0], development.outline, shapes);
    const DevelopmentEdge upper = developmentEdge(development.dimensionedEdges[1], development.outline, shapes);
    // The leader points into the strip at half the seam edge's height.
    const double yMid = T + (T - lower.last.y) * -0.5;
    drawThicknessLeader(dev, {Lr, yMid + dev.paper(5)}, s, pipe.Material);

    table.edge = &lower;
    dimensionDevelopment(dev, mode, pipe.CountDims, upper, lower, {table}, style);
    finishDevelopmentView(dev);

    PartTexts texts = partTexts(pipe);
    // A table or a length alone leaves every size of the cut for reference.
    texts.referenceLine = useAsterisk(pipe.Material) || mode == CurveDimensionMode::Table ||
                          mode == CurveDimensionMode::Not_dim;
    finishPartDrawing(ctx, texts, [&] { return developmentMass(ctx, drawn.group, s, pipe.Ro); }, false);
    return held;
}

}  // namespace

SheetCheck Drawing_Tee_Type3_BranchPipe_Check(const TesmarBuilder& record, const geometry::BranchTee& branchTee) {
    const stParams_Tee_Pipe_Type3& pipe = record.Params_Tee_Type3.BranchPipe;
    return checkDimensionedSheet(
        pipe.Sheet, DimModeList::Full, pipe.idxDimMethod, pipe.CountDims,
        [&](double Ws, double Hs, int method, int count, KeptPlan* kept) {
            return dimensionedAs(record, [](auto& r) -> auto& { return r.Params_Tee_Type3.BranchPipe; }, method, count,
                                 [&](const TesmarBuilder& asked) {
                                     return layBranchPipe(sheetContext(Ws, Hs, kept), asked, branchTee, false);
                                 });
        });
}

void Drawing_Tee_Type3_BranchPipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                  const geometry::BranchTee& branchTee, const PlannedSheet& planned) {
    KeptPlan kept = keptFrom(planned);
    layBranchPipe(openDrawing(document, record.Params_Tee_Type3.BranchPipe.Sheet, &kept), record, branchTee, true);
}

// ---- The main pipe

namespace {

// The mass of the strip less the hole, where the seam leaves the hole whole inside it.
double stripLessHole(const DrawingContext& ctx, SmartPtr<vtapi::IDrawingShape> hole, double L1, double H,
                     double s, double ro) {
    auto result = ctx.document->CreateObjectOfType(10141).query<vtapi::IAreaMassResult>();
    auto options = ctx.document->CreateObjectOfType(10143).query<vtapi::IAreaMassOptions>();
    options->SetOption(1);
    ctx.geometry->CalcAreaMass({hole.query<vtapi::IVortanAPIObject>()}, result, options);
    const double area = result->GetArea();
    return massaRound(L1 * H / 1000000.0 * ro * s - area / 1000000.0 * ro * s);
}

// Heights closer than this to the hole's centre, in mm, are level with it.
constexpr double kLevel = 1e-6;

// The numbered points on the hole's curves with the table (its blocks `placed` on the sheet):
// each curve's points at equal arcs along it, each number set off towards the hole's centre so
// it reads inside the hole.
struct HoleRun {
    SmartPtr<vtapi::ICurve2D> curve;
    Point2D start;
    int count = 0;
    bool closed = false;  // the points share the whole curve; else they run from end to end
    Point2D centre;
    double labelAbove = 0.0;  // paper mm for a point above the centre
    double labelBelow = 0.0;
    // The points the curve runs through from `start`, which the numbers keep clear of.
    std::vector<Point2D> chain = {};
};

// The hole's points with their numbers, and the curves the numbers keep clear of: the chain of each
// run's points.
struct HoleNumbering {
    std::vector<NumberedPoint> numbers;
    std::vector<std::vector<Point2D>> curves;
};
HoleNumbering holeNumbering(const View& v, const std::vector<HoleRun>& runs) {
    HoleNumbering numbering;
    auto& [numbers, curves] = numbering;
    for (const HoleRun& run : runs) {
        if (run.count < 1) continue;
        std::vector<Point2D> chain = run.chain;
        if (run.closed && !chain.empty()) chain.push_back(chain.front());
        curves.push_back(chain);
        const double length = run.curve->GetLength();
        const double step = run.closed ? length / run.count : run.count > 1 ? length / (run.count - 1) : 0.0;
        std::vector<Point2D> points{run.start};
        Point2D p = run.start;
        for (int j = 1; j < run.count; ++j) {
            run.curve->MovePointAlong(p.x, p.y, 1, 1, step);
            points.push_back(p);
        }
        for (const Point2D& p : points) {
            // A point level with the centre (the start of a closed run, and the point opposite it) takes
            // the label below, whichever way the last digit of its walked height falls.
            const double offset = v.paper(p.y > run.centre.y + kLevel ? run.labelAbove : run.labelBelow);
            const double towards = std::atan2(run.centre.y - p.y, run.centre.x - p.x);
            const Point2D at{p.x + offset * std::cos(towards), p.y + offset * std::sin(towards)};
            // One table counts the hole's points on from run to run: a reader counting along it
            // counts every run's at the one step, so the runs are thinned as one curve.
            numbers.push_back({p, at, pointNumberText(static_cast<long long>(numbers.size() + 1)), 0});
        }
    }
    return numbering;
}

// The hole's numbers keep off the strip's straight edges as well as the hole: a number by a notch's
// corner stood on the strip's edge.
void holeTable(const View& v, const std::vector<HoleRun>& runs, const TableBlocks& placed,
               const std::vector<std::pair<Point2D, Point2D>>& edges) {
    CoordinateTable table(
        v, movedBlocks(placed, [&](Point2D p) { return Point2D{(p.x - v.origin.x) / v.m, (p.y - v.origin.y) / v.m}; }),
        {tr(L"№"), tr(L"x, мм"), tr(L"y, мм")});
    // Every point and its number's place first, so that the numbers can be kept clear of each
    // other and of the hole's curves.
    const HoleNumbering numbering = holeNumbering(v, runs);
    const std::vector<NumberedPoint>& numbers = numbering.numbers;
    const NumberPlaces places = numberPlaces(v, numbers, numbering.curves, edges);
    size_t number = 0;
    for (const HoleRun& run : runs) {
        if (run.count < 1) continue;
        for (int j = 0; j < run.count; ++j, ++number) {
            const NumberedPoint& n = numbers[number];
            placeNumberedPoint(v, n.point, places, number, n.text);
            const int column = static_cast<int>(number) + 1;
            table.set(0, column, n.text);
            table.set(1, column, num(round2(n.point.x)));
            table.set(2, column, num(round2(n.point.y)));
        }
        table.apply();
    }
}

// The x extent of the points where a line crosses the hole's curve.
std::pair<double, double> holeSpan(const std::vector<Point2D>& points) {
    double lo = points.front().x, hi = lo;
    for (const Point2D& p : points) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
    return std::pair{lo, hi};
}

// The main pipe's sheet: the front view over the plan, the left view beside the front view, the
// development to their right with its top level with the front view's; the table under the
// development (or, when it is the wider, reaching left under the left view) where the sheet's
// placement rule finds it room. The views' corners at the scale found.
struct MainPipeSheet {
    double m = 0.0;
    double X0 = 0.0, Ytop = 0.0;  // the front view's left edge and the views' top
    Point2D development;
    TablesPlan tables;
};

MainPipeSheet layOutMainPipeSheet(const DrawingContext& ctx, double D, double L1, double Lr, double B, bool withTable,
                                  int N) {
    const double R = D / 2;
    struct Layout {
        double X0, Ytop;
    };
    auto layoutAt = [&](double m) {
        return Layout{(ctx.Ws - (2 * L1 * m + D * m + 165)) / 2 + 50, ctx.Hs - 50 - (ctx.Hs - (Lr * m + 170)) / 2};
    };
    auto developmentAt = [&](double m) {
        const Layout l = layoutAt(m);
        return Point2D{l.X0 + L1 * m + 25 + D * m + 40, l.Ytop - Lr * m};
    };
    const double firstScale = Scale(ctx.Hs - 170.0, ctx.Ws - 100.0 - 25.0 - 40.0, D + 2 * L1, Lr).getDblScale();
    MainPipeSheet sheet;
    sheet.tables = plannedOnce(ctx.plan, [&] {
        return planTables(
            ctx.Ws, ctx.Hs, firstScale,
            [&](double m) {
                const Layout l = layoutAt(m);
                return std::vector<PaperBox>{onPaper({l.X0, l.Ytop - D * m}, m, {0, 0, L1, D}),
                                             onPaper({l.X0, l.Ytop - 2 * D * m - 40}, m, {0, 0, L1, D}),
                                             withDimensions(onPaper({l.X0 + L1 * m + 25, l.Ytop - D * m}, m, {0, 0, D, D}),
                                                            planSeamAngleReach(B, {10.0, false})),
                                             onPaper(developmentAt(m), m, {0, 0, L1, Lr})};
            },
            [&](double m) {
                if (!withTable) return std::vector<WantedTable>{};
                const Point2D dev = developmentAt(m);
                const double x = 17.0 * N < L1 * m ? 0.0 : -40 - R * m;
                return std::vector<WantedTable>{{N, {dev.x + x, dev.y - 25}}};
            });
    });
    sheet.m = sheet.tables.m;
    sheet.X0 = layoutAt(sheet.m).X0 + sheet.tables.dx;
    sheet.Ytop = layoutAt(sheet.m).Ytop + sheet.tables.dy;
    // The development moves with the views: left where the views stood before the move, it stands
    // over the tables the move made room for.
    sheet.development = developmentAt(sheet.m);
    sheet.development.x += sheet.tables.dx;
    sheet.development.y += sheet.tables.dy;
    return sheet;
}

// Front view: the hole on top of the pipe, the top line broken where the hole crosses it, and the
// seam where it faces the viewer or shows across the hole.
void drawMainPipeFrontView(const View& main, const stParams_Tee_Type3& tee, const geometry::BranchTee& branchTee,
                           const std::vector<Point2D>& front) {
    const double D = tee.D, L1 = tee.L1, B = tee.Pipe.B, c = tee.c, R = D / 2;
    SmartPtr<vtapi::ICurve2D> outline;
    if (compare(c, 0) != 0) {
        outline = drawPointCurve(main, front)->GetCurve2D();
        if (const auto& top = branchTee.topCrossings) {
            drawSegment(main, {L1, D}, {top->first.x, D});
            drawSegment(main, {0, D}, {top->second.x, D});
        } else {
            drawSegment(main, {0, D}, {L1, D});
        }
    } else {
        // Square over the axis the far half of the hole hides behind the near one.
        std::vector<Point2D> a(front.begin(), front.begin() + 49), b(front.begin() + 48, front.begin() + 97);
        auto first = drawPointCurve(main, a);
        auto second = drawPointCurve(main, b);
        outline = drawJoinedCurve(main, {first, second})->GetCurve2D();
        drawSegment(main, {0, D}, b.back());
        drawSegment(main, a.front(), {L1, D});
    }
    drawSegment(main, {0, 0}, {0, D});
    drawSegment(main, {0, 0}, {L1, 0});
    drawSegment(main, {L1, 0}, {L1, D});
    drawAxisLine(main, {0, R}, {L1, R});
    const double yS = branchTee.mainFrontSeamY;
    if (compare(B, 270) > 0) {
        drawSegment(main, {0, yS}, {L1, yS});
    } else if (compare(B, 90) < 0) {
        const auto points = lineCrossings(main, outline, {0, yS}, 0);
        if (compare(c, 0) != 0 && !points.empty()) {
            const auto [lo, hi] = holeSpan(points);
            drawSegment(main, {0, yS}, {lo, yS});
            drawSegment(main, {L1, yS}, {hi, yS});
        } else if (compare(c, 0) == 0 && points.size() == 2) {
            const auto [lo, hi] = std::minmax(points[0], points[1], [](Point2D p, Point2D q) { return p.x < q.x; });
            drawSegment(main, {0, yS}, lo);
            drawSegment(main, {L1, yS}, hi);
        } else {
            drawSegment(main, {0, yS}, {L1, yS});
        }
    } else if (compare(B, 90) > 0 && compare(B, 180) < 0 && compare(c, 0) > 0) {
        // The seam on the far side shows only across the hole: each half of the hole's outline,
        // 90° ... 270° and 270° ... 450° about the branch axis, crossed on its own.
        const auto points = lineCrossings(main, outline, {0, yS}, 0);
        if (points.size() == 2) {
            drawSegment(main, {std::min(points[0].x, points[1].x), yS}, {std::max(points[0].x, points[1].x), yS});
        } else if (points.size() == 4) {
            for (int from : {48, 144}) {
                std::vector<double> flat;
                for (int i = 0; i <= 96; ++i) {
                    const geometry::Tee3HolePoint& p = branchTee.hole.at(static_cast<size_t>(from + i));
                    flat.push_back(p.x);
                    flat.push_back(R + p.up);
                }
                const auto half = lineCrossings(main, main.geometry->MakeCurveThroughPoints(0, 0, flat), {0, yS}, 0);
                if (half.size() == 2) drawSegment(main, {half[0].x, yS}, {half[1].x, yS});
            }
        }
    }
    placeLinearDimension(main, diameterDimension(2, {0, D}, {0, 0}, {-main.paper(15), R}, {{'A', 2}, {'D', 0}}));
    placeLinearDimension(main, linearDimension(1, {0, 0}, {L1, 0}, {L1 / 2, -main.paper(15)}, {{'A', 2}, {'D', 0}}));
}

// Plan: the hole as seen from above, the branch's axes over a square joint, the seam where it
// faces up.
void drawMainPipePlanView(const View& top, const stParams_Tee_Type3& tee, const geometry::BranchTee& branchTee,
                          const std::vector<Point2D>& plan) {
    const double D = tee.D, L1 = tee.L1, B = tee.Pipe.B, c = tee.c, R = D / 2;
    drawSegment(top, {0, 0}, {0, D});
    drawSegment(top, {0, D}, {L1, D});
    drawSegment(top, {L1, D}, {L1, 0});
    drawSegment(top, {0, 0}, {L1, 0});
    const auto planCurve = drawPointCurve(top, plan)->GetCurve2D();
    drawAxisLine(top, {0, R}, {L1, R});
    const bool square = compare(tee.A, 90) == 0;
    if (square) {
        drawAxisLine(top, {tee.L2, R - c - tee.d / 2}, {tee.L2, R - c + tee.d / 2});
        if (compare(c, 0) > 0) drawAxisLine(top, {tee.L2 - tee.d / 2, R - c}, {tee.L2 + tee.d / 2, R - c});
    }
    if (compare(B, 180) < 0) {
        const double yT = branchTee.mainPlanSeamY;
        const auto points = lineCrossings(top, planCurve, {0, yT}, 0);
        if (points.size() < 2) {
            drawSegment(top, {0, yT}, {L1, yT});
        } else {
            const auto [lo, hi] = holeSpan(points);
            drawSegment(top, {0, yT}, {lo, yT});
            drawSegment(top, {hi, yT}, {L1, yT});
        }
    }
    if (square && compare(c, 0) > 0)
        placeLinearDimension(top, linearDimension(2, {L1, R}, plan.front(),
                                                  {L1 + top.paper(15), (R + plan.front().y) / 2},
                                                  {{'A', 2}, {'D', 0}}));
}

// The hole's runs of points: the whole hole from its first point, or where the seam cuts it the
// upper notch's points from its right end, then the lower notch's from its left. Their curves are
// the drawn `shapes`, and the chains of the pieces' points.
std::vector<HoleRun> holeRuns(const geometry::BranchTee& branchTee, int N,
                              const std::vector<SmartPtr<vtapi::IDrawingShape>>& shapes) {
    const geometry::Outline& pieces = branchTee.main.development.outline;
    auto run = [&](size_t piece, int count, bool closed, Point2D centre, double above, double below) {
        HoleRun r{shapes[piece]->GetCurve2D(), pieces[piece].points.front(), count, closed, centre, above, below};
        r.chain = pieceChain(pieces[piece]);
        return r;
    };
    const double xC = (branchTee.hole.at(0).x + branchTee.hole.at(96).x) / 2;
    if (!branchTee.main.seamThroughHole) return {run(0, N, true, {xC, pieces[0].points.front().y}, 4.75, 3.5)};
    const double yC = branchTee.holeCentreY;
    const int nU = N / 2;
    return {run(0, nU, false, {xC, yC}, 4.0, 4.0), run(3, N - nU, false, {xC, yC - branchTee.Lr}, 5.25, 5.25)};
}

// Development: the strip with the hole, or with the hole's two notches where the seam cuts it;
// the hole's numbered points with their table (in the blocks placed for it, when there is one),
// the strip's length for reference, the table's axes. Returns the sheet's mass less the hole.
double drawMainPipeDevelopment(const DrawingContext& ctx, const View& dev, const stParams_Tee_Type3& tee,
                               const geometry::BranchTee& branchTee, CurveDimensionMode mode,
                               const TableBlocks* placedTable) {
    const stParams_Tee_Pipe_Type3& pipe = tee.Pipe;
    const double L1 = tee.L1, s = pipe.s, Lr = branchTee.Lr;
    const int N = pipe.CountDims;
    const geometry::Outline& pieces = branchTee.main.development.outline;
    const bool through = branchTee.main.seamThroughHole;
    double mass = 0.0;
    std::vector<SmartPtr<vtapi::IDrawingShape>> shapes;
    if (through) {
        const DrawnDevelopment drawn = drawDevelopmentGroup(ctx, dev, pieces);
        shapes = drawn.shapes;
        mass = developmentMass(ctx, drawn.group, s, pipe.Ro);
    } else {
        shapes = drawOutline(*dev.graphics, pieces);
        mass = stripLessHole(ctx, shapes[0], L1, Lr, s, pipe.Ro);
    }
    drawThicknessLeader(dev, {L1, Lr / 2 + dev.paper(5)}, s, pipe.Material);

    if (placedTable) holeTable(dev, holeRuns(branchTee, N, shapes), *placedTable, straightPieces(pieces));
    if (mode == CurveDimensionMode::Table || mode == CurveDimensionMode::Not_dim) {
        LinearDimension length = referenceDimension(2, {0, 0}, {0, Lr}, {-dev.paper(15), Lr / 2}, {{'A', 2}, {'D', 0}});
        placeLinearDimension(dev, length);
    }
    if (mode == CurveDimensionMode::Table) {
        drawSegment(dev, {0, 0}, {0, -dev.paper(10)}, Thin);
        placeArrow(dev, {0, -dev.paper(5)}, {dev.paper(12), -dev.paper(5)}, {dev.paper(15), -dev.paper(6.25)}, L"x");
        placeArrow(dev, {-dev.paper(5), 0}, {-dev.paper(5), dev.paper(12)}, {-dev.paper(5), dev.paper(15)}, L"y");
    }
    finishDevelopmentView(dev);
    return mass;
}

}  // namespace

namespace {

bool mainPipeTable(const stParams_Tee_Pipe_Type3& pipe) {
    return modeAt(DimModeList::TableOnly, pipe.idxDimMethod) == CurveDimensionMode::Table && pipe.CountDims >= 1;
}

}  // namespace

SheetCheck Drawing_Tee_Type3_Pipe_Check(const TesmarBuilder& record, const geometry::BranchTee& branchTee) {
    const stParams_Tee_Type3& tee = record.Params_Tee_Type3;
    const stParams_Tee_Pipe_Type3& pipe = tee.Pipe;
    return checkDimensionedSheet(
        pipe.Sheet, DimModeList::TableOnly, pipe.idxDimMethod, pipe.CountDims,
        [&](double Ws, double Hs, int method, int count, KeptPlan* kept) {
            stParams_Tee_Pipe_Type3 asked = pipe;
            asked.idxDimMethod = method;
            asked.CountDims = count;
            // The hole's numbers ask nothing of the sheet: each finds its place, by its dot or on a leader.
            return layOutMainPipeSheet(sheetContext(Ws, Hs, kept), tee.D, tee.L1, branchTee.Lr, pipe.B,
                                       mainPipeTable(asked), count)
                .tables.placed;
        });
}

void Drawing_Tee_Type3_Pipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                            const geometry::BranchTee& branchTee, const PlannedSheet& planned) {
    const stParams_Tee_Type3& tee = record.Params_Tee_Type3;
    const stParams_Tee_Pipe_Type3& pipe = tee.Pipe;
    const double D = tee.D, L1 = tee.L1, R = D / 2, r = (D - 2 * pipe.s) / 2;
    // The hole as the front view and the plan show it, on the pipe's outside.
    std::vector<Point2D> front, plan;
    for (int i = 0; i <= 192; ++i) {
        const geometry::Tee3HolePoint& p = branchTee.hole.at(static_cast<size_t>(i));
        front.push_back({p.x, R + p.up});
        plan.push_back({p.x, R - p.across});
    }

    KeptPlan kept = keptFrom(planned);
    const DrawingContext ctx = openDrawing(document, pipe.Sheet, &kept);
    const CurveDimensionMode mode = modeAt(DimModeList::TableOnly, pipe.idxDimMethod);
    const bool withTable = mainPipeTable(pipe);
    const MainPipeSheet sheet = layOutMainPipeSheet(ctx, D, L1, branchTee.Lr, pipe.B, withTable, pipe.CountDims);
    const double m = sheet.m, Dm = D * m;

    drawMainPipeFrontView(makeView(ctx, DrawingViewKind::MainView, m, {sheet.X0, sheet.Ytop - Dm}), tee, branchTee, front);
    drawMainPipePlanView(makeView(ctx, DrawingViewKind::TopView, m, {sheet.X0, sheet.Ytop - Dm - 40 - Dm}), tee, branchTee, plan);
    const View side = makeView(ctx, DrawingViewKind::LeftView, m, {sheet.X0 + L1 * m + 25, sheet.Ytop - Dm});
    drawCylinderPlan(side, D, r, pipe.B, branchTee.mainPlanSeam, {10.0, false});
    const View dev = makeView(ctx, DrawingViewKind::DevelopmentView, m, sheet.development);
    const double mass =
        drawMainPipeDevelopment(ctx, dev, tee, branchTee, mode, withTable ? &sheet.tables.tables.front() : nullptr);

    PartTexts texts = partTexts(pipe);
    texts.referenceLine = useAsterisk(pipe.Material) || mode == CurveDimensionMode::Table ||
                          mode == CurveDimensionMode::Not_dim;
    finishPartDrawing(ctx, texts, [mass] { return mass; }, false);
}
