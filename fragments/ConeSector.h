// The developed sector of a right cone, as every conical flat pattern lays it out: the apex at
// (rho, rho) for an outer radius rho, the sector opening downward symmetric about x = rho and
// spanning 360 * sin(alpha) degrees, so that its outer arc touches y = 0.
#pragma once

#include "fragments/ContourFrame.h"

namespace contour {

struct ConeSector {
    double alpha = 0.0;  // half the cone angle, degrees
    double rho = 0.0;    // radius of the outer arc
    double theta1 = 0.0; // direction of the left seam edge from the apex
    double theta2 = 0.0; // direction of the right seam edge
    Point2D apex{};

    Point2D at(double r, double angle) const { return polar(apex, r, angle); }
    // The arc of radius r about the apex between the two seam edges.
    Piece arcAt(double r) const { return arc(apex, r, at(r, theta1), at(r, theta2)); }
};

// psi is half the sector's angle.
ConeSector coneSector(double alpha, double rho, double psi);

// Radius on the development of a point at outer diameter `diameter` of a cone of half angle
// alpha: the neutral layer lies (1 - k) * s inside the outer surface, measured across the sheet.
double neutralSlantRadius(double diameter, double alpha, double s, double k);

}  // namespace contour
