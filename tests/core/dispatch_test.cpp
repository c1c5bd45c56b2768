// Drawing and flat-contour dispatch: which builder gets which document, and what a reused
// single-part builder finds in the record for each component of a multi-part fitting.
#include <gtest/gtest.h>

#include <cmath>

#include "core/NumericHelpers.h"
#include "command/OutputDispatch.h"
#include "support/HostFixture.h"
#include "support/Recorder.h"

namespace {

// Runs the drawing and contour dispatch with a table of recording builders in place of real ones,
// then checks which builders ran, in what order, and with what record and document. draw and
// contour each open a document of their own type and pass it to the dispatch with the record. The
// recorder keeps its calls until a test clears them, so tests that dispatch repeatedly either
// clear it or index into the combined list. Documents are not cleared along with the calls, and
// documentTypes counts them all.
class FlatDispatch : public HostTest {
protected:
    // Runs the drawing output on a record of the command into a fresh drawing.
    void draw(TesmarBuilder& rec) {
        Document given = app->addDocument(vtapi::vtDocumentTypeDrawing);
        CreateDrawingWith(recordingTable(recorder), given, &rec);
    }
    void contour(TesmarBuilder& rec) {
        Document given = app->addDocument(vtapi::vtDocumentTypeFragment);
        CreateFragmentWith(recordingTable(recorder), given, &rec);
    }
    // Sets the command alone; whatever a test does not fill in keeps the record's defaults.
    static TesmarBuilder recordOf(int command) {
        TesmarBuilder rec(false);
        rec.Command = command;
        return rec;
    }
    Recorder recorder;
};

}  // namespace

TEST_F(FlatDispatch, SinglePartsGoToTheirOwnBuilderInTheGivenDocument) {
    struct Case { int command; const char* builder; };
    for (const Case& c : {Case{201, "Cyl1"}, Case{204, "Cyl4"}, Case{216, "Con6"}, Case{221, "Trans1"},
                          Case{223, "Trans12"}, Case{232, "Polygon"}, Case{233, "FlatOval"}}) {
        recorder.calls.clear();
        TesmarBuilder rec = recordOf(c.command);
        draw(rec);
        ASSERT_EQ(recorder.names(), std::vector<std::string>{c.builder}) << c.command;
    }
    // Seven cases, seven drawings: the calls were cleared each time but the documents add up, so
    // an extra one made by the dispatch would show.
    EXPECT_EQ(documentTypes().size(), 7u);  // only the given drawings
}

TEST_F(FlatDispatch, UnknownCommandsBuildNothing) {
    for (int command : {0, 206, 230, 256, 300}) {
        TesmarBuilder rec = recordOf(command);
        draw(rec);
        contour(rec);
    }
    EXPECT_TRUE(recorder.calls.empty());
    // Five commands, each with one drawing and one contour document handed in, make ten; the
    // dispatch adds none.
    EXPECT_EQ(documentTypes().size(), 10u);
}

