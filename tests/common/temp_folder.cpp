// A fresh folder under the system's temporary folder for one test's files.
#include "common/temp_folder.h"

#include <unistd.h>

#include <atomic>

namespace testhost {

std::filesystem::path freshFolder(const std::string& prefix) {
    static std::atomic<int> counter{0};
    auto folder = std::filesystem::temp_directory_path() /
                  (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(folder);
    return folder;
}

TempFolder::TempFolder(const std::string& prefix) : path(freshFolder(prefix)) {}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

}  // namespace testhost
