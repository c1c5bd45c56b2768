// The stored values of the rectangular, polygonal and flat-oval pipes (commands 231-233). Their panel
// is not built yet: its boxes join these rows when it is.
#pragma once

#include "core/ParamFields.h"

namespace fields {

using RectBlock = stParams_ShapedPipes_Rect;
using PolygonBlock = stParams_ShapedPipes_Polygon;
using FlatOvalBlock = stParams_ShapedPipes_FlatOval;

inline constexpr FieldRow<RectBlock> kRectFields[] = {
    {.key = L"A", .member = at<&RectBlock::A>},
    {.key = L"B", .member = at<&RectBlock::B>},
    {.key = L"H", .member = at<&RectBlock::H>},
    {.key = L"Rv", .member = at<&RectBlock::Rv>},
    {.key = L"C1", .member = at<&RectBlock::C1>},
    {.key = L"C2", .member = at<&RectBlock::C2>},
    {.key = L"Z", .member = at<&RectBlock::Z>},
    {.key = L"CountPoints", .member = at<&RectBlock::CountPoints>},
};

inline constexpr FieldRow<PolygonBlock> kPolygonFields[] = {
    {.key = L"idxSposobBuild", .member = at<&PolygonBlock::idxSposobBuild>},
    {.key = L"Rb", .member = at<&PolygonBlock::Rb>},
    {.key = L"Rm", .member = at<&PolygonBlock::Rm>},
    {.key = L"H", .member = at<&PolygonBlock::H>},
    {.key = L"Rv", .member = at<&PolygonBlock::Rv>},
    {.key = L"C1", .member = at<&PolygonBlock::C1>},
    {.key = L"C2", .member = at<&PolygonBlock::C2>},
    {.key = L"n", .member = at<&PolygonBlock::n>},
    {.key = L"CountPoints", .member = at<&PolygonBlock::CountPoints>},
};

inline constexpr FieldRow<FlatOvalBlock> kFlatOvalFields[] = {
    {.key = L"A", .member = at<&FlatOvalBlock::A>},
    {.key = L"B", .member = at<&FlatOvalBlock::B>},
    {.key = L"H", .member = at<&FlatOvalBlock::H>},
    {.key = L"C1", .member = at<&FlatOvalBlock::C1>},
    {.key = L"C2", .member = at<&FlatOvalBlock::C2>},
    {.key = L"Z", .member = at<&FlatOvalBlock::Z>},
    {.key = L"CountPoints", .member = at<&FlatOvalBlock::CountPoints>},
};

}  // namespace fields
