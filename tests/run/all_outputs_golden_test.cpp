// Every file every command saves, against the kept list of them: each command with its panel's
// defaults, once more as a user would run it otherwise, each type of a panel's type strip reached
// from another, and each multi-part kind with one or two of its outputs ticked
// (tests/run/golden/all_outputs.cases): every drawing and its picture, part, assembly, outline and
// its picture and DXF, byte for byte. The cases are saved by tools/save-outputs.sh, a few at a
// time, a family of commands per test, and the files are kept as their sizes and SHA-256
// (tests/run/golden/all_outputs.manifest): the outputs whole are several megabytes, rewritten
// whenever a drawing changes. Nothing in them is normalised but the two folders a part or assembly
// records, the library's build folder and the folder the parts were saved in, written as $BUILD and
// $OUT (so a Release build saves the same bytes as this one). A difference names each file that
// changed and keeps this build's outputs, to compare with another build's saved by the same script.
//
// Besides the kept bytes, the cases answer for one another: a type reached on the strip saves what
// that type saves started directly, and fewer outputs ticked save just those outputs' files of the
// run with all ticked, the same bytes but for the fitting's record of what its run wrote, which
// lists just those files.
//
// After a change meant to alter outputs, rewrite the kept list from this build:
//   TESMAR_UPDATE_GOLDEN=1 ctest --test-dir build-test -R AllOutputs
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "common/temp_folder.h"
#include "support/run_process.h"

namespace {

namespace fs = std::filesystem;

// A family of commands whose cases one test saves.
struct OutputFamily {
    const char* name;
    int first, last;
};
void PrintTo(const OutputFamily& family, std::ostream* os) { *os << family.name; }

// Each saved by a test of its own, small enough to stay far from the test's time on two busy cores.
const OutputFamily kOutputFamilies[] = {
    {"Cylindrical", 201, 205}, {"Conical", 211, 216}, {"Transitional", 221, 223},
    {"Shaped", 231, 233},      {"Tees1And2", 251, 252}, {"Tees3To5", 253, 255},
    {"Elbows1And2", 271, 272}, {"Elbows3And4", 273, 274},
};

// A manifest's "size sha256 case/file" lines: each file's "size sha256" by the file.
using Manifest = std::map<std::string, std::string>;
Manifest manifestEntries(const std::string& text) {
    Manifest entries;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const std::size_t afterHash = line.find(' ', line.find(' ') + 1);
        if (afterHash != std::string::npos) entries[line.substr(afterHash + 1)] = line.substr(0, afterHash);
    }
    return entries;
}

// Each kept case's command, by the case's name.
std::map<std::string, int> caseCommands() {
    std::map<std::string, int> commands;
    std::istringstream in(readFile(kGolden / "all_outputs.cases"));
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        commands[line.substr(0, tab)] = std::atoi(line.c_str() + tab + 1);
    }
    return commands;
}

std::string caseOf(const std::string& file) { return file.substr(0, file.find('/')); }

// The kept list with one family's lines put in from this build: the families are saved by tests
// running side by side, so each rewrites the one file under a lock, keeping the others' lines.
void keepFamily(const fs::path& kept, const OutputFamily& family, const std::string& saved) {
    const int lock = ::open((fs::temp_directory_path() / "tesmar-all-outputs.lock").c_str(), O_CREAT | O_RDWR, 0644);
    ASSERT_GE(lock, 0);
    ::flock(lock, LOCK_EX);
    const auto commands = caseCommands();
    std::map<std::string, std::string> lines;  // by the file, as the script sorts them: byte order
    auto add = [&](const std::string& text, bool ours) {
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            const std::size_t afterHash = line.find(' ', line.find(' ') + 1);
            if (afterHash == std::string::npos) continue;
            const std::string file = line.substr(afterHash + 1);
            const auto command = commands.find(caseOf(file));
            const bool inFamily =
                command != commands.end() && command->second >= family.first && command->second <= family.last;
            if (inFamily == ours) lines[file] = line;
        }
    };
    add(readFile(kept), false);
    add(saved, true);
    {
        std::ofstream out(kept, std::ios::binary);
        for (const auto& [file, line] : lines) out << line << '\n';
    }
    ::flock(lock, LOCK_UN);
    ::close(lock);
}

// The outputs a file belongs to, by its ending: a drawing and its picture, a part or an assembly,
// an outline, its picture and its DXF.
char outputOf(const std::string& file) {
    if (file.ends_with(".zdr") || file.ends_with(".zdr.svg")) return 'd';
    if (file.ends_with(".zpd") || file.ends_with(".zad")) return 'm';
    return 'o';
}

// The files a case saved, by their names in its folder.
Manifest filesOf(const Manifest& all, const std::string& name) {
    Manifest files;
    for (const auto& [file, sizeAndHash] : all)
        if (caseOf(file) == name) files[file.substr(name.size() + 1)] = sizeAndHash;
    return files;
}

