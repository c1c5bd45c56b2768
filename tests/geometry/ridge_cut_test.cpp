// The ridge cut as plain values, with no host: the seam cases and their table of stretches, the
// developed edge against the cut it unrolls, the area that must not depend on the seam, the
// developed halves as long as the half ellipses each plane cuts from the neutral cylinder, and
// the cone read from the same table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/NumericHelpers.h"
#include "geometry/RidgeCut.h"
#include "geometry/support/outline_measure.h"

using namespace geometry;
using outline_measure::ellipsePerimeter;
using outline_measure::enclosedArea;
using outline_measure::lengthOf;

namespace {

using std::numbers::pi;
constexpr double kD = 202, kS = 2, kH = 300, kC1 = 30, kRn = 100;  // k 0.5: neutral radius 100


// Method 0, D 202, s 2, H 300, C1 30: the neutral circle has a radius of exactly 100.
RidgeCutDevelopment ridgePipe(double B, double C2, int points) {
    const auto pipe = completeRidgeCutPipe({0, kC1, C2, kD, kH, 0, 0, B, points, kS, 2, 12});
    EXPECT_TRUE(pipe);
    return developRidgeCutPipe(*pipe, 0.5);
}

// Height of the cut on the neutral circle at the wall angle phi: the C1 plane over the half
// from 90 to 270 degrees, the C2 plane over the other half.
double cutHeight(double phi, double C2) {
    const double c = std::cos(phi * pi / 180);
    return c <= 0 ? kH + kRn * tanDeg(kC1) * c : kH - kRn * tanDeg(C2) * c;
}

const double kSeams[] = {90, 270, 0, 45, 89.5, 300, 135, 180, 269, 100, 225};

}  // namespace

TEST(RidgeCutCases, SeamAndCutsChooseTheCase) {
    using C = SeamCase;
    const struct {
        double C2, B;
        C expected;
    } cases[] = {
        {20, 90, C::TwoCutsSeam90},        {0, 90, C::OneCutSeam90},
        {20, 90 + 1e-13, C::TwoCutsSeam90}, {20, 270, C::TwoCutsSeam270},
        {0, 270 - 1e-13, C::OneCutSeam270}, {20, 0, C::TwoCutsSeamOuter},
        {20, 89.99, C::TwoCutsSeamOuter},  {0, 300, C::OneCutSeamOuter},
        {0, 359, C::OneCutSeamOuter},      {20, 90.01, C::TwoCutsSeamInner},
        {20, 180, C::TwoCutsSeamInner},    {0, 200, C::OneCutSeamInner},
        {1e-13, 200, C::OneCutSeamInner},  {-5, 45, C::TwoCutsSeamOuter},
    };
    for (const auto& c : cases) EXPECT_EQ(seamCase(c.C2, c.B), c.expected) << "C2 " << c.C2 << " B " << c.B;
}

