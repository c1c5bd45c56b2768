// The cone cut by two planes through a ridge (214): what each method dimensions in both views,
// the pattern's area against the neutral surface whatever the seam, the reference sizes by the
// sector angle, the coordinate table read on rays from the apex, and the records refused.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/NumericHelpers.h"
#include "drawing/drawing_text.h"
#include "drawings/cones/Drawing_ConicalPipes.h"
#include "drawings/kit/ConeCoordinateTables.h"
#include "drawings/support/drawing_run.h"

using namespace drawing_run;
using hostsim::ItemKind;

namespace {

using std::numbers::pi;

std::string dimensionLetters(const hostsim::SimView& v) {
    std::string kinds;
    for (const auto& item : v.items) {
        const auto& i = item->item;
        if (i.kind == ItemKind::LineDimension)
            kinds += static_cast<int>(i.value("Sign")) == 1 ? 'D' : 'L';
        else if (i.kind == ItemKind::AngularDimension)
            kinds += 'A';
    }
    return kinds;
}

TesmarBuilder ridgeRecord(double C2, double B, int method = 0, double A = 40) {
    TesmarBuilder r = baseRecord();
    r.K = 0.4;
    r.Params_ConicalPipes_Type4 = {method, 30, C2, 380, 600, A, 300, 120, 150, B, 24, 2, 0, 12};
    return r;
}

}  // namespace

// Each method shows the values it was given: angles or heights in the side view, d in the plan
// when the diameters were entered; the second cut's angle only where there is a second cut.
TEST(ConeType4Drawing, MethodsDimensionWhatWasEntered) {
    const struct {
        int method;
        double C2;
        const char* main;
        const char* top;  // B 30: the seam angle, after the plan's d
    } cases[] = {
        {0, 20, "DAAAL", "A"}, {0, 0, "DAAL", "A"},   {1, 20, "DALLL", "A"},
        {2, 20, "DAAL", "LA"}, {2, 0, "DAL", "LA"},   {3, 20, "DLLL", "LA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.method << " " << c.C2);
        Host host;
        TesmarBuilder r = ridgeRecord(c.C2, 30, c.method);
        if (c.method == 1 || c.method == 3) r.Params_ConicalPipes_Type4.H2 = c.C2 == 0 ? 300 : 150;
        auto doc = host.draw(Drawing_ConicalPipes_Type4, r);
        auto& d = drawingOf(doc);
        ASSERT_EQ(d.views.size(), 3u);
        EXPECT_EQ(dimensionLetters(*d.views[0]), c.main);
        EXPECT_EQ(dimensionLetters(*d.views[1]), c.top);
        // Two cuts: four elliptic arcs in plan; one cut: two, and the square half's two circular arcs.
        EXPECT_EQ(itemsOf(*d.views[1], ItemKind::EllipseArc).size(), c.C2 == 0 ? 2u : 4u);
        EXPECT_EQ(itemsOf(*d.views[1], ItemKind::Arc).size(), c.C2 == 0 ? 2u : 0u);
    }
}

// The sheet is the neutral cone's surface between the large end and the cuts:
// (sin a / 2) times the integral over the turn of R² - rho², whatever the seam.
TEST(ConeType4Drawing, AreaIsTheNeutralSurfaceWhateverTheSeam) {
    const double D = 600, A = 40, H = 300, s = 2, K = 0.4, C1 = 30, a = A / 2;
    const double tA = std::tan(degToRad(a)), t = (1 - K) * s;
    const double R = (D / 2 - t * std::cos(degToRad(a))) / std::sin(degToRad(a));
    for (double C2 : {20.0, 0.0}) {
        auto height = [&](double C) { return (H - D / 2 * std::tan(degToRad(C))) / (1 - std::tan(degToRad(C)) * tA); };
        auto lowest = [&](double C) { return R - (t * std::tan(degToRad(a + C)) + height(C) / std::cos(degToRad(a))); };
        double integral = 0;
        const int steps = 36000;
        for (int i = 0; i < steps; ++i) {
            const double w = (i + 0.5) * 360.0 / steps, cw = std::cos(degToRad(w));
            double rho;
            if (std::cos(degToRad(w)) < 0) {
                const double c = std::cos(degToRad(C1)), sn = std::sin(degToRad(C1));
                rho = lowest(C1) * (c - tA * sn) / (c + tA * sn * cw);
            } else {
                const double c = std::cos(degToRad(C2)), sn = std::sin(degToRad(C2));
                rho = lowest(C2) * (c - tA * sn) / (c - tA * sn * cw);
            }
            integral += (R * R - rho * rho) * degToRad(360.0 / steps);
        }
        const double area = std::sin(degToRad(a)) / 2 * integral;
        for (double B : {90.0, 270.0, 30.0, 300.0, 200.0}) {
            SCOPED_TRACE(testing::Message() << "C2 " << C2 << " B " << B);
            Host host;
            TesmarBuilder r = ridgeRecord(C2, B);
            r.Params_ConicalPipes_Type4.CountPoints = 720;
            auto doc = host.draw(Drawing_ConicalPipes_Type4, r);
            EXPECT_NEAR(developmentArea(host.app, doc) / area, 1, 1e-5);
        }
    }
}

// The sector angle against a half disc: four reference lengths, three at exactly 180, the
// heights moved left of the pattern beyond it.
TEST(ConeType4Drawing, SectorAngleSetsTheReferenceSizes) {
    const struct {
        double A;
        size_t lengths;
        bool besidePattern;  // the heights left of the pattern's left end, else left of the view
    } cases[] = {{40, 4, true}, {60, 3, true}, {80, 4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.A);
        Host host;
        TesmarBuilder r = ridgeRecord(20, 90, 0, c.A);
        r.Params_ConicalPipes_Type4.H = 150;
        r.Params_ConicalPipes_Type4.C1 = 20;
        r.Params_ConicalPipes_Type4.C2 = 10;
        r.Params_ConicalPipes_Type4.idxDimMethod = 1;
        auto doc = host.draw(Drawing_ConicalPipes_Type4, r);
        auto& dev = viewNamed(drawingOf(doc), L"Развертка");
        const auto lengths = itemsOf(dev, ItemKind::LineDimension);
        ASSERT_EQ(lengths.size(), c.lengths);
        for (const auto* l : lengths) EXPECT_EQ(hostsim::plainText(l->texts.at("suffix")), L"*");
        EXPECT_EQ(itemsOf(dev, ItemKind::RadiusDimension).size(), 1u);
        const double a = c.A / 2, phi = 360 * std::sin(degToRad(a));
        const double R = (300 - 0.6 * 2 * std::cos(degToRad(a))) / std::sin(degToRad(a));
        const double left = c.besidePattern ? R + R * std::cos(degToRad(270 - phi / 2)) : 0;
        std::vector<double> at;
        for (const auto* l : lengths)
            if (l->value("Orientation") == 2) at.push_back(l->value("X3"));
        ASSERT_EQ(at.size(), c.lengths - 2);
        for (size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], left - 15.0 * (i + 1) / dev.scale, 1e-6) << i;
        // No table, joined edge, numbered point or arrow without the table.
        EXPECT_TRUE(itemsOf(dev, ItemKind::Table).empty());
        EXPECT_TRUE(itemsOf(dev, ItemKind::JoinedCurve).empty());
        EXPECT_TRUE(itemsOf(dev, ItemKind::Point).empty());
        EXPECT_EQ(itemsOf(dev, ItemKind::Leader).size(), 1u);
    }
}

