// The reducing elbow's panel and its sector parts side by side: row i of the grid the panel shows
// (d, D, A1, A2) against what sector i's part recorded (its outer sections, length and joint planes),
// each end's diameter worked out where its joint meets the inner generatrix, to the panel's 0.01.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/sim_application.h"
#include "models/Model_Taps.h"
#include "models/support/assembly_run.h"
#include "panel/sim_controls.h"
#include "panel/sim_panel.h"
#include "panels/Tap_4.h"
#include "text.h"
#include "common/evaluated_call.h"

namespace {

using namespace model_run;
using namespace assembly_run;

constexpr int kGrid = 325;

// A stand-in that keeps the panel it made, so its grid can be read after OK.
class KeepingApp : public hostsim::SimApplication {
public:
    using SimApplication::SimApplication;
    vtapi::SmartPtr<vtapi::IPropertyPanel> CreatePropertyPanel() override {
        panel = SimApplication::CreatePropertyPanel();
        return panel;
    }
    vtapi::SmartPtr<vtapi::IPropertyPanel> panel;
};

hostsim::SimGrid* gridOf(KeepingApp& app) {
    for (const auto& placed : hostsim::implOf<hostsim::SimPanel>(app.panel)->allControls())
        if (placed.control->id() == kGrid) return dynamic_cast<hostsim::SimGrid*>(placed.control);
    return nullptr;
}

// Sector i's ends from its journal: the hinges on the outer generatrix at X = −W/2, the large-end
// joint turned 180 − c1 from the base, the small-end joint c2 from the plane at Hc.
struct SectorEnds {
    double ds, Ds, c2, c1;
};

SectorEnds endsOf(const Json& part) {
    const auto planes = featuresOf(part, "plane");
    const auto hinges = featuresOf(part, "constructionPoint");
    const double Hc = numberArg(planes.at(0), "SetDistance");
    const double c1 = 180 - numberArg(planes.at(1), "SetAngle"), c2 = numberArg(planes.at(2), "SetAngle");
    const double W1 = -2 * numberArg(hinges.at(0), "SetX"), W2 = -2 * numberArg(hinges.at(2), "SetX");
    const double th = (W1 - W2) / (2 * Hc);  // tangent of the cone's half angle
    const double t1 = std::tan(c1 * M_PI / 180), t2 = std::tan(c2 * M_PI / 180);
    // The large-end joint rises from the outer hinge, z = (x + W1/2)·tan c1, to the inner generatrix
    // x = W1/2 − z·tan h; the small-end joint falls from its hinge at Hc the same way.
    const double up = W1 * t1 / (1 + th * t1), down = W2 * t2 / (1 - th * t2);
    return {W2 + 2 * down * th, W1 - 2 * up * th, c2, c1};
}

TEST(ReducingElbowGrid, EachRowIsWhatItsSectorsPartRecorded) {
    for (int N : {1, 3, 5}) {
        SCOPED_TRACE(N);
        Host host;
        auto app = hostsim::makeObject<KeepingApp>();
        app->session().outDir = host.folder / "panel";
        app->session().actions = {{hostsim::SessionAction::Kind::Set, L"305", L"1100"},
                                  {hostsim::SessionAction::Kind::Set, L"314", std::to_wstring(N)},
                                  {hostsim::SessionAction::Kind::Set, L"301", L"Сектор конический поз.3"}};
        app->addDocument(vtapi::vtDocumentTypeAssembly);
        TesmarBuilder record(false);
        vortanAppl = app.get();
        {
            Tap_4 panel(false, 274, &record);
            panel.CreatePropertyPanel();
        }
        vortanAppl = &host.app;
        ASSERT_EQ(record.GetPropertyPanelResult(), PPR_OK) << hostsim::toUtf8(app->outcome().errorText);
        hostsim::SimGrid* grid = gridOf(*app);
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->GetRowCount(), N + 1);
        for (int i = 1; i <= N; ++i) {
            SCOPED_TRACE(i);
            auto doc = host.app.addDocument(vtapi::vtDocumentTypePart);
            Document document = asDocument(doc);
            ASSERT_FALSE(testhost::evaluated<Model_Taps_Type4_Sector>(document, &record, i).empty());
            const SectorEnds ends = endsOf(contentOf(doc));
            const double shown[] = {std::stod(hostsim::toUtf8(grid->GetCellText(i, 3))),
                                    std::stod(hostsim::toUtf8(grid->GetCellText(i, 4))),
                                    std::stod(hostsim::toUtf8(grid->GetCellText(i, 5))),
                                    std::stod(hostsim::toUtf8(grid->GetCellText(i, 6)))};
            EXPECT_NEAR(shown[0], ends.ds, 0.01) << "d";
            EXPECT_NEAR(shown[1], ends.Ds, 0.01) << "D";
            EXPECT_NEAR(shown[2], ends.c2, 0.01) << "A1";
            EXPECT_NEAR(shown[3], ends.c1, 0.01) << "A2";
        }
    }
}

}  // namespace
