// Every command the way a user runs it: tesmar-run with the panel's defaults and every output
// ticked, in every document the command is offered in (and a few once more in a drawing with
// entries far from the defaults). Each saved document must reopen in the
// stand-in, each drawing and fragment must have its picture, each DXF must read back as closed
// loops enclosing the drawn development's area, and the title block's mass must be that area times
// the sheet and the density; nothing of a drawing may leave its sheet's frame. A saved model
// reopened for editing and confirmed as it stands must rebuild the same document. Commands whose
// panel or outputs the README lists as not built yet are passed over, so the table grows by itself
// as they land.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/sim_application.h"
#include "common/readme_lists.h"
#include "common/temp_folder.h"
#include "core/TextHelpers.h"
#include "drawing/drawing_document.h"
#include "support/folder_oracle.h"
#include "support/run_process.h"
#include "support/saved_drawing.h"
#include "text.h"

namespace {

namespace fs = std::filesystem;
using Ids = std::set<int>;
using nlohmann::json;

// TESMAR_RUN names another runner for a long session by hand (a Release build plays thousands of
// random sessions in the time the sanitizer build plays a hundred).
const std::string kRun = std::getenv("TESMAR_RUN") ? std::string(std::getenv("TESMAR_RUN"))
                                                   : std::string(TESMAR_BUILD_DIR) + "/tesmar-run";
const int kCommands[] = {201, 202, 203, 204, 205, 211, 212, 213, 214, 215, 216, 221, 222,
                         223, 231, 232, 233, 251, 252, 253, 254, 255, 271, 272, 273, 274};

}  // namespace

// A command run once more in a drawing, beside its defaults, with some entries made otherwise.
struct Variant {
    int command;
    const char* name;               // the run's folder: "<command>-drawing-<name>"
    std::vector<std::string> sets;  // "caption=value"
};

// The tables run a family at a time, so that the families run side by side. The family is no
// file-local type: the tables' fixtures below are made on it.
struct Family {
    const char* name;
    std::vector<int> commands;
    std::vector<Variant> variants = {};
};
void PrintTo(const Family& family, std::ostream* os) { *os << family.name; }

