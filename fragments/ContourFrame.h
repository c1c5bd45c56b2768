// The frame every flat-contour builder runs: the outline, computed as plain pieces by the builder,
// is drawn into the fragment's active view as separate contour-line objects, the view refreshed,
// the fragment saved and exported to DXF. A fragment carries nothing but this outline.
#pragma once

#include <string>
#include <vector>

#include "core/TesmarBuilder.h"
#include "geometry/Outline.h"
#include "vtapi.h"

namespace contour {

using vtapi::Point2D;

using geometry::arc;
using geometry::Outline;
using geometry::Piece;
using geometry::pointCurve;
using geometry::polar;
using geometry::segment;

// Draws the outline into the fragment and saves it under the record's designation and name,
// then exports the DXF. A document without a drawing surface is left untouched. An empty outline,
// or one with a coordinate that is not a number, is refused: the user is told and nothing is
// drawn or saved.
void drawFlatContour(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                     const Outline& outline);

// The same for a component of a multi-part fitting, saved under its own designation and name
// (a tee's pipe, an elbow's sector) rather than the head's.
void drawFlatContour(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const Outline& outline,
                     const std::wstring& obozn, const std::wstring& name);

}  // namespace contour
