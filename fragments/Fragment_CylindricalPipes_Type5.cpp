// Flat pattern of the pipe with an inclined axis: the lower cut always unrolled, the upper one
// too unless its plane stands square to the axis, when the top edge is straight.
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_CylindricalPipes.h"
#include "geometry/Cylinder.h"

void Fragment_CylindricalPipes_Type5(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                     const geometry::InclinedAxisPipe& pipe) {
    contour::drawFlatContour(document, record, pipe.development.outline);
}
