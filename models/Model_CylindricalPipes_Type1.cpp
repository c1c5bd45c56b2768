// The straight round pipe (command 201): the wall alone, square at both ends.
#include "geometry/Cylinder.h"
#include "models/CylinderWall.h"
#include "models/Model_CylindricalPipes.h"

void Model_CylindricalPipes_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                  const geometry::StraightPipe& pipe) {
    const stParams_CylindricalPipes_Type1& p = pipe.pipe;
    PartFrame frame = openPart(document, true, false);
    makeCylinderWall(frame, p.D, p.s, record.GetK(), p.H, std::nullopt);
    completeSinglePart(frame, record, L"Патрубок цилиндрический", 201, macroParams(p, record));
}
