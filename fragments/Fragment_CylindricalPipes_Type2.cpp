// Flat pattern of the pipe with one inclined end: the unrolled cut above a straight bottom edge,
// the seam edges at x = 0 and at the developed length.
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_CylindricalPipes.h"
#include "geometry/Cylinder.h"

void Fragment_CylindricalPipes_Type2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                     const geometry::InclinedEndPipe& pipe) {
    contour::drawFlatContour(document, record, pipe.development.outline);
}
