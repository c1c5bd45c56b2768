// The round pipe whose upper end is a gable of two planes meeting on a ridge across the axis at
// the height H (command 204): the C2 plane falls towards +X to H2, the C1 plane towards -X to H1.
#include <cmath>

#include "core/NumericHelpers.h"
#include "models/ConstructionMechanics.h"
#include "models/CylinderWall.h"
#include "models/Model_CylindricalPipes.h"

namespace {

double edgeHeight(double H, double D, double C) { return H - D / 2.0 * std::tan(degToRad(C)); }
double cutAngle(double H, double D, double edge) { return radToDeg(std::atan((H - edge) / (D / 2.0))); }

// C1, C2, H1 and H2 completed from the two the method names.
stParams_CylindricalPipes_Type4 completed(stParams_CylindricalPipes_Type4 p) {
    switch (p.idxSposobBuild) {
    case 0: p.H1 = edgeHeight(p.H, p.D, p.C1); p.H2 = edgeHeight(p.H, p.D, p.C2); break;
    case 1: p.C1 = cutAngle(p.H, p.D, p.H1); p.C2 = cutAngle(p.H, p.D, p.H2); break;
    case 2: p.C2 = cutAngle(p.H, p.D, p.H2); p.H1 = edgeHeight(p.H, p.D, p.C1); break;
    case 3: p.C1 = cutAngle(p.H, p.D, p.H1); p.H2 = edgeHeight(p.H, p.D, p.C2); break;
    default: break;
    }
    return p;
}

}  // namespace

void Model_CylindricalPipes_Type4(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const stParams_CylindricalPipes_Type4 p = completed(record->Params_CylindricalPipes_Type4);
    const double k = record->GetK();
    if (!accuracyIsValid(p.CountPoints)) return;
    if (!allFinite({p.C1, p.C2, p.H1, p.H2})) {
        reportModelNotBuilt(L"Углы среза не определены при этих размерах.");
        return;
    }
    const bool secondCut = compareDoubleValues(p.C2, 0.0, 1e-12) == 1;

    PartFrame frame = openPart(document, true, true);
    makeCylinderWall(frame, p.D, p.s, k, p.H, p.B);
    const double r = p.D / 2.0;
    auto p1 = makePoint(frame, 0.0, -r, p.H);
    auto p2 = makePoint(frame, 0.0, r, p.H);
    auto ridge = makeAxis(frame, p1, p2);
    auto top = makePlaneAtDistance(frame, baseObject(frame, 1), 1, p.H);
    if (secondCut) makeCut(frame, makePlaneAtAngle(frame, top, ridge, p.C2, 1), 0);
    // Turned by 180 - C1 the plane's sides swap, so side 1 here removes what lies above it too.
    makeCut(frame, makePlaneAtAngle(frame, top, ridge, 180.0 - p.C1, 1), 1);
    completeSinglePart(frame, *record, L"Патрубок цилиндрический", 204, macroParams(p, *record));
}
