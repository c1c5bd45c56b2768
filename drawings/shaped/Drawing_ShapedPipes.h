// Development drawings of the shaped pipes with their bend lines; the rectangular and polygonal
// ones also draw the half-sectors and sectors of the shaped elbows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/TesmarBuilder.h"
#include "geometry/ShapedSection.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

void Drawing_ShapedPipes_Rect(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                              const geometry::RectDuct& duct);
void Drawing_ShapedPipes_Polygon(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                 const geometry::PolygonDuct& duct);
void Drawing_ShapedPipes_FlatOval(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                  const geometry::FlatOvalDuct& duct);

// None when the chosen sheet holds the drawing, its views' texts inside the frame; else the
// refusal naming the format that does.
std::optional<std::wstring> Drawing_ShapedPipes_Rect_Check(const TesmarBuilder& record, const geometry::RectDuct& duct);
std::optional<std::wstring> Drawing_ShapedPipes_Polygon_Check(const TesmarBuilder& record,
                                                              const geometry::PolygonDuct& duct);
std::optional<std::wstring> Drawing_ShapedPipes_FlatOval_Check(const TesmarBuilder& record,
                                                               const geometry::FlatOvalDuct& duct);
