// Placeholder until the stand-in's drawings and geometry land.
#include "sim_document.h"

namespace hostsim {
vtapi::SmartPtr<vtapi::IFileConverter> createFileConverter(SimApplication&) { return {}; }
vtapi::SmartPtr<SimDocument> createDrawingDocument(SimApplication&, int) { return {}; }
}  // namespace hostsim
