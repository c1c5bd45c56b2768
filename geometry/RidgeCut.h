// The pipe or cone whose end is cut by two planes meeting in a ridge across the axis, or by one
// plane with the other half of the end left square (the round pipe 204, the cone 214; the tees'
// pipes and seams later). Where the seam lies against the ridge decides how the cut edge unrolls:
// the eight seam cases are one table of stretches every such fitting reads. Angles are degrees;
// the wall angle runs about the axis with the ridge at 90 and 270, the C1 plane falling towards
// 180 and the C2 plane towards 0.
#pragma once

#include <optional>
#include <vector>

#include "core/Evaluation.h"
#include "core/TesmarBuilder.h"
#include "geometry/Cone.h"
#include "geometry/Cylinder.h"
#include "geometry/Outline.h"

namespace geometry {

// Where the seam lies: on the ridge at 90 or 270, on the C2 half ("outer": below 90 or above
// 270) or on the C1 half ("inner"); with C2 = 0 the C2 half of the end is square.
enum class SeamCase {
    TwoCutsSeam90,
    TwoCutsSeam270,
    TwoCutsSeamOuter,
    TwoCutsSeamInner,
    OneCutSeam90,
    OneCutSeam270,
    OneCutSeamOuter,
    OneCutSeamInner,
};
SeamCase seamCase(double C2, double B);
bool hasTwoCuts(SeamCase c);

// Which part of the cut end a stretch of the edge runs along.
enum class CutSide { C1, C2, Square };

// One stretch of the cut edge, unrolled from the seam.
struct Stretch {
    CutSide side = CutSide::C1;
    double fromSeam = 0.0;  // where it starts, degrees round from the seam
    double wall = 0.0;      // the wall angle it starts at
    double span = 0.0;      // degrees it runs
    int steps = 0;          // equal steps of its points; none on a square stretch
};

// Steps over half a turn at an accuracy of countPoints steps per turn.
int halfSteps(int countPoints);

// The stretches of the edge in order from the seam, one turn in all. A half turn from ridge to
// ridge takes halfSteps steps; a part of one takes as many steps as the accuracy gives it, never
// fewer than three, and ends exactly at its span so the next stretch starts where it stops.
std::vector<Stretch> seamStretches(double C2, double B, int countPoints);

// The angular offsets 0 ... span of a stretch's points.
std::vector<double> stretchOffsets(const Stretch& stretch);

// ---- Command 204: the round pipe

// C1, C2, H1 and H2 all known (H1 and H2 are the wall heights under the cuts at the outer
// surface). Refused for values no panel hands over, which a part kept from before or a tee can
// carry: no wall, a cut reaching the bottom end or past the ridge, a seam outside one turn, an
// accuracy outside the panel's range, a value that is not a number.
std::optional<stParams_CylindricalPipes_Type4> completeRidgeCutPipe(const stParams_CylindricalPipes_Type4& block);

// The wall between the square bottom end and the cut, unrolled on the neutral circle from the
// seam. The planes pass through the ridge on the axis, so at any radius the edge height follows
// without a neutral-layer correction. The outline runs along the cut edge (its curves, then its
// square stretches), down the right seam edge, back along the bottom and up the left seam edge.
// Dimensioned edges: [0] the cut's curves in order from the seam, [1] the bottom edge from the
// foot of the seam.
struct RidgeCutDevelopment {
    SeamCase seamCase = SeamCase::TwoCutsSeam90;
    Development development;
    Point2D topLeft;   // where the first seam edge meets the cut end
    Point2D topRight;  // and where the second one does
};
RidgeCutDevelopment developRidgeCutPipe(const stParams_CylindricalPipes_Type4& pipe, double k);

// The ridge-cut pipe as its outputs draw it (and each pipe of the equal tee). Refused where the
// completion is, where the curve dimensions ask for a division count outside 3 to 1000, or where
// the pattern has no outline the cutter can take.
struct RidgeCutPipe {
    stParams_CylindricalPipes_Type4 pipe;  // C1, C2, H1 and H2 completed
    NeutralCircle circle;
    RidgeCutDevelopment development;
    std::vector<Stretch> stretches;  // of the cut edge from the seam, as the pattern unrolls them
    // Where the seam stands: its generator across the front view, and its mark across the wall
    // on the plan (the plan's centre at (D/2, D/2)).
    double seamX = 0.0;
    Point2D planSeamInner{}, planSeamOuter{};

