// The cone drawings 211-213, 215 and 216: hand-computed layouts and patterns, the dimensions each
// construction method shows, the pattern's area against the neutral surface it unrolls, the
// plans' silhouettes, the coordinate tables, and the records that cannot be drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include <fmt/format.h>

#include "core/NumericHelpers.h"
#include "drawing/drawing_text.h"
#include "drawings/cones/Drawing_ConicalPipes.h"
#include "drawings/kit/ConeCoordinateTables.h"
#include "drawings/kit/SheetPlacement.h"
#include "drawings/support/drawing_run.h"
#include "geometry/Cone.h"

using namespace drawing_run;
using hostsim::ItemKind;

namespace {

using std::numbers::pi;


std::vector<const hostsim::DrawingItem*> withStyle(const hostsim::SimView& v, ItemKind kind, int style) {
    std::vector<const hostsim::DrawingItem*> found;
    for (const auto* item : itemsOf(v, kind))
        if (static_cast<int>(item->value("Style")) == style) found.push_back(item);
    return found;
}

// The main view's dimensions as letters: "D" a diameter, "L" a plain length, "A" an angle.
std::string mainDimensions(const hostsim::SimView& v) {
    std::string kinds;
    for (const auto& item : v.items) {
        const auto& i = item->item;
        if (i.kind == ItemKind::LineDimension)
            kinds += static_cast<int>(i.value("Sign")) == 1 ? 'D' : 'L';
        else if (i.kind == ItemKind::AngularDimension)
            kinds += 'A';
    }
    return kinds;
}

TesmarBuilder coneRecord() {
    TesmarBuilder r = baseRecord();
    r.K = 0.4;
    r.Params_ConicalPipes_Type1 = {0, 400, 300, 0, 3};
    r.Params_ConicalPipes_Type2 = {0, 200, 400, 500, 0, 2};
    r.Params_ConicalPipes_Type3 = {0, 45, 400, 150, 278.4725, 0, 180, 12, 2, 0, 12};
    r.Params_ConicalPipes_Type5 = {0, 200, 400, 300, 150, 0, 0, 12, 1, 0, 12};
    r.Params_ConicalPipes_Type6 = {0, 30, 60, 200, 400, 0, 300, 180, 12, 1, 0, 12};
    return r;
}

}  // namespace

// A1 lying (841 x 594), the cone entered by its inner base diameter and height.
TEST(ConeDrawings, WholeConeWorkedExample) {
    Host host;
    TesmarBuilder r = coneRecord();
    r.Sheet.Format = vtapi::vtFormatA1;
    auto doc = host.draw(Drawing_ConicalPipes_Type1, r);
    auto& d = drawingOf(doc);
    ASSERT_EQ(d.views.size(), 2u);
    EXPECT_EQ(d.views[0]->name, L"Главный вид");
    EXPECT_EQ(d.views[1]->name, L"Развертка");
    EXPECT_DOUBLE_EQ(d.views[0]->scale, 0.5);
    EXPECT_NEAR(d.views[0]->x, 113.074, 1e-3);
    EXPECT_NEAR(d.views[0]->y, 223.420, 1e-3);
    EXPECT_NEAR(d.views[1]->x, 365.571, 1e-3);
    EXPECT_NEAR(d.views[1]->y, 223.420, 1e-3);
    EXPECT_EQ(d.techRequirements.autoPlacement, 0);
    EXPECT_EQ(d.techRequirements.frame, (std::vector<double>{841 - 185, 70, 841 - 10, 90}));

    auto& main = *d.views[0];
    EXPECT_EQ(withStyle(main, ItemKind::Segment, 1).size(), 7u);
    EXPECT_EQ(withStyle(main, ItemKind::Segment, 4).size(), 4u);
    EXPECT_EQ(mainDimensions(main), "DL");

    // R = rn / sin a about the apex, ri where the neutral layer meets the axis; the ring sector's
    // area is its share of the annulus.
    const double a = radToDeg(std::atan(200.0 / 300)), rn = 200 + 0.4 * 3 * cosDeg(a);
    const double R = rn / sinDeg(a), ri = 0.4 * 3 * cosDeg(a) / sinDeg(a), phi = 360 * sinDeg(a);
    EXPECT_NEAR(R, 362.355, 1e-3);
    EXPECT_NEAR(ri, 1.8, 1e-9);
    EXPECT_NEAR(phi, 199.692, 1e-3);
    EXPECT_NEAR(developmentArea(host.app, doc), phi / 360 * pi * (R * R - ri * ri), 1e-6);
    auto& dev = *d.views[1];
    EXPECT_EQ(withStyle(dev, ItemKind::Segment, 3).size(), 2u);
    const auto radii = itemsOf(dev, ItemKind::RadiusDimension);
    ASSERT_EQ(radii.size(), 2u);
    for (const auto* radius : radii) {
        EXPECT_EQ(radius->value("Kind"), 1);
        EXPECT_EQ(text(*radius, "suffix"), L"*");
    }
    const auto sector = itemsOf(dev, ItemKind::AngularDimension);
    ASSERT_EQ(sector.size(), 1u);
    EXPECT_EQ(sector[0]->value("Kind"), 2);
    EXPECT_EQ(text(*sector[0], "suffix"), L"*");
}

