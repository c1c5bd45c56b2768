// Host document chores of the command flow: new documents, the drawing sheet, closing a file's
// document. Each tolerates an empty answer from the host and then does nothing.
#pragma once

#include <string>

#include "core/TesmarBuilder.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

using Document = vtapi::SmartPtr<vtapi::IVortanDocument>;

// A new, visible document of that type; empty when the host gives none.
Document addDocument(vtapi::vtDocumentTypeEnum type);

// The drawing's first sheet takes the format (a user size: height, then width), the change is
// applied on the sheet fetched afresh, and the document's view is redrawn.
void prepareDrawingSheet(Document& drawing, const FormatSheet& sheet);

// Closes, without saving, the first open document whose path equals this one exactly.
void CloseOpenDocument(std::wstring path);
