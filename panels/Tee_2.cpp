// The property panel of tee type 2 (command 252): the tee's diameter and sizes, then each pipe's
// view (rows in core/ParamFields_Tees.h), one material for the three pipes, and each pipe's texts,
// sheet and dimensioning. The tee panel frame runs it; the rules and pictures are here.
#include "panels/Tee_2.h"

#include "core/ParamFields_Tees.h"
#include "core/TesmarSystemSettings.h"
#include "panels/PanelOpeners.h"

namespace {

// TeePanel::ChangeControlValue fills a pipe's boxes only while the shell's command equals this
// number; under another command a change goes to the shell alone.
constexpr int kTee2Command = 252;

using fields::Tee2Block;

// The pipes in the order of the current-part list; pipe n's part file carries the type variable n.
const PartPage<Tee2Block, stParams_SubPart> kTee2Pipes[] = {
    {.block = &Tee2Block::Pipe_1, .item = L"Патрубок 1", .newName = L"Патрубок", .subPartType = 1,
     .designation = 331, .name = 335, .sheet = {353, 354, 355, 356, 357, 358, 359, 360, 361}, .dims = {344, 347},
     .dimMethods = kDimMethodsNoAuxLine},
    {.block = &Tee2Block::Pipe_2, .item = L"Патрубок 2", .newName = L"Патрубок", .subPartType = 2,
     .designation = 332, .name = 336, .sheet = {362, 363, 364, 365, 366, 367, 368, 369, 370}, .dims = {345, 348},
     .dimMethods = kDimMethodsNoAuxLine},
    {.block = &Tee2Block::Pipe_3, .item = L"Патрубок 3", .newName = L"Патрубок", .subPartType = 3,
     .designation = 333, .name = 337, .sheet = {371, 372, 373, 374, 375, 376, 377, 378, 379}, .dims = {346, 349},
     .dimMethods = kDimMethodsNoAuxLine},
};

// TeePanel keeps a reference to this table, not a copy, so it has to outlive every Tee_2;
// namespace scope ensures that. The order of `parts` is the part index used by the pictures and by
// showPipeValues.
const MultiPartKind<Tee2Block, stParams_SubPart> kTee2Kind = {
    .command = kTee2Command,
    .record = &TesmarBuilder::Params_Tee_Type2,
    .rows = fields::kTee2Fields,
    .components = {.partList = 301, .wholeItem = L"Тройник", .designation = 330, .name = 334, .parts = kTee2Pipes,
                   .documents = {327, 328, 329}, .dimPicture = 350, .numberedFiles = true},
    .material = MaterialIds{319, 320, 322, 323, 324, 325, 326},
    .typePicture = 318,
    .errorLink = {351, 352},
};

}  // namespace

// ---- Rules.

ErrorList checkTee2(const stParams_Tee_Type2& e) {
    // Each pipe must reach past the other pipes' half diameter.
    const double half = e.D * 0.5;
    ErrorList errors;
    // Each rule is a negated strict comparison, so equality fails, and so does a NaN. With D = 100
    // the half is 50: L1 = 50 is refused, 50.1 passes.
    if (!(e.D > 2 * e.s)) errors.add(L"Должно выполняться условие: (D>2*s).");
    if (!(e.L1 > half)) errors.add(L"Размер L1 должен быть больше", half);
    if (!(e.L2 > half)) errors.add(L"Размер L2 должен быть больше", half);
    if (!(e.L3 > half)) errors.add(L"Размер L3 должен быть больше", half);
    return errors;
}

// ---- Pictures.

std::wstring tee2TypePicture(const std::wstring& folder, int part, vtapi::vtThemeEnum theme) {
    const std::wstring path = folder + L"/Images/Params/Tees/Type2/96/";
    if (part < 0) return path + L"Tee_type_2" + themeEnding(theme);
    // `part` counts from 0 and the picture files from 1, so part 0 shows Tee_type2_pipe_1.
    return path + L"Tee_type2_pipe_" + std::to_wstring(part + 1) + themeEnding(theme);
}

std::wstring tee2DimPicture(const std::wstring& folder, int part, int dimMethod, vtapi::vtThemeEnum theme) {
    const std::wstring prefix = folder + L"/Images/Dim_Params/";
    if (part < 0 || part > 2) return prefix + L"Not_Image/96/Not_Image.bmp";
    static const wchar_t* const names[] = {L"Between_contour_lines", L"Table", L"Not_dim"};
    std::wstring path = prefix + L"Tees/Type2/96/";
    // The names follow the order of the pipes' dimensioning list, so method 1 gives "Table" plus
    // the theme's ending. With -1 the bare folder path is returned.
    if (dimMethod >= 0 && dimMethod < 3) path += names[dimMethod] + themeEnding(theme);
    return path;
}

// ---- The panel.

namespace {

// The lambda drops the method, since this tee's pictures depend on the part and theme alone. It
// captures nothing, which lets it convert to the plain function pointer TeeRules holds.
const TeeRules<stParams_Tee_Type2> kTee2Rules = {
    .check = checkTee2,
    .typePicture = [](const std::wstring& folder, int part, int, vtapi::vtThemeEnum theme) {
        return tee2TypePicture(folder, part, theme);
    },
    .dimPicture = tee2DimPicture,
};

}  // namespace

void openTee2Panel(TesmarBuilder& record, int command, bool isEditMode) {
    Tee_2 panel(isEditMode, command, &record);
    panel.CreatePropertyPanel();
}

Tee_2::Tee_2(bool isEditMode, int command, TesmarBuilder* record)
    : TeePanel(*this, kTee2Kind, kTee2Rules, isEditMode, command, record) {}

stParams_Tee_Type2 Tee_2::readEntries() const {
    stParams_Tee_Type2 entries = Shell.read();
    // The thickness belongs to the material shared by the whole tee, so it is taken from that box;
    // checkTee2 needs it for D > 2*s.
    entries.s = Shell.controls().value(kTee2Kind.material->thickness);
    return entries;
}

// Runs when a pipe is picked in the part list, and rereads the entries so that the boxes show the
// sizes as they stand then.
void Tee_2::showPipeValues(int part) {
    static const fields::TeePipeBoxes boxes[] = {fields::kTee2Pipe1Boxes, fields::kTee2Pipe2Boxes,
                                                 fields::kTee2Pipe3Boxes};
    if (part < 0 || part > 2) return;
    const stParams_Tee_Type2 e = readEntries();
    // Sizes and boxes must keep the order of kTee2Pipes: part 1 puts L2 into the second pipe's
    // length box.
    const double sizes[] = {e.L1, e.L2, e.L3};
    showValue(boxes[part].diameter, e.D);
    showValue(boxes[part].length, sizes[part]);
}
