// The offset pipe reopened on an assembly: the stored values and the pipes' own texts show, the
// pipes are found by their part-type variable (the last of two alike wins), values that are lost
// start as on a new offset, and an assembly that holds none of its pipes is not opened at all.
#include <gtest/gtest.h>

#include <optional>

#include "model/model_document.h"
#include "models/MacroParamsSection.h"
#include "panels/MultiPartShell.h"
#include "panels/TransitionalPipes_Type2.h"
#include "panels/support/panel_session.h"
#include "panels/support/saved_assembly.h"
#include "text.h"

namespace {

using paneltest::numberOf;
using paneltest::PanelSession;

using SavedPipe = paneltest::SavedPart;

// An offset assembly as its model leaves it, its pipes saved beside the library.
class OffsetAssembly : public paneltest::SavedAssembly {
public:
    // The base class takes the name before the designation; an edit is expected to show them in
    // controls 341 and 337.
    explicit OffsetAssembly(PanelSession& s) : SavedAssembly(s, L"Утка 7", L"УТ.70", "pipe") {}
};

// The leading number is the part type: 1 for the left pipe, 3 for the transition, 2 for the right.
// Files are numbered by saving order instead, so assembly.file(2) is the transition pipe and
// assembly.file(3) the right one. Keep this order, since the tests below rely on those file
// numbers.
const std::vector<SavedPipe> kThreePipes = {
    {1, L"Патрубок Л", L"УТ.71"}, {3, L"Патрубок П-П", L"УТ.73"}, {2, L"Патрубок П", L"УТ.72"}};

// Each value here differs from what a new panel starts with (D 320 against 200, L1 410 against
// 300, the left seam 180 against 0). A control that kept its starting value therefore fails the
// test instead of passing by chance. The record also satisfies both rules, 320 > 2·3 and 1500 >
// 410 + 420, so an edit can end with OK.
stParams_TransitionalPipes_Type2 storedOffset() {
    stParams_TransitionalPipes_Type2 k;
    // Index 1 builds by the angle C. H is stored as well, although that method does not show it.
    k.idxSposobBuild = 1;
    k.D = 320;
    k.L1 = 410;
    k.L2 = 420;
    k.L3 = 1500;
    k.H = 355;
    k.C = 22.5;
    k.LeftPipe.B = 180;
    k.LeftPipe.CountPoints = 40;
    k.RightPipe.B = 0;
    k.RightPipe.CountPoints = 24;
    k.TransitionPipe.B = 0;
    k.TransitionPipe.CountPoints = 36;
    k.s = 3;
    return k;
}

// The head carries the sheet values that the offset's own record does not set; its 2 and 0.42 come
// back through GetIdxK and GetK.
MacroParams storedParams() {
    return macroParams(storedOffset(), paneltest::referenceSheetHead(2, 0.42));
}

// The run ends in cancel, so the file names checked at the end cannot come from OK handing over
// the controls. They must already be in the record when the panel opens.
TEST(OffsetEdit, ShowsTheStoredValuesAndThePipesTexts) {
    PanelSession s(vtapi::vtDocumentTypeAssembly);
    OffsetAssembly assembly(s);
    assembly.save(kThreePipes, storedParams());
    // User actions are queued before the run, and run then plays them. Button 2 closes the panel
    // with PPR_CANCEL.
    s.press(2);
    TesmarBuilder& r = s.run<TransitionalPipes_Type2>(222, true);

    // The stored method decides which of the two inputs is visible: index 1 shows the angle C in
    // 308 and hides the height H in 307.
    EXPECT_EQ(s.controlAs<hostsim::SimComboList>(302)->currentIndex(), 1);
    EXPECT_TRUE(s.control(308)->visible());
    EXPECT_FALSE(s.control(307)->visible());
    // Control 307 is hidden under this method, yet it must still hold the stored 355, so that
    // switching the method would show it.
    const std::pair<int, double> values[] = {{303, 320}, {304, 410}, {305, 420}, {306, 1500}, {307, 355}, {308, 22.5},
                                             {312, 180}, {313, 40},  {318, 0},   {319, 36},   {323, 0},   {324, 24},
                                             {330, 7.85}, {331, 3},  {333, 0.42}};
    for (const auto& [id, value] : values) EXPECT_DOUBLE_EQ(numberOf(s, id), value) << id;
    EXPECT_TRUE(s.control(333)->enabled()) << "a user's k stays editable";
    EXPECT_EQ(textOf(s, 326), L"Ст3");

    // The texts belong to the pipes' types and not to the order of the controls' numbers in the
    // file list: 339 and 343 are the transition, 340 and 344 the right pipe.
    const std::pair<int, std::wstring> texts[] = {{337, L"УТ.70"}, {341, L"Утка 7"},       {338, L"УТ.71"},
                                                  {342, L"Патрубок Л"}, {339, L"УТ.73"}, {343, L"Патрубок П-П"},
                                                  {340, L"УТ.72"}, {344, L"Патрубок П"}};
    for (const auto& [id, text] : texts) EXPECT_EQ(textOf(s, id), text) << id;
    // What the assembly does not keep starts as on a new offset.
    for (int id : {361, 370, 379}) EXPECT_EQ(s.controlAs<hostsim::SimComboList>(id)->GetText(), L"A3") << id;
    for (int id : {351, 352, 353})
        EXPECT_EQ(s.controlAs<hostsim::SimComboList>(id)->GetText(), L"Между линиями контура") << id;
    EXPECT_EQ(s.controlAs<hostsim::SimComboList>(301)->GetText(), L"Утка") << "an edit opens on the whole offset";

    EXPECT_EQ(r.GetPropertyPanelResult(), PPR_CANCEL);
    const auto& p = r.Params_TransitionalPipes_Type2;
    EXPECT_EQ(p.LeftPipe.FileName, assembly.file(1));
    EXPECT_EQ(p.TransitionPipe.FileName, assembly.file(2));
    EXPECT_EQ(p.RightPipe.FileName, assembly.file(3));
}

// No button is pressed here, so the scripted session finishes with OK and the record is filled
// from the controls.
TEST(OffsetEdit, OkKeepsThePipesFilesAndATypedMaterialLeavesTheReference) {
    for (const auto& c : paneltest::typedMaterialCases(L"Ст3сп")) {
        PanelSession s(vtapi::vtDocumentTypeAssembly);
        OffsetAssembly assembly(s);
        assembly.save(kThreePipes, storedParams());
        // A case without a material types nothing, which leaves the material as the assembly
        // stored it.
        if (c.material) s.set(L"326", c.material);
        TesmarBuilder& r = s.run<TransitionalPipes_Type2>(222, true);
        ASSERT_EQ(r.GetPropertyPanelResult(), PPR_OK) << hostsim::toUtf8(s.outcome().badArgument);
        paneltest::expectMaterialOf(r, c);
        // Typing another material must not disturb the user's own k, so both the method index and
        // the value are checked in each case.
        EXPECT_EQ(r.GetIdxK(), 2);
        EXPECT_DOUBLE_EQ(r.GetK(), 0.42);
        const auto& p = r.Params_TransitionalPipes_Type2;
        EXPECT_EQ(p.idxSposobBuild, 1);
        EXPECT_EQ(p.C, 22.5);
        EXPECT_EQ(p.RightPipe.FileName, assembly.file(3));
        EXPECT_EQ(p.RightPipe.Name, L"Патрубок П");
    }
}

TEST(OffsetEdit, PipesAreFoundByTheirTypeAndTheLastOfTwoWins) {
    // The first case shows that a type is matched with a tolerance: 2.0000000000001 counts as 2
    // and, being later, takes the right pipe from file 2 to file 3. In the second case 1.001 is
    // too far from 1, so the left pipe stays file 1, and the part without a type is passed over.
    // The third saves the pipes in another order.
    struct Case {
        std::vector<SavedPipe> pipes;
        // The file number (1-based, in saving order) each pipe's entry names: left, transition, right.
        int left, transition, right;
    } cases[] = {
        {{{1, L"Л", L"1"}, {2, L"П", L"2"}, {2.0000000000001, L"П2", L"3"}, {3, L"ПП", L"4"}}, 1, 4, 3},
        {{{1, L"Л", L"1"}, {1.001, L"?", L"2"}, {std::nullopt, L"без типа", L"3"}, {3, L"ПП", L"4"}, {2, L"П", L"5"}},
         1, 4, 5},
        {{{2, L"П", L"1"}, {3, L"ПП", L"2"}, {1, L"Л", L"3"}}, 3, 2, 1},
    };
    for (const auto& c : cases) {
        PanelSession s(vtapi::vtDocumentTypeAssembly);
        OffsetAssembly assembly(s);
        assembly.save(c.pipes, storedParams());
        s.press(2);
        TesmarBuilder& r = s.run<TransitionalPipes_Type2>(222, true);
        const auto& p = r.Params_TransitionalPipes_Type2;
        // The order left, transition, right matches the name controls 342, 343 and 344 used below,
        // so one index serves both arrays.
        const std::pair<const stParams_SubPart*, int> expected[] = {
            {&p.LeftPipe, c.left}, {&p.TransitionPipe, c.transition}, {&p.RightPipe, c.right}};
        for (const auto& [pipe, n] : expected) EXPECT_EQ(pipe->FileName, assembly.file(n));
        const int names[] = {342, 343, 344};
        // File numbers start at 1 while the vector starts at 0, hence the subtraction.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(textOf(s, names[i]), c.pipes[expected[i].second - 1].name) << names[i];
    }
}

TEST(OffsetEdit, ADamagedSectionKeepsTheStartingValueOfEachBadKey) {
    MacroParams params;
    for (auto& param : storedParams()) {
        // Dropping a key stands for a lost value: L1 was 410 and the left pipe's accuracy 40, so
        // neither may appear in the panel.
        if (param.key == L"L1" || param.key == L"LeftPipe_CountPoints") continue;  // lost
        // Only the indexes 0 and 1 name a method, so 5 must be refused and not used to select a
        // list item.
        if (param.key == L"idxSposobBuild") param.value = vtapi::StorageValue(int32_t{5});
        if (param.key == L"idxK") param.value = vtapi::StorageValue(int32_t{-1});
        params.push_back(param);
    }
    PanelSession s(vtapi::vtDocumentTypeAssembly);
    OffsetAssembly assembly(s);
    assembly.save(kThreePipes, params);
    s.press(2);
    s.run<TransitionalPipes_Type2>(222, true);
    EXPECT_DOUBLE_EQ(numberOf(s, 304), 300) << "a lost key keeps the new offset's value";
    // The left pipe's accuracy falls back to 12, not to the 40 that was stored.
    EXPECT_DOUBLE_EQ(numberOf(s, 313), 12);
    EXPECT_DOUBLE_EQ(numberOf(s, 305), 420) << "its neighbour is read as stored";
    EXPECT_EQ(s.controlAs<hostsim::SimComboList>(302)->GetText(), L"По высоте H") << "no sixth method";
    // The fallback has to reach the layout too: with the height method chosen, H is visible even
    // though the stored record was built by C.
    EXPECT_TRUE(s.control(307)->visible());
    // The negative index falls back to the midline method, which fixes k and so disables its
    // control, although the stored k was a user's.
    EXPECT_EQ(s.controlAs<hostsim::SimComboList>(332)->GetText(), L"Расчет по средней линии");
    EXPECT_FALSE(s.control(333)->enabled());
}

// An assembly whose stored values are lost still holds its pipes: the panel opens on a new
// offset's values, says nothing, and each pipe keeps its own file, designation and name.
TEST(OffsetEdit, AnAssemblyWithoutItsSectionOpensOnANewOffsetsValuesWithItsPipes) {
    PanelSession s(vtapi::vtDocumentTypeAssembly);
    OffsetAssembly assembly(s);
    // The pipes are saved, but no parameter section is written with them.
    assembly.save(kThreePipes, std::nullopt);
    s.press(2);
    TesmarBuilder& r = s.run<TransitionalPipes_Type2>(222, true);
    ASSERT_NE(s.panel(), nullptr);
    EXPECT_TRUE(s.app().messages().empty());
    // These are a new offset's values; storedOffset has a different number for each of them.
    const std::pair<int, double> values[] = {{303, 200}, {304, 300}, {305, 300}, {306, 1000}, {307, 250}, {313, 12}};
    for (const auto& [id, value] : values) EXPECT_DOUBLE_EQ(numberOf(s, id), value) << id;
    EXPECT_EQ(textOf(s, 337), L"УТ.70");
    EXPECT_EQ(textOf(s, 343), L"Патрубок П-П");
    const auto& p = r.Params_TransitionalPipes_Type2;
    EXPECT_EQ(p.LeftPipe.FileName, assembly.file(1));
    EXPECT_EQ(p.TransitionPipe.FileName, assembly.file(2));
    EXPECT_EQ(p.RightPipe.FileName, assembly.file(3));
}

// With none of its pipes there is nothing the offset's edit could rebuild over: refused, told once.
TEST(OffsetEdit, AnAssemblyHoldingNoPipesIsNotOpened) {
    // Two ways to have nothing to edit: an element that holds no parts, and no element at all. In
    // the second case nothing is saved, so its pipes and params go unused.
    struct Case {
        const char* name;
        std::vector<SavedPipe> pipes;
        bool params;
        bool editing;  // a macro element is being edited
    } cases[] = {
        {"no parts", {}, true, true},
        {"no element edited", kThreePipes, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PanelSession s(vtapi::vtDocumentTypeAssembly);
        if (c.editing) {
            OffsetAssembly assembly(s);
            assembly.save(c.pipes, c.params ? std::optional(storedParams()) : std::nullopt);
        }
        TesmarBuilder& r = s.run<TransitionalPipes_Type2>(222, true);
        EXPECT_EQ(r.GetPropertyPanelResult(), PPR_CANCEL);
        EXPECT_EQ(s.panel(), nullptr) << "no panel was made";
        ASSERT_EQ(s.app().messages().size(), 1u);
        // Exactly one message is expected, so the refusal must not be reported again further up.
        EXPECT_EQ(s.app().messages().front().text, tr(kEditNotPossible));
        EXPECT_EQ(s.app().messages().front().caption, L"Сообщение");
        // A refused edit must not leave a theme handler registered with the application.
        EXPECT_TRUE(s.app().themeHandlers().empty());
    }

    // A session made without a document type is a drawing, and an edit there is refused with a
    // single message as well.
    PanelSession drawing;  // not a 3D document at all
    TesmarBuilder& r = drawing.run<TransitionalPipes_Type2>(222, true);
    EXPECT_EQ(r.GetPropertyPanelResult(), PPR_CANCEL);
    EXPECT_EQ(drawing.app().messages().size(), 1u);
}

}  // namespace
