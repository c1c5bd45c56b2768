// What the conical pipe panel lays out, control by control: the page, kind, caption, range and spin
// step, list items and icons a fabricator sees, and the entries the angle lists refuse.
#include <gtest/gtest.h>

#include "panels/support/layout_checks.h"
#include "panels/support/panel_session.h"

namespace {

using namespace paneltest;

// Opens the panel once per test and compares the controls it built with tables written out by
// hand. One table drives both the total count and the check of each control, so an extra control
// fails the count and a wrong or absent one fails its own row. The buttons inside the radio groups
// are not rows there; the icon test looks at them. The last test types numbers into the angle
// lists, whose limits the table leaves empty. The lists and captions below are shared by several
// rows, so changing one moves the expectation for all its rows.
const std::vector<double> kApex = {30, 45, 60, 90, 120, 135, 150};
const std::vector<double> kCuts = {15, 30, 45, 60, 75};
// Differs from kCuts by its leading 0, which fits C2 alone: list 347 accepts a typed 0, while list
// 346 for C1 refuses 0.05.
const std::vector<double> kCutsFromZero = {0, 15, 30, 45, 60, 75};
const std::vector<double> kSeamTwo = {0, 180};
// Type 4 alone offers quarter turns. Its seam opens at 90, a value that kSeamTwo does not hold.
const std::vector<double> kQuarters = {0, 90, 180, 270};
// Six method lists share this caption, one for each type, so the caption cannot tell them apart.
// Tests that choose a method name the list by its id instead.
const std::wstring kMethod = L"Способ построения";
const std::wstring kD = L"Диаметр D, мм";
// Differs from kD by letter case alone. Swapping the two still compiles, and the mistake shows up
// only as a failed caption check.
const std::wstring kd = L"Диаметр d, мм";
const std::wstring kH = L"Высота H, мм";
// Four lists share this caption and the kApex presets, yet their typed limits differ: 333 takes
// 0.1 where 310 refuses 0.5.
const std::wstring kA = L"Угол A, град.";
const std::wstring kB = L"Угол стыка B, град.";
const std::wstring kPoints = L"Точность построения";

// Columns are the id, page number, kind, caption, range, spin step, text items and preset numbers.
// The rows cover the boxes of all six types, because the panel creates them all and a type change
// merely shows or hides them. Angle lists have an empty range here although typed values are
// limited; those limits are tested at the end of the file. A new control needs a row here as well
// as in the panel, or the count no longer agrees.
const ControlCase kControls[] = {
    {301, 1, vtapi::vtControlRadioGroup, L"Патрубки конические", {}, 0, {}, {}},
    {307, 1, kTextList, kMethod, {}, 0, {L"По H и D", L"По H и A", L"По D и A"}, {}},
    {308, 1, kReal, kD, kLength, 10, {}, {}},
    {309, 1, kReal, kH, kLength, 10, {}, {}},
    {310, 1, kRealList, kA, {}, 0, {}, kApex},
    {329, 1, kTextList, kMethod, {}, 0, {L"По H, D и d", L"По H, D и A", L"По d, H и A", L"По D, d и A"}, {}},
    {330, 1, kReal, kd, kLength, 10, {}, {}},
    {331, 1, kReal, kD, kLength, 10, {}, {}},
    {332, 1, kReal, kH, kLength, 10, {}, {}},
    {333, 1, kRealList, kA, {}, 0, {}, kApex},
    {334, 1, kTextList, kMethod, {}, 0, {L"По H1 и H2", L"По H1 и C", L"По H2 и C"}, {}},
    {335, 1, kRealList, kA, {}, 0, {}, kApex},
    {336, 1, kReal, kD, kLength, 10, {}, {}},
    {337, 1, kReal, L"Высота H1, мм", kLength, 10, {}, {}},
    {338, 1, kReal, L"Высота H2, мм", kLength, 10, {}, {}},
    {339, 1, kRealList, L"Угол C, град.", {}, 0, {}, kCuts},
    {340, 1, kRealList, kB, {}, 0, {}, kSeamTwo},
    {341, 1, kInt, kPoints, kAccuracy, 1, {}, {}},
    {345, 1, kTextList, kMethod, {}, 0,
     {L"По углам", L"По углу A и высотам", L"По диаметрам и углам", L"По диаметрам и высотам"}, {}},
    {346, 1, kRealList, L"Угол C1, град.", {}, 0, {}, kCuts},
    {347, 1, kRealList, L"Угол C2, град.", {}, 0, {}, kCutsFromZero},
    {348, 1, kReal, kd, kLength, 10, {}, {}},
    {349, 1, kReal, kD, kLength, 10, {}, {}},
    {350, 1, kRealList, kA, {}, 0, {}, kApex},
    {351, 1, kReal, kH, kLength, 10, {}, {}},
    {352, 1, kReal, L"Высота H1, мм", kLength, 10, {}, {}},
    {353, 1, kReal, L"Высота H2, мм", kLength, 10, {}, {}},
    {354, 1, kRealList, kB, {}, 0, {}, kQuarters},
    {355, 1, kInt, kPoints, kAccuracy, 1, {}, {}},
    {356, 1, kTextList, kMethod, {}, 0, {L"По смещению X", L"По углу C"}, {}},
    {357, 1, kReal, kd, kLength, 10, {}, {}},
    {358, 1, kReal, kD, kLength, 10, {}, {}},
    {359, 1, kReal, kH, kLength, 10, {}, {}},
    {360, 1, kReal, L"Смещение X, мм", kLength, 10, {}, {}},
    {361, 1, kRealList, L"Угол C, град.", {}, 0, {}, kCuts},
    {362, 1, kRealList, kB, {}, 0, {}, kSeamTwo},
    {363, 1, kInt, kPoints, kAccuracy, 1, {}, {}},
    {365, 1, kTextList, kMethod, {}, 0, {L"По углу E", L"По смещению X"}, {}},
    {366, 1, kRealList, L"Угол E, град.", {}, 0, {}, kCuts},
    {367, 1, kRealList, L"Угол F, град.", {}, 0, {}, kCuts},
    {368, 1, kReal, kd, kLength, 10, {}, {}},
    {369, 1, kReal, kD, kLength, 10, {}, {}},
    {370, 1, kReal, L"Смещение X, мм", kLength, 10, {}, {}},
    {371, 1, kReal, kH, kLength, 10, {}, {}},
    {372, 1, kRealList, kB, {}, 0, {}, kSeamTwo},
    {373, 1, kInt, kPoints, kAccuracy, 1, {}, {}},
    {311, 2, vtapi::vtControlPicture, L"", {}, 0, {}, {}},

    {312, 3, vtapi::vtControlTextEdit, L"Материал", {}, 0, {}, {}},
    {315, 3, vtapi::vtControlPicture, L"", {}, 0, {}, {}},
    {316, 3, kReal, L"Плотность, г/см³", std::make_pair(0.0, 100000.0), 1, {}, {}},
    {317, 3, kReal, L"Толщина листа s, мм", std::make_pair(0.1, 100000.0), 1, {}, {}},
    {318, 3, kTextList, L"Коэффициент положения нейтрального слоя", {}, 0,
     {L"Расчет по средней линии", L"Автоматический", L"Пользовательский"}, {}},
    {319, 3, kReal, L"Коэффициент k", std::make_pair(0.001, 1.0), 0.1, {}, {}},
    {320, 4, vtapi::vtControlCheckBox, L"Модель", {}, 0, {}, {}},
    {321, 4, vtapi::vtControlCheckBox, L"Чертеж", {}, 0, {}, {}},
    {322, 4, vtapi::vtControlCheckBox, L"Контур DXF", {}, 0, {}, {}},
    {323, 5, vtapi::vtControlMarking, L"Обозначение", {}, 0, {}, {}},
    {324, 5, vtapi::vtControlTextEdit, L"Наименование", {}, 0, {}, {}},
    {374, 5, vtapi::vtControlGroupBegin, L"Формат", {}, 0, {}, {}},
    {375, 5, kTextList, L"Формат", {}, 0, {L"A0", L"A1", L"A2", L"A3", L"A4", L"A5", L"Пользовательский"}, {}},
    {376, 5, vtapi::vtControlIntList, L"Кратность", {}, 0, {L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9"}, {}},
    {377, 5, kReal, L"Ширина, мм", std::make_pair(90.0, 10000.0), 1, {}, {}},
    {378, 5, kReal, L"Высота, мм", std::make_pair(50.0, 10000.0), 1, {}, {}},
    {379, 5, vtapi::vtControlRadioGroup, L"Ориентация", {}, 0, {}, {}},
    {382, 5, vtapi::vtControlGroupEnd, L"", {}, 0, {}, {}},
    {342, 6, kTextList, L"Способ построения размеров", {}, 0, {L"Таблица", L"Не образмеривать кривую"}, {}},
    {343, 6, kInt, L"Количество размеров", std::make_pair(3.0, 1000.0), 1, {}, {}},
    {344, 6, vtapi::vtControlPicture, L"", {}, 0, {}, {}},
    {327, 7, vtapi::vtControlButtons, L"", {}, 0, {}, {}},
};

TEST(ConeLayout, EveryControlHasItsPageKindCaptionRangeAndItems) {
    PanelSession s;
    // Running one type is enough, since the controls of the other five exist too, hidden.
    s.runCone(214);
    expectSinglePartPages(s);

    // Counts over the real pages, not over the table. The loop below walks the table and so could
    // not notice a control that has no row.
    size_t count = 0;
    for (const auto& page : s.panel()->pages()) count += page->controls().size();
    EXPECT_EQ(count, std::size(kControls)) << "47 on the first two pages, 22 on the others";

    for (const auto& c : kControls) {
        // The flag is true for the kRealList rows, which are the angle lists.
        expectControl(s, c, c.kind == kRealList);
        // The pointer is tested first, so a missing control fails with its id instead of crashing
        // the run. Box 319 is exempt because the coefficient starts locked in the middle-line
        // mode.
        EXPECT_TRUE(s.control(c.id) && (s.control(c.id)->enabled() || c.id == 319))
            << c.id << ": no control starts disabled but k";
    }
}

// Command 216 opens on type 6, so its button 364 is passed as the one expected to be pressed. That
// id does not follow on from 302 to 306, so button ids cannot be worked out from the type number.
TEST(ConeLayout, IconGroupsAndButtons) {
    PanelSession s;
    s.runCone(216);
    auto* types = s.controlAs<hostsim::SimRadioGroup>(301);
    ASSERT_TRUE(types);
    expectButtons(*types,
                  {{302, 57363, L"тип 1"},
                   {303, 57360, L"тип 2"},
                   {304, 57361, L"тип 3"},
                   {305, 57391, L"тип 4"},
                   {306, 57395, L"тип 5"},
                   {364, 57394, L"тип 6"}},
                  364);
    expectCommonControls(s, {.orientation = 379, .materialBox = 312, .chooser = 313, .errorRow = 327, .link = 328,
                             .typePicture = 311, .materialPicture = 315, .dimPicture = 344});
}

// What a person may type into the angle lists: apex angles from 1 (the frustum's from 0.1) to 179,
// cut angles from 0.1 (C2 from 0) to 89.99, the oblique cone's and the sloped top's from 1 to 89,
// seams from 0 to 359.
TEST(ConeLayout, AngleListsTakeTypedValuesWithinTheirRange) {
    // Each entry is a list id, the typed text and whether it is accepted. Most entries stand close
    // to a bound on one side or the other, as 89.99 and 90 do for list 339. Others show that a
    // value need not be among the presets: 350 takes 100 and 372 takes 200.
    const TypedEntry entries[] = {
        {310, L"1", true},      {310, L"0.5", false},   {310, L"179", true},   {310, L"179.5", false},
        {333, L"0.1", true},    {333, L"0.05", false},  {335, L"0.5", false},  {350, L"100", true},
        {339, L"0.1", true},    {339, L"89.99", true},  {339, L"90", false},   {346, L"0.05", false},
        {347, L"0", true},      {347, L"-0.5", false},  {361, L"89", true},    {361, L"89.5", false},
        {361, L"0.5", false},   {366, L"1", true},      {367, L"89.5", false}, {340, L"359", true},
        {354, L"359.5", false}, {362, L"-1", false},    {372, L"200", true},
    };
    PanelSession s;
    // Under command 211 and its opening method none of the lists tested here is visible, so their
    // limits are shown to hold whether or not a list is on screen.
    s.runCone(211);
    expectTypedEntries(s, entries);
}

}  // namespace
