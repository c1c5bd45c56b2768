// Measures of a flat outline taken the long way, for the geometry tests: the pieces chained end to
// end whatever their order and direction, the area they enclose and the length of a piece (arcs
// exactly, point curves as the polyline through their points).
#pragma once

#include <optional>
#include <vector>

#include "geometry/Outline.h"

namespace outline_measure {

// The enclosed area when the pieces chain into one closed loop within `tolerance`, else nothing.
std::optional<double> enclosedArea(const geometry::Outline& outline, double tolerance = 1e-6);

double distance(geometry::Point2D a, geometry::Point2D b);

double lengthOf(const geometry::Piece& piece);

// The point-curve pieces of an outline, in order.
std::vector<const geometry::Piece*> curvesOf(const geometry::Outline& outline);

// The perimeter of an ellipse of semi-axes a and b, summed over a million steps.
double ellipsePerimeter(double a, double b);

}  // namespace outline_measure
