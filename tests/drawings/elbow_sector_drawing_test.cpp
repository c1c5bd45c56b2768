// The reducing elbow's conical sector drawings: each sector's two joints by its place in the
// elbow, neighbours meeting crosswise at every joint, the pattern's area against the frustum's
// surface between the joints read off the side view, the seam in the views, the coordinate tables
// against their numbered points, and the calls that have no sector to draw.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "common/evaluated_call.h"
#include "core/NumericHelpers.h"
#include "drawing/drawing_text.h"
#include "drawings/elbows/Drawing_Taps.h"
#include "drawings/kit/ConeCoordinateTables.h"
#include "drawings/support/drawing_run.h"

using namespace drawing_run;
using hostsim::ItemKind;
using vtapi::Point2D;

namespace {

using std::numbers::pi;

int sectorNumber = 1;

void drawSector(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    testhost::evaluated<Drawing_Taps_Type4_Sector>(document, record, sectorNumber);
}

TesmarBuilder elbowRecord(double C, double d, double D, double R, int N, double s = 0, double B = 180) {
    TesmarBuilder r = baseRecord();
    stParams_Taps_Type4& k = r.Params_Taps_Type4;
    k.C = C, k.d = d, k.D = D, k.R = R, k.CountSectors = N, k.s = s;
    k.Sector.B = B;
    k.Sector.CountPoints = 720;
    k.Sector.Sheet = r.Sheet;
    k.Sector.idxDimMethod = 0;
    k.Sector.CountDims = 12;
    for (int i = 1; i <= N; ++i) {
        k.Sector.Markings.push_back(fmt::format(L"ТСМ.{}", i));
        k.Sector.Obozns.push_back(fmt::format(L"TSM.{}", i));
        k.Sector.Names.push_back(fmt::format(L"Sector {}", i));
    }
    return r;
}

double distance(Point2D a, Point2D b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The side view as drawn: the large end's joint A -> P2, the side P2 -> P3, the small end's
// joint P3 -> P1 and the longest generatrix P1 -> A.
struct Side {
    Point2D A, P2, P3, P1;
    // Across the cone at height y, between the lines of its two sides.
    double widthAt(double y) const {
        const double left = P2.x + (P3.x - P2.x) * (y - P2.y) / (P3.y - P2.y);
        const double right = P1.x + (A.x - P1.x) * (y - P1.y) / (A.y - P1.y);
        return right - left;
    }
    double slope(Point2D a, Point2D b) const { return radToDeg(std::atan2(b.y - a.y, b.x - a.x)); }
};

Side sideOf(const hostsim::SimView& main) {
    const auto segments = itemsOf(main, ItemKind::Segment);
    EXPECT_GE(segments.size(), 4u);
    return {from(*segments[0]), to(*segments[0]), to(*segments[1]), to(*segments[2])};
}

// The frustum's surface between its two joints, from the side view alone: the cone is the one
// whose silhouette the two sides are, each joint the plane square to the view through its line.
// Along the generatrix at azimuth φ from the longest, the slant distances ρ from the apex to the
// two planes sweep ½(ρ_large² − ρ_small²)·sin h per radian.
double surfaceBetweenJoints(const Side& v) {
    const double aR = std::atan2(v.P1.y - v.A.y, v.P1.x - v.A.x), aL = std::atan2(v.P3.y - v.P2.y, v.P3.x - v.P2.x);
    // The apex where the two sides meet, the axis halving them.
    const double det = std::cos(aR) * std::sin(aL) - std::sin(aR) * std::cos(aL);
    const double t = ((v.P2.x - v.A.x) * std::sin(aL) - (v.P2.y - v.A.y) * std::cos(aL)) / det;
    const Point2D V{v.A.x + t * std::cos(aR), v.A.y + t * std::sin(aR)};
    const double h = (aR - aL) / 2;
    auto rho = [&](Point2D p, Point2D q, double phi) {
        // The generatrix's direction, its depth out of the view dropped: the plane contains it.
        const double dx = std::sin(h) * std::cos(phi), dy = -std::cos(h);
        const double nx = -(q.y - p.y), ny = q.x - p.x;
        return (nx * (p.x - V.x) + ny * (p.y - V.y)) / (nx * dx + ny * dy);
    };
    const int steps = 20000;
    double area = 0;
    for (int i = 0; i < steps; ++i) {
        const double phi = (i + 0.5) * 2 * pi / steps;
        const double large = rho(v.A, v.P2, phi), small = rho(v.P3, v.P1, phi);
        area += 0.5 * (large * large - small * small) * std::sin(h) * 2 * pi / steps;
    }
    return area;
}

}  // namespace

// A sector's large end meets half-sector pos.1 or the sector before it, its small end half-sector
// pos.2 or the sector after it: the joint with a half-sector is inclined by q = C/4N, between two
// sectors by a = C/2N. Across every joint the two sectors' widths agree crosswise, and the end
// sectors' outer joints are as long as the half-sectors' oblique cuts, D / cos q and d / cos q.
TEST(ElbowSectorDrawing, EachSectorsJointsByItsPlaceAndNeighboursMeetingCrosswise) {
    const struct {
        double C, d, D, R;
        int N;
    } elbows[] = {{90, 300, 500, 1000, 1}, {90, 300, 500, 1000, 2}, {90, 300, 500, 1000, 3}, {60, 200, 420, 800, 5}};
    for (const auto& e : elbows) {
        SCOPED_TRACE(::testing::Message() << e.N << " sectors");
        const double q = e.C / (4 * e.N), a = e.C / (2 * e.N);
        std::vector<Side> sides;
        for (int i = 1; i <= e.N; ++i) {
            SCOPED_TRACE(i);
            Host host;
            TesmarBuilder r = elbowRecord(e.C, e.d, e.D, e.R, e.N);
            sectorNumber = i;
            auto doc = host.draw(drawSector, r);
            auto& d = drawingOf(doc);
            ASSERT_EQ(d.views.size(), 3u);
            const Side side = sideOf(viewNamed(d, L"Главный вид"));
            // The large end's joint rises to the left by θs, the small end's falls to the left by θe.
            EXPECT_NEAR(180 - side.slope(side.A, side.P2), i == 1 ? q : a, 1e-9);
            EXPECT_NEAR(side.slope(side.P3, side.P1), i == e.N ? q : a, 1e-9);
            if (i == 1) {
                EXPECT_NEAR(distance(side.A, side.P2), e.D / std::cos(degToRad(q)), 1e-6);
            }
            if (i == e.N) {
                EXPECT_NEAR(distance(side.P3, side.P1), e.d / std::cos(degToRad(q)), 1e-6);
            }
            EXPECT_EQ(cell(d, 2), fmt::format(L"ТСМ.{}", i));
            sides.push_back(side);
        }
        for (size_t k = 0; k + 1 < sides.size(); ++k) {
            SCOPED_TRACE(::testing::Message() << "joint " << k + 1);
            const Side &before = sides[k], &after = sides[k + 1];
            EXPECT_NEAR(before.widthAt(before.P1.y), after.widthAt(after.P2.y), 1e-6);  // X2 = next Ds
            EXPECT_NEAR(before.widthAt(before.P3.y), after.widthAt(after.A.y), 1e-6);   // De = next X1
        }
    }
}

// Thin sheet: the pattern's area is the frustum's surface between its joints, whatever the seam;
// the default elbow's three sectors by hand as well. The mass is the area's, s·ρ, as the title
// block rounds it (to 0.1 kg from 10 kg).
TEST(ElbowSectorDrawing, ThePatternUnrollsTheFrustumBetweenItsJoints) {
    const double byHand[] = {825414, 645301, 550752};
    for (double B : {180.0, 0.0, 45.0, 300.0})
        for (int i = 1; i <= 3; ++i) {
            SCOPED_TRACE(::testing::Message() << "sector " << i << ", seam at " << B);
            Host host;
            TesmarBuilder r = elbowRecord(90, 300, 500, 1000, 3, 0, B);
            sectorNumber = i;
            auto doc = host.draw(drawSector, r);
            auto& d = drawingOf(doc);
            const double drawn = developmentArea(host.app, doc);
            const double surface = surfaceBetweenJoints(sideOf(viewNamed(d, L"Главный вид")));
            EXPECT_NEAR(drawn / surface, 1, 2e-6);
            EXPECT_NEAR(drawn, byHand[i - 1], 1);
        }
    {
        // A cone so blunt that its pattern opens past a half turn.
        Host host;
        TesmarBuilder r = elbowRecord(30, 100, 1500, 100, 1);
        sectorNumber = 1;
        auto doc = host.draw(drawSector, r);
        auto& d = drawingOf(doc);
        const Side side = sideOf(viewNamed(d, L"Главный вид"));
        EXPECT_GT(360 * std::sin(std::atan2(side.A.x - side.P1.x, side.P1.y - side.A.y)), 180);
        EXPECT_NEAR(developmentArea(host.app, doc) / surfaceBetweenJoints(side), 1, 2e-6);
        // Past a half turn both heights stand left of the pattern, 15 and 30 mm out.
        std::vector<double> heights;
        auto& dev = viewNamed(d, L"Развертка");
        for (const auto* size : itemsOf(dev, ItemKind::LineDimension))
            if (size->value("Orientation") == 2) heights.push_back(size->value("X3") * dev.scale);
        ASSERT_EQ(heights.size(), 2u);
        EXPECT_NEAR(heights[0], -15, 1e-9);
        EXPECT_NEAR(heights[1], -30, 1e-9);
    }
    Host host;
    TesmarBuilder r = elbowRecord(90, 300, 500, 1000, 3, 2);
    r.Ro = 7.85;
    sectorNumber = 2;
    auto doc = host.draw(drawSector, r);
    const double mass = 2 * 7.85 * developmentArea(host.app, doc) / 1e6;
    EXPECT_NEAR(std::stod(cell(drawingOf(doc), 5)), mass, 0.05);
}

// The seam is seen in the side view only on the near half (B past 180), in the plan always, with
// its angle unless it lies on an axis.
TEST(ElbowSectorDrawing, TheSeamInTheViewsByItsAngle) {
    const struct {
        double B;
        size_t sideSegments, planAngles;
    } cases[] = {{0, 4, 0}, {45, 4, 1}, {90, 4, 0}, {180, 4, 0}, {180.5, 5, 1}, {270, 5, 0}, {300, 5, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.B);
        Host host;
        TesmarBuilder r = elbowRecord(90, 300, 500, 1000, 3, 1, c.B);
        sectorNumber = 2;
        auto doc = host.draw(drawSector, r);
        auto& d = drawingOf(doc);
        auto& main = viewNamed(d, L"Главный вид");
        auto& plan = viewNamed(d, L"Вид сверху");
        EXPECT_EQ(itemsOf(main, ItemKind::Segment).size(), c.sideSegments);
        EXPECT_EQ(itemsOf(plan, ItemKind::AngularDimension).size(), c.planAngles);
        // The large end's joint and the small end's outside and inside, the seam between them.
        EXPECT_EQ(itemsOf(plan, ItemKind::Ellipse).size(), 3u);
        ASSERT_EQ(itemsOf(plan, ItemKind::Segment).size(), 1u);
        const auto* seam = itemsOf(plan, ItemKind::Segment)[0];
        // From the large end's joint inwards to the small end's, back along the seam's direction.
        const double angle = radToDeg(std::atan2(to(*seam).y - from(*seam).y, to(*seam).x - from(*seam).x));
        EXPECT_NEAR(std::remainder(angle - (c.B + 180), 360), 0, 1e-6);
    }
}

// "Таблица" with c columns: c − 1 points on each developed joint, the small end's numbered 1 ..
// c − 1 and the large end's c .. 2c − 2, each point's cells its distances from its table's origin
// (x to the right, y down) to 0.01; one column leaves the header only, another method no table.
TEST(ElbowSectorDrawing, CoordinateTablesListTheirNumberedPoints) {
    const struct {
        int method, c;
        size_t tables, points, leaders;
    } cases[] = {{0, 12, 2, 2 * 11 + 2, 6}, {0, 5, 2, 2 * 4 + 2, 5}, {0, 1, 2, 2, 5}, {1, 12, 0, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "method " << c.method << ", " << c.c << " columns");
        Host host;
        TesmarBuilder r = elbowRecord(90, 300, 500, 1000, 3, 1, 37);
        r.Params_Taps_Type4.Sector.idxDimMethod = c.method;
        r.Params_Taps_Type4.Sector.CountDims = c.c;
        sectorNumber = 3;
        auto doc = host.draw(drawSector, r);
        auto& dev = viewNamed(drawingOf(doc), L"Развертка");
        const auto tables = itemsOf(dev, ItemKind::Table);
        ASSERT_EQ(tables.size(), c.tables);
        const auto points = itemsOf(dev, ItemKind::Point);
        ASSERT_EQ(points.size(), c.points);
        // Two arrows per origin and the thickness's leader; at 12 columns one number of the crowded end
        // stands out on a leader besides, where its curve's step puts it.
        EXPECT_EQ(itemsOf(dev, ItemKind::Leader).size(), c.leaders);
        if (tables.empty()) continue;
        EXPECT_EQ(cellOf(*tables[0], 1, 0), L"x1, мм");
        EXPECT_EQ(cellOf(*tables[0], 2, 0), L"y1, мм");
        EXPECT_EQ(cellOf(*tables[1], 1, 0), L"x2, мм");
        EXPECT_EQ(cellOf(*tables[1], 2, 0), L"y2, мм");
        EXPECT_EQ(tables[0]->value("Columns"), c.c);
        // The two origins are drawn last, the small end's first; the numbered points before them
        // alternate small end, large end.
        const auto* const* origin = &points[points.size() - 2];
        for (int k = 1; k < c.c; ++k)
            for (int t = 0; t < 2; ++t) {
                SCOPED_TRACE(::testing::Message() << "point " << k << " of table " << t + 1);
                const auto* p = points[static_cast<size_t>(2 * (k - 1) + t)];
                const auto* o = origin[t];
                EXPECT_EQ(cellOf(*tables[static_cast<size_t>(t)], 0, k), fmt::format(L"{}", t == 0 ? k : c.c - 1 + k));
                const double dx = std::round((p->value("X") - o->value("X")) * 100) / 100 + 0.0;
                const double dy = std::round((o->value("Y") - p->value("Y")) * 100) / 100 + 0.0;
                EXPECT_EQ(cellOf(*tables[static_cast<size_t>(t)], 1, k), fmt::format(L"{}", dx));
                EXPECT_EQ(cellOf(*tables[static_cast<size_t>(t)], 2, k), fmt::format(L"{}", dy));
            }
    }
}

// A cell is the figure to 0.01 mm, halves away from zero, in its shortest form and never "-0".
TEST(ElbowSectorDrawing, TableCellsToTheHundredth) {
    const struct {
        double value;
        const wchar_t* cell;
    } cases[] = {{12.346, L"12.35"}, {7.0, L"7"}, {-3.004, L"-3"}, {-0.004, L"0"}, {0.005, L"0.01"}, {-2.675, L"-2.68"}};
    for (const auto& c : cases) EXPECT_EQ(drawing::tableValue(c.value), c.cell) << c.value;
}

// Texts missing for a sector, a curve in no step or an elbow that does not narrow: the elbow is
// refused, nothing is drawn or saved, and the user is told once. A sector the elbow does not have
// draws nothing.
TEST(ElbowSectorDrawing, NoSectorToDrawDrawsNothingAndSaysSo) {
    const struct {
        const char* what;
        int number;
        void (*spoil)(TesmarBuilder&);
        bool refused;
    } cases[] = {
        {"sector 0", 0, [](TesmarBuilder&) {}, false},
        {"sector N + 1", 4, [](TesmarBuilder&) {}, false},
        {"names for two sectors of three", 3, [](TesmarBuilder& r) { r.Params_Taps_Type4.Sector.Names.resize(2); }, true},
        {"markings for none", 1, [](TesmarBuilder& r) { r.Params_Taps_Type4.Sector.Markings.clear(); }, true},
        {"no step round the cone", 2, [](TesmarBuilder& r) { r.Params_Taps_Type4.Sector.CountPoints = 0; }, true},
        {"d as large as D", 2, [](TesmarBuilder& r) { r.Params_Taps_Type4.d = 500; }, true},
        {"no sector at all", 1, [](TesmarBuilder& r) { r.Params_Taps_Type4.CountSectors = 0; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        TesmarBuilder r = elbowRecord(90, 300, 500, 1000, 3, 1);
        c.spoil(r);
        sectorNumber = c.number;
        auto doc = host.draw(drawSector, r);
        EXPECT_TRUE(drawingOf(doc).views.empty());
        EXPECT_TRUE(host.app.saveDialogs().empty());
        if (!c.refused) {
            EXPECT_TRUE(host.app.messages().empty());
            continue;
        }
        ASSERT_EQ(host.app.messages().size(), 1u);
        EXPECT_EQ(host.app.messages()[0].text, L"Размеры заданы неверно. Построение невозможно.");
    }
}