namespace {

const Family kFamilies[] = {
    {"Cylindrical", {201, 202, 203, 204, 205}},
    {"Conical", {211, 212, 213, 214, 215, 216}},
    // 35 divisions of the round end: a coordinate table of 34 points, wider than the A3 frame (the
    // most A3 holds: from 36 the round end's dots stand too close at its scale for every 5th or 10th
    // number to read as its own dot's).
    {"TransitionalAndShaped", {221, 222, 223, 231, 232, 233}, {{221, "32-points", {"Количество размеров=32"}}}},
    {"Tees", {251, 252, 253, 254, 255}},
    {"Elbows", {271, 272, 273, 274}},
};
std::string familyName(const ::testing::TestParamInfo<Family>& info) { return info.param.name; }
// The sheet every panel offers first, mm.
constexpr double kDefaultSheet = 1.0;

struct Session {
    int command = 0;
    std::string doc;
    fs::path dir;
    std::vector<std::string> args;
    int status = -1;
    bool timedOut = false;
    double seconds = 0.0;  // from its start to its end
    double cpuSeconds = 0.0;  // the processor time it took, its own and the system's on its behalf
    bool picked = false;   // a random session that chose a type, an orientation or a component
};

// Runs the table a few at a time: every argument is spelled before the fork, so the child only
// execs. A run still going after its time is killed and reported.
void runAll(std::vector<Session>& runs, std::size_t atOnce, double timeoutSeconds) {
    using Clock = std::chrono::steady_clock;
    struct Going { std::size_t index; Clock::time_point start; };
    std::map<pid_t, Going> going;
    std::size_t next = 0;
    while (next < runs.size() || !going.empty()) {
        while (next < runs.size() && going.size() < atOnce) {
            Session& r = runs[next];
            fs::create_directories(r.dir);
            const std::string out = (r.dir / "stdout.txt").string(), err = (r.dir / "stderr.txt").string();
            std::vector<char*> argv;
            argv.push_back(const_cast<char*>(kRun.c_str()));
            for (auto& a : r.args) argv.push_back(a.data());
            argv.push_back(nullptr);
            const pid_t pid = fork();
            if (pid == 0) {
                if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr)) _exit(126);
                execv(kRun.c_str(), argv.data());
                _exit(127);
            }
            going[pid] = {next++, Clock::now()};
        }
        int wstatus = 0;
        rusage usage{};
        const pid_t done = wait4(-1, &wstatus, WNOHANG, &usage);
        if (done > 0 && going.count(done)) {
            Session& r = runs[going[done].index];
            r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
            r.seconds = std::chrono::duration<double>(Clock::now() - going[done].start).count();
            r.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
            going.erase(done);
            continue;
        }
        for (auto& [pid, g] : going)
            if (std::chrono::duration<double>(Clock::now() - g.start).count() > timeoutSeconds && !runs[g.index].timedOut) {
                runs[g.index].timedOut = true;
                kill(pid, SIGKILL);
            }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::string slurp(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool haveEzdxf() { return std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") == 0; }

struct DxfRead {
    bool read = false;
    bool chained = false;
    int errors = -1;
    int loops = 0;
    double area = 0.0;  // the largest loop less the holes inside it
    std::string line;
};

// Every DXF of the table through one reader process.
std::map<fs::path, DxfRead> readDxfs(const std::vector<fs::path>& files, const fs::path& list) {
    std::map<fs::path, DxfRead> readings;
    {
        std::ofstream names(list);
        for (const auto& f : files) names << f.string() << '\n';
    }
    const std::string command = "/usr/bin/python3 '" + std::string(TESMAR_SOURCE_DIR) +
                                "/tests/run/support/dxf_table.py' '" + list.string() + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string all;
    std::array<char, 4096> chunk{};
    while (pipe && std::fgets(chunk.data(), chunk.size(), pipe.get())) all += chunk.data();
    std::istringstream lines(all);
    for (std::string line; std::getline(lines, line);) {
        const json j = json::parse(line, nullptr, false);
        if (j.is_discarded() || !j.contains("file")) continue;
        DxfRead d;
        d.line = line;
        d.read = j.value("read", false);
        d.chained = j.value("chained", false);
        d.errors = j.value("errors", -1);
        d.loops = j.value("loops", 0);
        d.area = j.value("area", 0.0);
        readings[fs::path(j.at("file").get<std::string>())] = d;
    }
    return readings;
}

// The area the stand-in measures inside the drawing's group "grSquare", when it has one.
std::optional<double> developmentArea(hostsim::SimApplication& app, const vtapi::SmartPtr<hostsim::SimDocument>& doc) {
    auto* d = dynamic_cast<hostsim::SimDrawingDocument*>(doc.get());
    if (!d) return std::nullopt;
    for (const auto& group : d->groups) {
        if (group->name != L"grSquare") continue;
        auto result = doc->CreateObjectOfType(10141).query<vtapi::IAreaMassResult>();
        auto options = doc->CreateObjectOfType(10143).query<vtapi::IAreaMassOptions>();
        vtapi::SmartPtr<vtapi::INamedGroup> named(group.get());
        app.GetPlaneGeometry()->CalcAreaMass({named.query<vtapi::IVortanAPIObject>()}, result, options);
        return result->GetArea();
    }
    return std::nullopt;
}

// Every object of a drawing whose picture leaves the sheet's frame (a view's caption too), one
// line each: a line or a figure cut by the frame is lost on the printed sheet.
std::vector<std::string> outsideTheFrame(const vtapi::SmartPtr<hostsim::SimDocument>& doc) {
    std::vector<std::string> outside;
    auto* d = dynamic_cast<hostsim::SimDrawingDocument*>(doc.get());
    if (!d) return outside;
    const hostsim::PictureExtents extents = hostsim::pictureExtents(*d);
    const hostsim::PictureBox& f = extents.frame;
    constexpr double slack = 0.01;  // mm on paper
    for (const hostsim::PictureObject& o : extents.objects) {
        const hostsim::PictureBox& b = o.box;
        if (b.x0 >= f.x0 - slack && b.y0 >= f.y0 - slack && b.x1 <= f.x1 + slack && b.y1 <= f.y1 + slack) continue;
        outside.push_back(fmt::format("{} #{} in \"{}\": {:.1f},{:.1f} .. {:.1f},{:.1f} (frame {:.0f},{:.0f} .. {:.0f},{:.0f})",
                                      o.kind, o.id, hostsim::toUtf8(o.view), b.x0, b.y0, b.x1, b.y1, f.x0, f.y0, f.x1, f.y1));
    }
    return outside;
}

// Half a unit of the last digit a shown number carries: "23.5" -> 0.05.
double halfLastDigit(const std::string& shown) {
    const auto dot = shown.find_first_of(".,");
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(shown.size() - dot - 1);
    return 0.5 * std::pow(10.0, -decimals);
}

// A document's content as it compares with a rebuild: object numbers left out (a rebuild numbers
// its new objects on from the old ones, and each component counts its own), the counters of
// numbers and rebuilds dropped, a component known by its file's name. The geometry, every call's
// values and the stored entries are compared as they stand.
json canonical(json j) {
    static const std::regex number(R"((component:\d+/)?#\d+|component:\d+)");
    if (j.is_object()) {
        for (const char* counter : {"nextId", "rebuilds"}) j.erase(counter);
        if (j.contains("file") && j.at("file").is_string())
            j["file"] = fs::path(j.at("file").get<std::string>()).filename().string();
        for (auto& [key, value] : j.items()) value = canonical(value);
    } else if (j.is_array()) {
        for (auto& value : j) value = canonical(value);
    } else if (j.is_string()) {
        j = std::regex_replace(j.get<std::string>(), number, "@");
    }
    return j;
}

// A null in a saved document stands only for a property without a value or a mate's missing end;
// anywhere else it is a number that was not finite when written.
void expectOnlyFinite(const json& j, std::vector<std::string>& path, const fs::path& file) {
    if (j.is_null()) {
        const std::size_t n = path.size();
        const bool allowed = n >= 3 && ((path[n - 3] == "properties" && path[n - 1] == "value") ||
                                        (path[n - 3] == "mates" && (path[n - 1] == "first" || path[n - 1] == "second" ||
                                                                    path[n - 1] == "orientation")));
        std::string where;
        for (const auto& p : path) where += "/" + p;
        EXPECT_TRUE(allowed) << file << " holds null at " << where;
        return;
    }
    if (j.is_number_float()) {
        EXPECT_TRUE(std::isfinite(j.get<double>())) << file;
        return;
    }
    if (!j.is_structured()) return;
    std::size_t index = 0;
    for (const auto& [key, value] : j.items()) {
        path.push_back(j.is_object() ? key : std::to_string(index++));
        expectOnlyFinite(value, path, file);
        path.pop_back();
    }
}

// Where two texts first part, with a little of each around it.
std::string firstDifference(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    const std::size_t from = i > 150 ? i - 150 : 0;
    return "rebuilt: ..." + a.substr(from, 300) + "\nfirst:   ..." + b.substr(from, 300);
}

}  // namespace

class EveryCommand : public ::testing::TestWithParam<Family> {};

TEST_P(EveryCommand, InEveryDocumentItIsOfferedInSavesEverythingTicked) {
    const std::vector<int>& family = GetParam().commands;
    const auto missing = testhost::readmeNotBuilt();
    auto missingFrom = [&](const char* what, int command) {
        return missing.count(what) && missing.at(what).count(command);
    };
    testhost::TempFolder dir("tesmar-end-to-end");

    // Where each command is offered, as the runner lists it in each kind of start document.
    std::map<int, std::vector<std::string>> offered;
    for (const char* doc : {"drawing", "fragment", "part", "assembly"}) {
        const ProcessResult listed = runProcess(kRun, {"--doc", doc, "--list-commands"});
        ASSERT_EQ(listed.status, 0) << listed.err;
        for (int command : family)
            if (listed.out.find(std::to_string(command) + " enabled\n") != std::string::npos)
                offered[command].push_back(doc);
    }
    EXPECT_EQ(offered.size(), family.size()) << "every command is offered somewhere";

    std::vector<Session> runs;
    for (int command : family) {
        if (missingFrom("Panels", command)) continue;
        for (const std::string& doc : offered[command]) {
            Session r;
            r.command = command;
            r.doc = doc;
            r.dir = dir.path / (std::to_string(command) + "-" + doc);
            r.args = {"--doc", doc, "--out", (r.dir / "out").string(), "--report", (r.dir / "report.json").string(),
                      "--set", "Модель=1", "--set", "Чертеж=1", "--set", "Контур DXF=1", std::to_string(command)};
            runs.push_back(r);
        }
    }
    for (const Variant& v : GetParam().variants) {
        if (missingFrom("Panels", v.command)) continue;
        Session r;
        r.command = v.command;
        r.doc = "drawing";
        r.dir = dir.path / (std::to_string(v.command) + "-drawing-" + v.name);
        r.args = {"--doc", r.doc, "--out", (r.dir / "out").string(), "--report", (r.dir / "report.json").string(),
                  "--set", "Модель=1", "--set", "Чертеж=1", "--set", "Контур DXF=1"};
        for (const std::string& set : v.sets) r.args.insert(r.args.end(), {"--set", set});
        r.args.push_back(std::to_string(v.command));
        runs.push_back(r);
    }
    ASSERT_FALSE(runs.empty());
    runAll(runs, 3, 240);

    hostsim::SimApplication app;
    std::vector<fs::path> dxfs;
    // Each drawing by the file's stem: the development drawn in its group "grSquare" (the tee-3 main
    // pipe cut clear of its hole has none), and the mass its title block shows.
    struct Drawn { int command; std::optional<double> area; std::string mass; double density; };
    std::map<fs::path, Drawn> drawn;
    std::map<fs::path, int> commandOfDxf;
    std::vector<std::pair<const Session*, fs::path>> models;
    for (const Session& r : runs) {
        SCOPED_TRACE(::testing::Message() << r.command << " in a " << r.doc);
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.status, 0) << slurp(r.dir / "stdout.txt") << slurp(r.dir / "stderr.txt");
        if (r.status != 0) continue;
        const json report = json::parse(slurp(r.dir / "report.json"), nullptr, false);
        ASSERT_FALSE(report.is_discarded());
        EXPECT_EQ(report.at("result"), "ok");
        EXPECT_TRUE(report.at("messages").empty()) << report.at("messages").dump();
        EXPECT_TRUE(report.at("unsaved").empty());
        std::map<std::string, int> saved;
        for (const auto& document : report.at("documents")) {
            // Only documents saved are listed (each output's count is asked below).
            const fs::path path = document.at("path").get<std::string>();
            EXPECT_FALSE(path.empty()) << document.dump();
            if (path.empty()) continue;
            EXPECT_EQ(path.parent_path(), r.dir / "out") << path;
            ++saved[path.extension().string()];
            std::string error;
            auto reopened = app.openDocument(path, &error);
            EXPECT_TRUE(reopened) << path << ": " << error;
            if (!reopened) continue;
            const std::string ext = path.extension().string();
            if (ext == ".zdr" || ext == ".zfg") {
                EXPECT_TRUE(fs::is_regular_file(path.string() + ".svg")) << path;
            }
            if (ext == ".zfg") {
                const fs::path dxf = fs::path(path).replace_extension(".dxf");
                EXPECT_TRUE(fs::is_regular_file(dxf)) << dxf;
                dxfs.push_back(dxf);
                commandOfDxf[dxf] = r.command;
            }
            if (ext == ".zdr") {
                for (const std::string& o : outsideTheFrame(reopened)) ADD_FAILURE() << path << " draws off its sheet: " << o;
                const json content = json::parse(slurp(path));
                double density = 0.0;
                for (const auto& p : content.at("properties"))
                    if (p.at("name") == "Плотность" && p.at("value").is_number()) density = p.at("value");
                const std::string mass = content.at("titleBlock").value("5", "");
                drawn[fs::path(path).replace_extension()] = {r.command, developmentArea(app, reopened), mass, density};
            }
            // The model the command was started in holds its entries; the components of an
            // assembly are rebuilt with it.
            if ((ext == ".zpd" || ext == ".zad") && r.doc != "drawing") {
                const json content = json::parse(slurp(path), nullptr, false);
                if (!content.is_discarded() && content.contains("storage") && content.at("storage").contains("PARAMS"))
                    models.push_back({&r, path});
            }
            app.removeDocument(reopened.get());
        }
        if (!missingFrom("Drawings", r.command)) {
            EXPECT_GE(saved[".zdr"], 1);
        }
        if (!missingFrom("3D models", r.command)) {
            EXPECT_GE(saved[".zpd"] + saved[".zad"], 1);
        }
        if (!missingFrom("Flat outlines", r.command)) {
            EXPECT_GE(saved[".zfg"], 1);
        }
    }

    EXPECT_FALSE(drawn.empty()) << "no drawing was saved";
    EXPECT_FALSE(dxfs.empty()) << "no flat outline was saved";
    // The title block's mass: the development's area (mm²) times the sheet (mm) and the density (kg/m³).
    auto expectMass = [](const Drawn& d, double area) {
        ASSERT_FALSE(d.mass.empty());
        const double shown = std::stod(d.mass);
        EXPECT_NEAR(shown, area * kDefaultSheet * d.density * 1e-9, halfLastDigit(d.mass) + 1e-9);
    };
    std::set<fs::path> outlined;
    for (const fs::path& dxf : dxfs) outlined.insert(fs::path(dxf).replace_extension());
    for (const auto& [stem, d] : drawn) {
        SCOPED_TRACE(stem.string());
        if (d.area) expectMass(d, *d.area);
        // A drawing without the group weighs its outline: that outline must be there to weigh.
        EXPECT_TRUE(d.area || outlined.count(stem)) << "a drawing with neither a development group nor an outline";
    }

    // Every DXF through one reader: closed loops (the tee-3 main pipe's hole makes two), the area of
    // the drawing of the same name.
    if (!haveEzdxf()) GTEST_SKIP() << "ezdxf is not installed for /usr/bin/python3: the DXFs are not read";
    const auto readings = readDxfs(dxfs, dir.path / "dxfs.txt");
    for (const fs::path& dxf : dxfs) {
        SCOPED_TRACE(dxf.string());
        ASSERT_TRUE(readings.count(dxf));
        const DxfRead& d = readings.at(dxf);
        ASSERT_TRUE(d.read) << d.line;
        EXPECT_TRUE(d.chained) << d.line;
        EXPECT_EQ(d.errors, 0) << d.line;
        if (commandOfDxf[dxf] == 253) {
            EXPECT_TRUE(d.loops == 1 || d.loops == 2) << d.line;
        } else {
            EXPECT_EQ(d.loops, 1) << d.line;
        }
        // Every outline beside the drawing of its part, when the command's drawings are built: the
        // same area as the drawn development, or (no group drawn) the area the mass was taken from.
        const auto match = drawn.find(fs::path(dxf).replace_extension());
        if (!missingFrom("Drawings", commandOfDxf[dxf])) {
            EXPECT_NE(match, drawn.end()) << "an outline without the drawing of the same name";
        }
        if (match == drawn.end()) continue;
        if (match->second.area) {
            EXPECT_NEAR(d.area, *match->second.area, *match->second.area * 1e-7) << d.line;
        } else {
            expectMass(match->second, d.area);
        }
    }

    // A saved model reopened for editing and confirmed unchanged rebuilds the same document.
    std::vector<Session> edits;
    std::vector<std::string> firsts;
    for (const auto& [run, model] : models) {
        Session e;
        e.command = run->command;
        e.doc = "edit";
        e.dir = run->dir / "edit";
        fs::create_directories(e.dir);
        // The whole folder, so that an assembly's copy finds its components beside it.
        fs::copy(model.parent_path(), e.dir, fs::copy_options::recursive);
        const fs::path copy = e.dir / model.filename();
        firsts.push_back(slurp(model));
        e.args = {"--open", copy.string(), "--edit", "--out", (e.dir / "out").string(), "--set", "Модель=1",
                  std::to_string(run->command)};
        edits.push_back(e);
    }
    runAll(edits, 3, 240);
    for (std::size_t i = 0; i < edits.size(); ++i) {
        const Session& e = edits[i];
        SCOPED_TRACE(::testing::Message() << e.command << " edited: " << models[i].second);
        ASSERT_FALSE(e.timedOut);
        EXPECT_EQ(e.status, 0) << slurp(e.dir / "stdout.txt") << slurp(e.dir / "stderr.txt");
        const json first = json::parse(firsts[i], nullptr, false);
        const json again = json::parse(slurp(e.dir / models[i].second.filename()), nullptr, false);
        const std::string rebuilt = canonical(again).dump(), built = canonical(first).dump();
        EXPECT_TRUE(rebuilt == built) << firstDifference(rebuilt, built);
    }
}

INSTANTIATE_TEST_SUITE_P(EndToEnd, EveryCommand, ::testing::ValuesIn(kFamilies), familyName);

namespace {

// A control as --list-controls prints it: "  id | kind | "caption" | "value" | shown[, disabled]".
struct Control {
    std::string id;
    std::string kind;
    std::string value;  // as shown when the panel opened
    std::string caption;
};

std::vector<Control> shownControls(const std::string& listing) {
    static const std::regex line(R"re(^  (\d+) \| ([a-z ]+) \| "(.*)" \| "(.*)" \| (shown|hidden)(, disabled)?$)re");
    std::vector<Control> controls;
    std::istringstream lines(listing);
    for (std::string text; std::getline(lines, text);) {
        std::smatch m;
        if (std::regex_match(text, m, line) && m[5] == "shown" && !m[6].matched)
            controls.push_back({m[1], m[2], m[4], m[3]});
    }
    return controls;
}

// The button that opens the material chooser, listed under the material box the panel shows at
// opening; empty where no such box is shown (each pipe of a tee with its own sheet).
std::string materialButton(const std::string& listing) {
    static const std::regex box(R"re(^  \d+ \| text edit \| "Материал" \| ".*" \| shown$)re");
    static const std::regex buttons(R"re(^    buttons: (\d+) .*$)re");
    std::istringstream lines(listing);
    for (std::string text; std::getline(lines, text);) {
        std::smatch m;
        if (std::regex_match(text, box) && std::getline(lines, text) && std::regex_match(text, m, buttons)) return m[1];
    }
    return {};
}

// The buttons of an icon group a panel shows at opening: the sheet's orientation (landscape
// pressed, portrait the next button), or the type strip of a kind whose panel switches among its
// commands.
std::vector<std::string> iconButtons(int command, const Control& group) {
    if (group.kind != "icon group") return {};
    if (group.caption == "Ориентация") return {group.value, std::to_string(std::stoi(group.value) + 1)};
    std::vector<int> ids;
    if (command >= 201 && command <= 205) ids = {321, 322, 323, 324, 325};
    else if (command >= 211 && command <= 216) ids = {302, 303, 304, 305, 306, 364};
    else if (command == 221 || command == 223) ids = {330, 331};
    else if (command >= 231 && command <= 233) ids = {302, 303, 304};
    std::vector<std::string> buttons;
    for (int id : ids) buttons.push_back(std::to_string(id));
    return buttons;
}

// The entries of a multi-part kind's component list ("Текущая деталь"): the whole fitting first.
const std::map<int, std::vector<std::string>> kComponentItems = {
    {222, {"Утка", "Патрубок левый", "Патрубок переходный", "Патрубок правый"}},
    {251, {"Тройник", "Патрубок центральный", "Патрубок левый", "Патрубок правый"}},
    {252, {"Тройник", "Патрубок 1", "Патрубок 2", "Патрубок 3"}},
    {253, {"Тройник", "Патрубок", "Труба"}},
    {254, {"Тройник", "Патрубок левый", "Патрубок правый"}},
    {255, {"Тройник", "Ствол", "Ответвление"}},
    {271, {"Отвод", "Полусектор поз.1", "Полусектор поз.2", "Сектор поз.3"}},
    {272, {"Отвод", "Полусектор поз.1", "Полусектор поз.2", "Сектор поз.3"}},
    {273, {"Отвод", "Полусектор поз.1", "Полусектор поз.2", "Сектор поз.3"}},
    {274, {"Отвод", "Полусектор цилиндрический поз.1", "Полусектор цилиндрический поз.2", "Сектор конический поз.3"}},
};

// Whether the control chooses what the panel shows: a type on the strip, the sheet's orientation,
// a component of the fitting.
bool choosesWhatIsShown(int command, const Control& c) {
    return !iconButtons(command, c).empty() || (c.caption == "Текущая деталь" && kComponentItems.count(command));
}

// A user's pick on such a control.
std::vector<std::string> randomPick(int command, const Control& c, std::mt19937& random) {
    const auto buttons = iconButtons(command, c);
    if (!buttons.empty()) return {"--press", buttons[random() % buttons.size()]};
    const auto& items = kComponentItems.at(command);
    return {"--set", c.id + "=" + items[random() % items.size()]};
}

// The first value of a DXF's number group codes (coordinates, sizes, angles) that is not a finite
// number, with its code; empty when there is none. Texts keep their own codes and are not read.
std::string nonFiniteDxfNumber(const std::string& dxf) {
    std::istringstream lines(dxf);
    std::string code, value;
    while (std::getline(lines, code) && std::getline(lines, value)) {
        char* end = nullptr;
        const long c = std::strtol(code.c_str(), &end, 10);
        const bool number = (c >= 10 && c <= 59) || (c >= 110 && c <= 149) || (c >= 210 && c <= 239) ||
                            (c >= 1010 && c <= 1059);
        if (!number) continue;
        const double v = std::strtod(value.c_str(), &end);
        if (!std::isfinite(v) || end == value.c_str()) return code + " / " + value;
    }
    return {};
}

// Every file a session's run may touch, with its bytes: everything under the session's folder but
// the runner's own streams and its report.
FolderState sessionFiles(const fs::path& dir) {
    FolderState files = folderState({dir});
    for (const char* own : {"stdout.txt", "stderr.txt", "report.json"}) files.erase(dir / own);
    return files;
}

// The run changed only the files its report lists, each of them standing in the session's folder
// afterwards: no file replaced unseen, no temporary left behind, nothing written elsewhere.
void expectOnlyReportedChanges(const FolderState& before, const fs::path& dir) {
    EXPECT_EQ(unreportedChanges(before, sessionFiles(dir), dir / "report.json", {dir}), "");
}

// What an unrelated file a saved assembly's component names holds, before an edit and after it.
constexpr const char* kUnrelatedText = "a shop note, no part\n";

// Whether a file saved has no name before its extensions ("Труба.zdr.svg" is named "Труба"): an
// empty or blank name makes a hidden file, or one the next such save writes over.
bool savedWithoutAName(const fs::path& file) {
    std::string name = file.filename().string();
    static const std::string kExtensions[] = {".svg", ".zdr", ".zfg", ".zpd", ".zad", ".dxf"};
    for (bool stripped = true; stripped;) {
        stripped = false;
        for (const std::string& extension : kExtensions)
            if (name.ends_with(extension)) {
                name.resize(name.size() - extension.size());
                stripped = true;
            }
    }
    return name.find_first_not_of(" \t") == std::string::npos;
}

// What a finished run's report says went wrong with what it saved: a file without a name, or a
// success (exit 0) after a message that the model was not built. Empty when nothing did, or when
// no report was written (a bad argument, told before anything runs).
std::string savedWrong(int status, const fs::path& report) {
    const json r = json::parse(slurp(report), nullptr, false);
    if (r.is_discarded()) return {};
    std::string wrong;
    for (const auto& file : r.value("files", json::array()))
        if (savedWithoutAName(file.get<std::string>())) wrong += "saved without a name: " + file.get<std::string>() + "\n";
    if (status == 0)
        for (const auto& message : r.value("messages", json::array()))
            if (message.value("text", "").find("не построена") != std::string::npos)
                wrong += "exit 0 after: " + message.value("text", "") + "\n";
    return wrong;
}

// What the runner told of a session that a script could not trust: stdout other than the files
// the report lists as written, one a line, each standing where it is named; or a success after
// the library said that something was not built.
std::string runnerAccountWrong(int status, const fs::path& dir) {
    const std::string printed = slurp(dir / "stdout.txt");
    const json r = json::parse(slurp(dir / "report.json"), nullptr, false);
    // No report: a bad argument found before the command ran, and nothing saved to name.
    if (r.is_discarded()) return printed.empty() ? "" : "stdout without a run:\n" + printed;
    std::string wrong, files;
    for (const auto& file : r.value("files", json::array())) {
        files += file.get<std::string>() + "\n";
        if (!fs::is_regular_file(file.get<std::string>())) wrong += "named as saved, not there: " + file.get<std::string>() + "\n";
    }
    if (printed != files) wrong += "stdout is not the files written:\n" + printed;
    if (status == 0)
        for (const auto& message : r.value("messages", json::array())) {
            const std::string text = message.value("text", "");
            if (text.find("не построен") != std::string::npos || text.find("Построение невозможно") != std::string::npos)
                wrong += "exit 0 after: " + text + "\n";
        }
    return wrong;
}

// A value a user might type: in range, at and past the bounds, zero, negative, huge, not a number,
// empty, long and non-ASCII, and file names that try to leave the folder.
std::string randomEntry(std::mt19937& random) {
    static const std::vector<std::string> entries = {
        "0", "-1", "-400", "1", "2", "12", "24", "45", "90", "180", "359.999", "360", "400", "1200", "1e300", "-1e300",
        "1e-300", "nan", "inf", "-inf", "", "  ", "абв", "Патрубок 漢字 ☃", "../../escape", "/etc/passwd", "a/b/../c",
        "..", "0.5", "3.14159", "99999999999", std::string(300, 'x')};
    return entries[random() % entries.size()];
}

// Values a panel takes that the fitting still cannot be built with: a fresh session that ends
// refused (exit 6) must be one of these, known by the command and the refusal it prints. Each row
// names what makes the values unbuildable and why the panel's rules cannot see it; each is a place
// where the panel could say it instead.
struct UnbuildableOnThePanel {
    int command;
    const char* refusal;  // a line of the message told
    const char* what;
    const char* whyThePanelCannotSee;
};
const UnbuildableOnThePanel kUnbuildableOnThePanel[] = {
    {274, "Размеры отвода не определены при этих значениях.",
     "the model ticked with a sheet so thick that the smaller end's inner radius leaves no room for the "
     "seam's gap (s = 149 with d = 300)",
     "the panel asks only s < d / 2; the seam's room is the 3D frame's own limit, known once the model is asked for"},
};

// A name typed with no visible character: white space of other scripts, format and zero-width
// characters, a Hangul filler, the blank braille pattern, a mark with no letter, dots alone.
std::string invisibleName(std::mt19937& random) {
    static const char* const kInvisible[] = {"\u200b", "\ufeff\u2060", "\u00ad", "\u180e", "\u3164", "\u115f\u1160",
                                             "\uffa0", "\u2800", "\u0301", " \u200d\u0308", ".", "..", "...",
                                             "\u3000.\u200b"};
    return kInvisible[random() % std::size(kInvisible)];
}

// Whether a saved file's name shows nothing before its extensions ("\u200b.zpd", "...zdr.svg"): a
// file that looks nameless in a file list, or hides itself.
bool savedUnderNoVisibleName(const fs::path& file) {
    std::string name = file.filename().string();
    for (bool stripped = true; stripped;) {
        stripped = false;
        for (const char* extension : {".svg", ".zdr", ".zfg", ".zpd", ".zad", ".dxf"})
            if (name.ends_with(extension)) {
                name.resize(name.size() - std::string(extension).size());
                stripped = true;
            }
    }
    return namesNothing(StringToWstring(name));
}

// The runner's start-up: the processor time of `--list-commands`, which loads the library into the
// stand-in and asks each command's state, the median of five runs made three at a time as the
// sessions are. A session's cost is read against it, so that its line moves with the build (the
// sanitizers' several-fold) and the machine, not with the load of the others sharing it.
double startUpSeconds(const fs::path& dir) {
    std::vector<Session> runs(5);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        runs[i].dir = dir / ("start-up-" + std::to_string(i));
        runs[i].args = {"--list-commands"};
    }
    runAll(runs, 3, 120);
    std::vector<double> seconds;
    for (const Session& r : runs)
        if (r.status == 0) seconds.push_back(r.cpuSeconds);
    if (seconds.empty()) return 0.0;
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2];
}

