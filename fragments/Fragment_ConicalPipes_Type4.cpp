// Flat pattern of the cone frustum whose narrow end is cut by two planes meeting at a ridge: the
// cut edge unrolled stretch by stretch from the seam, over the developed large end.
#include "core/Refusal.h"
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_ConicalPipes.h"
#include "geometry/RidgeCut.h"

void Fragment_ConicalPipes_Type4(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const auto cone = geometry::completeRidgeCutCone(record->Params_ConicalPipes_Type4);
    if (!cone) {
        tellNotBuildable();
        return;
    }
    contour::drawFlatContour(document, *record,
                             geometry::developRidgeCutCone(*cone, record->GetK()).development.outline);
}
