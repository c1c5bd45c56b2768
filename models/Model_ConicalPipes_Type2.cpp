// The truncated right cone (command 212): a sheet body through the large circle on base plane 1
// and the small circle on a plane at the height H, seamed at the sections' angle 0.
#include <cmath>

#include "core/NumericHelpers.h"
#include "models/ConstructionMechanics.h"
#include "models/Model_ConicalPipes.h"

namespace {

stParams_ConicalPipes_Type2 completed(stParams_ConicalPipes_Type2 p) {
    const double t = std::tan(degToRad(p.A / 2.0));
    switch (p.idxSposobBuild) {
    case 0: p.A = 2.0 * radToDeg(std::atan((p.D - p.d) / (2.0 * p.H))); break;
    case 1: p.d = p.D - 2.0 * p.H * t; break;
    case 2: p.D = p.d + 2.0 * p.H * t; break;
    case 3: p.H = (p.D - p.d) / (2.0 * t); break;
    default: break;
    }
    return p;
}

}  // namespace

void Model_ConicalPipes_Type2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const stParams_ConicalPipes_Type2 p = completed(record->Params_ConicalPipes_Type2);
    const double k = record->GetK();
    if (!allFinite({p.d, p.D, p.H, p.A})) {
        reportModelNotBuilt(L"Размеры конуса не определены при этих значениях.");
        return;
    }

    PartFrame frame = openPart(document, true, true);
    auto base = baseObject(frame, 1);
    auto large = makeSketch(frame, base, [&](vtapi::IViewGraphics& g) { drawCircle(g, 0.0, 0.0, p.D / 2.0); });
    auto top = makePlaneAtDistance(frame, base, 1, p.H);
    auto small = makeSketch(frame, top, [&](vtapi::IViewGraphics& g) { drawCircle(g, 0.0, 0.0, p.d / 2.0); });
    makeSectionBody(frame, large, small, SectionSheet{k, p.s, 0, std::nullopt, [](vtapi::ISheetBodyGap& gap) {
                                                          gap.SetGapPositionMode(2);
                                                          gap.SetGapAngle(0.0);
                                                          gap.SetGapSize(0.001);
                                                          gap.SetGapFlagA(false);
                                                          gap.SetGapFlagB(false);
                                                      }});
    completeSinglePart(frame, *record, L"Патрубок конический", 212, macroParams(p, *record));
}