TEST_F(FlatDispatch, OffsetPipeCutsFollowTheOffsetAngle) {
    TesmarBuilder rec = recordOf(222);
    auto& k = rec.Params_TransitionalPipes_Type2;
    k.idxSposobBuild = 0;
    // The run left for the transition is 300 - 100 - 100 = 100 and the rise H is 100, so the pipe
    // climbs at 45 degrees and each joint is cut at half of that, 22.5.
    k.D = 400, k.H = 100, k.L1 = 100, k.L2 = 100, k.L3 = 300, k.s = 2;
    k.LeftPipe.Marking = L"L", k.TransitionPipe.Marking = L"T", k.RightPipe.Marking = L"R";
    k.TransitionPipe.Sheet.Format = vtapi::vtFormatA2;
    draw(rec);
    ASSERT_EQ(recorder.names(), (std::vector<std::string>{"Cyl2", "Cyl3", "Cyl2"}));
    const auto& left = recorder.calls[0].record.Params_CylindricalPipes_Type2;
    EXPECT_DOUBLE_EQ(left.A, 22.5);
    // L1 plus half the diameter times the tangent of the cut: 100 + 200 * tan 22.5 = 182.84.
    EXPECT_NEAR(left.H, 182.84271247, 1e-6);
    const auto& transition = recorder.calls[1].record.Params_CylindricalPipes_Type3;
    EXPECT_DOUBLE_EQ(transition.A1, 22.5);
    EXPECT_DOUBLE_EQ(transition.A2, 22.5);
    // The two bends turn opposite ways, so the cuts are rotated 180 degrees to each other; an
    // elbow's sector, whose cuts turn the same way, has 0.
    EXPECT_DOUBLE_EQ(transition.AngleRotatePlane, 180);
    // The slanted length sqrt(100² + 100²) = 141.42 plus 400 * tan 22.5 = 165.69, one
    // half-diameter share for each end.
    EXPECT_NEAR(transition.H, 307.10678119, 1e-6);
    EXPECT_EQ(recorder.calls[1].record.Marking, L"T");
    EXPECT_EQ(recorder.calls[1].record.Sheet.Format, vtapi::vtFormatA2);
    EXPECT_EQ(recorder.calls[2].record.Marking, L"R");
    // One drawing was handed in; the other two were opened for the second and third pipes.
    EXPECT_EQ(documentTypes(), (std::vector<int>{1, 1, 1}));
    for (const auto& call : recorder.calls) EXPECT_TRUE(call.hadDocument);
}

TEST_F(FlatDispatch, OffsetPipeByAngleAndVerticalTransitionStayFinite) {
    TesmarBuilder byAngle = recordOf(222);
    // With this setting the angle is given directly as C, so the cut is 30 / 2 = 15 and the large
    // H must not affect it.
    byAngle.Params_TransitionalPipes_Type2.idxSposobBuild = 1;
    byAngle.Params_TransitionalPipes_Type2.C = 30;
    byAngle.Params_TransitionalPipes_Type2.H = 12345;
    draw(byAngle);
    EXPECT_DOUBLE_EQ(recorder.calls.at(0).record.Params_CylindricalPipes_Type2.A, 15);

    recorder.calls.clear();
    TesmarBuilder vertical = recordOf(222);  // no horizontal run left for the transition
    auto& k = vertical.Params_TransitionalPipes_Type2;
    // The run is 200 - 100 - 100 = 0, so a slope taken as H divided by the run would divide by
    // zero. The pipe stands upright at 90 degrees, each cut is 45, and the length is 200 * tan 45
    // + 150 = 350.
    k.D = 200, k.H = 150, k.L1 = 100, k.L2 = 100, k.L3 = 200;
    draw(vertical);
    ASSERT_EQ(recorder.calls.size(), 3u);
    const auto& transition = recorder.calls[1].record.Params_CylindricalPipes_Type3;
    EXPECT_DOUBLE_EQ(transition.A1, 45);
    EXPECT_NEAR(transition.H, 200 * tanDeg(45) + 150, 1e-9);
}

TEST_F(FlatDispatch, TeeOnePipesShareTheBranchAngle) {
    struct Case { double A; double c1[3], c2[3]; };
    // A is the angle between the second and third pipes, and the rest of the circle is shared
    // equally by the other two joints. A cut is 90 less half its joint's angle: for A = 90 the
    // joints are 90, 135 and 135, giving cuts of 45, 22.5 and 22.5. For A = 120 all three joints
    // are equal and each cut is 30.
    for (const Case& c : {Case{120, {30, 30, 30}, {30, 30, 30}}, Case{90, {22.5, 22.5, 45}, {22.5, 45, 22.5}}}) {
        recorder.calls.clear();
        TesmarBuilder rec = recordOf(251);
        rec.Params_Tee_Type1.A = c.A;
        rec.Params_Tee_Type1.L1 = 10, rec.Params_Tee_Type1.L2 = 20, rec.Params_Tee_Type1.L3 = 30;
        draw(rec);
        ASSERT_EQ(recorder.names(), (std::vector<std::string>{"Cyl4", "Cyl4", "Cyl4"}));
        for (int i = 0; i < 3; ++i) {
            const auto& block = recorder.calls[i].record.Params_CylindricalPipes_Type4;
            EXPECT_DOUBLE_EQ(block.C1, c.c1[i]) << c.A << " pipe " << i;
            EXPECT_DOUBLE_EQ(block.C2, c.c2[i]) << c.A << " pipe " << i;
            EXPECT_DOUBLE_EQ(block.H, 10.0 * (i + 1));
            EXPECT_EQ(block.idxSposobBuild, 0);
        }
    }
}

