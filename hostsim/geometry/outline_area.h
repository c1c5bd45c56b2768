// The area enclosed by curves drawn in any order and direction: the pieces are chained end to
// end into closed loops; a loop inside another is a hole.
#pragma once

#include <string>
#include <vector>

#include "vtapi.h"

namespace hostsim {

struct OutlineArea {
    bool closed = false;   // every piece belongs to a closed loop
    double area = 0.0;     // mm², 0 unless closed
    int loops = 0;
    std::wstring failure;  // why the outline is not closed
};

OutlineArea outlineArea(const std::vector<vtapi::SmartPtr<vtapi::ICurve2D>>& curves);

}  // namespace hostsim
