// The interpolating cubic through a point curve's points: C2, not-a-knot ends (periodic when
// closed), so its error falls as the fourth power of the step everywhere, ends included. The
// parameter is chosen from the points themselves (see point_spline.cpp and the area's notes).
#pragma once

#include <vector>

#include "occt.h"

namespace hostsim {

// How the points are spaced in the spline's parameter.
enum class SplineParameter {
    EqualSteps,   // one step per point: right for points at equal steps of a smooth parameter
    Centripetal,  // square root of the chord
    ChordLength,  // the chord
};

struct PointSpline {
    Handle(Geom2d_BSplineCurve) curve;  // null for fewer than two points
    SplineParameter parameter = SplineParameter::ChordLength;
    // Largest jump of the third derivative at a knot times the longer neighbouring step cubed,
    // in mm: how far the points are from one cubic per step in this parameter.
    double roughness = 0.0;
};

// The cubic through distinct points (neighbours apart, and a closed curve's last point not
// repeating its first) in the given parameter: a clamped B-spline of degree 3 with a knot at
// every point, the parameter scaled to run over the total chord length. A closed curve comes back
// to its first point with the same first and second derivatives; under three points it is taken
// as open. Fewer than two points give a null curve.
PointSpline interpolatePoints(const std::vector<gp_Pnt2d>& points, bool closed, SplineParameter parameter);

// The cubic in whichever of the three parameters gives the least roughness (equal steps first on
// a tie); with four points or fewer on an open curve, where every choice is one cubic and nothing
// tells them apart, the chord length.
PointSpline interpolatePoints(const std::vector<gp_Pnt2d>& points, bool closed);

}  // namespace hostsim
