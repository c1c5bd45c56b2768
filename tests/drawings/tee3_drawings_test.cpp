// The tee-3 drawings: the branch pipe and the main pipe, each under its own texts and material.
// Areas are checked against the neutral surfaces worked out here in space; the main pipe's mass
// against the seam's place round the hole, the hole's bounds included; the dimensioning modes by
// what each leaves on the sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "core/NumericHelpers.h"
#include "drawing/drawing_text.h"
#include "drawings/support/drawing_run.h"
#include "drawings/tees/Drawing_Tees.h"

using namespace drawing_run;
using hostsim::ItemKind;

namespace {

using std::numbers::pi;


bool hasReferenceLine(const hostsim::SimDrawingDocument& d) {
    return hostsim::plainText(d.techRequirements.text).find(L"*Размеры для справок.") != std::wstring::npos;
}

// The panel's defaults: version 1, square joint, d 400 on D 500, L1 1200, L2 600, L3 600, each
// pipe of 1 mm steel at k 0.5, the branch's seam at 0.
TesmarBuilder teeRecord() {
    TesmarBuilder r = baseRecord();
    stParams_Tee_Type3& t = r.Params_Tee_Type3;
    t.idxIsp = 0, t.A = 90, t.d = 400, t.D = 500, t.L1 = 1200, t.L2 = 600, t.L3 = 600, t.L4 = 0, t.L5 = 0, t.c = 0;
    t.Marking = L"TEE", t.Obozn = L"TEE.00", t.Name = L"Troynik";
    int n = 0;
    for (stParams_Tee_Pipe_Type3* p : {&t.BranchPipe, &t.Pipe}) {
        ++n;
        p->B = 0, p->CountPoints = 72, p->UseBQT = false, p->Material = L"Сталь 20", p->Ro = 7.85, p->s = 1, p->k = 0.5;
        p->Marking = n == 1 ? L"BR.MARK" : L"PIPE.MARK";
        p->Obozn = n == 1 ? L"BR.01" : L"PIPE.02";
        p->Name = n == 1 ? L"Branch" : L"Pipe";
        p->Sheet = r.Sheet;
        p->idxDimMethod = 0;
        p->CountDims = 12;
    }
    return r;
}

// The branch's neutral surface between its far end and the main pipe's bore, in space: each
// generatrix of the neutral cylinder (radius rn about the branch axis) meets the main pipe's
// cylinder of radius R; the sheet's length there summed round the branch.
double branchNeutralArea(const stParams_Tee_Type3& t) {
    const double s = t.BranchPipe.s, k = t.BranchPipe.k;
    const double rn = (t.d - 2 * s) / 2 + k * s;
    const double R = t.idxIsp == 0 ? (t.D - 2 * t.Pipe.s) / 2 : t.D / 2;
    const double A = t.A, T = t.L3 / sinDeg(A);
    const int steps = 20000;
    double area = 0;
    for (int i = 0; i < steps; ++i) {
        const double phi = (i + 0.5) * 360.0 / steps;
        // The main pipe's axis along x; the branch axis e = (cos A, 0, sin A) from the axes'
        // crossing, set off by c across; the generatrix at u·e + a·(sin A, 0, −cos A), b across.
        // It meets the cylinder y² + z² = R² where u·sin A − a·cos A = sqrt(R² − y²).
        const double a = rn * cosDeg(phi), b = rn * sinDeg(phi);
        const double y = t.c - b;
        const double u = (std::sqrt(R * R - y * y) + a * cosDeg(A)) / sinDeg(A);
        const double sheet = (1 - k) * s;
        const double w = std::abs(A - 90) < 1e-12 ? 0.0 : sheet / std::tan(degToRad(A));
        const double h = T - u - w + (t.idxIsp == 0 ? t.L5 : 0.0);
        area += h * rn * degToRad(360.0 / steps);
    }
    return area;
}

// The hole on the main pipe's neutral cylinder: the length of its outline and the area it takes
// from the strip, walked in space round the hole's cylinder.
struct Hole {
    double length = 0;
    double area = 0;
};
Hole mainPipeHole(const stParams_Tee_Type3& t) {
    const double s = t.Pipe.s, k = t.Pipe.k;
    const double rn = (t.D - 2 * s) / 2 + k * s;
    const double depth = (1 - k) * s * cosDeg(t.A);
    const double rh = t.idxIsp == 0 ? (t.d + 2 * (t.L4 + depth)) / 2 : (t.d - 2 * (t.BranchPipe.s + depth)) / 2;
    const int steps = 20000;
    Hole hole;
    double px = 0, py = 0, pz = 0;
    double prevX = 0, prevArc = 0;
    for (int i = 0; i <= steps; ++i) {
        const double psi = i * 360.0 / steps;
        const double across = t.c - rh * sinDeg(psi);
        const double up = std::sqrt(rn * rn - across * across);
        const double x = t.L2 + (rh * cosDeg(psi) + up * cosDeg(t.A)) / sinDeg(t.A);
        const double arc = rn * std::atan2(up, across);  // along the surface round the pipe
        if (i > 0) {
            hole.length += std::sqrt((x - px) * (x - px) + (across - py) * (across - py) + (up - pz) * (up - pz));
            hole.area += (arc + prevArc) / 2 * (x - prevX);
        }
        px = x, py = across, pz = up, prevX = x, prevArc = arc;
    }
    hole.area = std::abs(hole.area);
    return hole;
}

double massOf(double area, double s, double ro) { return massaRound(s * ro * area / 1000000.0); }

std::wstring massText(double mass) { return fmt::format(L"{}", mass); }

}  // namespace

