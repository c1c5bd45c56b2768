// The round-to-rectangle transition's geometry against the transition in space, with no host:
// every developed edge keeps its true length, every fan turns about its corner as the surface
// does, and the pattern's area is what its generators and those turns enclose, for both kinds and
// offset round ends, at any accuracy; the part's ends as sketched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

#include "core/NumericHelpers.h"
#include "geometry/Transition.h"
#include "common/fan_reference.h"
#include "geometry/support/outline_measure.h"

using namespace geometry;
using outline_measure::distance;
using outline_measure::enclosedArea;

namespace {

using Point3 = fan_reference::Point3;

double length(Point3 a, Point3 b) { return std::sqrt(sqr(a.x - b.x) + sqr(a.y - b.y) + sqr(a.z - b.z)); }

double triangleArea(Point3 a, Point3 b, Point3 c) {
    const Point3 u{b.x - a.x, b.y - a.y, b.z - a.z}, v{c.x - a.x, c.y - a.y, c.z - a.z};
    return 0.5 * std::sqrt(sqr(u.y * v.z - u.z * v.y) + sqr(u.z * v.x - u.x * v.z) + sqr(u.x * v.y - u.y * v.x));
}

// One half of the surface in space as the layout walks it: the first fan's corner, the second
// fan's corner, the circle angles of each fan's generators, and the seam's foot.
struct Half {
    Point3 Q1, Q2;
    std::function<double(int)> theta1, theta2;
};

struct Case {
    const char* what;
    TransitionKind kind;
    stParams_TransitionalPipes_Type1 block;
    double k;
};

}  // namespace

