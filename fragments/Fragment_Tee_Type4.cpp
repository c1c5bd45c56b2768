// Flat pattern of a tee-4 pipe: the cone's sector from the small end's arc to the two
// perpendicular cuts of its wide side, saved under that pipe's own designation and name.
#include "core/Refusal.h"
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_Tees.h"
#include "geometry/Tee.h"

void Fragment_Tee_Type4_Pipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, int number) {
    const auto& tee = record->Params_Tee_Type4;
    const auto cone = geometry::developTee4Pipe(tee, number, record->GetK());
    if (!cone) {
        tellNotBuildable();
        return;
    }
    const stParams_SubPart& pipe = number == 1 ? tee.Left_Pipe : tee.Right_Pipe;
    contour::drawFlatContour(document, cone->development.outline, pipe.Obozn, pipe.Name);
}
