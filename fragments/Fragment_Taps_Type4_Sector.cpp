// Flat pattern of one conical sector of the reducing elbow: the developed curves of its two joints
// and the two seam lips between them, saved under the sector's own designation and name.
#include "core/Refusal.h"
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_Taps.h"
#include "geometry/ReducingElbow.h"

void Fragment_Taps_Type4_Sector(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record,
                                int number) {
    const stParams_Taps_Type4& k = record->Params_Taps_Type4;
    const stParams_Tap_Sectors_Type4& sectors = k.Sector;
    // A sector the elbow does not have, or whose texts the record lacks, is not guessed at.
    const auto index = static_cast<std::size_t>(number - 1);
    const bool named = number >= 1 && index < sectors.Obozns.size() && index < sectors.Names.size();
    const auto elbow = named ? geometry::completeReducingElbowSectors(k) : std::nullopt;
    const auto pattern = elbow ? geometry::developConicalSector(*elbow, number, sectors.B, sectors.CountPoints, k.s,
                                                                record->GetK())
                               : std::nullopt;
    if (!pattern) {
        tellNotBuildable();
        return;
    }
    contour::drawFlatContour(document, pattern->outline, sectors.Obozns[index], sectors.Names[index]);
}
