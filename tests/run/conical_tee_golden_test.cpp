// The conical tee drawings through tesmar-run against kept pictures: tee 4's two pipes and tee
// 5's trunk and branch with the panels' defaults, one start-up per tee (a change in the geometry or in the
// development's mark-up shows as a picture a person can compare).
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
TEST(ConicalTeeGoldenPictures, TeeFoursPipesAndTeeFivesTrunkAndBranchAreTheirKeptPictures) {
    const struct {
        std::vector<std::string> args;
        std::vector<std::pair<std::string, std::string>> pictures;  // saved file -> kept name
    } runs[] = {
        // The right pipe's seam on the junction at 270°, the left one's at the panel's 0°.
        {{"--set", "301=Патрубок правый", "--set", "321=270", "254"},
         {{"Патрубок левый.zdr.svg", "tee_254_left.svg"}, {"Патрубок правый.zdr.svg", "tee_254_right.svg"}}},
        {{"255"}, {{"Ствол.zdr.svg", "tee_255_trunk.svg"}, {"Ответвление.zdr.svg", "tee_255_branch.svg"}}},
    };
    for (const auto& run : runs) expectKeptPictures(run.args, run.pictures);
}

}  // namespace
