// Tee 4: two conical pipes, each cut at its wide end by two half-planes at right angles that meet
// on its axis. One pipe's sheet: the side view with both trimmed edges and the seam, the plan with
// the trimmed edges seen as half-ellipses, and the development unrolled from the seam, which lies
// on one of the junction generatrices at 90° and 270° or inside the edge of one half-plane.
#include <cmath>
#include <vector>

#include "core/NumericHelpers.h"
#include "core/Scale.h"
#include "drawings/kit/ConeDrawing.h"
#include "drawings/kit/DrawingSkeleton.h"
#include "drawings/tees/ConicalJointDevelopment.h"
#include "drawings/tees/Drawing_Tees.h"
#include "geometry/Tee.h"

using namespace drawing;
using geometry::TeeSeamVariant;

namespace {


std::optional<Point2D> firstCrossingOf(SmartPtr<vtapi::ICurve2D> a, SmartPtr<vtapi::ICurve2D> b) {
    if (!a || !b) return std::nullopt;
    std::vector<Point2D> found;
    a->Intersect(found, b);
    if (found.empty()) return std::nullopt;
    return found.front();
}

void drawMainView(const View& v, const geometry::Tee4SideView& sv, double B) {
    const double D = sv.D;
    auto leftCut = drawSegment(v, sv.O, sv.P1);
    drawSegment(v, sv.P1, sv.P2);
    auto smallEnd = drawSegment(v, sv.P2, sv.P3);
    drawSegment(v, sv.P3, sv.P4);
    auto rightCut = drawSegment(v, sv.P4, sv.O);
    drawAxisLine(v, {D / 2, sv.L1}, sv.O);

    // The seam shows where it faces the viewer: on cut 1's half (180 ... 270) or cut 2's (past 270).
    const SmartPtr<vtapi::ICurve2D> topCurve = smallEnd->GetCurve2D();
    const SmartPtr<vtapi::ICurve2D> cut1 = leftCut->GetCurve2D();
    const SmartPtr<vtapi::ICurve2D> cut2 = rightCut->GetCurve2D();
    const Point2D Xs = sv.seamFoot;
    auto seam = [&](SmartPtr<vtapi::ICurve2D> cut) {
        const auto S = v.geometry->MakeSegment(Xs.x, Xs.y, sv.Q.x, sv.Q.y);
        const auto top = firstCrossingOf(S, topCurve);
        const auto bottom = firstCrossingOf(S, cut);
        if (top && bottom) drawSegment(v, *top, *bottom);
    };
    if (compareExact(B, 180) > 0 && compareExact(B, 270) < 0) seam(cut1);
    else if (compareExact(B, 270) == 0) drawSegment(v, sv.O, {D / 2, sv.L1});
    else if (compareExact(B, 270) > 0) seam(cut2);

    const DimOptions options{{'A', 2}, {'D', 0}};
    placeLinearDimension(v, diameterDimension(1, sv.P2, sv.P3, {(sv.P2.x + sv.P3.x) / 2, sv.P2.y + v.paper(15)}, options));
    placeAngularDimension(v, cornerAngle(sv.O, 180 - sv.A, 180, 0.75 * (D / 2 - sv.P1.x), options));
    placeAngularDimension(v, cornerAngle(sv.O, 0, 90 - sv.A, sv.P4.x - D / 2, options));
    // The apex angle's arc crosses the generatrices 40 % of the way from the higher trimmed end to
    // the small end.
    const double low = compareExact(sv.P4.y, sv.P1.y) > 0 ? sv.P4.y : sv.P1.y;
    const double yh = low + 0.4 * (sv.P3.y - low);
    if (const auto Rp = meet({0, yh}, 0, sv.P1, 90 - sv.a))
        placeApexAngleThrough(v, sv.Q, sv.a, *Rp, D);
    placeLinearDimension(v, linearDimension(2, sv.O, sv.P3, {sv.P4.x + v.paper(15), sv.L1 / 2}, options));
}

void drawTopView(const View& v, const geometry::Tee4SideView& sv, double B) {
    const double D = sv.D, R = D / 2;
    const Point2D C{R, R};
    drawCircle(v, C, sv.d / 2);
    const double ri = (sv.d - 2 * sv.s) / 2;
    auto inner = drawCircle(v, C, ri);
    auto leftArc = drawEllipseArc(v, C, R - sv.P1.x, R, 90, 270, 1);
    auto rightArc = drawEllipseArc(v, C, sv.P4.x - R, R, 90, 270, 0);
    drawAxisLine(v, {R, 0}, {R, D});
    drawAxisLine(v, {sv.P1.x, R}, {sv.P4.x, R});

    const Point2D Bp = sv.planSeam;
    const auto ray = v.geometry->MakeSegment(C.x, C.y, Bp.x, Bp.y);
    std::optional<Point2D> E;
    auto fromEdge = [&](SmartPtr<vtapi::IDrawingShape> edge) {
        E = firstCrossingOf(ray, edge->GetCurve2D());
        const auto I = firstCrossingOf(ray, inner->GetCurve2D());
        if (E && I) drawSegment(v, *E, *I);
    };
    if (compareExact(B, 90) < 0 || compareExact(B, 270) > 0) fromEdge(rightArc);
    else if (compareExact(B, 90) == 0) drawSegment(v, {R, R + ri}, {R, D});
    else if (compareExact(B, 270) == 0) drawSegment(v, {R, R - ri}, {R, 0});
    else fromEdge(leftArc);

    if (E) placeSeamAngle(v, C, std::hypot(E->x - C.x, E->y - C.y), B, {sv.P4.x, R}, *E, 15);
}

// The reference sizes of the development, by seam case and sector angle.
void dimensionDevelopment(const View& dev, const ConeFrame& f, const DrawnConeEdge& e, TeeSeamVariant variant,
                          double B, std::optional<Point2D> M) {
    const Point2D S = e.S, E = e.E, A1 = f.A1, A2 = f.A2;
    auto horizontal = [&](Point2D a, Point2D b, double y) { placePatternSize(dev, 1, a, b, y); };
    auto vertical = [&](Point2D a, Point2D b, double x) { placePatternSize(dev, 2, a, b, x); };
    const double p15 = dev.paper(15), p20 = dev.paper(20), p30 = dev.paper(30);
    const int t = f.halfTurn;

    if (variant == TeeSeamVariant::SeamAtBeta || variant == TeeSeamVariant::SeamAt360MinusBeta) {
        const Point2D J = e.junctions.front();
        horizontal(E, S, t > 0 ? E.y + p30 : -p20);
        horizontal(A1, A2, A1.y + p15);
        horizontal(E, A1, t > 0 ? E.y + p15 : A1.y + p15);
        if (t > 0) {
            vertical(J, A1, E.x - p15);
            vertical(J, E, E.x - p30);
        } else if (t < 0) {
            vertical(J, E, E.x - p15);
            vertical(J, A1, E.x - p30);
        } else {
            vertical(J, E, E.x - p15);
        }
        return;
    }

    // Three pieces: outside the junctions the seam lies on cut 2 and the edge runs J90, J270;
    // inside, on cut 1, and the edge runs J270, J90.
    const bool outside = variant == TeeSeamVariant::SeamOutsideBetaRange;
    const Point2D first = e.junctions[0], second = e.junctions[1];
    const Point2D J90 = outside ? first : second, J270 = outside ? second : first;
    const bool onAxis = outside ? compareExact(B, 0) == 0 : compareExact(B, 180) == 0;
    Point2D J = J270;
    if (outside) {
        if (compareExact(B, 270) > 0) J = J90;
        else if (t >= 0 && onAxis && M) J = *M;
    } else if (compareExact(B, 180) >= 0) {
        J = J90;
    }
    const Extremes x = extremesOf({S, first, second, E});
    if (t < 0) {
        horizontal(E, S, -p20);
        horizontal(A1, A2, A1.y + p15);
        if (!onAxis) horizontal(E, A1, A1.y + p15);
        vertical(J, E, E.x - p15);
        vertical(J, A1, E.x - p30);
    } else if (t == 0) {
        horizontal(A1, A2, A1.y + p15);
        horizontal(E, S, A1.y + p30);
        if (!onAxis) horizontal(E, A1, A1.y + p15);
        if (outside || !onAxis) horizontal(x.left, x.right, -p20);
        vertical(J, E, (outside ? J270.x : x.left.x) - p15);
    } else {
        horizontal(A1, A2, A1.y + p15);
        if (!onAxis) horizontal(E, A1, E.y + p15);
        horizontal(E, S, E.y + p30);
        horizontal(x.left, x.right, outside ? -p20 : J.y - p20);
        vertical(J, A1, x.left.x - p15);
        vertical(J, E, x.left.x - p30);
    }
}

}  // namespace

