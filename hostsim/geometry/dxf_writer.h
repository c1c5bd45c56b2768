// Writes plane curves as a DXF R2000 drawing in millimetres: LINE, ARC, CIRCLE, ELLIPSE, and
// SPLINE carrying a point curve's own B-spline, each on the layer of its line style.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "vtapi.h"

namespace hostsim {

struct DxfItem {
    vtapi::SmartPtr<vtapi::ICurve2D> curve;
    int style = 1;  // the drawn object's line style
};

// The layer a line style goes to ("CONTOUR", "THIN", "BEND", ... ; unknown styles "STYLE_<n>").
std::string dxfLayerName(int style);

// False when the file cannot be written, or not whole (then it is removed). Unbounded lines and
// empty curves are skipped.
bool writeDxf(const std::filesystem::path& target, const std::vector<DxfItem>& items);

}  // namespace hostsim
