// The cones' geometry against first principles, with no host: every construction method of a cone
// completes to the same cone, the developed area equals the neutral surface's, every developed
// generator keeps its true length, and cones that cannot exist are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/NumericHelpers.h"
#include "geometry/Cone.h"
#include "geometry/RidgeCut.h"
#include "common/fan_reference.h"
#include "geometry/support/outline_measure.h"

using namespace geometry;
using outline_measure::distance;
using outline_measure::enclosedArea;

namespace {

using std::numbers::pi;


// The same outline, piece by piece and point by point.
void expectSameOutline(const Outline& a, const Outline& b, double tolerance) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].points.size(), b[i].points.size()) << i;
        for (size_t j = 0; j < a[i].points.size(); ++j) {
            EXPECT_NEAR(a[i].points[j].x, b[i].points[j].x, tolerance) << i << " " << j;
            EXPECT_NEAR(a[i].points[j].y, b[i].points[j].y, tolerance) << i << " " << j;
        }
        EXPECT_NEAR(a[i].radius, b[i].radius, tolerance) << i;
    }
}

const Piece& onlyPiece(const Outline& edge) {
    EXPECT_EQ(edge.size(), 1u);
    return edge.front();
}

}  // namespace

// A whole cone of inner base radius 300 and inner height 400 (apex angle 2·atan(3/4)), entered
// three ways; method 2 takes D over the outer base corner.
TEST(WholeCone, EveryMethodDevelopsTheSameCone) {
    const double s = 3, k = 0.4, r = 300, H = 400;
    const double A = 2 * radToDeg(std::atan(r / H)), a = A / 2;
    const stParams_ConicalPipes_Type1 methods[] = {
        {0, 2 * r, H, 0, s}, {1, 0, H, A, s}, {2, 2 * (r + s * cosDeg(a)), 0, A, s}};
    std::vector<ConeDevelopment> developments;
    for (const auto& block : methods) {
        SCOPED_TRACE(block.idxSposobBuild);
        const auto cone = completeWholeCone(block);
        ASSERT_TRUE(cone);
        EXPECT_NEAR(cone->r, r, 1e-9);
        EXPECT_NEAR(cone->block.H, H, 1e-9);
        EXPECT_NEAR(cone->block.A, A, 1e-9);
        const auto development = developWholeCone(*cone, k);
        ASSERT_TRUE(development);
        developments.push_back(*development);
    }
    for (const auto& d : developments) expectSameOutline(d.development.outline, developments[0].development.outline, 1e-9);

    // The neutral layer: k·s across the wall from the inner surface, meeting the axis k·s·cos a / sin a
    // below the inner tip's slant; the developed ring sector has the frustum's area π (r1 + r2) slant.
    const ConeDevelopment& d = developments[0];
    const double rn = r + k * s * cosDeg(a);
    const double slantOuter = rn / sinDeg(a), slantInner = k * s * cosDeg(a) / sinDeg(a);
    const double area = pi * (rn + slantInner * sinDeg(a)) * (slantOuter - slantInner);
    const auto measured = enclosedArea(d.development.outline);
    ASSERT_TRUE(measured);
    EXPECT_NEAR(*measured, area, area * 1e-9);
    // The base edge develops into an arc as long as the neutral base circle, about the apex.
    const Piece& base = onlyPiece(d.development.dimensionedEdges.at(0));
    EXPECT_NEAR(base.radius, slantOuter, 1e-9);
    EXPECT_NEAR(base.radius * degToRad(d.sectorAngle), 2 * pi * rn, 1e-9);
    EXPECT_NEAR(distance(base.centre, d.apex), 0, 1e-12);
    EXPECT_NEAR(onlyPiece(d.development.dimensionedEdges.at(1)).radius, slantInner, 1e-12);
    // The lowest point of the base arc stands on y = 0.
    EXPECT_NEAR(d.apex.y - slantOuter, 0, 1e-9);
}

