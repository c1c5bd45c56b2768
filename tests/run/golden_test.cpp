// The library through tesmar-run against kept files: one saved drawing picture per cylindrical
// type (a change in the geometry shows as a picture a person can compare), and a part saved by
// an earlier build that edit mode must keep reading.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "common/temp_folder.h"
#include "support/run_process.h"

namespace {

namespace fs = std::filesystem;

// Looks only at the folder's own entries, not at subfolders. No match gives an empty path, which
// the callers must check for before using it.
fs::path theOnlyFileEndingIn(const fs::path& folder, const std::string& ending) {
    fs::path found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // The size test has to come first: for a name shorter than the ending the unsigned
        // subtraction would wrap, and compare would throw out_of_range.
        if (name.size() >= ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0) {
            // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
            // value; after a second match the search goes on and the last one found is returned.
            EXPECT_TRUE(found.empty()) << "two files end in " << ending;
            found = entry.path();
        }
    }
    return found;
}

// With TESMAR_UPDATE_GOLDEN=1 the kept pictures are rewritten from this build instead (expectKeptPicture).
TEST(GoldenPictures, EachCylindricalTypeDrawsItsKeptPictureWithThePanelsDefaults) {
    for (const char* command : {"201", "202", "203", "204", "205"}) {
        // Made anew for each command, so that the search below meets one run's picture and not the
        // one before it.
        testhost::TempFolder dir("tesmar-golden");
        const ProcessResult r = runLibrary(dir.path, {command});
        ASSERT_EQ(r.status, 0) << command << ": " << r.err;
        const fs::path picture = theOnlyFileEndingIn(dir.path, ".zdr.svg");
        ASSERT_FALSE(picture.empty()) << command;
        expectKeptPicture(picture, std::string("cylinder_") + command + ".svg", std::string("of ") + command);
    }
}

// The cones likewise; 214 also with one cut, its second half square.
TEST(GoldenPictures, EachConicalTypeDrawsItsKeptPictureWithThePanelsDefaults) {
    const struct {
        const char* command;
        // Tells the runs apart in messages and kept file names: both runs of 214 would otherwise
        // be held against cone_214.svg.
        const char* name;
        std::vector<std::string> entries;
    } runs[] = {{"211", "211", {}}, {"212", "212", {}}, {"213", "213", {}},
                {"214", "214", {}}, {"214", "214_one_cut", {"--set", "347=0", "--set", "354=30"}},
                {"215", "215", {}}, {"216", "216", {}}};
    for (const auto& run : runs) {
        const char* command = run.name;
        testhost::TempFolder dir("tesmar-golden");
        std::vector<std::string> args = run.entries;
        // The command goes after its entries, as in "--set 347=0 --set 354=30 214".
        args.push_back(run.command);
        const ProcessResult r = runLibrary(dir.path, args);
        ASSERT_EQ(r.status, 0) << command << ": " << r.err;
        const fs::path picture = theOnlyFileEndingIn(dir.path, ".zdr.svg");
        ASSERT_FALSE(picture.empty()) << command;
        expectKeptPicture(picture, std::string("cone_") + command + ".svg", std::string("of ") + command);
    }
}

TEST(StoredPart, EditModeShowsTheValuesOfAPartSavedByAnEarlierBuildAndRebuildsItInPlace) {
    testhost::TempFolder dir("tesmar-stored-part");
    const fs::path part = dir.path / "pipe.zpd";
    // The second run writes into the part it opens, so it gets a copy and the kept file stays as
    // it was.
    fs::copy_file(kGolden / "cylinder_201_part.zpd", part);

    const ProcessResult listed = runLibrary(dir.path / "out", {"--open", part.string(), "--edit", "--list-controls", "201"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    for (const char* line : {"326 | real edit | \"Диаметр D, мм\" | \"219\" | shown",
                             "327 | real edit | \"Высота H, мм\" | \"700\" | shown",
                             "330 | text edit | \"Материал\" | \"12Х18Н10Т\" | shown",
                             "334 | real edit | \"Плотность, г/см³\" | \"7.9\" | shown",
                             "335 | real edit | \"Толщина листа s, мм\" | \"2\" | shown",
                             "342 | designation | \"Обозначение\" | \"ТМ.01.001\" | shown"})
        EXPECT_NE(listed.out.find(line), std::string::npos) << line << "\n" << listed.out;

    // Only the height is entered, 700 to 650; the diameter and thickness checked below must
    // therefore come from the stored part.
    const ProcessResult rebuilt = runLibrary(dir.path / "out", {"--open", part.string(), "--edit", "--set", "327=650", "201"});
    ASSERT_EQ(rebuilt.status, 0) << rebuilt.err;
    // Read from the path that was opened, not from the run's out folder, which is what shows the
    // rebuild was in place.
    const nlohmann::json saved = nlohmann::json::parse(readFile(part));
    std::map<std::string, double> numbers;
    for (const auto& entry : saved.at("storage").at("PARAMS"))
        if (entry.contains("double")) numbers[entry.at("key").get<std::string>()] = entry.at("double").get<double>();
    // A key missing from PARAMS reads as 0.0 through operator[], so it fails here too.
    EXPECT_EQ(numbers["D"], 219.0);
    EXPECT_EQ(numbers["H"], 650.0);
    EXPECT_EQ(numbers["s"], 2.0);
    // A rebuild that added a second element beside the old one would give 2.
    EXPECT_EQ(saved.at("macroElements").size(), 1u);
}

}  // namespace
