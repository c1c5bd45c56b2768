// tesmar-run end to end: exit statuses, what goes to stdout and stderr, the report, the command list,
// reopening; with the test plug-in, and with the library where its panels and messages are meant.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "support/run_process.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class TesmarRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tesmar-run-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    ProcessResult run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--library", std::string(TESMAR_BUILD_DIR) + "/TestPlugin.zlb", "--out",
                                   (dir / "out").string()});
        return runProcess(std::string(TESMAR_BUILD_DIR) + "/tesmar-run", args);
    }
    nlohmann::json report() {
        std::ifstream in(dir / "report.json");
        return nlohmann::json::parse(in);
    }
    std::string reportPath() const { return (dir / "report.json").string(); }
    // Panels come from their own area of the stand-in; without them a panel command ends cancelled.
    static bool noPanel(const ProcessResult& r) { return r.err.find("no panel opened") != std::string::npos; }

    // stdout holds the saved files and nothing else: each a line, in the report's order, each there.
    static void expectSavedPathsOnly(const ProcessResult& r, const nlohmann::json& rep) {
        std::vector<std::string> files;
        for (const auto& f : rep.at("files")) files.push_back(f.get<std::string>());
        EXPECT_EQ(linesOf(r.out), files) << r.out;
        for (const std::string& f : files) EXPECT_TRUE(fs::is_regular_file(f)) << f;
    }

    fs::path dir;
};

