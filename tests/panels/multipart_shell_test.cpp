// The shell of a fitting made of several parts, driven by a test kind laid out like the offset
// pipe (a fitting of three pipes): the current-part switch, each part's designation, name, sheet
// and dimensioning, the hand-over into the kind's record, and edit mode reading the "PARAMS" list
// a model writes together with the parts of the edited assembly.
#include <gtest/gtest.h>

#include <set>

#include "core/NumericHelpers.h"
#include "core/ParamFields.h"
#include "model/model_document.h"
#include "text.h"
#include "models/MacroParamsSection.h"
#include "panels/MultiPartShell.h"
#include "panels/ShellPanel.h"
#include "panels/support/panel_session.h"
#include "panels/support/saved_assembly.h"

namespace {

using paneltest::PanelSession;
using fields::at;
using fields::Entry;
using Offset = stParams_TransitionalPipes_Type2;

// These are suggestions in the angle box, not its limits. Any value within .min and .max still
// fits, as the edit test shows by loading 22.5, which lies between two entries.
constexpr double kShellCuts[] = {15, 30, 45, 60, 75};
constexpr double kSeams[] = {0, 180};
// The position in this list is what idxSposobBuild stores, and it is also the bit tested by
// .shownWith. Index 0 (height) matches 0b01 and shows H, while index 1 (angle) matches 0b10 and
// shows C. Reordering the texts would swap the two fields and change the meaning of stored
// records.
constexpr const wchar_t* kShellMethods[] = {L"По высоте H", L"По углу C"};

// The keys are those the offset's model stores, so a section it writes opens here.
constexpr fields::FieldRow<Offset> kRows[] = {
    {.controlId = 302, .key = L"idxSposobBuild", .member = at<&Offset::idxSposobBuild>, .entry = Entry::Method,
     .caption = L"Способ построения", .methods = kShellMethods},
    {.controlId = 303, .key = L"D", .member = at<&Offset::D>, .entry = Entry::Length, .caption = L"Диаметр D, мм",
     .min = 0.1, .max = 100000, .start = 200, .role = fields::Role::ShellDiameter},
    {.controlId = 304, .key = L"L1", .member = at<&Offset::L1>, .entry = Entry::Length, .caption = L"Длина L1, мм",
     .min = 0.1, .max = 100000, .start = 300},
    {.controlId = 307, .key = L"H", .member = at<&Offset::H>, .entry = Entry::Length, .caption = L"Высота H, мм",
     .min = 0.1, .max = 100000, .start = 250, .shownWith = 0b01},
    {.controlId = 308, .key = L"C", .member = at<&Offset::C>, .entry = Entry::Angle, .caption = L"Угол C, град.",
     .min = 0.1, .max = 89.99, .items = kShellCuts, .start = 30, .shownWith = 0b10},
    {.controlId = 312, .key = L"LeftPipe_B", .member = at<&Offset::LeftPipe, &stParams_SubPart::B>,
     .entry = Entry::Angle, .caption = L"Угол стыка B, град.", .min = 0, .max = 359, .items = kSeams, .start = 0,
     .part = 1},
    {.controlId = 313, .key = L"LeftPipe_CountPoints", .member = at<&Offset::LeftPipe, &stParams_SubPart::CountPoints>,
     .entry = Entry::Count, .caption = L"Точность построения", .min = 12, .max = 1000, .start = 12, .part = 1},
    {.controlId = 318, .key = L"TransitionPipe_B", .member = at<&Offset::TransitionPipe, &stParams_SubPart::B>,
     .entry = Entry::Angle, .caption = L"Угол стыка B, град.", .min = 0, .max = 359, .items = kSeams, .start = 180,
     .part = 2},
    {.controlId = 323, .key = L"RightPipe_B", .member = at<&Offset::RightPipe, &stParams_SubPart::B>,
     .entry = Entry::Angle, .caption = L"Угол стыка B, град.", .min = 0, .max = 359, .items = kSeams, .start = 180,
     .part = 3},
};

// The position is stored as idxDimMethod, so "Таблица" is 1. The last entry draws no curve
// dimensions, which disables the count box beside the list.
const std::vector<std::wstring> kDims = {L"Между линиями контура", L"Таблица", L"Не образмеривать кривую"};

// The order gives each page its number, and .part in the rows above counts from 1 in the same
// order. The subPartType is matched with the type variable saved inside a part's file. The sheet
// ids go by position: the second is the format list, the fourth the width of a custom format and
// the eighth the press that turns the sheet vertical. The right pipe has no .dims, so choosing it
// hides the dimensions page.
const PartPage<Offset, stParams_SubPart> kParts[] = {
    {.block = &Offset::LeftPipe, .item = L"Патрубок левый", .newName = L"Патрубок левый", .subPartType = 1,
     .designation = 338, .name = 342, .sheet = {360, 361, 362, 363, 364, 365, 366, 367, 368},
     .dims = {351, 354}, .dimMethods = kDims},
    {.block = &Offset::TransitionPipe, .item = L"Патрубок переходный", .newName = L"Патрубок переходный",
     .subPartType = 2, .designation = 339, .name = 343, .sheet = {369, 370, 371, 372, 373, 374, 375, 376, 377},
     .formatIndex = 2, .dims = {352, 355}, .dimMethods = kDims},
    {.block = &Offset::RightPipe, .item = L"Патрубок правый", .newName = L"Патрубок правый", .subPartType = 3,
     .designation = 340, .name = 344, .sheet = {378, 379, 380, 381, 382, 383, 384, 385, 386}},
};

// The material sits on the kind, not on its parts, so one sheet serves all three pipes and its
// page stays shown whichever part is chosen. The .record member pointer selects where in the
// TesmarBuilder the values land on OK.
const MultiPartKind<Offset, stParams_SubPart> kKind = {
    .command = 222,
    .record = &TesmarBuilder::Params_TransitionalPipes_Type2,
    .rows = kRows,
    .components = {.partList = 301, .wholeItem = L"Утка", .designation = 337, .name = 341, .parts = kParts,
                   .documents = {334, 335, 336}, .dimPicture = 357},
    .material = MaterialIds{326, 327, 329, 330, 331, 332, 333},
    .typePicture = 325,
    .errorLink = {358, 359},
};

// A panel of that kind: what a real one adds (rules, pictures) is reduced to the least.
class OffsetLikePanel
    : public ShellPanel<OffsetLikePanel, MultiPartShell<OffsetLikePanel, Offset, stParams_SubPart>> {
public:
    // The base receives a reference to this object while it is still being constructed. The class
    // adds no data members, so the base can find none of them unbuilt.
    OffsetLikePanel(bool isEditMode, int command, TesmarBuilder* record)
        : ShellPanel(*this, kKind, isEditMode, command, record) {}
    // The path carries the current part's number, so it changes with the part switch.
    std::wstring GetPathSlideParams(int, vtapi::vtThemeEnum) { return L"part " + std::to_wstring(Shell.currentPart()); }
    std::wstring GetPathDimSlide(int, vtapi::vtThemeEnum) { return L""; }
    // The pipes must be longer than the diameter's half; enough to show the link follows the rules.
    bool IsValidParams() { return Shell.read().L1 > Shell.read().D / 2; }
    // The text is derived from the same check that decides validity, so a refused OK has a message
    // and an accepted one has none. With the starting D of 200, L1 must be strictly above 100.
    std::wstring GetErrorText() { return IsValidParams() ? L"" : L"L1"; }
};

// Only the ids listed here take part in the visibility comparisons. An id left out, such as 364,
// can be shown or hidden without changing a result, so a control added to the rows or parts needs
// adding here to be checked.
const std::set<int> kSwitched = {302, 303, 304, 307, 308, 312, 313, 318, 323, 334, 335, 336, 337, 338, 339, 340,
                                 341, 342, 343, 344, 351, 352, 354, 355, 357, 360, 361, 362, 363, 365, 368, 369,
                                 370, 371, 374, 377, 378, 379, 380, 381, 382, 383, 386};

std::set<int> shown(const PanelSession& s) { return paneltest::shownAmong(s, kSwitched); }

// The system page comes first in the stand-in's list.
TEST(MultiPartShell, TheCurrentPartSwitchShowsTheWholeFittingOrOnePart) {
    // The expected ids follow from the tables: the chosen part's own rows, its designation and
    // name, its sheet controls for a standard format and, where it has them, its dimension
    // controls with the shared picture 357. The last case returns to the whole fitting and must
    // equal the opening one. H (307) is expected there and not C (308), because the method list
    // starts at index 0.
    struct Case {
        const wchar_t* choice;  // nullptr: as it opens
        std::set<int> shown;
        bool documents, dimensions;
    } cases[] = {
        {nullptr, {302, 303, 304, 307, 334, 335, 336, 337, 341}, true, false},
        {L"Патрубок переходный", {318, 339, 343, 369, 370, 371, 374, 377, 352, 355, 357}, false, true},
        {L"Патрубок правый", {323, 340, 344, 378, 379, 380, 383, 386}, false, false},
        {L"Утка", {302, 303, 304, 307, 334, 335, 336, 337, 341}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice ? "a part chosen" : "opening");
        // Each case gets a fresh session, so a choice made in one cannot leak into the next. The
        // set calls come before run because they script what the user does once the panel is open.
        PanelSession s(vtapi::vtDocumentTypeAssembly);
        if (c.choice) s.set(L"301", c.choice);
        s.run<OffsetLikePanel>(222);
        EXPECT_EQ(shown(s), c.shown);
        // Since the system page takes the first place in the list, 2 is the material page, 3 the
        // documents and 5 the dimensions.
        EXPECT_EQ(pageShown(s, 3), c.documents);
        EXPECT_EQ(pageShown(s, 5), c.dimensions);
        EXPECT_TRUE(pageShown(s, 2)) << "one material for the whole fitting";
    }
}

TEST(MultiPartShell, MethodAndFormatFollowTheirListsWithinTheirPart) {
    PanelSession s(vtapi::vtDocumentTypeAssembly);
    // The custom format swaps the standard sheet controls 362 and 365 for the size box 363. The
    // method is changed before the part, yet 308 must not appear in the expected set: a field
    // needs both its method and its part to be current.
    s.set(L"302", L"По углу C").set(L"301", L"Патрубок левый").set(L"361", L"Пользовательский");
    s.set(L"351", L"Не образмеривать кривую");
    s.run<OffsetLikePanel>(222);
    EXPECT_EQ(shown(s), (std::set<int>{312, 313, 338, 342, 360, 361, 363, 368, 351, 354, 357}));
    EXPECT_FALSE(s.control(354)->enabled()) << "no curve dimensions locks the count";

    // Going to a part and back must not reset the method. C (308) is therefore expected where the
    // opening state would show H (307).
    PanelSession back(vtapi::vtDocumentTypeAssembly);
    back.set(L"302", L"По углу C").set(L"301", L"Патрубок левый").set(L"301", L"Утка");
    back.run<OffsetLikePanel>(222);
    EXPECT_EQ(shown(back), (std::set<int>{302, 303, 304, 308, 334, 335, 336, 337, 341}));
}

TEST(MultiPartShell, OkHandsEveryPartOverWhicheverIsShown) {
    PanelSession s(vtapi::vtDocumentTypeAssembly);
    // The values of the whole fitting come first, then those of the right pipe, then those of the
    // left. The left pipe is the one on screen at OK, so the other values asserted below must come
    // from boxes that are hidden by then.
    s.set(L"303", L"250").set(L"302", L"По углу C").set(L"308", L"45").set(L"331", L"2");
    s.set(L"337", L"УТ.00").set(L"341", L"Утка малая");
    s.set(L"301", L"Патрубок правый").set(L"323", L"0").set(L"340", L"УТ.03").press(385);
    // The custom format is chosen before the width is typed into 381, the box that belongs to that
    // format.
    s.set(L"379", L"Пользовательский");
    s.set(L"381", L"594");
    s.set(L"301", L"Патрубок левый").set(L"313", L"36").set(L"351", L"Таблица");
    TesmarBuilder& r = s.run<OffsetLikePanel>(222);
    ASSERT_EQ(r.GetPropertyPanelResult(), PPR_OK) << hostsim::toUtf8(s.outcome().badArgument);
    EXPECT_EQ(r.GetCommand(), 222);
    const Offset& p = r.Params_TransitionalPipes_Type2;
    EXPECT_EQ(p.idxSposobBuild, 1);
    EXPECT_EQ(p.D, 250);
    EXPECT_EQ(p.C, 45);
    // A field hidden by the method is left untouched in the record, unlike a field hidden only
    // because another part is shown, which is still handed over.
    EXPECT_EQ(p.H, paneltest::kUnset) << "the method takes C, not H";
    EXPECT_EQ(p.s, 2);
    EXPECT_EQ(p.Marking, L"УТ.00");
    EXPECT_EQ(p.Name, L"Утка малая");
    EXPECT_EQ(r.GetMarking(), L"") << "a fitting's texts stay out of the head";
    // The script never touches the material name or density, so these are the values the panel
    // starts with. They go to the head of the record, while the thickness typed into 331 goes to
    // the kind's own block as s.
    EXPECT_EQ(r.Material, L"Сталь 45 ГОСТ 1050-2013");
    EXPECT_DOUBLE_EQ(r.GetRo(), 7.81);
    EXPECT_TRUE(r.GetIsCreateModel() && r.GetIsCreateDrawing() && r.GetIsCreateDXF());

    EXPECT_EQ(p.LeftPipe.CountPoints, 36);
    EXPECT_EQ(p.LeftPipe.idxDimMethod, 1);
    // The count box was not touched either, so this is its starting value.
    EXPECT_EQ(p.LeftPipe.CountDims, 12);
    EXPECT_EQ(p.LeftPipe.Name, L"Патрубок левый");
    EXPECT_EQ(p.LeftPipe.Sheet.GetFormat(), vtapi::vtFormatA3);
    // The transition pipe was never chosen, so its starting values must still reach the record.
    // Its B of 180 comes from the row's .start, and its A2 sheet from .formatIndex = 2, where the
    // left pipe without that setting gets A3.
    EXPECT_EQ(p.TransitionPipe.B, 180);
    EXPECT_EQ(p.TransitionPipe.Sheet.GetFormat(), vtapi::vtFormatA2) << "the part's own starting sheet";
    EXPECT_EQ(p.RightPipe.B, 0);
    EXPECT_EQ(p.RightPipe.Marking, L"УТ.03");
    EXPECT_EQ(p.RightPipe.Sheet.GetFormat(), vtapi::vtFormatUser);
    EXPECT_DOUBLE_EQ(p.RightPipe.Sheet.GetWidth(), 594);
    EXPECT_TRUE(p.RightPipe.Sheet.GetIsVerticalOrientation());
}

TEST(MultiPartShell, TheRulesKeepOkAndTheLinkInStep) {
    PanelSession s(vtapi::vtDocumentTypeAssembly);
    // Against the starting D of 200 the rule asks for 90 > 100, which fails. OK is refused, the
    // session ends as a cancel and the error link shows the panel's own text.
    s.set(L"304", L"90");
    TesmarBuilder& r = s.run<OffsetLikePanel>(222);
    EXPECT_EQ(r.GetPropertyPanelResult(), PPR_CANCEL);
    EXPECT_EQ(s.outcome().errorText, L"L1");
    EXPECT_TRUE(s.app().themeHandlers().empty()) << "nothing stays registered";
}

// An assembly whose macro element groups saved parts, out of the kind's order and one of them no
// part of the kind, and carries the "PARAMS" the offset's model writes; without the transition,
// its second part is missing, as a part deleted from the assembly.
void storeAssembly(PanelSession& s, const Offset& block, const TesmarBuilder& head, bool withTransition = true) {
    auto top = s.document().query<vtapi::IModelDocument>()->GetTopPart();
    top->SetName(L"Утка 2");
    top->SetMarking(L"УТ.10");
    vtapi::ModelObjectList parts;
    // The first number is the part's type. The 2.5 is a near miss that stands before the real type
    // 2: a lookup that truncated or rounded the number to 2 would take this foreign part for the
    // transition pipe.
    const std::tuple<double, const wchar_t*, const wchar_t*> saved[] = {{1, L"Патрубок Л", L"УТ.11"},
                                                                        {3, L"Патрубок П", L"УТ.13"},
                                                                        {2.5, L"Не деталь утки", L"УТ.99"},
                                                                        {2, L"Патрубок П-П", L"УТ.12"}};
    int n = 0;
    for (const auto& [type, name, marking] : saved) {
        if (type == 2 && !withTransition) continue;
        auto document = s.app().addDocument(vtapi::vtDocumentTypePart);
        auto part = document.query<vtapi::IModelDocument>()->GetTopPart();
        // The type travels in the part's own file as a variable, so edit mode can recognise a part
        // whatever its name or its place in the assembly.
        part->AddVariable(L"TESMAR_SYSTEM_VARIABLE_TYPE", L"", type);
        part->SetMarking(marking);
        part->SetName(name);
        part->ApplyChanges();
        // Files are numbered in the order of saving, not by type. With the transition included,
        // type 1 becomes part1, type 3 part2, the foreign part part3 and type 2 part4, which is
        // where the expected file names of the edit test come from.
        const auto file = s.libraryFolder() / ("part" + std::to_string(++n) + ".zpd");
        document->SaveAs(file.wstring());
        document->Close(true);
        parts.push_back(top->GetComponents()->InsertPartFile(file.wstring(), true, true).query<vtapi::IModelObject>());
    }
    auto macro = top.query<vtapi::IPartModelFeatures>()->GetMacroElements()->AddNew();
    macro->ApplyChanges();
    // The foreign part is grouped in the macro element along with the real ones, so membership
    // alone does not make something a part of the fitting.
    macro->SetObjects(parts);
    saveMacroParams(top, macro, macroParams(block, head));
    // Editing starts only once the macro element holds both its parts and its parameters. A failed
    // ASSERT leaves this helper alone, and the calling test goes on; gtest also requires the
    // function to return void for it.
    ASSERT_TRUE(hostsim::implOf<hostsim::SimModelDocument>(s.document())->beginEditMode());
}

TEST(MultiPartShell, EditModeShowsTheStoredValuesAndFindsThePartsByType) {
    PanelSession s(vtapi::vtDocumentTypeAssembly);
    Offset stored;
    // The stored values differ from the rows' starting ones (B of the left pipe is 180 against 0,
    // that of the other two 0 against 180), so a panel that ignored the section and kept its
    // defaults would fail.
    stored.idxSposobBuild = 1;
    stored.D = 320;
    stored.L1 = 410;
    stored.C = 22.5;
    stored.LeftPipe.B = 180;
    stored.LeftPipe.CountPoints = 40;
    stored.TransitionPipe.B = 0;
    stored.RightPipe.B = 0;
    stored.s = 3;
    TesmarBuilder head(false);
    head.Material = L"Ст3";
    head.SetRo(7.85);
    storeAssembly(s, stored, head);
    // Pressing 2 closes the panel without OK, hence the PPR_CANCEL expected below. The control
    // values are still readable afterwards.
    s.press(2);
    TesmarBuilder& r = s.run<OffsetLikePanel>(222, true);

    // Plain numbers live in numeric edits, but a row with .items, such as 308 or 312, gets a combo
    // list. The first cast yields null for those, and the value is then read from the list.
    auto number = [&](int id) {
        auto* edit = dynamic_cast<vtapi::INumericEditControl*>(s.control(id));
        if (edit) return edit->GetValue();
        return dynamic_cast<vtapi::IComboListControl*>(s.control(id))->GetRealValue();
    };
    EXPECT_EQ(s.controlAs<hostsim::SimComboList>(302)->currentIndex(), 1);
    EXPECT_TRUE(s.control(308)->visible() && !s.control(307)->visible()) << "the stored method decides";
    EXPECT_EQ(number(303), 320);
    EXPECT_EQ(number(304), 410);
    EXPECT_EQ(number(308), 22.5);
    EXPECT_EQ(number(312), 180);
    EXPECT_EQ(number(313), 40);
    EXPECT_EQ(number(318), 0);
    EXPECT_EQ(number(331), 3);
    EXPECT_EQ(number(330), 7.85);

    auto text = [&](int id) { return dynamic_cast<vtapi::ITextEditControl*>(s.control(id))->GetText(); };
    auto designation = [&](int id) { return dynamic_cast<vtapi::IMarkingControl*>(s.control(id))->GetText(-1, true); };
    EXPECT_EQ(text(326), L"Ст3");
    // The stored record was given no designations or names. These texts come from the assembly's
    // top part and from the inserted parts, each matched by type, so 339 shows УТ.12 although the
    // foreign УТ.99 comes earlier.
    EXPECT_EQ(designation(337), L"УТ.10");
    EXPECT_EQ(text(341), L"Утка 2");
    EXPECT_EQ(designation(338), L"УТ.11");
    EXPECT_EQ(text(342), L"Патрубок Л");
    EXPECT_EQ(designation(339), L"УТ.12");
    EXPECT_EQ(text(343), L"Патрубок П-П");
    EXPECT_EQ(designation(340), L"УТ.13");

    // The parts' files reach the record before the panel runs, so even a cancelled edit has them.
    EXPECT_EQ(r.GetPropertyPanelResult(), PPR_CANCEL);
    const Offset& p = r.Params_TransitionalPipes_Type2;
    EXPECT_EQ(p.LeftPipe.FileName, (s.libraryFolder() / "part1.zpd").wstring());
    EXPECT_EQ(p.TransitionPipe.FileName, (s.libraryFolder() / "part4.zpd").wstring());
    EXPECT_EQ(p.RightPipe.FileName, (s.libraryFolder() / "part2.zpd").wstring());

    // A part the element no longer lists would be rebuilt beside the one left in the assembly, or
    // under no name: nothing is opened, and the user is told once.
    PanelSession lacking(vtapi::vtDocumentTypeAssembly);
    // The same assembly without its type 2 part has nothing to match the transition page, and the
    // foreign 2.5 must not stand in for it.
    storeAssembly(lacking, stored, head, false);
    lacking.press(2);
    EXPECT_EQ(lacking.run<OffsetLikePanel>(222, true).GetPropertyPanelResult(), PPR_CANCEL);
    EXPECT_EQ(lacking.panel(), nullptr);
    ASSERT_EQ(lacking.app().messages().size(), 1u);
    EXPECT_EQ(lacking.app().messages().front().text, tr(kEditNotPossible));
}


// ---- A fitting whose parts are each cut from a sheet of their own, laid out like tee 3.

using Tee = stParams_Tee_Type3;
using TeePipe = stParams_Tee_Pipe_Type3;

// The stored key and the record member need not be spelled alike: d1 fills Tee::d and D2 fills
// Tee::D. Renaming a key here would break the link with sections already saved under it.
constexpr fields::FieldRow<Tee> kTeeRows[] = {
    {.controlId = 304, .key = L"d1", .member = at<&Tee::d>, .entry = Entry::Length, .caption = L"Диаметр d, мм",
     .min = 0.1, .max = 100000, .start = 200},
    {.controlId = 305, .key = L"D2", .member = at<&Tee::D>, .entry = Entry::Length, .caption = L"Диаметр D, мм",
     .min = 0.1, .max = 100000, .start = 500},
    {.controlId = 313, .key = L"BranchPipe_B", .member = at<&Tee::BranchPipe, &TeePipe::B>, .entry = Entry::Angle,
     .caption = L"Угол стыка B, град.", .min = 0, .max = 359, .items = kSeams, .start = 0, .part = 1},
    {.controlId = 317, .key = L"Pipe_B", .member = at<&Tee::Pipe, &TeePipe::B>, .entry = Entry::Angle,
     .caption = L"Угол стыка B, град.", .min = 0, .max = 359, .items = kSeams, .start = 0, .part = 2},
};

// Each part brings its own material controls, and .materialKeyPrefix keeps the stored keys of the
// two sheets apart. The .diameter names the control that sizes the part's shell for the automatic
// k: 304 (d) for the branch, 305 (D) for the main pipe. Those diameters are rows of the whole tee,
// so they are edited while neither pipe is chosen.
const PartPage<Tee, TeePipe> kTeeParts[] = {
    {.block = &Tee::BranchPipe, .item = L"Патрубок", .newName = L"Патрубок", .subPartType = 1, .designation = 340,
     .name = 343, .sheet = {356, 357, 358, 359, 360, 361, 362, 363, 364}, .dims = {349, 351}, .dimMethods = kDims,
     .material = MaterialIds{320, 321, 326, 328, 330, 332, 334}, .materialKeyPrefix = L"BranchPipe_",
     .diameter = 304},
    {.block = &Tee::Pipe, .item = L"Труба", .newName = L"Труба", .subPartType = 2, .designation = 341, .name = 344,
     .sheet = {365, 366, 367, 368, 369, 370, 371, 372, 373}, .formatIndex = 2, .dims = {350, 352},
     .dimMethods = kDims, .dimCountMin = 6, .material = MaterialIds{323, 324, 327, 329, 331, 333, 335},
     .materialKeyPrefix = L"Pipe_", .diameter = 305},
};

// There is no .material at this level, which is why the material page disappears while the whole
// tee is chosen.
const MultiPartKind<Tee, TeePipe> kTeeKind = {
    .command = 253,
    .record = &TesmarBuilder::Params_Tee_Type3,
    .rows = kTeeRows,
    .components = {.partList = 301, .wholeItem = L"Тройник", .designation = 339, .name = 342, .parts = kTeeParts,
                   .documents = {336, 337, 338}, .dimPicture = 353},
    .typePicture = 319,
    .errorLink = {354, 355},
};

class TeeLikePanel : public ShellPanel<TeeLikePanel, MultiPartShell<TeeLikePanel, Tee, TeePipe>> {
public:
    TeeLikePanel(bool isEditMode, int command, TesmarBuilder* record)
        : ShellPanel(*this, kTeeKind, isEditMode, command, record) {}
    std::wstring GetPathSlideParams(int, vtapi::vtThemeEnum) { return L""; }
    std::wstring GetPathDimSlide(int, vtapi::vtThemeEnum) { return L""; }
    // Every set of parameters passes, so the tests of this panel depend on the material handling
    // and not on geometry rules.
    bool IsValidParams() { return true; }
    std::wstring GetErrorText() { return L""; }
};

TEST(MultiPartShell, EachPartCutFromItsOwnSheetKeepsItsOwnMaterial) {
    PanelSession s(vtapi::vtDocumentTypeAssembly);
    // This sets what the material chooser will return. Nothing takes it until 324, the main pipe's
    // chooser button, is pressed; the branch pipe's material and density are typed by hand
    // instead.
    s.chooseMaterial(L"12Х18Н10Т");
    s.set(L"301", L"Труба").press(324).set(L"331", L"3").set(L"333", L"Пользовательский").set(L"335", L"0.4");
    s.set(L"301", L"Патрубок").set(L"320", L"АМг3").set(L"328", L"2.67");
    TesmarBuilder& r = s.run<TeeLikePanel>(253);
    ASSERT_EQ(r.GetPropertyPanelResult(), PPR_OK) << hostsim::toUtf8(s.outcome().badArgument);

    const TeePipe& branch = r.Params_Tee_Type3.BranchPipe;
    EXPECT_EQ(branch.Material, L"АМг3");
    EXPECT_DOUBLE_EQ(branch.Ro, 2.67);
    // Thickness and k mode were not touched for the branch pipe, so these are starting values.
    // They also show that the 3 and the custom mode entered for the main pipe did not spill over.
    EXPECT_EQ(branch.s, 1);
    EXPECT_EQ(branch.idxK, 0);
    const TeePipe& pipe = r.Params_Tee_Type3.Pipe;
    EXPECT_EQ(pipe.Material, L"12Х18Н10Т");
    EXPECT_DOUBLE_EQ(pipe.Ro, 7.9) << "the chooser's density goes to the chosen pipe only";
    EXPECT_EQ(pipe.s, 3);
    EXPECT_EQ(pipe.idxK, 2);
    EXPECT_DOUBLE_EQ(pipe.k, 0.4);
    EXPECT_EQ(pipe.CountDims, 12);
    EXPECT_EQ(pipe.Sheet.GetFormat(), vtapi::vtFormatA2);
    EXPECT_EQ(r.Material, L"") << "the head keeps no material of its own";

    // As it was left: the branch pipe's material shown, the main pipe's hidden.
    EXPECT_TRUE(pageShown(s, 2));
    // Both pipes use the same page, so the switch has to hide controls one by one and not just the
    // page.
    for (int id : {320, 326, 328, 330, 332, 334}) EXPECT_TRUE(s.control(id)->visible()) << id;
    for (int id : {323, 327, 329, 331, 333, 335}) EXPECT_FALSE(s.control(id)->visible()) << id;

    PanelSession whole(vtapi::vtDocumentTypeAssembly);
    whole.run<TeeLikePanel>(253);
    EXPECT_FALSE(pageShown(whole, 2)) << "the whole tee has no material page";
}

// Each pipe's automatic k follows its own shell: d sizes the branch pipe, D the main pipe, each
// bent from its own sheet.
TEST(MultiPartShell, EachPartsAutomaticKFollowsItsOwnShell) {
    PanelSession s(vtapi::vtDocumentTypeAssembly);
    // Thickness and mode are set before the diameters on purpose of order: k must follow a
    // diameter changed later, while neither pipe's material is on screen.
    s.set(L"301", L"Патрубок").set(L"330", L"2").set(L"332", L"Автоматический");
    s.set(L"301", L"Труба").set(L"331", L"3").set(L"333", L"Автоматический");
    s.set(L"301", L"Тройник").set(L"304", L"10").set(L"305", L"20");
    TesmarBuilder& r = s.run<TeeLikePanel>(253);
    ASSERT_EQ(r.GetPropertyPanelResult(), PPR_OK) << hostsim::toUtf8(s.outcome().badArgument);
    // The first argument is the inner radius, half of the diameter less two thicknesses. The
    // branch gives (10 - 4) / 2 = 3 with thickness 2, the main pipe (20 - 6) / 2 = 7 with
    // thickness 3.
    EXPECT_DOUBLE_EQ(r.Params_Tee_Type3.BranchPipe.k, getK_Rudman((10 - 2 * 2) / 2.0, 2));
    EXPECT_DOUBLE_EQ(r.Params_Tee_Type3.Pipe.k, getK_Rudman((20 - 2 * 3) / 2.0, 3));
    // Were the two coefficients equal, a mix-up of the shells could pass unseen.
    EXPECT_NE(r.Params_Tee_Type3.BranchPipe.k, r.Params_Tee_Type3.Pipe.k);
    EXPECT_EQ(r.Params_Tee_Type3.BranchPipe.idxK, 1);
}

// An edited tee reads each pipe's sheet from its own keys; a stored mode outside the list falls
// back to the first.
TEST(MultiPartShell, EachPartsSheetIsReadFromItsOwnKeys) {
    PanelSession s(vtapi::vtDocumentTypeAssembly);
    paneltest::SavedAssembly assembly(s, L"Тройник", L"", "pipe");
    Tee stored;
    stored.d = 120;
    stored.D = 300;
    stored.BranchPipe.Material = L"АМг3";
    stored.BranchPipe.UseBQT = true;
    stored.BranchPipe.Location = L"Алюминий/АМг3";
    stored.BranchPipe.Ro = 2.67;
    stored.BranchPipe.s = 2;
    stored.BranchPipe.idxK = 2;
    stored.BranchPipe.k = 0.42;
    stored.Pipe.Material = L"Ст3";
    stored.Pipe.Ro = 7.85;
    stored.Pipe.s = 4;
    // The list has no entry at index 7, so the panel must select index 0. The stored k of 0.3 then
    // stays locked, since only the user mode (index 2) enables its box.
    stored.Pipe.idxK = 7;
    stored.Pipe.k = 0.3;
    // The numbers 1 and 2 are the types matched with .subPartType, so the first saved file belongs
    // to the branch pipe and the second to the main pipe.
    assembly.save({{1, L"Патрубок", L""}, {2, L"Труба", L""}}, macroParams(stored, TesmarBuilder(false)));
    s.press(2);
    TesmarBuilder& r = s.run<TeeLikePanel>(253, true);
    // The panel did open and no message was shown, so the values read below come from a real edit
    // and not from a refused one.
    ASSERT_NE(s.panel(), nullptr);
    EXPECT_TRUE(s.app().messages().empty());

    auto text = [&](int id) { return dynamic_cast<vtapi::ITextEditControl*>(s.control(id))->GetText(); };
    auto number = [&](int id) { return dynamic_cast<vtapi::INumericEditControl*>(s.control(id))->GetValue(); };
    EXPECT_EQ(text(320), L"АМг3");
    EXPECT_EQ(number(328), 2.67);
    EXPECT_EQ(number(330), 2);
    EXPECT_EQ(number(334), 0.42);
    EXPECT_TRUE(s.control(334)->enabled()) << "a user coefficient";
    EXPECT_EQ(text(323), L"Ст3");
    EXPECT_EQ(number(331), 4);
    EXPECT_EQ(s.controlAs<hostsim::SimComboList>(333)->currentIndex(), 0) << "no eighth mode";
    EXPECT_FALSE(s.control(335)->enabled());
    EXPECT_EQ(r.Params_Tee_Type3.BranchPipe.FileName, assembly.file(1));
    EXPECT_EQ(text(343), L"Патрубок");
}

}  // namespace