TEST_F(FlatDispatch, ElbowCutsAddUpToTheBendAngle) {
    // Two half-sector cuts plus two cuts per sector make the whole bend.
    struct Case { int command; double bend; int sectors; };
    for (const Case& c : {Case{271, 90, 2}, Case{271, 60, 0}, Case{271, 45, 5}, Case{272, 90, 3}, Case{273, 30, 1}}) {
        recorder.calls.clear();
        TesmarBuilder rec = recordOf(c.command);
        // All the elbow blocks are filled alike, so one loop serves the three commands.
        rec.Params_Taps_Type1.A = c.bend, rec.Params_Taps_Type1.CountSectors = c.sectors;
        rec.Params_Taps_Type2.C = c.bend, rec.Params_Taps_Type2.CountSectors = c.sectors;
        rec.Params_Taps_Type3.C = c.bend, rec.Params_Taps_Type3.CountSectors = c.sectors;
        rec.Params_Taps_Type3.n = 6, rec.Params_Taps_Type3.idxSposobBuild = 1, rec.Params_Taps_Type3.Rb = 100;
        draw(rec);
        // Three calls whatever the count, even 0: equal sectors share one drawing, made once.
        ASSERT_EQ(recorder.calls.size(), 3u);
        double half1 = 0, half2 = 0, sector = 0;
        // The round elbow reuses pipes with one cut (A) for its halves and two cuts (A1, A2) for
        // its sector. The rectangular and polygonal ones use a two-cut pipe for every component,
        // so there C1 + C2 is the component's share.
        if (c.command == 271) {
            half1 = recorder.calls[0].record.Params_CylindricalPipes_Type2.A;
            half2 = recorder.calls[1].record.Params_CylindricalPipes_Type2.A;
            const auto& s = recorder.calls[2].record.Params_CylindricalPipes_Type3;
            sector = s.A1 + s.A2;
            EXPECT_DOUBLE_EQ(s.AngleRotatePlane, 0);
        } else {
            auto cut = [&](int i) {
                const auto& r = recorder.calls[i].record;
                return c.command == 272 ? r.Params_ShapedPipes_Rect.C1 + r.Params_ShapedPipes_Rect.C2
                                        : r.Params_ShapedPipes_Polygon.C1 + r.Params_ShapedPipes_Polygon.C2;
            };
            half1 = cut(0), half2 = cut(1), sector = cut(2);
        }
        // Checks the sum, not how it is split. With no sectors the last term vanishes and the
        // halves alone must make up the 60 degrees.
        EXPECT_NEAR(half1 + half2 + c.sectors * sector, c.bend, 1e-12) << c.command << " / " << c.sectors;
    }
}

TEST_F(FlatDispatch, ReducingElbowWithoutSectorsSplitsTheBendBetweenItsHalves) {
    TesmarBuilder none = recordOf(274);
    none.Params_Taps_Type4.C = 90, none.Params_Taps_Type4.D = 200, none.Params_Taps_Type4.d = 100;
    draw(none);
    ASSERT_EQ(recorder.names(), (std::vector<std::string>{"Cyl2", "Cyl2"}));
    // Without sectors each half takes 90 / 2 = 45, and the second half is drawn with the small
    // diameter d.
    EXPECT_DOUBLE_EQ(recorder.calls[0].record.Params_CylindricalPipes_Type2.A, 45);
    EXPECT_DOUBLE_EQ(recorder.calls[1].record.Params_CylindricalPipes_Type2.D, 100);

    recorder.calls.clear();
    TesmarBuilder three = recordOf(274);
    three.Params_Taps_Type4.C = 90, three.Params_Taps_Type4.CountSectors = 3;
    three.Params_Taps_Type4.Sector.Sheet.Format = vtapi::vtFormatA1;
    draw(three);
    // The sectors of a narrowing elbow differ from one another, so each gets its own call, unlike
    // the equal sectors of 271.
    ASSERT_EQ(recorder.names(), (std::vector<std::string>{"Cyl2", "Cyl2", "Tap4Sector", "Tap4Sector", "Tap4Sector"}));
    EXPECT_DOUBLE_EQ(recorder.calls[0].record.Params_CylindricalPipes_Type2.A, 7.5);
    // Sector numbers start at 1: the two halves come first, so call 2 carries number 1 and call 4
    // number 3.
    for (int i = 2; i < 5; ++i) EXPECT_EQ(recorder.calls[i].number, i - 1);
}

