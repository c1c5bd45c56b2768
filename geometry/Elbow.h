// Segmented fittings as plain values: the cut angles and heights of the straight pieces of the
// segmented elbows (types 1 to 4) and of tee 1. Each piece is then developed as a single pipe of
// its section; nothing here talks to the host.
//
// A completion is empty when a derived value is not a number (a bend with no joints, a tangent
// at 90 degrees): the fitting is then refused before any of its documents is made.
#pragma once

#include <optional>

#include "core/Evaluation.h"
#include "core/TesmarBuilder.h"
#include "geometry/ShapedSection.h"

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

// Each elbow as its outputs draw it: the record's block, the cuts and heights of its pieces, and
// the section its 3D pieces are extruded from. The straight pieces' flat patterns are those of the
// single pipes they are drawn as. Refused, with the general message, where the cuts do not complete.
struct RoundElbow {  // 271
    stParams_Taps_Type1 block;
    Elbow elbow;
    double bore = 0.0;  // the radius inside the sheet, the sketched section's
    double mitreDrop = 0.0;  // each mitre crosses the axis this far in from the end it hinges at: D/2 · tan(cut)

    static Evaluation evaluate(const TesmarBuilder& record);
};

struct RectElbow {  // 272
    stParams_Taps_Type2 block;
    Elbow elbow;
    // The inner outline's half sides and half its opening: a gap given as zero is still left
    // 0.001 wide, so the section can be developed.
    double halfWidth = 0.0, halfHeight = 0.0, halfGap = 0.0;
    double mitreDrop = 0.0;  // each mitre crosses the axis this far in from the end it hinges at: A/2 · tan(cut)

    static Evaluation evaluate(const TesmarBuilder& record);
};

struct PolygonElbow {  // 273
    stParams_Taps_Type3 block;
    Elbow elbow;
    // The polygon with both radii known, turned half a turn from the straight duct's so its face 0
    // lies on the outside of the bend (corner i at 180 + 180/n + i·360/n); none for a polygon that
    // cannot be closed, which the 3D pieces then refuse.
    std::optional<PolygonSection> section;
    double mitreDrop = 0.0;  // each mitre crosses the axis this far in from the end it hinges at: Rm · tan(cut)

    static Evaluation evaluate(const TesmarBuilder& record);
};

// Elbow 4, reducing: two round half-sectors of the large and the small diameter; its conical
// sectors are completed in ReducingElbow.h.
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
