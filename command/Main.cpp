// The two entry points the host looks up in the library file; everything else is internal.
#include "command/LibraryEntry.h"

extern "C" __attribute__((visibility("default"))) bool LoadVortanLibrary(vtapi::IApplication* application,
                                                                         vtapi::ILibraryCallbacks* registrar) {
    return loadLibrary(application, registrar);
}

extern "C" __attribute__((visibility("default"))) void UnloadVortanLibrary() {}
