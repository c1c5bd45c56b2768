// Flat patterns of the tee-3 pipes: the branch's strip down to where it meets the main pipe, and
// the main pipe's sheet with the hole the branch enters by. Each pipe has its own sheet and k.
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_Tees.h"

void Fragment_Tee_Type3_BranchPipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                   const geometry::BranchTee& tee) {
    const auto& pipe = record.Params_Tee_Type3.BranchPipe;
    contour::drawFlatContour(document, tee.branch.outline, pipe.Obozn, pipe.Name);
}

void Fragment_Tee_Type3_Pipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                             const geometry::BranchTee& tee) {
    const auto& pipe = record.Params_Tee_Type3.Pipe;
    contour::drawFlatContour(document, tee.main.development.outline, pipe.Obozn, pipe.Name);
}