// The sector angle against 90 and 180 decides the width, the angle's kind and the leader's side.
TEST(ConeDrawings, SectorAngleSetsWidthKindAndLeaderSide) {
    const struct {
        double A;  // apex angle, method 2 with D 400
        int kind;
        int side;
    } cases[] = {{20, 0, 1}, {60, 2, -1}, {40, 1, 1}, {120, 2, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.A);
        for (auto [builder, which] : {std::pair<Builder, int>{Drawing_ConicalPipes_Type1, 1}, std::pair<Builder, int>{Drawing_ConicalPipes_Type2, 2}}) {
            Host host;
            TesmarBuilder r = coneRecord();
            r.Params_ConicalPipes_Type1 = {2, 400, 0, c.A, 2};
            r.Params_ConicalPipes_Type2 = {3, 100, 400, 0, c.A, 2};
            auto doc = host.draw(builder, r);
            auto& dev = viewNamed(drawingOf(doc), L"Развертка");
            const auto sector = itemsOf(dev, ItemKind::AngularDimension);
            ASSERT_EQ(sector.size(), 1u) << which;
            EXPECT_EQ(sector[0]->value("Kind"), c.kind) << which;
            const auto leader = itemsOf(dev, ItemKind::Leader);
            ASSERT_EQ(leader.size(), 1u);
            ASSERT_EQ(leader[0]->branches.size(), 1u);
            // The shelf starts 20 mm to its side of the branch's end, which stands at the anchor.
            const double dx = leader[0]->value("X") - leader[0]->branches[0].x;
            EXPECT_NEAR(dx, c.side * 20 / dev.scale, 1e-9) << which;
            const auto marks = itemsOf(dev, ItemKind::Mark);
            ASSERT_EQ(marks.size(), 2u);
            EXPECT_EQ(marks[0]->value("Angle"), c.side > 0 ? 135 : 45);
            EXPECT_NEAR(marks[1]->value("X") - leader[0]->branches[0].x, c.side * 15 / dev.scale, 1e-9);
        }
    }
}

// The three sizes entered are dimensioned, never the one computed; the frustum's area is the
// neutral frustum's whatever the method.
TEST(ConeDrawings, FrustumMethodsDimensionWhatWasEntered) {
    const double D = 400, d = 200, H = 500, s = 2, K = 0.4;
    const double A = 2 * radToDeg(std::atan((D - d) / (2 * H))), a = A / 2;
    const struct {
        int method;
        const char* dims;
    } cases[] = {{0, "DDL"}, {1, "DLA"}, {2, "DLA"}, {3, "DDA"}};
    const double rn1 = D / 2 - (1 - K) * s * cosDeg(a), rn2 = d / 2 - (1 - K) * s * cosDeg(a);
    const double area = pi * (rn1 + rn2) * (rn1 - rn2) / sinDeg(a);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        Host host;
        TesmarBuilder r = coneRecord();
        r.Params_ConicalPipes_Type2 = {c.method, c.method == 1 ? 0 : d, c.method == 2 ? 0 : D, c.method == 3 ? 0 : H,
                                       c.method == 0 ? 0 : A, s};
        auto doc = host.draw(Drawing_ConicalPipes_Type2, r);
        auto& d0 = drawingOf(doc);
        EXPECT_EQ(mainDimensions(*d0.views[0]), c.dims);
        for (const auto& item : d0.views[0]->items) EXPECT_EQ(text(item->item, "suffix"), L"");
        EXPECT_EQ(withStyle(*d0.views[0], ItemKind::Segment, 4).size(), 5u);
        EXPECT_NEAR(developmentArea(host.app, doc), area, area * 1e-9);
        auto& dev = viewNamed(d0, L"Развертка");
        EXPECT_EQ(itemsOf(dev, ItemKind::AxisLine).size(), 1u);
        // The pattern stands on y = 0 and starts at x = 0.
        const auto arcs = itemsOf(dev, ItemKind::Arc);
        ASSERT_EQ(arcs.size(), 2u);
        EXPECT_NEAR(std::min(arcs[0]->value("X1"), arcs[1]->value("X1")), 0, 1e-9);
        EXPECT_NEAR(arcs[0]->value("Yc") - arcs[0]->value("Radius"), 0, 1e-9);
    }
}

