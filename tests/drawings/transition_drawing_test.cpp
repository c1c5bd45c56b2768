// The round-to-rectangle transition drawing (round end inside the rectangle or past its sides at
// +A/2 and +B/2): the hand-computed example, the plan in each case of the circle against the
// sides, the dimensioning variants, and patterns that must stay finite and clear of their notes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "core/NumericHelpers.h"
#include "drawing/drawing_text.h"
#include "drawings/support/drawing_run.h"
#include "drawings/transitions/Drawing_TransitionalPipes.h"
#include "drawings/transitions/Drawing_TransitionalPipes_Type12.h"
#include "geometry/sim_curves.h"

using namespace drawing_run;
using hostsim::ItemKind;
using vtapi::Point2D;

namespace {

TesmarBuilder transition(stParams_TransitionalPipes_Type1 p, double k = 0.4) {
    TesmarBuilder r = baseRecord();
    r.K = k;
    r.Ro = 7.81;
    r.Sheet.Format = vtapi::vtFormatA1;
    r.Params_TransitionalPipes_Type1 = p;
    return r;
}

// The hand-computed example: A 400, B 300, D 200, H 250, X 30, Y 20, 12 points a quarter, s 2.
stParams_TransitionalPipes_Type1 example(bool curves, double Y = 20, int N = 12, bool label = false) {
    return {400, 300, 200, 250, 30, Y, 12, 2, curves, N, label};
}

using Segment = std::pair<Point2D, Point2D>;

std::vector<Segment> segments(const hostsim::SimView& v, int style) {
    std::vector<Segment> found;
    for (const auto* s : itemsOf(v, ItemKind::Segment))
        if (static_cast<int>(s->value("Style")) == style)
            found.push_back({{s->value("X1"), s->value("Y1")}, {s->value("X2"), s->value("Y2")}});
    return found;
}

bool near(Point2D a, Point2D b, double tol) { return std::abs(a.x - b.x) <= tol && std::abs(a.y - b.y) <= tol; }

bool drawn(const std::vector<Segment>& all, Segment s, double tol = 1e-3) {
    return std::any_of(all.begin(), all.end(), [&](const Segment& t) {
        return (near(t.first, s.first, tol) && near(t.second, s.second, tol)) ||
               (near(t.first, s.second, tol) && near(t.second, s.first, tol));
    });
}

const hostsim::DrawingItem* thicknessLeader(const hostsim::SimView& dev) {
    for (const auto* l : itemsOf(dev, ItemKind::Leader))
        if (l->value("Variant") == 1) return l;
    return nullptr;
}

std::wstring text(const hostsim::DrawingItem* item, int row, int column) {
    return hostsim::plainText(item->cells.at({row, column}));
}

}  // namespace

TEST(TransitionType1, HandComputedExampleLaysOutTheSheetAndThePattern) {
    Host host;
    TesmarBuilder r = transition(example(true));
    auto doc = host.draw(Drawing_TransitionalPipes_Type1, r);
    auto& d = drawingOf(doc);
    ASSERT_EQ(d.views.size(), 3u);
    const struct {
        const wchar_t* name;
        double x, y;
    } views[] = {{L"Главный вид", 128.189, 344.5}, {L"Вид сверху", 128.189, 184.5},
                 {L"Развертка", 128.189 + 160 + 80, 444.5 - 0.4 * 482.925}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(d.views[i]->name, views[i].name);
        EXPECT_NEAR(d.views[i]->x, views[i].x, 1e-3);
        EXPECT_NEAR(d.views[i]->y, views[i].y, 1e-3);
        EXPECT_DOUBLE_EQ(d.views[i]->scale, 0.4);
    }

    // The outline in the group: five sides, four quarter curves of 13 points, the seam twice.
    auto& dev = viewNamed(d, L"Развертка");
    ASSERT_EQ(d.groups.size(), 1u);
    EXPECT_EQ(d.groups[0]->members.size(), 11u);
    const auto contour = segments(dev, 1);
    ASSERT_EQ(contour.size(), 7u);
    const Point2D V1d{351.705, 0}, V3d{649.305, 0}, V2d{48.904, 257.676}, V4d{921.926, 289.419};
    const Point2D Mup{0, 398.211}, Rup{251.767, 464.645}, Mlo{936.555, 437.498}, Rlo{680.164, 482.925};
    const Segment sides[] = {{V1d, V3d}, {V1d, V2d}, {V2d, Mup}, {V3d, V4d}, {V4d, Mlo}, {Rup, Mup}, {Rlo, Mlo}};
    for (size_t i = 0; i < 7; ++i) EXPECT_TRUE(drawn({contour[i]}, sides[i])) << i;
    for (const auto* c : itemsOf(dev, ItemKind::PointCurve)) EXPECT_EQ(c->points.size(), 26u);
    EXPECT_EQ(segments(dev, 8).size(), 8u);
    EXPECT_TRUE(itemsOf(dev, ItemKind::AxisLine).empty());

    // Offset round end with the curve in a table: eleven reference dimensions, the overall width
    // Mup-Mlo under the base and the upper seam's width over it (rows 5 and 6).
    const auto dims = itemsOf(dev, ItemKind::LineDimension);
    ASSERT_EQ(dims.size(), 11u);
    for (const auto* dim : dims) EXPECT_EQ(hostsim::plainText(dim->texts.at("suffix")), L"*");
    EXPECT_TRUE(near({dims[4]->value("X2"), dims[4]->value("Y2")}, Mlo, 1e-3));
    EXPECT_NEAR(dims[4]->value("Y3"), -30 / 0.4, 1e-9);
    EXPECT_TRUE(near({dims[5]->value("X2"), dims[5]->value("Y2")}, Rup, 1e-3));
    EXPECT_NEAR(dims[5]->value("Y3"), Rup.y + 15 / 0.4, 1e-3);
    EXPECT_NEAR(dims[9]->value("X3"), Mlo.x + 15 / 0.4, 1e-3);

    // The developed round end from Rup in twelve equal arcs. Rolled out exactly, the round end
    // keeps the circle's length between any two of its points, so the twelfths fall on every
    // fourth fan point (the hand values); the host's smooth curve through the points agrees.
    const auto tables = itemsOf(dev, ItemKind::Table);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0]->value("Columns"), 12);
    EXPECT_EQ(tables[0]->value("X"), 0);
    EXPECT_NEAR(tables[0]->value("Y"), -40 / 0.4, 1e-9);
    EXPECT_EQ(text(tables[0], 0, 0), L"№");
    const struct {
        int column;
        double x, y;
    } columns[] = {{1, 21.153, 47.126}, {2, 51.479, 88.918}, {3, 88.872, 124.605}, {6, 228.738, 182.865}};
    for (const auto& c : columns) {
        EXPECT_NEAR(std::stod(text(tables[0], 1, c.column)), c.x, 0.01) << c.column;
        EXPECT_NEAR(std::stod(text(tables[0], 2, c.column)), c.y, 0.01) << c.column;
    }
    EXPECT_EQ(text(tables[0], 0, 11), L"11");
    EXPECT_EQ(itemsOf(dev, ItemKind::Label).size(), 11u + 2u);  // numbers, "x" and "y"

    // So point i, at i/12 of the curve from Rup, is the fan point 4i on: point 6 is the apex P0d.
    const auto curves = itemsOf(dev, ItemKind::PointCurve);
    ASSERT_EQ(curves.size(), 4u);
    std::vector<Point2D> path;
    auto walk = [&](const hostsim::DrawingItem* c, bool backwards) {
        std::vector<Point2D> pts;
        for (size_t i = 0; i + 1 < c->points.size(); i += 2) pts.push_back({c->points[i], c->points[i + 1]});
        if (backwards) std::reverse(pts.begin(), pts.end());
        path.insert(path.end(), pts.begin() + (path.empty() ? 0 : 1), pts.end());
    };
    walk(curves[1], true);
    walk(curves[0], true);
    walk(curves[2], false);
    walk(curves[3], false);
    ASSERT_EQ(path.size(), 49u);
    const auto points = itemsOf(dev, ItemKind::Point);
    ASSERT_EQ(points.size(), 12u);
    for (size_t i = 1; i <= 11; ++i)
        EXPECT_TRUE(near({points[i - 1]->value("X"), points[i - 1]->value("Y")}, path[4 * i], 0.01)) << i;
    EXPECT_TRUE(near({points[11]->value("X"), points[11]->value("Y")}, Rup, 1e-3));

    // The mass is the group's area on 2 mm sheet of 7.81: the neutral surface's 269 249.67 mm²
    // (worked out at a thousand points a quarter) give 4.21 kg; the smooth curve through the twelve
    // points encloses that within a part in 10^5.
    const double area = developmentArea(host.app, doc);
    EXPECT_NEAR(area, 269249.67, 269249.67 * 1e-5);
    EXPECT_EQ(cell(d, 5), fmt::format(L"{}", massaRound(area / 1e6 * 7.81 * 2)));
}