TEST(Transition, EveryDevelopedEdgeKeepsItsTrueLengthAndEveryFanTurnsAsTheSurface) {
    const Case cases[] = {
        {"221 centred", TransitionKind::RoundInside, {400, 300, 200, 300, 0, 0, 6, 2, false, 0, false}, 0.5},
        {"221 offset", TransitionKind::RoundInside, {400, 300, 200, 250, 30, 20, 12, 2, false, 0, false}, 0.4},
        {"221 offset far", TransitionKind::RoundInside, {400, 300, 200, 300, 50, -40, 8, 2, false, 0, false}, 0.5},
        {"223 centred", TransitionKind::RoundWider, {300, 200, 260, 300, 0, 0, 6, 2, false, 0, false}, 0.5},
        {"223 offset", TransitionKind::RoundWider, {300, 200, 260, 300, 25, 15, 10, 3, false, 0, false}, 0.3},
    };
    for (Case c : cases) {
        for (const int accuracy : {c.block.CountPoints, 12, 24}) {
            c.block.CountPoints = accuracy;
            SCOPED_TRACE(testing::Message() << c.what << ", " << accuracy << " points a quarter");
            const auto transition = completeTransition(c.block, c.kind);
            ASSERT_TRUE(transition);
            const auto development = developTransition(*transition, c.k);
            ASSERT_TRUE(development);
            const TransitionLayout& l = development->layout;

            // The neutral layer: every entered size less 2 (1 - k) s; the round end's centre at (X, Y)
            // from the rectangle's, H above it.
            const auto& p = c.block;
            const double t = 2 * p.s * (1 - c.k);
            const double a = (p.A - t) / 2, b = (p.B - t) / 2, r = (p.D - t) / 2, d = 90.0 / p.CountPoints;
            auto P = [&](double theta) {
                return Point3{p.X + r * std::cos(degToRad(theta)), p.Y + r * std::sin(degToRad(theta)), p.H};
            };
            const bool inside = c.kind == TransitionKind::RoundInside;
            const Half left = inside ? Half{{-a, b}, {a, b}, [=](int i) { return 180 - i * d; }, [=](int i) { return 90 - i * d; }}
                                     : Half{{a, -b}, {-a, -b}, [=](int i) { return -i * d; }, [=](int i) { return -90 - i * d; }};
            const Half right = inside ? Half{{-a, -b}, {a, -b}, [=](int i) { return 180 + i * d; }, [=](int i) { return 270 + i * d; }}
                                      : Half{{a, b}, {-a, b}, [=](int i) { return i * d; }, [=](int i) { return 90 + i * d; }};
            const Point3 M{inside ? a : -a, 0, 0};

            EXPECT_NEAR(distance(l.FL, l.FR), 2 * b, 1e-9);
            double area = triangleArea(left.Q1, right.Q1, P(left.theta1(0)));
            for (const auto& [half, chain, F] : {std::tuple{left, l.left, l.FL}, std::tuple{right, l.right, l.FR}}) {
                const int n = p.CountPoints;
                ASSERT_EQ(chain.first.size(), size_t(n + 1));
                ASSERT_EQ(chain.second.size(), size_t(n + 1));
                for (int i = 0; i <= n; ++i) {
                    EXPECT_NEAR(distance(F, chain.first[size_t(i)]), length(half.Q1, P(half.theta1(i))), 1e-9) << i;
                    EXPECT_NEAR(distance(chain.K, chain.second[size_t(i)]), length(half.Q2, P(half.theta2(i))), 1e-9) << i;
                    if (i == 0) continue;
                    // Between neighbouring generators each fan turns by the surface's own angle about
                    // its corner, worked out the long way; the pattern's points enclose the flat
                    // triangles of those angles.
                    for (const auto& [Q, theta, corner, curve] :
                         {std::tuple{half.Q1, half.theta1, F, &chain.first}, std::tuple{half.Q2, half.theta2, chain.K, &chain.second}}) {
                        const double turn = fan_reference::turning(Q, {p.X, p.Y, p.H}, r, theta(i - 1), theta(i));
                        const Point2D from = (*curve)[size_t(i - 1)], to = (*curve)[size_t(i)];
                        EXPECT_NEAR(fan_reference::angleBetween({corner.x, corner.y, 0}, {from.x, from.y, 0}, {to.x, to.y, 0}),
                                    turn, 1e-9 * 360)
                            << i;
                        area += 0.5 * distance(from, corner) * distance(to, corner) * sinDeg(turn);
                    }
                }
                EXPECT_NEAR(distance(F, chain.K), 2 * a, 1e-9);
                EXPECT_NEAR(distance(chain.K, chain.M), b, 1e-9);
                EXPECT_NEAR(distance(chain.M, chain.second.back()), length(M, P(half.theta2(n))), 1e-9);
                area += triangleArea(half.Q1, half.Q2, P(half.theta1(n)));
                area += triangleArea(half.Q2, M, P(half.theta2(n)));
            }
            const auto measured = enclosedArea(development->development.outline);
            ASSERT_TRUE(measured);
            EXPECT_NEAR(*measured, area, area * 1e-9);

            // The dimensioned edge: the developed round end from one seam to the other, through P.
            const auto& edges = development->development.dimensionedEdges;
            ASSERT_EQ(edges.size(), 1u);
            ASSERT_EQ(edges[0].size(), 4u);
            EXPECT_NEAR(distance(edges[0].front().points.front(), l.left.second.back()), 0, 1e-12);
            EXPECT_NEAR(distance(edges[0][1].points.back(), l.P), 0, 1e-12);
            EXPECT_NEAR(distance(edges[0][2].points.front(), l.P), 0, 1e-12);
            EXPECT_NEAR(distance(edges[0].back().points.back(), l.right.second.back()), 0, 1e-12);
            for (size_t i = 1; i < edges[0].size(); ++i)
                EXPECT_NEAR(distance(edges[0][i - 1].points.back(), edges[0][i].points.front()), 0, 1e-12);
        }
    }
}

