// Flat pattern of the rectangular duct: the strip from seam to seam, each corner on a cut end
// a point curve.
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_ShapedPipes.h"
#include "geometry/ShapedSection.h"

void Fragment_ShapedPipes_Rect(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                               const geometry::RectDuct& duct) {
    contour::drawFlatContour(document, record, duct.strip.outline);
}
