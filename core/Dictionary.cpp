// The dictionary file's format: UTF-16LE lines of "key"="value"; see Dictionary.h.
#include "core/Dictionary.h"

#include <vector>

namespace {

const std::wstring kSeparator = L"\"=\"";

// Raw 16-bit units of a little-endian file after an optional FF FE mark; an odd last byte is dropped.
std::wstring decodeUtf16le(const std::string& bytes) {
    std::size_t start = 0;
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFE)
        start = 2;
    std::wstring units;
    for (std::size_t i = start; i + 1 < bytes.size(); i += 2) {
        const unsigned lo = static_cast<unsigned char>(bytes[i]);
        const unsigned hi = static_cast<unsigned char>(bytes[i + 1]);
        units += static_cast<wchar_t>(lo | (hi << 8));
    }
    return units;
}

}  // namespace

std::map<std::wstring, std::wstring> parseDictionary(const std::string& bytes) {
    std::map<std::wstring, std::wstring> dictionary;
    if (bytes.size() <= 1) return dictionary;
    const std::wstring units = decodeUtf16le(bytes);

    std::vector<std::wstring> lines;
    std::wstring line;
    for (wchar_t u : units) {
        if (u == L'\r') continue;  // CR LF and LF files read alike
        if (u == L'\n') {
            lines.push_back(std::move(line));
            line.clear();
            continue;
        }
        line += u;
    }
    if (!line.empty()) lines.push_back(std::move(line));

    for (const std::wstring& entry : lines) {
        if (entry.size() < 3) continue;
        const std::size_t p = entry.find(kSeparator);
        if (p == std::wstring::npos || p == 0) continue;
        // The line's first and last characters are its quotation marks, whatever they hold.
        const std::size_t valueStart = p + kSeparator.size();
        if (valueStart >= entry.size()) continue;
        std::wstring key = entry.substr(1, p - 1);
        std::wstring value = entry.substr(valueStart, entry.size() - 1 - valueStart);
        if (key.empty() || value.empty()) continue;
        dictionary.emplace(std::move(key), std::move(value));  // the first occurrence wins
    }
    return dictionary;
}
