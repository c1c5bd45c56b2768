// The stored values of the five tees (commands 251-255): the tee's own sizes, then each pipe's seam
// angle and accuracy. Their panels are not built yet: their boxes join these rows when they are.
#pragma once

#include "core/ParamFields.h"

namespace fields {

using Tee1Block = stParams_Tee_Type1;
using Tee2Block = stParams_Tee_Type2;
using Tee3Block = stParams_Tee_Type3;
using Tee4Block = stParams_Tee_Type4;
using Tee5Block = stParams_Tee_Type5;

inline constexpr FieldRow<Tee1Block> kTee1Fields[] = {
    {.key = L"A", .member = at<&Tee1Block::A>},
    {.key = L"D", .member = at<&Tee1Block::D>},
    {.key = L"L1", .member = at<&Tee1Block::L1>},
    {.key = L"L2", .member = at<&Tee1Block::L2>},
    {.key = L"L3", .member = at<&Tee1Block::L3>},
    {.key = L"Central_Pipe_B", .member = at<&Tee1Block::Central_Pipe, &stParams_SubPart::B>},
    {.key = L"Central_Pipe_CountPoints", .member = at<&Tee1Block::Central_Pipe, &stParams_SubPart::CountPoints>},
    {.key = L"Left_Pipe_B", .member = at<&Tee1Block::Left_Pipe, &stParams_SubPart::B>},
    {.key = L"Left_Pipe_CountPoints", .member = at<&Tee1Block::Left_Pipe, &stParams_SubPart::CountPoints>},
    {.key = L"Right_Pipe_B", .member = at<&Tee1Block::Right_Pipe, &stParams_SubPart::B>},
    {.key = L"Right_Pipe_CountPoints", .member = at<&Tee1Block::Right_Pipe, &stParams_SubPart::CountPoints>},
};

inline constexpr FieldRow<Tee2Block> kTee2Fields[] = {
    {.key = L"D", .member = at<&Tee2Block::D>},
    {.key = L"L1", .member = at<&Tee2Block::L1>},
    {.key = L"L2", .member = at<&Tee2Block::L2>},
    {.key = L"L3", .member = at<&Tee2Block::L3>},
    {.key = L"Pipe_1_B", .member = at<&Tee2Block::Pipe_1, &stParams_SubPart::B>},
    {.key = L"Pipe_1_CountPoints", .member = at<&Tee2Block::Pipe_1, &stParams_SubPart::CountPoints>},
    {.key = L"Pipe_2_B", .member = at<&Tee2Block::Pipe_2, &stParams_SubPart::B>},
    {.key = L"Pipe_2_CountPoints", .member = at<&Tee2Block::Pipe_2, &stParams_SubPart::CountPoints>},
    {.key = L"Pipe_3_B", .member = at<&Tee2Block::Pipe_3, &stParams_SubPart::B>},
    {.key = L"Pipe_3_CountPoints", .member = at<&Tee2Block::Pipe_3, &stParams_SubPart::CountPoints>},
};

// Each pipe of tee 3 carries its own material and sheet: its list closes with them, not the head's.
inline constexpr FieldRow<Tee3Block> kTee3Fields[] = {
    {.key = L"idxIsp", .member = at<&Tee3Block::idxIsp>},
    {.key = L"A", .member = at<&Tee3Block::A>},
    {.key = L"d1", .member = at<&Tee3Block::d>},
    {.key = L"D2", .member = at<&Tee3Block::D>},
    {.key = L"L1", .member = at<&Tee3Block::L1>},
    {.key = L"L2", .member = at<&Tee3Block::L2>},
    {.key = L"L3", .member = at<&Tee3Block::L3>},
    {.key = L"L4", .member = at<&Tee3Block::L4>},
    {.key = L"L5", .member = at<&Tee3Block::L5>},
    {.key = L"c", .member = at<&Tee3Block::c>},
    {.key = L"BranchPipe_B", .member = at<&Tee3Block::BranchPipe, &stParams_Tee_Pipe_Type3::B>},
    {.key = L"BranchPipe_CountPoints", .member = at<&Tee3Block::BranchPipe, &stParams_Tee_Pipe_Type3::CountPoints>},
    {.key = L"Pipe_B", .member = at<&Tee3Block::Pipe, &stParams_Tee_Pipe_Type3::B>},
    {.key = L"Pipe_CountPoints", .member = at<&Tee3Block::Pipe, &stParams_Tee_Pipe_Type3::CountPoints>},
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
