// The oblique truncated cone (command 215): both ends parallel to the base plane, the large end's
// centre shifted by X. The seam handed to the host lies half a turn from the entered angle B.
#include "core/NumericHelpers.h"
#include "geometry/Cone.h"
#include "models/ConstructionMechanics.h"
#include "models/Model_ConicalPipes.h"

namespace {

// B + 180 brought below a full turn; a sum of 360 within the tolerance is 0.
double hostSeamAngle(double B) {
    const double turned = B + 180.0;
    return compareDoubleValues(turned, 360.0, 1e-12) == -1 ? turned : turned - 360.0;
}

}  // namespace

void Model_ConicalPipes_Type5(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                              const geometry::ObliqueConePipe& pipe) {
    const double k = record.GetK();
    const stParams_ConicalPipes_Type5& p = pipe.cone;
    const double seam = hostSeamAngle(p.B);

    PartFrame frame = openPart(document, true, true);
    auto base = baseObject(frame, 1);
    auto large = makeSketch(frame, base, [&](vtapi::IViewGraphics& g) { drawCircle(g, p.X, 0.0, p.D / 2.0); });
    auto top = makePlaneAtDistance(frame, base, 1, p.H);
    auto small = makeSketch(frame, top, [&](vtapi::IViewGraphics& g) { drawCircle(g, 0.0, 0.0, p.d / 2.0); });
    makeSectionBody(frame, large, small, SectionSheet{k, p.s, 0, std::nullopt, [seam](vtapi::ISheetBodyGap& gap) {
                                                          gap.SetGapPositionMode(2);
                                                          gap.SetGapAngle(seam);
                                                          gap.SetGapSize(0.001);
                                                          gap.SetGapFlagA(true);
                                                          gap.SetGapFlagB(false);
                                                      }});
    completeSinglePart(frame, record, L"Патрубок конический", 215, macroParams(p, record));
}
