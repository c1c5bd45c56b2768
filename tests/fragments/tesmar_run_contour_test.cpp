// Commands 201-205 through tesmar-run with the DXF contour ticked: the fragment, its picture and
// the DXF are saved and the DXF is one clean loop; without the converter the rest is still saved.
// The shaped pipes 231-233 likewise, once their panel is built.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/Commands.h"
#include "fragments/support/contour_run.h"

namespace fs = std::filesystem;
using namespace contour_test;

namespace {

std::string quoted(const std::string& s) { return "'" + s + "'"; }

}  // namespace

TEST(TesmarRunContour, CylinderCommandsSaveTheirFragmentAndDxf) {
    const fs::path run = fs::path(TESMAR_BUILD_DIR) / "tesmar-run", library = fs::path(TESMAR_BUILD_DIR) / "Tesmar.zlb";
    if (!fs::exists(run) || !fs::exists(library)) GTEST_SKIP() << "tesmar-run and Tesmar.zlb are not built";
    if (!haveEzdxf()) GTEST_SKIP() << "ezdxf is not installed for /usr/bin/python3";
    const fs::path dir = fs::temp_directory_path() / ("tesmar-run-contours-" + std::to_string(::getpid()));
    for (int command : {201, 202, 203, 204, 205})
        for (bool converter : {true, false}) {
            SCOPED_TRACE(::testing::Message() << command << (converter ? " with" : " without") << " converter");
            fs::remove_all(dir);
            fs::create_directories(dir);
            const fs::path report = dir / "report.json";
            std::string line = quoted(run.string()) + " --library " + quoted(library.string()) + " --out " +
                               quoted((dir / "out").string()) + " --report " + quoted(report.string()) +
                               (converter ? "" : " --no-converter") + " --set 'Контур DXF=1' " +
                               std::to_string(command) + " >/dev/null 2>&1";
            ASSERT_EQ(std::system(line.c_str()), 0);
            std::ifstream in(report);
            const nlohmann::json json = nlohmann::json::parse(in);
            EXPECT_EQ(json.at("result"), "ok");
            EXPECT_TRUE(json.at("messages").empty());
            std::vector<fs::path> fragments, dxfs;
            bool picture = false;
            for (const auto& file : json.at("files")) {
                const fs::path path = file.get<std::string>();
                if (path.extension() == ".zfg") fragments.push_back(path);
                if (path.extension() == ".dxf") dxfs.push_back(path);
                picture = picture || path.string().ends_with(".zfg.svg");
            }
            EXPECT_EQ(fragments.size(), 1u);
            EXPECT_TRUE(picture);
            ASSERT_EQ(dxfs.size(), converter ? 1u : 0u);
            if (!converter) continue;
            const DxfReading dxf = readDxf(dxfs[0]);
            ASSERT_TRUE(dxf.read) << dxf.line;
            EXPECT_TRUE(dxf.chained) << dxf.line;
            EXPECT_EQ(dxf.errors, 0) << dxf.line;
            EXPECT_EQ(dxf.loops, 1) << dxf.line;
        }
    fs::remove_all(dir);
}

// The shaped pipes with their panels' defaults and the DXF contour ticked: one fragment and one DXF
// each, the DXF one clean loop. A command whose panel is not built yet is passed over.
TEST(TesmarRunContour, ShapedPipeCommandsSaveTheirFragmentAndDxf) {
    const fs::path run = fs::path(TESMAR_BUILD_DIR) / "tesmar-run", library = fs::path(TESMAR_BUILD_DIR) / "Tesmar.zlb";
    if (!fs::exists(run) || !fs::exists(library)) GTEST_SKIP() << "tesmar-run and Tesmar.zlb are not built";
    std::vector<int> commands;
    for (int command : {231, 232, 233})
        if (const CommandRow* row = findCommand(commandTable(), command); row && row->panel) commands.push_back(command);
    if (commands.empty()) GTEST_SKIP() << "the shaped pipes' panel is not built yet";
    if (!haveEzdxf()) GTEST_SKIP() << "ezdxf is not installed for /usr/bin/python3";
    const fs::path dir = fs::temp_directory_path() / ("tesmar-run-shaped-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    std::vector<fs::path> dxfs;
    for (int command : commands) {
        SCOPED_TRACE(command);
        const fs::path out = dir / std::to_string(command);
        fs::create_directories(out);
        const fs::path report = out / "report.json";
        const std::string line = quoted(run.string()) + " --library " + quoted(library.string()) + " --out " +
                                 quoted((out / "files").string()) + " --report " + quoted(report.string()) +
                                 " --set 'Контур DXF=1' " + std::to_string(command) + " >/dev/null 2>&1";
        ASSERT_EQ(std::system(line.c_str()), 0);
        std::ifstream in(report);
        const nlohmann::json json = nlohmann::json::parse(in);
        EXPECT_EQ(json.at("result"), "ok");
        EXPECT_TRUE(json.at("messages").empty());
        size_t fragments = 0, found = 0;
        for (const auto& file : json.at("files")) {
            const fs::path path = file.get<std::string>();
            fragments += path.extension() == ".zfg";
            if (path.extension() == ".dxf") {
                dxfs.push_back(path);
                ++found;
            }
        }
        EXPECT_EQ(fragments, 1u);
        ASSERT_EQ(found, 1u);
    }
    for (const DxfReading& dxf : readDxfs(dxfs)) {
        ASSERT_TRUE(dxf.read) << dxf.line;
        EXPECT_TRUE(dxf.chained) << dxf.line;
        EXPECT_EQ(dxf.errors, 0) << dxf.line;
        EXPECT_EQ(dxf.loops, 1) << dxf.line;
    }
    fs::remove_all(dir);
}
