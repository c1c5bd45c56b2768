// Segmented fittings as plain values: the cut angles and heights of the straight pieces of the
// segmented elbows (types 1 to 4) and of tee 1. Each piece is then developed as a single pipe of
// its section; nothing here talks to the host.
//
// A completion is empty when a derived value is not a number (a bend with no joints, a tangent
// at 90 degrees): the renderer then tells the user once and builds nothing.
#pragma once

#include <optional>

#include "core/TesmarBuilder.h"

namespace geometry {

// One straight piece of a segmented fitting: the angle of the plane that cuts each end (degrees,
// 0 for a square end) and its height along the axis, measured at the pipe's side where the cut
// planes lie farthest apart.
struct PipeSegment {
    double cut1 = 0.0;
    double cut2 = 0.0;
    double height = 0.0;
};

// Elbows 1 to 3: two half-sectors, each square at its free end, and N sectors cut at both ends;
// every joint turns the axis by twice the cut angle.
struct Elbow {
    double cut = 0.0;  // each joint's cut angle
    PipeSegment halfSector1, halfSector2, sector;
};

std::optional<Elbow> completeElbow1(const stParams_Taps_Type1& k);  // round section
std::optional<Elbow> completeElbow2(const stParams_Taps_Type2& k);  // rectangular section
std::optional<Elbow> completeElbow3(const stParams_Taps_Type3& k);  // polygonal section

// Elbow 4, reducing: two round half-sectors of the large and the small diameter; its conical
// sectors are developed from the record by their own builder.
struct ReducingElbow {
    double cut = 0.0;
    PipeSegment halfSector1, halfSector2;
};

std::optional<ReducingElbow> completeElbow4(const stParams_Taps_Type4& k);

// Tee 1: three round pipes meeting in one point, each cut by two planes at its inner end (the
// ridge); the central pipe symmetric, the side pipes taking the branch angle on their outer side.
struct TeeOne {
    PipeSegment centralPipe, leftPipe, rightPipe;  // cut1, cut2: the ridge's C1 and C2
};

std::optional<TeeOne> completeTee1(const stParams_Tee_Type1& k);

}  // namespace geometry
