// Every file every command saves, against the kept list of them: each command with its panel's
// defaults and once more as a user would run it otherwise (tests/run/golden/all_outputs.cases),
// every drawing and its picture, part, assembly, outline and its picture and DXF, byte for byte.
// The cases are saved by tools/save-outputs.sh, a few at a time, and the files are kept as their
// sizes and SHA-256 (tests/run/golden/all_outputs.manifest): the outputs whole are several
// megabytes, rewritten whenever a drawing changes. Nothing in them is normalised but the two
// folders a part or assembly records, the library's build folder and the folder the parts were
// saved in, written as $BUILD and $OUT (so a Release build saves the same bytes as this one). A
// difference names each file that changed and keeps this build's outputs, to compare with
// another build's saved by the same script.
//
// After a change meant to alter outputs, rewrite the kept list from this build:
//   TESMAR_UPDATE_GOLDEN=1 ctest --test-dir build-test -R AllOutputs
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "common/temp_folder.h"
#include "support/run_process.h"

namespace {

namespace fs = std::filesystem;

// A manifest's "size sha256 case/file" lines: each file's "size sha256" by the file.
std::map<std::string, std::string> manifestEntries(const std::string& text) {
    std::map<std::string, std::string> entries;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const std::size_t afterHash = line.find(' ', line.find(' ') + 1);
        if (afterHash != std::string::npos) entries[line.substr(afterHash + 1)] = line.substr(0, afterHash);
    }
    return entries;
}

TEST(AllOutputs, EveryCaseSavesTheKeptFilesByteForByte) {
    const fs::path kept = kGolden / "all_outputs.manifest";
    testhost::TempFolder dir("tesmar-all-outputs");
    const fs::path outputs = dir.path / "outputs";
    const ProcessResult r = runProcess(
        "/bin/bash", {std::string(TESMAR_SOURCE_DIR) + "/tools/save-outputs.sh", TESMAR_BUILD_DIR, outputs.string(), "4"},
        280);
    ASSERT_FALSE(r.timedOut);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string saved = readFile(outputs / "manifest.txt");
    ASSERT_FALSE(saved.empty());
    if (std::getenv("TESMAR_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(kept, std::ios::binary) << saved;
        return;
    }

    const auto now = manifestEntries(saved), before = manifestEntries(readFile(kept));
    ASSERT_FALSE(before.empty()) << kept << " is missing or empty";
    std::ostringstream changes;
    for (const auto& [file, sizeAndHash] : before) {
        const auto found = now.find(file);
        if (found == now.end())
            changes << "  no longer saved: " << file << '\n';
        else if (found->second != sizeAndHash)
            changes << "  changed: " << file << " (kept " << sizeAndHash << ", now " << found->second << ")\n";
    }
    for (const auto& [file, sizeAndHash] : now)
        if (!before.count(file)) changes << "  saved besides: " << file << '\n';
    if (!changes.str().empty()) {
        const fs::path keptOutputs = fs::temp_directory_path() / "tesmar-all-outputs.new";
        fs::remove_all(keptOutputs);
        fs::copy(outputs, keptOutputs, fs::copy_options::recursive);
        ADD_FAILURE() << "the saved outputs differ from " << kept << ":\n"
                      << changes.str() << "this build's outputs are in " << keptOutputs
                      << " (save another build's with tools/save-outputs.sh BUILD_DIR FOLDER and diff -r the two; "
                         "rerun with TESMAR_UPDATE_GOLDEN=1 to keep these)";
    }
}

}  // namespace
