// The cylindrical pipe drawings: worked examples, the development's area against the neutral
// surface it unrolls, and chains that must stay on the development.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "drawing/drawing_text.h"
#include "drawings/cylinders/Drawing_CylindricalPipes.h"
#include "drawings/kit/CurveDimensioning.h"
#include "drawings/support/drawing_run.h"
#include "geometry/Cylinder.h"

using namespace drawing_run;
using hostsim::ItemKind;

namespace {

using std::numbers::pi;

// The record leaves the fifth value, the low side's height, at 0, because method 0 derives it from
// the angle, diameter and high side: 300 − 200·tan 30° = 184.53.
TesmarBuilder inclinedEnd(double B, int dimMethod = 3, int dims = 12) {
    TesmarBuilder r = baseRecord();
    r.Params_CylindricalPipes_Type2 = {0, 30, 200, 300, 0, B, 36, 2, dimMethod, dims};
    return r;
}

// Both angles are given outright here, 30° for the upper cut and 20° for the lower, so nothing has
// to be completed; rot turns the lower cut's plane round the pipe relative to the upper one.
TesmarBuilder bothEnds(double B, double rot, int dimMethod = 3, int dims = 12) {
    TesmarBuilder r = baseRecord();
    r.Params_CylindricalPipes_Type3 = {30, 20, 200, 300, rot, B, 36, 2, dimMethod, dims};
    return r;
}

}  // namespace

TEST(StraightPipe, WorkedExampleLayoutMassAndScale) {
    Host host;
    TesmarBuilder r = baseRecord();
    r.Params_CylindricalPipes_Type1 = {100, 200, 2};
    auto doc = host.draw(Drawing_CylindricalPipes_Type1, r);
    auto& d = drawingOf(doc);
    ASSERT_EQ(d.views.size(), 3u);
    const struct {
        const wchar_t* name;
        double x, y;
    } views[] = {{L"Главный вид", 134.015, 181}, {L"Вид сверху", 134.015, 116}, {L"Развертка", 209.015, 181}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(d.views[i]->name, views[i].name);
        EXPECT_NEAR(d.views[i]->x, views[i].x, 1e-3);
        EXPECT_NEAR(d.views[i]->y, views[i].y, 1e-3);
        EXPECT_DOUBLE_EQ(d.views[i]->scale, 0.25);
    }
    auto& dev = viewNamed(d, L"Развертка");
    EXPECT_EQ(dev.state, 1);
    const auto leaders = itemsOf(dev, ItemKind::Leader);
    ASSERT_EQ(leaders.size(), 1u);
    // The leader's end stands 10 mm of paper beyond the pattern's top right corner. At scale 0.25
    // that is 40 units in the view, so X = 2π·49 + 40 = 347.876 and Y = 200 + 40 = 240.
    EXPECT_NEAR(leaders[0]->value("X"), 347.876, 1e-3);
    EXPECT_NEAR(leaders[0]->value("Y"), 240, 1e-9);
    EXPECT_EQ(hostsim::plainText(leaders[0]->texts.at("text")), L"s2");
    // The mass follows from the pattern: 2π·49·200 = 61575 mm² times 2 mm is 123150 mm³, which at
    // 7.85 g/cm³ gives 0.967 kg.
    EXPECT_EQ(cell(d, 5), L"0.967");
    // The neutral radius is 49, half of 100 less half the 2 mm sheet. Unrolling at the outer
    // radius 50 would make the area 2% too large.
    EXPECT_NEAR(developmentArea(host.app, doc), 2 * pi * 49 * 200, 1e-6);

    // The scale falls to the largest standard one at which the views still fit: on a standing A4 the
    // margins' scale where it stands above the floor, half what the sheet's field holds the views at;
    // 1:5 where the margins give 1:10 and the field holds the small pipe at 1:4; 1:50 where they give
    // a large pipe 1:75, no more than its floor.
    const struct {
        vtapi::vtDocumentFormatEnum format;
        bool vertical;
        double D, H, scale;
    } scales[] = {{vtapi::vtFormatA4, true, 100, 200, 0.2}, {vtapi::vtFormatA4, true, 1000, 3000, 1.0 / 50}};
    for (const auto& c : scales) {
        Host h;
        TesmarBuilder s = baseRecord();
        s.Sheet.Format = c.format;
        s.Sheet.IsVerticalOrientation = c.vertical;
        s.Params_CylindricalPipes_Type1 = {c.D, c.H, 2};
        s.Material = L"Лист 2";
        auto sd = h.draw(Drawing_CylindricalPipes_Type1, s);
        EXPECT_NEAR(drawingOf(sd).views[0]->scale, c.scale, 1e-12) << c.D;
        const auto l = itemsOf(viewNamed(drawingOf(sd), L"Развертка"), ItemKind::Leader);
        // With the material set to a sheet of thickness 2, the thickness note is expected to carry
        // an asterisk, unlike the plain "s2" of the first drawing.
        EXPECT_EQ(hostsim::plainText(l.at(0)->texts.at("text")), L"s2*");
    }
}