// The plane cut's pattern by hand: A 45, D 400, s 2, K 0.4, H1 150, C 30, B 180, 12 points.
TEST(ConeDrawings, PlaneCutPatternWorkedExample) {
    const auto cone = geometry::completePlaneCutCone({1, 45, 400, 150, 0, 30, 180, 12, 2, 0, 12});
    ASSERT_TRUE(cone);
    EXPECT_NEAR(cone->block.H2, 278.4725, 1e-4);
    const auto byH2 = geometry::completePlaneCutCone({2, 45, 400, 0, cone->block.H2, 30, 180, 12, 2, 0, 12});
    ASSERT_TRUE(byH2);
    EXPECT_NEAR(byH2->block.H1, 150, 1e-9);
    const auto d = geometry::developPlaneCutCone(*cone, 0.4);
    ASSERT_TRUE(d);
    EXPECT_NEAR(d->sectorAngle, 137.766, 1e-3);
    EXPECT_NEAR(d->apex.x, 519.728, 1e-3);
    EXPECT_NEAR(d->width, 1004.555, 1e-3);
    EXPECT_NEAR(d->height, d->apex.x, 1e-9);
    const auto& cut = d->development.dimensionedEdges[0][0].points;
    ASSERT_EQ(cut.size(), 13u);
    const struct {
        size_t i;
        double x, y;
    } points[] = {{0, 187.816, 391.541}, {6, 519.728, 301.258}, {12, 851.640, 391.541}};
    for (const auto& p : points) {
        EXPECT_NEAR(cut[p.i].x, p.x, 1e-3) << p.i;
        EXPECT_NEAR(cut[p.i].y, p.y, 1e-3) << p.i;
    }
    const auto& base = d->development.dimensionedEdges[1][0];
    EXPECT_NEAR(base.points[0].x, 34.901, 1e-3);
    EXPECT_NEAR(base.points[0].y, 332.484, 1e-3);
}

