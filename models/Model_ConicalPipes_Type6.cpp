// The truncated right cone with two oblique end faces (command 216). A straight frustum between
// the sections through the lowest point of the lower face and the highest point of the upper one
// is built first, its seam left open in the section arcs, then each end is cut by its face.
#include "geometry/Cone.h"
#include "models/ConstructionMechanics.h"
#include "models/Model_ConicalPipes.h"

namespace {

// The whole section circle but the seam chord, as the evaluation left it open.
void drawSection(vtapi::IViewGraphics& g, const geometry::OpenSection& section) {
    drawArc(g, 0.0, 0.0, section.from.x, section.from.y, section.to.x, section.to.y, section.R, 0);
}

}  // namespace

void Model_ConicalPipes_Type6(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                              const geometry::InclinedConePipe& pipe) {
    const geometry::InclinedCone& f = pipe.cone;
    const double k = record.GetK();
    const stParams_ConicalPipes_Type6& p = f.block;
    const double x3 = f.upperLeansBack ? f.R2 : -f.R2;

    PartFrame frame = openPart(document, true, true);
    auto base = baseObject(frame, 1);
    // The sections are the inner surface; the sheet grows outward to the cone's D and d. The end
    // faces hinge on the outer surface.
    auto bottom = makeSketch(frame, base, [&](vtapi::IViewGraphics& g) { drawSection(g, pipe.lowerSection); });
    auto topPlane = makePlaneAtDistance(frame, base, 1, f.Hs);
    auto top = makeSketch(frame, topPlane, [&](vtapi::IViewGraphics& g) { drawSection(g, pipe.upperSection); });
    makeSectionBody(frame, bottom, top,
                    SectionSheet{k, p.s, 1, std::nullopt, [](vtapi::ISheetBodyGap& gap) { gap.SetGapFlagA(true); }});
    // Each end face contains the tangent to its section and leans into the cone.
    makeHingedCut(frame, base, {-f.R1, -f.R1, 0.0, -f.R1, f.R1, 0.0, std::nullopt, 180.0 - p.E, 1, 0});
    makeHingedCut(frame, topPlane,
                  {x3, -f.R2, f.Hs, x3, f.R2, f.Hs, std::nullopt, f.upperLeansBack ? 180.0 - f.upperTilt : f.upperTilt, 1,
                   f.upperLeansBack ? 1 : 0});
    completeSinglePart(frame, record, L"Патрубок конический", 216, macroParams(p, record));
}
