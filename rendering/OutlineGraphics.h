// One way a flat outline reaches a view: the drawing's development group, the flat contour and a
// part's sketch all draw the same pieces with the same host calls. Each piece becomes its own
// object, in the outline's order, so the caller can read back the curve it will measure along.
#pragma once

#include <vector>

#include "geometry/Outline.h"
#include "vtapi.h"

// Every line of a flat pattern is a contour (cutting) line unless the caller says otherwise.
inline constexpr int OutlineContourStyle = 1;

// The drawn objects come back in the order of the pieces.
std::vector<vtapi::SmartPtr<vtapi::IDrawingShape>> drawOutline(vtapi::IViewGraphics& graphics,
                                                                const geometry::Outline& outline,
                                                                int style = OutlineContourStyle);
