// A type chosen on a panel's type strip is the type built: started in a part, the switched command
// saves the part the shown type saves when started directly, and an edit switched to another type
// rebuilds the element as that type, bound to its command, in the edited file. (In a drawing every
// switch of every strip is among the kept outputs, tests/run/golden/all_outputs.cases.)
#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/temp_folder.h"
#include "support/run_process.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

const std::vector<std::string> kModelOnly = {"--set", "Чертеж=0", "--set", "Контур DXF=0"};

struct Switch {
    int started;
    const char* icon;  // the shown type's button on the strip
    int shown;
};

// The part a folder holds: the one .zpd saved there.
json savedPart(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".zpd") return json::parse(readFile(entry.path()));
    ADD_FAILURE() << "no part saved in " << folder;
    return json::object();
}

// The command the part's macro element is bound to.
int boundCommand(const json& part) {
    for (const json& macro : part.value("macroElements", json::array()))
        if (macro.contains("binding")) return macro["binding"].value("commandId", 0);
    return 0;
}

// Runs every argument list at once (a few processes side by side), in order.
std::vector<ProcessResult> runAllOf(const fs::path& base, const std::vector<std::vector<std::string>>& runs) {
    std::vector<std::future<ProcessResult>> going;
    for (std::size_t i = 0; i < runs.size(); ++i)
        going.push_back(std::async(std::launch::async, [&, i] { return runLibrary(base / std::to_string(i), runs[i]); }));
    std::vector<ProcessResult> results;
    for (auto& g : going) results.push_back(g.get());
    return results;
}

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(TypeSwitch, StartedInAPartTheShownTypeSavesWhatItSavesStartedDirectly) {
    const Switch switches[] = {{211, "305", 214}, {201, "325", 205}, {233, "302", 231}};
    testhost::TempFolder dir("tesmar-type-switch");
    std::vector<std::vector<std::string>> runs;
    for (const Switch& s : switches) {
        runs.push_back(with(with({"--doc", "part"}, kModelOnly), {"--press", s.icon, std::to_string(s.started)}));
        runs.push_back(with(with({"--doc", "part"}, kModelOnly), {std::to_string(s.shown)}));
    }
    const auto results = runAllOf(dir.path, runs);
    for (std::size_t i = 0; i < std::size(switches); ++i) {
        const Switch& s = switches[i];
        SCOPED_TRACE(std::to_string(s.started) + " switched to " + std::to_string(s.shown));
        const ProcessResult &switched = results[2 * i], &direct = results[2 * i + 1];
        ASSERT_EQ(switched.status, 0) << switched.out << switched.err;
        ASSERT_EQ(direct.status, 0) << direct.out << direct.err;
        // The same file names, and each file the same bytes.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path / std::to_string(2 * i + 1))) {
            const std::string name = entry.path().filename().string();
            names.push_back(name);
            EXPECT_EQ(readFile(dir.path / std::to_string(2 * i) / name), readFile(entry.path())) << name;
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path / std::to_string(2 * i)), fs::directory_iterator()),
                  static_cast<long>(names.size()));
        EXPECT_EQ(boundCommand(savedPart(dir.path / std::to_string(2 * i))), s.shown);
    }
}

TEST(TypeSwitch, AnEditSwitchedToAnotherTypeRebuildsTheElementAsThatType) {
    const Switch switches[] = {{201, "322", 202}, {212, "305", 214}, {231, "303", 232}};
    testhost::TempFolder dir("tesmar-type-switch-edit");
    std::vector<std::vector<std::string>> runs;
    for (const Switch& s : switches) {
        runs.push_back(with(with({"--doc", "part"}, kModelOnly), {std::to_string(s.started)}));
        runs.push_back(with(with({"--doc", "part"}, kModelOnly), {std::to_string(s.shown)}));
    }
    const auto saved = runAllOf(dir.path / "saved", runs);
    std::vector<std::vector<std::string>> edits;
    std::vector<fs::path> edited;
    for (std::size_t i = 0; i < std::size(switches); ++i) {
        ASSERT_EQ(saved[2 * i].status, 0) << saved[2 * i].err;
        ASSERT_EQ(saved[2 * i + 1].status, 0) << saved[2 * i + 1].err;
        for (const auto& entry : fs::directory_iterator(dir.path / "saved" / std::to_string(2 * i)))
            if (entry.path().extension() == ".zpd") edited.push_back(entry.path());
        ASSERT_EQ(edited.size(), i + 1);
        edits.push_back(with({"--open", edited.back().string(), "--edit"}, with(kModelOnly, {"--press", switches[i].icon})));
    }
    const auto results = runAllOf(dir.path / "edits", edits);
    for (std::size_t i = 0; i < std::size(switches); ++i) {
        const Switch& s = switches[i];
        SCOPED_TRACE(std::to_string(s.started) + " edited as " + std::to_string(s.shown));
        ASSERT_EQ(results[i].status, 0) << results[i].out << results[i].err;
        // Saved in place: the edit writes over the file it opened, and nothing besides.
        EXPECT_FALSE(fs::exists(dir.path / "edits" / std::to_string(i)));
        const json part = json::parse(readFile(edited[i]));
        const json direct = savedPart(dir.path / "saved" / std::to_string(2 * i + 1));
        EXPECT_EQ(boundCommand(part), s.shown);
        EXPECT_EQ(part["storage"], direct["storage"]);
        EXPECT_EQ(part["variables"], direct["variables"]);
    }
}

}  // namespace
