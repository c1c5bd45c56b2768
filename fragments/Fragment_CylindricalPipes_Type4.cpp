// Flat pattern of the pipe whose end is cut by two planes meeting at a ridge: the cut edge
// unrolled stretch by stretch from the seam, over a square bottom edge.
#include "core/Refusal.h"
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_CylindricalPipes.h"
#include "geometry/RidgeCut.h"

void Fragment_CylindricalPipes_Type4(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const auto pipe = geometry::completeRidgeCutPipe(record->Params_CylindricalPipes_Type4);
    if (!pipe) {
        tellNotBuildable();
        return;
    }
    contour::drawFlatContour(document, *record,
                             geometry::developRidgeCutPipe(*pipe, record->GetK()).development.outline);
}
