// Flat pattern of the oblique cone frustum, laid out about the apex: the true length of every
// generator, turned from the seam by the angle the surface itself develops to.
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_ConicalPipes.h"
#include "geometry/Cone.h"

void Fragment_ConicalPipes_Type5(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                 const geometry::ObliqueConePipe& pipe) {
    contour::drawFlatContour(document, record, pipe.pattern.development.outline);
}