TEST_F(FlatDispatch, PolygonElbowWithoutFacesHandsNoNaN) {
    TesmarBuilder rec = recordOf(273);
    // A formula dividing by the face count n, or by the sector count plus one, would meet zero
    // with these values; the heights and cuts handed on must still be finite.
    rec.Params_Taps_Type3.idxSposobBuild = 1, rec.Params_Taps_Type3.Rb = 100, rec.Params_Taps_Type3.n = 0;
    rec.Params_Taps_Type3.C = 90, rec.Params_Taps_Type3.CountSectors = -1;
    draw(rec);
    ASSERT_EQ(recorder.calls.size(), 3u);
    for (const auto& call : recorder.calls) {
        EXPECT_TRUE(std::isfinite(call.record.Params_ShapedPipes_Polygon.H));
        EXPECT_TRUE(std::isfinite(call.record.Params_ShapedPipes_Polygon.C1));
    }
}

TEST_F(FlatDispatch, OwnComponentBuildersGetNumbersAndTranslatedNames) {
    TesmarBuilder tee2 = recordOf(252);
    draw(tee2);
    TesmarBuilder tee4 = recordOf(254);
    contour(tee4);
    // The recorder is not cleared in between, so calls 0 to 2 belong to the drawing of 252 and
    // calls 3 and 4 to the contour of 254.
    ASSERT_EQ(recorder.names(), (std::vector<std::string>{"Tee2Pipe", "Tee2Pipe", "Tee2Pipe", "Tee4Pipe", "Tee4Pipe"}));
    // Component numbers start at 1, so the third pipe has number 3.
    EXPECT_EQ(recorder.calls[2].number, 3);
    EXPECT_EQ(recorder.calls[3].text, L"Патрубок левый");
    EXPECT_EQ(recorder.calls[4].text, L"Патрубок правый");
    EXPECT_EQ(documentTypes(), (std::vector<int>{1, 1, 1, 2, 2}));
}

TEST_F(FlatDispatch, ContoursWriteNeitherMarkingNorDimensioning) {
    TesmarBuilder rec = recordOf(222);
    // The head's marking and dimension values differ from the left pipe's, so the checks can tell
    // whether the contour overwrote them: 3 and 7 must survive, not become 1 and 12. Obozn is
    // written over, as it is on a drawing.
    rec.Marking = L"head";
    rec.Params_CylindricalPipes_Type2.idxDimMethod = 3;
    rec.Params_CylindricalPipes_Type2.CountDims = 7;
    auto& k = rec.Params_TransitionalPipes_Type2;
    k.L3 = 300, k.H = 100, k.L1 = 100, k.L2 = 100;
    k.LeftPipe.Obozn = L"L.01", k.LeftPipe.Marking = L"full", k.LeftPipe.idxDimMethod = 1, k.LeftPipe.CountDims = 12;
    contour(rec);
    ASSERT_EQ(recorder.calls.size(), 3u);
    const auto& seen = recorder.calls[0].record;
    EXPECT_EQ(seen.Obozn, L"L.01");
    EXPECT_EQ(seen.Marking, L"head");
    EXPECT_EQ(seen.Params_CylindricalPipes_Type2.idxDimMethod, 3);
    EXPECT_EQ(seen.Params_CylindricalPipes_Type2.CountDims, 7);
    // As with drawings, each further component gets a new document, here a fragment.
    EXPECT_EQ(documentTypes(), (std::vector<int>{2, 2, 2}));
}