TEST(CutCurves, WorkedExamplesOfTheUnrolledCuts) {
    // With the factor 0.5 the neutral line lies mid-thickness, at radius 100 − 1 = 99, so L =
    // 2π·99 = 622.0353.
    const auto circle = geometry::neutralCircle(200, 2, 0.5);
    EXPECT_NEAR(circle.L, 622.0353, 1e-4);
    const auto end = geometry::completeInclinedEnd({0, 30, 200, 300, 0, 0, 36, 2, 0, 0});
    ASSERT_TRUE(end);
    EXPECT_NEAR(end->h, 184.5299, 1e-4);
    // The cut's height is read at radius 99, not at the outer 100, so the extremes fall short of
    // 300 and 184.53. The height on the axis is 300 − 100·tan 30° = 242.265, and the curve swings
    // 99·tan 30° = 57.158 either side of it, from 299.4226 down to 185.1073.
    const auto up = geometry::developCut(geometry::inclinedEndCut(*end, 0.5), circle.rN, 0, 36);
    // 36 steps give 37 points: the last repeats the seam's height at x = L, which closes the
    // development's far edge.
    ASSERT_EQ(up.size(), 37u);
    EXPECT_NEAR(up[0].y, 299.4226, 1e-4);
    EXPECT_NEAR(up[36].y, 299.4226, 1e-4);
    EXPECT_NEAR(up[18].y, 185.1073, 1e-4);
    EXPECT_NEAR(up[18].x, 311.0177, 1e-4);
    EXPECT_NEAR(up[9].y, 242.2650, 1e-4);
    EXPECT_NEAR(up[36].x, circle.L, 1e-9);

    // Each method derives the one value it is not given. Method 1 finds the high side from angle
    // and low side, 150 + 200·tan 45° = 350; method 2 finds the angle from both heights, atan(100
    // / 200) = 26.5651°. The 0 in each row marks the value to be derived.
    const struct {
        int method;
        double A, H, h;
        double expectA, expectH, expectH2;
    } methods[] = {{1, 45, 0, 150, 45, 350, 150}, {2, 0, 300, 200, 26.5651, 300, 200}};
    for (const auto& m : methods) {
        const auto e = geometry::completeInclinedEnd({m.method, m.A, 200, m.H, m.h, 0, 36, 2, 0, 0});
        ASSERT_TRUE(e);
        EXPECT_NEAR(e->A, m.expectA, 1e-4);
        EXPECT_NEAR(e->H, m.expectH, 1e-9);
        EXPECT_NEAR(e->h, m.expectH2, 1e-9);
    }

    // Both ends cut, lower plane turned by 0, 90 and 180: heights of the lower curve.
    const struct {
        // Points are 10° apart, so index 9 is 90° from the seam and 18 is opposite it. The lower
        // curve runs about 100·tan 20° = 36.397 with a swing of 99·tan 20° = 36.033, hence 0.364
        // at its lowest and 72.430 at its highest; turning the plane by 90° moves the lowest point
        // from index 0 to 9.
        double rot;
        int i;
        double y;
    } lower[] = {{0, 0, 0.364}, {0, 9, 36.397}, {0, 18, 72.4301}, {90, 9, 0.364},
                 {90, 27, 72.4301}, {90, 0, 36.397}, {180, 0, 72.4301}, {180, 18, 0.364}};
    for (const auto& c : lower) {
        const auto cuts = geometry::bothEndsCuts({30, 20, 200, 300, c.rot, 0, 36, 2, 0, 0}, 0.5);
        const auto W = geometry::developCut(cuts.lower, circle.rN, 0, 36);
        EXPECT_NEAR(W[static_cast<size_t>(c.i)].y, c.y, 1e-3) << c.rot << " " << c.i;
        // The upper curve must not move with the lower plane's turn, so its value at index 9 is
        // the same for each case.
        const auto U = geometry::developCut(cuts.upper, circle.rN, 0, 36);
        EXPECT_NEAR(U[9].y, 242.265, 1e-3);
    }
}