// "Таблица": CountDims columns, the points where rays phi / N apart from the seam edge on theta1
// meet the cut edge, measured from the edge's end on that seam edge (x right, y down).
TEST(ConeType4Drawing, TableReadsTheCutOnRaysFromTheApex) {
    const double R = (600.0 / 2 - 0.6 * 2 * std::cos(degToRad(20))) / std::sin(degToRad(20));
    const double phi = 360 * std::sin(degToRad(20));
    for (double B : {90.0, 30.0, 200.0}) {
        for (double C2 : {20.0, 0.0}) {
            SCOPED_TRACE(testing::Message() << "B " << B << " C2 " << C2);
            Host host;
            TesmarBuilder r = ridgeRecord(C2, B);
            auto doc = host.draw(Drawing_ConicalPipes_Type4, r);
            auto& d = drawingOf(doc);
            auto& dev = viewNamed(d, L"Развертка");
            const auto tables = itemsOf(dev, ItemKind::Table);
            ASSERT_EQ(tables.size(), 1u);
            EXPECT_EQ(tables[0]->value("Columns"), 12);
            EXPECT_EQ(itemsOf(dev, ItemKind::JoinedCurve).size(), 1u);
            const auto points = itemsOf(dev, ItemKind::Point);
            ASSERT_EQ(points.size(), 12u);  // 11 numbered, then the origin
            const double ox = points.back()->value("X"), oy = points.back()->value("Y");
            for (int j = 1; j < 12; ++j) {
                const double x = points[static_cast<size_t>(j - 1)]->value("X");
                const double y = points[static_cast<size_t>(j - 1)]->value("Y");
                const double angle = std::fmod(radToDeg(std::atan2(y - R, x - R)) + 360, 360);
                EXPECT_NEAR(angle, 270 - phi / 2 + j * phi / 12, 1e-6) << j;
                EXPECT_EQ(cellOf(*tables[0], 0, j), std::to_wstring(j));
                const double value = std::stod(cellOf(*tables[0], 2, j));
                EXPECT_NEAR(value, oy - y, 0.006) << j;
                EXPECT_NEAR(std::stod(cellOf(*tables[0], 1, j)), x - ox, 0.006) << j;
            }
            EXPECT_FALSE(cell(d, 5).empty());
        }
    }
    // No column: no table, the drawing stands.
    Host host;
    TesmarBuilder r = ridgeRecord(20, 90);
    r.Params_ConicalPipes_Type4.CountDims = 0;
    auto doc = host.draw(Drawing_ConicalPipes_Type4, r);
    EXPECT_TRUE(itemsOf(viewNamed(drawingOf(doc), L"Развертка"), ItemKind::Table).empty());
    EXPECT_FALSE(cell(drawingOf(doc), 5).empty());
}

