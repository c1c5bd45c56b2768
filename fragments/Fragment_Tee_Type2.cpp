// Flat pattern of a tee-2 pipe: the strip from its square far end up to the two 45° cuts of its
// joint. The three pipes may share a name, so each file carries the pipe's number.
#include <fmt/format.h>
#include <fmt/xchar.h>

#include "core/Refusal.h"
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_Tees.h"
#include "geometry/Tee.h"

void Fragment_Tee_Type2_Pipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, int number) {
    const auto& tee = record->Params_Tee_Type2;
    const auto strip = geometry::developTee2Pipe(tee, number, record->GetK());
    if (!strip) {
        tellNotBuildable();
        return;
    }
    const stParams_SubPart& pipe = number == 1 ? tee.Pipe_1 : number == 2 ? tee.Pipe_2 : tee.Pipe_3;
    contour::drawFlatContour(document, strip->outline, pipe.Obozn, fmt::format(L"{}_{}", pipe.Name, number));
}
