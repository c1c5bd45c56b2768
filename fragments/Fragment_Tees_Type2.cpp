// Flat pattern of a tee-2 pipe: the strip from its square far end up to the two 45° cuts of its
// joint. The three pipes may share a name, so each file carries the pipe's number.
#include <fmt/format.h>
#include <fmt/xchar.h>

#include "fragments/ContourFrame.h"
#include "fragments/Fragment_Tees.h"

void Fragment_Tee_Type2_Pipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                             const geometry::CornerTee& tee, int number) {
    // No other number names a pipe.
    if (number < 1 || number > 3) return;
    const auto& block = record.Params_Tee_Type2;
    const stParams_SubPart& pipe = number == 1 ? block.Pipe_1 : number == 2 ? block.Pipe_2 : block.Pipe_3;
    contour::drawFlatContour(document, tee.pipe(number).outline, pipe.Obozn, fmt::format(L"{}_{}", pipe.Name, number));
}