// Frustum D 600, d 300, H 400 entered four ways: one development, of the neutral frustum's area.
TEST(Frustum, EveryMethodDevelopsTheNeutralFrustum) {
    const double s = 2, k = 0.5, D = 600, d = 300, H = 400;
    const double A = 2 * radToDeg(std::atan((D - d) / (2 * H))), a = A / 2;
    std::vector<ConeDevelopment> developments;
    for (int method : {0, 1, 2, 3}) {
        SCOPED_TRACE(method);
        const stParams_ConicalPipes_Type2 block{method, method == 1 ? 0 : d, method == 2 ? 0 : D,
                                                method == 3 ? 0 : H, method == 0 ? 0 : A, s};
        const auto frustum = completeFrustum(block);
        ASSERT_TRUE(frustum);
        EXPECT_NEAR(frustum->D, D, 1e-9);
        EXPECT_NEAR(frustum->d, d, 1e-9);
        EXPECT_NEAR(frustum->H, H, 1e-9);
        EXPECT_NEAR(frustum->A, A, 1e-9);
        const auto development = developFrustum(*frustum, k);
        ASSERT_TRUE(development);
        developments.push_back(*development);
    }
    for (const auto& dev : developments) expectSameOutline(dev.development.outline, developments[0].development.outline, 1e-9);

    // Neutral radii across the axis: (1 - k)·s inside the outer surface, measured square to the wall.
    const double rn1 = D / 2 - (1 - k) * s * cosDeg(a), rn2 = d / 2 - (1 - k) * s * cosDeg(a);
    const double slant = (rn1 - rn2) / sinDeg(a);
    const auto measured = enclosedArea(developments[0].development.outline);
    ASSERT_TRUE(measured);
    EXPECT_NEAR(*measured, pi * (rn1 + rn2) * slant, 1e-6);
    const auto& edges = developments[0].development.dimensionedEdges;
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_NEAR(onlyPiece(edges[0]).radius - onlyPiece(edges[1]).radius, slant, 1e-9);
}

// The plane cut: each developed point lies as far from the developed apex as the plane lies from
// the neutral cone's apex along that generator, worked out in space.
TEST(PlaneCutCone, EveryCutPointKeepsItsTrueSlantLength) {
    const double s = 2, k = 0.4, A = 45, D = 400;
    struct Case {
        double H1, C, B;
        int n;
    };
    for (const Case& c : {Case{150, 30, 180, 12}, Case{100, 10, 0, 24}, Case{200, -5, 70, 13}, Case{150, 0, 45, 8}}) {
        SCOPED_TRACE(testing::Message() << c.H1 << " " << c.C << " " << c.B);
        const auto cone = completePlaneCutCone({1, A, D, c.H1, 0, c.C, c.B, c.n, s, 0, 0});
        ASSERT_TRUE(cone);
        const auto development = developPlaneCutCone(*cone, k);
        ASSERT_TRUE(development);
        const auto& edges = development->development.dimensionedEdges;
        ASSERT_EQ(edges.size(), 2u);
        const std::vector<Point2D>& cut = onlyPiece(edges[0]).points;
        ASSERT_EQ(cut.size(), size_t(c.n + 1));

        // Space: z up from the outer base corner's level, the cut rising from H1 at azimuth 0.
        const double a = A / 2, t = (1 - k) * s;
        const double xo1 = D / 2 - c.H1 * tanDeg(a);  // outer wall at the cut's lowest point
        const double apexSlant = (D / 2 - t * cosDeg(a)) / sinDeg(a);
        for (int i = 0; i <= c.n; ++i) {
            const double phi = c.B + 180 + i * 360.0 / c.n;
            // The neutral generator at phi: radius D/2 - u sin a - t cos a at height u cos a - t sin a.
            const double u = (c.H1 + t * sinDeg(a) + (xo1 - (D / 2 - t * cosDeg(a)) * cosDeg(phi)) * tanDeg(c.C)) /
                             (cosDeg(a) - sinDeg(a) * cosDeg(phi) * tanDeg(c.C));
            EXPECT_NEAR(distance(cut[size_t(i)], development->apex), apexSlant - u, 1e-9) << i;
        }
        // The seam edges run along the developed generators through the apex.
        const Piece& base = onlyPiece(edges[1]);
        EXPECT_NEAR(distance(base.points[0], development->apex), apexSlant, 1e-9);
        EXPECT_NEAR(degToRad(development->sectorAngle) * apexSlant, 2 * pi * apexSlant * sinDeg(a), 1e-9);
        EXPECT_TRUE(enclosedArea(development->development.outline));
    }
}