namespace {

// The sizes the pipe's sheet (`at`: 0 the left, 1 the right) is laid out by (its side view, 40 mm
// over the plan) and what marks its pattern up, the same for the drawing and its check: the
// reference sizes, the leader's shelf, the way the table's y runs.
ConeJointViews twinConeSheet(const stParams_Tee_Type4& block, const geometry::TwinConeTee& tee, size_t at) {
    ConeJointViews views{.diameter = block.D, .length = tee.cones.L1, .viewGap = 40, .mainBelow = 5};
    const TeeSeamVariant variant = tee.variants.at(at);
    const double B = (at == 0 ? block.Left_Pipe : block.Right_Pipe).B;
    const ConeFrame f = coneFrame(tee.pipes.at(at));
    views.dimensionPattern = [variant, f, B](const View& dev, const DrawnConeEdge& e, std::optional<Point2D> M) {
        dimensionDevelopment(dev, f, e, variant, B, M);
    };
    // The shelf drops below the tip where the first lip leans over it: past a half turn with the
    // seam on the junction at 270° or just past it.
    const bool leansOver = f.halfTurn >= 0 && (variant == TeeSeamVariant::SeamAt360MinusBeta ||
                                               (variant == TeeSeamVariant::SeamOutsideBetaRange && compareExact(B, 270) > 0));
    views.shelf = leansOver ? ShelfSide::Below : ShelfSide::Above;
    // With the seam on a junction the edge rises from E; otherwise its y is counted down from E.
    views.tableYUp = variant == TeeSeamVariant::SeamAtBeta || variant == TeeSeamVariant::SeamAt360MinusBeta;
    return views;
}

}  // namespace

