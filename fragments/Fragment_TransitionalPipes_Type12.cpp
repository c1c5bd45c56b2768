// Flat pattern of the round-to-rectangle transition whose round end is wider than the
// rectangle's short side: the base triangle on the side x = +a, the seam on the side x = -a.
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_TransitionalPipes.h"
#include "geometry/Transition.h"

void Fragment_TransitionalPipes_Type12(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                       const geometry::RoundWiderTransition& transition) {
    contour::drawFlatContour(document, record, transition.development.development.outline);
}
