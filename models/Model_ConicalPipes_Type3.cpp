// The cone cut by one inclined plane (command 213). The plane meets the outer wall at the height
// H1 on the +X side and at H2 opposite; heights count from the level of the outer base corner.
#include <cmath>

#include "core/NumericHelpers.h"
#include "models/ConeWall.h"
#include "models/ConstructionMechanics.h"
#include "models/Model_ConicalPipes.h"

namespace {

// H1, H2 and C completed by the method; empty when the plane runs parallel to a generatrix
// (α + C = 90°) and no height exists.
std::optional<stParams_ConicalPipes_Type3> completed(stParams_ConicalPipes_Type3 p) {
    const double tA = std::tan(degToRad(p.A / 2.0));
    const double tC = std::tan(degToRad(p.C));
    switch (p.idxSposobBuild) {
    case 0: p.C = radToDeg(std::atan((p.H2 - p.H1) / (p.D - (p.H1 + p.H2) * tA))); break;
    case 1:
        if (compareDoubleValues(1.0 + tA * tC, 0.0, 1e-12) == 0) return std::nullopt;
        p.H2 = (tC * p.D + (1.0 - tA * tC) * p.H1) / (1.0 + tA * tC);
        break;
    case 2:
        if (compareDoubleValues(1.0 - tA * tC, 0.0, 1e-12) == 0) return std::nullopt;
        p.H1 = ((1.0 + tA * tC) * p.H2 - tC * p.D) / (1.0 - tA * tC);
        break;
    default: break;
    }
    if (!allFinite({p.C, p.H1, p.H2})) return std::nullopt;
    return p;
}

}  // namespace

void Model_ConicalPipes_Type3(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const std::optional<stParams_ConicalPipes_Type3> completedBlock = completed(record->Params_ConicalPipes_Type3);
    if (!accuracyIsValid(record->Params_ConicalPipes_Type3.CountPoints)) return;
    if (!completedBlock) {
        reportModelNotBuilt(L"Секущая плоскость параллельна образующей конуса: высота не определена.");
        return;
    }
    const stParams_ConicalPipes_Type3& p = *completedBlock;
    const double alpha = p.A / 2.0;
    const double lift = p.s * std::sin(degToRad(alpha));  // the outer base corner above the base line
    const double r1 = p.D / 2.0 - p.H1 * std::tan(degToRad(alpha));

    PartFrame frame = openPart(document, false, true);
    auto seam = makeSeamPlane(frame, p.B);
    makeRevolvedWall(frame, seam, apexUpProfile(p.D, alpha, p.s), baseObject(frame, 73));
    auto level = makePlaneAtDistance(frame, baseObject(frame, 1), 1, p.H1 + lift);
    auto p1 = makePoint(frame, r1, -r1, p.H1 + lift);
    auto p2 = makePoint(frame, r1, r1, p.H1 + lift);
    // The hinge runs towards +Y, so the plane turned by C rises towards -X to meet the wall at H2.
    makeCut(frame, makePlaneAtAngle(frame, level, makeAxis(frame, p1, p2), p.C, 1), 0);
    completeSinglePart(frame, *record, L"Патрубок конический", 213, macroParams(p, *record));
}
