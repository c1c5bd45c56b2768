// Bad input a user can reach through tesmar-run: odd arguments, a saved part edited by hand, a save
// the file system refuses and names with control characters. Each ends within seconds, with no
// signal and no sanitizer report, in its documented exit status; no saved document is empty or
// carries a number that is not finite, and a refused file is left as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "common/temp_folder.h"
#include "support/run_process.h"

namespace {

namespace fs = std::filesystem;

// Far above a run's second or two under the sanitizers, far below "for ever".
constexpr double kAnswerSeconds = 30.0;

ProcessResult runTesmar(const std::vector<std::string>& args) {
    return runProcess(std::string(TESMAR_BUILD_DIR) + "/tesmar-run", args, kAnswerSeconds);
}

fs::path onlyFileEndingIn(const fs::path& folder, const std::string& ending) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().string().ends_with(ending)) return entry.path();
    return {};
}

// A null in a saved document stands only for a property without a value or a mate's missing end;
// anywhere else it is a number that was not finite when written.
void expectNoStrayNull(const nlohmann::json& j, std::vector<std::string>& path, const fs::path& file) {
    if (j.is_null()) {
        const size_t n = path.size();
        const bool allowed = n >= 3 && ((path[n - 3] == "properties" && path[n - 1] == "value") ||
                                        (path[n - 3] == "mates" && (path[n - 1] == "first" || path[n - 1] == "second" ||
                                                                    path[n - 1] == "orientation")));
        std::string where;
        for (const auto& p : path) where += "/" + p;
        EXPECT_TRUE(allowed) << file << " holds null at " << where;
        return;
    }
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) {
            path.push_back(key);
            expectNoStrayNull(value, path, file);
            path.pop_back();
        }
    } else if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i) {
            path.push_back(std::to_string(i));
            expectNoStrayNull(j[i], path, file);
            path.pop_back();
        }
    }
}

// A saved document, picture or outline: not empty, no "inf" or "nan" written as a number, and (for
// the JSON documents) no null where a number belongs.
void expectSoundSavedFile(const fs::path& file) {
    const std::string text = readFile(file);
    EXPECT_FALSE(text.empty()) << file << " is empty";
    EXPECT_FALSE(holdsNonFiniteWord(text)) << file << " holds inf or nan";
    const std::string ext = file.extension().string();
    if (ext == ".zdr" || ext == ".zfg" || ext == ".zpd" || ext == ".zad") {
        const auto json = nlohmann::json::parse(text, nullptr, false);
        ASSERT_FALSE(json.is_discarded()) << file;
        std::vector<std::string> path;
        expectNoStrayNull(json, path, file);
        // The density (property 10) always has a value: a null there was a density that was not
        // finite in kg/m³ (the material's name, property 9, may be left without one).
        if (json.contains("properties"))
            for (const auto& property : json["properties"]) {
                if (property.value("id", 0) == 10) {
                    EXPECT_TRUE(property["value"].is_number()) << file << " density";
                }
            }
    }
}

void expectSoundSavedFiles(const fs::path& folder) {
    if (!fs::exists(folder)) return;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) expectSoundSavedFile(entry.path());
}

// A C0 control, DEL or a direction override (U+202A-U+202E, U+2066-U+2069, in UTF-8).
bool hasControlCharacter(const std::string& name) {
    for (size_t i = 0; i < name.size(); ++i) {
        const auto u = static_cast<unsigned char>(name[i]);
        if (u < 0x20 || u == 0x7f) return true;
        if (u == 0xe2 && i + 2 < name.size()) {
            const auto b = static_cast<unsigned char>(name[i + 1]), c = static_cast<unsigned char>(name[i + 2]);
            if ((b == 0x80 && c >= 0xaa && c <= 0xae) || (b == 0x81 && c >= 0xa6 && c <= 0xa9)) return true;
        }
    }
    return false;
}