void Drawing_Tee_Type4_Pipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                            const geometry::TwinConeTee& tee, int number, const PlannedSheet& planned) {
    // Each call draws the pipe it is handed; no other number names a pipe.
    if (number != 1 && number != 2) return;
    const stParams_Tee_Type4& block = record.Params_Tee_Type4;
    const stParams_SubPart& pipe = number == 1 ? block.Left_Pipe : block.Right_Pipe;
    const size_t at = number == 1 ? 0 : 1;
    const geometry::DevelopedTeeCone& cone = tee.pipes.at(at);
    const TeeSeamVariant variant = tee.variants.at(at);
    const geometry::Tee4SideView& side = tee.sides.at(at);
    const double B = pipe.B;
    const ConeFrame f = coneFrame(cone);
    ConeJointViews views = twinConeSheet(block, tee, at);
    views.drawMain = [&](const View& v) { drawMainView(v, side, B); };
    views.drawTop = [&](const View& v) { drawTopView(v, side, B); };
    drawConeJointSheet(document, record, pipe, block.s, cone, f, variant, views, planned);
}

SheetCheck Drawing_Tee_Type4_Pipe_Check(const TesmarBuilder& record, const geometry::TwinConeTee& tee, int number) {
    if (number != 1 && number != 2) return {};
    const stParams_Tee_Type4& block = record.Params_Tee_Type4;
    const size_t at = number == 1 ? 0 : 1;
    return checkConeJointSheet(number == 1 ? block.Left_Pipe : block.Right_Pipe, tee.pipes.at(at),
                               twinConeSheet(block, tee, at));
}
