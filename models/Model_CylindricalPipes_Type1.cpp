// The straight round pipe (command 201): the wall alone, square at both ends.
#include "geometry/Cylinder.h"
#include "models/CylinderWall.h"
#include "models/Model_CylindricalPipes.h"

void Model_CylindricalPipes_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const auto pipe = geometry::completeStraightPipe(record->Params_CylindricalPipes_Type1);
    if (!pipe) {
        reportModelNotBuilt(L"Размеры трубы не определены при этих значениях.");
        return;
    }
    const stParams_CylindricalPipes_Type1& p = *pipe;
    const double k = record->GetK();

    PartFrame frame = openPart(document, true, false);
    makeCylinderWall(frame, p.D, p.s, k, p.H, std::nullopt);
    completeSinglePart(frame, *record, L"Патрубок цилиндрический", 201, macroParams(p, *record));
}
