// Tee 5's branch drawing. The development against what the side view says of the cone in space:
// one block per seam, its joint edge in two or three pieces meeting without a step at one distance
// from the apex, one area wherever the seam lies and, for a thin sheet, the area of the cone
// between its free end and the two cut planes; the free end's arc as long as the neutral circle;
// the table whole wherever the seam puts the junctions; and the values that make no branch.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "core/NumericHelpers.h"
#include "drawing/drawing_text.h"
#include "drawings/support/drawing_run.h"
#include "drawings/tees/Drawing_Tees.h"
#include "geometry/Tee.h"

using namespace drawing_run;
using hostsim::ItemKind;
using vtapi::Point2D;

namespace {

using std::numbers::pi;


// D 500, dtr 300, dp 250, Ltr 600, the branch at L 400 across and H 300 along the trunk.
TesmarBuilder teeRecord(double B, double s = 4, double K = 0.4) {
    TesmarBuilder r = baseRecord();
    r.K = K;
    stParams_Tee_Type5& t = r.Params_Tee_Type5;
    t.idxSposobBuild = 1, t.L = 400, t.H = 300, t.D = 500, t.dtr = 300, t.dp = 250, t.Ltr = 600, t.s = s;
    stParams_SubPart& p = t.Branch;
    p.B = B, p.CountPoints = 24, p.Marking = L"BR.02", p.Obozn = L"BR.02", p.Name = L"Branch", p.Sheet = r.Sheet;
    p.idxDimMethod = 0, p.CountDims = 12;
    // The tee is evaluated whole: the trunk is developed too.
    t.Trunk.B = 180, t.Trunk.CountPoints = 24;
    return r;
}

double betaOf(const TesmarBuilder& r) { return geometry::developTee5Branch(r.Params_Tee_Type5, r.K)->beta; }

// The development as drawn: the free end's arc and the joint edge's pieces in "grSquare".
struct BranchPattern {
    Point2D centre, arcFrom, arcTo;
    double rho = 0;
    std::vector<std::vector<Point2D>> pieces;
    std::vector<const hostsim::DrawingItem*> points, tables;
};

BranchPattern branchPatternOf(const vtapi::SmartPtr<hostsim::SimDocument>& doc) {
    const hostsim::SimView& dev = viewNamed(drawingOf(doc), L"Развертка");
    BranchPattern p;
    const auto arcs = itemsOf(dev, ItemKind::Arc);
    EXPECT_EQ(arcs.size(), 1u);
    if (!arcs.empty()) {
        p.centre = {arcs[0]->value("Xc"), arcs[0]->value("Yc")};
        p.rho = arcs[0]->value("Radius");
        p.arcFrom = from(*arcs[0]), p.arcTo = to(*arcs[0]);
    }
    for (const auto* curve : itemsOf(dev, ItemKind::PointCurve)) {
        std::vector<Point2D> points;
        for (size_t i = 0; i + 1 < curve->points.size(); i += 2) points.push_back({curve->points[i], curve->points[i + 1]});
        p.pieces.push_back(points);
    }
    p.points = itemsOf(dev, ItemKind::Point);
    p.tables = itemsOf(dev, ItemKind::Table);
    return p;
}

// The side view as drawn: T, P1 up the far generatrix, the free end from L to R, P2 up the near
// one. The cone in space is the one whose silhouette the two generatrices are; each cut is the
// plane square to the view through its trace.
struct BranchSide {
    Point2D T, P1, L, R, P2;
    Point2D apex() const {
        const Point2D u{L.x - P1.x, L.y - P1.y}, v{R.x - P2.x, R.y - P2.y};
        const double t = ((P2.x - P1.x) * v.y - (P2.y - P1.y) * v.x) / (u.x * v.y - u.y * v.x);
        return {P1.x + t * u.x, P1.y + t * u.y};
    }
    double halfApex() const { return (std::atan2(R.y - P2.y, R.x - P2.x) - std::atan2(L.y - P1.y, L.x - P1.x)) / 2; }
};

BranchSide sideOf(const vtapi::SmartPtr<hostsim::SimDocument>& doc) {
    const auto segments = itemsOf(viewNamed(drawingOf(doc), L"Главный вид"), ItemKind::Segment);
    EXPECT_GE(segments.size(), 5u);
    return {from(*segments[0]), to(*segments[0]), to(*segments[1]), to(*segments[2]), to(*segments[3])};
}

// The cone's surface between its free end and the nearer of the two cut planes, swept generatrix
// by generatrix: ½(ρ_cut² − ρ_end²)·sin a per radian of azimuth.
double surfaceOf(const BranchSide& v) {
    const Point2D V = v.apex();
    const double a = v.halfApex();
    auto along = [&](Point2D p, Point2D q, double phi) {
        const double dx = std::sin(a) * std::cos(phi), dy = -std::cos(a);
        const double nx = -(q.y - p.y), ny = q.x - p.x;
        const double t = (nx * (p.x - V.x) + ny * (p.y - V.y)) / (nx * dx + ny * dy);
        return t > 0 ? t : std::numeric_limits<double>::infinity();
    };
    const double end = (V.y - v.L.y) / std::cos(a);
    const int steps = 40000;
    double area = 0;
    for (int i = 0; i < steps; ++i) {
        const double phi = (i + 0.5) * 2 * pi / steps;
        const double cut = std::min(along(v.T, v.P1, phi), along(v.T, v.P2, phi));
        area += 0.5 * (cut * cut - end * end) * std::sin(a) * 2 * pi / steps;
    }
    return area;
}

}  // namespace

