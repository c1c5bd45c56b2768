// The cone whose top is cut by two planes meeting on a ridge across the axis at the height H
// (command 214): the first falls towards +X to H1, the second towards -X to H2.
#include <cmath>

#include "core/NumericHelpers.h"
#include "models/ConeWall.h"
#include "models/ConstructionMechanics.h"
#include "models/Model_ConicalPipes.h"

namespace {

// Height where the plane through the ridge at angle C meets the outer wall.
std::optional<double> wallHeight(double H, double D, double tA, double C) {
    const double tC = std::tan(degToRad(C));
    if (compareDoubleValues(1.0 - tA * tC, 0.0, 1e-12) == 0) return std::nullopt;  // parallel to a generatrix
    return (H - D / 2.0 * tC) / (1.0 - tA * tC);
}

double ridgeAngle(double H, double D, double tA, double height) {
    return radToDeg(std::atan((H - height) / (D / 2.0 - height * tA)));
}

std::optional<stParams_ConicalPipes_Type4> completed(stParams_ConicalPipes_Type4 p) {
    if (p.idxSposobBuild == 2 || p.idxSposobBuild == 3) p.A = 2.0 * radToDeg(std::atan((p.D - p.d) / (2.0 * p.H)));
    const double tA = std::tan(degToRad(p.A / 2.0));
    if (p.idxSposobBuild == 0 || p.idxSposobBuild == 1) p.d = p.D - 2.0 * p.H * tA;
    if (p.idxSposobBuild == 0 || p.idxSposobBuild == 2) {
        const auto h1 = wallHeight(p.H, p.D, tA, p.C1);
        const auto h2 = wallHeight(p.H, p.D, tA, p.C2);
        if (!h1 || !h2) return std::nullopt;
        p.H1 = *h1;
        p.H2 = *h2;
    } else if (p.idxSposobBuild == 1 || p.idxSposobBuild == 3) {
        p.C1 = ridgeAngle(p.H, p.D, tA, p.H1);
        p.C2 = ridgeAngle(p.H, p.D, tA, p.H2);
    }
    if (!allFinite({p.A, p.d, p.C1, p.C2, p.H1, p.H2})) return std::nullopt;
    return p;
}

}  // namespace

void Model_ConicalPipes_Type4(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const std::optional<stParams_ConicalPipes_Type4> completedBlock = completed(record->Params_ConicalPipes_Type4);
    if (!accuracyIsValid(record->Params_ConicalPipes_Type4.CountPoints)) return;
    if (!completedBlock) {
        reportModelNotBuilt(L"Секущая плоскость параллельна образующей конуса: высота не определена.");
        return;
    }
    const stParams_ConicalPipes_Type4& p = *completedBlock;
    const double alpha = p.A / 2.0;
    const double ridgeZ = p.H + p.s * std::sin(degToRad(alpha));

    PartFrame frame = openPart(document, false, true);
    auto seam = makeSeamPlane(frame, p.B);
    makeRevolvedWall(frame, seam, apexUpProfile(p.D, alpha, p.s), baseObject(frame, 73));
    auto level = makePlaneAtDistance(frame, baseObject(frame, 1), 1, ridgeZ);
    auto p1 = makePoint(frame, 0.0, -p.D / 2.0, ridgeZ);
    auto p2 = makePoint(frame, 0.0, p.D / 2.0, ridgeZ);
    auto ridge = makeAxis(frame, p1, p2);
    makeCut(frame, makePlaneAtAngle(frame, level, ridge, p.C1, 1), 0);
    // Measured from the other side, the second plane's apex side is its side 1.
    makeCut(frame, makePlaneAtAngle(frame, level, ridge, 180.0 - p.C2, 1), 1);
    completeSinglePart(frame, *record, L"Патрубок конический", 214, macroParams(p, *record));
}
