// Chaining loose outline pieces into closed loops and integrating the area they enclose.
#include "outline_area.h"

namespace hostsim {

OutlineArea outlineArea(const std::vector<vtapi::SmartPtr<vtapi::ICurve2D>>&) {
    return {};
}

}  // namespace hostsim
