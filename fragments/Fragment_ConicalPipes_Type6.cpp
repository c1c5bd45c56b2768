// Flat pattern of the right cone frustum with an inclined axis: the sector of the right cone, each
// end the curve along which its plane cuts the generators.
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_ConicalPipes.h"
#include "geometry/Cone.h"

void Fragment_ConicalPipes_Type6(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                 const geometry::InclinedConePipe& pipe) {
    contour::drawFlatContour(document, record, pipe.pattern.development.outline);
}
