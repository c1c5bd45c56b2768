// Flat pattern of the cone frustum: the ring sector between the developed large and small ends.
#include <cmath>

#include "core/NumericHelpers.h"
#include "fragments/ConeSector.h"
#include "fragments/Fragment_ConicalPipes.h"

using namespace contour;

void Fragment_ConicalPipes_Type2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const stParams_ConicalPipes_Type2 p = record->Params_ConicalPipes_Type2;
    const double k = record->GetK();
    // Both diameters are outer diameters.
    double Dl = 0.0, ds = 0.0, A = 0.0;
    switch (p.idxSposobBuild) {
    case 0: Dl = p.D; ds = p.d; A = 2 * radToDeg(std::atan((p.D - p.d) / (2 * p.H))); break;
    case 1: Dl = p.D; A = p.A; ds = p.D - 2 * p.H * std::tan(degToRad(A / 2)); break;
    case 2: ds = p.d; A = p.A; Dl = p.d + 2 * p.H * std::tan(degToRad(A / 2)); break;
    case 3: Dl = p.D; ds = p.d; A = p.A; break;
    default: break;
    }
    const double alpha = A / 2;
    const double rho1 = neutralSlantRadius(Dl, alpha, p.s, k);
    const double rho2 = neutralSlantRadius(ds, alpha, p.s, k);
    const ConeSector sector = coneSector(alpha, rho1, 0.5 * 360.0 * std::sin(degToRad(alpha)));
    const Piece outer = sector.arcAt(rho1), inner = sector.arcAt(rho2);
    drawFlatContour(document, *record,
                    {outer, inner, segment(outer.points[0], inner.points[0]),
                     segment(outer.points[1], inner.points[1])});
}
