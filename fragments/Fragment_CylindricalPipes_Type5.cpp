// Flat pattern of the pipe with an inclined axis: the lower cut always unrolled, the upper one
// too unless its plane stands square to the axis, when the top edge is straight.
#include "core/Refusal.h"
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_CylindricalPipes.h"
#include "geometry/Cylinder.h"

void Fragment_CylindricalPipes_Type5(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const auto pipe = geometry::completeInclinedPipe(record->Params_CylindricalPipes_Type5);
    if (!pipe) {
        tellNotBuildable();
        return;
    }
    contour::drawFlatContour(document, *record, geometry::developInclinedPipe(*pipe, record->GetK()).outline);
}