// What one session may cost, in start-ups of processor time. The costliest sound runs, 273 with
// every piece at 1000 points and every output, cost about 4 under the sanitizers (a start-up there
// is 0.5-0.9 s) and 2 in a Release runner; of 1,104 random sessions the costliest cost 3.
// Twenty-five leave six times that for a busy machine and a heavier drawing to come, and fail a
// session of a quarter of a minute under the sanitizers before the wall clock's minute kills it:
// a nearly flat transition once took minutes.
constexpr double kStartUpsASessionMayCost = 25.0;

// The session's processor time past its line, told with what it cost.
std::string pastTheTimeLine(const Session& s, double startUp) {
    if (startUp <= 0.0 || s.cpuSeconds <= kStartUpsASessionMayCost * startUp) return "";
    return fmt::format("{:.1f} s of processor time, {:.0f} start-ups of {:.3f} s (the line: {:.0f})", s.cpuSeconds,
                       s.cpuSeconds / startUp, startUp, kStartUpsASessionMayCost);
}

// The run that makes a random session's drawings again, for the whole-sheet census: the session's command
// line without the folders the test gave it (tesmar-run writes into the current folder without them), and
// the seed and session that replay it whole, the edited model it opened included.
std::string randomSessionRun(const Session& s, unsigned seed) {
    legible::Session run;
    for (std::size_t a = 0; a < s.args.size(); ++a) {
        if ((s.args[a] == "--out" || s.args[a] == "--report") && a + 1 < s.args.size()) {
            ++a;
            continue;
        }
        run.args.push_back(s.args[a]);
    }
    return fmt::format("{} (TESMAR_RANDOM_SEED={}, {})", legible::replay(run), seed, s.dir.filename().string());
}

