// The round pipe with its upper end cut by an inclined plane (command 202). The cut plane hinges
// on the top of the long side (X = D/2, Z = H) and falls by the angle A towards the short side.
#include "geometry/Cylinder.h"
#include "models/ConstructionMechanics.h"
#include "models/CylinderWall.h"
#include "models/Model_CylindricalPipes.h"

void Model_CylindricalPipes_Type2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                  const geometry::InclinedEndPipe& pipe) {
    const stParams_CylindricalPipes_Type2& p = pipe.pipe;
    PartFrame frame = openPart(document, true, true);
    makeCylinderWall(frame, p.D, p.s, record.GetK(), p.H, p.B);
    const double r = p.D / 2.0;
    makeHingedCut(frame, baseObject(frame, 1), {r, r, p.H, r, -r, p.H, p.H, p.A, 1, 0});
    completeSinglePart(frame, record, L"Патрубок цилиндрический", 202, macroParams(p, record));
}
