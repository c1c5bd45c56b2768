// The round-to-rectangle transition with its round end inside the rectangle in plan or reaching
// past the sides at +A/2 and +B/2: what its drawing's views share between their files.
#pragma once

#include "core/TesmarBuilder.h"
#include "drawings/DrawingSkeleton.h"

namespace drawing {

// Where the circle of the round end lies against the rectangle's sides in plan: inside, or
// beyond the side V2V4 (at +A/2), the side V1V2 (at +B/2), or both. The other two sides it never
// crosses, as X, Y >= 0 and D <= min(A, B).
enum class Type1PlanCase { Inside, CrossesV2V4, CrossesV1V2, CrossesBoth };
Type1PlanCase type1PlanCase(const stParams_TransitionalPipes_Type1& p);

// The plan view: both circles of the round end, the rectangle, the outline past a crossed side,
// the seam, the lines between the flat triangles and the fans, centre lines and dimensions.
void drawType1Plan(const View& v, const stParams_TransitionalPipes_Type1& p);

}  // namespace drawing
