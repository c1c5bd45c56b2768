// The round elbow (271) from its panel through tesmar-run in a drawing: each piece gets its own
// drawing and flat outline under its own texts, and whatever the seam, each outline's area is the
// piece's neutral surface: the neutral circumference times the mean height of its side (within
// what twelve steps of a developed curve leave). The reducing elbow's half-sectors likewise.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <numbers>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "fragments/support/contour_run.h"

namespace fs = std::filesystem;
using namespace contour_test;

namespace {

// The entries of the test's table must stand in the same order as its expected areas, because the
// readings are matched to both by index.
struct Piece {
    std::string seamBox;  // the piece's seam angle box
    std::string file;     // its files' name: designation, separator, name
};

}  // namespace

TEST(ElbowPanelRun, EachPieceOfTheRoundElbowIsDrawnAndOutlinedAtItsTrueArea) {
    const fs::path run = fs::path(TESMAR_BUILD_DIR) / "tesmar-run", library = fs::path(TESMAR_BUILD_DIR) / "Tesmar.zlb";
    // Without the built program and library there is nothing to run, so the test is skipped, not
    // failed.
    if (!fs::exists(run) || !fs::exists(library)) GTEST_SKIP() << "tesmar-run and Tesmar.zlb are not built";
    const double A = 90, D = 200, R = 300, L1 = 50, L2 = 20, s = 2;
    const int N = 2;
    // Two sectors and two half-sectors share the turn: 90 / 3 / 2 gives 15 degrees a joint, and 15
    // + 30 + 30 + 15 makes up the 90.
    const double a = A / (N + 1) / 2;  // each joint's cut
    // The neutral layer lies half the wall in from the outside on each side: 200 - 2 * 0.5 * 2 =
    // 198.
    const double Dn = D - 2 * (1 - 0.5) * s;
    const double tanA = std::tan(a * std::numbers::pi / 180);
    // A half-sector's cut rises across the pipe about its axis, so its mean height is the axis's
    // R·tan a plus the straight run; a sector is cut so at both ends.
    const double areas[] = {std::numbers::pi * Dn * (R * tanA + L1), std::numbers::pi * Dn * (R * tanA + L2),
                            std::numbers::pi * Dn * 2 * R * tanA};
    // Same order as the areas above and the items below. The designations are the ones set through
    // boxes 349 to 351, and the separator is the one on the command line; a change to either must
    // be made here too.
    const Piece pieces[] = {{"315", "ОТ.1 - Полусектор 1"}, {"320", "ОТ.2 - Полусектор 2"}, {"326", "ОТ.3 - Сектор"}};
    // The process number keeps test runs going on at the same time out of each other's files.
    const fs::path dir = fs::temp_directory_path() / ("tesmar-elbow-run-" + std::to_string(::getpid()));
    std::vector<fs::path> dxfs;
    for (const char* seam : {"0", "180", "90", "275"}) {
        SCOPED_TRACE(seam);
        const fs::path out = dir / seam;
        // Files left by an earlier run would satisfy the existence checks below, so the folder is
        // emptied first.
        fs::remove_all(out);
        // Paths and values are single-quoted for the shell because the separator and the names
        // hold spaces; a quote within a value would end it early.
        std::string line = fmt::format("'{}' --library '{}' --out '{}' --report '{}' --naming-mode 3 --separator-a ' - '",
                                       run.string(), library.string(), out.string(), (out / "report.json").string());
        auto set = [&](const std::string& key, const std::string& value) { line += " --set '" + key + "=" + value + "'"; };
        // The stream writes 90 as "90", where std::to_string of a double would give "90.000000".
        for (const auto& [key, value] : std::vector<std::pair<std::string, double>>{
                 {"306", A}, {"307", D}, {"308", R}, {"309", L1}, {"310", L2}, {"311", N}, {"334", s}}) {
            std::ostringstream text;
            text << value;
            set(key, text.str());
        }
        set("Модель", "0");
        const char* items[] = {"Полусектор поз.1", "Полусектор поз.2", "Сектор поз.3"};
        // Box 305 is given three times, each time followed by that item's seam and designation, so
        // the order of the options has to be kept.
        for (int i = 0; i < 3; ++i) {
            set("305", items[i]);
            set(pieces[i].seamBox, seam);
            set(std::to_string(349 + i), "ОТ." + std::to_string(i + 1));
        }
        // The output is thrown away, so a failure is known by the exit status and the command line
        // printed with it.
        line += " 271 >/dev/null 2>&1";
        fs::create_directories(out);
        ASSERT_EQ(std::system(line.c_str()), 0) << line;
        std::ifstream in(out / "report.json");
        const nlohmann::json json = nlohmann::json::parse(in);
        EXPECT_EQ(json.at("result"), "ok");
        for (const Piece& piece : pieces) {
            EXPECT_TRUE(fs::exists(out / (piece.file + ".zdr"))) << piece.file;
            EXPECT_TRUE(fs::exists(out / (piece.file + ".zfg"))) << piece.file;
            // Three paths are added for each seam, always in piece order; the area check relies on
            // this when it takes i % 3.
            dxfs.push_back(out / (piece.file + ".dxf"));
            EXPECT_TRUE(fs::exists(dxfs.back())) << piece.file;
        }
    }
    // Asked only now, so the files and the report are checked even where ezdxf is missing.
    if (!haveEzdxf()) GTEST_SKIP() << "ezdxf is not installed for /usr/bin/python3";
    const std::vector<DxfReading> readings = readDxfs(dxfs);
    for (size_t i = 0; i < readings.size(); ++i) {
        SCOPED_TRACE(dxfs[i].string());
        ASSERT_TRUE(readings[i].read) << readings[i].line;
        EXPECT_EQ(readings[i].loops, 1) << readings[i].line;
        // The seam moves the place of the cut along the sheet, not the amount of sheet, so one
        // area serves all four seams. For the first half-sector that is about 81104, give or take
        // 16.
        EXPECT_NEAR(readings[i].area, areas[i % 3], areas[i % 3] * 2e-4) << readings[i].line;
    }
    fs::remove_all(dir);
}

