// Documents in the stand-in application: saving and reopening, the active document, closing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "hostsim/app/paths.h"
#include "hostsim/app/sim_application.h"

namespace {

namespace fs = std::filesystem;
using hostsim::SimApplication;

// Takes documents through their life in the simulated application: created, saved as JSON,
// reopened, activated and closed, with damaged or unreadable files refused on the way. Content
// travels from a document through SaveAs into a file and back through openDocument, while
// filesWritten, documentHistory and unsavedOutputs show what the application noted. The fixture
// gives each test a new application and a directory of its own, to which the session's save
// dialogs also answer, so no test sees another's files.
class Documents : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps simultaneous runs apart and the test's name keeps the tests of one
        // run apart.
        dir = fs::temp_directory_path() / ("tesmar-documents-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a run that was cut off may have left a directory of the same
        // name; its files would upset the checks for existence.
        fs::remove_all(dir);
        fs::create_directories(dir);
        app = hostsim::makeObject<SimApplication>();
        app->session().outDir = dir;
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
    vtapi::SmartPtr<SimApplication> app;
};

// A kind with content of its own, to show the base carries it through the file untouched.
class NotedDocument : public hostsim::SimDocument {
public:
    using SimDocument::SimDocument;
    // The JSON library reads a list of pairs that begin with a text as an object, so these braces
    // give {"titleBlock": {"1": note}} and not nested arrays.
    nlohmann::json contentToJson() const override { return {{"titleBlock", {{"1", note}}}}; }
    // With at, a missing key throws instead of quietly giving an empty note.
    void contentFromJson(const nlohmann::json& json) override { note = json.at("titleBlock").at("1"); }
    std::string note;
};

TEST_F(Documents, EveryTypeSavesAndReopensWithItsContentAndPath) {
    struct Case { int type; const char* extension; };
    const Case cases[] = {{1, ".zdr"}, {2, ".zfg"}, {4, ".zpd"}, {5, ".zad"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto doc = app->addDocument(c.type);
        EXPECT_EQ(hostsim::documentExtension(c.type), hostsim::fromUtf8(c.extension));
        // The name has Cyrillic letters, a space and the № sign, so the path must survive the
        // conversion to wide text and back.
        const fs::path file = dir / (std::string("Отвод №") + std::to_string(c.type) + c.extension);
        ASSERT_TRUE(doc->SaveAs(hostsim::textOf(file)));
        EXPECT_EQ(doc->GetPathName(), hostsim::textOf(file));

        std::string error;
        auto reopened = app->openDocument(file, &error);
        ASSERT_TRUE(reopened) << error;
        EXPECT_EQ(reopened->GetType(), c.type);
        EXPECT_EQ(reopened->GetPathName(), hostsim::textOf(file));
        // Compares the whole JSON form, so anything lost between writing and reading shows up
        // here.
        EXPECT_EQ(reopened->toJson(), doc->toJson());
        // Opening a file also makes its document the active one, in place of the one just added.
        EXPECT_TRUE(app->activeDocument().isSameObject(reopened));
    }
}

TEST_F(Documents, AKindsContentGoesBesideTheTypeAndComesBack) {
    // Made directly, because addDocument is given only a type number and could not pick this
    // class.
    auto doc = hostsim::makeObject<NotedDocument>(*app, 1);
    doc->note = "ТП-01";
    const fs::path file = dir / "noted.zdr";
    ASSERT_TRUE(doc->SaveAs(hostsim::textOf(file)));
    std::ifstream in(file);
    const auto saved = nlohmann::json::parse(in);
    // The content's keys stand at the top level next to "type", with no wrapper around them, so a
    // kind's own key must not be called "type".
    EXPECT_EQ(saved, (nlohmann::json{{"type", 1}, {"titleBlock", {{"1", "ТП-01"}}}}));

    auto copy = hostsim::makeObject<NotedDocument>(*app, 1);
    // Receives the whole saved object, "type" included, and picks out its own key.
    copy->contentFromJson(saved);
    EXPECT_EQ(copy->note, "ТП-01");
}

TEST_F(Documents, SavingNeedsAPathAndRewritesTheSameFile) {
    auto doc = app->addDocument(4);
    // A new document has no path, so Save has nowhere to write. Neither this nor the empty path
    // below may set a path or count as a written file.
    EXPECT_FALSE(doc->Save());
    EXPECT_FALSE(doc->SaveAs(L""));
    EXPECT_EQ(doc->GetPathName(), L"");
    EXPECT_TRUE(app->filesWritten().empty());

    const fs::path file = dir / "part.zpd";
    ASSERT_TRUE(doc->SaveAs(hostsim::textOf(file)));
    // Deleting the file first means that its presence afterwards can only come from Save.
    fs::remove(file);
    EXPECT_TRUE(doc->Save());
    EXPECT_TRUE(fs::exists(file));
    // Written twice, listed once: the list holds distinct paths, not writes.
    EXPECT_EQ(app->filesWritten(), std::vector<fs::path>{file});
    EXPECT_FALSE(doc->SaveAs(hostsim::textOf(dir / "no-such-folder" / "part.zpd")));
    // A failed SaveAs leaves the earlier path in place, so a later Save still goes to the last
    // good file.
    EXPECT_EQ(doc->GetPathName(), hostsim::textOf(file));
}

TEST_F(Documents, UnreadableFilesAreRefusedWithoutOpeningADocument) {
    struct Case { const char* name; const char* content; };
    // The cases fail at successive stages: text that does not parse, JSON that is no object, a
    // missing type, a type with no document kind, a type beyond int, and a valid part whose
    // variable D is a text instead of a number.
    const Case cases[] = {{"garbage.zdr", "not json"},
                          {"list.zdr", "[1, 2]"},
                          {"untyped.zdr", "{\"name\": 1}"},
                          {"no-kind.zdr", "{\"type\": 3}"},
                          {"wrapped-type.zdr", "{\"type\": 4294967297}"},  // 1 once cut to an int
                          {"half-part.zpd", "{\"type\": 4, \"name\": \"Труба\", \"variables\": {\"D\": \"219\"}}"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary stream is closed at the end of this statement, so the content is on disk
        // before openDocument reads it.
        std::ofstream(dir / c.name) << c.content;
        std::string error;
        EXPECT_FALSE(app->openDocument(dir / c.name, &error));
        // The message must name the file and stay on one line.
        EXPECT_NE(error.find((dir / c.name).string()), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    // Only regular files are read: a folder fails mid-read and a named pipe waits for a writer for ever.
    fs::create_directories(dir / "folder.zpd");
    ASSERT_EQ(::mkfifo((dir / "pipe.zpd").c_str(), 0600), 0);
    // The file's kind has to be checked before it is opened, since opening a pipe for reading
    // would already block and hang the test.
    for (const char* name : {"folder.zpd", "pipe.zpd"}) {
        std::string error;
        EXPECT_FALSE(app->openDocument(dir / name, &error));
        EXPECT_EQ(error, "cannot read " + (dir / name).string() + ": not a regular file");
    }
    // The error argument may be left out.
    EXPECT_FALSE(app->openDocument(dir / "missing.zdr"));
    EXPECT_TRUE(app->documents().empty());
    EXPECT_TRUE(app->documentHistory().empty());  // a refused file leaves no document behind, not even closed
    EXPECT_FALSE(app->GetActiveDocument());
}

// A saved part edited by hand: each value is checked for its type, each object for the kind its list
// holds and each reference for a number the part can go on counting from. A file breaking any of
// them is refused whole with one line naming the place and what it should be.
TEST_F(Documents, ADamagedPartIsRefusedWholeNamingThePlaceAndWhatItShouldBe) {
    // The baseline every case below damages in one place. It must stay valid and keep the elements
    // that the cases' pointers go through, or a case would be refused for another reason than its
    // own.
    const nlohmann::json sound = nlohmann::json::parse(R"({
        "type": 4, "name": "Труба", "marking": "",
        "properties": [{"id": 9, "value": "Сталь 20", "storage": [{"key": "Location", "string": ""}]},
                       {"id": 10, "value": null}],
        "variables": {"D": 219.0}, "variableNotes": {"D": {"note": "Диаметр", "flag": true}},
        "storage": {"PARAMS": [{"key": "D", "double": 219.0}, {"key": "idxK", "int32": 1}]},
        "features": [{"ref": "#1", "kind": "sketch", "calls": [{"call": "SetPlane", "args": [{"ref": "base:1"}]}]},
                     {"ref": "#2", "kind": "sheetBody"}],
        "macroElements": [{"ref": "#3", "kind": "macroElement", "objects": ["#1", "#2"],
                           "binding": {"commandId": 201}}],
        "mates": [{"ref": "#6", "kind": "mate"}],
        "components": [{"ref": "component:0", "features": [{"ref": "component:0/#1", "kind": "sketch"}],
                        "placement": {"origin": [0, 0, 10], "rotation": [[1, 0, 0], [0, 1, 0], [0, 0, 1]]}}]
    })");
    {
        std::ofstream(dir / "sound.zpd") << sound.dump();
        std::string error;
        // Asserted first: if the sound part were refused, the refusals below would prove nothing.
        ASSERT_TRUE(app->openDocument(dir / "sound.zpd", &error)) << error;
    }

    // The pointer says where to put the value, in JSON pointer form such as /features/0/ref; told
    // is how the message must begin after the file's name, with the same place written
    // features[0].ref.
    struct Case { const char* pointer; nlohmann::json value; const char* told; };
    // The numbers sit at the edges of the types: 2147483647 fits an int but is above the limit of
    // 1073741824, the twenty-digit reference overflows even 64 bits, and 3000000000 exceeds the
    // int maximum, so it has to be checked before it is narrowed.
    const Case cases[] = {
        // Kinds: the lists hold their own kind, the journal any known feature.
        {"/macroElements/0/kind", "mate", "macroElements[0].kind should be \"macroElement\", not \"mate\""},
        {"/macroElements/0/kind", "sketch", "macroElements[0].kind should be \"macroElement\", not \"sketch\""},
        {"/mates/0/kind", "macroElement", "mates[0].kind should be \"mate\", not \"macroElement\""},
        {"/features/1/kind", "mate", "features[1].kind should be a feature's kind, not \"mate\""},
        {"/features/1/kind", "solid", "features[1].kind should be a feature's kind, not \"solid\""},
        // References: "#n" with n from 1 to 2^30, a component's "component:i".
        {"/features/0/ref", "#2147483647", "features[0].ref should be \"#\" and a number from 1 to 1073741824, not \"#2147483647\""},
        {"/features/0/ref", "#99999999999999999999", "features[0].ref should be"},
        {"/features/0/ref", "#0", "features[0].ref should be"},
        {"/features/0/ref", "#-1", "features[0].ref should be"},
        {"/features/0/ref", "#1a", "features[0].ref should be"},
        {"/features/0/ref", "", "features[0].ref should be"},
        {"/mates/0/ref", "base:1", "mates[0].ref should be"},
        {"/components/0/ref", "top", "components[0].ref should be \"component:\" and a number"},
        {"/components/0/ref", "component:2147483647", "components[0].ref should be \"component:\" and a number"},
        {"/components/0/features/0/ref", "component:0/#2147483647", "components[0].features[0].ref should be"},
        // Types, named by their place.
        {"/name", 5, "name should be a text"},
        {"/variables/D", "219", "variables.D should be a number"},
        {"/variableNotes/D/flag", 1, "variableNotes.D.flag should be true or false"},
        {"/properties/0/value", true, "properties[0].value should be a text, a number or null"},
        {"/properties/0/storage/0/key", 1, "properties[0].storage[0].key should be a text"},
        {"/storage/PARAMS/1/int32", 3000000000LL, "storage.PARAMS[1].int32 should be a whole number within the int range"},
        {"/storage/PARAMS/1/int32", 1.5, "storage.PARAMS[1].int32 should be a whole number"},
        {"/storage/PARAMS", nlohmann::json::object(), "storage.PARAMS should be a list"},
        {"/features/0/calls", nlohmann::json::object(), "features[0].calls should be a list"},
        {"/features/0/calls/0", 7, "features[0].calls[0] should be an object"},
        {"/features/0/drawing", "picture", "features[0].drawing should be an object"},
        {"/features/0/applied", "1", "features[0].applied should be a whole number"},
        {"/macroElements/0/objects", nlohmann::json::array({1}), "macroElements[0].objects[0] should be a text"},
        {"/macroElements/0/binding/commandId", "201", "macroElements[0].binding.commandId should be a whole number"},
        {"/macroElements/0/outputs", nlohmann::json::object(), "macroElements[0].outputs should be a list"},
        {"/macroElements/0/outputs", nlohmann::json::parse(R"([{"kind": "drawing"}])"),
         "macroElements[0].outputs[0].file should name the file written"},
        {"/components/0/placement/origin", nlohmann::json::array({0, 0}), "components[0].placement.origin should be three numbers"},
        {"/components/0/placement/rotation/2", nlohmann::json::array({0, 0, "1"}), "components[0].placement.rotation[2][2] should be a number"},
        {"/features", nlohmann::json::array({5}), "features[0] should be an object"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pointer) + " = " + c.value.dump());
        nlohmann::json damaged = sound;
        // Indexing by pointer replaces a value or adds a key that is absent: /features/0/applied
        // and /macroElements/0/outputs are not in the sound part and are created here.
        damaged[nlohmann::json::json_pointer(c.pointer)] = c.value;
        // A number for each case gives it a file of its own, so no case can read what an earlier
        // one wrote.
        const fs::path file = dir / ("damaged-" + std::to_string(n++) + ".zpd");
        std::ofstream(file) << damaged.dump();
        std::string error;
        EXPECT_FALSE(app->openDocument(file, &error));
        // Searching backwards from position 0 matches only at the start, so this tests a prefix.
        // That is why told may stop early, as in "features[0].ref should be".
        EXPECT_EQ(error.rfind(file.string() + " is not a saved document: " + c.told, 0), 0u) << error;
        // The library's own exception text must not leak into the message.
        EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
    }
    EXPECT_EQ(app->documentHistory().size(), 1u);  // the sound part only
}

TEST_F(Documents, AnOutputChosenButNotWrittenIsTold) {
    auto doc = app->addDocument(vtapi::vtDocumentTypePart);
    // An open document that was never saved does not count by itself; only a dialog's answer or a
    // failed write does.
    EXPECT_TRUE(app->unsavedOutputs().empty());

    // Written where the dialog answered: saved.
    const std::wstring first = app->answerSaveDialog(L"*.zpd", L"", L"Деталь", 0);
    ASSERT_TRUE(doc->SaveAs(first));
    EXPECT_TRUE(app->unsavedOutputs().empty());

    // Answered but never written (the caller gave up), and a write the file system refused.
    const std::wstring second = app->answerSaveDialog(L"*.dxf", L"", L"Развертка", 1);
    const fs::path refused = dir / "no-such-folder" / "Деталь.zpd";
    EXPECT_FALSE(doc->SaveAs(hostsim::textOf(refused)));
    // The refused path is listed although no dialog answered it: the failed SaveAs alone put it
    // there.
    EXPECT_EQ(app->unsavedOutputs(), (std::vector<fs::path>{hostsim::pathOf(second), refused}));

    // A failed write at a dialog's answer is told once; a cancelled dialog chose nothing.
    app->session().cancelSaveDialog = 4;
    // A folder already stands where the third dialog will answer, so the write to that path must
    // fail.
    fs::create_directories(dir / "taken.zpd");
    const std::wstring third = app->answerSaveDialog(L"*.zpd", L"", L"taken", 0);
    EXPECT_FALSE(doc->SaveAs(third));
    // The fourth dialog of this test, and so the one the session cancels; its empty answer adds
    // nothing to the list.
    EXPECT_TRUE(app->answerSaveDialog(L"*.zpd", L"", L"Сборка", 0).empty());
    // Dialog answers come first in the order given, then failed writes that no dialog chose, so
    // refused stays last although it failed before the third dialog was shown. The third path
    // belongs to both groups and appears once.
    EXPECT_EQ(app->unsavedOutputs(), (std::vector<fs::path>{hostsim::pathOf(second), hostsim::pathOf(third), refused}));
}

TEST_F(Documents, NewDocumentsBecomeActiveActivateSwitchesCloseHandsOn) {
    auto docs = app->GetDocuments();
    EXPECT_FALSE(app->GetActiveDocument());
    auto drawing = docs->Add(vtapi::vtDocumentTypeDrawing, true);
    auto part = docs->Add(vtapi::vtDocumentTypePart, true);
    auto assembly = docs->Add(vtapi::vtDocumentTypeAssembly, true);
    EXPECT_TRUE(app->GetActiveDocument().isSameObject(assembly));
    EXPECT_EQ(docs->GetCount(), 3);
    // Items count from 0 in the order of adding, so index 1 is the part, and 3 is just past the
    // end of three documents. Either side of the range answers null.
    EXPECT_TRUE(docs->GetItem(1).isSameObject(part));
    EXPECT_FALSE(docs->GetItem(3));
    EXPECT_FALSE(docs->GetItem(-1));

    drawing->Activate();
    EXPECT_TRUE(app->GetActiveDocument().isSameObject(drawing));

    // Closing an inactive document keeps the active one; closing the active one hands over to the last open.
    EXPECT_TRUE(part->Close(true));
    EXPECT_TRUE(app->GetActiveDocument().isSameObject(drawing));
    EXPECT_TRUE(drawing->Close(false));
    // Only the assembly is still open, so it takes over.
    EXPECT_TRUE(app->GetActiveDocument().isSameObject(assembly));
    EXPECT_EQ(docs->GetCount(), 1);
    // The test's own pointers keep closed documents alive, so the flag each Close was given can
    // still be read.
    EXPECT_EQ(hostsim::implOf<hostsim::SimDocument>(part)->closeFlag(), true);
    EXPECT_EQ(hostsim::implOf<hostsim::SimDocument>(drawing)->closeFlag(), false);
    // Closing a second time is refused.
    EXPECT_FALSE(part->Close(true));

    // A closed document can't be made active again.
    part->Activate();
    EXPECT_TRUE(app->GetActiveDocument().isSameObject(assembly));
    assembly->Close(false);
    EXPECT_FALSE(app->GetActiveDocument());
    // The history keeps closed documents too: all three are there though none is open.
    EXPECT_EQ(app->documentHistory().size(), 3u);
}

TEST_F(Documents, TheViewCountsRefreshes) {
    auto doc = app->addDocument(2);
    doc->GetDocumentView()->Refresh(2);
    // The view is fetched anew for each call, yet both refreshes add up, because the log belongs
    // to the document.
    doc->GetDocumentView()->Refresh(2);
    EXPECT_EQ(doc->viewLog().refreshes, 2);
    EXPECT_EQ(doc->viewLog().lastMode, 2);
}

}  // namespace
