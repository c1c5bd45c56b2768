// The picture's clash test answers what a test of every line and text one by one answers: how many
// of other objects' lines and texts a figure's box touches, whether it touches none, whatever the
// tree passes over (boxes far off, a box of one object's lines inside the figure's counted whole,
// objects moved since and what they drew again) and however a line meets the box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <type_traits>
#include <vector>

#include "hostsim/drawing/obstacles.h"

// A namespace of its own: the unity build joins this file with the other picture tests.
namespace obstacles_test {

using hostsim::figure_room::Box;
using hostsim::figure_room::clippedThrough;
using hostsim::figure_room::Obstacles;
using vtapi::Point2D;

TEST(Obstacles, APieceMeetsABoxAsClippingSaysWhereAnEndOrAnUprightOrLevelSpanDecides) {
    const Box box{10.0, 20.0, 14.0, 23.5};
    const double justBelow = std::nextafter(10.0, 0.0), justAbove = std::nextafter(14.0, 100.0);
    struct Case {
        const char* what;
        Point2D a, b;
    };
    const Case cases[] = {
        {"an end inside", {12, 21}, {40, 80}},
        {"the other end inside", {-40, -80}, {12, 21}},
        {"an end on a corner", {10, 20}, {0, 0}},
        {"an end on an edge, the piece leaving", {14, 22}, {30, 22}},
        {"an upright line through", {12, 0}, {12, 100}},
        {"an upright line on the left edge", {10, 100}, {10, 0}},
        {"an upright line a hair left of the box", {justBelow, 0}, {justBelow, 100}},
        {"an upright line ending on the box's top edge", {12, 0}, {12, 20}},
        {"an upright line ending a hair short of it", {12, 0}, {12, std::nextafter(20.0, 0.0)}},
        {"a level line through", {0, 22}, {100, 22}},
        {"a level line a hair right of the box's span", {justAbove, 22}, {100, 22}},
        {"a level line on the bottom edge", {100, 23.5}, {-100, 23.5}},
        {"a sloping line through a corner", {0, 10}, {20, 30}},
        {"a sloping line past a corner", {0, 10.0001}, {20, 30.0001}},
        {"a sloping line missing the box", {0, 0}, {30, 5}},
        {"a point inside", {11, 21}, {11, 21}},
        {"a point outside", {9, 21}, {9, 21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(hostsim::figure_room::crossesBox(c.a, c.b, box), clippedThrough(c.a, c.b, box));
    }
    // Pieces with their ends on the box's edges and lines, a hair either side of them, and
    // upright and level ones along them: where rounding decides, the shortcuts must decide alike.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> along(-5.0, 20.0), choice(0.0, 1.0);
    const double edges[] = {box.x0, box.x1, box.y0, box.y1};
    auto snapped = [&](double v) {
        const double r = choice(random);
        if (r < 0.5) return v;
        const double e = edges[static_cast<int>(choice(random) * 4) % 4];
        return r < 0.7 ? e : r < 0.85 ? std::nextafter(e, -1e9) : std::nextafter(e, 1e9);
    };
    for (int i = 0; i < 200000; ++i) {
        Point2D a{snapped(along(random) + 5), snapped(along(random) + 15)};
        Point2D b{snapped(along(random) + 5), snapped(along(random) + 15)};
        if (choice(random) < 0.3) b.x = a.x;
        else if (choice(random) < 0.3) b.y = a.y;
        ASSERT_EQ(hostsim::figure_room::crossesBox(a, b, box), clippedThrough(a, b, box))
            << "piece " << i << ": (" << a.x << ", " << a.y << ") to (" << b.x << ", " << b.y << ")";
    }
}

// A drawing of sizes crowding along a developed edge: the edge's short pieces, upright extension
// lines, level dimension lines, figures stacked over each other, each object's things together;
// some objects moved and drawn again elsewhere.
struct Scene {
    Obstacles obstacles;
    std::vector<Obstacles::Piece> pieces;  // everything, drawn first and drawn again
    std::vector<Obstacles::Letters> texts;
    std::set<int> moved;

    // How many of other objects' things the box touches, testing each.
    int everything(const Box& box, int owner, double slack) const {
        int n = 0;
        for (size_t i = 0; i < pieces.size(); ++i) {
            const auto& p = pieces[i];
            const bool gone = i < firstPieces && moved.contains(p.owner);
            n += p.owner != owner && !gone && clippedThrough(p.a, p.b, box);
        }
        for (size_t i = 0; i < texts.size(); ++i) {
            const auto& t = texts[i];
            const bool gone = i < firstTexts && moved.contains(t.owner);
            n += t.owner != owner && !gone && hostsim::figure_room::lettersMeet(t.box, box, slack);
        }
        return n;
    }
    size_t firstPieces = 0, firstTexts = 0;
};

Box textAt(double x, double y, double w) { return {x - w / 2, y - 4.0, x + w / 2, y + 1.2}; }

TEST(Obstacles, CountsAndClearAnswerWhatTestingEveryThingAnswers) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int drawing = 0; drawing < 12; ++drawing) {
        Scene scene;
        int owner = 1;
        // The edge: a polyline of one object, short pieces.
        Point2D at{20.0, 150.0};
        for (int i = 0; i < 400; ++i) {
            const Point2D next{at.x + 0.4 + unit(random) * 0.2, at.y - 0.3 + unit(random) * 0.6};
            scene.pieces.push_back({at, next, owner});
            at = next;
        }
        ++owner;
        // A chain of close sizes over it: extension lines, the dimension line, the figure.
        for (int i = 0; i < 150; ++i, ++owner) {
            const double x = 20.0 + i * 1.1 + unit(random) * 0.2, top = 100.0 + (i % 3) * 7.0;
            scene.pieces.push_back({{x, 150.0}, {x, top - 2.0}, owner});
            scene.pieces.push_back({{x + 1.1, 150.0}, {x + 1.1, top - 2.0}, owner});
            scene.pieces.push_back({{x, top}, {x + 1.1, top}, owner});
            scene.texts.push_back({textAt(x + 0.55 + (unit(random) < 0.5 ? 0.0 : 6.0), top - 1.0, 6.0 + unit(random) * 3), owner});
        }
        // A few sloping lines, a text without room (empty), one far off.
        for (int i = 0; i < 20; ++i, ++owner)
            scene.pieces.push_back({{unit(random) * 200, unit(random) * 200}, {unit(random) * 200, unit(random) * 200}, owner});
        scene.texts.push_back({Box{}, owner++});
        scene.pieces.push_back({{5000.0, 5000.0}, {5001.0, 5001.0}, owner++});
        // A line with no finite place, tested always.
        const double far = std::numeric_limits<double>::infinity();
        scene.pieces.push_back({{-far, 97.0}, {far, 97.0}, owner++});
        scene.firstPieces = scene.pieces.size(), scene.firstTexts = scene.texts.size();
        scene.obstacles.pieces = scene.pieces;
        scene.obstacles.texts = scene.texts;
        scene.obstacles.index();

        auto compare = [&](const char* when) {
            for (int q = 0; q < 400; ++q) {
                const double x = 10.0 + unit(random) * 190, y = 90.0 + unit(random) * 70;
                const double w = unit(random) < 0.2 ? 60.0 * unit(random) : 2.0 + unit(random) * 12;
                const Box box = unit(random) < 0.5 ? textAt(x, y, w) : Box{x, y, x + 4.0, y + w};
                const int who = unit(random) < 0.3 ? static_cast<int>(unit(random) * owner) : -1;
                const double slack = unit(random) < 0.5 ? 0.0 : 0.1;
                const int expected = scene.everything(box, who, slack);
                ASSERT_EQ(scene.obstacles.clashes(box, who, slack), expected) << when << ", query " << q;
                Obstacles::InTheWay last;
                const bool clear = scene.obstacles.clear(box, who, &last, slack);
                ASSERT_EQ(clear, expected == 0) << when << ", query " << q;
                // Asked with its own test of each thing, the walk sees the same things.
                auto meets = [&](const auto& thing) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(thing)>, Obstacles::Piece>)
                        return clippedThrough(thing.a, thing.b, box);
                    else
                        return hostsim::figure_room::lettersMeet(thing.box, box, slack);
                };
                ASSERT_EQ(scene.obstacles.anyNear(box, who, meets), expected > 0) << when << ", query " << q;
                // What it names as in the way is in the way.
                if (!clear) {
                    ASSERT_TRUE(scene.obstacles.stillInTheWay(last, box, who, slack)) << when << ", query " << q;
                }
            }
        };
        compare("before anything moved");
        // Sizes moved one after another, each drawn again a little higher: the first things of
        // the moved ones no longer count, what they drew again does, sorted or not yet.
        for (int i = 0; i < 140; ++i) {
            const int who = 2 + static_cast<int>(unit(random) * 150);
            if (scene.moved.contains(who)) continue;
            scene.moved.insert(who);
            const double x = 20.0 + (who - 2) * 1.1, top = 80.0 + unit(random) * 10;
            const std::vector<Obstacles::Piece> lines = {{{x, 150.0}, {x, top - 2.0}, who}, {{x, top}, {x + 1.1, top}, who}};
            const std::vector<Obstacles::Letters> letters = {{textAt(x + 0.55, top - 1.0, 7.0), who}};
            scene.obstacles.moved(who, lines, letters);
            scene.pieces.insert(scene.pieces.end(), lines.begin(), lines.end());
            scene.texts.insert(scene.texts.end(), letters.begin(), letters.end());
            if (i % 35 == 34) compare("after some moved");
        }
        // The edge moved whole: every box of its pieces passed over.
        scene.moved.insert(1);
        scene.obstacles.moved(1, {}, {});
        compare("after the edge moved");
    }
}

}  // namespace obstacles_test
