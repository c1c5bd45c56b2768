// Tangent constructions: from a point to a circle, common tangents of circles and ellipses in
// their documented order, and corner roundings between straight faces.
#include <cmath>

#include "support/geometry_fixture.h"

namespace geometry_test {
namespace {

TEST(TangentPointsFrom, TwoFromOutsideUpperFirstOneOnTheCircleNoneInside) {
    auto circle = geometry()->MakeCircle(0, 0, 5);
    const double h = 5 * std::sqrt(3.0) / 2;
    const struct {
        Point2D from;
        std::vector<Point2D> expected;
    } cases[] = {
        {{10, 0}, {{2.5, h}, {2.5, -h}}},
        {{0, 5}, {{0, 5}}},
        {{1, 1}, {}},
    };
    for (const auto& c : cases) {
        std::vector<Point2D> got{{9, 9}};
        circle->TangentPointsFrom(got, c.from.x, c.from.y);
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(near(got[i], c.expected[i], 1e-12)) << i;
    }
}

// Both ovals lie on one side of the line through the two touching points (external tangent),
// or on opposite sides (internal); either way the line touches both.
enum class Side { Same, Opposite };

Side sideOf(Point2D p, Point2D q, Point2D c1, Point2D c2) {
    auto s = [&](Point2D c) { return (q.x - p.x) * (c.y - p.y) - (q.y - p.y) * (c.x - p.x); };
    return (s(c1) > 0) == (s(c2) > 0) ? Side::Same : Side::Opposite;
}

TEST(CommonTangentPoints, OuterSilhouettesWhereTheViewsReadThem) {
    auto g = geometry();
    const struct {
        const char* name;
        SmartPtr<ICurve2D> a, b;
        Point2D ca, cb;
        std::vector<Side> sides;  // entry by entry
    } cases[] = {
        {"separate circles: outer pair first", g->MakeCircle(0, 0, 2), g->MakeCircle(10, 0, 1), {0, 0}, {10, 0},
         {Side::Same, Side::Same, Side::Opposite, Side::Opposite}},
        {"overlapping circles", g->MakeCircle(0, 0, 2), g->MakeCircle(2, 0, 1.5), {0, 0}, {2, 0},
         {Side::Same, Side::Same}},
        {"separate ellipses: outer pair second and third", g->MakeEllipse(0, 5, 2, 5, 0), g->MakeEllipse(12, 5, 1, 3, 0),
         {0, 5}, {12, 5}, {Side::Opposite, Side::Same, Side::Same, Side::Opposite}},
        {"overlapping ellipses", g->MakeEllipse(0, 5, 4, 5, 0), g->MakeEllipse(5, 5, 2, 3, 0), {0, 5}, {5, 5},
         {Side::Same, Side::Same}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Point2D> onA, onB;
        c.a->CommonTangentPoints(c.b, onA, onB);
        ASSERT_EQ(onA.size(), c.sides.size());
        ASSERT_EQ(onB.size(), c.sides.size());
        for (size_t i = 0; i < onA.size(); ++i) {
            EXPECT_EQ(sideOf(onA[i], onB[i], c.ca, c.cb), c.sides[i]) << i;
            // The touching points lie on their curves: a line along the tangent meets each once.
            const double angle = g->AngleOfLine(onA[i].x, onA[i].y, onB[i].x, onB[i].y);
            EXPECT_EQ(crossings(c.a, g->MakeLine(onA[i].x, onA[i].y, angle)).size(), 1u) << i;
        }
        // Upper before lower within the outer pair.
        const size_t outer = c.sides[0] == Side::Same ? 0 : 1;
        EXPECT_GT(onA[outer].y, onA[outer + 1].y);
    }
}

TEST(FilletWith, RoundsCornersOfAPolygonOnTheInside) {
    auto g = geometry();
    const struct {
        const char* name;
        Point2D p0, corner, p2;
        double r;
        Point2D centre, onFirst, onSecond;
    } cases[] = {
        {"left turn", {0, 0}, {10, 0}, {10, 10}, 2, {8, 2}, {8, 0}, {10, 2}},
        {"right turn", {0, 0}, {10, 0}, {10, -10}, 2, {8, -2}, {8, 0}, {10, -2}},
        {"hexagon corner", {0, 0}, {10, 0}, {15, 5 * std::sqrt(3.0)}, std::sqrt(3.0), {9, std::sqrt(3.0)}, {9, 0},
         {10.5, std::sqrt(3.0) / 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double xc, yc, x1, y1, x2, y2;
        ASSERT_TRUE(g->MakeSegment(c.p0.x, c.p0.y, c.corner.x, c.corner.y)
                        ->FilletWith(g->MakeSegment(c.corner.x, c.corner.y, c.p2.x, c.p2.y), c.r, xc, yc, x1, y1, x2, y2));
        EXPECT_TRUE(near({xc, yc}, c.centre, 1e-12));
        EXPECT_TRUE(near({x1, y1}, c.onFirst, 1e-12));
        EXPECT_TRUE(near({x2, y2}, c.onSecond, 1e-12));
    }
    double v[6];
    EXPECT_FALSE(g->MakeSegment(0, 0, 1, 0)->FilletWith(g->MakeSegment(2, 0, 3, 0), 1, v[0], v[1], v[2], v[3], v[4], v[5]));
}

}  // namespace
}  // namespace geometry_test
