// The model output: single parts in place, components as saved parts of their own, and the
// assembly only when every component was saved.
#include <gtest/gtest.h>

#include "command/OutputDispatch.h"
#include "support/HostFixture.h"
#include "support/Recorder.h"

namespace {

// Each test queues the path that every component save is to return, runs one command through a
// recording table, and reads back the builder calls in order. The host's document list shows how
// many part documents were opened along the way.
class ModelDispatch : public HostTest {
protected:
    // The record is made afresh for each run, and sectors matters just to the elbow commands. The
    // active document is an assembly even for commands that build a single part.
    void build(int command, int sectors = 0) {
        TesmarBuilder rec(false);
        rec.Command = command;
        rec.Params_Taps_Type4.CountSectors = sectors;
        Document assembly = app->addDocument(vtapi::vtDocumentTypeAssembly);
        CreateModelWith(recordingTable(recorder), assembly, &rec);
    }
    // New part documents the chain asked for.
    int partDocuments() const {
        // This total covers the host's whole life, so a test that builds more than once takes the
        // difference from an earlier count.
        int n = 0;
        for (int t : documentTypes()) n += t == vtapi::vtDocumentTypePart;
        return n;
    }
    Recorder recorder;
};

}  // namespace

TEST_F(ModelDispatch, ComponentsThenTheAssemblyWithUntrimmedPaths) {
    recorder.savedPaths = {L" /p/1.zpd", L"/p/2.zpd ", L"/p/3.zpd"};
    build(252);
    ASSERT_EQ(recorder.names(), (std::vector<std::string>{"Tee2.1", "Tee2.2", "Tee2.3", "Tee2"}));
    EXPECT_EQ(recorder.calls[3].paths, recorder.savedPaths);
    EXPECT_EQ(partDocuments(), 3);
    EXPECT_TRUE(app->messages().empty());
}

// A path of blanks or a tab counts as unsaved, like an empty one. For 252 the second path is
// empty, so two parts are opened, the third is not asked for, and one message appears.
TEST_F(ModelDispatch, AnUnsavedComponentStopsTheChainAndTellsTheUser) {
    struct Case { int command; std::vector<std::wstring> saved; int parts; };
    for (const Case& c : {Case{252, {L"/p/1", L""}, 2}, Case{253, {L"  "}, 1}, Case{271, {L"/a", L"/b", L"\t"}, 3}}) {
        recorder = Recorder{};
        recorder.savedPaths = c.saved;
        const int before = partDocuments();
        const std::size_t messages = app->messages().size();
        build(c.command);
        EXPECT_EQ(partDocuments() - before, c.parts) << c.command;
        EXPECT_EQ(recorder.calls.size(), static_cast<std::size_t>(c.parts)) << "no assembly for " << c.command;
        EXPECT_EQ(app->messages().size(), messages + 1) << c.command;
    }
}

TEST_F(ModelDispatch, ReducingElbowBuildsOnePartPerSector) {
    recorder.savedPaths = {L"/h1", L"/h2"};
    build(274, 0);
    ASSERT_EQ(recorder.names(), (std::vector<std::string>{"Tap4.Half1", "Tap4.Half2", "Tap4"}));
    EXPECT_EQ(recorder.calls[2].paths, (std::vector<std::wstring>{L"/h1", L"/h2"}));

    // Two halves come first, then the sectors. The second sector gets the empty path, so the chain
    // ends after 2 + 2 = 4 parts and /s3 is left unused.
    recorder = Recorder{};
    recorder.savedPaths = {L"/h1", L"/h2", L"/s1", L"", L"/s3"};
    const int before = partDocuments();
    build(274, 3);
    EXPECT_EQ(partDocuments() - before, 4);
    EXPECT_EQ(recorder.names().back(), "Tap4.Sector");
    EXPECT_EQ(recorder.calls.back().number, 2);
}

// Seven sectors still give three parts, because the sector is one saved file here, unlike command
// 274, which builds a part per sector.
TEST_F(ModelDispatch, ElbowsOneToThreeBuildTheirSectorOnce) {
    recorder.savedPaths = {L"/a", L"/b", L"/c"};
    build(271, 7);
    EXPECT_EQ(partDocuments(), 3);
    EXPECT_EQ(recorder.names().back(), "Tap1");
}

// The first three ids record one builder each; 0, 206 and 275 record nothing.
TEST_F(ModelDispatch, SinglePartsBuildInPlaceAndUnknownIdsNothing) {
    for (int command : {201, 223, 231, 0, 206, 275}) build(command);
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"Cyl1", "Trans12", "Rect"}));
    EXPECT_EQ(partDocuments(), 0);
}
