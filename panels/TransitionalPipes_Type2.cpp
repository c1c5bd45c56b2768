// The property panel of the offset pipe (command 222): the whole offset's method and dimensions,
// then each pipe's view (rows in core/ParamFields_TransitionalPipes.h), one material for all three
// pipes, and each pipe's texts, sheet and dimensioning. The shell runs it; the rules, pictures and
// the pipes' shown values are here.
#include "panels/TransitionalPipes_Type2.h"

#include <cmath>

#include "core/NumericHelpers.h"
#include "core/ParamFields_TransitionalPipes.h"
#include "core/TesmarSystemSettings.h"
#include "panels/PanelOpeners.h"

namespace {

// The current part's index ties this code together: -1 is the whole offset, and 0, 1 and 2 are the
// left, transition and right pipes in the order of kOffsetPipes. Pictures, box ids and heights are
// all picked by it, so a change of order must reach each of them. Free functions compute from a
// block of entries, while the class reads that block from the controls and passes it on. When a
// pipe is chosen, the shell reacts first, then the pipe's values are computed from the current
// entries and written into its boxes.
constexpr int kOffsetCommand = 222;

using fields::OffsetBlock;

// The pipes in the order of the current-part list; each part file carries its type variable
// (left 1, right 2, transition 3).
const PartPage<OffsetBlock, stParams_SubPart> kOffsetPipes[] = {
    {.block = &OffsetBlock::LeftPipe, .item = L"Патрубок левый", .newName = L"Патрубок левый", .subPartType = 1,
     .designation = 338, .name = 342, .sheet = {360, 361, 362, 363, 364, 365, 366, 367, 368}, .dims = {351, 354},
     .dimMethods = kDimMethodsFull},
    {.block = &OffsetBlock::TransitionPipe, .item = L"Патрубок переходный", .newName = L"Патрубок переходный",
     .subPartType = 3, .designation = 339, .name = 343, .sheet = {369, 370, 371, 372, 373, 374, 375, 376, 377},
     .dims = {352, 355}, .dimMethods = kDimMethodsFull},
    {.block = &OffsetBlock::RightPipe, .item = L"Патрубок правый", .newName = L"Патрубок правый", .subPartType = 2,
     .designation = 340, .name = 344, .sheet = {378, 379, 380, 381, 382, 383, 384, 385, 386}, .dims = {353, 356},
     .dimMethods = kDimMethodsFull},
};

// ChangeControlValue and readEntries take the ids of the part list and the thickness box from this
// table, so they follow a change made here.
const MultiPartKind<OffsetBlock, stParams_SubPart> kOffsetKind = {
    .command = kOffsetCommand,
    .record = &TesmarBuilder::Params_TransitionalPipes_Type2,
    .rows = fields::kOffsetFields,
    .components = {.partList = 301, .wholeItem = L"Утка", .designation = 337, .name = 341, .parts = kOffsetPipes,
                   .documents = {334, 335, 336}, .dimPicture = 357},
    .material = MaterialIds{326, 327, 329, 330, 331, 332, 333},
    .typePicture = 325,
    .errorLink = {358, 359},
};

// A value a view shows: to 0.01, halves away from zero.
double shown(double value) { return std::round(value * 100.0) / 100.0; }

}  // namespace

// ---- Rules.

ErrorList checkOffset(int command, const stParams_TransitionalPipes_Type2& e) {
    ErrorList errors;
    // Another command yields an empty list, which is why IsValidParams tests the command itself.
    if (command != kOffsetCommand) return errors;
    if (!(e.D > 2 * e.s)) errors.add(L"Должно выполняться условие: (D>2*s).");
    // This keeps the run in offsetPipeView above zero. With L1 = L2 = 100, L3 = 200 is refused
    // because nothing is left for the slanted pipe.
    if (!(e.L3 > e.L1 + e.L2)) errors.add(L"Длина L3 должна быть больше", e.L1 + e.L2);
    return errors;
}

// ---- The pipes' views.

OffsetPipeView offsetPipeView(const stParams_TransitionalPipes_Type2& e) {
    // The length left for the slanted pipe, measured along the straight pipes: L1 = L2 = 100 and
    // L3 = 400 leave 200.
    const double run = (e.L3 - e.L2) - e.L1;
    double C = 0.0;
    // Method 0 derives the angle from the offset H: H = 200 over a run of 200 gives 45 degrees.
    // Method 1 takes C as typed and does not use H. For any other method C stays 0, so there is no
    // mitre and the transition is as long as the run.
    if (e.idxSposobBuild == 0) C = radToDeg(std::atan(e.H / run));
    if (e.idxSposobBuild == 1) C = e.C;
    // The cut plane at a joint halves the bend, so both pipes are cut at the same angle and their
    // edges meet.
    const double A = C * 0.5;
    // Each joint's mitre falls half the diameter times tan A from the pipe's side to its axis.
    const double fall = (e.D * 0.5) * std::tan(degToRad(A));
    OffsetPipeView view;
    // Rounding is left to the end, so the heights are computed from the unrounded angle.
    view.A = shown(A);
    view.leftHeight = shown(e.L1 + fall);
    view.rightHeight = shown(e.L2 + fall);
    // The transition has a mitre at both ends, hence two falls, plus the slanted length between
    // them. With D = 100, C = 45 and a run of 200, the fall is 20.71 and the slanted length
    // 282.84, so 324.26 is shown; a straight pipe of 100 shows 120.71.
    view.transitionHeight = shown(fall + (fall + run / std::cos(degToRad(C))));
    return view;
}

