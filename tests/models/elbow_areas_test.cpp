// Each elbow part against its flat outline: the neutral layer's area worked out from what the part
// builder recorded (the sketched bore, the sheet grown outward by s, the neutral layer k·s out, the
// mitres as hinged and turned) equals the area the outline builder draws for the same component.
// It holds only when the part's outer size is the one the outline assumes.
#include <gtest/gtest.h>

#include <cmath>

#include "models/Model_Taps.h"
#include "models/support/assembly_run.h"
#include "common/evaluated_call.h"

namespace {

using testhost::evaluated;

using namespace model_run;
using namespace assembly_run;

// A round piece: the neutral circle times the mean height, which a plane cut keeps on the axis.
double roundPieceArea(const Json& part, double s, double k) {
    const double rn = arcRadius(featuresOf(part, "sketch").at(0)) + k * s;
    const double length = numberArg(featuresOf(part, "sheetBody").at(0), "SetDepth", 1);
    const auto hinges = featuresOf(part, "constructionPoint");
    double low = 0, high = length;
    int hinge = 0;
    for (const Json& p : featuresOf(part, "plane")) {
        if (p["type"] != 15) continue;
        const Json& first = hinges.at(static_cast<std::size_t>(2 * hinge++));
        const double x = numberArg(first, "SetX"), z = numberArg(first, "SetZ");
        const double angle = numberArg(p, "SetAngle") * M_PI / 180;
        // A near mitre rises from its hinge, a far one falls; either way read at X = 0.
        if (z == 0) low = -x * std::tan(M_PI - angle);
        else high = z + x * std::tan(angle);
    }
    return 2 * M_PI * rn * (high - low);
}

// A conical sector: its neutral surface between the two joint planes, summed as the developed
// sector's strips, ½(ρ_large² − ρ_small²)·sin h per unit of azimuth.
double conicalSectorArea(const Json& part, double s, double k) {
    const auto planes = featuresOf(part, "plane");
    const auto hinges = featuresOf(part, "constructionPoint");
    const double Hc = numberArg(planes[0], "SetDistance");
    const double W1 = -2 * numberArg(hinges[0], "SetX"), W2 = -2 * numberArg(hinges[2], "SetX");
    const double h = std::atan((W1 - W2) / (2 * Hc));
    const double c1 = (180 - numberArg(planes[1], "SetAngle")) * M_PI / 180;
    const double c2 = numberArg(planes[2], "SetAngle") * M_PI / 180;
    const double inner = arcRadius(featuresOf(part, "sketch").at(0));
    const double r0 = inner + k * s / std::cos(h);  // the neutral surface's radius in Z = 0
    const double apex = r0 / std::tan(h);
    const int steps = 20000;
    double area = 0;
    for (int i = 0; i < steps; ++i) {
        const double cp = std::cos((i + 0.5) * 2 * M_PI / steps);
        const double zLarge = (r0 * cp + W1 / 2) * std::tan(c1) / (1 + std::tan(h) * cp * std::tan(c1));
        const double zSmall = (Hc - (r0 * cp + W2 / 2) * std::tan(c2)) / (1 - std::tan(h) * cp * std::tan(c2));
        const double rhoL = (apex - zLarge) / std::cos(h), rhoS = (apex - zSmall) / std::cos(h);
        area += 0.5 * (rhoL * rhoL - rhoS * rhoS) * std::sin(h) * (2 * M_PI / steps);
    }
    return area;
}

TEST(ElbowAreas, EveryRoundPieceAndConicalSectorHasItsOutlinesArea) {
    Host host;
    TesmarBuilder r1 = baseRecord();
    r1.Params_Taps_Type1 = {90.0, 100.0, 150.0, 50.0, 40.0, 2, L"ТСМ.271", L"TSM.271", L"Otvod", 2.0,
                            fine(0, L"P1"), fine(90, L"P2"), fine(180, L"S")};
    const std::vector<double> outlines1 = outlineAreas(host, r1, 271);
    ASSERT_EQ(outlines1.size(), 3u);
    const assembly_run::ComponentFn pieces[] = {evaluated<Model_Taps_Type1_HalfSector_1>, evaluated<Model_Taps_Type1_HalfSector_2>, evaluated<Model_Taps_Type1_Sector>};
    for (int i = 0; i < 3; ++i) {
        const Built part = buildComponent(host, pieces[i], r1);
        EXPECT_NEAR(roundPieceArea(part.content, 2, r1.K) / outlines1[i], 1, 1e-6) << "271 piece " << i;
    }

    TesmarBuilder r4 = baseRecord();
    auto& k = r4.Params_Taps_Type4;
    k.C = 90;
    k.d = 100;
    k.D = 200;
    k.R = 300;
    k.l1 = 30;
    k.l4 = 50;
    k.CountSectors = 3;
    k.s = 2;
    k.Half_Sector_1 = fine(0, L"P1");
    k.Half_Sector_2 = fine(0, L"P2");
    k.Sector.CountPoints = 720;
    for (int i = 1; i <= 3; ++i) {
        k.Sector.Markings.push_back(L"S");
        k.Sector.Obozns.push_back(L"S" + std::to_wstring(i));
        k.Sector.Names.push_back(L"S");
    }
    const std::vector<double> outlines4 = outlineAreas(host, r4, 274);
    ASSERT_EQ(outlines4.size(), 5u);
    EXPECT_NEAR(roundPieceArea(buildComponent(host, evaluated<Model_Taps_Type4_HalfSector_1>, r4).content, 2, r4.K) / outlines4[0],
                1, 1e-6);
    EXPECT_NEAR(roundPieceArea(buildComponent(host, evaluated<Model_Taps_Type4_HalfSector_2>, r4).content, 2, r4.K) / outlines4[1],
                1, 1e-6);
    for (int i = 1; i <= 3; ++i) {
        auto doc = host.app.addDocument(vtapi::vtDocumentTypePart);
        Document document = asDocument(doc);
        ASSERT_FALSE(evaluated<Model_Taps_Type4_Sector>(document, &r4, i).empty());
        EXPECT_NEAR(conicalSectorArea(contentOf(doc), 2, r4.K) / outlines4[static_cast<std::size_t>(i + 1)], 1, 1e-6)
            << "sector " << i;
    }
}

}  // namespace
