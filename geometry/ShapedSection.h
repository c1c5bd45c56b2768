// The shaped pipes (commands 231-233): a rectangular, regular polygonal or flat-oval section
// extruded to the height H, both ends cut by planes hinged on one side. Each section completed
// and checked once, with the sizes the part sketches, its end cuts and its developed strip. A
// completion or development that returns nothing cannot be built. Plain values, no host calls.
#pragma once

#include <optional>
#include <vector>

#include "core/Evaluation.h"
#include "core/TesmarBuilder.h"
#include "geometry/Outline.h"

namespace geometry {

// Both end cuts of a shaped pipe: hinge lines parallel to Y at X = hingeX (Y from -halfY to
// halfY), the top one at the height H, the bottom one in the base plane; each end plane turned
// about its hinge by its angle from the plane of that end.
struct EndCuts {
    double hingeX = 0.0;
    double halfY = 0.0;
    double H = 0.0;
    double topAngle = 0.0;
    double bottomAngle = 0.0;
    int side = 0;  // the side of the turned planes whose material is cut away
};

// ---- 231: the rectangular duct

struct RectSection {
    stParams_ShapedPipes_Rect block;
    Outline section;        // four sides inset by s, so the sheet grows out to A x B
    double gapSize = 0.0;   // Z, or 0.001 where none is entered
    double gapRun = 0.0;    // half the straight run of a B side once both bends are taken off
    double gapShift = 0.0;  // the seam's offset across the sheet, 2s
    EndCuts cuts;           // hinged on the side x = -A/2
};

std::optional<RectSection> completeRectSection(const stParams_ShapedPipes_Rect& block);

// ---- 232: the regular polygonal duct

struct PolygonSection {
    stParams_ShapedPipes_Polygon block;  // both Rm (inscribed) and Rb (circumscribed) known, outer
    std::vector<Point2D> corners;        // of the inner surface, inradius Rm - s, so the sheet grows
                                         // out to Rm; counter-clockwise from the polar angle 180/n
    int seamFace = 0;                    // face i runs from corner i - 1 to corner i; the seam is in
                                         // the middle of face n/2, opposite face 0 (square to +X at Rm)
    double bendRadius = 0.0;             // Rv, of the inner surface
    EndCuts cuts;                        // hinged in the plane of face 0
};

// Refused for fewer than three faces or a radius that is not positive.
std::optional<PolygonSection> completePolygonSection(const stParams_ShapedPipes_Polygon& block);

// ---- 233: the flat-oval duct

struct FlatOvalSection {
    stParams_ShapedPipes_FlatOval block;
    double r = 0.0;             // radius of the half circles, A/2
    double halfStraight = 0.0;  // half a straight side, (B - A)/2
    double gapSize = 0.0;       // a positive Z, else 0.001
    double bendRadius = 0.0;    // 2s
    EndCuts cuts;               // hinged on the closed side x = A/2
};

std::optional<FlatOvalSection> completeFlatOvalSection(const stParams_ShapedPipes_FlatOval& block);

// ---- The developed strip: the neutral layer unrolled from seam to seam

// How the two ends are cut: C1 shapes the strip's upper edge, C2 its lower one. An angle within
// 1e-12 of 0 is a square end.
enum class ShapedCutVariant { Straight, CutEnd1, CutEnd2, CutBothEnds };

// Null for an angle below zero: no end leans backwards over its hinge.
std::optional<ShapedCutVariant> shapedCutVariant(double C1, double C2);

// Each strip runs along x from the seam at x = 0 to the seam at x = L, the gap Z left open
// between them; y runs along the pipe's axis, the upper end up. A cut edge is drawn from the middle
// of the high side (where the pipe is longest) out to the seams, the left half first, each rounding
// a point curve; the square ends and the seam edges come last. The drawing's development group
// holds the same pieces in the same order.
//
// Refused for a negative cut angle, and for a cut end whose roundings would be developed in fewer
// than one step.
std::optional<Development> developRectStrip(const RectSection& rect, double k);
std::optional<Development> developFlatOvalStrip(const FlatOvalSection& oval, double k);
// The polygon's high side is face 0. The seam lies in the middle of face n/2, which for an odd
// number of faces is not opposite face 0: face 0's middle then lies half a face and a corner left
// of the strip's middle, and the right half is not the left one's mirror image.
std::optional<Development> developPolygonStrip(const PolygonSection& polygon, double k);

// Where a drawing marks its strip, on the neutral layer: each bend line in the middle of a rounding,
// from its point on the upper edge to its point on the lower edge, where the strip's length is the
// generatrix's true length; the ends of both edges at the seam; the axis through the middle of the
// high side, from the lower edge up to `axisTop`.
// Bend lines come in the drawing's order: the rectangle's corner 1 left then right, corner 2 left
// then right; the oval's left then right half-round; the polygon's corners left of face 0 from face
// 0 outwards, then those right of it, or from left to right when both ends are square.
struct StripMarks {
    ShapedCutVariant variant = ShapedCutVariant::Straight;
    double L = 0.0;
    double pitch = 0.0;  // the polygon's distance between neighbouring bend lines
    std::vector<Point2D> upperBends, lowerBends;
    Point2D upperLeft{}, upperRight{}, lowerLeft{}, lowerRight{};
    double axisX = 0.0, axisTop = 0.0;
};
// Each refused where its strip is.
std::optional<StripMarks> rectStripMarks(const RectSection& rect, double k);
std::optional<StripMarks> flatOvalStripMarks(const FlatOvalSection& oval, double k);
std::optional<StripMarks> polygonStripMarks(const PolygonSection& polygon, double k);

// ---- The shaped pipes as their outputs draw them: the completed section, its strip and where
// a drawing marks the strip. Refused where the section or the strip is, where the accuracy gives
// no step to develop a rounding by, or where the strip has no outline the cutter can take.

// The front view of a shaped pipe `width` wide seen square to its cuts' hinges: the heights of the
// upper and the lower cut end at the far side from the hinges (H and 0 where an end is square).
struct FrontCutEnds {
    double width = 0.0;
    double upper = 0.0;
    double lower = 0.0;
};
FrontCutEnds frontCutEnds(double width, double H, double C1, double C2);

struct RectDuct {
    RectSection section;
    Development strip;
    StripMarks marks;
    FrontCutEnds front;  // across an A side

    static Evaluation evaluate(const TesmarBuilder& record);
};

struct FlatOvalDuct {
    FlatOvalSection section;
    Development strip;
    StripMarks marks;
    FrontCutEnds front;  // across the round ends

    static Evaluation evaluate(const TesmarBuilder& record);
};

struct PolygonDuct {
    PolygonSection section;
    Development strip;
    StripMarks marks;
    // As the views lay the section out, about the centre (Rm, Rb): the sharp corners of the outer
    // wall (on the circumradius Rb) and of the inner one (s inside the faces), counter-clockwise
    // from the polar angle 180 + 180/n, corner i ending face i.
    std::vector<Point2D> outerCorners{}, innerCorners{};
    double roundingReach = 0.0;  // from a sharp outer corner in to the centre of its rounding
    FrontCutEnds front{};        // the section seen from the front, square to face 0
    // The slopes of the cut ends seen from the front, 0 for a square end.
    double tanUpper = 0.0, tanLower = 0.0;

    static Evaluation evaluate(const TesmarBuilder& record);
};

}  // namespace geometry