// One block per seam, told by its pieces; the pieces meet without a step, the meeting lines
// (junctions at β and 360° − β) stand at one distance from the apex, and so do the corners when
// the seam lies on a meeting line; the area is the same for every seam.
TEST(Tee5BranchDrawing, OneBlockPerSeamPiecesMeetingWithoutAStepOneArea) {
    const double beta = betaOf(teeRecord(0));
    ASSERT_GT(beta, 0);
    ASSERT_LT(beta, 180);
    const struct {
        const char* what;
        double B;
        size_t pieces;
    } cases[] = {{"at β", beta, 2},          {"at β within the tolerance", beta + 1e-13, 2},
                 {"at 360 − β", 360 - beta, 2}, {"outside, on the axis", 0, 3},
                 {"outside", 30, 3},           {"outside, past 360 − β", 350, 3},
                 {"inside, on the axis", 180, 3}, {"inside", 250, 3}};
    double area = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        TesmarBuilder r = teeRecord(c.B);
        auto doc = host.draw(Drawing_Tee_Type5_Branch, r);
        const BranchPattern p = branchPatternOf(doc);
        ASSERT_EQ(p.pieces.size(), c.pieces);
        for (size_t i = 0; i + 1 < p.pieces.size(); ++i) EXPECT_EQ(dist(p.pieces[i].back(), p.pieces[i + 1].front()), 0);
        // The meeting lines: where a piece of one cut gives way to the other.
        std::vector<double> meeting;
        for (size_t i = 0; i + 1 < p.pieces.size(); ++i) meeting.push_back(dist(p.centre, p.pieces[i].back()));
        if (c.pieces == 2) {
            meeting.push_back(dist(p.centre, p.pieces.front().front()));
            meeting.push_back(dist(p.centre, p.pieces.back().back()));
        }
        for (double d : meeting) EXPECT_NEAR(d, meeting.front(), 1e-6);
        const double a = developmentArea(host.app, doc);
        if (area == 0) area = a;
        EXPECT_NEAR(a / area, 1, 5e-5);  // curves through 24 points, each seam's own
        EXPECT_FALSE(doc->GetPathName().empty());
    }
}

