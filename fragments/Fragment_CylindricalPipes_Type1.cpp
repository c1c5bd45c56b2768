// Flat pattern of the straight pipe: the rectangle of the developed neutral circumference by the height.
#include "drawings/CylinderDevelopment.h"
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_CylindricalPipes.h"

using namespace contour;

void Fragment_CylindricalPipes_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const stParams_CylindricalPipes_Type1 p = record->Params_CylindricalPipes_Type1;
    const double L = cylinder::neutralCircle(p.D, p.s, record->GetK()).L;
    const double H = p.H;
    drawFlatContour(document, *record,
                    {segment({0, 0}, {0, H}), segment({0, H}, {L, H}), segment({L, H}, {L, 0}),
                     segment({L, 0}, {0, 0})});
}
