// Flat pattern of the round-to-rectangle transition whose round end is wider than the
// rectangle's short side: the base triangle on the side x = +a, the seam on the side x = -a.
#include "fragments/Fragment_TransitionalPipes.h"
#include "fragments/TransitionTriangulation.h"

using namespace contour;

void Fragment_TransitionalPipes_Type12(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const stParams_TransitionalPipes_Type1 p = record->Params_TransitionalPipes_Type1;
    const TransitionInput in{p.A, p.B, p.D, p.H, p.X, p.Y, p.CountPoints, p.s, record->GetK()};
    drawFlatContour(document, *record, transitionOutline(layOutTransition(in, TransitionBase::PlusX)));
}
