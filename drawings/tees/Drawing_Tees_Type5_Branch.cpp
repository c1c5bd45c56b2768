// Tee 5's branch: a frustum from the level of the triple points T up to its free end dp, its wide
// end cut by two planes that meet on the line through T: the inlet's plane on the side away from
// the trunk, the joint with the trunk on the side facing it. The side view with both cuts and the
// seam, the view along the branch axis with the two cut curves, and the development unrolled from
// the seam: the joint edge in two or three pieces meeting where the cuts meet.
#include <cmath>
#include <vector>

#include "core/NumericHelpers.h"
#include "core/Scale.h"
#include "drawings/kit/ConeDrawing.h"
#include "drawings/kit/DrawingSkeleton.h"
#include "drawings/tees/ConicalJointDevelopment.h"
#include "drawings/tees/Drawing_Tees.h"
#include "geometry/Tee.h"
#include "geometry/TeeConeJoint.h"

using namespace drawing;
using geometry::TeeSeamVariant;

namespace {


void drawMainView(const View& v, const geometry::Tee5BranchSideView& sv, const geometry::Tee5SeamMarks& mark, double B) {
    const double Dj = sv.Dj, La = sv.La;
    const Point2D L = sv.endLeft(), R = sv.endRight();
    auto base = drawSegment(v, sv.T, sv.P1);
    drawSegment(v, sv.P1, L);
    auto freeEnd = drawSegment(v, L, R);
    drawSegment(v, R, sv.P2);
    auto cut = drawSegment(v, sv.P2, sv.T);
    drawAxisLine(v, {Dj / 2, La}, {Dj / 2, 0});

    // The seam faces the viewer past 180°: up its generatrix from the wide end's edge, on whichever
    // cut it meets there, to the free end.
    if (compareExact(B, 180) > 0) {
        const double xs = mark.footX;
        const auto seam = v.geometry->MakeSegment(sv.A.x, sv.A.y, xs, 0);
        const auto top = crossings(seam, freeEnd->GetCurve2D());
        std::optional<Point2D> low;
        const int side = compareExact(xs, sv.T.x);
        if (side == 0) {
            low = sv.T;
        } else {
            const auto found = crossings(seam, (side < 0 ? base : cut)->GetCurve2D());
            if (!found.empty()) low = found.front();
        }
        if (low && !top.empty()) drawSegment(v, *low, top.front());
    }

    const DimOptions options{{'A', 2}, {'D', 0}};
    placeLinearDimension(v, diameterDimension(1, L, R, {Dj / 2, La + v.paper(15)}, options));
    placeAngularDimension(v, cornerAngle(sv.T, 180 - sv.Ar, 180, 0.75 * (sv.T.x - sv.P1.x), options));
    placeAngularDimension(v, cornerAngle(sv.T, 0, sv.jointAngle, sv.P2.x - sv.T.x, options));
    // The apex angle, its arc 0.4 of the way from the higher cut corner up to the free end.
    const double yh = compareExact(sv.P2.y, sv.P1.y) > 0 ? sv.P2.y : sv.P1.y;
    if (const auto Pd = meet({0, 0}, 90 - sv.alpha, {0, yh + 0.4 * (La - yh)}, 0))
        placeApexAngleThrough(v, sv.A, sv.alpha, *Pd, Dj);
    placeLinearDimension(v, linearDimension(2, sv.T, R, {sv.P2.x + v.paper(15), La / 2}, options));
    placeLinearDimension(v, linearDimension(1, sv.T, {Dj / 2, 0}, {(sv.T.x + Dj / 2) / 2, -v.paper(15)}, options));
}

// A cut curve seen along the branch axis: Tlow and Thigh end it, its corner stands in its
// middle and the evaluation's nine levels lie between; none where a level's circle misses.
std::optional<std::vector<Point2D>> cutCurve(const geometry::Tee5BranchSideView& sv, Point2D Tlow, Point2D Thigh,
                                             const std::optional<geometry::PlanCutLevels>& levels, Point2D corner) {
    if (!levels) return std::nullopt;
    std::vector<Point2D> points(21);
    points[0] = Tlow;
    points[10] = {corner.x, sv.Dj / 2};
    points[20] = Thigh;
    for (size_t i = 1; i <= 9; ++i) {
        points[i] = levels->lower[i - 1];
        points[20 - i] = levels->upper[i - 1];
    }
    return points;
}

void drawBranchTopView(const View& v, const geometry::ConeBranchTee& tee, double B) {
    const geometry::Tee5BranchSideView& sv = tee.branchSide;
    const double Dj = sv.Dj, c = Dj / 2;
    const Point2D C{c, c};
    drawCircle(v, C, sv.dp / 2);
    drawCircle(v, C, (sv.dp - 2 * sv.s) / 2);

    // The triple points, where the vertical through T meets the wide end's circle.
    const auto ends = crossings(v.geometry->MakeLine(sv.T.x, 0, 90), v.geometry->MakeCircle(c, c, c));
    SmartPtr<vtapi::ICurve2D> baseCurve, jointCurve;
    std::optional<Point2D> Thigh;
    if (ends.size() == 2) {
        const bool firstLow = compareExact(ends[0].y, ends[1].y) <= 0;
        const Point2D Tlow = firstLow ? ends[0] : ends[1];
        Thigh = firstLow ? ends[1] : ends[0];
        if (const auto points = cutCurve(sv, Tlow, *Thigh, tee.branchPlanBaseCut, sv.P1))
            baseCurve = drawPointCurve(v, *points)->GetCurve2D();
        if (const auto points = cutCurve(sv, Tlow, *Thigh, tee.branchPlanJointCut, sv.P2))
            jointCurve = drawPointCurve(v, *points)->GetCurve2D();
    }
    drawAxisLine(v, {c, 0}, {c, Dj});
    drawAxisLine(v, {sv.P1.x, c}, {sv.P2.x, c});

    // The seam from the bore of the free end out to the cut it meets at the wide end.
    if (!Thigh) return;
    const double tau = v.geometry->AngleOfLine(C.x, C.y, Thigh->x, Thigh->y);
    const bool onJoint = compareExact(B, tau) < 0 || compareExact(B, 360 - tau) > 0;
    const Point2D out = tee.branchSeam.planOuter;
    const auto found = crossings(v.geometry->MakeSegment(C.x, C.y, out.x, out.y), onJoint ? jointCurve : baseCurve);
    if (found.size() != 1) return;
    const Point2D E = found.front();
    drawSegment(v, tee.branchSeam.planInner, E);
    placeSeamAngle(v, C, c, B, {sv.P2.x, c}, E, 15);
}

}  // namespace

