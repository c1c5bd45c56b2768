// The stored values of the round-to-rectangle transitions (221 and 223 share one list) and of the
// three-pipe offset (222). Their panels are not built yet: their boxes join these rows when they are.
#pragma once

#include "core/ParamFields.h"

namespace fields {

using TransitionBlock = stParams_TransitionalPipes_Type1;
using OffsetBlock = stParams_TransitionalPipes_Type2;

inline constexpr FieldRow<TransitionBlock> kTransitionFields[] = {
    {.key = L"A", .member = at<&TransitionBlock::A>},
    {.key = L"B", .member = at<&TransitionBlock::B>},
    {.key = L"D", .member = at<&TransitionBlock::D>},
    {.key = L"H", .member = at<&TransitionBlock::H>},
    {.key = L"X", .member = at<&TransitionBlock::X>},
    {.key = L"Y", .member = at<&TransitionBlock::Y>},
    {.key = L"CountPoints", .member = at<&TransitionBlock::CountPoints>},
};

inline constexpr FieldRow<OffsetBlock> kOffsetFields[] = {
    {.key = L"idxSposobBuild", .member = at<&OffsetBlock::idxSposobBuild>},
    {.key = L"D", .member = at<&OffsetBlock::D>},
    {.key = L"L1", .member = at<&OffsetBlock::L1>},
    {.key = L"L2", .member = at<&OffsetBlock::L2>},
    {.key = L"L3", .member = at<&OffsetBlock::L3>},
    {.key = L"H", .member = at<&OffsetBlock::H>},
    {.key = L"C", .member = at<&OffsetBlock::C>},
    {.key = L"LeftPipe_B", .member = at<&OffsetBlock::LeftPipe, &stParams_SubPart::B>},
    {.key = L"LeftPipe_CountPoints", .member = at<&OffsetBlock::LeftPipe, &stParams_SubPart::CountPoints>},
    {.key = L"RightPipe_B", .member = at<&OffsetBlock::RightPipe, &stParams_SubPart::B>},
    {.key = L"RightPipe_CountPoints", .member = at<&OffsetBlock::RightPipe, &stParams_SubPart::CountPoints>},
    {.key = L"TransitionPipe_B", .member = at<&OffsetBlock::TransitionPipe, &stParams_SubPart::B>},
    {.key = L"TransitionPipe_CountPoints", .member = at<&OffsetBlock::TransitionPipe, &stParams_SubPart::CountPoints>},
};

}  // namespace fields
