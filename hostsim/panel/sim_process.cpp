// Running and ending a process.
#include "sim_process.h"

namespace hostsim {

// A second Run of a process already running or ended does nothing.
void SimProcess::Run(int, int) {
    if (running_ || ended_) return;
    vtapi::SmartPtr<vtapi::IProcess> keepAlive(this);
    running_ = true;
    playSession(app_, *this);
    if (!ended_) end();
    running_ = false;
}

void SimProcess::end() {
    if (ended_) return;
    ended_ = true;
    askPlacementOnce();
    callEndHandlers();
}

}  // namespace hostsim
