// The stored values of the six conical pipes (commands 211-216). The panel is not built yet: its
// boxes join these rows when it is. "d1" and "D2" are the small and large diameters.
#pragma once

#include "core/ParamFields.h"

namespace fields {

using Cone1Block = stParams_ConicalPipes_Type1;
using Cone2Block = stParams_ConicalPipes_Type2;
using Cone3Block = stParams_ConicalPipes_Type3;
using Cone4Block = stParams_ConicalPipes_Type4;
using Cone5Block = stParams_ConicalPipes_Type5;
using Cone6Block = stParams_ConicalPipes_Type6;

inline constexpr FieldRow<Cone1Block> kCone1Fields[] = {
    {.key = L"idxSposobBuild", .member = at<&Cone1Block::idxSposobBuild>},
    {.key = L"D", .member = at<&Cone1Block::D>},
    {.key = L"H", .member = at<&Cone1Block::H>},
    {.key = L"A", .member = at<&Cone1Block::A>},
};

inline constexpr FieldRow<Cone2Block> kCone2Fields[] = {
    {.key = L"idxSposobBuild", .member = at<&Cone2Block::idxSposobBuild>},
    {.key = L"d1", .member = at<&Cone2Block::d>},
    {.key = L"D2", .member = at<&Cone2Block::D>},
    {.key = L"H", .member = at<&Cone2Block::H>},
    {.key = L"A", .member = at<&Cone2Block::A>},
};

inline constexpr FieldRow<Cone3Block> kCone3Fields[] = {
    {.key = L"idxSposobBuild", .member = at<&Cone3Block::idxSposobBuild>},
    {.key = L"A", .member = at<&Cone3Block::A>},
    {.key = L"D", .member = at<&Cone3Block::D>},
    {.key = L"H1", .member = at<&Cone3Block::H1>},
    {.key = L"H2", .member = at<&Cone3Block::H2>},
    {.key = L"C", .member = at<&Cone3Block::C>},
    {.key = L"B", .member = at<&Cone3Block::B>},
    {.key = L"CountPoints", .member = at<&Cone3Block::CountPoints>},
};

inline constexpr FieldRow<Cone4Block> kCone4Fields[] = {
    {.key = L"idxSposobBuild", .member = at<&Cone4Block::idxSposobBuild>},
    {.key = L"C1", .member = at<&Cone4Block::C1>},
    {.key = L"C2", .member = at<&Cone4Block::C2>},
    {.key = L"d1", .member = at<&Cone4Block::d>},
    {.key = L"D2", .member = at<&Cone4Block::D>},
    {.key = L"A", .member = at<&Cone4Block::A>},
    {.key = L"H", .member = at<&Cone4Block::H>},
    {.key = L"H1", .member = at<&Cone4Block::H1>},
    {.key = L"H2", .member = at<&Cone4Block::H2>},
    {.key = L"B", .member = at<&Cone4Block::B>},
    {.key = L"CountPoints", .member = at<&Cone4Block::CountPoints>},
};

inline constexpr FieldRow<Cone5Block> kCone5Fields[] = {
    {.key = L"idxSposobBuild", .member = at<&Cone5Block::idxSposobBuild>},
    {.key = L"d1", .member = at<&Cone5Block::d>},
    {.key = L"D2", .member = at<&Cone5Block::D>},
    {.key = L"H", .member = at<&Cone5Block::H>},
    {.key = L"X", .member = at<&Cone5Block::X>},
    {.key = L"C", .member = at<&Cone5Block::C>},
    {.key = L"B", .member = at<&Cone5Block::B>},
    {.key = L"CountPoints", .member = at<&Cone5Block::CountPoints>},
};

inline constexpr FieldRow<Cone6Block> kCone6Fields[] = {
    {.key = L"idxSposobBuild", .member = at<&Cone6Block::idxSposobBuild>},
    {.key = L"E", .member = at<&Cone6Block::E>},
    {.key = L"F", .member = at<&Cone6Block::F>},
    {.key = L"d1", .member = at<&Cone6Block::d>},
    {.key = L"D2", .member = at<&Cone6Block::D>},
    {.key = L"X", .member = at<&Cone6Block::X>},
    {.key = L"H", .member = at<&Cone6Block::H>},
    {.key = L"B", .member = at<&Cone6Block::B>},
    {.key = L"CountPoints", .member = at<&Cone6Block::CountPoints>},
};

}  // namespace fields
