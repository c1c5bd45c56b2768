// The outputs of a confirmed command, served by its row of the command table: the 3D model, the
// drawings and the flat outlines. A multi-part kind builds one part, drawing or outline per
// component. The ...With forms take the table to read (a test hands its own rows).
#pragma once

#include "core/Commands.h"
#include "core/TesmarBuilder.h"

void CreateModel(Document& document, TesmarBuilder* record);
void CreateDrawing(Document& document, TesmarBuilder* record);
void CreateFragment(Document& document, TesmarBuilder* record);

void CreateModelWith(CommandTable table, Document& document, TesmarBuilder* record);
void CreateDrawingWith(CommandTable table, Document& document, TesmarBuilder* record);
void CreateFragmentWith(CommandTable table, Document& document, TesmarBuilder* record);