TEST_F(TesmarRun, ListsEveryCommandWithItsStateInTheStartDocumentAndTheMaterials) {
    struct Case { const char* doc; const char* expected201; const char* expected202; };
    const Case cases[] = {
        {"drawing", "201 enabled", "202 enabled"},
        {"part", "201 disabled", "202 enabled"},
        {"none", "201 disabled", "202 disabled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doc);
        auto r = run({"--doc", c.doc, "--list-commands"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(std::string(c.expected201) + "\n"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(std::string(c.expected202) + "\n"), std::string::npos) << r.out;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 26);
        EXPECT_NE(r.out.find("274 disabled\n"), std::string::npos);
    }
    // The materials an unknown one points to: each with its density, nothing else run.
    auto r = run({"--list-materials"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("12Х18Н10Т\t7.9\n"), std::string::npos) << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 10);
    EXPECT_FALSE(fs::exists(dir / "out"));
}

// Each stops before the command runs; its report, where one is named, says so in place of the last run's.
TEST_F(TesmarRun, BadArgumentsStopWithStatusTwoAndOneLineNamingThem) {
    struct Case { std::vector<std::string> args; std::vector<std::string> told; };
    const Case cases[] = {
        {{"999"}, {"unknown command 999", "--list-commands"}},
        // A free slot among the ids is no command either: the ids there are, as their runs.
        {{"206"}, {"unknown command 206: the commands are 201-205, 211-216, 221-223, 231-233, 251-255, 271-274"}},
        {{"201", "--frobnicate=1"}, {"tesmar-run: unknown option --frobnicate (--help lists the options)\n"}},
        {{"201", "202"}, {"unexpected argument 202", "--help"}},
        {{"cylinder"}, {"unknown command cylinder", "--list-commands"}},
        {{"201", "--material", "Дерево"}, {"unknown material Дерево", "--list-materials"}},
        {{"201", "--set", "Длина"}, {"Длина"}},
        {{"201", "--set"}, {"--set needs a value: --set KEY=VALUE", "as --set \"Диаметр D, мм=530\""}},
        {{"201", "--out", ""}, {"--out: an empty folder name; name the folder to save into"}},
        {{"201", "--doc", "sketch"}, {"sketch"}},
        {{"201", "--edit"}, {"--edit"}},
        // Where the command is offered, asked of the library as the host asks it for its menu.
        {{"201", "--doc", "part"}, {"command 201 is not available in the active document (a part)", "offered in: drawing"}},
        {{"201", "--open", "/nonexistent/отвод.zpd"}, {"/nonexistent/отвод.zpd: No such file or directory; check the path"}},
        {{"201", "--library", "/nonexistent/Tesmar.zlb"}, {"/nonexistent/Tesmar.zlb"}},
        // A report that could not be written would leave a finished run without its account.
        {{"201", "--report", "/tmp"}, {"--report /tmp: a folder, not a file; name a file in it"}},
        {{"201", "--report", "/nonexistent/report.json"}, {"/nonexistent/report.json: no folder /nonexistent; name a file in a folder that stands"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told.front());
        std::ofstream(reportPath()) << "{\"result\": \"ok\"}\n";
        std::vector<std::string> args = {"--report", reportPath()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto r = run(args);
        EXPECT_EQ(r.status, 2);
        for (const std::string& told : c.told) EXPECT_NE(r.err.find(told), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
        EXPECT_FALSE(fs::exists(dir / "out")) << "found only after the command ran";
        // A case naming a report that cannot be written has it in place of this one (the last holds).
        if (std::find(c.args.begin(), c.args.end(), "--report") != c.args.end()) continue;
        const auto rep = report();
        EXPECT_EQ(rep.at("result"), "bad-argument");
        EXPECT_EQ("tesmar-run: " + rep.at("errorText").get<std::string>() + "\n", r.err);
        EXPECT_TRUE(rep.at("files").empty());
    }
    // A report named through a link (or a device, /dev/stdout) is written through it, never removed.
    const fs::path kept = dir / "kept.json", linked = dir / "linked.json";
    fs::create_symlink(kept, linked);
    EXPECT_EQ(run({"--report", linked.string(), "999"}).status, 2);
    EXPECT_TRUE(fs::is_symlink(linked));
    EXPECT_NE(readFile(kept).find("\"bad-argument\""), std::string::npos);
}

// What a script reads agrees with what was saved: a reader that stops reading ends the printing,
// not the run (its exit status and report still say what was kept); --report - writes the report
// on standard output after the paths, as one JSON document, and so does a name of that file.
TEST_F(TesmarRun, AScriptReadsTheSamePathsAndReportWhereverItTakesThem) {
    const std::string runner = std::string(TESMAR_BUILD_DIR) + "/tesmar-run";
    const std::string common = runner + " --library " + std::string(TESMAR_BUILD_DIR) + "/TestPlugin.zlb --out '" +
                               (dir / "out").string() + "'";
    struct Case {
        const char* what;
        std::string script;  // run by bash in the test's folder
        bool reportOnStdout;
    };
    const Case cases[] = {
        {"a closed standard output", common + " --report report.json 201 | true; exit ${PIPESTATUS[0]}", false},
        {"--report -", common + " --report - 201 > printed", true},
        {"--report /dev/stdout, standard output sent to a file", common + " --report /dev/stdout 201 > printed", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir / "out");
        const ProcessResult r = runProcess("/bin/bash", {"-c", "cd '" + dir.string() + "' && " + c.script}, 120);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(fs::is_regular_file(dir / "out" / "Труба _ ТП-01.zdr"));
        nlohmann::json rep;
        if (c.reportOnStdout) {
            const std::string printed = readFile(dir / "printed");
            const size_t json = printed.find("\n{");
            ASSERT_NE(json, std::string::npos) << printed;
            rep = nlohmann::json::parse(printed.substr(json + 1), nullptr, false);
            ASSERT_TRUE(rep.is_object()) << printed;
            std::string paths;
            for (const auto& f : rep.at("files")) paths += f.get<std::string>() + "\n";
            EXPECT_EQ(printed.substr(0, json + 1), paths);
        } else {
            rep = report();
        }
        EXPECT_EQ(rep.at("result"), "ok");
        EXPECT_FALSE(rep.at("files").empty());
    }
}

TEST_F(TesmarRun, ReportsTheMaterialMessageAndTheSavedPart) {
    auto r = run({"202", "--material", "АМг3", "--naming-mode", "3", "--separator-a", " - ", "--report", reportPath()});
    const fs::path part = dir / "out" / "ТП-01 - Труба.zpd";
    EXPECT_NE(r.err.find("[Материал] АМг3 2.67"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, part.string() + "\n");
    ASSERT_TRUE(fs::exists(part));
    std::ifstream in(part);
    EXPECT_EQ(nlohmann::json::parse(in).at("type"), 4);

    auto rep = report();
    EXPECT_EQ(rep.at("command"), 202);
    EXPECT_EQ(rep.at("messages").at(0).at("caption"), "Материал");
    EXPECT_EQ(rep.at("files"), nlohmann::json::array({part.string()}));
    // The start drawing was never saved: only the part is a document of the run's.
    EXPECT_EQ(rep.at("documents"), nlohmann::json::array({{{"type", "part"}, {"path", part.string()}}}));
}

TEST_F(TesmarRun, ACancelledSaveDialogSavesNothingAndEndsCancelled) {
    auto r = run({"202", "--cancel-save", "1", "--report", reportPath()});
    EXPECT_EQ(r.status, 4);
    EXPECT_FALSE(fs::exists(dir / "out" / "Труба _ ТП-01.zpd"));
    auto rep = report();
    EXPECT_EQ(rep.at("result"), "cancelled");
    EXPECT_TRUE(rep.at("files").empty());
    EXPECT_TRUE(rep.at("documents").empty());
    EXPECT_TRUE(rep.at("messages").empty());  // no material given: the chooser was closed
    EXPECT_TRUE(r.out.empty()) << r.out;
}

TEST_F(TesmarRun, ASavedDocumentReopensAsTheActiveOne) {
    run({"202"});
    const fs::path part = dir / "out" / "Труба _ ТП-01.zpd";
    ASSERT_TRUE(fs::exists(part));
    auto r = run({"--open", part.string(), "--list-commands"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("202 enabled\n"), std::string::npos);
    EXPECT_NE(r.out.find("201 disabled\n"), std::string::npos);
}

TEST_F(TesmarRun, APanelCommandEndsByTheUsersEntries) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* result;
        bool drawingSaved, outline;
        const char* told;  // a line stderr holds ("" for none: then stderr is empty)
    };
    const Case cases[] = {
        {{}, 0, "ok", true, true, ""},
        // OK stays disabled past the longest length.
        {{"--set", "10=600"}, 3, "panel-error", false, false,
         "tesmar-run: OK stayed disabled (the error list above); nothing was written\n"},
        {{"--set", "Длина=450"}, 0, "ok", true, true, ""},
        {{"--set", "длина=450"}, 0, "ok", true, true, ""},  // a caption in other case, the only one so
        // The outline asked for cannot be written without the converter: nothing of the run is kept.
        {{"--no-converter"}, 5, "not-written", false, false, "no DXF converter"},
        {{"--cancel-save", "1"}, 4, "cancelled", false, false, "save dialog 1, for \"Труба _ ТП-01.zdr\": not saved\n"},
        {{"--cancel-save", "2"}, 4, "cancelled", true, false, "save dialog 2, for \"Труба _ ТП-01.dxf\": not saved\n"},
        {{"--set", "10=abc"}, 2, "bad-argument", false, false, "--set 10=abc: "},
        {{"--set", "Длинна=450"}, 2, "bad-argument", false, false,
         "no such control; the nearest caption is \"Длина\" (--list-controls lists the controls)\n"},
        {{"--press", "2"}, 4, "cancelled", false, false, "the panel was cancelled"},
        // OK pressed as the last action closes the panel; with an action after it, nothing is taken.
        {{"--set", "10=450", "--press", "1"}, 0, "ok", true, true, ""},
        {{"--press", "1", "--set", "10=450"}, 2, "bad-argument", false, false, "left unplayed"},
        // The plug-in's model is not built at the longest length, after its drawing and outline were
        // written: the run is not a success, and it keeps none of them.
        {{"--set", "10=500"}, 6, "refused", false, false,
         "[Сообщение] 3D-модель не построена. Длина на пределе.\n"},
        {{"--set", "10=500"}, 6, "refused", false, false,
         "tesmar-run: the library refused (its message above); nothing was written\n"},
    };
    for (const Case& c : cases) {
        auto args = c.args;
        args.insert(args.begin(), {"201", "--report", reportPath()});
        auto r = run(args);
        if (noPanel(r)) GTEST_SKIP() << "the stand-in has no panels yet";
        SCOPED_TRACE(r.out + r.err);
        EXPECT_EQ(r.status, c.status);
        const auto rep = report();
        EXPECT_EQ(rep.at("result"), c.result);
        EXPECT_EQ(fs::exists(dir / "out" / "Труба _ ТП-01.zdr"), c.drawingSaved);
        const std::string outline = (dir / "out" / "Труба _ ТП-01.dxf").string();
        EXPECT_EQ(fs::exists(outline), c.outline);
        const auto files = rep.at("files");
        EXPECT_EQ(std::find(files.begin(), files.end(), outline) != files.end(), c.outline);
        expectSavedPathsOnly(r, rep);
        if (*c.told) {
            EXPECT_NE(r.err.find(c.told), std::string::npos);
        } else {
            EXPECT_TRUE(r.err.empty());
        }
        fs::remove_all(dir / "out");
    }
}

// With the library: the messages that say what to do, each on one line of stderr, and stdout
// holding the saved files or nothing.
TEST_F(TesmarRun, TheLibrarysRunsTellWhatToDoOnStderrAndOnlyTheSavedFilesOnStdout) {
    const fs::path foreign = dir / "picture.zpd";
    std::ofstream(foreign) << "\x89PNG\r\n";
    const fs::path aFile = dir / "a-file";
    std::ofstream(aFile) << "not a folder\n";
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int status;
        std::vector<std::string> told;  // what stderr holds
        const char* result;             // the report's word
    };
    const Case cases[] = {
        {"a caption unknown", {"201", "--set", "Диаметр X, мм=530"}, 2,
         {"--set Диаметр X, мм=530: the panel has no such control; the nearest caption is \"Диаметр D, мм\" "
          "(--list-controls lists the controls)\n"},
         "bad-argument"},
        {"a list item in Cyrillic letters", {"201", "--set", "Формат=а3"}, 2,
         {"the list has no item \"а3\"; its items: \"A0\" \"A1\" \"A2\" \"A3\" \"A4\" \"A5\" \"Пользовательский\" "
          "(\"A3\" differs from it only in case or in letters that look alike)\n"},
         "bad-argument"},
        {"a list item it lacks", {"201", "--set", "Формат=A6"}, 2,
         {"the list has no item \"A6\"; its items: \"A0\" \"A1\" \"A2\" \"A3\" \"A4\" \"A5\" \"Пользовательский\"\n"},
         "bad-argument"},
        {"a material in Latin letters", {"201", "--material", "12X18H10T", "--press", "331"}, 2,
         {"unknown material 12X18H10T: the nearest the chooser knows: \"12Х18Н10Т\" (--list-materials lists them)\n"},
         "bad-argument"},
        {"a box of another type", {"201", "--set", "347=555"}, 2,
         {"--set 347=555: the control is hidden; --press 322 shows it\n"}, "bad-argument"},
        {"a box of another part", {"251", "--set", "340=X"}, 2,
         {"--set 340=X: the control is hidden; --set \"Текущая деталь=Патрубок правый\" shows it\n"}, "bad-argument"},
        {"a box of a format not chosen", {"201", "--set", "Ширина, мм=500"}, 2,
         {"the control is hidden; --set \"Формат=Пользовательский\" shows it\n"}, "bad-argument"},
        {"a file that is no saved document", {"201", "--open", foreign.string()}, 2,
         {foreign.string() + " is not a saved document (a drawing .zdr, fragment .zfg, part .zpd or assembly .zad)\n"},
         "bad-argument"},
        {"a command not offered in a part", {"222", "--doc", "part"}, 2,
         {"command 222 is not available in the active document (a part); it is offered in: drawing, assembly "
          "(--doc, or --open one)\n"},
         "bad-argument"},
        {"the panel cancelled", {"201", "--press", "2"}, 4, {"tesmar-run: the panel was cancelled; nothing was built\n"},
         "cancelled"},
        // The error list the user opened while the sizes were wrong is the panel's; the sizes put
        // right and every output unticked, the run saves nothing by choice.
        {"the error list opened, then every output unticked",
         {"201", "--set", "326=1", "--press", "356", "--set", "326=219", "--set", "Модель=0", "--set", "Чертеж=0",
          "--set", "Контур DXF=0"},
         0, {"[ЧТО НЕВЕРНО?] ", "tesmar-run: nothing saved: no output was chosen on the panel\n"}, "ok"},
        // The library's words on a failed save, and the system's, each on a line of its own.
        {"--out naming a file", {"201", "--out", aFile.string(), "--set", "Модель=0", "--set", "Контур DXF=0"}, 5,
         {"[Сообщение] Не удалось сохранить файл: " + aFile.string() + "/Патрубок цилиндрический.zdr\n",
          "tesmar-run: not saved: " + aFile.string() +
              "/Патрубок цилиндрический.zdr: Not a directory; --out names a file: name a folder\n"},
         "not-written"},
        {"a save cancelled", {"201", "--cancel-save", "1", "--set", "Модель=0", "--set", "Контур DXF=0"}, 4,
         {"tesmar-run: cancelled: save dialog 1, for \"Патрубок цилиндрический.zdr\": not saved\n"}, "cancelled"},
        {"the drawing alone", {"201", "--set", "Модель=0", "--set", "Контур DXF=0"}, 0, {}, "ok"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path report = dir / ("report-" + std::to_string(n++) + ".json");
        std::vector<std::string> args = {"--report", report.string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProcessResult r = runLibrary(dir / "out", args);
        EXPECT_EQ(r.status, c.status) << r.err;
        for (const std::string& told : c.told) EXPECT_NE(r.err.find(told), std::string::npos) << told << "\n" << r.err;
        if (c.told.empty()) {
            EXPECT_TRUE(r.err.empty()) << r.err;
        }
        const auto rep = nlohmann::json::parse(readFile(report));
        EXPECT_EQ(rep.at("result"), c.result);
        expectSavedPathsOnly(r, rep);
        for (const auto& d : rep.at("documents")) {
            EXPECT_EQ(d.at("type"), "drawing");
            EXPECT_NE(std::find(rep.at("files").begin(), rep.at("files").end(), d.at("path")), rep.at("files").end());
        }
        fs::remove_all(dir / "out");
    }
}

// A part may hold two fittings: a command run in it without --edit builds its own beside the
// first, as a host does. Each is edited by naming its command; without one, the runner names both.
TEST_F(TesmarRun, AnEditOfAPartWithTwoFittingsTakesTheOneItsCommandNames) {
    const fs::path job = dir / "job";
    const std::vector<std::string> modelOnly = {"--set", "Чертеж=0", "--set", "Контур DXF=0"};
    auto model = [&](std::vector<std::string> args) {
        args.insert(args.end(), modelOnly.begin(), modelOnly.end());
        return runLibrary(job, args);
    };
    ASSERT_EQ(model({"--doc", "part", "205"}).status, 0);
    const fs::path part = job / "Патрубок цилиндрический.zpd";
    ASSERT_TRUE(fs::exists(part));
    const ProcessResult second = model({"--open", part.string(), "201"});
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.out, part.string() + "\n");

    struct Case { std::vector<std::string> args; int status; const char* told; };
    const Case cases[] = {
        {{"--open", part.string(), "--edit"}, 2, " holds the fittings of commands 205, 201: give the one to edit as COMMAND"},
        {{"--open", part.string(), "--edit", "211"}, 2, "COMMAND 211 is none of 205, 201, the commands of the elements in "},
        {{"--open", part.string(), "--edit", "201", "--set", "Диаметр D, мм=350"}, 0, ""},
        {{"--open", part.string(), "--edit", "205", "--set", "Диаметр D, мм=300"}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const std::string before = readFile(part);
        const ProcessResult r = model(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find(c.told), std::string::npos) << r.err;
        EXPECT_EQ(r.out, c.status == 0 ? part.string() + "\n" : "");
        if (c.status != 0) {
            EXPECT_EQ(readFile(part), before);
        }
    }
    // Both fittings are still in the part, in their order: an edit builds its element anew in the
    // place of the one it edits.
    const auto saved = nlohmann::json::parse(readFile(part));
    std::vector<int> commands;
    for (const auto& m : saved.at("macroElements")) commands.push_back(m.at("binding").at("commandId"));
    EXPECT_EQ(commands, (std::vector<int>{205, 201}));
    // A component of an assembly carries no element: its assembly is what is edited.
    const ProcessResult tee = runLibrary(job / "tee", {"--doc", "assembly", "251", "--set", "Чертеж=0", "--set", "Контур DXF=0"});
    ASSERT_EQ(tee.status, 0) << tee.err;
    const ProcessResult component = runLibrary(job, {"--open", (job / "tee" / "Патрубок левый.zpd").string(), "--edit"});
    EXPECT_EQ(component.status, 2);
    EXPECT_NE(component.err.find("holds no macro element to edit: a part built as a component of an assembly is edited "
                                 "with it (open its assembly, the .zad, with --edit)"),
              std::string::npos)
        << component.err;
}

}  // namespace
