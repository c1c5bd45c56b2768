// The numbers of a table's points on the pattern: a number clear at its own place stays there to
// the last digit; crowded ones move off the curve or stagger, and where even that leaves no room
// only the first, the last and every k-th of them are written. In every case the numbers written
// stand clear of each other (two side by side at least half a digit apart) and of the curve and
// the view's size lines, measured as 3.5 mm characters about 3.2 mm wide.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "drawings/kit/PointNumbers.h"

namespace {

using drawing::NumberedPoint;
using drawing::Point2D;

struct Placed {
    Point2D at;
    std::wstring text;
};

// The letters' room on paper, without clearance.
struct Room {
    double x0, y0, x1, y1;
};
Room roomOf(const drawing::View& v, const Placed& p) {
    return {p.at.x * v.m, p.at.y * v.m, p.at.x * v.m + 3.2 * static_cast<double>(p.text.size()), p.at.y * v.m + 3.5};
}
// Two rooms overlapping, or level with each other closer than half a digit: "7" and "2" read as 72.
bool overlapping(const Room& a, const Room& b) {
    return a.x0 < b.x1 + 1.6 && b.x0 < a.x1 + 1.6 && a.y0 < b.y1 && b.y0 < a.y1;
}

// Whether a piece of the curve (view) runs through a number's room.
bool crossesRoom(const drawing::View& v, Point2D a, Point2D b, const Room& r) {
    for (int i = 0; i <= 200; ++i) {
        const double t = i / 200.0, x = (a.x + (b.x - a.x) * t) * v.m, y = (a.y + (b.y - a.y) * t) * v.m;
        if (x > r.x0 && x < r.x1 && y > r.y0 && y < r.y1) return true;
    }
    return false;
}

// `count` points along the line y = 0 from x = 0, `spacing` view mm apart, their numbers 4 mm on
// paper over them as the drawings set them.
std::vector<NumberedPoint> alongTheLine(const drawing::View& v, int count, double spacing) {
    std::vector<NumberedPoint> numbers;
    for (int i = 0; i < count; ++i) {
        const Point2D p{i * spacing, 0.0};
        numbers.push_back({p, {p.x, v.paper(4.0)}, fmt::format(L"{}", i + 1)});
    }
    return numbers;
}

std::vector<Placed> written(const std::vector<NumberedPoint>& numbers,
                            const std::vector<std::optional<Point2D>>& places) {
    std::vector<Placed> out;
    for (size_t i = 0; i < numbers.size(); ++i)
        if (places[i]) out.push_back({*places[i], numbers[i].text});
    return out;
}

void expectClear(const drawing::View& v, const std::vector<Placed>& placed, const std::vector<Point2D>& curve) {
    for (size_t i = 0; i < placed.size(); ++i) {
        const Room r = roomOf(v, placed[i]);
        for (size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(overlapping(r, roomOf(v, placed[j]))) << "the " << i + 1 << "th and " << j + 1 << "th written";
        for (size_t k = 1; k < curve.size(); ++k) EXPECT_FALSE(crossesRoom(v, curve[k - 1], curve[k], r));
    }
}

TEST(PointNumbers, NumbersClearAtTheirPlacesStayExactlyThere) {
    drawing::View v;
    v.m = 0.1;
    // 12 mm apart on paper: room for any two-digit number.
    const auto numbers = alongTheLine(v, 20, 120.0);
    const std::vector<Point2D> line{{-100, 0}, {2500, 0}};
    const auto places = drawing::clearNumberPlaces(v, numbers, {line});
    ASSERT_EQ(places.size(), numbers.size());
    for (size_t i = 0; i < numbers.size(); ++i) {
        ASSERT_TRUE(places[i]);
        EXPECT_EQ(places[i]->x, numbers[i].at.x);
        EXPECT_EQ(places[i]->y, numbers[i].at.y);
    }
}

TEST(PointNumbers, CrowdedNumbersMoveOffTheCurveAndStaggerWithNoneLeftOut) {
    drawing::View v;
    v.m = 0.1;
    // 5 mm apart on paper: a two-digit number (6.4 mm) runs into the next at its place, two rows
    // hold them all.
    const auto numbers = alongTheLine(v, 24, 50.0);
    const std::vector<Point2D> line{{-100, 0}, {1500, 0}};
    const auto places = drawing::clearNumberPlaces(v, numbers, {line});
    const auto placed = written(numbers, places);
    EXPECT_EQ(placed.size(), numbers.size());
    expectClear(v, placed, line);
    // The one-digit numbers had room where they were set.
    for (size_t i = 0; i < 9; i += 2) EXPECT_EQ(places[i]->y, numbers[i].at.y) << i + 1;
    // Every number moved went outward, away from the curve, not under it.
    for (size_t i = 0; i < numbers.size(); ++i) EXPECT_GE(places[i]->y, numbers[i].at.y) << i + 1;
}

TEST(PointNumbers, PointsCloserThanANumbersWidthKeepTheFirstTheLastAndEveryKth) {
    drawing::View v;
    v.m = 0.1;
    // 1 mm apart on paper: no two rows hold them; the first, the last and every k-th are written.
    const auto numbers = alongTheLine(v, 60, 10.0);
    const std::vector<Point2D> line{{-100, 0}, {700, 0}};
    const auto places = drawing::clearNumberPlaces(v, numbers, {line});
    const auto placed = written(numbers, places);
    expectClear(v, placed, line);
    EXPECT_TRUE(places.front());
    EXPECT_TRUE(places.back());
    EXPECT_LT(placed.size(), numbers.size());
    EXPECT_GT(placed.size(), 5u);
    // The numbers left out are those between the kept ones at a steady step.
    size_t k = 0;
    for (size_t i = 1; i + 1 < numbers.size(); ++i)
        if (places[i]) {
            k = i;
            break;
        }
    ASSERT_GT(k, 1u);
    for (size_t i = 1; i + 1 < numbers.size(); ++i)
        if (numbers[i].text.size() > 1) {
            EXPECT_EQ(places[i].has_value(), i % k == 0) << i + 1;
        }
}

TEST(PointNumbers, WhereEveryWayOfThinningLeavesSomeOutTheNumbersWrittenStillStandClear) {
    drawing::View v;
    v.m = 0.1;
    // Twenty curves' ends crowded into four millimetres: every curve's first and last number is
    // written whatever the step, and the two rows above the line hold only a few, so no way of
    // thinning places them all; those written still stand clear.
    auto numbers = alongTheLine(v, 40, 1.0);
    for (size_t i = 0; i < numbers.size(); ++i) numbers[i].curve = static_cast<int>(i / 2);
    const std::vector<Point2D> line{{-100, 0}, {700, 0}};
    const auto places = drawing::clearNumberPlaces(v, numbers, {line});
    const auto placed = written(numbers, places);
    expectClear(v, placed, line);
    EXPECT_GE(placed.size(), 2u);
    EXPECT_LT(placed.size(), numbers.size());
}

TEST(PointNumbers, ConsecutiveNumbersCloserThanHalfADigitAreMovedApart) {
    drawing::View v;
    v.m = 1.0;
    // One-digit numbers 3.5 mm apart: 0.3 mm between "1" and "2" at their own places.
    const auto numbers = alongTheLine(v, 9, 3.5);
    const std::vector<Point2D> line{{-10, 0}, {50, 0}};
    const auto places = drawing::clearNumberPlaces(v, numbers, {line});
    const auto placed = written(numbers, places);
    expectClear(v, placed, line);
    EXPECT_TRUE(places.front());
    EXPECT_TRUE(places.back());
}

TEST(PointNumbers, NumbersKeepOffTheSizesLinesOfTheirView) {
    drawing::View v;
    v.m = 1.0;
    v.sizeLines = std::make_shared<std::vector<std::pair<Point2D, Point2D>>>();
    // An extension line square to the edge through the room of the third number, and a dimension
    // line along the row of numbers over the seventh and eighth.
    v.sizeLines->push_back({{41, -5}, {41, 30}});
    v.sizeLines->push_back({{115, 5}, {145, 5}});
    const auto numbers = alongTheLine(v, 10, 20.0);
    const std::vector<Point2D> line{{-10, 0}, {250, 0}};
    const auto places = drawing::clearNumberPlaces(v, numbers, {line});
    const auto placed = written(numbers, places);
    EXPECT_EQ(placed.size(), numbers.size());
    expectClear(v, placed, line);
    for (const auto& [a, b] : *v.sizeLines)
        for (const Placed& p : placed) EXPECT_FALSE(crossesRoom(v, a, b, roomOf(v, p))) << p.at.x;
    // The numbers clear of the lines stay exactly where they were set.
    for (size_t i : {0u, 1u, 3u, 4u, 5u, 8u, 9u}) {
        EXPECT_EQ(places[i]->x, numbers[i].at.x) << i + 1;
        EXPECT_EQ(places[i]->y, numbers[i].at.y) << i + 1;
    }
}

TEST(PointNumbers, ANumberWithNoRoomOnItsSideStandsOnTheOtherOrIsLeftOut) {
    drawing::View v;
    v.m = 1.0;
    // Over the edge y = 0 lines every 3 mm (a pattern's other edges and sizes, small on paper): no
    // 3.5 mm number fits between two of them, however far it moves, so the number stands under the
    // edge.
    const std::vector<Point2D> edge{{-50, 0}, {50, 0}};
    auto ladder = [](double side) {
        std::vector<std::vector<Point2D>> rungs;
        for (int k = 1; k <= 6; ++k) rungs.push_back({{-50, side * 3 * k}, {50, side * 3 * k}});
        return rungs;
    };
    std::vector<std::vector<Point2D>> curves = ladder(1.0);
    curves.insert(curves.begin(), edge);
    const std::vector<NumberedPoint> numbers{{{0, 0}, {0, 1}, L"5"}};
    const auto below = drawing::clearNumberPlaces(v, numbers, curves);
    ASSERT_TRUE(below[0]);
    EXPECT_LT(below[0]->y + 3.5, 0.0);
    for (const auto& curve : curves) expectClear(v, written(numbers, below), curve);
    // Shut in on both sides, it is left out rather than written across the lines.
    for (auto& rung : ladder(-1.0)) curves.push_back(rung);
    EXPECT_FALSE(drawing::clearNumberPlaces(v, numbers, curves)[0]);
}

TEST(PointNumbers, ANumberOnItsCurveIsMovedOffIt) {
    drawing::View v;
    v.m = 0.5;
    // A steep curve through the room where the number would start: x = 2 mm on paper for the
    // first 10 mm up.
    const std::vector<Point2D> curve{{4, -20}, {4, 20}, {40, 60}};
    const std::vector<NumberedPoint> numbers{{{4, 0}, {0, 2}, L"7"}};
    const auto places = drawing::clearNumberPlaces(v, numbers, {curve});
    ASSERT_TRUE(places[0]);
    expectClear(v, written(numbers, places), curve);
}

}  // namespace