// A fitting's part or assembly as saved with fewer outputs ticked: the same document, whose record
// of what its run wrote lists just the files that run saved (`files`).
bool sameButForTheRecord(const fs::path& fewer, const fs::path& all, const Manifest& files) {
    nlohmann::json a = nlohmann::json::parse(readFile(fewer), nullptr, false);
    nlohmann::json b = nlohmann::json::parse(readFile(all), nullptr, false);
    if (!a.is_object() || !b.is_object() || !a.contains("macroElements") || !b.contains("macroElements")) return false;
    for (nlohmann::json& macro : b["macroElements"]) {
        if (!macro.contains("outputs")) continue;
        nlohmann::json kept = nlohmann::json::array();
        for (const nlohmann::json& output : macro["outputs"])
            if (files.count(output.value("file", ""))) kept.push_back(output);
        macro["outputs"] = kept;
    }
    return a == b;
}

// What the cases answer for one another: "X-from-Y" (a type X pressed on the strip of a panel
// started as Y) saves what "X-defaults" saves; "X-from-Y-REST" what "X-REST" saves; "X-ticked-..."
// (the outputs named ticked, the others not) the files of those outputs that "X-defaults" saves,
// the fitting's document recording just those (`folder` holds each case's files).
void expectCasesAgree(const Manifest& saved, const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& [file, sizeAndHash] : saved) names.insert(caseOf(file));
    static const std::regex fromCase(R"((\d+)-from-\d+(-(.+))?)"), tickedCase(R"((\d+)-ticked-(.+))");
    for (const std::string& name : names) {
        std::smatch m;
        Manifest expected;
        std::string against;
        if (std::regex_match(name, m, fromCase)) {
            against = m[1].str() + "-" + (m[3].matched ? m[3].str() : std::string("defaults"));
            expected = filesOf(saved, against);
        } else if (std::regex_match(name, m, tickedCase)) {
            against = m[1].str() + "-defaults";
            const std::string outputs = m[2].str();
            std::string letters;
            for (const char* output : {"model", "drawing", "outline"})
                if (outputs.find(output) != std::string::npos) letters += output[0];
            for (const auto& [file, sizeAndHash] : filesOf(saved, against))
                if (letters.find(outputOf(file)) != std::string::npos) expected[file] = sizeAndHash;
        } else {
            continue;
        }
        SCOPED_TRACE(name + " against " + against);
        ASSERT_TRUE(names.count(against)) << against << " is not among the cases saved";
        Manifest files = filesOf(saved, name);
        for (auto& [file, sizeAndHash] : files)
            if (outputOf(file) == 'm' && expected.count(file) && expected[file] != sizeAndHash &&
                sameButForTheRecord(folder / name / file, folder / against / file, files))
                sizeAndHash = expected[file];
        EXPECT_EQ(files, expected);
    }
}

class AllOutputs : public ::testing::TestWithParam<OutputFamily> {};

TEST_P(AllOutputs, EveryCaseSavesTheKeptFilesByteForByte) {
    const OutputFamily& family = GetParam();
    const fs::path kept = kGolden / "all_outputs.manifest";
    testhost::TempFolder dir("tesmar-all-outputs");
    const fs::path outputs = dir.path / "outputs";
    const ProcessResult r = runProcess("/bin/bash",
                                       {std::string(TESMAR_SOURCE_DIR) + "/tools/save-outputs.sh", TESMAR_BUILD_DIR,
                                        outputs.string(), "4", std::to_string(family.first) + "-" + std::to_string(family.last)},
                                       280);
    ASSERT_FALSE(r.timedOut);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string saved = readFile(outputs / "manifest.txt");
    ASSERT_FALSE(saved.empty());
    const Manifest now = manifestEntries(saved);
    expectCasesAgree(now, outputs);
    if (std::getenv("TESMAR_UPDATE_GOLDEN") != nullptr) {
        keepFamily(kept, family, saved);
        return;
    }

    const auto commands = caseCommands();
    Manifest before;
    for (const auto& [file, sizeAndHash] : manifestEntries(readFile(kept))) {
        const auto command = commands.find(caseOf(file));
        if (command == commands.end() || (command->second >= family.first && command->second <= family.last))
            before[file] = sizeAndHash;
    }
    ASSERT_FALSE(before.empty()) << kept << " is missing or keeps nothing of the family";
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
        const fs::path keptOutputs = fs::temp_directory_path() / (std::string("tesmar-all-outputs.") + family.name);
        fs::remove_all(keptOutputs);
        fs::copy(outputs, keptOutputs, fs::copy_options::recursive);
        ADD_FAILURE() << "the saved outputs differ from " << kept << ":\n"
                      << changes.str() << "this build's outputs are in " << keptOutputs
                      << " (save another build's with tools/save-outputs.sh BUILD_DIR FOLDER and diff -r the two; "
                         "rerun with TESMAR_UPDATE_GOLDEN=1 to keep these)";
    }
}

INSTANTIATE_TEST_SUITE_P(Kept, AllOutputs, ::testing::ValuesIn(kOutputFamilies),
                         [](const ::testing::TestParamInfo<OutputFamily>& info) { return std::string(info.param.name); });

}  // namespace
