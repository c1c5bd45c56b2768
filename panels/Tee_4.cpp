// The property panel of tee type 4 (command 254): the method, the angle or the height and size, the
// two diameters and the length, then each pipe's view (rows in core/ParamFields_Tees.h), one
// material for the two pipes, and each pipe's texts, sheet and dimensioning. The tee panel frame
// runs it; the rules, pictures and the pipes' shown values are here.
#include "panels/Tee_4.h"

#include <cmath>

#include "core/NumericHelpers.h"
#include "core/ParamFields_Tees.h"
#include "core/TesmarSystemSettings.h"
#include "geometry/Tee.h"
#include "panels/PanelOpeners.h"

namespace {

constexpr int kTee4Command = 254;

using fields::Tee4Block;

// Both pipes' developments are cone sectors: only a table describes their curves.
const PartPage<Tee4Block, stParams_SubPart> kTee4Pipes[] = {
    {.block = &Tee4Block::Left_Pipe, .item = L"Патрубок левый", .newName = L"Патрубок левый", .subPartType = 1,
     .designation = 336, .name = 339, .sheet = {352, 353, 354, 355, 356, 357, 358, 359, 360}, .formatIndex = 2,
     .dims = {345, 347}, .dimMethods = kDimMethodsTableOnly, .dimCountMin = 9},
    {.block = &Tee4Block::Right_Pipe, .item = L"Патрубок правый", .newName = L"Патрубок правый", .subPartType = 2,
     .designation = 337, .name = 340, .sheet = {361, 362, 363, 364, 365, 366, 367, 368, 369}, .formatIndex = 2,
     .dims = {346, 348}, .dimMethods = kDimMethodsTableOnly, .dimCountMin = 9},
};

const MultiPartKind<Tee4Block, stParams_SubPart> kTee4Kind = {
    .command = kTee4Command,
    .record = &TesmarBuilder::Params_Tee_Type4,
    .rows = fields::kTee4Fields,
    .components = {.partList = 301, .wholeItem = L"Тройник", .designation = 335, .name = 338, .parts = kTee4Pipes,
                   .documents = {332, 333, 334}, .dimPicture = 349},
    .material = MaterialIds{324, 325, 327, 328, 329, 330, 331},
    .typePicture = 323,
    .errorLink = {350, 351},
};

// A value as the panel shows it: to 0.01, halves away from zero.
double toHundredths(double value) { return std::round(value * 100.0) / 100.0; }

// The cones' lean A and length L1 as the parts, the outlines and the stored keys take them. Entries
// that give no cone (L = H = 0) read as an upright cone without length: L = 0 stands it upright at
// any height, and no length has no apex angle.
geometry::TeeFourCones conesOf(const stParams_Tee_Type4& e) {
    return geometry::completeTee4Cones(e).value_or(geometry::TeeFourCones{});
}

}  // namespace

// ---- Rules.

ErrorList checkTee4(const stParams_Tee_Type4& e) {
    ErrorList errors;
    if (!(e.d > 2 * e.s)) errors.add(L"Диаметр d должен быть больше", 2 * e.s);
    if (!(e.D > e.d)) errors.add(L"Должно выполняться условие: (D>d).");
    const double r = e.d / 2;
    if (e.idxSposobBuild == 0) {
        // The pipes' small ends must not run into each other nor past the main direction.
        const double w = toHundredths(radToDeg(std::atan(r / e.L1)));
        if (!(e.L1 > r)) errors.add(L"Длина L1 должна быть больше", r);
        else if (!(w < e.A && e.A < 90 - w)) errors.add(L"Угол A должен быть больше", w, 90 - w);
    } else {
        const geometry::TeeFourCones cones = conesOf(e);
        const double lowest = std::ceil(std::cos(degToRad(cones.A)) * r);
        const double u = radToDeg(std::atan(r / cones.L1));
        const double least = toHundredths(std::tan(degToRad(u)) * e.H);
        const double most = toHundredths(std::tan(degToRad(90 - u)) * e.H);
        if (!(e.H > lowest)) errors.add(L"Высота H должна быть больше", lowest);
        else if (!(least < e.L && e.L < most)) errors.add(L"Размер L должен быть больше", least, most);
    }
    if (!(tee4ApexAngle(e) > 0)) errors.addSentence(L"Невозможно рассчитать угол при вершине конуса");
    return errors;
}