TEST(Tee3Drawings, EachPipeIsDrawnUnderItsOwnTextsWithItsNeutralAreaAsMass) {
    Host host;
    TesmarBuilder r = teeRecord();
    const auto& t = r.Params_Tee_Type3;

    auto branch = host.draw(Drawing_Tee_Type3_BranchPipe, r);
    auto& b = drawingOf(branch);
    const double branchArea = developmentArea(host.app, branch);
    EXPECT_NEAR(branchArea, branchNeutralArea(t), 2e-4 * branchArea);
    EXPECT_NEAR(branchArea, 498699, 2);  // the panel's defaults, worked out once
    EXPECT_EQ(cell(b, 2), L"BR.MARK");
    EXPECT_EQ(cell(b, 3), L"Сталь 20");
    EXPECT_EQ(cell(b, 5), massText(massOf(branchArea, 1, 7.85)));
    EXPECT_NE(branch->GetPathName().find(L"BR.01"), std::wstring::npos);
    EXPECT_NE(branch->GetPathName().find(L"Branch"), std::wstring::npos);
    ASSERT_EQ(b.views.size(), 3u);

    auto pipe = host.draw(Drawing_Tee_Type3_Pipe, r);
    auto& p = drawingOf(pipe);
    const double rn = (t.D - 2) / 2 + 0.5;
    const Hole hole = mainPipeHole(t);
    EXPECT_NEAR(t.L1 * 2 * pi * rn, 1881186, 1);
    EXPECT_NEAR(hole.area, 139591, 1);
    EXPECT_EQ(cell(p, 2), L"PIPE.MARK");
    EXPECT_EQ(cell(p, 5), massText(massOf(t.L1 * 2 * pi * rn - hole.area, 1, 7.85)));
    EXPECT_NE(pipe->GetPathName().find(L"PIPE.02"), std::wstring::npos);
    ASSERT_EQ(p.views.size(), 4u);
    // The seam clear of the hole: the strip and the hole, and no group to weigh.
    EXPECT_TRUE(p.groups.empty());
}

TEST(Tee3Drawings, AMaterialFromTheListLeavesCellThreeToTheProperties) {
    Host host;
    TesmarBuilder r = teeRecord();
    r.Params_Tee_Type3.BranchPipe.UseBQT = true;
    r.Params_Tee_Type3.BranchPipe.Material = L"Лист 2 ГОСТ 19903-2015";
    auto doc = host.draw(Drawing_Tee_Type3_BranchPipe, r);
    EXPECT_EQ(cell(drawingOf(doc), 3), L"");
    EXPECT_EQ(cell(drawingOf(doc), 2), L"BR.MARK");
}