// A thin sheet unrolls the cone in space, read off the side view: the development's area is the
// cone's surface between its free end and the two cut planes, and the free end's arc is the free
// end's circumference. On a sheet of s at K the arc is the neutral circle, π·(dp − 2(1 − K)·s·cos a).
TEST(Tee5BranchDrawing, TheDevelopmentUnrollsTheConeTheSideViewShows) {
    for (double B : {0.0, 180.0, 300.0}) {
        SCOPED_TRACE(B);
        Host host;
        TesmarBuilder r = teeRecord(B, 0);
        r.Params_Tee_Type5.Branch.CountPoints = 720;
        auto doc = host.draw(Drawing_Tee_Type5_Branch, r);
        const BranchSide side = sideOf(doc);
        EXPECT_NEAR(developmentArea(host.app, doc) / surfaceOf(side), 1, 1e-6);
    }
    for (auto [s, K] : {std::pair{0.0, 0.5}, std::pair{4.0, 0.4}, std::pair{10.0, 0.3}}) {
        SCOPED_TRACE(s);
        Host host;
        TesmarBuilder r = teeRecord(20, s, K);
        auto doc = host.draw(Drawing_Tee_Type5_Branch, r);
        const BranchSide side = sideOf(doc);
        const BranchPattern p = branchPatternOf(doc);
        const double turn = std::remainder(std::atan2(p.arcTo.y - p.centre.y, p.arcTo.x - p.centre.x) -
                                               std::atan2(p.arcFrom.y - p.centre.y, p.arcFrom.x - p.centre.x),
                                           2 * pi);
        const double arc = p.rho * (turn > 0 ? turn : turn + 2 * pi);
        EXPECT_NEAR(arc, pi * (250 - 2 * (1 - K) * s * std::cos(side.halfApex())), 1e-6);
        EXPECT_NEAR(dist(side.L, side.R), 250, 1e-9);
    }
}

// "По H и L" with L 300 and H 400 is "По углу A" with Lp 500 and Ar = arccos 0.8.
TEST(Tee5BranchDrawing, ByHeightAndLengthDrawsAsByAngle) {
    Host host;
    TesmarBuilder byLengths = teeRecord(30);
    byLengths.Params_Tee_Type5.L = 300, byLengths.Params_Tee_Type5.H = 400;
    TesmarBuilder byAngle = teeRecord(30);
    byAngle.Params_Tee_Type5.idxSposobBuild = 0;
    byAngle.Params_Tee_Type5.Lp = 500, byAngle.Params_Tee_Type5.Ar = radToDeg(std::acos(0.8));
    auto one = host.draw(Drawing_Tee_Type5_Branch, byLengths);
    auto other = host.draw(Drawing_Tee_Type5_Branch, byAngle);
    const BranchSide a = sideOf(one), b = sideOf(other);
    for (auto [p, q] : {std::pair{a.T, b.T}, std::pair{a.P1, b.P1}, std::pair{a.P2, b.P2}, std::pair{a.R, b.R}})
        EXPECT_NEAR(dist(p, q), 0, 1e-9);
    EXPECT_NEAR(std::atan2(a.P1.y - a.T.y, a.P1.x - a.T.x), pi - std::acos(0.8), 1e-9);  // the inlet's trace
    EXPECT_EQ(cell(drawingOf(one), 5), cell(drawingOf(other), 5));
}

// The seam in the side view only on the near half (past 180°), in the plan always, with its angle
// unless it lies on an axis.
TEST(Tee5BranchDrawing, TheSeamInTheViewsByItsAngle) {
    const struct {
        double B;
        size_t sideSegments, planAngles;
    } cases[] = {{0, 5, 0}, {30, 5, 1}, {90, 5, 0}, {180, 5, 0}, {200, 6, 1}, {270, 6, 0}, {330, 6, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.B);
        Host host;
        TesmarBuilder r = teeRecord(c.B);
        auto doc = host.draw(Drawing_Tee_Type5_Branch, r);
        auto& d = drawingOf(doc);
        EXPECT_EQ(itemsOf(viewNamed(d, L"Главный вид"), ItemKind::Segment).size(), c.sideSegments);
        const auto& plan = viewNamed(d, L"Вид сверху");
        EXPECT_EQ(itemsOf(plan, ItemKind::AngularDimension).size(), c.planAngles);
        EXPECT_EQ(itemsOf(plan, ItemKind::PointCurve).size(), 2u);
        ASSERT_EQ(itemsOf(plan, ItemKind::Segment).size(), 1u);
        const auto* seam = itemsOf(plan, ItemKind::Segment)[0];
        const double angle = radToDeg(std::atan2(to(*seam).y - from(*seam).y, to(*seam).x - from(*seam).x));
        EXPECT_NEAR(std::remainder(angle - c.B, 360), 0, 1e-6);
    }
}

