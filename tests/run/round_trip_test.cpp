// Each cylindrical type through tesmar-run: entries on the panel -> a saved part -> the part reopened
// in edit mode shows the same entries. A part kept from an earlier build per type must keep showing
// them too, so a change of the stored keys cannot strand the parts fabricators already have.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/temp_folder.h"
#include "support/run_process.h"

namespace {

namespace fs = std::filesystem;

struct CylinderTrip {
    const char* command;
    std::vector<std::string> entries;  // tesmar-run arguments: what the fabricator entered
    // control id and the value the reopened panel must show, as the control list prints it
    std::vector<std::pair<int, std::string>> shown;
};

// Every case is valid and differs from a new pipe in each value it enters. The kept parts were
// saved with these entries, the drawing and outline unticked (201's by an earlier build).
const CylinderTrip kCylinderTrips[] = {
    {"201",
     {"--set", "326=219", "--set", "327=700", "--material", "12Х18Н10Т", "--press", "331", "--set", "335=2", "--set",
      "342=ТМ.01.001"},
     {{326, "219"}, {327, "700"}, {330, "12Х18Н10Т"}, {334, "7.9"}, {335, "2"}, {342, "ТМ.01.001"}}},
    {"202",
     {"--set", "345=По высоте h и углу A", "--set", "346=45", "--set", "347=300", "--set", "349=250", "--set",
      "350=0", "--set", "358=20", "--set", "335=2", "--set", "342=ТМ.02.001", "--set", "343=Патрубок скошенный"},
     {{345, "По высоте h и углу A"},
      {346, "45"},
      {347, "300"},
      {349, "250"},
      {350, "0"},
      {358, "20"},
      {335, "2"},
      {342, "ТМ.02.001"},
      {343, "Патрубок скошенный"}}},
    {"203",
     {"--set", "361=20", "--set", "362=25", "--set", "363=350", "--set", "364=700", "--set", "366=180", "--set",
      "367=0", "--set", "368=16", "--set", "330=Ст3", "--set", "334=7.85", "--set", "335=1.5"},
     {{361, "20"}, {362, "25"}, {363, "350"}, {364, "700"}, {366, "180"}, {367, "0"}, {368, "16"}, {330, "Ст3"},
      {334, "7.85"}, {335, "1.5"}}},
    {"204",
     {"--set", "372=По углу C1 и высоте H2", "--set", "373=20", "--set", "378=300", "--set", "375=350", "--set",
      "376=600", "--set", "379=90", "--set", "380=32", "--set", "336=Пользовательский", "--set", "337=0.42"},
     {{372, "По углу C1 и высоте H2"},
      {373, "20"},
      {378, "300"},
      {375, "350"},
      {376, "600"},
      {379, "90"},
      {380, "32"},
      {336, "Пользовательский"},
      {337, "0.42"}}},
    {"205",
     {"--set", "381=По смещению X", "--set", "386=120", "--set", "382=20", "--set", "383=10", "--set", "384=300",
      "--set", "385=500", "--set", "388=180", "--set", "389=16", "--set", "336=Автоматический"},
     {{381, "По смещению X"},
      {386, "120"},
      {382, "20"},
      {383, "10"},
      {384, "300"},
      {385, "500"},
      {388, "180"},
      {389, "16"},
      {336, "Автоматический"}}},
};

void PrintTo(const CylinderTrip& trip, std::ostream* out) { *out << trip.command; }

fs::path onlyPart(const fs::path& folder) {
    fs::path found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".zpd") {
            EXPECT_TRUE(found.empty()) << "two parts saved";
            found = entry.path();
        }
    return found;
}

// Reopens a part in edit mode and checks what the panel shows.
void expectShown(const fs::path& part, const CylinderTrip& trip, const fs::path& out) {
    const ProcessResult listed = runLibrary(out, {"--open", part.string(), "--edit", "--list-controls", trip.command});
    ASSERT_EQ(listed.status, 0) << listed.err;
    for (const auto& [id, value] : trip.shown) {
        const std::string line = lineOf(listed.out, id);
        EXPECT_NE(line.find("| \"" + value + "\" | shown"), std::string::npos)
            << id << " should show " << value << ", got: " << line;
    }
}

class CylinderRoundTrip : public ::testing::TestWithParam<CylinderTrip> {};

TEST_P(CylinderRoundTrip, ASavedPartReopensShowingItsEntries) {
    const CylinderTrip& trip = GetParam();
    testhost::TempFolder dir("tesmar-round-trip");

    // Only the part: the drawing and the outline add nothing to what is stored.
    std::vector<std::string> args = {"--doc", "part", "--set", "339=0", "--set", "341=0"};
    args.insert(args.end(), trip.entries.begin(), trip.entries.end());
    args.push_back(trip.command);
    const ProcessResult built = runLibrary(dir.path / "built", args);
    ASSERT_EQ(built.status, 0) << built.out << built.err;
    const fs::path part = onlyPart(dir.path / "built");
    ASSERT_FALSE(part.empty());
    {
        SCOPED_TRACE("saved now");
        expectShown(part, trip, dir.path / "reopened");
    }
    {
        SCOPED_TRACE("kept");
        const fs::path kept = dir.path / "kept.zpd";
        fs::copy_file(kGolden / (std::string("cylinder_") + trip.command + "_part.zpd"), kept);
        expectShown(kept, trip, dir.path / "kept-reopened");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryType, CylinderRoundTrip, ::testing::ValuesIn(kCylinderTrips),
                         [](const auto& info) { return std::string("Command") + info.param.command; });

}  // namespace
