// Flat pattern of the round-to-rectangle transition whose round end lies inside the rectangle in
// plan: the base triangle on the side x = -a, the seam in the middle of the side x = +a.
#include "core/Refusal.h"
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_TransitionalPipes.h"
#include "geometry/Transition.h"

void Fragment_TransitionalPipes_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const auto transition =
        geometry::completeTransition(record->Params_TransitionalPipes_Type1, geometry::TransitionKind::RoundInside);
    const auto pattern = transition ? geometry::developTransition(*transition, record->GetK()) : std::nullopt;
    if (!pattern) {
        tellNotBuildable();
        return;
    }
    contour::drawFlatContour(document, *record, pattern->development.outline);
}
