// Conical pipe parts: revolved walls and section bodies as recorded, every method's derived value
// as stored against the worked figures, the seam of the oblique cone, the oblique end faces, and
// the refusal of cones that do not exist.
#include <gtest/gtest.h>

#include "models/Model_ConicalPipes.h"
#include "models/support/model_run.h"

namespace {

using namespace model_run;
using Strings = std::vector<std::string>;

// Runs the conical pipe builders against a fresh simulated host and compares the recorded document
// with worked figures. A case fills a base record, the host builds it, and contentOf turns the
// result into JSON from which parameters, objects and their calls are read. One table of cases
// serves derived values, where each key is compared with a number, and another serves refusals,
// where its list stays empty. The remaining tests follow single types into their geometry: wall
// profile, seam and end faces. Record fields are given by position, so their order matters in
// every fill.
struct Stored {
    const char* key;
    double value;
};

// The lambdas capture nothing, which lets them convert to the plain function pointer. In the
// refusal table stored is empty, as no parameters are saved there.
struct DerivationCase {
    const char* what;
    Builder builder;
    void (*fill)(TesmarBuilder&);
    std::vector<Stored> stored;
};

TEST(ConeModel, EveryMethodStoresItsDerivedValue) {
    // Angles A are full apex angles, so the formulas use A/2. For 212 with diameters 200 and 400
    // and A = 30, H = (200 - 100) / tan 15 = 373.2051. For 211 by D and A the height comes from
    // the inner radius: (100 - 3 cos 20) / tan 20 = 267.0024. For 213 the plane's rise is H2 - H1
    // and its run D - (H1 + H2) tan(A/2): 70 / 254.4487 gives C = 15.3818. In 214 the two cuts
    // meet on the axis at H, and H - H1 = (D/2 - H1 tan(A/2)) tan C1.
    const DerivationCase cases[] = {
        {"211 by H and D", Model_ConicalPipes_Type1, [](TesmarBuilder& r) { r.Params_ConicalPipes_Type1 = {0, 200, 300, 0, 3}; },
         {{"A", 36.8699}}},
        {"211 by H and A", Model_ConicalPipes_Type1, [](TesmarBuilder& r) { r.Params_ConicalPipes_Type1 = {1, 0, 300, 40, 3}; },
         {{"D", 218.3821}}},
        {"211 by D and A", Model_ConicalPipes_Type1, [](TesmarBuilder& r) { r.Params_ConicalPipes_Type1 = {2, 200, 0, 40, 3}; },
         {{"H", 267.0024}}},
        {"212 by D, d, A", Model_ConicalPipes_Type2, [](TesmarBuilder& r) { r.Params_ConicalPipes_Type2 = {3, 200, 400, 0, 30, 2}; },
         {{"H", 373.2051}}},
        {"212 by H, D, d", Model_ConicalPipes_Type2, [](TesmarBuilder& r) { r.Params_ConicalPipes_Type2 = {0, 200, 400, 300, 0, 2}; },
         {{"A", 36.8699}}},
        {"212 by H, D, A", Model_ConicalPipes_Type2, [](TesmarBuilder& r) { r.Params_ConicalPipes_Type2 = {1, 0, 400, 300, 30, 2}; },
         {{"d1", 239.2305}}},
        {"212 by d, H, A", Model_ConicalPipes_Type2, [](TesmarBuilder& r) { r.Params_ConicalPipes_Type2 = {2, 200, 0, 300, 30, 2}; },
         {{"D2", 360.7695}}},
        {"213 by H1, H2", Model_ConicalPipes_Type3,
         [](TesmarBuilder& r) { r.Params_ConicalPipes_Type3 = {0, 30, 300, 50, 120, 0, 0, 24, 2, 0, 12}; }, {{"C", 15.3818}}},
        {"213 by H1, C", Model_ConicalPipes_Type3,
         [](TesmarBuilder& r) { r.Params_ConicalPipes_Type3 = {1, 30, 300, 50, 0, 15, 0, 24, 2, 0, 12}; }, {{"H2", 118.3013}}},
        {"213 by H2, C", Model_ConicalPipes_Type3,
         [](TesmarBuilder& r) { r.Params_ConicalPipes_Type3 = {2, 30, 300, 0, 120, 15, 0, 24, 2, 0, 12}; }, {{"H1", 51.9615}}},
        {"214 by angles", Model_ConicalPipes_Type4,
         [](TesmarBuilder& r) { r.Params_ConicalPipes_Type4 = {0, 15, 25, 0, 300, 20, 200, 0, 0, 0, 24, 2, 0, 12}; },
         {{"d1", 229.4692}, {"H1", 167.7324}, {"H2", 141.7052}}},
        {"214 by A and heights", Model_ConicalPipes_Type4,
         [](TesmarBuilder& r) { r.Params_ConicalPipes_Type4 = {1, 0, 0, 0, 300, 20, 200, 170, 140, 0, 24, 2, 0, 12}; },
         {{"d1", 229.4692}, {"C1", 14.0335}, {"C2", 25.5849}}},
        {"214 by diameters and heights", Model_ConicalPipes_Type4,
         [](TesmarBuilder& r) { r.Params_ConicalPipes_Type4 = {3, 0, 0, 230, 300, 0, 200, 170, 140, 0, 24, 2, 0, 12}; },
         {{"A", 19.8525}, {"C1", 14.0082}, {"C2", 25.5519}}},
        {"215 by X", Model_ConicalPipes_Type5,
         [](TesmarBuilder& r) { r.Params_ConicalPipes_Type5 = {0, 200, 400, 300, 100, 0, 0, 24, 2, 0, 12}; }, {{"C", 71.5651}}},
        {"215 by C", Model_ConicalPipes_Type5,
         [](TesmarBuilder& r) { r.Params_ConicalPipes_Type5 = {1, 200, 400, 300, 0, 60, 0, 24, 2, 0, 12}; }, {{"X", 173.2051}}},
        {"216 by E", Model_ConicalPipes_Type6,
         [](TesmarBuilder& r) { r.Params_ConicalPipes_Type6 = {0, 20, 0, 200, 400, 0, 300, 0, 24, 2, 0, 12}; }, {{"X", 109.1911}}},
    };
    // Host and record are made anew for each case, so messages, dialogs and values can't carry
    // over.
    for (const DerivationCase& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        TesmarBuilder r = baseRecord();
        c.fill(r);
        auto content = contentOf(host.build(c.builder, r));
        // Stops the test before the first macro element is indexed in an empty list.
        ASSERT_FALSE(content["macroElements"].empty());
        EXPECT_EQ(content["macroElements"][0]["name"], "Патрубок конический");
        // The figures are given to four decimals, so the tolerance is half a unit of the last one.
        for (const Stored& s : c.stored) EXPECT_NEAR(param(content, s.key).get<double>(), s.value, 5e-5) << s.key;
        EXPECT_TRUE(host.app.messages().empty());
    }
}

TEST(ConeModel, Type1RevolvesAClosedWallProfileShortOfAFullTurn) {
    Host host;
    TesmarBuilder r = baseRecord();
    // Method 2 takes D = 200 and A = 40 and derives the height, so the 0 in third place is not an
    // input.
    r.Params_ConicalPipes_Type1 = {2, 200, 0, 40, 3};
    auto content = contentOf(host.build(Model_ConicalPipes_Type1, r));

    EXPECT_EQ(macroKinds(content), (Strings{"sketch", "revolution"}));
    const auto& sketch = objectRef(content, "#1");
    EXPECT_EQ(firstArg(sketch, "SetPlane"), nlohmann::json({{"ref", "base:2"}}));
    const auto segments = sketch["drawing"]["views"][0]["objects"];
    ASSERT_EQ(segments.size(), 4u);
    // The wall of 3 is measured square to the slope, so along the base it takes 3 cos 20 = 2.8191
    // off the outer radius: 100 - 2.8191 = 97.1809.
    EXPECT_NEAR(segments[0]["values"]["X1"].get<double>(), 97.1809, 5e-5);  // inner radius on the base line
    EXPECT_NEAR(segments[0]["values"]["X2"].get<double>(), 100.0, 1e-9);      // the outer corner on D
    // The angle stops 0.001 degrees short of 360, which leaves a narrow slit along the wall as the
    // seam.
    EXPECT_EQ(callsOf(objectRef(content, "#2")),
              (Strings{"SetExtentType(1, 0)", "SetProfile(#1)", "SetAxis(base:73)", "SetAngle(1, 359.999)"}));
}

TEST(ConeModel, Type5SeamLiesHalfATurnFromTheEnteredAngle) {
    // The seam is B + 180 brought back below 360: 90 gives 270, while 180 gives 0 and 270 gives
    // 90.
    const std::pair<double, double> cases[] = {{0, 180}, {90, 270}, {180, 0}, {270, 90}};
    for (const auto& [B, seam] : cases) {
        SCOPED_TRACE(B);
        Host host;
        TesmarBuilder r = baseRecord();
        r.Params_ConicalPipes_Type5 = {0, 200, 400, 300, 100, 0, B, 24, 2, 0, 12};
        auto content = contentOf(host.build(Model_ConicalPipes_Type5, r));
        const auto& body = objectRef(content, "#4");
        EXPECT_EQ(body["kind"], "sectionSheetBody");
        EXPECT_EQ(firstArg(body, "SetGapAngle"), seam);
        EXPECT_EQ(firstArg(body, "SetGapFlagA"), true);
        EXPECT_EQ(param(content, "B"), B);
        EXPECT_EQ(objectRef(content, "#1")["drawing"]["views"][0]["objects"][0]["values"]["Xc"], 100.0);
    }
}

TEST(ConeModel, Type6EndFacesLeanIntoTheCone) {
    struct Case {
        double F;
        double Hs, x3, upperAngle;
        int upperSide;
    };
    // The axis leans by E = 20, so it is 300 / cos 20 = 319.2533 long, and the body is extended
    // past both ends for the cuts. The lower end adds 82.1611. The upper end adds |x3| tan |F -
    // 20|: 32.6722 for F = 0, 16.7098 for F = 30 and nothing for F = 20. The cut is turned by F -
    // 20 when that is not negative, otherwise by 180 - (20 - F), on the other side.
    const Case cases[] = {{0, 434.0865, 89.7661, 160, 1}, {30, 418.1241, -94.7660, 10, 0}, {20, 401.4143, -100, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.F);
        Host host;
        TesmarBuilder r = baseRecord();
        r.Params_ConicalPipes_Type6 = {0, 20, c.F, 200, 400, 0, 300, 0, 24, 2, 0, 12};
        auto content = contentOf(host.build(Model_ConicalPipes_Type6, r));
        ASSERT_EQ(content["macroElements"][0]["objects"].size(), 14u);
        EXPECT_NEAR(firstArg(objectRef(content, "#2"), "SetDistance").get<double>(), c.Hs, 5e-5);
        EXPECT_EQ(firstArg(objectRef(content, "#4"), "SetThicknessSide"), 1);
        const auto body = callsOf(objectRef(content, "#4"));  // the arcs carry the seam: flag A only
        EXPECT_EQ(Strings(body.end() - 2, body.end()), (Strings{"AddSection(#3)", "SetGapFlagA(true)"}));
        // The lower face is turned by 180 - 20, whatever F is.
        EXPECT_EQ(firstArg(objectRef(content, "#8"), "SetAngle"), 160.0);
        EXPECT_EQ(firstArg(objectRef(content, "#9"), "SetCutSide"), 0);
        EXPECT_NEAR(firstArg(objectRef(content, "#10"), "SetX").get<double>(), c.x3, 5e-4);
        EXPECT_NEAR(firstArg(objectRef(content, "#13"), "SetAngle").get<double>(), c.upperAngle, 1e-9);
        EXPECT_EQ(firstArg(objectRef(content, "#14"), "SetCutSide"), c.upperSide);
    }
}

// A cone that cannot exist is refused with a message; nothing is built, nothing saved.
TEST(ConeModel, ConesThatDoNotExistAreRefused) {
    // In the first two cases the divisor of the height formula vanishes: tan 30 tan 60 = 1 for 213
    // and tan 20 tan 70 = 1 for 214, so the cutting plane runs parallel to the cone's side. The
    // others have a top diameter of 0.0001, equal diameters, a method number past the last one,
    // and zero accuracy.
    const DerivationCase cases[] = {
        {"213 plane along a generatrix", Model_ConicalPipes_Type3,
         [](TesmarBuilder& r) { r.Params_ConicalPipes_Type3 = {2, 60, 300, 0, 120, 60, 0, 24, 2, 0, 12}; }, {}},
        {"214 plane along a generatrix", Model_ConicalPipes_Type4,
         [](TesmarBuilder& r) { r.Params_ConicalPipes_Type4 = {0, 70, 25, 0, 300, 40, 200, 0, 0, 0, 24, 2, 0, 12}; }, {}},
        {"216 section too small for the seam", Model_ConicalPipes_Type6,
         [](TesmarBuilder& r) { r.Params_ConicalPipes_Type6 = {0, 0, 0, 0.0001, 400, 0, 300, 0, 24, 2, 0, 12}; }, {}},
        {"216 no narrowing", Model_ConicalPipes_Type6,
         [](TesmarBuilder& r) { r.Params_ConicalPipes_Type6 = {0, 0, 0, 400, 400, 0, 300, 0, 24, 2, 0, 12}; }, {}},
        {"211 no such method", Model_ConicalPipes_Type1,
         [](TesmarBuilder& r) { r.Params_ConicalPipes_Type1 = {3, 200, 300, 40, 3}; }, {}},
        {"215 accuracy 0", Model_ConicalPipes_Type5,
         [](TesmarBuilder& r) { r.Params_ConicalPipes_Type5 = {0, 200, 400, 300, 100, 0, 0, 0, 2, 0, 12}; }, {}},
    };
    for (const DerivationCase& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        TesmarBuilder r = baseRecord();
        c.fill(r);
        auto content = contentOf(host.build(c.builder, r));
        EXPECT_TRUE(content["features"].empty());
        EXPECT_EQ(host.app.saveDialogsShown(), 0);
        // Exactly one message, so a refusal reported twice fails as well.
        EXPECT_EQ(host.app.messages().size(), 1u);
    }
}

}  // namespace
