// The values of the four segmented elbows (commands 271-274): the elbow's sizes, then each
// half-sector's and the sectors' (shown with the piece the panel's part list chooses), with their
// boxes on the panels, their keys in "PARAMS" and their members. The values a piece only shows
// (worked out from the elbow's sizes when it is chosen) carry no key and no member.
#pragma once

#include "core/ParamFields.h"

namespace fields {

using ShapedSector = stParams_SubPartShaped;

using Elbow1Block = stParams_Taps_Type1;
using Elbow2Block = stParams_Taps_Type2;
using Elbow3Block = stParams_Taps_Type3;
using Elbow4Block = stParams_Taps_Type4;

// The bend angle of an elbow: a usual angle from the list, or any typed within the range.
inline constexpr double kBendAngles[] = {15, 30, 45, 60, 75, 90, 105, 120, 135, 150, 165, 180};
// Serves the Position rows of the rectangular and the polygonal elbow, 411 to 413 and 464 to 466.
// Unlike the shaped pipes, an elbow has one such row per piece, each bound to the idxBendLinePos
// of its own half-sector or sector. The name has to differ from kBendLinePlaces, because both
// headers declare into the same namespace and a source that includes both would otherwise define
// one name twice.
inline constexpr const wchar_t* kElbowBendLinePlaces[] = {L"По центру", L"Не показывать"};

// Pieces in the order of the part list: 1 half-sector pos.1, 2 half-sector pos.2, 3 the sectors.
inline constexpr int kHalfSector1 = 1;
// The .part numbers start at 1, while the tables of box ids further down start at index 0, so a
// piece's ids lie at part - 1: this one finds its boxes at kRectPieceBoxes[1], where A is 382.
// Rows for the elbow's own sizes name no part at all.
inline constexpr int kHalfSector2 = 2;
// One number stands for all the sectors between the half-sectors, however many CountSectors asks
// for (1 to 30). They therefore share one set of boxes and one stored accuracy, and in the round
// elbows one seam angle. A setting that differs from sector to sector can't be expressed with this
// number; the reducing elbow uses a grid for what does.
inline constexpr int kSectors = 3;

// The list runs in four groups: the elbow's sizes, then the three pieces, told apart by .part.
// Captions repeat between groups ("Угол A, град." is an entry at 306 and a shown value at 312 and
// 317), so a row is to be found by its id and not by its text. A piece's stored values are reached
// through two member pointers, first the piece in the block and then the value in the piece, and
// their keys carry the piece's name to keep the three seams and accuracies apart. L1 and L2 may be
// 0, unlike D and R.
inline constexpr FieldRow<Elbow1Block> kElbow1Fields[] = {
    {.controlId = 306, .key = L"A", .member = at<&Elbow1Block::A>, .entry = Entry::Angle, .caption = L"Угол A, град.",
     .min = 1, .max = 180, .items = kBendAngles, .start = 90},
    {.controlId = 307, .key = L"D", .member = at<&Elbow1Block::D>, .entry = Entry::Length, .caption = L"Диаметр D, мм",
     .min = 0.1, .max = kBig, .start = 500, .role = Role::ShellDiameter},
    {.controlId = 308, .key = L"R", .member = at<&Elbow1Block::R>, .entry = Entry::Length, .caption = L"Радиус R, мм",
     .min = 0.1, .max = kBig, .start = 1000},
    {.controlId = 309, .key = L"L1", .member = at<&Elbow1Block::L1>, .entry = Entry::Length,
     .caption = L"Размер L1, мм", .min = 0, .max = kBig, .start = 0},
    {.controlId = 310, .key = L"L2", .member = at<&Elbow1Block::L2>, .entry = Entry::Length,
     .caption = L"Размер L2, мм", .min = 0, .max = kBig, .start = 0},
    {.controlId = 311, .key = L"CountSectors", .member = at<&Elbow1Block::CountSectors>, .entry = Entry::Count,
     .caption = L"Количество секторов, поз.3", .min = 1, .max = 30, .start = 4},

    {.controlId = 312, .entry = Entry::Shown, .caption = L"Угол A, град.", .part = kHalfSector1},
    {.controlId = 313, .entry = Entry::Shown, .caption = L"Диаметр D, мм", .part = kHalfSector1},
    {.controlId = 314, .entry = Entry::Shown, .caption = L"Высота H, мм", .part = kHalfSector1},
    {.controlId = 315, .key = L"Half_Sector_1_B", .member = at<&Elbow1Block::Half_Sector_1, &stParams_SubPart::B>,
     .entry = Entry::Angle, .caption = L"Угол стыка B, град.", .min = 0, .max = 359, .items = kSeamTwo, .start = 180,
     .part = kHalfSector1},
    {.controlId = 316, .key = L"Half_Sector_1_CountPoints",
     .member = at<&Elbow1Block::Half_Sector_1, &stParams_SubPart::CountPoints>, .entry = Entry::Count,
     .caption = L"Точность построения", .min = 12, .max = 1000, .start = 12, .part = kHalfSector1},

    {.controlId = 317, .entry = Entry::Shown, .caption = L"Угол A, град.", .part = kHalfSector2},
    {.controlId = 318, .entry = Entry::Shown, .caption = L"Диаметр D, мм", .part = kHalfSector2},
    {.controlId = 319, .entry = Entry::Shown, .caption = L"Высота H, мм", .part = kHalfSector2},
    {.controlId = 320, .key = L"Half_Sector_2_B", .member = at<&Elbow1Block::Half_Sector_2, &stParams_SubPart::B>,
     .entry = Entry::Angle, .caption = L"Угол стыка B, град.", .min = 0, .max = 359, .items = kSeamTwo, .start = 180,
     .part = kHalfSector2},
    {.controlId = 321, .key = L"Half_Sector_2_CountPoints",
     .member = at<&Elbow1Block::Half_Sector_2, &stParams_SubPart::CountPoints>, .entry = Entry::Count,
     .caption = L"Точность построения", .min = 12, .max = 1000, .start = 12, .part = kHalfSector2},

    {.controlId = 322, .entry = Entry::Shown, .caption = L"Диаметр D, мм", .part = kSectors},
    {.controlId = 323, .entry = Entry::Shown, .caption = L"Высота H, мм", .part = kSectors},
    {.controlId = 324, .entry = Entry::Shown, .caption = L"Угол A1, град.", .part = kSectors},
    {.controlId = 325, .entry = Entry::Shown, .caption = L"Угол A2, град.", .part = kSectors},
    {.controlId = 326, .key = L"Sector_B", .member = at<&Elbow1Block::Sector, &stParams_SubPart::B>,
     .entry = Entry::Angle, .caption = L"Угол стыка B, град.", .min = 0, .max = 359, .items = kSeamTwo, .start = 180,
     .part = kSectors},
    {.controlId = 327, .key = L"Sector_CountPoints", .member = at<&Elbow1Block::Sector, &stParams_SubPart::CountPoints>,
     .entry = Entry::Count, .caption = L"Точность построения", .min = 12, .max = 1000, .start = 12, .part = kSectors},
};

// What a piece of a rectangular elbow shows, by its box ids.
struct RectPieceBoxes {
    // Every id defaults to 0, which no row uses, so 0 marks a box that the piece doesn't have.
    // That matters for C2: the half-sectors show one cut angle and leave it at 0, and just the
    // sectors show both. Code that fills the boxes has to pass over a 0 and not treat it as an id.
    int A = 0, B = 0, H = 0, Rv = 0, C1 = 0, C2 = 0, Z = 0;
};
// One row per piece in .part order, so the index is the part less one. The ids repeat those of the
// Entry::Shown rows in kElbow2Fields and nothing ties the two together at compile time:
// renumbering a box there means changing it here as well. Each group stops one short of the next,
// as 381 and 388 are the accuracy boxes, which are entered and stored and so don't belong among
// the values that are only shown. 396 follows the last group for the same reason.
inline constexpr RectPieceBoxes kRectPieceBoxes[] = {
    {.A = 375, .B = 376, .H = 377, .Rv = 378, .C1 = 379, .Z = 380},
    {.A = 382, .B = 383, .H = 384, .Rv = 385, .C1 = 386, .Z = 387},
    {.A = 389, .B = 390, .H = 391, .Rv = 392, .C1 = 393, .C2 = 394, .Z = 395},
};

// The shaped elbows have no seam angle: their gap lies in the sketch. Each piece's bend lines are
// settings of its drawing, not kept with the part.
inline constexpr FieldRow<Elbow2Block> kElbow2Fields[] = {
    {.controlId = 366, .key = L"C", .member = at<&Elbow2Block::C>, .entry = Entry::Angle, .caption = L"Угол C, град.",
     .min = 1, .max = 180, .items = kBendAngles, .start = 90},
    {.controlId = 367, .key = L"A", .member = at<&Elbow2Block::A>, .entry = Entry::Length, .caption = L"Размер A, мм",
     .min = 0.1, .max = kBig, .start = 200},
    {.controlId = 368, .key = L"B", .member = at<&Elbow2Block::B>, .entry = Entry::Length, .caption = L"Размер B, мм",
     .min = 0.1, .max = kBig, .start = 400},
    {.controlId = 369, .key = L"Rv", .member = at<&Elbow2Block::Rv>, .entry = Entry::Length,
     .caption = L"Радиус Rv, мм", .min = 0.1, .max = 1000, .step = 1, .start = 1, .role = Role::BendRadius},
    {.controlId = 370, .key = L"Z", .member = at<&Elbow2Block::Z>, .entry = Entry::Length, .caption = L"Зазор Z, мм",
     .min = 0, .max = kBig, .step = 1, .start = 0},
    {.controlId = 371, .key = L"R", .member = at<&Elbow2Block::R>, .entry = Entry::Length, .caption = L"Радиус R, мм",
     .min = 0.1, .max = kBig, .start = 1000},
    {.controlId = 372, .key = L"L1", .member = at<&Elbow2Block::L1>, .entry = Entry::Length,
     .caption = L"Размер L1, мм", .min = 0, .max = kBig, .start = 0},
    {.controlId = 373, .key = L"L2", .member = at<&Elbow2Block::L2>, .entry = Entry::Length,
     .caption = L"Размер L2, мм", .min = 0, .max = kBig, .start = 0},
    {.controlId = 374, .key = L"CountSectors", .member = at<&Elbow2Block::CountSectors>, .entry = Entry::Count,
     .caption = L"Количество секторов, поз.3", .min = 1, .max = 30, .start = 4},

    {.controlId = 375, .entry = Entry::Shown, .caption = L"Размер A, мм", .part = kHalfSector1},
    {.controlId = 376, .entry = Entry::Shown, .caption = L"Размер B, мм", .part = kHalfSector1},
    {.controlId = 377, .entry = Entry::Shown, .caption = L"Высота H, мм", .part = kHalfSector1},
    {.controlId = 378, .entry = Entry::Shown, .caption = L"Радиус Rv, мм", .part = kHalfSector1},
    {.controlId = 379, .entry = Entry::Shown, .caption = L"Угол C1, град.", .part = kHalfSector1},
    {.controlId = 380, .entry = Entry::Shown, .caption = L"Зазор Z, мм", .part = kHalfSector1},
    {.controlId = 381, .key = L"Half_Sector_1_CountPoints",
     .member = at<&Elbow2Block::Half_Sector_1, &ShapedSector::CountPoints>, .entry = Entry::Count,
     .caption = L"Точность построения", .min = 6, .max = 1000, .start = 6, .part = kHalfSector1},

    {.controlId = 382, .entry = Entry::Shown, .caption = L"Размер A, мм", .part = kHalfSector2},
    {.controlId = 383, .entry = Entry::Shown, .caption = L"Размер B, мм", .part = kHalfSector2},
    {.controlId = 384, .entry = Entry::Shown, .caption = L"Высота H, мм", .part = kHalfSector2},
    {.controlId = 385, .entry = Entry::Shown, .caption = L"Радиус Rv, мм", .part = kHalfSector2},
    {.controlId = 386, .entry = Entry::Shown, .caption = L"Угол C1, град.", .part = kHalfSector2},
    {.controlId = 387, .entry = Entry::Shown, .caption = L"Зазор Z, мм", .part = kHalfSector2},
    {.controlId = 388, .key = L"Half_Sector_2_CountPoints",
     .member = at<&Elbow2Block::Half_Sector_2, &ShapedSector::CountPoints>, .entry = Entry::Count,
     .caption = L"Точность построения", .min = 6, .max = 1000, .start = 6, .part = kHalfSector2},

    {.controlId = 389, .entry = Entry::Shown, .caption = L"Размер A, мм", .part = kSectors},
    {.controlId = 390, .entry = Entry::Shown, .caption = L"Размер B, мм", .part = kSectors},
    {.controlId = 391, .entry = Entry::Shown, .caption = L"Высота H, мм", .part = kSectors},
    {.controlId = 392, .entry = Entry::Shown, .caption = L"Радиус Rv, мм", .part = kSectors},
    {.controlId = 393, .entry = Entry::Shown, .caption = L"Угол C1, град.", .part = kSectors},
    {.controlId = 394, .entry = Entry::Shown, .caption = L"Угол C2, град.", .part = kSectors},
    {.controlId = 395, .entry = Entry::Shown, .caption = L"Зазор Z, мм", .part = kSectors},
    {.controlId = 396, .key = L"Sector_CountPoints", .member = at<&Elbow2Block::Sector, &ShapedSector::CountPoints>,
     .entry = Entry::Count, .caption = L"Точность построения", .min = 6, .max = 1000, .start = 6, .part = kSectors},

    {.controlId = 411, .member = at<&Elbow2Block::Half_Sector_1, &ShapedSector::idxBendLinePos>,
     .entry = Entry::Position, .caption = L"Расположение", .methods = kElbowBendLinePlaces, .part = kHalfSector1,
     .page = Page::Drawing},
    {.controlId = 412, .member = at<&Elbow2Block::Half_Sector_2, &ShapedSector::idxBendLinePos>,
     .entry = Entry::Position, .caption = L"Расположение", .methods = kElbowBendLinePlaces, .part = kHalfSector2,
     .page = Page::Drawing},
    {.controlId = 413, .member = at<&Elbow2Block::Sector, &ShapedSector::idxBendLinePos>, .entry = Entry::Position,
     .caption = L"Расположение", .methods = kElbowBendLinePlaces, .part = kSectors, .page = Page::Drawing},
    {.controlId = 414, .member = at<&Elbow2Block::Half_Sector_1, &ShapedSector::IsLeaderShelfText>,
     .entry = Entry::Check, .caption = L"Надпись на полке линии-выноски", .start = 1, .part = kHalfSector1,
     .page = Page::Drawing},
    {.controlId = 415, .member = at<&Elbow2Block::Half_Sector_2, &ShapedSector::IsLeaderShelfText>,
     .entry = Entry::Check, .caption = L"Надпись на полке линии-выноски", .start = 1, .part = kHalfSector2,
     .page = Page::Drawing},
    {.controlId = 416, .member = at<&Elbow2Block::Sector, &ShapedSector::IsLeaderShelfText>, .entry = Entry::Check,
     .caption = L"Надпись на полке линии-выноски", .start = 1, .part = kSectors, .page = Page::Drawing},
};

// The place of a text decides its bit in the two masks that follow: the first is 0b01, the second
// 0b10. The texts and their order match kPolygonMethods of the shaped pipes, but the lists are
// separate, and a change has to be made in both if they are to stay alike.
inline constexpr const wchar_t* kElbow3Methods[] = {L"По вписанной окружности", L"По описанной окружности"};
// Set on four rows: the entry of Rm (421) and the Rm that each of the three pieces shows (428,
// 435, 442). Using one constant for them keeps the pieces showing the same radius as the one being
// entered. It equals 1 << 0, the place of its text in kElbow3Methods.
inline constexpr unsigned kInscribed = 0b01;      // shown with the inscribed radius Rm given
// The counterpart on Rb, with the entry at 420 and the pieces at 429, 436 and 443. The two masks
// share no bit, so no row appears for both methods through them; rows that don't depend on the
// method, such as H or Rv, leave .shownWith out. The starting radii nearly agree for six sides:
// 500 * cos 30 = 433, against 430 for Rm.
inline constexpr unsigned kCircumscribed = 0b10;  // shown with the circumscribed radius Rb given

// What a piece of a polygonal elbow shows, by its box ids.
struct PolygonPieceBoxes {
    // Rm and Rb both have an id although one method shows just one of them, so both can be filled
    // without asking which is visible. There is no Z, since this elbow has no gap among its sizes.
    // The box for n is a ShownCount and not a Shown row like the others: it holds a whole number
    // of sides, not a length or an angle. As with the rectangular pieces, 0 means no such box.
    int Rm = 0, Rb = 0, H = 0, Rv = 0, C1 = 0, C2 = 0, n = 0;
};
// The order is that of the part numbers again: kSectors is 3 and its ids are at index 2, the one
// row with a C2 (447). Because that box stands before n, the sectors' n is 448, six above their
// Rm, while in the half-sectors it is five above (433 against 428). The ids therefore can't be
// worked out by adding a fixed step and are written out one by one. 434, 441 and 449 are the
// accuracy entries and are left out.
inline constexpr PolygonPieceBoxes kPolygonPieceBoxes[] = {
    {.Rm = 428, .Rb = 429, .H = 430, .Rv = 431, .C1 = 432, .n = 433},
    {.Rm = 435, .Rb = 436, .H = 437, .Rv = 438, .C1 = 439, .n = 440},
    {.Rm = 442, .Rb = 443, .H = 444, .Rv = 445, .C1 = 446, .C2 = 447, .n = 448},
};

// Both radii are kept; the method says which one was entered.
inline constexpr FieldRow<Elbow3Block> kElbow3Fields[] = {
    {.controlId = 418, .key = L"idxSposobBuild", .member = at<&Elbow3Block::idxSposobBuild>, .entry = Entry::Method,
     .caption = L"Способ построения", .methods = kElbow3Methods},
    {.controlId = 419, .key = L"C", .member = at<&Elbow3Block::C>, .entry = Entry::Angle, .caption = L"Угол C, град.",
     .min = 1, .max = 180, .items = kBendAngles, .start = 90},
    {.controlId = 420, .key = L"Rb", .member = at<&Elbow3Block::Rb>, .entry = Entry::Length,
     .caption = L"Радиус Rb, мм", .min = 0.1, .max = kBig, .start = 500, .shownWith = kCircumscribed},
    {.controlId = 421, .key = L"Rm", .member = at<&Elbow3Block::Rm>, .entry = Entry::Length,
     .caption = L"Радиус Rm, мм", .min = 0.1, .max = kBig, .start = 430, .shownWith = kInscribed},
    {.controlId = 422, .key = L"L1", .member = at<&Elbow3Block::L1>, .entry = Entry::Length,
     .caption = L"Размер L1, мм", .min = 0, .max = kBig, .start = 0},
    {.controlId = 423, .key = L"L2", .member = at<&Elbow3Block::L2>, .entry = Entry::Length,
     .caption = L"Размер L2, мм", .min = 0, .max = kBig, .start = 0},
    {.controlId = 424, .key = L"R", .member = at<&Elbow3Block::R>, .entry = Entry::Length, .caption = L"Радиус R, мм",
     .min = 0.1, .max = kBig, .start = 1000},
    {.controlId = 425, .key = L"Rv", .member = at<&Elbow3Block::Rv>, .entry = Entry::Length,
     .caption = L"Радиус Rv, мм", .min = 0.1, .max = 1000, .step = 1, .start = 1, .role = Role::BendRadius},
    {.controlId = 426, .key = L"n", .member = at<&Elbow3Block::n>, .entry = Entry::Count,
     .caption = L"Количество граней многоугольника", .min = 3, .max = 30, .start = 6},
    {.controlId = 427, .key = L"CountSectors", .member = at<&Elbow3Block::CountSectors>, .entry = Entry::Count,
     .caption = L"Количество секторов, поз.3", .min = 1, .max = 30, .start = 4},

    {.controlId = 428, .entry = Entry::Shown, .caption = L"Радиус Rm, мм", .shownWith = kInscribed, .part = kHalfSector1},
    {.controlId = 429, .entry = Entry::Shown, .caption = L"Радиус Rb, мм", .shownWith = kCircumscribed,
     .part = kHalfSector1},
    {.controlId = 430, .entry = Entry::Shown, .caption = L"Высота H, мм", .part = kHalfSector1},
    {.controlId = 431, .entry = Entry::Shown, .caption = L"Радиус Rv, мм", .part = kHalfSector1},
    {.controlId = 432, .entry = Entry::Shown, .caption = L"Угол C1, град.", .part = kHalfSector1},
    {.controlId = 433, .entry = Entry::ShownCount, .caption = L"Количество граней многоугольника", .part = kHalfSector1},
    {.controlId = 434, .key = L"Half_Sector_1_CountPoints",
     .member = at<&Elbow3Block::Half_Sector_1, &ShapedSector::CountPoints>, .entry = Entry::Count,
     .caption = L"Точность построения", .min = 6, .max = 1000, .start = 6, .part = kHalfSector1},

    {.controlId = 435, .entry = Entry::Shown, .caption = L"Радиус Rm, мм", .shownWith = kInscribed, .part = kHalfSector2},
    {.controlId = 436, .entry = Entry::Shown, .caption = L"Радиус Rb, мм", .shownWith = kCircumscribed,
     .part = kHalfSector2},
    {.controlId = 437, .entry = Entry::Shown, .caption = L"Высота H, мм", .part = kHalfSector2},
    {.controlId = 438, .entry = Entry::Shown, .caption = L"Радиус Rv, мм", .part = kHalfSector2},
    {.controlId = 439, .entry = Entry::Shown, .caption = L"Угол C1, град.", .part = kHalfSector2},
    {.controlId = 440, .entry = Entry::ShownCount, .caption = L"Количество граней многоугольника", .part = kHalfSector2},
    {.controlId = 441, .key = L"Half_Sector_2_CountPoints",
     .member = at<&Elbow3Block::Half_Sector_2, &ShapedSector::CountPoints>, .entry = Entry::Count,
     .caption = L"Точность построения", .min = 6, .max = 1000, .start = 6, .part = kHalfSector2},

    {.controlId = 442, .entry = Entry::Shown, .caption = L"Радиус Rm, мм", .shownWith = kInscribed, .part = kSectors},
    {.controlId = 443, .entry = Entry::Shown, .caption = L"Радиус Rb, мм", .shownWith = kCircumscribed, .part = kSectors},
    {.controlId = 444, .entry = Entry::Shown, .caption = L"Высота H, мм", .part = kSectors},
    {.controlId = 445, .entry = Entry::Shown, .caption = L"Радиус Rv, мм", .part = kSectors},
    {.controlId = 446, .entry = Entry::Shown, .caption = L"Угол C1, град.", .part = kSectors},
    {.controlId = 447, .entry = Entry::Shown, .caption = L"Угол C2, град.", .part = kSectors},
    {.controlId = 448, .entry = Entry::ShownCount, .caption = L"Количество граней многоугольника", .part = kSectors},
    {.controlId = 449, .key = L"Sector_CountPoints", .member = at<&Elbow3Block::Sector, &ShapedSector::CountPoints>,
     .entry = Entry::Count, .caption = L"Точность построения", .min = 6, .max = 1000, .start = 6, .part = kSectors},

    {.controlId = 464, .member = at<&Elbow3Block::Half_Sector_1, &ShapedSector::idxBendLinePos>,
     .entry = Entry::Position, .caption = L"Расположение", .methods = kElbowBendLinePlaces, .part = kHalfSector1,
     .page = Page::Drawing},
    {.controlId = 465, .member = at<&Elbow3Block::Half_Sector_2, &ShapedSector::idxBendLinePos>,
     .entry = Entry::Position, .caption = L"Расположение", .methods = kElbowBendLinePlaces, .part = kHalfSector2,
     .page = Page::Drawing},
    {.controlId = 466, .member = at<&Elbow3Block::Sector, &ShapedSector::idxBendLinePos>, .entry = Entry::Position,
     .caption = L"Расположение", .methods = kElbowBendLinePlaces, .part = kSectors, .page = Page::Drawing},
    {.controlId = 467, .member = at<&Elbow3Block::Half_Sector_1, &ShapedSector::IsLeaderShelfText>,
     .entry = Entry::Check, .caption = L"Надпись на полке линии-выноски", .start = 1, .part = kHalfSector1,
     .page = Page::Drawing},
    {.controlId = 468, .member = at<&Elbow3Block::Half_Sector_2, &ShapedSector::IsLeaderShelfText>,
     .entry = Entry::Check, .caption = L"Надпись на полке линии-выноски", .start = 1, .part = kHalfSector2,
     .page = Page::Drawing},
    {.controlId = 469, .member = at<&Elbow3Block::Sector, &ShapedSector::IsLeaderShelfText>, .entry = Entry::Check,
     .caption = L"Надпись на полке линии-выноски", .start = 1, .part = kSectors, .page = Page::Drawing},
};

// The reducing elbow's sizes the panel works out from the others (disabled boxes, kept and handed
// over), and the boxes each round half-sector shows.
struct ReducingSizeBoxes {
    // The ids of the six Computed rows of kElbow4Fields; the gap at 310 is l4, which is typed, as
    // l1 is at 306. The starting numbers show how the sizes hang together: R + D/2 + l1 + l2 + l3
    // = 1000 + 250 + 100 + 39.14 + 10.5 = 1399.64, the start of L1, and R + d/2 + l4 + l5 + l6 =
    // 1000 + 150 + 100 + 64.17 + 3.92 = 1318.09, the start of L2. A new start for any typed size
    // has to be carried through to these.
    int l2 = 307, l3 = 308, L1 = 309, l5 = 311, l6 = 312, L2 = 313;
};
// The empty braces take the ids from the defaults in the struct, so that is the place to change
// them. One object is enough here, where the pieces need an array, because these sizes belong to
// the whole elbow and their rows carry no .part.
inline constexpr ReducingSizeBoxes kReducingSizeBoxes{};
// Smaller than the sets for the shaped pieces: a round half-sector shows one angle, one diameter
// and one height, and has no corner radius, side count or second cut. Its seam angle and accuracy
// are entries with keys, which the field list handles like any other stored value.
struct HalfSectorBoxes {
    // The order of these three counts, because kReducingHalfSectorBoxes fills them by position and
    // not by name. Swapping A and D here would still compile, and would send the angle to the
    // diameter's box and the diameter to the angle's.
    int A = 0, D = 0, H = 0;
};
// The first triple is half-sector pos.1 and the second pos.2, again at the part number less one.
// There is no third: kSectors would be index 2, past the end, so the part has to be checked before
// this table is used with it. The ids between and after the triples, 318, 319, 323 and 324, are
// the seams and accuracies that the user enters. kElbow1Fields has the same kind of boxes under
// other ids (312 to 314 and 317 to 319), so this table doesn't fit that elbow.
inline constexpr HalfSectorBoxes kReducingHalfSectorBoxes[] = {{315, 316, 317}, {320, 321, 322}};
// Names the row with Entry::Own, which has no key, member or caption, just the id and the part:
// the list says when the grid is shown, and its contents are not read or stored through the row.
// The row takes its id from this constant, so the two can't drift apart. In kElbow1Fields 325 is
// another box, the angle A2.
inline constexpr int kSectorGrid = 325;
// The id of the CountSectors row, which takes it from here. The row has no .part, so the count
// stays with the elbow's sizes and not with the sectors it counts. In the list below, the keys
// again differ from the members: d is stored as "d1", D as "D2", and l1 to l6 as "l_1" to "l_6",
// which keeps them distinct from "L1" and "L2" even where case is ignored. The bend angle starts
// at 15 here, not at 1 as in the other three elbows, so the smallest listed angle is also the
// smallest that can be typed.
inline constexpr int kReducingSectorCount = 314;

// One seam angle and one accuracy serve every conical sector; the sectors' designations and names
// lie in a grid of the panel's own. The computed sizes start at what the starting entries give.
inline constexpr FieldRow<Elbow4Block> kElbow4Fields[] = {
    {.controlId = 302, .key = L"C", .member = at<&Elbow4Block::C>, .entry = Entry::Angle, .caption = L"Угол C, град.",
     .min = 15, .max = 180, .items = kBendAngles, .start = 90},
    {.controlId = 303, .key = L"d1", .member = at<&Elbow4Block::d>, .entry = Entry::Length,
     .caption = L"Диаметр d, мм", .min = 0.1, .max = kBig, .start = 300},
    {.controlId = 304, .key = L"D2", .member = at<&Elbow4Block::D>, .entry = Entry::Length,
     .caption = L"Диаметр D, мм", .min = 0.1, .max = kBig, .start = 500, .role = Role::ShellDiameter},
    {.controlId = 305, .key = L"R", .member = at<&Elbow4Block::R>, .entry = Entry::Length, .caption = L"Радиус R, мм",
     .min = 0.1, .max = kBig, .start = 1000},
    {.controlId = 306, .key = L"l_1", .member = at<&Elbow4Block::l1>, .entry = Entry::Length,
     .caption = L"Размер l1, мм", .min = 0.1, .max = kBig, .start = 100},
    {.controlId = 307, .key = L"l_2", .member = at<&Elbow4Block::l2>, .entry = Entry::Computed,
     .caption = L"Размер l2, мм", .start = 39.14},
    {.controlId = 308, .key = L"l_3", .member = at<&Elbow4Block::l3>, .entry = Entry::Computed,
     .caption = L"Размер l3, мм", .start = 10.5},
    {.controlId = 309, .key = L"L1", .member = at<&Elbow4Block::L1>, .entry = Entry::Computed,
     .caption = L"Размер L1, мм", .start = 1399.64},
    {.controlId = 310, .key = L"l_4", .member = at<&Elbow4Block::l4>, .entry = Entry::Length,
     .caption = L"Размер l4, мм", .min = 0.1, .max = kBig, .start = 100},
    {.controlId = 311, .key = L"l_5", .member = at<&Elbow4Block::l5>, .entry = Entry::Computed,
     .caption = L"Размер l5, мм", .start = 64.17},
    {.controlId = 312, .key = L"l_6", .member = at<&Elbow4Block::l6>, .entry = Entry::Computed,
     .caption = L"Размер l6, мм", .start = 3.92},
    {.controlId = 313, .key = L"L2", .member = at<&Elbow4Block::L2>, .entry = Entry::Computed,
     .caption = L"Размер L2, мм", .start = 1318.09},
    {.controlId = kReducingSectorCount, .key = L"CountSectors", .member = at<&Elbow4Block::CountSectors>,
     .entry = Entry::Count, .caption = L"Количество секторов, поз.3", .min = 1, .max = 30, .start = 3},

    {.controlId = 315, .entry = Entry::Shown, .caption = L"Угол A, град.", .part = kHalfSector1},
    {.controlId = 316, .entry = Entry::Shown, .caption = L"Диаметр D, мм", .part = kHalfSector1},
    {.controlId = 317, .entry = Entry::Shown, .caption = L"Высота H, мм", .part = kHalfSector1},
    {.controlId = 318, .key = L"Half_Sector_1_B", .member = at<&Elbow4Block::Half_Sector_1, &stParams_SubPart::B>,
     .entry = Entry::Angle, .caption = L"Угол стыка B, град.", .min = 0, .max = 359, .items = kSeamTwo, .start = 180,
     .part = kHalfSector1},
    {.controlId = 319, .key = L"Half_Sector_1_CountPoints",
     .member = at<&Elbow4Block::Half_Sector_1, &stParams_SubPart::CountPoints>, .entry = Entry::Count,
     .caption = L"Точность построения", .min = 12, .max = 1000, .start = 12, .part = kHalfSector1},

    {.controlId = 320, .entry = Entry::Shown, .caption = L"Угол A, град.", .part = kHalfSector2},
    {.controlId = 321, .entry = Entry::Shown, .caption = L"Диаметр D, мм", .part = kHalfSector2},
    {.controlId = 322, .entry = Entry::Shown, .caption = L"Высота H, мм", .part = kHalfSector2},
    {.controlId = 323, .key = L"Half_Sector_2_B", .member = at<&Elbow4Block::Half_Sector_2, &stParams_SubPart::B>,
     .entry = Entry::Angle, .caption = L"Угол стыка B, град.", .min = 0, .max = 359, .items = kSeamTwo, .start = 180,
     .part = kHalfSector2},
    {.controlId = 324, .key = L"Half_Sector_2_CountPoints",
     .member = at<&Elbow4Block::Half_Sector_2, &stParams_SubPart::CountPoints>, .entry = Entry::Count,
     .caption = L"Точность построения", .min = 12, .max = 1000, .start = 12, .part = kHalfSector2},

    {.controlId = kSectorGrid, .entry = Entry::Own, .part = kSectors},
    {.controlId = 326, .key = L"Sector_B", .member = at<&Elbow4Block::Sector, &stParams_Tap_Sectors_Type4::B>,
     .entry = Entry::Angle, .caption = L"Угол стыка B, град.", .min = 0, .max = 359, .items = kSeamTwo, .start = 180,
     .part = kSectors},
    {.controlId = 327, .key = L"Sector_CountPoints",
     .member = at<&Elbow4Block::Sector, &stParams_Tap_Sectors_Type4::CountPoints>, .entry = Entry::Count,
     .caption = L"Точность построения", .min = 12, .max = 1000, .start = 12, .part = kSectors},
};

}  // namespace fields
