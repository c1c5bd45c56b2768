// The round-to-rectangle transition (commands 221 and 223 share one block): the ends completed
// and checked once, the sizes the part sketches, and the development on the neutral layer: four
// conical fans at the rectangle's corners, each rolled out exactly about its corner, a plane
// triangle on each side, laid out from the base side in two chains that meet at the seam in the
// middle of the opposite side. A completion or development that returns nothing cannot be built. Plain values, no host
// calls.
#pragma once

#include <optional>
#include <vector>

#include "core/TesmarBuilder.h"
#include "geometry/Outline.h"

namespace geometry {

// The two kinds differ in which side of the rectangle carries the development's base triangle
// and which end the part stands on.
enum class TransitionKind {
    RoundInside,  // 221: the round end inside the rectangle in plan; base triangle on the side
                  // x = -a, seam in the middle of x = +a; the rectangle on base plane 1
    RoundWider,   // 223: the round end wider than the rectangle's short side; base triangle on
                  // x = +a, seam on x = -a; the round end on base plane 1
};

struct Transition {
    stParams_TransitionalPipes_Type1 block;
    TransitionKind kind = TransitionKind::RoundInside;
    double a = 0.0;  // half the rectangle along x (A), as entered
    double b = 0.0;  // half the rectangle along y (B)
    double r = 0.0;  // radius of the round end
};

// Refused when an end's inner surface is too small to hold the part's seam gap.
std::optional<Transition> completeTransition(const stParams_TransitionalPipes_Type1& block, TransitionKind kind);

// The part's ends, each opened by a gap of 0.001 on its -x side so the sheet can be developed.
// Both are the inner surface: the sheet grows outward by s to the A x B and D the development
// is taken from. The rectangle: (A - 2s) x (B - 2s), five segments, drawn from its right side,
// centred on (0, 0) for 221 and on (-X, Y) for 223 (whose round end is the one at the origin).
Outline transitionRectangleEnd(const Transition& transition);
// The round end's radius as sketched: D/2 - s.
double transitionRoundRadius(const Transition& transition);
// The centre of the round end in its own sketch: (-X, Y) for 221, (0, 0) for 223.
Point2D transitionRoundCentre(const Transition& transition);

// One chain of the layout: its two quarter curves, the far corner K of its first fan and the
// seam point M on the rectangular end.
struct TransitionChain {
    std::vector<Point2D> first;   // P ... T
    std::vector<Point2D> second;  // T ... E, E the round end's seam point
    Point2D K{};
    Point2D M{};
};

// The development's named points: FL and FR the ends of the base side, P the apex of the base
// triangle on the round end; the chain from FL turns counter-clockwise for 221, the one from FR
// clockwise (mirrored for 223). Placed so that the outline starts at x = 0 on its left-hand side.
struct TransitionLayout {
    Point2D FL{}, FR{}, P{};
    TransitionChain left, right;  // chains from FL and from FR
};

struct TransitionDevelopment {
    // Outline: the rectangular end's five segments, the round end's four quarter curves, the two
    // seam edges. Dimensioned edge: the developed round end, from the left chain's seam point
    // through P to the right chain's, four point curves in that order.
    Development development;
    TransitionLayout layout;
};

std::optional<TransitionDevelopment> developTransition(const Transition& transition, double k);

// The eight lines the sheet is bent along, between the plane triangles and the fans: from the
// base's first end to the apex and to the first fan's end, from the left chain's far corner to
// both ends of its second fan, then the same for the chain from the base's second end.
struct BendLine {
    Point2D from{};
    Point2D to{};
};
std::vector<BendLine> transitionBendLines(const TransitionLayout& layout);

}  // namespace geometry
