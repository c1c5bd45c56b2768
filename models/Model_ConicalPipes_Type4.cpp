// The cone whose top is cut by two planes meeting on a ridge across the axis at the height H
// (command 214): the first falls towards +X to H1, the second towards -X to H2.
#include "geometry/RidgeCut.h"
#include "models/ConeWall.h"
#include "models/ConstructionMechanics.h"
#include "models/Model_ConicalPipes.h"

void Model_ConicalPipes_Type4(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                              const geometry::RidgeCutConePipe& pipe) {
    const stParams_ConicalPipes_Type4& p = pipe.cone;
    // The ridge stands at H over the outer base corner, which lies s·sin(A / 2) above the base line.
    const double ridgeZ = p.H + pipe.ends.lift;

    PartFrame frame = openPart(document, false, true);
    auto seam = makeSeamPlane(frame, p.B);
    makeRevolvedWall(frame, seam, pipe.wall, baseObject(frame, 73));
    auto level = makePlaneAtDistance(frame, baseObject(frame, 1), 1, ridgeZ);
    auto p1 = makePoint(frame, 0.0, -p.D / 2.0, ridgeZ);
    auto p2 = makePoint(frame, 0.0, p.D / 2.0, ridgeZ);
    auto ridge = makeAxis(frame, p1, p2);
    makeCut(frame, makePlaneAtAngle(frame, level, ridge, p.C1, 1), 0);
    // Measured from the other side, the second plane's apex side is its side 1.
    makeCut(frame, makePlaneAtAngle(frame, level, ridge, 180.0 - p.C2, 1), 1);
    completeSinglePart(frame, record, L"Патрубок конический", 214, macroParams(p, record));
}
