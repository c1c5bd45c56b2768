// The tees' 3D models: each component part as its journal records it (mitre planes and their cut
// sides, seams, bodies, connection points, named planes), the assemblies the model output builds
// from the saved files (insertion, placement, fixing, mates, macro element, "PARAMS"), and what
// stops them: a cancelled component, values that cannot be built, a component file that lacks a
// point or a plane.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "geometry/TeeConeJoint.h"
#include "models/Model_Tees.h"
#include "models/support/assembly_run.h"

namespace {

using namespace model_run;
using namespace assembly_run;
using Strings = std::vector<std::string>;

stParams_SubPart block(double B, const std::wstring& name, int countPoints = 24) {
    return {B, countPoints, L"ТСМ." + name, L"TSM." + name, name, {}, 0, 12, L""};
}

TesmarBuilder tee1(double A = 60) {
    TesmarBuilder r = baseRecord();
    auto& t = r.Params_Tee_Type1;
    t = {A, 100.0, 200.0, 300.0, 250.0, L"ТСМ.251", L"TSM.251", L"Troynik", 2.0, block(0, L"C"), block(90, L"L", 36),
         block(30, L"R", 48)};
    return r;
}

TesmarBuilder tee2() {
    TesmarBuilder r = baseRecord();
    r.Params_Tee_Type2 = {100.0, 200.0, 300.0, 250.0, L"ТСМ.252", L"TSM.252", L"Troynik", 2.0,
                          block(0, L"Truba"), block(90, L"Truba"), block(45, L"Truba")};
    return r;
}

stParams_Tee_Pipe_Type3 teePipe(double B, double s, double k, const std::wstring& name, const std::wstring& material) {
    stParams_Tee_Pipe_Type3 p;
    p.B = B;
    p.CountPoints = 24;
    p.UseBQT = false;
    p.Material = material;
    p.Ro = 7.9;
    p.s = s;
    p.idxK = 2;
    p.k = k;
    p.Marking = L"ТСМ." + name;
    p.Obozn = L"TSM." + name;
    p.Name = name;
    return p;
}

TesmarBuilder tee3(int idxIsp) {
    TesmarBuilder r = baseRecord();
    auto& t = r.Params_Tee_Type3;
    t.idxIsp = idxIsp;
    t.A = 60;
    t.d = 100;
    t.D = 200;
    t.L1 = 500;
    t.L2 = 250;
    t.L3 = 300;
    t.L4 = 2;
    t.L5 = 10;
    t.c = 20;
    t.Marking = L"ТСМ.253";
    t.Obozn = L"TSM.253";
    t.Name = L"Troynik";
    t.BranchPipe = teePipe(30, 3, 0.45, L"Otvod", L"Сталь 10");
    t.Pipe = teePipe(90, 4, 0.35, L"Truba", L"Сталь 3");
    return r;
}

TesmarBuilder tee4(int method) {
    TesmarBuilder r = baseRecord();
    auto& t = r.Params_Tee_Type4;
    t.idxSposobBuild = method;
    t.A = 30;
    t.L1 = 500;
    t.L = 300;
    t.H = 400;
    t.d = 200;
    t.D = 400;
    t.Marking = L"ТСМ.254";
    t.Obozn = L"TSM.254";
    t.Name = L"Troynik";
    t.s = 2;
    t.Left_Pipe = block(0, L"Left");
    t.Right_Pipe = block(0, L"Right");
    return r;
}

TesmarBuilder tee5(int method) {
    TesmarBuilder r = baseRecord();
    auto& t = r.Params_Tee_Type5;
    t.idxSposobBuild = method;
    t.Ar = method == 0 ? 45 : -1;  // the other method's pair is not read
    t.Lp = method == 0 ? 500 : -1;
    t.L = method == 0 ? -1 : 500 * std::sin(M_PI / 4);
    t.H = method == 0 ? -1 : 500 * std::cos(M_PI / 4);
    t.D = 500;
    t.dtr = 400;
    t.dp = 300;
    t.Ltr = 600;
    t.Marking = L"ТСМ.255";
    t.Obozn = L"TSM.255";
    t.Name = L"Troynik";
    t.s = 2;
    t.Trunk = block(0, L"Stvol");
    t.Branch = block(90, L"Vetv");
    return r;
}

const double kInner = 48.0;  // (D - 2s) / 2 for D 100 and s 2: the sheet grows out to D

TEST(Tee1Pipes, MitresSeamsAndPointsFollowTheAngle) {
    struct Case {
        assembly_run::ComponentFn builder;
        double depth, seam;
        double plane1, plane2;  // cut sides 1 and 0
        std::string word;
        double subPartType;
    };
    // A = 60: central ends cut at 15 on both sides; the side pipes at 15 and 90 - 30 = 60.
    const Case cases[] = {
        {Model_Tees_Type1_Central_Pipe, 200, 180, 15, 165, "Патрубок центральный", 1},
        {Model_Tees_Type1_Left_Pipe, 300, 90, 15, 120, "Патрубок левый", 2},
        {Model_Tees_Type1_Right_Pipe, 250, 30, 60, 165, "Патрубок правый", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        Host host;
        TesmarBuilder r = tee1();
        const assembly_run::Built built = assembly_run::buildComponent(host, c.builder, r);
        ASSERT_FALSE(built.path.empty());
        EXPECT_TRUE(host.app.documents().empty());  // saved and closed
        EXPECT_EQ(built.content["variables"]["TESMAR_SYSTEM_VARIABLE_TYPE"], c.subPartType);

        const auto sketch = featuresOf(built.content, "sketch").at(0);
        EXPECT_NEAR(gapAngle(sketch), c.seam, 1e-9);
        EXPECT_NEAR(arcRadius(sketch), kInner, 1e-12);
        EXPECT_NEAR(gapChord(sketch), 0.001, 1e-12);
        EXPECT_NEAR(numberArg(featuresOf(built.content, "sheetBody").at(0), "SetDepth", 1), c.depth, 1e-12);

        const auto planes = featuresOf(built.content, "plane");
        ASSERT_EQ(planes.size(), 2u);
        EXPECT_NEAR(numberArg(planes[0], "SetAngle"), c.plane1, 1e-12);
        EXPECT_NEAR(numberArg(planes[1], "SetAngle"), c.plane2, 1e-12);
        EXPECT_EQ(firstArg(planes[0], "SetAxis")["ref"], "base:72");
        const auto cuts = featuresOf(built.content, "cut");
        ASSERT_EQ(cuts.size(), 2u);
        EXPECT_EQ(firstArg(cuts[0], "SetCutSide"), 1);
        EXPECT_EQ(firstArg(cuts[1], "SetCutSide"), 0);

        // Point 1 faces out of the first mitre, point 2 out of the second; both at the common point.
        const auto points = pointsOf(built.content);
        ASSERT_EQ(points.size(), 2u);
        EXPECT_EQ(points[0].name, "Присоединительная точка 1: " + c.word);
        EXPECT_EQ(points[1].name, "Присоединительная точка 2: " + c.word);
        EXPECT_NEAR(points[0].angle1, c.plane1 + 180, 1e-12);
        EXPECT_NEAR(points[0].angle0, c.plane1 + 270, 1e-12);
        EXPECT_NEAR(points[1].angle1, c.plane2, 1e-12);
        EXPECT_NEAR(points[1].angle0, c.plane2 - 90, 1e-12);
        for (const PointRecord& p : points) EXPECT_EQ(p.baseAxis, 73);
        EXPECT_EQ(points[0].z, 0.0);
    }
}

TEST(Tee2Pipes, BoxCornerMitresAndNumberedFileNames) {
    Host host;
    TesmarBuilder r = tee2();
    const assembly_run::ComponentFn builders[] = {Model_Tees_Type2_Pipe_1, Model_Tees_Type2_Pipe_2, Model_Tees_Type2_Pipe_3};
    const double lengths[] = {200, 300, 250};
    const double seams[] = {180, 90, 135};  // 180 - B
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        const assembly_run::Built built = assembly_run::buildComponent(host, builders[i], r);
        ASSERT_FALSE(built.path.empty());
        // The file is numbered, the part keeps the pipe's name.
        EXPECT_EQ(host.app.saveDialogs().back().proposedName, L"Truba_" + std::to_wstring(i + 1) + L" _ TSM.Truba.zpd");
        EXPECT_EQ(built.content["name"], "Truba");
        const auto sketch = featuresOf(built.content, "sketch").at(0);
        EXPECT_NEAR(gapAngle(sketch), seams[i], 1e-9);
        EXPECT_NEAR(numberArg(featuresOf(built.content, "sheetBody").at(0), "SetDepth", 1), lengths[i] + 50, 1e-12);
        const auto planes = featuresOf(built.content, "plane");
        ASSERT_EQ(planes.size(), 2u);
        EXPECT_EQ(numberArg(planes[0], "SetAngle"), 135);
        EXPECT_EQ(numberArg(planes[1], "SetAngle"), 45);
        const auto cuts = featuresOf(built.content, "cut");
        EXPECT_EQ(firstArg(cuts[0], "SetCutSide"), 0);
        EXPECT_EQ(firstArg(cuts[1], "SetCutSide"), 1);
        // Both mitres hinge on lines through the common point's corner at (-R, -R, 0).
        const auto corners = featuresOf(built.content, "constructionPoint");
        EXPECT_EQ(numberArg(corners[1], "SetY"), 50);
        EXPECT_EQ(numberArg(corners[3], "SetX"), 50);
        const auto points = pointsOf(built.content);
        ASSERT_EQ(points.size(), 2u);
        EXPECT_EQ(points[0].z, 50);
        EXPECT_EQ(points[0].baseAxis, 73);
        EXPECT_EQ(points[1].baseAxis, 72);
        EXPECT_EQ((std::vector<double>{points[0].angle1, points[0].angle0, points[1].angle1, points[1].angle0}),
                  (std::vector<double>{135, 45, 315, 45}));
    }
}

TEST(Tee3Pipes, TheBranchEndsOnTheMainPipesSurfaceAndTheMainPipeHasItsHole) {
    struct Case {
        int idxIsp;
        double branchLength;
        std::string surfaceShape;
        double surfaceRadius;
        int cutSide;
        double holeRadius;
    };
    const double sA = std::sin(60 * M_PI / 180);
    const Case cases[] = {
        // The first version reaches L5 = 10 past the bore (D - 2 s_main) / 2; its hole leaves L4 all round.
        {0, 10 + 300 / sA, "circle", 96, 1, 52},
        // The second sits on the outer half facing it, over its own bore (d - 2 s_branch) / 2.
        {1, 300 / sA, "arc", 100, 0, 47},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idxIsp);
        Host host;
        TesmarBuilder r = tee3(c.idxIsp);
        const assembly_run::Built branch = assembly_run::buildComponent(host, Model_Tees_Type3_BranchPipe, r);
        ASSERT_FALSE(branch.path.empty());
        const auto planes = featuresOf(branch.content, "plane");
        ASSERT_EQ(planes.size(), 3u);
        EXPECT_EQ(numberArg(planes[0], "SetAngle"), 150);  // A + 90
        EXPECT_NEAR(numberArg(planes[1], "SetDistance"), c.branchLength, 1e-9);
        EXPECT_EQ(numberArg(planes[2], "SetDistance"), 250);
        const auto sketches = featuresOf(branch.content, "sketch");
        ASSERT_EQ(sketches.size(), 3u);
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(gapAngle(sketches[i]), 330, 1e-9);  // 360 - B about the centre (0, c)
            EXPECT_NEAR(gapChord(sketches[i]), 0.001, 1e-12);
            EXPECT_NEAR(arcRadius(sketches[i]), 47, 1e-12);
        }
        const auto body = featuresOf(branch.content, "sectionSheetBody").at(0);
        EXPECT_EQ(firstArg(body, "SetProfile")["ref"], sketches[1]["ref"]);  // the far end's section
        EXPECT_EQ(numberArg(body, "SetNeutralLayerFactor"), 0.45);
        EXPECT_EQ(numberArg(body, "SetThickness"), 3);
        const auto& shape = sketches[2]["drawing"]["views"][0]["objects"][0];
        EXPECT_EQ(shape["kind"], c.surfaceShape);
        EXPECT_EQ(shape["values"]["Radius"], c.surfaceRadius);
        const auto surface = featuresOf(branch.content, "extrudedSurface").at(0);
        EXPECT_TRUE(surface["hidden"].get<bool>());
        EXPECT_EQ(numberArg(surface, "SetDepth", 1), 500);
        const auto cut = featuresOf(branch.content, "cut").at(0);
        EXPECT_EQ(firstArg(cut, "SetCuttingObject")["ref"], surface["ref"]);
        EXPECT_EQ(firstArg(cut, "SetCutSide"), c.cutSide);
        EXPECT_EQ(branch.content["variables"]["TESMAR_SYSTEM_VARIABLE_TYPE"], 1.0);
        EXPECT_TRUE(pointsOf(branch.content).empty());

