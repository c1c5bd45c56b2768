// The cone cut by one inclined plane (command 213). The plane meets the outer wall at the height
// H1 on the +X side and at H2 opposite; heights count from the level of the outer base corner.
#include "geometry/Cone.h"
#include "models/ConeWall.h"
#include "models/ConstructionMechanics.h"
#include "models/Model_ConicalPipes.h"

void Model_ConicalPipes_Type3(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                              const geometry::PlaneCutConePipe& pipe) {
    const stParams_ConicalPipes_Type3& p = pipe.cone.block;
    const double level = p.H1 + pipe.cone.lift;
    const double r1 = pipe.cone.hingeRadius;

    PartFrame frame = openPart(document, false, true);
    auto seam = makeSeamPlane(frame, p.B);
    makeRevolvedWall(frame, seam, pipe.wall, baseObject(frame, 73));
    auto hingeLevel = makePlaneAtDistance(frame, baseObject(frame, 1), 1, level);
    auto p1 = makePoint(frame, r1, -r1, level);
    auto p2 = makePoint(frame, r1, r1, level);
    // The hinge runs towards +Y, so the plane turned by C rises towards -X to meet the wall at H2.
    makeCut(frame, makePlaneAtAngle(frame, hingeLevel, makeAxis(frame, p1, p2), p.C, 1), 0);
    completeSinglePart(frame, record, L"Патрубок конический", 213, macroParams(p, record));
}
