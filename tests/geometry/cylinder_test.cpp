// The round pipes as plain values, against first principles and no host: every development
// closes into one loop whose area is the neutral surface between the cuts wherever the seam
// lies, a developed cut is as long as the ellipse it unrolls, and the construction methods
// complete to the same pipe.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/NumericHelpers.h"
#include "geometry/Cylinder.h"
#include "geometry/support/outline_measure.h"

using namespace geometry;
using outline_measure::ellipsePerimeter;
using outline_measure::enclosedArea;
using outline_measure::lengthOf;

namespace {

using std::numbers::pi;
constexpr double K = 0.4;


// Perimeter of an ellipse of semi-axes a and b, by the midpoint rule over a million steps.
}  // namespace

// A plane at angle A to the pipe's cross-section cuts the neutral cylinder of radius rN in an
// ellipse of semi-axes rN and rN / cos A; unrolled, the cut must keep that length.
TEST(CylinderGeometry, DevelopedCutsAreAsLongAsTheEllipsesTheyUnroll) {
    const double D = 300, s = 3;
    const double rN = neutralCircle(D, s, K).rN;
    const int n = 4000;
    for (double A : {10.0, 30.0, 55.0}) {
        SCOPED_TRACE(A);
        const double ellipse = ellipsePerimeter(rN / std::cos(A * pi / 180), rN);
        const auto end = completeInclinedEnd({0, A, D, 600, 0, 70, n, s, 0, 0});
        ASSERT_TRUE(end);
        EXPECT_NEAR(lengthOf(developInclinedEnd(*end, K).dimensionedEdges[0][0]) / ellipse, 1, 1e-6);

        const stParams_CylindricalPipes_Type3 both{A, 20, D, 700, 90, 135, n, s, 0, 0};
        const Development d = developBothEndsCut(both, K);
        EXPECT_NEAR(lengthOf(d.dimensionedEdges[0][0]) / ellipse, 1, 1e-6);
        EXPECT_NEAR(lengthOf(d.dimensionedEdges[1][0]) / ellipsePerimeter(rN / std::cos(20 * pi / 180), rN), 1, 1e-6);
    }
    // The inclined pipe's planes meet its axis at C1 - alpha and C2 + alpha off square.
    const auto pipe = completeInclinedPipe({0, 40, 10, D, 500, 0, 60, 200, n, s, 0, 0});
    ASSERT_TRUE(pipe);
    const Development d = developInclinedPipe(*pipe, K);
    EXPECT_NEAR(lengthOf(d.dimensionedEdges[0][0]) / ellipsePerimeter(rN / std::cos(10 * pi / 180), rN), 1, 1e-6);
    EXPECT_NEAR(lengthOf(d.dimensionedEdges[1][0]) / ellipsePerimeter(rN / std::cos(40 * pi / 180), rN), 1, 1e-6);
}

// The sheet is the neutral surface unrolled: the developed length times the mean height between
// the cuts, where each plane cut's mean is its height on the axis.
TEST(CylinderGeometry, EveryDevelopmentClosesOverTheNeutralSurfaceWhereverTheSeamLies) {
    const double D = 400, s = 2;
    const double L = neutralCircle(D, s, K).L;
    for (int count : {12, 13, 360})
        for (double B : {0.0, 45.0, 90.0, 180.0, 271.5, 359.0}) {
            SCOPED_TRACE(testing::Message() << "count " << count << " B " << B);
            auto inclined = [&](double C1) {
                return developInclinedPipe(*completeInclinedPipe({0, C1, 15, D, 600, 0, 75, B, count, s, 0, 0}), K);
            };
            const struct {
                const char* what;
                Development development;
                double area;
            } cases[] = {
                {"straight", developStraightPipe(*completeStraightPipe({D, 800, s}), K), L * 800},
                {"one inclined end", developInclinedEnd(*completeInclinedEnd({0, 30, D, 500, 0, B, count, s, 0, 0}), K),
                 L * (500 - D / 2 * tanDeg(30))},
                {"both ends cut", developBothEndsCut({15, 20, D, 600, 270, B, count, s, 0, 0}, K),
                 L * (600 - D / 2 * (tanDeg(15) + tanDeg(20)))},
                // The axis runs H / cos(alpha) between the planes' crossings, whichever upper cut.
                {"inclined axis", inclined(25), L * 600 / std::cos(15 * pi / 180)},
                {"inclined axis, square top", inclined(15), L * 600 / std::cos(15 * pi / 180)},
            };
            for (const auto& c : cases) {
                SCOPED_TRACE(c.what);
                const auto area = enclosedArea(c.development.outline, 1e-9);
                ASSERT_TRUE(area) << "the outline does not close";
                EXPECT_NEAR(*area / c.area, 1, 1e-9);
                // The edges run from the seam edge at x = 0 to the developed length.
                for (const Outline& edge : c.development.dimensionedEdges) {
                    EXPECT_NEAR(edge.front().points.front().x, 0, 1e-9);
                    EXPECT_NEAR(edge.back().points.back().x, L, 1e-9);
                }
            }
        }
}

