// The flat pattern of the ridge-cut pipe as its drawing shows it: the outline in the group
// "grSquare", the thickness leader, and the cut edge measured as a chain, a coordinate table or
// its length alone, by where the seam lies against the ridge.
#pragma once

#include <string>
#include <vector>

#include "core/TesmarBuilder.h"
#include "drawings/CoordinateTable.h"
#include "drawings/DrawingSkeleton.h"
#include "geometry/RidgeCut.h"

namespace type4 {

// The division count a chain or a table needs lies in the panel's range (3 to 1000); without
// curve dimensions it is not asked for.
bool dimensionCountFits(const stParams_CylindricalPipes_Type4& block);

// The division counts of the runs a coordinate table of this development lists, one run or the
// two parts of the C1 curve when the seam splits it.
std::vector<int> tableRunCounts(const geometry::RidgeCutDevelopment& development,
                                const stParams_CylindricalPipes_Type4& pipe);

// Draws the outline into the group "grSquare", the thickness leader and the curve dimensions
// into the development view, and gives back the group. A coordinate table stands in
// `tablePlace` (its blocks' top-left corners on the sheet) when the sheet's placement rule gave them.
vtapi::SmartPtr<vtapi::INamedGroup> drawDevelopment(const drawing::DrawingContext& ctx, const drawing::View& dev,
                                                    const geometry::RidgeCutDevelopment& development,
                                                    const stParams_CylindricalPipes_Type4& pipe, double L,
                                                    const std::wstring& material,
                                                    const drawing::TableBlocks& tablePlace);

}  // namespace type4
