// The transitions, the offset pipe, the shaped pipes and the tees through tesmar-run: entries on the
// panel -> a saved part (for the offset and the tees an assembly of their pipes) -> reopened in edit
// mode, the panel shows the same entries. A part kept from an earlier build must keep showing them too.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/temp_folder.h"
#include "support/run_process.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGolden = fs::path(TESMAR_SOURCE_DIR) / "tests" / "run" / "golden";

struct RoundTrip {
    const char* command;
    const char* document;  // where it is built: "part" or "assembly"
    const char* saved;     // the file reopened
    std::vector<std::string> entries;
    std::vector<std::pair<int, std::string>> shown;  // control id and what the reopened panel shows
    const char* kept;      // a part saved by an earlier build with these entries; nullptr: none kept
};

// Every case is valid and differs from a new part in each value it enters (only the model built).
const RoundTrip kTrips[] = {
    {"221", "part", "Переход 1.zpd",
     {"--set", "317=1", "--set", "318=0", "--set", "319=0", "--set", "301=600", "--set", "302=450", "--set", "303=320",
      "--set", "304=380", "--set", "305=40", "--set", "306=25", "--set", "307=24", "--set", "314=2", "--set",
      "321=Переход 1"},
     {{301, "600"}, {302, "450"}, {303, "320"}, {304, "380"}, {305, "40"}, {306, "25"}, {307, "24"}, {314, "2"},
      {321, "Переход 1"}},
     "transition_221_part.zpd"},
    {"223", "part", "Переход 2.zpd",
     {"--set", "317=1", "--set", "318=0", "--set", "319=0", "--set", "301=300", "--set", "302=250", "--set", "303=420",
      "--set", "305=15", "--set", "315=Автоматический", "--set", "321=Переход 2"},
     {{301, "300"}, {302, "250"}, {303, "420"}, {305, "15"}, {315, "Автоматический"}, {321, "Переход 2"}},
     "transition_223_part.zpd"},
    {"231", "part", "Короб.zpd",
     {"--set", "323=0", "--set", "324=0", "--set", "305=500", "--set", "306=300", "--set", "307=700", "--set", "308=3",
      "--set", "309=15", "--set", "310=22.5", "--set", "311=5", "--set", "312=10", "--set", "326=Короб"},
     {{305, "500"}, {306, "300"}, {307, "700"}, {308, "3"}, {309, "15"}, {310, "22.5"}, {311, "5"}, {312, "10"}},
     "shaped_231_part.zpd"},
    {"232", "part", "Многогранник.zpd",
     {"--set", "323=0", "--set", "324=0", "--set", "333=По описанной окружности", "--set", "334=250", "--set",
      "336=650", "--set", "337=2", "--set", "338=30", "--set", "340=5", "--set", "341=8", "--set", "319=2", "--set",
      "326=Многогранник"},
     {{333, "По описанной окружности"}, {334, "250"}, {336, "650"}, {337, "2"}, {338, "30"}, {340, "5"}, {341, "8"},
      {319, "2"}},
     "shaped_232_part.zpd"},
    {"233", "part", "Овал.zpd",
     {"--set", "323=0", "--set", "324=0", "--set", "342=150", "--set", "343=350", "--set", "344=500", "--set",
      "346=15", "--set", "347=10", "--set", "348=16", "--set", "320=Пользовательский", "--set", "321=0.45", "--set",
      "326=Овал"},
     {{342, "150"}, {343, "350"}, {344, "500"}, {346, "15"}, {347, "10"}, {348, "16"}, {320, "Пользовательский"},
      {321, "0.45"}},
     "shaped_233_part.zpd"},
    {"222", "assembly", "Утка 5.zad",
     {"--set", "335=0", "--set", "336=0", "--set", "302=По углу C", "--set", "308=45", "--set", "303=250", "--set",
      "306=1200", "--set", "331=2", "--set", "341=Утка 5", "--set", "301=Патрубок левый", "--set", "312=180", "--set",
      "313=24", "--set", "342=Левый 5", "--set", "301=Патрубок правый", "--set", "323=0", "--set", "344=Правый 5"},
     {{302, "По углу C"}, {308, "45"}, {303, "250"}, {306, "1200"}, {331, "2"}, {341, "Утка 5"}},
     nullptr},
    {"251", "assembly", "Тройник 1.zad",
     {"--set", "335=0", "--set", "336=0", "--set", "302=90", "--set", "303=300", "--set", "304=450", "--set", "305=350",
      "--set", "306=400", "--set", "331=2", "--set", "341=Тройник 1"},
     {{302, "90"}, {303, "300"}, {304, "450"}, {305, "350"}, {306, "400"}, {331, "2"}, {341, "Тройник 1"}},
     nullptr},
    {"252", "assembly", "Тройник 2.zad",
     {"--set", "328=0", "--set", "329=0", "--set", "302=300", "--set", "303=450", "--set", "304=350", "--set", "305=400",
      "--set", "324=2", "--set", "334=Тройник 2"},
     {{302, "300"}, {303, "450"}, {304, "350"}, {305, "400"}, {324, "2"}, {334, "Тройник 2"}},
     nullptr},
    {"253", "assembly", "Тройник 3.zad",
     {"--set", "337=0", "--set", "338=0", "--set", "303=60", "--set", "304=200", "--set", "305=400", "--set", "306=1000",
      "--set", "307=500", "--set", "308=450", "--set", "309=2", "--set", "310=10", "--set", "311=20", "--set",
      "342=Тройник 3"},
     {{303, "60"}, {304, "200"}, {305, "400"}, {306, "1000"}, {307, "500"}, {308, "450"}, {309, "2"}, {310, "10"},
      {311, "20"}, {342, "Тройник 3"}},
     nullptr},
};

