// Flat outlines of the shaped pipes.
#pragma once

#include <string>
#include <vector>

#include "core/TesmarBuilder.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

void Fragment_ShapedPipes_Rect(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
void Fragment_ShapedPipes_Polygon(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
void Fragment_ShapedPipes_FlatOval(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
