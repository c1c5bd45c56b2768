// Tee 5 (command 255): a conical trunk and a conical branch leaving its inlet at the angle Ar, both
// touching one sphere about the inlet's centre so that they meet along a plane, the joint plane.
// The trunk is cut by it; the branch, modelled square to its own axis, by the inlet's plane and by
// it. The assembly fixes the trunk, turns the branch by Ar and mates the planes. The branch is
// placed as the method completes it (geometry/Tee.h), the same in the parts and the assembly.
#include <cmath>
#include <optional>

#include "core/NumericHelpers.h"
#include "models/AssemblyFrame.h"
#include "models/ComponentPart.h"
#include "models/ConstructionMechanics.h"
#include "models/Model_Tees.h"

namespace {

const std::wstring kPlane1 = L"Плоскость 1";
const std::wstring kPlane2 = L"Плоскость 2";


// A frustum between two seam circles, the sheet through both sections. The circles are the outer
// surface the flat outlines are developed from, so the sheet is laid inward from them (side 0), as
// tee 4's cones are.
void makeFrustum(PartFrame& frame, const TesmarBuilder& record, double wide, double narrow, double length, double seam,
                 double s) {
    auto base = baseObject(frame, 1);
    auto wideEnd = makeSketch(frame, base, [&](vtapi::IViewGraphics& g) { drawOpenCircle(g, 0.0, 0.0, wide / 2.0, seam); });
    auto narrowEnd = makeSketch(frame, makePlaneAtDistance(frame, base, 1, length),
                                [&](vtapi::IViewGraphics& g) { drawOpenCircle(g, 0.0, 0.0, narrow / 2.0, seam); });
    makeSectionBody(frame, wideEnd, narrowEnd, SectionSheet{record.GetK(), s, 0, std::nullopt, [](vtapi::ISheetBodyGap& gap) {
                                                                gap.SetGapFlagA(true);
                                                                gap.SetGapFlagB(false);
                                                            }});
}

// The line of base plane 1 parallel to Y at X = x, through points `half` either side of the axis.
vtapi::SmartPtr<vtapi::IModelObject> jointAxis(PartFrame& frame, double x, double half) {
    auto first = makePoint(frame, x, -half, 0.0);
    auto second = makePoint(frame, x, half, 0.0);
    return makeAxis(frame, first, second);
}

}  // namespace

// The cones must have lengths and ends the 3D frame can make, each circle with room for the
// seam's gap.
std::optional<std::wstring> Model_Tees_Type5_Check(const TesmarBuilder&, const geometry::ConeBranchTee& tee) {
    const stParams_Tee_Type5& t = tee.tee;
    bool fits = allFinite({t.Ar, tee.wide}) && tee.joint.branchLength > 0 && tee.wide > 0 && t.Ltr > 0;
    for (double d : {tee.joint.P, t.dtr, t.dp, tee.wide}) fits = fits && seamFits(d / 2.0);
    if (fits) return std::nullopt;
    return modelNotBuiltText(L"Размеры тройника не определены при этих значениях.");
}

std::wstring Model_Tees_Type5_Trunk(TeeDocument& document, const TesmarBuilder& record, const geometry::ConeBranchTee& tee) {
    const stParams_Tee_Type5& t = tee.tee;
    const stParams_SubPart& block = record.Params_Tee_Type5.Trunk;

    PartFrame frame = openPart(document, true, true);
    makeFrustum(frame, record, tee.joint.P, t.dtr, t.Ltr, block.B + 180.0, t.s);
    // The Y reach of the axis's points only directs it.
    auto axis = jointAxis(frame, -tee.joint.m, t.D / 2.0);
    makeCut(frame, makePlaneAtAngle(frame, baseObject(frame, 1), axis, 90.0 + tee.joint.phi, 1, kPlane1), 0);
    return completeComponentPart(frame, record, {block.Marking, block.Obozn, block.Name, block.FileName}, 1.0);
}

std::wstring Model_Tees_Type5_Branch(TeeDocument& document, const TesmarBuilder& record, const geometry::ConeBranchTee& tee) {
    const stParams_Tee_Type5& t = tee.tee;
    const stParams_SubPart& block = record.Params_Tee_Type5.Branch;
    const double Ar = t.Ar;

    PartFrame frame = openPart(document, true, true);
    makeFrustum(frame, record, tee.wide, t.dp, tee.joint.branchLength, block.B + 180.0, t.s);
    // The trunk's joint axis seen from the branch, whose axis makes the angle Ar with the trunk's.
    auto axis = jointAxis(frame, tee.branchJointAxisX, tee.wide / 2.0);
    auto base = baseObject(frame, 1);
    makeCut(frame, makePlaneAtAngle(frame, base, axis, 180.0 - Ar, 1, kPlane1), 0);
    makeCut(frame, makePlaneAtAngle(frame, base, axis, tee.joint.phi + 90.0 - Ar, 1, kPlane2), 1);
    return completeComponentPart(frame, record, {block.Marking, block.Obozn, block.Name, block.FileName}, 2.0);
}

void Model_Tees_Type5(TeeDocument& document, const TesmarBuilder& record, const geometry::ConeBranchTee& tee,
                      std::wstring trunk, std::wstring branch) {
    // The angle, the length and both offsets are stored, whichever pair the method gave.
    stParams_Tee_Type5 t = record.Params_Tee_Type5;
    t.Ar = tee.tee.Ar, t.Lp = tee.tee.Lp, t.L = tee.tee.L, t.H = tee.tee.H;

    AssemblyFrame assembly = openAssembly(document);
    auto T = insertComponent(assembly, trunk, {.fixed = true});
    if (!T) return;
    auto trunkJoint = namedPlane(T, kPlane1);
    if (!trunkJoint) return;
    auto B = insertComponent(assembly, branch, {.turn = Turn{0, 1, 0, t.Ar}});
    if (!B) return;
    auto inlet = namedPlane(B, kPlane1);
    if (!inlet) return;
    auto branchJoint = namedPlane(B, kPlane2);
    if (!branchJoint) return;

    // The joint planes with one sense, the branch's inlet on the assembly's base plane, the base
    // planes 2 together.
    mate(assembly, trunkJoint, branchJoint, 1);
    mate(assembly, inlet, baseObject(assembly.top, 1), -1);
    auto topPlane2 = baseObject(assembly.top, 2);
    mate(assembly, topPlane2, B->GetDefaultObject(2), 1);

    completeAssembly(assembly, L"Тройник", 255, {t.Marking, t.Obozn, t.Name}, macroParams(t, record));
}
