// The values of the round-to-rectangle transitions (221 and 223 share one block and one list) and
// of the three-pipe offset (222): the panels' boxes, their keys in "PARAMS" and their members.
#pragma once

#include <array>

#include "core/ParamFields.h"

namespace fields {

using TransitionBlock = stParams_TransitionalPipes_Type1;
using OffsetBlock = stParams_TransitionalPipes_Type2;

// Whether the development's curves are dimensioned, and with how many dimensions: unticked, the
// count is 0 and locked.
inline constexpr int kDimCurvesBox = 324;
// The 0 of the unticked state lies below 3, the least count this box's row allows, so a range
// check applied to the locked box would refuse it. Box numbers hold within one list only: the
// offset's list below uses 324 for the right pipe's accuracy.
inline constexpr int kDimCountBox = 328;

// The two transitions show the same boxes; a round end inside the rectangle (221) starts smaller
// than its sides, one enclosing it (223) larger. The drawing's settings close the list unstored.
constexpr std::array<FieldRow<TransitionBlock>, 10> transitionFields(double side, double diameter) {
    // The outer braces belong to std::array, the inner ones to the plain array it wraps. The rows
    // must match the size in the return type: an eleventh would not compile, while a missing one
    // would leave a default row at the end. The side value starts both A and B, so the rectangle
    // begins as a square, and the diameter value starts D; all else is the same in both lists. The
    // last three rows have a member but no key, and Page::Drawing sets them apart from the sizes.
    return {{
        {.controlId = 301, .key = L"A", .member = at<&TransitionBlock::A>, .entry = Entry::Length,
         .caption = L"Размер A, мм", .min = 0.1, .max = kBig, .start = side},
        {.controlId = 302, .key = L"B", .member = at<&TransitionBlock::B>, .entry = Entry::Length,
         .caption = L"Размер B, мм", .min = 0.1, .max = kBig, .start = side},
        {.controlId = 303, .key = L"D", .member = at<&TransitionBlock::D>, .entry = Entry::Length,
         .caption = L"Диаметр D, мм", .min = 0.1, .max = kBig, .start = diameter, .role = Role::ShellDiameter},
        {.controlId = 304, .key = L"H", .member = at<&TransitionBlock::H>, .entry = Entry::Length,
         .caption = L"Высота H, мм", .min = 0.1, .max = kBig, .start = 400},
        {.controlId = 305, .key = L"X", .member = at<&TransitionBlock::X>, .entry = Entry::Length,
         .caption = L"Размер X, мм", .min = 0, .max = kBig, .start = 0},
        {.controlId = 306, .key = L"Y", .member = at<&TransitionBlock::Y>, .entry = Entry::Length,
         .caption = L"Размер Y, мм", .min = 0, .max = kBig, .start = 0},
        {.controlId = 307, .key = L"CountPoints", .member = at<&TransitionBlock::CountPoints>, .entry = Entry::Count,
         .caption = L"Точность построения", .min = 6, .max = 1000, .start = 6},
        {.controlId = 325, .member = at<&TransitionBlock::IsBendLineLabel>, .entry = Entry::Check,
         .caption = L"Надпись: Линия сгиба", .start = 0, .page = Page::Drawing},
        {.controlId = kDimCurvesBox, .member = at<&TransitionBlock::IsDimCurves>, .entry = Entry::Check,
         .caption = L"Образмеривать кривые", .start = 1, .page = Page::Drawing},
        {.controlId = kDimCountBox, .member = at<&TransitionBlock::CountDims>, .entry = Entry::Count,
         .caption = L"Количество размеров", .min = 3, .max = 1000, .start = 12, .page = Page::Drawing},
    }};
}

// Sides of 500 around a centred diameter of 300 leave (500 - 300) / 2 = 100 free on each side, so
// the starting circle lies inside the square.
inline constexpr auto kTransitionFields = transitionFields(500, 300);           // 221; the stored list of both
// The starting square's diagonal is about 283 (200 × 1.414), under the diameter of 500, so the
// circle can enclose it whole. This list differs from the one above only in the start values of A,
// B and D; keys and members agree, which lets one stored list serve both commands.
inline constexpr auto kEnclosingTransitionFields = transitionFields(200, 500);  // 223

// The order carries meaning. The chosen entry goes to idxSposobBuild, and its index picks the bit
// in shownWith: index 0 gives 0b01 and shows H, index 1 gives 0b10 and shows C. Swapping the
// entries would show the wrong box and change what records already stored mean, so a further way
// belongs at the end.
inline constexpr const wchar_t* kOffsetMethods[] = {L"По высоте H", L"По углу C"};

// The boxes of a pipe's view that show what the offset's dimensions make of that pipe: its cut
// angle (the transition shows it at both ends), diameter and height.
struct OffsetPipeBoxes {
    // The one cut angle of the left or right pipe, captioned A; for the transition it is the first
    // of two, captioned A1.
    int angle = 0;
    // Stays 0 for the left and right pipes, whose views have a single angle box, so 0 here is not
    // a box number.
    int secondAngle = 0;
    // All three views caption it D, like the offset's own diameter field at box 303.
    int diameter = 0;
    // Captioned H like the offset's own height at box 307, yet it is the height of this one pipe,
    // so the two must not be mixed up.
    int height = 0;
};
// Boxes 312 and 313 follow for the seam and the accuracy; they take input, so the list names them
// by number.
inline constexpr OffsetPipeBoxes kLeftPipeBoxes{.angle = 309, .diameter = 310, .height = 311};
// This view puts the diameter and height before the two angles, 314 to 317, with the seam and
// accuracy at 318 and 319. The initializer still names the angles first because C++ wants
// designators in the order the members are declared.
inline constexpr OffsetPipeBoxes kTransitionPipeBoxes{.angle = 316, .secondAngle = 317, .diameter = 314, .height = 315};
// The numbers go on from the transition's 319, following the panel's layout, while the list below
// puts this pipe's rows ahead of the transition's. Its place of 3, not its position in the list,
// puts it last on the panel.
inline constexpr OffsetPipeBoxes kRightPipeBoxes{.angle = 320, .diameter = 321, .height = 322};

// The stored list goes left, right, transition; the panel lays the pipes out left, transition,
// right (its `place`), each with its shown values first.
inline constexpr FieldRow<OffsetBlock> kOffsetFields[] = {
    {.controlId = 302, .key = L"idxSposobBuild", .member = at<&OffsetBlock::idxSposobBuild>, .entry = Entry::Method,
     .caption = L"Способ построения", .methods = kOffsetMethods},
    {.controlId = 303, .key = L"D", .member = at<&OffsetBlock::D>, .entry = Entry::Length, .caption = L"Диаметр D, мм",
     .min = 0.1, .max = kBig, .start = 200, .role = Role::ShellDiameter},
    {.controlId = 304, .key = L"L1", .member = at<&OffsetBlock::L1>, .entry = Entry::Length, .caption = L"Длина L1, мм",
     .min = 0.1, .max = kBig, .start = 300},
    {.controlId = 305, .key = L"L2", .member = at<&OffsetBlock::L2>, .entry = Entry::Length, .caption = L"Длина L2, мм",
     .min = 0.1, .max = kBig, .start = 300},
    {.controlId = 306, .key = L"L3", .member = at<&OffsetBlock::L3>, .entry = Entry::Length, .caption = L"Длина L3, мм",
     .min = 0.1, .max = kBig, .start = 1000},
    {.controlId = 307, .key = L"H", .member = at<&OffsetBlock::H>, .entry = Entry::Length, .caption = L"Высота H, мм",
     .min = 0.1, .max = kBig, .start = 250, .shownWith = 0b01},
    {.controlId = 308, .key = L"C", .member = at<&OffsetBlock::C>, .entry = Entry::Angle, .caption = L"Угол C, град.",
     .min = 0.1, .max = 89.99, .items = kCutAngles, .start = 30, .shownWith = 0b10},

    {.controlId = kLeftPipeBoxes.angle, .entry = Entry::Shown, .caption = L"Угол A, град.", .place = 1, .part = 1},
    {.controlId = kLeftPipeBoxes.diameter, .entry = Entry::Shown, .caption = L"Диаметр D, мм", .place = 1, .part = 1},
    {.controlId = kLeftPipeBoxes.height, .entry = Entry::Shown, .caption = L"Высота H, мм", .place = 1, .part = 1},
    {.controlId = 312, .key = L"LeftPipe_B", .member = at<&OffsetBlock::LeftPipe, &stParams_SubPart::B>,
     .entry = Entry::Angle, .caption = L"Угол стыка B, град.", .min = 0, .max = 359, .items = kSeamTwo, .start = 0,
     .place = 1, .part = 1},
    {.controlId = 313, .key = L"LeftPipe_CountPoints",
     .member = at<&OffsetBlock::LeftPipe, &stParams_SubPart::CountPoints>, .entry = Entry::Count,
     .caption = L"Точность построения", .min = 12, .max = 1000, .start = 12, .place = 1, .part = 1},

    {.controlId = kRightPipeBoxes.angle, .entry = Entry::Shown, .caption = L"Угол A, град.", .place = 3, .part = 3},
    {.controlId = kRightPipeBoxes.diameter, .entry = Entry::Shown, .caption = L"Диаметр D, мм", .place = 3, .part = 3},
    {.controlId = kRightPipeBoxes.height, .entry = Entry::Shown, .caption = L"Высота H, мм", .place = 3, .part = 3},
    {.controlId = 323, .key = L"RightPipe_B", .member = at<&OffsetBlock::RightPipe, &stParams_SubPart::B>,
     .entry = Entry::Angle, .caption = L"Угол стыка B, град.", .min = 0, .max = 359, .items = kSeamTwo, .start = 180,
     .place = 3, .part = 3},
    {.controlId = 324, .key = L"RightPipe_CountPoints",
     .member = at<&OffsetBlock::RightPipe, &stParams_SubPart::CountPoints>, .entry = Entry::Count,
     .caption = L"Точность построения", .min = 12, .max = 1000, .start = 12, .place = 3, .part = 3},

    {.controlId = kTransitionPipeBoxes.diameter, .entry = Entry::Shown, .caption = L"Диаметр D, мм", .place = 2,
     .part = 2},
    {.controlId = kTransitionPipeBoxes.height, .entry = Entry::Shown, .caption = L"Высота H, мм", .place = 2, .part = 2},
    {.controlId = kTransitionPipeBoxes.angle, .entry = Entry::Shown, .caption = L"Угол A1, град.", .place = 2,
     .part = 2},
    {.controlId = kTransitionPipeBoxes.secondAngle, .entry = Entry::Shown, .caption = L"Угол A2, град.", .place = 2,
     .part = 2},
    {.controlId = 318, .key = L"TransitionPipe_B", .member = at<&OffsetBlock::TransitionPipe, &stParams_SubPart::B>,
     .entry = Entry::Angle, .caption = L"Угол стыка B, град.", .min = 0, .max = 359, .items = kSeamTwo, .start = 180,
     .place = 2, .part = 2},
    {.controlId = 319, .key = L"TransitionPipe_CountPoints",
     .member = at<&OffsetBlock::TransitionPipe, &stParams_SubPart::CountPoints>, .entry = Entry::Count,
     .caption = L"Точность построения", .min = 12, .max = 1000, .start = 12, .place = 2, .part = 2},
};

}  // namespace fields
