// Tee 2: three pipes of one diameter whose axes meet square to each other. Each pipe ends at the
// junction in two planes at 45° to its axis; the front view looks along one neighbour (its plane
// edge-on), the left view along the other. Each pipe is drawn on its own sheet and proposed as
// "Name_i" so the three files keep apart.
#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "core/NumericHelpers.h"
#include "core/TextHelpers.h"
#include "drawings/kit/CurveDimensioning.h"
#include "drawings/kit/CylinderPlanView.h"
#include "drawings/kit/DrawingSkeleton.h"
#include "drawings/kit/PointNumbers.h"
#include "drawings/tees/Drawing_Tees.h"
#include "geometry/Tee.h"
#include "rendering/OutlineGraphics.h"

using namespace drawing;

namespace {

Point2D lowerOf(const std::vector<Point2D>& two) { return compareExact(two[0].y, two[1].y) == 1 ? two[1] : two[0]; }

void placeCutAngle(const View& v, Point2D vertex, double R) {
    AngularDimension angle;
    angle.vertex = vertex;
    angle.angle1 = 90;
    angle.angle2 = 135;
    angle.radius = R;
    angle.options = {{'A', 2}, {'D', 0}};
    placeAngularDimension(v, angle);
}

// The pipe of the tee a number names.
const stParams_SubPart& cornerPipe(const stParams_Tee_Type2& tee, int number) {
    return number == 1 ? tee.Pipe_1 : number == 2 ? tee.Pipe_2 : tee.Pipe_3;
}

// The drawing laid out on the context's sheet and, with a document to draw in (`draw`), drawn:
// whether the sheet holds its tables.
bool layCornerPipe(const DrawingContext& ctx, const TesmarBuilder& record, const geometry::CornerTee& corner,
                   int number, bool draw) {
    bool held = true;
    const stParams_Tee_Type2& tee = record.Params_Tee_Type2;
    const geometry::Development& development = corner.pipe(number);
    const stParams_SubPart& pipe = cornerPipe(tee, number);
    const double L = number == 1 ? tee.L1 : number == 2 ? tee.L2 : tee.L3;
    const double D = tee.D, s = tee.s, B = pipe.B;
    const geometry::CornerTeePipeViews& views = corner.viewsOf(number);
    const double R = D / 2, r = (D - 2 * s) / 2, Lr = views.developedLength;
    const double h45 = views.h45;

    CurveDimensionStyle style;
    style.edgeHeightUpperFirst = true;
    style.edgeHeight = {{'A', 2}, {'D', 0}};
    style.curvePoint = {{'A', 2}, {'D', 0}};
    style.length = {{'A', 2}, {'D', 0}};
    CurveTable table;
    table.header = L"y, мм";
    table.arrowLetter = L"y";
    const CurveDimensionMode mode = modeAt(DimModeList::NoAuxLine, pipe.idxDimMethod);

    // The front and left views side by side (the block's main width takes both, the 30 mm between
    // them counted with the gaps), the plan under the front view, the development to the right.
    const double Hmain = h45 + L;
    const ViewsBlock block{D + D, Hmain, D, Lr, 30.0 + 40.0, 40.0};
    const PaperBox developed = boxOf(development.outline);
    const ViewsLayout layout = layoutWithTables(
        ctx, block, mode,
        [&](const ViewsLayout& l) {
            const Point2D leftAt{l.main.x + D * l.m + 30, l.main.y};
            // The plan reaches out to its seam angle's figure.
            const PaperBox plan = withDimensions(onPaper(l.top, l.m, {0, 0, D, D}), planSeamAngleReach(B, {15.0, false}));
            return std::vector<PaperBox>{onPaper(l.main, l.m, {0, 0, D, Hmain}), onPaper(leftAt, l.m, {0, 0, D, Hmain}), plan,
                                         onPaper(l.development, l.m, developed)};
        },
        Lr, pipe.CountDims, style, {&table}, &held);
    // The cut's pieces run from the seam at the right edge to the left; the dimensions read them
    // from the left; the numbers keep off the chains of their points. Without a document (a drawing's
    // check) those chains are all there is of them.
    const geometry::Outline& outline = development.outline;
    auto cutEdge = [&](const std::vector<SmartPtr<vtapi::IDrawingShape>>* shapes) {
        DevelopmentEdge upper;
        for (size_t i = outline.size(); i-- > 0;)
            if (outline[i].kind == geometry::Piece::Kind::PointCurve) {
                const std::vector<Point2D>& points = outline[i].points;
                upper.curves.push_back(
                    {shapes ? (*shapes)[i]->GetCurve2D() : nullptr, points.back(), points.front(), pieceChain(outline[i])});
            }
        upper.first = upper.curves.front().first;
        upper.last = upper.curves.back().last;
        return upper;
    };
    const DevelopmentEdge lower = straightEdge({0, 0}, {Lr, 0});
    if (!draw) return held;
    const double m = layout.m;
    const double X0 = layout.main.x, Ymain = layout.main.y;

    const Point2D junction{R, L};
    const Point2D Pup{R - h45, L + h45}, Plo{R + h45, L - h45};
    const Point2D Qup = views.innerUp, Qlo = views.innerDown;

    // Front view: the plane towards the viewer shows as the arc, the other one edge-on.
    const View main = makeView(ctx, DrawingViewKind::MainView, m, {X0, Ymain});
    auto cut = main.geometry->MakeLine(D, L - R, 135);
    auto inner = main.geometry->MakeCircle(junction.x, junction.y, r);
    auto vertical = [&](double x) { return main.geometry->MakeLine(x, 0, 90); };
    drawSegment(main, {0, 0}, {0, L});
    drawSegment(main, {D, L - R}, {D, 0});
    drawSegment(main, {0, 0}, {D, 0});
    drawArc(main, junction, R, Pup, Plo, 0);
    drawArc(main, junction, r, Qup, Qlo, 0);
    drawSegment(main, Pup, {D, L - R});
    drawAxisLine(main, {R, 0}, {R, L});
    const Point2D outerSeam = views.frontSeamOuter;
    const double xInner = views.frontSeamInner.x;
    if (compareExact(B, 135) < 0 || compareExact(B, 315) > 0) drawSegment(main, views.frontSeamInner, outerSeam);
    if (compareExact(B, 0) > 0 && compareExact(B, 135) < 0) drawSegment(main, outerSeam, {outerSeam.x, 0});
    if (compareExact(B, 135) >= 0 && compareExact(B, 180) < 0)
        if (const auto p = crossings(vertical(outerSeam.x), cut); !p.empty())
            drawSegment(main, p.front(), {p.front().x, 0});
    if (compareExact(B, 225) > 0 && compareExact(B, 315) <= 0) {
        const auto p = crossings(vertical(xInner), cut);
        const auto q = crossings(inner, vertical(xInner));
        if (!p.empty() && q.size() == 2) drawSegment(main, p.front(), lowerOf(q));
    }
    if (compareExact(B, 315) > 0)
        if (const auto q = crossings(inner, vertical(xInner)); q.size() == 2) drawSegment(main, q[0], q[1]);
    placeLinearDimension(main, diameterDimension(1, {0, 0}, {D, 0}, {R, -main.paper(15)}, {{'A', 2}}));
    placeLinearDimension(main, linearDimension(2, {D, 0}, {D, L - R}, {D + main.paper(15), (L - R) / 2},
                                               {{'A', 2}, {'D', 0}}));
    placeCutAngle(main, {D, L - R}, R);

    // Plan: the ring with the two kinks across the wall and the seam.
    const View top = makeView(ctx, DrawingViewKind::TopView, m, layout.top);
    const Point2D centre{R, R};
    drawCircle(top, centre, R);
    drawCircle(top, centre, r);
    for (const auto& [outer, innerEnd] : views.planKinks) drawSegment(top, outer, innerEnd);
    drawAxisLine(top, {R, 0}, {R, D});
    drawAxisLine(top, {0, R}, {D, R});
    const Point2D seamOut = views.planSeamOuter;
    if (compareExact(B, 135) != 0 && compareExact(B, 315) != 0) drawSegment(top, seamOut, views.planSeamInner);
    if (compareExact(B, 0) != 0 && compareExact(B, 90) != 0 && compareExact(B, 180) != 0 && compareExact(B, 270) != 0) {
        AngularDimension seam;
        seam.kind = compareExact(B, 90) < 0 ? 0 : compareExact(B, 180) < 0 ? 1 : 2;
        seam.vertex = centre;
        seam.angle1 = 180;
        seam.angle2 = 180 + B;
        seam.rays = std::pair{Point2D{0, R}, seamOut};
        seam.radius = R + top.paper(15);
        seam.options = {{'A', 2}, {'D', 0}};
        placeAngularDimension(top, seam);
    }

    // Left view: along the other neighbour, its plane edge-on from the other side.
    const View left = makeView(ctx, DrawingViewKind::LeftView, m, {X0 + D * m + 30, Ymain});
    drawSegment(left, {0, 0}, {0, L});
    drawSegment(left, {0, 0}, {D, 0});
    drawSegment(left, {D, 0}, {D, L - R});
    drawSegment(left, {D, L - R}, Pup);
    auto arc = drawArc(left, junction, R, Pup, {0, L}, 0);
    drawAxisLine(left, {R, 0}, {R, L});
    const double xs = views.leftSeamX;
    if (compareExact(B, 270) > 0 && compareExact(B, 315) < 0) {
        if (const auto p = crossings(arc->GetCurve2D(), left.geometry->MakeLine(xs, 0, 90)); p.size() == 1)
            drawSegment(left, p.front(), {p.front().x, 0});
    } else if (compareExact(B, 315) >= 0 || compareExact(B, 90) < 0) {
        if (const auto p = crossings(left.geometry->MakeLine(xs, 0, 90), left.geometry->MakeLine(D, L - R, 135));
            !p.empty())
            drawSegment(left, p.front(), {p.front().x, 0});
    }
    placeCutAngle(left, {D, L - R}, R);

    // Development: the strip from the free end up to the developed cut.
    const View dev = makeView(ctx, DrawingViewKind::DevelopmentView, m, layout.development);
    const DrawnDevelopment drawn = drawDevelopmentGroup(ctx, dev, outline);
    const DevelopmentEdge upper = cutEdge(&drawn.shapes);
    drawThicknessLeader(dev, upper.last, s, record.Material);

    table.edge = &upper;
    dimensionDevelopment(dev, mode, pipe.CountDims, upper, lower, {table}, style);
    finishDevelopmentView(dev);

    PartTexts texts = partTexts(record, pipe);
    texts.fileName = fmt::format(L"{}_{}", pipe.Name, number);
    finishPartDrawing(ctx, texts, [&] { return developmentMass(ctx, drawn.group, s, record.GetRo()); }, false);
    return held;
}

}  // namespace

