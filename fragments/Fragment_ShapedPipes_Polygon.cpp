// Flat pattern of the polygonal duct: the strip from seam to seam, each corner on a cut end
// a point curve.
#include "core/Refusal.h"
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_ShapedPipes.h"
#include "geometry/ShapedSection.h"

void Fragment_ShapedPipes_Polygon(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const auto section = geometry::completePolygonSection(record->Params_ShapedPipes_Polygon);
    const auto strip = section ? geometry::developPolygonStrip(*section, record->GetK()) : std::nullopt;
    if (!strip) {
        tellNotBuildable();
        return;
    }
    contour::drawFlatContour(document, *record, strip->outline);
}
