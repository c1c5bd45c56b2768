// The library run in-process on a stand-in application: the application, a fresh folder its saves
// go to, the library's settings, and the library's globals pointing at both while the object lives.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/sim_application.h"
#include "core/TesmarSystemSettings.h"

namespace testhost {

class LibraryHost {
public:
    // The folder is named after `folderPrefix`; the settings take the file-name mode and separator.
    LibraryHost(const std::string& folderPrefix, int fileNameMode, std::wstring separator);
    ~LibraryHost();
    LibraryHost(const LibraryHost&) = delete;
    LibraryHost& operator=(const LibraryHost&) = delete;

    hostsim::SimApplication app;
    std::filesystem::path folder;
    std::unique_ptr<TesmarSystemSettings> settings;

protected:
    // Left on disk afterwards, for a look at what was saved.
    bool keepFolder = false;
};

}  // namespace testhost
