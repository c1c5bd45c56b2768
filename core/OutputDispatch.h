// The outputs of a confirmed command, chosen by the record's Command: the 3D model, the drawings
// and the flat contours. A multi-part kind builds one part, drawing or contour per component.
#pragma once

#include "core/OutputBuilders.h"
#include "core/TesmarBuilder.h"

void CreateModel(Document& document, TesmarBuilder* record);
void CreateDrawing(Document& document, TesmarBuilder* record);
void CreateFragment(Document& document, TesmarBuilder* record);

// The same with the given builder tables.
void CreateModelWith(const ModelBuilders& builders, Document& document, TesmarBuilder* record);
void CreateDrawingWith(const FlatBuilders& builders, Document& document, TesmarBuilder* record);
void CreateFragmentWith(const FlatBuilders& builders, Document& document, TesmarBuilder* record);
