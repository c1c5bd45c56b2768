// Saving a flat outline: the fragment through its dialog or in place, the DXF through the host's
// converter, of the document drawn, read back by ezdxf as one clean closed loop.
#include <gtest/gtest.h>

#include <cmath>

#include "fragments/FragmentSaving.h"
#include "fragments/Fragment_ConicalPipes.h"
#include "fragments/Fragment_CylindricalPipes.h"
#include "fragments/Fragment_TransitionalPipes.h"
#include "fragments/support/contour_run.h"
#include "text.h"

using namespace contour_test;
namespace fs = std::filesystem;

namespace {

// The plainest outline there is: a rectangle of pi * (400 - 2) by 800 with no curves, so its area
// is known exactly.
TesmarBuilder straightPipe() {
    TesmarBuilder r = baseRecord();
    r.Params_CylindricalPipes_Type1 = {400, 800, 2};
    return r;
}

}  // namespace

// One drawing run asks twice, first for the fragment and then for the DXF. The count is asserted
// before the dialogs are indexed, since the checks below read entries 0 and 1.
TEST(FragmentSaving, NewFragmentThenItsDxfEachThroughTheirDialog) {
    Host host;
    auto doc = host.draw(Fragment_CylindricalPipes_Type1, straightPipe());
    const auto& dialogs = host.app.saveDialogs();
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].pattern, L"*.zfg");
    EXPECT_EQ(dialogs[0].filter, L"ВОРТАН-Фрагменты (*.zfg)|*.zfg|");
    EXPECT_EQ(dialogs[0].proposedName, L"Razvertka _ TSM.01.zfg");
    EXPECT_EQ(dialogs[0].mode, 0);
    EXPECT_EQ(dialogs[1].pattern, L"*.dxf");
    EXPECT_EQ(dialogs[1].filter, L"AutoCAD DXF (*.dxf)|*.dxf|");
    EXPECT_EQ(dialogs[1].proposedName, L"Razvertka _ TSM.01.dxf");
    EXPECT_EQ(dialogs[1].mode, 1);
    // The converter is asked for once, by its path under the host's own folder.
    ASSERT_EQ(host.app.converterRequests().size(), 1u);
    EXPECT_EQ(host.app.converterRequests()[0], host.app.settings().hostFolder.wstring() + L"/ImpExp/libdwgdxfExp.zlb");
    EXPECT_TRUE(fs::exists(dialogs[0].answer));
    EXPECT_TRUE(fs::exists(dialogs[1].answer));
    // The document keeps the path of the first dialog; writing the DXF must not rename it.
    EXPECT_EQ(doc->GetPathName(), dialogs[0].answer);
}

TEST(FragmentSaving, WhatIsSavedWhenTheUserOrTheHostSaysNo) {
    // Each case states which dialog is refused and what must still come out, since the two savings
    // do not depend on each other: cancelling the first leaves the document without a path, yet
    // the DXF is written.
    struct Case {
        const char* what;
        bool converter;
        int cancelDialog;     // 1-based, 0 none
        bool fragmentSaved;
        int dialogs;
        bool dxfWritten;
    } cases[] = {
        {"fragment dialog cancelled: the DXF is still asked for", true, 1, false, 2, true},
        {"DXF dialog cancelled", true, 2, true, 2, false},
        {"no converter: passed over without a dialog", false, 0, true, 1, false},
    };
    // A new host for each case, so that dialog counts and the cancelled dialog do not carry over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host host(c.converter);
        // Set before drawing, because the dialogs come up during the draw call.
        host.app.session().cancelSaveDialog = c.cancelDialog;
        auto doc = host.draw(Fragment_CylindricalPipes_Type1, straightPipe());
        // A path on the document is the sign that the fragment was saved.
        EXPECT_EQ(!doc->GetPathName().empty(), c.fragmentSaved);
        EXPECT_EQ(host.app.saveDialogsShown(), c.dialogs);
        // Saying no is the user's choice and a missing converter is passed over, so neither may
        // bring up a message.
        EXPECT_TRUE(host.app.messages().empty());
        // Stays false unless a DXF dialog was shown, was not cancelled, and its file is on disk.
        bool dxf = false;
        for (const auto& dialog : host.app.saveDialogs())
            dxf = dxf || (dialog.pattern == L"*.dxf" && !dialog.cancelled && fs::exists(dialog.answer));
        EXPECT_EQ(dxf, c.dxfWritten);
    }
}

// The first run shows two dialogs. The second finds a path on the document, so it shows one more,
// for the DXF alone: three in all, the last at index 2.
TEST(FragmentSaving, FragmentWithItsFileIsSavedInPlaceAndItsDxfAskedAgain) {
    Host host;
    auto doc = host.draw(Fragment_CylindricalPipes_Type1, straightPipe());
    const std::wstring path = doc->GetPathName();
    host.run(Fragment_CylindricalPipes_Type1, straightPipe(), doc);
    ASSERT_EQ(host.app.saveDialogsShown(), 3);
    EXPECT_EQ(host.app.saveDialogs()[2].pattern, L"*.dxf");
    EXPECT_EQ(doc->GetPathName(), path);
}