TEST(CylinderGeometry, ConstructionMethodsCompleteTheSamePipe) {
    // One inclined end: H 500 and A 30 give h; h and A give H back; H and h give A back.
    const auto byH = completeInclinedEnd({0, 30, 400, 500, 0, 0, 12, 2, 0, 0});
    ASSERT_TRUE(byH);
    EXPECT_NEAR(byH->h, 500 - 400 * tanDeg(30), 1e-9);
    const auto byh = completeInclinedEnd({1, 30, 400, 0, byH->h, 0, 12, 2, 0, 0});
    ASSERT_TRUE(byh);
    EXPECT_NEAR(byh->H, 500, 1e-9);
    const auto byHeights = completeInclinedEnd({2, 0, 400, 500, byH->h, 0, 12, 2, 0, 0});
    ASSERT_TRUE(byHeights);
    EXPECT_NEAR(byHeights->A, 30, 1e-9);

    // The inclined pipe: the offset X of the upper end over H is what the inclination A makes.
    const auto byA = completeInclinedPipe({0, 25, 15, 400, 600, 0, 75, 0, 12, 2, 0, 0});
    ASSERT_TRUE(byA);
    EXPECT_NEAR(byA->block.X, 600 * tanDeg(15), 1e-9);
    const auto byX = completeInclinedPipe({1, 25, 15, 400, 600, byA->block.X, 0, 0, 12, 2, 0, 0});
    ASSERT_TRUE(byX);
    EXPECT_NEAR(byX->block.A, 75, 1e-9);
    EXPECT_NEAR(byX->G, byA->G, 1e-9);
    // The axis from the lower plane's crossing to the upper one's is H / cos(alpha) long.
    EXPECT_NEAR(std::hypot(byA->T.x - byA->B0.x, byA->T.y - byA->B0.y), 600 / std::cos(15 * pi / 180), 1e-9);
}

TEST(CylinderGeometry, ValuesThatMakeNoPipeAreRefused) {
    const double nan = std::nan("");
    EXPECT_FALSE(completeStraightPipe({nan, 800, 2}));
    EXPECT_FALSE(completeInclinedEnd({3, 30, 400, 500, 0, 0, 12, 2, 0, 0})) << "unknown method";
    EXPECT_FALSE(completeInclinedEnd({2, 0, 0, 500, 500, 0, 12, 2, 0, 0})) << "neither a diameter nor a rise";
    EXPECT_FALSE(completeInclinedEnd({0, 30, 400, nan, 0, 0, 12, 2, 0, 0}));
    EXPECT_FALSE(completeBothEndsCut({15, nan, 400, 600, 0, 0, 12, 2, 0, 0}));
    EXPECT_FALSE(completeInclinedPipe({2, 25, 15, 400, 600, 0, 75, 0, 12, 2, 0, 0})) << "unknown method";
    EXPECT_FALSE(completeInclinedPipe({1, 25, 15, 400, 0, 0, 0, 0, 12, 2, 0, 0})) << "no height for the offset";
}
