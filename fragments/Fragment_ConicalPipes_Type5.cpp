// Flat pattern of the oblique cone frustum, laid out about the apex: the true length of every
// generator, turned from the seam by the angle the surface itself develops to.
#include "core/Refusal.h"
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_ConicalPipes.h"
#include "geometry/Cone.h"

void Fragment_ConicalPipes_Type5(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const auto cone = geometry::completeObliqueCone(record->Params_ConicalPipes_Type5);
    const auto pattern = cone ? geometry::developObliqueCone(*cone, record->GetK()) : std::nullopt;
    if (!pattern) {
        tellNotBuildable();
        return;
    }
    contour::drawFlatContour(document, *record, pattern->development.outline);
}
