// Services every drawing builder ends with: the sheet size of a format, the drawing's name,
// material and density properties, and the save of the drawing.
#pragma once

#include <string>

#include "core/TesmarBuilder.h"
#include "vtapi.h"

// Sheet sides of a standard format A0-A5 in mm (the short side repeated `multiplicity` times);
// 0 for any other format.
double getFormatHeight(vtapi::vtDocumentFormatEnum format, bool isVertical, int multiplicity);
double getFormatWidth(vtapi::vtDocumentFormatEnum format, bool isVertical, int multiplicity);

struct SheetSize {
    double width = 0.0;
    double height = 0.0;
};
// The sheet a drawing is laid out on: the user size as given, a standard format by its sides.
SheetSize sheetSizeOf(const FormatSheet& sheet);

void setPropertyName(vtapi::SmartPtr<vtapi::IVortanDocument> document, const std::wstring& name);
// The material from the host's list with its place in that list, and the density (g/cm³).
void setMaterialAndLocationInDrawing(vtapi::SmartPtr<vtapi::IVortanDocument> document, bool unused,
                                     const std::wstring& location, const std::wstring& material,
                                     double density);
void setDensity(vtapi::SmartPtr<vtapi::IVortanDocument> document, double density);

// In place when the drawing has its file, else through the save dialog (".zdr").
void saveFileDrawing(vtapi::SmartPtr<vtapi::IVortanDocument> document, const std::wstring& obozn,
                     const std::wstring& name);
