// The oblique cone and the two transitions as the shop cuts them: run through tesmar-run at several
// seams and accuracies, every DXF read back by one reader. However few the points, the developed
// ends are as long as the neutral circles they roll onto, and the cone's seam edges meet at the
// whole angle the surface develops to; the drawing weighs the exact pattern.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "common/fan_reference.h"
#include "common/temp_folder.h"
#include "support/run_process.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using std::numbers::pi;

// One run: the command, its entries, and what the pattern measured before it was laid out exactly
// (flat triangles on the chords): the developed ends' lengths, mm, and the cone's developed angle.
struct PatternRun {
    std::string name;
    int command;
    std::vector<std::string> sets;
    std::vector<double> chords;
};

// The neutral circles at the panels' defaults (s 1, k 0.5). The oblique cone: d 200, D 400, H 300,
// X 150, each end less the neutral layer's depth measured across its two generators in the
// offset's plane.
constexpr double kDepth = 0.5;
const double kInset = kDepth / std::cos(std::atan((300.0 - 200.0) / 600.0)) + kDepth / std::cos(std::atan(500.0 / 600.0));
const double kLarge = 400 - kInset, kSmall = 200 - kInset;
// The whole angle the neutral cone develops to, the long way round.
double coneTurn() {
    const double q = kLarge / (kLarge - kSmall);
    return fan_reference::turning({150 * q, 0, 300 * q}, {0, 0, 0}, kLarge / 2, 0, 360);
}
// The transitions' round ends: 221 D 300, 223 D 500, each less 2 (1 - k) s.
double roundEnd(int command) { return command == 221 ? 299 : 499; }

std::vector<PatternRun> patternRuns() {
    std::vector<PatternRun> runs = {{"215 defaults", 215, {}, {1241.004, 618.701, 97.940}}};
    const std::map<std::pair<int, int>, std::vector<double>> coneChords = {
        {{0, 12}, {1241.004, 618.701, 97.940}},   {{0, 24}, {1249.995, 623.183, 98.740}},
        {{0, 48}, {1252.248, 624.307, 98.940}},   {{90, 12}, {1241.001, 618.700, 97.940}},
        {{90, 24}, {1249.995, 623.183, 98.740}},  {{90, 48}, {1252.248, 624.307, 98.940}},
        {{270, 12}, {1241.001, 618.700, 97.940}}, {{270, 24}, {1249.995, 623.183, 98.740}},
        {{270, 48}, {1252.248, 624.307, 98.940}}};
    for (const int B : {0, 90, 270})
        for (const int n : {12, 24, 48})
            runs.push_back({fmt::format("215 B {} n {}", B, n), 215,
                            {"--set", fmt::format("362={}", B), "--set", fmt::format("363={}", n)},
                            coneChords.at({B, n})});
    const std::map<std::pair<int, int>, double> transitionChords = {
        {{221, 6}, 937.073}, {{221, 12}, 938.768}, {{221, 24}, 939.194},
        {{223, 6}, 1563.560}, {{223, 12}, 1566.632}, {{223, 24}, 1567.399}};
    for (const int command : {221, 223})
        for (const int n : {6, 12, 24})
            runs.push_back({fmt::format("{} accuracy {}", command, n), command,
                            {"--set", fmt::format("307={}", n)}, {transitionChords.at({command, n})}});
    return runs;
}

fs::path onlyDxf(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".dxf") return entry.path();
    return {};
}

// Every DXF through one reader process: its curves' lengths and its lines, by file.
std::map<fs::path, json> readCurves(const std::vector<fs::path>& files, const fs::path& list) {
    {
        std::ofstream names(list);
        for (const auto& f : files) names << f.string() << '\n';
    }
    const std::string command = "/usr/bin/python3 '" + std::string(TESMAR_SOURCE_DIR) +
                                "/tests/run/support/dxf_curves.py' '" + list.string() + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string all;
    char chunk[4096];
    while (pipe && std::fgets(chunk, sizeof chunk, pipe.get())) all += chunk;
    std::map<fs::path, json> readings;
    std::istringstream lines(all);
    for (std::string line; std::getline(lines, line);) {
        const json j = json::parse(line, nullptr, false);
        if (!j.is_discarded() && j.contains("file")) readings[fs::path(j.at("file").get<std::string>())] = j;
    }
    return readings;
}

