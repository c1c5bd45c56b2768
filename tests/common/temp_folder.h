// A fresh folder under the system's temporary folder for one test's files, removed with the object.
#pragma once

#include <filesystem>
#include <string>

namespace testhost {

// Named "<prefix>-<process>-<count>", so test programs running side by side never share one.
std::filesystem::path freshFolder(const std::string& prefix);

struct TempFolder {
    explicit TempFolder(const std::string& prefix = "tesmar");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::filesystem::path path;
};

}  // namespace testhost
