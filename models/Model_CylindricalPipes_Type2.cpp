// The round pipe with its upper end cut by an inclined plane (command 202). The cut plane hinges
// on the top of the long side (X = D/2, Z = H) and falls by the angle A towards the short side.
#include <cmath>

#include "core/NumericHelpers.h"
#include "models/ConstructionMechanics.h"
#include "models/CylinderWall.h"
#include "models/Model_CylindricalPipes.h"

namespace {

// A, H and h completed from the two the method names.
stParams_CylindricalPipes_Type2 completed(stParams_CylindricalPipes_Type2 p) {
    switch (p.idxSposobBuild) {
    case 0: p.h = p.H - p.D * std::tan(degToRad(p.A)); break;
    case 1: p.H = p.D * std::tan(degToRad(p.A)) + p.h; break;
    case 2: p.A = radToDeg(std::atan((p.H - p.h) / p.D)); break;
    default: break;
    }
    return p;
}

}  // namespace

void Model_CylindricalPipes_Type2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const stParams_CylindricalPipes_Type2 p = completed(record->Params_CylindricalPipes_Type2);
    const double k = record->GetK();
    if (!accuracyIsValid(p.CountPoints)) return;
    if (!allFinite({p.A, p.H, p.h})) {
        reportModelNotBuilt(L"Угол среза не определён при этих размерах.");
        return;
    }

    PartFrame frame = openPart(document, true, true);
    makeCylinderWall(frame, p.D, p.s, k, p.H, p.B);
    const double r = p.D / 2.0;
    makeHingedCut(frame, baseObject(frame, 1), {r, r, p.H, r, -r, p.H, p.H, p.A, 1, 0});
    completeSinglePart(frame, *record, L"Патрубок цилиндрический", 202, macroParams(p, *record));
}
