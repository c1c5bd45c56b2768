// The drawing of the pipe cut by two planes meeting in a ridge: the area that must not depend on
// the seam, the views and dimension sets of each case, the worked chain figures, and inputs that
// must not be drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "core/NumericHelpers.h"
#include "drawing/drawing_text.h"
#include "drawings/cylinders/Drawing_CylindricalPipes.h"
#include "drawings/cylinders/Drawing_CylindricalPipes_Type4.h"
#include "drawings/support/drawing_run.h"

using namespace drawing_run;
using hostsim::ItemKind;

namespace {

using std::numbers::pi;
constexpr double kD = 202, kS = 2, kH = 300, kC1 = 30, kRn = 100;  // K 0.5: neutral radius 100

// Method 0, D 202, s 2, H 300, C1 30: the neutral circle has a radius of exactly 100.
TesmarBuilder ridgePipe(double B, double C2, int dimMethod = 2, int dims = 12, int points = 24) {
    TesmarBuilder r = baseRecord();
    r.Params_CylindricalPipes_Type4 = {0, kC1, C2, kD, kH, 0, 0, B, points, kS, dimMethod, dims};
    return r;
}


// Height of the cut on the neutral circle at the wall angle phi: the C1 plane over the half
// from 90 to 270 degrees, the C2 plane over the other half.
double cutHeight(double phi, double C2) {
    const double c = std::cos(phi * pi / 180);
    return c <= 0 ? kH + kRn * tanDeg(kC1) * c : kH - kRn * tanDeg(C2) * c;
}

std::wstring text(const hostsim::DrawingItem* item, const char* which) {
    auto it = item->texts.find(which);
    return it == item->texts.end() ? std::wstring() : hostsim::plainText(it->second);
}

size_t count(const hostsim::SimView& v, ItemKind kind) { return itemsOf(v, kind).size(); }

size_t thinSegments(const hostsim::SimView& v) {
    size_t n = 0;
    for (auto* s : itemsOf(v, ItemKind::Segment)) n += s->value("Style") == 2;
    return n;
}

}  // namespace

// The seam cases, their stretches, the developed edge and the completion of the cuts are the
// ridge cut's geometry (tests/geometry); the drawing adds only its own division count.
TEST(Type4Cases, OnlyPanelInputsAreDrawable) {
    stParams_CylindricalPipes_Type4 p{0, 30, 20, 202, 300, 0, 0, 45, 24, 2, 0, 12};
    auto drawable = [](const stParams_CylindricalPipes_Type4& q) {
        TesmarBuilder r = baseRecord();
        r.Params_CylindricalPipes_Type4 = q;
        return !geometry::RidgeCutPipe::evaluate(r).isRefused();
    };
    EXPECT_TRUE(drawable(p));
    const struct {
        const char* what;
        void (*change)(stParams_CylindricalPipes_Type4&);
    } refused[] = {
        {"no divisions for a chain", [](auto& q) { q.CountDims = 0; }},
        {"no divisions for a table", [](auto& q) { q.idxDimMethod = 1, q.CountDims = 2; }},
        {"accuracy below the panel's", [](auto& q) { q.CountPoints = 11; }},
        {"seam past a turn", [](auto& q) { q.B = 450; }},
        {"cut below the bottom", [](auto& q) { q.C1 = 75; }},
    };
    for (const auto& r : refused) {
        stParams_CylindricalPipes_Type4 q = p;
        r.change(q);
        EXPECT_FALSE(drawable(q)) << r.what;
    }
    // Without curve dimensions the division count is not asked for.
    p.idxDimMethod = 2;
    p.CountDims = 0;
    EXPECT_TRUE(drawable(p));
}

TEST(Type4Drawing, RefusedInputsLeaveTheDrawingEmpty) {
    Host host;
    TesmarBuilder r = ridgePipe(45, 20, 0, 0);
    auto doc = host.draw(Drawing_CylindricalPipes_Type4, r);
    EXPECT_TRUE(drawingOf(doc).views.empty());
    EXPECT_TRUE(drawingOf(doc).groups.empty());
    ASSERT_EQ(host.app.messages().size(), 1u);
    EXPECT_EQ(host.app.messages()[0].text, L"Размеры заданы неверно. Построение невозможно.");
    for (const auto& f : std::filesystem::recursive_directory_iterator(host.folder))
        EXPECT_NE(f.path().extension(), ".zdr") << f.path();
}

