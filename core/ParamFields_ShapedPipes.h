// The values of the rectangular, polygonal and flat-oval pipes (commands 231-233): the panel's boxes,
// their keys in "PARAMS" and their members. The bend-line settings of the drawing close each list
// unstored: one list and one check box serve all three.
#pragma once

#include "core/ParamFields.h"

namespace fields {

using RectBlock = stParams_ShapedPipes_Rect;
using PolygonBlock = stParams_ShapedPipes_Polygon;
using FlatOvalBlock = stParams_ShapedPipes_FlatOval;

// A corner is bent round Rv; the polygon is given by the circle inside it or the one round it.
inline constexpr double kMaxBendRadius = 1000;
// The order fixes the masks in kPolygonFields: the inscribed circle is bit 0 and goes with Rm
// (0b01), the circumscribed one is bit 1 and goes with Rb (0b10). The rows themselves stand the
// other way round, Rb before Rm, so the mask has to be read and not the position.
inline constexpr const wchar_t* kPolygonMethods[] = {L"По вписанной окружности", L"По описанной окружности"};
// The choices for kBendLinePlaceRow, and so for all three pipes at once. The elbows have a list of
// their own with the same texts, kElbowBendLinePlaces, which a change here doesn't reach.
inline constexpr const wchar_t* kBendLinePlaces[] = {L"По центру", L"Не показывать"};

// A variable template, because a row's type depends on its block: each list names its own block as
// the argument, and a block without idxBendLinePos fails to compile. With no .key the choice isn't
// kept under "PARAMS". The .methods field holds the choices here although the entry is a Position
// and not a Method, so no .shownWith mask refers to them.
template <class Block>
inline constexpr FieldRow<Block> kBendLinePlaceRow = {
    .controlId = 329, .member = at<&Block::idxBendLinePos>, .entry = Entry::Position, .caption = L"Расположение",
    .methods = kBendLinePlaces, .page = Page::Drawing};
// Made per block in the same way as the row above and likewise without a key. The start of 1 means
// that the box begins ticked; the id 330 is the same in the three lists, so it must stay free of
// other rows in each of them.
template <class Block>
inline constexpr FieldRow<Block> kLeaderShelfTextRow = {
    .controlId = 330, .member = at<&Block::IsLeaderShelfText>, .entry = Entry::Check,
    .caption = L"Надпись на полке линии-выноски", .start = 1, .page = Page::Drawing};

// Both cut angles start at 0 and may stay there, which gives a pipe with square ends, and the gap
// Z may be 0 as well; the sizes A, B, H and Rv can't. The role BendRadius sits on Rv, the radius
// of the corners, whereas kFlatOvalFields puts it on A. The accuracy may go down to 6 here,
// against 12 for the flat oval. The last two rows must be made for RectBlock, the type of this
// array's elements.
inline constexpr FieldRow<RectBlock> kRectFields[] = {
    {.controlId = 305, .key = L"A", .member = at<&RectBlock::A>, .entry = Entry::Length, .caption = L"Размер A, мм",
     .min = 0.1, .max = kBig, .start = 400},
    {.controlId = 306, .key = L"B", .member = at<&RectBlock::B>, .entry = Entry::Length, .caption = L"Размер B, мм",
     .min = 0.1, .max = kBig, .start = 200},
    {.controlId = 307, .key = L"H", .member = at<&RectBlock::H>, .entry = Entry::Length, .caption = L"Высота H, мм",
     .min = 0.1, .max = kBig, .start = 600},
    {.controlId = 308, .key = L"Rv", .member = at<&RectBlock::Rv>, .entry = Entry::Length, .caption = L"Радиус Rv, мм",
     .min = 0.1, .max = kMaxBendRadius, .step = 1, .start = 1, .role = Role::BendRadius},
    {.controlId = 309, .key = L"C1", .member = at<&RectBlock::C1>, .entry = Entry::Angle, .caption = L"Угол C1, град.",
     .min = 0, .max = 89.99, .items = kCutAnglesFromZero, .start = 0},
    {.controlId = 310, .key = L"C2", .member = at<&RectBlock::C2>, .entry = Entry::Angle, .caption = L"Угол C2, град.",
     .min = 0, .max = 89.99, .items = kCutAnglesFromZero, .start = 0},
    {.controlId = 311, .key = L"Z", .member = at<&RectBlock::Z>, .entry = Entry::Length, .caption = L"Зазор Z, мм",
     .min = 0, .max = kBig, .step = 1, .start = 0},
    {.controlId = 312, .key = L"CountPoints", .member = at<&RectBlock::CountPoints>, .entry = Entry::Count,
     .caption = L"Точность построения", .min = 6, .max = 1000, .start = 6},
    kBendLinePlaceRow<RectBlock>,
    kLeaderShelfTextRow<RectBlock>,
};

// Rb and Rm describe the same polygon, and the starting pair nearly agrees for the starting n of
// 6: Rm / cos(180 / n) = 200 / cos 30 = 230.9, against 230 for Rb. A different starting n would
// need a new pair. The least n is 3, the fewest sides that a polygon can have. The method row
// carries a key like the radii, so a reopened part can tell which of the two was the entry.
inline constexpr FieldRow<PolygonBlock> kPolygonFields[] = {
    {.controlId = 333, .key = L"idxSposobBuild", .member = at<&PolygonBlock::idxSposobBuild>, .entry = Entry::Method,
     .caption = L"Способ построения", .methods = kPolygonMethods},
    {.controlId = 334, .key = L"Rb", .member = at<&PolygonBlock::Rb>, .entry = Entry::Length,
     .caption = L"Радиус Rb, мм", .min = 0.1, .max = kBig, .start = 230, .shownWith = 0b10},
    {.controlId = 335, .key = L"Rm", .member = at<&PolygonBlock::Rm>, .entry = Entry::Length,
     .caption = L"Радиус Rm, мм", .min = 0.1, .max = kBig, .start = 200, .shownWith = 0b01},
    {.controlId = 336, .key = L"H", .member = at<&PolygonBlock::H>, .entry = Entry::Length, .caption = L"Высота H, мм",
     .min = 0.1, .max = kBig, .start = 600},
    {.controlId = 337, .key = L"Rv", .member = at<&PolygonBlock::Rv>, .entry = Entry::Length,
     .caption = L"Радиус Rv, мм", .min = 0.1, .max = kMaxBendRadius, .step = 1, .start = 1, .role = Role::BendRadius},
    {.controlId = 338, .key = L"C1", .member = at<&PolygonBlock::C1>, .entry = Entry::Angle,
     .caption = L"Угол C1, град.", .min = 0, .max = 89.99, .items = kCutAnglesFromZero, .start = 0},
    {.controlId = 339, .key = L"C2", .member = at<&PolygonBlock::C2>, .entry = Entry::Angle,
     .caption = L"Угол C2, град.", .min = 0, .max = 89.99, .items = kCutAnglesFromZero, .start = 0},
    {.controlId = 340, .key = L"n", .member = at<&PolygonBlock::n>, .entry = Entry::Count,
     .caption = L"Количество граней многоугольника", .min = 3, .max = 30, .start = 6},
    {.controlId = 341, .key = L"CountPoints", .member = at<&PolygonBlock::CountPoints>, .entry = Entry::Count,
     .caption = L"Точность построения", .min = 6, .max = 1000, .start = 6},
    kBendLinePlaceRow<PolygonBlock>,
    kLeaderShelfTextRow<PolygonBlock>,
};

// A/2 - s is the radius the sheet is bent to round the oval's ends.
inline constexpr FieldRow<FlatOvalBlock> kFlatOvalFields[] = {
    {.controlId = 342, .key = L"A", .member = at<&FlatOvalBlock::A>, .entry = Entry::Length,
     .caption = L"Размер A, мм", .min = 0.1, .max = kBig, .start = 200, .role = Role::BendRadius},
    {.controlId = 343, .key = L"B", .member = at<&FlatOvalBlock::B>, .entry = Entry::Length,
     .caption = L"Размер B, мм", .min = 0.1, .max = kBig, .start = 400},
    {.controlId = 344, .key = L"H", .member = at<&FlatOvalBlock::H>, .entry = Entry::Length,
     .caption = L"Высота H, мм", .min = 0.1, .max = kBig, .start = 600},
    {.controlId = 345, .key = L"C1", .member = at<&FlatOvalBlock::C1>, .entry = Entry::Angle,
     .caption = L"Угол C1, град.", .min = 0, .max = 89.99, .items = kCutAnglesFromZero, .start = 0},
    {.controlId = 346, .key = L"C2", .member = at<&FlatOvalBlock::C2>, .entry = Entry::Angle,
     .caption = L"Угол C2, град.", .min = 0, .max = 89.99, .items = kCutAnglesFromZero, .start = 0},
    {.controlId = 347, .key = L"Z", .member = at<&FlatOvalBlock::Z>, .entry = Entry::Length, .caption = L"Зазор Z, мм",
     .min = 0, .max = kBig, .step = 1, .start = 0},
    {.controlId = 348, .key = L"CountPoints", .member = at<&FlatOvalBlock::CountPoints>, .entry = Entry::Count,
     .caption = L"Точность построения", .min = 12, .max = 1000, .start = 12},
    kBendLinePlaceRow<FlatOvalBlock>,
    kLeaderShelfTextRow<FlatOvalBlock>,
};

}  // namespace fields
