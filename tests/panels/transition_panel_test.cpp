// The round-to-rectangle transitions' panel (221 and 223) driven by a scripted user: what it lays
// out, its rules and their exact text, the type buttons, the values it keeps current, what OK
// hands over, the pictures it finds, and a part reopened for editing.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "model/model_document.h"
#include "models/MacroParamsSection.h"
#include "panels/TransitionalPipes_Type1.h"
#include "panels/support/panel_session.h"
#include "panels/support/saved_assembly.h"
#include "text.h"

namespace {

using paneltest::kUnset;
using paneltest::kUnsetInt;
using paneltest::numberOf;
using paneltest::PanelSession;

// One panel class serves both commands; the number decides which type it opens on, and with it the
// starting values and the rules. In the panel, button 330 stands for 221 and 331 for 223.
TesmarBuilder& runTransition(PanelSession& s, int command, bool edit = false) {
    return s.run<TransitionalPipes_Type1>(command, edit);
}

// ---- Layout.

TEST(TransitionLayout, ANewPanelOn223InADrawing) {
    PanelSession s;
    // Has to be set before the run, since the listing is made while the session plays and is read
    // from its outcome afterwards.
    s.app().session().listControls = true;
    runTransition(s, 223);
    // One line for each control in panel order: id, kind, caption, value and state. The text is
    // compared as a whole, so a moved control, a changed caption or another starting value each
    // fail the test. Hidden controls are listed too: the width and height, 420 by 297, are already
    // filled while the A3 format keeps them out of sight.
    const std::wstring expected =
        L"panel \"Сортилан\"\n"
        L"page 0 \"\" (system) hidden\n"
        L"page 1 \"Параметры\" shown\n"
        L"  329 | icon group | \"Патрубки переходные\" | \"331\" | shown\n"
        L"  301 | real edit | \"Размер A, мм\" | \"200\" | shown\n"
        L"  302 | real edit | \"Размер B, мм\" | \"200\" | shown\n"
        L"  303 | real edit | \"Диаметр D, мм\" | \"500\" | shown\n"
        L"  304 | real edit | \"Высота H, мм\" | \"400\" | shown\n"
        L"  305 | real edit | \"Размер X, мм\" | \"0\" | shown\n"
        L"  306 | real edit | \"Размер Y, мм\" | \"0\" | shown\n"
        L"  307 | integer edit | \"Точность построения\" | \"6\" | shown\n"
        L"page 2 \"\" shown\n"
        L"  308 | picture | \"\" | \"\" | shown\n"
        L"page 3 \"Материал\" shown\n"
        L"  309 | text edit | \"Материал\" | \"Сталь 45 ГОСТ 1050-2013\" | shown\n"
        L"  312 | picture | \"\" | \"material: Сталь 45 ГОСТ 1050-2013\" | shown\n"
        L"  313 | real edit | \"Плотность, г/см³\" | \"7.81\" | shown\n"
        L"  314 | real edit | \"Толщина листа s, мм\" | \"1\" | shown\n"
        L"  315 | text list | \"Коэффициент положения нейтрального слоя\" | \"Расчет по средней линии\" | shown\n"
        L"  316 | real edit | \"Коэффициент k\" | \"0.5\" | shown, disabled\n"
        L"page 4 \"Документы\" shown\n"
        L"  317 | check box | \"Модель\" | \"1\" | shown\n"
        L"  318 | check box | \"Чертеж\" | \"1\" | shown\n"
        L"  319 | check box | \"Контур DXF\" | \"1\" | shown\n"
        L"page 5 \"Оформление\" shown\n"
        L"  320 | designation | \"Обозначение\" | \"\" | shown\n"
        L"  321 | text edit | \"Наименование\" | \"Патрубок переходный\" | shown\n"
        L"  332 | group begin | \"Формат\" | \"\" | shown\n"
        L"  333 | text list | \"Формат\" | \"A3\" | shown\n"
        L"  334 | integer list | \"Кратность\" | \"1\" | shown\n"
        L"  335 | real edit | \"Ширина, мм\" | \"420\" | hidden\n"
        L"  336 | real edit | \"Высота, мм\" | \"297\" | hidden\n"
        L"  337 | icon group | \"Ориентация\" | \"338\" | shown\n"
        L"  340 | group end | \"\" | \"\" | shown\n"
        L"page 6 \"Параметры размеров\" shown\n"
        L"  325 | check box | \"Надпись: Линия сгиба\" | \"0\" | shown\n"
        L"  324 | check box | \"Образмеривать кривые\" | \"1\" | shown\n"
        L"  328 | integer edit | \"Количество размеров\" | \"12\" | shown\n"
        L"page 7 \"\" shown\n"
        L"  326 | button row | \"\" | \"Что неверно?\" | hidden\n";
    EXPECT_EQ(paneltest::layoutLines(s.outcome().controlsListing), expected);

    using Range = std::pair<double, double>;
    // Limits of the boxes themselves, apart from the rules between values that checkTransition
    // applies. The sizes listed start at 0.1, while the offsets X and Y may be 0. The precision in
    // 307 opens on 6, its own lower limit.
    const std::pair<int, Range> ranges[] = {{301, {0.1, 100000}}, {303, {0.1, 100000}}, {305, {0, 100000}},
                                            {306, {0, 100000}},   {307, {6, 1000}},     {328, {3, 1000}}};
    for (const auto& [id, range] : ranges) EXPECT_EQ(s.controlAs<hostsim::SimNumericEdit>(id)->range(), range) << id;
    EXPECT_EQ(s.controlAs<hostsim::SimNumericEdit>(304)->step(), 10);
}

TEST(TransitionLayout, Command221StartsInsideTheRectangle) {
    PanelSession s(vtapi::vtDocumentTypePart);
    s.app().session().listControls = true;
    runTransition(s, 221);
    EXPECT_TRUE(s.controlAs<hostsim::SimRadioGroup>(329)->IsButtonChecked(330));
    // The circle of 300 lies within the 500 by 500 rectangle, so a new 221 panel satisfies its
    // rule that D is at most min(A, B). 223 starts the other way round, with D = 500 against 200
    // by 200.
    EXPECT_EQ(numberOf(s, 301), 500);
    EXPECT_EQ(numberOf(s, 302), 500);
    EXPECT_EQ(numberOf(s, 303), 300);
    EXPECT_TRUE(s.panel()->pages()[0]->visible()) << "a part keeps the host's own page";
}

// ---- Rules.

stParams_TransitionalPipes_Type1 entries(double A, double B, double D, double s) {
    // Fills the four values that the rules compare. A caller that needs a whole part must set H,
    // X, Y and CountPoints itself, as storedTransition does.
    stParams_TransitionalPipes_Type1 e;
    e.A = A;
    e.B = B;
    e.D = D;
    e.s = s;
    return e;
}

TEST(TransitionRules, EachFailedRuleInOrderWithItsBound) {
    // For both types A and B must be greater than 4s and D greater than 2s, so s = 1.5 gives the
    // bounds 6 and 3. After that min(A, B) limits D: at most that for 221, more than that for 223.
    // D = 400 in a rectangle of 500 by 400 therefore passes the one and fails the other.
    struct Case {
        int command;
        stParams_TransitionalPipes_Type1 e;
        // The order of the lines counts and depends on the type: 221 reports D against 2s before A
        // and B, 223 after them. The comparison with min(A, B) comes last in both, so D can be
        // named twice, as for 1, 2, 3 with s = 1.5. Bounds are written with six significant
        // digits: 1234.5678 becomes 1234.57 and 1234567 becomes 1.23457e+06.
        std::wstring text;
    } cases[] = {
        {221, entries(500, 500, 300, 1), L"Ошибок не обнаружено."},
        {221, entries(4, 500, 3, 1), L"Размер A должен быть больше 4."},
        {221, entries(4.000001, 500, 3, 1), L"Ошибок не обнаружено."},
        {221, entries(500, 500, 2, 1), L"Диаметр D должен быть больше 2."},
        {221, entries(500, 400, 400, 1), L"Ошибок не обнаружено."},  // D = min(A, B) still fits inside
        {223, entries(500, 400, 400, 1), L"Диаметр D должен быть больше 400."},
        {221, entries(500, 400, 400.001, 1), L"Диаметр D должен быть меньше или равен 400."},
        {221, entries(6, 5, 5.5, 1.5),
         L"Размер A должен быть больше 6.\nРазмер B должен быть больше 6.\nДиаметр D должен быть меньше или равен 5."},
        {221, entries(1, 2, 3, 1.5),
         L"Диаметр D должен быть больше 3.\nРазмер A должен быть больше 6.\nРазмер B должен быть больше 6.\n"
         L"Диаметр D должен быть меньше или равен 1."},
        {223, entries(1, 2, 0.5, 1.5),
         L"Размер A должен быть больше 6.\nРазмер B должен быть больше 6.\nДиаметр D должен быть больше 3.\n"
         L"Диаметр D должен быть больше 1."},
        {221, entries(1234.5678, 5000, 2000, 1), L"Диаметр D должен быть меньше или равен 1234.57."},
        {223, entries(1234567, 5000000, 1000, 1), L"Диаметр D должен быть больше 1.23457e+06."},
    };
    for (const auto& c : cases) {
        // The rules are called directly, without a panel, so the limits of the boxes and the
        // dependent values play no part.
        const ErrorList errors = checkTransition(c.command, c.e);
        EXPECT_EQ(errors.text(), c.text) << c.command;
        // An empty list still has a text, the one saying that no errors were found, so text()
        // alone doesn't tell a caller that the entries are valid; empty() does.
        EXPECT_EQ(errors.empty(), c.text == L"Ошибок не обнаружено.");
    }
}

TEST(TransitionRules, PicturesByTypeAndTheme) {
    const std::wstring f = L"/lib/Images/Params/TransitionalPipes/";
    EXPECT_EQ(transitionTypePicture(L"/lib", 221, vtapi::vtThemeDark), f + L"Type1/96/TransitionalPipes_Type1_Dark.bmp");
    EXPECT_EQ(transitionTypePicture(L"/lib", 221, vtapi::vtThemeLight),
              f + L"Type1/96/TransitionalPipes_Type1_Light.bmp");
    // A theme value other than the dark one, here 0, falls back to the light picture.
    EXPECT_EQ(transitionTypePicture(L"/lib", 223, static_cast<vtapi::vtThemeEnum>(0)),
              f + L"Type12/96/TransitionalPipes_Type12_Light.bmp");
    EXPECT_EQ(transitionTypePicture(L"/lib", 223, vtapi::vtThemeDark), f + L"Type12/96/TransitionalPipes_Type12_Dark.bmp");
    // 222 is not a type of this panel: the bare folder comes back, with no file name after it.
    EXPECT_EQ(transitionTypePicture(L"/lib", 222, vtapi::vtThemeDark), f);
}

// ---- Sessions.

TEST(TransitionSession, TheTypeButtonsKeepTheValuesAndSwitchTheRules) {
    PanelSession to223;
    // The switch keeps the 500, 500 and 300 that 221 opened with. Under 223 D must be greater than
    // 500, so the session ends invalid, and the builder reports a cancel although the script
    // pressed none.
    to223.press(331);
    TesmarBuilder& r = runTransition(to223, 221);
    EXPECT_EQ(to223.outcome().result, hostsim::SessionOutcome::Result::Invalid);
    EXPECT_EQ(to223.outcome().errorText, L"Диаметр D должен быть больше 500.");
    EXPECT_EQ(r.GetPropertyPanelResult(), PPR_CANCEL);

    PanelSession back;
    back.press(331).press(330);
    EXPECT_EQ(runTransition(back, 221).GetCommand(), 221);

    PanelSession to221;  // opened for 223, confirmed as 221 with the values shown
    // D has to be typed, because the 500 kept from 223 is more than the 200 that 221 allows here.
    // A = 200 at the end shows that the switch did not load the 500 with which 221 starts.
    to221.press(330).set(L"303", L"150");
    TesmarBuilder& q = runTransition(to221, 223);
    ASSERT_EQ(q.GetPropertyPanelResult(), PPR_OK);
    EXPECT_EQ(q.GetCommand(), 221);
    EXPECT_EQ(q.Params_TransitionalPipes_Type1.A, 200);
    EXPECT_EQ(q.Params_TransitionalPipes_Type1.D, 150);
}

TEST(TransitionSession, OkWritesTheBlockTheHeadAndTheSheet) {
    PanelSession s;
    // The entries obey the rules of 221, or OK would not be reached: with s = 2, A and B exceed 8,
    // and D = 320 is greater than 4 and at most min(600, 450).
    s.set(L"301", L"600").set(L"302", L"450").set(L"303", L"320").set(L"304", L"380").set(L"305", L"40");
    s.set(L"306", L"25").set(L"307", L"24").set(L"314", L"2").set(L"325", L"1").set(L"328", L"20");
    // The DXF box is found by its caption, the others by their ids; the script accepts either as a
    // key.
    s.set(L"320", L"ПП.01").set(L"321", L"Переход").set(L"Контур DXF", L"0").set(L"333", L"A2").set(L"334", L"2");
    s.press(339);
    TesmarBuilder& r = runTransition(s, 221);
    ASSERT_EQ(r.GetPropertyPanelResult(), PPR_OK) << hostsim::toUtf8(s.outcome().badArgument);
    const auto& p = r.Params_TransitionalPipes_Type1;
    // The seven sizes are compared as one list, so a failure prints them together and two swapped
    // fields are seen at once.
    EXPECT_EQ((std::vector<double>{p.A, p.B, p.D, p.H, p.X, p.Y, p.s}),
              (std::vector<double>{600, 450, 320, 380, 40, 25, 2}));
    EXPECT_EQ(p.CountPoints, 24);
    EXPECT_TRUE(p.IsDimCurves);
    EXPECT_EQ(p.CountDims, 20);
    EXPECT_TRUE(p.IsBendLineLabel);
    // The single entry in 320 feeds both the marking and the value behind GetObozn.
    EXPECT_EQ(r.GetMarking(), L"ПП.01");
    EXPECT_EQ(r.GetObozn(), L"ПП.01");
    EXPECT_EQ(r.GetName(), L"Переход");
    EXPECT_TRUE(r.GetIsCreateModel() && r.GetIsCreateDrawing());
    EXPECT_FALSE(r.GetIsCreateDXF());
    EXPECT_EQ(r.Sheet.GetFormat(), vtapi::vtFormatA2);
    EXPECT_EQ(r.Sheet.GetMultiplicity(), 2);
    EXPECT_TRUE(r.Sheet.GetIsVerticalOrientation());
    EXPECT_EQ(r.Sheet.GetWidth(), 420) << "the user size is written whatever the format";
    EXPECT_EQ(r.Material, L"Сталь 45 ГОСТ 1050-2013");
    EXPECT_EQ(r.Params_ShapedPipes_Rect.A, kUnset) << "no other block is touched";
}

TEST(TransitionSession, DependentValues) {
    // The order of the entries is what these rows try. The mode is chosen before D and s in the
    // first row and after them in the second, and both must reach 0.4; the third goes back to the
    // middle line and so to 0.5. Switching off the dimensioning of curves sets the count to 0 and
    // locks its box. Switching it on again brings the starting 12 and not the 30 typed before.
    struct Case {
        std::vector<std::pair<const wchar_t*, const wchar_t*>> entries;
        double k;
        bool dimCurves;
        int count;
        bool countEnabled;
    } cases[] = {
        // r = (10 - 2·3) / 2 = 2 over s = 3: k 0.4; A, B, H, X, Y leave k alone.
        {{{L"315", L"Автоматический"}, {L"301", L"20"}, {L"302", L"20"}, {L"303", L"10"}, {L"314", L"3"}}, 0.4,
         true, 12, true},
        {{{L"303", L"10"}, {L"314", L"3"}, {L"315", L"Автоматический"}, {L"304", L"1"}}, 0.4, true, 12, true},
        {{{L"315", L"Автоматический"}, {L"303", L"10"}, {L"301", L"20"}, {L"302", L"20"}, {L"314", L"3"},
          {L"315", L"Расчет по средней линии"}},
         0.5, true, 12, true},
        {{{L"328", L"30"}, {L"324", L"0"}}, 0.5, false, 0, false},
        {{{L"328", L"30"}, {L"324", L"0"}, {L"324", L"1"}}, 0.5, true, 12, true},
    };
    for (const auto& c : cases) {
        PanelSession s;
        for (const auto& [key, value] : c.entries) s.set(key, value);
        TesmarBuilder& r = runTransition(s, 221);
        // OK is needed here, because k and the count are read from the builder. The small sizes
        // allow it: with s = 3, A = B = 20 is greater than 12 and D = 10 is greater than 6 and at
        // most 20.
        ASSERT_EQ(r.GetPropertyPanelResult(), PPR_OK) << hostsim::toUtf8(s.outcome().badArgument);
        EXPECT_DOUBLE_EQ(r.GetK(), c.k);
        EXPECT_EQ(r.Params_TransitionalPipes_Type1.IsDimCurves, c.dimCurves);
        EXPECT_EQ(r.Params_TransitionalPipes_Type1.CountDims, c.count);
        EXPECT_EQ(s.control(328)->enabled(), c.countEnabled);
    }
}

TEST(TransitionSession, UserSheetAndMaterialChooser) {
    PanelSession s;
    // The chooser's answer is prepared first, and pressing 310 takes it. The density must follow
    // the chosen material, from the starting 7.81 to 7.9.
    s.set(L"333", L"Пользовательский").set(L"335", L"700").chooseMaterial(L"12Х18Н10Т").press(310);
    TesmarBuilder& r = runTransition(s, 221);
    EXPECT_EQ(r.Sheet.GetFormat(), vtapi::vtFormatUser);
    EXPECT_EQ(r.Sheet.GetWidth(), 700);
    // A user format is given by its width and height, so the multiplicity and the orientation are
    // hidden.
    EXPECT_FALSE(s.control(334)->visible());
    EXPECT_FALSE(s.control(337)->visible());
    EXPECT_EQ(r.Material, L"12Х18Н10Т");
    EXPECT_DOUBLE_EQ(r.GetRo(), 7.9);
}

TEST(TransitionSession, PicturesFollowTheTypeAndTheTheme) {
    PanelSession s;
    const std::filesystem::path folder = "Images/Params/TransitionalPipes";
    // Pictures of both types lie on disk in this session, so it is the type and the theme that
    // decide which one is loaded, and not which file happens to exist.
    s.addLibraryFile(folder / "Type1/96/TransitionalPipes_Type1_Light.bmp");
    s.addLibraryFile(folder / "Type12/96/TransitionalPipes_Type12_Dark.bmp");
    s.press(2);
    runTransition(s, 221);
    EXPECT_EQ(s.controlAs<hostsim::SimPicture>(308)->file(),
              s.folderText() + L"/Images/Params/TransitionalPipes/Type1/96/TransitionalPipes_Type1_Light.bmp");

    PanelSession t;
    t.addLibraryFile(folder / "Type12/96/TransitionalPipes_Type12_Dark.bmp");
    // The theme changes first and the type second. In between there is nothing to load, as no dark
    // picture of type 1 was added; the second step must then join the new type to the theme
    // already switched.
    t.switchTheme(L"dark").press(331).press(2);
    runTransition(t, 221);
    EXPECT_EQ(t.controlAs<hostsim::SimPicture>(308)->file(),
              t.folderText() + L"/Images/Params/TransitionalPipes/Type12/96/TransitionalPipes_Type12_Dark.bmp");
}

// ---- A part reopened for editing.

// A part as the transition's model leaves it: its name and marking, and a macro element with
// `params` ("PARAMS").
void storeTransition(PanelSession& s, const MacroParams& params) { paneltest::storePart(s, L"Переход 3", L"ПП.03", params); }

// D = 400 is greater than min(300, 250), so the part is valid for 223, the command with which the
// tests that go through OK reopen it. Under 221 the same sizes break the rule, so that session is
// cancelled. Mode 2 is the user's own coefficient, here 0.44.
MacroParams storedTransition() {
    stParams_TransitionalPipes_Type1 p = entries(300, 250, 400, 2);
    p.H = 500;
    p.X = 20;
    p.Y = 10;
    p.CountPoints = 30;
    return macroParams(p, paneltest::referenceSheetHead(2, 0.44));
}

TEST(TransitionEdit, ShowsTheStoredValuesAndStartsTheRestAnew) {
    PanelSession s(vtapi::vtDocumentTypePart);
    storeTransition(s, storedTransition());
    s.press(2);
    runTransition(s, 223, true);
    const std::pair<int, double> values[] = {{301, 300}, {302, 250}, {303, 400}, {304, 500}, {305, 20},
                                             {306, 10},  {307, 30},  {313, 7.85}, {314, 2},  {316, 0.44}};
    for (const auto& [id, value] : values) EXPECT_DOUBLE_EQ(numberOf(s, id), value) << id;
    // The stored mode is the user's own, so the box is open for editing; on a new panel it starts
    // locked.
    EXPECT_TRUE(s.control(316)->enabled());
    EXPECT_EQ(dynamic_cast<vtapi::IMarkingControl*>(s.control(320))->GetText(-1, true), L"ПП.03");
    EXPECT_EQ(dynamic_cast<vtapi::ITextEditControl*>(s.control(321))->GetText(), L"Переход 3");
    // The format, the count of dimensions and the bend line label come up as on a new panel: A3,
    // 12 and unchecked.
    EXPECT_EQ(s.controlAs<hostsim::SimComboList>(333)->GetText(), L"A3");
    EXPECT_EQ(numberOf(s, 328), 12);
    EXPECT_EQ(s.controlAs<hostsim::SimCheckBox>(325)->GetChecked(), false);
}

TEST(TransitionEdit, ATypedMaterialLeavesTheReferenceAndADamagedSectionKeepsStartingValues) {
    for (const auto& c : paneltest::typedMaterialCases(L"Ст3сп5")) {
        PanelSession s(vtapi::vtDocumentTypePart);
        storeTransition(s, storedTransition());
        // A null material leaves the box alone, so that case takes the stored material through OK.
        if (c.material) s.set(L"309", c.material);
        TesmarBuilder& r = runTransition(s, 223, true);
        ASSERT_EQ(r.GetPropertyPanelResult(), PPR_OK) << hostsim::toUtf8(s.outcome().badArgument);
        paneltest::expectMaterialOf(r, c);
    }

    // X and Material are taken out, and the mode becomes 3, one past the last position of the
    // list. Each must fall back by itself: X shows 0 while Y beside it still shows its stored 10.
    const MacroParams damaged = paneltest::damagedParams(storedTransition(), {L"X", L"Material"}, {{L"idxK", 3}});
    PanelSession s(vtapi::vtDocumentTypePart);
    storeTransition(s, damaged);
    s.press(2);
    runTransition(s, 221, true);
    EXPECT_EQ(numberOf(s, 305), 0) << "a lost key keeps the new part's value";
    EXPECT_EQ(numberOf(s, 306), 10);
    EXPECT_EQ(dynamic_cast<vtapi::ITextEditControl*>(s.control(309))->GetText(), L"Сталь 45 ГОСТ 1050-2013");
    EXPECT_EQ(s.controlAs<hostsim::SimComboList>(315)->GetText(), L"Расчет по средней линии") << "no fourth mode";
    // The lock goes with the mode that is shown, the middle line, and not with the stored position
    // that was refused.
    EXPECT_FALSE(s.control(316)->enabled());
}

}  // namespace
