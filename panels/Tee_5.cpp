// The property panel of tee type 5 (command 255): the method, the branch's angle and length or its
// size and height, the three diameters and the trunk's length, then the trunk's and the branch's
// views (rows in core/ParamFields_Tees.h) with what the joint of the two cones makes of them
// (geometry/TeeConeJoint), one material for both, and each part's texts, sheet and dimensioning.
// The tee panel frame runs it; the rules, pictures and part values are here.
#include "panels/Tee_5.h"

#include <cmath>
#include <vector>

#include "core/NumericHelpers.h"
#include "core/ParamFields_Tees.h"
#include "core/TesmarSystemSettings.h"
#include "geometry/Tee.h"
#include "geometry/TeeConeJoint.h"
#include "panels/PanelOpeners.h"

namespace {

constexpr int kTee5Command = 255;

using fields::Tee5Block;

// Both parts develop as cone sectors: only a table describes their curves.
const PartPage<Tee5Block, stParams_SubPart> kParts[] = {
    {.block = &Tee5Block::Trunk, .item = L"Ствол", .newName = L"Ствол", .subPartType = 1, .designation = 339,
     .name = 342, .sheet = {355, 356, 357, 358, 359, 360, 361, 362, 363}, .formatIndex = 2, .dims = {348, 350},
     .dimMethods = kDimMethodsTableOnly, .dimCountMin = 9},
    {.block = &Tee5Block::Branch, .item = L"Ответвление", .newName = L"Ответвление", .subPartType = 2,
     .designation = 340, .name = 343, .sheet = {364, 365, 366, 367, 368, 369, 370, 371, 372}, .formatIndex = 2,
     .dims = {349, 351}, .dimMethods = kDimMethodsTableOnly, .dimCountMin = 9},
};

const MultiPartKind<Tee5Block, stParams_SubPart> kTee5Kind = {
    .command = kTee5Command,
    .record = &TesmarBuilder::Params_Tee_Type5,
    .rows = fields::kTee5Fields,
    .components = {.partList = 301, .wholeItem = L"Тройник", .designation = 338, .name = 341, .parts = kParts,
                   .documents = {335, 336, 337}, .dimPicture = 352},
    .material = MaterialIds{327, 328, 330, 331, 332, 333, 334},
    .typePicture = 326,
    .errorLink = {353, 354},
};

// A value as the panel shows it: to 0.01, halves away from zero.
double toHundredths(double value) { return std::round(value * 100.0) / 100.0; }

// The joint of the entries' cones, the branch placed by its angle and length or by L and H as the
// method completes them (geometry/Tee.h), as the outputs place it.
geometry::Tee5ConeJoint jointOf(const stParams_Tee_Type5& e, double Ar, double Lp) {
    return geometry::tee5ConeJoint({.D = e.D, .dtr = e.dtr, .dp = e.dp, .Ltr = e.Ltr, .Lp = Lp, .Ar = Ar, .s = e.s});
}

// The first crossing of two lines, when they cross in exactly one point.
bool crossing(const vtapi::SmartPtr<vtapi::ICurve2D>& a, const vtapi::SmartPtr<vtapi::ICurve2D>& b,
              vtapi::Point2D& point) {
    if (!a || !b) return false;
    std::vector<vtapi::Point2D> points;
    a->Intersect(points, b);
    if (points.size() != 1) return false;
    point = points.front();
    return true;
}

// A least size as the panel shows it: to 0.01 downwards, so a value shown as failing does fail.
double downToHundredths(double value) { return std::floor(value * 100.0) / 100.0; }

// With the inlet's centre at the origin and the trunk's outer cone at P/2 − y·tan α, the rim of the
// branch's end towards the trunk lies outside that cone while
//     Lp·sin(Ar + α) > (P/2)·cos α + (dp/2)·cos(Ar + α):
// the least branch length at the angle Ar that leaves the end whole.
double leastClearLength(const stParams_Tee_Type5& e, const geometry::Tee5ConeJoint& joint, double Ar) {
    const double a = joint.alpha;
    return (joint.P / 2 * cosDeg(a) + e.dp / 2 * cosDeg(Ar + a)) / sinDeg(Ar + a);
}

// The same by L and H: the least L at the height H given. How far the rim clears grows with L
// (its derivative is 1 and two terms above 0), and at L = (P + dp)/2 it clears whatever H is, so
// halving finds the bound.
double leastClearReach(const stParams_Tee_Type5& e, const geometry::Tee5ConeJoint& joint) {
    const double tanA = tanDeg(joint.alpha), r = e.dp / 2;
    auto clearance = [&](double L) {
        const double Lp = std::sqrt(sqr(L) + sqr(e.H));
        return L - r * e.H / Lp + (e.H + r * L / Lp) * tanA - joint.P / 2;
    };
    double low = 0.0, high = (joint.P + e.dp) / 2;
    for (int i = 0; i < 60; ++i) (clearance((low + high) / 2) > 0 ? high : low) = (low + high) / 2;
    return high;
}

}  // namespace

