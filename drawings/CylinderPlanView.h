// The plan of a round pipe as the cylindrical drawings show it: inner and outer circle, the seam
// cut across the wall, the axis lines and, off the axis lines, the seam angle.
#pragma once

#include "drawings/DrawingSkeleton.h"

namespace drawing {

struct PlanSeamDimension {
    double arcOffset = 15.0;           // paper mm outside the outer circle
    bool angleFromSeamMark = true;     // the second angle read off the seam mark, else B itself
};

void drawCylinderPlan(const View& top, double D, double rIn, double B, const PlanSeamDimension& dimension);

}  // namespace drawing
