// The truncated right cone (command 212): a sheet body through the large circle on base plane 1
// and the small circle on a plane at the height H, seamed at the sections' angle 0.
#include "geometry/Cone.h"
#include "models/ConstructionMechanics.h"
#include "models/Model_ConicalPipes.h"

void Model_ConicalPipes_Type2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                              const geometry::FrustumPipe& pipe) {
    const double k = record.GetK();
    const stParams_ConicalPipes_Type2& p = pipe.frustum;

    PartFrame frame = openPart(document, true, true);
    auto base = baseObject(frame, 1);
    auto large = makeSketch(frame, base, [&](vtapi::IViewGraphics& g) { drawCircle(g, 0.0, 0.0, p.D / 2.0); });
    auto top = makePlaneAtDistance(frame, base, 1, p.H);
    auto small = makeSketch(frame, top, [&](vtapi::IViewGraphics& g) { drawCircle(g, 0.0, 0.0, p.d / 2.0); });
    makeSectionBody(frame, large, small, SectionSheet{k, p.s, 0, std::nullopt, [](vtapi::ISheetBodyGap& gap) {
                                                          gap.SetGapPositionMode(2);
                                                          gap.SetGapAngle(0.0);
                                                          gap.SetGapSize(0.001);
                                                          gap.SetGapFlagA(false);
                                                          gap.SetGapFlagB(false);
                                                      }});
    completeSinglePart(frame, record, L"Патрубок конический", 212, macroParams(p, record));
}