TEST(PlaneCutCone, TheThreeMethodsMeetOnOneCut) {
    // A 30, D 300: H1 50 and H2 120 give C; either height with that C gives the other back.
    const auto byHeights = completePlaneCutCone({0, 30, 300, 50, 120, 0, 0, 24, 2, 0, 12});
    ASSERT_TRUE(byHeights);
    const double C = byHeights->block.C;
    const auto byH1 = completePlaneCutCone({1, 30, 300, 50, 0, C, 0, 24, 2, 0, 12});
    const auto byH2 = completePlaneCutCone({2, 30, 300, 0, 120, C, 0, 24, 2, 0, 12});
    ASSERT_TRUE(byH1 && byH2);
    EXPECT_NEAR(byH1->block.H2, 120, 1e-9);
    EXPECT_NEAR(byH2->block.H1, 50, 1e-9);
    // The cut's hinge: on the outer wall at H1, which stands s·sin a above the base line.
    EXPECT_NEAR(byHeights->hingeRadius, 150 - 50 * tanDeg(15), 1e-12);
    EXPECT_NEAR(byHeights->lift, 2 * sinDeg(15), 1e-12);
    expectSameOutline(developPlaneCutCone(*byH1, 0.5)->development.outline,
                      developPlaneCutCone(*byH2, 0.5)->development.outline, 1e-9);
}

// The oblique cone: every developed generator, to the large end and to the small one, is as long
// as the line from the neutral cone's apex to that point of the neutral circle in space.
TEST(ObliqueCone, EveryGeneratorKeepsItsTrueLength) {
    const double s = 2, k = 0.5, D = 600, d = 300, H = 400;
    for (const double X : {0.0, 120.0, 300.0}) {
        for (const double B : {0.0, 30.0, 180.0}) {
            SCOPED_TRACE(testing::Message() << "X " << X << " B " << B);
            const int n = 24;
            const auto cone = completeObliqueCone({0, d, D, H, X, 0, B, n, s, 0, 0});
            ASSERT_TRUE(cone);
            const auto development = developObliqueCone(*cone, k);
            ASSERT_TRUE(development);
            const auto& edges = development->development.dimensionedEdges;
            ASSERT_EQ(edges.size(), 2u);
            const auto& large = onlyPiece(edges[0]).points;
            const auto& small = onlyPiece(edges[1]).points;
            ASSERT_EQ(large.size(), size_t(n + 1));

            // The wall's neutral layer, measured across the axis on the two generators in the
            // offset's plane; the apex on the line through both centres.
            const double t = (1 - k) * s;
            const double inset = t / std::cos(std::atan((2 * X - (D - d)) / (2 * H))) +
                                 t / std::cos(std::atan((2 * X + (D - d)) / (2 * H)));
            const double Rn = (D - inset) / 2, rn = (d - inset) / 2;
            const double q = Rn / (Rn - rn);
            const double ax = X * q, az = H * q;  // apex over the large end's centre
            for (int i = 0; i <= n; ++i) {
                const double psi = degToRad(B + i * 360.0 / n);
                const double toLarge = std::sqrt(sqr(ax - Rn * std::cos(psi)) + sqr(Rn * std::sin(psi)) + sqr(az));
                const double toSmall =
                    std::sqrt(sqr(ax - X - rn * std::cos(psi)) + sqr(rn * std::sin(psi)) + sqr(az - H));
                EXPECT_NEAR(distance(large[size_t(i)], development->apex), toLarge, 1e-9) << i;
                EXPECT_NEAR(distance(small[size_t(i)], development->apex), toSmall, 1e-9) << i;
            }
            EXPECT_TRUE(enclosedArea(development->development.outline));
        }
    }
}