TEST(ElbowPanelRun, TheReducingElbowsHalfSectorsAreDrawnAndOutlinedAtTheirTrueAreas) {
    const fs::path run = fs::path(TESMAR_BUILD_DIR) / "tesmar-run", library = fs::path(TESMAR_BUILD_DIR) / "Tesmar.zlb";
    if (!fs::exists(run) || !fs::exists(library)) GTEST_SKIP() << "tesmar-run and Tesmar.zlb are not built";
    // Only 310 (l4) and 334 (s) are set on the command line below; the other dimensions must equal
    // what the panel starts with, or the expected areas no longer apply.
    const double C = 90, d = 300, D = 500, l1 = 100, l4 = 60, s = 3;
    const int N = 3;
    // 90 / (4 * 3) gives a cut of 7.5 degrees.
    const double q = C / (4 * N);
    const double tanQ = std::tan(q * std::numbers::pi / 180);
    const double Dn = D - (1 - 0.5) * 2 * s, dn = d - (1 - 0.5) * 2 * s;
    // The first half-sector is the wide one with l4, the second the narrow one with l1: about
    // 145072 and 111731.
    const double areas[] = {std::numbers::pi * Dn * (D / 2 * tanQ + l4), std::numbers::pi * dn * (d / 2 * tanQ + l1)};
    const fs::path dir = fs::temp_directory_path() / ("tesmar-reducing-run-" + std::to_string(::getpid()));
    std::vector<fs::path> dxfs;
    for (const char* seam : {"0", "180", "45"}) {
        SCOPED_TRACE(seam);
        const fs::path out = dir / seam;
        fs::remove_all(out);
        fs::create_directories(out);
        // The one seam angle fills both boxes, 318 and 323, each after the 301 that names its
        // half-sector.
        std::string line = fmt::format("'{}' --library '{}' --out '{}' --report '{}' --set 'Модель=0' --set 310=60"
                                       " --set 334=3 --set '301=Полусектор цилиндрический поз.1' --set 318={}"
                                       " --set '301=Полусектор цилиндрический поз.2' --set 323={} 274 >/dev/null 2>&1",
                                       run.string(), library.string(), out.string(), (out / "report.json").string(),
                                       seam, seam);
        ASSERT_EQ(std::system(line.c_str()), 0) << line;
        std::ifstream in(out / "report.json");
        const nlohmann::json json = nlohmann::json::parse(in);
        EXPECT_EQ(json.at("result"), "ok");
        // No naming options are passed here, so the files carry the bare names. Two DXFs are added
        // per seam, hence i % 2 below.
        for (const char* name : {"Полусектор 1", "Полусектор 2"}) {
            EXPECT_TRUE(fs::exists(out / (std::string(name) + ".zdr"))) << name;
            dxfs.push_back(out / (std::string(name) + ".dxf"));
        }
        // The sectors are checked for their fragment files only; their areas are not compared in
        // this test.
        for (int i = 1; i <= N; ++i)
            EXPECT_TRUE(fs::exists(out / ("Сектор " + std::to_string(i) + ".zfg"))) << "one outline per sector";
    }
    if (!haveEzdxf()) GTEST_SKIP() << "ezdxf is not installed for /usr/bin/python3";
    const std::vector<DxfReading> readings = readDxfs(dxfs);
    for (size_t i = 0; i < readings.size(); ++i) {
        SCOPED_TRACE(dxfs[i].string());
        ASSERT_TRUE(readings[i].read) << readings[i].line;
        EXPECT_EQ(readings[i].loops, 1) << readings[i].line;
        EXPECT_NEAR(readings[i].area, areas[i % 2], areas[i % 2] * 2e-4) << readings[i].line;
    }
    fs::remove_all(dir);
}
