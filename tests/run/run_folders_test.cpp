// What a run writes and where, seen from the folders a shop keeps its jobs in: every file under a
// scratch root (the runner's working folder, its output folder, a job and a copy of it) before and
// after each run, byte for byte, held against the files the run reports. A run replaces a file
// that stood before it only as the file's owner allows, an edit writes only in its own job, and a
// run that cannot write everything it was asked for keeps nothing and says which output and why.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "common/temp_folder.h"
#include "support/folder_oracle.h"
#include "support/run_process.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

const std::string kRunner = std::string(TESMAR_BUILD_DIR) + "/tesmar-run";

// No drawing, no outline: the model alone, so that a case costs one model's build.
const std::vector<std::string> kModelOnly = {"--set", "Чертеж=0", "--set", "Контур DXF=0"};

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// A scratch root the runs start in; the oracle watches all of it, so a file written beside the
// job, above it or in the runner's own ./out is seen.
class RunFolders : public ::testing::Test {
protected:
    testhost::TempFolder root{"tesmar-folders"};
    fs::path report() const { return root.path / "report.json"; }

    // tesmar-run started in the root, its report beside; with `quiet`, no report is asked for.
    ProcessResult run(std::vector<std::string> args) {
        args.insert(args.begin(), {"-C", root.path.string(), kRunner, "--report", report().string()});
        return runProcess("/usr/bin/env", args, 240);
    }
    FolderState state() {
        FolderState s = folderState({root.path});
        s.erase(report());
        return s;
    }
    // Runs and holds what changed against the report: only the files it lists, all of them under
    // `allowed` (relative to the root). Answers what changed.
    std::vector<fs::path> runWatched(const std::vector<std::string>& args, int status,
                                     const std::vector<std::string>& allowed) {
        const FolderState before = state();
        const ProcessResult r = run(args);
        last = r;
        EXPECT_EQ(r.status, status) << r.out << r.err;
        const FolderState after = state();
        std::vector<fs::path> folders;
        for (const std::string& a : allowed) folders.push_back(root.path / a);
        EXPECT_EQ(unreportedChanges(before, after, report(), folders), "") << r.out << r.err;
        return changedFiles(before, after);
    }
    std::vector<std::string> reported() {
        std::ifstream in(report());
        const json r = json::parse(in, nullptr, false);
        std::vector<std::string> files;
        if (r.is_object())
            for (const auto& f : r.value("files", json::array())) files.push_back(f.get<std::string>());
        return files;
    }
    ProcessResult last;
};

// Every name under the folder that starts so (a run's temporaries, ".tesmar-"; the host's folders,
// "tesmar-host-").
std::vector<fs::path> namedFrom(const fs::path& folder, const std::string& start) {
    std::vector<fs::path> found;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->path().filename().string().starts_with(start)) found.push_back(it->path());
    return found;
}

bool allUnder(const std::vector<fs::path>& files, const fs::path& folder) {
    return std::all_of(files.begin(), files.end(), [&](const fs::path& f) { return f.parent_path() == folder; });
}

