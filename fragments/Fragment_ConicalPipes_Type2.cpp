// Flat pattern of the cone frustum: the ring sector between the developed large and small ends.
#include "core/Refusal.h"
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_ConicalPipes.h"
#include "geometry/Cone.h"

void Fragment_ConicalPipes_Type2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const auto frustum = geometry::completeFrustum(record->Params_ConicalPipes_Type2);
    const auto pattern = frustum ? geometry::developFrustum(*frustum, record->GetK()) : std::nullopt;
    if (!pattern) {
        tellNotBuildable();
        return;
    }
    contour::drawFlatContour(document, *record, pattern->development.outline);
}