// The sheet is the neutral surface unrolled: its area is the developed length times the mean
// height between the cuts, wherever the seam lies.
TEST(Development, AreaEqualsTheNeutralSurfaceForEverySeamAngle) {
    const double L = geometry::neutralCircle(200, 2, 0.5).L;
    // A plane cut's height varies as a cosine round the pipe, so its mean is the height on the
    // axis, midway between the high and low sides.
    const double meanType2 = (300 + 184.5299) / 2;
    // The cuts take 100·tan 30° and 100·tan 20° off the axis length of 300, leaving 205.87.
    // Turning one cut about the axis leaves this unchanged, which is why one mean serves for all
    // values of rot.
    const double meanType3 = 300 - 100 * (std::tan(pi / 6) + std::tan(pi / 9));
    for (double B : {0.0, 45.0, 90.0, 135.0, 225.0, 300.0}) {
        Host host;
        TesmarBuilder r2 = inclinedEnd(B);
        EXPECT_NEAR(developmentArea(host.app, host.draw(Drawing_CylindricalPipes_Type2, r2)) / (L * meanType2), 1.0, 1e-5)
            << "B " << B;
        for (double rot : {0.0, 90.0, 180.0, 270.0}) {
            TesmarBuilder r3 = bothEnds(B, rot);
            EXPECT_NEAR(developmentArea(host.app, host.draw(Drawing_CylindricalPipes_Type3, r3)) / (L * meanType3), 1.0,
                        1e-5)
                << "B " << B << " rot " << rot;
        }
    }
}

TEST(CurveDimensions, ModesMakeTheirDimensionsAndTables) {
    // Position 7 stands for a value that selects no known mode: the development must then be drawn
    // without dimensions or tables rather than fail.
    const struct {
        int position;
        size_t lineDims, tables, thinLines;
    } modes[] = {{0, 14, 0, 0}, {1, 14, 0, 1}, {2, 2, 1, 0}, {3, 1, 0, 0}, {7, 0, 0, 0}};
    for (const auto& m : modes) {
        Host host;
        TesmarBuilder r = inclinedEnd(0, m.position, 12);
        auto& dev = viewNamed(drawingOf(host.draw(Drawing_CylindricalPipes_Type2, r)), L"Развертка");
        EXPECT_EQ(itemsOf(dev, ItemKind::LineDimension).size(), m.lineDims) << m.position;
        EXPECT_EQ(itemsOf(dev, ItemKind::Table).size(), m.tables) << m.position;
        size_t thin = 0;
        for (auto* s : itemsOf(dev, ItemKind::Segment)) thin += s->value("Style") == 2;
        EXPECT_EQ(thin, m.thinLines) << m.position;
        if (m.position == 0) {
            const auto dims = itemsOf(dev, ItemKind::LineDimension);
            EXPECT_EQ(hostsim::plainText(dims[12]->texts.at("value")), L"51.84");
            // The total is the rounded step multiplied out, 12 × 51.84 = 622.08, not the true
            // length 622.04, so that the printed product agrees with itself.
            EXPECT_EQ(hostsim::plainText(dims[13]->texts.at("prefix")), L"12x51.84=");
            EXPECT_EQ(hostsim::plainText(dims[13]->texts.at("value")), L"622.08");
            // The overall dimension stands 30 mm of paper below the pattern; at scale 1:5 that is
            // −150 in the view's units.
            EXPECT_NEAR(dims[13]->value("Y3"), -30 / 0.2, 1e-9);
        }
        if (m.position == 2) {
            const auto* table = itemsOf(dev, ItemKind::Table)[0];
            EXPECT_EQ(hostsim::plainText(table->cells.at({1, 1})), L"51.84");
            // Table abscissas are each rounded from the exact position: 2 · 622.0353 / 12 =
            // 103.67, where adding up the rounded step would give 103.68 and let the error grow
            // along the row.
            EXPECT_EQ(hostsim::plainText(table->cells.at({1, 2})), L"103.67");
            EXPECT_EQ(hostsim::plainText(table->cells.at({1, 3})), L"155.51");
            EXPECT_EQ(hostsim::plainText(table->cells.at({0, 11})), L"11");
        }
    }
}

