// A figure sliding along its dimension line half a millimetre a place passes over the places the
// thing that stopped it surely still meets: it must stop where testing every place stops, to the
// place, whether the thing is a line along the slide, across it, grazing the figure's corner, or
// another figure's letters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "hostsim/drawing/figure_room.h"

// A namespace of their own: the unity build joins this file with the other picture tests.
namespace figure_room_test {

using hostsim::figure_room::Box;
using hostsim::figure_room::Thing;
using vtapi::Point2D;

constexpr double kStep = 0.5;
constexpr int kLastPlace = 120;

// A figure's box slid along `d`: its letters (w x h with their middle `off` to the left of the
// line) at `k` steps from `from`, and the line's point under their far end, as the picture boxes a
// figure standing beyond an end of its dimension line.
struct SlidFigure {
    Point2D from, d;
    double w = 5.0, h = 4.2, off = 1.0;
    Box operator()(int k) const {
        const double s = k * kStep;
        const Point2D m{from.x + d.x * s, from.y + d.y * s};
        const Point2D c{m.x - d.y * off * 3, m.y + d.x * off * 3};
        Box box;
        for (double u : {-w / 2, w / 2})
            for (double v : {-h / 2, h / 2}) box.add({c.x + u * d.x - v * d.y, c.y + u * d.y + v * d.x});
        box.add({m.x + d.x * w, m.y + d.y * w});
        return box;
    }
};

Thing piece(Point2D a, Point2D b) { return {true, a, b, {}}; }
Thing letters(double x0, double y0, double x1, double y1) {
    Thing t;
    t.isPiece = false;
    t.letters = {x0, y0, x1, y1};
    return t;
}

// The first place from 0 the thing does not meet, testing every place; -1 for none.
int everyPlace(const Thing& thing, const SlidFigure& at, double slack) {
    for (int k = 0; k <= kLastPlace; ++k)
        if (!hostsim::figure_room::meets(thing, at(k), slack)) return k;
    return -1;
}

// The same, passing over the places the thing surely still meets; every place passed over is
// checked to meet it, and the places tested are counted.
int passingOver(const Thing& thing, const SlidFigure& at, double slack, int& tested) {
    tested = 0;
    for (int k = 0; k <= kLastPlace;) {
        const Box box = at(k);
        ++tested;
        if (!hostsim::figure_room::meets(thing, box, slack)) return k;
        size_t checked = 0;
        const int passed = hostsim::figure_room::placesStillMet(thing, box, k, kLastPlace, kStep, at.d, slack, at, checked);
        tested += static_cast<int>(checked);
        for (int j = k + 1; j <= k + passed; ++j)
            EXPECT_TRUE(hostsim::figure_room::meets(thing, at(j), slack)) << "passed over place " << j;
        k += passed + 1;
    }
    return -1;
}

Point2D unit(double degrees) {
    const double t = degrees * std::numbers::pi / 180.0;
    return {std::cos(t), std::sin(t)};
}

TEST(FigureRoom, SlidingPastWhatStoppedItStopsWhereEveryPlaceTestedStops) {
    const Point2D up{0.0, -1.0}, right{1.0, 0.0}, slope = unit(-30.0);
    // Slid upwards from (100, 100) the figure's box is x 100 to 105.1, y 95 - k/2 to 102.5 - k/2;
    // slid rightwards, x 97.5 + k/2 to 105 + k/2, y 100 (on its line) to 105.1.
    const SlidFigure upwards{{100.0, 100.0}, up};
    const SlidFigure rightwards{{100.0, 100.0}, right};
    const SlidFigure sloping{{100.0, 100.0}, slope};
    struct Case {
        const char* what;
        Thing thing;
        SlidFigure at;
        double slack;
        int clearAt;     // the first place the thing does not meet, -1 for none
        int mostTested;  // the passing over must pay off where it can (a thing ending where a place
                         // begins is met there too, and that place tested; the last place passed
                         // over is checked, and counted)
    };
    const double edge = upwards(0).x1;
    auto along = [&](double s, double across) {
        return Point2D{100 + slope.x * s - slope.y * across, 100 + slope.y * s + slope.x * across};
    };
    const Case cases[] = {
        {"a neighbour's upright line inside the figure, 20 mm long", piece({102, 103}, {102, 80}), upwards, 0.0, 46, 4},
        {"a neighbour's upright line on the figure's edge", piece({edge, 103}, {edge, 70}), upwards, 0.0, 66, 4},
        {"the chain's level line the figure stands on, ending where a place's box begins",
         piece({90, 100}, {117.5, 100}), rightwards, 0.0, 41, 4},
        {"the chain's level line ending a hair past a place", piece({90, 100}, {117.5 + 1e-12, 100}), rightwards, 0.0,
         41, 4},
        {"the chain's sloping line the figure stands on", piece(along(0, 0), along(30, 0)), sloping, 0.0, 64, 4},
        {"a level line across an upright slide", piece({80, 98}, {120, 98}), upwards, 0.0, 10, 4},
        {"a line across a sloping slide", piece(along(3, -20), along(3, 20)), sloping, 0.0, 15, 3},
        {"a line diagonal to an upright slide", piece({95, 110}, {110, 80}), upwards, 0.0, 26, 3},
        {"a point of line", piece({102, 99}, {102, 99}), upwards, 0.0, 8, 4},
        {"a line longer than the reach", piece({102, 110}, {102, -200}), upwards, 0.0, -1, 3},
        {"a neighbour's figure over the slide", letters(101, 80, 104, 99), upwards, 0.0, 45, 3},
        {"a neighbour's figure met only beyond a tenth", letters(101, 80, 104, 95.3), upwards, 0.1, 45, 3},
        {"a neighbour's figure beside a sloping slide", letters(95, 60, 120, 98), sloping, 0.1, 50, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(hostsim::figure_room::meets(c.thing, c.at(0), c.slack));
        int tested = 0;
        const int clear = everyPlace(c.thing, c.at, c.slack);
        EXPECT_EQ(clear, c.clearAt);
        EXPECT_EQ(passingOver(c.thing, c.at, c.slack, tested), clear);
        EXPECT_LE(tested, c.mostTested);
    }
}

// Lines and letters thrown about a figure sliding every way, level, upright and sloping, many of
// them along the slide through the figure's edges and corners where a test's rounding decides.
TEST(FigureRoom, PassingOverAgreesWithEveryPlaceForThingsThrownAbout) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> spread(-15.0, 15.0), turn(0.0, 360.0), choice(0.0, 1.0);
    int compared = 0;
    for (int i = 0; i < 4000; ++i) {
        const double degrees = choice(random) < 0.5 ? 90.0 * static_cast<int>(choice(random) * 4) : turn(random);
        SlidFigure at{{200.0 + spread(random), 150.0 + spread(random)}, unit(degrees)};
        if (degrees == 90.0 || degrees == 270.0) at.d.x = 0.0;
        if (degrees == 0.0 || degrees == 180.0) at.d.y = 0.0;
        Thing thing;
        const double kind = choice(random);
        const Box first = at(0);
        if (kind < 0.3) {
            // Along the slide, through a corner or an edge of the first place's box.
            const Point2D corners[] = {{first.x0, first.y0}, {first.x1, first.y0}, {first.x0, first.y1}, {first.x1, first.y1}};
            const Point2D p = corners[static_cast<int>(choice(random) * 4) % 4];
            const double back = spread(random), on = std::abs(spread(random)) * 3;
            thing = piece({p.x - at.d.x * back, p.y - at.d.y * back}, {p.x + at.d.x * on, p.y + at.d.y * on});
        } else if (kind < 0.7) {
            const Point2D c{(first.x0 + first.x1) / 2 + spread(random), (first.y0 + first.y1) / 2 + spread(random)};
            thing = piece(c, {c.x + spread(random) * 2, c.y + spread(random) * 2});
        } else {
            const double x = (first.x0 + first.x1) / 2 + spread(random), y = (first.y0 + first.y1) / 2 + spread(random);
            thing = letters(x, y, x + std::abs(spread(random)), y + std::abs(spread(random)));
        }
        const double slack = choice(random) < 0.5 ? 0.0 : 0.1;
        if (!hostsim::figure_room::meets(thing, first, slack)) continue;
        int tested = 0;
        ASSERT_EQ(passingOver(thing, at, slack, tested), everyPlace(thing, at, slack))
            << "case " << i << " at " << degrees << " degrees";
        ++compared;
    }
    EXPECT_GT(compared, 1000);
}

// A turned figure's letters meet a line or another text's box where the rectangle itself does,
// not where only the upright box around it reaches. Checked against the rectangle as a polygon:
// a piece clipped by its four sides in turn, a box clipped to it and measured.
using hostsim::figure_room::Turned;

std::vector<Point2D> cornersOf(const Turned& t) {
    return {t.corner(t.u0, t.v0), t.corner(t.u1, t.v0), t.corner(t.u1, t.v1), t.corner(t.u0, t.v1)};
}

// Whether the piece from a to b meets the convex polygon (corners in turn), clipped by each side.
bool pieceMeetsPolygon(Point2D a, Point2D b, const std::vector<Point2D>& polygon) {
    double t0 = 0, t1 = 1;
    // The polygon's winding, so that "inside" is the same side of every edge.
    double area = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point2D p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        area += p.x * q.y - q.x * p.y;
    }
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point2D p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        const Point2D n{(area > 0 ? 1 : -1) * -(q.y - p.y), (area > 0 ? 1 : -1) * (q.x - p.x)};  // inward
        const double at = (a.x - p.x) * n.x + (a.y - p.y) * n.y, along = (b.x - a.x) * n.x + (b.y - a.y) * n.y;
        if (along == 0) {
            if (at < 0) return false;
            continue;
        }
        const double r = -at / along;
        if (along > 0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    return true;
}

// The area two convex polygons share (the first clipped by the second's sides).
double sharedArea(std::vector<Point2D> subject, const std::vector<Point2D>& clip) {
    double winding = 0;
    for (size_t i = 0; i < clip.size(); ++i)
        winding += clip[i].x * clip[(i + 1) % clip.size()].y - clip[(i + 1) % clip.size()].x * clip[i].y;
    for (size_t i = 0; i < clip.size() && !subject.empty(); ++i) {
        const Point2D p = clip[i], q = clip[(i + 1) % clip.size()];
        auto side = [&](Point2D x) { return (winding > 0 ? 1 : -1) * ((q.x - p.x) * (x.y - p.y) - (q.y - p.y) * (x.x - p.x)); };
        std::vector<Point2D> kept;
        for (size_t j = 0; j < subject.size(); ++j) {
            const Point2D c = subject[j], d = subject[(j + 1) % subject.size()];
            const double sc = side(c), sd = side(d);
            if (sc >= 0) kept.push_back(c);
            if ((sc >= 0) != (sd >= 0)) kept.push_back({c.x + (d.x - c.x) * sc / (sc - sd), c.y + (d.y - c.y) * sc / (sc - sd)});
        }
        subject = kept;
    }
    double area = 0;
    for (size_t i = 0; i < subject.size(); ++i)
        area += subject[i].x * subject[(i + 1) % subject.size()].y - subject[(i + 1) % subject.size()].x * subject[i].y;
    return std::abs(area) / 2;
}

TEST(FigureRoom, TurnedLettersMeetWhatTheRectangleMeets) {
    // "R539.77" along a line 57 degrees steep, as a radius's figure stands beside a cone's edge.
    const double t = -56.57 * std::numbers::pi / 180;
    const Turned letters{{170.0, 120.0}, std::cos(t), std::sin(t), -11.0, 11.0, -4.025, 1.225};
    const Box upright = letters.box();
    struct Case {
        const char* what;
        Point2D a, b;
        bool meets;
    };
    const Case cases[] = {
        {"an edge across the upright box's empty corner", {upright.x0, upright.y0 + 3}, {upright.x0 + 3, upright.y0}, false},
        {"the line the figure stands along, a millimetre under its baseline", letters.corner(-30, 2.2), letters.corner(30, 2.2), false},
        {"a line along the string through the letters", letters.corner(-30, -2), letters.corner(30, -2), true},
        {"a line across the string's middle", letters.corner(0, -20), letters.corner(0, 20), true},
        {"a line across, past the string's end", letters.corner(11.1, -20), letters.corner(11.1, 20), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(hostsim::figure_room::crossesBox(c.a, c.b, upright) || !c.meets);
        EXPECT_EQ(hostsim::figure_room::crossesTurned(c.a, c.b, letters), c.meets);
    }
    // A contour's ink at the string's end: a line 0.2 mm past it is met where the ink counts.
    EXPECT_TRUE(hostsim::figure_room::crossesTurned(letters.corner(11.2, -20), letters.corner(11.2, 20), letters, 0.25));
    // Another text's box in the upright box's corner, then over the letters' end.
    EXPECT_FALSE(hostsim::figure_room::lettersMeetTurned({upright.x0, upright.y0, upright.x0 + 3, upright.y0 + 3}, letters, 0.0));
    const Point2D end = letters.corner(10, -1);
    EXPECT_TRUE(hostsim::figure_room::lettersMeetTurned({end.x - 1, end.y - 1, end.x + 1, end.y + 1}, letters, 0.0));

    std::mt19937 random(3);
    std::uniform_real_distribution<double> spread(-20.0, 20.0), unit(0.0, 1.0);
    int met = 0;
    for (int i = 0; i < 20000; ++i) {
        const double turn = unit(random) * 2 * std::numbers::pi;
        const Turned r{{100 + spread(random) / 4, 100 + spread(random) / 4}, std::cos(turn), std::sin(turn),
                       -2 - unit(random) * 10, 2 + unit(random) * 10, -4.025, 1.225};
        const Point2D a{100 + spread(random), 100 + spread(random)}, b{a.x + spread(random), a.y + spread(random)};
        const bool piece = pieceMeetsPolygon(a, b, cornersOf(r));
        ASSERT_EQ(hostsim::figure_room::crossesTurned(a, b, r), piece) << "piece " << i;
        const Box other{a.x, a.y, a.x + std::abs(spread(random)) / 2, a.y + std::abs(spread(random)) / 2};
        const std::vector<Point2D> box = {{other.x0, other.y0}, {other.x1, other.y0}, {other.x1, other.y1}, {other.x0, other.y1}};
        const double shared = sharedArea(cornersOf(r), box);
        if (shared > 1e-9 || shared == 0.0) {
            ASSERT_EQ(hostsim::figure_room::lettersMeetTurned(other, r, 0.0), shared > 0) << "box " << i;
        }
        met += piece;
    }
    EXPECT_GT(met, 2000);
}

}  // namespace figure_room_test
