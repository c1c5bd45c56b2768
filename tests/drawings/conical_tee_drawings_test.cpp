// The drawings of tee 4's conical pipes and tee 5's conical trunk. The developments are checked
// against what is worked out here from the cone itself: the junctions on the large end's arc, the
// two lips of one length, the second seam case the mirror of the first, one sheet area wherever
// the seam lies and, for a thin sheet, the area of the cut cone in space. The coordinate table
// is checked where its points are shared out over three pieces with one of them short.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "command/Commands.h"
#include "command/ComponentPlans.h"
#include "core/NumericHelpers.h"
#include "drawing/drawing_text.h"
#include "drawings/support/drawing_run.h"
#include "drawings/tees/ConicalJointDevelopment.h"
#include "drawings/tees/Drawing_Tees.h"
#include "geometry/TeeConeJoint.h"

using namespace drawing_run;
using hostsim::ItemKind;
using vtapi::Point2D;

namespace {

using std::numbers::pi;


void leftPipe(vtapi::SmartPtr<vtapi::IVortanDocument>& d, TesmarBuilder* r) {
    testhost::withNumber<Drawing_Tee_Type4_Pipe, 1>(d, r);
}

void subPart(stParams_SubPart& p, const TesmarBuilder& r, const wchar_t* marking, const wchar_t* name, double B) {
    p.B = B, p.CountPoints = 24, p.Marking = marking, p.Obozn = marking, p.Name = name, p.Sheet = r.Sheet;
    p.idxDimMethod = 0, p.CountDims = 12;
}

// The tee-4 panel's defaults: d 200 on D 400, L1 500 at A 25°, 1 mm sheet at K 0.5, 24 steps.
TesmarBuilder tee4Record(double B = 0) {
    TesmarBuilder r = baseRecord();
    stParams_Tee_Type4& t = r.Params_Tee_Type4;
    t.idxSposobBuild = 0, t.A = 25, t.L1 = 500, t.d = 200, t.D = 400, t.s = 1;
    subPart(t.Left_Pipe, r, L"LEFT.01", L"Left", B);
    subPart(t.Right_Pipe, r, L"RIGHT.02", L"Right", B);
    return r;
}

// The worked trunk: D 500, dtr 300, dp 250, Ltr 600, L 400 and H 300, 4 mm sheet at K 0.4.
TesmarBuilder trunkRecord(double B) {
    TesmarBuilder r = baseRecord();
    r.K = 0.4;
    stParams_Tee_Type5& t = r.Params_Tee_Type5;
    t.idxSposobBuild = 1, t.L = 400, t.H = 300, t.D = 500, t.dtr = 300, t.dp = 250, t.Ltr = 600, t.s = 4;
    subPart(t.Trunk, r, L"TRUNK.01", L"Trunk", B);
    // The tee is evaluated whole: the branch is developed too.
    subPart(t.Branch, r, L"BRANCH.02", L"Branch", 0);
    return r;
}

constexpr double kBeta = 96.36677;  // where the sample's joint plane meets the inlet's rim

// What the development view holds, read back.
struct Pattern {
    Point2D centre;  // the small end's arc
    double rho = 0;
    std::vector<std::vector<Point2D>> pieces;
    std::vector<const hostsim::DrawingItem*> sizes, axes, points, labels, tables;
    Point2D S() const { return pieces.front().front(); }
    Point2D E() const { return pieces.back().back(); }
};

Pattern patternOf(const vtapi::SmartPtr<hostsim::SimDocument>& doc) {
    const hostsim::SimView& dev = viewNamed(drawingOf(doc), L"Развертка");
    Pattern p;
    const auto arcs = itemsOf(dev, ItemKind::Arc);
    if (!arcs.empty()) p.centre = {arcs[0]->value("Xc"), arcs[0]->value("Yc")}, p.rho = arcs[0]->value("Radius");
    for (const auto* curve : itemsOf(dev, ItemKind::PointCurve)) {
        std::vector<Point2D> points;
        for (size_t i = 0; i + 1 < curve->points.size(); i += 2) points.push_back({curve->points[i], curve->points[i + 1]});
        p.pieces.push_back(points);
    }
    p.sizes = itemsOf(dev, ItemKind::LineDimension);
    p.axes = itemsOf(dev, ItemKind::AxisLine);
    p.points = itemsOf(dev, ItemKind::Point);
    p.labels = itemsOf(dev, ItemKind::Label);
    p.tables = itemsOf(dev, ItemKind::Table);
    return p;
}

// Half the cone's apex angle from its sizes, the sheet's thickness taken off the length as the
// shop's rule has it: (D - d) / 2 = tan a * (L - s sin a).
double halfApex(double d, double D, double L, double s) {
    double lo = 1e-9, hi = 89.999;
    for (int i = 0; i < 200; ++i) {
        const double a = (lo + hi) / 2;
        ((D - d) / 2 > tanDeg(a) * (L - s * sinDeg(a)) ? lo : hi) = a;
    }
    return (lo + hi) / 2;
}

// The developed apex and large-end radius of a cone of outer diameter D there.
struct Sector {
    Point2D Z;
    double R, theta;
};
Sector sectorOf(double D, double a, double s, double K) {
    const double R = (D / 2 - (1 - K) * s * cosDeg(a)) / sinDeg(a);
    const double theta = 360 * sinDeg(a);
    return {{theta < 180 ? R * sinDeg(theta / 2) : R, R}, R, theta};
}

// Tee 4's pipe in space: the cone's surface between the small end and the two half-planes, its
// apex above the large end's centre O, each generatrix at the azimuth phi cut where it meets the
// plane of its half (cut 1 through O at A to the cross-section on the side cos phi < 0, cut 2 at
// 90 - A on the other).
double tee4LateralArea(double d, double D, double L1, double A, double a) {
    const double H0 = D / 2 / tanDeg(a);
    const double ls = (H0 - L1) / cosDeg(a);
    const int n = 200000;
    double area = 0;
    for (int i = 0; i < n; ++i) {
        const double phi = (i + 0.5) * 360.0 / n, c = cosDeg(phi);
        const double z = c < 0 ? -(D / 2) * c * tanDeg(A) / (1 - tanDeg(a) * tanDeg(A) * c)
                               : (D / 2) * c / tanDeg(A) / (1 + tanDeg(a) / tanDeg(A) * c);
        const double lc = (H0 - z) / cosDeg(a);
        area += sinDeg(a) / 2 * (lc * lc - ls * ls) * (2 * pi / n);
    }
    (void)d;
    return area;
}

// ---- The seam cases

TEST(Tee4PipeDrawing, SeamCasePiecesSizesAndAxis) {
    // N 24 (a 15° step). Sizes: the end chords, the small end's chord, the end edge's width where
    // the pattern is not symmetric about the axis, and two heights from the junction.
    const struct {
        double B;
        std::vector<size_t> points;  // per piece
        size_t sizes, axes;
    } cases[] = {
        {90, {13, 13}, 5, 0},       {270, {13, 13}, 5, 0},      {0, {7, 13, 7}, 4, 1},
        {30, {5, 13, 9}, 5, 0},     {300, {11, 13, 4}, 5, 0},   {89, {4, 13, 13}, 5, 0},
        {100, {12, 13, 4}, 5, 0},   {135, {10, 13, 4}, 5, 0},   {180, {7, 13, 7}, 4, 1},
        {90 + 1e-13, {13, 13}, 5, 0}, {90.001, {13, 13, 4}, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.B);
        Host host;
        TesmarBuilder r = tee4Record(c.B);
        const Pattern p = patternOf(host.draw(leftPipe, r));
        std::vector<size_t> points;
        for (const auto& piece : p.pieces) points.push_back(piece.size());
        EXPECT_EQ(points, c.points);
        EXPECT_EQ(p.sizes.size(), c.sizes);
        EXPECT_EQ(p.axes.size(), c.axes);
        for (const auto* size : p.sizes) EXPECT_EQ(text(*size, "suffix"), L"*");
    }
}

// The junctions and both seam ends lie on the large end's developed arc; the lips are one
// generatrix, so of one length; the seam on the junction at 270° draws the mirror image of the
// seam at 90°; the sheet's area is the same wherever the seam lies.
TEST(Tee4PipeDrawing, JunctionsOnTheLargeEndLipsEqualMirrorCasesAndOneArea) {
    for (const auto& sizes : {std::array<double, 4>{200, 400, 500, 25}, std::array<double, 4>{100, 700, 200, 40}}) {
        const double d = sizes[0], D = sizes[1], L1 = sizes[2], A = sizes[3];
        SCOPED_TRACE(D);
        const double a = halfApex(d, D, L1, 1);
        const Sector sec = sectorOf(D, a, 1, 0.5);
        double area90 = 0;
        std::vector<Point2D> first;
        for (double B : {90.0, 270.0, 0.0, 45.0, 300.0, 100.0, 180.0, 250.0}) {
            SCOPED_TRACE(B);
            Host host;
            TesmarBuilder r = tee4Record(B);
            r.Params_Tee_Type4.d = d, r.Params_Tee_Type4.D = D, r.Params_Tee_Type4.L1 = L1, r.Params_Tee_Type4.A = A;
            auto doc = host.draw(leftPipe, r);
            const Pattern p = patternOf(doc);
            ASSERT_GE(p.pieces.size(), 2u);
            // With the seam on a junction, S and E are that junction.
            std::vector<Point2D> onArc;
            if (p.pieces.size() == 2) onArc = {p.S(), p.E()};
            for (size_t i = 0; i + 1 < p.pieces.size(); ++i) onArc.push_back(p.pieces[i].back());
            for (const Point2D& q : onArc) EXPECT_NEAR(dist(q, sec.Z), sec.R, 1e-6 * sec.R);
            const Point2D A1 = geometry::polar(sec.Z, p.rho, 270 - sec.theta / 2);
            const Point2D A2 = geometry::polar(sec.Z, p.rho, 270 + sec.theta / 2);
            EXPECT_NEAR(dist(p.S(), A2), dist(p.E(), A1), 1e-9 * sec.R);
            const double area = developmentArea(host.app, doc);
            if (B == 90) {
                area90 = area;
                for (const auto& piece : p.pieces) first.insert(first.end(), piece.begin(), piece.end());
            } else {
                EXPECT_NEAR(area, area90, 2e-4 * area90);
            }
            if (B == 270) {
                // Point i of this edge is the mirror of point n - i of the first case's.
                std::vector<Point2D> mirrored;
                for (const auto& piece : p.pieces) mirrored.insert(mirrored.end(), piece.begin(), piece.end());
                ASSERT_EQ(mirrored.size(), first.size());
                for (size_t i = 0; i < first.size(); ++i) {
                    const Point2D m = mirrored[mirrored.size() - 1 - i];
                    EXPECT_NEAR(m.x, 2 * sec.Z.x - first[i].x, 1e-9 * sec.R);
                    EXPECT_NEAR(m.y, first[i].y, 1e-9 * sec.R);
                }
            }
        }
    }
}

TEST(Tee4PipeDrawing, AThinSheetUnrollsTheCutConesSurface) {
    const double d = 200, D = 400, L1 = 500, A = 25, s = 1e-3;
    const double a = halfApex(d, D, L1, s);
    const double expected = tee4LateralArea(d, D, L1, A, a);
    for (double B : {90.0, 0.0, 180.0}) {
        SCOPED_TRACE(B);
        Host host;
        TesmarBuilder r = tee4Record(B);
        r.Params_Tee_Type4.s = s;
        r.Params_Tee_Type4.Left_Pipe.CountPoints = 720;
        EXPECT_NEAR(developmentArea(host.app, host.draw(leftPipe, r)), expected, 1e-4 * expected);
    }
}

// ---- Sizes by the sector angle

TEST(Tee4PipeDrawing, SizesByTheSectorAngle) {
    // d 200 on D 400 over 500 gives a sector under a half turn (about 71°); d 100 on D 700 over 200
    // one past it (a about 56°); d 100 on D 300 over 100·√3 with no sheet one of exactly 180°.
    enum Chord { Under, OverE, OverA1 };  // the end chord E-S: 20 mm under, 30 mm over E or over A1
    struct Expect {
        double B;
        int cone;
        size_t sizes;
        Chord chord;
    };
    const Expect cases[] = {
        {90, 0, 5, Under},   {90, 1, 5, OverE},  {300, 1, 6, OverE},  {180, 1, 5, OverE}, {0, 1, 5, OverE},
        {90, 2, 4, Under},   {270, 2, 4, Under}, {0, 2, 4, OverA1},   {30, 2, 5, OverA1}, {180, 2, 3, OverA1},
        {200, 2, 5, OverA1},
    };
    for (const Expect& c : cases) {
        SCOPED_TRACE(testing::Message() << c.B << " cone " << c.cone);
        Host host;
        TesmarBuilder r = tee4Record(c.B);
        stParams_Tee_Type4& t = r.Params_Tee_Type4;
        if (c.cone == 1) t.d = 100, t.D = 700, t.L1 = 200;
        if (c.cone == 2) t.d = 100, t.D = 300, t.L1 = 100 * std::sqrt(3.0), t.s = 0;
        auto doc = host.draw(leftPipe, r);
        const Pattern p = patternOf(doc);
        const double m = viewNamed(drawingOf(doc), L"Развертка").scale;
        EXPECT_EQ(p.sizes.size(), c.sizes);
        bool found = false;
        for (const auto* size : p.sizes)
            if (std::abs(size->value("X1") - p.E().x) < 1e-9 && std::abs(size->value("X2") - p.S().x) < 1e-9 &&
                size->value("Orientation") == 1) {
                found = true;
                // At a half turn A1 lies level with the apex.
                const double y = c.chord == Under ? -20 / m : c.chord == OverE ? p.E().y + 30 / m : p.centre.y + 30 / m;
                EXPECT_NEAR(size->value("Y3"), y, 1e-6);
            }
        EXPECT_TRUE(found);
        // The leader's shelf drops below its tip only with the seam just past 270° beyond a half turn.
        const auto leaders = itemsOf(viewNamed(drawingOf(doc), L"Развертка"), ItemKind::Leader);
        ASSERT_FALSE(leaders.empty());
        const auto& thickness = *leaders.front();
        ASSERT_EQ(thickness.branches.size(), 1u);
        const bool below = thickness.value("Y") < thickness.branches[0].y;
        EXPECT_EQ(below, c.B == 300 || (c.cone == 2 && c.B == 270));
    }
}

// The thickness leader's tip: 5 mm along the small end's arc in from the first lip, then out along
// that lip's direction to the first piece (half way there under a half turn). A first piece too
// short for that line to meet, as with the seam a hair past the junction, once left nothing to
// point at; the tip then lies out from the apex by half the first lip.
TEST(Tee4PipeDrawing, TheThicknessLeaderFindsItsTipOrFallsBack) {
    for (double B : {0.0, 90.0, 270.0, 89.99, 90.01}) {
        SCOPED_TRACE(B);
        Host host;
        TesmarBuilder r = tee4Record(B);
        auto doc = host.draw(leftPipe, r);
        const Pattern p = patternOf(doc);
        const hostsim::SimView& dev = viewNamed(drawingOf(doc), L"Развертка");
        const double m = dev.scale;
        const double theta = 360 * sinDeg(halfApex(200, 400, 500, 1));
        const double lip = 270 + theta / 2;
        const Point2D A2 = geometry::polar(p.centre, p.rho, lip);
        const Point2D P = geometry::polar(p.centre, p.rho, lip - radToDeg(5 / m / p.rho));
        const auto leaders = itemsOf(dev, ItemKind::Leader);
        ASSERT_FALSE(leaders.empty());
        ASSERT_EQ(leaders.front()->branches.size(), 1u);
        const Point2D tip{leaders.front()->branches[0].x, leaders.front()->branches[0].y};
        if (B == 89.99) {
            const Point2D T = geometry::polar(P, dist(A2, p.S()) / 2, radToDeg(std::atan2(P.y - p.centre.y, P.x - p.centre.x)));
            EXPECT_NEAR(dist(tip, T), 0, 1e-6);
            continue;
        }
        // On the line through P along the lip, between P and the edge.
        const double along = (tip.x - P.x) * cosDeg(lip) + (tip.y - P.y) * sinDeg(lip);
        const double across = -(tip.x - P.x) * sinDeg(lip) + (tip.y - P.y) * cosDeg(lip);
        EXPECT_NEAR(across, 0, 1e-6);
        EXPECT_GT(along, 0);
    }
}

// ---- The coordinate table

TEST(ConicalDevelopmentTable, StepsPerPiece) {
    const struct {
        int countDims;
        std::vector<double> lengths;
        std::vector<int> steps;
    } cases[] = {
        {12, {1, 1}, {6, 6}},                // two pieces: half on the first
        {9, {1, 1}, {4, 5}},
        {12, {1, 5, 1}, {3, 6, 3}},          // the outer pieces alike
        {12, {1, 5, 4}, {2, 6, 4}},          // the first keeps two
        {12, {93, 50, 7}, {5, 6, 1}},        // the last keeps one: the table stays whole
        {12, {100, 50, 0}, {5, 6, 1}},
        {9, {99, 50, 1}, {4, 4, 1}},
        {4, {9, 1, 1}, {1, 2, 1}},           // too few columns for two on the first
        {2, {1, 1, 1}, {0, 1, 1}},
        {1, {1, 1, 1}, {0, 0, 1}},
        {0, {1, 1, 1}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.countDims);
        const std::vector<int> steps = drawing::tableSteps(c.countDims, c.lengths);
        EXPECT_EQ(steps, c.steps);
        if (steps.empty()) continue;
        int points = -1;
        for (int n : steps) points += n;
        EXPECT_EQ(points, c.countDims - 1);
    }
}

// Seams where the last piece is short (tee 4 at 100°, the trunk at 270° and 100°) once left the
// table one point short and the drawing unsaved; every table now has CountDims - 1 numbered
// points, and the junctions carry their numbers counted from E.
TEST(ConicalDevelopmentTable, EveryPointNumberedFromETheJunctionsAmongThem) {
    struct Case {
        bool trunk;
        double B;
        int firstJunction, secondJunction;  // numbers of the junction after the first piece and after the second
    };
    for (const Case& c : {Case{false, 100, 7, 1}, Case{false, 90, 6, 0}, Case{false, 0, 9, 3}, Case{false, 180, 9, 3},
                          Case{true, 270, 7, 1}, Case{true, 100, 7, 1}, Case{true, kBeta, 6, 0},
                          Case{true, 90, 10, 4}}) {
        SCOPED_TRACE(testing::Message() << (c.trunk ? "trunk " : "pipe ") << c.B);
        Host host;
        TesmarBuilder r = c.trunk ? trunkRecord(c.B) : tee4Record(c.B);
        if (c.trunk && c.B == kBeta) {
            r.Params_Tee_Type5.Trunk.B = geometry::developTee5Trunk(r.Params_Tee_Type5, r.K)->beta;
        }
        auto doc = c.trunk ? host.draw(Drawing_Tee_Type5_Trunk, r) : host.draw(leftPipe, r);
        EXPECT_FALSE(doc->GetPathName().empty());
        EXPECT_FALSE(cell(drawingOf(doc), 5).empty());
        const Pattern p = patternOf(doc);
        ASSERT_EQ(p.tables.size(), 1u);
        const auto& table = *p.tables[0];
        for (int j = 1; j < 12; ++j) {
            ASSERT_TRUE(table.cells.count({0, j})) << j;
            EXPECT_EQ(hostsim::plainText(table.cells.at({0, j})), std::to_wstring(j));
            EXPECT_FALSE(hostsim::plainText(table.cells.at({1, j})).empty());
        }
        ASSERT_EQ(p.points.size(), 12u);  // 11 numbered points and the origin at E
        const Point2D origin{p.points.back()->value("X"), p.points.back()->value("Y")};
        EXPECT_NEAR(dist(origin, p.E()), 0, 1e-9);
        auto numbered = [&](int j) { return Point2D{p.points[j - 1]->value("X"), p.points[j - 1]->value("Y")}; };
        EXPECT_NEAR(dist(numbered(c.firstJunction), p.pieces[0].back()), 0, 1e-3);
        if (c.secondJunction > 0) {
            EXPECT_NEAR(dist(numbered(c.secondJunction), p.pieces[1].back()), 0, 1e-3);
        }
    }
}

// ---- Which pipe, and what is refused

TEST(Tee4PipeDrawing, TheRowHandsOverThePipeItselfWhateverItsName) {
    const CommandRow* row = findCommand(commandTable(), 254);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->drawingPart);
    const struct {
        int number;
        const wchar_t* marking;
    } cases[] = {{1, L"LEFT.01"}, {2, L"RIGHT.02"}, {3, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        Host host;
        TesmarBuilder r = tee4Record(90);
        r.Params_Tee_Type4.Right_Pipe.B = 270;
        auto doc = host.app.addDocument(vtapi::vtDocumentTypeDrawing);
        vtapi::SmartPtr<vtapi::IVortanDocument> document(static_cast<vtapi::IVortanDocument*>(doc.get()));
        // Both names alike, as a dictionary may render them.
        FlatPart part;
        part.number = c.number;
        part.name = L"Патрубок";
        const Fitting fitting = row->evaluate ? row->evaluate(r).fitting : Fitting();
        row->drawingPart(document, r, fitting, part);
        if (!c.marking) {
            EXPECT_TRUE(drawingOf(doc).views.empty());
            EXPECT_TRUE(doc->GetPathName().empty());
            continue;
        }
        EXPECT_EQ(cell(drawingOf(doc), 2), c.marking);
        // The right pipe's seam at 270° faces the viewer: its seam runs up the main view's axis.
        const auto segments = itemsOf(viewNamed(drawingOf(doc), L"Главный вид"), ItemKind::Segment);
        EXPECT_EQ(segments.size(), c.number == 2 ? 6u : 5u);
    }
}

TEST(ConicalTeeDrawings, ValuesWithoutAConeAreRefusedWithOneMessage) {
    auto noCone = [](TesmarBuilder& r) { r.Params_Tee_Type4.d = 500; };         // no apex angle
    auto noSteps = [](TesmarBuilder& r) { r.Params_Tee_Type4.Left_Pipe.CountPoints = 0; };
    auto noBranch = [](TesmarBuilder& r) { r.Params_Tee_Type5.dp = 2000; };    // the branch widens
    auto noTrunk = [](TesmarBuilder& r) { r.Params_Tee_Type5.dtr = 700; };
    const struct {
        bool trunk;
        void (*spoil)(TesmarBuilder&);
    } cases[] = {{false, noCone}, {false, noSteps}, {true, noBranch}, {true, noTrunk}};
    for (const auto& c : cases) {
        Host host;
        TesmarBuilder r = c.trunk ? trunkRecord(180) : tee4Record(0);
        c.spoil(r);
        auto doc = c.trunk ? host.draw(Drawing_Tee_Type5_Trunk, r) : host.draw(leftPipe, r);
        EXPECT_TRUE(drawingOf(doc).views.empty());
        ASSERT_EQ(host.app.messages().size(), 1u);
        EXPECT_EQ(host.app.messages()[0].text, L"Размеры заданы неверно. Построение невозможно.");
    }
}

// ---- The trunk

TEST(Tee5TrunkDrawing, WorkedSampleAtTheSeamOnTheJunction) {
    Host host;
    TesmarBuilder r = trunkRecord(kBeta);
    // The panel's β to the digits it shows is within 1e-12 of the joint's only when taken from it.
    r.Params_Tee_Type5.Trunk.B = geometry::developTee5Trunk(r.Params_Tee_Type5, r.K)->beta;
    auto doc = host.draw(Drawing_Tee_Type5_Trunk, r);
    const Pattern p = patternOf(doc);
    ASSERT_EQ(p.pieces.size(), 2u);
    EXPECT_EQ(p.pieces[0].size(), 12u);  // the cut's edge, 11 steps
    EXPECT_EQ(p.pieces[1].size(), 14u);  // the rim, 13
    const Point2D Z{743.761, 1504.683};
    EXPECT_NEAR(p.centre.x, Z.x, 1e-3);
    EXPECT_NEAR(p.centre.y, Z.y, 1e-3);
    EXPECT_NEAR(p.S().x, 1487.522, 1e-3);
    EXPECT_NEAR(p.S().y, 196.673, 1e-3);
    EXPECT_NEAR(p.pieces[0].back().x, 798.783, 1e-3);  // J2
    EXPECT_NEAR(p.pieces[0].back().y, 1.006, 1e-3);
    EXPECT_NEAR(p.E().x, 0, 1e-3);
    EXPECT_NEAR(p.E().y, 196.673, 1e-3);
    // The rim between J2 and J1 (= E) subtends 2β·sin α at the apex.
    const double a = 9.47253;
    auto direction = [&](Point2D q) { return radToDeg(std::atan2(q.y - p.centre.y, q.x - p.centre.x)); };
    EXPECT_NEAR(direction(p.pieces[0].back()) - direction(p.E()), 2 * kBeta * sinDeg(a), 1e-3);
    EXPECT_NEAR(2 * kBeta * sinDeg(a), 31.719, 1e-3);
    // Four sizes below a half turn: the end chords, the small end's, and the end edge's height.
    EXPECT_EQ(p.sizes.size(), 4u);
}

TEST(Tee5TrunkDrawing, SeamCasesOneCaseEachJunctionsOnTheRimOneArea) {
    const double a = 9.47253;
    const Sector sec = sectorOf(500, a, 4, 0.4);
    const double beta = geometry::developTee5Trunk(trunkRecord(0).Params_Tee_Type5, 0.4)->beta;
    const struct {
        double B;
        std::vector<size_t> points;
        size_t sizes, axes;
    } cases[] = {
        {beta, {12, 14}, 4, 0}, {360 - beta, {14, 12}, 4, 0}, {0, {7, 12, 7}, 3, 1},
        {90, {4, 12, 13}, 4, 0}, {180, {7, 14, 7}, 3, 1},     {270, {13, 12, 4}, 4, 0},
        {beta + 0.001, {12, 14, 4}, 4, 0},
    };
    double area0 = 0;
    std::vector<Point2D> first;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.B);
        Host host;
        TesmarBuilder r = trunkRecord(c.B);
        auto doc = host.draw(Drawing_Tee_Type5_Trunk, r);
        const Pattern p = patternOf(doc);
        std::vector<size_t> points;
        for (const auto& piece : p.pieces) points.push_back(piece.size());
        EXPECT_EQ(points, c.points);
        EXPECT_EQ(p.sizes.size(), c.sizes);
        EXPECT_EQ(p.axes.size(), c.axes);
        EXPECT_EQ(drawingOf(doc).groups.size(), 1u);  // one case drawn
        std::vector<Point2D> onArc;
        if (p.pieces.size() == 2) onArc = {p.S(), p.E()};
        for (size_t i = 0; i + 1 < p.pieces.size(); ++i) onArc.push_back(p.pieces[i].back());
        for (const Point2D& q : onArc) EXPECT_NEAR(dist(q, sec.Z), sec.R, 1e-4);
        const double area = developmentArea(host.app, doc);
        if (area0 == 0) area0 = area;
        EXPECT_NEAR(area, area0, 2e-4 * area0);
        std::vector<Point2D> all;
        for (const auto& piece : p.pieces) all.insert(all.end(), piece.begin(), piece.end());
        if (c.B == beta) first = all;
        if (c.B == 360 - beta) {
            ASSERT_EQ(all.size(), first.size());
            for (size_t i = 0; i < all.size(); ++i) {
                EXPECT_NEAR(all[all.size() - 1 - i].x, 2 * p.centre.x - first[i].x, 1e-6);
                EXPECT_NEAR(all[all.size() - 1 - i].y, first[i].y, 1e-6);
            }
        }
    }
}