TEST(CurveDimensions, TwoCurvesTabulatedFromTheirSeamHeights) {
    Host host;
    TesmarBuilder r = bothEnds(0, 0, 2, 12);
    auto doc = host.draw(Drawing_CylindricalPipes_Type3, r);
    auto& d = drawingOf(doc);
    const auto tables = itemsOf(viewNamed(d, L"Развертка"), ItemKind::Table);
    ASSERT_EQ(tables.size(), 2u);
    // Heights are measured from each curve's value at the seam, and the columns are 30° apart. The
    // first is 57.158·(1 − cos 30°) = 7.66, the third the full 57.16; the lower curve does the
    // same with 36.033.
    const wchar_t* y1[] = {L"7.66", L"28.58", L"57.16"};
    const wchar_t* y2[] = {L"4.83", L"18.02", L"36.03"};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(hostsim::plainText(tables[0]->cells.at({2, k})), y1[k - 1]);
        EXPECT_EQ(hostsim::plainText(tables[1]->cells.at({2, k})), y2[k - 1]);
    }
    // Point numbers run on from one table to the next: the first ends at 11, so the second begins
    // at 12.
    EXPECT_EQ(hostsim::plainText(tables[1]->cells.at({0, 1})), L"12");
    EXPECT_EQ(d.techRequirements.autoPlacement, 0);
    EXPECT_EQ(d.techRequirements.frame, (std::vector<double>{420 - 185, 70, 420 - 10, 90}));
}

// The rounded step runs 400 chain positions past the seam edge on a 622 mm development.
TEST(CurveDimensions, ChainPositionsNeverLeaveTheDevelopment) {
    const double xn = geometry::neutralCircle(200, 2, 0.5).L;
    for (int c : {400, 700}) {
        // For 400 divisions the step 622.0353 / 400 = 1.555 rounds up to 1.56, and the 399th
        // position would be at 622.44, past the edge; 398 positions fit. For 700 the step becomes
        // 0.89 and the 699th would be at 622.11.
        const auto xs = drawing::chainAbscissas(xn, c);
        ASSERT_FALSE(xs.empty());
        EXPECT_LE(xs.back(), xn);
        EXPECT_LT(xs.size(), static_cast<size_t>(c - 1)) << "the step rounds up here";
    }
    for (int method : {0, 1}) {
        Host host;
        TesmarBuilder r2 = inclinedEnd(0, method, 400);
        auto& dev = viewNamed(drawingOf(host.draw(Drawing_CylindricalPipes_Type2, r2)), L"Развертка");
        for (auto* dim : itemsOf(dev, ItemKind::LineDimension))
            if (dim->value("Orientation") == 2) {
                EXPECT_LE(dim->value("X1"), xn + 1e-9);
            }
        // This drawing has no expectation of its own: it only has to complete with both edges
        // dimensioned at 400 divisions.
        TesmarBuilder r3 = bothEnds(0, 90, method, 400);
        host.draw(Drawing_CylindricalPipes_Type3, r3);
    }
}