namespace {

// The sizes the branch's sheet is laid out by (its side view, 55 mm over the plan) and what marks
// its pattern up, the same for the drawing and its check: the reference sizes, the leader's shelf.
ConeJointViews branchSheet(const geometry::ConeBranchTee& tee, double B) {
    ConeJointViews views{.diameter = tee.branchSide.Dj, .length = tee.branchSide.La, .viewGap = 55, .mainBelow = 25};
    const TeeSeamVariant variant = tee.branchVariant;
    const ConeFrame f = coneFrame(tee.branch);
    views.dimensionPattern = [variant, f, B](const View& dev, const DrawnConeEdge& e, std::optional<Point2D>) {
        // The seam off a meeting line moves the last corner about: its height stands beside it.
        const bool threePieces =
            variant == TeeSeamVariant::SeamOutsideBetaRange || variant == TeeSeamVariant::SeamInsideBetaRange;
        placeJointPatternSizes(dev, f, e, seamOnSymmetryAxis(variant, B), threePieces);
    };
    // With the seam at 360° − β the joint's piece comes first and, from a half turn on, the first
    // lip leans over the leader's tip.
    const bool leansOver = f.halfTurn >= 0 && variant == TeeSeamVariant::SeamAt360MinusBeta;
    views.shelf = leansOver ? ShelfSide::Below : ShelfSide::Above;
    views.tableYUp = false;
    return views;
}

}  // namespace

void Drawing_Tee_Type5_Branch(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                              const geometry::ConeBranchTee& tee, const PlannedSheet& planned) {
    const stParams_SubPart& part = record.Params_Tee_Type5.Branch;
    const TeeSeamVariant variant = tee.branchVariant;
    const geometry::Tee5BranchSideView& side = tee.branchSide;
    const double B = part.B;
    const ConeFrame f = coneFrame(tee.branch);
    ConeJointViews views = branchSheet(tee, B);
    views.drawMain = [&](const View& v) { drawMainView(v, side, tee.branchSeam, B); };
    views.drawTop = [&](const View& v) { drawBranchTopView(v, tee, B); };
    drawConeJointSheet(document, record, part, tee.tee.s, tee.branch, f, variant, views, planned);
}

SheetCheck Drawing_Tee_Type5_Branch_Check(const TesmarBuilder& record, const geometry::ConeBranchTee& tee) {
    const stParams_SubPart& part = record.Params_Tee_Type5.Branch;
    return checkConeJointSheet(part, tee.branch, branchSheet(tee, part.B));
}
