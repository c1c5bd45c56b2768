// Flat pattern of the whole cone: the sector between the base circle and the apex, closed by an
// inner arc where the neutral layer meets the apex.
#include <cmath>

#include "core/NumericHelpers.h"
#include "fragments/ConeSector.h"
#include "fragments/Fragment_ConicalPipes.h"

using namespace contour;

void Fragment_ConicalPipes_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const stParams_ConicalPipes_Type1 p = record->Params_ConicalPipes_Type1;
    const double k = record->GetK();
    // R is the base radius on the inner surface.
    double R = 0.0, A = 0.0;
    switch (p.idxSposobBuild) {
    case 0: R = p.D / 2; A = 2 * radToDeg(std::atan(R / p.H)); break;
    case 1: A = p.A; R = p.H * std::tan(degToRad(A / 2)); break;
    case 2: A = p.A; R = p.D / 2 - p.s * std::cos(degToRad(A / 2)); break;
    default: break;
    }
    const double alpha = A / 2;
    const double cosA = std::cos(degToRad(alpha)), sinA = std::sin(degToRad(alpha));
    const double Rn = R + p.s * k * cosA;
    const double rho = Rn / sinA;
    const double ri = p.s * k * cosA / sinA;
    const ConeSector sector = coneSector(alpha, rho, 0.5 * (360.0 * Rn / rho));
    const Piece outer = sector.arcAt(rho), inner = sector.arcAt(ri);
    drawFlatContour(document, *record,
                    {outer, inner, segment(outer.points[0], inner.points[0]),
                     segment(outer.points[1], inner.points[1])});
}
