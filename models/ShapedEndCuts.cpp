// The two end cuts every shaped pipe part makes.
#include "models/ShapedEndCuts.h"

#include "models/ConstructionMechanics.h"

void makeShapedEndCuts(PartFrame& frame, const geometry::EndCuts& c) {
    auto base = baseObject(frame, 1);
    makeHingedCut(frame, base, {c.hingeX, -c.halfY, c.H, c.hingeX, c.halfY, c.H, c.H, c.topAngle, 1, c.side});
    makeHingedCut(frame, base, {c.hingeX, -c.halfY, 0.0, c.hingeX, c.halfY, 0.0, std::nullopt, c.bottomAngle, 1, c.side});
}