// What of a drawing read for the whole-sheet check lies past its sheet's frame, as outsideTheFrame tells it:
// the picture is made once for both.
std::vector<std::string> placedOutsideTheFrame(const legible::SavedDrawing& d) {
    std::vector<std::string> outside;
    constexpr double slack = 0.01;  // mm on paper
    for (const legible::Placed& o : d.placed) {
        if (o.min.x >= d.frameMin.x - slack && o.min.y >= d.frameMin.y - slack && o.max.x <= d.frameMax.x + slack &&
            o.max.y <= d.frameMax.y + slack)
            continue;
        outside.push_back(fmt::format("{} #{} in \"{}\": {:.1f},{:.1f} .. {:.1f},{:.1f} (frame {:.0f},{:.0f} .. {:.0f},{:.0f})", o.kind,
                                      o.id, hostsim::toUtf8(o.view), o.min.x, o.min.y, o.max.x, o.max.y, d.frameMin.x, d.frameMin.y,
                                      d.frameMax.x, d.frameMax.y));
    }
    return outside;
}

}  // namespace

// Random sessions over every command with a panel: random entries and presses on the controls
// the panel shows, random start documents. Each ends in time (its processor time within 25 times
// the runner's start-up), with a documented status, no sanitizer report, nothing written outside
// its folder, no number in a saved document that was not finite, a drawing that keeps inside its
// sheet's frame, and a DXF that reads back as closed loops. TESMAR_RANDOM_SEED and
// TESMAR_RANDOM_SESSIONS replay or lengthen it by hand; the run stops starting sessions after
// TESMAR_RANDOM_SECONDS.
TEST(EndToEnd, RandomSessionsEndSoundly) {
    const auto missing = testhost::readmeNotBuilt();
    const char* seedText = std::getenv("TESMAR_RANDOM_SEED");
    const char* countText = std::getenv("TESMAR_RANDOM_SESSIONS");
    const char* secondsText = std::getenv("TESMAR_RANDOM_SECONDS");
    const unsigned seed = seedText ? static_cast<unsigned>(std::stoul(seedText)) : 20261214u;
    const std::size_t count = countText ? std::stoul(countText) : 300;
    const double budget = secondsText ? std::stod(secondsText) : 150.0;
    std::mt19937 random(seed);
    testhost::TempFolder dir("tesmar-random");
    const double startUp = startUpSeconds(dir.path);
    ASSERT_GT(startUp, 0.0) << "the runner did not start";

    std::vector<Session> listings;
    for (int command : kCommands) {
        if (missing.count("Panels") && missing.at("Panels").count(command)) continue;
        Session s;
        s.command = command;
        s.dir = dir.path / ("controls-" + std::to_string(command));
        s.args = {"--list-controls", std::to_string(command)};
        listings.push_back(s);
    }
    runAll(listings, 3, 120);
    std::map<int, std::vector<Control>> controls;
    std::map<int, std::string> chooserButtons;
    for (const Session& s : listings) {
        ASSERT_EQ(s.status, 0) << s.command << slurp(s.dir / "stderr.txt");
        controls[s.command] = shownControls(slurp(s.dir / "stdout.txt"));
        chooserButtons[s.command] = materialButton(slurp(s.dir / "stdout.txt"));
        EXPECT_FALSE(controls[s.command].empty()) << s.command;
    }

    // Saved models reopened for editing, now and then between the others: a part and assemblies of
    // the kinds whose edits went wrong, damaged or not, started with their own command, another one
    // or none. Drawn from a generator of their own, so the other sessions stay what the seed made.
    std::vector<std::pair<int, json>> saved;  // command, model as saved (its components' files kept)
    {
        std::vector<Session> fresh;
        for (const auto& [command, doc] : {std::pair{212, "part"}, std::pair{251, "assembly"}, std::pair{274, "assembly"}}) {
            if (!controls.count(command)) continue;
            Session f;
            f.command = command;
            f.dir = dir.path / ("saved-" + std::to_string(command));
            f.args = {"--doc", doc, "--out", (f.dir / "out").string(), "--set", "Чертеж=0", "--set", "Контур DXF=0",
                      std::to_string(command)};
            fresh.push_back(f);
        }
        runAll(fresh, 3, 240);
        for (const Session& f : fresh) {
            ASSERT_EQ(f.status, 0) << f.command << slurp(f.dir / "stderr.txt");
            for (const auto& entry : fs::directory_iterator(f.dir / "out")) {
                const json content = json::parse(slurp(entry.path()), nullptr, false);
                if (!content.is_discarded() && content.contains("storage") && content["storage"].contains("PARAMS"))
                    saved.emplace_back(f.command, content);
            }
        }
    }
    std::mt19937 editRandom(seed ^ 0x5eedu);
    auto editSession = [&](std::size_t n) {
        const auto& [command, model] = saved[editRandom() % saved.size()];
        Session s;
        s.command = command;
        s.doc = "edit";
        s.dir = dir.path / ("edit-" + std::to_string(n));
        const fs::path in = s.dir / "in";
        fs::create_directories(in);
        json content = model;
        json& params = content["storage"]["PARAMS"];
        if (content.contains("components"))
            for (json& c : content["components"]) {
                const fs::path file = c.at("file").get<std::string>();
                fs::copy_file(file, in / file.filename(), fs::copy_options::skip_existing);
                c["file"] = (in / file.filename()).string();
            }
        switch (editRandom() % 6) {
        case 1:  // a count no box takes
            for (json& e : params)
                if (e.contains("int32") && e["key"].get<std::string>().find("Count") != std::string::npos)
                    e["int32"] = editRandom() % 2 ? 10000000 : 2147483647;
            break;
        case 2:  // sizes of zero
            for (json& e : params)
                if (e.contains("double")) e["double"] = 0.0;
            break;
        case 3:  // a component naming an unrelated file, another its own by a relative name
            if (content.contains("components") && content["components"].size() >= 2) {
                std::ofstream(in / "note.txt") << kUnrelatedText;
                content["components"][0]["file"] = (in / "note.txt").string();
                content["components"][1]["file"] = fs::path(content["components"][1]["file"].get<std::string>()).filename().string();
            }
            break;
        case 4:  // the element listing none of its parts, or all but the last
            if (content.contains("components")) {
                json& objects = content["macroElements"][0]["objects"];
                if (editRandom() % 2 == 0) objects = json::array();
                else if (!objects.empty()) objects.erase(objects.size() - 1);
            }
            break;
        default: break;
        }
        const fs::path file = in / (command == 212 ? "part.zpd" : "assembly.zad");
        std::ofstream(file) << content.dump(1);
        s.args = {"--open", file.string(), "--edit", "--out", (s.dir / "out").string(), "--report",
                  (s.dir / "report.json").string()};
        const std::vector<Control>& shown = controls[command];
        for (std::size_t a = editRandom() % 3; a > 0 && !shown.empty(); --a) {
            const Control& c = shown[editRandom() % shown.size()];
            if (c.kind.ends_with("edit") && c.kind != "text edit") s.args.insert(s.args.end(), {"--set", c.id + "=" + randomEntry(editRandom)});
        }
        switch (editRandom() % 3) {
        case 0: s.args.push_back(std::to_string(command)); break;
        case 1: s.args.push_back(command == 211 ? "201" : "211"); break;
        default: break;  // the element's own command runs
        }
        return s;
    };

    const char* const kDocs[] = {"drawing", "part", "assembly", "fragment", "none"};
    std::mt19937 invisibleRandom(seed ^ 0x1b15u);
    std::vector<Session> sessions;
    for (std::size_t n = 0; n < count; ++n) {
        if (n % 6 == 5 && !saved.empty()) sessions.push_back(editSession(n));
        const auto& [command, shown] = *std::next(controls.begin(), static_cast<long>(random() % controls.size()));
        Session s;
        s.command = command;
        s.doc = kDocs[random() % 10 < 9 ? (command == 222 || command > 250 ? 2 * (random() % 2) : random() % 2) : random() % 5];
        s.dir = dir.path / ("session-" + std::to_string(n));
        s.args = {"--doc", s.doc, "--out", (s.dir / "out").string(), "--report", (s.dir / "report.json").string()};
        // Now and then the session first switches the type, the sheet's orientation or the component
        // shown, then makes its entries on what the panel shows then.
        std::vector<const Control*> picks;
        for (const Control& c : shown)
            if (choosesWhatIsShown(command, c)) picks.push_back(&c);
        if (!picks.empty() && random() % 3 == 0) {
            const auto pick = randomPick(command, *picks[random() % picks.size()], random);
            s.args.insert(s.args.end(), pick.begin(), pick.end());
            s.picked = true;
        }
        const std::size_t actions = random() % 5;
        for (std::size_t a = 0; a < actions && !shown.empty(); ++a) {
            const Control& c = shown[random() % shown.size()];
            if (choosesWhatIsShown(command, c)) {
                const auto pick = randomPick(command, c, random);
                s.args.insert(s.args.end(), pick.begin(), pick.end());
                s.picked = true;
            } else if (c.kind == "button" || c.kind == "button row" || c.kind == "link" || c.kind == "type button") {
                s.args.insert(s.args.end(), {"--press", c.id});
            } else if (c.kind == "check box") {
                s.args.insert(s.args.end(), {"--set", c.id + "=" + std::to_string(random() % 2)});
            } else if (random() % 3 == 0) {
                s.args.insert(s.args.end(), {"--set", c.id + "=" + randomEntry(random)});
            } else if (c.kind.ends_with("edit") && c.kind != "text edit" && !c.value.empty()) {
                // Near what the panel offered: a value a user means, that may still break a rule.
                const double factors[] = {0.5, 0.9, 1.1, 1.5, 2.0, 3.0};
                const double value = std::strtod(c.value.c_str(), nullptr) * factors[random() % std::size(factors)];
                const bool whole = c.kind == "integer edit";
                s.args.insert(s.args.end(), {"--set", c.id + "=" + (whole ? std::to_string(std::lround(value))
                                                                           : std::to_string(value))});
            } else {
                s.args.insert(s.args.end(), {"--set", c.id + "=" + c.value});
            }
        }
        // The chooser's answer with the press that opens it, before anything changes what is shown.
        if (random() % 4 == 0 && !chooserButtons[command].empty())
            s.args.insert(s.args.begin() + 6, {"--material", "12Х18Н10Т", "--press", chooserButtons[command]});
        // The saved files' names: from the name and designation typed, in the naming mode and with
        // the separator the host is set to, any of which may try to leave the output folder.
        static const std::string kHostileNames[] = {"../../escape", "/etc/passwd", "a/b/../c", "..", ".", "",
                                                    "Труба ☃ 漢字", "~/x", std::string(300, 'y')};
        const std::size_t names = std::size(kHostileNames);
        if (random() % 4 == 0) s.args.insert(s.args.end(), {"--set", "Наименование=" + kHostileNames[random() % names]});
        if (random() % 4 == 0) s.args.insert(s.args.end(), {"--set", "Обозначение=" + kHostileNames[random() % names]});
        // Names that show nothing, drawn apart so that the rest of the session stays what the seed made.
        if (invisibleRandom() % 8 == 0) {
            const char* box = invisibleRandom() % 2 ? "Наименование=" : "Обозначение=";
            s.args.insert(s.args.end(), {"--set", box + invisibleName(invisibleRandom)});
        }
        if (random() % 3 == 0) {
            static const char* const kModes[] = {"0", "3", "4"};
            static const char* const kSeparators[] = {" - ", "/", "/../", ".."};
            s.args.insert(s.args.end(), {"--naming-mode", kModes[random() % 3], "--separator-a", kSeparators[random() % 4]});
        }
        s.args.push_back(std::to_string(command));
        sessions.push_back(std::move(s));
    }
    // Bounded in time: the sessions not started when the budget is spent are left out.
    const auto start = std::chrono::steady_clock::now();
    std::vector<Session> ran;
    std::map<fs::path, FolderState> before;
    for (std::size_t from = 0; from < sessions.size(); from += 6) {
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > budget) break;
        std::vector<Session> batch(sessions.begin() + static_cast<long>(from),
                                   sessions.begin() + static_cast<long>(std::min(from + 6, sessions.size())));
        for (const Session& s : batch) before[s.dir] = sessionFiles(s.dir);
        runAll(batch, 3, 60);
        ran.insert(ran.end(), batch.begin(), batch.end());
    }
    std::map<int, int> byStatus;
    for (const Session& s : ran) ++byStatus[s.status];
    std::cout << "seed " << seed << ": " << ran.size() << " of " << sessions.size() << " sessions run; by exit status:";
    for (const auto& [status, n] : byStatus) std::cout << " " << status << "×" << n;
    std::cout << "; " << std::count_if(ran.begin(), ran.end(), [](const Session& s) { return s.picked; })
              << " switched the type, the orientation or the component shown\n";
    if (!ran.empty()) {
        const Session& costliest =
            *std::max_element(ran.begin(), ran.end(), [](const Session& a, const Session& b) { return a.cpuSeconds < b.cpuSeconds; });
        std::cout << fmt::format("start-up {:.3f} s of processor time; the costliest session {:.0f} start-ups ({}, {})\n",
                                 startUp, costliest.cpuSeconds / startUp, costliest.command, costliest.dir.filename().string());
    }

    std::vector<fs::path> dxfs;
    hostsim::SimApplication app;
    legible::SheetCensus census;
    for (std::size_t n = 0; n < ran.size(); ++n) {
        const Session& s = ran[n];
        std::string replay;
        for (const auto& a : s.args) replay += " '" + a + "'";
        SCOPED_TRACE("session " + std::to_string(n) + ": tesmar-run" + replay);
        const std::string err = slurp(s.dir / "stderr.txt");
        EXPECT_EQ(pastTheTimeLine(s, startUp), "");
        ASSERT_FALSE(s.timedOut);
        EXPECT_TRUE(s.status == 0 || (s.status >= 2 && s.status <= 6)) << s.status << "\n" << err;
        // A fresh session's values either build or the panel refuses them (exit 3); the library's
        // refusal after OK only where the panel cannot know.
        if (s.status == 6 && s.doc != "edit") {
            const std::string told = slurp(s.dir / "stdout.txt") + err;
            // A sheet too small for the drawing is refused naming the format that holds it, or past A0
            // (or on A0 itself) the way of dimensioning that does: what the panel's sheet box cannot
            // know before the layout.
            const bool sheetRefused = told.find("Чертеж не помещается на листе") != std::string::npos &&
                                      (told.find("Выберите формат не меньше A") != std::string::npos ||
                                       told.find("ни на одном формате до A0") != std::string::npos ||
                                       told.find("Чертеж не помещается на листе A0") != std::string::npos);
            const bool explained = sheetRefused ||
                                   std::any_of(std::begin(kUnbuildableOnThePanel), std::end(kUnbuildableOnThePanel),
                                               [&](const UnbuildableOnThePanel& u) {
                                                   return u.command == s.command && told.find(u.refusal) != std::string::npos;
                                               });
            EXPECT_TRUE(explained) << "refused after OK with values the panel took, for no known reason:\n" << told;
        }
        EXPECT_EQ(err.find("Sanitizer"), std::string::npos) << err;
        EXPECT_EQ(err.find("runtime error"), std::string::npos) << err;
        EXPECT_EQ(savedWrong(s.status, s.dir / "report.json"), "");
        EXPECT_EQ(runnerAccountWrong(s.status, s.dir), "");
        expectOnlyReportedChanges(before[s.dir], s.dir);
        // Nothing lands beside the session's folder: every file written is under its output folder.
        for (const auto& entry : fs::directory_iterator(s.dir)) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == "out" || name == "report.json" || name == "stdout.txt" || name == "stderr.txt" ||
                        (name == "in" && s.doc == "edit"))
                << name;
        }
        // An edit rewrites its model and components in their folder, and never a file no part is.
        if (fs::exists(s.dir / "in" / "note.txt")) {
            EXPECT_EQ(slurp(s.dir / "in" / "note.txt"), kUnrelatedText);
        }
        if (!fs::exists(s.dir / "out")) continue;
        for (const auto& entry : fs::recursive_directory_iterator(s.dir / "out")) {
            if (!entry.is_regular_file()) continue;
            const fs::path& file = entry.path();
            EXPECT_EQ(file.parent_path(), s.dir / "out") << file;
            EXPECT_FALSE(savedUnderNoVisibleName(file)) << file;
            const std::string ext = file.extension().string();
            if (ext == ".dxf") dxfs.push_back(file);
            if (ext == ".zdr" || ext == ".zfg" || ext == ".zpd" || ext == ".zad") {
                const std::string text = slurp(file);
                const json content = json::parse(text, nullptr, false);
                EXPECT_FALSE(content.is_discarded()) << file;
                std::vector<std::string> path;
                if (!content.is_discarded()) expectOnlyFinite(content, path, file);
            }
            // A drawing of values the panel took keeps on its sheet like one of the defaults, and goes
            // through the whole-sheet check (told as a census; its faults fail the test once the sheet is
            // meant to be clean: support/saved_drawing.h, kWholeSheetFaultsFail).
            if (ext == ".zdr" && s.status == 0) {
                std::string error;
                const legible::SavedDrawing d = legible::readSavedDrawing(app, file, &error);
                if (!d.path.empty()) {  // one the stand-in cannot reopen has no picture to read
                    for (const std::string& o : placedOutsideTheFrame(d)) ADD_FAILURE() << file << " draws off its sheet: " << o;
                    census.add(randomSessionRun(s, seed), file.filename().string(), legible::wholeSheetFaults(d));
                }
            }
            // Only where a number is written: a name or designation typed as "inf" is a text the
            // drawing shows, not a number that was not finite.
            if (ext == ".dxf") {
                const std::string bad = nonFiniteDxfNumber(slurp(file));
                EXPECT_TRUE(bad.empty()) << file << ": " << bad;
            }
            if (ext == ".svg") {
                const std::string text = slurp(file);
                for (std::size_t at = text.find("=\""); at != std::string::npos; at = text.find("=\"", at + 2)) {
                    const std::size_t close = text.find('"', at + 2);
                    if (close == std::string::npos) break;
                    const std::string value = text.substr(at + 2, close - at - 2);
                    EXPECT_FALSE(holdsNonFiniteWord(value)) << file << ": " << value.substr(0, 200);
                }
            }
        }
    }
    std::cout << census.report();
    for (const std::string& line : census.failing()) ADD_FAILURE() << line;
    if (dxfs.empty() || !haveEzdxf()) return;
    const auto readings = readDxfs(dxfs, dir.path / "dxfs.txt");
    for (const fs::path& dxf : dxfs) {
        SCOPED_TRACE(dxf.string());
        ASSERT_TRUE(readings.count(dxf));
        EXPECT_TRUE(readings.at(dxf).read) << readings.at(dxf).line;
        EXPECT_TRUE(readings.at(dxf).chained) << readings.at(dxf).line;
        EXPECT_GE(readings.at(dxf).loops, 1) << readings.at(dxf).line;
    }
}