// A saved file whose name is blank before its extensions (".zpd", "   .zdr.svg").
bool namelessFile(const fs::path& file) {
    std::string name = file.filename().string();
    for (const char* ext : {".svg", ".zdr", ".zfg", ".zpd", ".zad", ".dxf"})
        if (name.ends_with(ext)) name.resize(name.size() - std::string(ext).size());
    return name.find_first_not_of(" \t") == std::string::npos;
}

struct Row {
    const char* what;
    std::vector<std::string> args;  // after --out <row folder> --report <row report>
    int status;
    std::vector<std::string> told;  // texts stderr must hold (a refusal names its argument)
    const char* result;             // the report's result word (every run that names one writes it)
    fs::path untouched;             // a file the run must leave byte for byte as it was (or none)
    // Texts printed, each once: the error list as one line on stderr, a listing on stdout.
    std::vector<std::string> printed = {};
};

TEST(BadInput, EachCaseEndsInItsStatusWithinSecondsAndNothingUnsoundIsSaved) {
    testhost::TempFolder dir("tesmar-bad-input");

    // A freshly saved cylindrical pipe part, the ground of the damaged copies below.
    const ProcessResult fresh = runTesmar({"--out", (dir.path / "fresh").string(), "201"});
    ASSERT_EQ(fresh.status, 0) << fresh.err;
    const fs::path part = onlyFileEndingIn(dir.path / "fresh", ".zpd");
    ASSERT_FALSE(part.empty());
    const nlohmann::json saved = nlohmann::json::parse(readFile(part));
    ASSERT_FALSE(saved.at("features").empty());
    ASSERT_EQ(saved.at("macroElements").size(), 1u);
    auto damaged = [&](const std::string& name, auto&& damage) {
        nlohmann::json copy = saved;
        damage(copy);
        const fs::path file = dir.path / name;
        std::ofstream(file) << copy.dump(2);
        return file;
    };
    const fs::path asMate = damaged("macro-as-mate.zpd", [](auto& j) { j["macroElements"][0]["kind"] = "mate"; });
    const fs::path asSketch = damaged("macro-as-sketch.zpd", [](auto& j) { j["macroElements"][0]["kind"] = "sketch"; });
    const fs::path sketchAsMate = damaged("sketch-among-mates.zpd", [](auto& j) {
        j["mates"].push_back(j["features"][0]);
        j["features"].erase(0);
    });
    const fs::path refAtLimit = damaged("ref-at-int-limit.zpd", [](auto& j) { j["features"][0]["ref"] = "#2147483647"; });
    const fs::path textForNumber = damaged("text-for-number.zpd", [](auto& j) {
        for (auto& e : j["storage"]["PARAMS"])
            if (e["key"] == "D") e["double"] = "1200";
    });
    const fs::path intact = dir.path / "intact.zpd";
    fs::copy_file(part, intact);

    // Stored values no panel can give, in a 201 part and a freshly saved 204 part.
    const ProcessResult fresh204 = runTesmar({"--out", (dir.path / "fresh204").string(), "204"});
    ASSERT_EQ(fresh204.status, 0) << fresh204.err;
    const nlohmann::json saved204 = nlohmann::json::parse(readFile(onlyFileEndingIn(dir.path / "fresh204", ".zpd")));
    auto withStored = [&](const nlohmann::json& from, const std::string& name, const std::string& key, const nlohmann::json& value) {
        nlohmann::json copy = from;
        bool found = false;
        for (auto& e : copy["storage"]["PARAMS"])
            if (e["key"] == key) {
                for (const char* type : {"double", "int32"})
                    if (e.contains(type)) e[type] = value;
                found = true;
            }
        EXPECT_TRUE(found) << key;
        const fs::path file = dir.path / name;
        std::ofstream(file) << copy.dump(2);
        return file;
    };
    const fs::path hugeD = withStored(saved, "D-1e308.zpd", "D", 1e308);
    const fs::path hugeH = withStored(saved, "H-1e308.zpd", "H", 1e308);
    const fs::path hugeDensity = withStored(saved, "density-1e308.zpd", "Ro", 1e308);
    const fs::path millionPoints = withStored(saved204, "points-1e6.zpd", "CountPoints", 1000000);
    const fs::path hugeSeam = withStored(saved204, "B-1e308.zpd", "B", 1e308);
    // A one-cut pipe kept with no step to unroll its cut by: once its drawing was saved before
    // its part refused, now nothing is.
    const ProcessResult fresh202 = runTesmar({"--out", (dir.path / "fresh202").string(), "202"});
    ASSERT_EQ(fresh202.status, 0) << fresh202.err;
    const nlohmann::json saved202 = nlohmann::json::parse(readFile(onlyFileEndingIn(dir.path / "fresh202", ".zpd")));
    const fs::path noSteps = withStored(saved202, "points-0.zpd", "CountPoints", 0);

    // A tee saved as an assembly of its two pipes, to edit with names left blank.
    const ProcessResult fresh254 =
        runTesmar({"--doc", "assembly", "--out", (dir.path / "fresh254").string(), "--set", "Чертеж=0", "--set",
                   "Контур DXF=0", "254"});
    ASSERT_EQ(fresh254.status, 0) << fresh254.err;
    const fs::path tee = onlyFileEndingIn(dir.path / "fresh254", ".zad");
    ASSERT_FALSE(tee.empty());

    const fs::path folder = dir.path / "a-folder.zpd";
    fs::create_directories(folder);
    const fs::path pipe = dir.path / "a-pipe.zpd";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path plainFile = dir.path / "a-file";
    std::ofstream(plainFile) << "not a folder\n";
    const std::string longName(300, 'x');

    const std::string notSaved = "is not a saved document: ";
    const std::string kNoName = "Необходимо задать наименование или обозначение";
    const fs::path none;
    const Row rows[] = {
        {"the intact part reopens for editing", {"--open", intact.string(), "--edit", "201"}, 0, {}, "ok", none},
        {"--open on a folder", {"--open", folder.string(), "201"}, 2, {folder.string(), "not a regular file"},
         nullptr, none},
        {"--open on a named pipe", {"--open", pipe.string(), "201"}, 2, {pipe.string(), "not a regular file"},
         nullptr, none},
        {"--library on a named pipe", {"--library", pipe.string(), "201"}, 2, {pipe.string(), "not a regular file"},
         nullptr, none},
        {"an empty --out", {"201", "--out", ""}, 2, {"--out"}, nullptr, none},
        {"a macro element saved as a mate", {"--open", asMate.string(), "--edit", "201"}, 2,
         {asMate.string() + " " + notSaved + "macroElements[0].kind should be \"macroElement\", not \"mate\""},
         nullptr, asMate},
        {"a macro element saved as a sketch", {"--open", asSketch.string(), "--edit", "201"}, 2,
         {asSketch.string() + " " + notSaved + "macroElements[0].kind should be \"macroElement\", not \"sketch\""},
         nullptr, asSketch},
        {"a sketch among the mates", {"--open", sketchAsMate.string(), "--edit", "201"}, 2,
         {sketchAsMate.string() + " " + notSaved + "mates[0].kind should be \"mate\", not \"sketch\""}, nullptr,
         sketchAsMate},
        {"a feature reference at the int limit", {"--open", refAtLimit.string(), "--edit", "201"}, 2,
         {refAtLimit.string() + " " + notSaved + "features[0].ref", "\"#2147483647\""}, nullptr, refAtLimit},
        {"a text where a number is stored", {"--open", textForNumber.string(), "--edit", "201"}, 2,
         {textForNumber.string() + " " + notSaved + "storage.PARAMS[0].double should be a number"}, nullptr,
         textForNumber},
        {"a name longer than a file name can be", {"--set", "343=" + longName, "201"}, 5,
         {"not saved: ", ".zpd: File name too long; give a shorter name or designation\n"}, "not-written", none},
        {"--out naming a file", {"201", "--out", plainFile.string()}, 5,
         {"not saved: " + plainFile.string() + "/", ".zpd: Not a directory; --out names a file: name a folder\n",
          ".dxf: Not a directory; --out names a file: name a folder\n"},
         "not-written", plainFile},
        {"a stored diameter of 1e308", {"--open", hugeD.string(), "--edit", "201"}, 6, {}, "refused", hugeD},
        {"a stored height of 1e308", {"--open", hugeH.string(), "--edit", "201"}, 6, {}, "refused", hugeH},
        {"a stored density of 1e308", {"--open", hugeDensity.string(), "--edit", "201"}, 6, {}, "refused",
         hugeDensity},
        {"a stored accuracy of a million points", {"--open", millionPoints.string(), "--edit", "204"}, 6, {},
         "refused", millionPoints},
        {"a stored seam angle of 1e308", {"--open", hugeSeam.string(), "--edit", "204"}, 6, {}, "refused", hugeSeam},
        {"a stored accuracy of 0", {"--open", noSteps.string(), "--edit", "202"}, 6, {}, "refused", noSteps},
        // A host runs the command bound to the element edited: another one typed is a bad argument.
        {"an edit started with another command", {"--open", intact.string(), "--edit", "211"}, 2,
         {"211", "201", intact.string()}, nullptr, intact},
        // The reducing elbow narrowing too fast over its sectors: the panel says so and keeps OK off.
        {"a reducing elbow whose last sectors would widen", {"274", "--set", "302=15", "--set", "314=5"}, 3, {},
         "panel-error", none},
        {"the same in an assembly", {"--doc", "assembly", "274", "--set", "302=15", "--set", "314=5"}, 3, {},
         "panel-error", none},
        {"the same in a part, where no elbow is offered", {"--doc", "part", "274", "--set", "302=15", "--set", "314=5"},
         2, {"not available"}, nullptr, none},
        // Its sectors' seams cannot take a sheet that thick: refused before the first document is
        // saved, whatever document it starts in.
        {"a reducing elbow of too thick a sheet, in a drawing", {"274", "--set", "334=149"}, 6, {}, "refused", none},
        {"a reducing elbow of too thick a sheet, in an assembly", {"--doc", "assembly", "274", "--set", "334=149"}, 6,
         {}, "refused", none},
        // The offset pipe's parts cannot open a seam in a sheet that leaves almost no bore: refused
        // before the first component's drawing is saved.
        {"an offset pipe of too thick a sheet, in a drawing", {"222", "--set", "331=99.9999"}, 6,
         {}, "refused", none},
        // A sheet so thick that the last sector's neutral layer would cross the cone's apex: the panel
        // lets it through, the sectors' patterns refuse it before any document, whatever is asked for.
        {"a reducing elbow whose last sector cannot be developed, its drawing only",
         {"274", "--set", "334=149.99", "--set", "335=Пользовательский", "--set", "336=0.001", "--set", "337=0",
          "--set", "339=0"},
         6, {}, "refused", none},
        {"the same, its outline only, in an assembly",
         {"--doc", "assembly", "274", "--set", "334=149.99", "--set", "335=Пользовательский", "--set", "336=0.001",
          "--set", "337=0", "--set", "338=0"},
         6, {}, "refused", none},
        // What is written after the panel closes is never played: the first of it is named, and
        // the close asked for early is not taken, so nothing is written.
        {"a control no panel has, after OK", {"255", "--press", "1", "--set", "9999=1"}, 2,
         {"--set 9999=1", "left unplayed", "--press 1"}, "bad-argument", none},
        {"an output ticked again after OK", {"255", "--set", "335=0", "--press", "1", "--set", "335=1"}, 2,
         {"--set 335=1", "left unplayed"}, "bad-argument", none},
        {"an entry after Cancel", {"201", "--press", "2", "--set", "343=Труба"}, 2, {"--set 343=Труба", "--press 2"},
         "bad-argument", none},
        // A file is named after the designation and the name: with both blank it would have no
        // name, and OK stays off with one line in the error list, printed once.
        {"an empty name", {"--set", "Наименование=", "201"}, 3, {}, "panel-error", none, {kNoName + "."}},
        {"a blank name, the sizes wrong as well", {"--set", "Наименование=   ", "--set", "326=1", "201"}, 3, {},
         "panel-error", none, {"(D>2*s). " + kNoName + "."}},
        {"a name of no-break and ideographic spaces", {"--set", "Наименование=\u00a0\u3000\t", "204"}, 3, {},
         "panel-error", none, {kNoName + "."}},
        {"an empty name in an edit", {"--open", intact.string(), "--edit", "--set", "Наименование=", "201"}, 3, {},
         "panel-error", intact, {kNoName + "."}},
        // Every naming mode puts the designation into the file's name: it names the file alone.
        {"a designation alone, designation first", {"--set", "Наименование=", "--set", "Обозначение=ТМ.01",
                                                    "--naming-mode", "3", "201"},
         0, {}, "ok", none},
        {"a designation alone, name first", {"--set", "Наименование= ", "--set", "Обозначение=ТМ.01",
                                             "--naming-mode", "4", "201"},
         0, {}, "ok", none},
        {"a designation alone, the host's default mode", {"--set", "Наименование=", "--set", "Обозначение=ТМ.01",
                                                          "201"},
         0, {}, "ok", none},
        {"a blank designation is no name", {"--set", "Наименование=", "--set", "Обозначение=  ", "201"}, 3, {},
         "panel-error", none, {kNoName + "."}},
        {"an assembly's empty name", {"--doc", "assembly", "--set", "338=", "254"}, 3, {}, "panel-error", none,
         {kNoName + ": Тройник."}},
        {"a part's blank name in an assembly",
         {"--doc", "assembly", "--set", "Текущая деталь=Патрубок правый", "--set", "340= ", "254"}, 3, {}, "panel-error",
         none, {kNoName + ": Патрубок правый."}},
        {"an assembly's and a part's empty names in an edit",
         {"--open", tee.string(), "--edit", "--set", "338=", "--set", "Текущая деталь=Патрубок левый", "--set",
          "339=", "254"},
         3, {}, "panel-error", tee, {kNoName + ": Тройник. " + kNoName + ": Патрубок левый."}},
        {"a sector's empty name in the reducing elbow's grid",
         {"--set", "Текущая деталь=Сектор конический поз.3", "--set", "325=2,2=", "274"}, 3, {}, "panel-error", none,
         {kNoName + ": Сектор конический поз.3, № 2."}},
        // Two parts saved under one name would be written one over the other and the assembly left
        // with one of them twice: OK stays off. Tee 2's pipes carry their numbers in their files.
        {"two pipes of a tee named alike",
         {"--doc", "assembly", "--set", "Текущая деталь=Патрубок левый", "--set", "343=X", "--set",
          "Текущая деталь=Патрубок правый", "--set", "344=X", "251"},
         3, {}, "panel-error", none, {"Детали сохраняются под одним именем: Патрубок левый, Патрубок правый."}},
        {"a sector named as a half-sector",
         {"--set", "Текущая деталь=Сектор конический поз.3", "--set", "325=2,2=Полусектор 1", "274"}, 3, {},
         "panel-error", none, {"Детали сохраняются под одним именем: Полусектор цилиндрический поз.1, Сектор конический поз.3, № 2."}},
        {"tee 2's pipes named alike", {"--doc", "assembly", "--set", "Текущая деталь=Патрубок 2", "--set",
                                       "Наименование=Патрубок", "--set", "Текущая деталь=Патрубок 3", "--set",
                                       "Наименование=Патрубок", "252"},
         0, {}, "ok", none},
        // The runner as a new user tries it.
        {"a caption shared by a group frame and its list", {"--set", "Формат=A2", "201"}, 0, {}, "ok", none},
        {"a number written in hexadecimal", {"--set", "Диаметр D, мм=0x20", "201"}, 2,
         {"--set Диаметр D, мм=0x20", "is not a number"}, nullptr, none},
        {"a comma for the decimal point", {"--set", "Диаметр D, мм=2,5", "201"}, 2,
         {"the decimal mark is a point, as in 2.5"}, nullptr, none},
        {"a material with no chooser opened", {"--material", "12Х18Н10Т", "201"}, 2,
         {"--material 12Х18Н10Т: left unplayed", "--list-controls"}, nullptr, none},
        {"a material when the panel closes before its chooser opens",
         {"--material", "12Х18Н10Т", "--press", "1", "251"}, 2, {"--material 12Х18Н10Т: left unplayed", "--press 1"},
         nullptr, none},
        {"a listing after an entry the panel refuses", {"--list-controls", "--set", "326=abc", "201"}, 2,
         {"--set 326=abc", "is not a number"}, nullptr, none},
        {"a listing after the press that closes the panel", {"--list-controls", "--press", "2", "201"}, 2,
         {"--list-controls: left unplayed", "--press 2"}, nullptr, none},
        {"a listing after a type's press", {"--list-controls", "--press", "322", "--set", "347=555", "201"}, 0, {},
         nullptr, none,
         {"  320 | icon group | \"Патрубки цилиндрические\" | \"322\" | shown\n",
          "  347 | real edit | \"Диаметр D, мм\" | \"555\" | shown\n", "    buttons: 331 \"Выбрать материал из списка\"\n"}},
        {"no save dialog to cancel", {"--cancel-save", "0", "201"}, 2, {"--cancel-save", "1 to 2147483647"},
         nullptr, none},
        {"every output unticked", {"--set", "Модель=0", "--set", "Чертеж=0", "--set", "Контур DXF=0", "201"}, 0,
         {"nothing saved: no output was chosen"}, "ok", none},
        {"control characters in the name and designation",
         {"--set", "343=Тр\nуба\u202e\t1\x7f", "--set", "342=ТМ\r01\u2066", "201"}, 0, {}, "ok", none},
    };

    int index = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const fs::path out = dir.path / ("out-" + std::to_string(index));
        const fs::path report = dir.path / ("report-" + std::to_string(index) + ".json");
        ++index;
        const std::string before = row.untouched.empty() ? std::string() : readFile(row.untouched);
        std::ofstream(report) << "{\"result\": \"stale\"}\n";
        std::vector<std::string> args = {"--out", out.string(), "--report", report.string()};
        args.insert(args.end(), row.args.begin(), row.args.end());

        const ProcessResult r = runTesmar(args);
        ASSERT_FALSE(r.timedOut) << "no answer within " << kAnswerSeconds << " s";
        EXPECT_EQ(r.status, row.status) << r.out << r.err;
        for (const char* report : {"Sanitizer", "runtime error", "terminate called"})
            EXPECT_EQ(r.err.find(report), std::string::npos) << r.err;
        for (const std::string& text : row.told) EXPECT_NE(r.err.find(text), std::string::npos) << text << "\n" << r.err;
        const std::string printed = r.out + r.err;
        for (const std::string& text : row.printed) {
            const size_t at = printed.find(text);
            EXPECT_NE(at, std::string::npos) << text << "\n" << printed;
            if (at != std::string::npos) {
                EXPECT_EQ(printed.find(text, at + 1), std::string::npos) << "twice:\n" << printed;
            }
        }
        EXPECT_EQ(r.err.find("json.exception"), std::string::npos) << r.err;
        if (row.status == 2) {
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
            EXPECT_FALSE(fs::exists(out) && !fs::is_empty(out)) << "a refused run saved something";
        }
        // Whatever the row, the report tells of this run: a bad argument found before the panel too.
        const nlohmann::json rep = nlohmann::json::parse(readFile(report), nullptr, false);
        ASSERT_TRUE(rep.is_object()) << readFile(report);
        EXPECT_EQ(rep.at("result"), row.result ? row.result : row.status == 2 ? "bad-argument" : "ok");
        if (row.status == 2) {
            EXPECT_NE(r.err.find("tesmar-run: " + rep.at("errorText").get<std::string>() + "\n"), std::string::npos);
        }
        if (row.result) {
            // stdout holds the files saved, one a line, and nothing else.
            std::string saved;
            for (const auto& f : rep.at("files")) saved += f.get<std::string>() + "\n";
            EXPECT_EQ(r.out, saved);
            EXPECT_EQ(rep.at("unsaved").empty(), row.status != 5) << rep.dump(2);
            if (row.status == 6) {
                // One refusal, told once, and nothing written.
                EXPECT_EQ(rep.at("messages").size(), 1u) << rep.dump(2);
                EXPECT_TRUE(rep.at("files").empty()) << rep.dump(2);
            }
            if (row.status == 5) {
                // The library's own word on each failed save stays as it was.
                EXPECT_NE(r.err.find("[Сообщение] Не удалось сохранить файл: "), std::string::npos) << r.err;
                for (const auto& path : rep.at("unsaved")) {
                    std::error_code unreadable;
                    EXPECT_FALSE(fs::exists(path.get<std::string>(), unreadable)) << path;
                }
            }
        }
        if (!row.untouched.empty()) {
            EXPECT_EQ(readFile(row.untouched), before) << row.untouched;
        }
        expectSoundSavedFiles(out);
        if (fs::exists(out)) {
            for (const auto& entry : fs::directory_iterator(out)) {
                EXPECT_FALSE(hasControlCharacter(entry.path().filename().string())) << entry.path();
                EXPECT_FALSE(namelessFile(entry.path())) << entry.path();
            }
        }
    }
    // The fresh part, and the intact copy rewritten in place by its edit, are sound too.
    expectSoundSavedFiles(dir.path / "fresh");
    expectSoundSavedFile(intact);
    EXPECT_NE(readFile(intact).find("\"macroElement\""), std::string::npos);

    // Control characters became "_" one for one, the rest of the name as typed.
    const fs::path controlOut = dir.path / ("out-" + std::to_string(index - 1));
    EXPECT_TRUE(fs::exists(controlOut / "Тр_уба__1_ _ ТМ_01_.zdr"));
    EXPECT_TRUE(fs::exists(controlOut / "Тр_уба__1_ _ ТМ_01_.dxf"));
}

