// The numbers of a table's points on the pattern: a number clear at its own place, and by its own
// point there, stays there to the last digit; crowded ones move off the curve or stagger, and where
// even that leaves no room only the first, the last and every k-th of them are written, besides any
// left out that still find room by their points. In every case the numbers written stand clear of
// each other (two side by side at least half a digit apart) and of the curve and the view's size
// lines, measured as 3.5 mm characters about 3.2 mm wide, and each nearer its own point than any
// other of its curve.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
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

// Each number written stands nearer its own point than any other point of its curve, its letters'
// middle measured: the point a shop marks it at.
void expectByOwnPoints(const drawing::View& v, const std::vector<NumberedPoint>& numbers,
                       const std::vector<std::optional<Point2D>>& places) {
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (!places[i]) continue;
        const Room r = roomOf(v, {*places[i], numbers[i].text});
        const double mx = (r.x0 + r.x1) / 2, my = (r.y0 + r.y1) / 2;
        auto to = [&](const NumberedPoint& n) { return std::hypot(n.point.x * v.m - mx, n.point.y * v.m - my); };
        for (size_t j = 0; j < numbers.size(); ++j)
            if (j != i && numbers[j].curve == numbers[i].curve) {
                EXPECT_LT(to(numbers[i]), to(numbers[j])) << "number " << i + 1 << " stands by point " << j + 1;
            }
    }
}

// A row of `count` points along the line y = 0 at 1:10, `spacing` view mm apart, its numbers
// placed; every number written checked clear of the others and of the line, and by its own point.
struct PlacedRow {
    drawing::View v;
    std::vector<NumberedPoint> numbers;
    std::vector<std::optional<Point2D>> places;
    size_t written = 0;
};
PlacedRow placedRow(int count, double spacing) {
    PlacedRow row;
    row.v.m = 0.1;
    row.numbers = alongTheLine(row.v, count, spacing);
    const std::vector<Point2D> line{{-100, 0}, {count * spacing + 100, 0}};
    row.places = drawing::clearNumberPlaces(row.v, row.numbers, {line});
    const auto placed = written(row.numbers, row.places);
    row.written = placed.size();
    expectClear(row.v, placed, line);
    expectByOwnPoints(row.v, row.numbers, row.places);
    return row;
}

// Numbers with room for them all along their curve: every one written, clear, by its own point.
void expectEveryOneWrittenByItsPoint(const drawing::View& v, const std::vector<NumberedPoint>& numbers,
                                     const std::vector<Point2D>& curve) {
    const auto places = drawing::clearNumberPlaces(v, numbers, {curve});
    EXPECT_EQ(written(numbers, places).size(), numbers.size());
    expectClear(v, written(numbers, places), curve);
    expectByOwnPoints(v, numbers, places);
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
    // 5 mm apart on paper: a two-digit number (6.4 mm) runs into the next at its place, two rows
    // hold them all.
    const PlacedRow row = placedRow(24, 50.0);
    const auto& [v, numbers, places, count] = row;
    EXPECT_EQ(count, numbers.size());
    // The one-digit numbers had room where they were set.
    for (size_t i = 0; i < 9; i += 2) EXPECT_EQ(places[i]->y, numbers[i].at.y) << i + 1;
    // Every number moved went outward, away from the curve, not under it.
    for (size_t i = 0; i < numbers.size(); ++i) EXPECT_GE(places[i]->y, numbers[i].at.y) << i + 1;
}

TEST(PointNumbers, PointsCloserThanANumbersWidthKeepTheFirstTheLastAndEveryKth) {
    // 3 mm apart on paper: a two-digit number by its own point covers its neighbours', and a second
    // row over them stands as near the next point as its own; the first, the last and every k-th
    // are written, each over its own point.
    const PlacedRow row = placedRow(60, 30.0);
    const auto& [v, numbers, places, count] = row;
    EXPECT_TRUE(places.front());
    EXPECT_TRUE(places.back());
    EXPECT_LT(count, numbers.size());
    EXPECT_GT(count, 5u);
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

    // 1 mm apart the dots print as a beaded line: a number over the middle of it is as near the dots
    // beside its own, and only the first and the last, written beyond the row's ends, read as theirs.
    const PlacedRow beads = placedRow(60, 10.0);
    ASSERT_TRUE(beads.places.front());
    ASSERT_TRUE(beads.places.back());
    EXPECT_LT(beads.places.front()->x, beads.numbers.front().point.x);
    EXPECT_EQ(beads.written, 2u);
}

