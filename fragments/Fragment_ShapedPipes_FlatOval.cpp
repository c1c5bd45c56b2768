// Flat pattern of the flat-oval duct: the strip from seam to seam, each half-round on a cut end
// a point curve.
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_ShapedPipes.h"
#include "geometry/ShapedSection.h"

void Fragment_ShapedPipes_FlatOval(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                   const geometry::FlatOvalDuct& duct) {
    contour::drawFlatContour(document, record, duct.strip.outline);
}
