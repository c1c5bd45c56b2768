// Flat pattern of the whole cone: the sector between the base circle and the apex, closed by an
// inner arc where the neutral layer meets the apex.
#include "core/Refusal.h"
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_ConicalPipes.h"
#include "geometry/Cone.h"

void Fragment_ConicalPipes_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const auto cone = geometry::completeWholeCone(record->Params_ConicalPipes_Type1);
    const auto pattern = cone ? geometry::developWholeCone(*cone, record->GetK()) : std::nullopt;
    if (!pattern) {
        tellNotBuildable();
        return;
    }
    contour::drawFlatContour(document, *record, pattern->development.outline);
}
