// Cylindrical pipe parts: the recorded features, cuts and seam of each type, the methods' derived
// values as stored, and the refusal of values that make no pipe.
#include <gtest/gtest.h>

#include <cmath>

#include "command/OutputDispatch.h"
#include "models/Model_CylindricalPipes.h"
#include "models/support/model_run.h"

namespace {

using namespace model_run;
using Strings = std::vector<std::string>;

// Builds cylindrical pipes of five types in a simulated host and compares the recorded feature
// calls, stored parameters, messages and save dialogs with expected ones. Objects are looked up by
// number in creation order, so a builder that adds, drops or reorders a feature shifts the
// references used here. The types go from a plain wall through single, double and gable cuts to an
// inclined pipe, and most tables pair each input method with the values it must derive. Refusals
// are run through CreateModel with a command number instead of a builder called directly.
const std::string kCylinder = "Патрубок цилиндрический";

TEST(CylinderModel, Type1IsTheWallAloneGroupedSavedAndMarked) {
    Host host;
    TesmarBuilder r = baseRecord();
    r.Params_CylindricalPipes_Type1 = {100.0, 300.0, 2.0};
    auto content = contentOf(host.build(Model_CylindricalPipes_Type1, r));

    const auto& sketch = objectRef(content, "#1");
    EXPECT_EQ(callsOf(sketch), (Strings{"SetPlane(base:1)", "StartEditing(false)", "FinishEditing()"}));
    const auto circle = sketch["drawing"]["views"][0]["objects"][0];
    EXPECT_EQ(circle["kind"], "circle");
    EXPECT_EQ(circle["values"]["Radius"], 48.0);  // the inner surface: the sheet grows outward to D
    // The whole call list is compared in order, so reordering the builder's calls fails here even
    // when the resulting body is the same.
    EXPECT_EQ(callsOf(objectRef(content, "#2")),
              (Strings{"SetNeutralLayerMode(0)", "SetNeutralLayerFactor(0.4)", "SetProfile(#1)", "SetDirectionType(0)",
                       "SetDepth(1, 300)", "SetThickness(2)", "SetThicknessSide(1)", "SetGapSize(0.001)",
                       "SetGapFlagA(false)", "SetGapFlagB(false)"}));

    const auto& macro = content["macroElements"][0];
    EXPECT_EQ(macro["name"], kCylinder);
    EXPECT_EQ(macro["objects"], (Strings{"#1", "#2"}));
    // Command numbers follow the type: 201 here, 202 and 203 in the refusal cases below.
    EXPECT_EQ(macro["binding"]["commandId"], 201);
    EXPECT_EQ(macro["binding"]["libraryPath"], (host.folder / "Tesmar.zlb").string());
    EXPECT_EQ(content["marking"], "ТСМ.01");
    EXPECT_EQ(content["name"], "Patrubok");

    ASSERT_EQ(host.app.saveDialogsShown(), 1);
    // The proposed name joins the document's name and its marking, with the marking's Cyrillic
    // letters turned into Latin ones.
    EXPECT_EQ(host.app.saveDialogs()[0].proposedName, L"Patrubok _ TSM.01.zpd");
    EXPECT_EQ(host.app.saveDialogs()[0].pattern, L"*.zpd");
}

TEST(CylinderModel, Type2CutHingesOnTheLongSideAtEveryMethod) {
    struct Case {
        int method;
        double A, H, h;
        double storedA, storedH1, storedh2;
    };
    // Height of the short side: the cut falls by 200 tan 30 = 115.4701 across the diameter, which
    // leaves 284.5299.
    const double h0 = 400.0 - 200.0 * std::tan(30.0 * M_PI / 180.0);
    // Method 0 derives the short height, 1 the long one and 2 the angle. The zero in each row's
    // entered values is the derived one, except in the last row, where A is also stored as 0.
    const Case cases[] = {
        {0, 30.0, 400.0, 0.0, 30.0, 400.0, h0},
        {1, 30.0, 0.0, h0, 30.0, 400.0, h0},
        {2, 0.0, 400.0, 400.0, 0.0, 400.0, 400.0},  // equal heights: the cut is the top plane
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        Host host;
        TesmarBuilder r = baseRecord();
        r.Params_CylindricalPipes_Type2 = {c.method, c.A, 200.0, c.H, c.h, 90.0, 36, 2.0, 0, 12};
        auto content = contentOf(host.build(Model_CylindricalPipes_Type2, r));

        EXPECT_NEAR(param(content, "A").get<double>(), c.storedA, 1e-9);
        EXPECT_NEAR(param(content, "H1").get<double>(), c.storedH1, 1e-9);
        EXPECT_NEAR(param(content, "h2").get<double>(), c.storedh2, 1e-9);
        // The list is the same for all three rows, so even a cut at angle 0 is built in full.
        EXPECT_EQ(macroKinds(content), (Strings{"sketch", "sheetBody", "constructionPoint", "constructionPoint", "axis",
                                                "plane", "plane", "cut"}));
        // The body is raised to the long side's height, and the cut then takes the rest away.
        EXPECT_EQ(args(objectRef(content, "#2"), "SetDepth")[1].get<double>(), c.storedH1);
        EXPECT_EQ(firstArg(objectRef(content, "#2"), "SetGapAngle"), 90.0);
        // The hinge runs through (100, 100, 400) and (100, -100, 400): half the diameter out along
        // X and at the full height, so turning the plane about it lowers the opposite side only.
        EXPECT_EQ(callsOf(objectRef(content, "#3")),
                  (Strings{"SetDefinitionMode(1)", "SetX(100)", "SetY(100)", "SetZ(400)", "SetHidden(true)"}));
        EXPECT_EQ(firstArg(objectRef(content, "#4"), "SetY"), -100.0);
        EXPECT_EQ(callsOf(objectRef(content, "#5")), (Strings{"SetFirstPoint(#3)", "SetSecondPoint(#4)", "SetHidden(true)"}));
        EXPECT_EQ(callsOf(objectRef(content, "#6")),
                  (Strings{"SetBasePlane(base:1)", "SetDirection(1)", "SetDistance(400)", "SetPlaneFlag(true)",
                           "SetHidden(true)"}));
        EXPECT_NEAR(firstArg(objectRef(content, "#7"), "SetAngle").get<double>(), c.storedA, 1e-9);
        EXPECT_EQ(callsOf(objectRef(content, "#8")), (Strings{"SetCuttingObject(#7)", "SetCutSide(0)", "SetCutFlag(1)"}));
    }
}

TEST(CylinderModel, Type3LowerHingeFollowsTheQuarterTurn) {
    struct Case {
        double rotation;
        double x3, y3, x4, y4;
        int direction;
    };
    // The hinge is the side of a square of half-width 50, the pipe's radius, and moves on by one
    // side for each quarter turn: X = 50, then Y = 50, X = -50 and Y = -50. The direction is 0
    // only without rotation.
    const Case cases[] = {
        {0.0, 50, 50, 50, -50, 0},
        {90.0, 50, 50, -50, 50, 1},
        {180.0, -50, 50, -50, -50, 1},
        {270.0, -50, -50, 50, -50, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        Host host;
        TesmarBuilder r = baseRecord();
        r.Params_CylindricalPipes_Type3 = {15.0, 20.0, 100.0, 500.0, c.rotation, 0.0, 24, 2.0, 0, 12};
        auto content = contentOf(host.build(Model_CylindricalPipes_Type3, r));

        // Wall sketch and body make two objects, the upper cut takes six, and the lower cut five,
        // since it needs no offset plane.
        ASSERT_EQ(content["macroElements"][0]["objects"].size(), 13u);
        const auto p3 = objectRef(content, "#9");
        const auto p4 = objectRef(content, "#10");
        EXPECT_EQ(firstArg(p3, "SetX"), c.x3);
        EXPECT_EQ(firstArg(p3, "SetY"), c.y3);
        EXPECT_EQ(firstArg(p4, "SetX"), c.x4);
        EXPECT_EQ(firstArg(p4, "SetY"), c.y4);
        EXPECT_EQ(firstArg(p3, "SetZ"), 0.0);
        // The lower plane turns straight off base plane 1: no plane at a distance below.
        EXPECT_EQ(callsOf(objectRef(content, "#12")),
                  (Strings{"SetBasePlane(base:1)", "SetAxis(#11)", "SetAngle(20)", "SetDirection(" + std::to_string(c.direction) + ")",
                           "SetPlaneFlag(true)", "SetHidden(true)"}));
        EXPECT_EQ(firstArg(objectRef(content, "#13"), "SetCutSide"), 1);
        EXPECT_EQ(param(content, "AngleRotatePlane"), c.rotation);
        EXPECT_EQ(param(content, "H1"), 500.0);
    }
}

TEST(CylinderModel, Type4GableAnglesAndHeightsByMethod) {
    struct Case {
        int method;
        double C1, C2, H1, H2;              // entered (the method's two)
        double sC1, sC2, sH1, sH2;          // stored
    };
    // The slopes meet above the axis at H = 300 and fall over the radius of 100, so H1 = 300 - 100
    // tan C1: 30 degrees gives 242.2650 and 45 gives 200. In reverse, a height of 250 gives
    // atan(50 / 100) = 26.5651. Methods 2 and 3 mix one angle with the other side's height.
    const Case cases[] = {
        {0, 30, 45, 0, 0, 30, 45, 242.2650, 200.0000},
        {1, 0, 0, 250, 200, 26.5651, 45.0000, 250, 200},
        {2, 30, 0, 0, 250, 30, 26.5651, 242.2650, 250},
        {3, 0, 30, 250, 0, 26.5651, 30, 250, 242.2650},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        Host host;
        TesmarBuilder r = baseRecord();
        r.Params_CylindricalPipes_Type4 = {c.method, c.C1, c.C2, 200.0, 300.0, c.H1, c.H2, 0.0, 24, 2.0, 0, 12};
        // Copied before the build because methods 0 and 2 derive this height, and the derived
        // value must reach only the stored parameters.
        const auto before = r.Params_CylindricalPipes_Type4.H1;
        auto content = contentOf(host.build(Model_CylindricalPipes_Type4, r));

        EXPECT_NEAR(param(content, "C1").get<double>(), c.sC1, 5e-5);
        EXPECT_NEAR(param(content, "C2").get<double>(), c.sC2, 5e-5);
        EXPECT_NEAR(param(content, "H1").get<double>(), c.sH1, 5e-5);
        EXPECT_NEAR(param(content, "H2").get<double>(), c.sH2, 5e-5);
        EXPECT_EQ(r.Params_CylindricalPipes_Type4.H1, before);  // the record is only read
        // Ten objects: the C2 plane and cut (#7, #8) come before the C1 plane at 180 - C1 (#9, #10).
        ASSERT_EQ(content["macroElements"][0]["objects"].size(), 10u);
        EXPECT_NEAR(firstArg(objectRef(content, "#7"), "SetAngle").get<double>(), c.sC2, 5e-5);
        EXPECT_EQ(firstArg(objectRef(content, "#8"), "SetCutSide"), 0);
        // Both planes turn about the same axis, so the second slope is the supplement: C1 = 30
        // gives 150. The cut side is reversed with it.
        EXPECT_NEAR(firstArg(objectRef(content, "#9"), "SetAngle").get<double>(), 180.0 - c.sC1, 5e-5);
        EXPECT_EQ(firstArg(objectRef(content, "#10"), "SetCutSide"), 1);
    }
}

TEST(CylinderModel, Type4WithoutSecondSlopeKeepsThatHalfSquare) {
    Host host;
    TesmarBuilder r = baseRecord();
    // With C2 = 0 the second side stays at the full height, 300 - 100 tan 0 = 300.
    r.Params_CylindricalPipes_Type4 = {0, 30.0, 0.0, 200.0, 300.0, 0.0, 0.0, 0.0, 24, 2.0, 0, 12};
    auto content = contentOf(host.build(Model_CylindricalPipes_Type4, r));
    EXPECT_EQ(macroKinds(content),
              (Strings{"sketch", "sheetBody", "constructionPoint", "constructionPoint", "axis", "plane", "plane", "cut"}));
    EXPECT_EQ(param(content, "H2"), 300.0);
    // Without the C2 plane and its cut, the C1 plane moves up from #9 to #7, still at 180 - 30.
    EXPECT_EQ(firstArg(objectRef(content, "#7"), "SetAngle"), 150.0);
}

TEST(CylinderModel, Type5InclinedPipeRunsUpToItsEndPlane) {
    Host host;
    TesmarBuilder r = baseRecord();
    r.Params_CylindricalPipes_Type5 = {0, 45.0, 20.0, 100.0, 300.0, 0.0, 60.0, 0.0, 24, 2.0, 0, 12};
    auto content = contentOf(host.build(Model_CylindricalPipes_Type5, r));

    // The offset of the inclined axis over the height: 300 / tan 60 = 173.2051.
    EXPECT_NEAR(param(content, "X").get<double>(), 173.2051, 5e-5);
    ASSERT_EQ(content["macroElements"][0]["objects"].size(), 16u);
    // The sketch plane stands square to the axis, so its angle is 90 + 60 = 150.
    EXPECT_EQ(callsOf(objectRef(content, "#1")), (Strings{"SetBasePlane(base:1)", "SetAxis(base:72)", "SetAngle(150)",
                                                         "SetDirection(1)", "SetPlaneFlag(true)", "SetHidden(true)"}));
    EXPECT_EQ(firstArg(objectRef(content, "#2"), "SetPlane"), nlohmann::json({{"ref", "#1"}}));
    const auto end = objectRef(content, "#3");
    EXPECT_EQ(firstArg(end, "SetDirection"), 0);
    // The axis measures 300 / sin 60 = 346.4102 between the cuts. Half the diameter times the
    // tangent of each cut's lean from the square section is added so the body reaches past them:
    // 50 tan 50 = 59.5877 below and 50 tan 15 = 13.3975 above, 419.3953 in all.
    EXPECT_NEAR(firstArg(end, "SetDistance").get<double>(), 419.3953, 5e-5);
    const auto extent = args(objectRef(content, "#4"), "SetExtentToObject");
    // The body ends at plane #3 and not at a depth of its own, hence the check that SetDepth was
    // not recorded.
    EXPECT_EQ(extent, nlohmann::json::parse(R"([1, 4, {"ref": "#3"}, 0.0])"));
    EXPECT_TRUE(args(objectRef(content, "#4"), "SetDepth").is_null());
    // The lower hinge touches the tilted starting circle: 50 cos 60 = 25 up and 50 sin 60 =
    // 43.3013 out.
    EXPECT_NEAR(firstArg(objectRef(content, "#5"), "SetDistance").get<double>(), 25.0, 1e-9);
    EXPECT_NEAR(firstArg(objectRef(content, "#6"), "SetX").get<double>(), 43.3013, 5e-5);
    EXPECT_EQ(firstArg(objectRef(content, "#6"), "SetY"), -50.0);
    EXPECT_EQ(firstArg(objectRef(content, "#9"), "SetAngle"), 20.0);
    // The same hinge point carried along the axis by 419.3953: 363.2070 + 25 = 388.2070 in height,
    // and 43.3013 - 209.6977 = -166.3964 in X.
    EXPECT_NEAR(firstArg(objectRef(content, "#11"), "SetDistance").get<double>(), 388.2070, 5e-5);
    EXPECT_NEAR(firstArg(objectRef(content, "#12"), "SetX").get<double>(), -166.3964, 5e-5);
    // The upper cut is turned by 180 - 45, and the lower one above by its entered 20.
    EXPECT_NEAR(firstArg(objectRef(content, "#15"), "SetAngle").get<double>(), 135.0, 1e-9);
    EXPECT_EQ(firstArg(objectRef(content, "#16"), "SetCutSide"), 1);
}

TEST(CylinderModel, Type5ByOffsetStoresTheInclination) {
    Host host;
    TesmarBuilder r = baseRecord();
    r.Params_CylindricalPipes_Type5 = {1, 45.0, 20.0, 100.0, 300.0, 100.0, 0.0, 0.0, 24, 2.0, 0, 12};
    auto content = contentOf(host.build(Model_CylindricalPipes_Type5, r));
    // With the offset given, the angle is atan(300 / 100) = 71.5651; the 0 entered for it is
    // ignored.
    EXPECT_NEAR(param(content, "A").get<double>(), 71.5651, 5e-5);
    EXPECT_EQ(param(content, "X"), 100.0);
}

// Values that leave no pipe are refused with a message before anything is built or saved: the
// command's own refusal where no pattern can be unrolled, the model's where only the part cannot
// be made.
TEST(CylinderModel, ValuesWithoutAPipeAreRefusedBeforeBuilding) {
    struct Case {
        const char* what;
        int command;
        void (*fill)(TesmarBuilder&);
        std::wstring told;
    };
    // The first case has zero accuracy, the second a rotation of 45, which is not a quarter turn.
    // Each expects its own text, so the test also tells which of the two checks refused.
    const Case cases[] = {
        {"accuracy 0", 202,
         [](TesmarBuilder& r) { r.Params_CylindricalPipes_Type2 = {0, 30.0, 200.0, 400.0, 0.0, 0.0, 0, 2.0, 0, 12}; },
         L"Размеры заданы неверно. Построение невозможно."},
        {"odd rotation", 203,
         [](TesmarBuilder& r) { r.Params_CylindricalPipes_Type3 = {15.0, 15.0, 100.0, 500.0, 45.0, 0.0, 24, 2.0, 0, 12}; },
         L"3D-модель не построена.\nУгол поворота нижней секущей плоскости должен быть 0, 90, 180 или 270 град."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        TesmarBuilder r = baseRecord();
        r.Command = c.command;
        c.fill(r);
        // Goes through CreateModel, which needs Command set in the record, so the refusal made
        // ahead of the model builder is covered too.
        auto content = contentOf(host.build([](Document& d, TesmarBuilder* record) { CreateModel(d, record); }, r));
        EXPECT_TRUE(content["features"].empty());
        EXPECT_TRUE(content["macroElements"].empty());
        EXPECT_EQ(host.app.saveDialogsShown(), 0);
        ASSERT_EQ(host.app.messages().size(), 1u);
        EXPECT_EQ(host.app.messages()[0].text, c.told);
    }
}

}  // namespace
