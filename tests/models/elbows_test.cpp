// The segmented elbows' 3D models: each piece as its journal records it (body length, mitre planes
// and cut sides, hinges, connection points), checked against the hand-computed cases and against
// the geometry the recorded values imply (every mitre through the bend axis, every point on its cut
// with its first axis normal to it, neighbouring conical sectors meeting on one ellipse); the
// assemblies round the bend; and what stops them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>

#include <fmt/format.h>

#include "models/Model_Taps.h"
#include "models/support/assembly_run.h"
#include "common/evaluated_call.h"

namespace {

using testhost::evaluated;

using namespace model_run;
using namespace assembly_run;
using Strings = std::vector<std::string>;
using Paths = std::vector<std::wstring>;

const double t15 = std::tan(M_PI / 12);

stParams_SubPart round(double B, const std::wstring& name) {
    return {B, 24, L"ТСМ." + name, L"TSM." + name, name, {}, 0, 12, L""};
}

stParams_SubPartShaped shaped(const std::wstring& name) {
    return {24, L"ТСМ." + name, L"TSM." + name, name, {}, 0, false, L""};
}

TesmarBuilder elbow1(int N = 2) {
    TesmarBuilder r = baseRecord();
    r.Params_Taps_Type1 = {90.0, 100.0, 150.0, 50.0, 40.0, N, L"ТСМ.271", L"TSM.271", L"Otvod", 2.0,
                           round(0, L"P1"), round(90, L"P2"), round(180, L"S")};
    return r;
}

TesmarBuilder elbow2(double Z = 0) {
    TesmarBuilder r = baseRecord();
    r.Params_Taps_Type2 = {90.0, 200.0, 100.0, 3.0, Z, 300.0, 50.0, 80.0, 2, L"ТСМ.272", L"TSM.272", L"Otvod", 2.0,
                           shaped(L"P1"), shaped(L"P2"), shaped(L"S")};
    return r;
}

TesmarBuilder elbow3(int method = 0) {
    TesmarBuilder r = baseRecord();
    auto& k = r.Params_Taps_Type3;
    k = {method, 90.0, 0.0, 0.0, 50.0, 50.0, 300.0, 5.0, 6, 2, L"ТСМ.273", L"TSM.273", L"Otvod", 2.0,
         shaped(L"P1"), shaped(L"P2"), shaped(L"S")};
    if (method == 0) k.Rm = 100;
    else k.Rb = 100 / std::cos(M_PI / 6);
    return r;
}

TesmarBuilder elbow4(int N = 3, double R = 300) {
    TesmarBuilder r = baseRecord();
    auto& k = r.Params_Taps_Type4;
    k.C = 90;
    k.d = 100;
    k.D = 200;
    k.R = R;
    k.l1 = 30;
    k.l3 = 10;
    k.l4 = 50;
    k.l5 = 20;
    k.CountSectors = N;
    k.Marking = L"ТСМ.274";
    k.Obozn = L"TSM.274";
    k.Name = L"Otvod";
    k.s = 2;
    k.Half_Sector_1 = round(0, L"P1");
    k.Half_Sector_2 = round(0, L"P2");
    k.Sector.B = 0;
    k.Sector.CountPoints = 12;  // as every panel gives: the sectors' patterns are evaluated with the model
    for (int i = 1; i <= N; ++i) {
        k.Sector.Markings.push_back(L"ТСМ.S" + std::to_wstring(i));
        k.Sector.Obozns.push_back(L"TSM.S" + std::to_wstring(i));
        k.Sector.Names.push_back(L"S" + std::to_wstring(i));
    }
    return r;
}

struct Plane {
    int type;      // 14 at a distance, 15 at an angle
    double value;  // the distance or the angle
};

std::vector<Plane> planesOf(const Json& content) {
    std::vector<Plane> planes;
    for (const Json& p : featuresOf(content, "plane")) {
        const int type = p["type"].get<int>();
        planes.push_back({type, numberArg(p, type == 14 ? "SetDistance" : "SetAngle")});
    }
    return planes;
}

struct ExpectedPoint {
    std::string name;
    double z, angle1, angle0;
};

TEST(ElbowPieces, HandComputedLengthsPlanesAndPoints) {
    struct Case {
        const char* what;
        assembly_run::ComponentFn builder;
        TesmarBuilder record;
        double length;
        std::vector<Plane> planes;
        std::vector<int> sides;
        std::vector<ExpectedPoint> points;
        double subPartType;
    };
    const std::string hs1 = "Присоединительная точка: Полусектор 1", hs2 = "Присоединительная точка: Полусектор 2";
    const std::string s1 = "Присоединительная точка 1: Сектор", s2 = "Присоединительная точка 2: Сектор";
    Case cases[] = {
        {"271 pos.1", evaluated<Model_Taps_Type1_HalfSector_1>, elbow1(), 103.590, {{15, 165}}, {0}, {{hs1, 13.397, 165, 75}}, 1},
        {"271 pos.2", evaluated<Model_Taps_Type1_HalfSector_2>, elbow1(), 93.590, {{14, 93.590}, {15, 195}}, {1}, {{hs2, 80.192, 15, 105}}, 2},
        {"271 sector", evaluated<Model_Taps_Type1_Sector>, elbow1(), 107.180, {{14, 107.180}, {15, 195}, {15, 165}}, {1, 0},
         {{s1, 93.782, 15, 105}, {s2, 13.397, 165, 75}}, 3},
        {"272 pos.1", evaluated<Model_Taps_Type2_HalfSector_1>, elbow2(), 157.1797, {{15, 165}}, {0}, {{hs1, 26.7949, 165, 75}}, 1},
        {"272 pos.2", evaluated<Model_Taps_Type2_HalfSector_2>, elbow2(), 187.1797, {{14, 187.1797}, {15, 195}}, {1},
         {{hs2, 160.3848, 15, 105}}, 2},
        {"272 sector", evaluated<Model_Taps_Type2_Sector>, elbow2(), 214.3594, {{14, 214.3594}, {15, 195}, {15, 165}}, {1, 0},
         {{s1, 187.5644, 15, 105}, {s2, 26.7949, 165, 75}}, 3},
        {"273 pos.1", evaluated<Model_Taps_Type3_HalfSector_1>, elbow3(), 157.1796770, {{15, 165}}, {0}, {{hs1, 26.7949192, 165, 75}}, 1},
        // The polygonal elbow writes its far mitre as the plane at a, cutting side 0.
        {"273 pos.2", evaluated<Model_Taps_Type3_HalfSector_2>, elbow3(1), 157.1796770, {{14, 157.1796770}, {15, 15}}, {0},
         {{hs2, 130.3847577, 15, 105}}, 2},
        {"273 sector", evaluated<Model_Taps_Type3_Sector>, elbow3(), 214.3593539, {{14, 214.3593539}, {15, 15}, {15, 165}}, {0, 0},
         {{s1, 187.5644347, 15, 105}, {s2, 26.7949192, 165, 75}}, 3},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        const Built built = buildComponent(host, c.builder, c.record);
        ASSERT_FALSE(built.path.empty());
        EXPECT_EQ(built.content["variables"]["TESMAR_SYSTEM_VARIABLE_TYPE"], c.subPartType);
        EXPECT_NEAR(numberArg(featuresOf(built.content, "sheetBody").at(0), "SetDepth", 1), c.length, 5e-4);
        const auto planes = planesOf(built.content);
        ASSERT_EQ(planes.size(), c.planes.size());
        for (std::size_t i = 0; i < planes.size(); ++i) {
            EXPECT_EQ(planes[i].type, c.planes[i].type) << i;
            EXPECT_NEAR(planes[i].value, c.planes[i].value, 5e-4) << i;
        }
        EXPECT_EQ(cutSides(built.content), c.sides);
        const auto points = pointsOf(built.content);
        ASSERT_EQ(points.size(), c.points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(points[i].name, c.points[i].name);
            EXPECT_EQ(points[i].x, 0.0);
            EXPECT_NEAR(points[i].z, c.points[i].z, 5e-4);
            EXPECT_NEAR(points[i].angle1, c.points[i].angle1, 1e-9);
            EXPECT_NEAR(points[i].angle0, c.points[i].angle0, 1e-9);
        }
    }
}

// From the recorded values alone: each mitre plane, hinged on the outer side X = x and inclined
// by a, meets the bend axis (X = R) where the joint turns: both mitres of a sector there, pos.1's
// L1 below its square end, pos.2's L2 above its square base. Each connection point lies on its
// mitre, its first axis along the mitre's normal.
TEST(ElbowPieces, EveryMitreHoldsTheBendAxisAndEveryPointSitsOnItsCut) {
    struct Case {
        assembly_run::ComponentFn builder;
        TesmarBuilder record;
        double R, L1, L2;
    };
    Case cases[] = {
        {evaluated<Model_Taps_Type1_HalfSector_1>, elbow1(), 150, 50, 40}, {evaluated<Model_Taps_Type1_HalfSector_2>, elbow1(), 150, 50, 40},
        {evaluated<Model_Taps_Type1_Sector>, elbow1(3), 150, 50, 40},      {evaluated<Model_Taps_Type2_HalfSector_2>, elbow2(6), 300, 50, 80},
        {evaluated<Model_Taps_Type2_Sector>, elbow2(), 300, 50, 80},       {evaluated<Model_Taps_Type3_HalfSector_1>, elbow3(), 300, 50, 50},
        {evaluated<Model_Taps_Type3_HalfSector_2>, elbow3(), 300, 50, 50}, {evaluated<Model_Taps_Type3_Sector>, elbow3(1), 300, 50, 50},
    };
    for (Case& c : cases) {
        Host host;
        const Built built = buildComponent(host, c.builder, c.record);
        const auto hinges = featuresOf(built.content, "constructionPoint");
        const double length = numberArg(featuresOf(built.content, "sheetBody").at(0), "SetDepth", 1);
        struct Mitre {
            double x, z, slope;  // its hinge, and dZ/dX of its plane
            double at(double X) const { return z + (X - x) * slope; }
        };
        std::vector<Mitre> mitres;
        int hinge = 0;  // each angled plane turns about the next pair of hidden points
        for (const Json& p : featuresOf(built.content, "plane")) {
            if (p["type"] != 15) continue;
            const Json& first = hinges.at(static_cast<std::size_t>(2 * hinge++));
            const double x = numberArg(first, "SetX"), z = numberArg(first, "SetZ");
            const double angle = numberArg(p, "SetAngle");
            const double a = (z == 0 ? 180 - angle : std::fmod(angle + 180.0, 180.0)) * M_PI / 180;
            mitres.push_back({x, z, z == 0 ? std::tan(a) : -std::tan(a)});
        }
        const auto type = built.content["variables"]["TESMAR_SYSTEM_VARIABLE_TYPE"].get<double>();
        if (type == 1) {
            EXPECT_NEAR(mitres.at(0).at(c.R), length - c.L1, 1e-9);
        } else if (type == 2) {
            EXPECT_NEAR(mitres.at(0).at(c.R), c.L2, 1e-9);
        } else {
            EXPECT_NEAR(mitres.at(0).at(c.R), mitres.at(1).at(c.R), 1e-9);
        }
        const auto points = pointsOf(built.content);
        ASSERT_EQ(points.size(), mitres.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            const PointRecord& p = points[i];
            const Mitre& m = mitres[i];  // points come in the order their mitres were cut
            EXPECT_NEAR(p.z, m.at(p.x), 1e-9);
            // Axis 73 turned by t is (sin t, 0, cos t); the plane's normal is (-slope, 0, 1).
            const double t = p.angle1 * M_PI / 180;
            EXPECT_NEAR(std::sin(t) + std::cos(t) * m.slope, 0, 1e-9);
        }
    }
}

TEST(ElbowPieces, SectionsAreOpenWhereEachKindOpensThem) {
    Host host;
    // Rectangular: the inner outline open by Z (or 0.001) in the middle of the side x = w.
    for (double Z : {0.0, 6.0, 1e-13}) {
        TesmarBuilder r = elbow2(Z);
        const Built built = buildComponent(host, evaluated<Model_Taps_Type2_Sector>, r);
        const Json objects = featuresOf(built.content, "sketch").at(0)["drawing"]["views"][0]["objects"];
        ASSERT_EQ(objects.size(), 5u);
        const double g = Z == 6.0 ? 3.0 : 0.0005;
        EXPECT_EQ(objects[0]["values"]["X1"], -98.0);
        EXPECT_EQ(objects[1]["values"]["Y1"], -48.0);
        EXPECT_NEAR(objects[3]["values"]["Y2"].get<double>(), -g, 1e-15);
        EXPECT_NEAR(objects[4]["values"]["Y2"].get<double>(), g, 1e-15);
        EXPECT_EQ(numberArg(featuresOf(built.content, "sheetBody").at(0), "SetBendRadius"), 3.0);
    }
    // Polygonal: the inner surface sketched, s inside the faces (face 0 at X = -(Rm - s) on the
    // outside of the bend), corners bent to Rv inside, the seam in the middle of face 3.
    for (int method : {0, 1}) {
        TesmarBuilder r = elbow3(method);
        const Built built = buildComponent(host, evaluated<Model_Taps_Type3_HalfSector_1>, r);
        const Json objects = featuresOf(built.content, "sketch").at(0)["drawing"]["views"][0]["objects"];
        ASSERT_EQ(objects.size(), 7u);
        EXPECT_NEAR(objects[0]["values"]["X1"].get<double>(), -98, 1e-9);  // P5 -> P0 along X = -98
        EXPECT_NEAR(objects[0]["values"]["X2"].get<double>(), -98, 1e-9);
        EXPECT_NEAR(objects[0]["values"]["Y2"].get<double>(), -98 * std::tan(M_PI / 6), 1e-9);
        EXPECT_NEAR(objects[3]["values"]["Y2"].get<double>(), -0.0005, 1e-9);  // the seam face's gap
        EXPECT_NEAR(objects[4]["values"]["Y1"].get<double>(), 0.0005, 1e-9);
        EXPECT_NEAR(objects[4]["values"]["X1"].get<double>(), 98, 1e-9);
        EXPECT_EQ(numberArg(featuresOf(built.content, "sheetBody").at(0), "SetBendRadius"), 5.0);
        const auto hinge = featuresOf(built.content, "constructionPoint").at(0);
        EXPECT_NEAR(numberArg(hinge, "SetX"), -100, 1e-9);
        EXPECT_NEAR(numberArg(hinge, "SetY"), -115.4700538, 1e-7);
    }
    // Round: the bore sketched, the seam at B + 180.
    TesmarBuilder r = elbow1();
    const Built built = buildComponent(host, evaluated<Model_Taps_Type1_HalfSector_2>, r);
    const auto sketch = featuresOf(built.content, "sketch").at(0);
    EXPECT_NEAR(gapAngle(sketch), 270, 1e-9);
    EXPECT_EQ(arcRadius(sketch), 48);
    EXPECT_NEAR(gapChord(sketch), 0.001, 1e-12);
}

TEST(ReducingElbowPieces, HalfSectorsAreCutOnTheirWallHinges) {
    struct Case {
        assembly_run::ComponentFn builder;
        double length;
        std::vector<Plane> planes;
        double x, z, angle1, angle0;
        double radius;  // sketched: the bore
    };
    const Case cases[] = {
        {evaluated<Model_Taps_Type4_HalfSector_1>, 76.3305, {{14, 76.3305}, {15, 7.5}}, -100, 76.3305, 7.5, 97.5, 98},
        {evaluated<Model_Taps_Type4_HalfSector_2>, 43.16525, {{15, 172.5}}, -50, 0, 172.5, 82.5, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Host host;
        TesmarBuilder r = elbow4();
        const Built built = buildComponent(host, c.builder, r);
        ASSERT_FALSE(built.path.empty());
        EXPECT_NEAR(numberArg(featuresOf(built.content, "sheetBody").at(0), "SetDepth", 1), c.length, 5e-5);
        const auto planes = planesOf(built.content);
        ASSERT_EQ(planes.size(), c.planes.size());
        for (std::size_t i = 0; i < planes.size(); ++i) EXPECT_NEAR(planes[i].value, c.planes[i].value, 5e-5);
        EXPECT_EQ(cutSides(built.content), std::vector<int>{0});
        const auto points = pointsOf(built.content);
        ASSERT_EQ(points.size(), 1u);
        EXPECT_EQ(points[0].x, c.x);
        EXPECT_NEAR(points[0].z, c.z, 5e-5);
        EXPECT_NEAR(points[0].angle1, c.angle1, 1e-12);
        EXPECT_NEAR(points[0].angle0, c.angle0, 1e-12);
        EXPECT_EQ(arcRadius(featuresOf(built.content, "sketch").at(0)), c.radius);
    }
}

// C 90, N 3, R 300, D 200, d 100: each sector's sections, length, joints and points as worked by
// hand; from the recorded hinges and planes alone, sector 1's large-end joint is the ellipse
// D / cos q of half-sector pos.1's cut, sector 3's small-end joint d / cos q, and each sector's
// small-end joint is its neighbour's large-end joint.
TEST(ReducingElbowPieces, ConicalSectorsAsWorkedByHandAndMeetingOnOneEllipse) {
    struct Expected {
        double W1, W2, Hc, c1, c2;
    };
    const Expected table[] = {{202.7110, 159.0643, 211.9581, 7.5, 15},
                              {168.0899, 128.2949, 193.2535, 15, 15},
                              {135.5746, 98.6445, 179.3405, 15, 7.5}};
    Host host;
    TesmarBuilder r = elbow4();
    std::vector<std::pair<double, double>> joints;  // each sector's large-end and small-end major axes
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const Expected& e = table[i - 1];
        auto doc = host.app.addDocument(vtapi::vtDocumentTypePart);
        Document document = asDocument(doc);
        ASSERT_FALSE(evaluated<Model_Taps_Type4_Sector>(document, &r, i).empty());
        const Json content = contentOf(doc);
        EXPECT_EQ(content["variables"]["TESMAR_SYSTEM_VARIABLE_TYPE"], i + 2.0);
        EXPECT_EQ(content["name"], fmt::format("S{}", i));
        const auto planes = planesOf(content);
        ASSERT_EQ(planes.size(), 3u);
        const double Hc = planes[0].value;
        EXPECT_NEAR(Hc, e.Hc, 5e-4);
        EXPECT_NEAR(planes[1].value, 180 - e.c1, 1e-9);
        EXPECT_NEAR(planes[2].value, e.c2, 1e-9);
        EXPECT_EQ(cutSides(content), (std::vector<int>{0, 0}));
        const auto hinges = featuresOf(content, "constructionPoint");
        const double W1 = -2 * numberArg(hinges[0], "SetX"), W2 = -2 * numberArg(hinges[2], "SetX");
        EXPECT_NEAR(W1, e.W1, 5e-4);
        EXPECT_NEAR(W2, e.W2, 5e-4);
        const auto points = pointsOf(content);
        ASSERT_EQ(points.size(), 2u);
        EXPECT_EQ(points[0].name, "Присоединительная точка 1: Сектор");
        EXPECT_NEAR(points[0].x, -W2 / 2, 1e-12);
        EXPECT_NEAR(points[0].z, Hc, 1e-12);
        EXPECT_NEAR(points[0].angle1, e.c2, 1e-9);
        EXPECT_NEAR(points[0].angle0, e.c2 + 90, 1e-9);
        EXPECT_NEAR(points[1].x, -W1 / 2, 1e-12);
        EXPECT_NEAR(points[1].angle1, 180 - e.c1, 1e-9);
        EXPECT_NEAR(points[1].angle0, 90 - e.c1, 1e-9);
        const double h = std::atan((W1 - W2) / (2 * Hc));
        const double c1 = (180 - planes[1].value) * M_PI / 180, c2 = planes[2].value * M_PI / 180;
        joints.push_back({W1 * std::cos(h) / std::cos(c1 - h), W2 * std::cos(h) / std::cos(c2 + h)});
    }
    const double q = 7.5 * M_PI / 180;
    EXPECT_NEAR(joints[0].first, 200 / std::cos(q), 1e-9);
    EXPECT_NEAR(joints[2].second, 100 / std::cos(q), 1e-9);
    EXPECT_NEAR(joints[0].second, joints[1].first, 1e-9);
    EXPECT_NEAR(joints[1].second, joints[2].first, 1e-9);
}

// ---- Assemblies

// A component's pose found from the mates alone, each joined to the pose of the one before: its
// turn about Y and its origin in X, Z. The second axes' mate must give the same turn as the first's.
struct Pose {
    double turn = 0, x = 0, z = 0;
};

std::vector<Pose> solveChain(const Json& assembly) {
    const auto& components = assembly["components"];
    std::vector<Pose> poses(components.size());
    const auto& o = components[0]["placement"]["origin"];
    poses[0] = {turnOf(components[0]), o[0].get<double>(), o[2].get<double>()};
    // "component:i/#n/axis:7x" -> the point's record and i.
    auto pointOf = [&](const std::string& ref, std::size_t& i) {
        const auto slash = ref.find('/');
        i = std::stoul(ref.substr(10, slash - 10));
        const std::string own = ref.substr(0, ref.rfind('/'));
        for (const PointRecord& p : pointsOf(components[i]))
            if (p.name == objectRef(components[i], own)["name"]) return p;
        throw std::runtime_error("no point " + ref);
    };
    auto rot = [](double deg, double x, double z) {
        const double t = deg * M_PI / 180;
        return std::pair{x * std::cos(t) + z * std::sin(t), -x * std::sin(t) + z * std::cos(t)};
    };
    const auto& mates = assembly["mates"];
    for (std::size_t m = 0; m + 1 < mates.size(); m += 2) {
        std::size_t i = 0, j = 0, i2 = 0, j2 = 0;
        const PointRecord E = pointOf(mates[m]["first"], i), Q = pointOf(mates[m]["second"], j);
        pointOf(mates[m + 1]["first"], i2);
        pointOf(mates[m + 1]["second"], j2);
        EXPECT_EQ(i, i2);
        EXPECT_EQ(j, j2);
        const double turn = poses[i].turn + E.angle1 + 180 - Q.angle1;  // first axes opposite
        const double turn72 = poses[i].turn + E.angle0 - Q.angle0;       // second axes alike
        EXPECT_NEAR(std::remainder(turn - turn72, 360.0), 0, 1e-9);
        const auto [ex, ez] = rot(poses[i].turn, E.x, E.z);
        const auto [qx, qz] = rot(turn, Q.x, Q.z);
        poses[j] = {turn, poses[i].x + ex - qx, poses[i].z + ez - qz};
    }
    return poses;
}

TEST(ElbowAssemblies, PlacedRoundTheBendFixedFirstAndMatedInAChain) {
    struct Place {
        double turn, x, z;
    };
    struct Case {
        int command;
        TesmarBuilder record;
        double bend;
        std::vector<Place> placements;
        std::size_t keys;
    };
    TesmarBuilder worked1 = elbow1(2);
    worked1.Params_Taps_Type1.R = 100;
    worked1.Params_Taps_Type1.L2 = 50;
    TesmarBuilder one1 = elbow1(1);
    one1.Params_Taps_Type1.R = 100;
    TesmarBuilder one4 = elbow4(1, 300);
    one4.Params_Taps_Type4.C = 60;
    const double r3 = 100.0 / 300.0;  // 274's worked placements are for R 100; these sectors run at 300
    Case cases[] = {
        {271, worked1, 90, {{0, -100, -50}, {30, -96.593, 25.882}, {60, -70.711, 70.711}, {90, -25.882, 96.593}}, 19},
        {271, one1, 90, {{0, -100, -40}, {45, -100 * std::cos(M_PI / 8), 100 * std::sin(M_PI / 8)}, {90, 0, 100}}, 19},
        {272, elbow2(), 90, {{0, -300, -80}, {30, 0, 0}, {60, 0, 0}, {90, 0, 0}}, 19},
        {273, elbow3(), 90, {{0, -300, -50}, {30, 0, 0}, {60, 0, 0}, {90, 0, 0}}, 20},
        // Half-sector pos.2 is placed turned by C + step / 2; the mates turn it by C.
        {274, elbow4(3, 300), 90,
         {{0, -310, -70}, {15, -99.144 / r3, 13.053 / r3}, {45, -79.335 / r3, 60.876 / r3}, {75, -38.268 / r3, 92.388 / r3},
          {105, 13.053 / r3, 99.144 / r3}},
         26},
        {274, one4, 60, {{0, -310, -70}, {30, -289.778, 77.646}, {90, 0, 300}}, 26},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.command);
        SCOPED_TRACE(c.placements.size());
        Host host;
        const ModelRun run = runModel(host, c.record, c.command);
        const Json& a = run.assembly;
        EXPECT_TRUE(host.app.messages().empty());
        const std::size_t n = c.placements.size();
        // 271-273 build their one sector file once; 274 one file per sector.
        EXPECT_EQ(run.partDocuments, c.command == 274 ? static_cast<int>(n) : 3);
        const auto& components = a["components"];
        ASSERT_EQ(components.size(), n);
        Strings objects;
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_NEAR(turnOf(components[i]), c.placements[i].turn, 1e-9) << i;
            if (c.placements[i].x != 0 || i == 0) {
                EXPECT_NEAR(components[i]["placement"]["origin"][0].get<double>(), c.placements[i].x, 2e-3) << i;
                EXPECT_NEAR(components[i]["placement"]["origin"][2].get<double>(), c.placements[i].z, 2e-3) << i;
            }
            EXPECT_EQ(components[i].value("fixed", false), i == 0) << i;
            objects.push_back("component:" + std::to_string(i));
        }
        // Every sector of 271-273 is the one file; 274's are files of their own.
        if (c.command != 274) EXPECT_EQ(components[1]["file"], components[n - 2]["file"]);
        else EXPECT_NE(components[1]["file"], components[2]["file"]);
        const auto& mates = a["mates"];
        ASSERT_EQ(mates.size(), 2 * (n - 1));
        for (std::size_t m = 0; m < mates.size(); ++m) {
            EXPECT_EQ(mates[m]["orientation"], m % 2 == 0 ? -1 : 1);
            EXPECT_EQ(mates[m]["first"].get<std::string>().substr(0, 12), "component:" + std::to_string(m / 2) + "/");
        }
        const std::vector<Pose> poses = solveChain(a);
        EXPECT_NEAR(std::remainder(poses.back().turn - c.bend, 360.0), 0, 1e-9);
        const auto& macro = a["macroElements"].at(0);
        EXPECT_EQ(macro["name"], "Отвод");
        EXPECT_EQ(macro["binding"]["commandId"], c.command);
        EXPECT_EQ(macro["objects"], objects);
        EXPECT_EQ(keysOf(a).size(), c.keys);
        EXPECT_EQ(a["marking"], "ТСМ." + std::to_string(c.command));
        EXPECT_TRUE(propertyValue(a, 9).is_null());
    }
}

