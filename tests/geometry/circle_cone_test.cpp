// The exact development of a cone on a circle against the long way round: a right cone rolls to
// its sector, an oblique one turns as the limit of ever finer flat triangles, and the angles of
// any division of the circle add up to the same turn, so the developed circle keeps its length;
// nearly flat fans far out turn as an extended-precision sum does, at a bounded cost.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <random>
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

namespace {

// The turning worked again in extended precision, for the shapes where a double's rounding is
// what limits the library: the same rate and Gauss rule in long double, each stretch halved until
// its halves agree with it to 1e-17, or to what long double's own rounding of the feet allows
// (a two-thousandth of a double's). Its answers stand a thousand times closer to the true turn
// than the tolerances below.
struct ExtendedStretch {
    long double turning = 0, noise = 0;
};

ExtendedStretch extendedGauss(const CircleCone& c, long double a, long double b) {
    static constexpr long double kNodes[] = {0.1834346424956498L, 0.5255324099163290L, 0.7966664774136267L,
                                             0.9602898564975363L};
    static constexpr long double kWeights[] = {0.3626837833783620L, 0.3137066458778873L, 0.2223810344533745L,
                                               0.1012285362903763L};
    const long double u = std::numeric_limits<long double>::epsilon() / 2;
    auto rate = [&](long double psi) {
        const long double cs = std::cos(psi), sn = std::sin(psi);
        const long double vx = c.centreX + c.radius * cs - c.apexX, vy = c.centreY + c.radius * sn - c.apexY;
        const long double along = vx * cs + vy * sn, h2 = (long double)c.height * c.height;
        const long double squared = vx * vx + vy * vy + h2, slant = std::sqrt(h2 + along * along);
        const long double value = c.radius * slant / squared;
        const long double slip = u * (std::abs(c.centreX) + std::abs(c.centreY) + 2 * c.radius + std::abs(vx) + std::abs(vy));
        const long double lean = slant > 0 ? std::abs(along) / slant : 1;
        return ExtendedStretch{value, slip * (c.radius * lean + 2 * value * (std::abs(vx) + std::abs(vy))) / squared};
    };
    const long double half = (b - a) / 2, mid = (a + b) / 2;
    ExtendedStretch sum;
    for (int i = 0; i < 4; ++i)
        for (const long double node : {-kNodes[i], kNodes[i]}) {
            const ExtendedStretch r = rate(mid + half * node);
            sum.turning += kWeights[i] * r.turning;
            sum.noise += kWeights[i] * r.noise;
        }
    return {sum.turning * half, sum.noise * half};
}

long double extendedTurning(const CircleCone& c, long double a, long double b, const ExtendedStretch& whole, int depth) {
    const long double mid = (a + b) / 2;
    const ExtendedStretch left = extendedGauss(c, a, mid), right = extendedGauss(c, mid, b);
    const long double both = left.turning + right.turning, gap = std::abs(both - whole.turning);
    if (depth >= 60 || gap <= 1e-17L * std::abs(both) || gap <= whole.noise + left.noise + right.noise) return both;
    return extendedTurning(c, a, mid, left, depth + 1) + extendedTurning(c, mid, b, right, depth + 1);
}

double extendedAngle(const CircleCone& c, double from, double to) {
    const long double pi = std::numbers::pi_v<long double>;
    const long double a = from * pi / 180, b = to * pi / 180;
    return static_cast<double>(extendedTurning(c, a, b, extendedGauss(c, a, b), 0) * 180 / pi);
}

// A transition's four fans as its development lays them out: corners (±a, ±b) of the rectangle's
// neutral layer, the round end's centre (X, Y) at H, its neutral radius r.
std::vector<CircleCone> transitionFans(double A, double B, double D, double H, double X, double Y, double t) {
    const double a = (A - t) / 2, b = (B - t) / 2, r = (D - t) / 2;
    return {{a, -b, H, X, Y, r}, {-a, -b, H, X, Y, r}, {a, b, H, X, Y, r}, {-a, b, H, X, Y, r}};
}

struct FarFan {
    const char* what;
    std::vector<CircleCone> fans;
    double relative;  // how close to the extended turning each stretch comes
};

}  // namespace

