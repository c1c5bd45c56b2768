// The letters by a coordinate table's origin stand within the reach the kit gives for them, however
// far the lines about the origin push them along their arrows: a caller leaves every line beyond
// that reach out of what the letters keep off (a round end's thousands of pieces away from its
// origin), so a letter standing past it could be written across a line it was never shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "drawings/kit/ConeCoordinateTables.h"
#include "drawings/kit/DrawingSkeleton.h"

namespace {

using drawing::Point2D;
using Lines = std::vector<std::pair<Point2D, Point2D>>;

// A letter's room on paper, mm from the origin: 3 mm a character, 4 mm over its baseline and
// 1.2 mm under, kept 0.3 mm off the lines.
struct Room {
    double x0, y0, x1, y1;
};
Room roomOf(const drawing::View& v, Point2D origin, Point2D at, const std::wstring& letter) {
    const double x = (at.x - origin.x) * v.m, y = (at.y - origin.y) * v.m;
    return {x - 0.3, y - 1.2 - 0.3, x + 3.0 * static_cast<double>(letter.size()) + 0.3, y + 4.0 + 0.3};
}

TEST(AxisLetters, StandWithinTheirReachHoweverFarTheLinesAboutTheOriginPushThem) {
    const struct {
        double m;
        const wchar_t* x;
        const wchar_t* y;
        bool yUp;
    } cases[] = {
        {0.1, L"x", L"y", false},
        {1.0, L"x", L"y", true},
        {4.0, L"x1", L"y1", false},
        {0.5, L"u", L"v2", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m);
        const drawing::View v = drawing::paperView(c.m);
        const Point2D o{123.0, -45.0};
        const std::wstring xLetter = c.x, yLetter = c.y;
        const geometry::Bounds reach = drawing::lettersReach(v, o, std::max(xLetter.size(), yLetter.size()));
        const Room inReach{(reach.xmin - o.x) * c.m, (reach.ymin - o.y) * c.m, (reach.xmax - o.x) * c.m,
                           (reach.ymax - o.y) * c.m};
        double farthestX = 0.0, farthestY = 0.0;
        // Upright lines every half millimetre filling a square about the origin, growing: each
        // place whose room meets the square is taken, and the letters move on to the next.
        for (double half = 0.5; half <= 45.0; half += 0.5) {
            Lines square;
            for (double x = -half; x <= half; x += 0.5)
                square.push_back({{o.x + x / c.m, o.y - half / c.m}, {o.x + x / c.m, o.y + half / c.m}});
            bool clear = true;
            const drawing::TableOriginLetters letters =
                drawing::tableOriginLetters(v, o, xLetter, yLetter, c.yUp, nullptr, {&square}, nullptr, &clear);
            for (const auto& [at, letter] : {std::pair{letters.x, &xLetter}, std::pair{letters.y, &yLetter}}) {
                const Room r = roomOf(v, o, at, *letter);
                EXPECT_TRUE(r.x0 > inReach.x0 && r.x1 < inReach.x1 && r.y0 > inReach.y0 && r.y1 < inReach.y1)
                    << "a letter's room from (" << r.x0 << ", " << r.y0 << ") to (" << r.x1 << ", " << r.y1
                    << ") past the reach, the square's half side " << half;
            }
            if (clear) {
                farthestX = std::max(farthestX, (letters.x.x - o.x) * c.m);
                farthestY = std::max(farthestY, std::abs(letters.y.y - o.y) * c.m);
            }
        }
        // The squares drove both letters to the far ends of their places (the x letter's last
        // millimetres along its arrow stand clear only where the nearer ones do too).
        EXPECT_GE(farthestX, 23.0);
        EXPECT_GE(farthestY, c.yUp ? 25.0 : 27.0);
    }
}

}  // namespace