// The sheet between the base and the cut is the neutral cone's surface there, whatever the seam:
// (sin a / 2) times the integral over the turn of R² - rho², rho the cut's slant distance.
TEST(ConeDrawings, PlaneCutAreaIsTheNeutralSurfaceForEverySeam) {
    const double A = 45, D = 400, s = 2, K = 0.4, H1 = 150, C = 30, a = A / 2;
    const double R = (D / 2 - (1 - K) * s * cosDeg(a)) / sinDeg(a);
    const double rho0 = R - (H1 / cosDeg(a) + (1 - K) * s * std::tan(degToRad(a + C)));
    const double q = std::tan(degToRad(a)) * sinDeg(C) / cosDeg(C);
    double integral = 0;
    const int steps = 20000;
    for (int i = 0; i < steps; ++i) {
        const double psi = (i + 0.5) * 2 * pi / steps;
        const double rho = rho0 * (1 - q) / (1 - q * std::cos(psi));
        integral += (R * R - rho * rho) * 2 * pi / steps;
    }
    const double area = sinDeg(a) / 2 * integral;
    const struct {
        double B;
        int method;
        const char* dims;
        size_t seamLines;
        int angleKind;  // -1: no angle B
    } cases[] = {{0, 0, "DALL", 0, -1},  {45, 1, "DALA", 0, 0},  {135, 2, "DALA", 0, 1},
                 {190, 0, "DALL", 2, 2}, {270, 0, "DALL", 2, -1}, {300, 0, "DALL", 2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.B);
        Host host;
        TesmarBuilder r = coneRecord();
        r.Params_ConicalPipes_Type3 = {c.method, A, D, H1, 278.4725, C, c.B, 360, s, 1, 12};
        auto doc = host.draw(Drawing_ConicalPipes_Type3, r);
        auto& d = drawingOf(doc);
        ASSERT_EQ(d.views.size(), 3u);
        EXPECT_NEAR(developmentArea(host.app, doc) / area, 1, 1e-5);
        // With a plan under the side view the requirements find their own place.
        EXPECT_EQ(d.techRequirements.autoPlacement, 1);
        EXPECT_TRUE(d.techRequirements.frame.empty());
        EXPECT_EQ(mainDimensions(*d.views[0]), c.dims);
        EXPECT_EQ(itemsOf(*d.views[0], ItemKind::Segment).size(), 7 + c.seamLines);
        const auto angles = itemsOf(*d.views[1], ItemKind::AngularDimension);
        EXPECT_EQ(angles.size(), c.angleKind < 0 ? 0u : 1u);
        if (!angles.empty()) {
            EXPECT_EQ(angles[0]->value("Kind"), c.angleKind);
        }
        EXPECT_EQ(itemsOf(*d.views[1], ItemKind::Ellipse).size(), 2u);
        // "Не образмеривать кривую": no table, no numbered points.
        EXPECT_TRUE(itemsOf(*d.views[2], ItemKind::Table).empty());
        EXPECT_TRUE(itemsOf(*d.views[2], ItemKind::Point).empty());
    }
}

// The oblique cone by hand: d 200, D 400, H 300, X 150, B 0, 12 points, s 1, K 0.5, laid out on
// the exact development (the chords gave 97.94, 915.07, 580.27, apex 457.53, 778.76, B0 y 380.61).
TEST(ConeDrawings, ObliquePatternWorkedExampleAndSteps) {
    const auto cone = geometry::completeObliqueCone({0, 200, 400, 300, 150, 0, 0, 12, 1, 0, 12});
    ASSERT_TRUE(cone);
    EXPECT_NEAR(cone->C, 63.43, 1e-2);
    const auto d = geometry::developObliqueCone(*cone, 0.5);
    ASSERT_TRUE(d);
    EXPECT_NEAR(d->sectorAngle, 99.01, 1e-2);
    EXPECT_NEAR(d->width, 922.45, 1e-2);
    EXPECT_NEAR(d->height, 582.40, 1e-2);
    EXPECT_NEAR(d->apex.x, 461.22, 1e-2);
    EXPECT_NEAR(d->apex.y, 778.76, 1e-2);
    const auto& base = d->development.dimensionedEdges[0][0].points;
    EXPECT_NEAR(base.front().x, 0, 1e-2);
    EXPECT_NEAR(base.front().y, 384.89, 1e-2);
    EXPECT_NEAR(base.back().x, 922.45, 1e-2);
    EXPECT_NEAR(std::hypot(base.front().x - d->apex.x, base.front().y - d->apex.y), 606.52, 1e-2);

    // Neighbouring points of the large end lie farther apart than their chord in space and nearer
    // than the arc between them; the small end is the large end scaled about the apex, whatever
    // the seam.
    for (double B : {0.0, 70.0, 180.0, 250.0}) {
        SCOPED_TRACE(B);
        const auto c = geometry::completeObliqueCone({0, 200, 400, 300, 150, 0, B, 24, 2, 0, 12});
        const auto dev = geometry::developObliqueCone(*c, 0.4);
        ASSERT_TRUE(dev);
        const double t = 0.6 * 2;
        const double aL = std::atan((2 * 150 + 200) / 600.0), aR = std::atan((2 * 150 - 200) / 600.0);
        const double Dn = 400 - t / std::cos(aL) - t / std::cos(aR), dn = 200 - t / std::cos(aL) - t / std::cos(aR);
        const auto& P = dev->development.dimensionedEdges[0][0].points;
        const auto& T = dev->development.dimensionedEdges[1][0].points;
        ASSERT_EQ(P.size(), 25u);
        for (size_t i = 1; i < P.size(); ++i) {
            const double step = std::hypot(P[i].x - P[i - 1].x, P[i].y - P[i - 1].y);
            EXPECT_GT(step, Dn * sinDeg(180.0 / 24));
            EXPECT_LT(step, Dn / 2 * degToRad(360.0 / 24));
        }
        for (size_t i = 0; i < P.size(); ++i) {
            EXPECT_NEAR(T[i].x - dev->apex.x, (P[i].x - dev->apex.x) * dn / Dn, 1e-9);
            EXPECT_NEAR(T[i].y - dev->apex.y, (P[i].y - dev->apex.y) * dn / Dn, 1e-9);
        }
    }
}

