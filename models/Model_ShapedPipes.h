// 3D sheet parts of the shaped pipes, built into the given part document and saved.
#pragma once

#include <string>
#include <vector>

#include "core/TesmarBuilder.h"
#include "geometry/ShapedSection.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

void Model_ShapedPipes_Rect(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                            const geometry::RectDuct& duct);
void Model_ShapedPipes_Polygon(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                               const geometry::PolygonDuct& duct);
void Model_ShapedPipes_FlatOval(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                const geometry::FlatOvalDuct& duct);
