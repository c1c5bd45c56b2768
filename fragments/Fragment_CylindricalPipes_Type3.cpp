// Flat pattern of the pipe cut at both ends: the upper and the lower unrolled cut joined by the
// two seam edges.
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_CylindricalPipes.h"
#include "geometry/Cylinder.h"

void Fragment_CylindricalPipes_Type3(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                     const geometry::BothEndsCutPipe& pipe) {
    contour::drawFlatContour(document, record, pipe.development.outline);
}