// The oblique cone at the panel's sizes, whatever the seam and the number of points: the rays run
// from the seam at the surface's own turning about the apex (the limit of ever finer flat
// triangles), so the two seam edges meet at the whole developed angle and a point stays where it
// is when the circle is divided more finely.
TEST(ObliqueCone, EveryRayAtTheSurfacesOwnTurningWhateverTheAccuracy) {
    const double s = 1, k = 0.5, D = 400, d = 200, H = 300, X = 150;
    // The neutral cone as in space: its large end about the origin, the apex on the line through
    // both centres.
    const double t = (1 - k) * s;
    const double inset = t / std::cos(std::atan((2 * X - (D - d)) / (2 * H))) +
                         t / std::cos(std::atan((2 * X + (D - d)) / (2 * H)));
    const double Rn = (D - inset) / 2, rn = (d - inset) / 2;
    const fan_reference::Point3 apex3{X * Rn / (Rn - rn), 0, H * Rn / (Rn - rn)}, centre{0, 0, 0};
    auto ccw = [](Point2D from, Point2D to, Point2D apex) {
        const double ux = from.x - apex.x, uy = from.y - apex.y, vx = to.x - apex.x, vy = to.y - apex.y;
        const double a = radToDeg(std::atan2(ux * vy - uy * vx, ux * vx + uy * vy));
        return a < 0 ? a + 360 : a;
    };
    for (const double B : {0.0, 90.0, 270.0}) {
        const double whole = fan_reference::turning(apex3, centre, Rn, B, B + 360);
        std::vector<Point2D> coarse;
        for (const int n : {12, 24, 48}) {
            SCOPED_TRACE(testing::Message() << "B " << B << " n " << n);
            const auto development = developObliqueCone(*completeObliqueCone({0, d, D, H, X, 0, B, n, s, 0, 0}), k);
            ASSERT_TRUE(development);
            const Point2D apex = development->apex;
            const auto& large = onlyPiece(development->development.dimensionedEdges[0]).points;
            EXPECT_NEAR(development->sectorAngle, whole, 1e-9 * whole);
            EXPECT_NEAR(ccw(large.front(), large.back(), apex), whole, 1e-9 * whole);
            for (int j = 1; j < n; ++j)
                EXPECT_NEAR(ccw(large.front(), large[size_t(j)], apex),
                            fan_reference::turning(apex3, centre, Rn, B, B + j * 360.0 / n), 1e-9 * whole)
                    << j;
            // Where the coarser division had a point, the finer one has it too: the same
            // distance from the seam's first end, measured along the pattern.
            for (size_t j = 0; j < coarse.size(); ++j) {
                const size_t finer = j * (large.size() - 1) / (coarse.size() - 1);
                EXPECT_NEAR(distance(large[finer], large.front()), distance(coarse[j], coarse.front()), 1e-9) << j;
            }
            coarse = large;
        }
    }
}

// The worked example of the oblique cone's pattern (d 200, D 400, H 300, X 150, B 0, 12 points,
// s 1, k 0.5): as flat triangles on the chords laid it out, and as the exact development lays it
// out. The chords closed the pattern 1.07 degrees short, 12 mm at the large end.
TEST(ObliqueCone, WorkedExampleOnTheExactDevelopment) {
    const auto cone = completeObliqueCone({0, 200, 400, 300, 150, 0, 0, 12, 1, 0, 0});
    ASSERT_TRUE(cone);
    const auto development = developObliqueCone(*cone, 0.5);
    ASSERT_TRUE(development);
    const auto& large = onlyPiece(development->development.dimensionedEdges[0]).points;
    const struct {
        const char* what;
        double chords, exact, now;
    } rows[] = {
        {"developed angle", 97.94, 99.0072, development->sectorAngle},
        {"width", 915.07, 922.4459, development->width},
        {"height", 580.27, 582.4004, development->height},
        {"first seam end x", 0, 0, large.front().x},
        {"first seam end y", 380.61, 384.8930, large.front().y},
        {"last seam end x", 915.07, 922.4459, large.back().x},
        {"last seam end y", 380.61, 384.8930, large.back().y},
        {"apex x", 457.53, 461.2230, development->apex.x},
        {"apex y", 778.76, 778.7644, development->apex.y},
        {"first generator", 606.52, 606.5157, distance(large.front(), development->apex)},
    };
    for (const auto& row : rows) EXPECT_NEAR(row.now, row.exact, 5e-5) << row.what << ", with chords " << row.chords;
}

TEST(ObliqueCone, OffsetOrAngleGiveTheSameCone) {
    const auto byX = completeObliqueCone({0, 200, 400, 300, 100, 0, 20, 24, 2, 0, 0});
    ASSERT_TRUE(byX);
    const auto byC = completeObliqueCone({1, 200, 400, 300, 0, byX->C, 20, 24, 2, 0, 0});
    ASSERT_TRUE(byC);
    EXPECT_NEAR(byC->X, 100, 1e-9);
    expectSameOutline(developObliqueCone(*byX, 0.4)->development.outline,
                      developObliqueCone(*byC, 0.4)->development.outline, 1e-9);
}

