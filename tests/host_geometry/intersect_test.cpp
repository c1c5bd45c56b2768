// Crossings of plane curves against closed forms: counts, positions and their order along the
// receiver; touching and end points count once; degenerate input gives no crossing.
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "support/geometry_fixture.h"

namespace geometry_test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct CrossingCase {
    const char* name;
    SmartPtr<ICurve2D> (*receiver)();
    SmartPtr<ICurve2D> (*other)();
    std::vector<Point2D> expected;  // in order along the receiver
};

const double kS = std::sqrt(3.0);

const CrossingCase kCrossings[] = {
    {"line across circle, met left to right", [] { return geometry()->MakeLine(-10, 1, 0); },
     [] { return geometry()->MakeCircle(0, 0, 2); }, {{-kS, 1}, {kS, 1}}},
    {"same line walked the other way", [] { return geometry()->MakeLine(10, 1, 180); },
     [] { return geometry()->MakeCircle(0, 0, 2); }, {{kS, 1}, {-kS, 1}}},
    {"two circles: common chord x = 1", [] { return geometry()->MakeCircle(0, 0, 2); },
     [] { return geometry()->MakeCircle(2, 0, 2); }, {{1, kS}, {1, -kS}}},
    {"line touching a circle", [] { return geometry()->MakeLine(0, 5, 0); },
     [] { return geometry()->MakeCircle(3, 0, 5); }, {{3, 5}}},
    {"segment ending on a circle", [] { return geometry()->MakeSegment(0, 0, 3, 4); },
     [] { return geometry()->MakeCircle(0, 0, 5); }, {{3, 4}}},
    {"segment stopping short of a circle", [] { return geometry()->MakeSegment(0, 0, 2.9, 3.9); },
     [] { return geometry()->MakeCircle(0, 0, 5); }, {}},
    {"vertical line and upper half arc", [] { return geometry()->MakeLine(3, -10, 90); },
     [] { return geometry()->MakeArc(0, 0, 5, 0, 180, 0); }, {{3, 4}}},
    {"vertical line and clockwise lower-right arc", [] { return geometry()->MakeLine(3, -10, 90); },
     [] { return geometry()->MakeArc(0, 0, 5, 90, 270, 1); }, {{3, -4}, {3, 4}}},
    {"line through an ellipse", [] { return geometry()->MakeLine(-20, 0, 0); },
     [] { return geometry()->MakeEllipse(1, 0, 4, 2, 0); }, {{-3, 0}, {5, 0}}},
    {"line and elliptical arc (upper half)", [] { return geometry()->MakeLine(-20, 1, 0); },
     [] { return geometry()->MakeEllipseArc(0, 0, 4, 2, 0, 0, 180, 1); },
     {{-4 * std::sqrt(0.75), 1}, {4 * std::sqrt(0.75), 1}}},
    {"crossing lines", [] { return geometry()->MakeLine(0, 0, 45); },
     [] { return geometry()->MakeLine(4, 0, 90); }, {{4, 4}}},
    {"parallel lines", [] { return geometry()->MakeLine(0, 0, 30); },
     [] { return geometry()->MakeLine(0, 1, 210); }, {}},
    {"segments crossing", [] { return geometry()->MakeSegment(0, 0, 4, 4); },
     [] { return geometry()->MakeSegment(0, 4, 4, 0); }, {{2, 2}}},
    {"NaN line", [] { return geometry()->MakeLine(kNaN, 0, 90); },
     [] { return geometry()->MakeCircle(0, 0, 1); }, {}},
    {"NaN angle", [] { return geometry()->MakeLine(0, 0, kNaN); },
     [] { return geometry()->MakeLine(1, 0, 90); }, {}},
    {"zero-length segment", [] { return geometry()->MakeSegment(1, 1, 1, 1); },
     [] { return geometry()->MakeLine(1, 0, 90); }, {}},
    {"circle of zero radius", [] { return geometry()->MakeCircle(0, 0, 0); },
     [] { return geometry()->MakeLine(0, 0, 0); }, {}},
};

TEST(Intersect, MatchesClosedFormsInOrderAlongTheReceiver) {
    for (const CrossingCase& c : kCrossings) {
        SCOPED_TRACE(c.name);
        const auto got = crossings(c.receiver(), c.other());
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(near(got[i], c.expected[i], 1e-7)) << i;
    }
}

TEST(Intersect, JointOfTwoPiecesCountsOnce) {
    // A joined curve turning at (10, 0); a vertical line through the joint meets it once.
    auto g = geometry();
    auto joined = hostsim::makeJoinedCurve({g->MakeSegment(10, 0, 0, 0), g->MakeSegment(10, 0, 20, 10)});
    const auto got = crossings(joined, g->MakeLine(10, -5, 90));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(near(got[0], {10, 0}));
    // The first part was turned so that the chain runs (0,0) → (10,0) → (20,10).
    Point2D first, last;
    ASSERT_TRUE(hostsim::curveEnds(joined.get(), first, last));
    EXPECT_TRUE(near(first, {0, 0}));
    EXPECT_TRUE(near(last, {20, 10}));
}

