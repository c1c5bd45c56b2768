// Makes the drawing area's documents (drawings and fragments) for the application.
#include "drawing_document.h"

namespace hostsim {

vtapi::SmartPtr<SimDocument> createDrawingDocument(SimApplication& app, int type) {
    if (type != vtapi::vtDocumentTypeDrawing && type != vtapi::vtDocumentTypeFragment) return {};
    return makeObject<SimDrawingDocument>(app, type);
}

}  // namespace hostsim
