// The flat outline cut from the DXF is the development the drawing shows: same area.
#include <gtest/gtest.h>

#include "drawings/Drawing_CylindricalPipes.h"
#include "fragments/Fragment_CylindricalPipes.h"
#include "fragments/support/contour_run.h"

using namespace contour_test;

TEST(ContourAgainstDrawing, CylinderOutlinesEncloseTheDrawnDevelopmentsArea) {
    struct Case {
        const char* what;
        Builder fragment;
        Builder drawing;
    } cases[] = {
        {"straight", Fragment_CylindricalPipes_Type1, Drawing_CylindricalPipes_Type1},
        {"one inclined end", Fragment_CylindricalPipes_Type2, Drawing_CylindricalPipes_Type2},
        {"both ends cut", Fragment_CylindricalPipes_Type3, Drawing_CylindricalPipes_Type3},
        {"inclined axis", Fragment_CylindricalPipes_Type5, Drawing_CylindricalPipes_Type5},
    };
    TesmarBuilder r = baseRecord();
    r.Sheet.Format = vtapi::vtFormatA3;
    r.Sheet.Multiplicity = 1;
    r.Params_CylindricalPipes_Type1 = {400, 800, 2};
    r.Params_CylindricalPipes_Type2 = {0, 30, 400, 500, 0, 45, 12, 2, 0, 0};
    r.Params_CylindricalPipes_Type3 = {15, 20, 400, 600, 90, 180, 13, 3, 0, 0};
    r.Params_CylindricalPipes_Type5 = {0, 25, 15, 400, 600, 0, 75, 30, 12, 2, 0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        const double outline = outlineOf(host.draw(c.fragment, r)).area;
        auto drawing = host.app.addDocument(vtapi::vtDocumentTypeDrawing);
        host.run(c.drawing, r, drawing);
        auto& d = dynamic_cast<hostsim::SimDrawingDocument&>(*drawing.get());
        ASSERT_FALSE(d.groups.empty());
        auto result = drawing->CreateObjectOfType(10141).query<vtapi::IAreaMassResult>();
        auto options = drawing->CreateObjectOfType(10143).query<vtapi::IAreaMassOptions>();
        vtapi::SmartPtr<vtapi::INamedGroup> group(d.groups.at(0).get());
        host.app.GetPlaneGeometry()->CalcAreaMass({group.query<vtapi::IVortanAPIObject>()}, result, options);
        EXPECT_NEAR(result->GetArea(), outline, outline * 1e-9);
    }
}