// The branch's development by mode: what each mode leaves on the sheet, and whether the sizes
// for reference call for the requirement line.
TEST(Tee3Drawings, BranchModesDrawTheirDimensionsAndTheReferenceLineOnlyWhereNeeded) {
    const struct {
        int mode;
        const wchar_t* material;
        size_t tables, points;
        bool chord, referenceLine;
    } cases[] = {
        {0, L"Сталь 20", 0, 0, false, false},
        {1, L"Сталь 20", 0, 0, true, false},
        {2, L"Сталь 20", 1, 11, false, true},
        {3, L"Сталь 20", 0, 0, false, true},
        {7, L"Сталь 20", 0, 0, false, false},
        {0, L"Лист 1 ГОСТ 19903", 0, 0, false, true},
    };
    Host host;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        TesmarBuilder r = teeRecord();
        r.Params_Tee_Type3.BranchPipe.idxDimMethod = c.mode;
        r.Params_Tee_Type3.BranchPipe.Material = c.material;
        auto doc = host.draw(Drawing_Tee_Type3_BranchPipe, r);
        auto& d = drawingOf(doc);
        const auto& dev = *d.views[2];
        EXPECT_EQ(itemsOf(dev, ItemKind::Table).size(), c.tables);
        EXPECT_EQ(itemsOf(dev, ItemKind::Point).size(), c.points + (c.tables ? 2 : 0));  // and the two arrows'
        size_t thin = 0;
        for (const auto* s : itemsOf(dev, ItemKind::Segment)) thin += s->value("Style") == 2;
        EXPECT_EQ(thin > 0, c.chord);
        EXPECT_EQ(hasReferenceLine(d), c.referenceLine);
        const auto dims = itemsOf(dev, ItemKind::LineDimension);
        if (c.mode == 0) {
            // the seam edge, 11 stations, the step and the chain written 12x104.46=1253.52
            EXPECT_EQ(dims.size(), 14u);
            EXPECT_EQ(text(*dims.back(), "prefix"), L"12x104.46=");
            EXPECT_EQ(text(*dims.back(), "value"), L"1253.52");
        }
        if (c.mode == 3) {
            EXPECT_EQ(dims.size(), 1u);
        }
        if (c.mode == 7) {
            EXPECT_TRUE(dims.empty());
        }
    }
}

// A chain of many stations whose rounded step runs past the seam edge stops at the edge:
// 1253.5 / 997 is written 1.26, and 996 steps of it reach 1254.96.
TEST(Tee3Drawings, BranchChainStopsAtTheSeamEdgeWhenTheRoundedStepRunsPastIt) {
    Host host;
    TesmarBuilder r = teeRecord();
    auto& branch = r.Params_Tee_Type3.BranchPipe;
    branch.CountDims = 997;
    for (int mode : {0, 1}) {
        branch.idxDimMethod = mode;
        auto doc = host.draw(Drawing_Tee_Type3_BranchPipe, r);
        const auto& dev = *drawingOf(doc).views[2];
        const auto dims = itemsOf(dev, ItemKind::LineDimension);
        EXPECT_LT(dims.size(), 997u + 3);
        for (const auto* dim : dims) {
            EXPECT_LE(dim->value("X1"), 2 * pi * 199.5 + 1e-6);
            EXPECT_TRUE(std::isfinite(dim->value("Y1")));
        }
    }
}

// The branch's area does not depend on where its seam lies, nor its points' count at the ends.
TEST(Tee3Drawings, BranchAreaIsTheSameForEverySeam) {
    Host host;
    TesmarBuilder r = teeRecord();
    auto& t = r.Params_Tee_Type3;
    t.A = 60, t.c = 30, t.L5 = 15;
    double first = 0;
    for (double B : {0.0, 45.0, 180.0, 200.0, 359.0}) {
        t.BranchPipe.B = B;
        auto doc = host.draw(Drawing_Tee_Type3_BranchPipe, r);
        const double area = developmentArea(host.app, doc);
        if (first == 0) first = area;
        EXPECT_NEAR(area, first, 1e-4 * first) << B;
        EXPECT_NEAR(area, branchNeutralArea(t), 5e-4 * area) << B;
    }
}

// The main pipe's mass is the strip less the hole wherever the seam lies: clear of the hole,
// through it, and exactly on either bound of it.
TEST(Tee3Drawings, MainPipeMassIsTheSameWithTheSeamClearOnABoundOrThroughTheHole) {
    Host host;
    TesmarBuilder r = teeRecord();
    auto& t = r.Params_Tee_Type3;
    const double rn = (t.D - 2) / 2 + 0.5;
    const double rh = t.d / 2;  // version 1 without a gap, square joint
    const double bound = radToDeg(std::asin(rh / rn));
    const Hole hole = mainPipeHole(t);
    const double expected = massOf(t.L1 * 2 * pi * rn - hole.area, 1, 7.85);
    const struct {
        double B;
        bool through;
    } cases[] = {{270, false}, {0, false}, {90, true}, {90 - bound, false}, {90 + bound, false},
                 {90 - bound + 0.5, true}, {90 + bound - 0.5, true}, {90 + bound + 0.5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.B);
        t.Pipe.B = c.B;
        auto doc = host.draw(Drawing_Tee_Type3_Pipe, r);
        auto& d = drawingOf(doc);
        EXPECT_EQ(d.groups.size(), c.through ? 1u : 0u);
        EXPECT_EQ(cell(d, 5), massText(expected));
        // Every point of the hole lies within the strip.
        const auto& dev = *d.views[3];
        double length = 0;
        for (const auto* curve : itemsOf(dev, ItemKind::PointCurve)) {
            for (size_t i = 0; i + 1 < curve->points.size(); i += 2) {
                EXPECT_GE(curve->points[i + 1], -1e-9);
                EXPECT_LE(curve->points[i + 1], 2 * pi * rn + 1e-9);
                if (i >= 2)
                    length += std::hypot(curve->points[i] - curve->points[i - 2],
                                         curve->points[i + 1] - curve->points[i - 1]);
            }
        }
        // Unrolling keeps lengths: the hole's outline is as long as it is in space.
        EXPECT_NEAR(length, hole.length, 2e-3 * hole.length);
    }
}

