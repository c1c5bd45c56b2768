// The property panel of tee type 1 (command 251): the tee's angle, diameter and lengths, then each
// pipe's view (rows in core/ParamFields_Tees.h), one material for the three pipes, and each pipe's
// texts, sheet and dimensioning. The tee panel frame runs it; the rules, pictures and the pipes'
// shown values are here.
#include "panels/Tee_1.h"

#include <algorithm>
#include <cmath>

#include "core/NumericHelpers.h"
#include "core/ParamFields_Tees.h"
#include "core/TesmarSystemSettings.h"
#include "panels/PanelOpeners.h"

namespace {

constexpr int kTee1Command = 251;

using fields::Tee1Block;

// The pipes in the order of the current-part list; each part file carries its type variable.
const PartPage<Tee1Block, stParams_SubPart> kTee1Pipes[] = {
    {.block = &Tee1Block::Central_Pipe, .item = L"Патрубок центральный", .newName = L"Патрубок центральный",
     .subPartType = 1, .designation = 338, .name = 342, .sheet = {360, 361, 362, 363, 364, 365, 366, 367, 368},
     .dims = {351, 354}, .dimMethods = kDimMethodsNoAuxLine},
    {.block = &Tee1Block::Left_Pipe, .item = L"Патрубок левый", .newName = L"Патрубок левый", .subPartType = 2,
     .designation = 339, .name = 343, .sheet = {369, 370, 371, 372, 373, 374, 375, 376, 377}, .dims = {352, 355},
     .dimMethods = kDimMethodsNoAuxLine},
    {.block = &Tee1Block::Right_Pipe, .item = L"Патрубок правый", .newName = L"Патрубок правый", .subPartType = 3,
     .designation = 340, .name = 344, .sheet = {378, 379, 380, 381, 382, 383, 384, 385, 386}, .dims = {353, 356},
     .dimMethods = kDimMethodsNoAuxLine},
};

const MultiPartKind<Tee1Block, stParams_SubPart> kTee1Kind = {
    .command = kTee1Command,
    .record = &TesmarBuilder::Params_Tee_Type1,
    .rows = fields::kTee1Fields,
    .components = {.partList = 301, .wholeItem = L"Тройник", .designation = 337, .name = 341, .parts = kTee1Pipes,
                   .documents = {334, 335, 336}, .dimPicture = 357},
    .material = MaterialIds{326, 327, 329, 330, 331, 332, 333},
    .typePicture = 325,
    .errorLink = {358, 359},
};

}  // namespace

// ---- Rules.

ErrorList checkTee1(const stParams_Tee_Type1& e) {
    // A pipe must reach past where its cuts meet across the diameter, and a little more.
    const double R = e.D * 0.5;
    const double central = R * std::tan(degToRad(e.A * 0.25)) + 0.1;
    const double side = std::max(central, R * std::tan(degToRad(90 - e.A * 0.5)) + 0.1);
    ErrorList errors;
    if (!(e.D > 2 * e.s)) errors.add(L"Должно выполняться условие: (D>2*s).");
    if (!(e.L1 > central)) errors.add(L"Длина L1 должна быть больше", central);
    if (!(e.L2 > side)) errors.add(L"Длина L2 должна быть больше", side);
    if (!(e.L3 > side)) errors.add(L"Длина L3 должна быть больше", side);
    return errors;
}

// ---- The pipes' views.

Tee1PipeView tee1PipeView(const stParams_Tee_Type1& e, int part) {
    const double quarter = e.A * 0.25;
    const double side = 90 - e.A * 0.5;
    switch (part) {
    case 0: return {quarter, quarter, e.D, e.L1};
    case 1: return {quarter, side, e.D, e.L2};
    case 2: return {side, quarter, e.D, e.L3};
    default: return {};
    }
}

// ---- Pictures.

// The three pipes are drawn as one ridge-cut round pipe.
std::wstring tee1TypePicture(const std::wstring& folder, int part, vtapi::vtThemeEnum theme) {
    const std::wstring path = folder + L"/Images/Params/";
    if (part < 0) return path + L"Tees/Type1/96/Tee_type_1" + themeEnding(theme);
    return path + L"Cylinder/Type4/96/Cylinder_type_4_var1" + themeEnding(theme);
}

std::wstring tee1DimPicture(const std::wstring& folder, int part, int dimMethod, vtapi::vtThemeEnum theme) {
    const std::wstring prefix = folder + L"/Images/Dim_Params/";
    if (part < 0 || part > 2) return prefix + L"Not_Image/96/Not_Image.bmp";
    static const wchar_t* const names[] = {L"Between_contour_lines", L"Table", L"Not_dim"};
    std::wstring path = prefix + L"Cylinder/Type4/96/";
    if (dimMethod >= 0 && dimMethod < 3) path += names[dimMethod] + themeEnding(theme);
    return path;
}

// ---- The panel.

namespace {

const TeeRules<stParams_Tee_Type1> kTee1Rules = {
    .check = checkTee1,
    .typePicture = [](const std::wstring& folder, int part, int, vtapi::vtThemeEnum theme) {
        return tee1TypePicture(folder, part, theme);
    },
    .dimPicture = tee1DimPicture,
};

}  // namespace

void openTee1Panel(TesmarBuilder& record, int command, bool isEditMode) {
    Tee_1 panel(isEditMode, command, &record);
    panel.CreatePropertyPanel();
}

Tee_1::Tee_1(bool isEditMode, int command, TesmarBuilder* record)
    : TeePanel(*this, kTee1Kind, kTee1Rules, isEditMode, command, record) {}

stParams_Tee_Type1 Tee_1::readEntries() const {
    stParams_Tee_Type1 entries = Shell.read();
    entries.s = Shell.controls().value(kTee1Kind.material->thickness);
    return entries;
}

void Tee_1::showPipeValues(int part) {
    static const fields::TeePipeBoxes boxes[] = {fields::kTee1CentralBoxes, fields::kTee1LeftBoxes,
                                                 fields::kTee1RightBoxes};
    if (part < 0 || part > 2) return;
    const Tee1PipeView view = tee1PipeView(readEntries(), part);
    showValue(boxes[part].cutAngle1, view.C1);
    showValue(boxes[part].cutAngle2, view.C2);
    showValue(boxes[part].diameter, view.D);
    showValue(boxes[part].length, view.H);
}
