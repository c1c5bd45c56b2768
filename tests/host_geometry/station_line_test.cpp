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

}  // namespace
}  // namespace geometry_test
