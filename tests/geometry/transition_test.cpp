// The round-to-rectangle transition's geometry against the transition in space, with no host:
// every developed edge keeps its true length and the pattern's area is the sum of the flat
// triangles it is made of, for both kinds and offset round ends; the part's ends as sketched.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/NumericHelpers.h"
#include "geometry/Transition.h"
#include "geometry/support/outline_measure.h"

using namespace geometry;
using outline_measure::distance;
using outline_measure::enclosedArea;

namespace {

struct Point3 {
    double x = 0, y = 0, z = 0;
};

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

TEST(Transition, EveryDevelopedEdgeKeepsItsTrueLengthAndTheAreaIsTheTriangles) {
    const Case cases[] = {
        {"221 centred", TransitionKind::RoundInside, {400, 300, 200, 300, 0, 0, 6, 2, false, 0, false}, 0.5},
        {"221 offset", TransitionKind::RoundInside, {400, 300, 200, 250, 30, 20, 12, 2, false, 0, false}, 0.4},
        {"221 offset far", TransitionKind::RoundInside, {400, 300, 200, 300, 50, -40, 8, 2, false, 0, false}, 0.5},
        {"223 centred", TransitionKind::RoundWider, {300, 200, 260, 300, 0, 0, 6, 2, false, 0, false}, 0.5},
        {"223 offset", TransitionKind::RoundWider, {300, 200, 260, 300, 25, 15, 10, 3, false, 0, false}, 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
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
                area += triangleArea(half.Q1, P(half.theta1(i - 1)), P(half.theta1(i)));
                area += triangleArea(half.Q2, P(half.theta2(i - 1)), P(half.theta2(i)));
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
// the apex, and neighbouring points of every fan lie the chord c = D' sin(step/2) apart.
TEST(Transition, CentredRoundEndDevelopsSymmetricallyWithEqualChords) {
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
        const double chord = (200 - 2 * 2 * 0.6) * std::sin(degToRad(90.0 / 12 / 2));
        for (const auto& [a, b] : {std::pair{&l.left.first, &l.right.first}, std::pair{&l.left.second, &l.right.second}})
            for (size_t i = 0; i < a->size(); ++i) {
                EXPECT_TRUE(mirrored((*a)[i], (*b)[i])) << i;
                if (i > 0) {
                    EXPECT_NEAR(distance((*a)[i - 1], (*a)[i]), chord, 1e-9) << i;
                }
            }
    }
}

// A chord of 0.09 mm against generators 50 m long: rounding carries a fan's cosine past 1, the
// angle is taken as 0 and the pattern stays a pattern.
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
