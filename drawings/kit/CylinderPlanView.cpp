// The plan of a round pipe with its seam.
#include "drawings/kit/CylinderPlanView.h"

#include "core/NumericHelpers.h"

namespace drawing {

// Draws the plan in the square from (0, 0) to (D, D), with the seam angle last because its arc
// lies outside the outer circle. The reach function and the placing function share one axis test,
// so room is reserved exactly when an angle is drawn; change both tests together.
void drawCylinderPlan(const View& top, double D, double rIn, double B, const geometry::SeamMark& mark,
                      const PlanSeamDimension& dimension) {
    const Point2D centre{D / 2, D / 2};
    drawCircle(top, centre, rIn);
    drawCircle(top, centre, D / 2);
    drawSegment(top, mark.inner, mark.outer);
    drawAxisLine(top, {D / 2, 0}, {D / 2, D});
    drawAxisLine(top, {0, D / 2}, {D, D / 2});
    placePlanSeamAngle(top, D, B, mark.inner, mark.outer, dimension);
}

// For B = 315 and the default offset, the reach is 15 + 1 + 4 figure characters, the fourth being
// the degree sign.
DimensionReach planSeamAngleReach(double B, const PlanSeamDimension& dimension) {
    for (double onAxis : {0.0, 90.0, 180.0, 270.0})
        if (compareDoubleValues(B, onAxis, 1e-12) == 0) return {};
    // The figure "315°" a millimetre past its arc, as long on paper as the face prints it.
    const double out = dimension.arcOffset + 1.0 + kFigureCharacter * static_cast<double>(num(round2(B)).size() + 1);
    return {out, out, out, out};
}

void placePlanSeamAngle(const View& top, double D, double B, Point2D inner, Point2D outer,
                        const PlanSeamDimension& dimension) {
    for (double onAxis : {0.0, 90.0, 180.0, 270.0})
        if (compareDoubleValues(B, onAxis, 1e-12) == 0) return;
    AngularDimension seam;
    // B = 45 gives 0, 135 gives 1, 200 or 315 gives 2; 90 and 180 have already returned.
    seam.kind = compareDoubleValues(B, 90, 1e-12) < 0 ? 0 : compareDoubleValues(B, 180, 1e-12) < 0 ? 1 : 2;
    seam.vertex = {D / 2, D / 2};
    seam.angle1 = 0.0;
    seam.angle2 = dimension.angleFromSeamMark ? top.geometry->AngleOfLine(inner.x, inner.y, outer.x, outer.y) : B;
    seam.rays = std::make_pair(Point2D{D, D / 2}, outer);
    // The offset is paper millimetres, so it is converted to keep the same gap at every scale.
    seam.radius = D / 2 + top.paper(dimension.arcOffset);
    seam.applyBeforeOptions = true;
    seam.options = {{'A', 2}, {'D', 0}};
    placeAngularDimension(top, seam);
}

}  // namespace drawing