// The table every ridge-cut fitting reads: one turn from the seam, each stretch starting where
// the one before stopped, each on its own half of the end, square only where there is no C2 cut.
TEST(RidgeCutCases, StretchesRunOneTurnFromTheSeamHalfByHalf) {
    for (double C2 : {0.0, 20.0})
        for (int points : {12, 13, 24, 169})
            for (double B : kSeams) {
                SCOPED_TRACE(testing::Message() << "C2 " << C2 << " points " << points << " B " << B);
                const auto stretches = seamStretches(C2, B, points);
                ASSERT_FALSE(stretches.empty());
                EXPECT_EQ(stretches.front().fromSeam, 0);
                EXPECT_NEAR(std::fmod(stretches.front().wall, 360), B, 1e-12);
                double turn = 0;
                for (size_t i = 0; i < stretches.size(); ++i) {
                    const Stretch& s = stretches[i];
                    if (i > 0) {
                        const Stretch& before = stretches[i - 1];
                        EXPECT_NEAR(s.fromSeam, before.fromSeam + before.span, 1e-12);
                        EXPECT_NEAR(std::fmod(s.wall, 360), std::fmod(before.wall + before.span, 360), 1e-9);
                    }
                    turn += s.span;
                    // The C1 plane cuts the half from 90 to 270, the C2 plane (or the square) the other.
                    const double mid = std::fmod(s.wall + s.span / 2, 360);
                    EXPECT_EQ(s.side == CutSide::C1, mid > 90 && mid < 270) << i;
                    EXPECT_EQ(s.side == CutSide::Square, C2 == 0 && s.side != CutSide::C1) << i;
                    if (s.side == CutSide::Square) continue;
                    // Whole halves take the half turn's steps, parts at least three at about the same pitch.
                    if (s.span == 180)
                        EXPECT_EQ(s.steps, halfSteps(points)) << i;
                    else
                        EXPECT_EQ(s.steps, std::max(3, static_cast<int>(std::round(s.span / (360.0 / points))))) << i;
                    const auto offsets = stretchOffsets(s);
                    EXPECT_EQ(offsets.size(), static_cast<size_t>(s.steps) + 1);
                    EXPECT_NEAR(offsets.back(), s.span, 1e-12);
                }
                EXPECT_NEAR(turn, 360, 1e-12);
            }
}

TEST(RidgeCutCases, StepCountsFollowTheAccuracy) {
    // 180 / (360 / 169) comes out just below 84.5.
    const std::pair<int, int> halves[] = {{12, 6}, {24, 12}, {13, 7}, {169, 84}, {237, 118}};
    for (auto [points, steps] : halves) EXPECT_EQ(halfSteps(points), steps) << points;

    // Parts off the ridge never have fewer than three steps.
    const struct {
        double B, C2;
        std::vector<size_t> sizes;
    } parts[] = {
        {0, 20, {4, 7, 4}},    {80, 20, {4, 7, 7}},  {300, 20, {6, 7, 4}}, {180, 20, {4, 7, 4}},
        {100, 20, {7, 7, 4}},  {135, 0, {6, 4}},     {90, 20, {7, 7}},     {30, 0, {7}},
    };
    for (const auto& c : parts) {
        const auto dev = ridgePipe(c.B, c.C2, 12);
        std::vector<size_t> sizes;
        for (const auto& curve : dev.development.dimensionedEdges[0]) sizes.push_back(curve.points.size());
        EXPECT_EQ(sizes, c.sizes) << "B " << c.B;
    }
}

// Every developed point lies on the cut it unrolls, the top edge runs without a gap from the
// seam edge to the right edge, and both edges stand at the seam's height.
TEST(RidgeCutCases, DevelopedEdgeIsTheUnrolledCut) {
    const double L = 2 * pi * kRn;
    for (double C2 : {0.0, 20.0})
        for (double B : {90.0, 270.0, 0.0, 45.0, 300.0, 100.0, 180.0, 225.0})
            for (int points : {12, 13, 169}) {
                const auto dev = ridgePipe(B, C2, points);
                SCOPED_TRACE(testing::Message() << "C2 " << C2 << " B " << B << " points " << points);
                const Outline& curves = dev.development.dimensionedEdges[0];
                const Outline& outline = dev.development.outline;
                std::vector<std::pair<vtapi::Point2D, vtapi::Point2D>> pieces;
                for (const auto& curve : curves) {
                    for (const auto& p : curve.points)
                        ASSERT_NEAR(p.y, cutHeight(B + p.x / kRn * 180 / pi, C2), 1e-9) << p.x;
                    pieces.push_back({curve.points.front(), curve.points.back()});
                }
                // After the curves come the square stretches, then the right seam edge, the
                // bottom and the left seam edge.
                for (size_t i = curves.size(); i + 3 < outline.size(); ++i) {
                    const auto& flat = outline[i];
                    EXPECT_NEAR(flat.points[0].y, kH, 1e-9);
                    EXPECT_NEAR(flat.points[1].y, kH, 1e-9);
                    pieces.push_back({flat.points[0], flat.points[1]});
                }
                std::sort(pieces.begin(), pieces.end(), [](auto& a, auto& b) { return a.first.x < b.first.x; });
                EXPECT_NEAR(pieces.front().first.x, 0, 1e-9);
                for (size_t i = 1; i < pieces.size(); ++i) {
                    EXPECT_NEAR(pieces[i].first.x, pieces[i - 1].second.x, 1e-9);
                    EXPECT_NEAR(pieces[i].first.y, pieces[i - 1].second.y, 1e-9);
                }
                EXPECT_NEAR(pieces.back().second.x, L, 1e-9);
                EXPECT_NEAR(dev.topRight.x, L, 1e-9);
                EXPECT_NEAR(dev.topLeft.y, cutHeight(B, C2), 1e-9);
                EXPECT_NEAR(dev.topRight.y, cutHeight(B, C2), 1e-9);
            }
}

