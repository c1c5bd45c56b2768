// The values of the six conical pipes (commands 211-216): the panel's boxes, their keys in
// "PARAMS" and their members. "d1" and "D2" are the small and large diameters. A box is shown with
// its type only for the construction methods that take its value; the others derive it.
#pragma once

#include "core/ParamFields.h"

namespace fields {

// Full angles at the apex a cone is usually rolled to.
inline constexpr double kApexAngles[] = {30, 45, 60, 90, 120, 135, 150};

// The position in this list is the value kept under "idxSposobBuild", and it is also the bit
// number in the shownWith masks of kCone1Fields. Position 0, by H and D, shows D (0b101) and H
// (0b011) and hides A (0b110); position 1 hides D, and position 2 hides H. Reordering the captions
// would make built parts reopen with another method and would pair the masks with the wrong boxes.
// The method row sets no start, so a new part begins at position 0.
inline constexpr const wchar_t* kCone1Methods[] = {L"По H и D", L"По H и A", L"По D и A"};
// Four values describe this cone and each method leaves out exactly one: position 0 hides A, 1
// hides d, 2 hides D and 3 hides H. Reading the masks by column confirms it: bit 2 is set in
// 0b1101, 0b0111 and 0b1110 but not in 0b1011, the mask of D. The row's span takes its length from
// this array, so an added caption appears by itself, but the masked boxes stay hidden for it until
// their masks gain bit 4.
inline constexpr const wchar_t* kCone2Methods[] = {L"По H, D и d", L"По H, D и A", L"По d, H и A", L"По D, d и A"};
// These methods choose only how the slanted top is given: H1 and H2 at position 0, H1 and C at 1,
// H2 and C at 2. The masks 0b011, 0b101 and 0b110 for H1, H2 and C follow from that. A and D carry
// no mask and stay visible throughout. Since no value that depends on the method has the role
// BendRadius, the method row of kCone3Fields goes without it too, unlike the method rows of the
// other five cones.
inline constexpr const wchar_t* kCone3Methods[] = {L"По H1 и H2", L"По H1 и C", L"По H2 и C"};
// The position combines two independent choices. Its low bit selects how the cuts are given: 0 for
// the angles C1 and C2 (mask 0b0101), 1 for the heights H1 and H2 (mask 0b1010). Its high bit
// selects how the taper is given: 0 for the angle A (mask 0b0011), 1 for the diameter d (mask
// 0b1100). Position 2, binary 10, therefore shows d, C1 and C2 and hides A, H1 and H2. D and H
// have no mask and are shown with all four. Keep this pairing when changing the order, or the
// masks stop matching the captions.
inline constexpr const wchar_t* kCone4Methods[] = {L"По углам", L"По углу A и высотам", L"По диаметрам и углам",
                                                   L"По диаметрам и высотам"};
// The offset comes first here, so X has the mask 0b01 and C has 0b10, and exactly one of the two
// boxes is visible at a time. Both carry the role BendRadius, as does the method row, because
// switching the method changes which of them supplies the bend radius.
inline constexpr const wchar_t* kCone5Methods[] = {L"По смещению X", L"По углу C"};
// The offset is at position 1 here but at position 0 in kCone5Methods, so the two lists cannot be
// merged or exchanged, although both offer X against an angle. A stored 0 means the angle E for
// this cone and the offset X for the other. In kCone6Fields this gives E the mask 0b01 and X the
// mask 0b10, while F has no mask and is always asked for.
inline constexpr const wchar_t* kCone6Methods[] = {L"По углу E", L"По смещению X"};

using Cone1Block = stParams_ConicalPipes_Type1;
using Cone2Block = stParams_ConicalPipes_Type2;
using Cone3Block = stParams_ConicalPipes_Type3;
using Cone4Block = stParams_ConicalPipes_Type4;
using Cone5Block = stParams_ConicalPipes_Type5;
using Cone6Block = stParams_ConicalPipes_Type6;

// The values that enter the bend radius of the automatic neutral-layer coefficient carry the
// role BendRadius; so do the method lists whose choice changes that radius.

inline constexpr FieldRow<Cone1Block> kCone1Fields[] = {
    {.controlId = 307, .key = L"idxSposobBuild", .member = at<&Cone1Block::idxSposobBuild>, .entry = Entry::Method,
     .caption = L"Способ построения", .methods = kCone1Methods, .role = Role::BendRadius},
    {.controlId = 308, .key = L"D", .member = at<&Cone1Block::D>, .entry = Entry::Length, .caption = L"Диаметр D, мм",
     .min = 0.1, .max = kBig, .start = 400, .shownWith = 0b101, .role = Role::BendRadius},
    {.controlId = 309, .key = L"H", .member = at<&Cone1Block::H>, .entry = Entry::Length, .caption = L"Высота H, мм",
     .min = 0.1, .max = kBig, .start = 500, .shownWith = 0b011, .role = Role::BendRadius},
    {.controlId = 310, .key = L"A", .member = at<&Cone1Block::A>, .entry = Entry::Angle, .caption = L"Угол A, град.",
     .min = 1, .max = 179, .items = kApexAngles, .start = 90, .shownWith = 0b110, .role = Role::BendRadius},
};

// The frustum's apex angle may be smaller than the whole cone's.
inline constexpr FieldRow<Cone2Block> kCone2Fields[] = {
    {.controlId = 329, .key = L"idxSposobBuild", .member = at<&Cone2Block::idxSposobBuild>, .entry = Entry::Method,
     .caption = L"Способ построения", .methods = kCone2Methods, .role = Role::BendRadius},
    {.controlId = 330, .key = L"d1", .member = at<&Cone2Block::d>, .entry = Entry::Length, .caption = L"Диаметр d, мм",
     .min = 0.1, .max = kBig, .start = 200, .shownWith = 0b1101, .role = Role::BendRadius},
    {.controlId = 331, .key = L"D2", .member = at<&Cone2Block::D>, .entry = Entry::Length, .caption = L"Диаметр D, мм",
     .min = 0.1, .max = kBig, .start = 400, .shownWith = 0b1011, .role = Role::BendRadius},
    {.controlId = 332, .key = L"H", .member = at<&Cone2Block::H>, .entry = Entry::Length, .caption = L"Высота H, мм",
     .min = 0.1, .max = kBig, .start = 500, .shownWith = 0b0111, .role = Role::BendRadius},
    {.controlId = 333, .key = L"A", .member = at<&Cone2Block::A>, .entry = Entry::Angle, .caption = L"Угол A, град.",
     .min = 0.1, .max = 179, .items = kApexAngles, .start = 90, .shownWith = 0b1110, .role = Role::BendRadius},
};

// The cone cut square at its foot and aslant at the top: the base alone sets the bend.
inline constexpr FieldRow<Cone3Block> kCone3Fields[] = {
    {.controlId = 334, .key = L"idxSposobBuild", .member = at<&Cone3Block::idxSposobBuild>, .entry = Entry::Method,
     .caption = L"Способ построения", .methods = kCone3Methods},
    {.controlId = 335, .key = L"A", .member = at<&Cone3Block::A>, .entry = Entry::Angle, .caption = L"Угол A, град.",
     .min = 1, .max = 179, .items = kApexAngles, .start = 45, .role = Role::BendRadius},
    {.controlId = 336, .key = L"D", .member = at<&Cone3Block::D>, .entry = Entry::Length, .caption = L"Диаметр D, мм",
     .min = 0.1, .max = kBig, .start = 400, .role = Role::BendRadius},
    {.controlId = 337, .key = L"H1", .member = at<&Cone3Block::H1>, .entry = Entry::Length, .caption = L"Высота H1, мм",
     .min = 0.1, .max = kBig, .start = 150, .shownWith = 0b011},
    {.controlId = 338, .key = L"H2", .member = at<&Cone3Block::H2>, .entry = Entry::Length, .caption = L"Высота H2, мм",
     .min = 0.1, .max = kBig, .start = 300, .shownWith = 0b101},
    {.controlId = 339, .key = L"C", .member = at<&Cone3Block::C>, .entry = Entry::Angle, .caption = L"Угол C, град.",
     .min = 0.1, .max = 89.99, .items = kCutAngles, .start = 30, .shownWith = 0b110},
    {.controlId = 340, .key = L"B", .member = at<&Cone3Block::B>, .entry = Entry::Angle,
     .caption = L"Угол стыка B, град.", .min = 0, .max = 359, .items = kSeamTwo, .start = 180},
    {.controlId = 341, .key = L"CountPoints", .member = at<&Cone3Block::CountPoints>, .entry = Entry::Count,
     .caption = L"Точность построения", .min = 12, .max = 1000, .start = 12},
};

// The ridge-cut cone's two cut lines need more points than a single cut.
inline constexpr FieldRow<Cone4Block> kCone4Fields[] = {
    {.controlId = 345, .key = L"idxSposobBuild", .member = at<&Cone4Block::idxSposobBuild>, .entry = Entry::Method,
     .caption = L"Способ построения", .methods = kCone4Methods, .role = Role::BendRadius},
    {.controlId = 346, .key = L"C1", .member = at<&Cone4Block::C1>, .entry = Entry::Angle, .caption = L"Угол C1, град.",
     .min = 0.1, .max = 89.99, .items = kCutAngles, .start = 30, .shownWith = 0b0101},
    {.controlId = 347, .key = L"C2", .member = at<&Cone4Block::C2>, .entry = Entry::Angle, .caption = L"Угол C2, град.",
     .min = 0, .max = 89.99, .items = kCutAnglesFromZero, .start = 30, .shownWith = 0b0101},
    {.controlId = 348, .key = L"d1", .member = at<&Cone4Block::d>, .entry = Entry::Length, .caption = L"Диаметр d, мм",
     .min = 0.1, .max = kBig, .start = 200, .shownWith = 0b1100, .role = Role::BendRadius},
    {.controlId = 349, .key = L"D2", .member = at<&Cone4Block::D>, .entry = Entry::Length, .caption = L"Диаметр D, мм",
     .min = 0.1, .max = kBig, .start = 400, .role = Role::BendRadius},
    {.controlId = 350, .key = L"A", .member = at<&Cone4Block::A>, .entry = Entry::Angle, .caption = L"Угол A, град.",
     .min = 1, .max = 179, .items = kApexAngles, .start = 45, .shownWith = 0b0011, .role = Role::BendRadius},
    {.controlId = 351, .key = L"H", .member = at<&Cone4Block::H>, .entry = Entry::Length, .caption = L"Высота H, мм",
     .min = 0.1, .max = kBig, .start = 300, .role = Role::BendRadius},
    {.controlId = 352, .key = L"H1", .member = at<&Cone4Block::H1>, .entry = Entry::Length, .caption = L"Высота H1, мм",
     .min = 0.1, .max = kBig, .start = 150, .shownWith = 0b1010},
    {.controlId = 353, .key = L"H2", .member = at<&Cone4Block::H2>, .entry = Entry::Length, .caption = L"Высота H2, мм",
     .min = 0.1, .max = kBig, .start = 150, .shownWith = 0b1010},
    {.controlId = 354, .key = L"B", .member = at<&Cone4Block::B>, .entry = Entry::Angle,
     .caption = L"Угол стыка B, град.", .min = 0, .max = 359, .items = kSeamFour, .start = 90},
    {.controlId = 355, .key = L"CountPoints", .member = at<&Cone4Block::CountPoints>, .entry = Entry::Count,
     .caption = L"Точность построения", .min = 12, .max = 1000, .start = 24},
};

// Row order is the stored order, and with no place set it is the panel order as well. The keys
// "d1" and "D2" lead to the members d and D, so renaming a member must not change its key, or
// parts already built would lose that value on reopening. Only the seam angle B and CountPoints
// stay out of the bend radius. C offers the usual cut angles but also takes a typed value from 1
// to 89. The designated initialisers must keep the declaration order of FieldRow, so .start has to
// come before .shownWith and .role last.
inline constexpr FieldRow<Cone5Block> kCone5Fields[] = {
    {.controlId = 356, .key = L"idxSposobBuild", .member = at<&Cone5Block::idxSposobBuild>, .entry = Entry::Method,
     .caption = L"Способ построения", .methods = kCone5Methods, .role = Role::BendRadius},
    {.controlId = 357, .key = L"d1", .member = at<&Cone5Block::d>, .entry = Entry::Length, .caption = L"Диаметр d, мм",
     .min = 0.1, .max = kBig, .start = 200, .role = Role::BendRadius},
    {.controlId = 358, .key = L"D2", .member = at<&Cone5Block::D>, .entry = Entry::Length, .caption = L"Диаметр D, мм",
     .min = 0.1, .max = kBig, .start = 400, .role = Role::BendRadius},
    {.controlId = 359, .key = L"H", .member = at<&Cone5Block::H>, .entry = Entry::Length, .caption = L"Высота H, мм",
     .min = 0.1, .max = kBig, .start = 300, .role = Role::BendRadius},
    {.controlId = 360, .key = L"X", .member = at<&Cone5Block::X>, .entry = Entry::Length, .caption = L"Смещение X, мм",
     .min = 0.1, .max = kBig, .start = 150, .shownWith = 0b01, .role = Role::BendRadius},
    {.controlId = 361, .key = L"C", .member = at<&Cone5Block::C>, .entry = Entry::Angle, .caption = L"Угол C, град.",
     .min = 1, .max = 89, .items = kCutAngles, .start = 60, .shownWith = 0b10, .role = Role::BendRadius},
    {.controlId = 362, .key = L"B", .member = at<&Cone5Block::B>, .entry = Entry::Angle,
     .caption = L"Угол стыка B, град.", .min = 0, .max = 359, .items = kSeamTwo, .start = 0},
    {.controlId = 363, .key = L"CountPoints", .member = at<&Cone5Block::CountPoints>, .entry = Entry::Count,
     .caption = L"Точность построения", .min = 12, .max = 1000, .start = 12},
};

// The top's slope F does not reach the base, where the sheet is bent.
inline constexpr FieldRow<Cone6Block> kCone6Fields[] = {
    {.controlId = 365, .key = L"idxSposobBuild", .member = at<&Cone6Block::idxSposobBuild>, .entry = Entry::Method,
     .caption = L"Способ построения", .methods = kCone6Methods, .role = Role::BendRadius},
    {.controlId = 366, .key = L"E", .member = at<&Cone6Block::E>, .entry = Entry::Angle, .caption = L"Угол E, град.",
     .min = 1, .max = 89, .items = kCutAngles, .start = 30, .shownWith = 0b01, .role = Role::BendRadius},
    {.controlId = 367, .key = L"F", .member = at<&Cone6Block::F>, .entry = Entry::Angle, .caption = L"Угол F, град.",
     .min = 1, .max = 89, .items = kCutAngles, .start = 60},
    {.controlId = 368, .key = L"d1", .member = at<&Cone6Block::d>, .entry = Entry::Length, .caption = L"Диаметр d, мм",
     .min = 0.1, .max = kBig, .start = 200, .role = Role::BendRadius},
    {.controlId = 369, .key = L"D2", .member = at<&Cone6Block::D>, .entry = Entry::Length, .caption = L"Диаметр D, мм",
     .min = 0.1, .max = kBig, .start = 400, .role = Role::BendRadius},
    {.controlId = 370, .key = L"X", .member = at<&Cone6Block::X>, .entry = Entry::Length, .caption = L"Смещение X, мм",
     .min = 0.1, .max = kBig, .start = 150, .shownWith = 0b10, .role = Role::BendRadius},
    {.controlId = 371, .key = L"H", .member = at<&Cone6Block::H>, .entry = Entry::Length, .caption = L"Высота H, мм",
     .min = 0.1, .max = kBig, .start = 300, .role = Role::BendRadius},
    {.controlId = 372, .key = L"B", .member = at<&Cone6Block::B>, .entry = Entry::Angle,
     .caption = L"Угол стыка B, град.", .min = 0, .max = 359, .items = kSeamTwo, .start = 180},
    {.controlId = 373, .key = L"CountPoints", .member = at<&Cone6Block::CountPoints>, .entry = Entry::Count,
     .caption = L"Точность построения", .min = 12, .max = 1000, .start = 12},
};

}  // namespace fields