// Degrees between two lines, each taken from its first end to its second.
double angleBetweenLines(const json& a, const json& b) {
    const double ux = a[2].get<double>() - a[0].get<double>(), uy = a[3].get<double>() - a[1].get<double>();
    const double vx = b[2].get<double>() - b[0].get<double>(), vy = b[3].get<double>() - b[1].get<double>();
    return std::atan2(std::abs(ux * vy - uy * vx), ux * vx + uy * vy) * 180 / pi;
}

}  // namespace

TEST(DevelopedEnds, PatternsCloseOnTheNeutralCirclesAtAnyAccuracy) {
    if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0) GTEST_SKIP() << "no ezdxf";
    testhost::TempFolder dir("tesmar-developed-ends");
    const std::vector<PatternRun> runs = patternRuns();
    std::vector<std::future<ProcessResult>> going;
    std::vector<ProcessResult> results;
    for (size_t i = 0; i < runs.size(); ++i) {
        std::vector<std::string> args = runs[i].sets;
        args.insert(args.end(), {"--set", "Модель=0", "--set", "Чертеж=0", "--set", "Контур DXF=1",
                                 std::to_string(runs[i].command)});
        going.push_back(std::async(std::launch::async, runLibrary, dir.path / std::to_string(i), args));
        if (going.size() == 3 || i + 1 == runs.size()) {
            for (auto& run : going) results.push_back(run.get());
            going.clear();
        }
    }
    std::vector<fs::path> dxfs;
    for (size_t i = 0; i < runs.size(); ++i) {
        ASSERT_EQ(results[i].status, 0) << runs[i].name << ": " << results[i].err;
        dxfs.push_back(onlyDxf(dir.path / std::to_string(i)));
        ASSERT_FALSE(dxfs.back().empty()) << runs[i].name;
    }
    const auto readings = readCurves(dxfs, dir.path / "dxfs.txt");

    const double turn = coneTurn();
    std::cout << "case | measured with chords | now | exact\n";
    for (size_t i = 0; i < runs.size(); ++i) {
        const PatternRun& run = runs[i];
        SCOPED_TRACE(run.name);
        ASSERT_TRUE(readings.count(dxfs[i])) << dxfs[i];
        const json& read = readings.at(dxfs[i]);
        ASSERT_FALSE(read.contains("error")) << read.dump();
        const auto& curves = read.at("curves");
        if (run.command == 215) {
            // The large end, the small end, then the two seam edges, each from the large end to
            // the small one: they meet at the apex at the whole developed angle.
            ASSERT_EQ(curves.size(), 2u);
            ASSERT_EQ(read.at("lines").size(), 2u);
            const double large = curves[0], small = curves[1];
            const double seam = angleBetweenLines(read.at("lines")[0], read.at("lines")[1]);
            EXPECT_NEAR(large, pi * kLarge, 5e-4 * pi * kLarge);
            EXPECT_NEAR(small, pi * kSmall, 5e-4 * pi * kSmall);
            EXPECT_NEAR(seam, turn, 0.01);
            std::cout << fmt::format("{} large end | {:.3f} | {:.3f} | {:.3f}\n", run.name, run.chords[0], large, pi * kLarge)
                      << fmt::format("{} small end | {:.3f} | {:.3f} | {:.3f}\n", run.name, run.chords[1], small, pi * kSmall)
                      << fmt::format("{} seam edges' angle | {:.3f} | {:.4f} | {:.4f}\n", run.name, run.chords[2], seam, turn);
        } else {
            // The round end in four quarters.
            ASSERT_EQ(curves.size(), 4u);
            double length = 0;
            for (const auto& quarter : curves) length += quarter.get<double>();
            const double exact = pi * roundEnd(run.command);
            EXPECT_NEAR(length, exact, 5e-4 * exact);
            std::cout << fmt::format("{} round end | {:.3f} | {:.3f} | {:.3f}\n", run.name, run.chords[0], length, exact);
        }
    }
}

// The title block weighs the drawn pattern: 221 at its defaults encloses 615,732 mm² (615,175 with
// the chords, "4.8" kg), 1 mm of density 7.81.
TEST(DevelopedEnds, TransitionDrawingWeighsTheExactPattern) {
    testhost::TempFolder dir("tesmar-developed-mass");
    const ProcessResult r = runLibrary(dir.path, {"--set", "Модель=0", "--set", "Контур DXF=0", "221"});
    ASSERT_EQ(r.status, 0) << r.err;
    fs::path drawing;
    for (const auto& entry : fs::directory_iterator(dir.path))
        if (entry.path().extension() == ".zdr") drawing = entry.path();
    ASSERT_FALSE(drawing.empty());
    const json content = json::parse(readFile(drawing));
    EXPECT_EQ(content.at("titleBlock").value("5", ""), "4.81");
}