// ---- Rules.

ErrorList checkTee5(const stParams_Tee_Type5& e, const vtapi::SmartPtr<vtapi::IPlaneGeometry>& plane) {
    const stParams_Tee_Type5 placed = geometry::completeTee5Method(e);
    const double Ar = placed.Ar, Lp = placed.Lp;
    ErrorList errors;
    if (!(e.dtr > 2 * e.s)) errors.add(L"Диаметр dtr должен быть больше", 2 * e.s);
    if (!(e.dp > 2 * e.s)) errors.add(L"Диаметр dp должен быть больше", 2 * e.s);
    if (!(e.D > e.dtr)) errors.add(L"Должно выполняться условие: (D>dtr).");
    if (!(e.D > e.dp)) errors.add(L"Должно выполняться условие: (D>dp).");
    // The branch's far side must still lean towards the trunk.
    const double u = radToDeg(std::atan((e.dp / 2) / Lp));
    if (!(90 - u > Ar)) errors.add(L"Угол Ar должен быть меньше", toHundredths(90 - u));

    // Neither cone may be built without its apex angle: a trunk too short for its sheet, or a branch
    // that cannot narrow towards its end, ends the list.
    const geometry::Tee5ConeJoint joint = jointOf(e, Ar, Lp);
    if (!(joint.Atr > 0)) {
        errors.addSentence(L"Невозможно рассчитать угол при вершине конуса Atr");
        return errors;
    }
    if (!(joint.beta > 0)) {
        errors.addSentence(L"Невозможно рассчитать угол при вершине конуса Ap");
        return errors;
    }

    // In the drawing plane: the inlet's centre at the origin, the trunk along y, the branch leaning
    // to negative x.
    const wchar_t* apart = L"Образующие патрубка и трубы не пересекаются.";
    if (!plane) {
        errors.add(apart);
        return errors;
    }
    const double ex = -std::cos(degToRad(90 - Ar)) * Lp, ey = std::sin(degToRad(90 - Ar)) * Lp;
    vtapi::Point2D P;
    if (!crossing(plane->MakeLine(-e.D / 2, 0, 90 - joint.alpha), plane->MakeLine(ex, ey, 90 + Ar), P)) {
        errors.add(apart);
        return errors;
    }
    auto segment = plane->MakeSegment(P.x, P.y, 0, 0);
    const double len = segment ? segment->GetLength() : NAN;
    if (!(Lp > len)) errors.add(L"Длина патрубка Lp должна быть больше", toHundredths(len));
    const double fx = ex + std::cos(degToRad(Ar)) * (e.dp / 2), fy = ey + std::sin(degToRad(Ar)) * (e.dp / 2);
    vtapi::Point2D Q;
    if (!crossing(plane->MakeLine(-e.D / 2, 0, 90 - joint.alpha), plane->MakeLine(fx, fy, 90 + Ar + joint.beta), Q)) {
        errors.add(apart);
        return errors;
    }
    if (!(e.Ltr > Q.y)) errors.add(L"Длина трубы Ltr должна быть больше", toHundredths(Q.y));
    // Lengths that hold can still leave the branch's end running into the trunk: its generatrix meets
    // the trunk's only past the end, and there is no crotch to cut. The branch is drawn out along its
    // axis until the end's rim clears the trunk's outer cone.
    else if (Lp > len && !joint.endClear) {
        if (e.idxSposobBuild == 0)
            errors.add(L"Торец патрубка заходит в трубу: длина патрубка Lp должна быть больше",
                       downToHundredths(leastClearLength(e, joint, Ar)));
        else
            errors.add(L"Торец патрубка заходит в трубу: размер L должен быть больше",
                       downToHundredths(leastClearReach(e, joint)));
    }
    return errors;
}

// ---- The parts' views.

