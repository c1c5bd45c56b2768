// Flat outlines of the pipes whose end is cut by two planes meeting at a ridge (cylinder and
// cone): every seam case and an odd count still close into one loop of the same area.
#include <gtest/gtest.h>

#include <cmath>

#include "core/NumericHelpers.h"
#include "fragments/Fragment_ConicalPipes.h"
#include "fragments/Fragment_CylindricalPipes.h"
#include "fragments/support/contour_run.h"
#include "text.h"

using namespace contour_test;

namespace {

// Seam angles covering the eight cases with C2 = 0 and C2 != 0: on either ridge, on the C2 side
// (outer, on both sides of 0) and on the C1 side (inner), including spans below three steps.
const double seamAngles[] = {90, 270, 45, 0, 89.5, 300, 135, 180, 269};

std::vector<const hostsim::DrawingItem*> curvesOf(const vtapi::SmartPtr<hostsim::SimDocument>& doc) {
    std::vector<const hostsim::DrawingItem*> curves;
    for (const auto* item : itemsOf(doc))
        if (item->kind == hostsim::ItemKind::PointCurve) curves.push_back(item);
    return curves;
}

}  // namespace

TEST(RidgeCutCylinderContour, EverySeamCaseAndCountClosesOverTheUnrolledArea) {
    const double D = 400, H = 500, s = 2;
    const double r = (D - 2 * s) / 2 + 0.5 * s, L = 2 * M_PI * r;
    for (double C2 : {20.0, 0.0})
        for (int count : {12, 13, 24, 25})
            for (double B : seamAngles) {
                SCOPED_TRACE(::testing::Message() << "C2 " << C2 << " count " << count << " B " << B);
                TesmarBuilder rec = baseRecord();
                rec.Params_CylindricalPipes_Type4 = {0, 30, C2, D, H, 0, 0, B, count, s, 0, 12};
                Host host;
                auto doc = host.draw(Fragment_CylindricalPipes_Type4, rec);
                const hostsim::OutlineArea outline = outlineOf(doc);
                ASSERT_TRUE(outline.closed) << hostsim::toUtf8(outline.failure);
                EXPECT_EQ(outline.loops, 1);
                const double area = L * H - 2 * r * r * (tanDeg(30) + tanDeg(C2));
                EXPECT_NEAR(outline.area, area, area * 2e-4);
                double right = 0;
                for (const auto* item : itemsOf(doc)) {
                    EXPECT_EQ(item->value("Style"), 1);
                    for (const char* key : {"X1", "X2"}) right = std::max(right, item->value(key));
                    for (const auto& p : pointsOf(*item)) right = std::max(right, p.x);
                }
                EXPECT_NEAR(right, L, 1e-9);
            }
}

TEST(RidgeCutCylinderContour, StretchesTakeWholeSteps) {
    // Seam at 45 with the default 12 points a turn: 15 degrees to the ridge in three steps (never
    // fewer), the C1 half in six steps, the rest of the C2 half in five.
    TesmarBuilder rec = baseRecord();
    rec.Params_CylindricalPipes_Type4 = {0, 30, 20, 400, 500, 0, 0, 45, 12, 2, 0, 12};
    Host host;
    auto doc = host.draw(Fragment_CylindricalPipes_Type4, rec);
    const auto curves = curvesOf(doc);
    ASSERT_EQ(curves.size(), 3u);
    EXPECT_EQ(curves[0]->points.size(), 2u * 4);
    EXPECT_EQ(curves[1]->points.size(), 2u * 7);
    EXPECT_EQ(curves[2]->points.size(), 2u * 6);
    // Each stretch starts where the one before ended.
    for (size_t i = 1; i < curves.size(); ++i) {
        const auto before = pointsOf(*curves[i - 1]), after = pointsOf(*curves[i]);
        EXPECT_NEAR(before.back().x, after.front().x, 1e-9);
        EXPECT_NEAR(before.back().y, after.front().y, 1e-9);
    }
}

TEST(RidgeCutCylinderContour, ConstructionMethodsGiveTheSameOutline) {
    // H1 and H2 are where C1 and C2 bring the cut down at the outer surface.
    const double D = 400, H = 500, C1 = 30, C2 = 20;
    const double H1 = H - D / 2 * tanDeg(C1), H2 = H - D / 2 * tanDeg(C2);
    std::vector<double> areas;
    for (int method : {0, 1, 2, 3}) {
        TesmarBuilder rec = baseRecord();
        rec.Params_CylindricalPipes_Type4 = {method, C1, C2, D, H, H1, H2, 150, 12, 2, 0, 12};
        Host host;
        auto doc = host.draw(Fragment_CylindricalPipes_Type4, rec);
        areas.push_back(outlineOf(doc).area);
    }
    for (double a : areas) EXPECT_NEAR(a, areas[0], 1e-6);
}

TEST(RidgeCutConeContour, EverySeamCaseAndCountClosesOverTheSameArea) {
    // With C2 = C1 = 0 the cut end is square: a plain frustum between the large end and the
    // ridge, pi * (Rn1 + Rn2) * slant on the neutral layer.
    const double D = 600, A = 40, H = 300, s = 2, k = 0.5;
    const double alpha = A / 2, sinA = std::sin(degToRad(alpha)), cosA = std::cos(degToRad(alpha));
    const double rho = (D / 2 - s * cosA + k * s * cosA) / sinA;
    const double ridge = rho - H / cosA - (1 - k) * s * std::tan(degToRad(alpha));
    const double frustum = M_PI * sinA * (rho * rho - ridge * ridge);
    for (double C2 : {0.0, 20.0}) {
        double reference = -1;
        for (int count : {12, 13, 24, 25})
            for (double B : seamAngles) {
                SCOPED_TRACE(::testing::Message() << "C2 " << C2 << " count " << count << " B " << B);
                TesmarBuilder rec = baseRecord();
                rec.Params_ConicalPipes_Type4 = {0, 30, C2, 0, D, A, H, 0, 0, B, count, s, 0, 0};
                Host host;
                auto doc = host.draw(Fragment_ConicalPipes_Type4, rec);
                const hostsim::OutlineArea outline = outlineOf(doc);
                ASSERT_TRUE(outline.closed) << hostsim::toUtf8(outline.failure);
                EXPECT_EQ(outline.loops, 1);
                // Where the seam lies does not change how much sheet the cone takes.
                if (reference < 0) reference = outline.area;
                EXPECT_NEAR(outline.area, reference, reference * 2e-4);
                EXPECT_LT(outline.area, frustum);
            }
    }
    for (double B : {0.0, 90.0, 135.0}) {
        TesmarBuilder rec = baseRecord();
        rec.Params_ConicalPipes_Type4 = {0, 0, 0, 0, D, A, H, 0, 0, B, 12, s, 0, 0};
        Host host;
        const hostsim::OutlineArea outline = outlineOf(host.draw(Fragment_ConicalPipes_Type4, rec));
        ASSERT_TRUE(outline.closed) << B;
        EXPECT_NEAR(outline.area, frustum, frustum * 1e-4) << B;
    }
}