// The trunk in space: the cone from the inlet (z = 0, radius D/2) up to the small end at Ltr, cut on
// the branch's side by the joint plane, which crosses the inlet at x = (Dk/2)·cos β from the axis
// (away from the branch) and leans ψ from the axis; a generatrix at the azimuth phi keeps its
// length from where it leaves the plane, or from the inlet, up to the small end.
double trunkLateralArea(double D, double Ltr, double a, double xF, double psi) {
    const double H0 = D / 2 / tanDeg(a);
    const double lTop = (H0 - Ltr) / cosDeg(a);
    const int n = 200000;
    double area = 0;
    for (int i = 0; i < n; ++i) {
        const double phi = (i + 0.5) * 360.0 / n, c = cosDeg(phi);
        double z = 0;
        if (D / 2 * c < xF) z = (xF - D / 2 * c) * cosDeg(psi) / (sinDeg(psi) - tanDeg(a) * c * cosDeg(psi));
        const double lBottom = (H0 - z) / cosDeg(a);
        area += sinDeg(a) / 2 * (lBottom * lBottom - lTop * lTop) * (2 * pi / n);
    }
    return area;
}

TEST(Tee5TrunkDrawing, AThinSheetUnrollsTheCutTrunk) {
    TesmarBuilder r = trunkRecord(180);
    stParams_Tee_Type5& t = r.Params_Tee_Type5;
    t.s = 1e-3;
    t.Trunk.CountPoints = 720;
    const auto joint = geometry::completeTee5ConeJoint(geometry::tee5JointInput(t));
    ASSERT_TRUE(joint.has_value());
    const double a = halfApex(t.dtr, t.D, t.Ltr, t.s);
    EXPECT_NEAR(joint->alpha, a, 1e-9);
    const double expected = trunkLateralArea(t.D, t.Ltr, a, joint->P / 2 * joint->x, joint->phi);
    for (double B : {180.0, 0.0, 300.0}) {
        SCOPED_TRACE(B);
        Host host;
        t.Trunk.B = B;
        EXPECT_NEAR(developmentArea(host.app, host.draw(Drawing_Tee_Type5_Trunk, r)), expected, 1e-4 * expected);
    }
}

