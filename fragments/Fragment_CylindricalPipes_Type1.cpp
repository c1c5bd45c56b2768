// Flat pattern of the straight pipe: the rectangle of the developed neutral circumference by the height.
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_CylindricalPipes.h"
#include "geometry/Cylinder.h"

void Fragment_CylindricalPipes_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                     const geometry::StraightPipe& pipe) {
    contour::drawFlatContour(document, record, pipe.development.outline);
}
