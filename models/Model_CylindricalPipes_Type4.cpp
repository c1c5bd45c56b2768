// The round pipe whose upper end is a gable of two planes meeting on a ridge across the axis at
// the height H (command 204): the C2 plane falls towards +X to H2, the C1 plane towards -X to H1.
#include "core/NumericHelpers.h"
#include "geometry/RidgeCut.h"
#include "models/ConstructionMechanics.h"
#include "models/CylinderWall.h"
#include "models/Model_CylindricalPipes.h"

void Model_CylindricalPipes_Type4(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                  const geometry::RidgeCutPipe& pipe) {
    const stParams_CylindricalPipes_Type4& p = pipe.pipe;
    const double k = record.GetK();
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
    completeSinglePart(frame, record, L"Патрубок цилиндрический", 204, macroParams(p, record));
}
