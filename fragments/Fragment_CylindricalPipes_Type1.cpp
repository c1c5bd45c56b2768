// Flat pattern of the straight pipe: the rectangle of the developed neutral circumference by the height.
#include "core/Refusal.h"
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_CylindricalPipes.h"
#include "geometry/Cylinder.h"

void Fragment_CylindricalPipes_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const auto pipe = geometry::completeStraightPipe(record->Params_CylindricalPipes_Type1);
    if (!pipe) {
        tellNotBuildable();
        return;
    }
    contour::drawFlatContour(document, *record, geometry::developStraightPipe(*pipe, record->GetK()).outline);
}
