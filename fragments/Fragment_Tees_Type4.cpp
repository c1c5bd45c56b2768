// Flat pattern of a tee-4 pipe: the cone's sector from the small end's arc to the two
// perpendicular cuts of its wide side, saved under that pipe's own designation and name.
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_Tees.h"

void Fragment_Tee_Type4_Pipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                             const geometry::TwinConeTee& tee, int number) {
    // No other number names a pipe.
    if (number != 1 && number != 2) return;
    const auto& block = record.Params_Tee_Type4;
    const stParams_SubPart& pipe = number == 1 ? block.Left_Pipe : block.Right_Pipe;
    contour::drawFlatContour(document, tee.pipes.at(number == 1 ? 0 : 1).development.outline, pipe.Obozn, pipe.Name);
}
