// The flat pattern of the ridge-cut pipe as its drawing shows it: the outline in the group
// "grSquare", the thickness leader, and the cut edge measured as a chain, a coordinate table or
// its length alone, by where the seam lies against the ridge.
#pragma once

#include <string>
#include <vector>

#include "core/TesmarBuilder.h"
#include "drawings/kit/CoordinateTable.h"
#include "drawings/kit/DrawingSkeleton.h"
#include "geometry/RidgeCut.h"

namespace type4 {

// The division counts of the runs a coordinate table of this development lists, one run or the
// two parts of the C1 curve when the seam splits it.
std::vector<int> tableRunCounts(const geometry::RidgeCutPipe& pipe);

// Draws the outline into the group "grSquare", the thickness leader and the curve dimensions
// into the development view, and gives back the group. A coordinate table stands in
// `tablePlace` (its blocks' top-left corners on the sheet) when the sheet's placement rule gave them.
vtapi::SmartPtr<vtapi::INamedGroup> drawDevelopment(const drawing::DrawingContext& ctx, const drawing::View& dev,
                                                    const geometry::RidgeCutPipe& pipe, const std::wstring& material,
                                                    const drawing::TableBlocks& tablePlace);

}  // namespace type4
