// Flat pattern of the pipe with one inclined end: the unrolled cut above a straight bottom edge,
// the seam edges at x = 0 and at the developed length.
#include "drawings/CylinderDevelopment.h"
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_CylindricalPipes.h"

using namespace contour;

void Fragment_CylindricalPipes_Type2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const stParams_CylindricalPipes_Type2 p = record->Params_CylindricalPipes_Type2;
    const double K = record->GetK();
    const cylinder::InclinedEnd end = cylinder::completeInclinedEnd(p.idxSposobBuild, p.A, p.D, p.H, p.h);
    const cylinder::NeutralCircle circle = cylinder::neutralCircle(p.D, p.s, K);
    const std::vector<Point2D> cut =
        cylinder::developCut(cylinder::inclinedEndCut(end, p.s, K), circle.rN, p.B, p.CountPoints);
    const Point2D first = cut.front(), last = cut.back();
    drawFlatContour(document, *record,
                    {pointCurve(cut), segment({0, 0}, first), segment({0, 0}, {last.x, 0}),
                     segment({last.x, 0}, last)});
}
