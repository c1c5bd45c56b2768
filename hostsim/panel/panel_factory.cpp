// The application's and the documents' way to a new panel and to the processes it runs in.
#include "sim_process.h"
#include "sim_services.h"

namespace hostsim {

vtapi::SmartPtr<vtapi::IPropertyPanel> createPropertyPanel(SimApplication&) { return makeObject<SimPanel>(); }

vtapi::SmartPtr<vtapi::IProcess2D> createProcess2D(SimApplication& app) { return makeObject<SimProcess2D>(app); }

vtapi::SmartPtr<vtapi::IProcess3D> createProcess3D(SimApplication& app) { return makeObject<SimProcess3D>(app); }

}  // namespace hostsim
