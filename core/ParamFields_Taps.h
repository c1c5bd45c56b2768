// The stored values of the four segmented elbows (commands 271-274): the elbow's sizes, then each
// half-sector's and the sector's. Their panels are not built yet: their boxes join these rows when they are.
#pragma once

#include "core/ParamFields.h"

namespace fields {

using ShapedSector = stParams_SubPartShaped;

using Elbow1Block = stParams_Taps_Type1;
using Elbow2Block = stParams_Taps_Type2;
using Elbow3Block = stParams_Taps_Type3;
using Elbow4Block = stParams_Taps_Type4;

inline constexpr FieldRow<Elbow1Block> kElbow1Fields[] = {
    {.key = L"A", .member = at<&Elbow1Block::A>},
    {.key = L"D", .member = at<&Elbow1Block::D>},
    {.key = L"R", .member = at<&Elbow1Block::R>},
    {.key = L"L1", .member = at<&Elbow1Block::L1>},
    {.key = L"L2", .member = at<&Elbow1Block::L2>},
    {.key = L"CountSectors", .member = at<&Elbow1Block::CountSectors>},
    {.key = L"Half_Sector_1_B", .member = at<&Elbow1Block::Half_Sector_1, &stParams_SubPart::B>},
    {.key = L"Half_Sector_1_CountPoints", .member = at<&Elbow1Block::Half_Sector_1, &stParams_SubPart::CountPoints>},
    {.key = L"Half_Sector_2_B", .member = at<&Elbow1Block::Half_Sector_2, &stParams_SubPart::B>},
    {.key = L"Half_Sector_2_CountPoints", .member = at<&Elbow1Block::Half_Sector_2, &stParams_SubPart::CountPoints>},
    {.key = L"Sector_B", .member = at<&Elbow1Block::Sector, &stParams_SubPart::B>},
    {.key = L"Sector_CountPoints", .member = at<&Elbow1Block::Sector, &stParams_SubPart::CountPoints>},
};

// The shaped elbows have no seam angle: their gap lies in the sketch.
inline constexpr FieldRow<Elbow2Block> kElbow2Fields[] = {
    {.key = L"C", .member = at<&Elbow2Block::C>},
    {.key = L"A", .member = at<&Elbow2Block::A>},
    {.key = L"B", .member = at<&Elbow2Block::B>},
    {.key = L"Rv", .member = at<&Elbow2Block::Rv>},
    {.key = L"Z", .member = at<&Elbow2Block::Z>},
    {.key = L"R", .member = at<&Elbow2Block::R>},
    {.key = L"L1", .member = at<&Elbow2Block::L1>},
    {.key = L"L2", .member = at<&Elbow2Block::L2>},
    {.key = L"CountSectors", .member = at<&Elbow2Block::CountSectors>},
    {.key = L"Half_Sector_1_CountPoints", .member = at<&Elbow2Block::Half_Sector_1, &ShapedSector::CountPoints>},
    {.key = L"Half_Sector_2_CountPoints", .member = at<&Elbow2Block::Half_Sector_2, &ShapedSector::CountPoints>},
    {.key = L"Sector_CountPoints", .member = at<&Elbow2Block::Sector, &ShapedSector::CountPoints>},
};

inline constexpr FieldRow<Elbow3Block> kElbow3Fields[] = {
    {.key = L"idxSposobBuild", .member = at<&Elbow3Block::idxSposobBuild>},
    {.key = L"C", .member = at<&Elbow3Block::C>},
    {.key = L"Rb", .member = at<&Elbow3Block::Rb>},
    {.key = L"Rm", .member = at<&Elbow3Block::Rm>},
    {.key = L"L1", .member = at<&Elbow3Block::L1>},
    {.key = L"L2", .member = at<&Elbow3Block::L2>},
    {.key = L"R", .member = at<&Elbow3Block::R>},
    {.key = L"Rv", .member = at<&Elbow3Block::Rv>},
    {.key = L"n", .member = at<&Elbow3Block::n>},
    {.key = L"CountSectors", .member = at<&Elbow3Block::CountSectors>},
    {.key = L"Half_Sector_1_CountPoints", .member = at<&Elbow3Block::Half_Sector_1, &ShapedSector::CountPoints>},
    {.key = L"Half_Sector_2_CountPoints", .member = at<&Elbow3Block::Half_Sector_2, &ShapedSector::CountPoints>},
    {.key = L"Sector_CountPoints", .member = at<&Elbow3Block::Sector, &ShapedSector::CountPoints>},
};

// One seam angle and one accuracy serve every conical sector.
inline constexpr FieldRow<Elbow4Block> kElbow4Fields[] = {
    {.key = L"C", .member = at<&Elbow4Block::C>},
    {.key = L"d1", .member = at<&Elbow4Block::d>},
    {.key = L"D2", .member = at<&Elbow4Block::D>},
    {.key = L"R", .member = at<&Elbow4Block::R>},
    {.key = L"l_1", .member = at<&Elbow4Block::l1>},
    {.key = L"l_2", .member = at<&Elbow4Block::l2>},
    {.key = L"l_3", .member = at<&Elbow4Block::l3>},
    {.key = L"L1", .member = at<&Elbow4Block::L1>},
    {.key = L"l_4", .member = at<&Elbow4Block::l4>},
    {.key = L"l_5", .member = at<&Elbow4Block::l5>},
    {.key = L"l_6", .member = at<&Elbow4Block::l6>},
    {.key = L"L2", .member = at<&Elbow4Block::L2>},
    {.key = L"CountSectors", .member = at<&Elbow4Block::CountSectors>},
    {.key = L"Half_Sector_1_B", .member = at<&Elbow4Block::Half_Sector_1, &stParams_SubPart::B>},
    {.key = L"Half_Sector_1_CountPoints", .member = at<&Elbow4Block::Half_Sector_1, &stParams_SubPart::CountPoints>},
    {.key = L"Half_Sector_2_B", .member = at<&Elbow4Block::Half_Sector_2, &stParams_SubPart::B>},
    {.key = L"Half_Sector_2_CountPoints", .member = at<&Elbow4Block::Half_Sector_2, &stParams_SubPart::CountPoints>},
    {.key = L"Sector_B", .member = at<&Elbow4Block::Sector, &stParams_Tap_Sectors_Type4::B>},
    {.key = L"Sector_CountPoints", .member = at<&Elbow4Block::Sector, &stParams_Tap_Sectors_Type4::CountPoints>},
};

}  // namespace fields
