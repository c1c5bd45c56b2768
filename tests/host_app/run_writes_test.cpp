// A run's writes as tesmar-run's session holds them: beside their names until the run ends, kept
// or dropped whole, a file that stood before replaced only where it may be; an edit's dialogs in
// the edit's folder; an outline asked for with no converter told as not written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "hostsim/app/file_owner.h"
#include "hostsim/app/paths.h"
#include "hostsim/app/sim_application.h"

namespace {

namespace fs = std::filesystem;
using hostsim::SimApplication;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class RunWrites : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tesmar-run-writes-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        app = fresh();
    }
    void TearDown() override { fs::remove_all(dir); }

    vtapi::SmartPtr<SimApplication> fresh() {
        auto a = hostsim::makeObject<SimApplication>();
        a->session().outDir = dir / "out";
        a->session().stageWrites = true;
        return a;
    }
    // Every name in the folder, temporaries included.
    std::vector<std::string> namesIn(const fs::path& folder) {
        std::vector<std::string> names;
        if (fs::exists(folder))
            for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // A drawing saved where its dialog answers: its file and its picture.
    fs::path saveDrawing(SimApplication& a, const wchar_t* name) {
        auto doc = a.addDocument(vtapi::vtDocumentTypeDrawing);
        const std::wstring path = a.answerSaveDialog(L"*.zdr", L"", name, 0);
        EXPECT_TRUE(doc->SaveAs(path));
        return hostsim::pathOf(path);
    }

    fs::path dir;
    vtapi::SmartPtr<SimApplication> app;
};

