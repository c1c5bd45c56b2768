// A pattern edge's points at its divisions, found for all the divisions in one walk of each curve's
// chain, must be those found by walking the whole chain for each division alone, to the last bit:
// the table's heights, the check's numbers and the saved drawings read them.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "drawings/kit/CurveDimensioning.h"

namespace {

using drawing::Point2D;
using Chain = std::vector<Point2D>;

// A round hole's outline, closed: each division inside it meets the chain twice.
Chain closedRing(Point2D centre, double radius, int points) {
    Chain chain;
    for (int i = 0; i < points; ++i) {
        const double a = 2.0 * std::numbers::pi * i / points;
        chain.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    chain.push_back(chain.front());
    return chain;
}

// A cut edge that runs on and then turns back over itself, as a steep cut seen along the pattern.
Chain foldedBack() {
    Chain chain;
    for (int i = 0; i <= 40; ++i) chain.push_back({2.5 * i, 20.0 + 0.1 * i * i});
    for (int i = 1; i <= 30; ++i) chain.push_back({100.0 - 1.75 * i, 180.0 + 2.0 * i});
    return chain;
}

// Risers between level stretches: pieces standing square to the divisions, each division exactly
// on a riser meeting it along its whole height.
Chain stairs() {
    Chain chain{{0.0, 0.0}};
    for (int i = 1; i <= 6; ++i) {
        chain.push_back({10.0 * i, 5.0 * (i - 1)});
        chain.push_back({10.0 * i, 5.0 * i});
    }
    chain.push_back({70.0, 30.0});
    return chain;
}

// A wavering edge that goes back and forth along x at every few points (a chain as rounding
// leaves it near a vertical tangent), fixed by its seed.
Chain wavering(unsigned seed, int points) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> step(-0.4, 1.0), rise(-3.0, 3.0);
    Chain chain{{0.0, 50.0}};
    for (int i = 1; i < points; ++i) chain.push_back({chain.back().x + step(random), chain.back().y + rise(random)});
    return chain;
}

// Every abscissa of a chain's points, and the middles of its pieces: divisions that land exactly on
// the points shared by two pieces and at its ends.
std::vector<double> atItsPoints(const Chain& chain) {
    std::vector<double> xs;
    for (size_t i = 0; i < chain.size(); ++i) {
        xs.push_back(chain[i].x);
        if (i > 0) xs.push_back((chain[i - 1].x + chain[i].x) / 2.0);
    }
    return xs;
}

std::vector<double> evenly(double from, double to, int count) {
    std::vector<double> xs;
    for (int k = 0; k <= count; ++k) xs.push_back(from + (to - from) * k / count);
    return xs;
}

drawing::DevelopmentEdge edgeOf(const std::vector<Chain>& chains) {
    drawing::DevelopmentEdge edge = drawing::straightEdge(chains.front().front(), chains.back().back());
    for (const Chain& chain : chains) edge.curves.push_back({nullptr, chain.front(), chain.back(), chain});
    return edge;
}

std::string bitsOf(const std::optional<Point2D>& p) {
    if (!p) return "none";
    return std::to_string(std::bit_cast<uint64_t>(p->x)) + " " + std::to_string(std::bit_cast<uint64_t>(p->y));
}

TEST(DevelopmentEdge, PointsOfAllDivisionsInOneWalkAreEachDivisionsOwnToTheLastBit) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const Chain ring = closedRing({50.0, 0.0}, 30.0, 96), folded = foldedBack(), steps = stairs();
    // Two curves meeting at x 100, the later reaching back over the joint: a division on the joint
    // is the later curve's.
    const Chain before{{0.0, 10.0}, {40.0, 30.0}, {100.0, 12.0}};
    const Chain after{{100.0, 12.0}, {96.0, 20.0}, {130.0, 35.0}, {160.0, 5.0}};
    // Abscissas so near 0 that the product of their differences underflows: there the walk finds a
    // crossing beside the piece, and so must the one walk.
    const Chain nearZero{{1e-200, 1.0}, {2e-200, 2.0}, {3.0, 3.0}};
    const Chain notFinite{{0.0, 0.0}, {nan, 5.0}, {10.0, 10.0}, {20.0, 0.0}};
    const struct {
        const char* name;
        std::vector<Chain> chains;
        std::vector<double> xs;
    } cases[] = {
        {"closed ring", {ring}, [&] {
             auto xs = atItsPoints(ring);
             for (double x : evenly(10.0, 90.0, 160)) xs.push_back(x);
             return xs;
         }()},
        {"folded back on itself", {folded}, [&] {
             auto xs = atItsPoints(folded);
             for (double x : evenly(-5.0, 105.0, 220)) xs.push_back(x);
             return xs;
         }()},
        {"upright pieces", {steps}, [&] {
             auto xs = atItsPoints(steps);
             for (double x : evenly(0.0, 70.0, 14)) xs.push_back(x);
             return xs;
         }()},
        {"two curves and their joint", {before, after}, [&] {
             auto xs = atItsPoints(before);
             for (double x : atItsPoints(after)) xs.push_back(x);
             for (double x : evenly(-10.0, 170.0, 180)) xs.push_back(x);
             xs.push_back(std::nextafter(100.0, 0.0));
             xs.push_back(std::nextafter(100.0, 200.0));
             return xs;
         }()},
        {"outside the edge, out of order and twice", {folded},
         {200.0, -1.0, 50.0, 50.0, 1e9, -1e9, 0.0, -0.0, 100.0, 25.0, 100.0, std::nextafter(0.0, 1.0)}},
        {"near 0", {nearZero}, {0.0, -0.0, 1.5e-300, 4.9e-324, 1e-200, 1.5e-200, 2e-200, 1e-100, 1.0, 3.0}},
        {"divisions not finite", {folded}, {nan, inf, -inf, 30.0, nan, 99.0}},
        {"a point not finite", {notFinite}, {0.0, 2.0, 5.0, 10.0, 15.0, 20.0}},
        {"one point", {Chain{{5.0, 5.0}}}, {5.0, 4.0}},
        {"wavering, a thousand divisions", {wavering(76, 4000)}, evenly(-3.0, 2000.0, 999)},
        {"wavering, divisions at its points", {wavering(7, 300)}, atItsPoints(wavering(7, 300))},
    };
    const drawing::View v = drawing::paperView(1.0);
    for (const auto& c : cases) {
        for (const bool onlyCrossing : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (onlyCrossing ? ", one crossing only" : ""));
            drawing::DevelopmentEdge edge = edgeOf(c.chains);
            edge.onlyCrossing = onlyCrossing;
            const std::vector<std::optional<Point2D>> all = edge.at(v, c.xs);
            ASSERT_EQ(all.size(), c.xs.size());
            int found = 0;
            for (size_t i = 0; i < c.xs.size(); ++i) {
                EXPECT_EQ(bitsOf(all[i]), bitsOf(edge.at(v, c.xs[i]))) << "division " << i << " at " << c.xs[i];
                found += all[i].has_value();
            }
            // Every edge of pieces finds points, not only misses (where one crossing alone counts,
            // a point not finite is crossed by every division).
            if (c.chains.front().size() > 1 && !onlyCrossing) {
                EXPECT_GT(found, 0);
            }
        }
    }
}

}  // namespace
