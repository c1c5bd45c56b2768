// Flat pattern of the cone with its upper end cut by an inclined plane: the unrolled cut over the
// developed base arc.
#include "core/Refusal.h"
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_ConicalPipes.h"
#include "geometry/Cone.h"

void Fragment_ConicalPipes_Type3(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const auto cone = geometry::completePlaneCutCone(record->Params_ConicalPipes_Type3);
    const auto pattern = cone ? geometry::developPlaneCutCone(*cone, record->GetK()) : std::nullopt;
    if (!pattern) {
        tellNotBuildable();
        return;
    }
    contour::drawFlatContour(document, *record, pattern->development.outline);
}