Tee5PartViews tee5PartViews(const stParams_Tee_Type5& e) {
    const stParams_Tee_Type5 placed = geometry::completeTee5Method(e);
    const double Ar = placed.Ar, Lp = placed.Lp;
    const geometry::Tee5ConeJoint j = jointOf(e, Ar, Lp);
    Tee5PartViews v;
    v.trunkDiameter = e.dtr;
    v.trunkLength = e.Ltr;
    v.trunkApex = toHundredths(j.Atr);
    v.trunkOffset = toHundredths(j.trunkOffset);
    v.trunkCut = toHundredths(90 - j.phi);
    v.branchDiameter = e.dp;
    v.branchLength = toHundredths(j.branchLength);
    v.branchApex = toHundredths(j.Ap);
    v.branchOffset = toHundredths(j.branchOffset);
    v.branchCut1 = toHundredths(Ar);
    v.branchCut2 = toHundredths(j.phi + 90 - Ar);
    return v;
}

// ---- Pictures.

std::wstring tee5TypePicture(const std::wstring& folder, int part, int method, vtapi::vtThemeEnum theme) {
    std::wstring path = folder + L"/Images/Params/Tees/Type5/96/";
    if (part < 0 && (method == 0 || method == 1))
        path += L"Tee_type_5_var" + std::to_wstring(method + 1) + themeEnding(theme);
    if (part == 0) path += L"Tee_type_5_trunk" + themeEnding(theme);
    if (part == 1) path += L"Tee_type_5_branch" + themeEnding(theme);
    return path;
}

std::wstring tee5DimPicture(const std::wstring& folder, int part, int dimMethod, vtapi::vtThemeEnum theme) {
    const std::wstring prefix = folder + L"/Images/Dim_Params/";
    if (part < 0 || part > 1) return prefix + L"Not_Image/96/Not_Image.bmp";
    static const wchar_t* const names[] = {L"Table", L"Not_dim"};
    std::wstring path = prefix + L"Tees/Type5/96/";
    if (dimMethod == 0 || dimMethod == 1)
        path += std::wstring(part == 0 ? L"Trunk_" : L"Branch_") + names[dimMethod] + themeEnding(theme);
    return path;
}

// ---- The panel.

namespace {

// The joint is judged with the host's line intersections.
const TeeRules<stParams_Tee_Type5> kTee5Rules = {
    .check = [](const stParams_Tee_Type5& entries) {
        return checkTee5(entries, vortanAppl ? vortanAppl->GetPlaneGeometry() : nullptr);
    },
    .typePicture = tee5TypePicture,
    .dimPicture = tee5DimPicture,
};

}  // namespace

void openTee5Panel(TesmarBuilder& record, int command, bool isEditMode) {
    Tee_5 panel(isEditMode, command, &record);
    panel.CreatePropertyPanel();
}

Tee_5::Tee_5(bool isEditMode, int command, TesmarBuilder* record)
    : TeePanel(*this, kTee5Kind, kTee5Rules, isEditMode, command, record) {}

stParams_Tee_Type5 Tee_5::readEntries() const {
    stParams_Tee_Type5 entries = Shell.read();
    entries.idxSposobBuild = Shell.method();
    entries.s = Shell.controls().value(kTee5Kind.material->thickness);
    return entries;
}

void Tee_5::showPartValues(int part, bool withCopies) {
    const Tee5PartViews v = tee5PartViews(readEntries());
    const auto& trunk = fields::kTee5TrunkBoxes;
    const auto& branch = fields::kTee5BranchBoxes;
    if (part == 0) {
        if (withCopies) {
            showValue(trunk.diameter, v.trunkDiameter);
            showValue(trunk.length, v.trunkLength);
        }
        showValue(trunk.apex, v.trunkApex);
        showValue(trunk.offset, v.trunkOffset);
        showValue(trunk.cut, v.trunkCut);
    }
    if (part == 1) {
        if (withCopies) showValue(branch.diameter, v.branchDiameter);
        showValue(branch.length, v.branchLength);
        showValue(branch.apex, v.branchApex);
        showValue(branch.offset, v.branchOffset);
        showValue(branch.cut1, v.branchCut1);
        showValue(branch.cut2, v.branchCut2);
    }
}

void Tee_5::showPipeValues(int part) { showPartValues(part, true); }

void Tee_5::afterChange(int id, int part) {
    if (id == kTee5Kind.material->thickness) showPartValues(part, false);
}

double Tee_5::bendRadius() {
    const stParams_Tee_Type5 e = readEntries();
    return e.D * 0.5 - e.s * std::cos(degToRad(getAEquation4(e.dtr, e.D, e.Ltr, e.s) * 0.5));
}
