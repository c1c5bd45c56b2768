// The property panel of the round-to-rectangle transitions (commands 221 and 223): one block shown
// for either command (rows in core/ParamFields_TransitionalPipes.h), the common pages, and the
// drawing's page of bend-line label and curve dimensioning. The shell runs it; the rules and
// pictures are here.
#include "panels/TransitionalPipes_Type1.h"

#include <algorithm>
#include <tuple>

#include "core/NumericHelpers.h"
#include "core/ParamFields_TransitionalPipes.h"
#include "core/TesmarSystemSettings.h"
#include "panels/PanelOpeners.h"

namespace {

using fields::TransitionBlock;

// The rules, picture paths and bend radius are worked out by free functions from a plain block of
// entries and, where it matters, the command. The panel class gathers both from the shell and
// passes them on. Validity, error text and bend radius each take their entries through
// readEntries, so they judge the same boxes. The two constant tables tell the shell which control
// ids to use and which block and rows a command fills. Nothing is cached here: each query reads
// the controls anew.
constexpr IconButton kTransitionTypeButtons[] = {{330, L"тип 1", 57378}, {331, L"тип 2", 57400}};

// The lists under ids are positional, so a number moved within one lands on a different control.
// readEntries finds the thickness box through the material list.
const SinglePartKind kTransitionKind = {
    .family = L"Патрубки переходные",
    .typeGroupId = 329,
    .typeButtons = kTransitionTypeButtons,
    .newName = L"Патрубок переходный",
    .ids = {.typePicture = 308,
            .material = {309, 310, 312, 313, 314, 315, 316},
            .documents = {317, 318, 319},
            .designation = 320,
            .name = 321,
            .sheet = {332, 333, 334, 335, 336, 337, 338, 339, 340},
            .dims = {0, 0},
            .dimPicture = 0,
            .errorLink = {326, 327}},
};

// 223 shows 221's boxes, starting from its own larger round end.
const std::tuple kTransitionTypes{
    FieldType<TransitionBlock>{.command = 221,
                               .block = &TesmarBuilder::Params_TransitionalPipes_Type1,
                               .rows = fields::kTransitionFields,
                               .twinCommand = 223,
                               .twinRows = fields::kEnclosingTransitionFields},
};

}  // namespace

// ---- Rules.

ErrorList checkTransition(int command, const stParams_TransitionalPipes_Type1& e) {
    // The size limits below are written as !(a > b), so a value that is not a number fails them as
    // well.
    ErrorList errors;
    const double narrow = std::min(e.A, e.B);
    // With s = 2 both sides must exceed 8; exactly 8 is refused.
    auto sides = [&] {
        if (!(e.A > 4 * e.s)) errors.add(L"Размер A должен быть больше", 4 * e.s);
        if (!(e.B > 4 * e.s)) errors.add(L"Размер B должен быть больше", 4 * e.s);
    };
    auto wall = [&] {
        if (!(e.D > 2 * e.s)) errors.add(L"Диаметр D должен быть больше", 2 * e.s);
    };
    // The calls are ordered per command because the error list keeps the order in which rules are
    // added. A command other than these two gets an empty list, so emptiness alone does not prove
    // the command valid.
    if (command == 221) {
        wall();
        sides();
        if (compareDoubleValues(e.D, narrow, 1e-12) > 0) errors.add(L"Диаметр D должен быть меньше или равен", narrow);
    } else if (command == 223) {
        sides();
        wall();
        // This is the exact opposite of the test for 221, so any D satisfies the rule of one
        // command only. With A = 300 and B = 200, D = 200 belongs to 221 and D = 201 to 223.
        if (compareDoubleValues(e.D, narrow, 1e-12) <= 0) errors.add(L"Диаметр D должен быть больше", narrow);
    }
    return errors;
}

// The inner radius: D = 100 and s = 2 give 48. The rule D > 2*s keeps it above zero for accepted
// entries.
double transitionBendRadius(const stParams_TransitionalPipes_Type1& e) { return (e.D - 2 * e.s) / 2; }

// ---- Pictures.

std::wstring transitionTypePicture(const std::wstring& folder, int command, vtapi::vtThemeEnum theme) {
    const std::wstring path = folder + L"/Images/Params/TransitionalPipes/";
    if (command == 221) return path + L"Type1/96/TransitionalPipes_Type1" + themeEnding(theme);
    if (command == 223) return path + L"Type12/96/TransitionalPipes_Type12" + themeEnding(theme);
    // Any other command gets the folder alone, which names no picture.
    return path;
}

// ---- The panel.

void openTransitionalPipes1Panel(TesmarBuilder& record, int command, bool isEditMode) {
    TransitionalPipes_Type1 panel(isEditMode, command, &record);
    panel.CreatePropertyPanel();
}

TransitionalPipes_Type1::TransitionalPipes_Type1(bool isEditMode, int command, TesmarBuilder* record)
    : ShellPanel(*this, kTransitionKind, kTransitionTypes, isEditMode, command, record) {}

// ---- Events.

void TransitionalPipes_Type1::ChangeControlValue(const vtapi::SmartPtr<vtapi::IPropertyControl>& control) {
    // The shell handles every change first, a null control included; only the dimensioning tick
    // box needs more.
    Shell.changeControlValue(control);
    if (!control || control->GetId() != fields::kDimCurvesBox) return;
    // Ticked again, the count starts anew at 12 rather than at what was typed before.
    const bool dimensioned = Shell.controls().checked(fields::kDimCurvesBox);
    if (auto count = Shell.controls().get<vtapi::INumericEditControl>(fields::kDimCountBox)) {
        count->SetEnabled(dimensioned);
        // Unticked, the box is disabled and holds 0.
        count->SetIntValue(dimensioned ? kDefaultDimCount : 0);
    }
}

// ---- Helpers.

std::wstring TransitionalPipes_Type1::GetPathSlideParams(int command, vtapi::vtThemeEnum theme) {
    return transitionTypePicture(libraryFolder(), command, theme);
}

stParams_TransitionalPipes_Type1 TransitionalPipes_Type1::readEntries() const {
    stParams_TransitionalPipes_Type1 entries = Shell.read<TransitionBlock>();
    // The rules and the bend radius depend on s, which is taken from the material's thickness box
    // and replaces whatever the block's rows left there.
    entries.s = Shell.controls().value(kTransitionKind.ids.material.thickness);
    return entries;
}

bool TransitionalPipes_Type1::IsValidParams() {
    const int command = Shell.command();
    // The command is tested here because checkTransition finds no errors for a command it does not
    // know.
    return (command == 221 || command == 223) && checkTransition(command, readEntries()).empty();
}

std::wstring TransitionalPipes_Type1::GetErrorText() { return checkTransition(Shell.command(), readEntries()).text(); }

// The command is ignored, since both types bend the round end to the same formula.
double TransitionalPipes_Type1::bendRadius(int) const { return transitionBendRadius(readEntries()); }