// The sheet is the neutral surface between the bottom end and the two cut planes: L·H less
// 2·rn²·(tan C1 + tan C2), wherever the seam lies and whichever case unrolls it. And each plane
// cuts half an ellipse from the neutral cylinder (semi-axes rn and rn / cos C), which its
// stretches must keep as their length however the seam splits them.
TEST(RidgeCutDevelopment, AreaAndTrueLengthsDoNotDependOnTheSeam) {
    const double L = 2 * pi * kRn;
    for (double C2 : {0.0, 20.0}) {
        const double area = L * kH - 2 * kRn * kRn * (tanDeg(kC1) + tanDeg(C2));
        for (double B : kSeams)
            for (int points : {12, 13, 1000}) {
                SCOPED_TRACE(testing::Message() << "C2 " << C2 << " B " << B << " points " << points);
                const auto dev = ridgePipe(B, C2, points);
                const auto enclosed = enclosedArea(dev.development.outline, 1e-9);
                ASSERT_TRUE(enclosed) << "the outline does not close";
                // Chords through 12 points a turn cut the curve's bulges short by a few parts in a thousand.
                EXPECT_NEAR(*enclosed / area, 1, points == 1000 ? 1e-6 : 5e-3);
                if (points != 1000) continue;
                double c1 = 0, c2 = 0;
                for (const auto& curve : dev.development.dimensionedEdges[0]) {
                    const double phi = B + curve.points[1].x / kRn * 180 / pi;  // inside the curve, off its joints
                    (std::cos(phi * pi / 180) < 0 ? c1 : c2) += lengthOf(curve);
                }
                EXPECT_NEAR(c1 / (ellipsePerimeter(kRn / std::cos(kC1 * pi / 180), kRn) / 2), 1, 1e-6);
                if (C2 > 0) {
                    EXPECT_NEAR(c2 / (ellipsePerimeter(kRn / std::cos(C2 * pi / 180), kRn) / 2), 1, 1e-6);
                }
            }
    }
}

