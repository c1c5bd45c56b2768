// A figure sliding along its dimension line half a millimetre a place passes over the places the
// thing that stopped it surely still meets: it must stop where testing every place stops, to the
// place, whether the thing is a line along the slide, across it, grazing the figure's corner, or
// another figure's letters.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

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
        const int passed = hostsim::figure_room::placesStillMet(thing, box, k, kLastPlace, kStep, at.d, slack, at);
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
                         // begins is met there too, and that place tested)
    };
    const double edge = upwards(0).x1;
    auto along = [&](double s, double across) {
        return Point2D{100 + slope.x * s - slope.y * across, 100 + slope.y * s + slope.x * across};
    };
    const Case cases[] = {
        {"a neighbour's upright line inside the figure, 20 mm long", piece({102, 103}, {102, 80}), upwards, 0.0, 46, 3},
        {"a neighbour's upright line on the figure's edge", piece({edge, 103}, {edge, 70}), upwards, 0.0, 66, 3},
        {"the chain's level line the figure stands on, ending where a place's box begins",
         piece({90, 100}, {117.5, 100}), rightwards, 0.0, 41, 3},
        {"the chain's level line ending a hair past a place", piece({90, 100}, {117.5 + 1e-12, 100}), rightwards, 0.0,
         41, 3},
        {"the chain's sloping line the figure stands on", piece(along(0, 0), along(30, 0)), sloping, 0.0, 64, 3},
        {"a level line across an upright slide", piece({80, 98}, {120, 98}), upwards, 0.0, 10, 3},
        {"a line across a sloping slide", piece(along(3, -20), along(3, 20)), sloping, 0.0, 15, 2},
        {"a line diagonal to an upright slide", piece({95, 110}, {110, 80}), upwards, 0.0, 26, 2},
        {"a point of line", piece({102, 99}, {102, 99}), upwards, 0.0, 8, 3},
        {"a line longer than the reach", piece({102, 110}, {102, -200}), upwards, 0.0, -1, 2},
        {"a neighbour's figure over the slide", letters(101, 80, 104, 99), upwards, 0.0, 45, 2},
        {"a neighbour's figure met only beyond a tenth", letters(101, 80, 104, 95.3), upwards, 0.1, 45, 2},
        {"a neighbour's figure beside a sloping slide", letters(95, 60, 120, 98), sloping, 0.1, 50, 2},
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

}  // namespace figure_room_test
