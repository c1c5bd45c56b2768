// Both end cuts of a shaped pipe: hinge lines parallel to Y at X = `hingeX` (Y from -halfY to
// halfY), the top one at the height H on a plane H above base plane 1, the bottom one in base plane 1.
#pragma once

#include "models/ModelFrame.h"

struct ShapedEndCuts {
    double hingeX = 0.0;
    double halfY = 0.0;
    double H = 0.0;
    double topAngle = 0.0;     // to the top end plane
    double bottomAngle = 0.0;  // to base plane 1
    int side = 0;
};
void makeShapedEndCuts(PartFrame& frame, const ShapedEndCuts& cuts);