TEST(Tee5TrunkDrawing, ViewsPlacedAsTheSheetAllows) {
    Host host;
    TesmarBuilder r = trunkRecord(200);
    auto doc = host.draw(Drawing_Tee_Type5_Trunk, r);
    auto& d = drawingOf(doc);
    ASSERT_EQ(d.views.size(), 3u);
    const hostsim::SimView& main = viewNamed(d, L"Главный вид");
    const hostsim::SimView& top = viewNamed(d, L"Вид сверху");
    const hostsim::SimView& dev = viewNamed(d, L"Развертка");
    const double m = main.scale;
    EXPECT_EQ(top.scale, m);
    EXPECT_EQ(dev.scale, m);
    EXPECT_NEAR(top.x, main.x, 1e-9);
    EXPECT_NEAR(main.y - top.y, 55 + 500 * m, 1e-9);
    EXPECT_NEAR(dev.x - main.x, 500 * m + 75, 1e-9);
    // A seam past 180° faces the viewer: it runs down the side view, and the plan's seam-angle
    // dimension (kind 2) points at its end.
    EXPECT_EQ(itemsOf(main, ItemKind::Segment).size(), 6u);
    const auto angles = itemsOf(top, ItemKind::AngularDimension);
    ASSERT_EQ(angles.size(), 1u);
    EXPECT_EQ(angles[0]->value("Kind"), 2);
    EXPECT_EQ(angles[0]->value("Angle2"), 200);
    EXPECT_EQ(cell(d, 2), L"TRUNK.01");
}

}  // namespace
