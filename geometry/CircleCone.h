// The cone from a point to a circle in a plane square to z: the oblique cone's end about its apex,
// a transition's fan about a corner of its rectangle. Its development, as the sheet rolls flat:
// each generatrix keeps its true length, and the angle between two of them is the surface's own
// turning about the apex between their feet on the circle, found by quadrature to far below a
// millionth of a degree. A pattern laid out from these angles closes on the circle's true
// length whatever the number of points taken; flat triangles on the chords would fall short
// of it by a part that grows as the points thin out. Plain values, no host calls.
#pragma once

namespace geometry {

struct CircleCone {
    double apexX = 0.0, apexY = 0.0;       // the apex, in the circle's plane coordinates
    double height = 0.0;                   // the circle's plane less the apex's, along z
    double centreX = 0.0, centreY = 0.0;   // the circle
    double radius = 0.0;

    // True length of the generatrix to the circle's point at `angle` (degrees from +x).
    double generatrix(double angle) const;
    // The developed angle, degrees, between the generatrices to the circle's points at `from` and
    // `to` (degrees from +x, either way round): never negative.
    double developedAngle(double from, double to) const;

    // The same angle, with the number of the circle's points the quadrature weighed for it: a few
    // dozen on most stretches, and at most a few thousand however flat the cone or far its apex.
    struct Turning {
        double degrees = 0.0;
        int samples = 0;
    };
    Turning developedTurning(double from, double to) const;
};

}  // namespace geometry
