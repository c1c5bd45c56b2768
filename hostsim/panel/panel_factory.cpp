// Placeholder until the stand-in's panels land: no panel, no process.
#include "sim_services.h"

namespace hostsim {
vtapi::SmartPtr<vtapi::IPropertyPanel> createPropertyPanel(SimApplication&) { return {}; }
vtapi::SmartPtr<vtapi::IProcess2D> createProcess2D(SimApplication&) { return {}; }
vtapi::SmartPtr<vtapi::IProcess3D> createProcess3D(SimApplication&) { return {}; }
}  // namespace hostsim