// Where the small end reaches past the large one in plan, the base is seen as the arc away from
// the overhang, joined to the small end by the two silhouette tangents; otherwise as a whole circle.
TEST(ConeDrawings, ObliquePlanSilhouette) {
    const struct {
        double X;
        int method;
        const char* dims;
        size_t circles, arcs;
    } cases[] = {{150, 0, "DLLD", 2, 2}, {50, 1, "DLDA", 3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.X);
        Host host;
        TesmarBuilder r = coneRecord();
        r.Params_ConicalPipes_Type5 = {c.method, 200, 400, 300, c.X, radToDeg(std::atan(300 / c.X)), 30, 12, 1, 0, 12};
        auto doc = host.draw(Drawing_ConicalPipes_Type5, r);
        auto& d = drawingOf(doc);
        EXPECT_EQ(mainDimensions(*d.views[0]), c.dims);
        auto& top = *d.views[1];
        EXPECT_EQ(itemsOf(top, ItemKind::Circle).size(), c.circles);
        const auto arcs = itemsOf(top, ItemKind::Arc);
        ASSERT_EQ(arcs.size(), c.arcs);
        if (arcs.empty()) continue;
        // The seen arc runs counter-clockwise from the upper tangent point, round the far side.
        const auto& seen = *arcs[0];
        EXPECT_EQ(seen.value("Direction"), 0);
        EXPECT_GT(seen.value("Y1"), seen.value("Y2"));
        EXPECT_LT(seen.value("X1"), 400);
        // Each tangent runs from its end of the arc to the small end's circle.
        const auto segments = itemsOf(top, ItemKind::Segment);
        ASSERT_GE(segments.size(), 2u);
        EXPECT_NEAR(segments[0]->value("X1"), seen.value("X2"), 1e-9);
        EXPECT_NEAR(segments[0]->value("Y1"), seen.value("Y2"), 1e-9);
        EXPECT_NEAR(segments[1]->value("X1"), seen.value("X1"), 1e-9);
        EXPECT_NEAR(segments[1]->value("Y1"), seen.value("Y1"), 1e-9);
        EXPECT_GT(segments[1]->value("Y2"), 200);
    }
}

// The leaning cone: E 10 on H 300 puts the top 52.9 to the left; where the top overhangs the base,
// no whole base ellipse is left, only its seen arc between the tangents.
TEST(ConeDrawings, LeaningConePlan) {
    const auto byE = geometry::completeInclinedCone({0, 10, 10, 200, 400, 0, 300, 0, 12, 1, 0, 12});
    ASSERT_TRUE(byE);
    EXPECT_NEAR(byE->block.X, 52.9, 0.05);
    const struct {
        double E, F;
        size_t ellipses, ellipseArcs;
        const char* dims;
    } cases[] = {{30, 60, 2, 2, "ALA"}, {0, 0, 3, 0, "ALA"}, {10, 10, 3, 0, "ALA"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.E);
        Host host;
        TesmarBuilder r = coneRecord();
        r.Params_ConicalPipes_Type6 = {0, c.E, c.F, 200, 400, 0, 300, 200, 12, 1, 0, 12};
        auto doc = host.draw(Drawing_ConicalPipes_Type6, r);
        auto& d = drawingOf(doc);
        ASSERT_EQ(d.views.size(), 3u);
        EXPECT_EQ(mainDimensions(*d.views[0]), c.dims);
        auto& top = *d.views[1];
        EXPECT_EQ(itemsOf(top, ItemKind::Ellipse).size(), c.ellipses);
        EXPECT_EQ(itemsOf(top, ItemKind::EllipseArc).size(), c.ellipseArcs);
        EXPECT_EQ(itemsOf(top, ItemKind::LineDimension).size(), 2u);
        if (c.ellipseArcs == 0) continue;
        // The seen arc runs clockwise from the upper tangent point to the lower one, round the
        // side away from the overhang, and both tangents end on it.
        const auto segments = itemsOf(top, ItemKind::Segment);
        ASSERT_GE(segments.size(), 2u);
        const auto& arc = *itemsOf(top, ItemKind::EllipseArc)[0];
        EXPECT_EQ(arc.value("Direction"), 0);
        EXPECT_GT(arc.value("StartParameter"), 0);
        EXPECT_LT(arc.value("StartParameter"), 180);
        EXPECT_GT(arc.value("EndParameter"), 180);
        const double xc = arc.value("Xc"), yc = arc.value("Yc");
        for (int i : {0, 1}) {
            const double x = segments[i]->value("X2"), y = segments[i]->value("Y2");
            EXPECT_NEAR(std::pow((x - xc) / arc.value("SemiAxisA"), 2) + std::pow((y - yc) / arc.value("SemiAxisB"), 2), 1,
                        1e-6);
        }
    }
}

