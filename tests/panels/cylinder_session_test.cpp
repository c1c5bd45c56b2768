// The cylindrical pipe panel driven by a scripted user in the stand-in host: what it shows, how
// it follows the user, what OK hands over, and that nothing of it stays registered afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "panels/CylindricalPipes.h"
#include "panels/support/panel_session.h"
#include "text.h"

namespace {

using paneltest::kUnset;
using paneltest::kUnsetInt;
using paneltest::numberOf;
using paneltest::PanelSession;

// Ids of the first page's value boxes, by type.
const std::set<int> kCylinderPageOneIds = {326, 327, 345, 346, 347, 348, 349, 350, 358, 361, 362, 363, 364, 366, 367, 368,
                                   372, 373, 374, 375, 376, 377, 378, 379, 380, 381, 382, 383, 384, 385, 386, 387,
                                   388, 389};

// Limits the comparison to the boxes of page one, so controls of other pages cannot disturb an
// exact match. A new box has to be added to the id set, or its visibility goes unchecked.
std::set<int> shownOnCylinderPageOne(const PanelSession& s) { return paneltest::shownAmong(s, kCylinderPageOneIds); }

// ---- What a new panel shows.

struct CylinderOpeningCase {
    int command;
    // Compared as an exact set, so a box that is wrongly visible fails just like a missing one.
    std::set<int> shown;
    // May name hidden boxes too: 349 of type 2 holds 300 although the opening method does not show
    // it.
    std::vector<std::pair<int, double>> values;
    // Number of dimensioning choices: none for the straight pipe, three for type 4, which has no
    // auxiliary line, and four for the others.
    size_t dimItems;
};

const CylinderOpeningCase kCylinderOpenings[] = {
    {201, {326, 327}, {{326, 1200}, {327, 800}}, 0},
    {202, {345, 346, 347, 348, 350, 358}, {{346, 30}, {347, 400}, {348, 500}, {349, 300}, {350, 180}, {358, 12}}, 4},
    {203, {361, 362, 363, 364, 366, 367, 368}, {{361, 15}, {362, 15}, {363, 400}, {364, 600}, {366, 0}, {368, 12}}, 4},
    {204, {372, 373, 374, 375, 376, 379, 380}, {{373, 30}, {374, 30}, {377, 385}, {378, 385}, {380, 24}}, 3},
    {205, {381, 382, 383, 384, 385, 387, 388, 389}, {{386, 160}, {387, 75}, {388, 0}, {389, 12}}, 4},
};

class CylinderOpening : public ::testing::TestWithParam<CylinderOpeningCase> {};

// Runs the panel once per command and compares visibility, starting values, the chosen type and
// the dimensioning page.
TEST_P(CylinderOpening, ShowsTheTypeOfItsCommandWithStartingValues) {
    const CylinderOpeningCase& c = GetParam();
    PanelSession s;
    s.set(L"Толщина листа s, мм", L"1");  // any action, so the panel is looked at after opening
    s.runCylinder(c.command);
    EXPECT_EQ(shownOnCylinderPageOne(s), c.shown);
    for (const auto& [id, value] : c.values) EXPECT_DOUBLE_EQ(numberOf(s, id), value) << id;

    auto* types = s.controlAs<hostsim::SimRadioGroup>(320);
    ASSERT_TRUE(types);
    // The type buttons follow the commands in order from 321, so command 203 expects 321 + 203 −
    // 201 = 323.
    EXPECT_TRUE(types->IsButtonChecked(321 + c.command - 201));

    auto* dims = s.controlAs<hostsim::SimComboList>(351);
    ASSERT_TRUE(dims);
    EXPECT_EQ(dims->items().size(), c.dimItems);
    // The straight pipe has no curve to dimension, so its panel keeps that page hidden.
    const bool dimPageShown = c.command != 201;
    EXPECT_EQ(s.panel()->pages()[6]->visible(), dimPageShown);  // system page first
    // The dimension count starts at 12 for the straight pipe as well, so a later switch to another
    // type finds a usable value.
    EXPECT_DOUBLE_EQ(numberOf(s, 359), 12);
    EXPECT_FALSE(s.control(356)->visible()) << "valid defaults hide the error link";
}

// Gives names such as Command203 in place of the bare row index, so a failure points to its type.
INSTANTIATE_TEST_SUITE_P(AllTypes, CylinderOpening, ::testing::ValuesIn(kCylinderOpenings),
                         [](const auto& info) { return "Command" + std::to_string(info.param.command); });

// Pins what is handed over when the user leaves the common pages alone; a changed default shows up
// here.
TEST(CylinderOpening, CommonPagesStartAsANewPart) {
    PanelSession s;
    s.set(L"Толщина листа s, мм", L"1");
    TesmarBuilder& r = s.runCylinder(202);
    EXPECT_EQ(r.Material, L"Сталь 45 ГОСТ 1050-2013");
    EXPECT_DOUBLE_EQ(r.GetRo(), 7.81);
    // Mode 0 is the fixed k of 0.5, which is why the k box must be locked further down.
    EXPECT_EQ(r.GetIdxK(), 0);
    EXPECT_DOUBLE_EQ(r.GetK(), 0.5);
    EXPECT_FALSE(s.control(337)->enabled());
    EXPECT_EQ(r.GetName(), L"Патрубок цилиндрический");
    EXPECT_EQ(r.GetMarking(), L"");
    EXPECT_TRUE(r.GetIsCreateModel() && r.GetIsCreateDrawing() && r.GetIsCreateDXF());
    // A3 lying on its long side has to agree with the 420 by 297 expected below.
    EXPECT_EQ(r.Sheet.GetFormat(), vtapi::vtFormatA3);
    EXPECT_EQ(r.Sheet.GetMultiplicity(), 1);
    EXPECT_FALSE(r.Sheet.GetIsVerticalOrientation());
    EXPECT_DOUBLE_EQ(r.Sheet.GetWidth(), 420);
    EXPECT_DOUBLE_EQ(r.Sheet.GetHeight(), 297);
    EXPECT_EQ(s.control(334)->caption(), L"Плотность, г/см³");
    EXPECT_EQ(s.panel()->caption(), L"Сортилан");
    EXPECT_FALSE(s.panel()->pages()[0]->visible()) << "a drawing hides the host's own page";
}

// ---- Visibility follows the type and the construction method.

struct CylinderMethodCase {
    int command;        // the command run
    int typeButton;     // pressed first, 0 for none
    // The control id as text, since the scripted set call finds its control by id or by label.
    const wchar_t* methodList;
    const wchar_t* method;
    std::set<int> shown;
};

// The boxes of values the method derives must disappear: choosing heights for type 2 drops the
// angle 346 and shows both 348 and 349. Rows with a type button open another type first and prove
// that the method list works after a switch as well.
const CylinderMethodCase kCylinderMethods[] = {
    {202, 0, L"345", L"По высоте H и углу A", {345, 346, 347, 348, 350, 358}},
    {202, 0, L"345", L"По высоте h и углу A", {345, 346, 347, 349, 350, 358}},
    {202, 0, L"345", L"По высотам Н и h", {345, 347, 348, 349, 350, 358}},
    {201, 322, L"345", L"По высотам Н и h", {345, 347, 348, 349, 350, 358}},
    {204, 0, L"372", L"По высотам", {372, 375, 376, 377, 378, 379, 380}},
    {204, 0, L"372", L"По углу C1 и высоте H2", {372, 373, 375, 376, 378, 379, 380}},
    {204, 0, L"372", L"По углу C2 и высоте H1", {372, 374, 375, 376, 377, 379, 380}},
    {203, 324, L"372", L"По углу C2 и высоте H1", {372, 374, 375, 376, 377, 379, 380}},
    {205, 0, L"381", L"По смещению X", {381, 382, 383, 384, 385, 386, 388, 389}},
    {202, 325, L"381", L"По углу A", {381, 382, 383, 384, 385, 387, 388, 389}},
};

class CylinderMethods : public ::testing::TestWithParam<CylinderMethodCase> {};

TEST_P(CylinderMethods, ShowExactlyTheValuesTheMethodTakes) {
    const CylinderMethodCase& c = GetParam();
    PanelSession s;
    // The switch has to come before the method choice, because the list belongs to the type being
    // switched to.
    if (c.typeButton) s.press(c.typeButton);
    s.set(c.methodList, c.method);
    s.runCylinder(c.command);
    EXPECT_EQ(shownOnCylinderPageOne(s), c.shown);
}

// Types 2, 4 and 5 are the ones with a construction method list on page one.
INSTANTIATE_TEST_SUITE_P(Types245, CylinderMethods, ::testing::ValuesIn(kCylinderMethods));

// Opens type 4, makes a dimensioning choice and returns to type 1, so that leftovers of the
// earlier type would be noticed.
TEST(CylinderTypeSwitch, BackToTheStraightPipeHidesTheDimensioning) {
    PanelSession s;
    s.set(L"351", L"Таблица").press(321);
    TesmarBuilder& r = s.runCylinder(204);
    EXPECT_EQ(r.GetCommand(), 201);
    // The extra parentheses keep the commas of the set from being read as separate macro
    // arguments.
    EXPECT_EQ(shownOnCylinderPageOne(s), (std::set<int>{326, 327}));
    EXPECT_FALSE(s.panel()->pages()[6]->visible());
    EXPECT_FALSE(s.control(351)->visible());
    EXPECT_FALSE(s.control(359)->visible());
    EXPECT_FALSE(s.control(353)->visible());
    // The list is emptied and not merely hidden, so no choice of type 4 is left behind it.
    EXPECT_TRUE(s.controlAs<hostsim::SimComboList>(351)->items().empty());
}

// ---- Dependent values, seen in what OK hands over.

TEST(CylinderDependentValues, AutomaticKFollowsDiameterThicknessAndType) {
    {
        PanelSession s;  // r = (10 - 2*3) / 2 = 2 over s = 3: k 0.4
        s.set(L"326", L"10").set(L"335", L"3").set(L"336", L"Автоматический");
        EXPECT_DOUBLE_EQ(s.runCylinder(201).GetK(), 0.4);
        // Index 1 stands for the automatic mode. Both the value and the mode have to reach the
        // record.
        EXPECT_EQ(s.record().GetIdxK(), 1);
    }
    {
        PanelSession s;  // switching to type 2 (D 400) must not hand over type 1's k
        s.set(L"326", L"10").set(L"335", L"3").set(L"336", L"Автоматический").press(322);
        TesmarBuilder& r = s.runCylinder(201);
        EXPECT_EQ(r.GetCommand(), 202);
        // With D 400 the same formula gives (400 − 2·3) / 2 = 197 over s = 3, about 65.7, and k
        // comes out as 0.5 where the small pipe had 0.4.
        EXPECT_DOUBLE_EQ(r.GetK(), 0.5);
    }
    {
        PanelSession s;  // user mode keeps the last automatic value and unlocks the box
        s.set(L"326", L"10").set(L"335", L"3").set(L"336", L"Автоматический").set(L"336", L"Пользовательский");
        TesmarBuilder& r = s.runCylinder(201);
        EXPECT_DOUBLE_EQ(r.GetK(), 0.4);
        EXPECT_EQ(r.GetIdxK(), 2);
        EXPECT_TRUE(s.control(337)->enabled());
    }
}

// Not dimensioning the curve must write a count of 0 and lock the count box; choosing another
// method must bring the count back.
TEST(CylinderDependentValues, NoCurveDimensionsSetsTheCountToZeroAndBack) {
    PanelSession a;
    a.set(L"351", L"Не образмеривать кривую");
    TesmarBuilder& ra = a.runCylinder(204);
    EXPECT_EQ(ra.Params_CylindricalPipes_Type4.CountDims, 0);
    // Index 2 means no dimensioning here because type 4 has three choices. In type 2 below the
    // same 2 means the table.
    EXPECT_EQ(ra.Params_CylindricalPipes_Type4.idxDimMethod, 2);
    EXPECT_FALSE(a.control(359)->enabled());

    PanelSession b;
    b.set(L"351", L"Не образмеривать кривую").set(L"351", L"Таблица");
    TesmarBuilder& rb = b.runCylinder(202);
    // The count returns to 12 although the choice before had set it to 0.
    EXPECT_EQ(rb.Params_CylindricalPipes_Type2.CountDims, 12);
    EXPECT_EQ(rb.Params_CylindricalPipes_Type2.idxDimMethod, 2);
}

TEST(CylinderDependentValues, UserSheetSizeSwapsTheFormatBoxes) {
    PanelSession s;
    // The user format is chosen first, then a width that no standard sheet has, so the value can
    // come only from box 393.
    s.set(L"391", L"Пользовательский").set(L"393", L"594.5");
    TesmarBuilder& r = s.runCylinder(201);
    EXPECT_EQ(r.Sheet.GetFormat(), vtapi::vtFormatUser);
    EXPECT_DOUBLE_EQ(r.Sheet.GetWidth(), 594.5);
    // Two controls of the standard formats give way to the one for a free size, so both directions
    // of the swap are checked.
    EXPECT_FALSE(s.control(392)->visible());
    EXPECT_FALSE(s.control(395)->visible());
    EXPECT_TRUE(s.control(394)->visible());
}

TEST(CylinderMaterial, ChooserTakesNameAndDensityAndDropsTheReference) {
    PanelSession s;
    // Prepares the answer of the material chooser first, then presses the button that asks for it.
    s.chooseMaterial(L"12Х18Н10Т").press(331);
    TesmarBuilder& r = s.runCylinder(201);
    EXPECT_EQ(r.Material, L"12Х18Н10Т");
    // Replaces the starting density of 7.81, so the name and the density must both come from the
    // chooser.
    EXPECT_DOUBLE_EQ(r.GetRo(), 7.9);
    // A material picked by name no longer points to a stored reference, so the flag and the
    // location must both be cleared.
    EXPECT_FALSE(r.UseBQT);
    EXPECT_EQ(r.Location, L"");
    EXPECT_EQ(s.controlAs<hostsim::SimPicture>(333)->material(), L"12Х18Н10Т");
}

TEST(CylinderMaterial, ClearedBoxShowsNoMaterial) {
    PanelSession s;
    s.set(L"330", L"");
    TesmarBuilder& r = s.runCylinder(201);
    EXPECT_EQ(r.Material, L"");
    // The preview gets a single space while the record gets the empty text; the two must not be
    // made equal.
    EXPECT_EQ(s.controlAs<hostsim::SimPicture>(333)->material(), L" ");
}

// ---- The error list, as the host shows it when OK stays disabled.

TEST(CylinderErrors, WorkedExampleKeepsOkDisabledAndShowsOneLine) {
    PanelSession s;
    // The sizes repeat the starting values, so the angle is what breaks the rule: 60 is above
    // atan(500/400), about 51.3.
    s.set(L"348", L"500").set(L"347", L"400").set(L"346", L"60").set(L"335", L"1");
    TesmarBuilder& r = s.runCylinder(202);
    EXPECT_EQ(s.outcome().result, hostsim::SessionOutcome::Result::Invalid);
    EXPECT_EQ(s.outcome().errorText, L"Угол A должен лежать в диапазоне от 0.1 до 51 при D = 400 и H = 500.");
    // An attempt at OK with invalid entries must end like a cancel, so a caller never takes the
    // record for confirmed.
    EXPECT_EQ(r.GetPropertyPanelResult(), PPR_CANCEL);
    // Has to stop the test here, because back() on an empty list is undefined.
    ASSERT_FALSE(s.app().messages().empty());
    EXPECT_EQ(s.app().messages().back().caption, L"ЧТО НЕВЕРНО?");
    EXPECT_EQ(s.app().messages().back().mode, 1);
}

TEST(CylinderErrors, BecomingValidAgainHidesTheLink) {
    PanelSession s;
    // The first value is outside the range and the second inside, so the link has to appear and
    // vanish within one session.
    s.set(L"346", L"60").set(L"346", L"45");
    TesmarBuilder& r = s.runCylinder(202);
    EXPECT_EQ(r.GetPropertyPanelResult(), PPR_OK);
    EXPECT_FALSE(s.control(356)->visible());
}

TEST(CylinderErrors, DictionaryTranslatesMessagesAndChoices) {
    PanelSession s;
    // The key is the complete Russian message with its final full stop, exactly as the rules write
    // it.
    s.writeDictionary({{L"Должно выполняться условие: (H>h).", L"Must hold: (H>h)."},
                       {L"По высотам Н и h", L"By heights H and h"}});
    // Choosing by the translated wording must still select the third method, whose rule then fails
    // for H 100 and h 200.
    s.set(L"345", L"By heights H and h").set(L"348", L"100").set(L"349", L"200");
    s.runCylinder(202);
    EXPECT_EQ(s.outcome().errorText, L"Must hold: (H>h).");
}

// ---- OK hands over the type shown and only the values its method takes.

TEST(CylinderHandOver, Type2WritesTheGivenValuesOnly) {
    struct Case {
        const wchar_t* method;
        int index;
        // Which of A, H and h the method takes and must therefore write.
        bool a, bigH, smallH;
    } cases[] = {{L"По высоте H и углу A", 0, true, true, false},
                 {L"По высоте h и углу A", 1, true, false, true},
                 {L"По высотам Н и h", 2, false, true, true}};
    for (const auto& c : cases) {
        PanelSession s;
        s.set(L"345", c.method);
        // Set only where the box is in use. 200 stays below the starting H of 500, so the rule H>h
        // holds.
        if (c.smallH) s.set(L"349", L"200");
        TesmarBuilder& r = s.runCylinder(202);
        const auto& p = r.Params_CylindricalPipes_Type2;
        EXPECT_EQ(p.idxSposobBuild, c.index);
        EXPECT_EQ(p.A, c.a ? 30 : kUnset);
        EXPECT_EQ(p.H, c.bigH ? 500 : kUnset);
        EXPECT_EQ(p.h, c.smallH ? 200 : kUnset);
        EXPECT_EQ(p.D, 400);
        EXPECT_EQ(p.B, 180);
        EXPECT_EQ(p.CountPoints, 12);
        EXPECT_EQ(p.s, 1);
        EXPECT_EQ(p.idxDimMethod, 0);
        EXPECT_EQ(p.CountDims, 12);
        EXPECT_EQ(r.Params_CylindricalPipes_Type1.D, kUnset) << "other blocks stay untouched";
        EXPECT_EQ(r.Params_CylindricalPipes_Type4.D, kUnset);
    }
}

// The record starts at kUnset, so a value written from a hidden box would show up in the compared
// list.
TEST(CylinderHandOver, Type4And5WriteTheGivenValuesOnly) {
    struct Case {
        int command;
        const wchar_t* method;
        std::vector<double> expected;  // type 4: C1, C2, H1, H2; type 5: A, X
    } cases[] = {
        {204, L"По углам", {30, 30, kUnset, kUnset}},
        {204, L"По высотам", {kUnset, kUnset, 385, 385}},
        {204, L"По углу C1 и высоте H2", {30, kUnset, kUnset, 385}},
        {204, L"По углу C2 и высоте H1", {kUnset, 30, 385, kUnset}},
        {205, L"По углу A", {75, kUnset}},
        {205, L"По смещению X", {kUnset, 160}},
    };
    for (const auto& c : cases) {
        PanelSession s;
        // Type 4 and type 5 keep their methods in different lists, so the id depends on the
        // command.
        s.set(c.command == 204 ? L"372" : L"381", c.method);
        TesmarBuilder& r = s.runCylinder(c.command);
        EXPECT_EQ(r.GetCommand(), c.command);
        if (c.command == 204) {
            const auto& p = r.Params_CylindricalPipes_Type4;
            // Compared as one vector so that a failure prints the four values together. The
            // parentheses protect the commas from the macro.
            EXPECT_EQ((std::vector<double>{p.C1, p.C2, p.H1, p.H2}), c.expected) << c.method;
            EXPECT_EQ(p.D, 400);
            EXPECT_EQ(p.H, 500);
            EXPECT_EQ(p.CountPoints, 24);
        } else {
            const auto& p = r.Params_CylindricalPipes_Type5;
            EXPECT_EQ((std::vector<double>{p.A, p.X}), c.expected) << c.method;
            // The starting C1 equals 90 − 75 = 15, the lowest value the starting inclination
            // allows.
            EXPECT_EQ(p.C1, 15);
            EXPECT_EQ(p.B, 0);
        }
    }
}

TEST(CylinderHandOver, Types1And3AndTheHead) {
    PanelSession s;
    // Opened as type 1 and switched to type 3 first, because the angle boxes set next belong to
    // type 3.
    s.press(323).set(L"366", L"180").set(L"361", L"22.5").set(L"Обозначение", L"ТМ.001").set(L"Наименование", L"Труба");
    // A check box is set by text as well; 0 clears it, and the record must then ask for no
    // drawing.
    s.set(L"Чертеж", L"0");
    TesmarBuilder& r = s.runCylinder(201);
    EXPECT_EQ(r.GetPropertyPanelResult(), PPR_OK);
    EXPECT_EQ(r.GetCommand(), 203);
    const auto& p = r.Params_CylindricalPipes_Type3;
    // The record takes the angle itself in degrees, not the position of the choice in its list.
    EXPECT_EQ(p.AngleRotatePlane, 180);
    EXPECT_EQ(p.A1, 22.5);
    EXPECT_EQ(p.H, 600);
    EXPECT_EQ(r.Params_CylindricalPipes_Type1.D, kUnset) << "the type run first is not handed over";
    EXPECT_EQ(r.GetMarking(), L"ТМ.001");
    // The marking box feeds two members of the record, and both have to follow it.
    EXPECT_EQ(r.GetObozn(), L"ТМ.001");
    EXPECT_EQ(r.GetName(), L"Труба");
    EXPECT_FALSE(r.GetIsCreateDrawing());

    // A second session for type 1, since one run hands over a single type.
    PanelSession one;
    one.set(L"327", L"950");
    const auto& p1 = one.runCylinder(201).Params_CylindricalPipes_Type1;
    EXPECT_EQ(p1.D, 1200);
    EXPECT_EQ(p1.H, 950);
    EXPECT_EQ(p1.s, 1);
}

// ---- Nothing of the panel outlives it.

using paneltest::EndingCase;

// Button 2 is Cancel; an empty list of presses lets the session end with OK. The last field lists
// the controls without confirming, which also has to count as a cancel.
const EndingCase kCylinderEndings[] = {
    {"OkInADrawing", vtapi::vtDocumentTypeDrawing, {}, false},
    {"OkInAPart", vtapi::vtDocumentTypePart, {}, false},
    {"CancelInADrawing", vtapi::vtDocumentTypeDrawing, {2}, false},
    {"ListedThenCancelled", vtapi::vtDocumentTypePart, {}, true},
};

class CylinderEnding : public ::testing::TestWithParam<EndingCase> {};

TEST_P(CylinderEnding, LeavesNoHandlerRegistered) {
    const EndingCase& c = GetParam();
    PanelSession s(c.documentType);
    for (int id : c.presses) s.press(id);
    // Set before the run, because the session reads it while the panel is open.
    s.app().session().listControls = c.listOnly;
    TesmarBuilder& r = s.runCylinder(202);
    // OK is expected exactly when nothing was pressed and the controls were not merely listed.
    EXPECT_EQ(r.GetPropertyPanelResult() == PPR_OK, c.presses.empty() && !c.listOnly);
    paneltest::expectNothingRegistered(s);
}

INSTANTIATE_TEST_SUITE_P(Endings, CylinderEnding, ::testing::ValuesIn(kCylinderEndings),
                         [](const auto& info) { return std::string(info.param.name); });

// A fragment is a document the panel does not open in. The record must read as cancelled and no
// theme handler may remain.
TEST(CylinderEnding, InAFragmentNothingRunsAndNothingStays) {
    PanelSession s(vtapi::vtDocumentTypeFragment);
    TesmarBuilder& r = s.runCylinder(201);
    EXPECT_EQ(r.GetPropertyPanelResult(), PPR_CANCEL);
    EXPECT_TRUE(s.app().themeHandlers().empty());
}

TEST(CylinderEnding, ButtonUpdateLeavesOtherButtonsAlone) {
    // Declared before the panel that receives its address, so it is destroyed after the panel.
    TesmarBuilder record(false);
    // Built without being run, which lets its handlers be called directly.
    CylindricalPipes panel(false, 201, &record);
    paneltest::expectQuietHandlers(panel);
}

// ---- Help leaves the panel open; the sheet format and list choices reach the record as codes.

TEST(CylinderHelp, OpensThePageBesideTheLibraryAndChangesNothing) {
    // Help is pressed before Cancel, so the Cancel can work only if Help has left the panel open.
    PanelSession s;
    // A fake opener first on PATH records the one argument it got.
    const auto bin = s.libraryFolder() / "bin";
    std::filesystem::create_directories(bin);
    const auto log = s.libraryFolder() / "opened.txt";
    // The temporary stream closes at the end of the statement, so the script is completely written
    // before it is run. It prints one line per argument, so an extra argument would break the
    // comparison below.
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << log.string() << "'\n";
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    // Copied into a string because the pointer from getenv may become invalid once setenv changes
    // the variable.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // Puts the fake opener in front of an installed one, since the search takes the first match.
    setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
    s.press(8).press(2);
    TesmarBuilder& r = s.runCylinder(203);
    // Restored before the checks, because the environment belongs to the whole process and later
    // tests would inherit it.
    setenv("PATH", oldPath.c_str(), 1);

    std::stringstream opened;
    opened << std::ifstream(log).rdbuf();
    EXPECT_EQ(opened.str(), "file:///" + s.libraryFolder().string() + "/tesmar_help_ru/Index.html\n");
    EXPECT_EQ(r.GetPropertyPanelResult(), PPR_CANCEL) << "the panel stayed open for the Cancel after Help";
}

// No help page ships: Help with the page missing, whether the system has no opener or its opener
// fails on the missing file, tells the user nothing and leaves the panel as it was.
TEST(CylinderHelp, WithoutThePageOrAnOpenerTellsNothingAndKeepsThePanel) {
    const struct {
        const char* name;
        const char* opener;  // the script on PATH as xdg-open; nullptr: none there
    } openers[] = {{"no opener", nullptr},
                   {"failing opener", "#!/bin/sh\necho \"xdg-open: file '$1' does not exist\" >&2\nexit 2\n"}};
    for (const auto& o : openers) {
        SCOPED_TRACE(o.name);
        PanelSession s;
        const auto bin = s.libraryFolder() / "bin";
        std::filesystem::create_directories(bin);
        if (o.opener) {
            std::ofstream(bin / "xdg-open") << o.opener;
            std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
        }
        // Guards the premise: with a help page present the two cases would test something else.
        ASSERT_FALSE(std::filesystem::exists(s.libraryFolder() / "tesmar_help_ru"));
        const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        // Replaces PATH instead of extending it, so an opener installed on the machine cannot be
        // found in the case without one.
        setenv("PATH", bin.c_str(), 1);
        // A value entered after Help shows that the panel still takes input and not merely that it
        // is still there.
        s.press(8).set(L"363", L"450");
        TesmarBuilder& r = s.runCylinder(203);
        setenv("PATH", oldPath.c_str(), 1);
        // front() is safe from an empty list because GoogleTest evaluates the streamed text only
        // when the check fails.
        EXPECT_TRUE(s.app().messages().empty()) << hostsim::toUtf8(s.app().messages().front().text);
        EXPECT_EQ(r.GetPropertyPanelResult(), PPR_OK);
        EXPECT_EQ(r.Params_CylindricalPipes_Type3.D, 450);
    }
}

// The record stores the position of a dimensioning choice within its type's own list, so the same
// wording can give different numbers: the table is 1 for type 4 and 2 for type 5.
TEST(CylinderHandOver, FormatAndDimensioningChoicesBecomeCodes) {
    struct Case {
        int command;
        const wchar_t* format;
        vtapi::vtDocumentFormatEnum code;
        const wchar_t* dimMethod;
        int dimIndex;
    } cases[] = {
        {202, L"A0", vtapi::vtFormatA0, L"От вспомогательной линии", 1},
        {203, L"A5", vtapi::vtFormatA5, L"Не образмеривать кривую", 3},
        {204, L"A4", vtapi::vtFormatA4, L"Таблица", 1},
        {205, L"A1", vtapi::vtFormatA1, L"Таблица", 2},
    };
    for (const auto& c : cases) {
        PanelSession s;
        // Button 397 turns the sheet upright, so the orientation is checked together with each
        // format.
        s.set(L"391", c.format).set(L"351", c.dimMethod).press(397);
        TesmarBuilder& r = s.runCylinder(c.command);
        EXPECT_EQ(r.Sheet.GetFormat(), c.code) << c.format;
        EXPECT_TRUE(r.Sheet.GetIsVerticalOrientation());
        // Ordered by type so that command − 202 picks the block of the type that was run; 204
        // reads the third entry, type 4.
        const int written[] = {r.Params_CylindricalPipes_Type2.idxDimMethod, r.Params_CylindricalPipes_Type3.idxDimMethod,
                               r.Params_CylindricalPipes_Type4.idxDimMethod, r.Params_CylindricalPipes_Type5.idxDimMethod};
        EXPECT_EQ(written[c.command - 202], c.dimIndex) << c.command << " " << c.dimMethod;
    }
}

}  // namespace
