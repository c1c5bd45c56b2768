// The developed sector shared by the conical flat patterns.
#include "fragments/ConeSector.h"

#include <cmath>

#include "core/NumericHelpers.h"

namespace contour {

// Sets a sector's apex at (rho, rho), opening psi degrees to each side of 270, and finds a cone's
// neutral slant radius.
ConeSector coneSector(double alpha, double rho, double psi) {
    ConeSector sector;
    sector.alpha = alpha;
    sector.rho = rho;
    sector.theta1 = 270.0 - psi;
    sector.theta2 = 270.0 + psi;
    sector.apex = {rho, rho};
    return sector;
}

double neutralSlantRadius(double diameter, double alpha, double s, double k) {
    const double cosA = std::cos(degToRad(alpha));
    // Moves the radius inward by (1 - k) * s * cosA; alpha = 0 would divide by zero.
    return (diameter / 2 - s * cosA + k * s * cosA) / std::sin(degToRad(alpha));
}

}  // namespace contour
