// The shaped pipes' panel (231-233) driven by a scripted user: what each command lays out, the
// rules and their exact text, the type buttons (name, k, the block OK writes), the polygon's given
// radius, the bend-line page, the pictures it finds, and a part reopened for editing.
#include <gtest/gtest.h>

#include <set>

#include "core/NumericHelpers.h"
#include "model/model_document.h"
#include "models/MacroParamsSection.h"
#include "panels/ShapedPipes.h"
#include "panels/support/panel_session.h"
#include "panels/support/saved_assembly.h"
#include "text.h"

namespace {

using paneltest::kUnset;
using paneltest::kUnsetInt;
using paneltest::numberOf;
using paneltest::PanelSession;

// Tests the shaped pipes' panel at two levels: the rule, radius and picture functions are called
// directly with hand-built entries, and the rest runs whole panels in a simulated host. A session
// test queues typed values, button presses and theme switches on a PanelSession, calls runShaped,
// then reads the controls, the session's outcome or the returned TesmarBuilder. Several cases
// depend on the order in which those steps are queued. Controls are found by numeric id, so the
// ids here must match the panel's own. Edit tests store a part first and pass edit as true.
TesmarBuilder& runShaped(PanelSession& s, int command, bool edit = false) {
    return s.run<ShapedPipes>(command, edit);
}

// Reads the live name box, not the builder's name, so it shows what the user would see even where
// no result is checked.
std::wstring nameOf(const PanelSession& s) { return dynamic_cast<vtapi::ITextEditControl*>(s.control(326))->GetText(); }

// Three runs of ids, one for each type: 305-312 the rectangle, 333-341 the polygon, 342-348 the
// oval. A box added to the panel must be added here too, or shownBoxes will not see it.
const std::set<int> kDimensionBoxes = {305, 306, 307, 308, 309, 310, 311, 312, 333, 334, 335, 336, 337,
                                       338, 339, 340, 341, 342, 343, 344, 345, 346, 347, 348};

// Filters the dimension boxes by their present visibility. Comparing the whole set catches a box
// of another type left on screen as well as one that is missing.
std::set<int> shownBoxes(const PanelSession& s) {
    std::set<int> shown;
    for (int id : kDimensionBoxes)
        if (s.control(id)->visible()) shown.insert(id);
    return shown;
}

// ---- Layout.

TEST(ShapedLayout, ANewRectangularPipeInADrawing) {
    PanelSession s;
    // The listing compared below has to be asked for before the panel runs.
    s.app().session().listControls = true;
    runShaped(s, 231);
    // Hidden controls are listed too: the boxes of all three types are laid out at once, and a
    // type button only changes which are visible. The defaults differ between types, such as A 400
    // and B 200 for the rectangle against A 200 and B 400 for the oval, whose B must be the
    // larger.
    const std::wstring expected =
        L"panel \"Сортилан\"\n"
        L"page 0 \"\" (system) hidden\n"
        L"page 1 \"Параметры\" shown\n"
        L"  301 | icon group | \"Патрубки фасонные\" | \"302\" | shown\n"
        L"  305 | real edit | \"Размер A, мм\" | \"400\" | shown\n"
        L"  306 | real edit | \"Размер B, мм\" | \"200\" | shown\n"
        L"  307 | real edit | \"Высота H, мм\" | \"600\" | shown\n"
        L"  308 | real edit | \"Радиус Rv, мм\" | \"1\" | shown\n"
        L"  309 | real list | \"Угол C1, град.\" | \"0\" | shown\n"
        L"  310 | real list | \"Угол C2, град.\" | \"0\" | shown\n"
        L"  311 | real edit | \"Зазор Z, мм\" | \"0\" | shown\n"
        L"  312 | integer edit | \"Точность построения\" | \"6\" | shown\n"
        L"  333 | text list | \"Способ построения\" | \"По вписанной окружности\" | hidden\n"
        L"  334 | real edit | \"Радиус Rb, мм\" | \"230\" | hidden\n"
        L"  335 | real edit | \"Радиус Rm, мм\" | \"200\" | hidden\n"
        L"  336 | real edit | \"Высота H, мм\" | \"600\" | hidden\n"
        L"  337 | real edit | \"Радиус Rv, мм\" | \"1\" | hidden\n"
        L"  338 | real list | \"Угол C1, град.\" | \"0\" | hidden\n"
        L"  339 | real list | \"Угол C2, град.\" | \"0\" | hidden\n"
        L"  340 | integer edit | \"Количество граней многоугольника\" | \"6\" | hidden\n"
        L"  341 | integer edit | \"Точность построения\" | \"6\" | hidden\n"
        L"  342 | real edit | \"Размер A, мм\" | \"200\" | hidden\n"
        L"  343 | real edit | \"Размер B, мм\" | \"400\" | hidden\n"
        L"  344 | real edit | \"Высота H, мм\" | \"600\" | hidden\n"
        L"  345 | real list | \"Угол C1, град.\" | \"0\" | hidden\n"
        L"  346 | real list | \"Угол C2, град.\" | \"0\" | hidden\n"
        L"  347 | real edit | \"Зазор Z, мм\" | \"0\" | hidden\n"
        L"  348 | integer edit | \"Точность построения\" | \"12\" | hidden\n"
        L"page 2 \"\" shown\n"
        L"  313 | picture | \"\" | \"\" | shown\n"
        L"page 3 \"Материал\" shown\n"
        L"  314 | text edit | \"Материал\" | \"Сталь 45 ГОСТ 1050-2013\" | shown\n"
        L"  317 | picture | \"\" | \"material: Сталь 45 ГОСТ 1050-2013\" | shown\n"
        L"  318 | real edit | \"Плотность, г/см³\" | \"7.81\" | shown\n"
        L"  319 | real edit | \"Толщина листа s, мм\" | \"1\" | shown\n"
        L"  320 | text list | \"Коэффициент положения нейтрального слоя\" | \"Расчет по средней линии\" | shown\n"
        L"  321 | real edit | \"Коэффициент k\" | \"0.5\" | shown, disabled\n"
        L"page 4 \"Документы\" shown\n"
        L"  322 | check box | \"Модель\" | \"1\" | shown\n"
        L"  323 | check box | \"Чертеж\" | \"1\" | shown\n"
        L"  324 | check box | \"Контур DXF\" | \"1\" | shown\n"
        L"page 5 \"Оформление\" shown\n"
        L"  325 | designation | \"Обозначение\" | \"\" | shown\n"
        L"  326 | text edit | \"Наименование\" | \"Патрубок прямоугольный\" | shown\n"
        L"  349 | group begin | \"Формат\" | \"\" | shown\n"
        L"  350 | text list | \"Формат\" | \"A3\" | shown\n"
        L"  351 | integer list | \"Кратность\" | \"1\" | shown\n"
        L"  352 | real edit | \"Ширина, мм\" | \"420\" | hidden\n"
        L"  353 | real edit | \"Высота, мм\" | \"297\" | hidden\n"
        L"  354 | icon group | \"Ориентация\" | \"355\" | shown\n"
        L"  357 | group end | \"\" | \"\" | shown\n"
        L"page 6 \"Линии сгибов\" shown\n"
        L"  329 | text list | \"Расположение\" | \"По центру\" | shown\n"
        L"  330 | check box | \"Надпись на полке линии-выноски\" | \"1\" | shown\n"
        L"page 7 \"\" shown\n"
        L"  331 | button row | \"\" | \"Что неверно?\" | hidden\n";
    EXPECT_EQ(paneltest::layoutLines(s.outcome().controlsListing), expected);

    using Range = std::pair<double, double>;
    // Includes boxes hidden for command 231, since their limits are set at layout. The oval's
    // accuracy starts at 12 where the other two start at 6, so in each case the default shown
    // above is also the lowest value allowed.
    const std::pair<int, Range> ranges[] = {{308, {0.1, 1000}}, {311, {0, 100000}}, {312, {6, 1000}},
                                            {340, {3, 30}},     {341, {6, 1000}},   {348, {12, 1000}}};
    for (const auto& [id, range] : ranges) EXPECT_EQ(s.controlAs<hostsim::SimNumericEdit>(id)->range(), range) << id;
    for (int id : {308, 311, 337, 347}) EXPECT_EQ(s.controlAs<hostsim::SimNumericEdit>(id)->step(), 1) << id;
    EXPECT_FALSE(s.controlAs<hostsim::SimComboList>(309)->listOnly()) << "a typed angle is taken";
}

// The rectangle's opening state is covered by the full listing above, so only the other two
// commands are run here. The polygon's set lacks 334 because its default method takes Rm, in box
// 335.
TEST(ShapedLayout, EachCommandOpensOnItsOwnType) {
    struct Case {
        int command;
        int button;
        std::set<int> shown;
        const wchar_t* name;
    } cases[] = {
        {232, 303, {333, 335, 336, 337, 338, 339, 340, 341}, L"Патрубок многоугольный"},
        {233, 304, {342, 343, 344, 345, 346, 347, 348}, L"Патрубок плоскоовальный"},
    };
    for (const auto& c : cases) {
        PanelSession s(vtapi::vtDocumentTypePart);
        s.press(2);
        runShaped(s, c.command);
        EXPECT_TRUE(s.controlAs<hostsim::SimRadioGroup>(301)->IsButtonChecked(c.button));
        EXPECT_EQ(shownBoxes(s), c.shown);
        EXPECT_EQ(nameOf(s), c.name);
        // Page 0 is the host's own page. It is hidden in the drawing layout above but has to stay
        // visible when the document is a part.
        EXPECT_TRUE(s.panel()->pages()[0]->visible());
    }
}

// ---- Rules.

ShapedEntries rect(double A, double B, double Rv, double Z, double s, double H = 600, double C1 = 0, double C2 = 0) {
    // Designated initializers must follow the declaration order of the ShapedEntries members. A
    // member not named here, such as n or Rm, keeps its default.
    return {.command = 231, .s = s, .A = A, .B = B, .H = H, .Rv = Rv, .C1 = C1, .C2 = C2, .Z = Z};
}
// C goes to both cut angles. R is stored as Rb for method 1 and as Rm for any other value, so
// method -1 also fills Rm.
ShapedEntries polygon(int method, double R, int n, double H, double C, double Rv = 1, double s = 1) {
    ShapedEntries e{.command = 232, .method = method, .s = s, .H = H, .Rv = Rv, .C1 = C, .C2 = C, .n = n};
    (method == 1 ? e.Rb : e.Rm) = R;
    return e;
}
// Takes no corner radius or cut angles: the oval's bend comes from A and s, and its angles keep
// their defaults.
ShapedEntries oval(double A, double B, double Z, double s, double H = 600) {
    return {.command = 233, .s = s, .A = A, .B = B, .H = H, .Z = Z};
}

// Bounds are strict, so many cases sit exactly on one and must fail, with a neighbour just past it
// that passes. The expected text also fixes the order of the lines and how numbers are printed:
// six significant digits, hence 1.23457e+06 for 1234567.
TEST(ShapedRules, EachFailedRuleInOrderWithItsBound) {
    const std::wstring ok = L"Ошибок не обнаружено.";
    const std::wstring cuts = L"Необходимо уменьшить углы C1 или C2 или увеличить высоту H.";
    // Rectangle: each side must exceed 2(Rv + s), so Rv 1 and s 1 give 4. The sheet named instead
    // is half the short side less Rv: 3 / 2 - 1 = 0.5. The gap must stay below B - 2(Rv + s) = 200
    // - 2 · 1.7 = 196.6. Two 45° cuts across A = 400 use up 400 + 400 = 800 of height, so 100
    // fails and 800.2 passes.
    struct Case {
        // Polygon: Rm must exceed the larger of 2s and Rv + s, and the sheet named is the smaller
        // of Rm / 2 and Rm - Rv. With Rm 4, Rv 2.5 and s 2 that gives 4.5 and 1.5. Once Rv < Rm
        // fails, only the 2s bound is reported and no sheet is named: Rm 200 with Rv 200 gives one
        // line, Rm 2 with s 1.5 adds the bound 3.
        ShapedEntries e;
        // Five faces at 45° need 2 · (200 + 247.21) = 894.43 of height, which separates 894 from
        // 895. Method -1 uses neither radius, so the 230 entered does not save it from the Rm
        // lines. For the oval, Z must stay below B - A = 400 - 200, and A must exceed 2s. A height
        // of 0.1 fails the cut rule even with both angles at 0.
        std::wstring text;
    } cases[] = {
        {rect(400, 200, 1, 0, 1), ok},
        // No gap line while a side has no straight run; the sheet that would leave one instead.
        {rect(4, 3, 1, 0, 1),
         L"Размер A должен быть больше 4.\nРазмер B должен быть больше 4.\nТолщина листа s должна быть меньше 0.5."},
        {rect(4.000001, 200, 1, 0, 1), ok},
        {rect(400, 200, 0.5, 196.6, 1.2), L"Зазор Z должен быть меньше 196.6."},
        {rect(3.4, 200, 0.5, 0, 1.2), L"Размер A должен быть больше 3.4.\nТолщина листа s должна быть меньше 1.2."},
        {rect(400, 200, 1, 0, 1, 100, 45, 45), cuts},
        {rect(400, 200, 1, 0, 1, 800.2, 45, 45), ok},
        // A corner radius past the short side leaves no sheet to name.
        {rect(1234567, 200, 617282.5, 0, 1),
         L"Размер A должен быть больше 1.23457e+06.\nРазмер B должен быть больше 1.23457e+06."},
        // Six faces: 2·Rm across; five: Rm + Rb = 200 + 200 / cos 36°.
        {polygon(0, 200, 6, 800, 45), cuts},
        {polygon(0, 200, 6, 801, 45), ok},
        {polygon(0, 200, 5, 894, 45), cuts},
        {polygon(0, 200, 5, 895, 45), ok},
        {polygon(0, 200, 6, 600, 0, 200), L"Должно выполняться условие: (Rv<Rm)."},
        {polygon(0, 3, 6, 600, 0, 1, 1.5),
         L"Радиус вписанной окружности Rm должен быть больше 3.\nТолщина листа s должна быть меньше 1.5."},
        {polygon(0, 2, 6, 600, 0, 2, 1.5),
         L"Должно выполняться условие: (Rv<Rm).\nРадиус вписанной окружности Rm должен быть больше 3."},
        // Rb 230 with six faces gives Rm = 230·cos 30° = 199.186.
        {polygon(1, 230, 6, 600, 0, 199.19), L"Должно выполняться условие: (Rv<Rm)."},
        // The face's flat run, 2(Rm - Rv - s)·tan(180°/n), must stay: Rm above Rv and the sheet.
        {polygon(1, 230, 6, 600, 0, 199.18), L"Радиус вписанной окружности Rm должен быть больше 200.18."},
        {polygon(1, 230, 6, 600, 0, 198.18), ok},
        {polygon(0, 10, 6, 100, 30, 9.5, 2),
         L"Радиус вписанной окружности Rm должен быть больше 11.5.\nТолщина листа s должна быть меньше 0.5."},
        {polygon(0, 11.5, 6, 100, 30, 9.5, 2),
         L"Радиус вписанной окружности Rm должен быть больше 11.5.\nТолщина листа s должна быть меньше 2."},
        {polygon(0, 11.51, 6, 100, 30, 9.5, 2), ok},
        {polygon(0, 4, 6, 100, 30, 2.5, 2),
         L"Радиус вписанной окружности Rm должен быть больше 4.5.\nТолщина листа s должна быть меньше 1.5."},
        {polygon(-1, 230, 6, 600, 0), L"Должно выполняться условие: (Rv<Rm).\n"
                                      L"Радиус вписанной окружности Rm должен быть больше 2."},
        {oval(200, 400, 0, 1), ok},
        {oval(400, 400, 500, 1), L"Размер B должен быть больше 400."},  // no gap line while B is not the larger
        {oval(200, 400, 200, 1), L"Зазор Z должен быть меньше 200."},
        {oval(2, 400, 0, 1), L"Размер A должен быть больше 2.\nТолщина листа s должна быть меньше 1."},
        {oval(200, 400, 0, 1, 0.1), cuts},
    };
    for (const auto& c : cases) {
        const ErrorList errors = checkShaped(c.e);
        EXPECT_EQ(errors.text(), c.text) << c.e.command << " " << c.e.A << " " << c.e.Rm << " " << c.e.H;
        // An empty list still yields the "no errors" text, so emptiness is checked apart from the
        // wording.
        EXPECT_EQ(errors.empty(), c.text == ok);
    }
    // The radii convert through cos(180°/n): 230 · cos 30° = 199.186 one way and 200 / cos 30° =
    // 230.940 the other. The tolerance allows for the rounded literals.
    EXPECT_NEAR(polygonRadii(polygon(1, 230, 6, 600, 0)).Rm, 199.186, 1e-3);
    EXPECT_NEAR(polygonRadii(polygon(0, 200, 6, 600, 0)).Rb, 230.940, 1e-3);
    EXPECT_TRUE(checkShaped(ShapedEntries{.command = 234}).empty()) << "no rules for a command of no type";
}

TEST(ShapedRules, BendRadiusAndPictures) {
    // The rectangle and the polygon return the Rv entered, whatever the sheet. The oval's is A / 2
    // - s: 100 - 3 = 97, and 0.5 - 3 = -2.5, which is passed on as it is and not clamped to zero.
    EXPECT_EQ(shapedBendRadius(rect(400, 200, 7, 0, 1)), 7);
    EXPECT_EQ(shapedBendRadius(polygon(0, 200, 6, 600, 0, 9)), 9);
    EXPECT_EQ(shapedBendRadius(oval(200, 400, 0, 3)), 97);
    EXPECT_EQ(shapedBendRadius(oval(1, 400, 0, 3)), -2.5) << "a sheet thicker than half the oval: lowest k";

    const std::wstring f = L"/lib/Images/Params/ShapedPipes/";
    // Only theme 2 picks the dark file; 0 and 1 both pick the light one. The method matters to the
    // polygon alone: 0 gives var1, 1 gives var2, and -1 stops at the folder with no file name. The
    // rectangle ignores a method of -1, and a command of another family gets only the base folder.
    struct Case {
        int command, method, theme;
        std::wstring path;
    } cases[] = {
        {231, 0, 2, f + L"Rect/96/ShapedPipes_Rect_Dark.bmp"},
        {231, -1, 1, f + L"Rect/96/ShapedPipes_Rect_Light.bmp"},
        {232, 0, 0, f + L"Polygon/96/ShapedPipes_Polygon_var1_Light.bmp"},
        {232, 1, 2, f + L"Polygon/96/ShapedPipes_Polygon_var2_Dark.bmp"},
        {232, -1, 2, f + L"Polygon/96/"},
        {233, 0, 2, f + L"FlatOval/96/ShapedPipes_FlatOval_Dark.bmp"},
        {233, 0, 1, f + L"FlatOval/96/ShapedPipes_FlatOval_Light.bmp"},
        {221, 0, 2, f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shapedTypePicture(L"/lib", c.command, c.method, static_cast<vtapi::vtThemeEnum>(c.theme)), c.path)
            << c.command << " " << c.method << " " << c.theme;
}

// ---- Sessions.

TEST(ShapedSession, TheWorkedRectangleListsThreeLines) {
    PanelSession s;
    // The sheet keeps its default of 1, so both sides need more than 2(1 + 1) = 4. A at exactly 4
    // is refused, and the short side B leaves 3 / 2 - 1 = 0.5 for the sheet.
    s.set(L"308", L"1").set(L"306", L"3").set(L"305", L"4");
    TesmarBuilder& r = runShaped(s, 231);
    EXPECT_EQ(s.outcome().result, hostsim::SessionOutcome::Result::Invalid);
    EXPECT_EQ(s.outcome().errorText,
              L"Размер A должен быть больше 4.\nРазмер B должен быть больше 4.\nТолщина листа s должна быть меньше 0.5.");
    // A refused entry must reach the builder's caller as a cancel, not as an OK with bad numbers.
    EXPECT_EQ(r.GetPropertyPanelResult(), PPR_CANCEL);
}

TEST(ShapedSession, ATypeButtonRenamesThePartAndOkWritesOnlyItsBlock) {
    PanelSession s;
    // The name is typed before the button is pressed, which is what lets the type's name replace
    // it. The 500 goes into the rectangle's A, so an oval A of 200 below proves that nothing
    // carries over between the types' boxes.
    s.set(L"326", L"Короб").set(L"305", L"500").press(304).set(L"343", L"450");
    TesmarBuilder& r = runShaped(s, 231);
    ASSERT_EQ(r.GetPropertyPanelResult(), PPR_OK) << hostsim::toUtf8(s.outcome().badArgument);
    // The command changes with the button, from the 231 the panel was opened with to 233, so the
    // caller learns which block to read.
    EXPECT_EQ(r.GetCommand(), 233);
    EXPECT_EQ(r.GetName(), L"Патрубок плоскоовальный") << "the typed name gives way to the type's";
    const auto& p = r.Params_ShapedPipes_FlatOval;
    EXPECT_EQ((std::vector<double>{p.A, p.B, p.H, p.C1, p.C2, p.Z, p.s}),
              (std::vector<double>{200, 450, 600, 0, 0, 0, 1}));
    EXPECT_EQ(p.CountPoints, 12);
    EXPECT_EQ(p.idxBendLinePos, 0);
    EXPECT_TRUE(p.IsLeaderShelfText);
    // kUnset marks a field the panel never wrote, so one field is enough to show that the block
    // was left alone.
    EXPECT_EQ(r.Params_ShapedPipes_Rect.A, kUnset) << "the type first shown is not handed over";
    EXPECT_EQ(r.Params_ShapedPipes_Polygon.H, kUnset);
    EXPECT_EQ(shownBoxes(s), (std::set<int>{342, 343, 344, 345, 346, 347, 348}));

    PanelSession same;  // the button of the type shown renames too
    same.set(L"326", L"Короб").press(302);
    EXPECT_EQ(runShaped(same, 231).GetName(), L"Патрубок прямоугольный");
}

// Each expected k is getK_Rudman(bend radius, sheet) for the type on screen at OK. The first two
// rectangle cases choose the automatic mode before and after the sheet is entered, so k has to
// follow later changes to radius and sheet as well as the choice of mode.
TEST(ShapedSession, AutomaticKFollowsTheBendOfTheTypeShown) {
    struct Case {
        int command;
        // A vector of pairs, not a map, because the order of entry is part of the case.
        std::vector<std::pair<const wchar_t*, const wchar_t*>> entries;
        std::vector<int> presses;  // after the entries
        // For the oval with A 10 and s 3 the radius is 10 / 2 - 3 = 2. Switching to the oval uses
        // its default A: 200 / 2 - 2 = 98. Switching from it to the rectangle uses the default Rv
        // of 1. A k typed by the user, 0.33, must survive the switch.
        double k;
    } cases[] = {
        {231, {{L"319", L"2"}, {L"320", L"Автоматический"}, {L"308", L"1"}}, {}, getK_Rudman(1, 2)},
        {231, {{L"320", L"Автоматический"}, {L"308", L"3"}, {L"319", L"2"}}, {}, getK_Rudman(3, 2)},
        {232, {{L"320", L"Автоматический"}, {L"319", L"2"}, {L"337", L"0.5"}}, {}, getK_Rudman(0.5, 2)},
        // The oval's ends are bent to A/2 - s.
        {233, {{L"320", L"Автоматический"}, {L"342", L"10"}, {L"319", L"3"}}, {}, getK_Rudman(2, 3)},
        // A type switch gives k of the new type's bend, never the old type's.
        {231, {{L"319", L"2"}, {L"320", L"Автоматический"}}, {304}, getK_Rudman(98, 2)},
        {233, {{L"319", L"2"}, {L"320", L"Автоматический"}}, {302}, getK_Rudman(1, 2)},
        {231, {{L"319", L"2"}, {L"320", L"Пользовательский"}, {L"321", L"0.33"}}, {304}, 0.33},
    };
    for (const auto& c : cases) {
        PanelSession s;
        for (const auto& [key, value] : c.entries) s.set(key, value);
        for (int id : c.presses) s.press(id);
        TesmarBuilder& r = runShaped(s, c.command);
        ASSERT_EQ(r.GetPropertyPanelResult(), PPR_OK) << hostsim::toUtf8(s.outcome().badArgument);
        EXPECT_DOUBLE_EQ(r.GetK(), c.k) << c.command;
    }
}

// The radius that was not given is handed over as kUnset, although its hidden box still holds a
// number. The reader of the record must therefore look at idxSposobBuild before choosing between
// Rb and Rm.
TEST(ShapedSession, ThePolygonHandsOverOnlyTheGivenRadius) {
    struct Case {
        std::vector<std::pair<const wchar_t*, const wchar_t*>> entries;
        int method;
        double Rb, Rm;
        // The method swaps one box for another: 335 for Rm with method 0, 334 for Rb with method
        // 1. The rest of the set is the same.
        std::set<int> shown;
    } cases[] = {
        {{{L"335", L"180"}}, 0, kUnset, 180, {333, 335, 336, 337, 338, 339, 340, 341}},
        {{{L"333", L"По описанной окружности"}, {L"334", L"250"}}, 1, 250, kUnset,
         {333, 334, 336, 337, 338, 339, 340, 341}},
    };
    for (const auto& c : cases) {
        PanelSession s;
        for (const auto& [key, value] : c.entries) s.set(key, value);
        TesmarBuilder& r = runShaped(s, 232);
        ASSERT_EQ(r.GetPropertyPanelResult(), PPR_OK) << hostsim::toUtf8(s.outcome().badArgument);
        const auto& p = r.Params_ShapedPipes_Polygon;
        EXPECT_EQ(p.idxSposobBuild, c.method);
        EXPECT_EQ(p.Rb, c.Rb);
        EXPECT_EQ(p.Rm, c.Rm);
        EXPECT_EQ(p.n, 6);
        EXPECT_EQ(p.CountPoints, 6);
        EXPECT_EQ(shownBoxes(s), c.shown);
    }
}

TEST(ShapedSession, BendLinesAndSheetReachTheRecord) {
    PanelSession s;
    // Each entry departs from its default, so a value that never reached the record would show.
    // Button 356 is the second of the orientation group, whose default is 355.
    s.set(L"329", L"Не показывать").set(L"330", L"0").set(L"350", L"A1").press(356).set(L"325", L"ФП.02");
    TesmarBuilder& r = runShaped(s, 232);
    const auto& p = r.Params_ShapedPipes_Polygon;
    // The record holds the position in the list: 0 for "По центру", 1 for "Не показывать".
    EXPECT_EQ(p.idxBendLinePos, 1);
    EXPECT_FALSE(p.IsLeaderShelfText);
    EXPECT_EQ(r.Sheet.GetFormat(), vtapi::vtFormatA1);
    EXPECT_TRUE(r.Sheet.GetIsVerticalOrientation());
    EXPECT_EQ(r.GetMarking(), L"ФП.02");
    EXPECT_EQ(r.GetName(), L"Патрубок многоугольный");
}

TEST(ShapedSession, PicturesFollowTypeMethodAndTheme) {
    PanelSession s;
    const std::filesystem::path folder = "Images/Params/ShapedPipes";
    s.addLibraryFile(folder / "Rect/96/ShapedPipes_Rect_Light.bmp");
    s.addLibraryFile(folder / "Polygon/96/ShapedPipes_Polygon_var2_Dark.bmp");
    // Three changes in turn ask for a new picture. Pressing 303 wants var1 light and the dark
    // theme wants var1 dark, neither of which is in the library; only the change of method reaches
    // the var2 dark file added above.
    s.press(303).switchTheme(L"dark").set(L"333", L"По описанной окружности").press(2);
    runShaped(s, 231);
    EXPECT_EQ(s.controlAs<hostsim::SimPicture>(313)->file(),
              s.folderText() + L"/Images/Params/ShapedPipes/Polygon/96/ShapedPipes_Polygon_var2_Dark.bmp");

    PanelSession t;
    // Only the rectangle's file is present, so pressing 304 asks for an oval picture that cannot
    // be found.
    t.addLibraryFile(folder / "Rect/96/ShapedPipes_Rect_Light.bmp");
    t.press(304).press(2);
    runShaped(t, 231);
    EXPECT_EQ(t.controlAs<hostsim::SimPicture>(313)->file(),
              t.folderText() + L"/Images/Params/ShapedPipes/Rect/96/ShapedPipes_Rect_Light.bmp")
        << "a missing picture leaves the one shown";
}

// ---- A part reopened for editing.

void storePart(PanelSession& s, const MacroParams& params) { paneltest::storePart(s, L"Короб 4", L"ФП.04", params); }

// Stores both radii, with Rm = 260 · cos 30° = 225.17 matching Rb, so the edit tests can tell the
// given radius from the derived one. The sheet of 2 is repeated in the head, and idxBendLinePos is
// left unassigned.
MacroParams storedPolygon() {
    stParams_ShapedPipes_Polygon p;
    p.idxSposobBuild = 1;
    p.Rb = 260;
    p.Rm = 225.17;
    p.H = 700;
    p.Rv = 4;
    p.C1 = 22.5;
    p.C2 = 15;
    p.n = 6;
    p.CountPoints = 18;
    p.s = 2;
    return macroParams(p, paneltest::referenceSheetHead(2, 0.41));
}

// Values are read from hidden boxes too. Rm 225.17 returns to box 335 although the method shows
// only Rb, while 305 and 342 hold the new-part defaults of the other types.
TEST(ShapedEdit, ThePolygonReopensWithItsMethodAndTheOtherTypesAsNew) {
    PanelSession s(vtapi::vtDocumentTypePart);
    storePart(s, storedPolygon());
    s.press(2);
    runShaped(s, 232, true);
    EXPECT_EQ(s.controlAs<hostsim::SimComboList>(333)->GetText(), L"По описанной окружности");
    EXPECT_EQ(shownBoxes(s), (std::set<int>{333, 334, 336, 337, 338, 339, 340, 341}));
    const std::pair<int, double> values[] = {{334, 260}, {335, 225.17}, {336, 700}, {337, 4},   {338, 22.5},
                                             {339, 15},  {340, 6},      {341, 18},  {318, 7.85}, {319, 2},
                                             {321, 0.41}, {305, 400},   {342, 200}};
    for (const auto& [id, value] : values) EXPECT_DOUBLE_EQ(numberOf(s, id), value) << id;
    // On a new part the k box is disabled by the mid-line mode. The stored 0.41 must come back in
    // a box the user can edit.
    EXPECT_TRUE(s.control(321)->enabled());
    EXPECT_EQ(nameOf(s), L"Короб 4");
    EXPECT_EQ(dynamic_cast<vtapi::IMarkingControl*>(s.control(325))->GetText(-1, true), L"ФП.04");
    EXPECT_EQ(s.controlAs<hostsim::SimComboList>(329)->GetText(), L"По центру");
}

TEST(ShapedEdit, ATypedMaterialLeavesTheReference) {
    for (const auto& c : paneltest::typedMaterialCases(L"Ст3сп5")) {
        PanelSession s(vtapi::vtDocumentTypePart);
        storePart(s, storedPolygon());
        // A null material stands for a user who leaves the box alone, so the stored one is kept.
        if (c.material) s.set(L"314", c.material);
        TesmarBuilder& r = runShaped(s, 232, true);
        ASSERT_EQ(r.GetPropertyPanelResult(), PPR_OK) << hostsim::toUtf8(s.outcome().badArgument);
        paneltest::expectMaterialOf(r, c);
        EXPECT_EQ(r.Params_ShapedPipes_Polygon.Rb, 260);
        // The stored Rm of 225.17 is dropped on OK: editing hands over only the given radius, as a
        // new part does.
        EXPECT_EQ(r.Params_ShapedPipes_Polygon.Rm, kUnset);
    }
}

}  // namespace
