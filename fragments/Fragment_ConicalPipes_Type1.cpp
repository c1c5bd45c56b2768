// Flat pattern of the whole cone: the sector between the base circle and the apex, closed by an
// inner arc where the neutral layer meets the apex.
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_ConicalPipes.h"
#include "geometry/Cone.h"

void Fragment_ConicalPipes_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                 const geometry::WholeConePipe& pipe) {
    contour::drawFlatContour(document, record, pipe.pattern.development.outline);
}
