// Flat outlines of the cylindrical pipes: one closed loop of the neutral-layer area, the straight
// edge as long as the neutral circumference, and the cut edge of the ridge-cut pipe in every seam case.
#include <gtest/gtest.h>

#include <cmath>

#include "core/NumericHelpers.h"
#include "fragments/Fragment_CylindricalPipes.h"
#include "fragments/support/contour_run.h"
#include "text.h"

using namespace contour_test;

namespace {

// Circumference of the neutral circle of a pipe of outer diameter D in sheet s, k = 0.5.
double neutralLength(double D, double s) { return M_PI * (D - 2 * s + 2 * 0.5 * s); }

struct AreaCase {
    const char* what;
    Builder builder;
    TesmarBuilder record;
    double area;       // developed neutral-layer surface: circumference times mean height
    double L;          // neutral circumference, the length of the straight edge
    int countPoints;   // points a turn; 0 for the straight pipe
};

std::vector<AreaCase> cylinderCases() {
    std::vector<AreaCase> cases;
    {
        TesmarBuilder r = baseRecord();
        r.Params_CylindricalPipes_Type1 = {400, 800, 2};
        cases.push_back({"straight", Fragment_CylindricalPipes_Type1, r, neutralLength(400, 2) * 800, neutralLength(400, 2), 0});
    }
    for (int method : {0, 1, 2}) {
        TesmarBuilder r = baseRecord();
        auto& p = r.Params_CylindricalPipes_Type2;
        p = {method, 30, 400, 500, 300, 45, 12, 2, 0, 0};
        const double H = method == 1 ? 400 * tanDeg(30) + 300 : 500;
        const double h = method == 0 ? 500 - 400 * tanDeg(30) : 300;
        cases.push_back({"one inclined end", Fragment_CylindricalPipes_Type2, r, neutralLength(400, 2) * (H + h) / 2,
                         neutralLength(400, 2), 12});
    }
    for (double rot : {0.0, 90.0, 270.0}) {
        TesmarBuilder r = baseRecord();
        r.Params_CylindricalPipes_Type3 = {15, 20, 400, 600, rot, 180, 13, 3, 0, 0};
        cases.push_back({"both ends cut", Fragment_CylindricalPipes_Type3, r,
                         neutralLength(400, 3) * (600 - 200 * (tanDeg(15) + tanDeg(20))), neutralLength(400, 3), 13});
    }
    for (int method : {0, 1}) {
        TesmarBuilder r = baseRecord();
        r.Params_CylindricalPipes_Type5 = {method, 15, 15, 400, 600, 160, 75, 30, 12, 2, 0, 0};
        const double e = method == 0 ? 15 : radToDeg(std::atan(160.0 / 600));
        cases.push_back({"inclined axis", Fragment_CylindricalPipes_Type5, r,
                         neutralLength(400, 2) * 600 / std::cos(degToRad(e)), neutralLength(400, 2), 12});
    }
    {
        // The upper end square to the axis: the top edge is straight.
        TesmarBuilder r = baseRecord();
        r.Params_CylindricalPipes_Type5 = {0, 15, 10, 400, 600, 0, 75, 0, 12, 2, 0, 0};
        cases.push_back({"inclined axis, square top", Fragment_CylindricalPipes_Type5, r,
                         neutralLength(400, 2) * 600 / std::cos(degToRad(15)), neutralLength(400, 2), 12});
    }
    return cases;
}

}  // namespace

TEST(CylinderContour, EveryTypeIsOneClosedLoopOfTheUnrolledNeutralArea) {
    for (const AreaCase& c : cylinderCases()) {
        SCOPED_TRACE(c.what);
        Host host;
        auto doc = host.draw(c.builder, c.record);
        const hostsim::OutlineArea outline = outlineOf(doc);
        ASSERT_TRUE(outline.closed) << hostsim::toUtf8(outline.failure);
        EXPECT_EQ(outline.loops, 1);
        // The point curves follow the unrolled cut as cubic splines through 12 or 13 points a turn.
        EXPECT_NEAR(outline.area, c.area, c.area * 1e-4);
        for (const auto* item : itemsOf(doc)) {
            EXPECT_EQ(item->value("Style"), 1);
            if (item->kind == hostsim::ItemKind::PointCurve) {
                EXPECT_EQ(item->points.size(), 2u * (c.countPoints + 1));
            }
        }
    }
}

TEST(CylinderContour, SeamEdgesStandAtZeroAndTheNeutralCircumference) {
    for (const AreaCase& c : cylinderCases()) {
        SCOPED_TRACE(c.what);
        Host host;
        auto doc = host.draw(c.builder, c.record);
        double left = 1e9, right = -1e9;
        for (const auto* item : itemsOf(doc)) {
            if (item->kind == hostsim::ItemKind::Segment) {
                const double x1 = item->value("X1"), x2 = item->value("X2");
                left = std::min({left, x1, x2});
                right = std::max({right, x1, x2});
                // Seam edges are vertical: a segment either stands upright or lies along an end.
                if (std::abs(x1 - x2) > 1e-9) {
                    EXPECT_NEAR(item->value("Y1"), item->value("Y2"), 1e-9);
                }
            } else {
                auto points = pointsOf(*item);
                EXPECT_NEAR(points.front().y, points.back().y, 1e-9) << "the cut closes round the pipe";
            }
        }
        EXPECT_NEAR(left, 0, 1e-9);
        EXPECT_NEAR(right, c.L, 1e-9);
    }
}
