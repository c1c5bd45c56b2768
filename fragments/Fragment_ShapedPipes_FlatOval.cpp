// Flat pattern of the flat-oval duct: the strip from seam to seam, each half-round on a cut end
// a point curve.
#include "core/Refusal.h"
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_ShapedPipes.h"
#include "geometry/ShapedSection.h"

void Fragment_ShapedPipes_FlatOval(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const auto section = geometry::completeFlatOvalSection(record->Params_ShapedPipes_FlatOval);
    const auto strip = section ? geometry::developFlatOvalStrip(*section, record->GetK()) : std::nullopt;
    if (!strip) {
        tellNotBuildable();
        return;
    }
    contour::drawFlatContour(document, *record, strip->outline);
}