// ---- Pictures.

std::wstring offsetTypePicture(const std::wstring& folder, int command, int part, int method,
                               vtapi::vtThemeEnum theme) {
    std::wstring path = folder + L"/Images/Params/";
    if (command != kOffsetCommand) return path;
    const std::wstring ending = themeEnding(theme);
    switch (part) {
    case -1:
        path += L"TransitionalPipes/Type2/96/";
        // The method counts from 0 and the picture files from 1, so method 0 shows var1. Without a
        // method the path stops at the folder.
        if (method == 0 || method == 1) path += L"TransitionalPipes_Type2_var" + std::to_wstring(method + 1) + ending;
        return path;
    // The straight pipes are drawn as one-cut round pipes, the transition as a pipe cut at both
    // ends with its second cut turned half round.
    case 0:
    case 2: return path + L"Cylinder/Type2/96/Cylinder_type_2_var1" + ending;
    case 1: return path + L"Cylinder/Type3/96/Cylinder_type_3_var1_180" + ending;
    default: return path;
    }
}

std::wstring offsetDimPicture(const std::wstring& folder, int command, int part, int dimMethod,
                              vtapi::vtThemeEnum theme) {
    const std::wstring prefix = folder + L"/Images/Dim_Params/";
    // The whole offset, part -1, has no dimensioning of its own and gets the placeholder picture.
    if (command != kOffsetCommand || part < 0 || part > 2) return prefix + L"Not_Image/96/Not_Image.bmp";
    std::wstring path = prefix + (part == 1 ? L"Cylinder/Type3/96/" : L"Cylinder/Type2/96/");
    // The names are indexed by the method's position in the list, so their order must match the
    // order of the choices offered. A position outside 0 to 3 leaves the folder alone.
    static const wchar_t* const names[] = {L"Between_contour_lines", L"From_auxiliary_line", L"Table", L"Not_dim"};
    if (dimMethod >= 0 && dimMethod < 4) path += names[dimMethod] + themeEnding(theme);
    return path;
}

// ---- The panel.

void openTransitionalPipes2Panel(TesmarBuilder& record, int command, bool isEditMode) {
    TransitionalPipes_Type2 panel(isEditMode, command, &record);
    panel.CreatePropertyPanel();
}

TransitionalPipes_Type2::TransitionalPipes_Type2(bool isEditMode, int command, TesmarBuilder* record)
    : ShellPanel(*this, kOffsetKind, isEditMode, command, record) {}

// ---- Events.

void TransitionalPipes_Type2::ChangeControlValue(const vtapi::SmartPtr<vtapi::IPropertyControl>& control) {
    Shell.changeControlValue(control);
    // showPipeValues asks the shell for the current part, so it runs after the shell has handled
    // the change.
    if (control && control->GetId() == kOffsetKind.components.partList && Shell.command() == kOffsetCommand) showPipeValues();
}

// ---- Helpers.

stParams_TransitionalPipes_Type2 TransitionalPipes_Type2::readEntries() const {
    stParams_TransitionalPipes_Type2 entries = Shell.read();
    // The rule D > 2*s needs the thickness, which is taken from the material's box and not from
    // the offset's own rows.
    entries.s = Shell.controls().value(kOffsetKind.material->thickness);
    return entries;
}

void TransitionalPipes_Type2::showPipeValues() {
    const int part = Shell.currentPart();
    // The whole offset has no computed boxes, and a negative index must not reach the arrays
    // below.
    if (part < 0) return;
    const stParams_TransitionalPipes_Type2 entries = readEntries();
    const OffsetPipeView view = offsetPipeView(entries);
    const fields::OffsetPipeBoxes boxes[] = {fields::kLeftPipeBoxes, fields::kTransitionPipeBoxes,
                                             fields::kRightPipeBoxes};
    // Both arrays follow the order of kOffsetPipes, with the transition in the middle, because
    // part indexes them directly.
    const double heights[] = {view.leftHeight, view.transitionHeight, view.rightHeight};
    const fields::OffsetPipeBoxes& chosen = boxes[part];
    const PanelControls& controls = Shell.controls();
    // A box the lookup does not find is skipped.
    auto set = [&](int id, double value) {
        if (auto box = controls.get<vtapi::INumericEditControl>(id)) box->SetValue(value);
    };
    set(chosen.angle, view.A);
    // A zero id means the view has no second angle box. Where there is one it gets the same angle,
    // since both joints turn by the same amount.
    if (chosen.secondAngle) set(chosen.secondAngle, view.A);
    set(chosen.diameter, entries.D);
    set(chosen.height, heights[part]);
}

std::wstring TransitionalPipes_Type2::GetPathSlideParams(int command, vtapi::vtThemeEnum theme) {
    return offsetTypePicture(libraryFolder(), command, Shell.currentPart(), Shell.method(), theme);
}

std::wstring TransitionalPipes_Type2::GetPathDimSlide(int command, vtapi::vtThemeEnum theme) {
    return offsetDimPicture(libraryFolder(), command, Shell.currentPart(), Shell.dimMethod(), theme);
}

bool TransitionalPipes_Type2::IsValidParams() {
    return Shell.command() == kOffsetCommand && checkOffset(Shell.command(), readEntries()).empty();
}

std::wstring TransitionalPipes_Type2::GetErrorText() { return checkOffset(Shell.command(), readEntries()).text(); }