// The inclined cone: every point on its ray from the developed apex, the rays one sector step
// apart; E given or X given is one cone; a square cone is a right frustum of its own neutral radii.
TEST(InclinedCone, SectorRaysAndMethods) {
    const double s = 2, k = 0.5;
    const auto byE = completeInclinedCone({0, 10, 15, 300, 600, 0, 400, 40, 12, s, 0, 0});
    ASSERT_TRUE(byE);
    const auto byX = completeInclinedCone({1, 0, 15, 300, 600, byE->block.X, 400, 40, 12, s, 0, 0});
    ASSERT_TRUE(byX);
    EXPECT_NEAR(byX->block.E, 10, 1e-9);
    const auto development = developInclinedCone(*byE, k);
    ASSERT_TRUE(development);
    expectSameOutline(development->development.outline, developInclinedCone(*byX, k)->development.outline, 1e-9);

    const double beta = radToDeg(std::atan(cosDeg(10) * 300 / 800));
    EXPECT_NEAR(development->sectorAngle, 360 * sinDeg(beta), 1e-9);
    const auto& edges = development->development.dimensionedEdges;
    ASSERT_EQ(edges.size(), 2u);
    for (const auto& edge : edges) {
        const auto& points = onlyPiece(edge).points;
        ASSERT_EQ(points.size(), 13u);
        for (size_t i = 0; i < points.size(); ++i) {
            const Point2D v{points[i].x - development->apex.x, points[i].y - development->apex.y};
            double angle = radToDeg(std::atan2(v.y, v.x));
            if (angle < 0) angle += 360;
            EXPECT_NEAR(angle, 270 - development->sectorAngle / 2 + i * development->sectorAngle / 12, 1e-9) << i;
        }
    }
    // The lower end lies farther from the apex than the upper one on every ray.
    for (size_t i = 0; i < 13; ++i)
        EXPECT_GT(distance(onlyPiece(edges[0]).points[i], development->apex),
                  distance(onlyPiece(edges[1]).points[i], development->apex));

    // Neither axis nor face inclined: a right frustum, its neutral radii t / cos β inside.
    const auto square = completeInclinedCone({0, 0, 0, 300, 600, 0, 400, 0, 12, s, 0, 0});
    ASSERT_TRUE(square);
    const auto squareDevelopment = developInclinedCone(*square, k);
    ASSERT_TRUE(squareDevelopment);
    const double b = radToDeg(std::atan(150.0 / 400));
    const double R = 300 - (1 - k) * s / cosDeg(b), r = 150 - (1 - k) * s / cosDeg(b);
    EXPECT_NEAR(square->Hs, 400, 1e-9);
    // Its ends are point curves through 13 points on arcs of the slant radii: the ring between the
    // two polygons is twelve trapezia of the sector's step.
    const double phi = degToRad(360 * sinDeg(b)), L = R / sinDeg(b), l = r / sinDeg(b);
    const auto area = enclosedArea(squareDevelopment->development.outline);
    ASSERT_TRUE(area);
    EXPECT_NEAR(*area, 0.5 * (L * L - l * l) * 12 * std::sin(phi / 12), 1e-6);
}

// Values that cannot make a cone come back empty: the one refusal every renderer shares.
TEST(ConeCompletion, ConesThatDoNotExistAreRefused) {
    EXPECT_FALSE(completeWholeCone({2, 200, 0, 0, 3}).has_value());          // apex angle 0: no tip
    EXPECT_FALSE(completeWholeCone({3, 200, 300, 40, 3}).has_value());       // no such method
    EXPECT_FALSE(completeFrustum({3, 200, 400, 0, 0, 2}).has_value());       // A 0: no height
    EXPECT_FALSE(completePlaneCutCone({2, 60, 300, 0, 120, 60, 0, 24, 2, 0, 12}).has_value());  // plane along a generatrix
    EXPECT_FALSE(completeObliqueCone({1, 200, 400, 300, 0, 0, 0, 24, 2, 0, 12}).has_value());  // C 0: no offset
    EXPECT_FALSE(completeInclinedCone({0, 0, 0, 400, 400, 0, 300, 0, 24, 2, 0, 12}).has_value());   // no narrowing
    EXPECT_FALSE(completeInclinedCone({0, 0, 0, 0.0001, 400, 0, 300, 0, 24, 2, 0, 12}).has_value());  // no seam room
    EXPECT_FALSE(completeInclinedCone({0, 30, 30, 100, 400, 0, 50, 0, 24, 2, 0, 12}).has_value());   // lower face past a generatrix
    EXPECT_FALSE(completeInclinedCone({0, 0, 130, 100, 400, 0, 300, 0, 24, 2, 0, 12}).has_value());  // upper face past one
}

