// Development drawings of the shaped pipes with their bend lines; the rectangular and polygonal
// ones also draw the half-sectors and sectors of the shaped elbows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Evaluation.h"
#include "core/TesmarBuilder.h"
#include "geometry/ShapedSection.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

// `planned`: the sheet as the drawing's check planned it; without it the drawing plans its sheet.
void Drawing_ShapedPipes_Rect(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                              const geometry::RectDuct& duct, const PlannedSheet& planned = {});
void Drawing_ShapedPipes_Polygon(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                 const geometry::PolygonDuct& duct, const PlannedSheet& planned = {});
void Drawing_ShapedPipes_FlatOval(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                  const geometry::FlatOvalDuct& duct, const PlannedSheet& planned = {});

// No refusal when the chosen sheet holds the drawing, its views' texts inside the frame (the plan
// made on it for the drawing to draw from); else the refusal naming the format that does.
SheetCheck Drawing_ShapedPipes_Rect_Check(const TesmarBuilder& record, const geometry::RectDuct& duct);
SheetCheck Drawing_ShapedPipes_Polygon_Check(const TesmarBuilder& record, const geometry::PolygonDuct& duct);
SheetCheck Drawing_ShapedPipes_FlatOval_Check(const TesmarBuilder& record, const geometry::FlatOvalDuct& duct);
