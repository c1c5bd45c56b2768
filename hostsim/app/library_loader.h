// Loading a library file into the stand-in application and calling its registered callbacks, as the
// host does: dlopen, then the library's entry point with the application and a registrar.
#pragma once

#include <filesystem>
#include <string>

#include "sim_application.h"

namespace hostsim {

// Loads the file and calls its entry point; false with *error set when the file can't be loaded, lacks
// the entry point, or the entry point answers false. The library stays mapped until the process ends,
// since the callables the host copied live in its code.
bool loadLibrary(SimApplication& app, const std::filesystem::path& file, std::string* error);
// The library's unload entry point, when a library was loaded.
void unloadLibrary(SimApplication& app);

// The library's answer for a command in the active document; false when it registered no state callable.
bool commandEnabled(SimApplication& app, int command);
// Runs a command to its end; false when the library registered no run callable.
bool runCommand(SimApplication& app, int command);

}  // namespace hostsim