// A cone that completes but whose development is no real figure is refused by the development:
// nothing that is not a number reaches an outline.
TEST(ConeDevelopment, AnOutlineThatIsNotARealFigureIsRefused) {
    // Apex angle 0 by method 1: a cylinder, whose sector has no apex.
    const auto needle = completeWholeCone({1, 0, 300, 0, 3});
    ASSERT_TRUE(needle);
    EXPECT_FALSE(developWholeCone(*needle, 0.4).has_value());
    const auto tube = completeFrustum({3, 400, 400, 300, 0, 2});
    ASSERT_FALSE(tube.has_value());
    const auto flat = completeFrustum({0, 400, 400, 300, 0, 2});  // D = d: A 0
    ASSERT_TRUE(flat);
    EXPECT_FALSE(developFrustum(*flat, 0.4).has_value());
}

// Each cone is evaluated whole before any output: a cone its method completes but whose pattern
// cannot be laid out is refused for the part too, and a stored accuracy below one step is
// refused with the one general message, never left to a renderer.
TEST(ConeEvaluation, EveryOutputsValueOrOneRefusal) {
    const struct {
        const char* what;
        void (*fill)(TesmarBuilder&);
        Evaluation (*evaluate)(const TesmarBuilder&);
        bool refused;
    } cases[] = {
        {"211", [](TesmarBuilder& r) { r.Params_ConicalPipes_Type1 = {0, 200, 300, 0, 3}; }, WholeConePipe::evaluate, false},
        {"211 needle: a cylinder", [](TesmarBuilder& r) { r.Params_ConicalPipes_Type1 = {1, 0, 300, 0, 3}; },
         WholeConePipe::evaluate, true},
        {"212", [](TesmarBuilder& r) { r.Params_ConicalPipes_Type2 = {0, 200, 400, 300, 0, 2}; }, FrustumPipe::evaluate, false},
        {"212 D = d", [](TesmarBuilder& r) { r.Params_ConicalPipes_Type2 = {0, 400, 400, 300, 0, 2}; }, FrustumPipe::evaluate, true},
        {"213", [](TesmarBuilder& r) { r.Params_ConicalPipes_Type3 = {0, 30, 300, 50, 120, 0, 0, 24, 2, 0, 12}; },
         PlaneCutConePipe::evaluate, false},
        {"213 accuracy 0", [](TesmarBuilder& r) { r.Params_ConicalPipes_Type3 = {0, 30, 300, 50, 120, 0, 0, 0, 2, 0, 12}; },
         PlaneCutConePipe::evaluate, true},
        {"214", [](TesmarBuilder& r) { r.Params_ConicalPipes_Type4 = {0, 15, 25, 0, 300, 20, 200, 0, 0, 0, 24, 2, 0, 12}; },
         RidgeCutConePipe::evaluate, false},
        {"214 accuracy 0", [](TesmarBuilder& r) { r.Params_ConicalPipes_Type4 = {0, 15, 25, 0, 300, 20, 200, 0, 0, 0, 0, 2, 0, 12}; },
         RidgeCutConePipe::evaluate, true},
        {"215", [](TesmarBuilder& r) { r.Params_ConicalPipes_Type5 = {0, 200, 400, 300, 100, 0, 0, 24, 2, 0, 12}; },
         ObliqueConePipe::evaluate, false},
        {"215 accuracy 0", [](TesmarBuilder& r) { r.Params_ConicalPipes_Type5 = {0, 200, 400, 300, 100, 0, 0, 0, 2, 0, 12}; },
         ObliqueConePipe::evaluate, true},
        {"216", [](TesmarBuilder& r) { r.Params_ConicalPipes_Type6 = {0, 20, 0, 200, 400, 0, 300, 0, 24, 2, 0, 12}; },
         InclinedConePipe::evaluate, false},
        {"216 accuracy 0", [](TesmarBuilder& r) { r.Params_ConicalPipes_Type6 = {0, 20, 0, 200, 400, 0, 300, 0, 0, 2, 0, 12}; },
         InclinedConePipe::evaluate, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TesmarBuilder record(false);
        record.SetK(0.4);
        c.fill(record);
        const Evaluation e = c.evaluate(record);
        EXPECT_EQ(e.isRefused(), c.refused);
        if (e.isRefused()) EXPECT_EQ(*e.refusal, L"");
        else EXPECT_FALSE(e.fitting.empty());
    }
}
