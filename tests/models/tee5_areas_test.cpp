// Tee 5's two frusta against their flat outlines: the neutral layer's area worked out from what each
// part builder recorded (the two sketched sections, the side the sheet is laid to, the neutral layer
// k·s from the sheet's inner face, the cutting planes as turned about their axes and the side each
// keeps) against the area the outline builder draws for the same component. The outline squares the
// sheet's ends and takes the joint to the neutral layer across the sheet, which leaves a few tenths of
// s over the mean radius between the two; a part whose outer surface is not the outline's (the sheet
// laid to the other side) is off by a whole s over the mean radius.
#include <gtest/gtest.h>

#include <cmath>

#include "models/Model_Tees.h"
#include "models/support/assembly_run.h"

namespace {

using namespace model_run;
using namespace assembly_run;

constexpr double kDeg = M_PI / 180;

// A plane turned by θ from the base plane about the line X = xh parallel to Y: its normal is
// (sin θ, 0, cos θ); a cut on side 0 keeps the points behind it, side 1 those in front.
struct KeptSide {
    double xh, theta;
    int side;
};

// A frustum sketched as two circles, Z = 0 and Z = length, the sheet laid out from them (side 1) or in
// (side 0), cut by the planes: per azimuth strip of the neutral cone, ½(ρ_low² − ρ_high²)·sin h,
// between what the cuts keep of the generatrix from Z = 0 to the far section.
double meanRadius(const Json& part) {
    const auto sketches = featuresOf(part, "sketch");
    return (arcRadius(sketches.at(0)) + arcRadius(sketches.at(1))) / 2;
}

double frustumArea(const Json& part, double s, double k) {
    const auto sketches = featuresOf(part, "sketch");
    const auto planes = featuresOf(part, "plane");
    const auto points = featuresOf(part, "constructionPoint");
    const double length = numberArg(planes.at(0), "SetDistance");
    const double r1 = arcRadius(sketches.at(0)), r2 = arcRadius(sketches.at(1));
    const double h = std::atan((r1 - r2) / length);
    const Json body = featuresOf(part, "sectionSheetBody").at(0);
    const double along = numberArg(body, "SetThicknessSide") == 1 ? k * s : -(1 - k) * s;
    const double rn = r1 + along / std::cos(h);  // the neutral cone's radius in Z = 0
    const double apex = rn / std::tan(h);
    const double xh = numberArg(points.at(0), "SetX");
    std::vector<KeptSide> cuts;
    const auto sides = cutSides(part);
    for (std::size_t i = 1; i < planes.size(); ++i)
        cuts.push_back({xh, numberArg(planes[i], "SetAngle") * kDeg, sides.at(i - 1)});

    const int steps = 20000;
    double area = 0;
    for (int i = 0; i < steps; ++i) {
        const double c = std::cos((i + 0.5) * 2 * M_PI / steps);
        double low = 0, high = length;
        for (const KeptSide& cut : cuts) {
            // The generatrix X = (rn − z·tan h)·c meets the plane (X − xh)·sin θ + z·cos θ = 0 at z.
            const double z = (cut.xh - rn * c) * std::sin(cut.theta) /
                             (std::cos(cut.theta) - std::tan(h) * c * std::sin(cut.theta));
            // Along the generatrix upwards the plane's value grows by cos θ − tan h·c·sin θ.
            const double rise = std::cos(cut.theta) - std::tan(h) * c * std::sin(cut.theta);
            const bool keepsAbove = (cut.side == 1) == (rise > 0);
            if (keepsAbove) low = std::max(low, z);
            else high = std::min(high, z);
        }
        if (low >= high) continue;
        const double rhoLow = (apex - low) / std::cos(h), rhoHigh = (apex - high) / std::cos(h);
        area += 0.5 * (rhoLow * rhoLow - rhoHigh * rhoHigh) * std::sin(h) * (2 * M_PI / steps);
    }
    return area;
}

// The branch leaning 45° on a trunk from 500 to 300 (the outline's own worked sizes), by either
// method, a thin and a thick sheet at another lean.
TEST(Tee5Areas, TrunkAndBranchHaveTheirOutlinesArea) {
    struct Case {
        int method;
        double Ar, Lp, L, H, s;
    } cases[] = {{0, 45, 500, 0, 0, 3}, {1, 0, 0, 350, 360, 3}, {0, 40, 520, 0, 0, 0.5}, {0, 40, 520, 0, 0, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        SCOPED_TRACE(c.s);
        Host host;
        TesmarBuilder r = baseRecord();
        auto& t = r.Params_Tee_Type5;
        t.idxSposobBuild = c.method;
        t.Ar = c.Ar, t.Lp = c.Lp, t.L = c.L, t.H = c.H;
        t.D = 500, t.dtr = 300, t.dp = 200, t.Ltr = 600, t.s = c.s;
        t.Marking = L"ТСМ.255", t.Obozn = L"TSM.255", t.Name = L"Troynik";
        t.Trunk = fine(0, L"Stvol");
        t.Branch = fine(0, L"Vetv");
        const std::vector<double> outlines = outlineAreas(host, r, 255);
        ASSERT_EQ(outlines.size(), 2u);
        const assembly_run::Built trunk = assembly_run::buildComponent(host, Model_Tees_Type5_Trunk, r);
        const assembly_run::Built branch = assembly_run::buildComponent(host, Model_Tees_Type5_Branch, r);
        ASSERT_FALSE(trunk.path.empty());
        ASSERT_FALSE(branch.path.empty());
        EXPECT_NEAR(frustumArea(trunk.content, t.s, r.K) / outlines[0], 1, 0.5 * t.s / meanRadius(trunk.content))
            << "trunk";
        EXPECT_NEAR(frustumArea(branch.content, t.s, r.K) / outlines[1], 1, 0.5 * t.s / meanRadius(branch.content))
            << "branch";
    }
}

}  // namespace