// Every drawn pattern's area is its flat outline's, and for 215 and 216 the neutral cone's
// surface between the two cuts: (sin a / 2) times the integral of rhoB² - rhoT² over the turn.
TEST(ConeDrawings, PatternsEncloseTheirOutlineAreaWhateverTheSeam) {
    for (double B : {0.0, 90.0, 200.0}) {
        SCOPED_TRACE(B);
        TesmarBuilder r = coneRecord();
        r.Params_ConicalPipes_Type3.B = B;
        r.Params_ConicalPipes_Type5 = {0, 200, 400, 300, 150, 0, B, 360, 1, 0, 12};
        r.Params_ConicalPipes_Type6 = {0, 10, 20, 200, 400, 0, 300, B, 360, 1, 0, 12};
        const auto five = geometry::developObliqueCone(*geometry::completeObliqueCone(r.Params_ConicalPipes_Type5), 0.4);
        const auto six = geometry::developInclinedCone(*geometry::completeInclinedCone(r.Params_ConicalPipes_Type6), 0.4);
        ASSERT_TRUE(five && six);
        // The oblique cone's area from its own triangles, the leaning cone's from the polar form.
        double fiveArea = 0;
        const auto& P5 = five->development.dimensionedEdges[0][0].points;
        const auto& T5 = five->development.dimensionedEdges[1][0].points;
        auto cross = [](geometry::Point2D o, geometry::Point2D a, geometry::Point2D b) {
            return std::abs((a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x)) / 2;
        };
        for (size_t i = 1; i < P5.size(); ++i)
            fiveArea += cross(five->apex, P5[i - 1], P5[i]) - cross(five->apex, T5[i - 1], T5[i]);
        double sixArea = 0;
        const auto& P6 = six->development.dimensionedEdges[0][0].points;
        const auto& T6 = six->development.dimensionedEdges[1][0].points;
        for (size_t i = 1; i < P6.size(); ++i)
            sixArea += cross(six->apex, P6[i - 1], P6[i]) - cross(six->apex, T6[i - 1], T6[i]);
        for (auto [builder, area] : {std::pair<Builder, double>{Drawing_ConicalPipes_Type5, fiveArea},
                                     std::pair<Builder, double>{Drawing_ConicalPipes_Type6, sixArea}}) {
            Host host;
            EXPECT_NEAR(developmentArea(host.app, host.draw(builder, r)) / area, 1, 1e-5);
        }
    }
}

