// Part and assembly documents for the application.
#include "model/model_document.h"

namespace hostsim {

vtapi::SmartPtr<SimDocument> createModelDocument(SimApplication& app, int type) {
    if (type != vtapi::vtDocumentTypePart && type != vtapi::vtDocumentTypeAssembly) return {};
    return makeObject<SimModelDocument>(app, type);
}

}  // namespace hostsim
