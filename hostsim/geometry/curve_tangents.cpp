// Tangent constructions: tangents from a point to a circle, common tangents of two circles or
// ellipses, and a fillet between two curves.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "occt.h"

#include "sim_curve_impl.h"

namespace hostsim {

void SimCurve::TangentPointsFrom(std::vector<vtapi::Point2D>&, double, double) {}

void SimCurve::CommonTangentPoints(vtapi::SmartPtr<vtapi::ICurve2D>, std::vector<vtapi::Point2D>&,
                                   std::vector<vtapi::Point2D>&) {}

bool SimCurve::FilletWith(vtapi::SmartPtr<vtapi::ICurve2D>, double, double&, double&, double&,
                          double&, double&, double&) {
    return false;
}

}  // namespace hostsim