// Where the round end's circle lies against the sides decides the plan: a crossed side gives way
// to the lines from its corners touching the circle, the inner face of the sheet shows inside the
// round end, and the lines from the corners to circle points past a side are left out.
TEST(TransitionType1, PlanShowsWhatTheCircleCrossesAndLeavesOutWhatItHides) {
    struct Case {
        const char* what;
        double D, X, Y;
        std::vector<Segment> contour;  // must be drawn, style 1
        std::vector<Segment> absent;   // must not be drawn in any style
        size_t contours, thin, axes, dims;  // segments of style 1 and 2, centre lines, dimensions
    } cases[] = {
        {"centred",
         200, 0, 0,
         {{{0, 0}, {0, 300}}, {{400, 300}, {400, 0}}, {{400, 0}, {0, 0}}, {{300, 150}, {298, 150}}, {{300, 150}, {400, 150}}},
         {},
         6, 8, 2, 2},
        {"past V2V4, Q on V1V2 and S on V3V4",
         300, 100, 0,
         {{{0, 0}, {0, 300}}, {{0, 300}, {400, 300}}, {{400, 0}, {0, 0}}, {{398, 39.095}, {398, 260.905}},
          {{398, 150}, {448, 150}}, {{450, 150}, {448, 150}}},
         {{{400, 300}, {400, 0}}, {{400, 0}, {300, 0}}, {{400, 300}, {300, 300}}, {{0, 300}, {300, 300}}},
         8, 2, 2, 3},
        {"past both sides",
         300, 60, 10,
         {{{0, 10}, {254.170, 0.113}}, {{400, 310}, {409.689, 159.647}}, {{400, 10}, {271.128, 0.413}},
          {{400, 10}, {409.587, 138.872}}, {{398, 96.521}, {398, 203.479}}, {{206.521, 12}, {313.479, 12}},
          {{398, 160}, {408, 150}}, {{410, 150}, {408, 150}}},
         {{{400, 310}, {400, 10}}, {{400, 10}, {0, 10}}, {{0, 10}, {260, 0}}, {{400, 10}, {410, 150}}},
         10, 4, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        TesmarBuilder r = transition({400, 300, c.D, 250, c.X, c.Y, 12, 2, false, 12, false});
        auto& plan = viewNamed(drawingOf(host.draw(Drawing_TransitionalPipes_Type1, r)), L"Вид сверху");
        const auto contour = segments(plan, 1), thin = segments(plan, 2);
        for (const Segment& s : c.contour) EXPECT_TRUE(drawn(contour, s)) << s.first.x << " " << s.first.y;
        for (const Segment& s : c.absent) EXPECT_FALSE(drawn(contour, s) || drawn(thin, s)) << s.first.x;
        EXPECT_EQ(itemsOf(plan, ItemKind::Circle).size(), 2u);
        EXPECT_EQ(contour.size(), c.contours);
        EXPECT_EQ(thin.size(), c.thin);
        EXPECT_EQ(itemsOf(plan, ItemKind::AxisLine).size(), c.axes);
        EXPECT_EQ(itemsOf(plan, ItemKind::LineDimension).size(), c.dims);
    }
}

// The development's annotation follows the curve option and whether the round end is offset
// along B (1e-13 counts as no offset): the dimensions drawn, where the thickness leader's shelf
// and marks stand from its tip, the bend-line label's shelf, and where the table goes.
TEST(TransitionType1, DimensioningVariantsPlaceTheirDimensionsLeadersAndTable) {
    const double m = 0.4;
    struct Case {
        const char* what;
        bool curves;
        double Y;
        int N;
        size_t dims;
        int direction;       // of the thickness leader's shelf
        double shelf;        // paper mm from the tip, up and along the direction
        double mark1, mark2;  // the marks' angles
        bool axis;
        int labelDirection;
        double tableX, tableY;  // paper mm; no table when curves are off
    } cases[] = {
        {"plain, lower seam end higher", false, 20, 12, 2, -1, 20, 45, 225, false, 1, 0, 0},
        {"plain, halves level", false, 0, 12, 2, 1, 20, 135, 315, true, -1, 0, 0},
        {"table, offset", true, 20, 12, 11, 1, 25, 135, 315, false, -1, 0, -40},
        {"table, offset, wider than the pattern", true, 20, 30, 11, 1, 25, 135, 315, false, -1, -45, -40},
        {"table, centred within 1e-13", true, 1e-13, 12, 7, 1, 20, 135, 315, true, 1, 0, -55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        TesmarBuilder r = transition(example(c.curves, c.Y, c.N, true));
        auto& d = drawingOf(host.draw(Drawing_TransitionalPipes_Type1, r));
        auto& dev = viewNamed(d, L"Развертка");
        ASSERT_DOUBLE_EQ(dev.scale, m);
        EXPECT_EQ(itemsOf(dev, ItemKind::LineDimension).size(), c.dims);
        EXPECT_EQ(itemsOf(dev, ItemKind::AxisLine).size(), c.axis ? 1u : 0u);

        const auto* leader = thicknessLeader(dev);
        ASSERT_NE(leader, nullptr);
        ASSERT_EQ(leader->branches.size(), 1u);
        const Point2D tip{leader->branches[0].x, leader->branches[0].y};
        EXPECT_EQ(leader->value("ShelfDirection"), c.direction);
        EXPECT_NEAR(leader->value("X") - tip.x, c.direction * c.shelf / m, 1e-9);
        EXPECT_NEAR(leader->value("Y") - tip.y, c.shelf / m, 1e-9);
        const auto marks = itemsOf(dev, ItemKind::Mark);
        ASSERT_EQ(marks.size(), 2u);
        EXPECT_EQ(marks[0]->value("Angle"), c.mark1);
        EXPECT_EQ(marks[1]->value("Angle"), c.mark2);
        EXPECT_NEAR(marks[1]->value("Y") - tip.y, (c.shelf - 5) / m, 1e-9);

        const auto leaders = itemsOf(dev, ItemKind::Leader);
        const auto label = std::find_if(leaders.begin(), leaders.end(), [](const hostsim::DrawingItem* l) {
            return l->branches.size() == 8;
        });
        ASSERT_NE(label, leaders.end());
        EXPECT_EQ((*label)->value("ShelfDirection"), c.labelDirection);
        EXPECT_EQ(hostsim::plainText((*label)->texts.at("text")), L"Линия сгиба");

        const auto tables = itemsOf(dev, ItemKind::Table);
        ASSERT_EQ(tables.size(), c.curves ? 1u : 0u);
        if (!c.curves) continue;
        EXPECT_EQ(tables[0]->value("Columns"), c.N);
        EXPECT_NEAR(tables[0]->value("X"), c.tableX / m, 1e-9);
        EXPECT_NEAR(tables[0]->value("Y"), c.tableY / m, 1e-9);
        // The origin of the table's coordinates with its two arrows.
        EXPECT_EQ(itemsOf(dev, ItemKind::Point).size(), static_cast<size_t>(c.N - 1 + 1));
    }
}

// A round end offset far along B develops partly below the base line: the scale, the dimensions
// under the base and the table are taken from the pattern's lowest point, so the pattern stays on
// the sheet and clear of them.
TEST(TransitionType1, StronglyOffsetRoundEndStaysOnTheSheetClearOfItsDimensionsAndTable) {
    for (const bool curves : {true, false}) {
        SCOPED_TRACE(curves);
        Host host;
        TesmarBuilder r = transition({400, 300, 300, 50, 0, 150, 6, 1, curves, 12, false}, 0.5);
        r.Sheet.Format = vtapi::vtFormatA3;
        auto& d = drawingOf(host.draw(Drawing_TransitionalPipes_Type1, r));
        auto& dev = viewNamed(d, L"Развертка");
        const double m = dev.scale;
        double lowest = 0, left = 1e9, right = -1e9, top = -1e9;
        auto take = [&](Point2D p) {
            lowest = std::min(lowest, p.y);
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::max(top, p.y);
        };
        for (const auto* c : itemsOf(dev, ItemKind::PointCurve))
            for (size_t i = 0; i + 1 < c->points.size(); i += 2) take({c->points[i], c->points[i + 1]});
        for (const auto& [a, b] : segments(dev, 1)) {
            take(a);
            take(b);
        }
        EXPECT_LT(lowest, -140);
        EXPECT_NEAR(left, 0, 1e-9);
        for (const auto* dim : itemsOf(dev, ItemKind::LineDimension))
            if (dim->value("Orientation") == 1 && dim->value("Y3") < 0) {
                EXPECT_LE(dim->value("Y3"), lowest - 15 / m + 1e-9);
            }
        // The table stands under the lowest point, or wherever else the sheet has room for it
        // clear of the pattern and its dimension rows (45 mm left, 30 mm right and above).
        double bottom = lowest - 45 / m, highest = top;
        for (const auto* t : itemsOf(dev, ItemKind::Table)) {
            const double x = t->value("X"), y = t->value("Y"), w = 17 * 12 / m, h = 30 / m;
            const bool under = y <= lowest - 40 / m + 1e-9;
            const bool apart = y - h >= top + 30 / m || x >= right + 30 / m || x + w <= left - 45 / m;
            EXPECT_TRUE(under || apart) << x << " " << y;
            bottom = std::min(bottom, y - h);
            highest = std::max(highest, y);
        }
        // On the sheet, inside the frame: 20 mm binding margin, 5 mm elsewhere.
        EXPECT_GE(dev.x + (left - 45 / m) * m, 20);
        EXPECT_LE(dev.x + (right + 30 / m) * m, 420 - 5);
        EXPECT_GE(dev.y + bottom * m, 5);
        EXPECT_LE(dev.y + highest * m, 297 - 5);
    }
}

// Fan steps of 0.09 mm of the round end against generators some 50 m long turn by next to
// nothing; every number the drawing writes stays a number.
TEST(TransitionType1, SliverFansOfAVeryFlatTransitionStayFinite) {
    Host host;
    TesmarBuilder r = transition({100000, 1000, 58, 100, 0, 0, 1000, 1, true, 12, false}, 0.5);
    auto& d = drawingOf(host.draw(Drawing_TransitionalPipes_Type1, r));
    ASSERT_EQ(d.views.size(), 3u);
    for (const auto& v : d.views) {
        EXPECT_TRUE(std::isfinite(v->x) && std::isfinite(v->y) && std::isfinite(v->scale));
        for (const auto& item : v->items) {
            for (const auto& [key, value] : item->item.values) EXPECT_TRUE(std::isfinite(value)) << key;
            for (double p : item->item.points) EXPECT_TRUE(std::isfinite(p));
        }
    }
    const std::wstring mass = cell(d, 5);
    EXPECT_TRUE(std::isfinite(std::stod(mass))) << std::string(mass.begin(), mass.end());
}

// The coordinate table prints whole on an A3 sheet: inside the frame, off the title block and the
// requirements over it, and clear of the front view and the plan, at the scale the views chose
// when the free corner under the plan can take it.
TEST(TransitionType1, TableStaysOnTheFreeFieldOfTheSheet) {
    struct Case {
        const char* what;
        stParams_TransitionalPipes_Type1 p;
        double scale;
    } cases[] = {
        {"first place free", {400, 300, 200, 250, 30, 20, 12, 2, true, 12, false}, 0.1},
        {"centred, wider than the pattern", {400, 300, 200, 300, 0, 0, 12, 2, true, 12, false}, 0.1},
        {"dipping below the base", {400, 300, 300, 50, 0, 150, 6, 1, true, 12, false}, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        TesmarBuilder r = transition(c.p, 0.5);
        r.Sheet.Format = vtapi::vtFormatA3;
        auto& d = drawingOf(host.draw(Drawing_TransitionalPipes_Type1, r));
        auto& dev = viewNamed(d, L"Развертка");
        EXPECT_DOUBLE_EQ(dev.scale, c.scale);
        const auto tables = itemsOf(dev, ItemKind::Table);
        ASSERT_EQ(tables.size(), 1u);
        const double left = dev.x + tables[0]->value("X") * dev.scale, top = dev.y + tables[0]->value("Y") * dev.scale;
        const double right = left + 17 * c.p.CountDims, bottom = top - 30;
        EXPECT_GE(left, 20);
        EXPECT_LE(right, 420 - 5);
        EXPECT_GE(bottom, 5);
        EXPECT_TRUE(right <= 420 - 190 + 1e-9 || bottom >= 5 + 55 + 24) << left << " " << bottom;
        // The plan's lowest dimension stands 30 mm under it; the table keeps below or beside it.
        auto& plan = viewNamed(d, L"Вид сверху");
        const double planBottom = plan.y - 30;
        const double planLeft = plan.x - 30, planRight = plan.x + 400 * plan.scale;
        EXPECT_TRUE(top <= planBottom || left >= planRight || right <= planLeft) << top << " " << planBottom;
    }
}

// The classification of the wider round end's plan: the last of the eight rules that holds, a
// count other than 1 or 2 counting as no hit.
TEST(TransitionType12, PlanClassificationTakesTheLastRuleThatHolds) {
    using drawing::PlanViewVariant;
    using V = PlanViewVariant;
    const struct {
        drawing::SideHits hits;  // P1P2, P2P4, P3P4, P1P3
        V expected;
    } cases[] = {
        {{2, 0, 2, 0}, V::CrossesP1P2AndP3P4},
        {{2, 2, 2, 2}, V::CrossesP2P4AndP1P3},
        {{0, 2, 0, 2}, V::CrossesP2P4AndP1P3},
        {{2, 0, 0, 0}, V::CrossesP1P2Only},
        {{2, 0, 3, 0}, V::CrossesP1P2Only},
        {{2, 0, 0, 2}, V::CrossesP1P3Only},
        {{1, 0, 1, 0}, V::OnceP3P4AndP1P2},
        {{1, 1, 1, 1}, V::OnceP2P4AndP1P3},
        {{1, 1, 0, 1}, V::OnceP1P2Only},
        {{0, 0, 0, 0}, V::NoSideHit},
        {{4, 0, 3, 0}, V::NoSideHit},
        {{0, 1, 1, 0}, V::Unclassified},
        {{2, 0, 1, 0}, V::Unclassified},
    };
    for (const auto& c : cases) {
        const auto& k = c.hits;
        EXPECT_EQ(drawing::planViewVariantOf(k), c.expected) << k.P1P2 << k.P2P4 << k.P3P4 << k.P1P3;
    }

    // Corners on the circle, or past it by no more than the tolerance, are within it.
    const double r = 75, d = r / std::sqrt(2.0);
    const Point2D c{75, 75}, P1{75 - d, 75 + d}, P2{75 + d, 75 + d}, P3{75 - d, 75 - d}, P4{75 + d * (1 + 1e-13), 75 - d};
    EXPECT_TRUE(geometry::cornersWithinCircle(c, P1, P2, P3, P4, 150));
    EXPECT_FALSE(geometry::cornersWithinCircle(c, P1, P2, P3, {75 + d * 1.001, 75 - d}, 150));

    // Through the host: three corners within the circle and the fourth outside meet the right and
    // bottom sides once each, which no rule takes.
    Host host;
    const Point2D q1{35, 125}, q2{135, 125}, q3{35, 25}, q4{135, 25};
    EXPECT_EQ(drawing::getTransitionPipe2TopViewVariant({75, 85}, q1, q2, q3, q4, 150), 0);
    EXPECT_EQ(drawing::getTransitionPipe2TopViewVariant({75, 75}, {-20, 300}, {170, 300}, {-20, 200}, {170, 200}, 150), 8);
}

// Every valid plan gets the rectangle's two walls, the circle or its outer arc with the lines
// touching it, the seam, the fan edges, centre lines and the dimensions of A, B and the offsets.
TEST(TransitionType12, EveryPlanShowsTheOutlineSeamFanEdgesAxesAndDimensions) {
    struct Case {
        const char* what;
        stParams_TransitionalPipes_Type1 p;
        size_t circles, arcs, contour, thin, axes, dims;
    } cases[] = {
        {"rectangle within the circle", {200, 200, 500, 400, 0, 0, 12, 2, false, 12, false}, 1, 0, 8 + 2, 8, 2, 2},
        {"one corner outside, unclassified", {100, 100, 150, 400, 10, 10, 12, 2, false, 12, false}, 0, 1, 8 + 2 + 2,
         8, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        TesmarBuilder r = transition(c.p);
        auto& plan = viewNamed(drawingOf(host.draw(Drawing_TransitionalPipes_Type12, r)), L"Вид сверху");
        EXPECT_EQ(itemsOf(plan, ItemKind::Circle).size(), c.circles);
        EXPECT_EQ(itemsOf(plan, ItemKind::Arc).size(), c.arcs);
        EXPECT_EQ(segments(plan, 1).size(), c.contour);
        EXPECT_EQ(segments(plan, 2).size(), c.thin);
        EXPECT_EQ(itemsOf(plan, ItemKind::AxisLine).size(), c.axes);
        EXPECT_EQ(itemsOf(plan, ItemKind::LineDimension).size(), c.dims);
    }
    // The unclassified plan's outline: the two lines from the bottom right corner touch the circle
    // (centre (75, 75), radius 75), and its arc runs the long way round, away from that corner.
    Host host;
    TesmarBuilder r = transition({100, 100, 150, 400, 10, 10, 12, 2, false, 12, false});
    auto& plan = viewNamed(drawingOf(host.draw(Drawing_TransitionalPipes_Type12, r)), L"Вид сверху");
    const Point2D centre{75, 75}, corner{135, 15};
    const auto contour = segments(plan, 1);
    int touching = 0;
    for (const auto& [a, b] : contour) {
        if (!near(a, corner, 1e-9)) continue;
        const double toCentre = std::hypot(b.x - centre.x, b.y - centre.y);
        const double square = (b.x - centre.x) * (corner.x - b.x) + (b.y - centre.y) * (corner.y - b.y);
        EXPECT_NEAR(toCentre, 75, 1e-6);
        EXPECT_NEAR(square, 0, 1e-6);
        ++touching;
    }
    EXPECT_EQ(touching, 2);
    const auto arc = itemsOf(plan, ItemKind::Arc).at(0);
    const double a1 = std::atan2(arc->value("Y1") - centre.y, arc->value("X1") - centre.x);
    const double a2 = std::atan2(arc->value("Y2") - centre.y, arc->value("X2") - centre.x);
    const double away = std::atan2(centre.y - corner.y, centre.x - corner.x);
    const double sweep = std::fmod(a2 - a1 + 4 * M_PI, 2 * M_PI), toAway = std::fmod(away - a1 + 4 * M_PI, 2 * M_PI);
    EXPECT_GT(sweep, M_PI);
    EXPECT_LT(toAway, sweep);
}

// The wider round end's annotation: plain sizes, or every straight edge with the round end in a
// table offset or centred (1e-13 counting as centred), each with its bend-line labels.
TEST(TransitionType12, AnnotationVariantsDrawTheirDimensionsLabelsAndTable) {
    struct Case {
        const char* what;
        bool curves;
        double Y;
        size_t dims, labels, branches;
        bool axis;
        double tableY;  // paper mm under the pattern's lowest point
    } cases[] = {
        {"plain", false, 20, 2, 1, 8, false, 0},
        {"plain, centred", false, 0, 2, 1, 8, true, 0},
        {"table, offset", true, 20, 11, 2, 4, false, 20},
        {"table, centred within 1e-13", true, 1e-13, 7, 2, 4, true, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        TesmarBuilder r = transition({200, 200, 500, 400, 30, c.Y, 12, 2, c.curves, 12, true});
        auto& dev = viewNamed(drawingOf(host.draw(Drawing_TransitionalPipes_Type12, r)), L"Развертка");
        const double m = dev.scale;
        const auto dims = itemsOf(dev, ItemKind::LineDimension);
        EXPECT_EQ(dims.size(), c.dims);
        for (const auto* dim : dims) EXPECT_EQ(hostsim::plainText(dim->texts.at("suffix")), L"*");
        EXPECT_EQ(itemsOf(dev, ItemKind::AxisLine).size(), c.axis ? 1u : 0u);
        EXPECT_EQ(segments(dev, 8).size(), 8u);
        size_t labels = 0;
        for (const auto* l : itemsOf(dev, ItemKind::Leader)) {
            if (l->value("Variant") != 2 || l->branches.size() < 2) continue;
            ++labels;
            EXPECT_EQ(l->branches.size(), c.branches);
            EXPECT_EQ(hostsim::plainText(l->texts.at("text")), L"Линия сгиба");
        }
        EXPECT_EQ(labels, c.labels);
        ASSERT_NE(thicknessLeader(dev), nullptr);
        const auto tables = itemsOf(dev, ItemKind::Table);
        ASSERT_EQ(tables.size(), c.curves ? 1u : 0u);
        if (!c.curves) continue;
        double lowest = 0;
        for (const auto* curve : itemsOf(dev, ItemKind::PointCurve))
            for (size_t i = 1; i < curve->points.size(); i += 2) lowest = std::min(lowest, curve->points[i]);
        EXPECT_NEAR(tables[0]->value("Y"), lowest - c.tableY / m, 1e-9);
        EXPECT_EQ(itemsOf(dev, ItemKind::Point).size(), 12u);
    }
}

// A long narrow rectangle under a round end: the pattern spans about 724 x 317 mm. The layout
// takes the real extents, so the three views stay on the sheet and clear of one another.
TEST(TransitionType12, ElongatedPatternKeepsTheViewsOnTheSheetApart) {
    Host host;
    TesmarBuilder r = transition({100, 400, 150, 200, 0, 0, 12, 2, false, 12, false});
    r.Sheet.Format = vtapi::vtFormatA3;
    auto& d = drawingOf(host.draw(Drawing_TransitionalPipes_Type12, r));
    auto& main = viewNamed(d, L"Главный вид");
    auto& plan = viewNamed(d, L"Вид сверху");
    auto& dev = viewNamed(d, L"Развертка");
    const double m = dev.scale;
    double left = 1e9, right = -1e9, low = 1e9, high = -1e9;
    for (const auto* curve : itemsOf(dev, ItemKind::PointCurve))
        for (size_t i = 0; i + 1 < curve->points.size(); i += 2) {
            left = std::min(left, curve->points[i]), right = std::max(right, curve->points[i]);
            low = std::min(low, curve->points[i + 1]), high = std::max(high, curve->points[i + 1]);
        }
    for (const auto& [a, b] : segments(dev, 1))
        for (const Point2D& q : {a, b}) {
            left = std::min(left, q.x), right = std::max(right, q.x);
            low = std::min(low, q.y), high = std::max(high, q.y);
        }
    EXPECT_GT(right - left, 700);
    EXPECT_GT(high - low, 300);
    // The pattern with its dimensions (15 mm out) inside the frame.
    EXPECT_GE(dev.x + left * m - 15, 20);
    EXPECT_LE(dev.x + right * m + 15, 415);
    EXPECT_GE(dev.y + low * m - 15, 5);
    EXPECT_LE(dev.y + high * m + 15, 292);
    // The front view (round end 150 wide) and the plan (400 deep) left of it, the plan under the
    // front view and above the sheet's lower edge.
    EXPECT_LE(main.x + 150 * m + 15, dev.x + left * m - 15);
    EXPECT_GE(plan.y - 15, 5);
    EXPECT_LE(plan.y + 400 * m, main.y);
}

// A rectangle wholly outside the circle: the circle shows as its arc on the side away from the
// rectangle, between the lines from the two corners that close the outline; each sub-case its
// own corners, seam end, fan edges, centre lines and dimensions.
TEST(TransitionType12, SeparateRectangleClosesTheOutlineFromItsOuterCorners) {
    struct Case {
        const char* what;
        stParams_TransitionalPipes_Type1 p;
        Point2D centre;
        std::vector<Point2D> corners;  // the lines touching the circle start here
        size_t contour, thin, axes, dims, joined;
    } cases[] = {
        {"below the circle, right side short of its right end", {40, 40, 50, 200, 0, 100, 12, 2, false, 12, false},
         {25, 120}, {{45, 0}, {5, 0}}, 12, 6, 3, 3, 0},
        {"right of the circle, bottom above its lowest point", {100, 50, 60, 200, 200, 0, 12, 2, false, 12, false},
         {30, 30}, {{280, 55}, {280, 5}}, 12, 6, 3, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        TesmarBuilder r = transition(c.p);
        auto& plan = viewNamed(drawingOf(host.draw(Drawing_TransitionalPipes_Type12, r)), L"Вид сверху");
        EXPECT_EQ(itemsOf(plan, ItemKind::Circle).size(), 0u);
        EXPECT_EQ(itemsOf(plan, ItemKind::Arc).size(), 1u);
        EXPECT_EQ(itemsOf(plan, ItemKind::JoinedCurve).size(), c.joined);
        const auto contour = segments(plan, 1);
        EXPECT_EQ(contour.size(), c.contour);
        EXPECT_EQ(segments(plan, 2).size(), c.thin);
        EXPECT_EQ(itemsOf(plan, ItemKind::AxisLine).size(), c.axes);
        EXPECT_EQ(itemsOf(plan, ItemKind::LineDimension).size(), c.dims);
        const double R = c.p.D / 2;
        for (const Point2D& corner : c.corners) {
            int touching = 0;
            for (const auto& [a, b] : contour) {
                if (!near(a, corner, 1e-9)) continue;
                const double toCentre = std::hypot(b.x - c.centre.x, b.y - c.centre.y);
                if (std::abs(toCentre - R) > 1e-6) continue;
                EXPECT_NEAR((b.x - c.centre.x) * (corner.x - b.x) + (b.y - c.centre.y) * (corner.y - b.y), 0, 1e-6);
                ++touching;
            }
            EXPECT_EQ(touching, 1) << corner.x << " " << corner.y;
        }
    }
}

// The circle crossing sides twice or meeting them once: each case classifies as its value, closes
// the outline with arcs of the circle and lines from the corners that touch it, shows the inner
// circle's arcs inside the inner wall and the fan edges of the sides it reaches past.
TEST(TransitionType12, CrossingAndOnceMeetingPlansCloseTheOutlineFromTheirCorners) {
    struct Case {
        const char* what;
        double A, B, D, X, Y;
        int variant;
        std::vector<int> corners;  // 1 top left, 2 top right, 3 bottom left, 4 bottom right
        size_t outlineArcs, innerArcs, thin;
    } cases[] = {
        {"past top and bottom", 600, 200, 300, 0, 0, 1, {1, 2, 3, 4}, 2, 2, 4},
        {"past left and right", 200, 600, 300, 0, 0, 2, {1, 3, 2, 4}, 2, 2, 4},
        {"past the top only", 600, 200, 300, 0, 100, 3, {1, 2}, 1, 1, 2},
        {"past the left only", 200, 600, 300, 100, 0, 4, {1, 3}, 1, 1, 2},
        {"left side within", 200, 200, 250, 100, 0, 5, {2, 4}, 1, 1, 6},
        {"top side within", 200, 200, 250, 0, 100, 6, {3, 4}, 1, 1, 6},
        {"top left corner within", 200, 200, 250, 100, 100, 7, {2, 3}, 1, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        TesmarBuilder r = transition({c.A, c.B, c.D, 400, c.X, c.Y, 12, 2, false, 12, false});
        auto& plan = viewNamed(drawingOf(host.draw(Drawing_TransitionalPipes_Type12, r)), L"Вид сверху");
        // The plan's own coordinates: the circle's left end on x = 0, the lowest point on y = 0.
        const double R = c.D / 2, cy = std::max(c.B / 2 + c.Y, R), xL = R + c.X - c.A / 2, yT = cy - c.Y + c.B / 2;
        const Point2D centre{R, cy};
        const Point2D corners[] = {{xL, yT}, {xL + c.A, yT}, {xL, yT - c.B}, {xL + c.A, yT - c.B}};
        EXPECT_EQ(drawing::getTransitionPipe2TopViewVariant(centre, corners[0], corners[1], corners[2], corners[3], c.D),
                  c.variant);
        size_t outer = 0, inner = 0;
        for (const auto* arc : itemsOf(plan, ItemKind::Arc)) {
            if (std::abs(arc->value("Radius") - R) < 1e-9) ++outer;
            if (std::abs(arc->value("Radius") - (R - 2)) < 1e-9) ++inner;
        }
        EXPECT_EQ(outer, c.outlineArcs);
        EXPECT_EQ(inner, c.innerArcs);
        EXPECT_TRUE(itemsOf(plan, ItemKind::Circle).empty());
        EXPECT_EQ(segments(plan, 2).size(), c.thin);
        const auto contour = segments(plan, 1);
        for (const int k : c.corners) {
            const Point2D corner = corners[k - 1];
            int touching = 0;
            for (const auto& [a, b] : contour) {
                if (!near(a, corner, 1e-9) || std::abs(std::hypot(b.x - R, b.y - cy) - R) > 1e-6) continue;
                EXPECT_NEAR((b.x - R) * (corner.x - b.x) + (b.y - cy) * (corner.y - b.y), 0, 1e-6);
                ++touching;
            }
            EXPECT_EQ(touching, 1) << "corner P" << k;
        }
        EXPECT_EQ(itemsOf(plan, ItemKind::LineDimension).size(),
                  2u + (c.X > 0 ? 1u : 0u) + (c.Y > 0 ? 1u : 0u));
    }
}

namespace {

// What a view shows, whatever order its objects were made in: each object as its kind and
// values (a segment's ends in either order), sorted.
std::vector<std::string> shown(const hostsim::SimView& v) {
    std::vector<std::string> all;
    for (const auto& object : v.items) {
        const auto& item = object->item;
        std::map<std::string, double> values = item.values;
        if (item.kind == ItemKind::Segment) {
            std::pair<double, double> a{values["X1"], values["Y1"]}, b{values["X2"], values["Y2"]};
            if (b < a) std::swap(a, b);
            values["X1"] = a.first, values["Y1"] = a.second, values["X2"] = b.first, values["Y2"] = b.second;
        }
        std::string text = std::to_string(static_cast<int>(item.kind));
        for (const auto& [key, value] : values) text += " " + key + "=" + fmt::format("{:.6f}", value + 0.0);
        all.push_back(text);
    }
    std::sort(all.begin(), all.end());
    return all;
}

}  // namespace

// The host may answer touching points and crossings in any order: every plan draws the same.
TEST(TransitionPlans, DrawTheSameWhenTheHostAnswersInTheOtherOrder) {
    struct Case {
        const char* what;
        Builder builder;
        stParams_TransitionalPipes_Type1 p;
    } cases[] = {
        {"221 past V2V4", Drawing_TransitionalPipes_Type1, {400, 300, 300, 250, 100, 0, 12, 2, false, 12, false}},
        {"221 past both", Drawing_TransitionalPipes_Type1, {400, 300, 300, 250, 60, 10, 12, 2, false, 12, false}},
        {"221 past V1V2", Drawing_TransitionalPipes_Type1, {400, 300, 300, 250, 0, 40, 12, 2, false, 12, false}},
        {"223 enclosed", Drawing_TransitionalPipes_Type12, {200, 200, 500, 400, 30, 20, 12, 2, false, 12, false}},
        {"223 unclassified", Drawing_TransitionalPipes_Type12, {100, 100, 150, 400, 10, 10, 12, 2, false, 12, false}},
        {"223 case 1", Drawing_TransitionalPipes_Type12, {600, 200, 300, 400, 0, 0, 12, 2, false, 12, false}},
        {"223 case 2", Drawing_TransitionalPipes_Type12, {200, 600, 300, 400, 0, 0, 12, 2, false, 12, false}},
        {"223 case 3", Drawing_TransitionalPipes_Type12, {600, 200, 300, 400, 20, 100, 12, 2, false, 12, false}},
        {"223 case 4", Drawing_TransitionalPipes_Type12, {200, 600, 300, 400, 100, 20, 12, 2, false, 12, false}},
        {"223 case 5", Drawing_TransitionalPipes_Type12, {200, 200, 250, 400, 100, 0, 12, 2, false, 12, false}},
        {"223 case 6", Drawing_TransitionalPipes_Type12, {200, 200, 250, 400, 0, 100, 12, 2, false, 12, false}},
        {"223 case 7", Drawing_TransitionalPipes_Type12, {200, 200, 250, 400, 100, 100, 12, 2, false, 12, false}},
        {"223 separate, below", Drawing_TransitionalPipes_Type12, {40, 40, 50, 200, 0, 100, 12, 2, false, 12, false}},
        {"223 separate, right", Drawing_TransitionalPipes_Type12, {100, 50, 60, 200, 200, 0, 12, 2, false, 12, false}},
        {"223 separate, left overhang", Drawing_TransitionalPipes_Type12, {300, 40, 50, 200, 0, 100, 12, 2, false, 12, false}},
        {"223 separate, taller", Drawing_TransitionalPipes_Type12, {40, 300, 50, 200, 100, 0, 12, 2, false, 12, false}},
        {"223 separate, below right", Drawing_TransitionalPipes_Type12, {100, 60, 70, 200, 150, 40, 12, 2, false, 12, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        TesmarBuilder r = transition(c.p);
        const auto asAnswered = shown(viewNamed(drawingOf(host.draw(c.builder, r)), L"Вид сверху"));
        hostsim::setFoundPointsReversed(true);
        const auto reversed = shown(viewNamed(drawingOf(host.draw(c.builder, r)), L"Вид сверху"));
        hostsim::setFoundPointsReversed(false);
        EXPECT_GT(asAnswered.size(), 10u);
        EXPECT_EQ(asAnswered, reversed);
    }
}

// The heights stacked left of the wider round end's pattern share the extension line at m_low.
// A figure longer than its height runs out over that line; two such figures on one line read as
// one run of text. The figures are taken as the stand-in's picture writes them: centred on the
// dimension line, 1 mm right of it, 3.5 mm high, about 3 mm a character. No two figures overlap,
// and no extension line runs through two of them.
TEST(TransitionType12, StackedHeightsKeepTheirFiguresApart) {
    const struct {
        const char* what;
        stParams_TransitionalPipes_Type1 p;
        vtapi::vtDocumentFormatEnum format;
        bool mirrored;  // the shortest height given at m_up on the right
    } cases[] = {
        {"the panel's defaults", {200, 200, 500, 400, 0, 0, 6, 1, true, 12, false}, vtapi::vtFormatA3, true},
        {"tall, at a smaller scale", {200, 200, 500, 1200, 0, 0, 6, 1, true, 12, false}, vtapi::vtFormatA3, true},
        {"on A1, every height holding its figure", {200, 200, 500, 400, 0, 0, 6, 1, true, 12, false},
         vtapi::vtFormatA1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        TesmarBuilder r = transition(c.p, 0.5);
        r.Sheet.Format = c.format;
        auto& dev = viewNamed(drawingOf(host.draw(Drawing_TransitionalPipes_Type12, r)), L"Развертка");
        const double m = dev.scale;
        struct Box {
            double x0, y0, x1, y1;
        };
        std::vector<Box> figures;
        std::vector<Segment> lines;  // paper mm from the view's origin
        for (const auto* dim : itemsOf(dev, ItemKind::LineDimension)) {
            if (dim->value("Orientation") != 2) continue;
            const double x3 = dim->value("X3") * m, y1 = dim->value("Y1") * m, y2 = dim->value("Y2") * m;
            const double height = std::abs(dim->value("Y2") - dim->value("Y1"));
            const double length = 3.0 * static_cast<double>(fmt::format("{}*", std::round(height * 100) / 100).size());
            const double middle = (y1 + y2) / 2;
            figures.push_back({x3 + 1, middle - length / 2, x3 + 4.5, middle + length / 2});
            for (const auto& [x, y] : {std::pair{dim->value("X1") * m, y1}, std::pair{dim->value("X2") * m, y2}}) {
                const double past = x3 < x ? -2 : 2;
                lines.push_back({{x, y}, {x3 + past, y}});
            }
        }
        ASSERT_EQ(figures.size(), 3u);
        EXPECT_EQ(std::count_if(figures.begin(), figures.end(), [](const Box& b) { return b.x0 > 0; }), c.mirrored ? 1 : 0);
        auto crosses = [](const Segment& s, const Box& b) {
            const double lo = std::min(s.first.x, s.second.x), hi = std::max(s.first.x, s.second.x);
            return s.first.y > b.y0 && s.first.y < b.y1 && lo < b.x1 && hi > b.x0;
        };
        for (size_t i = 0; i < figures.size(); ++i)
            for (size_t j = i + 1; j < figures.size(); ++j) {
                const Box &a = figures[i], &b = figures[j];
                EXPECT_FALSE(a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1) << i << " " << j;
                for (const Segment& line : lines)
                    EXPECT_FALSE(crosses(line, a) && crosses(line, b))
                        << "figures " << i << " and " << j << " on the line at " << line.first.y;
            }
    }
}

// Both transitions are evaluated once into what every output draws: refused, with the general
// words, where the round end leaves no room for the seam's gap or the pattern would not be a
// finite outline (the outline's frame never meets it); else the development, the model's ends
// and the plan its drawing shows.
TEST(TransitionEvaluation, RefusesWhatNoOutputCanDrawAndHoldsWhatTheyShare) {
    using geometry::RoundInsideTransition;
    using geometry::RoundWiderTransition;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        stParams_TransitionalPipes_Type1 p;
    } refused[] = {
        {"no room for the seam", {400, 300, 4.0009, 250, 30, 20, 12, 2, true, 12, false}},
        {"a height that is no number", {400, 300, 200, nan, 30, 20, 12, 2, true, 12, false}},
        {"an offset that is no number", {400, 300, 200, 250, nan, 20, 12, 2, true, 12, false}},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        for (const Evaluation& e : {RoundInsideTransition::evaluate(transition(c.p)),
                                    RoundWiderTransition::evaluate(transition(c.p))}) {
            ASSERT_TRUE(e.isRefused());
            EXPECT_EQ(*e.refusal, L"");
        }
    }

    const Evaluation inside = RoundInsideTransition::evaluate(transition(example(true)));
    ASSERT_FALSE(inside.isRefused());
    const auto& t = inside.fitting.as<RoundInsideTransition>();
    EXPECT_EQ(t.development.development.outline.size(), 11u);
    EXPECT_EQ(t.rectangleEnd.size(), 5u);
    EXPECT_DOUBLE_EQ(t.roundRadius, 98);
    EXPECT_FALSE(t.plan.pastV2V4 || t.plan.pastV1V2);
    EXPECT_DOUBLE_EQ(t.plan.xc, 230);
    EXPECT_DOUBLE_EQ(t.plan.width, 400);

    // The wider round end past the rectangle on every side encloses it: no corner outside.
    const Evaluation wider = RoundWiderTransition::evaluate(transition({200, 200, 500, 400, 30, 20, 12, 2, true, 12, false}));
    ASSERT_FALSE(wider.isRefused());
    const auto& w = wider.fitting.as<RoundWiderTransition>();
    EXPECT_TRUE(w.plan.enclosed);
    EXPECT_TRUE(w.plan.outside.empty());
    EXPECT_DOUBLE_EQ(w.roundCentre.x, 0);
    EXPECT_DOUBLE_EQ(w.roundRadius, 248);
}

// A long pattern's sheet refused before its development is worked is refused as the check of the
// development itself refuses it, word for word, or not before: on sheets a table of a thousand
// columns does and does not fit, both orientations, counts the bound's divisions divide and do
// not, and flat fans whose bound is wide. The panel's own transition at a thousand points is told
// on its A3 without the development.
TEST(TransitionSheetBound, TellsTheChecksOwnRefusalOrNothing) {
    using geometry::RoundInsideTransition;
    using geometry::RoundWiderTransition;
    const struct {
        const char* what;
        stParams_TransitionalPipes_Type1 p;
    } cases[] = {
        {"the panel's own at a thousand", {500, 500, 300, 400, 0, 0, 1000, 1, true, 1000, false}},
        {"a prime count, three hundred columns", {500, 500, 300, 400, 0, 0, 997, 1, true, 300, false}},
        {"offset, its curves undimensioned", {500, 500, 300, 400, 60, 40, 640, 1, false, 1000, false}},
        {"flat fans, labelled", {900, 300, 700, 20, 0, 0, 500, 2, true, 100, true}},
        {"a large pattern, sixty columns", {1500, 1200, 1000, 1500, 0, 0, 400, 2, true, 60, false}},
        {"long and low, a hundred and fifty columns", {2000, 600, 500, 300, 100, 50, 300, 2, true, 150, false}},
        {"tall, forty columns", {600, 400, 300, 2500, 0, 30, 720, 2, true, 40, false}},
    };
    const struct {
        vtapi::vtDocumentFormatEnum format;
        bool vertical;
    } sheets[] = {{vtapi::vtFormatA4, true}, {vtapi::vtFormatA3, false}, {vtapi::vtFormatA3, true},
                  {vtapi::vtFormatA1, false}, {vtapi::vtFormatA0, false}};
    for (const auto& c : cases) {
        const TesmarBuilder asked = transition(c.p, 0.5);
        const Evaluation inside = RoundInsideTransition::evaluate(asked), wider = RoundWiderTransition::evaluate(asked);
        ASSERT_FALSE(inside.isRefused() || wider.isRefused()) << c.what;
        for (const auto& sheet : sheets) {
            TesmarBuilder r = asked;
            r.Sheet.Format = sheet.format;
            r.Sheet.SetIsVerticalOrientation(sheet.vertical);
            const std::optional<std::wstring> checked[] = {
                Drawing_TransitionalPipes_Type1_Check(r, inside.fitting.as<RoundInsideTransition>()).refusal,
                Drawing_TransitionalPipes_Type12_Check(r, wider.fitting.as<RoundWiderTransition>()).refusal};
            const std::optional<std::wstring> bounded[] = {Drawing_TransitionalPipes_Type1_Bound(r),
                                                           Drawing_TransitionalPipes_Type12_Bound(r)};
            for (int kind = 0; kind < 2; ++kind) {
                SCOPED_TRACE(testing::Message() << c.what << (kind ? ", 223 on " : ", 221 on ") << r.Sheet.StrFormat()
                                                << (sheet.vertical ? " standing" : ""));
                if (!bounded[kind]) continue;
                EXPECT_EQ(*bounded[kind], checked[kind].value_or(L"(the sheet holds it)"));
            }
        }
    }
    // The table of a thousand columns wants A0 whatever the pattern's last hundredth of a millimetre.
    TesmarBuilder own = transition(cases[0].p, 0.5);
    own.Sheet.Format = vtapi::vtFormatA3;
    EXPECT_TRUE(Drawing_TransitionalPipes_Type1_Bound(own));
    EXPECT_TRUE(Drawing_TransitionalPipes_Type12_Bound(own));
}
