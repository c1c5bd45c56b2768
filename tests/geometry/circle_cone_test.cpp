// The exact development of a cone on a circle against the long way round: a right cone rolls to
// its sector, an oblique one turns as the limit of ever finer flat triangles, and the angles of
// any division of the circle add up to the same turn, so the developed circle keeps its length.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/NumericHelpers.h"
#include "geometry/CircleCone.h"
#include "geometry/Outline.h"
#include "common/fan_reference.h"

using namespace geometry;

namespace {

struct ConeCase {
    const char* what;
    CircleCone cone;
};

// The apex over the centre, beside the circle in plan, over its rim, and nearly in its plane.
const ConeCase kCones[] = {
    {"right", {0, 0, 400, 0, 0, 150}},
    {"oblique, apex over the circle", {120, -40, -600, 0, 0, 200}},
    {"apex beside the circle in plan", {-350, 220, 300, 0, 0, 199}},
    {"apex over the rim", {100, 0, 250, 0, 0, 100}},
    {"nearly flat", {-150, -150, 5, 10, 20, 148}},
};

fan_reference::Point3 apexOf(const CircleCone& c) { return {c.apexX, c.apexY, 0}; }
fan_reference::Point3 centreOf(const CircleCone& c) { return {c.centreX, c.centreY, c.height}; }

}  // namespace

TEST(CircleCone, RightConeRollsToItsSector) {
    const CircleCone right{0, 0, 400, 0, 0, 150};
    const double slant = std::hypot(400.0, 150.0);
    EXPECT_NEAR(right.generatrix(37), slant, 1e-12);
    EXPECT_NEAR(right.developedAngle(0, 360), 360 * 150 / slant, 1e-9);
    // Either way round, and nothing between one generatrix and itself.
    EXPECT_NEAR(right.developedAngle(90, 30), 60 * 150 / slant, 1e-10);
    EXPECT_EQ(right.developedAngle(45, 45), 0.0);
}

TEST(CircleCone, TurnsAsTheLimitOfFinerTriangles) {
    for (const ConeCase& c : kCones) {
        SCOPED_TRACE(c.what);
        for (const auto& [from, to] : {std::pair{0.0, 360.0}, std::pair{-30.0, 15.0}, std::pair{170.0, 182.5},
                                       std::pair{200.0, 200.09}}) {
            const double reference = fan_reference::turning(apexOf(c.cone), centreOf(c.cone), c.cone.radius, from, to);
            EXPECT_NEAR(c.cone.developedAngle(from, to), reference, 1e-9 * std::max(reference, 1e-3)) << from << " " << to;
        }
        // The true length: the straight line from the apex to the circle's point.
        const fan_reference::Point3 foot = fan_reference::onCircle(centreOf(c.cone), c.cone.radius, 123);
        EXPECT_NEAR(c.cone.generatrix(123), std::hypot(foot.x - c.cone.apexX, foot.y - c.cone.apexY, c.cone.height),
                    1e-12 * c.cone.generatrix(123));
    }
}

// However the circle is divided, the angles add up to one turn, and the developed circle, drawn
// through many points at their true lengths, is as long as the circle.
TEST(CircleCone, AnyDivisionAddsUpToTheTurnAndTheCircleKeepsItsLength) {
    for (const ConeCase& c : kCones) {
        SCOPED_TRACE(c.what);
        const double turn = c.cone.developedAngle(15, 375);
        for (const int n : {1, 7, 12, 1000}) {
            double sum = 0;
            for (int i = 1; i <= n; ++i) sum += c.cone.developedAngle(15 + (i - 1) * 360.0 / n, 15 + i * 360.0 / n);
            EXPECT_NEAR(sum, turn, 1e-9 * turn) << n;
        }
        const int n = 20000;
        double angle = 0, length = 0;
        Point2D previous = polar({0, 0}, c.cone.generatrix(15), 0);
        for (int i = 1; i <= n; ++i) {
            angle += c.cone.developedAngle(15 + (i - 1) * 360.0 / n, 15 + i * 360.0 / n);
            const Point2D next = polar({0, 0}, c.cone.generatrix(15 + i * 360.0 / n), angle);
            length += std::hypot(next.x - previous.x, next.y - previous.y);
            previous = next;
        }
        EXPECT_NEAR(length, 2 * std::numbers::pi * c.cone.radius, 1e-6 * c.cone.radius);
    }
}
