// The full cone closed at its apex (command 211), a solid of revolution of the wall profile. With
// methods 0 and 1 D is the inner diameter on the base line; with method 2 it is taken over the
// outer base corner and the height is that of the inner surface.
#include <cmath>

#include "core/NumericHelpers.h"
#include "models/ConeWall.h"
#include "models/Model_ConicalPipes.h"

namespace {

stParams_ConicalPipes_Type1 completed(stParams_ConicalPipes_Type1 p) {
    switch (p.idxSposobBuild) {
    case 0: p.A = 2.0 * radToDeg(std::atan(p.D / 2.0 / p.H)); break;
    case 1: p.D = 2.0 * p.H * std::tan(degToRad(p.A / 2.0)); break;
    case 2: {
        const double a = degToRad(p.A / 2.0);
        p.H = (p.D / 2.0 - p.s * std::cos(a)) / std::tan(a);
        break;
    }
    default: break;
    }
    return p;
}

}  // namespace

void Model_ConicalPipes_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const stParams_ConicalPipes_Type1 p = completed(record->Params_ConicalPipes_Type1);
    if (!allFinite({p.D, p.H, p.A})) {
        reportModelNotBuilt(L"Размеры конуса не определены при этих значениях.");
        return;
    }
    const double a = degToRad(p.A / 2.0);
    const double across = p.s * std::cos(a);  // the wall's thickness measured across the axis
    const double rIn = p.idxSposobBuild == 2 ? p.D / 2.0 - across : p.D / 2.0;
    const ConeProfile profile{Point2D{rIn, 0.0}, Point2D{rIn + across, -p.s * std::sin(a)},
                              Point2D{across, -(p.H + p.s * std::sin(a))}, Point2D{0.0, -p.H}};

    PartFrame frame = openPart(document, false, false);
    makeRevolvedWall(frame, baseObject(frame, 2), profile, {});
    completeSinglePart(frame, *record, L"Патрубок конический", 211, macroParams(p, *record));
}
