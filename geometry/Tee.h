// The pipes of the tees of types 2 to 5 (commands 252-255) as plain values: each component's values
// checked once and its development laid out on the neutral layer as an outline. An empty result
// means the values cannot be built (a root that does not exist, a cut that misses the wall, a seam
// outside one turn, fewer than one step a turn): the builder that asked builds nothing and says so
// once. Angles are degrees. The round pipes develop as strips, the conical ones as sectors about
// the developed apex. No host calls.
#pragma once

#include <optional>
#include <string>

#include "core/TesmarBuilder.h"
#include "geometry/Outline.h"

namespace geometry {

// ---- Tee 3: a round branch pipe joined to a round main pipe at the angle A, its axis offset by
// c; each pipe has its own sheet and neutral-layer coefficient.

// The branch: its far end along y = Lb (L3 / sin A) and the curve where it meets the main pipe
// below, developed from the seam at the right. Outline: the curve, the left, right and top edges.
std::optional<Development> developTee3BranchPipe(const stParams_Tee_Type3& tee);

// The main pipe: the rectangle L1 × 2π·r (the seam's lips along y = 0 and the top) and the hole
// for the branch. Outline: the hole's curve and the four edges, or, when the seam runs through the
// hole, the hole's two halves with the interrupted lips and the two ends.
struct Tee3MainPipeDevelopment {
    Development development;
    bool seamThroughHole = false;
};
std::optional<Tee3MainPipeDevelopment> developTee3MainPipe(const stParams_Tee_Type3& tee);

// The tee-3 parts in their common frame: the main pipe's axis along Z, the branch pipe's axis the
// normal of the hole plane (turned from base plane 1 by A + 90 about Y) through (0, c) of it.
struct TeeThreeParts {
    double sinA = 0.0;
    double depth = 0.0;         // L5 in the first version, else 0: how far the branch reaches past the bore
    double branchLength = 0.0;  // from the hole plane to the branch's far end, depth + L3 / sin A
    double holeDepth = 0.0;     // the hole's extrusion from the hole plane, L3 / sin A
    double holeRadius = 0.0;    // the branch's outer radius and the gap L4 (first version), its bore (second)
    double cutRadius = 0.0;     // the main pipe's bore (first version) or outer radius (second)
    double x = 0.0, z = 0.0;    // the branch component's origin in the assembly, moved back by depth
};

// Refused for an angle with no sine in (0, 1], a hole or a surface without radius, and lengths that
// leave nothing to build.
std::optional<TeeThreeParts> completeTee3Parts(const stParams_Tee_Type3& tee);

// ---- Tee 4: two equal cones leaning apart by A from the normal of the base plane

// The method's values completed: the angle A, the cone's length L1 and its end's offsets H (along
// the normal) and L (across it), whichever pair was given.
struct TeeFourCones {
    double A = 0.0;
    double L1 = 0.0;
    double H = 0.0;
    double L = 0.0;
};

// Refused for a cone without length (L = H = 0) or values that are not numbers.
std::optional<TeeFourCones> completeTee4Cones(const stParams_Tee_Type4& tee);

}  // namespace geometry