namespace {

// A saved model damaged the ways a file is damaged by hand, by a disk or by a careless script.
enum class Damage {
    Truncated,       // cut in the middle
    NotJson,         // some other file under the model's name
    Folder,          // a folder under the model's name
    NoSection,       // the "PARAMS" section gone
    NoStorage,       // the element's whole storage gone, "PARAMS" with it
    NoParts,         // the assembly's element holding none of its parts
    AllPartsButTheLast,  // the assembly's element holding its parts but the last it lists
    // Half the keys of "PARAMS" gone, a quarter in the wrong kind (numbers and flags as texts,
    // counts as numbers no int holds), the rest as they were.
    KeysDroppedOrInTheWrongKind,
    SizesNoBoxTakes,   // every real value stored as -2147483648
    CountsNoBoxTakes,  // every whole number stored as 2147483647: a grid of that many sectors, a loop
    SizesOfZero,       // every real value stored as 0: bounds worked out of 0/0
    // An assembly's first component naming an unrelated text file, the second its own file by a
    // name relative to the assembly's folder.
    ComponentNamesAnotherFile,
    // An assembly's first component naming a cylindrical pipe saved on its own: a fitting its user
    // reopens to edit, with a macro element of its own.
    ComponentNamesAnEditablePart,
    // The assembly's folder copied whole: the copy's components still name the files it was
    // copied from, and its parts stand beside it under the same names.
    CopiedFolder,
    AnotherCommand,  // the document as saved, the edit started with a command other than its element's
    CommandLeftOut,  // the document as saved, the edit started with no command: the element's runs
    NoFeatures,         // a single part's element listing none of its sketches, planes and body
    FirstFeatureOnly,   // a single part's element listing the first of them alone
};

struct DamageCase {
    const char* what;
    Damage damage;
    bool everyKind;  // over every fitting kind, or one part and one assembly (the damage is the host's)
    int onlyOn = 0;  // the one kind it is tried on, where it concerns that kind alone
};

// What an edit of the damaged copy must end in: refused as no saved document or for stored values
// missing (2), the panel's defaults where none are left (0), or refused by the panel or the
// library (3, 6); a file a component names that is no component's keeps its bytes.
constexpr DamageCase kDamages[] = {
    {"cut in the middle", Damage::Truncated, false},
    {"not JSON", Damage::NotJson, false},
    {"a folder", Damage::Folder, false},
    {"no PARAMS section", Damage::NoSection, false},
    // The offset's pipes decide what its edit rebuilds: once it refused to open without its
    // values; now it opens on a new offset's.
    {"no storage", Damage::NoStorage, false, 222},
    // An edit rebuilds the element with the parts it lists: one it lacks would come back beside
    // the one left in the assembly, or under no name. Every multi-part kind refuses (exit 6).
    {"no parts in the element", Damage::NoParts, true},
    {"the element's last part left out", Damage::AllPartsButTheLast, true},
    {"PARAMS keys dropped or in the wrong kind", Damage::KeysDroppedOrInTheWrongKind, true},
    {"sizes no box takes", Damage::SizesNoBoxTakes, true},
    {"counts no box takes", Damage::CountsNoBoxTakes, true},
    {"sizes of zero", Damage::SizesOfZero, true},
    {"a component naming another file", Damage::ComponentNamesAnotherFile, true},
    {"a component naming an editable part", Damage::ComponentNamesAnEditablePart, true},
    {"a copy of the assembly's folder", Damage::CopiedFolder, true},
    {"another command", Damage::AnotherCommand, false},
    {"the command left out", Damage::CommandLeftOut, false},
    // The same of a single part: rebuilt, its old body and sketches would stay beside the new.
    {"no features in the element", Damage::NoFeatures, true},
    {"the element's first feature alone", Damage::FirstFeatureOnly, true},
};

// A single part's element that lists too little to be rebuilt in its place.
bool singlePartElementDamage(Damage damage) { return damage == Damage::NoFeatures || damage == Damage::FirstFeatureOnly; }

json singlePartElementDamaged(json model, Damage damage) {
    json& objects = model["macroElements"][0]["objects"];
    objects = damage == Damage::NoFeatures || objects.empty() ? json::array() : json::array({objects[0]});
    return model;
}

json damaged(json model, Damage damage) {
    json& params = model["storage"]["PARAMS"];
    switch (damage) {
    case Damage::NoSection: model["storage"].erase("PARAMS"); break;
    case Damage::NoStorage: model.erase("storage"); break;
    case Damage::NoParts: model["macroElements"][0]["objects"] = json::array(); break;
    case Damage::AllPartsButTheLast: {
        json& objects = model["macroElements"][0]["objects"];
        if (!objects.empty()) objects.erase(objects.size() - 1);
        break;
    }
    case Damage::NoFeatures:
    case Damage::FirstFeatureOnly: return singlePartElementDamaged(model, damage);
    case Damage::KeysDroppedOrInTheWrongKind: {
        json kept = json::array();
        for (std::size_t i = 0; i < params.size(); ++i) {
            json e = params[i];
            if (i % 2 == 0) continue;
            if (i % 4 == 1) {
                if (e.contains("double")) e = {{"key", e["key"]}, {"string", "двенадцать"}};
                else if (e.contains("int32")) e = {{"key", e["key"]}, {"double", 1e300}};
                else if (e.contains("bool")) e = {{"key", e["key"]}, {"string", "да"}};
            }
            kept.push_back(e);
        }
        params = kept;
        break;
    }
    case Damage::SizesNoBoxTakes:
        for (json& e : params)
            if (e.contains("double")) e["double"] = -2147483648.0;
        break;
    case Damage::CountsNoBoxTakes:
        for (json& e : params)
            if (e.contains("int32") && e["key"].get<std::string>().find("Count") != std::string::npos)
                e["int32"] = 2147483647;
        break;
    case Damage::SizesOfZero:
        for (json& e : params)
            if (e.contains("double")) e["double"] = 0.0;
        break;
    default: break;
    }
    return model;
}

}  // namespace

