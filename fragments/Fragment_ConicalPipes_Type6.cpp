// Flat pattern of the right cone frustum with an inclined axis: the sector of the right cone, each
// end the curve along which its plane cuts the generators.
#include "core/Refusal.h"
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_ConicalPipes.h"
#include "geometry/Cone.h"

void Fragment_ConicalPipes_Type6(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const auto cone = geometry::completeInclinedCone(record->Params_ConicalPipes_Type6);
    const auto pattern = cone ? geometry::developInclinedCone(*cone, record->GetK()) : std::nullopt;
    if (!pattern) {
        tellNotBuildable();
        return;
    }
    contour::drawFlatContour(document, *record, pattern->development.outline);
}