SheetCheck Drawing_Tee_Type2_Pipe_Check(const TesmarBuilder& record, const geometry::CornerTee& corner, int number) {
    if (number < 1 || number > 3) return {};
    const stParams_SubPart& pipe = cornerPipe(record.Params_Tee_Type2, number);
    return checkDimensionedSheet(
        pipe.Sheet, DimModeList::NoAuxLine, pipe.idxDimMethod, pipe.CountDims,
        [&](double Ws, double Hs, int method, int count, KeptPlan* kept) {
            auto pipeOf = [number](auto& r) -> auto& {
                auto& tee = r.Params_Tee_Type2;
                return number == 1 ? tee.Pipe_1 : number == 2 ? tee.Pipe_2 : tee.Pipe_3;
            };
            return dimensionedAs(record, pipeOf, method, count, [&](const TesmarBuilder& asked) {
                return layCornerPipe(sheetContext(Ws, Hs, kept), asked, corner, number, false);
            });
        });
}

void Drawing_Tee_Type2_Pipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                            const geometry::CornerTee& corner, int number, const PlannedSheet& planned) {
    // Each call draws the pipe it is handed; no other number names a pipe.
    if (number < 1 || number > 3) return;
    KeptPlan kept = keptFrom(planned);
    layCornerPipe(openDrawing(document, cornerPipe(record.Params_Tee_Type2, number).Sheet, &kept), record, corner, number,
                  true);
}