        const assembly_run::Built main = assembly_run::buildComponent(host, Model_Tees_Type3_Pipe, r);
        ASSERT_FALSE(main.path.empty());
        const auto mainSketches = featuresOf(main.content, "sketch");
        const auto& hole = mainSketches[0]["drawing"]["views"][0]["objects"][0];
        EXPECT_EQ(hole["kind"], "circle");
        EXPECT_EQ(hole["values"]["Yc"], 20);
        EXPECT_EQ(hole["values"]["Radius"], c.holeRadius);
        EXPECT_NEAR(gapAngle(mainSketches[1]), 180, 1e-9);  // 270 - B
        EXPECT_EQ(arcRadius(mainSketches[1]), 96);
        const auto extrusion = featuresOf(main.content, "extrusion").at(0);
        EXPECT_NEAR(numberArg(extrusion, "SetDepth", 1), 300 / sA, 1e-9);
        EXPECT_EQ(numberArg(featuresOf(main.content, "sheetBody").at(0), "SetDepth", 1), 500);
        // Each pipe carries its own material, not the head's.
        EXPECT_EQ(propertyValue(main.content, 9), "Сталь 3");
        EXPECT_EQ(propertyValue(main.content, 10), 7900.0);
        EXPECT_EQ(propertyValue(branch.content, 9), "Сталь 10");
    }
}