// The table keeps CountDims − 1 numbered points in its CountDims columns wherever the seam puts
// the junctions: just past β or past 360° − β the first or the last piece is short, and once more
// points were written than the table has columns.
TEST(Tee5BranchDrawing, TheTableStaysWholeWhereverTheSeamCutsTheEdge) {
    const double beta = betaOf(teeRecord(0));
    for (double B : {beta + 0.5, 360 - beta + 0.5, beta - 0.5, 0.0, beta})
        for (int columns : {5, 9, 12}) {
            SCOPED_TRACE(::testing::Message() << "seam at " << B << ", " << columns << " columns");
            Host host;
            TesmarBuilder r = teeRecord(B);
            r.Params_Tee_Type5.Branch.CountDims = columns;
            auto doc = host.draw(Drawing_Tee_Type5_Branch, r);
            const BranchPattern p = branchPatternOf(doc);
            ASSERT_EQ(p.tables.size(), 1u);
            EXPECT_EQ(p.tables[0]->value("Columns"), columns);
            ASSERT_EQ(p.points.size(), static_cast<size_t>(columns));  // the numbered points and the origin
            for (const auto& [at, text] : p.tables[0]->cells) {
                EXPECT_LT(at.second, columns);
                EXPECT_NE(hostsim::plainText(text), L"-0");
            }
            for (int k = 1; k < columns; ++k) EXPECT_EQ(hostsim::plainText(p.tables[0]->cells.at({0, k})), std::to_wstring(k));
            // Numbered from C0, the origin, towards C1.
            const Point2D origin{p.points.back()->value("X"), p.points.back()->value("Y")};
            EXPECT_NEAR(dist(origin, p.pieces.back().back()), 0, 1e-9);
        }
}

// Without the table method the edge has no numbered point, no table and no origin; the rest of
// the development stands, in every block.
TEST(Tee5BranchDrawing, NoTableWithoutTheTableMethod) {
    const double beta = betaOf(teeRecord(0));
    for (double B : {beta, 360 - beta, 20.0, 200.0}) {
        SCOPED_TRACE(B);
        Host host;
        TesmarBuilder r = teeRecord(B);
        r.Params_Tee_Type5.Branch.idxDimMethod = 1;
        auto doc = host.draw(Drawing_Tee_Type5_Branch, r);
        const BranchPattern p = branchPatternOf(doc);
        EXPECT_TRUE(p.tables.empty());
        EXPECT_TRUE(p.points.empty());
        EXPECT_EQ(itemsOf(viewNamed(drawingOf(doc), L"Развертка"), ItemKind::Leader).size(), 1u);  // the thickness
        EXPECT_FALSE(cell(drawingOf(doc), 5).empty());
    }
}

// Values that make no branch cone, or no joint with the trunk: nothing drawn, no number handed to
// the host, and one message.
TEST(Tee5BranchDrawing, ValuesWithoutABranchDrawNothingAndSaySo) {
    const struct {
        const char* what;
        void (*spoil)(TesmarBuilder&);
    } cases[] = {
        {"a trunk widening to its end", [](TesmarBuilder& r) { r.Params_Tee_Type5.dtr = 600; }},
        {"a branch as wide as the inlet", [](TesmarBuilder& r) { r.Params_Tee_Type5.dp = 520; }},
        {"a length that is no number",
         [](TesmarBuilder& r) { r.Params_Tee_Type5.L = std::numeric_limits<double>::quiet_NaN(); }},
        {"no step round the cone", [](TesmarBuilder& r) { r.Params_Tee_Type5.Branch.CountPoints = 0; }},
        {"a seam past one turn", [](TesmarBuilder& r) { r.Params_Tee_Type5.Branch.B = 400; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        TesmarBuilder r = teeRecord(30);
        c.spoil(r);
        auto doc = host.draw(Drawing_Tee_Type5_Branch, r);
        EXPECT_TRUE(drawingOf(doc).views.empty());
        EXPECT_TRUE(host.app.saveDialogs().empty());
        ASSERT_EQ(host.app.messages().size(), 1u);
        EXPECT_EQ(host.app.messages()[0].text, L"Размеры заданы неверно. Построение невозможно.");
    }
}