TEST(ElbowAssemblies, ThePolygonalElbowStoresBothRadii) {
    for (int method : {0, 1}) {
        Host host;
        TesmarBuilder r = elbow3(method);
        const Json a = runModel(host, r, 273).assembly;
        EXPECT_NEAR(param(a, "Rm").get<double>(), 100, 1e-9);
        EXPECT_NEAR(param(a, "Rb").get<double>(), 100 / std::cos(M_PI / 6), 1e-9);
        EXPECT_EQ(param(a, "idxSposobBuild"), method);
    }
}

TEST(ElbowModelOutput, ACancelledPartLeavesTheEarlierFilesAndNoAssembly) {
    struct Case {
        int command;
        TesmarBuilder record;
        int cancelled;
    };
    Case cases[] = {{271, elbow1(), 3}, {272, elbow2(), 1}, {273, elbow3(), 2}, {274, elbow4(3), 4}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.command);
        Host host;
        host.app.session().cancelSaveDialog = c.cancelled;
        const ModelRun run = runModel(host, c.record, c.command);
        EXPECT_EQ(run.partDocuments, c.cancelled);
        EXPECT_TRUE(run.assembly["components"].empty());
        EXPECT_EQ(static_cast<int>(host.app.filesWritten().size()), c.cancelled - 1);
        ASSERT_EQ(host.app.messages().size(), 1u);
        EXPECT_EQ(host.app.messages()[0].text, L"Деталь не сохранена. Сборка не построена.");
    }
}