// The sheet is the neutral surface between the bottom end and the two cut planes, so its area
// is L·H less 2·rn²·(tan C1 + tan C2) wherever the seam lies and whichever case draws it.
TEST(Type4Drawing, AreaAndMassDoNotDependOnTheSeam) {
    const double L = 2 * pi * kRn;
    for (double C2 : {0.0, 20.0}) {
        const double expected = L * kH - 2 * kRn * kRn * (tanDeg(kC1) + tanDeg(C2));
        std::wstring mass;
        for (double B : {90.0, 270.0, 30.0, 300.0, 135.0, 200.0}) {
            Host host;
            TesmarBuilder r = ridgePipe(B, C2);
            auto doc = host.draw(Drawing_CylindricalPipes_Type4, r);
            EXPECT_NEAR(developmentArea(host.app, doc) / expected, 1.0, 1e-5) << "C2 " << C2 << " B " << B;
            if (mass.empty()) mass = cell(drawingOf(doc), 5);
            EXPECT_EQ(cell(drawingOf(doc), 5), mass) << "C2 " << C2 << " B " << B;
            EXPECT_EQ(cell(drawingOf(doc), 2), L"ТСМ.01");
        }
    }
}

TEST(Type4Drawing, ViewsSitInARowAndTheMainViewDimensionsWhatWasEntered) {
    // Each method dimensions the two values it takes, then H and D; H moves out past H2.
    const struct {
        int method;
        double C1, C2, H1, H2;
        size_t angles, lines;
        double hX3;  // paper mm right of the pipe
    } cases[] = {{0, 30, 20, 0, 0, 2, 2, 15},   {0, 30, 0, 0, 0, 1, 2, 15},  {1, 0, 0, 240, 262, 0, 4, 30},
                 {2, 30, 0, 0, 262, 1, 3, 30},  {3, 0, 20, 240, 0, 1, 3, 15}, {2, 30, 0, 0, kH, 1, 2, 15}};
    for (const auto& c : cases) {
        Host host;
        TesmarBuilder r = ridgePipe(90, c.C2);
        r.Params_CylindricalPipes_Type4 = {c.method, c.C1, c.C2, kD, kH, c.H1, c.H2, 90, 24, kS, 2, 12};
        auto& d = drawingOf(host.draw(Drawing_CylindricalPipes_Type4, r));
        SCOPED_TRACE(testing::Message() << "method " << c.method << " H2 " << c.H2);
        ASSERT_EQ(d.views.size(), 3u);
        auto& main = *d.views[0];
        auto& top = *d.views[1];
        auto& dev = *d.views[2];
        const double m = main.scale;
        EXPECT_EQ(dev.name, L"Развертка");
        EXPECT_NEAR(top.y, main.y - 40 - kD * m, 1e-9);
        EXPECT_NEAR(dev.x, main.x + kD * m + 65, 1e-9);
        EXPECT_NEAR(dev.y, main.y, 1e-9);
        EXPECT_EQ(count(main, ItemKind::AngularDimension), c.angles);
        const auto lines = itemsOf(main, ItemKind::LineDimension);
        ASSERT_EQ(lines.size(), c.lines);
        const auto* h = lines[lines.size() - 2];
        EXPECT_NEAR(h->value("X3"), kD + c.hX3 / m, 1e-9);
        EXPECT_NEAR(h->value("Y2"), kH, 1e-9);
        EXPECT_EQ(lines.back()->value("Sign"), 1);
    }
}