// Before OK the panel refuses what could not be built or saved apart: two parts whose files would
// be one once their names are composed and written, a name with nothing visible, values the
// geometry cannot build. Each keeps OK disabled (exit 3, nothing written) with the line that says
// which entry to change; the same names composed apart by another naming mode build.
TEST(BadInput, ThePanelRefusesBeforeOkWhatCouldNotBeBuiltOrSavedApart) {
    testhost::TempFolder dir("tesmar-panel-refusals");
    const ProcessResult fresh =
        runTesmar({"--doc", "part", "--out", (dir.path / "fresh").string(), "--set", "Чертеж=0", "--set",
                   "Контур DXF=0", "201"});
    ASSERT_EQ(fresh.status, 0) << fresh.err;
    const fs::path part = onlyFileEndingIn(dir.path / "fresh", ".zpd");
    ASSERT_FALSE(part.empty());
    const std::string partBytes = readFile(part);

    struct Case {
        const char* what;
        std::vector<std::string> args;
        int status;
        std::string printed;  // the error list's lines, each told once
    };
    const std::string kAlike = "Детали сохраняются под одним именем: ";
    const std::string kNoName = "Необходимо задать наименование или обозначение.";
    const std::vector<std::string> tee = {"--doc", "assembly", "--set", "Чертеж=0", "--set", "Контур DXF=0"};
    auto with = [](std::vector<std::string> head, const std::vector<std::string>& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const std::vector<std::string> nameFirstAndJoined = {"--set", "301=Патрубок центральный", "--set", "338=А",
                                                         "--set", "342=Б", "--set", "301=Патрубок левый",
                                                         "--set", "343=Б _ А", "251"};
    const Case cases[] = {
        {"a slash is written as an underscore", with(tee, {"--set", "301=Патрубок центральный", "--set", "342=A/B",
                                                            "--set", "301=Патрубок левый", "--set", "343=A_B", "251"}),
         3, kAlike + "Патрубок центральный, Патрубок левый."},
        {"the same in a tee of two cones", with(tee, {"--set", "301=Патрубок левый", "--set", "339=A/B", "--set",
                                                       "301=Патрубок правый", "--set", "340=A_B", "254"}),
         3, kAlike + "Патрубок левый, Патрубок правый."},
        {"a name and designation the host's default mode joins into another part's name",
         with(tee, nameFirstAndJoined), 3, kAlike + "Патрубок центральный, Патрубок левый."},
        {"the same, name first with that separator",
         with(with(tee, {"--naming-mode", "4", "--separator-b", " _ "}), nameFirstAndJoined), 3,
         kAlike + "Патрубок центральный, Патрубок левый."},
        {"the same designation first: the files keep apart",
         with(with(tee, {"--naming-mode", "3", "--separator-a", " _ "}), nameFirstAndJoined), 0, ""},
        {"a name of a zero-width space", {"--doc", "part", "--set", "343=\u200b", "201"}, 3, kNoName},
        {"a designation of a Hangul filler and a name of a mark alone",
         {"--set", "323=\u3164", "--set", "324=\u0301", "211"}, 3, kNoName},
        {"a name of two dots", {"--set", "343=..", "201"}, 3, kNoName},
        {"an edit's name turned into a byte order mark and a word joiner",
         {"--open", part.string(), "--edit", "--set", "343=\ufeff\u2060", "201"}, 3, kNoName},
        {"a cone too flat for the lean of its base", {"216", "--set", "367=1", "--set", "371=12"}, 3,
         "Высота H должна быть больше 50."},
        {"a base of 100 m under a cone 300 mm high",
         {"216", "--set", "376=4", "--set", "367=22.13612500255254", "--set", "369=100000"}, 3,
         "Высота H должна быть больше 24950."},
        {"a steep cone whose top cannot open round its seam",
         {"216", "--set", "366=1.193214301877", "--set", "317=1.193214301877", "--set", "368=12", "--set", "367=1.1",
          "--set", "369=5017.9"},
         3, "Диаметр d должен быть больше 21."},
        {"a branch's hole with its gap past the main pipe's half turn",
         {"--doc", "assembly", "253", "--set", "311=45", "--set", "309=45"}, 3,
         "Зазор L4 должен быть меньше или равен 4.5."},
        {"a sheet too thick for the rectangle's sides", {"231", "--set", "Толщина листа s, мм=500"}, 3,
         "Размер A должен быть больше 1002.\nРазмер B должен быть больше 1002.\nТолщина листа s должна быть меньше 99."},
        {"a diameter that leaves the cut no angle", {"202", "--set", "Диаметр D, мм=2000"}, 3,
         "Угол A должен лежать в диапазоне от 0.1 до 14 при D = 2000 и H = 500."},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path out = dir.path / ("out-" + std::to_string(index++));
        std::vector<std::string> args = {"--out", out.string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProcessResult r = runTesmar(args);
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.status, c.status) << r.out << r.err;
        if (c.status != 3) continue;
        const std::string told = r.out + r.err;
        std::istringstream lines(c.printed);
        for (std::string line; std::getline(lines, line);) {
            const size_t at = told.find(line);
            EXPECT_NE(at, std::string::npos) << line << "\n" << told;
            if (at != std::string::npos) {
                EXPECT_EQ(told.find(line, at + 1), std::string::npos) << "twice:\n" << told;
            }
        }
        EXPECT_FALSE(fs::exists(out) && !fs::is_empty(out)) << "OK stayed off, yet something was saved";
    }
    EXPECT_EQ(readFile(part), partBytes) << "the edit left off changed its part";
}

}  // namespace
