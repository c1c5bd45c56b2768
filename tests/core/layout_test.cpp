// The rooms' includes point one way, down this list: core/ is the ground (the record, the numeric
// and text helpers, the settings, the value an evaluation hands over); geometry/ stands on the
// record, the numeric helpers and that value only, so a fitting's geometry stays plain values with
// no host call; rendering/ is the kit the renderers share; panels/, drawings/, models/ and
// fragments/ stand side by side on those and never include one another, so none of them comes to
// compute what another already has; command/ is the top: the entry points, the command table, the
// evaluation of a command and the frames of its outputs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Include {
    std::string file;    // relative to the source folder
    std::string header;  // as written
};

// Every include of a room's files, its subfolders' too.
std::vector<Include> includesOf(const std::string& room) {
    std::vector<Include> found;
    const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    const fs::path root(TESMAR_SOURCE_DIR);
    for (const auto& entry : fs::recursive_directory_iterator(root / room)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line))
            if (std::regex_search(line, m, include))
                found.push_back({fs::relative(entry.path(), root).generic_string(), m[1]});
    }
    return found;
}

const std::map<std::string, int>& floors() {
    static const std::map<std::string, int> f{{"core", 0},   {"geometry", 1}, {"rendering", 2}, {"panels", 3},
                                              {"drawings", 3}, {"models", 3},   {"fragments", 3}, {"command", 4}};
    return f;
}

// The room a header lives in; empty for the host's declarations and outside libraries.
std::string roomOf(const std::string& header) {
    const auto slash = header.find('/');
    if (slash == std::string::npos) return {};
    const std::string room = header.substr(0, slash);
    return floors().count(room) ? room : std::string();
}

// The folder of a file in drawings/ ("kit", a family's), empty for one lying in drawings/ itself.
std::string drawingsFolderOf(const std::string& path) {
    const auto first = path.find('/');
    const auto second = path.find('/', first + 1);
    if (second == std::string::npos) return {};
    return path.substr(first + 1, second - first - 1);
}

}  // namespace

TEST(Layout, EveryIncludePointsDownTheRooms) {
    for (const auto& [room, floor] : floors()) {
        const auto includes = includesOf(room);
        EXPECT_FALSE(includes.empty()) << room;
        for (const Include& i : includes) {
            const std::string target = roomOf(i.header);
            if (target.empty() || target == room) continue;
            EXPECT_LT(floors().at(target), floor) << i.file << " includes " << i.header;
        }
    }
}

TEST(Layout, GeometryStandsOnTheRecordTheNumericHelpersAndTheEvaluationOnly) {
    for (const Include& i : includesOf("geometry")) {
        if (roomOf(i.header) != "core") continue;
        const bool allowed = i.header == "core/TesmarBuilder.h" || i.header == "core/NumericHelpers.h" ||
                             i.header == "core/Evaluation.h";
        EXPECT_TRUE(allowed) << i.file << " includes " << i.header;
    }
}

// drawings/ holds the kit every drawing is made with (drawings/kit/: the sheet and its views, the
// dimensioning, the tables, the placement on the sheet, the point numbers, the document's
// services, and what drawings of more than one family draw alike) and a folder for each family's
// builders. A kit file includes no family's file and a family's file includes only the kit and its
// own folder: what two families come to share moves into the kit, not across.
TEST(Layout, EveryDrawingsFileLiesInTheKitOrAFamilysFolder) {
    const fs::path root(TESMAR_SOURCE_DIR);
    bool kit = false;
    for (const auto& entry : fs::directory_iterator(root / "drawings")) {
        if (entry.is_directory()) kit = kit || entry.path().filename() == "kit";
        const std::string ext = entry.path().extension().string();
        EXPECT_FALSE(entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
            << fs::relative(entry.path(), root).generic_string() << " lies in drawings/ itself";
    }
    EXPECT_TRUE(kit);
}

TEST(Layout, DrawingFamiliesIncludeTheKitAndTheirOwnFolderOnly) {
    for (const Include& i : includesOf("drawings")) {
        if (roomOf(i.header) != "drawings") continue;
        const std::string from = drawingsFolderOf(i.file), to = drawingsFolderOf(i.header);
        EXPECT_TRUE(to == "kit" || to == from) << i.file << " includes " << i.header;
    }
}

// Only the command table knows which panel and which builders serve a command.
TEST(Layout, OnlyTheCommandTableIncludesPanelsAndBuilders) {
    for (const Include& i : includesOf("command")) {
        if (i.file == "command/Commands.cpp") continue;
        const std::string target = roomOf(i.header);
        for (const char* builders : {"panels", "drawings", "models", "fragments"})
            EXPECT_NE(target, builders) << i.file << " includes " << i.header;
    }
}