TEST(ElbowModelOutput, ValuesAnElbowCannotTakeAreRefusedBeforeAnyPart) {
    struct Case {
        int command;
        TesmarBuilder record;
    };
    Case cases[] = {{271, elbow1(0)}, {274, elbow4(0)}, {274, elbow4(3)}, {274, elbow4(3)},
                    {271, elbow1()},  {272, elbow2(100)}, {273, elbow3(2)}};
    cases[2].record.Params_Taps_Type4.d = 200;  // a cone that does not narrow
    cases[3].record.Params_Taps_Type4.Sector.Names.pop_back();  // a sector without its texts
    cases[4].record.Params_Taps_Type1.D = 4.0008;               // a bore narrower than the seam's chord
    // 272: an opening wider than its side; 273: a method outside the list.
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
    // A sector number outside 1..N, asked for directly, builds and saves nothing.
    Host host;
    TesmarBuilder r = elbow4(2);
    for (int i : {0, 3}) {
        auto doc = host.app.addDocument(vtapi::vtDocumentTypePart);
        Document document = asDocument(doc);
        EXPECT_EQ(evaluated<Model_Taps_Type4_Sector>(document, &r, i), L"");
    }
    EXPECT_EQ(host.app.saveDialogsShown(), 0);
}

// Four sectors where three files were recorded (the count was raised): the three are saved over
// without a dialog, the fourth and a half-sector that had no file through the dialog.
TEST(ElbowModelOutput, EditModeSavesOverRecordedFilesAndAsksBeyondThem) {
    Host host;
    TesmarBuilder r = elbow4(4);
    r.IsEditMode = true;
    auto& k = r.Params_Taps_Type4;
    k.Half_Sector_1.FileName = (host.folder / "p1.zpd").wstring();
    for (int i = 1; i <= 3; ++i) k.Sector.FileNames.push_back((host.folder / fmt::format("s{}.zpd", i)).wstring());
    const ModelRun run = runModel(host, r, 274);
    ASSERT_EQ(run.assembly["components"].size(), 6u);
    for (const char* f : {"p1.zpd", "s1.zpd", "s2.zpd", "s3.zpd"}) EXPECT_TRUE(std::filesystem::exists(host.folder / f)) << f;
    ASSERT_EQ(host.app.saveDialogsShown(), 3);  // half-sector pos.2, sector 4, the assembly
    EXPECT_EQ(host.app.saveDialogs()[0].proposedName, L"P2 _ TSM.P2.zpd");
    EXPECT_EQ(host.app.saveDialogs()[1].proposedName, L"S4 _ TSM.S4.zpd");
    EXPECT_EQ(run.assembly["components"][4]["name"], "S4");
}

