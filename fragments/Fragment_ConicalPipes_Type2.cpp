// Flat pattern of the cone frustum: the ring sector between the developed large and small ends.
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_ConicalPipes.h"
#include "geometry/Cone.h"

void Fragment_ConicalPipes_Type2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                 const geometry::FrustumPipe& pipe) {
    contour::drawFlatContour(document, record, pipe.pattern.development.outline);
}
