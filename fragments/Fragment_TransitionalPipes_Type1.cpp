// Flat pattern of the round-to-rectangle transition whose round end lies inside the rectangle in
// plan: the base triangle on the side x = -a, the seam in the middle of the side x = +a.
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_TransitionalPipes.h"
#include "geometry/Transition.h"

void Fragment_TransitionalPipes_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                      const geometry::RoundInsideTransition& transition) {
    contour::drawFlatContour(document, record, transition.development.development.outline);
}