void PrintTo(const RoundTrip& trip, std::ostream* out) { *out << trip.command; }

ProcessResult runLibrary(const fs::path& out, std::vector<std::string> args) {
    args.insert(args.begin(), {"--out", out.string()});
    return runProcess(std::string(TESMAR_BUILD_DIR) + "/tesmar-run", args);
}

std::string lineOf(const std::string& listing, int id) {
    const std::string start = "  " + std::to_string(id) + " | ";
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(start, 0) == 0) return line;
    return {};
}

std::string listed(const fs::path& saved, const RoundTrip& trip, const fs::path& out) {
    const ProcessResult r = runLibrary(out, {"--open", saved.string(), "--edit", "--list-controls", trip.command});
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
}

void expectShown(const std::string& listing, const RoundTrip& trip) {
    for (const auto& [id, value] : trip.shown) {
        const std::string line = lineOf(listing, id);
        EXPECT_NE(line.find("| \"" + value + "\" | shown"), std::string::npos)
            << id << " should show " << value << ", got: " << line;
    }
}

class FittingRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(FittingRoundTrip, ASavedFittingReopensShowingItsEntries) {
    const RoundTrip& trip = GetParam();
    testhost::TempFolder dir("tesmar-fitting-trip");
    std::vector<std::string> args = {"--doc", trip.document};
    args.insert(args.end(), trip.entries.begin(), trip.entries.end());
    args.push_back(trip.command);
    const ProcessResult built = runLibrary(dir.path / "built", args);
    ASSERT_EQ(built.status, 0) << built.out << built.err;
    const fs::path saved = dir.path / "built" / fs::u8path(trip.saved);
    ASSERT_TRUE(fs::exists(saved));
    {
        SCOPED_TRACE("saved now");
        const std::string listing = listed(saved, trip, dir.path / "reopened");
        expectShown(listing, trip);
        if (std::string(trip.command) == "222") {
            // Each pipe's texts come from its own part, found by its type.
            EXPECT_NE(lineOf(listing, 342).find("\"Левый 5\""), std::string::npos) << lineOf(listing, 342);
            EXPECT_NE(lineOf(listing, 344).find("\"Правый 5\""), std::string::npos) << lineOf(listing, 344);
            EXPECT_NE(lineOf(listing, 343).find("\"Патрубок переходный\""), std::string::npos);
        }
    }
    if (trip.kept) {
        SCOPED_TRACE("kept");
        const fs::path kept = dir.path / "kept.zpd";
        fs::copy_file(kGolden / trip.kept, kept);
        expectShown(listed(kept, trip, dir.path / "kept-reopened"), trip);
    }
}

INSTANTIATE_TEST_SUITE_P(TransitionsOffsetAndShaped, FittingRoundTrip, ::testing::ValuesIn(kTrips),
                         [](const auto& info) { return std::string("Command") + info.param.command; });

}  // namespace
