// Flat patterns of the tee-3 pipes: the branch's strip down to where it meets the main pipe, and
// the main pipe's sheet with the hole the branch enters by. Each pipe has its own sheet and k.
#include "core/Refusal.h"
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_Tees.h"
#include "geometry/Tee.h"

void Fragment_Tee_Type3_BranchPipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const auto& tee = record->Params_Tee_Type3;
    const auto strip = geometry::developTee3BranchPipe(tee);
    if (!strip) {
        tellNotBuildable();
        return;
    }
    contour::drawFlatContour(document, strip->outline, tee.BranchPipe.Obozn, tee.BranchPipe.Name);
}

void Fragment_Tee_Type3_Pipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const auto& tee = record->Params_Tee_Type3;
    const auto sheet = geometry::developTee3MainPipe(tee);
    if (!sheet) {
        tellNotBuildable();
        return;
    }
    contour::drawFlatContour(document, sheet->development.outline, tee.Pipe.Obozn, tee.Pipe.Name);
}
