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
// The joint as the views and the developments both read it. The branch's generatrix of radius rho
// at the angle phi about its axis (180° nearest the main pipe's start, 270° nearest the viewer)
// meets the main pipe's surface of radius Rm at this distance along the branch axis from where
// that axis crosses the main pipe's; not a number where it misses the surface.
double tee3BranchJoint(const stParams_Tee_Type3& tee, double Rm, double rho, double phi);
// The surface that cuts the branch: the main pipe's bore in the first version, its outside in the
// second.
double tee3CuttingRadius(const stParams_Tee_Type3& tee);
// The hole's radius square to the branch axis at the depth `depth` below the main pipe's outside:
// the branch and the gap round it in the first version, the branch's bore in the second, each
// moved by the depth along the slanted wall.
double tee3HoleRadius(const stParams_Tee_Type3& tee, double depth);
// The hole's point for the angle psi about the branch axis on the main pipe's surface of radius
// Rm: along the pipe, across it, above its axis, and its angle about the axis (90° straight up).
struct Tee3HolePoint {
    double x = 0.0;
    double across = 0.0;
    double up = 0.0;
    double theta = 0.0;
};
Tee3HolePoint tee3HolePoint(const stParams_Tee_Type3& tee, double Rm, double rho, double psi);

struct Tee3MainPipeDevelopment {
    Development development;
    bool seamThroughHole = false;
};
std::optional<Tee3MainPipeDevelopment> developTee3MainPipe(const stParams_Tee_Type3& tee);

}  // namespace geometry