// "Таблица" with N columns: N - 1 points per edge at equal arc length, numbered on from the small
// end's table into the large end's, the origin marked; N 1 leaves the header column only, and no
// column at all leaves the table out while the rest of the drawing stands.
TEST(ConeDrawings, CoordinateTables) {
    const struct {
        int N;
        size_t tables, points, arrows;
    } cases[] = {{12, 2, 22 + 2, 2 * 2 + 1}, {1, 2, 2, 2 * 2 + 1}, {0, 0, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.N);
        Host host;
        TesmarBuilder r = coneRecord();
        r.Params_ConicalPipes_Type5.CountDims = c.N;
        auto doc = host.draw(Drawing_ConicalPipes_Type5, r);
        auto& d = drawingOf(doc);
        auto& dev = viewNamed(d, L"Развертка");
        const auto tables = itemsOf(dev, ItemKind::Table);
        ASSERT_EQ(tables.size(), c.tables);
        EXPECT_EQ(itemsOf(dev, ItemKind::Point).size(), c.points);
        EXPECT_EQ(itemsOf(dev, ItemKind::Leader).size(), c.arrows);
        EXPECT_FALSE(cell(d, 5).empty());
        if (tables.empty()) continue;
        EXPECT_EQ(tables[0]->value("Columns"), c.N);
        EXPECT_EQ(tables[0]->value("ColumnWidth"), 17);
        // The first table stands where it wants, 25 mm under the pattern; the second at least 65.
        EXPECT_NEAR(tables[0]->value("Y"), -25 / dev.scale, 1e-9);
        EXPECT_LE(tables[1]->value("Y"), -65 / dev.scale + 1e-9);
        EXPECT_EQ(cellOf(*tables[0], 1, 0), L"x1, мм");
        EXPECT_EQ(cellOf(*tables[1], 2, 0), L"y2, мм");
        if (c.N < 12) continue;
        EXPECT_EQ(cellOf(*tables[0], 0, 1), L"1");
        EXPECT_EQ(cellOf(*tables[0], 0, 11), L"11");
        EXPECT_EQ(cellOf(*tables[1], 0, 1), L"12");
        EXPECT_EQ(cellOf(*tables[1], 0, 11), L"22");
        // B 0 lays the pattern out symmetric: the middle point of the large end lies straight
        // under its origin by the pattern's half width, and mirror points read alike.
        EXPECT_EQ(cellOf(*tables[1], 2, 3), cellOf(*tables[1], 2, 9));
        for (int k = 1; k < 12; ++k)
            for (const auto* t : tables)
                for (int row : {1, 2}) EXPECT_NE(cellOf(*t, row, k).substr(0, 2), L"-0");
    }
    EXPECT_EQ(drawing::tableValue(0.125), L"0.13");
    EXPECT_EQ(drawing::tableValue(-0.125), L"-0.13");
    EXPECT_EQ(drawing::tableValue(15.0), L"15");
    EXPECT_EQ(drawing::tableValue(-0.003), L"0");
}

// A figure to the hundredth is written as the shortest form of the rounded double would be: every
// hundredth up to 3,000 either side, hundredths at random up to a billion and past it, halves of a
// hundredth, and what is not a plain figure.
TEST(ConeDrawings, TableValueIsTheRoundedFiguresShortestForm) {
    std::vector<double> values;
    for (long long k = -300000; k <= 300000; ++k) values.push_back(static_cast<double>(k) / 100.0);
    std::mt19937_64 random(46);
    for (int i = 0; i < 100000; ++i) {
        const double magnitude = std::pow(10.0, std::uniform_real_distribution<double>(-3.0, 10.5)(random));
        const double x = std::uniform_real_distribution<double>(-magnitude, magnitude)(random);
        values.insert(values.end(), {x, std::round(x * 100.0) / 100.0 + 0.005, std::nextafter(x, 0.0)});
    }
    for (double v : {0.0, -0.0, 0.004999, 0.005, -0.005, 999999999.994, 999999999.995, 1e9, -1e9, 1e15, 1e16, 1e300,
                     std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::denorm_min()})
        values.push_back(v);
    int wrong = 0;
    for (double v : values)
        if (drawing::tableValue(v) != drawing::num(drawing::round2(v)) && ++wrong < 10)
            ADD_FAILURE() << fmt::format("{:.17g}", v);
    EXPECT_EQ(wrong, 0);
}

