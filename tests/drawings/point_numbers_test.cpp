// The numbers of a table's points on the pattern: a number clear at its own place, and by its own
// point there, stays there to the last digit; crowded ones move nearer or round their points, and
// where not all of a curve's find room, every 2nd, 5th or 10th is written, counted from the first
// with the last kept, never more than nine dots unnumbered in a row. In every case the numbers
// written stand clear of each other (two side by side at least half a digit apart), of the curve
// and the view's size lines, within 4.5 mm of their points with no line between, measured as 3.5 mm
// characters about 3.2 mm wide, and each plainly nearer its own point than any other; where not even
// every 10th finds such a place, the placement says the sheet cannot hold them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "drawings/kit/PointNumbers.h"
#include "geometry/Outline.h"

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

// Whether a piece (view) runs through a room on paper, sampled finely.
bool crossesRoom(const drawing::View& v, Point2D a, Point2D b, const Room& r) {
    for (int i = 0; i <= 400; ++i) {
        const double t = i / 400.0, x = (a.x + (b.x - a.x) * t) * v.m, y = (a.y + (b.y - a.y) * t) * v.m;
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

// Each number written stands by its own point, as the shop reads it: its letters within 4.5 mm of
// the point, their middle nearer that point than any other, by 0.3 mm at least.
void expectByOwnPoints(const drawing::View& v, const std::vector<NumberedPoint>& numbers,
                       const std::vector<std::optional<Point2D>>& places) {
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (!places[i]) continue;
        const Room r = roomOf(v, {*places[i], numbers[i].text});
        const double px = numbers[i].point.x * v.m, py = numbers[i].point.y * v.m;
        const double gap = std::hypot(std::max({r.x0 - px, 0.0, px - r.x1}), std::max({r.y0 - py, 0.0, py - r.y1}));
        EXPECT_LE(gap, 4.5 + 1e-9) << "number " << i + 1 << " stands off its point";
        const double mx = (r.x0 + r.x1) / 2, my = (r.y0 + r.y1) / 2;
        auto to = [&](const NumberedPoint& n) { return std::hypot(n.point.x * v.m - mx, n.point.y * v.m - my); };
        for (size_t j = 0; j < numbers.size(); ++j)
            if (j != i) {
                EXPECT_LT(to(numbers[i]) + 0.3, to(numbers[j])) << "number " << i + 1 << " stands by point " << j + 1;
            }
    }
}

// Of one curve's numbers (positions in `of`), those written: a number among the first three and
// among the last three, no more than nine unnumbered in a row, and between the first written and the
// last a regular step a reader counts along (a number by the last may give way to it).
void expectCountable(const std::vector<std::optional<Point2D>>& places, const std::vector<size_t>& of, int step) {
    std::vector<size_t> numbered;
    for (size_t q = 0; q < of.size(); ++q)
        if (places[of[q]]) numbered.push_back(q);
    ASSERT_FALSE(numbered.empty());
    EXPECT_LT(numbered.front(), 3u);
    EXPECT_GE(numbered.back() + 3, of.size());
    for (size_t i = 1; i < numbered.size(); ++i) EXPECT_LE(numbered[i] - numbered[i - 1], 10u) << "at " << numbered[i];
    for (size_t i = 1; i + 1 < numbered.size(); ++i)
        EXPECT_EQ((numbered[i] - numbered.front()) % static_cast<size_t>(step), 0u) << "position " << numbered[i];
}

// A row of `count` points along the line y = 0 at 1:10, `spacing` view mm apart, its numbers
// placed; every number written checked clear of the others and of the line, and by its own point.
struct PlacedRow {
    drawing::View v;
    std::vector<NumberedPoint> numbers;
    drawing::NumberPlaces places;
    size_t written = 0;
};
PlacedRow placedRow(int count, double spacing) {
    PlacedRow row;
    row.v.m = 0.1;
    row.numbers = alongTheLine(row.v, count, spacing);
    const std::vector<Point2D> line{{-100, 0}, {count * spacing + 100, 0}};
    row.places = drawing::numberPlaces(row.v, row.numbers, {line});
    const auto placed = written(row.numbers, row.places.at);
    row.written = placed.size();
    expectClear(row.v, placed, line);
    expectByOwnPoints(row.v, row.numbers, row.places.at);
    return row;
}

std::vector<size_t> allOf(size_t n) {
    std::vector<size_t> of(n);
    for (size_t i = 0; i < n; ++i) of[i] = i;
    return of;
}

// A point's number is written as any integer is formatted: the table's "№" row and the saved drawings hold
// these texts.
TEST(PointNumbers, APointsNumberIsItsDecimalDigits) {
    for (const long long n : {0LL, 1LL, 9LL, 10LL, 99LL, 100LL, 139LL, 1000LL, 123456789LL, -1LL, -10LL,
                              static_cast<long long>(INT32_MAX), static_cast<long long>(INT32_MIN), static_cast<long long>(INT64_MAX), static_cast<long long>(INT64_MIN)})
        EXPECT_EQ(drawing::pointNumberText(n), fmt::format(L"{}", n)) << n;
}

TEST(PointNumbers, NumbersClearAtTheirPlacesStayExactlyThere) {
    drawing::View v;
    v.m = 0.1;
    // 12 mm apart on paper: room for any two-digit number.
    const auto numbers = alongTheLine(v, 20, 120.0);
    const std::vector<Point2D> line{{-100, 0}, {2500, 0}};
    const drawing::NumberPlaces places = drawing::numberPlaces(v, numbers, {line});
    ASSERT_EQ(places.at.size(), numbers.size());
    EXPECT_TRUE(places.fit);
    EXPECT_EQ(places.steps, std::vector<int>{1});
    for (size_t i = 0; i < numbers.size(); ++i) {
        ASSERT_TRUE(places.at[i]);
        EXPECT_EQ(places.at[i]->x, numbers[i].at.x);
        EXPECT_EQ(places.at[i]->y, numbers[i].at.y);
    }
}

// The positions written of a row thinned at step k are exactly 0, k, 2k, ... and the last: each step
// number written but one two dots or fewer before the last, which may give way to it; the last left
// out only where that step number closes the count (giving way, it would leave ten unnumbered).
void expectExactStep(const std::vector<std::optional<Point2D>>& places, size_t k) {
    const size_t n = places.size();
    const size_t onStep = (n - 1) / k * k;
    ASSERT_TRUE(places.front()) << "1 does not open the count";
    if (!places.back()) {
        ASSERT_TRUE(onStep + 3 >= n && places[onStep]) << "the last is left out";
        EXPECT_GT(n - 1 + k - onStep, 10u) << "the last is left out";
    }
    for (size_t q = 0; q + 1 < n; ++q) {
        if (q % k == 0 && q + 3 < n) {
            EXPECT_TRUE(places[q]) << "step number " << q + 1 << " left out";
        } else if (q % k != 0) {
            EXPECT_FALSE(places[q]) << q + 1 << " written off the step";
        }
    }
}

TEST(PointNumbers, CrowdedRowsAreThinnedAtARegularStepTheEndsKept) {
    // Points closer on paper than two numbers stand side by side: the first, the last and every
    // 2nd, 5th or 10th between, the smallest step that leaves each clear and by its point, never
    // a second row of numbers far off them, never a number moved to the dot beside its step.
    struct Row {
        int count;
        double spacingOnPaper;
        int step;
    };
    const Row rows[] = {{20, 12.0, 1}, {24, 5.0, 2}, {25, 5.0, 2}, {60, 3.0, 5}, {33, 3.0, 5},
                        {34, 3.0, 5},  {60, 1.5, 10}, {43, 1.5, 10}, {45, 1.5, 10}};
    for (const Row& r : rows) {
        SCOPED_TRACE(fmt::format("{} points {} mm apart", r.count, r.spacingOnPaper));
        const PlacedRow row = placedRow(r.count, r.spacingOnPaper * 10.0);
        EXPECT_TRUE(row.places.fit);
        EXPECT_EQ(row.places.steps, std::vector<int>{r.step});
        expectExactStep(row.places.at, static_cast<size_t>(r.step));
        expectCountable(row.places.at, allOf(row.numbers.size()), r.step);
    }
}

// A check that keeps its numbers' places for the drawing stops, as numbersFit does, at the first
// curve that finds no step; where every curve finds one it stopped nowhere, and its places and
// steps are numberPlaces'. One row at steps 1 to 10 and past them, and two rows whose numbers meet
// between them, where the first row thins out a step more for the second and both are placed again.
TEST(PointNumbers, PlacesKeptWhereTheyFitAreThePlacesOfTheWholeSearch) {
    struct Case {
        const char* name;
        int count;
        double spacing;  // paper mm between dots
        double gap;      // paper mm from the first row down to a second one; 0: one row
    };
    const Case cases[] = {
        {"one row, every number", 20, 12.0, 0.0},   {"one row, every 2nd", 24, 5.0, 0.0},
        {"one row, every 5th", 60, 3.0, 0.0},       {"one row, every 10th", 60, 1.5, 0.0},
        {"one row, beaded", 40, 0.6, 0.0},          {"two rows 9 mm apart", 30, 4.0, 9.0},
        {"two rows 6 mm apart", 30, 3.0, 6.0},      {"two rows 4 mm apart", 40, 1.5, 4.0},
        {"two rows 3 mm apart, beaded", 40, 0.9, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drawing::View v;
        v.m = 0.1;
        std::vector<NumberedPoint> numbers = alongTheLine(v, c.count, v.paper(c.spacing));
        std::vector<std::vector<Point2D>> curves{{{-100, 0}, {v.paper(c.count * c.spacing) + 100, 0}}};
        if (c.gap > 0) {
            // The second row under the first, its numbers 4 mm over it, towards the first row's.
            const double y = -v.paper(c.gap);
            for (int i = 0; i < c.count; ++i) {
                const Point2D p{v.paper(i * c.spacing), y};
                numbers.push_back({p, {p.x, y + v.paper(4.0)}, fmt::format(L"{}", c.count + i + 1), 1});
            }
            curves.push_back({{-100, y}, {v.paper(c.count * c.spacing) + 100, y}});
        }
        const drawing::NumberPlaces whole = drawing::numberPlaces(v, numbers, curves);
        const drawing::NumberPlaces kept = drawing::numberPlacesWhereTheyFit(v, numbers, curves);
        EXPECT_EQ(kept.fit, whole.fit);
        EXPECT_EQ(kept.fit, drawing::numbersFit(v, numbers, curves));
        if (!whole.fit) {
            EXPECT_TRUE(kept.at.empty());
            continue;
        }
        EXPECT_EQ(kept.steps, whole.steps);
        ASSERT_EQ(kept.at.size(), whole.at.size());
        for (size_t i = 0; i < whole.at.size(); ++i) {
            ASSERT_EQ(kept.at[i].has_value(), whole.at[i].has_value()) << i + 1;
            if (!whole.at[i]) continue;
            EXPECT_EQ(kept.at[i]->x, whole.at[i]->x) << i + 1;
            EXPECT_EQ(kept.at[i]->y, whole.at[i]->y) << i + 1;
        }
    }
}

TEST(PointNumbers, AStepNumberALineCrowdsStaysOnItsStep) {
    drawing::View v;
    v.m = 1.0;
    v.sizeLines = std::make_shared<std::vector<std::pair<Point2D, Point2D>>>();
    // Points 5 mm apart, every 2nd numbered; a size's extension line rises square to the row from
    // the 9th dot, where its number would stand, and a dimension line runs over the 15th's place.
    // The 9th and the 15th move by their own dots (or the step grows): the 8th, 10th or 16th
    // written in their stead would break the count by twos.
    v.sizeLines->push_back({{40, -3}, {40, 30}});
    v.sizeLines->push_back({{66, 5.5}, {74, 5.5}});
    const auto numbers = alongTheLine(v, 24, 5.0);
    const std::vector<Point2D> line{{-10, 0}, {130, 0}};
    const drawing::NumberPlaces places = drawing::numberPlaces(v, numbers, {line});
    EXPECT_TRUE(places.fit);
    ASSERT_EQ(places.steps.size(), 1u);
    expectExactStep(places.at, static_cast<size_t>(places.steps.front()));
    expectByOwnPoints(v, numbers, places.at);
    for (const auto& [a, b] : *v.sizeLines)
        for (const Placed& p : written(numbers, places.at)) EXPECT_FALSE(crossesRoom(v, a, b, roomOf(v, p))) << p.at.x;
}

TEST(PointNumbers, AStepNumberWithNoRoomByItsDotIsLeftOutTheOnesAboutItWritten) {
    // Points 3 mm apart; a size's lines box in four dots so closely that no number by them is clear
    // of the box or has no line between it and its dot. No step of 2, 5 or 10 passes them by, so
    // every 5th is numbered and the step number in the box is left out where the ones before and
    // after it are written: a reader counting on finds the next number ten dots on. Two left out
    // with only one written between them no longer read as a step: the sheet cannot hold that.
    struct Case {
        std::vector<size_t> boxedFrom;  // each box holds the dots from this one to three on
        std::optional<std::vector<size_t>> numbered;
    };
    const Case cases[] = {
        {{10}, std::vector<size_t>{0, 5, 15, 20, 25, 30, 33}},
        {{10, 25}, std::vector<size_t>{0, 5, 15, 20, 30, 33}},
        {{10, 20}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("boxes from dot {}", fmt::join(c.boxedFrom, ", ")));
        drawing::View v;
        v.m = 1.0;
        v.sizeLines = std::make_shared<std::vector<std::pair<Point2D, Point2D>>>();
        for (size_t from : c.boxedFrom) {
            const double x0 = 3.0 * static_cast<double>(from) - 1.5, x1 = x0 + 12.0, y0 = -1.5, y1 = 1.5;
            v.sizeLines->insert(v.sizeLines->end(),
                                {{{x0, y0}, {x1, y0}}, {{x1, y0}, {x1, y1}}, {{x1, y1}, {x0, y1}}, {{x0, y1}, {x0, y0}}});
        }
        const auto numbers = alongTheLine(v, 34, 3.0);
        const std::vector<Point2D> line{{-10, 0}, {120, 0}};
        const drawing::NumberPlaces places = drawing::numberPlaces(v, numbers, {line});
        EXPECT_EQ(places.fit, c.numbered.has_value());
        if (!c.numbered) continue;
        EXPECT_EQ(places.steps, std::vector<int>{5});
        std::vector<size_t> numbered;
        for (size_t q = 0; q < numbers.size(); ++q)
            if (places.at[q]) numbered.push_back(q);
        EXPECT_EQ(numbered, *c.numbered);
        expectByOwnPoints(v, numbers, places.at);
        expectCountable(places.at, allOf(numbers.size()), 5);
    }
}

TEST(PointNumbers, DotsTooCloseToTellApartTakeNoNumberAndTheSheetCannotHoldThem) {
    // A millimetre apart and closer the dots print as a beaded line: no number stands plainly by
    // one of them, whatever the step, and the placement says so.
    for (double spacing : {6.0, 10.0}) EXPECT_FALSE(placedRow(60, spacing).places.fit) << spacing / 10.0 << " mm";
}

TEST(PointNumbers, EachCurveOfAViewIsThinnedOnItsOwn) {
    drawing::View v;
    v.m = 0.1;
    // Two edges 40 mm apart on paper: the upper roomy, its numbers all written; the lower crowded,
    // every 5th of its written, each curve countable on its own.
    std::vector<NumberedPoint> numbers;
    std::vector<size_t> upper, lower;
    for (int i = 0; i < 12; ++i) {
        upper.push_back(numbers.size());
        numbers.push_back({{i * 120.0, 400.0}, {i * 120.0, 400.0 + v.paper(4.0)}, fmt::format(L"{}", i + 1), 0});
    }
    for (int i = 0; i < 40; ++i) {
        lower.push_back(numbers.size());
        numbers.push_back({{i * 30.0, 0.0}, {i * 30.0, v.paper(4.0)}, fmt::format(L"{}", i + 13), 1});
    }
    const std::vector<Point2D> top{{-100, 400}, {1500, 400}}, bottom{{-100, 0}, {1300, 0}};
    const drawing::NumberPlaces places = drawing::numberPlaces(v, numbers, {top, bottom});
    EXPECT_TRUE(places.fit);
    EXPECT_EQ(places.steps, (std::vector<int>{1, 5}));
    expectCountable(places.at, upper, 1);
    expectCountable(places.at, lower, 5);
    expectByOwnPoints(v, numbers, places.at);
}

TEST(PointNumbers, NoLineStandsBetweenANumberAndItsPoint) {
    drawing::View v;
    v.m = 1.0;
    // An arrow drawn along the edge 2 mm over it (an axis's arrow by the origin): a number over the
    // arrow stands cut off from its dot, and goes under the edge instead.
    const auto numbers = alongTheLine(v, 4, 12.0);
    const std::vector<Point2D> edge{{-10, 0}, {60, 0}}, arrow{{-10, 2}, {60, 2}};
    const drawing::NumberPlaces places = drawing::numberPlaces(v, numbers, {edge, arrow});
    EXPECT_TRUE(places.fit);
    for (size_t i = 0; i < numbers.size(); ++i) {
        ASSERT_TRUE(places.at[i]) << i + 1;
        EXPECT_LT(places.at[i]->y + 3.5, 0.0) << "number " << i + 1 << " over the arrow";
    }
    expectByOwnPoints(v, numbers, places.at);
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
    const std::vector<Point2D> edge{{-10, 0}, {60, 0}};
    const drawing::NumberPlaces places = drawing::numberPlaces(v, numbers, {edge});
    EXPECT_TRUE(places.fit);
    expectCountable(places.at, allOf(numbers.size()), places.steps.front());
    expectClear(v, written(numbers, places.at), edge);
    expectByOwnPoints(v, numbers, places.at);
}

TEST(PointNumbers, EveryNumberOfAHoleWithRoomByItsPointIsWritten) {
    drawing::View v;
    v.m = 0.1;
    // The hole a branch 325 mm across cuts in a pipe of 530, at 1:10: twelve points round it from
    // the right clockwise, each number set off towards the middle (4.75 mm over the middle, 3.5
    // under it) and written from there, as a tee's pipe numbers its hole. The top ones crowd at
    // their places; each moves by its own point, and none is left out but the first, where it and
    // the last, round the hole from it, crowd each other.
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
    const drawing::NumberPlaces places = drawing::numberPlaces(v, numbers, {edge});
    EXPECT_TRUE(places.fit);
    EXPECT_EQ(places.steps, std::vector<int>{1});
    EXPECT_GE(written(numbers, places.at).size(), numbers.size() - 1);
    for (size_t i = 1; i < numbers.size(); ++i) EXPECT_TRUE(places.at[i]) << i + 1;
    expectClear(v, written(numbers, places.at), edge);
    expectByOwnPoints(v, numbers, places.at);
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
    const drawing::NumberPlaces places = drawing::numberPlaces(v, numbers, {line});
    const auto placed = written(numbers, places.at);
    EXPECT_TRUE(places.fit);
    EXPECT_EQ(placed.size(), numbers.size());
    expectClear(v, placed, line);
    expectByOwnPoints(v, numbers, places.at);
    for (const auto& [a, b] : *v.sizeLines)
        for (const Placed& p : placed) EXPECT_FALSE(crossesRoom(v, a, b, roomOf(v, p))) << p.at.x;
    // The numbers clear of the lines stay exactly where they were set.
    for (size_t i : {0u, 1u, 3u, 4u, 5u, 8u, 9u}) {
        EXPECT_EQ(places.at[i]->x, numbers[i].at.x) << i + 1;
        EXPECT_EQ(places.at[i]->y, numbers[i].at.y) << i + 1;
    }
}

TEST(PointNumbers, ANumberWithNoRoomOnItsSideStandsOnTheOtherOrTheSheetCannotHoldIt) {
    drawing::View v;
    v.m = 1.0;
    // Over the edge y = 0 lines every 3 mm (a pattern's other edges and sizes, small on paper): no
    // 3.5 mm number fits between two of them, so the number stands under the edge.
    const std::vector<Point2D> edge{{-50, 0}, {50, 0}};
    auto ladder = [](double side) {
        std::vector<std::vector<Point2D>> rungs;
        for (int k = 1; k <= 6; ++k) rungs.push_back({{-50, side * 3 * k}, {50, side * 3 * k}});
        return rungs;
    };
    std::vector<std::vector<Point2D>> curves = ladder(1.0);
    curves.insert(curves.begin(), edge);
    const std::vector<NumberedPoint> numbers{{{0, 0}, {0, 1}, L"5"}};
    const drawing::NumberPlaces below = drawing::numberPlaces(v, numbers, curves);
    ASSERT_TRUE(below.at[0]);
    EXPECT_TRUE(below.fit);
    EXPECT_LT(below.at[0]->y + 3.5, 0.0);
    for (const auto& curve : curves) expectClear(v, written(numbers, below.at), curve);
    // Shut in on both sides, it is not written across the lines, and the sheet cannot hold it.
    for (auto& rung : ladder(-1.0)) curves.push_back(rung);
    const drawing::NumberPlaces shut = drawing::numberPlaces(v, numbers, curves);
    EXPECT_FALSE(shut.at[0]);
    EXPECT_FALSE(shut.fit);
}

TEST(PointNumbers, ANumberOnItsCurveIsMovedOffIt) {
    drawing::View v;
    v.m = 0.5;
    // A steep curve through the room where the number would start: x = 2 mm on paper for the
    // first 10 mm up.
    const std::vector<Point2D> curve{{4, -20}, {4, 20}, {40, 60}};
    const std::vector<NumberedPoint> numbers{{{4, 0}, {0, 2}, L"7"}};
    const drawing::NumberPlaces places = drawing::numberPlaces(v, numbers, {curve});
    ASSERT_TRUE(places.at[0]);
    expectClear(v, written(numbers, places.at), curve);
    expectByOwnPoints(v, numbers, places.at);
}

TEST(PointNumbers, ANumberAtItsOwnPlaceKeepsItsFiguresOffTheOutlinesInk) {
    drawing::View v;
    v.m = 1.0;
    // The curve is drawn 0.5 mm wide: its ink reaches 0.25 mm either side and prints on figures a
    // twentieth nearer still. A number set with the curve a quarter of a millimetre under its feet,
    // or over its figures' tops (3.5 mm characters print 3.65 mm tall), stood there as if the line
    // were a thin one, and read as underlined or struck through.
    struct Case {
        const char* name;
        double baseline;  // the number's own place over the curve y = 0
    };
    const Case cases[] = {{"under its feet", 0.25}, {"over its tops", -0.25 - 0.729 / 0.7 * 3.5}};
    const std::vector<Point2D> curve{{-50, 0}, {50, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<NumberedPoint> numbers{{{0, 0}, {-1.6, c.baseline}, L"7"}};
        const drawing::NumberPlaces places = drawing::numberPlaces(v, numbers, {curve});
        ASSERT_TRUE(places.at[0]);
        EXPECT_TRUE(places.fit);
        const double feet = places.at[0]->y, tops = feet + 0.729 / 0.7 * 3.5;
        EXPECT_TRUE(feet >= 0.3 || tops <= -0.3) << "figures from " << feet << " to " << tops << " mm";
        expectByOwnPoints(v, numbers, places.at);
    }
}

TEST(PointNumbers, APointCurvesChainRunsThroughItsPointsAndOnAlongTheCurve) {
    // Twelve points on a quarter of a circle of 300 mm, as a developed edge is given: the chain the
    // numbers keep off passes through every point and between them stays on the circle to a
    // hundredth of a millimetre, where the points' chords stray by half a millimetre.
    std::vector<Point2D> points;
    for (int i = 0; i <= 12; ++i) {
        const double a = std::numbers::pi / 2.0 * i / 12.0;
        points.push_back({300.0 * std::cos(a), 300.0 * std::sin(a)});
    }
    geometry::Piece piece{geometry::Piece::Kind::PointCurve, points};
    const std::vector<Point2D> chain = drawing::pieceChain(piece);
    ASSERT_EQ(chain.size(), 12u * 8u + 1u);
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(chain[8 * i].x, points[i].x, 1e-9) << i;
        EXPECT_NEAR(chain[8 * i].y, points[i].y, 1e-9) << i;
    }
    for (const Point2D& p : chain) EXPECT_NEAR(std::hypot(p.x, p.y), 300.0, 0.01);
    // An arc is walked a degree at a time, on the circle.
    const geometry::Piece arc = geometry::arc({0, 0}, 100.0, {100, 0}, {0, 100});
    const std::vector<Point2D> round = drawing::pieceChain(arc);
    EXPECT_EQ(round.size(), 91u);
    for (const Point2D& p : round) EXPECT_NEAR(std::hypot(p.x, p.y), 100.0, 1e-9);
}

}  // namespace
