// The developed cone sector is the cone's geometry (geometry/Cone.h); its names stay reachable
// here for the ridge-cut cone's outline until that outline reads the geometry folder itself.
#pragma once

#include "fragments/ContourFrame.h"
#include "geometry/Cone.h"

namespace contour {

using geometry::ConeSector;
using geometry::coneSector;
using geometry::neutralSlantRadius;

}  // namespace contour
