// The tee drawings through tesmar-run against kept pictures: every component drawing of tees 2
// and 3 with the panels' defaults, one start-up per tee (a change in the geometry shows as a
// picture a person can compare).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/temp_folder.h"
#include "support/run_process.h"

namespace {

namespace fs = std::filesystem;

// With TESMAR_UPDATE_GOLDEN=1 the kept pictures are rewritten from this build instead.
TEST(TeeGoldenPictures, EachComponentDrawingOfTeesTwoAndThreeIsItsKeptPicture) {
    const struct {
        const char* command;
        std::vector<std::pair<std::string, std::string>> pictures;  // saved file -> kept name
    } runs[] = {
        {"252", {{"Патрубок_1.zdr.svg", "tee_252_pipe1.svg"},
                 {"Патрубок_2.zdr.svg", "tee_252_pipe2.svg"},
                 {"Патрубок_3.zdr.svg", "tee_252_pipe3.svg"}}},
        {"253", {{"Патрубок.zdr.svg", "tee_253_branch.svg"}, {"Труба.zdr.svg", "tee_253_pipe.svg"}}},
    };
    for (const auto& run : runs) expectKeptPictures({run.command}, run.pictures);
}

}  // namespace
