// Tee 3 (command 253): a round branch pipe joined at the angle A to a round main pipe with a hole,
// both built in one frame (the main pipe's axis along Z, the branch's the normal of the hole plane
// through (0, c) of it). The branch is cut by the main pipe's bore (first version, reaching L5 into
// it) or outer surface (second version); each pipe carries its own sheet and material. The
// assembly only moves the branch back by L5 and fixes both.
#include "geometry/Tee.h"
#include "models/AssemblyFrame.h"
#include "models/ComponentPart.h"
#include "models/ConstructionMechanics.h"
#include "models/Model_Tees.h"

namespace {

ComponentIdentity identityOf(const stParams_Tee_Pipe_Type3& pipe) {
    return {pipe.Marking, pipe.Obozn, pipe.Name, pipe.FileName, {},
            ComponentMaterial{pipe.UseBQT, pipe.Material, pipe.Location, pipe.Ro}};
}

// The plane both parts' holes and the branch's sections lie in: base plane 1 turned about base
// axis 72 so that its normal makes the angle A with the main pipe's axis.
vtapi::SmartPtr<vtapi::IModelObject> holePlane(PartFrame& frame, double A) {
    return makePlaneAtAngle(frame, baseObject(frame, 1), baseObject(frame, 72), A + 90.0, 1);
}

// The plane of the main pipe's profile, L2 from base plane 3.
vtapi::SmartPtr<vtapi::IModelObject> mainPipePlane(PartFrame& frame, double L2) {
    return makePlaneAtDistance(frame, baseObject(frame, 3), 0, L2);
}

}  // namespace

// Each pipe's wall must leave room for the seam's gap.
std::optional<std::wstring> Model_Tees_Type3_Check(const TesmarBuilder& record, const geometry::BranchTee&) {
    const stParams_Tee_Type3& t = record.Params_Tee_Type3;
    if (seamFits((t.d - 2.0 * t.BranchPipe.s) / 2.0) && seamFits((t.D - 2.0 * t.Pipe.s) / 2.0)) return std::nullopt;
    return modelNotBuiltText(L"Размеры тройника не определены при этих значениях.");
}

std::wstring Model_Tees_Type3_BranchPipe(TeeDocument& document, const TesmarBuilder& record, const geometry::BranchTee& tee) {
    const stParams_Tee_Type3& t = record.Params_Tee_Type3;
    const geometry::TeeThreeParts& parts = tee.parts;
    const stParams_Tee_Pipe_Type3& pipe = t.BranchPipe;
    const double r = (t.d - 2.0 * pipe.s) / 2.0;
    const auto section = [&](vtapi::IViewGraphics& g) { drawOpenCircle(g, 0.0, t.c, r, 360.0 - pipe.B); };

    PartFrame frame = openPart(document, true, true);
    auto hole = holePlane(frame, t.A);
    auto nearSection = makeSketch(frame, hole, section);
    auto farSection = makeSketch(frame, makePlaneAtDistance(frame, hole, 0, parts.branchLength), section);
    makeSectionBody(frame, farSection, nearSection, SectionSheet{pipe.k, pipe.s, 1, std::nullopt, {}});
    // The main pipe's surface the branch ends on, as long as the main pipe.
    auto surfaceSketch = makeSketch(frame, mainPipePlane(frame, t.L2), [&](vtapi::IViewGraphics& g) {
        if (t.idxIsp == 0)
            drawCircle(g, 0.0, 0.0, parts.cutRadius);
        else
            drawArc(g, 0.0, 0.0, 0.0, -t.D / 2.0, 0.0, t.D / 2.0, t.D / 2.0, 1);
    });
    makeCut(frame, makeExtrudedSurface(frame, surfaceSketch, t.L1), t.idxIsp == 0 ? 1 : 0);
    return completeComponentPart(frame, record, identityOf(pipe), 1.0);
}

std::wstring Model_Tees_Type3_Pipe(TeeDocument& document, const TesmarBuilder& record, const geometry::BranchTee& tee) {
    const stParams_Tee_Type3& t = record.Params_Tee_Type3;
    const geometry::TeeThreeParts& parts = tee.parts;
    const stParams_Tee_Pipe_Type3& pipe = t.Pipe;

    PartFrame frame = openPart(document, true, true);
    auto holeSketch = makeSketch(frame, holePlane(frame, t.A),
                                 [&](vtapi::IViewGraphics& g) { drawCircle(g, 0.0, t.c, parts.holeRadius); });
    auto profile = makeSketch(frame, mainPipePlane(frame, t.L2), [&](vtapi::IViewGraphics& g) {
        drawOpenCircle(g, 0.0, 0.0, (t.D - 2.0 * pipe.s) / 2.0, 270.0 - pipe.B);
    });
    makeSheetBody(frame, profile, ExtrudedSheet{pipe.k, t.L1, pipe.s, 1, std::nullopt});
    // From the hole plane, through the main pipe's axis, up to the branch's far end: the wall is
    // opened on the branch's side only.
    makeRemovingExtrusion(frame, holeSketch, parts.holeDepth);
    return completeComponentPart(frame, record, identityOf(pipe), 2.0);
}

void Model_Tees_Type3(TeeDocument& document, const TesmarBuilder& record, const geometry::BranchTee& tee,
                      std::wstring branchPipe, std::wstring pipe) {
    const stParams_Tee_Type3& t = record.Params_Tee_Type3;
    const geometry::TeeThreeParts& parts = tee.parts;

    // Both parts were built in one frame: the main pipe goes in first, the branch is only moved
    // back along its axis by the depth its part was made longer by; both are fixed, nothing mated.
    AssemblyFrame assembly = openAssembly(document);
    if (!insertComponent(assembly, pipe, {.fixed = true})) return;
    if (!insertComponent(assembly, branchPipe, {.x = parts.x, .z = parts.z, .fixed = true})) return;
    completeAssembly(assembly, L"Тройник", 253, {t.Marking, t.Obozn, t.Name}, macroParams(t, record));
}
