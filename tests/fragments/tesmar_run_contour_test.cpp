// Commands 201-205 through tesmar-run with the DXF contour ticked: the fragment, its picture and
// the DXF are saved and the DXF is one clean loop; without the converter the DXF asked for cannot
// be written: the run says so (exit 5) and keeps none of its files.
// The shaped pipes 231-233 likewise, once their panel is built.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <array>
#include <cmath>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "command/Commands.h"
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
            const int status = std::system(line.c_str());
            std::ifstream in(report);
            const nlohmann::json json = nlohmann::json::parse(in);
            EXPECT_TRUE(json.at("messages").empty());
            if (!converter) {
                EXPECT_EQ(WEXITSTATUS(status), 5);
                EXPECT_EQ(json.at("result"), "not-written");
                EXPECT_TRUE(json.at("files").empty());
                EXPECT_FALSE(fs::exists(dir / "out"));
                continue;
            }
            ASSERT_EQ(status, 0);
            EXPECT_EQ(json.at("result"), "ok");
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
            ASSERT_EQ(dxfs.size(), 1u);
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

// Tee 1 through tesmar-run in a drawing: three pipe drawings and three DXF outlines, each pipe's
// development the unrolled neutral surface less its two cut-away wedges, whatever its seam:
// 2π·rn·H − 2·rn²·(tan C1 + tan C2), with H the pipe's length and C1, C2 its cuts (A/4 at both
// ends of the central pipe, A/4 and 90 − A/2 on a side pipe).
TEST(TesmarRunContour, Tee1PipesUnrollToTheirCutSurfaces) {
    const fs::path run = fs::path(TESMAR_BUILD_DIR) / "tesmar-run", library = fs::path(TESMAR_BUILD_DIR) / "Tesmar.zlb";
    if (!fs::exists(run) || !fs::exists(library)) GTEST_SKIP() << "tesmar-run and Tesmar.zlb are not built";
    if (!haveEzdxf()) GTEST_SKIP() << "ezdxf is not installed for /usr/bin/python3";
    const fs::path dir = fs::temp_directory_path() / ("tesmar-run-tee1-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path report = dir / "report.json";
    // A 90, D 400, s 1 (k 0.5); the seams on the ridge, off it and opposite it.
    const std::string line = quoted(run.string()) + " --library " + quoted(library.string()) + " --out " +
                             quoted((dir / "out").string()) + " --report " + quoted(report.string()) +
                             " --set 302=90 --set 304=500 --set 305=600 --set 306=700"
                             " --set 301='Патрубок центральный' --set 311=0 --set 301='Патрубок левый' --set 317=90"
                             " --set 301='Патрубок правый' --set 323=180 251 >/dev/null 2>&1";
    ASSERT_EQ(std::system(line.c_str()), 0);
    std::ifstream in(report);
    const nlohmann::json json = nlohmann::json::parse(in);
    EXPECT_EQ(json.at("result"), "ok");
    size_t drawings = 0;
    std::vector<fs::path> dxfs;
    for (const auto& file : json.at("files")) {
        const fs::path path = file.get<std::string>();
        drawings += path.extension() == ".zdr";
        if (path.extension() == ".dxf") dxfs.push_back(path);
    }
    EXPECT_EQ(drawings, 3u);
    ASSERT_EQ(dxfs.size(), 3u);
    const double rn = (400 - 2 * 1) / 2.0 + 0.5 * 1;
    const std::map<std::string, std::array<double, 3>> pipes = {
        {"Патрубок центральный.dxf", {500, 22.5, 22.5}},
        {"Патрубок левый.dxf", {600, 22.5, 45}},
        {"Патрубок правый.dxf", {700, 45, 22.5}},
    };
    const std::vector<DxfReading> readings = readDxfs(dxfs);
    for (size_t i = 0; i < dxfs.size(); ++i) {
        SCOPED_TRACE(dxfs[i].filename().string());
        const auto pipe = pipes.find(dxfs[i].filename().string());
        ASSERT_NE(pipe, pipes.end());
        const auto [H, C1, C2] = pipe->second;
        const double area = 2 * M_PI * rn * H - 2 * rn * rn * (std::tan(C1 * M_PI / 180) + std::tan(C2 * M_PI / 180));
        ASSERT_TRUE(readings[i].read) << readings[i].line;
        EXPECT_EQ(readings[i].loops, 1) << readings[i].line;
        EXPECT_NEAR(readings[i].area, area, area * 2e-4);
    }
    fs::remove_all(dir);
}