    static Evaluation evaluate(const TesmarBuilder& record);
};

// ---- Command 214: the cone, its narrow end cut

// A, d, C1, C2, H1 and H2 all known (H1 and H2 the heights at which the planes meet the outer wall).
// Refused when a cut plane runs parallel to a generatrix, so that no wall height exists, a cut
// does not stand above the large end, the accuracy gives no step, or a value is not a number.
std::optional<stParams_ConicalPipes_Type4> completeRidgeCutCone(const stParams_ConicalPipes_Type4& block);

// The cone's developed sector (as Cone.h lays it out), its outer arc the large end's neutral layer.
ConeSector ridgeCutConeSector(const stParams_ConicalPipes_Type4& cone, double k);

// The sector between the large end and the cut, the cut's slant radius taken on the neutral
// layer; round from the seam the angle about the apex is sin(A / 2) of the angle about the axis.
// The square half of a one-cut end is an arc about the apex through the ridge. Dimensioned edges:
// [0] the cut's curves in order from the seam, [1] the large end.
RidgeCutDevelopment developRidgeCutCone(const stParams_ConicalPipes_Type4& cone, const ConeSector& sector, double k);
RidgeCutDevelopment developRidgeCutCone(const stParams_ConicalPipes_Type4& cone, double k);

// The cone as its outputs draw it: the completed sizes, the wall the part revolves, the pattern
// and the sector it is laid out on, with the width and height the drawing lays the pattern out
// by (the apex's height when the sector is no wider than a half disc).
// The cone's side view: the base line at y = 0, the outer base corners e above it at x = 0 and
// x = D and the inner ones c inside them on the base line, the wall's run across t per unit of
// height, a its tilt; the ridge T over the axis, the C1 cut from over H1 on the left, the C2
// cut from over H2 on the right (or the square half at H).
struct RidgeCutConeSide {
    double D, d, H, H1, H2, C1, C2, a, e, c, t;
    double innerRho;  // the small end's inner surface
    bool twoCuts;
    Point2D T() const { return {D / 2, H + e}; }
    Point2D low1() const { return {H1 * t, H1 + e}; }
    // The low end of the C2 cut, or the right end of the square half.
    Point2D low2() const { return twoCuts ? Point2D{D - H2 * t, H2 + e} : Point2D{D - H * t, H + e}; }
};

// One cut face seen from above, the plane section of a wall surface between two generatrices:
// an ellipse about (xc, D/2), sa along x and sb across; not real where the section is no
// ellipse.
struct FaceEllipse {
    double xc = 0, sa = 0, sb = 0;
    bool real = false;
};

struct RidgeCutConePipe {
    stParams_ConicalPipes_Type4 cone;
    SquareEnds ends;                 // the large end cut square to the wall
    double slope = 0.0;              // tan(A / 2)
    double innerSmallRadius = 0.0;   // the inner surface at the small end, s / cos(A / 2) inside
    ConeProfile wall{};              // revolved into the part, apex up
    RidgeCutDevelopment pattern;
    ConeSector sector;
    double width = 0.0, height = 0.0;
    RidgeCutConeSide side{};
    // The seam in the side view, when it lies on the near half under a cut (B past 180°, not 270°).
    std::optional<ConeSideSeam> sideSeam{};
    // The plan: the cut faces on the outer and the inner wall, the first cut's and the second's
    // (the second's none on a square half), and the seam's point on the outer circle.
    FaceEllipse firstOuter{}, firstInner{}, secondOuter{}, secondInner{};
    Point2D planSeam{};

    static Evaluation evaluate(const TesmarBuilder& record);
};

}  // namespace geometry
