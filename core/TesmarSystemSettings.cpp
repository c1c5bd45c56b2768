// The settings of one command and its dictionary; see TesmarSystemSettings.h.
#include "core/TesmarSystemSettings.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "core/TextHelpers.h"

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

// Reads the whole file; empty when it cannot be read as a file.
bool readFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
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

TesmarSystemSettings::TesmarSystemSettings(const std::wstring& libraryFile,
                                           vtapi::vtFileNameMakeModeEnum fileNameMode,
                                           const std::wstring& fileNameSeparator) {
    namespace fs = std::filesystem;
    LibraryFolder = StringToWstring(fs::path(WstringToString(libraryFile)).parent_path().string());
    Language = GetVortanLanguage();
    DictionaryPath = LibraryFolder + L"/" + L"Tesmar_" + Language + L".dic";

    // A folder or a file that cannot be read counts as no dictionary.
    const std::string path = WstringToString(DictionaryPath);
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    std::string bytes;
    IsDictionaryFound = !ec && fs::is_regular_file(status) && readFile(path, bytes);

    FileNameMode = fileNameMode;
    FileNameSeparator = fileNameSeparator;
    if (IsDictionaryFound) Dictionary = parseDictionary(bytes);
}

std::wstring TesmarSystemSettings::Translate(std::wstring text) const {
    if (!IsDictionaryFound) return text;
    const auto it = Dictionary.find(text);
    return it == Dictionary.end() ? text : it->second;
}

std::wstring translate(const std::wstring& text) {
    return tesmarSystemSettings ? tesmarSystemSettings->Translate(text) : text;
}
