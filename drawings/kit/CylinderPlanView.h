// The plan of a round pipe as the cylindrical drawings show it: inner and outer circle, the seam
// cut across the wall, the axis lines and, off the axis lines, the seam angle.
#pragma once

#include "drawings/kit/DrawingSkeleton.h"
#include "drawings/kit/SheetPlacement.h"
#include "geometry/Outline.h"

namespace drawing {

struct PlanSeamDimension {
    double arcOffset = 15.0;           // paper mm outside the outer circle
    bool angleFromSeamMark = true;     // the second angle read off the seam mark, else B itself
};

// How far out past the plan's circle its seam angle reaches on paper, as a view's box reaches out
// to its dimensions: the arc `arcOffset` out, its figure standing past the arc wherever along it
// it stands; the first row only where the seam lies on an axis line and no angle is drawn.
DimensionReach planSeamAngleReach(double B, const PlanSeamDimension& dimension);

// The seam's mark is the evaluation's (geometry::roundPlanSeam); B places its angle.
void drawCylinderPlan(const View& top, double D, double rIn, double B, const geometry::SeamMark& mark,
                      const PlanSeamDimension& dimension);

// The seam angle on a plan of diameter D centred at (D/2, D/2), from the horizontal axis to the seam
// mark running from `inner` to `outer`; none when the seam lies on an axis line.
void placePlanSeamAngle(const View& top, double D, double B, Point2D inner, Point2D outer,
                        const PlanSeamDimension& dimension);

}  // namespace drawing
