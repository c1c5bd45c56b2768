// The developed angle of a cone from a point to a circle, worked out the long way for the tests:
// the generatrix's direction followed round the circle in many small steps, each step the angle
// in space between neighbouring generatrices (what a flat triangle on their chord turns), the sum
// refined once from two step counts (Richardson). It shares nothing with the library's quadrature.
#pragma once

namespace fan_reference {

struct Point3 {
    double x = 0, y = 0, z = 0;
};

// Degrees between the generatrices from `apex` to the circle (centre, radius, in the plane
// z = centre.z) at the angles `from` and `to` (degrees from +x).
double turning(Point3 apex, Point3 centre, double radius, double from, double to);

// The flat angle, degrees, between two lines from one point in space.
double angleBetween(Point3 apex, Point3 a, Point3 b);

Point3 onCircle(Point3 centre, double radius, double angle);

}  // namespace fan_reference
