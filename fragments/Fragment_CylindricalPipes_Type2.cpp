// Flat pattern of the pipe with one inclined end: the unrolled cut above a straight bottom edge,
// the seam edges at x = 0 and at the developed length.
#include "core/Refusal.h"
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_CylindricalPipes.h"
#include "geometry/Cylinder.h"

void Fragment_CylindricalPipes_Type2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const auto pipe = geometry::completeInclinedEnd(record->Params_CylindricalPipes_Type2);
    if (!pipe) {
        tellNotBuildable();
        return;
    }
    contour::drawFlatContour(document, *record, geometry::developInclinedEnd(*pipe, record->GetK()).outline);
}
