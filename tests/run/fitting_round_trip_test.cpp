// The transitions, the offset pipe, the shaped pipes, the tees and the elbows through tesmar-run:
// entries on the panel -> a saved part (for the offset, the tees and the elbows an assembly of their
// pieces) -> reopened in edit mode, the panel shows the same entries. A part kept from an earlier
// build must keep showing them too. An assembly edited and confirmed is rebuilt in place: each piece
// over the file the assembly recorded for it, no dialog but for a piece it had no file for, one
// macro element holding the new values.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/temp_folder.h"
#include "support/run_process.h"

namespace {

namespace fs = std::filesystem;

struct RoundTrip {
    const char* command;
    const char* document;  // where it is built: "part" or "assembly"
    const char* saved;     // the file reopened
    std::vector<std::string> entries;
    std::vector<std::pair<int, std::string>> shown;  // control id and what the reopened panel shows
    const char* kept;      // a part saved by an earlier build with these entries; nullptr: none kept
    // The assembly reopened for editing and confirmed: what is changed (every piece changes with it,
    // the outputs besides the model switched off), the stored key that must then hold `value`, and
    // how many pieces had no recorded file (asked for through the dialog).
    struct Edit {
        std::vector<std::string> entries;
        const char* key = nullptr;
        double value = 0.0;
        int asked = 0;
    } edit{};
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
     nullptr,
     {{"--set", "335=0", "--set", "336=0", "--set", "303=260"}, "D", 260}},
    {"251", "assembly", "Тройник 1.zad",
     {"--set", "335=0", "--set", "336=0", "--set", "302=90", "--set", "303=300", "--set", "304=450", "--set", "305=350",
      "--set", "306=400", "--set", "331=2", "--set", "341=Тройник 1"},
     {{302, "90"}, {303, "300"}, {304, "450"}, {305, "350"}, {306, "400"}, {331, "2"}, {341, "Тройник 1"}},
     nullptr,
     {{"--set", "335=0", "--set", "336=0", "--set", "303=320"}, "D", 320}},
    {"252", "assembly", "Тройник 2.zad",
     {"--set", "328=0", "--set", "329=0", "--set", "302=300", "--set", "303=450", "--set", "304=350", "--set", "305=400",
      "--set", "324=2", "--set", "334=Тройник 2"},
     {{302, "300"}, {303, "450"}, {304, "350"}, {305, "400"}, {324, "2"}, {334, "Тройник 2"}},
     nullptr,
     {{"--set", "328=0", "--set", "329=0", "--set", "302=320"}, "D", 320}},
    {"253", "assembly", "Тройник 3.zad",
     {"--set", "337=0", "--set", "338=0", "--set", "303=60", "--set", "304=200", "--set", "305=400", "--set", "306=1000",
      "--set", "307=500", "--set", "308=450", "--set", "309=2", "--set", "310=10", "--set", "311=20", "--set",
      "342=Тройник 3"},
     {{303, "60"}, {304, "200"}, {305, "400"}, {306, "1000"}, {307, "500"}, {308, "450"}, {309, "2"}, {310, "10"},
      {311, "20"}, {342, "Тройник 3"}},
     nullptr,
     {{"--set", "337=0", "--set", "338=0", "--set", "304=220"}, "d1", 220}},
    // Tee 4 by either method, tee 5 by either method (the branch leaning 45° on a trunk from 500 to 300).
    {"254", "assembly", "Тройник 4.zad",
     {"--set", "333=0", "--set", "334=0", "--set", "303=30", "--set", "306=220", "--set", "307=420", "--set", "308=550",
      "--set", "329=2", "--set", "338=Тройник 4"},
     {{302, "По углу A"}, {303, "30"}, {306, "220"}, {307, "420"}, {308, "550"}, {329, "2"}, {338, "Тройник 4"}},
     nullptr,
     {{"--set", "333=0", "--set", "334=0", "--set", "308=600"}, "L1", 600}},
    {"254", "assembly", "Тройник 4.zad",
     {"--set", "333=0", "--set", "334=0", "--set", "302=По H и L", "--set", "304=300", "--set", "305=400", "--set",
      "306=220", "--set", "307=420", "--set", "329=2", "--set", "338=Тройник 4"},
     {{302, "По H и L"}, {304, "300"}, {305, "400"}, {306, "220"}, {307, "420"}, {329, "2"}, {338, "Тройник 4"}},
     nullptr,
     {{"--set", "333=0", "--set", "334=0", "--set", "304=350"}, "L", 350}},
    {"255", "assembly", "Тройник 5.zad",
     {"--set", "336=0", "--set", "337=0", "--set", "303=45", "--set", "306=500", "--set", "307=300", "--set", "308=200",
      "--set", "309=600", "--set", "310=500", "--set", "332=3", "--set", "341=Тройник 5"},
     {{302, "По углу A"}, {303, "45"}, {306, "500"}, {307, "300"}, {308, "200"}, {309, "600"}, {310, "500"},
      {332, "3"}, {341, "Тройник 5"}},
     nullptr,
     {{"--set", "336=0", "--set", "337=0", "--set", "310=480"}, "Lp", 480}},
    {"255", "assembly", "Тройник 5.zad",
     {"--set", "336=0", "--set", "337=0", "--set", "302=По H и L", "--set", "304=350", "--set", "305=360", "--set",
      "306=500", "--set", "307=300", "--set", "308=200", "--set", "309=600", "--set", "332=3", "--set",
      "341=Тройник 5"},
     {{302, "По H и L"}, {304, "350"}, {305, "360"}, {306, "500"}, {307, "300"}, {308, "200"}, {309, "600"},
      {332, "3"}, {341, "Тройник 5"}},
     nullptr,
     {{"--set", "336=0", "--set", "337=0", "--set", "304=340"}, "L", 340}},
    {"271", "assembly", "Отвод 1.zad",
     {"--set", "338=0", "--set", "339=0", "--set", "307=300", "--set", "308=600", "--set", "309=50", "--set", "310=40",
      "--set", "311=2", "--set", "334=2", "--set", "341=Отвод 1"},
     {{307, "300"}, {308, "600"}, {309, "50"}, {310, "40"}, {311, "2"}, {334, "2"}, {341, "Отвод 1"}},
     nullptr,
     {{"--set", "338=0", "--set", "339=0", "--set", "307=320"}, "D", 320}},
    {"272", "assembly", "Отвод 2.zad",
     {"--set", "338=0", "--set", "339=0", "--set", "367=250", "--set", "368=350", "--set", "369=10", "--set", "370=4",
      "--set", "371=900", "--set", "374=3", "--set", "334=2", "--set", "401=Отвод 2"},
     {{367, "250"}, {368, "350"}, {369, "10"}, {370, "4"}, {371, "900"}, {374, "3"}, {334, "2"}, {401, "Отвод 2"}},
     nullptr,
     {{"--set", "338=0", "--set", "339=0", "--set", "367=260"}, "A", 260}},
    {"273", "assembly", "Отвод 3.zad",
     {"--set", "338=0", "--set", "339=0", "--set", "418=По описанной окружности", "--set", "420=380", "--set",
      "424=900", "--set", "426=8", "--set", "427=3", "--set", "334=2", "--set", "454=Отвод 3"},
     {{418, "По описанной окружности"}, {420, "380"}, {424, "900"}, {426, "8"}, {427, "3"}, {334, "2"},
      {454, "Отвод 3"}},
     nullptr,
     {{"--set", "338=0", "--set", "339=0", "--set", "420=400"}, "Rb", 400}},
    {"274", "assembly", "Отвод 4.zad",
     {"--set", "338=0", "--set", "339=0", "--set", "303=200", "--set", "304=400", "--set", "305=900", "--set", "306=80",
      "--set", "310=60", "--set", "314=3", "--set", "334=2", "--set", "343=Отвод 4"},
     {{303, "200"}, {304, "400"}, {305, "900"}, {306, "80"}, {310, "60"}, {314, "3"}, {334, "2"}, {343, "Отвод 4"}},
     nullptr,
     // A sector more than the assembly has files for: that one is asked for.
     {{"--set", "338=0", "--set", "339=0", "--set", "314=4"}, "CountSectors", 4, 1}},
};