// Seams a hair off the axis lines make the vertical lines just touch the rims.
TEST(BothEndsCut, SeamsNextToTheAxisLinesAreDrawn) {
    // An offset of 1e-13 is still distinct from the axis angle even near 360, where neighbouring
    // doubles lie about 5.7e-14 apart, so none of these cases collapses into the exact one.
    for (double rot : {90.0, 270.0})
        for (double B : {1e-13, 90 - 1e-13, 90 + 1e-13, 180 - 1e-13, 180 + 1e-13, 270 - 1e-13, 270 + 1e-13, 360 - 1e-13}) {
            Host host;
            TesmarBuilder r = bothEnds(B, rot);
            auto& d = drawingOf(host.draw(Drawing_CylindricalPipes_Type3, r));
            EXPECT_EQ(d.views.size(), 4u);
            EXPECT_FALSE(cell(d, 5).empty());
        }
}

namespace {
TesmarBuilder inclinedAxis(double B, double C1, int dimMethod = 3) {
    TesmarBuilder r = baseRecord();
    r.Params_CylindricalPipes_Type5 = {0, C1, 10, 200, 500, 0, 60, B, 36, 2, dimMethod, 12};
    return r;
}
}  // namespace

TEST(InclinedAxis, WorkedExampleOfTheSideOutline) {
    // Method 1 takes the sideways offset and derives the axis angle, atan(500 / 288.675) = 60°;
    // the helper above uses method 0 and gives the 60° directly.
    const auto completed = geometry::completeInclinedPipe({1, 40, 10, 200, 500, 288.675, 0, 0, 36, 2, 0, 0});
    ASSERT_TRUE(completed);
    const geometry::InclinedPipe& p = *completed;
    EXPECT_NEAR(p.block.A, 60, 1e-3);
    EXPECT_NEAR(p.G, 678.89, 0.01);
    EXPECT_NEAR(p.P.x, 339.45, 0.01);
    EXPECT_NEAR(p.P.y, 587.94, 0.01);
    EXPECT_NEAR(p.T.x, 417.23, 0.01);
    EXPECT_NEAR(p.T.y, 522.67, 0.01);
    EXPECT_NEAR(p.B0.x, 128.56, 0.01);
    EXPECT_NEAR(p.B0.y, 22.67, 0.01);
    EXPECT_NEAR(p.T.y - p.B0.y, 500, 1e-6);
    // The figures check one another: this length and G average (475.81 + 678.89) / 2 = 577.35,
    // which is the axis length 500 / cos 30°.
    EXPECT_NEAR(std::hypot(p.Q1.x - p.Q2.x, p.Q1.y - p.Q2.y), 475.81, 0.01);
}

// The axis length between the cuts times the developed length, for either upper cut.
TEST(InclinedAxis, DevelopmentAreaIsTheNeutralSurfaceAndEverySeamCaseDraws) {
    const double L = geometry::neutralCircle(200, 2, 0.5).L;
    const double axisLength = 500 / std::cos(pi / 6);
    // With the axis at 60°, an upper cut at 30° is square to it and unrolls to a straight edge,
    // while 40° gives a curve. The axis length is the same for both, so the expected area is too.
    for (double C1 : {40.0, 30.0})
        for (double B : {0.0, 1e-13, 45.0, 90.0, 135.0, 180.0, 225.0, 270.0, 315.0, 360.0}) {
            Host host;
            TesmarBuilder r = inclinedAxis(B, C1);
            auto doc = host.draw(Drawing_CylindricalPipes_Type5, r);
            EXPECT_NEAR(developmentArea(host.app, doc) / (L * axisLength), 1.0, 1e-5) << "C1 " << C1 << " B " << B;
        }
    for (double C1 : {40.0, 30.0})
        for (int mode : {0, 1, 2}) {
            Host host;
            TesmarBuilder r = inclinedAxis(45, C1, mode);
            auto& dev = viewNamed(drawingOf(host.draw(Drawing_CylindricalPipes_Type5, r)), L"Развертка");
            // The square cut's straight edge needs no table, so one is enough at 30°. The counts
            // are lower bounds because a table may be split into blocks.
            if (mode == 2) {
                // Each curve's table, whole or in blocks.
                EXPECT_GE(itemsOf(dev, ItemKind::Table).size(), C1 == 40.0 ? 2u : 1u);
            } else {
                EXPECT_GT(itemsOf(dev, ItemKind::LineDimension).size(), 11u);
            }
        }
}
