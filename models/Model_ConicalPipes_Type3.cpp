// The cone cut by one inclined plane (command 213). The plane meets the outer wall at the height
// H1 on the +X side and at H2 opposite; heights count from the level of the outer base corner.
#include "geometry/Cone.h"
#include "models/ConeWall.h"
#include "models/ConstructionMechanics.h"
#include "models/Model_ConicalPipes.h"

void Model_ConicalPipes_Type3(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const std::optional<geometry::PlaneCutCone> cone = geometry::completePlaneCutCone(record->Params_ConicalPipes_Type3);
    if (!accuracyIsValid(record->Params_ConicalPipes_Type3.CountPoints)) return;
    if (!cone) {
        reportModelNotBuilt(L"Секущая плоскость параллельна образующей конуса: высота не определена.");
        return;
    }
    const stParams_ConicalPipes_Type3& p = cone->block;
    const double level = p.H1 + cone->lift;
    const double r1 = cone->hingeRadius;

    PartFrame frame = openPart(document, false, true);
    auto seam = makeSeamPlane(frame, p.B);
    makeRevolvedWall(frame, seam, geometry::apexUpProfile(p.D, cone->alpha, p.s), baseObject(frame, 73));
    auto hingeLevel = makePlaneAtDistance(frame, baseObject(frame, 1), 1, level);
    auto p1 = makePoint(frame, r1, -r1, level);
    auto p2 = makePoint(frame, r1, r1, level);
    // The hinge runs towards +Y, so the plane turned by C rises towards -X to meet the wall at H2.
    makeCut(frame, makePlaneAtAngle(frame, hingeLevel, makeAxis(frame, p1, p2), p.C, 1), 0);
    completeSinglePart(frame, *record, L"Патрубок конический", 213, macroParams(p, *record));
}