// A component file edited by hand: sector 2's point 1 renamed. The chain stops there with a message
// naming the point; the joints made before stay, nothing is grouped or saved.
TEST(ElbowModelOutput, AComponentFileWithoutItsPointStopsTheAssembly) {
    Host host;
    TesmarBuilder r = elbow4(3);
    std::vector<std::wstring> paths{buildComponent(host, evaluated<Model_Taps_Type4_HalfSector_1>, r).path,
                                    buildComponent(host, evaluated<Model_Taps_Type4_HalfSector_2>, r).path};
    for (int i = 1; i <= 3; ++i) {
        auto doc = host.app.addDocument(vtapi::vtDocumentTypePart);
        Document document = asDocument(doc);
        paths.push_back(evaluated<Model_Taps_Type4_Sector>(document, &r, i));
    }
    {
        const std::filesystem::path file(paths[3]);
        std::ifstream in(file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string name = "Присоединительная точка 1: Сектор";
        for (auto at = text.find(name); at != std::string::npos; at = text.find(name))
            text.replace(at, name.size(), "Точка");
        std::ofstream(file) << text;
    }
    auto doc = host.app.addDocument(vtapi::vtDocumentTypeAssembly);
    Document document = asDocument(doc);
    evaluated<Model_Taps_Type4>(document, &r, paths[0], paths[1], Paths{paths[2], paths[3], paths[4]});
    const Json a = contentOf(doc);
    EXPECT_EQ(a["components"].size(), 3u);
    EXPECT_EQ(a["mates"].size(), 4u);
    EXPECT_TRUE(a["macroElements"].empty());
    EXPECT_EQ(host.app.saveDialogsShown(), 5);  // the parts' only
    ASSERT_EQ(host.app.messages().size(), 1u);
    EXPECT_NE(host.app.messages()[0].text.find(L"Присоединительная точка 1: Сектор"), std::wstring::npos);

    // Fewer sector files than sectors: nothing is read past the list, nothing more is joined.
    evaluated<Model_Taps_Type4>(document, &r, paths[0], paths[1], Paths{paths[2]});
    EXPECT_EQ(contentOf(doc)["mates"].size(), 4u);
    EXPECT_EQ(host.app.messages().size(), 1u);
}

}  // namespace
