// Flat pattern of the rectangular duct: the strip from seam to seam, each corner on a cut end
// a point curve.
#include "core/Refusal.h"
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_ShapedPipes.h"
#include "geometry/ShapedSection.h"

void Fragment_ShapedPipes_Rect(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const auto section = geometry::completeRectSection(record->Params_ShapedPipes_Rect);
    const auto strip = section ? geometry::developRectStrip(*section, record->GetK()) : std::nullopt;
    if (!strip) {
        tellNotBuildable();
        return;
    }
    contour::drawFlatContour(document, *record, strip->outline);
}
