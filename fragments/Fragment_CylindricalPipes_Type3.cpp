// Flat pattern of the pipe cut at both ends: the upper and the lower unrolled cut joined by the
// two seam edges.
#include "drawings/CylinderDevelopment.h"
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_CylindricalPipes.h"

using namespace contour;

void Fragment_CylindricalPipes_Type3(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const stParams_CylindricalPipes_Type3 p = record->Params_CylindricalPipes_Type3;
    const double K = record->GetK();
    const cylinder::NeutralCircle circle = cylinder::neutralCircle(p.D, p.s, K);
    const cylinder::TwoCuts cuts = cylinder::bothEndsCuts(p.A1, p.A2, p.D, p.H, p.AngleRotatePlane, p.s, K);
    const std::vector<Point2D> upper = cylinder::developCut(cuts.upper, circle.rN, p.B, p.CountPoints);
    const std::vector<Point2D> lower = cylinder::developCut(cuts.lower, circle.rN, p.B, p.CountPoints);
    drawFlatContour(document, *record,
                    {pointCurve(upper), pointCurve(lower), segment(lower.front(), upper.front()),
                     segment(lower.back(), upper.back())});
}