// Records no panel hands over are refused once, and nothing is drawn.
TEST(ConeDrawings, RecordsNoPanelHandsOverAreRefused) {
    const struct {
        const char* what;
        Builder builder;
        void (*spoil)(TesmarBuilder&);
    } cases[] = {
        {"211 method 3", Drawing_ConicalPipes_Type1, [](TesmarBuilder& r) { r.Params_ConicalPipes_Type1.idxSposobBuild = 3; }},
        {"212 height NaN", Drawing_ConicalPipes_Type2, [](TesmarBuilder& r) { r.Params_ConicalPipes_Type2.H = std::numeric_limits<double>::quiet_NaN(); }},
        {"213 accuracy 0", Drawing_ConicalPipes_Type3, [](TesmarBuilder& r) { r.Params_ConicalPipes_Type3.CountPoints = 0; }},
        {"215 method -1", Drawing_ConicalPipes_Type5, [](TesmarBuilder& r) { r.Params_ConicalPipes_Type5.idxSposobBuild = -1; }},
        {"216 accuracy -4", Drawing_ConicalPipes_Type6, [](TesmarBuilder& r) { r.Params_ConicalPipes_Type6.CountPoints = -4; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        TesmarBuilder r = coneRecord();
        c.spoil(r);
        auto doc = host.draw(c.builder, r);
        EXPECT_TRUE(drawingOf(doc).views.empty());
        ASSERT_EQ(host.app.messages().size(), 1u);
        EXPECT_EQ(host.app.messages()[0].text, L"Размеры заданы неверно. Построение невозможно.");
    }
}

// A wall thicker than the small end's radius leaves the opening no inner circle: the seam's end
// face finds no crossing and is left out, and the drawing still stands and is saved.
TEST(ConeDrawings, AnOpeningWithoutInnerEdgeLeavesTheSeamFaceOut) {
    Host host;
    TesmarBuilder r = coneRecord();
    r.Params_ConicalPipes_Type5 = {0, 200, 400, 300, 50, 0, 30, 12, 120, 1, 12};
    auto doc = host.draw(Drawing_ConicalPipes_Type5, r);
    auto& d = drawingOf(doc);
    ASSERT_EQ(d.views.size(), 3u);
    EXPECT_FALSE(cell(d, 5).empty());
    // Only the seam across the large end's wall remains in the plan.
    EXPECT_EQ(itemsOf(*d.views[1], ItemKind::Segment).size(), 1u);
}

// Every cone table stays inside the frame, off the title block, the requirements over it and
// every other table: where the pattern wants it when there is room, else moved, else the views
// drawn smaller. (A sheet narrower than the table, as twelve columns on an A4, has no such place.)
TEST(ConeDrawings, TablesStayOnTheSheet) {
    const struct {
        const char* what;
        Builder builder;
        vtapi::vtDocumentFormatEnum format;
        bool vertical;
    } cases[] = {
        {"213 A3 lying", Drawing_ConicalPipes_Type3, vtapi::vtFormatA3, false},
        {"213 A3 upright", Drawing_ConicalPipes_Type3, vtapi::vtFormatA3, true},
        {"214 A3 upright", Drawing_ConicalPipes_Type4, vtapi::vtFormatA3, true},
        {"214 A3 lying", Drawing_ConicalPipes_Type4, vtapi::vtFormatA3, false},
        {"215 A3 upright", Drawing_ConicalPipes_Type5, vtapi::vtFormatA3, true},
        {"215 A3 lying", Drawing_ConicalPipes_Type5, vtapi::vtFormatA3, false},
        {"216 A3 lying", Drawing_ConicalPipes_Type6, vtapi::vtFormatA3, false},
        {"216 A3 upright", Drawing_ConicalPipes_Type6, vtapi::vtFormatA3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        TesmarBuilder r = coneRecord();
        r.Params_ConicalPipes_Type4 = {0, 30, 20, 0, 600, 40, 300, 0, 0, 30, 24, 2, 0, 12};
        r.Sheet.Format = c.format;
        r.Sheet.IsVerticalOrientation = c.vertical;
        auto doc = host.draw(c.builder, r);
        auto& d = drawingOf(doc);
        ASSERT_EQ(d.views.size(), 3u);
        // Twelve columns (204 mm) fit across an A3 either way.
        const double W = c.vertical ? 297 : 420, Hs = c.vertical ? 420 : 297;
        auto& dev = viewNamed(d, L"Развертка");
        std::vector<drawing::PaperBox> boxes;
        for (const auto* t : itemsOf(dev, ItemKind::Table)) {
            const double x = dev.x + t->value("X") * dev.scale, top = dev.y + t->value("Y") * dev.scale;
            boxes.push_back({x, top - 30, x + 17 * t->value("Columns"), top});
        }
        ASSERT_FALSE(boxes.empty());
        for (size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_TRUE(boxes[i].inside(drawing::sheetField(W, Hs).frame)) << i;
            for (const auto& fixed : drawing::sheetField(W, Hs).fixed) EXPECT_FALSE(boxes[i].overlaps(fixed)) << i;
            for (size_t j = 0; j < i; ++j) EXPECT_FALSE(boxes[i].overlaps(boxes[j])) << i << " " << j;
        }
    }
}
