// The entry points the host looks up in the library file; everything else is internal.
#include "command/LibraryEntry.h"
#include "core/StoredValueBoxes.h"

extern "C" __attribute__((visibility("default"))) bool LoadVortanLibrary(vtapi::IApplication* application,
                                                                         vtapi::ILibraryCallbacks* registrar) {
    return loadLibrary(application, registrar);
}

extern "C" __attribute__((visibility("default"))) void UnloadVortanLibrary() {}

// Which box of the edit panel open now started from the value stored under `key`; 0 when none did.
// No host needs it to run a command: a host that tells its user of damaged stored values (a
// command-line one, which shows no panel) asks it to name each such value by its box.
extern "C" __attribute__((visibility("default"))) int TesmarStoredValueBox(const wchar_t* key) {
    return key ? storedValueBox(key) : 0;
}