void PrintTo(const RoundTrip& trip, std::ostream* out) { *out << trip.command; }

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

nlohmann::json storedKey(const nlohmann::json& assembly, const std::string& key) {
    for (const auto& entry : assembly["storage"]["PARAMS"])
        if (entry["key"] == key) return entry;
    return nullptr;
}

size_t filesEndingIn(const fs::path& dir, const std::string& extension) {
    size_t count = 0;
    if (fs::exists(dir))
        for (const auto& entry : fs::directory_iterator(dir)) count += entry.path().extension() == extension;
    return count;
}

// Reopened for editing, changed and confirmed: every piece goes over its recorded file (its content
// changes with the entries), only a piece without a recorded file is asked for, and saved beside
// the assembly (an edit writes in its own job, never in --out), and the assembly
// keeps one macro element of the command over all its pieces with the new value stored.
void expectEditedInPlace(const fs::path& saved, const RoundTrip& trip, const fs::path& out) {
    const nlohmann::json before = nlohmann::json::parse(readFile(saved));
    std::map<std::string, std::string> pieces;
    for (const auto& component : before["components"]) {
        const std::string file = component["file"];
        pieces[file] = readFile(fs::u8path(file));
    }
    ASSERT_FALSE(pieces.empty());
    const size_t beside = filesEndingIn(saved.parent_path(), ".zpd");
    std::vector<std::string> args = {"--open", saved.string(), "--edit"};
    args.insert(args.end(), trip.edit.entries.begin(), trip.edit.entries.end());
    args.push_back(trip.command);
    const ProcessResult r = runLibrary(out, args);
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(filesEndingIn(saved.parent_path(), ".zpd"), beside + static_cast<size_t>(trip.edit.asked)) << r.out;
    EXPECT_EQ(filesEndingIn(out, ".zpd"), 0u) << r.out;
    EXPECT_EQ(filesEndingIn(out, ".zad"), 0u) << r.out;
    for (const auto& [file, content] : pieces) EXPECT_NE(readFile(fs::u8path(file)), content) << file << " not rebuilt";

    const nlohmann::json after = nlohmann::json::parse(readFile(saved));
    ASSERT_EQ(after["macroElements"].size(), 1u);
    const auto& macro = after["macroElements"][0];
    EXPECT_EQ(macro["binding"]["commandId"], std::stoi(trip.command));
    EXPECT_EQ(after["components"].size(), before["components"].size() + trip.edit.asked);
    EXPECT_EQ(macro["objects"].size(), after["components"].size());
    const nlohmann::json stored = storedKey(after, trip.edit.key);
    ASSERT_FALSE(stored.is_null()) << trip.edit.key;
    const double value = stored.contains("double") ? stored["double"].get<double>() : stored["int32"].get<double>();
    EXPECT_NEAR(value, trip.edit.value, 1e-9) << trip.edit.key;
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
    if (!trip.edit.entries.empty()) {
        SCOPED_TRACE("edited");
        expectEditedInPlace(saved, trip, dir.path / "edited");
    }
}

