// Shared helpers of the plane geometry tests: the service, and points compared within a tolerance.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "hostsim/geometry/sim_curves.h"

namespace geometry_test {

using vtapi::ICurve2D;
using vtapi::Point2D;
using vtapi::SmartPtr;

inline SmartPtr<vtapi::IPlaneGeometry> geometry() {
    static SmartPtr<vtapi::IPlaneGeometry> service = hostsim::makePlaneGeometry();
    return service;
}

inline std::vector<Point2D> crossings(const SmartPtr<ICurve2D>& a, const SmartPtr<ICurve2D>& b) {
    std::vector<Point2D> points{{-1, -1}};  // stale content must be replaced
    a->Intersect(points, b);
    return points;
}

// Points of a circle, counter-clockwise from angle 0; `count` distinct points, the first
// repeated at the end when `repeatFirst`.
inline std::vector<Point2D> circlePoints(double xc, double yc, double r, int count, bool repeatFirst) {
    std::vector<Point2D> points;
    for (int i = 0; i < count + (repeatFirst ? 1 : 0); ++i) {
        const double t = 2 * M_PI * (i % count) / count;
        points.push_back({xc + r * std::cos(t), yc + r * std::sin(t)});
    }
    return points;
}

// The same double to the last bit (a zero's sign included).
inline bool sameBits(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }
// The same point of the host's (its X() and Y()) to the last bit.
template <class HostPoint>
bool samePointBits(const HostPoint& a, const HostPoint& b) {
    return sameBits(a.X(), b.X()) && sameBits(a.Y(), b.Y());
}

inline ::testing::AssertionResult near(Point2D got, Point2D want, double tol = 1e-9) {
    if (std::hypot(got.x - want.x, got.y - want.y) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.x << ", " << got.y << "), want (" << want.x
                                         << ", " << want.y << ")";
}

}  // namespace geometry_test
