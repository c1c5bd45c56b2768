// Both end cuts of a shaped pipe part, made from the section's end cuts (geometry/ShapedSection.h):
// the top one about its hinge on a plane H above base plane 1, the bottom one in base plane 1.
#pragma once

#include "geometry/ShapedSection.h"
#include "models/ModelFrame.h"

void makeShapedEndCuts(PartFrame& frame, const geometry::EndCuts& cuts);
