// What the cylindrical pipe panel lays out, control by control: the page, kind, caption, range and
// spin step, list items and icons a fabricator sees, and the entries a list refuses.
#include <gtest/gtest.h>

#include "panels/support/layout_checks.h"
#include "panels/support/panel_session.h"

namespace {

using namespace paneltest;

const std::vector<double> kCuts = {15, 30, 45, 60, 75};
// Only the C2 lists, 374 and 383, offer zero; the other cut angles start at 15.
const std::vector<double> kCutsFromZero = {0, 15, 30, 45, 60, 75};
const std::vector<double> kSeamTwo = {0, 180};
// Used by the rotation list 366 and by the seam list 379. The other seam lists offer just 0 and
// 180.
const std::vector<double> kQuarters = {0, 90, 180, 270};

// Each row gives the control id, page, kind, caption, range, spin step, text items and number
// items. Empty braces with a step of 0 mark a control that has no range to compare. Captions
// repeat between pipe types, as with the diameter in 326, 347, 363, 375 and 384, so the id is what
// tells rows apart. A new control needs a row here to be covered by the loop below.
const ControlCase kControls[] = {
    {326, 1, kReal, L"Диаметр D, мм", kLength, 10, {}, {}},
    {327, 1, kReal, L"Высота H, мм", kLength, 10, {}, {}},
    {345, 1, kTextList, L"Способ построения", {}, 0,
     {L"По высоте H и углу A", L"По высоте h и углу A", L"По высотам Н и h"}, {}},
    {346, 1, kRealList, L"Угол A, град.", {}, 0, {}, kCuts},
    {347, 1, kReal, L"Диаметр D, мм", kLength, 10, {}, {}},
    {348, 1, kReal, L"Высота H, мм", kLength, 10, {}, {}},
    {349, 1, kReal, L"Высота h, мм", kLength, 10, {}, {}},
    {350, 1, kRealList, L"Угол стыка B, град.", {}, 0, {}, kSeamTwo},
    {358, 1, kInt, L"Точность построения", kAccuracy, 1, {}, {}},
    {363, 1, kReal, L"Диаметр D, мм", kLength, 10, {}, {}},
    {364, 1, kReal, L"Высота H, мм", kLength, 10, {}, {}},
    {361, 1, kRealList, L"Угол A1, град.", {}, 0, {}, kCuts},
    {362, 1, kRealList, L"Угол A2, град.", {}, 0, {}, kCuts},
    {366, 1, kRealList, L"Угол поворота нижней секущей плоскости, град.", {}, 0, {}, kQuarters},
    {367, 1, kRealList, L"Угол стыка B, град.", {}, 0, {}, kSeamTwo},
    {368, 1, kInt, L"Точность построения", kAccuracy, 1, {}, {}},
    {372, 1, kTextList, L"Способ построения", {}, 0,
     {L"По углам", L"По высотам", L"По углу C1 и высоте H2", L"По углу C2 и высоте H1"}, {}},
    {373, 1, kRealList, L"Угол C1, град.", {}, 0, {}, kCuts},
    {374, 1, kRealList, L"Угол C2, град.", {}, 0, {}, kCutsFromZero},
    {375, 1, kReal, L"Диаметр D, мм", kLength, 10, {}, {}},
    {376, 1, kReal, L"Высота H, мм", kLength, 10, {}, {}},
    {377, 1, kReal, L"Высота H1, мм", kLength, 10, {}, {}},
    {378, 1, kReal, L"Высота H2, мм", kLength, 10, {}, {}},
    {379, 1, kRealList, L"Угол стыка B, град.", {}, 0, {}, kQuarters},
    {380, 1, kInt, L"Точность построения", kAccuracy, 1, {}, {}},
    {381, 1, kTextList, L"Способ построения", {}, 0, {L"По углу A", L"По смещению X"}, {}},
    {382, 1, kRealList, L"Угол C1, град.", {}, 0, {}, kCuts},
    {383, 1, kRealList, L"Угол C2, град.", {}, 0, {}, kCutsFromZero},
    {384, 1, kReal, L"Диаметр D, мм", kLength, 10, {}, {}},
    {385, 1, kReal, L"Высота H, мм", kLength, 10, {}, {}},
    {386, 1, kReal, L"Смещение X, мм", kLength, 10, {}, {}},
    {387, 1, kRealList, L"Угол A, град.", {}, 0, {}, kCuts},
    {388, 1, kRealList, L"Угол стыка B, град.", {}, 0, {}, kSeamTwo},
    {389, 1, kInt, L"Точность построения", kAccuracy, 1, {}, {}},

    {329, 2, vtapi::vtControlPicture, L"", {}, 0, {}, {}},
    {330, 3, vtapi::vtControlTextEdit, L"Материал", {}, 0, {}, {}},
    {333, 3, vtapi::vtControlPicture, L"", {}, 0, {}, {}},
    {334, 3, kReal, L"Плотность, г/см³", std::make_pair(0.0, 100000.0), 1, {}, {}},
    {335, 3, kReal, L"Толщина листа s, мм", std::make_pair(0.1, 100000.0), 1, {}, {}},
    {336, 3, kTextList, L"Коэффициент положения нейтрального слоя", {}, 0,
     {L"Расчет по средней линии", L"Автоматический", L"Пользовательский"}, {}},
    {337, 3, kReal, L"Коэффициент k", std::make_pair(0.001, 1.0), 0.1, {}, {}},
    {338, 4, vtapi::vtControlCheckBox, L"Модель", {}, 0, {}, {}},
    {339, 4, vtapi::vtControlCheckBox, L"Чертеж", {}, 0, {}, {}},
    {341, 4, vtapi::vtControlCheckBox, L"Контур DXF", {}, 0, {}, {}},
    {342, 5, vtapi::vtControlMarking, L"Обозначение", {}, 0, {}, {}},
    {343, 5, vtapi::vtControlTextEdit, L"Наименование", {}, 0, {}, {}},
    {398, 5, vtapi::vtControlGroupBegin, L"Формат", {}, 0, {}, {}},
    {391, 5, kTextList, L"Формат", {}, 0, {L"A0", L"A1", L"A2", L"A3", L"A4", L"A5", L"Пользовательский"}, {}},
    {392, 5, vtapi::vtControlIntList, L"Кратность", {}, 0, {L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9"}, {}},
    {393, 5, kReal, L"Ширина, мм", std::make_pair(90.0, 10000.0), 1, {}, {}},
    {394, 5, kReal, L"Высота, мм", std::make_pair(50.0, 10000.0), 1, {}, {}},
    {395, 5, vtapi::vtControlRadioGroup, L"Ориентация", {}, 0, {}, {}},
    {399, 5, vtapi::vtControlGroupEnd, L"", {}, 0, {}, {}},
    {351, 6, kTextList, L"Способ построения размеров", {}, 0,
     {L"Между линиями контура", L"От вспомогательной линии", L"Таблица", L"Не образмеривать кривую"}, {}},
    {359, 6, kInt, L"Количество размеров", std::make_pair(3.0, 1000.0), 1, {}, {}},
    {353, 6, vtapi::vtControlPicture, L"", {}, 0, {}, {}},
    {356, 7, vtapi::vtControlButtons, L"", {}, 0, {}, {}},
};

TEST(CylinderLayout, EveryControlHasItsPageKindCaptionRangeAndItems) {
    PanelSession s;
    // The panel is run once, as type 2, yet the table also lists the controls of the other types.
    // They therefore have to be laid out whichever type is open, with captions, ranges and items
    // already in place.
    s.runCylinder(202);
    expectSinglePartPages(s);

    for (const auto& c : kControls) {
        // The last argument is true for number lists that also take typed values. List 366 is the
        // exception, because it accepts nothing outside its four items; the typed entries at the
        // end of the file show it refusing 45.
        expectControl(s, c, c.kind == kRealList && c.id != 366);
    }
}

TEST(CylinderLayout, IconGroupsAndButtons) {
    PanelSession s;
    // Command 204 opens type 4, which is why the button check below ends with 324, the id of the
    // type 4 button.
    s.runCylinder(204);
    auto* types = s.controlAs<hostsim::SimRadioGroup>(320);
    // Stops the test if control 320 is missing or of another kind, since the pointer is
    // dereferenced right after.
    ASSERT_TRUE(types);
    EXPECT_EQ(types->caption(), L"Патрубки цилиндрические");
    expectButtons(*types,
                  {{321, 57364, L"тип 1"},
                   {322, 57365, L"тип 2"},
                   {323, 57366, L"тип 3"},
                   {324, 57392, L"тип 4"},
                   {325, 57393, L"тип 5"}},
                  324);
    // Names the role of each shared control. Ids 331 and 357 have no row in the table above, so in
    // this file they are covered only here. Designated initializers must keep the order in which
    // the struct declares its members.
    expectCommonControls(s, {.orientation = 395, .materialBox = 330, .chooser = 331, .errorRow = 356, .link = 357,
                             .typePicture = 329, .materialPicture = 333, .dimPicture = 353});
}

// What a person may type into the angle lists: cut angles from 0.1 (C2 from 0) to 89.99, seams
// from 0 to 359, the rotation only its four items.
TEST(CylinderLayout, AngleListsTakeTypedValuesWithinTheirRange) {
    // Each row is a control id, the text typed and whether the list accepts it. Rows sit on both
    // sides of a limit: 0.1 passes and 0.09 fails, 89.99 passes and 89.995 fails. The same "0" is
    // accepted by 374, a C2 list, and refused by 387, an angle A list. Seam list 388 takes 200
    // although its items are 0 and 180, while 366 refuses 45 although it lies between two of its
    // items. Text is used instead of numbers because the entry goes in as typed.
    const TypedEntry entries[] = {
        {346, L"22.5", true},  {346, L"0.1", true},   {346, L"0.09", false}, {346, L"89.99", true},
        {346, L"90", false},   {373, L"0.05", false}, {374, L"0", true},     {374, L"-0.5", false},
        {374, L"89.99", true}, {383, L"90", false},   {382, L"0.1", true},   {387, L"0", false},
        {361, L"0.05", false}, {362, L"89.995", false}, {350, L"359", true}, {350, L"359.5", false},
        {379, L"-1", false},   {388, L"200", true},   {366, L"90", true},    {366, L"45", false},
    };
    PanelSession s;
    // Type 2 is open, but most rows address lists of other types, so those must check their
    // entries too while their type is not the chosen one.
    s.runCylinder(202);
    // All rows go through one session, so a row added above must not count on a freshly opened
    // panel.
    expectTypedEntries(s, entries);
}

}  // namespace