TEST(Intersect, PointCurveThroughADataPointAndAtItsEnds) {
    auto g = geometry();
    std::vector<double> xy;
    for (int i = 0; i <= 8; ++i) xy.insert(xy.end(), {double(i) * 10, std::sin(i * 0.5) * 20});
    auto curve = g->MakeCurveThroughPoints(0, 0, xy);
    for (int i : {0, 3, 8}) {
        SCOPED_TRACE(i);
        const auto got = crossings(curve, g->MakeLine(i * 10.0, -100, 90));
        ASSERT_EQ(got.size(), 1u);
        EXPECT_TRUE(near(got[0], {i * 10.0, std::sin(i * 0.5) * 20}, 1e-7));
    }
}

TEST(Intersect, LineTouchingAPointCurveBetweenItsPointsCountsOnce) {
    // Points of y = x * x at half-unit steps: the cubic through them is the parabola itself, its
    // lowest point (0, 0) halfway between two points. A line through it, or a hair above or below
    // it (within the tolerance), meets the curve once there; one 4e-10 mm above crosses it twice,
    // 4e-5 mm apart (farther than crossings merge); one clearly below meets it nowhere.
    auto g = geometry();
    std::vector<double> xy;
    for (int i = -4; i < 4; ++i) xy.insert(xy.end(), {i + 0.5, (i + 0.5) * (i + 0.5)});
    auto parabola = g->MakeCurveThroughPoints(0, 0, xy);
    const struct {
        double height;
        size_t count;
    } cases[] = {{0.0, 1}, {1e-11, 1}, {-1e-11, 1}, {4e-10, 2}, {-1e-6, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        const auto got = crossings(parabola, g->MakeLine(-10, c.height, 0));
        ASSERT_EQ(got.size(), c.count);
        for (const Point2D& p : got) EXPECT_TRUE(near(p, {0, 0}, 1e-4)) << p.x;
    }
}

TEST(Intersect, ManyCrossingsOfAClosedPointCurveComeInCurveOrder) {
    auto g = geometry();
    auto ring = hostsim::makePointCurve(circlePoints(0, 0, 50, 32, false), true);
    // The ring starts at (50, 0) and runs counter-clockwise: upper crossing first.
    const auto got = crossings(ring, g->MakeLine(30, -100, 90));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_GT(got[0].y, 0);
    EXPECT_LT(got[1].y, 0);
    EXPECT_NEAR(std::hypot(got[0].x, got[0].y), 50, 1e-3);
}

// A curve keeps the crossings of the lines asked across it: the same line again gets the same
// points, and a line a bit apart, at another angle or the other way round gets its own, each
// what a curve over the same pieces that never saw a line finds; a test's reversed answers stay
// reversed.
TEST(Intersect, LinesAskedAgainGetTheirOwnCrossings) {
    auto g = geometry();
    auto ring = hostsim::makePointCurve(circlePoints(0, 0, 50, 32, false), true);
    const struct {
        const char* name;
        double x, angle;
        bool reversedAnswers;
    } cases[] = {
        {"a station line", 30, 90, false},
        {"the same line again", 30, 90, false},
        {"a bit to the right", std::nextafter(30.0, 100.0), 90, false},
        {"the same point at another angle", 30, 80, false},
        {"the same line the other way round", 30, 270, false},
        {"the same line, answers reversed", 30, 90, true},
    };
    auto bits = [](const std::vector<Point2D>& points) {
        std::vector<uint64_t> b;
        for (const Point2D& p : points) b.insert(b.end(), {std::bit_cast<uint64_t>(p.x), std::bit_cast<uint64_t>(p.y)});
        return b;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hostsim::setFoundPointsReversed(c.reversedAnswers);
        const auto line = g->MakeLine(c.x, -100, c.angle);
        const auto fresh = crossings(hostsim::makeJoinedCurve({ring}), line);
        const auto got = crossings(ring, line);
        hostsim::setFoundPointsReversed(false);
        EXPECT_EQ(got.size(), 2u);
        EXPECT_EQ(bits(got), bits(fresh));
    }
    // Three thousand station lines a step apart, more than the table first holds, asked twice.
    std::vector<std::vector<uint64_t>> first;
    for (int i = 0; i < 3000; ++i) first.push_back(bits(crossings(ring, g->MakeLine(-45 + 0.03 * i, -100, 90))));
    int differ = 0;
    for (int i = 0; i < 3000; ++i)
        if (bits(crossings(ring, g->MakeLine(-45 + 0.03 * i, -100, 90))) != first[static_cast<size_t>(i)]) ++differ;
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(first[1500], bits(crossings(hostsim::makeJoinedCurve({ring}), g->MakeLine(-45 + 0.03 * 1500, -100, 90))));
}

}  // namespace
}  // namespace geometry_test