// Nearly flat fans under offsets of up to 100 m, where halving each stretch to a thousand-billionth
// of its own turning ran into the rounding of the feet and went on for minutes: each stretch of a
// quarter divided into 6, 48 and 1000 costs at most a few thousand samples of the rate, and turns
// as the extended-precision sum does, to 1e-13 where the rounding of the corners' coordinates
// allows it. Where a generatrix 0.1 mm long stands 100 m out, that rounding (1e-11 mm) alone moves
// its turning by a ten-billionth: those rows are held to what it allows.
TEST(CircleCone, NearlyFlatFansFarOutTurnToFullPrecisionAtABoundedCost) {
    const FarFan kFarFans[] = {
        {"the fans of a transition at its defaults", transitionFans(200, 200, 500, 400, 0, 0, 1), 1e-13},
        {"223, 100 m wide, 0.64 mm high, the round end 100 m aside",
         transitionFans(100000, 200, 500, 0.6395134134458866, 0, 100000, 0.69), 1e-13},
        {"221, 100 m square, 0.1 mm high, the round end 50 m aside",
         transitionFans(100000, 100000, 300, 0.1, 50000, 50000, 1), 1e-13},
        {"a generatrix grazing the circle in plan 200 m away, 0.1 mm high", {{-1e5, -1e5, 0.1, 1e5, 1e5, 250}}, 1e-13},
        {"steep, 100 m out", {{0, 0, 1e5, 1e5, 1e5, 5e4}}, 1e-13},
        {"the apex 0.1 mm over the rim of a circle of 500 mm, 100 m out", {{1e5 - 250, 1e5, 0.1, 1e5, 1e5, 250}}, 1e-11},
        {"the apex 0.1 mm over the rim of a circle of 100 m", {{5e4, 1e5, 0.1, 1e5, 1e5, 5e4}}, 1e-10},
        {"a circle of 0.1 mm, 100 m out, the apex 0.1 mm beside and over it", {{1e5 - 0.2, 1e5, 0.1, 1e5, 1e5, 0.05}}, 1e-10},
    };
    for (const FarFan& row : kFarFans) {
        SCOPED_TRACE(row.what);
        int mostSamples = 0;
        for (const CircleCone& fan : row.fans)
            for (const int n : {6, 48, 1000})
                for (int i = 0; i < 4 * n; ++i) {
                    const double from = i * 90.0 / n, to = (i + 1) * 90.0 / n;
                    const CircleCone::Turning turn = fan.developedTurning(from, to);
                    mostSamples = std::max(mostSamples, turn.samples);
                    if (n == 1000) continue;  // the cost alone: the extended sum of a thousand takes long
                    const double reference = extendedAngle(fan, from, to);
                    ASSERT_NEAR(turn.degrees, reference, row.relative * std::abs(reference)) << from << " " << to;
                }
        EXPECT_LE(mostSamples, 4096);
    }
    // Fans drawn at random over the sizes the panel takes (0.1 mm to 100 m, heights from 0.1 mm),
    // one in five with the round end's rim through the corner: a stretch costs at most a few
    // thousand samples, and a pattern's stretches a few dozen each on the whole.
    std::mt19937 random(67);
    std::uniform_real_distribution<double> unit(0, 1);
    auto between = [&](double low, double high) { return low * std::pow(high / low, unit(random)); };
    long samples = 0, stretches = 0;
    int mostSamples = 0;
    for (int k = 0; k < 200; ++k) {
        const double A = between(0.5, 1e5), B = between(0.5, 1e5), D = between(0.5, 1e5);
        const double H = k % 2 ? between(0.1, 10) : between(0.1, 1e5), t = 0.1;
        double X = k % 3 ? between(0.1, 1e5) : 0.0, Y = k % 4 ? between(0.1, 1e5) : 0.0;
        if (k % 5 == 0) {
            const double turn = unit(random) * 2 * std::numbers::pi;
            X = (A - t) / 2 - (D - t) / 2 * std::cos(turn);
            Y = (B - t) / 2 - (D - t) / 2 * std::sin(turn);
        }
        const int n = k % 2 ? 6 : 48;
        for (const CircleCone& fan : transitionFans(A, B, D, H, X, Y, t))
            for (int i = 0; i < 4 * n; ++i) {
                const int taken = fan.developedTurning(i * 90.0 / n, (i + 1) * 90.0 / n).samples;
                mostSamples = std::max(mostSamples, taken);
                samples += taken;
                ++stretches;
            }
    }
    EXPECT_LE(mostSamples, 8192) << samples;
    EXPECT_LE(samples, 60 * stretches) << mostSamples;
}

// Where the halves agreed to a thousand-billionth before the rounding came near, the stretch is
// halved exactly as it was: the patterns of every cone and transition saved before keep their bits.
TEST(CircleCone, ConesRoundingNeverRuledKeepTheirTurnsToTheBit) {
    auto halvedAsBefore = [](const CircleCone& c, double from, double to) {
        auto rate = [&](double psi) {
            const double cs = std::cos(psi), sn = std::sin(psi);
            const double vx = c.centreX + c.radius * cs - c.apexX, vy = c.centreY + c.radius * sn - c.apexY;
            const double along = vx * cs + vy * sn, h2 = c.height * c.height;
            return c.radius * std::sqrt(h2 + along * along) / (vx * vx + vy * vy + h2);
        };
        auto gauss = [&](double a, double b) {
            static constexpr double kNodes[] = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267, 0.9602898564975363};
            static constexpr double kWeights[] = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763};
            const double half = (b - a) / 2, mid = (a + b) / 2;
            double sum = 0.0;
            for (int i = 0; i < 4; ++i) sum += kWeights[i] * (rate(mid - half * kNodes[i]) + rate(mid + half * kNodes[i]));
            return sum * half;
        };
        std::function<double(double, double, double, int)> halve = [&](double a, double b, double whole, int depth) {
            const double mid = (a + b) / 2, left = gauss(a, mid), right = gauss(mid, b);
            if (depth >= 40 || std::abs(left + right - whole) <= 1e-13 * std::abs(left + right) || !std::isfinite(left + right))
                return left + right;
            return halve(a, mid, left, depth + 1) + halve(mid, b, right, depth + 1);
        };
        const double a = degToRad(std::min(from, to)), b = degToRad(std::max(from, to));
        return radToDeg(halve(a, b, gauss(a, b), 0));
    };
    std::vector<CircleCone> cones;
    for (const ConeCase& c : kCones) cones.push_back(c.cone);
    for (const auto& fans : {transitionFans(200, 200, 500, 400, 0, 0, 1), transitionFans(500, 500, 300, 400, 0, 0, 1),
                             transitionFans(400, 300, 250, 300, 30, 20, 2)})
        cones.insert(cones.end(), fans.begin(), fans.end());
    for (const CircleCone& cone : cones)
        for (const int n : {6, 100})
            for (int i = 0; i < 4 * n; ++i) {
                const double from = 7.5 + i * 90.0 / n, to = 7.5 + (i + 1) * 90.0 / n;
                ASSERT_EQ(cone.developedAngle(from, to), halvedAsBefore(cone, from, to)) << from << " " << to;
            }
}
