// The full cone closed at its apex (command 211), a solid of revolution of the wall profile. With
// methods 0 and 1 D is the inner diameter on the base line; with method 2 it is taken over the
// outer base corner and the height is that of the inner surface.
#include "geometry/Cone.h"
#include "models/ConeWall.h"
#include "models/Model_ConicalPipes.h"

void Model_ConicalPipes_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                              const geometry::WholeConePipe& pipe) {
    PartFrame frame = openPart(document, false, false);
    makeRevolvedWall(frame, baseObject(frame, 2), pipe.wall, {});
    completeSinglePart(frame, record, L"Патрубок конический", 211, macroParams(pipe.cone.block, record));
}
