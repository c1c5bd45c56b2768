// The values of the five tees (commands 251-255): the tee's own sizes, then each pipe's seam angle
// and accuracy, with the panels' boxes that show them. Tees 4 and 5 are stored only until their
// panels are built.
#pragma once

#include "core/ParamFields.h"

namespace fields {

using Tee1Block = stParams_Tee_Type1;
using Tee2Block = stParams_Tee_Type2;
using Tee3Block = stParams_Tee_Type3;
using Tee4Block = stParams_Tee_Type4;
using Tee5Block = stParams_Tee_Type5;

// The boxes a pipe's view shows of what the tee's sizes make of it.
struct TeePipeBoxes {
    // A box left out of an initializer stays 0, which stands for no such box in that pipe's view:
    // tees 2 and 3 set neither cut angle.
    int cutAngle1 = 0;
    // Used by tee 1 alone, whose views show C2 beside C1.
    int cutAngle2 = 0;
    // Set in all eight constants below, since every pipe's view shows a diameter.
    int diameter = 0;
    // What it shows differs by tee: the height H for tee 1, one of L1 to L3 for tee 2, and L1 for
    // tee 3's main pipe, while tee 3's branch leaves it 0. Tee 2 also counts its seam and accuracy
    // boxes on from this number, so there it must be set.
    int length = 0;
};

// Tee 1: the central, left and right pipe, each with its two cut angles, diameter and height shown.
inline constexpr double kTee1Angles[] = {30, 60, 90, 120, 150};
// These four are followed by the seam box 311 and the accuracy box 312. Those two take input and
// are not in the struct, so renumbering the panel means changing the macro's seamBox argument as
// well.
inline constexpr TeePipeBoxes kTee1CentralBoxes{.cutAngle1 = 307, .cutAngle2 = 308, .diameter = 309, .length = 310};
// Goes with seam box 317 and accuracy box 318, so the left pipe takes up 313 to 318.
inline constexpr TeePipeBoxes kTee1LeftBoxes{.cutAngle1 = 313, .cutAngle2 = 314, .diameter = 315, .length = 316};
// Goes with seam box 323 and accuracy box 324, the highest number in tee 1's list.
inline constexpr TeePipeBoxes kTee1RightBoxes{.cutAngle1 = 319, .cutAngle2 = 320, .diameter = 321, .length = 322};

// Expands to the six rows of one pipe: four with a box but no key or member, which only show a
// value, then the stored seam and accuracy. #pipe turns the member's name into text and joins it
// to the suffix, so Central_Pipe gives the key Central_Pipe_B; renaming the member therefore
// changes the key its value is stored under. The accuracy box is seamBox + 1, so 311 leads to 312
// and the panel must number the two in a row. The last row ends without a comma because the list
// using the macro adds it.
#define TESMAR_TEE1_PIPE(boxes, pipe, seamBox, seamStart, n)                                                       \
    {.controlId = boxes.cutAngle1, .entry = Entry::Shown, .caption = L"Угол C1, град.", .place = n, .part = n}, \
    {.controlId = boxes.cutAngle2, .entry = Entry::Shown, .caption = L"Угол C2, град.", .place = n, .part = n}, \
    {.controlId = boxes.diameter, .entry = Entry::Shown, .caption = L"Диаметр D, мм", .place = n, .part = n},  \
    {.controlId = boxes.length, .entry = Entry::Shown, .caption = L"Высота H, мм", .place = n, .part = n},     \
    {.controlId = seamBox, .key = L"" #pipe "_B", .member = at<&Tee1Block::pipe, &stParams_SubPart::B>,              \
     .entry = Entry::Angle, .caption = L"Угол стыка B, град.", .min = 0, .max = 359, .items = kSeamFour,            \
     .start = seamStart, .place = n, .part = n},                                                              \
    {.controlId = seamBox + 1, .key = L"" #pipe "_CountPoints",                                                      \
     .member = at<&Tee1Block::pipe, &stParams_SubPart::CountPoints>, .entry = Entry::Count,                          \
     .caption = L"Точность построения", .min = 12, .max = 1000, .start = 24, .place = n, .part = n}

// Five sizes of the tee, then six rows for each pipe: 23 rows on the boxes 302 to 324 without a
// gap, of which 11 carry a key. The seam starts at 90 on the central pipe and at 270 on the other
// two. Angle A stops at 179.99, short of a straight 180, and the least value of all five sizes is
// 0.1, so an entry kept to its range is never zero.
inline constexpr FieldRow<Tee1Block> kTee1Fields[] = {
    {.controlId = 302, .key = L"A", .member = at<&Tee1Block::A>, .entry = Entry::Angle, .caption = L"Угол A, град.",
     .min = 0.1, .max = 179.99, .items = kTee1Angles, .start = 120},
    {.controlId = 303, .key = L"D", .member = at<&Tee1Block::D>, .entry = Entry::Length, .caption = L"Диаметр D, мм",
     .min = 0.1, .max = kBig, .start = 400, .role = Role::ShellDiameter},
    {.controlId = 304, .key = L"L1", .member = at<&Tee1Block::L1>, .entry = Entry::Length, .caption = L"Длина L1, мм",
     .min = 0.1, .max = kBig, .start = 500},
    {.controlId = 305, .key = L"L2", .member = at<&Tee1Block::L2>, .entry = Entry::Length, .caption = L"Длина L2, мм",
     .min = 0.1, .max = kBig, .start = 500},
    {.controlId = 306, .key = L"L3", .member = at<&Tee1Block::L3>, .entry = Entry::Length, .caption = L"Длина L3, мм",
     .min = 0.1, .max = kBig, .start = 500},
    TESMAR_TEE1_PIPE(kTee1CentralBoxes, Central_Pipe, 311, 90, 1),
    TESMAR_TEE1_PIPE(kTee1LeftBoxes, Left_Pipe, 317, 270, 2),
    TESMAR_TEE1_PIPE(kTee1RightBoxes, Right_Pipe, 323, 270, 3),
};
#undef TESMAR_TEE1_PIPE

// Tee 2: three pipes of one diameter meeting at one point, each showing the diameter and its size.
inline constexpr double kTee2Seam315[] = {0, 180};
// The numbers step by four from pipe to pipe: diameter, size, seam, accuracy. Pipe 1 thus takes
// 306 to 309, and the macro works out the last two.
inline constexpr TeePipeBoxes kTee2Pipe1Boxes{.diameter = 306, .length = 307};
// Leaves 312 and 313 for this pipe's seam and accuracy.
inline constexpr TeePipeBoxes kTee2Pipe2Boxes{.diameter = 310, .length = 311};
// Leaves 316 and 317 for this pipe's seam and accuracy, where tee 2's numbers end.
inline constexpr TeePipeBoxes kTee2Pipe3Boxes{.diameter = 314, .length = 315};

// Expands to the four rows of one pipe. Unlike tee 1's macro it is given no seam box: it adds 1
// and 2 to boxes.length, so pipe 2 with 311 gets seam box 312 and accuracy box 313, and moving the
// length box moves both. The size argument is the whole caption of the shown length; its comma
// does not split the argument, being inside a string literal. The seam's start of 315 is set apart
// from the two items offered, 0 and 180, and lies within the range 0 to 359.
#define TESMAR_TEE2_PIPE(boxes, pipe, size, n)                                                                    \
    {.controlId = boxes.diameter, .entry = Entry::Shown, .caption = L"Диаметр D, мм", .place = n, .part = n},  \
    {.controlId = boxes.length, .entry = Entry::Shown, .caption = size, .place = n, .part = n},                \
    {.controlId = boxes.length + 1, .key = L"" #pipe "_B", .member = at<&Tee2Block::pipe, &stParams_SubPart::B>,     \
     .entry = Entry::Angle, .caption = L"Угол стыка B, град.", .min = 0, .max = 359, .items = kTee2Seam315,          \
     .start = 315, .place = n, .part = n},                                                                    \
    {.controlId = boxes.length + 2, .key = L"" #pipe "_CountPoints",                                                 \
     .member = at<&Tee2Block::pipe, &stParams_SubPart::CountPoints>, .entry = Entry::Count,                          \
     .caption = L"Точность построения", .min = 12, .max = 1000, .start = 24, .place = n, .part = n}

// Sixteen rows on the boxes 302 to 317, ten of them with a key. The caption passed for each pipe
// repeats that of the tee's own size, L1 for pipe 1, L2 for pipe 2 and L3 for pipe 3, so a changed
// caption has to be changed in both places. The diameter D is stored once, for the tee; the pipes'
// rows show it without a key.
inline constexpr FieldRow<Tee2Block> kTee2Fields[] = {
    {.controlId = 302, .key = L"D", .member = at<&Tee2Block::D>, .entry = Entry::Length, .caption = L"Диаметр D, мм",
     .min = 0.1, .max = kBig, .start = 400, .role = Role::ShellDiameter},
    {.controlId = 303, .key = L"L1", .member = at<&Tee2Block::L1>, .entry = Entry::Length,
     .caption = L"Размер L1, мм", .min = 0.1, .max = kBig, .start = 500},
    {.controlId = 304, .key = L"L2", .member = at<&Tee2Block::L2>, .entry = Entry::Length,
     .caption = L"Размер L2, мм", .min = 0.1, .max = kBig, .start = 500},
    {.controlId = 305, .key = L"L3", .member = at<&Tee2Block::L3>, .entry = Entry::Length,
     .caption = L"Размер L3, мм", .min = 0.1, .max = kBig, .start = 500},
    TESMAR_TEE2_PIPE(kTee2Pipe1Boxes, Pipe_1, L"Размер L1, мм", 1),
    TESMAR_TEE2_PIPE(kTee2Pipe2Boxes, Pipe_2, L"Размер L2, мм", 2),
    TESMAR_TEE2_PIPE(kTee2Pipe3Boxes, Pipe_3, L"Размер L3, мм", 3),
};
#undef TESMAR_TEE2_PIPE

// Tee 3: a branch pipe on a main pipe, joined in one of two ways; only the first leaves a gap L4
// and a depth L5. Each pipe carries its own material and sheet: its list closes with them, not
// the head's.
inline constexpr const wchar_t* kTee3Joinings[] = {L"Исполнение 1", L"Исполнение 2"};
// The last item equals both the field's upper limit and its start value; a larger item added here
// would fall outside the range.
inline constexpr double kTee3Angles[] = {30, 45, 60, 75, 90};
// The branch shows no length, so that box stays 0. Its seam and accuracy follow at 313 and 314,
// written out in the list since tee 3 has no macro.
inline constexpr TeePipeBoxes kTee3BranchBoxes{.diameter = 312};
// The length box repeats the caption of the tee's own L1; the seam and accuracy follow at 317 and
// 318.
inline constexpr TeePipeBoxes kTee3PipeBoxes{.diameter = 315, .length = 316};

// The rows fall into three groups: ten sizes; then each pipe's shown values, seam and accuracy,
// the branch at place 1 and the main pipe at place 2; last, fourteen rows of key and member alone,
// which are stored but have no box in this list. In shownWith, bit 0 stands for the first entry of
// kTee3Joinings, so 0b01 ties L4 and L5 to it, and reordering that array would move them to the
// other joining. The keys d1 and D2 belong to the members d and D, so a key cannot be worked out
// from the member's name.
inline constexpr FieldRow<Tee3Block> kTee3Fields[] = {
    {.controlId = 302, .key = L"idxIsp", .member = at<&Tee3Block::idxIsp>, .entry = Entry::Method,
     .caption = L"Примыкание патрубка", .methods = kTee3Joinings},
    {.controlId = 303, .key = L"A", .member = at<&Tee3Block::A>, .entry = Entry::Angle, .caption = L"Угол A, град.",
     .min = 0.1, .max = 90, .items = kTee3Angles, .start = 90},
    {.controlId = 304, .key = L"d1", .member = at<&Tee3Block::d>, .entry = Entry::Length, .caption = L"Диаметр d, мм",
     .min = 0.1, .max = kBig, .start = 400},
    {.controlId = 305, .key = L"D2", .member = at<&Tee3Block::D>, .entry = Entry::Length, .caption = L"Диаметр D, мм",
     .min = 0.1, .max = kBig, .start = 500},
    {.controlId = 306, .key = L"L1", .member = at<&Tee3Block::L1>, .entry = Entry::Length,
     .caption = L"Длина трубы L1, мм", .min = 0.1, .max = kBig, .start = 1200},
    {.controlId = 307, .key = L"L2", .member = at<&Tee3Block::L2>, .entry = Entry::Length,
     .caption = L"Размер L2, мм", .min = 0.1, .max = kBig, .start = 600},
    {.controlId = 308, .key = L"L3", .member = at<&Tee3Block::L3>, .entry = Entry::Length,
     .caption = L"Размер L3, мм", .min = 0.1, .max = kBig, .start = 600},
    {.controlId = 309, .key = L"L4", .member = at<&Tee3Block::L4>, .entry = Entry::Length,
     .caption = L"Зазор L4, мм", .min = 0, .max = kBig, .step = 1, .start = 0, .shownWith = 0b01},
    {.controlId = 310, .key = L"L5", .member = at<&Tee3Block::L5>, .entry = Entry::Length,
     .caption = L"Заглубление L5, мм", .min = 0, .max = kBig, .step = 1, .start = 0, .shownWith = 0b01},
    {.controlId = 311, .key = L"c", .member = at<&Tee3Block::c>, .entry = Entry::Length, .caption = L"Смещение c, мм",
     .min = 0, .max = kBig, .start = 0},
    {.controlId = kTee3BranchBoxes.diameter, .entry = Entry::Shown, .caption = L"Диаметр d, мм", .place = 1,
     .part = 1},
    {.controlId = 313, .key = L"BranchPipe_B", .member = at<&Tee3Block::BranchPipe, &stParams_Tee_Pipe_Type3::B>,
     .entry = Entry::Angle, .caption = L"Угол стыка B, град.", .min = 0, .max = 359, .items = kSeamTwo, .start = 0,
     .place = 1, .part = 1},
    {.controlId = 314, .key = L"BranchPipe_CountPoints",
     .member = at<&Tee3Block::BranchPipe, &stParams_Tee_Pipe_Type3::CountPoints>, .entry = Entry::Count,
     .caption = L"Точность построения", .min = 12, .max = 1000, .start = 24, .place = 1, .part = 1},
    {.controlId = kTee3PipeBoxes.diameter, .entry = Entry::Shown, .caption = L"Диаметр D, мм", .place = 2, .part = 2},
    {.controlId = kTee3PipeBoxes.length, .entry = Entry::Shown, .caption = L"Длина трубы L1, мм", .place = 2,
     .part = 2},
    {.controlId = 317, .key = L"Pipe_B", .member = at<&Tee3Block::Pipe, &stParams_Tee_Pipe_Type3::B>,
     .entry = Entry::Angle, .caption = L"Угол стыка B, град.", .min = 0, .max = 359, .items = kSeamTwo, .start = 0,
     .place = 2, .part = 2},
    {.controlId = 318, .key = L"Pipe_CountPoints", .member = at<&Tee3Block::Pipe, &stParams_Tee_Pipe_Type3::CountPoints>,
     .entry = Entry::Count, .caption = L"Точность построения", .min = 12, .max = 1000, .start = 24, .place = 2,
     .part = 2},
    {.key = L"BranchPipe_UseBQT", .member = at<&Tee3Block::BranchPipe, &stParams_Tee_Pipe_Type3::UseBQT>},
    {.key = L"BranchPipe_Material", .member = at<&Tee3Block::BranchPipe, &stParams_Tee_Pipe_Type3::Material>},
    {.key = L"BranchPipe_Location", .member = at<&Tee3Block::BranchPipe, &stParams_Tee_Pipe_Type3::Location>},
    {.key = L"BranchPipe_Ro", .member = at<&Tee3Block::BranchPipe, &stParams_Tee_Pipe_Type3::Ro>},
    {.key = L"BranchPipe_s", .member = at<&Tee3Block::BranchPipe, &stParams_Tee_Pipe_Type3::s>},
    {.key = L"BranchPipe_idxK", .member = at<&Tee3Block::BranchPipe, &stParams_Tee_Pipe_Type3::idxK>},
    {.key = L"BranchPipe_k", .member = at<&Tee3Block::BranchPipe, &stParams_Tee_Pipe_Type3::k>},
    {.key = L"Pipe_UseBQT", .member = at<&Tee3Block::Pipe, &stParams_Tee_Pipe_Type3::UseBQT>},
    {.key = L"Pipe_Material", .member = at<&Tee3Block::Pipe, &stParams_Tee_Pipe_Type3::Material>},
    {.key = L"Pipe_Location", .member = at<&Tee3Block::Pipe, &stParams_Tee_Pipe_Type3::Location>},
    {.key = L"Pipe_Ro", .member = at<&Tee3Block::Pipe, &stParams_Tee_Pipe_Type3::Ro>},
    {.key = L"Pipe_s", .member = at<&Tee3Block::Pipe, &stParams_Tee_Pipe_Type3::s>},
    {.key = L"Pipe_idxK", .member = at<&Tee3Block::Pipe, &stParams_Tee_Pipe_Type3::idxK>},
    {.key = L"Pipe_k", .member = at<&Tee3Block::Pipe, &stParams_Tee_Pipe_Type3::k>},
};

// Each row has just a key and a member: no box, caption, range or start value, so nothing in these
// rows limits a stored value. A panel would need all of those added. As in tee 3, d and D are
// stored as d1 and D2; the key ties a row to data already stored, so it has to stay when the row
// grows.
inline constexpr FieldRow<Tee4Block> kTee4Fields[] = {
    {.key = L"idxSposobBuild", .member = at<&Tee4Block::idxSposobBuild>},
    {.key = L"A", .member = at<&Tee4Block::A>},
    {.key = L"L", .member = at<&Tee4Block::L>},
    {.key = L"H", .member = at<&Tee4Block::H>},
    {.key = L"d1", .member = at<&Tee4Block::d>},
    {.key = L"D2", .member = at<&Tee4Block::D>},
    {.key = L"L1", .member = at<&Tee4Block::L1>},
    {.key = L"Left_Pipe_B", .member = at<&Tee4Block::Left_Pipe, &stParams_SubPart::B>},
    {.key = L"Left_Pipe_CountPoints", .member = at<&Tee4Block::Left_Pipe, &stParams_SubPart::CountPoints>},
    {.key = L"Right_Pipe_B", .member = at<&Tee4Block::Right_Pipe, &stParams_SubPart::B>},
    {.key = L"Right_Pipe_CountPoints", .member = at<&Tee4Block::Right_Pipe, &stParams_SubPart::CountPoints>},
};

// Thirteen rows of key and member: nine for the tee, then two each for the trunk and the branch.
// Here every key repeats its member's name, D included, so tee 4's key D2 has no counterpart in
// this list.
inline constexpr FieldRow<Tee5Block> kTee5Fields[] = {
    {.key = L"idxSposobBuild", .member = at<&Tee5Block::idxSposobBuild>},
    {.key = L"Ar", .member = at<&Tee5Block::Ar>},
    {.key = L"L", .member = at<&Tee5Block::L>},
    {.key = L"H", .member = at<&Tee5Block::H>},
    {.key = L"D", .member = at<&Tee5Block::D>},
    {.key = L"dtr", .member = at<&Tee5Block::dtr>},
    {.key = L"dp", .member = at<&Tee5Block::dp>},
    {.key = L"Ltr", .member = at<&Tee5Block::Ltr>},
    {.key = L"Lp", .member = at<&Tee5Block::Lp>},
    {.key = L"Trunk_B", .member = at<&Tee5Block::Trunk, &stParams_SubPart::B>},
    {.key = L"Trunk_CountPoints", .member = at<&Tee5Block::Trunk, &stParams_SubPart::CountPoints>},
    {.key = L"Branch_B", .member = at<&Tee5Block::Branch, &stParams_SubPart::B>},
    {.key = L"Branch_CountPoints", .member = at<&Tee5Block::Branch, &stParams_SubPart::CountPoints>},
};

}  // namespace fields
