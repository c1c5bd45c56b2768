// Tee 4 (command 254): two equal cones whose large ends meet at one point and whose axes lean apart
// by A from the normal of the base plane. Each cone is cut by two perpendicular planes through a
// line across its large end, named so the assembly can mate them: in the tee one lies in the base
// plane and the other is the plane of symmetry. The left cone is turned by A and fixed, the right
// one turned by -A and held by three plane mates.
#include "geometry/Tee.h"
#include "models/AssemblyFrame.h"
#include "models/ComponentPart.h"
#include "models/ConstructionMechanics.h"
#include "models/Model_Tees.h"

namespace {

const std::wstring kPlane1 = L"Плоскость 1";
const std::wstring kPlane2 = L"Плоскость 2";

// The right cone's planes mirror the left cone's (an angle θ becomes 180 − θ), names exchanged.
struct ConeSide {
    bool left;
    double subPartType;
};

std::wstring buildCone(TeeDocument& document, const TesmarBuilder& record, const geometry::TeeFourCones& cones,
                       const ConeSide& side) {
    const stParams_Tee_Type4& t = record.Params_Tee_Type4;
    const stParams_SubPart& block = side.left ? t.Left_Pipe : t.Right_Pipe;
    const double seam = side.left ? block.B + 180.0 : block.B;
    const double A = cones.A;
    const double plane1 = side.left ? 180.0 - A : A + 90.0;
    const double plane2 = side.left ? 90.0 - A : A;

    PartFrame frame = openPart(document, true, true);
    auto base = baseObject(frame, 1);
    // The sheet laid inward from the sketched ends, so the ends keep the diameters given.
    auto largeEnd = makeSketch(frame, base, [&](vtapi::IViewGraphics& g) { drawOpenCircle(g, 0.0, 0.0, t.D / 2.0, seam); });
    auto smallEnd = makeSketch(frame, makePlaneAtDistance(frame, base, 1, cones.L1),
                               [&](vtapi::IViewGraphics& g) { drawOpenCircle(g, 0.0, 0.0, t.d / 2.0, seam); });
    makeSectionBody(frame, largeEnd, smallEnd, SectionSheet{record.GetK(), t.s, 0, std::nullopt, [](vtapi::ISheetBodyGap& gap) {
                                                                gap.SetGapFlagA(true);
                                                                gap.SetGapFlagB(false);
                                                            }});
    auto axis = baseObject(frame, 72);
    makeCut(frame, makePlaneAtAngle(frame, base, axis, plane1, 1, kPlane1), 0);
    makeCut(frame, makePlaneAtAngle(frame, base, axis, plane2, 1, kPlane2), 1);
    return completeComponentPart(frame, record, {block.Marking, block.Obozn, block.Name, block.FileName},
                                 side.subPartType);
}

}  // namespace

// Both ends' circles must leave room for the seam's gap.
std::optional<std::wstring> Model_Tees_Type4_Check(const TesmarBuilder& record, const geometry::TwinConeTee&) {
    const stParams_Tee_Type4& t = record.Params_Tee_Type4;
    if (seamFits(t.d / 2.0) && seamFits(t.D / 2.0)) return std::nullopt;
    return modelNotBuiltText(L"Размеры тройника не определены при этих значениях.");
}

std::wstring Model_Tees_Type4_Left_Pipe(TeeDocument& document, const TesmarBuilder& record, const geometry::TwinConeTee& tee) {
    return buildCone(document, record, tee.cones, {true, 1.0});
}

std::wstring Model_Tees_Type4_Right_Pipe(TeeDocument& document, const TesmarBuilder& record, const geometry::TwinConeTee& tee) {
    return buildCone(document, record, tee.cones, {false, 2.0});
}

void Model_Tees_Type4(TeeDocument& document, const TesmarBuilder& record, const geometry::TwinConeTee& tee,
                      std::wstring left, std::wstring right) {
    const geometry::TeeFourCones& cones = tee.cones;
    // The angle, the length and both offsets are stored, whichever pair the method gave.
    stParams_Tee_Type4 t = record.Params_Tee_Type4;
    t.A = cones.A;
    t.L = cones.L;
    t.H = cones.H;
    t.L1 = cones.L1;

    AssemblyFrame assembly = openAssembly(document);
    auto L = insertComponent(assembly, left, {.turn = Turn{0, 1, 0, t.A}, .fixed = true});
    if (!L) return;
    auto leftSymmetry = namedPlane(L, kPlane2);
    if (!leftSymmetry) return;
    auto R = insertComponent(assembly, right, {.turn = Turn{0, 1, 0, 360.0 - t.A}});
    if (!R) return;
    auto rightSymmetry = namedPlane(R, kPlane1);
    if (!rightSymmetry) return;
    auto rightBase = namedPlane(R, kPlane2);
    if (!rightBase) return;

    mate(assembly, leftSymmetry, rightSymmetry, 1);
    mate(assembly, rightBase, baseObject(assembly.top, 1), 1);
    auto topPlane2 = baseObject(assembly.top, 2);
    mate(assembly, topPlane2, R->GetDefaultObject(2), 1);

    completeAssembly(assembly, L"Тройник", 254, {t.Marking, t.Obozn, t.Name}, macroParams(t, record));
}
