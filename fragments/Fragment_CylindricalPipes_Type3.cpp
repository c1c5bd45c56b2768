// Flat pattern of the pipe cut at both ends: the upper and the lower unrolled cut joined by the
// two seam edges.
#include "core/Refusal.h"
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_CylindricalPipes.h"
#include "geometry/Cylinder.h"

void Fragment_CylindricalPipes_Type3(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const auto pipe = geometry::completeBothEndsCut(record->Params_CylindricalPipes_Type3);
    if (!pipe) {
        tellNotBuildable();
        return;
    }
    contour::drawFlatContour(document, *record, geometry::developBothEndsCut(*pipe, record->GetK()).outline);
}