// The command, and the row's place when the command has more than one row (a method each).
std::string tripName(const ::testing::TestParamInfo<RoundTrip>& info) {
    std::string name = std::string("Command") + info.param.command;
    size_t rows = 0;
    for (const RoundTrip& trip : kTrips) rows += std::string(trip.command) == info.param.command;
    if (rows > 1) name += "Row" + std::to_string(info.index);
    return name;
}

INSTANTIATE_TEST_SUITE_P(TransitionsOffsetAndShaped, FittingRoundTrip, ::testing::ValuesIn(kTrips), tripName);

}  // namespace

namespace {

// The hand-worked tee 5 (branch leaning 30°): every value of its joint comes out, but the branch's end
// would run into the trunk (its rim 87.6 mm inside), so the panel keeps OK disabled and names the least
// branch length that draws the end clear; nothing is built.
TEST(TeeFiveOnThePanel, ABranchWhoseEndRunsIntoTheTrunkIsRefused) {
    testhost::TempFolder dir("tesmar-tee5-refused");
    const ProcessResult r =
        runLibrary(dir.path / "out", {"--doc", "assembly", "--set", "303=30", "--set", "306=500", "--set", "307=400",
                                      "--set", "308=300", "--set", "309=600", "--set", "310=500", "--set", "332=2", "255"});
    EXPECT_EQ(r.status, 3) << r.out << r.err;
    EXPECT_NE(r.err.find("Торец патрубка заходит в трубу: длина патрубка Lp должна быть больше 653.04."),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(dir.path / "out"));
}

}  // namespace
