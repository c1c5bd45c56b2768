// Flat pattern of the cone frustum whose narrow end is cut by two planes meeting at a ridge: the
// cut edge unrolled stretch by stretch from the seam, over the developed large end.
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_ConicalPipes.h"
#include "geometry/RidgeCut.h"

void Fragment_ConicalPipes_Type4(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                 const geometry::RidgeCutConePipe& pipe) {
    contour::drawFlatContour(document, record, pipe.pattern.development.outline);
}