TEST(Type4Drawing, SeamShowsInPlanAndFrontOnlyOffTheRidge) {
    const struct {
        double B;
        size_t planSegments;  // two ridge marks, then the seam mark
        int angleKind;        // -1: no seam angle
        size_t frontSegments; // five outline pieces and the seam seen from the front
    } cases[] = {{90, 2, -1, 5}, {270, 2, -1, 6}, {0, 3, -1, 5}, {180, 3, -1, 5},
                 {45, 3, 0, 5},  {135, 3, 1, 5},  {200, 3, 2, 6}, {300, 3, 2, 6}};
    for (const auto& c : cases) {
        Host host;
        TesmarBuilder r = ridgePipe(c.B, 20);
        auto& d = drawingOf(host.draw(Drawing_CylindricalPipes_Type4, r));
        SCOPED_TRACE(testing::Message() << "B " << c.B);
        auto& main = *d.views[0];
        auto& top = *d.views[1];
        EXPECT_EQ(count(top, ItemKind::Segment), c.planSegments);
        EXPECT_EQ(count(top, ItemKind::Circle), 2u);
        const auto angles = itemsOf(top, ItemKind::AngularDimension);
        ASSERT_EQ(angles.size(), c.angleKind < 0 ? 0u : 1u);
        if (c.angleKind >= 0) {
            EXPECT_EQ(angles[0]->value("Kind"), c.angleKind);
            EXPECT_EQ(angles[0]->value("Angle2"), c.B);
        }
        const auto front = itemsOf(main, ItemKind::Segment);
        ASSERT_EQ(front.size(), c.frontSegments);
        if (c.frontSegments == 6) {
            // The seam runs from the bottom up to the cut plane above it.
            const double x = kD / 2 * (1 + std::cos(c.B * pi / 180));
            const double t = c.B < 270 ? tanDeg(kC1) : tanDeg(20);
            const double y = kH - std::abs(x - kD / 2) * t;
            EXPECT_NEAR(front[5]->value("X1"), x, 1e-9);
            EXPECT_NEAR(front[5]->value("X2"), x, 1e-6);
            EXPECT_NEAR(front[5]->value("Y2"), y, 1e-6);
        }
    }
}

