// The settings of one command and its dictionary; see TesmarSystemSettings.h.
#include "core/TesmarSystemSettings.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "core/Dictionary.h"
#include "core/TextHelpers.h"

namespace {

// Reads the whole file; empty when it cannot be read as a file.
bool readFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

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

std::wstring libraryFolder() { return tesmarSystemSettings ? tesmarSystemSettings->LibraryFolder : std::wstring(); }
