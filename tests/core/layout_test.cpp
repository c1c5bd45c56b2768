// The rooms' includes point one way: core/ is the ground every room stands on, with the command
// table alone looking up at panels and builders; geometry/ stands on the record and the numeric
// helpers only, so a fitting's geometry stays plain values with no host call.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Include {
    std::string file;  // relative to the source folder
    std::string header;
};

std::vector<Include> includesOf(const std::string& room) {
    std::vector<Include> found;
    const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    for (const auto& entry : fs::directory_iterator(fs::path(TESMAR_SOURCE_DIR) / room)) {
        std::ifstream in(entry.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line))
            if (std::regex_search(line, m, include)) found.push_back({room + "/" + entry.path().filename().string(), m[1]});
    }
    return found;
}

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

TEST(Layout, OnlyTheCommandTableInCoreIncludesPanelsAndBuilders) {
    const auto includes = includesOf("core");
    ASSERT_FALSE(includes.empty());
    for (const Include& i : includes) {
        if (i.file == "core/Commands.cpp") continue;
        for (const char* above : {"panels/", "drawings/", "models/", "fragments/", "hostsim/", "tools/"})
            EXPECT_FALSE(startsWith(i.header, above)) << i.file << " includes " << i.header;
    }
}

TEST(Layout, GeometryStandsOnTheRecordAndTheNumericHelpersOnly) {
    for (const Include& i : includesOf("geometry")) {
        const bool allowed = startsWith(i.header, "geometry/") || i.header == "core/TesmarBuilder.h" ||
                             i.header == "core/NumericHelpers.h" || i.header == "core/Evaluation.h" ||
                             i.header == "vtapi_types.h";
        EXPECT_TRUE(allowed) << i.file << " includes " << i.header;
    }
}
