// The values of the five cylindrical pipes (commands 201-205): the panel's boxes, their keys in
// "PARAMS" and their members. Keys are the shop's own words and differ from member names in
// places (type 2 stores H as "H1" and h as "h2"): a reopened part is read by exactly these.
#pragma once

#include "core/ParamFields.h"

namespace fields {

// The third type 2 method is written with a Cyrillic "Н", as the shop's forms have it.
inline constexpr const wchar_t* kCylinder2Methods[] = {L"По высоте H и углу A", L"По высоте h и углу A",
                                                       L"По высотам Н и h"};
// A method's place in this list is the bit that stands for it in the .shownWith masks of
// kCylinder4Fields, counting from bit 0. Traced: the third text has place 2, and bit 2 is set in
// C1 (0b0101) and in H2 (0b0110), just the pair it names; the fourth has bit 3, set in C2 (0b1001)
// and H1 (0b1010). Reordering the texts without the masks would put the wrong boxes beside them.
inline constexpr const wchar_t* kCylinder4Methods[] = {L"По углам", L"По высотам", L"По углу C1 и высоте H2",
                                                       L"По углу C2 и высоте H1"};
// The first text goes with mask 0b01, carried by A, and the second with 0b10, carried by X, so the
// two boxes take turns on the panel. The starting numbers agree closely whichever is chosen: H /
// tan A = 600 / 3.732 = 160.8, against a starting X of 160.
inline constexpr const wchar_t* kCylinder5Methods[] = {L"По углу A", L"По смещению X"};

using C1Block = stParams_CylindricalPipes_Type1;
using C2Block = stParams_CylindricalPipes_Type2;
using C3Block = stParams_CylindricalPipes_Type3;
using C4Block = stParams_CylindricalPipes_Type4;
using C5Block = stParams_CylindricalPipes_Type5;

// The plainest of the lists: two lengths, with no method, angle, seam or accuracy. The designators
// have to follow the order in which FieldRow declares its members, or the list doesn't compile; a
// new setting goes in at its own place in the row, not at the end. Control ids are distinct within
// a list but not between lists: 326 and 327 are also the sectors' seam and accuracy in
// kElbow1Fields, so an id means something only together with its list.
inline constexpr FieldRow<C1Block> kCylinder1Fields[] = {
    {.controlId = 326, .key = L"D", .member = at<&C1Block::D>, .entry = Entry::Length, .caption = L"Диаметр D, мм",
     .min = 0.1, .max = kBig, .start = 1200, .role = Role::ShellDiameter},
    {.controlId = 327, .key = L"H", .member = at<&C1Block::H>, .entry = Entry::Length, .caption = L"Высота H, мм",
     .min = 0.1, .max = kBig, .start = 800},
};

// Any two of A, H and h are entered and the third is left off the panel, which the masks spell out
// by method: A has 0b011 (methods 0 and 1), H has 0b101 (0 and 2), h has 0b110 (1 and 2). So every
// method bit is set in exactly two of the three masks, and a fourth method would need its own bit
// in two of them. D, B and CountPoints carry no mask because they don't depend on the choice. The
// seam stops at 359, as 360 would be 0 again.
inline constexpr FieldRow<C2Block> kCylinder2Fields[] = {
    {.controlId = 345, .key = L"idxSposobBuild", .member = at<&C2Block::idxSposobBuild>, .entry = Entry::Method,
     .caption = L"Способ построения", .methods = kCylinder2Methods},
    {.controlId = 346, .key = L"A", .member = at<&C2Block::A>, .entry = Entry::Angle, .caption = L"Угол A, град.",
     .min = 0.1, .max = 89.99, .items = kCutAngles, .start = 30, .shownWith = 0b011},
    {.controlId = 347, .key = L"D", .member = at<&C2Block::D>, .entry = Entry::Length, .caption = L"Диаметр D, мм",
     .min = 0.1, .max = kBig, .start = 400, .role = Role::ShellDiameter},
    {.controlId = 348, .key = L"H1", .member = at<&C2Block::H>, .entry = Entry::Length, .caption = L"Высота H, мм",
     .min = 0.1, .max = kBig, .start = 500, .shownWith = 0b101},
    {.controlId = 349, .key = L"h2", .member = at<&C2Block::h>, .entry = Entry::Length, .caption = L"Высота h, мм",
     .min = 0.1, .max = kBig, .start = 300, .shownWith = 0b110},
    {.controlId = 350, .key = L"B", .member = at<&C2Block::B>, .entry = Entry::Angle,
     .caption = L"Угол стыка B, град.", .min = 0, .max = 359, .items = kSeamTwo, .start = 180},
    {.controlId = 358, .key = L"CountPoints", .member = at<&C2Block::CountPoints>, .entry = Entry::Count,
     .caption = L"Точность построения", .min = 12, .max = 1000, .start = 12},
};

// The pipe's diameter and height come first on the panel, the cut angles first in the stored list.
inline constexpr FieldRow<C3Block> kCylinder3Fields[] = {
    {.controlId = 361, .key = L"A1", .member = at<&C3Block::A1>, .entry = Entry::Angle, .caption = L"Угол A1, град.",
     .min = 0.1, .max = 89.99, .items = kCutAngles, .start = 15},
    {.controlId = 362, .key = L"A2", .member = at<&C3Block::A2>, .entry = Entry::Angle, .caption = L"Угол A2, град.",
     .min = 0.1, .max = 89.99, .items = kCutAngles, .start = 15},
    {.controlId = 363, .key = L"D", .member = at<&C3Block::D>, .entry = Entry::Length, .caption = L"Диаметр D, мм",
     .min = 0.1, .max = kBig, .start = 400, .role = Role::ShellDiameter, .place = -1},
    {.controlId = 364, .key = L"H1", .member = at<&C3Block::H>, .entry = Entry::Length, .caption = L"Высота H, мм",
     .min = 0.1, .max = kBig, .start = 600, .place = -1},
    {.controlId = 366, .key = L"AngleRotatePlane", .member = at<&C3Block::AngleRotatePlane>, .entry = Entry::Choice,
     .caption = L"Угол поворота нижней секущей плоскости, град.", .items = kSeamFour},
    {.controlId = 367, .key = L"B", .member = at<&C3Block::B>, .entry = Entry::Angle,
     .caption = L"Угол стыка B, град.", .min = 0, .max = 359, .items = kSeamTwo, .start = 180},
    {.controlId = 368, .key = L"CountPoints", .member = at<&C3Block::CountPoints>, .entry = Entry::Count,
     .caption = L"Точность построения", .min = 12, .max = 1000, .start = 12},
};

// H carries no mask, since the four methods differ just in how the two ends are given: the upper
// or lower cut by its angle (C1, C2) or by a height (H1, H2). The starting 385 fits the other
// starts: 500 - 200 * tan 30 = 384.5, rounded. Changing the start of D, H, C1 or C2 calls for
// working it out again. C2 may be 0 and so takes the list kCutAnglesFromZero, while C1 starts at
// 0.1 and takes kCutAngles; range and list have to be changed together.
inline constexpr FieldRow<C4Block> kCylinder4Fields[] = {
    {.controlId = 372, .key = L"idxSposobBuild", .member = at<&C4Block::idxSposobBuild>, .entry = Entry::Method,
     .caption = L"Способ построения", .methods = kCylinder4Methods},
    {.controlId = 373, .key = L"C1", .member = at<&C4Block::C1>, .entry = Entry::Angle, .caption = L"Угол C1, град.",
     .min = 0.1, .max = 89.99, .items = kCutAngles, .start = 30, .shownWith = 0b0101},
    {.controlId = 374, .key = L"C2", .member = at<&C4Block::C2>, .entry = Entry::Angle, .caption = L"Угол C2, град.",
     .min = 0, .max = 89.99, .items = kCutAnglesFromZero, .start = 30, .shownWith = 0b1001},
    {.controlId = 375, .key = L"D", .member = at<&C4Block::D>, .entry = Entry::Length, .caption = L"Диаметр D, мм",
     .min = 0.1, .max = kBig, .start = 400, .role = Role::ShellDiameter},
    {.controlId = 376, .key = L"H", .member = at<&C4Block::H>, .entry = Entry::Length, .caption = L"Высота H, мм",
     .min = 0.1, .max = kBig, .start = 500},
    {.controlId = 377, .key = L"H1", .member = at<&C4Block::H1>, .entry = Entry::Length, .caption = L"Высота H1, мм",
     .min = 0.1, .max = kBig, .start = 385, .shownWith = 0b1010},
    {.controlId = 378, .key = L"H2", .member = at<&C4Block::H2>, .entry = Entry::Length, .caption = L"Высота H2, мм",
     .min = 0.1, .max = kBig, .start = 385, .shownWith = 0b0110},
    {.controlId = 379, .key = L"B", .member = at<&C4Block::B>, .entry = Entry::Angle,
     .caption = L"Угол стыка B, град.", .min = 0, .max = 359, .items = kSeamFour, .start = 180},
    {.controlId = 380, .key = L"CountPoints", .member = at<&C4Block::CountPoints>, .entry = Entry::Count,
     .caption = L"Точность построения", .min = 12, .max = 1000, .start = 24},
};

// C1, C2, D and H are entered with both methods; X (0b10) and A (0b01) replace each other. A stops
// at 89.99, short of the right angle at which the tangent has no finite value, and X starts at
// 0.1, so neither box can describe an upright pipe with no offset. The seam starts at 0 here,
// unlike the 180 of the other lists that have a seam.
inline constexpr FieldRow<C5Block> kCylinder5Fields[] = {
    {.controlId = 381, .key = L"idxSposobBuild", .member = at<&C5Block::idxSposobBuild>, .entry = Entry::Method,
     .caption = L"Способ построения", .methods = kCylinder5Methods},
    {.controlId = 382, .key = L"C1", .member = at<&C5Block::C1>, .entry = Entry::Angle, .caption = L"Угол C1, град.",
     .min = 0.1, .max = 89.99, .items = kCutAngles, .start = 15},
    {.controlId = 383, .key = L"C2", .member = at<&C5Block::C2>, .entry = Entry::Angle, .caption = L"Угол C2, град.",
     .min = 0, .max = 89.99, .items = kCutAnglesFromZero, .start = 15},
    {.controlId = 384, .key = L"D", .member = at<&C5Block::D>, .entry = Entry::Length, .caption = L"Диаметр D, мм",
     .min = 0.1, .max = kBig, .start = 400, .role = Role::ShellDiameter},
    {.controlId = 385, .key = L"H", .member = at<&C5Block::H>, .entry = Entry::Length, .caption = L"Высота H, мм",
     .min = 0.1, .max = kBig, .start = 600},
    {.controlId = 386, .key = L"X", .member = at<&C5Block::X>, .entry = Entry::Length, .caption = L"Смещение X, мм",
     .min = 0.1, .max = kBig, .start = 160, .shownWith = 0b10},
    {.controlId = 387, .key = L"A", .member = at<&C5Block::A>, .entry = Entry::Angle, .caption = L"Угол A, град.",
     .min = 0.1, .max = 89.99, .items = kCutAngles, .start = 75, .shownWith = 0b01},
    {.controlId = 388, .key = L"B", .member = at<&C5Block::B>, .entry = Entry::Angle,
     .caption = L"Угол стыка B, град.", .min = 0, .max = 359, .items = kSeamTwo, .start = 0},
    {.controlId = 389, .key = L"CountPoints", .member = at<&C5Block::CountPoints>, .entry = Entry::Count,
     .caption = L"Точность построения", .min = 12, .max = 1000, .start = 12},
};

}  // namespace fields
