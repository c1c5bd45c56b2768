// Flat pattern of the cone with its upper end cut by an inclined plane: the unrolled cut over the
// developed base arc.
#include <algorithm>
#include <cmath>

#include "core/NumericHelpers.h"
#include "fragments/ConeSector.h"
#include "fragments/Fragment_ConicalPipes.h"

using namespace contour;

void Fragment_ConicalPipes_Type3(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const stParams_ConicalPipes_Type3 p = record->Params_ConicalPipes_Type3;
    const double k = record->GetK();
    const double tA = std::tan(degToRad(p.A / 2));
    double H1 = 0.0, C = 0.0;
    switch (p.idxSposobBuild) {
    case 0: H1 = p.H1; C = radToDeg(std::atan((p.H2 - p.H1) / (p.D - (p.H1 + p.H2) * tA))); break;
    case 1: H1 = p.H1; C = p.C; break;
    case 2: {
        C = p.C;
        const double tC = std::tan(degToRad(C));
        H1 = ((1 + tA * tC) * p.H2 - tC * p.D) / (1 - tA * tC);
        break;
    }
    default: break;
    }
    const double alpha = p.A / 2;
    const double sinA = std::sin(degToRad(alpha)), cosA = std::cos(degToRad(alpha));
    const double rho = neutralSlantRadius(p.D, alpha, p.s, k);
    const ConeSector sector = coneSector(alpha, rho, 0.5 * 360.0 * sinA);
    // Slant distance from the apex to the cut's lowest generator point on the neutral layer.
    const double rho0 = rho - (H1 / cosA + (1 - k) * p.s * std::tan(degToRad(90 + alpha - (90 - C))));
    const double E = 90 - C;
    const double sinE = std::sin(degToRad(E)), cosE = std::cos(degToRad(E));
    const int n = std::max(p.CountPoints, 1);
    std::vector<Point2D> cut(static_cast<size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double beta = i * (360.0 / n) + (p.B + 180);
        const double gamma = sector.theta1 + i * (360.0 * sinA / n);
        const double r = rho0 * (sinE - tA * cosE) / (sinE - tA * cosE * std::cos(degToRad(beta)));
        cut[static_cast<size_t>(i)] = sector.at(r, gamma);
    }
    const Piece outer = sector.arcAt(rho);
    drawFlatContour(document, *record,
                    {pointCurve(cut), outer, segment(outer.points[0], cut.front()),
                     segment(outer.points[1], cut.back())});
}