// The table's numbers: by arc along a whole hole, or split between the notches (three and three
// for six points, three and four for seven), each number set off its point towards the hole's
// centre by the distance its notch or side of the centre gives.
TEST(Tee3Drawings, MainPipeTableNumbersThePointsPerNotch) {
    const struct {
        double B;
        int N;
        int upper;  // numbers on the upper notch (above half the strip)
    } cases[] = {{90, 6, 3}, {90, 7, 3}, {270, 6, -1}};
    Host host;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.N);
        TesmarBuilder r = teeRecord();
        r.Params_Tee_Type3.Pipe.B = c.B;
        r.Params_Tee_Type3.Pipe.CountDims = c.N;
        auto doc = host.draw(Drawing_Tee_Type3_Pipe, r);
        const auto& dev = *drawingOf(doc).views[3];
        const auto tables = itemsOf(dev, ItemKind::Table);
        ASSERT_EQ(tables.size(), 1u);
        EXPECT_EQ(static_cast<int>(tables[0]->value("Columns", c.N + 1)), c.N + 1);
        std::vector<const hostsim::DrawingItem*> numbered;
        for (const auto* label : itemsOf(dev, ItemKind::Label))
            if (text(*label, "text") != L"x" && text(*label, "text") != L"y") numbered.push_back(label);
        const auto points = itemsOf(dev, ItemKind::Point);
        ASSERT_EQ(numbered.size(), static_cast<size_t>(c.N));
        const double half = pi * 249.5;
        for (int j = 0; j < c.N; ++j) {
            EXPECT_EQ(text(*numbered[j], "text"), fmt::format(L"{}", j + 1));
            if (c.upper >= 0) {
                EXPECT_EQ(points[j]->value("Y") > half, j < c.upper) << j;
            }
            // The number stands nearer the hole's centre than its point.
            const double cx = 600;
            const double cy = c.upper >= 0 ? (points[j]->value("Y") > half ? 2 * half : 0) : half;
            const double px = points[j]->value("X"), py = points[j]->value("Y");
            EXPECT_LT(std::hypot(numbered[j]->value("X") - cx, numbered[j]->value("Y") - cy),
                      std::hypot(px - cx, py - cy));
            // Its distance on paper towards the centre: 4 mm on the upper notch, 5.25 mm on the
            // lower one; round a whole hole 4.75 mm from a point above the centre, 3.5 mm from one
            // on its level or below (the point opposite the start is level with the centre to the
            // last few digits of the walk, above or below as they fall). A number that would run
            // into the hole's edge there is moved off it, at most two rows of numbers and its own
            // width away.
            const double paper = c.upper >= 0 ? (py > half ? 4.0 : 5.25) : (py > cy + 1e-6 ? 4.75 : 3.5);
            const double along = paper / dev.scale / std::hypot(cx - px, cy - py);
            const double off = std::hypot(numbered[j]->value("X") - (px + (cx - px) * along),
                                          numbered[j]->value("Y") - (py + (cy - py) * along));
            EXPECT_LE(off * dev.scale, 9.0 + 3.2 + 1e-9) << j;
        }
    }
}

TEST(Tee3Drawings, ValuesThatMakeNoJointDrawNothingAndSaySoOnce) {
    Host host;
    TesmarBuilder r = teeRecord();
    r.Params_Tee_Type3.c = 200;  // the branch runs off the main pipe's side
    for (auto builder : {Drawing_Tee_Type3_BranchPipe, Drawing_Tee_Type3_Pipe}) {
        auto doc = host.draw(builder, r);
        EXPECT_TRUE(drawingOf(doc).views.empty());
    }
    ASSERT_EQ(host.app.messages().size(), 2u);
    EXPECT_EQ(host.app.messages()[0].text, L"Размеры заданы неверно. Построение невозможно.");
}
