// tesmar-run end to end with the test plug-in: exit statuses, the report, the command list, reopening.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "support/run_process.h"

namespace {

namespace fs = std::filesystem;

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

    fs::path dir;
};

TEST_F(TesmarRun, ListsEveryCommandWithItsStateInTheStartDocument) {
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
}

TEST_F(TesmarRun, BadArgumentsStopWithStatusTwoAndOneLineNamingThem) {
    struct Case { std::vector<std::string> args; const char* named; };
    const Case cases[] = {
        {{"999"}, "999"},
        {{"201", "--material", "Дерево"}, "Дерево"},
        {{"201", "--set", "Длина"}, "Длина"},
        {{"201", "--doc", "sketch"}, "sketch"},
        {{"201", "--edit"}, "--edit"},
        {{"201", "--doc", "part"}, "201"},
        {{"201", "--open", "/nonexistent/отвод.zpd"}, "/nonexistent/отвод.zpd"},
        {{"201", "--library", "/nonexistent/Tesmar.zlb"}, "/nonexistent/Tesmar.zlb"},
        // A report that could not be written would leave a finished run without its account.
        {{"201", "--report", "/tmp"}, "--report /tmp"},
        {{"201", "--report", "/nonexistent/report.json"}, "/nonexistent/report.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        auto r = run(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_FALSE(fs::exists(dir / "out")) << "found only after the command ran";
    }
}

TEST_F(TesmarRun, ReportsTheMaterialMessageAndTheSavedPart) {
    auto r = run({"202", "--material", "АМг3", "--naming-mode", "3", "--separator-a", " - ", "--report", reportPath()});
    const fs::path part = dir / "out" / "ТП-01 - Труба.zpd";
    EXPECT_NE(r.out.find("[Материал] АМг3 2.67"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(part.string() + "\n"), std::string::npos) << r.out;
    ASSERT_TRUE(fs::exists(part));
    std::ifstream in(part);
    EXPECT_EQ(nlohmann::json::parse(in).at("type"), 4);

    auto rep = report();
    EXPECT_EQ(rep.at("command"), 202);
    EXPECT_EQ(rep.at("messages").at(0).at("caption"), "Материал");
    EXPECT_EQ(rep.at("files"), nlohmann::json::array({part.string()}));
    EXPECT_EQ(rep.at("documents").size(), 2u);  // the start drawing, then the part
    EXPECT_EQ(rep.at("documents").at(1), (nlohmann::json{{"type", 4}, {"path", part.string()}}));
}

TEST_F(TesmarRun, ACancelledSaveDialogSavesNothingAndEndsCancelled) {
    auto r = run({"202", "--cancel-save", "1", "--report", reportPath()});
    EXPECT_EQ(r.status, 4);
    EXPECT_FALSE(fs::exists(dir / "out" / "Труба _ ТП-01.zpd"));
    auto rep = report();
    EXPECT_EQ(rep.at("result"), "cancelled");
    EXPECT_TRUE(rep.at("files").empty());
    EXPECT_TRUE(rep.at("messages").empty());  // no material given: the chooser was closed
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
    struct Case { std::vector<std::string> args; int status; const char* result; bool drawingSaved; bool outline; };
    const Case cases[] = {
        {{}, 0, "ok", true, true},
        {{"--set", "10=600"}, 3, "invalid", false, false},   // OK stays disabled past the longest length
        {{"--set", "Длина=450"}, 0, "ok", true, true},
        // The outline asked for cannot be written without the converter: nothing of the run is kept.
        {{"--no-converter"}, 5, "unsaved", false, false},
        {{"--cancel-save", "1"}, 4, "cancelled", false, false},
        {{"--cancel-save", "2"}, 4, "cancelled", true, false},
        {{"--set", "10=abc"}, 2, "cancelled", false, false},
        // OK pressed as the last action closes the panel; with an action after it, nothing is taken.
        {{"--set", "10=450", "--press", "1"}, 0, "ok", true, true},
        {{"--press", "1", "--set", "10=450"}, 2, "cancelled", false, false},
    };
    for (const Case& c : cases) {
        auto args = c.args;
        args.insert(args.begin(), {"201", "--report", reportPath()});
        auto r = run(args);
        if (noPanel(r)) GTEST_SKIP() << "the stand-in has no panels yet";
        SCOPED_TRACE(r.out + r.err);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(report().at("result"), c.result);
        EXPECT_EQ(fs::exists(dir / "out" / "Труба _ ТП-01.zdr"), c.drawingSaved);
        const std::string outline = (dir / "out" / "Труба _ ТП-01.dxf").string();
        EXPECT_EQ(fs::exists(outline), c.outline);
        const auto files = report().at("files");
        EXPECT_EQ(std::find(files.begin(), files.end(), outline) != files.end(), c.outline);
        fs::remove_all(dir / "out");
    }
}

}  // namespace
