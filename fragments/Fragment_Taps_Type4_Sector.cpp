// Flat pattern of one conical sector of the reducing elbow: the developed curves of its two joints
// and the two seam lips between them, saved under the sector's own designation and name.
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_Taps.h"

void Fragment_Taps_Type4_Sector(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder&,
                                const geometry::ReducingElbowFitting& elbow, int number) {
    const geometry::ConeDevelopment* pattern = elbow.pattern(number);
    if (!pattern) return;
    const auto row = static_cast<std::size_t>(number - 1);
    const stParams_Tap_Sectors_Type4& texts = elbow.block.Sector;
    contour::drawFlatContour(document, pattern->development.outline, texts.Obozns[row], texts.Names[row]);
}
