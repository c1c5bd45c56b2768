// The full cone closed at its apex (command 211), a solid of revolution of the wall profile. With
// methods 0 and 1 D is the inner diameter on the base line; with method 2 it is taken over the
// outer base corner and the height is that of the inner surface.
#include "geometry/Cone.h"
#include "models/ConeWall.h"
#include "models/Model_ConicalPipes.h"

void Model_ConicalPipes_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const std::optional<geometry::WholeCone> cone = geometry::completeWholeCone(record->Params_ConicalPipes_Type1);
    if (!cone) {
        reportModelNotBuilt(L"Размеры конуса не определены при этих значениях.");
        return;
    }

    PartFrame frame = openPart(document, false, false);
    makeRevolvedWall(frame, baseObject(frame, 2), geometry::wholeConeProfile(*cone), {});
    completeSinglePart(frame, *record, L"Патрубок конический", 211, macroParams(cone->block, *record));
}