// Until the run ends nothing stands under its name, yet the run reads back what it wrote (an
// assembly inserting the part it has just saved); kept, every file stands whole with the mode a
// new file takes, and no temporary is left.
TEST_F(RunWrites, HeldBesideTheirNamesReadBackAndRenamedWhenKept) {
    const fs::path drawing = saveDrawing(*app, L"Труба");
    fs::path picture = drawing;
    picture += ".svg";
    EXPECT_EQ(app->filesWritten(), (std::vector<fs::path>{drawing, picture}));
    EXPECT_FALSE(fs::exists(drawing));
    const std::vector<std::string> held = namesIn(dir / "out");
    ASSERT_EQ(held.size(), 2u);
    for (const std::string& name : held) EXPECT_EQ(name.rfind(".tesmar-", 0), 0u) << name;
    std::string error;
    auto reread = app->openDocument(drawing, &error);
    ASSERT_TRUE(reread) << error;
    EXPECT_EQ(reread->GetType(), vtapi::vtDocumentTypeDrawing);

    app->finishWrites(true);
    EXPECT_EQ(namesIn(dir / "out"), (std::vector<std::string>{"Труба.zdr", "Труба.zdr.svg"}));
    EXPECT_TRUE(app->unsavedOutputs().empty());
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat made {};
    ASSERT_EQ(::stat(drawing.c_str(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0666 & ~mask);
}

// What the end of a run keeps: nothing when it is not kept or an output failed, the folders its
// dialogs made going again; a file that stood before is replaced only where the run may replace
// it, and refused, nothing at all is kept and each such file is told with the way to allow it.
// A file that is no saved document is never replaced, even when told to.
TEST_F(RunWrites, TheEndKeepsAllOrNothingAndReplacesOnlyWhereItMay) {
    fs::create_directories(dir / "out");
    std::ofstream(dir / "out" / "Стоял.zdr") << "{\"type\": 1}\n";
    std::ofstream(dir / "out" / "Записка.zdr") << "the shop's notes\n";
    std::ofstream(dir / "out" / "Открыт.zdr") << "{\"type\": 1}\n";
    std::ofstream(dir / "out" / "Открыт.zdr.svg") << "<svg/>\n";
    const std::map<fs::path, std::string> standing = {
        {dir / "out" / "Стоял.zdr", bytesOf(dir / "out" / "Стоял.zdr")},
        {dir / "out" / "Записка.zdr", bytesOf(dir / "out" / "Записка.zdr")},
        {dir / "out" / "Открыт.zdr", bytesOf(dir / "out" / "Открыт.zdr")},
        {dir / "out" / "Открыт.zdr.svg", bytesOf(dir / "out" / "Открыт.zdr.svg")}};

    enum class Ends { Kept, NotKept, Failed, Replaces, ReplacesWhenTold, ReplacesTheOpened, NoDocument };
    struct Case { const char* what; Ends ends; bool kept; const char* told; };
    const Case cases[] = {
        {"kept", Ends::Kept, true, nullptr},
        {"not kept (a refusal)", Ends::NotKept, false, nullptr},
        {"an output failed", Ends::Failed, false, "held back"},
        {"a file that stood before", Ends::Replaces, false, "--replace"},
        {"a file that stood before, --replace", Ends::ReplacesWhenTold, true, nullptr},
        {"the document opened, and its picture", Ends::ReplacesTheOpened, true, nullptr},
        {"no saved document, --replace", Ends::NoDocument, false, "never replaces"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto a = fresh();
        a->session().outDir = dir / "out" / "new" / "deeper";  // made by the dialog, gone when nothing is kept
        const fs::path made = saveDrawing(*a, L"Новый");
        if (c.ends == Ends::Failed) a->recordWriteFailure(dir / "out" / "Новый.dxf", ENOSPC);
        if (c.ends == Ends::Replaces || c.ends == Ends::ReplacesWhenTold || c.ends == Ends::NoDocument) {
            a->session().outDir = dir / "out";
            saveDrawing(*a, c.ends == Ends::NoDocument ? L"Записка" : L"Стоял");
            a->session().replace = c.ends != Ends::Replaces;
        }
        if (c.ends == Ends::ReplacesTheOpened) {
            auto opened = a->openDocument(dir / "out" / "Открыт.zdr");
            ASSERT_TRUE(opened);
            EXPECT_TRUE(opened->Save());
        }
        a->finishWrites(c.ends != Ends::NotKept);
        EXPECT_EQ(fs::exists(made), c.kept);
        EXPECT_EQ(fs::exists(dir / "out" / "new"), c.kept) << "the folders made for the run";
        EXPECT_EQ(a->unsavedOutputs().empty(), c.kept);
        EXPECT_EQ(a->filesWritten().empty(), !c.kept);
        if (c.told) {
            const fs::path held = c.ends == Ends::Failed     ? made
                                  : c.ends == Ends::NoDocument ? dir / "out" / "Записка.zdr"
                                                               : dir / "out" / "Стоял.zdr";
            EXPECT_NE(a->writeFailureReason(held).find(c.told), std::string::npos);
        }
        for (const auto& [file, bytes] : standing) {
            const bool replaced = (c.ends == Ends::ReplacesWhenTold && file.filename() == "Стоял.zdr") ||
                                  (c.ends == Ends::ReplacesTheOpened && file.filename().string().starts_with("Открыт"));
            EXPECT_EQ(bytesOf(file) != bytes, replaced) << file;
        }
        for (const std::string& name : namesIn(dir / "out")) EXPECT_EQ(name.rfind(".tesmar-", 0), std::string::npos) << name;
        fs::remove_all(dir / "out" / "new");
        for (const auto& [file, bytes] : standing) std::ofstream(file) << bytes;
    }
}

// A signal that comes while the files are put in place waits until the renames are made, then has
// them undone before it is taken: a new file removed, a file replaced back as it stood, so that an
// interrupted run keeps none of its files.
TEST_F(RunWrites, ASignalDuringTheRenamesUndoesThem) {
    fs::create_directories(dir / "out");
    const fs::path stood = dir / "out" / "Стоял.zdr";
    std::ofstream(stood) << "a drawing saved before\n";
    app->session().replace = true;
    saveDrawing(*app, L"Новый");
    saveDrawing(*app, L"Стоял");
    // SIGTERM held off in this thread and sent to it: it waits, as one that came mid-commit does.
    sigset_t term, before;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, &term, &before), 0);
    ::raise(SIGTERM);
    app->finishWrites(true);
    const timespec now{};
    EXPECT_EQ(::sigtimedwait(&term, nullptr, &now), SIGTERM);
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    EXPECT_EQ(namesIn(dir / "out"), std::vector<std::string>{"Стоял.zdr"});
    EXPECT_EQ(bytesOf(stood), "a drawing saved before\n");
}

// A run killed outright leaves its temporaries; the next run that writes in that folder clears them,
// knowing them for no live run's by their lock, and leaves a live run's and anything else alone.
TEST_F(RunWrites, TheNextRunClearsTheTemporariesOfARunThatIsGone) {
    const fs::path out = dir / "out";
    fs::create_directories(out);
    const std::vector<std::string> stale = {".tesmar-Ab12Cd", ".tesmar-Ab12Cd.was"};
    const std::vector<std::string> others = {".tesmar-notes", ".tesmar-Ab12Cd.old", "tesmar-Ab12Cd", ".tesmar-LIVE00"};
    for (const auto& names : {stale, others})
        for (const std::string& name : names) std::ofstream(out / name) << "x\n";
    const int live = ::open((out / ".tesmar-LIVE00").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(live, LOCK_EX), 0);

    saveDrawing(*app, L"Первый");
    // A second run into the same folder while the first still holds its files.
    auto second = fresh();
    saveDrawing(*second, L"Второй");
    second->finishWrites(true);
    app->finishWrites(true);
    ::close(live);
    std::vector<std::string> left = others;
    for (const char* kept : {"Второй.zdr", "Второй.zdr.svg", "Первый.zdr", "Первый.zdr.svg"}) left.push_back(kept);
    std::sort(left.begin(), left.end());
    EXPECT_EQ(namesIn(out), left);
}

// What a save can know before writing is found when the file is begun, with the system's words,
// and nothing is left there.
TEST_F(RunWrites, AFileThatCannotBeWrittenThereIsToldAtOnce) {
    std::ofstream(dir / "plain") << "a file\n";
    fs::create_directories(dir / "taken.zdr");
    struct Case { fs::path target; const char* reason; };
    const Case cases[] = {
        {dir / "missing" / "a.zdr", "No such file or directory"},
        {dir / "plain" / "a.zdr", "Not a directory"},
        {dir / "taken.zdr", "Is a directory"},
        // 125 Cyrillic letters and ".zdr.svg": 258 bytes, past the 255 a name may take.
        {dir / (hostsim::toUtf8(std::wstring(125, L'Ж')) + ".zdr.svg"), "File name too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.string());
        EXPECT_TRUE(app->beginWrite(c.target).empty());
        EXPECT_EQ(app->writeFailureReason(c.target), c.reason);
    }
    EXPECT_EQ(namesIn(dir), (std::vector<std::string>{"plain", "taken.zdr"}));
}

// A fitting's record of what its run wrote tells whose a file is before its name does: a file a
// fitting's record lists is that fitting's whatever its name, so a drawing renamed on the panel
// stays its own and a namesake's is another's; a part saved before fittings kept records is told
// by the names; a file that no longer is what the record says is not taken for it.
TEST_F(RunWrites, AFittingsRecordTellsWhoseAFileIsBeforeItsName) {
    using nlohmann::json;
    using hostsim::Ownership;
    const fs::path job = dir / "job";
    fs::create_directories(job);
    auto fitting = [](int ref, const char* name, std::vector<const char*> drawings) {
        json macro = {{"ref", "#" + std::to_string(ref)}, {"kind", "macroElement"}, {"name", name},
                      {"binding", {{"commandId", 201}}}};
        if (!drawings.empty()) {
            macro["outputs"] = json::array();
            for (const char* drawing : drawings) macro["outputs"].push_back({{"file", drawing}, {"kind", "drawing"}});
        }
        return macro;
    };
    // Two fittings in one part, the first renamed "Другое" since its drawings were first written.
    std::ofstream(job / "Труба.zpd") << json{{"type", 4},
                                             {"macroElements", {fitting(1, "Труба", {"Другое.zdr", "Записка.zdr"}),
                                                                fitting(2, "Второй", {"Второй.zdr"})}}}
                                            .dump();
    // A part saved before fittings kept a record.
    std::ofstream(job / "Старая.zpd") << json{{"type", 4}, {"macroElements", {fitting(1, "Старая", {})}}}.dump();
    for (const char* drawing : {"Другое.zdr", "Второй.zdr", "Старая.zdr"}) std::ofstream(job / drawing) << "{\"type\": 1}\n";
    std::ofstream(job / "Записка.zdr") << "the shop's notes\n";

    const std::vector<fs::path> none;
    const std::map<fs::path, hostsim::WrittenDocument> drawingOnly = {{job / "Другое.zdr", {vtapi::vtDocumentTypeDrawing, false}}};
    struct Case {
        const char* what;
        hostsim::RunFiles run;
        const char* file;
        Ownership owner;
        const char* told = "";
    };
    const Case cases[] = {
        {"the fitting edited: its drawing under its new name", {{201}, none, job / "Труба.zpd", 0, {}}, "Другое.zdr", Ownership::Own},
        {"the other fitting of the part edited", {{201}, none, job / "Труба.zpd", 0, {}}, "Второй.zdr", Ownership::Another,
         "the drawing of «Второй» (command 201), fitting 2 of Труба.zpd"},
        {"the second fitting edited", {{201}, none, job / "Труба.zpd", 1, {}}, "Второй.zdr", Ownership::Own},
        {"a fitting built into the part opened: the first one's", {{201}, {job / "Труба.zpd"}, {}, 0, {}}, "Другое.zdr",
         Ownership::Another, "fitting 1 of Труба.zpd"},
        {"a namesake run afresh beside the part", {{201}, none, {}, 0, drawingOnly}, "Другое.zdr", Ownership::Another},
        {"a part saved before records: told by the names", {{201}, none, job / "Старая.zpd", 0, {}}, "Старая.zdr", Ownership::Own},
        {"a file listed that is no saved drawing now", {{201}, none, job / "Труба.zpd", 0, {}}, "Записка.zdr",
         Ownership::NoDocument},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hostsim::FileOwners owners(*app, c.run);
        const hostsim::FileOwner owner = owners.ownerOf(job / c.file);
        EXPECT_EQ(owner.ownership, c.owner) << owner.what;
        EXPECT_NE(owner.what.find(c.told), std::string::npos) << owner.what;
        if (owner.ownership == Ownership::Another) {
            EXPECT_NE(owners.whatToDo(job / c.file, owner).find("another name or designation"), std::string::npos);
        }
    }
}

// The fitting a run builds records what the run kept once the run ends, whichever was saved
// first: here its part before its drawing, as in a part document.
TEST_F(RunWrites, TheFittingBuiltRecordsEveryOtherFileItsRunKept) {
    auto part = app->addDocument(vtapi::vtDocumentTypePart);
    auto top = part.query<vtapi::IModelDocument>()->GetTopPart();
    auto macro = top.query<vtapi::IPartModelFeatures>()->GetMacroElements()->AddNew();
    macro->ApplyChanges();
    macro.query<vtapi::IMacroElementBinding>()->SetCommandId(201);
    const std::wstring saved = app->answerSaveDialog(L"*.zpd", L"", L"Труба", 0);
    ASSERT_TRUE(part->SaveAs(saved));
    saveDrawing(*app, L"Труба");
    app->finishWrites(true);
    const nlohmann::json kept = nlohmann::json::parse(bytesOf(hostsim::pathOf(saved)));
    EXPECT_EQ(kept.at("macroElements").at(0).at("outputs"),
              nlohmann::json::parse(R"([{"file": "Труба.zdr", "kind": "drawing"}, {"file": "Труба.zdr.svg", "kind": "picture"}])"));
}

TEST(ReplaceQuestion, ListsTheFilesAndTakesOnlyAYes) {
    const std::vector<fs::path> files = {"/job/Тройник.zad", "/job/Патрубок левый.zpd"};
    struct Case { const char* typed; bool yes; };
    const Case cases[] = {{"y\n", true}, {" ДА \n", true}, {"Yes\n", true}, {"д\n", true},
                          {"\n", false}, {"n\n", false}, {"yes please\n", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::istringstream in(c.typed);
        std::ostringstream out;
        EXPECT_EQ(hostsim::askToReplace(files, in, out), c.yes);
        for (const auto& file : files) EXPECT_NE(out.str().find("  " + file.string() + "\n"), std::string::npos);
        EXPECT_NE(out.str().find("[y/N]"), std::string::npos);
    }
}

// An edit's job is the folder of the document edited: its parts and assembly are asked for there,
// and everything else too when the user named no folder.
TEST_F(RunWrites, AnEditsDialogsAnswerInItsJob) {
    const fs::path job = dir / "job";
    for (bool outNamed : {true, false}) {
        SCOPED_TRACE(outNamed ? "--out named" : "no --out");
        auto a = fresh();
        a->session().outDirLeftOut = !outNamed;
        a->beginEditing(job / "Отвод.zad");
        EXPECT_EQ(hostsim::pathOf(a->answerSaveDialog(L"*.zpd", L"", L"Сектор 4", 0)), job / "Сектор 4.zpd");
        EXPECT_EQ(hostsim::pathOf(a->answerSaveDialog(L"*.zdr", L"", L"Сектор 4", 0)),
                  (outNamed ? dir / "out" : job) / "Сектор 4.zdr");
    }
}

// Without its converter the host cannot write the DXF the library was about to export: told as
// not written, under the name its dialog would have given, after the fragment exported.
TEST_F(RunWrites, AnOutlineAskedForWithoutAConverterIsToldNotWritten) {
    for (bool converter : {true, false}) {
        SCOPED_TRACE(converter);
        hostsim::AppSettings settings;
        settings.converter = converter;
        auto a = hostsim::makeObject<SimApplication>(settings);
        a->session().outDir = dir / "out";
        a->layOutHostFolder();
        auto fragment = a->addDocument(vtapi::vtDocumentTypeFragment);
        ASSERT_TRUE(fragment->SaveAs(a->answerSaveDialog(L"*.zfg", L"", L"Развертка.zfg", 0)));
        a->GetSettings()->GetFolder(1);
        const fs::path dxf = dir / "out" / "Развертка.dxf";
        EXPECT_EQ(a->unsavedOutputs(), converter ? std::vector<fs::path>{} : std::vector<fs::path>{dxf});
        if (!converter) {
            EXPECT_NE(a->writeFailureReason(dxf).find("no DXF converter"), std::string::npos);
        }
    }
}

}  // namespace
