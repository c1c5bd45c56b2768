// Fuzzes the dictionary parser with arbitrary file contents; every entry it keeps must be a
// non-empty key with a non-empty value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/Dictionary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto dictionary = parseDictionary(std::string(reinterpret_cast<const char*>(data), size));
    for (const auto& [key, value] : dictionary)
        if (key.empty() || value.empty()) std::abort();
    return 0;
}
