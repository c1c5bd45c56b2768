// The host's side of a library's life: load, register, ask for command states, run, unload.
#include "library_loader.h"

#include <dlfcn.h>

#include "paths.h"

namespace hostsim {

bool loadLibrary(SimApplication& app, const std::filesystem::path& file, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    if (ec) absolute = file;
    // dlopen reads whatever it is given: a named pipe would keep it waiting for ever.
    const std::filesystem::file_status status = std::filesystem::status(absolute, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return fail("cannot load " + absolute.string() + ": not a regular file");
    void* handle = dlopen(absolute.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        return fail(why ? why : "cannot load " + absolute.string());
    }
    auto load = reinterpret_cast<vtapi::LoadVortanLibraryFn>(dlsym(handle, vtapi::kLoadVortanLibrarySymbol));
    auto unload = reinterpret_cast<vtapi::UnloadVortanLibraryFn>(dlsym(handle, vtapi::kUnloadVortanLibrarySymbol));
    if (!load) return fail(absolute.string() + " has no LoadVortanLibrary entry point");
    app.library().file = absolute;
    app.library().name = textOf(absolute.stem());
    vtapi::SmartPtr<vtapi::ILibraryCallbacks> registrar = app.registrar();
    if (!load(&app, registrar.get())) return fail(absolute.string() + " refused to load");
    app.library().unload = unload;
    // Not one of the host's entry points: Tesmar's answer to which box a stored value started.
    app.library().storedValueBox = reinterpret_cast<int (*)(const wchar_t*)>(dlsym(handle, "TesmarStoredValueBox"));
    return true;
}

void unloadLibrary(SimApplication& app) {
    if (auto unload = std::exchange(app.library().unload, nullptr)) unload();
}

bool commandEnabled(SimApplication& app, int command) {
    if (!app.callbacks().getCommandState) return false;
    bool enabled = false;
    int reserved = 0;
    std::wstring text;
    app.callbacks().getCommandState(command, enabled, reserved, text);
    return enabled;
}

bool runCommand(SimApplication& app, int command) {
    if (!app.callbacks().runCommand) return false;
    app.beginCommand(command);
    app.callbacks().runCommand(static_cast<unsigned int>(command), vtapi::vtRunCommandNormal);
    return true;
}

}  // namespace hostsim