TEST(Tee4Cones, PlanesMirrorEachOtherAndCarryTheirNames) {
    struct Case {
        int method;
        double L1;
        double left1, left2, right1, right2;
    };
    const double Ae = std::atan(0.75) * 180 / M_PI;  // L 300, H 400
    const Case cases[] = {
        {1, 500, 180 - Ae, 90 - Ae, Ae + 90, Ae},
        {0, 500, 150, 60, 120, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        Host host;
        TesmarBuilder r = tee4(c.method);
        const assembly_run::Built left = assembly_run::buildComponent(host, Model_Tees_Type4_Left_Pipe, r);
        const assembly_run::Built right = assembly_run::buildComponent(host, Model_Tees_Type4_Right_Pipe, r);
        const double expected[2][2] = {{c.left1, c.left2}, {c.right1, c.right2}};
        int side = 0;
        for (const assembly_run::Built* cone : {&left, &right}) {
            ASSERT_FALSE(cone->path.empty());
            const auto planes = featuresOf(cone->content, "plane");
            ASSERT_EQ(planes.size(), 3u);
            EXPECT_NEAR(numberArg(planes[0], "SetDistance"), c.L1, 1e-9);
            EXPECT_EQ(planes[0]["name"], "");
            EXPECT_EQ(planes[1]["name"], "Плоскость 1");
            EXPECT_EQ(planes[2]["name"], "Плоскость 2");
            EXPECT_NEAR(numberArg(planes[1], "SetAngle"), expected[side][0], 1e-9);
            EXPECT_NEAR(numberArg(planes[2], "SetAngle"), expected[side][1], 1e-9);
            const auto cuts = featuresOf(cone->content, "cut");
            EXPECT_EQ(firstArg(cuts[0], "SetCutSide"), 0);
            EXPECT_EQ(firstArg(cuts[1], "SetCutSide"), 1);
            const auto body = featuresOf(cone->content, "sectionSheetBody").at(0);
            EXPECT_EQ(firstArg(body, "SetThicknessSide"), 0);
            EXPECT_EQ(firstArg(body, "SetGapFlagA"), true);
            EXPECT_EQ(firstArg(body, "SetGapFlagB"), false);
            const auto sketches = featuresOf(cone->content, "sketch");
            EXPECT_EQ(arcRadius(sketches[0]), 200);
            EXPECT_EQ(arcRadius(sketches[1]), 100);
            // B = 0: the left cone's seam half a turn from the right one's.
            EXPECT_NEAR(gapAngle(sketches[0]), side == 0 ? 180 : 0, 1e-9);
            EXPECT_EQ(cone->content["variables"]["TESMAR_SYSTEM_VARIABLE_TYPE"], side + 1.0);
            ++side;
        }
    }
}

// The axis a component's pipe runs along in the assembly: its part's Z turned by its placement.
std::vector<double> axisOf(const Json& component) {
    const auto& m = component["placement"]["rotation"];
    return {m[0][2].get<double>(), m[1][2].get<double>(), m[2][2].get<double>()};
}

double dot(const std::vector<double>& a, const std::vector<double>& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

TEST(TeeAssemblies, ComponentsArePlacedFixedAndMatedAsEachTeeSays) {
    struct Case {
        int command;
        TesmarBuilder record;
        std::vector<double> turns;
        std::vector<bool> fixed;
        std::vector<int> orientations;
        std::size_t keys;
        std::string lastKey;
    };
    const double Ae = std::atan(0.75) * 180 / M_PI;
    Case cases[] = {
        {251, tee1(90), {0, 135, 225}, {true, false, false}, {-1, 1, -1, 1}, 18, "k:double"},
        {252, tee2(), {0, 90, 270}, {true, false, false}, {-1, 1, -1, 1}, 17, "k:double"},
        {253, tee3(0), {0, 0}, {true, true}, {}, 28, "Pipe_k:double"},
        {254, tee4(1), {Ae, 360 - Ae}, {true, false}, {1, 1, 1}, 18, "k:double"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.command);
        Host host;
        const ModelRun run = runModel(host, c.record, c.command);
        const Json& a = run.assembly;
        EXPECT_TRUE(host.app.messages().empty());
        EXPECT_EQ(run.partDocuments, static_cast<int>(c.turns.size()));
        const auto& components = a["components"];
        ASSERT_EQ(components.size(), c.turns.size());
        Strings objects;
        for (std::size_t i = 0; i < components.size(); ++i) {
            EXPECT_NEAR(turnOf(components[i]), c.turns[i], 1e-9) << i;
            EXPECT_EQ(components[i].value("fixed", false), c.fixed[i]) << i;
            objects.push_back("component:" + std::to_string(i));
        }
        ASSERT_EQ(a["mates"].size(), c.orientations.size());
        for (std::size_t i = 0; i < c.orientations.size(); ++i) EXPECT_EQ(a["mates"][i]["orientation"], c.orientations[i]);
        const auto& macro = a["macroElements"].at(0);
        EXPECT_EQ(macro["name"], "Тройник");
        EXPECT_EQ(macro["binding"]["commandId"], c.command);
        EXPECT_EQ(macro["objects"], objects);
        const auto keys = keysOf(a);
        EXPECT_EQ(keys.size(), c.keys);
        EXPECT_EQ(keys.back(), c.lastKey);
        // The assembly is marked and named as the tee; its parts carry the material, it does not.
        EXPECT_EQ(a["name"], "Troynik");
        EXPECT_TRUE(propertyValue(a, 9).is_null());
        EXPECT_EQ(host.app.saveDialogs().back().proposedName, L"Troynik _ TSM." + std::to_wstring(c.command) + L".zad");
    }
}

TEST(TeeAssemblies, JointsJoinTheRightPoints) {
    Host host;
    TesmarBuilder r = tee1(90);
    const Json a = runModel(host, r, 251).assembly;
    // Central point 2 with the left pipe's point 1, central point 1 with the right pipe's point 2:
    // the components' journals number their points #8 and #10.
    const Strings expected[] = {{"component:0/#10/axis:71", "component:1/#8/axis:71"},
                                {"component:0/#10/axis:72", "component:1/#8/axis:72"},
                                {"component:0/#8/axis:71", "component:2/#10/axis:71"},
                                {"component:0/#8/axis:72", "component:2/#10/axis:72"}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ((Strings{a["mates"][i]["first"], a["mates"][i]["second"]}), expected[i]) << i;

    // Tee 2's pipes run along the three edges of a box's corner.
    TesmarBuilder r2 = tee2();
    const Json b = runModel(host, r2, 252).assembly;
    const auto x = axisOf(b["components"][0]), y = axisOf(b["components"][1]), z = axisOf(b["components"][2]);
    EXPECT_NEAR(dot(x, y), 0, 1e-12);
    EXPECT_NEAR(dot(y, z), 0, 1e-12);
    EXPECT_NEAR(dot(z, x), 0, 1e-12);
    EXPECT_EQ(turnAxisOf(b["components"][2]), (std::vector<double>{1, 0, 0}));
}

TEST(TeeAssemblies, Tee3PlacesTheBranchBackByItsDepth) {
    struct Case {
        int idxIsp;
        double x, z;
    };
    for (const Case& c : {Case{0, 10 * 0.5, -10 * std::sqrt(3.0) / 2}, Case{1, 0, 0}}) {
        SCOPED_TRACE(c.idxIsp);
        Host host;
        TesmarBuilder r = tee3(c.idxIsp);
        const Json a = runModel(host, r, 253).assembly;
        const auto& components = a["components"];
        ASSERT_EQ(components.size(), 2u);
        // The main pipe, built second, goes in first.
        EXPECT_EQ(components[0]["name"], "Truba");
        EXPECT_EQ(components[1]["name"], "Otvod");
        const auto& origin = components[1]["placement"]["origin"];
        EXPECT_NEAR(origin[0].get<double>(), c.x, 1e-12);
        EXPECT_EQ(origin[1].get<double>(), 0);
        EXPECT_NEAR(origin[2].get<double>(), c.z, 1e-12);
        EXPECT_TRUE(turnAxisOf(components[1]).empty());
        // Stored as recorded, L5 in either version; each pipe's own material keys.
        EXPECT_EQ(param(a, "L5"), 10.0);
        EXPECT_EQ(param(a, "BranchPipe_Material"), "Сталь 10");
        EXPECT_EQ(param(a, "Pipe_s"), 4.0);
        EXPECT_TRUE(param(a, "UseBQT").is_null());
    }
}

TEST(TeeAssemblies, Tee4StoresTheCompletedMethodValuesAndMatesItsPlanes) {
    struct Case {
        int method;
        double A, L, H, L1;
    };
    const Case cases[] = {
        {1, 36.8698976, 300, 400, 500},
        {0, 30, 250, 433.0127019, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        Host host;
        TesmarBuilder r = tee4(c.method);
        const Json a = runModel(host, r, 254).assembly;
        EXPECT_NEAR(param(a, "A").get<double>(), c.A, 5e-8);
        EXPECT_NEAR(param(a, "L").get<double>(), c.L, 5e-8);
        EXPECT_NEAR(param(a, "H").get<double>(), c.H, 5e-8);
        EXPECT_NEAR(param(a, "L1").get<double>(), c.L1, 5e-8);
        EXPECT_NEAR(turnOf(a["components"][1]), 360 - c.A, 5e-8);
        const auto& m = a["mates"];
        ASSERT_EQ(m.size(), 3u);
        // The planes of symmetry, the right cone's base face on the base plane, the base planes 2.
        EXPECT_EQ(m[1]["second"], "base:1");
        EXPECT_EQ(m[2]["first"], "base:2");
        EXPECT_EQ(m[2]["second"], "component:1/base:2");
        EXPECT_EQ(m[0]["first"].get<std::string>().substr(0, 12), "component:0/");
        EXPECT_EQ(m[0]["second"].get<std::string>().substr(0, 12), "component:1/");
    }
}

TEST(TeeModelOutput, ACancelledComponentLeavesTheEarlierFilesAndNoAssembly) {
    struct Case {
        int command;
        TesmarBuilder record;
        int cancelled;  // the save dialog cancelled, counted from 1
    };
    Case cases[] = {{252, tee2(), 2}, {251, tee1(), 3}, {253, tee3(1), 1}, {254, tee4(0), 2}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.command);
        Host host;
        host.app.session().cancelSaveDialog = c.cancelled;
        const ModelRun run = runModel(host, c.record, c.command);
        EXPECT_EQ(run.partDocuments, c.cancelled);
        EXPECT_TRUE(run.assembly["components"].empty());
        EXPECT_EQ(host.app.saveDialogsShown(), c.cancelled);
        EXPECT_EQ(static_cast<int>(host.app.filesWritten().size()), c.cancelled - 1);
        // The cancelled part stays open beside the assembly, unsaved.
        EXPECT_EQ(host.app.documents().size(), 2u);
        ASSERT_EQ(host.app.messages().size(), 1u);
        EXPECT_EQ(host.app.messages()[0].text, L"Деталь не сохранена. Сборка не построена.");
    }
}

TEST(TeeModelOutput, ValuesATeeCannotTakeAreRefusedBeforeAnyPart) {
    struct Case {
        int command;
        TesmarBuilder record;
    };
    Case cases[] = {{254, tee4(1)}, {253, tee3(0)}, {253, tee3(1)}, {251, tee1()}, {252, tee2()},
                    {255, tee5(0)}, {255, tee5(0)}, {255, tee5(1)}, {255, tee5(0)}};
    cases[0].record.Params_Tee_Type4.L = cases[0].record.Params_Tee_Type4.H = 0;  // a cone without length
    cases[1].record.Params_Tee_Type3.A = 0;                                        // no sine to divide by
    cases[2].record.Params_Tee_Type3.BranchPipe.s = 50;                            // no bore to sit on
    cases[3].record.Params_Tee_Type1.A = std::nan("");
    cases[4].record.Params_Tee_Type2.D = 4.0005;  // the bore narrower than the seam's chord
    cases[5].record.Params_Tee_Type5.Ltr = 1.05;   // a trunk too short for its sheet: no apex angle
    {
        auto& t = cases[6].record.Params_Tee_Type5;  // a branch that cannot narrow
        t.D = 400, t.dtr = 300, t.Ltr = 500, t.dp = 399;
    }
    cases[7].record.Params_Tee_Type5.L = cases[7].record.Params_Tee_Type5.H = 0;  // no branch at all
    cases[8].record.Params_Tee_Type5.Ar = 30;  // the hand-worked joint: the branch's end runs into the trunk
    for (Case& c : cases) {
        SCOPED_TRACE(c.command);
        Host host;
        const ModelRun run = runModel(host, c.record, c.command);
        EXPECT_EQ(run.partDocuments, 0);
        EXPECT_EQ(host.app.saveDialogsShown(), 0);
        // One message: the fitting's own refusal, or the model's when the fitting itself completes.
        ASSERT_EQ(host.app.messages().size(), 1u);
        const std::wstring& told = host.app.messages()[0].text;
        EXPECT_TRUE(told == L"Размеры заданы неверно. Построение невозможно." ||
                    told.rfind(L"3D-модель не построена.", 0) == 0)
            << c.command;
    }
}

TEST(TeeModelOutput, EditModeSavesOverRecordedFilesAndAsksForTheOthers) {
    Host host;
    TesmarBuilder r = tee1();
    r.IsEditMode = true;
    auto& t = r.Params_Tee_Type1;
    t.Central_Pipe.FileName = (host.folder / "central.zpd").wstring();
    t.Right_Pipe.FileName = L"  ";  // none recorded: saved through the dialog, not lost
    const ModelRun run = runModel(host, r, 251);
    EXPECT_TRUE(std::filesystem::exists(host.folder / "central.zpd"));
    ASSERT_EQ(run.assembly["components"].size(), 3u);
    EXPECT_EQ(run.assembly["components"][0]["file"], (host.folder / "central.zpd").string());
    ASSERT_EQ(host.app.saveDialogsShown(), 3);  // the left and right pipes, the assembly
    EXPECT_EQ(host.app.saveDialogs()[1].proposedName, L"R _ TSM.R.zpd");
}

// A component file edited by hand: the right cone's "Плоскость 1" renamed. The assembly stops at
// the lookup and says which plane it missed; nothing is mated to nothing, nothing is saved.
TEST(TeeModelOutput, AComponentFileWithoutItsNamedPlaneStopsTheAssembly) {
    Host host;
    TesmarBuilder r = tee4(0);
    const std::wstring left = assembly_run::buildComponent(host, Model_Tees_Type4_Left_Pipe, r).path;
    const std::wstring right = assembly_run::buildComponent(host, Model_Tees_Type4_Right_Pipe, r).path;
    {
        std::ifstream in{std::filesystem::path(right)};
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (auto at = text.find("Плоскость 1"); at != std::string::npos; at = text.find("Плоскость 1"))
            text.replace(at, std::string("Плоскость 1").size(), "Плоскость 9");
        std::ofstream(std::filesystem::path(right)) << text;
    }
    const Evaluation evaluated = geometry::TwinConeTee::evaluate(r);
    ASSERT_FALSE(evaluated.isRefused());
    const auto& tee = evaluated.fitting.as<geometry::TwinConeTee>();
    auto doc = host.app.addDocument(vtapi::vtDocumentTypeAssembly);
    Document document = asDocument(doc);
    Model_Tees_Type4(document, r, tee, left, right);
    const Json a = contentOf(doc);
    EXPECT_TRUE(a["mates"].empty());
    EXPECT_TRUE(a["macroElements"].empty());
    EXPECT_EQ(host.app.saveDialogsShown(), 2);
    ASSERT_EQ(host.app.messages().size(), 1u);
    EXPECT_NE(host.app.messages()[0].text.find(L"Плоскость 1"), std::wstring::npos);

    // A file the host cannot insert at all is named too.
    auto doc2 = host.app.addDocument(vtapi::vtDocumentTypeAssembly);
    Document document2 = asDocument(doc2);
    Model_Tees_Type4(document2, r, tee, (host.folder / "missing.zpd").wstring(), right);
    ASSERT_EQ(host.app.messages().size(), 2u);
    EXPECT_NE(host.app.messages()[1].text.find(L"missing.zpd"), std::wstring::npos);
}

// D 500, dtr 400, dp 300, Ltr 600, Lp 500, Ar 45, s 2, by either method: each part lays out the
// tee's one joint (the hand-worked joint's own digits are the geometry's test): the trunk's joint
// plane at 90 + φ about the line X = −m, the branch's inlet plane at 180 − Ar and joint plane at
// φ + 90 − Ar about X = −m·cos Ar, its frustum as long as the joint leaves it, from a wide end of
// 2·length·tan β + dp.
TEST(Tee5Parts, TheJointAsTrunkAndBranchLayItOut) {
    const geometry::Tee5ConeJoint j =
        geometry::tee5ConeJoint({.D = 500, .dtr = 400, .dp = 300, .Ltr = 600, .Lp = 500, .Ar = 45, .s = 2});
    ASSERT_TRUE(j.buildable);
    const double cosAr = std::cos(M_PI / 4);
    for (int method : {0, 1}) {
        SCOPED_TRACE(method);
        Host host;
        TesmarBuilder r = tee5(method);
        const assembly_run::Built trunk = assembly_run::buildComponent(host, Model_Tees_Type5_Trunk, r);
        ASSERT_FALSE(trunk.path.empty());
        auto planes = featuresOf(trunk.content, "plane");
        ASSERT_EQ(planes.size(), 2u);
        EXPECT_EQ(numberArg(planes[0], "SetDistance"), 600);
        EXPECT_EQ(planes[0]["name"], "");
        EXPECT_EQ(planes[1]["name"], "Плоскость 1");
        EXPECT_NEAR(numberArg(planes[1], "SetAngle"), 90 + j.phi, 1e-9);
        auto points = featuresOf(trunk.content, "constructionPoint");
        EXPECT_NEAR(numberArg(points[0], "SetX"), -j.m, 1e-9);
        EXPECT_EQ(numberArg(points[1], "SetY"), 250);  // D / 2: it only directs the axis
        EXPECT_EQ(firstArg(featuresOf(trunk.content, "cut").at(0), "SetCutSide"), 0);
        auto sketches = featuresOf(trunk.content, "sketch");
        EXPECT_NEAR(2 * arcRadius(sketches[0]), j.P, 1e-9);
        EXPECT_EQ(arcRadius(sketches[1]), 200);
        EXPECT_NEAR(gapAngle(sketches[0]), 180, 1e-9);
        EXPECT_EQ(trunk.content["variables"]["TESMAR_SYSTEM_VARIABLE_TYPE"], 1.0);
        const auto body = featuresOf(trunk.content, "sectionSheetBody").at(0);
        // The sections are the outer surface the outlines are developed from: the sheet goes inward.
        EXPECT_EQ(firstArg(body, "SetThicknessSide"), 0);
        EXPECT_EQ(firstArg(body, "SetGapFlagA"), true);

        const assembly_run::Built branch = assembly_run::buildComponent(host, Model_Tees_Type5_Branch, r);
        ASSERT_FALSE(branch.path.empty());
        planes = featuresOf(branch.content, "plane");
        ASSERT_EQ(planes.size(), 3u);
        EXPECT_NEAR(numberArg(planes[0], "SetDistance"), j.branchLength, 1e-9);
        EXPECT_EQ(planes[1]["name"], "Плоскость 1");
        EXPECT_NEAR(numberArg(planes[1], "SetAngle"), 135, 1e-9);
        EXPECT_EQ(planes[2]["name"], "Плоскость 2");
        EXPECT_NEAR(numberArg(planes[2], "SetAngle"), j.phi + 45, 1e-9);
        points = featuresOf(branch.content, "constructionPoint");
        EXPECT_NEAR(numberArg(points[0], "SetX"), -j.m * cosAr, 1e-9);
        EXPECT_EQ(cutSides(branch.content), (std::vector<int>{0, 1}));
        sketches = featuresOf(branch.content, "sketch");
        EXPECT_NEAR(2 * arcRadius(sketches[0]), 2 * j.branchLength * std::tan(j.beta * M_PI / 180) + 300, 1e-9);
        EXPECT_EQ(arcRadius(sketches[1]), 150);
        EXPECT_NEAR(gapAngle(sketches[1]), 270, 1e-9);
        EXPECT_EQ(branch.content["variables"]["TESMAR_SYSTEM_VARIABLE_TYPE"], 2.0);
    }
}

TEST(TeeAssemblies, Tee5TurnsTheBranchByArAndMatesThePlanes) {
    for (int method : {0, 1}) {
        SCOPED_TRACE(method);
        Host host;
        TesmarBuilder r = tee5(method);
        const Json a = runModel(host, r, 255).assembly;
        const auto& components = a["components"];
        ASSERT_EQ(components.size(), 2u);
        EXPECT_TRUE(components[0]["fixed"].get<bool>());
        EXPECT_FALSE(components[1].value("fixed", false));
        EXPECT_NEAR(turnOf(components[1]), 45, 1e-9);
        const auto& m = a["mates"];
        ASSERT_EQ(m.size(), 3u);
        EXPECT_EQ((std::vector<int>{m[0]["orientation"], m[1]["orientation"], m[2]["orientation"]}),
                  (std::vector<int>{1, -1, 1}));
        EXPECT_EQ(m[0]["first"].get<std::string>().substr(0, 12), "component:0/");
        EXPECT_EQ(m[0]["second"].get<std::string>().substr(0, 12), "component:1/");
        EXPECT_EQ(m[1]["second"], "base:1");
        EXPECT_EQ(m[2]["first"], "base:2");
        EXPECT_EQ(m[2]["second"], "component:1/base:2");
        EXPECT_EQ(a["macroElements"].at(0)["binding"]["commandId"], 255);
        EXPECT_EQ(keysOf(a).size(), 20u);
        // Whichever pair was given, all four are stored and agree.
        EXPECT_NEAR(param(a, "Ar").get<double>(), 45, 1e-9);
        EXPECT_NEAR(param(a, "Lp").get<double>(), 500, 1e-9);
        EXPECT_NEAR(param(a, "L").get<double>(), 500 * std::sin(M_PI / 4), 1e-9);
        EXPECT_NEAR(param(a, "H").get<double>(), 500 * std::cos(M_PI / 4), 1e-9);
    }
}

// The parts and the assembly place the branch by the one completion of the method: for any offsets
// the panel allows (L, H > 0) the branch's inlet plane and the stored angle agree.
TEST(TeeAssemblies, Tee5PartsAndStoredAngleAgreeForAnyOffsets) {
    for (auto [L, H] : {std::pair{400.0, 300.0}, std::pair{380.0, 380.0}, std::pair{450.0, 250.0}}) {
        Host host;
        TesmarBuilder r = tee5(1);
        r.Params_Tee_Type5.L = L;
        r.Params_Tee_Type5.H = H;
        const ModelRun run = runModel(host, r, 255);
        ASSERT_EQ(run.assembly["components"].size(), 2u) << L << (host.app.messages().empty() ? "" : " refused");
        const auto planes = featuresOf(run.assembly["components"][1], "plane");
        EXPECT_NEAR(180 - numberArg(planes[1], "SetAngle"), param(run.assembly, "Ar").get<double>(), 1e-9) << L;
    }
}

}  // namespace
