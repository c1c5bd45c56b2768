// Flat outlines of the shaped pipes.
#pragma once

#include <string>
#include <vector>

#include "core/TesmarBuilder.h"
#include "geometry/ShapedSection.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

// Declares the drawing entry points for ducts of rectangular, polygonal and flat-oval section. The
// rectangular and flat-oval ones hand the duct's ready strip outline to the shared contour frame,
// which draws, saves and exports it.
void Fragment_ShapedPipes_Rect(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                               const geometry::RectDuct& duct);
void Fragment_ShapedPipes_Polygon(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                  const geometry::PolygonDuct& duct);
void Fragment_ShapedPipes_FlatOval(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                   const geometry::FlatOvalDuct& duct);