// A file that stands where a run saves, as its owner allows: an edit replaces its own outputs in
// its job without being told; this fitting's earlier output elsewhere only with --replace; another
// fitting's file, or one that is no saved document, never, even with --replace. Each case runs in a
// copy of a job made once (the shop's own changes made by hand or by a run), without --replace and,
// where that is refused, again with it; the oracle holds every file under the root to the report.
TEST_F(RunFolders, AFileInTheWayIsReplacedOnlyAsItsOwnerAllows) {
    const std::string pipe = "Патрубок цилиндрический.zpd";
    ASSERT_EQ(run(with({"--doc", "part", "--out", (root.path / "jobs/pipe").string(), "201"}, {"--set", "Контур DXF=1"})).status, 0);
    ASSERT_EQ(run({"--doc", "assembly", "--out", (root.path / "jobs/tee").string(), "--set", "Контур DXF=0", "251"}).status, 0);
    ASSERT_EQ(run(with({"--doc", "assembly", "--out", (root.path / "jobs/offset").string(), "222"}, kModelOnly)).status, 0);

    enum class Change { None, NotesAsAPart, AFittingOfItsOwnInAPart, EditedWithDrawingsElsewhere };
    struct Case {
        const char* what;
        const char* job;  // copied into the case's folder
        Change change;
        std::vector<std::string> args;  // paths relative to the case's folder, marked by a leading '@'
        int untold, told;               // the status without --replace, and with it (-1: not tried)
        std::vector<std::pair<std::string, std::string>> refused;  // file → its owner, as the report says
        std::size_t replaced = 0;  // files the run replaces once allowed
        std::string wayOut = "";   // what each refused file's line says to do
    };
    const Case cases[] = {
        {"an edit of a part in place: its drawing, fragment, outline and pictures", "pipe", Change::None,
         {"--open", "@" + pipe, "--edit", "--set", "326=500"}, 0, -1, {}, 6},
        {"an edit of an assembly in place: its parts, drawings and pictures", "tee", Change::None,
         {"--open", "@Тройник.zad", "--edit", "--set", "303=350"}, 0, -1, {}, 10},
        {"an edit's drawings again in a folder outside its job", "pipe", Change::EditedWithDrawingsElsewhere,
         {"--open", "@" + pipe, "--edit", "--out", "@drawings", "--set", "326=600"}, 5, 0,
         {{"drawings/Патрубок цилиндрический.zdr", "own"}}, 6},
        {"the same fitting run afresh into its folder", "pipe", Change::None,
         {"--doc", "part", "--out", "@", "--set", "Контур DXF=1", "--set", "326=500", "201"}, 5, 0, {{pipe, "own"}}, 6},
        {"a second fitting of the same name built into the part: the first one's files", "pipe", Change::None,
         {"--open", "@" + pipe, "--out", "@", "--set", "326=300", "201"}, 5, 5,
         {{"Патрубок цилиндрический.zdr", "another"}, {"Патрубок цилиндрический.dxf", "another"}}, 0,
         "give this fitting another name or designation"},
        {"a tee after the offset pipe", "offset", Change::None, with({"--out", "@", "251"}, kModelOnly), 5, 5,
         {{"Патрубок левый.zpd", "another"}, {"Патрубок правый.zpd", "another"}}},
        {"a tee of another type over a tee", "tee", Change::None, with({"--out", "@", "252"}, kModelOnly), 5, 5,
         {{"Тройник.zad", "another"}}},
        {"the shop's notes under a part's name", "tee", Change::NotesAsAPart,
         with({"--open", "@Тройник.zad", "--edit", "--set", "303=350"}, kModelOnly), 5, 5,
         {{"Патрубок левый.zpd", "no-document"}}},
        {"a part carrying a fitting of the user's own", "tee", Change::AFittingOfItsOwnInAPart,
         with({"--open", "@Тройник.zad", "--edit", "--set", "303=350"}, kModelOnly), 5, 5,
         {{"Патрубок левый.zpd", "another"}}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = "cases/" + std::to_string(n++);
        const fs::path here = root.path / folder;
        fs::create_directories(here.parent_path());
        fs::copy(root.path / "jobs" / c.job, here);
        auto placed = [&](std::vector<std::string> args) {
            for (std::string& a : args)
                if (a.starts_with("@")) a = (here / a.substr(1)).lexically_normal().string();
            return args;
        };
        if (c.change == Change::NotesAsAPart) std::ofstream(here / "Патрубок левый.zpd") << "weld seams on the outside\n";
        if (c.change == Change::AFittingOfItsOwnInAPart) {
            ASSERT_EQ(run(placed(with({"--open", "@Патрубок левый.zpd", "--set", "343=Свой", "201"}, kModelOnly))).status, 0);
        }
        if (c.change == Change::EditedWithDrawingsElsewhere) {
            ASSERT_EQ(run(placed({"--open", "@" + pipe, "--edit", "--out", "@drawings", "--set", "326=500"})).status, 0);
        }
        for (const bool told : {false, true}) {
            const int status = told ? c.told : c.untold;
            if (status < 0) continue;
            SCOPED_TRACE(told ? "with --replace" : "without --replace");
            std::vector<std::string> args = placed(c.args);
            if (told) args.push_back("--replace");
            const auto changed = runWatched(args, status, {folder});
            if (status == 0) {
                EXPECT_GE(changed.size(), c.replaced);
                continue;
            }
            EXPECT_TRUE(changed.empty());
            const json said = json::parse(readFile(report()), nullptr, false);
            std::map<std::string, std::string> owners;
            for (const json& file : said.value("notReplaced", json::array()))
                owners[file.value("path", "")] = file.value("owner", "");
            for (const auto& [file, owner] : c.refused) {
                const std::string path = (here / file).string();
                EXPECT_EQ(owners[path], owner) << path;
                // Named on stderr with what it is, and what to do.
                const std::size_t at = last.err.find("not saved: " + path + ": ");
                ASSERT_NE(at, std::string::npos) << last.err;
                const std::string line = last.err.substr(at, last.err.find('\n', at) - at);
                const char* told = owner == "no-document" ? "not a saved part: a run never replaces"
                                   : owner == "another"   ? "another fitting's file, even with --replace; "
                                                          : ": a run replaces it only when told to (--replace)";
                EXPECT_NE(line.find(told), std::string::npos) << line;
                EXPECT_NE(line.find(c.wayOut), std::string::npos) << line;
            }
            // Another fitting's files and the files held back with them are told apart.
            EXPECT_NE(last.err.find(told ? "held back with the files refused above" : "--replace"), std::string::npos) << last.err;
        }
    }
}

// On a terminal the run asks, listing the files, as a host's save dialog asks; only a yes replaces.
TEST_F(RunFolders, OnATerminalTheRunAsksBeforeReplacing) {
    const std::vector<std::string> first = with({"--out", (root.path / "out").string(), "201"}, kModelOnly);
    ASSERT_EQ(run(first).status, 0);
    const FolderState made = state();
    const std::vector<std::string> args = with(first, {"--set", "Диаметр D, мм=530"});
    for (const char* answer : {"", "n", "да"}) {
        SCOPED_TRACE(std::string("answered \"") + answer + "\"");
        std::string told;
        int master = -1;
        const pid_t pid = ::forkpty(&master, nullptr, nullptr, nullptr);
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            std::vector<char*> argv{const_cast<char*>(kRunner.c_str())};
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(kRunner.c_str(), argv.data());
            ::_exit(127);
        }
        bool asked = false;
        for (pollfd p{master, POLLIN, 0}; ::poll(&p, 1, 240000) > 0;) {
            char buffer[4096];
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n <= 0) break;
            told.append(buffer, static_cast<std::size_t>(n));
            if (!asked && told.find("[y/N]") != std::string::npos) {
                const std::string line = std::string(answer) + "\n";
                ASSERT_EQ(::write(master, line.data(), line.size()), static_cast<ssize_t>(line.size()));
                asked = true;
            }
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(master);
        EXPECT_TRUE(asked) << told;
        EXPECT_NE(told.find("  " + (root.path / "out" / "Патрубок цилиндрический.zpd").string()), std::string::npos) << told;
        const bool yes = std::string(answer) == "да";
        EXPECT_EQ(WEXITSTATUS(status), yes ? 0 : 5) << told;
        EXPECT_EQ(changedFiles(made, state()).empty(), !yes) << told;
    }
}

