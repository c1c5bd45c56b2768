// The shaped sections' geometry, with no host: the regular polygon entered by either radius is one
// polygon with equal faces and face 0 square to +X, the rectangle's section is inset by the
// sheet, and sections that cannot be made are refused.
#include <gtest/gtest.h>

#include <cmath>

#include "core/NumericHelpers.h"
#include "geometry/ShapedSection.h"
#include "geometry/support/outline_measure.h"

using namespace geometry;
using outline_measure::distance;

TEST(PolygonSection, EitherRadiusGivesOneRegularPolygon) {
    for (int n : {3, 4, 5, 6, 9, 12}) {
        SCOPED_TRACE(n);
        const double Rm = 80, half = degToRad(180.0 / n);
        const auto byRm = completePolygonSection({0, 0, Rm, 400, 5, 30, 20, n, 12, 2.0, 0, false});
        ASSERT_TRUE(byRm);
        const auto byRb = completePolygonSection({1, Rm / std::cos(half), 0, 400, 5, 30, 20, n, 12, 2.0, 0, false});
        ASSERT_TRUE(byRb);
        EXPECT_NEAR(byRb->block.Rm, Rm, 1e-9);
        ASSERT_EQ(byRm->corners.size(), size_t(n));
        ASSERT_EQ(byRb->corners.size(), size_t(n));
        // The part sketches the inner surface, s = 2 inside the entered faces: every face one chord
        // of the circle (Rm - s) / cos(180/n), touching the circle Rm - s.
        const double inner = Rm - 2.0;
        double perimeter = 0;
        for (int i = 0; i < n; ++i) {
            const Point2D from = byRm->corners[size_t((i + n - 1) % n)], to = byRm->corners[size_t(i)];
            EXPECT_NEAR(distance(byRb->corners[size_t(i)], to), 0, 1e-9);
            EXPECT_NEAR(distance(from, to), 2 * inner * std::tan(half), 1e-9) << i;
            EXPECT_NEAR(std::hypot((from.x + to.x) / 2, (from.y + to.y) / 2), inner, 1e-9) << i;
            perimeter += distance(from, to);
        }
        EXPECT_NEAR(perimeter, 2 * n * inner / std::cos(half) * std::sin(half), 1e-9);
        // Face 0 stands square to +X, s inside Rm; the seam face lies opposite it.
        EXPECT_NEAR(byRm->corners.back().x, inner, 1e-9);
        EXPECT_NEAR(byRm->corners.front().x, inner, 1e-9);
        EXPECT_EQ(byRm->seamFace, n / 2);
        // Both end cuts hinge in the plane of face 0's outer surface, across the circumscribed radius.
        EXPECT_EQ(byRm->cuts.hingeX, Rm);
        EXPECT_NEAR(byRm->cuts.halfY, Rm / std::cos(half), 1e-12);
        EXPECT_EQ(byRm->bendRadius, 5.0);  // Rv, of the inner surface
    }
}

TEST(PolygonSection, SectionsThatCannotBeMadeAreRefused) {
    EXPECT_FALSE(completePolygonSection({0, 0, 50, 400, 5, 30, 20, 2, 12, 2.0, 0, false}));   // two faces
    EXPECT_FALSE(completePolygonSection({0, 0, 0, 400, 5, 30, 20, 4, 12, 2.0, 0, false}));    // no radius
    EXPECT_FALSE(completePolygonSection({1, -10, 0, 400, 5, 30, 20, 4, 12, 2.0, 0, false}));  // negative radius
    EXPECT_FALSE(completePolygonSection({2, 70, 50, 400, 5, 30, 20, 4, 12, 2.0, 0, false}));  // no such method
}

TEST(RectSection, InsetBySheetWithTheSeamOnALongSide) {
    const auto rect = completeRectSection({300, 200, 500, 5, 30, 20, 0, 12, 2.0, 0, false});
    ASSERT_TRUE(rect);
    ASSERT_EQ(rect->section.size(), 4u);
    double perimeter = 0;
    for (size_t i = 0; i < 4; ++i) {
        perimeter += distance(rect->section[i].points[0], rect->section[i].points[1]);
        EXPECT_NEAR(distance(rect->section[i].points[1], rect->section[(i + 1) % 4].points[0]), 0, 0);  // closed
    }
    EXPECT_NEAR(perimeter, 2 * (296 + 196), 1e-12);
    EXPECT_EQ(rect->gapSize, 0.001);  // no seam entered: the thinnest the sheet can be opened by
    EXPECT_EQ(rect->gapRun, 93.0);
    EXPECT_EQ(rect->gapShift, 4.0);
    EXPECT_EQ(rect->cuts.hingeX, -150.0);
    EXPECT_EQ(completeRectSection({300, 200, 500, 5, 30, 20, 2, 12, 2.0, 0, false})->gapSize, 2.0);
}

TEST(FlatOvalSection, RoundsOfHalfTheWidthAndAPositiveSeam) {
    for (const auto& [Z, gap] : {std::pair{3.0, 3.0}, std::pair{0.0, 0.001}, std::pair{-2.0, 0.001}}) {
        const auto oval = completeFlatOvalSection({100, 300, 400, 30, 20, Z, 12, 2.0, 0, false});
        ASSERT_TRUE(oval);
        EXPECT_EQ(oval->r, 50.0);
        EXPECT_EQ(oval->halfStraight, 100.0);
        EXPECT_EQ(oval->gapSize, gap);
        EXPECT_EQ(oval->bendRadius, 4.0);
        EXPECT_EQ(oval->cuts.hingeX, 50.0);
        EXPECT_EQ(oval->cuts.topAngle, 150.0);
    }
}
