// The three renderers of a fitting stand side by side: drawings/, models/ and fragments/ read the
// geometry folder and core/ (and the host's declarations), never one another, so none of them
// can come to compute what another already has.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

TEST(Layout, DrawingsModelsAndFragmentsIncludeOnlyGeometryCoreAndTheirOwnRoom) {
    const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    for (const char* room : {"drawings", "models", "fragments"}) {
        int files = 0;
        for (const auto& entry : fs::directory_iterator(fs::path(TESMAR_SOURCE_DIR) / room)) {
            ++files;
            std::ifstream in(entry.path());
            std::string line;
            std::smatch m;
            while (std::getline(in, line)) {
                if (!std::regex_search(line, m, include)) continue;
                const std::string header = m[1];
                // Host declarations are included by their bare names (vtapi.h, vtapi_types.h ...).
                const bool allowed = startsWith(header, std::string(room) + "/") || startsWith(header, "geometry/") ||
                                     startsWith(header, "core/") || header.find('/') == std::string::npos;
                EXPECT_TRUE(allowed) << room << "/" << entry.path().filename().string() << " includes " << header;
            }
        }
        EXPECT_GT(files, 0) << room;
    }
}
