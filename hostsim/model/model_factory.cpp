// Placeholder until the stand-in's parts and assemblies land.
#include "sim_document.h"

namespace hostsim {
vtapi::SmartPtr<SimDocument> createModelDocument(SimApplication&, int) { return {}; }
}  // namespace hostsim
