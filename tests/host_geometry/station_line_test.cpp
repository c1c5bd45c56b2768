// The short cuts a station line takes across a long edge: the box test from two corners, the
// cubic's point worked two coordinates at once, and the crossings put in order in place. Each must
// give what the plain way gives, to the last bit.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "hostsim/geometry/cubic_arc.h"
#include "hostsim/geometry/curve_spans.h"
#include "hostsim/geometry/occt.h"
#include "hostsim/geometry/sim_curves.h"
#include "support/geometry_fixture.h"

namespace geometry_test {
namespace {

// Whether the line comes within tol of the box, from all four corners: the test as first written.
bool meetsByEveryCorner(const hostsim::SpanBox& box, const gp_Lin2d& line, double tol) {
    if (box.x0 > box.x1 || box.y0 > box.y1) return false;
    const gp_Pnt2d o = line.Location();
    const gp_Dir2d d = line.Direction();
    bool left = true, right = true;
    for (double x : {box.x0, box.x1})
        for (double y : {box.y0, box.y1}) {
            const double side = d.X() * (y - o.Y()) - d.Y() * (x - o.X());
            left = left && side > tol;
            right = right && side < -tol;
        }
    return !left && !right;
}

hostsim::SpanBox boxOf(double x0, double y0, double x1, double y1) {
    hostsim::SpanBox box;
    box.add(x0, y0);
    box.add(x1, y1);
    return box;
}

// Lines as the host makes them from a point and an angle in degrees (a station line is 90).
gp_Lin2d lineAt(double x, double y, double degrees) {
    const double t = degrees * M_PI / 180.0;
    return gp_Lin2d(gp_Pnt2d(x, y), gp_Dir2d(std::cos(t), std::sin(t)));
}

// Lines through each corner and the middle of each side of each box, and a hair, half the
// tolerance, the tolerance and twice it beside them across the line, at every way a line can
// lean (straight up, a last bit off it, flat, slanting into each quarter): the two corners tell
// what the four tell, and the table reaches both answers.
TEST(StationLine, BoxTestFromTwoCornersIsTheFourCornersOne) {
    const std::vector<hostsim::SpanBox> boxes{
        boxOf(0, 0, 10, 5),        boxOf(3, 3, 3, 3),          boxOf(2, 0, 2, 7),
        boxOf(-1500, -300, -1400, -250), boxOf(1234.5, 0.125, 1236.75, 240.0), boxOf(-1e-7, -1e-7, 1e-7, 1e-7)};
    const std::vector<double> angles{0,     90,   180,  270,  45,   135, 225, 315, 30.5, 89.999999,
                                     90.000001, 1e-9, 359.99999, 179.5, 271.25};
    int met = 0, clear = 0;
    for (const double tol : {0.0, 1e-9, 1.5e-6}) {
        for (const hostsim::SpanBox& box : boxes) {
            const double xm = (box.x0 + box.x1) / 2, ym = (box.y0 + box.y1) / 2;
            const std::vector<std::array<double, 2>> through{{box.x0, box.y0}, {box.x1, box.y0}, {box.x0, box.y1},
                                                              {box.x1, box.y1}, {xm, box.y0},    {xm, box.y1},
                                                              {box.x0, ym},     {box.x1, ym}};
            for (const double angle : angles)
                for (const auto& p : through)
                    for (const double off : {0.0, 1e-15, 0.5, 1.0, 2.0, -0.5, -1.0, -2.0}) {
                        const gp_Lin2d base = lineAt(p[0], p[1], angle);
                        const gp_Dir2d n(-base.Direction().Y(), base.Direction().X());
                        const double shift = off * std::max(tol, 1e-12);
                        const gp_Lin2d line(gp_Pnt2d(p[0] + shift * n.X(), p[1] + shift * n.Y()), base.Direction());
                        const bool want = meetsByEveryCorner(box, line, tol);
                        SCOPED_TRACE(::testing::Message() << "box " << box.x0 << " " << box.y0 << " " << box.x1 << " "
                                                          << box.y1 << " angle " << angle << " off " << off << " tol " << tol);
                        ASSERT_EQ(box.meets(line, tol), want);
                        (want ? met : clear) += 1;
                    }
        }
    }
    EXPECT_GT(met, 1000);
    EXPECT_GT(clear, 1000);
    // An empty box meets nothing.
    EXPECT_FALSE(hostsim::SpanBox().meets(lineAt(0, 0, 90), 1.0));
}

// The cubic's point, both coordinates at once, is the Bernstein sum one coordinate at a time.
TEST(StationLine, TheArcsPointIsTheSumOneCoordinateAtATime) {
    const std::array<gp_Pnt2d, 4> poles{gp_Pnt2d(1234.5678, -240.125), gp_Pnt2d(1236.1, -239.7),
                                        gp_Pnt2d(1237.91, -238.02), gp_Pnt2d(1239.3333, -237.5)};
    const hostsim::CubicArc arc(poles);
    auto plain = [&](double t) {
        const double s = 1 - t;
        const double b0 = s * s * s, b1 = 3 * s * s * t, b2 = 3 * s * t * t, b3 = t * t * t;
        return gp_Pnt2d(b0 * poles[0].X() + b1 * poles[1].X() + b2 * poles[2].X() + b3 * poles[3].X(),
                        b0 * poles[0].Y() + b1 * poles[1].Y() + b2 * poles[2].Y() + b3 * poles[3].Y());
    };
    std::vector<double> ts{0.0, 1.0, 0.5, 1e-300, 1e-17, std::nextafter(1.0, 0.0), std::nextafter(0.0, 1.0)};
    for (int i = 1; i < 1000; ++i) ts.push_back(i / 1000.0 + 1e-7 * std::sin(i));
    for (const double t : ts) {
        const gp_Pnt2d got = arc.value(t), want = plain(t);
        SCOPED_TRACE(t);
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << got.X() << " " << got.Y();
    }
}

// A line across a zigzag meets it once between each two points: the crossings come in order
// along the curve however many there are (a few, put in order in place; more than the list keeps in
// place; more than are put in order in place), and a line through the points themselves meets each
// once, the joint of two spans and the curve's ends included.
TEST(StationLine, CrossingsComeInOrderAlongTheCurveHoweverMany) {
    auto g = geometry();
    for (const int count : {2, 3, 5, 9, 10, 17, 18, 40}) {
        SCOPED_TRACE(count);
        std::vector<double> xy;
        for (int i = 0; i < count; ++i) {
            xy.push_back(12.5 * i);
            xy.push_back(i % 2 ? 30.0 : -30.0);
        }
        for (const bool reversed : {false, true}) {
            std::vector<double> points;
            for (int i = 0; i < count; ++i) {
                const size_t k = static_cast<size_t>(reversed ? count - 1 - i : i);
                points.push_back(xy[2 * k]);
                points.push_back(xy[2 * k + 1]);
            }
            const auto curve = g->MakeCurveThroughPoints(0, 0, points);
            const auto across = crossings(curve, g->MakeLine(0, 0, 0));
            ASSERT_EQ(across.size(), static_cast<size_t>(count - 1));
            for (size_t i = 0; i < across.size(); ++i) {
                EXPECT_LT(std::abs(across[i].y), 1e-9);
                if (i > 0) {
                    EXPECT_TRUE(reversed ? across[i].x < across[i - 1].x : across[i].x > across[i - 1].x);
                }
            }
        }
        // Through the points: every other one on the line (0, 30, 0, -30, ...).
        std::vector<double> onLine;
        for (int i = 0; i < count; ++i) {
            onLine.push_back(12.5 * i);
            onLine.push_back(i % 2 ? (i % 4 == 1 ? 30.0 : -30.0) : 0.0);
        }
        const auto curve = g->MakeCurveThroughPoints(0, 0, onLine);
        const auto through = crossings(curve, g->MakeLine(-7.0, 0, 0));
        ASSERT_EQ(through.size(), static_cast<size_t>((count + 1) / 2));
        for (size_t i = 0; i < through.size(); ++i) EXPECT_TRUE(near(through[i], {25.0 * static_cast<double>(i), 0.0}));
        // Station lines straight up through the points and between them meet the curve once.
        for (int i = 0; i < count; ++i)
            for (const double at : {12.5 * i, 12.5 * i + 3.1}) {
                if (at > 12.5 * (count - 1)) continue;
                EXPECT_EQ(crossings(curve, g->MakeLine(at, 0, 90)).size(), 1u) << at;
            }
    }
}

// The spans each of many station lines meets, found for all at once, are those each finds down the
// tree alone: lines on the spans' joints, a last bit beside them, between them, before and past
// the edge, twice on one place, leaning a hair either way, at several tolerances. Lines not run up
// the x axis in order are left to the tree.
TEST(StationLine, SpansMetByManyLinesAreThoseEachMeetsAlone) {
    std::vector<Point2D> points;
    for (int i = 0; i < 400; ++i) {
        const double x = 1570.0 * i / 399;
        points.push_back({x, 240 * std::cos(2 * M_PI * x / 1570.0 + 0.3) + (i % 3 == 0 ? 40.0 : 0.0)});
    }
    const hostsim::CurveSpans spans(hostsim::curvePieces(hostsim::makePointCurve(points, false).get()));
    ASSERT_EQ(spans.spans().size(), 399u);
    std::vector<double> xs{-3.0, -1e-9};
    for (const Point2D& p : points)
        for (const double at : {std::nextafter(p.x, -1e9), p.x, p.x, std::nextafter(p.x, 1e9), p.x + 1.1})
            xs.push_back(at);
    xs.push_back(1600.0);
    std::sort(xs.begin(), xs.end());
    size_t met = 0;
    for (const double angle : {90.0, 89.9999999, 120.0})
        for (const double tol : {0.0, 1.57e-6, 3.0}) {
            std::vector<gp_Lin2d> lines;
            for (const double x : xs) lines.push_back(lineAt(x, 0.0, angle));
            std::vector<hostsim::CurveSpans::Met> each;
            ASSERT_TRUE(spans.meetingEach(lines, tol, each));
            ASSERT_EQ(each.size(), lines.size());
            for (size_t i = 0; i < lines.size(); ++i) {
                hostsim::CurveSpans::Met alone;
                spans.meeting(lines[i], tol, alone);
                SCOPED_TRACE(::testing::Message() << "x " << xs[i] << " angle " << angle << " tol " << tol);
                ASSERT_EQ(each[i].size(), alone.size());
                for (size_t k = 0; k < alone.size(); ++k) EXPECT_EQ(each[i][k], alone[k]);
                met += alone.size();
            }
        }
    EXPECT_GT(met, 10000u);
    // Lines out of order, pointing down, through different heights, or too few: not for the pass.
    std::vector<hostsim::CurveSpans::Met> each;
    std::vector<gp_Lin2d> lines;
    for (int i = 0; i < 100; ++i) lines.push_back(lineAt(15.0 * i, 0.0, 90.0));
    std::vector<gp_Lin2d> unordered = lines;
    std::swap(unordered[3], unordered[4]);
    EXPECT_FALSE(spans.meetingEach(unordered, 1e-9, each));
    std::vector<gp_Lin2d> down;
    for (int i = 0; i < 100; ++i) down.push_back(lineAt(15.0 * i, 0.0, 270.0));
    EXPECT_FALSE(spans.meetingEach(down, 1e-9, each));
    std::vector<gp_Lin2d> heights = lines;
    heights[50] = lineAt(15.0 * 50, 1.0, 90.0);
    EXPECT_FALSE(spans.meetingEach(heights, 1e-9, each));
    EXPECT_FALSE(spans.meetingEach({lines.begin(), lines.begin() + 10}, 1e-9, each));
    EXPECT_TRUE(spans.meetingEach(lines, 1e-9, each));
}

// Lines asked at once give, line by line, what Intersect gives with each line MakeLine makes, to
// the last bit: station lines on the data points (the joint of two spans), a hair beside them,
// between them, on the ends and past them; lines at other angles, touching a circle, along a
// segment, across an unbounded line, through a point that is no number; the answers last first
// as well. The curve asked at once is dropped before the same curve is made again and asked line
// by line, so that no answer is one kept from the other.
TEST(StationLine, LinesAskedAtOnceCrossAsEachAlone) {
    auto g = geometry();
    std::vector<Point2D> edgePoints;
    for (int i = 0; i < 1000; ++i) {
        const double x = 1570.0 * i / 999;
        edgePoints.push_back({x, 240 * std::cos(2 * M_PI * x / 1570.0 + 0.3)});
    }
    std::vector<double> xy;
    for (const Point2D& p : edgePoints) {
        xy.push_back(p.x);
        xy.push_back(p.y);
    }
    std::vector<Point2D> stations;
    for (int i = 0; i <= 999; i += 21) {
        const double x = edgePoints[static_cast<size_t>(i)].x;
        for (const double at : {x, std::nextafter(x, -1e9), std::nextafter(x, 1e9), x + 0.37, x - 1e-7})
            stations.push_back({at, 0.0});
    }
    for (const double at : {0.0, 1570.0, -1.0, 1600.0, 785.0}) stations.push_back({at, -500.0});
    stations.push_back({NAN, 0.0});
    stations.push_back({100.0, INFINITY});
    // Station lines up the x axis in order, as a chain asks them: the spans they meet found for all
    // at once (within the edge's size, one tolerance), and past its end (two tolerances).
    std::vector<Point2D> chain;
    for (int i = 0; i < 999; i += 9) {
        const double x = edgePoints[static_cast<size_t>(i)].x;
        for (const double at : {std::nextafter(x, -1e9), x, x, std::nextafter(x, 1e9), x + 0.37})
            if (at >= 0) chain.push_back({at, 0.0});
    }
    std::vector<Point2D> chainPast = chain;
    for (const double at : {1570.0, 1575.0, 1600.0}) chainPast.push_back({at, 0.0});
    std::vector<Point2D> across;  // lines through points off the axis, for the other angles
    for (int i = 0; i < 40; ++i) across.push_back({39.0 * i, -250.0 + 12.5 * i});
    across.push_back({500.0, 240.0});
    across.push_back({0.0, 100.0});

    // Each maker gives a fresh curve of one kind.
    using Maker = std::function<SmartPtr<ICurve2D>()>;
    const std::vector<std::pair<const char*, Maker>> curves{
        {"edge", [&] { return g->MakeCurveThroughPoints(0, 0, xy); }},
        {"circle", [&] { return g->MakeCircle(700.0, 0.0, 200.0); }},
        {"arc", [&] { return g->MakeArc(700.0, 0.0, 200.0, 30.0, 250.0, 0); }},
        {"segment", [&] { return g->MakeSegment(-10.0, -100.0, 1400.0, 230.0); }},
        {"line", [&] { return g->MakeLine(3.0, 4.0, 60.0); }},
        {"joined", [&] {
             return hostsim::makeJoinedCurve({g->MakeSegment(-100.0, edgePoints.front().y, 0.0, edgePoints.front().y),
                                              g->MakeCurveThroughPoints(0, 0, xy)});
         }}};
    const std::vector<std::pair<std::vector<Point2D>, std::vector<double>>> families{
        {stations, {90.0}}, {chain, {90.0, 90.0000001}}, {chainPast, {90.0}},
        {across, {0.0, 30.0, 135.0, 90.0, 270.0}}};
    // Lines touching the circle and the arc, straight up and flat.
    const std::vector<Point2D> touching{{500.0, 0.0}, {900.0, 0.0}, {700.0, 200.0}, {700.0, -200.0}};
    size_t met = 0;
    for (const bool reversed : {false, true}) {
        hostsim::setFoundPointsReversed(reversed);
        for (const auto& [name, make] : curves) {
            for (const auto& [through, angles] : families) {
                std::vector<std::pair<std::vector<Point2D>, double>> asks;
                for (const double angle : angles) asks.push_back({through, angle});
                for (const double angle : {90.0, 0.0}) asks.push_back({touching, angle});
                for (const auto& [points, angle] : asks) {
                    SCOPED_TRACE(::testing::Message() << name << " angle " << angle << " reversed " << reversed);
                    std::vector<Point2D> atOnce{{-1, -1}};
                    std::vector<int> counts{7};
                    make()->IntersectLines(atOnce, counts, points, angle);
                    ASSERT_EQ(counts.size(), points.size());
                    const auto curve = make();
                    size_t next = 0;
                    for (size_t i = 0; i < points.size(); ++i) {
                        const auto alone = crossings(curve, g->MakeLine(points[i].x, points[i].y, angle));
                        ASSERT_EQ(static_cast<size_t>(counts[i]), alone.size()) << i;
                        ASSERT_LE(next + alone.size(), atOnce.size());
                        EXPECT_EQ(std::memcmp(alone.data(), atOnce.data() + next, alone.size() * sizeof(Point2D)), 0)
                            << i;
                        next += alone.size();
                        met += alone.size();
                    }
                    EXPECT_EQ(next, atOnce.size());
                }
            }
        }
    }
    hostsim::setFoundPointsReversed(false);
    EXPECT_GT(met, 2000u);
}

}  // namespace
}  // namespace geometry_test