// A saved part or assembly damaged on disk and opened for editing: a file that is no saved
// document is refused with one line naming it; a "PARAMS" section missing keys is refused naming
// each box, and one gone whole opens the panel on the defaults and rebuilds the fitting as it was
// (the fresh model was made with the defaults); sizes no box takes are refused with the panel's
// error list or the library's message. Never a crash, never a file written or left half-written.
class DamagedSavedModels : public ::testing::TestWithParam<Family> {};

TEST_P(DamagedSavedModels, OpenForEditingWithAMessageOrTheDefaults) {
    const std::vector<int>& family = GetParam().commands;
    const auto missing = testhost::readmeNotBuilt();
    testhost::TempFolder dir("tesmar-damaged");
    std::map<int, std::string> modelDoc;
    for (const char* doc : {"part", "assembly"}) {
        const ProcessResult listed = runProcess(kRun, {"--doc", doc, "--list-commands"});
        ASSERT_EQ(listed.status, 0) << listed.err;
        for (int command : family)
            if (listed.out.find(std::to_string(command) + " enabled\n") != std::string::npos) modelDoc[command] = doc;
    }
    // A fresh model of every kind, with the panel's defaults.
    std::vector<Session> fresh;
    for (int command : family) {
        if ((missing.count("Panels") && missing.at("Panels").count(command)) || !modelDoc.count(command)) continue;
        Session s;
        s.command = command;
        s.doc = modelDoc[command];
        s.dir = dir.path / ("fresh-" + std::to_string(command));
        s.args = {"--doc", s.doc, "--out", (s.dir / "out").string(), "--set", "Модель=1", "--set", "Чертеж=0",
                  "--set", "Контур DXF=0", std::to_string(command)};
        fresh.push_back(s);
    }
    ASSERT_FALSE(fresh.empty());
    // A cylindrical pipe saved on its own, for an assembly's component to name.
    const bool assemblies =
        std::any_of(fresh.begin(), fresh.end(), [](const Session& s) { return s.doc == "assembly"; });
    if (assemblies) {
        Session s;
        s.command = 201;
        s.doc = "part";
        s.dir = dir.path / "editable-201";
        s.args = {"--doc", "part", "--out", (s.dir / "out").string(), "201"};
        fresh.push_back(s);
    }
    runAll(fresh, 3, 240);
    fs::path editablePart;
    if (assemblies) {
        const Session s = fresh.back();
        fresh.pop_back();
        ASSERT_EQ(s.status, 0) << slurp(s.dir / "stderr.txt");
        for (const auto& entry : fs::directory_iterator(s.dir / "out"))
            if (entry.path().extension() == ".zpd") editablePart = entry.path();
        ASSERT_FALSE(editablePart.empty());
    }

    struct Edit {
        const DamageCase* damage;
        fs::path model;      // the damaged copy opened
        std::string before;  // its bytes before the run
        json params;         // the fresh model's section
        std::map<fs::path, std::string> kept;  // files that must keep their bytes, as they were
    };
    // Every file directly in a folder, with its bytes.
    auto filesIn = [](const fs::path& folder) {
        std::map<fs::path, std::string> files;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file()) files[entry.path()] = slurp(entry.path());
        return files;
    };
    std::vector<Session> edits;
    std::vector<Edit> told;
    for (const Session& f : fresh) {
        SCOPED_TRACE(f.command);
        ASSERT_EQ(f.status, 0) << slurp(f.dir / "stdout.txt") << slurp(f.dir / "stderr.txt");
        fs::path top;
        json model;
        for (const auto& entry : fs::directory_iterator(f.dir / "out")) {
            const json content = json::parse(slurp(entry.path()), nullptr, false);
            if (!content.is_discarded() && content.contains("storage") && content["storage"].contains("PARAMS"))
                top = entry.path(), model = content;
        }
        ASSERT_FALSE(top.empty()) << "no model holds PARAMS";
        // A damage the host refuses alike for every kind is tried on one part and one assembly.
        const bool sample = f.command == 201 || f.command == 251;
        for (const DamageCase& d : kDamages) {
            if (d.onlyOn ? d.onlyOn != f.command : !d.everyKind && !sample) continue;
            Session e;
            e.command = f.command;
            e.doc = d.what;
            e.dir = dir.path / (std::to_string(f.command) + "-" + std::to_string(&d - kDamages));
            fs::create_directories(e.dir);
            const fs::path copy = e.dir / top.filename();
            json content = damaged(model, d.damage);
            // A kind that stores no count has nothing to damage so.
            if (d.damage == Damage::CountsNoBoxTakes && content == model) continue;
            // What concerns an assembly's parts is tried on assemblies only (a part holds no components).
            const bool partsMatter = d.damage == Damage::NoParts || d.damage == Damage::AllPartsButTheLast ||
                                     d.damage == Damage::CopiedFolder || d.damage == Damage::ComponentNamesAnEditablePart;
            if (partsMatter && content.value("components", json::array()).empty()) continue;
            if (singlePartElementDamage(d.damage) && !content.value("components", json::array()).empty()) continue;
            // An assembly's components are rewritten over their files: the copy's own.
            if (content.contains("components"))
                for (json& c : content["components"]) {
                    const fs::path file = c.at("file").get<std::string>();
                    fs::copy_file(file, e.dir / file.filename(), fs::copy_options::skip_existing);
                    c["file"] = (e.dir / file.filename()).string();
                }
            // A component that names another file has no file of its own beside the assembly: the edit
            // asks where to save it, and an old file under the name it proposes would be replaced.
            if ((d.damage == Damage::ComponentNamesAnotherFile || d.damage == Damage::ComponentNamesAnEditablePart) &&
                content.value("components", json::array()).size() >= 2)
                fs::remove(content["components"][0]["file"].get<std::string>());
            if (d.damage == Damage::ComponentNamesAnotherFile) {
                if (!content.contains("components") || content["components"].size() < 2) continue;
                std::ofstream(e.dir / "note.txt") << kUnrelatedText;
                content["components"][0]["file"] = (e.dir / "note.txt").string();
                content["components"][1]["file"] = fs::path(content["components"][1]["file"].get<std::string>()).filename().string();
            }
            if (d.damage == Damage::ComponentNamesAnEditablePart) {
                fs::copy_file(editablePart, e.dir / "editable.zpd");
                content["components"][0]["file"] = (e.dir / "editable.zpd").string();
            }
            const std::string text = content.dump(2);
            if (d.damage == Damage::Folder) fs::create_directories(copy / "inside");
            else std::ofstream(copy) << (d.damage == Damage::Truncated ? text.substr(0, text.size() / 2)
                                         : d.damage == Damage::NotJson ? std::string("PK\x03\x04 not a model\n")
                                                                        : text);
            // An edit refused, and one of a copy, leave the assembly's folder as it was.
            std::map<fs::path, std::string> kept;
            if (d.damage == Damage::NoParts || d.damage == Damage::AllPartsButTheLast || d.damage == Damage::CopiedFolder ||
                singlePartElementDamage(d.damage))
                kept = filesIn(e.dir);
            fs::path opened = copy;
            if (d.damage == Damage::CopiedFolder) {
                fs::create_directories(e.dir / "copy");
                for (const auto& [file, bytes] : kept) fs::copy_file(file, e.dir / "copy" / file.filename());
                opened = e.dir / "copy" / copy.filename();
            }
            e.args = {"--open", opened.string(), "--edit", "--out", (e.dir / "out").string(),
                      "--report", (e.dir / "report.json").string(), std::to_string(f.command)};
            if (d.damage == Damage::AnotherCommand) e.args.back() = f.command == 211 ? "201" : "211";
            if (d.damage == Damage::CommandLeftOut) e.args.pop_back();
            told.push_back({&d, opened, d.damage == Damage::Folder ? std::string() : slurp(opened),
                            model["storage"]["PARAMS"], std::move(kept)});
            edits.push_back(e);
        }
    }
    std::vector<FolderState> beforeEdits;
    for (const Session& e : edits) beforeEdits.push_back(sessionFiles(e.dir));
    runAll(edits, 3, 120);
    std::vector<Session> reopened;  // an editable part a component named, edited on its own

    for (std::size_t i = 0; i < edits.size(); ++i) {
        const Session& e = edits[i];
        const Edit& t = told[i];
        SCOPED_TRACE(::testing::Message() << e.command << ", " << t.damage->what << ": " << t.model);
        ASSERT_FALSE(e.timedOut);
        const std::string err = slurp(e.dir / "stderr.txt"), out = slurp(e.dir / "stdout.txt");
        for (const char* report : {"Sanitizer", "runtime error", "terminate called"})
            EXPECT_EQ(err.find(report), std::string::npos) << err;
        const bool written = fs::exists(e.dir / "out") && !fs::is_empty(e.dir / "out");
        EXPECT_EQ(savedWrong(e.status, e.dir / "report.json"), "");
        EXPECT_EQ(runnerAccountWrong(e.status, e.dir), "");
        expectOnlyReportedChanges(beforeEdits[i], e.dir);
        for (const auto& [file, bytes] : t.kept) EXPECT_EQ(slurp(file), bytes) << "changed: " << file;
        switch (t.damage->damage) {
        case Damage::Truncated:
        case Damage::NotJson:
        case Damage::Folder:
            EXPECT_EQ(e.status, 2) << out << err;
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            EXPECT_NE(err.find(t.model.string()), std::string::npos) << err;
            EXPECT_FALSE(written);
            if (t.damage->damage != Damage::Folder) {
                EXPECT_EQ(slurp(t.model), t.before) << "a file that was refused changed";
            }
            break;
        case Damage::NoSection:
        case Damage::NoStorage: {
            EXPECT_EQ(e.status, 0) << out << err;
            EXPECT_NE(err.find("holds none of its fitting's stored values: the panel opened on a new fitting's values"),
                      std::string::npos) << err;
            const json rebuilt = json::parse(slurp(t.model), nullptr, false);
            ASSERT_FALSE(rebuilt.is_discarded());
            ASSERT_TRUE(rebuilt.contains("storage") && rebuilt.at("storage").contains("PARAMS")) << "no section rebuilt";
            EXPECT_EQ(rebuilt.at("storage").at("PARAMS"), t.params) << "the panel did not show the defaults";
            break;
        }
        case Damage::KeysDroppedOrInTheWrongKind:
            // Rebuilt from the defaults the missing values would be another fitting: refused,
            // each value's box named, until each is given again.
            EXPECT_EQ(e.status, 2) << out << err;
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            EXPECT_NE(err.find(" are damaged: "), std::string::npos) << err;
            EXPECT_NE(err.find(" missing"), std::string::npos) << err;
            EXPECT_FALSE(written);
            EXPECT_EQ(slurp(t.model), t.before);
            break;
        case Damage::NoFeatures:
        case Damage::FirstFeatureOnly:
        case Damage::NoParts:
        case Damage::AllPartsButTheLast: {
            // Refused before the panel opens: told once, as a refusal, and nothing changes.
            EXPECT_EQ(e.status, 6) << out << err;
            EXPECT_NE(err.find("Редактирование невозможно."), std::string::npos) << err;
            EXPECT_TRUE(out.empty()) << out;
            EXPECT_FALSE(written);
            EXPECT_EQ(slurp(t.model), t.before);
            const json report = json::parse(slurp(e.dir / "report.json"), nullptr, false);
            ASSERT_FALSE(report.is_discarded());
            EXPECT_EQ(report.at("result"), "refused");
            break;
        }
        case Damage::ComponentNamesAnEditablePart: {
            // The part is its user's own fitting, no component's: it keeps its bytes, and the
            // component is asked for anew.
            EXPECT_EQ(e.status, 0) << out << err;
            const fs::path part = e.dir / "editable.zpd";
            EXPECT_EQ(slurp(part), slurp(editablePart)) << "an editable part was written over";
            const json rebuilt = json::parse(slurp(t.model), nullptr, false);
            ASSERT_FALSE(rebuilt.is_discarded());
            for (const json& c : rebuilt.at("components")) EXPECT_NE(fs::path(c.at("file").get<std::string>()), part);
            if (reopened.empty()) {
                Session r;
                r.command = 201;
                r.dir = e.dir / "reopened";
                r.args = {"--open", part.string(), "--edit", "--out", (r.dir / "out").string(), "201"};
                reopened.push_back(r);
            }
            break;
        }
        case Damage::AnotherCommand:
            // A host runs the command bound to the element; another one typed is a bad argument.
            EXPECT_EQ(e.status, 2) << out << err;
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            EXPECT_NE(err.find(e.args.back()), std::string::npos) << err;
            EXPECT_NE(err.find(std::to_string(e.command)), std::string::npos) << err;
            EXPECT_FALSE(written);
            EXPECT_EQ(slurp(t.model), t.before);
            break;
        case Damage::CopiedFolder: {
            // The copy is edited in itself: its parts are rewritten beside it, and the folder it
            // was copied from keeps every byte.
            EXPECT_EQ(e.status, 0) << out << err;
            const json rebuilt = json::parse(slurp(t.model), nullptr, false);
            ASSERT_FALSE(rebuilt.is_discarded());
            EXPECT_EQ(rebuilt.at("storage").at("PARAMS"), t.params);
            for (const json& c : rebuilt.at("components"))
                EXPECT_EQ(fs::path(c.at("file").get<std::string>()).parent_path(), t.model.parent_path()) << c.at("file");
            break;
        }
        case Damage::CommandLeftOut: {
            EXPECT_EQ(e.status, 0) << out << err;
            const json rebuilt = json::parse(slurp(t.model), nullptr, false);
            ASSERT_FALSE(rebuilt.is_discarded());
            EXPECT_EQ(rebuilt.at("storage").at("PARAMS"), t.params) << "the element's own command did not rebuild it";
            break;
        }
        case Damage::ComponentNamesAnotherFile: {
            // The unrelated file is no component's: the edit asks where to save that part, and the
            // file keeps its bytes; the relative name is found beside the assembly, not in the
            // folder the runner was started in.
            EXPECT_EQ(e.status, 0) << out << err;
            EXPECT_EQ(slurp(e.dir / "note.txt"), kUnrelatedText) << "a file no part was written over";
            const json rebuilt = json::parse(slurp(t.model), nullptr, false);
            ASSERT_FALSE(rebuilt.is_discarded());
            ASSERT_TRUE(rebuilt.contains("components"));
            for (const json& c : rebuilt["components"]) {
                const fs::path file = c.at("file").get<std::string>();
                EXPECT_TRUE(file.is_absolute()) << file;
                EXPECT_NE(file, e.dir / "note.txt");
            }
            const fs::path second = fs::path(json::parse(t.before)["components"][1]["file"].get<std::string>());
            EXPECT_FALSE(fs::exists(fs::current_path() / second)) << "written beside the runner: " << second;
            break;
        }
        case Damage::CountsNoBoxTakes:
        case Damage::SizesOfZero:
            // Told at once, with no bound that is not a number; a sector grid is never sized by the count.
            EXPECT_LT(e.seconds, 30.0);
            EXPECT_FALSE(holdsNonFiniteWord(err)) << err;
            [[fallthrough]];
        case Damage::SizesNoBoxTakes: {
            EXPECT_TRUE(e.status == 3 || e.status == 6) << e.status << "\n" << out << err;
            EXPECT_FALSE(written);
            EXPECT_EQ(slurp(t.model), t.before) << "a refused model changed";
            const json report = json::parse(slurp(e.dir / "report.json"), nullptr, false);
            ASSERT_FALSE(report.is_discarded());
            EXPECT_TRUE(report.at("files").empty()) << report.dump();
            break;
        }
        }
    }
    // The part a component named still opens for editing, as its own command's.
    runAll(reopened, 3, 120);
    for (const Session& r : reopened) {
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.status, 0) << slurp(r.dir / "stdout.txt") << slurp(r.dir / "stderr.txt");
    }
}

INSTANTIATE_TEST_SUITE_P(EndToEnd, DamagedSavedModels, ::testing::ValuesIn(kFamilies), familyName);
