// Tee 5 (command 255): a conical trunk and a conical branch leaving its inlet at the angle Ar, both
// touching one sphere about the inlet's centre so that they meet along a plane, the joint plane.
// The trunk is cut by it; the branch, modelled square to its own axis, by the inlet's plane and by
// it. The assembly fixes the trunk, turns the branch by Ar and mates the planes.
#include <cmath>
#include <optional>

#include "core/NumericHelpers.h"
#include "geometry/TeeConeJoint.h"
#include "models/AssemblyFrame.h"
#include "models/ComponentPart.h"
#include "models/ConstructionMechanics.h"
#include "models/Model_Tees.h"

namespace {

const std::wstring kPlane1 = L"Плоскость 1";
const std::wstring kPlane2 = L"Плоскость 2";


// The joint as the parts lay it out, the branch's angle taken from the offsets as arcsin(L / Lp)
// (the assembly stores arccos(H / Lp): the same angle for the offsets a panel allows), and the
// branch cone's diameter on the branch's base plane.
struct TeeFiveParts {
    geometry::Tee5ConeJoint joint;
    double Ar = 0.0;
    double wide = 0.0;
};

std::optional<TeeFiveParts> checkedTee(const stParams_Tee_Type5& tee) {
    geometry::Tee5ConeJointInput in{tee.D, tee.dtr, tee.dp, tee.Ltr, tee.Lp, tee.Ar, tee.s};
    if (tee.idxSposobBuild != 0) {
        in.Lp = std::sqrt(sqr(tee.L) + sqr(tee.H));
        in.Ar = radToDeg(std::asin(tee.L / in.Lp));
    }
    const auto joint = geometry::completeTee5ConeJoint(in);
    const double wide = joint ? 2.0 * joint->branchLength * tanDeg(joint->beta) + tee.dp : 0.0;
    bool fits = joint && allFinite({in.Ar, wide}) && joint->branchLength > 0 && wide > 0 && tee.Ltr > 0;
    if (fits)
        for (double d : {joint->P, tee.dtr, tee.dp, wide}) fits = fits && seamFits(d / 2.0);
    if (!fits) {
        reportModelNotBuilt(L"Размеры тройника не определены при этих значениях.");
        return std::nullopt;
    }
    return TeeFiveParts{*joint, in.Ar, wide};
}

// A frustum between two seam circles, the sheet through both sections. The circles are the outer
// surface the flat outlines are developed from, so the sheet is laid inward from them (side 0), as
// tee 4's cones are.
void makeFrustum(PartFrame& frame, TesmarBuilder& record, double wide, double narrow, double length, double seam,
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

bool Model_Tees_Type5_Check(TesmarBuilder* record) { return checkedTee(record->Params_Tee_Type5).has_value(); }

std::wstring Model_Tees_Type5_Trunk(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const stParams_Tee_Type5& t = record->Params_Tee_Type5;
    const auto parts = checkedTee(t);
    if (!parts) return {};
    const stParams_SubPart& block = t.Trunk;

    PartFrame frame = openPart(document, true, true);
    makeFrustum(frame, *record, parts->joint.P, t.dtr, t.Ltr, block.B + 180.0, t.s);
    // The Y reach of the axis's points only directs it.
    auto axis = jointAxis(frame, -parts->joint.m, t.D / 2.0);
    makeCut(frame, makePlaneAtAngle(frame, baseObject(frame, 1), axis, 90.0 + parts->joint.phi, 1, kPlane1), 0);
    return completeComponentPart(frame, *record, {block.Marking, block.Obozn, block.Name, block.FileName}, 1.0);
}

std::wstring Model_Tees_Type5_Branch(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const stParams_Tee_Type5& t = record->Params_Tee_Type5;
    const auto parts = checkedTee(t);
    if (!parts) return {};
    const stParams_SubPart& block = t.Branch;
    const double Ar = parts->Ar;

    PartFrame frame = openPart(document, true, true);
    makeFrustum(frame, *record, parts->wide, t.dp, parts->joint.branchLength, block.B + 180.0, t.s);
    // The trunk's joint axis seen from the branch, whose axis makes the angle Ar with the trunk's.
    auto axis = jointAxis(frame, -cosDeg(Ar) * parts->joint.m, parts->wide / 2.0);
    auto base = baseObject(frame, 1);
    makeCut(frame, makePlaneAtAngle(frame, base, axis, 180.0 - Ar, 1, kPlane1), 0);
    makeCut(frame, makePlaneAtAngle(frame, base, axis, parts->joint.phi + 90.0 - Ar, 1, kPlane2), 1);
    return completeComponentPart(frame, *record, {block.Marking, block.Obozn, block.Name, block.FileName}, 2.0);
}

void Model_Tees_Type5(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, std::wstring trunk,
                      std::wstring branch) {
    if (!checkedTee(record->Params_Tee_Type5)) return;
    // The angle, the length and both offsets are stored, whichever pair the method gave.
    stParams_Tee_Type5 t = record->Params_Tee_Type5;
    if (t.idxSposobBuild == 0) {
        t.L = sinDeg(t.Ar) * t.Lp;
        t.H = cosDeg(t.Ar) * t.Lp;
    } else {
        t.Lp = std::sqrt(sqr(t.L) + sqr(t.H));
        t.Ar = radToDeg(std::acos(t.H / t.Lp));
    }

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

    completeAssembly(assembly, L"Тройник", 255, {t.Marking, t.Obozn, t.Name}, macroParams(t, *record));
}
