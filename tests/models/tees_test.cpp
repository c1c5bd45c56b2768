// The tees' 3D models: each component part as its journal records it (mitre planes and their cut
// sides, seams, bodies, connection points, named planes), the assemblies the model output builds
// from the saved files (insertion, placement, fixing, mates, macro element, "PARAMS"), and what
// stops them: a cancelled component, values that cannot be built, a component file that lacks a
// point or a plane.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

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

const double kInner = 48.0;  // (D - 2s) / 2 for D 100 and s 2: the sheet grows out to D

TEST(Tee1Pipes, MitresSeamsAndPointsFollowTheAngle) {
    struct Case {
        ComponentFn builder;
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
        const Built built = buildComponent(host, c.builder, r);
        ASSERT_FALSE(built.path.empty());
        EXPECT_TRUE(host.app.documents().empty());  // saved and closed
        EXPECT_EQ(built.content["variables"]["TESMAR_SYSTEM_VARIABLE_TYPE"], c.subPartType);

        const auto sketch = featuresOf(built.content, "sketch").at(0);
        EXPECT_NEAR(gapAngle(sketch), c.seam, 1e-9);
        EXPECT_NEAR(arcRadius(sketch), kInner, 1e-12);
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
    const ComponentFn builders[] = {Model_Tees_Type2_Pipe_1, Model_Tees_Type2_Pipe_2, Model_Tees_Type2_Pipe_3};
    const double lengths[] = {200, 300, 250};
    const double seams[] = {180, 90, 135};  // 180 - B
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        const Built built = buildComponent(host, builders[i], r);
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
        const Built branch = buildComponent(host, Model_Tees_Type3_BranchPipe, r);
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

        const Built main = buildComponent(host, Model_Tees_Type3_Pipe, r);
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
        const Built left = buildComponent(host, Model_Tees_Type4_Left_Pipe, r);
        const Built right = buildComponent(host, Model_Tees_Type4_Right_Pipe, r);
        const double expected[2][2] = {{c.left1, c.left2}, {c.right1, c.right2}};
        int side = 0;
        for (const Built* cone : {&left, &right}) {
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

}  // namespace
