// The round-to-rectangle transition (commands 221 and 223 share one block): the ends completed
// and checked once, the sizes the part sketches, and the development on the neutral layer: four
// conical fans at the rectangle's corners, each rolled out exactly about its corner, a plane
// triangle on each side, laid out from the base side in two chains that meet at the seam in the
// middle of the opposite side. A completion or development that returns nothing cannot be built. Plain values, no host
// calls.
#pragma once

#include <optional>
#include <vector>

#include "core/Evaluation.h"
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

// Where the development's outline, as its count of divisions lays it out, may reach: worked from a
// few divisions of each quarter instead of a long pattern's many. `least` lies within the
// outline's box and `most` holds it, side by side; between them is the doubt of the few divisions
// (the round end's arc between two of them, as far as the fan's generatrix can bow). Nothing where
// the divisions are few enough to work out whole, where the fitting does not complete, or where a
// fan closes on a side of next to no length (its true length is then a difference of roundings,
// and the whole count may find the pattern not buildable).
struct TransitionExtent {
    Bounds least, most;
};
std::optional<TransitionExtent> boundTransitionExtent(const Transition& transition, double k);

// The eight lines the sheet is bent along, between the plane triangles and the fans: from the
// base's first end to the apex and to the first fan's end, from the left chain's far corner to
// both ends of its second fan, then the same for the chain from the base's second end.
struct BendLine {
    Point2D from{};
    Point2D to{};
};
std::vector<BendLine> transitionBendLines(const TransitionLayout& layout);

// ---- The plans as the drawings show them, in entered (outer) sizes

// The round end inside the rectangle in plan, or reaching past its sides at +A/2 (V2V4) and +B/2
// (V1V2); the other two sides it never crosses. x runs along A from the side V1V3, y along B from
// the side V1V2, or from the circle's lowest point Q when the circle reaches past V1V2, so that
// the view's lowest point is always y = 0.
struct RoundInsidePlan {
    double A = 0, B = 0, D = 0, X = 0, Y = 0, s = 0;
    double r = 0, ri = 0;           // the round end's outer and inner radius
    double xc = 0, yc = 0;          // its centre
    double y0 = 0, yT = 0;          // the sides V1V2 and V3V4
    bool pastV2V4 = false, pastV1V2 = false;
    // Past both sides, the corner they share stands clear of the circle: its fan then shows on
    // both sides of it.
    bool sharedCornerClear = false;
    Point2D V1, V2, V3, V4;  // the rectangle's corners
    Point2D M;               // the middle of the side V2V4, where the seam ends
    Point2D P0, Q, R, S;     // the circle's points at 180, 270, 0 and 90 degrees
    Point2D Ri;              // the inner circle's point at 0 degrees
    double width = 0, height = 0;  // the view's extent from x = 0 and y = 0
};
RoundInsidePlan roundInsidePlan(const stParams_TransitionalPipes_Type1& p);

// The round end wider than the rectangle's short side, y upwards: the circle's left end on x = 0,
// the lower of the circle's lowest point and the rectangle's bottom on y = 0.
struct RoundWiderPlan {
    double A = 0, B = 0, D = 0, X = 0, Y = 0, s = 0;
    double R = 0, ri = 0;           // the round end's outer and inner radius
    double cy = 0;                  // the circle's centre (R, cy)
    double xC = 0, yC = 0;          // the rectangle's centre
    double xL = 0, xR = 0, yT = 0, yB = 0;  // its sides
    Point2D c, P1, P2, P3, P4;      // the circle's centre; the corners top left, top right,
                                    // bottom left, bottom right
    Point2D left, right, top, bottom;  // the circle's quadrant points
    Point2D M, Mi;                  // the seam's ends on the side xR, outside and inside the wall
    // Every corner within the circle (on it counts as within), and the corners outside it.
    bool enclosed = false;
    std::vector<Point2D> outside;
    // With the rectangle wholly clear of the circle, where it lies: 1 reaching left of the
    // circle's right end, 2 above its top, 3 left of its left end, 4 below its bottom, 5 else.
    int separateCase = 0;
    double width = 0, height = 0, overhangLeft = 0;  // the view's extent, and the rectangle's
                                                     // reach left of the circle
};
RoundWiderPlan roundWiderPlan(const stParams_TransitionalPipes_Type1& p);

// Every corner within the circle of diameter D about c (on it counts as within).
bool cornersWithinCircle(Point2D c, Point2D P1, Point2D P2, Point2D P3, Point2D P4, double D);

// ---- The transitions as their outputs draw them

// What both kinds hold: the completed ends, the development, and the model's two sketches (the
// rectangle's inner surface opened for the seam, the round end's inner circle and its centre).
struct TransitionFitting {
    Transition transition;
    TransitionDevelopment development;
    Outline rectangleEnd;
    Point2D roundCentre{};
    double roundRadius = 0.0;
};

// The round end inside the rectangle in plan (221).
struct RoundInsideTransition : TransitionFitting {
    RoundInsidePlan plan;
    static Evaluation evaluate(const TesmarBuilder& record);
};

// The round end wider than the rectangle's short side (223).
struct RoundWiderTransition : TransitionFitting {
    RoundWiderPlan plan;
    static Evaluation evaluate(const TesmarBuilder& record);
};

}  // namespace geometry