// The dimension set of each case and mode: chain, table, length alone, none.
TEST(Type4Drawing, EachCaseDimensionsItsEdgeByMode) {
    const struct {
        double B, C2;
        int mode, dims;
        size_t lineDims, columns, points, thin;
    } cases[] = {
        {90, 20, 0, 12, 14, 0, 0, 0},   {90, 20, 1, 12, 1, 12, 11, 1},  {90, 20, 2, 12, 1, 0, 0, 0},
        {90, 20, 3, 12, 0, 0, 0, 0},    {270, 20, 0, 12, 14, 0, 0, 0},  {270, 20, 1, 3, 1, 3, 2, 1},
        {30, 20, 0, 12, 16, 0, 0, 0},   {300, 20, 1, 12, 2, 12, 11, 0}, {200, 20, 0, 12, 16, 0, 0, 0},
        {200, 20, 1, 12, 2, 12, 11, 0}, {90, 0, 0, 12, 14, 0, 0, 0},    {90, 0, 1, 12, 2, 12, 11, 1},
        {270, 0, 0, 12, 14, 0, 0, 0},   {270, 0, 1, 12, 2, 12, 11, 1},  {30, 0, 0, 12, 15, 0, 0, 0},
        {30, 0, 1, 12, 3, 12, 11, 1},   {30, 0, 2, 12, 1, 0, 0, 0},     {100, 0, 0, 12, 15, 0, 0, 0},
        {100, 0, 1, 12, 4, 11, 10, 0},  {180, 0, 0, 3, 8, 0, 0, 0},     {180, 0, 1, 3, 4, 3, 2, 0},
        {91, 0, 1, 12, 4, 12, 11, 0},   {200, 0, 3, 12, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Host host;
        TesmarBuilder r = ridgePipe(c.B, c.C2, c.mode, c.dims);
        auto& dev = viewNamed(drawingOf(host.draw(Drawing_CylindricalPipes_Type4, r)), L"Развертка");
        SCOPED_TRACE(testing::Message() << "B " << c.B << " C2 " << c.C2 << " mode " << c.mode);
        const auto dims = itemsOf(dev, ItemKind::LineDimension);
        EXPECT_EQ(dims.size(), c.lineDims);
        for (auto* d : dims) EXPECT_EQ(text(d, "suffix"), L"*");
        const auto tables = itemsOf(dev, ItemKind::Table);
        ASSERT_EQ(tables.size(), c.columns ? 1u : 0u);
        if (c.columns) {
            EXPECT_EQ(tables[0]->value("Columns"), c.columns);
        }
        // The two axis letters, and the points' numbers, thinned where they crowd (PointNumbers.h).
        EXPECT_LE(count(dev, ItemKind::Label), c.points + (c.columns ? 2 : 0));
        if (c.columns) {
            EXPECT_GE(count(dev, ItemKind::Label), 3u);
        }
        EXPECT_EQ(count(dev, ItemKind::Point), c.points + (c.columns ? 2 : 0));
        EXPECT_EQ(thinSegments(dev), c.thin);
        EXPECT_EQ(count(dev, ItemKind::Leader), 1u + (c.columns ? 2 : 0));
    }
}

TEST(Type4Drawing, TablesListThePointsOfTheCutInOrder) {
    // Two cuts, seam at 90: points 1 and 2 at a third and two thirds of the length, one on each half.
    Host host;
    TesmarBuilder r = ridgePipe(90, 20, 1, 3);
    auto& dev = viewNamed(drawingOf(host.draw(Drawing_CylindricalPipes_Type4, r)), L"Развертка");
    const auto* table = itemsOf(dev, ItemKind::Table).at(0);
    const double L = 2 * pi * kRn;
    const wchar_t* header[] = {L"№", L"x, мм", L"y, мм"};
    for (int row = 0; row < 3; ++row) EXPECT_EQ(hostsim::plainText(table->cells.at({row, 0})), header[row]);
    for (int j = 1; j <= 2; ++j) {
        const double x = j * L / 3;
        EXPECT_EQ(hostsim::plainText(table->cells.at({0, j})), std::to_wstring(j));
        EXPECT_NEAR(std::stod(hostsim::plainText(table->cells.at({1, j}))), x, 0.0051);
        EXPECT_NEAR(std::stod(hostsim::plainText(table->cells.at({2, j}))), cutHeight(90 + x / kRn * 180 / pi, 20),
                    0.02);
    }
    // The development is wider than the table, so the table starts under the seam.
    EXPECT_EQ(table->value("X"), 0);

    // One cut, seam at 180 and three divisions: one point in the middle of each part of the
    // split C1 curve, numbered on from the first part into the second.
    Host other;
    TesmarBuilder s = ridgePipe(180, 0, 1, 3);
    auto& dev2 = viewNamed(drawingOf(other.draw(Drawing_CylindricalPipes_Type4, s)), L"Развертка");
    const auto* split = itemsOf(dev2, ItemKind::Table).at(0);
    EXPECT_NEAR(std::stod(hostsim::plainText(split->cells.at({1, 1}))), L / 8, 0.0051);
    EXPECT_NEAR(std::stod(hostsim::plainText(split->cells.at({1, 2}))), 7 * L / 8, 0.0051);
    EXPECT_EQ(hostsim::plainText(split->cells.at({0, 2})), L"2");

    // Twelve columns are wider on paper than the development: the table starts left of the seam.
    Host third;
    TesmarBuilder t = ridgePipe(180, 0, 1, 12);
    auto& dev3 = viewNamed(drawingOf(third.draw(Drawing_CylindricalPipes_Type4, t)), L"Развертка");
    ASSERT_LT(L * dev3.scale, 17 * 12);
    EXPECT_NEAR(itemsOf(dev3, ItemKind::Table).at(0)->value("X"), -35 / dev3.scale, 1e-9);
}

TEST(Type4Drawing, ChainFiguresOfTheWorkedExamples) {
    // One cut, seam at 270, neutral radius 100, 12 divisions: 314.159... in steps of 26.18.
    {
        Host host;
        TesmarBuilder r = ridgePipe(270, 0, 0, 12);
        auto& dev = viewNamed(drawingOf(host.draw(Drawing_CylindricalPipes_Type4, r)), L"Развертка");
        const auto dims = itemsOf(dev, ItemKind::LineDimension);
        ASSERT_EQ(dims.size(), 14u);
        for (size_t i = 0; i < 11; ++i) EXPECT_NEAR(dims[i]->value("X2"), pi * kRn + (i + 1) * 26.18, 1e-9);
        EXPECT_EQ(text(dims[11], "value"), L"26.18");
        EXPECT_EQ(text(dims[12], "prefix"), L"12x26.18=");
        EXPECT_EQ(text(dims[12], "value"), L"314.16");
        EXPECT_EQ(dims[13]->has("OptionD"), false);
        EXPECT_NEAR(dims[13]->value("X2"), 2 * pi * kRn, 1e-9);
    }
    // One cut, seam at 90, half the length 100.005 in 4 divisions: the step is 25 before use.
    {
        Host host;
        TesmarBuilder r = ridgePipe(90, 0, 0, 4);
        r.Params_CylindricalPipes_Type4.D = 2 * (100.005 / pi + 1);
        auto& dev = viewNamed(drawingOf(host.draw(Drawing_CylindricalPipes_Type4, r)), L"Развертка");
        const auto dims = itemsOf(dev, ItemKind::LineDimension);
        ASSERT_EQ(dims.size(), 6u);
        for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(dims[static_cast<size_t>(i)]->value("X2"), 25.0 * (i + 1));
        EXPECT_EQ(text(dims[3], "value"), L"25");
        EXPECT_EQ(text(dims[4], "prefix"), L"4x25=");
        EXPECT_EQ(text(dims[4], "value"), L"100");
    }
    // Two cuts, seam at 90: the step below the development, the chain under it, the first half above.
    {
        Host host;
        TesmarBuilder r = ridgePipe(90, 20, 0, 12);
        auto& d = drawingOf(host.draw(Drawing_CylindricalPipes_Type4, r));
        auto& dev = viewNamed(d, L"Развертка");
        const double m = dev.scale;
        const auto dims = itemsOf(dev, ItemKind::LineDimension);
        ASSERT_EQ(dims.size(), 14u);
        EXPECT_EQ(text(dims[11], "value"), L"52.36");
        EXPECT_NEAR(dims[11]->value("Y3"), -15 / m, 1e-9);
        EXPECT_EQ(text(dims[12], "prefix"), L"12x52.36=");
        EXPECT_EQ(text(dims[12], "value"), L"628.32");
        EXPECT_NEAR(dims[12]->value("Y3"), -30 / m, 1e-9);
        EXPECT_NEAR(dims[13]->value("X2") - dims[13]->value("X1"), pi * kRn, 1e-9);
        EXPECT_NEAR(dims[13]->value("Y3"), kH + 15 / m, 1e-9);
    }
}

// A short step rounded up carries the last divisions past the end of the curve: they are left
// out, and every division drawn stands on the curve.
TEST(Type4Drawing, DivisionsPastTheCurveAreLeftOut) {
    Host host;
    TesmarBuilder r = ridgePipe(90, 0, 0, 1000);
    r.Params_CylindricalPipes_Type4.D = 2 * (308.0 / pi + 1);  // the curve is 308 mm long, steps of 0.31
    auto& dev = viewNamed(drawingOf(host.draw(Drawing_CylindricalPipes_Type4, r)), L"Развертка");
    size_t heights = 0;
    for (auto* d : itemsOf(dev, ItemKind::LineDimension)) {
        if (d->value("Orientation") != 2) continue;
        ++heights;
        EXPECT_LE(d->value("X2"), 308.0 + 1e-9);
    }
    EXPECT_EQ(heights, 993u);
}

TEST(Type4Drawing, ThicknessLeaderPointsIntoItsCorner) {
    const double L = 2 * pi * kRn;
    const double yB30 = kH - kRn * tanDeg(20) * std::cos(pi / 6);
    const double yB200 = kH + kRn * tanDeg(kC1) * std::cos(200 * pi / 180);
    const struct {
        double B, C2;
        double x, y;
        int side;
    } cases[] = {{90, 20, L, kH / 2, 1},  {270, 20, L, kH / 2, 1}, {90, 0, L, kH, 1},      {270, 0, 0, kH, -1},
                 {30, 20, L, yB30, 1},    {30, 0, L, kH / 2, 1},   {200, 20, L, yB200, 1}, {200, 0, L, yB200, 1}};
    for (const auto& c : cases) {
        Host host;
        TesmarBuilder r = ridgePipe(c.B, c.C2);
        r.Material = L"Лист 2 ГОСТ 19903";
        auto& dev = viewNamed(drawingOf(host.draw(Drawing_CylindricalPipes_Type4, r)), L"Развертка");
        SCOPED_TRACE(testing::Message() << "B " << c.B << " C2 " << c.C2);
        const double m = dev.scale;
        const auto leader = itemsOf(dev, ItemKind::Leader).at(0);
        EXPECT_EQ(text(leader, "text"), L"s2*");
        EXPECT_NEAR(leader->value("ShelfDirection"), c.side, 0);
        EXPECT_NEAR(leader->value("X"), c.x + c.side * 10 / m, 1e-6);
        EXPECT_NEAR(leader->value("Y"), c.y + 10 / m, 1e-6);
        const auto marks = itemsOf(dev, ItemKind::Mark);
        ASSERT_EQ(marks.size(), 2u);
        EXPECT_EQ(marks[0]->value("Angle"), c.side > 0 ? 135 : 45);
        EXPECT_EQ(marks[1]->value("Angle"), c.side > 0 ? 315 : 225);
        EXPECT_NEAR(marks[0]->value("X"), c.x + c.side * 7 / m, 1e-6);
    }
}
