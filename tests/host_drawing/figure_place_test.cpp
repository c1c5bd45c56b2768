// A figure's shelf found by striking off blocks of shelves is the shelf found by trying every shelf in
// turn, to the bit: over crowds of lines and letters thrown about level, upright and sloping sizes (many of
// them along the line, a contour's, other dimensions' lines and other figures' shelves, figures moved and
// drawn again), and with what stood in the way of the sizes before remembered from one figure to the next.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <random>
#include <vector>

#include "hostsim/drawing/figure_place.h"

// A namespace of its own: the unity build joins this file with the other picture tests.
namespace figure_place_test {

using hostsim::figure_room::Box;
using hostsim::figure_room::Obstacles;
using hostsim::figure_room::Paper;
using hostsim::figure_room::Shelf;
using hostsim::figure_room::ShelfLine;
using vtapi::Point2D;

// Every shelf tried in the order a drafter tries them, each put to the picture's own tests: of each kind
// (led from the middle; from along the line, the shelf running the first way; the other way), first
// those whose leaders cross no other dimension's line, then any (`crossing` tells which).
std::optional<Shelf> everyShelf(const Paper& paper, const ShelfLine& line, double firstSense, bool& crossing) {
    using namespace hostsim::figure_room;
    const Point2D centre = leaderStart(line, 0.0);
    for (const bool offSizeLines : {true, false}) {
        crossing = !offSizeLines;
        for (double reach = kFirstReach; reach <= kFarthestReach; reach += kShelfStep)
            for (const double sense : {firstSense, -firstSense})
                if (shelfClear(paper, line, centre, reach, sense, 0.0, offSizeLines)) return shelfAt(line, centre, reach, sense);
    }
    for (const double sense : {firstSense, -firstSense})
        for (const bool offSizeLines : {true, false}) {
            crossing = !offSizeLines;
            for (double off = 0.0; off <= std::max(0.0, line.length / 2.0 - (kArrowLength + 0.5)); off += kShelfStep)
                for (const double side : {1.0, -1.0}) {
                    if (off == 0.0 && side < 0) continue;
                    const Point2D from = leaderStart(line, side * off);
                    for (double reach = kFirstReach; reach <= kFarthestReach; reach += kShelfStep)
                        if (shelfClear(paper, line, from, reach, sense, 1.0, offSizeLines)) return shelfAt(line, from, reach, sense);
                }
        }
    return std::nullopt;
}

bool sameBits(Point2D a, Point2D b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(FigurePlace, StrikingOffBlocksOfShelvesFindsTheShelfTryingEachFinds) {
    std::mt19937 random(61);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int found = 0, none = 0, alongTheLine = 0, crossingTaken = 0;
    for (int scene = 0; scene < 40; ++scene) {
        // The size's line: level, upright or sloping, 8 to 40 mm long, its figure 5 to 16 mm wide.
        const double turn = unit(random) < 0.6 ? 90.0 * static_cast<int>(unit(random) * 4) : unit(random) * 360.0;
        const double t = turn * std::numbers::pi / 180.0;
        Point2D u{std::cos(t), std::sin(t)};
        if (std::fmod(turn, 180.0) == 90.0) u.x = 0.0;
        if (std::fmod(turn, 180.0) == 0.0) u.y = 0.0;
        const double length = 8.0 + unit(random) * 32.0;
        const Point2D a{200.0 - u.x * length / 2, 150.0 - u.y * length / 2};
        const double degrees = hostsim::figure_room::readableAngle(a, {a.x + u.x * length, a.y + u.y * length});
        const auto letters = hostsim::figure_room::shapeOf(5.0 + unit(random) * 11.0, 3.5, "middle", degrees);
        const Point2D out{-u.y, u.x};
        const ShelfLine line{a, u, length, out, letters,
                             {hostsim::figure_room::kContourInk * std::abs(letters.c), hostsim::figure_room::kContourInk * std::abs(letters.sn)}};

        // The crowd about it: lines parallel to it and across it (neighbours' sizes, some of them
        // dimensions'), a contour's sloping pieces, other figures' letters; dense near the line.
        Obstacles obstacles;
        const int crowd = 20 + static_cast<int>(unit(random) * 220);
        int owner = 2;
        auto near = [&](double spread) {
            const double along = (unit(random) - 0.5) * (length + 40), across = unit(random) * spread - 4;
            return Point2D{200 + u.x * along + out.x * across, 150 + u.y * along + out.y * across};
        };
        for (int i = 0; i < crowd; ++i, ++owner) {
            const Point2D p = near(40.0);
            const double kind = unit(random);
            if (kind < 0.35) {
                const double l = 2 + unit(random) * 30;
                const Point2D d = unit(random) < 0.5 ? u : out;
                const double what = unit(random);
                obstacles.pieces.push_back({p, {p.x + d.x * l, p.y + d.y * l}, owner, what < 0.2, what > 0.4, what > 0.92});
            } else if (kind < 0.55) {
                const double s = unit(random) * 2 * std::numbers::pi, l = 0.2 + unit(random) * 6;
                obstacles.pieces.push_back({p, {p.x + std::cos(s) * l, p.y + std::sin(s) * l}, owner, unit(random) < 0.5});
            } else {
                const double w = 3 + unit(random) * 12, h = 4.9;
                const Box box = unit(random) < 0.5 ? Box{p.x, p.y - h, p.x + w, p.y} : Box{p.x - h, p.y - w, p.x, p.y};
                obstacles.texts.push_back({box, owner});
            }
        }
        // In a third of the scenes another size's line runs beside the whole line, a little out from
        // it (a neighbour's dimension line): every leader crosses it.
        if (scene % 3 == 1) {
            const double across = 1.5 + unit(random) * 2.0, half = length / 2 + 40;
            obstacles.pieces.push_back({{200 - u.x * half + out.x * across, 150 - u.y * half + out.y * across},
                                        {200 + u.x * half + out.x * across, 150 + u.y * half + out.y * across}, owner++,
                                        false, true, false});
        }
        obstacles.index();
        // Some of them moved and drawn again a little way off.
        for (int i = 0; i < crowd / 10; ++i) {
            const int who = 2 + static_cast<int>(unit(random) * crowd);
            const Point2D p = near(30.0);
            obstacles.moved(who, {{p, {p.x + out.x * 8, p.y + out.y * 8}, who, false, true, unit(random) < 0.3}},
                            {{Box{p.x, p.y - 4, p.x + 7, p.y}, who}});
        }

        hostsim::figure_room::Recall recall;
        for (int figure = 0; figure < 8; ++figure) {
            // The size's own object, then each of a few crowd objects taking their turn as it.
            const int self = figure == 0 ? 1 : 2 + static_cast<int>(unit(random) * crowd);
            const Paper every{&obstacles, self, nullptr, nullptr, nullptr};
            const Paper fast{&obstacles, self, nullptr, nullptr, &recall};
            const double sense = unit(random) < 0.5 ? 1.0 : -1.0;
            bool crossing = false;
            const std::optional<Shelf> expected = everyShelf(every, line, sense, crossing);
            const std::optional<Shelf> got = hostsim::figure_room::clearShelf(fast, line, sense);
            ASSERT_EQ(got.has_value(), expected.has_value()) << "scene " << scene << ", figure " << figure;
            if (expected) {
                ASSERT_TRUE(sameBits(got->from, expected->from) && sameBits(got->bend, expected->bend) &&
                            sameBits(got->end, expected->end))
                    << "scene " << scene << ", figure " << figure << ": (" << got->from.x << ", " << got->from.y << ") to ("
                    << got->bend.x << ", " << got->bend.y << ") against (" << expected->from.x << ", " << expected->from.y
                    << ") to (" << expected->bend.x << ", " << expected->bend.y << ")";
                ++found;
                alongTheLine += !sameBits(expected->from, hostsim::figure_room::leaderStart(line, 0.0));
                crossingTaken += crossing;
            } else {
                ++none;
            }
        }
    }
    // Both outcomes, shelves led from along the line, and shelves whose leaders cross another size's
    // line for want of any that does not, were met.
    EXPECT_GT(found, 30);
    EXPECT_GT(none, 30);
    EXPECT_GT(alongTheLine, 5);
    EXPECT_GT(crossingTaken, 5);
}

}  // namespace figure_place_test