// The fragment to draw in is added first and an empty one after it. An export of the active
// document would write the empty one, and the loop count and area would both fail.
TEST(FragmentSaving, DxfIsOfTheFragmentGivenEvenWhenAnotherDocumentIsActive) {
    if (!haveEzdxf()) GTEST_SKIP() << "ezdxf is not installed for /usr/bin/python3";
    Host host;
    auto fragment = host.app.addDocument(vtapi::vtDocumentTypeFragment);
    host.app.addDocument(vtapi::vtDocumentTypeFragment);  // another window took the focus
    host.run(Fragment_CylindricalPipes_Type1, straightPipe(), fragment);
    ASSERT_EQ(host.app.saveDialogsShown(), 2);
    const DxfReading dxf = readDxf(host.app.saveDialogs()[1].answer);
    ASSERT_TRUE(dxf.read) << dxf.line;
    EXPECT_EQ(dxf.loops, 1) << dxf.line;
    // pi * 398 is about 1250.35, so the area is about 1000283. With straight lines only there is
    // no curve error to allow for, and the tolerance is a millionth.
    const double L = M_PI * (400 - 2);
    EXPECT_NEAR(dxf.area, L * 800, 1e-6 * L * 800) << dxf.line;
}

TEST(FragmentSaving, EveryOutlineReadsBackFromItsDxfAsOneCleanLoop) {
    if (!haveEzdxf()) GTEST_SKIP() << "ezdxf is not installed for /usr/bin/python3";
    // The record is held by value, so a case is unaffected by later changes to the record it was
    // made from.
    struct Case {
        const char* what;
        Builder builder;
        TesmarBuilder record;
    };
    std::vector<Case> cases;
    // One record is filled for the first twelve cases and copied into each. Counts of 12 and 13
    // are mixed, so even and odd divisions both go through the converter.
    TesmarBuilder r = baseRecord();
    r.Params_CylindricalPipes_Type1 = {400, 800, 2};
    r.Params_CylindricalPipes_Type2 = {0, 30, 400, 500, 0, 45, 12, 2, 0, 0};
    r.Params_CylindricalPipes_Type3 = {15, 20, 400, 600, 90, 180, 13, 3, 0, 0};
    r.Params_CylindricalPipes_Type4 = {0, 30, 20, 400, 500, 0, 0, 45, 13, 2, 0, 12};
    r.Params_CylindricalPipes_Type5 = {0, 15, 15, 400, 600, 0, 75, 30, 12, 2, 0, 0};
    r.Params_ConicalPipes_Type1 = {0, 600, 400, 0, 2};
    r.Params_ConicalPipes_Type2 = {0, 300, 600, 400, 0, 2};
    r.Params_ConicalPipes_Type3 = {0, 40, 600, 200, 300, 0, 70, 13, 2, 0, 0};
    r.Params_ConicalPipes_Type4 = {0, 30, 0, 0, 600, 40, 300, 0, 0, 45, 13, 2, 0, 0};
    r.Params_ConicalPipes_Type5 = {0, 300, 600, 400, 120, 0, 30, 12, 2, 0, 0};
    r.Params_ConicalPipes_Type6 = {1, 0, 10, 300, 600, 100, 400, 70, 12, 2, 0, 0};
    r.Params_TransitionalPipes_Type1 = {400, 300, 200, 300, 30, 20, 6, 2, false, 0, false};
    cases = {{"cylinder 1", Fragment_CylindricalPipes_Type1, r}, {"cylinder 2", Fragment_CylindricalPipes_Type2, r},
             {"cylinder 3", Fragment_CylindricalPipes_Type3, r}, {"cylinder 4", Fragment_CylindricalPipes_Type4, r},
             {"cylinder 5", Fragment_CylindricalPipes_Type5, r}, {"cone 1", Fragment_ConicalPipes_Type1, r},
             {"cone 2", Fragment_ConicalPipes_Type2, r},         {"cone 3", Fragment_ConicalPipes_Type3, r},
             {"cone 4", Fragment_ConicalPipes_Type4, r},         {"cone 5", Fragment_ConicalPipes_Type5, r},
             {"cone 6", Fragment_ConicalPipes_Type6, r},         {"transition 221", Fragment_TransitionalPipes_Type1, r}};
    // Both transitions take their values from the same member, so the second needs a record of its
    // own with that member replaced.
    TesmarBuilder wide = r;
    wide.Params_TransitionalPipes_Type1 = {300, 200, 260, 300, 0, 0, 6, 2, false, 0, false};
    cases.push_back({"transition 223", Fragment_TransitionalPipes_Type12, wide});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        auto doc = host.draw(c.builder, c.record);
        const hostsim::OutlineArea outline = outlineOf(doc);
        // Two dialogs must have been shown before index 1 can be taken as the DXF's.
        ASSERT_EQ(host.app.saveDialogsShown(), 2);
        const DxfReading dxf = readDxf(host.app.saveDialogs()[1].answer);
        ASSERT_TRUE(dxf.read) << dxf.line;
        // Besides the area, the entities must join end to end, pass without errors and form a
        // single loop; an area alone could agree by chance.
        EXPECT_TRUE(dxf.chained) << dxf.line;
        EXPECT_EQ(dxf.errors, 0) << dxf.line;
        EXPECT_EQ(dxf.loops, 1) << dxf.line;
        EXPECT_NEAR(dxf.area, outline.area, outline.area * 1e-6) << dxf.line;
    }
}
