// Tee 5's trunk: a frustum from the inlet D down to dtr, cut away on the branch's side by the plane
// it shares with the branch. The side view with the cut and the seam, the plan with what is left
// of the inlet's rim and the cut's curve, and the development unrolled from the seam: the cut's
// edge between the azimuths β and 360° − β, the rim's arc round the rest.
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


void drawMainView(const View& v, const geometry::Tee5TrunkSideView& sv, const geometry::Tee5SeamMarks& mark, double B) {
    const double D = sv.D;
    auto cut = drawSegment(v, sv.F, sv.P);
    drawSegment(v, sv.P, sv.A1);
    auto smallEnd = drawSegment(v, sv.A1, sv.A2);
    drawSegment(v, sv.A2, {D, 0});
    drawSegment(v, {D, 0}, sv.F);
    drawAxisLine(v, {D / 2, sv.Ltr}, {D / 2, 0});

    // The seam faces the viewer past 180°: down its generatrix from the small end to the cut, or
    // to the inlet where the generatrix passes the cut.
    if (compareExact(B, 180) > 0) {
        const double xB = mark.footX;
        const auto seam = v.geometry->MakeSegment(sv.Q.x, sv.Q.y, xB, 0);
        const auto top = crossings(seam, smallEnd->GetCurve2D());
        const auto low = crossings(seam, cut->GetCurve2D());
        const Point2D bottom = low.size() == 1 ? low.front() : Point2D{xB, 0};
        if (!top.empty()) drawSegment(v, top.front(), bottom);
    }

    const DimOptions options{{'A', 2}, {'D', 0}};
    placeLinearDimension(v, diameterDimension(1, sv.A1, sv.A2, {(sv.A1.x + sv.A2.x) / 2, sv.Ltr + v.paper(15)}, options));
    placeAngularDimension(v, cornerAngle(sv.F, 90 + sv.psi, 180, sv.F.x - sv.P.x, options));
    const double yR = (sv.Ltr - sv.P.y) * 0.2 + sv.P.y;
    if (const auto Rp = meet({0, 0}, 90 - sv.a, {0, yR}, 0))
        placeApexAngleThrough(v, sv.Q, sv.a, *Rp, D);
    placeLinearDimension(v, linearDimension(2, {D, 0}, sv.A2, {D + v.paper(15), sv.Ltr / 2}, options));
    placeLinearDimension(v, linearDimension(1, sv.F, {D, 0}, {(sv.F.x + D) / 2, -v.paper(15)}, options));
}

void drawTrunkTopView(const View& v, const geometry::ConeBranchTee& tee, double B) {
    const geometry::Tee5TrunkSideView& sv = tee.trunkSide;
    const double D = sv.D, R = D / 2;
    const Point2D C{R, R};
    drawCircle(v, C, sv.dtr / 2);
    drawCircle(v, C, (sv.dtr - 2 * sv.s) * 0.5);

    // Where the cut leaves the inlet's rim, above and below the axis; the cut, seen from above,
    // from the one through (xP, D/2) to the other.
    const auto ends = crossings(v.geometry->MakeLine(sv.F.x, 0, 90), v.geometry->MakeCircle(C.x, C.y, R));
    SmartPtr<vtapi::ICurve2D> cutCurve;
    std::optional<Point2D> Fu;
    if (ends.size() == 2) {
        const bool firstUpper = compareExact(ends[0].y, ends[1].y) > 0;
        Fu = firstUpper ? ends[0] : ends[1];
        const Point2D Fl = firstUpper ? ends[1] : ends[0];
        drawArc(v, C, R, *Fu, Fl, 1);
        std::vector<Point2D> curve(21);
        curve[0] = Fl;
        curve[20] = *Fu;
        curve[10] = {sv.P.x, R};
        if (const auto& levels = tee.trunkPlanCut) {
            for (size_t i = 1; i <= 9; ++i) {
                curve[i] = levels->lower[i - 1];
                curve[20 - i] = levels->upper[i - 1];
            }
            cutCurve = drawPointCurve(v, curve)->GetCurve2D();
        }
    }
    drawAxisLine(v, {R, 0}, {R, D});
    drawAxisLine(v, {sv.P.x, R}, {D, R});

    const Point2D I = tee.trunkSeam.planInner;
    const Point2D Bp = tee.trunkSeam.planOuter;
    std::optional<Point2D> outer;
    const double a = Fu ? v.geometry->AngleOfLine(C.x, C.y, Fu->x, Fu->y) : 180.0;
    if (compareExact(B, a) < 0 || compareExact(B, 360 - a) > 0) {
        outer = Bp;
    } else {
        const auto found = crossings(v.geometry->MakeSegment(C.x, C.y, Bp.x, Bp.y), cutCurve);
        if (found.size() == 1) outer = found.front();
    }
    // No seam line where the seam meets the cut's curve other than once, and no angle to it.
    if (!outer) return;
    drawSegment(v, I, *outer);
    placeSeamAngle(v, C, R, B, {D, R}, *outer, 15);
}

}  // namespace

namespace {

// The sizes the trunk's sheet is laid out by (its side view, 55 mm over the plan) and what marks
// its pattern up, the same for the drawing and its check: the reference sizes, the leader's shelf.
ConeJointViews trunkSheet(const geometry::ConeBranchTee& tee, double B) {
    ConeJointViews views{.diameter = tee.tee.D, .length = tee.tee.Ltr, .viewGap = 55, .mainBelow = 25};
    const TeeSeamVariant variant = tee.trunkVariant;
    const ConeFrame f = coneFrame(tee.trunk);
    views.dimensionPattern = [variant, f, B](const View& dev, const DrawnConeEdge& e, std::optional<Point2D>) {
        // Only with the seam inside β's range does the end edge's height stand beside it.
        placeJointPatternSizes(dev, f, e, seamOnSymmetryAxis(variant, B), variant == TeeSeamVariant::SeamInsideBetaRange);
    };
    // With the seam at 360° − β the rim's arc comes first and, past a half turn, leans over the tip.
    const bool leansOver = f.halfTurn >= 0 && variant == TeeSeamVariant::SeamAt360MinusBeta;
    views.shelf = leansOver ? ShelfSide::Below : ShelfSide::Above;
    views.tableYUp = false;
    return views;
}

}  // namespace

void Drawing_Tee_Type5_Trunk(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                             const geometry::ConeBranchTee& tee, const PlannedSheet& planned) {
    const stParams_SubPart& trunkPart = record.Params_Tee_Type5.Trunk;
    const TeeSeamVariant variant = tee.trunkVariant;
    const geometry::Tee5TrunkSideView& side = tee.trunkSide;
    const double B = trunkPart.B;
    const ConeFrame f = coneFrame(tee.trunk);
    ConeJointViews views = trunkSheet(tee, B);
    views.drawMain = [&](const View& v) { drawMainView(v, side, tee.trunkSeam, B); };
    views.drawTop = [&](const View& v) { drawTrunkTopView(v, tee, B); };
    drawConeJointSheet(document, record, trunkPart, tee.tee.s, tee.trunk, f, variant, views, planned);
}

SheetCheck Drawing_Tee_Type5_Trunk_Check(const TesmarBuilder& record, const geometry::ConeBranchTee& tee) {
    const stParams_SubPart& part = record.Params_Tee_Type5.Trunk;
    return checkConeJointSheet(part, tee.trunk, trunkSheet(tee, part.B));
}
