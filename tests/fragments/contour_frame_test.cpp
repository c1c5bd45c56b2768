// The flat-contour frame: a component saves under its own designation and name, and an outline
// that is empty or holds a coordinate that is not a number is refused, with nothing saved.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fragments/ContourFrame.h"
#include "fragments/support/contour_run.h"

using namespace contour_test;

namespace {

// A 100 x 50 rectangle, or the same with one corner not a number.
geometry::Outline rectangle(double corner = 50) {
    using geometry::segment;
    return {segment({0, 0}, {100, 0}), segment({100, 0}, {100, corner}), segment({100, corner}, {0, 50}),
            segment({0, 50}, {0, 0})};
}

}  // namespace

TEST(ContourFrame, ComponentIsSavedUnderItsOwnDesignationAndName) {
    Host host;
    auto doc = host.app.addDocument(vtapi::vtDocumentTypeFragment);
    vtapi::SmartPtr<vtapi::IVortanDocument> document(static_cast<vtapi::IVortanDocument*>(doc.get()));
    contour::drawFlatContour(document, rectangle(), L"TSM.02.003", L"Сектор 3");
    EXPECT_EQ(itemsOf(doc).size(), 4u);
    const auto& dialogs = host.app.saveDialogs();
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].proposedName, L"Сектор 3 _ TSM.02.003.zfg");
    EXPECT_EQ(dialogs[1].proposedName, L"Сектор 3 _ TSM.02.003.dxf");
    EXPECT_TRUE(host.app.messages().empty());
}

TEST(ContourFrame, EmptyOrNotANumberOutlineIsRefusedAndNothingSaved) {
    const struct {
        const char* what;
        geometry::Outline outline;
    } cases[] = {
        {"nothing to draw", {}},
        {"a corner not a number", rectangle(std::numeric_limits<double>::quiet_NaN())},
        {"a corner at infinity", rectangle(std::numeric_limits<double>::infinity())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        auto doc = host.app.addDocument(vtapi::vtDocumentTypeFragment);
        vtapi::SmartPtr<vtapi::IVortanDocument> document(static_cast<vtapi::IVortanDocument*>(doc.get()));
        contour::drawFlatContour(document, c.outline, L"TSM.01", L"Razvertka");
        expectRefused(host, doc);
    }
}
