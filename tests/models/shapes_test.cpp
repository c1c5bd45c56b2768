// Transitional and shaped pipe parts: which end lies where in the twin transitions, the shaped
// sections with their seams, bends and end cuts, and what each stores.
#include <gtest/gtest.h>

#include "models/Model_ShapedPipes.h"
#include "models/Model_TransitionalPipes.h"
#include "models/support/model_run.h"

namespace {

using namespace model_run;
using Strings = std::vector<std::string>;

// Returns a copy, so the result outlives a temporary sketch passed in. The sketch must hold a
// drawing with at least one view, as const indexing does not create or check missing entries.
nlohmann::json shapesOf(const nlohmann::json& sketch) { return sketch["drawing"]["views"][0]["objects"]; }

// Both builders receive the same numbers and differ in which outline goes on the base plane and
// which on the offset plane.
TEST(TransitionModel, TwinsSwapWhichEndLiesOnTheBasePlane) {
    struct Case {
        Builder builder;
        int command;
        std::string belowKind, aboveKind;
        std::string profile, section;
    };
    // The body's profile is the arc sketch in both rows, wherever it lies: "#3" when the arc is
    // above, "#1" when it is below. The segment outline is the added section.
    const Case cases[] = {
        {Model_TransitionalPipes_Type1, 221, "segment", "arc", "#3", "#1"},
        {Model_TransitionalPipes_Type12, 223, "arc", "segment", "#1", "#3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Host host;
        TesmarBuilder r = baseRecord();
        r.Command = 999;  // the bound command is the builder's own
        r.Params_TransitionalPipes_Type1 = {300, 200, 100, 250, 20, 10, 12, 2.0, false, 0, false};
        auto content = contentOf(host.build(c.builder, r));

        // This creation order fixes the references used below: #1 is the lower sketch, #2 the
        // offset plane, #3 the upper sketch, #4 the body.
        EXPECT_EQ(macroKinds(content), (Strings{"sketch", "plane", "sketch", "sectionSheetBody"}));
        EXPECT_EQ(content["macroElements"][0]["binding"]["commandId"], c.command);
        EXPECT_EQ(shapesOf(objectRef(content, "#1"))[0]["kind"], c.belowKind);
        EXPECT_EQ(firstArg(objectRef(content, "#2"), "SetDistance"), 250.0);
        const auto above = shapesOf(objectRef(content, "#3"));
        EXPECT_EQ(above[0]["kind"], c.aboveKind);
        EXPECT_EQ(above.size(), c.aboveKind == "arc" ? 1u : 5u);
        if (c.aboveKind == "arc") {
            // The offset of 20 appears with its sign reversed in the upper sketch's coordinates.
            EXPECT_EQ(above[0]["values"]["Xc"], -20.0);
        }
        const auto body = objectRef(content, "#4");
        EXPECT_EQ(firstArg(body, "SetProfile"), nlohmann::json({{"ref", c.profile}}));
        EXPECT_EQ(firstArg(body, "AddSection"), nlohmann::json({{"ref", c.section}}));
        EXPECT_EQ(firstArg(body, "SetBendRadius"), 4.0);
        // Seven own keys from A to CountPoints plus the seven closing material keys.
        EXPECT_EQ(paramsOf(content).size(), 14u);
    }
}

TEST(ShapedModel, RectangleSeamGapAndEndCuts) {
    // A seam of zero width still needs an opening: Z = 0 becomes a gap of 0.001, while Z = 2 is
    // used as it is. The stored Z stays as entered.
    for (const auto& [Z, size] : {std::pair{0.0, 0.001}, std::pair{2.0, 2.0}}) {
        SCOPED_TRACE(Z);
        Host host;
        TesmarBuilder r = baseRecord();
        r.Params_ShapedPipes_Rect = {300, 200, 500, 5, 30, 20, Z, 12, 2.0, 0, false};
        auto content = contentOf(host.build(Model_ShapedPipes_Rect, r));

        // Half the width of 300 is 150, less the thickness 2 gives 148.
        EXPECT_EQ(shapesOf(objectRef(content, "#1"))[0]["values"]["X1"], -148.0);  // inset by s
        const auto body = objectRef(content, "#2");
        EXPECT_EQ(args(body, "SetGapPositionOffsets"), nlohmann::json::parse("[93.0, 4.0]"));
        EXPECT_EQ(firstArg(body, "SetGapSize"), size);
        EXPECT_EQ(firstArg(body, "SetBendRadius"), 5.0);
        EXPECT_EQ(param(content, "Z"), Z);
        ASSERT_EQ(content["macroElements"][0]["objects"].size(), 13u);
        EXPECT_EQ(firstArg(objectRef(content, "#3"), "SetX"), -150.0);
        EXPECT_EQ(firstArg(objectRef(content, "#7"), "SetAngle"), 30.0);
        // The second cut is set as 180 - 20 = 160, while the first keeps its 30.
        EXPECT_EQ(firstArg(objectRef(content, "#12"), "SetAngle"), 160.0);
        EXPECT_EQ(firstArg(objectRef(content, "#12"), "SetBasePlane"), nlohmann::json({{"ref", "base:1"}}));
        EXPECT_EQ(firstArg(objectRef(content, "#13"), "SetCutSide"), 0);
    }
}

// Only Rm is given (Rb is 0), so Rb is derived for four faces: 50 / cos 45° = 70.7107. The derived
// value is what gets stored.
TEST(ShapedModel, PolygonSeamInTheMiddleOfTheOppositeFace) {
    Host host;
    TesmarBuilder r = baseRecord();
    r.Params_ShapedPipes_Polygon = {0, 0, 50, 400, 5, 30, 20, 4, 12, 2.0, 0, false};
    auto content = contentOf(host.build(Model_ShapedPipes_Polygon, r));

    EXPECT_NEAR(param(content, "Rb").get<double>(), 70.7107, 5e-5);
    EXPECT_EQ(param(content, "Rm"), 50.0);
    const auto segments = shapesOf(objectRef(content, "#1"));
    // Four faces give five segments because the face opposite face 0 is split in two by the seam.
    ASSERT_EQ(segments.size(), 5u);
    // The inner surface: face 0 at x = Rm - s, the sheet growing out to Rm; bent round Rv inside.
    EXPECT_NEAR(segments[0]["values"]["X1"].get<double>(), 48.0, 1e-9);
    const auto first = segments[2]["values"];
    const auto second = segments[3]["values"];
    EXPECT_NEAR(first["X1"].get<double>(), -48.0, 1e-9);
    EXPECT_NEAR(first["Y1"].get<double>(), 48.0, 1e-9);
    // The halves stop at 0.0005 and -0.0005, leaving the minimum gap of 0.001 centred on the face.
    EXPECT_NEAR(first["Y2"].get<double>(), 0.0005, 1e-9);
    EXPECT_NEAR(second["Y1"].get<double>(), -0.0005, 1e-9);
    EXPECT_NEAR(second["Y2"].get<double>(), -48.0, 1e-9);
    EXPECT_EQ(firstArg(objectRef(content, "#2"), "SetBendRadius"), 5.0);
    EXPECT_EQ(firstArg(objectRef(content, "#3"), "SetX"), 50.0);
    EXPECT_NEAR(firstArg(objectRef(content, "#4"), "SetY").get<double>(), 70.7107, 5e-5);
    // Here the first cut is the supplementary angle, 180 - 30 = 150, and the second keeps its 20,
    // the reverse of the rectangle.
    EXPECT_EQ(firstArg(objectRef(content, "#7"), "SetAngle"), 150.0);
    EXPECT_EQ(firstArg(objectRef(content, "#12"), "SetAngle"), 20.0);
    EXPECT_EQ(firstArg(objectRef(content, "#13"), "SetCutSide"), 1);
}

TEST(ShapedModel, FlatOvalOpensItsGapOnTheFreeSide) {
    // Half gaps: Z = 3 gives 1.5, while zero and the negative -2 both fall back to 0.0005, half of
    // the minimum gap.
    for (const auto& [Z, half] : {std::pair{3.0, 1.5}, std::pair{0.0, 0.0005}, std::pair{-2.0, 0.0005}}) {
        SCOPED_TRACE(Z);
        Host host;
        TesmarBuilder r = baseRecord();
        r.Params_ShapedPipes_FlatOval = {100, 300, 400, 30, 20, Z, 12, 2.0, 0, false};
        auto content = contentOf(host.build(Model_ShapedPipes_FlatOval, r));

        const auto shapes = shapesOf(objectRef(content, "#1"));
        ASSERT_EQ(shapes.size(), 5u);
        // Half the straight side: (300 - 100) / 2 = 100, which is also the height of the arc's
        // centre.
        EXPECT_EQ(shapes[0]["values"]["Y1"], 100.0);
        EXPECT_EQ(shapes[1]["values"]["Yc"], 100.0);
        EXPECT_NEAR(shapes[2]["values"]["Y2"].get<double>(), half, 1e-12);
        EXPECT_NEAR(shapes[3]["values"]["Y2"].get<double>(), -half, 1e-12);
        EXPECT_EQ(shapes[4]["values"]["Direction"], 1.0);
        const auto body = objectRef(content, "#2");
        EXPECT_EQ(firstArg(body, "SetThicknessSide"), 0);
        EXPECT_EQ(firstArg(body, "SetBendRadius"), 4.0);
        // The opening is already drawn into the sketch by the two shortened segments, so the body
        // gets no gap size of its own, unlike the rectangle.
        EXPECT_TRUE(args(body, "SetGapSize").is_null());
        EXPECT_EQ(firstArg(objectRef(content, "#3"), "SetX"), 50.0);
        // Even the negative Z is stored unchanged; the minimum gap affects the geometry alone.
        EXPECT_EQ(param(content, "Z"), Z);
    }
}

}  // namespace