TEST(Transition, EndsAsThePartSketchesThem) {
    const stParams_TransitionalPipes_Type1 block{300, 200, 100, 250, 20, 10, 12, 2.0, false, 0, false};
    struct Case {
        TransitionKind kind;
        Point2D rectangleCentre, roundCentre;
    };
    for (const Case& c : {Case{TransitionKind::RoundInside, {0, 0}, {-20, 10}},
                          Case{TransitionKind::RoundWider, {-20, 10}, {0, 0}}}) {
        const auto transition = completeTransition(block, c.kind);
        ASSERT_TRUE(transition);
        EXPECT_EQ(transition->r, 50.0);
        // Both ends are the inner surface, s = 2 inside: the sheet grows out to the entered sizes.
        EXPECT_EQ(transitionRoundRadius(*transition), 48.0);
        const Point2D centre = transitionRoundCentre(*transition);
        EXPECT_EQ(centre.x, c.roundCentre.x);
        EXPECT_EQ(centre.y, c.roundCentre.y);
        // Five segments: the rectangle 296 x 196 about its centre, its side x = -a open by 0.001
        // about the centre line.
        const Outline rectangle = transitionRectangleEnd(*transition);
        ASSERT_EQ(rectangle.size(), 5u);
        double perimeter = 0;
        for (const Piece& side : rectangle) {
            perimeter += distance(side.points[0], side.points[1]);
            for (const Point2D& q : side.points) {
                EXPECT_LE(std::abs(q.x - c.rectangleCentre.x), 148 + 1e-12);
                EXPECT_LE(std::abs(q.y - c.rectangleCentre.y), 98 + 1e-12);
            }
        }
        EXPECT_NEAR(perimeter, 2 * (296 + 196) - 0.001, 1e-9);
    }
    // A round end whose inner surface is too small to hold the seam gap is refused.
    EXPECT_FALSE(completeTransition({300, 200, 0.0009, 250, 0, 0, 12, 2.0, false, 0, false}, TransitionKind::RoundInside));
    EXPECT_FALSE(completeTransition({300, 200, 4.0009, 250, 0, 0, 12, 2.0, false, 0, false}, TransitionKind::RoundInside));
    EXPECT_TRUE(completeTransition({300, 200, 4.0011, 250, 0, 0, 12, 2.0, false, 0, false}, TransitionKind::RoundInside));
}

// With the round end centred along B the two chains are mirror images in the vertical through
// the apex. Rolled out, the round end is a curve as long as the circle: neighbouring points lie
// farther apart than their chord in space, which cuts the circle short, and nearer than the arc
// of the circle between them.
TEST(Transition, CentredRoundEndDevelopsSymmetricallyBetweenChordAndArc) {
    for (const double X : {0.0, 30.0, 100.0}) {
        SCOPED_TRACE(X);
        const stParams_TransitionalPipes_Type1 block{400, 300, 200, 250, X, 0, 12, 2, false, 0, false};
        const auto development = developTransition(*completeTransition(block, TransitionKind::RoundInside), 0.4);
        ASSERT_TRUE(development);
        const TransitionLayout& l = development->layout;
        const double axis = l.P.x;
        auto mirrored = [axis](Point2D a, Point2D b) {
            return std::abs(a.x + b.x - 2 * axis) < 1e-9 && std::abs(a.y - b.y) < 1e-9;
        };
        EXPECT_TRUE(mirrored(l.FL, l.FR));
        EXPECT_TRUE(mirrored(l.left.K, l.right.K));
        EXPECT_TRUE(mirrored(l.left.M, l.right.M));
        const double rn = (200 - 2 * 2 * 0.6) / 2, step = degToRad(90.0 / 12);
        const double chord = 2 * rn * std::sin(step / 2), arc = rn * step;
        for (const auto& [a, b] : {std::pair{&l.left.first, &l.right.first}, std::pair{&l.left.second, &l.right.second}})
            for (size_t i = 0; i < a->size(); ++i) {
                EXPECT_TRUE(mirrored((*a)[i], (*b)[i])) << i;
                if (i > 0) {
                    EXPECT_GT(distance((*a)[i - 1], (*a)[i]), chord + 1e-6) << i;
                    EXPECT_LT(distance((*a)[i - 1], (*a)[i]), arc) << i;
                }
            }
    }
}