TEST(ConeType4Drawing, RecordsNoPanelHandsOverAreRefused) {
    for (auto spoil : {+[](stParams_ConicalPipes_Type4& p) { p.idxSposobBuild = 7; },
                       +[](stParams_ConicalPipes_Type4& p) { p.CountPoints = 0; },
                       +[](stParams_ConicalPipes_Type4& p) { p.idxSposobBuild = 1, p.H1 = 0; }}) {
        Host host;
        TesmarBuilder r = ridgeRecord(20, 90);
        spoil(r.Params_ConicalPipes_Type4);
        auto doc = host.draw(Drawing_ConicalPipes_Type4, r);
        EXPECT_TRUE(drawingOf(doc).views.empty());
        ASSERT_EQ(host.app.messages().size(), 1u);
        EXPECT_EQ(host.app.messages()[0].text, L"Размеры заданы неверно. Построение невозможно.");
    }
}

// A wall so thick that the cut's inner face is no real ellipse: its arcs and the seam from the
// inner rim are left out, the rest of the drawing stands and is saved.
TEST(ConeType4Drawing, AnInnerFaceWithoutEllipseIsLeftOut) {
    Host host;
    TesmarBuilder r = ridgeRecord(20, 200);
    r.Params_ConicalPipes_Type4.s = 240;
    auto doc = host.draw(Drawing_ConicalPipes_Type4, r);
    auto& d = drawingOf(doc);
    ASSERT_EQ(d.views.size(), 3u);
    EXPECT_FALSE(cell(d, 5).empty());
    EXPECT_LT(itemsOf(*d.views[1], ItemKind::EllipseArc).size(), 4u);
}

// The check reads the cut on a thousand rays from the apex through pieces filed by direction: each
// ray must find the same first crossing as when every piece is asked in turn, whatever way the cut
// winds round the apex (across the direction where the angles wrap, back on itself, through the
// apex itself) and for rays that meet no piece at all.
TEST(ConeType4Drawing, RaysFromTheApexFindTheFirstCrossingOfEveryPiece) {
    using drawing::Point2D;
    const Point2D apex{100.0, -40.0};
    std::vector<std::vector<Point2D>> cuts;
    std::vector<Point2D> arc, wrapped, winding;
    for (int i = 0; i <= 400; ++i) {
        const double t = pi * 0.1 + 0.8 * pi * i / 400.0;  // a sector's cut, round and rippled
        const double r = 300.0 + 25.0 * std::sin(9.0 * t);
        arc.push_back({apex.x + r * std::cos(t), apex.y + r * std::sin(t)});
        const double w = pi * 0.6 + 0.8 * pi * i / 400.0;  // across the wrap of the angles at -x
        wrapped.push_back({apex.x + 200.0 * std::cos(w), apex.y + 200.0 * std::sin(w)});
        const double v = 2.5 * pi * i / 400.0;  // round the apex and back over itself
        winding.push_back({apex.x + (150.0 - 0.2 * i) * std::cos(v), apex.y + (150.0 - 0.2 * i) * std::sin(v)});
    }
    cuts = {arc, wrapped, winding, {apex, {apex.x + 50.0, apex.y + 80.0}, {apex.x - 60.0, apex.y + 90.0}}, {}};
    for (size_t c = 0; c < cuts.size(); ++c) {
        const drawing::RaysFromPoint rays(cuts[c], apex);
        int met = 0;
        for (int j = 0; j < 2000; ++j) {
            const double a = -pi + 2.0 * pi * j / 2000.0;
            const Point2D far{apex.x + 400.0 * std::cos(a), apex.y + 400.0 * std::sin(a)};
            const auto expected = drawing::chainMeetsPiece(cuts[c], apex, far);
            const auto found = rays.meets(far);
            ASSERT_EQ(expected.has_value(), found.has_value()) << "cut " << c << ", ray " << j;
            if (!expected) continue;
            ++met;
            EXPECT_EQ(expected->x, found->x) << "cut " << c << ", ray " << j;
            EXPECT_EQ(expected->y, found->y) << "cut " << c << ", ray " << j;
        }
        if (c < 4) {
            EXPECT_GT(met, 0) << "cut " << c;
        }
    }
}
