// The round-to-rectangle transition with its round end inside the rectangle in plan or reaching
// past the sides at +A/2 and +B/2: what its drawing's views share between their files.
#pragma once

#include "drawings/kit/DrawingSkeleton.h"
#include "geometry/Transition.h"

namespace drawing {

// The plan view: both circles of the round end, the rectangle, the outline past a crossed side,
// the seam, the lines between the flat triangles and the fans, centre lines and dimensions.
void drawType1Plan(const View& v, const geometry::RoundInsidePlan& plan);

}  // namespace drawing