// Dividing the circle more finely adds points between those there were and moves none: at 6, 12
// and 24 points a quarter every named point and every point of the coarser division stand where
// they stood.
TEST(Transition, PointsStayWhereTheyAreWhateverTheAccuracy) {
    for (const TransitionKind kind : {TransitionKind::RoundInside, TransitionKind::RoundWider}) {
        const stParams_TransitionalPipes_Type1 coarseBlock =
            kind == TransitionKind::RoundInside ? stParams_TransitionalPipes_Type1{400, 300, 200, 250, 30, 20, 6, 2, false, 0, false}
                                                : stParams_TransitionalPipes_Type1{300, 200, 260, 300, 25, 15, 6, 3, false, 0, false};
        const auto coarse = developTransition(*completeTransition(coarseBlock, kind), 0.4);
        ASSERT_TRUE(coarse);
        for (const int accuracy : {12, 24}) {
            SCOPED_TRACE(testing::Message() << (kind == TransitionKind::RoundInside ? "221 " : "223 ") << accuracy);
            stParams_TransitionalPipes_Type1 block = coarseBlock;
            block.CountPoints = accuracy;
            const auto fine = developTransition(*completeTransition(block, kind), 0.4);
            ASSERT_TRUE(fine);
            const TransitionLayout &c = coarse->layout, &f = fine->layout;
            auto same = [](Point2D a, Point2D b) { return distance(a, b) < 1e-9; };
            EXPECT_TRUE(same(c.FL, f.FL) && same(c.FR, f.FR) && same(c.P, f.P));
            for (const auto& [cc, fc] : {std::pair{&c.left, &f.left}, std::pair{&c.right, &f.right}}) {
                EXPECT_TRUE(same(cc->K, fc->K) && same(cc->M, fc->M));
                const int every = accuracy / 6;
                for (size_t i = 0; i < cc->first.size(); ++i) {
                    EXPECT_TRUE(same(cc->first[i], fc->first[i * every])) << i;
                    EXPECT_TRUE(same(cc->second[i], fc->second[i * every])) << i;
                }
            }
        }
    }
}

// The worked examples of both kinds at 6 points a quarter (221: A 400, B 300, D 200, H 300;
// 223: A 300, B 200, D 260, H 300; X = Y = 0, s 2, k 0.5): where flat triangles on the chords put
// the named points, and where the exact development puts them. The base triangle and the seam
// edges keep their lengths; the fans open wider, so the whole pattern moves out.
TEST(Transition, WorkedExamplesOnTheExactDevelopment) {
    struct Row {
        const char* what;
        Point2D chords, exact;
        Point2D TransitionLayout::*named = nullptr;
        std::function<Point2D(const TransitionLayout&)> other = {};
    };
    auto TL = [](const TransitionLayout& l) { return l.left.first.back(); };
    auto KL = [](const TransitionLayout& l) { return l.left.K; };
    auto ML = [](const TransitionLayout& l) { return l.left.M; };
    auto EL = [](const TransitionLayout& l) { return l.left.second.back(); };
    auto KR = [](const TransitionLayout& l) { return l.right.K; };
    const struct {
        TransitionKind kind;
        stParams_TransitionalPipes_Type1 block;
        std::vector<Row> rows;
    } examples[] = {
        {TransitionKind::RoundInside,
         {400, 300, 200, 300, 0, 0, 6, 2, false, 0, false},
         {{"FL", {387.3253, 0}, {387.9048, 0}, &TransitionLayout::FL},
          {"FR", {685.3253, 0}, {685.9048, 0}, &TransitionLayout::FR},
          {"P", {536.3253, 316.2278}, {536.9048, 316.2278}, &TransitionLayout::P},
          {"KL", {56.6764, 221.5294}, {56.9977, 221.1436}, nullptr, KL},
          {"ML", {0, 359.3292}, {0, 358.8108}, nullptr, ML},
          {"EL", {292.4572, 479.6154}, {292.1758, 479.7789}, nullptr, EL},
          {"KR", {1015.9742, 221.5294}, {1016.8119, 221.1436}, nullptr, KR}}},
        {TransitionKind::RoundWider,
         {300, 200, 260, 300, 0, 0, 6, 2, false, 0, false},
         {{"FL", {299.3040, 300.6659}, {300.5823, 300.6659}, &TransitionLayout::FL},
          {"FR", {497.3040, 300.6659}, {498.5823, 300.6659}, &TransitionLayout::FR},
          {"P", {398.3040, 0}, {399.5823, 0}, &TransitionLayout::P},
          {"TL", {197.5405, -19.8730}, {198.2144, -19.6805}, nullptr, TL},
          {"EL", {0, -60.8442}, {0, -60.2684}, nullptr, EL},
          {"KL", {4.7213, 255.6660}, {5.9152, 256.2217}, nullptr, KL},
          {"ML", {-89.7638, 226.1095}, {-88.6806, 227.0219}, nullptr, ML}}},
    };
    for (const auto& example : examples) {
        const auto development = developTransition(*completeTransition(example.block, example.kind), 0.5);
        ASSERT_TRUE(development);
        const TransitionLayout& l = development->layout;
        for (const Row& row : example.rows) {
            const Point2D now = row.named ? l.*row.named : row.other(l);
            EXPECT_NEAR(now.x, row.exact.x, 5e-5) << row.what << ", with chords " << row.chords.x;
            EXPECT_NEAR(now.y, row.exact.y, 5e-5) << row.what << ", with chords " << row.chords.y;
        }
        const double L0 = example.kind == TransitionKind::RoundInside ? 316.2278 : 300.6659;
        EXPECT_NEAR(distance(l.left.second.back(), l.left.M), L0, 5e-5);
        EXPECT_NEAR(distance(l.right.second.back(), l.right.M), L0, 5e-5);
    }
}

