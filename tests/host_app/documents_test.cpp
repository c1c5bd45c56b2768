// Documents in the stand-in application: saving and reopening, the active document, closing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "hostsim/app/paths.h"
#include "hostsim/app/sim_application.h"

namespace {

namespace fs = std::filesystem;
using hostsim::SimApplication;

class Documents : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tesmar-documents-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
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
    nlohmann::json contentToJson() const override { return {{"titleBlock", {{"1", note}}}}; }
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
        const fs::path file = dir / (std::string("Отвод №") + std::to_string(c.type) + c.extension);
        ASSERT_TRUE(doc->SaveAs(hostsim::textOf(file)));
        EXPECT_EQ(doc->GetPathName(), hostsim::textOf(file));

        std::string error;
        auto reopened = app->openDocument(file, &error);
        ASSERT_TRUE(reopened) << error;
        EXPECT_EQ(reopened->GetType(), c.type);
        EXPECT_EQ(reopened->GetPathName(), hostsim::textOf(file));
        EXPECT_EQ(reopened->toJson(), doc->toJson());
        EXPECT_TRUE(app->activeDocument().isSameObject(reopened));
    }
}

TEST_F(Documents, AKindsContentGoesBesideTheTypeAndComesBack) {
    auto doc = hostsim::makeObject<NotedDocument>(*app, 1);
    doc->note = "ТП-01";
    const fs::path file = dir / "noted.zdr";
    ASSERT_TRUE(doc->SaveAs(hostsim::textOf(file)));
    std::ifstream in(file);
    const auto saved = nlohmann::json::parse(in);
    EXPECT_EQ(saved, (nlohmann::json{{"type", 1}, {"titleBlock", {{"1", "ТП-01"}}}}));

    auto copy = hostsim::makeObject<NotedDocument>(*app, 1);
    copy->contentFromJson(saved);
    EXPECT_EQ(copy->note, "ТП-01");
}

TEST_F(Documents, SavingNeedsAPathAndRewritesTheSameFile) {
    auto doc = app->addDocument(4);
    EXPECT_FALSE(doc->Save());
    EXPECT_FALSE(doc->SaveAs(L""));
    EXPECT_EQ(doc->GetPathName(), L"");
    EXPECT_TRUE(app->filesWritten().empty());

    const fs::path file = dir / "part.zpd";
    ASSERT_TRUE(doc->SaveAs(hostsim::textOf(file)));
    fs::remove(file);
    EXPECT_TRUE(doc->Save());
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(app->filesWritten(), std::vector<fs::path>{file});
    EXPECT_FALSE(doc->SaveAs(hostsim::textOf(dir / "no-such-folder" / "part.zpd")));
    EXPECT_EQ(doc->GetPathName(), hostsim::textOf(file));
}

TEST_F(Documents, UnreadableFilesAreRefusedWithoutOpeningADocument) {
    struct Case { const char* name; const char* content; };
    const Case cases[] = {{"garbage.zdr", "not json"}, {"list.zdr", "[1, 2]"}, {"untyped.zdr", "{\"name\": 1}"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(dir / c.name) << c.content;
        std::string error;
        EXPECT_FALSE(app->openDocument(dir / c.name, &error));
        EXPECT_FALSE(error.empty());
    }
    EXPECT_FALSE(app->openDocument(dir / "missing.zdr"));
    EXPECT_TRUE(app->documents().empty());
    EXPECT_FALSE(app->GetActiveDocument());
}

TEST_F(Documents, NewDocumentsBecomeActiveActivateSwitchesCloseHandsOn) {
    auto docs = app->GetDocuments();
    EXPECT_FALSE(app->GetActiveDocument());
    auto drawing = docs->Add(vtapi::vtDocumentTypeDrawing, true);
    auto part = docs->Add(vtapi::vtDocumentTypePart, true);
    auto assembly = docs->Add(vtapi::vtDocumentTypeAssembly, true);
    EXPECT_TRUE(app->GetActiveDocument().isSameObject(assembly));
    EXPECT_EQ(docs->GetCount(), 3);
    EXPECT_TRUE(docs->GetItem(1).isSameObject(part));
    EXPECT_FALSE(docs->GetItem(3));
    EXPECT_FALSE(docs->GetItem(-1));

    drawing->Activate();
    EXPECT_TRUE(app->GetActiveDocument().isSameObject(drawing));

    // Closing an inactive document keeps the active one; closing the active one hands over to the last open.
    EXPECT_TRUE(part->Close(true));
    EXPECT_TRUE(app->GetActiveDocument().isSameObject(drawing));
    EXPECT_TRUE(drawing->Close(false));
    EXPECT_TRUE(app->GetActiveDocument().isSameObject(assembly));
    EXPECT_EQ(docs->GetCount(), 1);
    EXPECT_EQ(hostsim::implOf<hostsim::SimDocument>(part)->closeFlag(), true);
    EXPECT_EQ(hostsim::implOf<hostsim::SimDocument>(drawing)->closeFlag(), false);
    EXPECT_FALSE(part->Close(true));

    // A closed document can't be made active again.
    part->Activate();
    EXPECT_TRUE(app->GetActiveDocument().isSameObject(assembly));
    assembly->Close(false);
    EXPECT_FALSE(app->GetActiveDocument());
    EXPECT_EQ(app->documentHistory().size(), 3u);
}

TEST_F(Documents, TheViewCountsRefreshes) {
    auto doc = app->addDocument(2);
    doc->GetDocumentView()->Refresh(2);
    doc->GetDocumentView()->Refresh(2);
    EXPECT_EQ(doc->viewLog().refreshes, 2);
    EXPECT_EQ(doc->viewLog().lastMode, 2);
}

}  // namespace