TEST(RidgeCutPipe, MethodsCompleteTheCutsAndValuesNoPanelGivesAreRefused) {
    stParams_CylindricalPipes_Type4 p{0, 30, 20, 202, 300, 0, 0, 45, 24, 2, 0, 12};
    const struct {
        int method;
        double C1, C2, H1, H2;
    } methods[] = {{0, 30, 20, 241.6876, 263.2390},
                   {1, 30.7128, 20.6182, 240, 262},
                   {2, 30, 20.6182, 241.6876, 262},
                   {3, 30.7128, 20, 240, 263.2390}};
    for (const auto& m : methods) {
        stParams_CylindricalPipes_Type4 q = p;
        q.idxSposobBuild = m.method;
        if (m.method != 0) q.H1 = 240, q.H2 = 262;
        const auto cuts = completeRidgeCutPipe(q);
        ASSERT_TRUE(cuts) << m.method;
        EXPECT_NEAR(cuts->C1, m.C1, 1e-4) << m.method;
        EXPECT_NEAR(cuts->C2, m.C2, 1e-4) << m.method;
        EXPECT_NEAR(cuts->H1, m.H1, 1e-4) << m.method;
        EXPECT_NEAR(cuts->H2, m.H2, 1e-4) << m.method;
    }

    // Each one alone keeps the pipe from being built.
    const struct {
        const char* what;
        void (*change)(stParams_CylindricalPipes_Type4&);
    } refused[] = {
        {"no accuracy", [](auto& q) { q.CountPoints = 0; }},
        {"accuracy below the panel's", [](auto& q) { q.CountPoints = 11; }},
        {"seam past a turn", [](auto& q) { q.B = 450; }},
        {"negative seam", [](auto& q) { q.B = -10; }},
        {"no wall", [](auto& q) { q.D = 4; }},
        {"no sheet", [](auto& q) { q.s = 0; }},
        {"unknown method", [](auto& q) { q.idxSposobBuild = 7; }},
        {"square left cut", [](auto& q) { q.C1 = 0; }},
        {"cut below the bottom", [](auto& q) { q.C1 = 75; }},
        {"left wall above the ridge", [](auto& q) { q.idxSposobBuild = 1, q.H1 = 310, q.H2 = 200; }},
        {"not a number", [](auto& q) { q.H = std::nan(""); }},
    };
    for (const auto& r : refused) {
        stParams_CylindricalPipes_Type4 q = p;
        r.change(q);
        EXPECT_FALSE(completeRidgeCutPipe(q)) << r.what;
    }
}

// The cone's pattern reads the same table: every case closes into one loop, where the seam lies
// does not change how much sheet the cone takes, and with both planes square to the axis the
// pattern is the plain frustum between the large end and the ridge, pi (Rn1 + Rn2) slant on the
// neutral layer.
TEST(RidgeCutCone, EverySeamCaseClosesOverTheSameAreaAndASquareEndIsTheFrustum) {
    const double D = 600, A = 40, H = 300, s = 2, k = 0.5;
    const double alpha = A / 2, sinA = std::sin(alpha * pi / 180), cosA = std::cos(alpha * pi / 180);
    const double rho = (D / 2 - s * cosA + k * s * cosA) / sinA;
    const double ridge = rho - H / cosA - (1 - k) * s * std::tan(alpha * pi / 180);
    const double frustum = pi * sinA * (rho * rho - ridge * ridge);
    for (double C1 : {30.0, 0.0})
        for (double C2 : {0.0, 20.0}) {
            if (C1 == 0 && C2 != 0) continue;
            double reference = -1;
            for (double B : kSeams) {
                SCOPED_TRACE(testing::Message() << "C1 " << C1 << " C2 " << C2 << " B " << B);
                const auto cone = completeRidgeCutCone({0, C1, C2, 0, D, A, H, 0, 0, B, 1000, s, 0, 0});
                ASSERT_TRUE(cone);
                const auto dev = developRidgeCutCone(*cone, k);
                const auto area = enclosedArea(dev.development.outline, 1e-9);
                ASSERT_TRUE(area) << "the outline does not close";
                if (reference < 0) reference = *area;
                EXPECT_NEAR(*area / reference, 1, 1e-6);
                if (C1 == 0) {
                    EXPECT_NEAR(*area / frustum, 1, 1e-5);
                } else {
                    EXPECT_LT(*area, frustum);
                }
                // At a coarse accuracy the outline still closes in every case.
                const auto coarse = completeRidgeCutCone({0, C1, C2, 0, D, A, H, 0, 0, B, 13, s, 0, 0});
                EXPECT_TRUE(enclosedArea(developRidgeCutCone(*coarse, k).development.outline, 1e-9));
            }
        }
    // A plane along a generatrix meets the wall nowhere: refused, as is a method the panel lacks.
    EXPECT_FALSE(completeRidgeCutCone({0, 70, 25, 0, 300, 40, 200, 0, 0, 0, 24, 2, 0, 12}));
    EXPECT_FALSE(completeRidgeCutCone({4, 30, 25, 0, 300, 40, 200, 0, 0, 0, 24, 2, 0, 12}));
}