// Fan steps of 0.09 mm of the round end against generators 50 m long turn by next to nothing;
// the pattern stays a pattern.
TEST(Transition, SliverFansGiveAFinitePattern) {
    const stParams_TransitionalPipes_Type1 block{100000, 1000, 58, 100, 0, 0, 1000, 1, false, 0, false};
    for (const TransitionKind kind : {TransitionKind::RoundInside, TransitionKind::RoundWider}) {
        const auto development = developTransition(*completeTransition(block, kind), 0.5);
        ASSERT_TRUE(development);
        EXPECT_TRUE(allPointsFinite(development->development.outline));
        const auto area = enclosedArea(development->development.outline);
        ASSERT_TRUE(area);
        EXPECT_TRUE(std::isfinite(*area));
        EXPECT_GT(*area, 0);
    }
}

// A long pattern's box is bounded from a few divisions before the drawing's sheet is checked: the
// box of the whole count lies between the bound's two boxes, for counts the few divide and counts
// they do not, offset and flat fans, and both kinds; the doubt between them stays a fraction of a
// millimetre, or no refusal is ever told from it. Short patterns are worked out whole.
TEST(Transition, LongPatternsBoxLiesWithinItsBound) {
    const struct {
        const char* what;
        stParams_TransitionalPipes_Type1 block;
        double doubt;  // the most any side of the bound may stand off the box
    } cases[] = {
        {"the panel's own, a thousand points", {500, 500, 300, 400, 0, 0, 1000, 1, true, 1000, false}, 0.05},
        {"a prime count", {500, 500, 300, 400, 0, 0, 997, 1, true, 1000, false}, 0.05},
        {"just past the short ones", {400, 300, 200, 250, 30, 20, 257, 2, true, 12, false}, 0.05},
        {"offset round end", {500, 500, 300, 400, 60, 40, 640, 1, true, 100, false}, 0.05},
        {"flat fans", {900, 300, 700, 20, 0, 0, 500, 2, true, 100, false}, 1},
        {"sliver fans", {100000, 1000, 58, 100, 0, 0, 1000, 1, false, 0, false}, 0.001},
    };
    for (const TransitionKind kind : {TransitionKind::RoundInside, TransitionKind::RoundWider})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << (kind == TransitionKind::RoundInside ? "221 " : "223 ") << c.what);
            const auto ends = completeTransition(c.block, kind);
            ASSERT_TRUE(ends);
            const auto development = developTransition(*ends, 0.4);
            const auto bound = boundTransitionExtent(*ends, 0.4);
            ASSERT_TRUE(development && bound);
            const Bounds box = boundsOf(development->development.outline), &least = bound->least, &most = bound->most;
            EXPECT_TRUE(most.xmin <= box.xmin && box.xmin <= least.xmin) << most.xmin << " " << box.xmin << " " << least.xmin;
            EXPECT_TRUE(most.ymin <= box.ymin && box.ymin <= least.ymin) << most.ymin << " " << box.ymin << " " << least.ymin;
            EXPECT_TRUE(least.xmax <= box.xmax && box.xmax <= most.xmax) << least.xmax << " " << box.xmax << " " << most.xmax;
            EXPECT_TRUE(least.ymax <= box.ymax && box.ymax <= most.ymax) << least.ymax << " " << box.ymax << " " << most.ymax;
            EXPECT_LT(std::max({least.xmin - most.xmin, least.ymin - most.ymin, most.xmax - least.xmax,
                                most.ymax - least.ymax}),
                      c.doubt);
        }
    stParams_TransitionalPipes_Type1 shortOne{500, 500, 300, 400, 0, 0, 256, 1, true, 1000, false};
    EXPECT_FALSE(boundTransitionExtent(*completeTransition(shortOne, TransitionKind::RoundInside), 0.4));
}
