// Development of the round-to-rectangle transition by triangulation on the neutral layer: four
// conical fans at the rectangle's corners, a plane triangle on each side, laid out from the base
// side in two chains that meet at the seam in the middle of the opposite side.
#pragma once

#include <vector>

#include "fragments/ContourFrame.h"

namespace contour {

struct TransitionInput {
    double A = 0.0;  // rectangle, along x
    double B = 0.0;  // rectangle, along y
    double D = 0.0;  // round end
    double H = 0.0;  // between the ends
    double X = 0.0;  // offset of the round end's centre
    double Y = 0.0;
    int n = 0;       // divisions of each quarter of the circle
    double s = 0.0;
    double k = 0.0;
};

// Which side of the rectangle carries the base triangle: the side x = -a (the round end inside
// the rectangle in plan) or the side x = +a (the round end larger than the rectangle's short side).
enum class TransitionBase { MinusX, PlusX };

// One chain of the layout: its two quarter curves, the far corner K of its first fan and the
// seam point M on the rectangular end.
struct TransitionChain {
    std::vector<Point2D> first;   // P ... T
    std::vector<Point2D> second;  // T ... E
    Point2D K{};
    Point2D M{};
};

struct TransitionLayout {
    Point2D FL{}, FR{}, P{};
    TransitionChain left, right;  // chains from FL and from FR
};

// The layout as drawn: placed so that the outline starts at x = 0 on its left-hand side.
TransitionLayout layOutTransition(const TransitionInput& in, TransitionBase base);

// The eleven pieces: the rectangular end's five segments, the round end's four quarter curves,
// and the two seam edges.
Outline transitionOutline(const TransitionLayout& layout);

}  // namespace contour