// ---- The pipes' views.

double tee4ApexAngle(const stParams_Tee_Type4& e) { return getAEquation4(e.d, e.D, conesOf(e).L1, e.s); }

Tee4PipeView tee4PipeView(const stParams_Tee_Type4& e) {
    double A = e.A;
    double height = e.L1;
    if (e.idxSposobBuild != 0) {
        const geometry::TeeFourCones cones = conesOf(e);
        A = toHundredths(cones.A);
        height = toHundredths(cones.L1);
    }
    return {A, 90 - A, e.d, toHundredths(getAEquation4(e.d, e.D, height, e.s)), height};
}

// ---- Pictures.

std::wstring tee4TypePicture(const std::wstring& folder, int part, int method, vtapi::vtThemeEnum theme) {
    std::wstring path = folder + L"/Images/Params/Tees/Type4/96/";
    if (part < 0 && (method == 0 || method == 1))
        path += L"Tee_type_4_var" + std::to_wstring(method + 1) + themeEnding(theme);
    if (part == 0 || part == 1) path += L"Tee_type4_pipe" + themeEnding(theme);
    return path;
}

std::wstring tee4DimPicture(const std::wstring& folder, int part, int dimMethod, vtapi::vtThemeEnum theme) {
    const std::wstring prefix = folder + L"/Images/Dim_Params/";
    if (part < 0 || part > 1) return prefix + L"Not_Image/96/Not_Image.bmp";
    static const wchar_t* const names[] = {L"Table", L"Not_dim"};
    std::wstring path = prefix + L"Tees/Type4/96/";
    if (dimMethod == 0 || dimMethod == 1) path += names[dimMethod] + themeEnding(theme);
    return path;
}

// ---- The panel.

namespace {

const TeeRules<stParams_Tee_Type4> kTee4Rules = {
    .check = checkTee4,
    .typePicture = tee4TypePicture,
    .dimPicture = tee4DimPicture,
};

}  // namespace

void openTee4Panel(TesmarBuilder& record, int command, bool isEditMode) {
    Tee_4 panel(isEditMode, command, &record);
    panel.CreatePropertyPanel();
}

Tee_4::Tee_4(bool isEditMode, int command, TesmarBuilder* record)
    : TeePanel(*this, kTee4Kind, kTee4Rules, isEditMode, command, record) {}

stParams_Tee_Type4 Tee_4::readEntries() const {
    stParams_Tee_Type4 entries = Shell.read();
    entries.idxSposobBuild = Shell.method();
    entries.s = Shell.controls().value(kTee4Kind.material->thickness);
    return entries;
}

void Tee_4::showPipeValues(int part) {
    static const fields::TeePipeBoxes boxes[] = {fields::kTee4LeftBoxes, fields::kTee4RightBoxes};
    static const int apexes[] = {fields::kTee4LeftApexBox, fields::kTee4RightApexBox};
    if (part < 0 || part > 1) return;
    const Tee4PipeView view = tee4PipeView(readEntries());
    showValue(boxes[part].cutAngle1, view.C1);
    showValue(boxes[part].cutAngle2, view.C2);
    showValue(boxes[part].diameter, view.d);
    showValue(apexes[part], view.apex);
    showValue(boxes[part].length, view.H);
}

void Tee_4::afterChange(int id, int part) {
    static const int apexes[] = {fields::kTee4LeftApexBox, fields::kTee4RightApexBox};
    if (id == kTee4Kind.material->thickness && part >= 0 && part <= 1)
        showValue(apexes[part], toHundredths(tee4ApexAngle(readEntries())));
}

double Tee_4::bendRadius() {
    const stParams_Tee_Type4 e = readEntries();
    return e.D * 0.5 - e.s * std::cos(degToRad(tee4ApexAngle(e) * 0.5));
}
