// Host texts ↔ file-system paths, always through UTF-8, whatever the process locale is.
#pragma once

#include <filesystem>
#include <string>

#include "text.h"

namespace hostsim {

inline std::filesystem::path pathOf(const std::wstring& text) { return std::filesystem::path(toUtf8(text)); }
inline std::wstring textOf(const std::filesystem::path& path) { return fromUtf8(path.string()); }

}  // namespace hostsim
