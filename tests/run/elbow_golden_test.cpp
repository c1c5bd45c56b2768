// The reducing elbow's conical sector drawing through tesmar-run against its kept picture: the
// panel's default elbow, its first sector (joined to half-sector pos.1 at one end, to the next
// sector at the other), so that a change in the geometry shows as a picture a person can compare.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/temp_folder.h"
#include "support/run_process.h"

namespace {

namespace fs = std::filesystem;

// With TESMAR_UPDATE_GOLDEN=1 the kept picture is rewritten from this build instead.
TEST(ElbowGoldenPicture, TheFirstConicalSectorIsItsKeptPicture) {
    const fs::path kept = fs::path(TESMAR_SOURCE_DIR) / "tests" / "run" / "golden" / "elbow_274_sector1.svg";
    testhost::TempFolder dir("tesmar-elbow-golden");
    const ProcessResult r = runProcess(std::string(TESMAR_BUILD_DIR) + "/tesmar-run",
                                       {"--out", dir.path.string(), "--set", "337=0", "--set", "339=0", "274"});
    ASSERT_EQ(r.status, 0) << r.err;
    const fs::path picture = dir.path / fs::u8path("Сектор 1.zdr.svg");
    ASSERT_TRUE(fs::exists(picture));
    if (std::getenv("TESMAR_UPDATE_GOLDEN") != nullptr) {
        fs::copy_file(picture, kept, fs::copy_options::overwrite_existing);
        return;
    }
    if (readFile(picture) != readFile(kept)) {
        const fs::path fresh = fs::temp_directory_path() / "elbow_274_sector1.new.svg";
        fs::copy_file(picture, fresh, fs::copy_options::overwrite_existing);
        ADD_FAILURE() << "the drawing differs from " << kept << "; this build's picture is " << fresh
                      << " (compare them; rerun with TESMAR_UPDATE_GOLDEN=1 to keep it)";
    }
}

}  // namespace
