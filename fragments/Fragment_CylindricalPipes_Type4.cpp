// Flat pattern of the pipe whose end is cut by two planes meeting at a ridge: the cut edge
// unrolled stretch by stretch from the seam, over a square bottom edge.
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_CylindricalPipes.h"
#include "geometry/RidgeCut.h"

void Fragment_CylindricalPipes_Type4(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                     const geometry::RidgeCutPipe& pipe) {
    contour::drawFlatContour(document, record, pipe.development.development.outline);
}