TEST(PointNumbers, NumbersSetOffASlantStandByTheirOwnPointsNotTheNext) {
    drawing::View v;
    v.m = 1.0;
    // Points 5.5 mm apart along an edge, each number set off 4 mm up and to the right of its point
    // (towards a cone's apex) and written from there: every number clear of the others, but its
    // middle nearer the next point than its own, so that 3 reads as the fourth point's.
    std::vector<NumberedPoint> numbers;
    const double off = 4.0 / std::sqrt(2.0);
    for (int i = 0; i < 9; ++i) {
        const Point2D p{5.5 * i, 0.0};
        numbers.push_back({p, {p.x + off, off}, fmt::format(L"{}", i + 1)});
    }
    expectEveryOneWrittenByItsPoint(v, numbers, {{-10, 0}, {60, 0}});
}

TEST(PointNumbers, EveryNumberOfAHoleWithRoomByItsPointIsWritten) {
    drawing::View v;
    v.m = 0.1;
    // The hole a branch 325 mm across cuts in a pipe of 530, at 1:10: twelve points round it from
    // the right clockwise, each number set off towards the middle (4.75 mm over the middle, 3.5
    // under it) and written from there, as a tee's pipe numbers its hole. The top ones crowd: 11
    // took the top point's place and 10 was left out. Each stands by its own point, and none is
    // left out while a place by it is free.
    const Point2D centre{600.0, 1246.4};
    const std::vector<Point2D> points{{762.5, 1246.4}, {740.1, 1162.8}, {681.9, 1098.5}, {600.0, 1071.4},
                                      {518.1, 1098.5}, {459.9, 1162.8}, {437.5, 1246.4}, {459.9, 1330.1},
                                      {518.1, 1394.4}, {600.0, 1421.4}, {681.9, 1394.4}, {740.1, 1330.1}};
    std::vector<NumberedPoint> numbers;
    for (const Point2D& p : points) {
        const double off = v.paper(p.y > centre.y + 1e-6 ? 4.75 : 3.5) / std::hypot(centre.x - p.x, centre.y - p.y);
        numbers.push_back({p, {p.x + (centre.x - p.x) * off, p.y + (centre.y - p.y) * off},
                           fmt::format(L"{}", numbers.size() + 1)});
    }
    // The hole's edge through the points, round from the first: between two points it rises over
    // their chord as an arc of the hole does, 3.4 % of its distance from the middle.
    std::vector<Point2D> edge;
    for (size_t k = 0; k <= 12 * 30; ++k) {
        const Point2D& a = points[k / 30 % 12];
        const Point2D& b = points[(k / 30 + 1) % 12];
        const double t = static_cast<double>(k % 30) / 30.0, bulge = 4.0 * t * (1.0 - t) * 0.034;
        const Point2D middle{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        edge.push_back({middle.x + (middle.x - centre.x) * bulge, middle.y + (middle.y - centre.y) * bulge});
    }
    expectEveryOneWrittenByItsPoint(v, numbers, edge);
}

TEST(PointNumbers, WhereEveryWayOfThinningLeavesSomeOutTheNumbersWrittenStillStandClear) {
    drawing::View v;
    v.m = 0.1;
    // Twenty curves of two points 4 mm apart, their starts crowded into two millimetres and their
    // ends as well: every curve's first and last number is written whatever the step, and the rows
    // above the line hold only a few, so no way of thinning places them all; those written still
    // stand clear, each by its own point.
    std::vector<NumberedPoint> numbers;
    for (int c = 0; c < 20; ++c)
        for (double x : {c * 1.0, c * 1.0 + 40.0})
            numbers.push_back({{x, 0.0}, {x, v.paper(4.0)}, fmt::format(L"{}", numbers.size() + 1), c});
    const std::vector<Point2D> line{{-100, 0}, {700, 0}};
    const auto places = drawing::clearNumberPlaces(v, numbers, {line});
    const auto placed = written(numbers, places);
    expectClear(v, placed, line);
    expectByOwnPoints(v, numbers, places);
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