// Edits of a job made by a fresh run: each case copies the job, changes it as a shop does, and
// edits the copy. The edit writes in the copy alone; the job it came from keeps every byte.
TEST_F(RunFolders, AnEditWritesOnlyInItsOwnJob) {
    ASSERT_EQ(run(with({"--out", (root.path / "tee").string(), "251"}, kModelOnly)).status, 0) << last.err;
    ASSERT_EQ(run(with({"--out", (root.path / "elbow").string(), "274"}, kModelOnly)).status, 0) << last.err;
    ASSERT_EQ(run({"--out", (root.path / "drawn").string(), "251"}).status, 0) << last.err;
    const fs::path tee = root.path / "tee", elbow = root.path / "elbow", drawn = root.path / "drawn";

    enum class Change { None, PartDeleted, StoredAboveTheJob, StoredInAMissingFolder };
    struct Case {
        const char* what;
        const fs::path& from;
        const char* assembly;
        Change change;
        std::vector<std::string> entries;
        std::vector<std::string> made;  // files the edit adds to the copy
        bool drawings = false;          // the edit writes the drawings and outlines too
    };
    const Case cases[] = {
        {"a part deleted from the copy: found in the job it came from, saved in the copy", tee, "Тройник.zad",
         Change::PartDeleted, {"--set", "Диаметр D, мм=250"}, {"Патрубок левый.zpd"}},
        // Its drawing, fragment, outline and pictures stand in the copy: the part's, saved anew beside them.
        {"a part deleted from a copy that holds its drawings", drawn, "Тройник.zad", Change::PartDeleted,
         {"--set", "Диаметр D, мм=250"}, {"Патрубок левый.zpd"}, true},
        {"more sectors: the new ones beside the assembly", elbow, "Отвод.zad", Change::None,
         {"--set", "Количество секторов, поз.3=5"}, {"Сектор 4.zpd", "Сектор 5.zpd"}},
        {"a part stored two folders above, gone: saved beside the assembly", tee, "Тройник.zad",
         Change::StoredAboveTheJob, {"--set", "Диаметр D, мм=250"}, {"Патрубок левый.zpd"}},
        {"a part stored in a folder that does not exist", tee, "Тройник.zad", Change::StoredInAMissingFolder,
         {"--set", "Диаметр D, мм=250"}, {"Патрубок левый.zpd"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string job = "jobs/" + std::to_string(n++) + "/copy";
        const fs::path copy = root.path / job;
        fs::create_directories(copy.parent_path());
        fs::copy(c.from, copy);
        if (c.change != Change::None) {
            fs::remove(copy / "Патрубок левый.zpd");
            const fs::path assembly = copy / c.assembly;
            json content = json::parse(readFile(assembly));
            for (json& component : content["components"])
                if (fs::path(component["file"].get<std::string>()).filename() == "Патрубок левый.zpd") {
                    if (c.change == Change::StoredAboveTheJob) component["file"] = "../../Патрубок левый.zpd";
                    if (c.change == Change::StoredInAMissingFolder)
                        component["file"] = (root.path / "gone" / "Патрубок левый.zpd").string();
                }
            std::ofstream(assembly) << content.dump();
        }
        const FolderState before = state();
        const auto changed =
            runWatched(with(with({"--open", (copy / c.assembly).string(), "--edit"}, c.entries),
                            c.drawings ? std::vector<std::string>{} : kModelOnly),
                       0, {job});
        if (c.drawings) {
            EXPECT_NE(std::find(changed.begin(), changed.end(), copy / "Патрубок левый.zdr"), changed.end());
        }
        EXPECT_TRUE(allUnder(changed, copy));
        for (const std::string& made : c.made) EXPECT_FALSE(before.count(copy / made)) << made;
        for (const std::string& made : c.made)
            EXPECT_NE(std::find(changed.begin(), changed.end(), copy / made), changed.end()) << made;
        const json saved = json::parse(readFile(copy / c.assembly));
        for (const json& component : saved.at("components"))
            EXPECT_EQ(fs::path(component["file"].get<std::string>()).parent_path(), copy) << component["file"];
    }
}

// Each fitting's values by its name, as the part keeps them with its element: the first element's
// storage is the part's "storage", the others' are kept aside by their owner.
std::map<std::string, std::map<std::string, double>> fittingValues(const fs::path& part) {
    const json saved = json::parse(readFile(part));
    std::map<std::string, std::map<std::string, double>> values;
    const json& macros = saved.at("macroElements");
    for (size_t i = 0; i < macros.size(); ++i) {
        json sections = i == 0 ? saved.at("storage") : json();
        for (const json& other : saved.at("otherStorages"))
            if (other.at("owner") == macros[i].at("ref")) sections = other.at("sections");
        std::string name;
        for (const json& entry : sections.at("TITLE"))
            if (entry.at("key") == "Name") name = entry.at("string");
        for (const json& entry : sections.at("PARAMS"))
            if (entry.contains("double")) values[name][entry.at("key")] = entry.at("double");
    }
    return values;
}

// A part holding two fittings of one command, and an elbow whose edit lists fewer sectors than it
// had. Each fitting is edited by its name and rebuilds its own files alone, with its own values,
// and keeps its number; an edit that cannot tell which is meant is refused; the sectors an edit
// drops are named, file by file, and left as they were.
TEST_F(RunFolders, AnEditRebuildsItsOwnFittingAloneAndNamesThePartsItDrops) {
    const fs::path pipe = root.path / "pipe", elbow = root.path / "elbow";
    const fs::path part = pipe / "Патрубок цилиндрический.zpd";
    ASSERT_EQ(run({"--doc", "part", "--out", pipe.string(), "201"}).status, 0);
    ASSERT_EQ(run({"--open", part.string(), "--out", pipe.string(), "--set", "343=Второй", "--set", "326=300", "201"}).status, 0);
    ASSERT_EQ(run({"--doc", "assembly", "--out", elbow.string(), "--set", "Количество секторов, поз.3=5", "--set",
                   "Чертеж=0", "274"})
                  .status,
              0);

    // The same part as builds before fittings kept their own names saved it: both read the part's.
    const fs::path earlier = root.path / "earlier" / "pipe.zpd";
    fs::create_directories(earlier.parent_path());
    {
        json content = json::parse(readFile(part));
        content["storage"].erase("TITLE");
        for (json& other : content["otherStorages"]) other["sections"].erase("TITLE");
        std::ofstream(earlier) << content.dump();
    }

    auto ownFiles = [&](const std::string& stem) {
        std::vector<fs::path> files{part};
        for (const char* extension : {".zdr", ".zdr.svg", ".zfg", ".zfg.svg", ".dxf"}) files.push_back(pipe / (stem + extension));
        return files;
    };
    std::vector<fs::path> elbowParts{elbow / "Отвод.zad"}, dropped;
    for (const char* kept : {"Полусектор 1", "Полусектор 2", "Сектор 1", "Сектор 2", "Сектор 3"})
        elbowParts.push_back(elbow / (std::string(kept) + ".zpd"));
    for (const char* gone : {"Сектор 4", "Сектор 5"})
        for (const char* extension : {".zpd", ".zfg", ".zfg.svg", ".dxf"}) dropped.push_back(elbow / (gone + std::string(extension)));
    // The edit builds the model alone: the outlines of the five-sector elbow that it no longer
    // writes are named too, those of the sectors it keeps among them.
    for (const char* kept : {"Полусектор 1", "Полусектор 2", "Сектор 1", "Сектор 2", "Сектор 3"})
        for (const char* extension : {".zfg", ".zfg.svg", ".dxf"}) dropped.push_back(elbow / (kept + std::string(extension)));

    const std::string twoFittings = "holds 2 fittings of command 201: 1 \"Патрубок цилиндрический\", 2 \"Второй\"";
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int status;
        std::string told;
        std::vector<fs::path> changed;  // exactly these; none is dropped unless `drops`
        bool drops = false;
        std::string listed = "";  // a line of the controls listing
    };
    const std::vector<Case> cases = {
        {"the command alone names two fittings", {"--open", part.string(), "--edit", "201"}, 2,
         twoFittings + "; give the one to edit as --fitting NAME", {}},
        {"a name no fitting has", {"--open", part.string(), "--edit", "--fitting", "Третий"}, 2,
         "--fitting Третий: " + part.string() + " holds no such fitting; it holds 1 \"Патрубок цилиндрический\", 2 \"Второй\"",
         {}},
        {"the first by its number", {"--open", part.string(), "--edit", "--fitting", "1", "--list-controls"}, 0, "", {},
         false, "326 | real edit | \"Диаметр D, мм\" | \"1200\""},
        {"a part saved by an earlier build: both fittings read its name", {"--open", earlier.string(), "--edit", "--fitting", "Второй"}, 2,
         "holds 2 fittings named \"Второй\" (1 \"Второй\", 2 \"Второй\"): give the one to edit by its number, --fitting N", {}},
        {"its first by number opens on its own values", {"--open", earlier.string(), "--edit", "--fitting", "1", "--list-controls"},
         0, "", {}, false, "326 | real edit | \"Диаметр D, мм\" | \"1200\""},
        {"the second by its name", {"--open", part.string(), "--edit", "--fitting", "Второй", "--set", "Высота H, мм=500"},
         0, "", ownFiles("Второй")},
        {"the first by its name",
         {"--open", part.string(), "--edit", "201", "--fitting", "Патрубок цилиндрический", "--set", "Высота H, мм=600"},
         0, "", ownFiles("Патрубок цилиндрический")},
        // Rebuilt, a fitting keeps its place among the part's: its number names it still.
        {"the first by its number, after its edit", {"--open", part.string(), "--edit", "--fitting", "1", "--list-controls"}, 0,
         "", {}, false, "326 | real edit | \"Диаметр D, мм\" | \"1200\""},
        {"an elbow of 5 sectors edited to 3",
         with({"--open", (elbow / "Отвод.zad").string(), "--edit", "--set", "Количество секторов, поз.3=3"}, kModelOnly), 0,
         "tesmar-run: dropped: " + (elbow / "Сектор 5.zpd").string() + ": a part Отвод.zad no longer lists; left as it was, yours to remove\n",
         elbowParts, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto changed = runWatched(c.args, c.status, {"pipe", "elbow", "earlier"});
        std::sort(changed.begin(), changed.end());
        std::vector<fs::path> expected = c.changed;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(changed, expected) << last.err;
        EXPECT_NE(last.err.find(c.told), std::string::npos) << last.err;
        EXPECT_NE(last.out.find(c.listed), std::string::npos) << last.out;
        // A bad argument found before the panel may leave no report.
        const json account = fs::exists(report()) ? json::parse(readFile(report())) : json::object();
        std::vector<fs::path> reportedDropped;
        for (const auto& f : account.value("dropped", json::array())) reportedDropped.emplace_back(f.get<std::string>());
        EXPECT_EQ(reportedDropped, c.drops ? dropped : std::vector<fs::path>{});
        for (const fs::path& file : reportedDropped) {
            EXPECT_TRUE(fs::exists(file)) << file;
            EXPECT_NE(last.err.find("tesmar-run: dropped: " + file.string() + ": "), std::string::npos) << file;
        }
    }
    // Each edit took its own fitting's values and left the other's as they were.
    const auto values = fittingValues(part);
    EXPECT_EQ(values.at("Патрубок цилиндрический").at("D"), 1200.0);
    EXPECT_EQ(values.at("Патрубок цилиндрический").at("H"), 600.0);
    EXPECT_EQ(values.at("Второй").at("D"), 300.0);
    EXPECT_EQ(values.at("Второй").at("H"), 500.0);
}

// A name changed on the panel in an edit: the fitting's files come out under the new name (a part
// and a tee's component part keep their file), the files it wrote under the old name are named as
// dropped and left as they were, and the next edit replaces the renamed files as its own. A copy
// of each job beside it keeps every byte.
TEST_F(RunFolders, ARenamedFittingNamesItsOldFilesAndIsEditedOnUnderItsNewName) {
    ASSERT_EQ(run({"--doc", "part", "--out", (root.path / "pipe").string(), "--set", "Контур DXF=1", "201"}).status, 0);
    ASSERT_EQ(run({"--doc", "assembly", "--out", (root.path / "tee").string(), "--set", "Контур DXF=1", "251"}).status, 0);
    fs::copy(root.path / "pipe", root.path / "pipe copy");
    fs::copy(root.path / "tee", root.path / "tee copy");
    const fs::path pipe = root.path / "pipe" / "Патрубок цилиндрический.zpd", tee = root.path / "tee" / "Тройник.zad";

    auto filesOf = [](const fs::path& folder, const std::string& stem) {
        std::vector<fs::path> files;
        for (const char* extension : {".zdr", ".zdr.svg", ".zfg", ".zfg.svg", ".dxf"}) files.push_back(folder / (stem + extension));
        return files;
    };
    struct Case {
        const char* what;
        const char* job;
        std::vector<std::string> args;
        std::vector<fs::path> dropped;  // in the report and on stderr, in order; none changed
        std::vector<fs::path> written;  // among the files changed
    };
    const Case cases[] = {
        {"a part renamed", "pipe", {"--open", pipe.string(), "--edit", "--set", "Наименование=Другое имя"},
         filesOf(pipe.parent_path(), "Патрубок цилиндрический"), filesOf(pipe.parent_path(), "Другое имя")},
        {"the renamed part edited", "pipe", {"--open", pipe.string(), "--edit", "--set", "Диаметр D, мм=350"}, {},
         filesOf(pipe.parent_path(), "Другое имя")},
        {"a tee's pipe renamed", "tee",
         {"--open", tee.string(), "--edit", "--set", "Текущая деталь=Патрубок левый", "--set", "343=Левый"},
         filesOf(tee.parent_path(), "Патрубок левый"), filesOf(tee.parent_path(), "Левый")},
        {"the tee edited after", "tee", {"--open", tee.string(), "--edit", "--set", "303=350"}, {},
         filesOf(tee.parent_path(), "Левый")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto changed = runWatched(c.args, 0, {c.job});
        const json said = json::parse(readFile(report()));
        std::vector<fs::path> dropped;
        for (const auto& f : said.at("dropped")) dropped.emplace_back(f.get<std::string>());
        EXPECT_EQ(dropped, c.dropped) << last.err;
        for (const fs::path& file : dropped) {
            EXPECT_EQ(std::find(changed.begin(), changed.end(), file), changed.end()) << file;
            EXPECT_NE(last.err.find("tesmar-run: dropped: " + file.string() + ": "), std::string::npos) << last.err;
        }
        for (const fs::path& file : c.written) EXPECT_NE(std::find(changed.begin(), changed.end(), file), changed.end()) << file;
    }
}

// The stored values of a fitting's element as an edit finds them: missing, stored twice, or another
// command's. Such an edit is refused, naming each box by its caption as --set takes it (and what
// shows it, for a part's), and writes nothing, until each is given again; a section with none
// left opens on a new fitting's values and says so. Each case damages a copy of a job made once.
TEST_F(RunFolders, AnEditOfDamagedStoredValuesWritesNothingUntilEachIsGivenAgain) {
    ASSERT_EQ(run(with({"--doc", "part", "--out", (root.path / "jobs/pipe").string(), "--set", "326=530", "--set", "327=300", "201"},
                       kModelOnly)).status, 0) << last.err;
    ASSERT_EQ(run(with({"--doc", "part", "--out", (root.path / "jobs/cone").string(), "215"}, kModelOnly)).status, 0);
    ASSERT_EQ(run(with({"--doc", "assembly", "--out", (root.path / "jobs/tee").string(), "251"}, kModelOnly)).status, 0);
    const std::string pipe = "Патрубок цилиндрический.zpd";
    const json cone = json::parse(readFile(root.path / "jobs/cone" / fs::directory_iterator(root.path / "jobs/cone")->path().filename()));

    enum class Damage { KeyRemoved, KeyTwice, AnotherCommands, NoneLeft };
    struct Case {
        const char* what;
        const char* job;
        const char* document;
        Damage damage;
        const char* key;  // the key removed or stored twice
        std::vector<std::string> entries;
        int status;
        std::string told;
        double height;  // H the pipe is rebuilt with (0: not asked)
    };
    const Case cases[] = {
        {"H removed", "pipe", "Патрубок цилиндрический.zpd", Damage::KeyRemoved, "H", {}, 2,
         "the stored values of " + pipe + " are damaged: \"Высота H, мм\" (327) missing: give each with --set, as "
         "--set \"Высота H, мм=VALUE\"; nothing was written", 0},
        {"H removed and given again", "pipe", "Патрубок цилиндрический.zpd", Damage::KeyRemoved, "H",
         {"--set", "Высота H, мм=300"}, 0, "tesmar-run: the stored values of " + pipe + " were damaged: \"Высота H, мм\" (327) missing", 300},
        {"D stored twice", "pipe", "Патрубок цилиндрический.zpd", Damage::KeyTwice, "D", {"--set", "327=350"}, 2,
         "\"Диаметр D, мм\" (326) stored 2 times (600, 530)", 0},
        {"another command's values", "pipe", "Патрубок цилиндрический.zpd", Damage::AnotherCommands, nullptr,
         {"--set", "326=530", "--set", "327=300"}, 2,
         "are another command's (they hold \"idxSposobBuild\", \"d1\", \"D2\" and 4 more, which this fitting never stores): "
         "give each of its values with --set: \"Материал\" (330)", 0},
        {"a pipe's seam angle of the tee removed", "tee", "Тройник.zad", Damage::KeyRemoved, "Left_Pipe_B", {}, 2,
         "\"Угол стыка B, град.\" (317, shown by --set \"Текущая деталь=Патрубок левый\") missing", 0},
        {"the seam angle given on its pipe's view", "tee", "Тройник.zad", Damage::KeyRemoved, "Left_Pipe_B",
         {"--set", "Текущая деталь=Патрубок левый", "--set", "Угол стыка B, град.=90"}, 0, "", 0},
        {"none left", "pipe", "Патрубок цилиндрический.zpd", Damage::NoneLeft, nullptr, {}, 0,
         "tesmar-run: " + pipe + " holds none of its fitting's stored values: the panel opened on a new fitting's values\n", 800},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = "cases/" + std::to_string(n++);
        const fs::path here = root.path / folder, document = here / c.document;
        fs::create_directories(here.parent_path());
        fs::copy(root.path / "jobs" / c.job, here);
        json content = json::parse(readFile(document));
        json& params = content["storage"]["PARAMS"];
        if (c.damage == Damage::KeyRemoved)
            params.erase(std::find_if(params.begin(), params.end(), [&](const json& e) { return e["key"] == c.key; }));
        if (c.damage == Damage::KeyTwice) params.insert(params.begin(), json{{"double", 600.0}, {"key", c.key}});
        if (c.damage == Damage::AnotherCommands) params = cone["storage"]["PARAMS"];
        if (c.damage == Damage::NoneLeft) content["storage"].erase("PARAMS");
        std::ofstream(document) << content.dump();

        const auto changed = runWatched(with(with({"--open", document.string(), "--edit"}, kModelOnly), c.entries), c.status, {folder});
        EXPECT_NE(last.err.find(c.told), std::string::npos) << last.err;
        const json said = json::parse(readFile(report()));
        EXPECT_EQ(said.at("storedValues"), c.damage == Damage::NoneLeft ? "lost" : "damaged");
        if (c.status != 0) {
            EXPECT_TRUE(changed.empty());
            EXPECT_EQ("tesmar-run: " + said.at("errorText").get<std::string>() + "\n", last.err);
            continue;
        }
        EXPECT_FALSE(changed.empty());
        if (c.height == 0) continue;
        const json rebuilt = json::parse(readFile(document));
        for (const json& entry : rebuilt.at("storage").at("PARAMS"))
            if (entry.at("key") == "H") {
                EXPECT_EQ(entry.at("double"), c.height);
            }
    }
}

// Two edits of one job started at once: the second waits for the first and reads what it saved,
// so each change holds; each run's report names what it wrote, and no lock is left in the job.
TEST_F(RunFolders, TwoEditsOfOneJobAtOnceKeepBothChanges) {
    const fs::path job = root.path / "job", part = job / "Патрубок цилиндрический.zpd";
    ASSERT_EQ(run(with({"--doc", "part", "--out", job.string(), "201"}, kModelOnly)).status, 0) << last.err;
    const FolderState before = state();
    struct Edit {
        std::string entry;
        fs::path report;
        ProcessResult result;
    };
    std::vector<Edit> edits = {{"Диаметр D, мм=530", root.path / "d.json", {}}, {"Высота H, мм=300", root.path / "h.json", {}}};
    {
        std::vector<std::thread> runs;
        for (Edit& edit : edits)
            runs.emplace_back([&] {
                edit.result = runProcess(kRunner, with({"--report", edit.report.string(), "--open", part.string(), "--edit",
                                                        "--set", edit.entry}, kModelOnly), 240);
            });
        for (std::thread& t : runs) t.join();
    }
    std::vector<fs::path> reported;
    for (const Edit& edit : edits) {
        EXPECT_EQ(edit.result.status, 0) << edit.result.err;
        const json said = json::parse(readFile(edit.report));
        for (const auto& file : said.at("files")) reported.emplace_back(file.get<std::string>());
    }
    FolderState after = state();
    for (const Edit& edit : edits) after.erase(edit.report);
    for (const fs::path& file : changedFiles(before, after))
        EXPECT_NE(std::find(reported.begin(), reported.end(), file), reported.end()) << "not reported: " << file;
    std::map<std::string, double> values;
    const json saved = json::parse(readFile(part));
    for (const json& entry : saved.at("storage").at("PARAMS"))
        if (entry.contains("double")) values[entry.at("key")] = entry.at("double");
    EXPECT_EQ(values["D"], 530.0);
    EXPECT_EQ(values["H"], 300.0);
    EXPECT_EQ(namedFrom(job, ".tesmar-"), std::vector<fs::path>{});
    EXPECT_EQ(std::distance(fs::directory_iterator(job), fs::directory_iterator()), 1) << "the model alone, no lock file";
}

// An edit without --out saves its drawing beside the document edited; once there, the drawing is
// the fitting's own, and the next edit replaces it without being told.
TEST_F(RunFolders, AnEditSavesItsDrawingBesideTheDocumentEdited) {
    ASSERT_EQ(run(with({"--out", (root.path / "job").string(), "201"}, kModelOnly)).status, 0);
    const fs::path part = root.path / "job" / "Патрубок цилиндрический.zpd";
    const fs::path drawing = root.path / "job" / "Патрубок цилиндрический.zdr";
    // Named from the runner's folder: printed and reported whole, as every other file.
    const std::vector<std::string> edit = {"--open", "job/Патрубок цилиндрический.zpd", "--edit", "--set", "Чертеж=1",
                                           "--set", "Контур DXF=0", "--set", "Высота H, мм=500"};
    const auto changed = runWatched(edit, 0, {"job"});
    EXPECT_EQ(last.out, part.string() + "\n" + drawing.string() + "\n" + drawing.string() + ".svg\n");
    EXPECT_TRUE(allUnder(changed, root.path / "job"));
    EXPECT_NE(std::find(changed.begin(), changed.end(), drawing), changed.end());
    EXPECT_NE(std::find(changed.begin(), changed.end(), part), changed.end());
    const auto again = runWatched(with(edit, {"--set", "Высота H, мм=600"}), 0, {"job"});
    EXPECT_NE(std::find(again.begin(), again.end(), drawing), again.end());
}

// A run stopped by SIGINT or SIGTERM while it writes (once its first temporary stands) ends by the
// signal, as the shell expects, and leaves every folder as it found it: no temporary, no folder it
// made, no host folder in its temporary folder, no report of another run, every file's bytes. One
// signalled once its files are in place (the last of the links its commit keeps to the files it
// replaces gone) ends as it would have: its own status, a report of what it kept, every file it
// names there, and nothing else changed.
TEST_F(RunFolders, ASignalledRunKeepsNothingOrEndsAsItWouldHave) {
    const fs::path elbow = root.path / "elbow";
    ASSERT_EQ(run(with({"--out", elbow.string(), "274"}, kModelOnly)).status, 0);
    const std::vector<std::string> elbowEdit =
        with({"--open", (elbow / "Отвод.zad").string(), "--edit", "--set", "Количество секторов, поз.3=5"}, kModelOnly);
    struct Case {
        const char* what;
        int signal;
        std::vector<std::string> args;
        fs::path writes;  // the folder the run's temporaries appear in
        bool inPlace;     // signalled once the assembly is renamed into place and no temporary or link
                          // stands beside it, else once the first temporary stands
    };
    const Case cases[] = {
        {"SIGINT, a fresh elbow into folders it makes", SIGINT, {"--out", "k/out", "274"}, root.path / "k" / "out", false},
        {"SIGTERM, an edit of the elbow in its job", SIGTERM, elbowEdit, elbow, false},
        {"SIGTERM, an edit of the elbow once its files are in place", SIGTERM,
         with(elbowEdit, {"--set", "Количество секторов, поз.3=4"}), elbow, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path temporaries = root.path / ("tmp-" + std::to_string(n++));
        fs::create_directories(temporaries);
        std::ofstream(report()) << "{\"result\": \"ok\"}\n";
        const FolderState before = state();
        std::vector<std::string> args = {"-C", root.path.string(), "TMPDIR=" + temporaries.string(), kRunner,
                                         "--report", report().string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const std::string assembly = readFile(elbow / "Отвод.zad");
        const ProcessResult r = runSignalled(
            "/usr/bin/env", args,
            [&] {
                const bool standing = !namedFrom(c.writes, ".tesmar-").empty();
                return c.inPlace ? !standing && readFile(elbow / "Отвод.zad") != assembly : standing;
            },
            c.signal, 240);
        EXPECT_EQ(namedFrom(root.path, ".tesmar-"), std::vector<fs::path>{});
        EXPECT_EQ(namedFrom(temporaries, "tesmar-host-"), std::vector<fs::path>{});
        if (c.inPlace) {
            EXPECT_EQ(r.status, 0) << r.out << r.err;
            EXPECT_EQ(json::parse(readFile(report())).at("result"), "ok");
            EXPECT_EQ(unreportedChanges(before, state(), report(), {c.writes}), "") << r.err;
            EXPECT_FALSE(changedFiles(before, state()).empty());
            continue;
        }
        EXPECT_EQ(r.status, 128 + c.signal) << r.out << r.err;
        EXPECT_EQ(changedFiles(before, state()), std::vector<fs::path>{});
        EXPECT_FALSE(fs::exists(root.path / "k")) << "a folder made for the run is left behind";
        EXPECT_FALSE(fs::exists(report())) << "the report of the run before";
    }
}

// An output asked for that cannot be written ends the run in 5, naming it with the reason, and
// the run keeps none of its files; a save dialog the user cancels keeps the others.
TEST_F(RunFolders, AnOutputThatCannotBeWrittenIsNamedAndNothingIsKept) {
    std::ofstream(root.path / "a file") << "not a folder\n";
    const std::string cyrillic125 = [] {
        std::string name;
        for (int i = 0; i < 125; ++i) name += "Ж";
        return name;
    }();
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int status;
        std::string named;  // a file named on stderr, after the folder
        std::string reason;
    };
    const Case cases[] = {
        {"a DXF ticked with no converter", {"--no-converter", "--set", "Контур DXF=1", "201"}, 5,
         "out/Патрубок цилиндрический.dxf", "no DXF converter"},
        {"a picture's name longer than the file system takes",
         {"--set", "Наименование=" + cyrillic125, "--set", "Модель=0", "201"}, 5,
         "out/" + cyrillic125 + ".zdr.svg", "File name too long"},
        {"--out naming a file", {"--out", (root.path / "a file").string(), "201"}, 5,
         "a file/Патрубок цилиндрический.zdr", "Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(runWatched(c.args, c.status, {"out"}).empty());
        EXPECT_NE(last.err.find((root.path / c.named).string() + ": " + c.reason), std::string::npos) << last.err;
        // Every file not kept with it is named too, and why (held back, or its own failure).
        const std::string notSaved = "tesmar-run: not saved: ";
        std::istringstream lines(last.err);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(notSaved, 0) == 0) {
                EXPECT_NE(line.find(": ", notSaved.size()), std::string::npos) << line;
            }
        EXPECT_FALSE(fs::exists(root.path / "out")) << "a folder made for the run is left behind";
    }
    // The second dialog (the part's) cancelled: the drawing and outline saved are kept.
    const auto kept = runWatched({"--cancel-save", "2", "201"}, 4, {"out"});
    EXPECT_FALSE(kept.empty());
    EXPECT_FALSE(fs::exists(root.path / "out" / "Патрубок цилиндрический.zpd"));
}

}  // namespace
