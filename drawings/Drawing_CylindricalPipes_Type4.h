// The flat pattern of the ridge-cut pipe as its drawing shows it: the outline in the group
// "grSquare", the thickness leader, and the cut edge measured as a chain, a coordinate table or
// its length alone, by where the seam lies against the ridge.
#pragma once

#include <string>

#include "core/TesmarBuilder.h"
#include "drawings/DrawingSkeleton.h"
#include "geometry/RidgeCut.h"

namespace type4 {

// The division count a chain or a table needs lies in the panel's range (3 to 1000); without
// curve dimensions it is not asked for.
bool dimensionCountFits(const stParams_CylindricalPipes_Type4& block);

// Draws the outline into the group "grSquare", the thickness leader and the curve dimensions
// into the development view, and gives back the group.
vtapi::SmartPtr<vtapi::INamedGroup> drawDevelopment(const drawing::DrawingContext& ctx, const drawing::View& dev,
                                                    const geometry::RidgeCutDevelopment& development,
                                                    const stParams_CylindricalPipes_Type4& pipe, double L,
                                                    const std::wstring& material);

}  // namespace type4
