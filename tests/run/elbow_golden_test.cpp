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
    expectKeptPictures({"--set", "337=0", "--set", "339=0", "274"}, {{"Сектор 1.zdr.svg", "elbow_274_sector1.svg"}});
}

}  // namespace
