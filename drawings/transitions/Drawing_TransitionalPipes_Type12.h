// The round-to-rectangle transition whose round end is wider than the rectangle's short side:
// the plan's classification of the circle against the rectangle and the plan view itself.
#pragma once

#include "drawings/kit/DrawingSkeleton.h"
#include "geometry/Transition.h"

namespace drawing {

// How the circle of the round end meets the rectangle's sides in plan, from the number of points
// it meets each side in (P1 top left, P2 top right, P3 bottom left, P4 bottom right).
enum class PlanViewVariant {
    Unclassified = 0,
    CrossesP1P2AndP3P4 = 1,
    CrossesP2P4AndP1P3 = 2,
    CrossesP1P2Only = 3,
    CrossesP1P3Only = 4,
    OnceP3P4AndP1P2 = 5,
    OnceP2P4AndP1P3 = 6,
    OnceP1P2Only = 7,
    NoSideHit = 8,
};

struct SideHits {
    int P1P2 = 0, P2P4 = 0, P3P4 = 0, P1P3 = 0;
};
// The last of the eight rules that holds, or Unclassified.
PlanViewVariant planViewVariantOf(const SideHits& hits);

// The sides' meeting points counted by the host, then the rules.
int getTransitionPipe2TopViewVariant(Point2D c, Point2D P1, Point2D P2, Point2D P3, Point2D P4, double D);

// The plan view: the rectangle's two walls, the circle or what of it shows outside the
// transition, the lines touching it, the seam, the fan edges, centre lines and dimensions.
void drawType12Plan(const View& v, const geometry::RoundWiderPlan& plan);

}  // namespace drawing
