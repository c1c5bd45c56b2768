// The numbers of a table's points on the pattern: a number clear at its own place, and by its own
// point there, stays there to the last digit; crowded ones move nearer or round their points, and
// where not all of a curve's find room, every 2nd, 5th or 10th is written, counted from the first
// with the last kept, never more than nine dots unnumbered in a row. A step number with no room by its
// dot is set out on a leader, never left out: here and there in a step of 2 or 5, or every one of
// every 10th that finds none where even that step does not stand by its dots. In every case the
// numbers by their dots stand clear of each other (two side by side at least half a digit apart), of
// the curve and the view's size lines, within 4.5 mm of their points with no line between, measured as
// 3.5 mm characters about 3.2 mm wide, and each clearly nearer its own point than any other: every other
// dot at least half as far again from its letters' middle. A number on a leader stands clear of the
// lines and the other numbers, its leader from its own dot to its letters crossing no other number or
// leader.
#include <gtest/gtest.h>

#include <algorithm>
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

// Each number written by its dot stands by its own point, as the shop reads it: its letters within 4.5
// mm of the point, every other point at least half as far again from their middle as its own.
void expectByOwnPoints(const drawing::View& v, const std::vector<NumberedPoint>& numbers,
                       const drawing::NumberPlaces& places) {
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (!places.at[i] || (!places.leaders.empty() && places.leaders[i])) continue;
        const Room r = roomOf(v, {*places.at[i], numbers[i].text});
        const double px = numbers[i].point.x * v.m, py = numbers[i].point.y * v.m;
        const double gap = std::hypot(std::max({r.x0 - px, 0.0, px - r.x1}), std::max({r.y0 - py, 0.0, py - r.y1}));
        EXPECT_LE(gap, 4.5 + 1e-9) << "number " << numbers[i].text << " stands off its point";
        const double mx = (r.x0 + r.x1) / 2, my = (r.y0 + r.y1) / 2;
        auto to = [&](const NumberedPoint& n) { return std::hypot(n.point.x * v.m - mx, n.point.y * v.m - my); };
        for (size_t j = 0; j < numbers.size(); ++j)
            if (j != i) {
                EXPECT_GE(to(numbers[j]), 1.5 * to(numbers[i])) << "number " << numbers[i].text << " stands by point " << numbers[j].text;
            }
    }
}

// Each number on a leader as the shop reads it: its letters clear of every line and of the other
// numbers' letters, the leader's start by its letters, and the leader from its own dot to that start
// crossing no other number and no other leader.
void expectLeadersSound(const drawing::View& v, const std::vector<NumberedPoint>& numbers,
                        const drawing::NumberPlaces& places, const std::vector<std::vector<Point2D>>& curves) {
    ASSERT_EQ(places.leaders.size(), numbers.size());
    struct Leader {
        Point2D a, b;  // paper
        size_t number;
    };
    std::vector<Leader> leaders;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (!places.leaders[i]) continue;
        ASSERT_TRUE(places.at[i]) << numbers[i].text << " has a leader and no letters";
        const Room r = roomOf(v, {*places.at[i], numbers[i].text});
        const Point2D start{places.leaders[i]->x * v.m, places.leaders[i]->y * v.m};
        const double toLetters = std::hypot(std::max({r.x0 - start.x, 0.0, start.x - r.x1}),
                                            std::max({r.y0 - start.y, 0.0, start.y - r.y1}));
        EXPECT_LE(toLetters, 1.0) << "the leader of " << numbers[i].text << " starts away from its letters";
        const Point2D dot{numbers[i].point.x * v.m, numbers[i].point.y * v.m};
        EXPECT_GE(std::hypot(start.x - dot.x, start.y - dot.y), 4.0) << numbers[i].text;
        for (const auto& curve : curves)
            for (size_t k = 1; k < curve.size(); ++k)
                EXPECT_FALSE(crossesRoom(v, curve[k - 1], curve[k], r)) << numbers[i].text << " on a line";
        leaders.push_back({dot, start, i});
    }
    auto meet = [](Point2D a, Point2D b, Point2D c, Point2D d) {
        auto side = [](Point2D p, Point2D q, Point2D r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
        return side(c, d, a) * side(c, d, b) < 0 && side(a, b, c) * side(a, b, d) < 0;
    };
    for (const Leader& l : leaders) {
        for (const Leader& o : leaders)
            if (&o != &l) {
                EXPECT_FALSE(meet(l.a, l.b, o.a, o.b)) << "the leaders of " << numbers[l.number].text << " and "
                                                        << numbers[o.number].text << " cross";
            }
        for (size_t j = 0; j < numbers.size(); ++j) {
            if (!places.at[j] || j == l.number) continue;
            const Room r = roomOf(v, {*places.at[j], numbers[j].text});
            const Point2D a{l.a.x / v.m, l.a.y / v.m}, b{l.b.x / v.m, l.b.y / v.m};
            EXPECT_FALSE(crossesRoom(v, a, b, r)) << "the leader of " << numbers[l.number].text << " through " << numbers[j].text;
        }
    }
}

// Of one curve's numbers (positions in `of`), those written: a number among the first three and
// among the last three, no more than nine unnumbered in a row (past every 10th, where the dots run
// together, no more than the step), and between the first written and the last a regular step a reader
// counts along (a number by the last may give way to it).
void expectCountable(const std::vector<std::optional<Point2D>>& places, const std::vector<size_t>& of, int step) {
    std::vector<size_t> numbered;
    for (size_t q = 0; q < of.size(); ++q)
        if (places[of[q]]) numbered.push_back(q);
    ASSERT_FALSE(numbered.empty());
    EXPECT_LT(numbered.front(), 3u);
    EXPECT_GE(numbered.back() + 3, of.size());
    const size_t longest = std::max<size_t>(10, static_cast<size_t>(step));
    for (size_t i = 1; i < numbered.size(); ++i) EXPECT_LE(numbered[i] - numbered[i - 1], longest) << "at " << numbered[i];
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
    expectByOwnPoints(row.v, row.numbers, row.places);
    expectLeadersSound(row.v, row.numbers, row.places, {line});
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
    EXPECT_TRUE(places.byDots);
    EXPECT_EQ(places.steps, std::vector<int>{1});
    for (size_t i = 0; i < numbers.size(); ++i) {
        ASSERT_TRUE(places.at[i]);
        EXPECT_FALSE(places.leaders[i]);
        EXPECT_EQ(places.at[i]->x, numbers[i].at.x);
        EXPECT_EQ(places.at[i]->y, numbers[i].at.y);
    }
}

// The positions written of a row thinned at step k are exactly 0, k, 2k, ... and the last: each step
// number written but one two dots or fewer before the last, which may give way to it; the last left
// out only where that step number closes the count (giving way, it would leave ten unnumbered).
void expectExactStep(const std::vector<std::optional<Point2D>>& places, size_t k) {
    const size_t n = places.size();
    ASSERT_TRUE(places.front()) << "1 does not open the count";
    ASSERT_TRUE(places.back()) << "the last is left out";
    for (size_t q = 0; q + 1 < n; ++q) {
        if (q % k == 0) {
            EXPECT_TRUE(places[q]) << "step number " << q + 1 << " left out";
        } else if (q % k != 0) {
            EXPECT_FALSE(places[q]) << q + 1 << " written off the step";
        }
    }
}

TEST(PointNumbers, CrowdedRowsAreThinnedAtARegularStepTheEndsKept) {
    // Points closer on paper than two numbers stand side by side: the first, the last and every
    // 2nd or 5th between, the smallest step that leaves each clear and clearly by its point, never a
    // second row of numbers far off them, never a number moved to the dot beside its step, never a
    // step number left out by the last (where it finds no room beside the last, it goes on a leader).
    struct Row {
        int count;
        double spacingOnPaper;
        int step;
        int onALeader = -1;  // the position of the one step number set out on a leader
    };
    const Row rows[] = {{20, 12.0, 1}, {24, 5.0, 2}, {25, 5.0, 2}, {60, 3.0, 5}, {33, 3.0, 5, 30}, {34, 3.0, 5}};
    for (const Row& r : rows) {
        SCOPED_TRACE(fmt::format("{} points {} mm apart", r.count, r.spacingOnPaper));
        const PlacedRow row = placedRow(r.count, r.spacingOnPaper * 10.0);
        EXPECT_TRUE(row.places.byDots);
        EXPECT_EQ(row.places.steps, std::vector<int>{r.step});
        for (size_t q = 0; q < row.places.leaders.size(); ++q)
            EXPECT_EQ(row.places.leaders[q].has_value(), static_cast<int>(q) == r.onALeader) << q + 1;
        expectExactStep(row.places.at, static_cast<size_t>(r.step));
        expectCountable(row.places.at, allOf(row.numbers.size()), r.step);
    }
}

// Crowds where a step's numbers cannot all stand by their dots: every number of the step is written
// all the same, those with no room by their dots on leaders, and the search asked only whether the
// numbers stand by their dots answers as the whole search does. Rows of dots too close for any number
// to read as one dot's (every 10th, each on a leader fanned out beside the next); a row whose sizes'
// lines box in a dot or two of a step of 5 (that one on a leader, the step kept: the first dot and the
// step number just before the last too, never a count started past the first or a hole by the last), or
// box in two step numbers only two steps apart (every 10th, those on leaders); a small round end's dots half a
// millimetre apart (its first and last on leaders); two beaded rows 3 mm apart.
TEST(PointNumbers, EveryNumberOfAStepIsWrittenByItsDotOrOnALeader) {
    struct Case {
        const char* name;
        int count;
        double spacing;               // paper mm between dots along a row
        std::vector<size_t> boxedFrom;  // sizes' lines boxing in the dots from each of these to three on
        bool round = false;           // the dots on a half circle, numbers set out from its centre
        double secondRow = 0.0;       // paper mm down to a second row like the first; 0: one row
        std::vector<int> steps;
        std::vector<size_t> onLeaders;  // the positions (of the first curve) set out on leaders
        bool byDots = false;
    };
    const Case cases[] = {
        {"60 dots 1.5 mm apart", 60, 1.5, {}, false, 0.0, {10}, {0, 10, 20, 30, 40, 50, 59}},
        {"43 dots 1.5 mm apart", 43, 1.5, {}, false, 0.0, {10}, {0, 10, 20, 30, 40, 42}},
        {"40 dots 0.6 mm apart", 40, 0.6, {}, false, 0.0, {10}, {0, 10, 20, 30, 39}},
        {"40 dots half a millimetre apart", 40, 0.5, {}, false, 0.0, {10}, {0, 10, 20, 30, 39}},
        // Dots closer than that run together: numbers on leaders 5 mm apart at least, at every 20th,
        // 50th ...
        {"40 beaded dots", 40, 0.25, {}, false, 0.0, {20}, {0, 20, 39}},
        {"120 dots run together", 120, 0.08, {}, false, 0.0, {100}, {0, 100, 119}},
        {"a step number boxed in", 34, 3.0, {10}, false, 0.0, {5}, {10}, true},
        {"two boxed in three steps apart", 34, 3.0, {10, 25}, false, 0.0, {5}, {10, 25}, true},
        {"two boxed in two steps apart", 34, 3.0, {10, 20}, false, 0.0, {10}, {10, 20}},
        {"the first dot boxed in", 34, 3.0, {0}, false, 0.0, {5}, {0}, true},
        {"the step number by the last boxed in", 34, 3.0, {29}, false, 0.0, {5}, {30}, true},
        {"a small round end", 11, 0.55, {}, true, 0.0, {10}, {0, 10}},
        {"two beaded rows 3 mm apart", 40, 0.9, {}, false, 3.0, {10, 10}, {0, 10, 20, 30, 39}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drawing::View v;
        v.m = 1.0;
        v.sizeLines = std::make_shared<std::vector<std::pair<Point2D, Point2D>>>();
        for (size_t from : c.boxedFrom) {
            const double x0 = c.spacing * static_cast<double>(from) - 1.5, x1 = x0 + 12.0, y0 = -1.5, y1 = 1.5;
            v.sizeLines->insert(v.sizeLines->end(),
                                {{{x0, y0}, {x1, y0}}, {{x1, y0}, {x1, y1}}, {{x1, y1}, {x0, y1}}, {{x0, y1}, {x0, y0}}});
        }
        std::vector<NumberedPoint> numbers;
        std::vector<std::vector<Point2D>> curves;
        if (c.round) {
            // The dots on a half circle round its bottom, their numbers 7.5 mm out from its centre.
            const double r = c.spacing * (c.count + 1) / std::numbers::pi;
            std::vector<Point2D> arc;
            for (int i = 0; i <= 4 * (c.count + 1); ++i) {
                const double a = std::numbers::pi * (1.0 + static_cast<double>(i) / (4 * (c.count + 1)));
                arc.push_back({r * std::cos(a), r * std::sin(a)});
            }
            for (int i = 1; i <= c.count; ++i) {
                const double a = std::numbers::pi * (1.0 + static_cast<double>(i) / (c.count + 1)), out = r + 7.5;
                numbers.push_back({arc[static_cast<size_t>(4 * i)], {out * std::cos(a), out * std::sin(a)},
                                   fmt::format(L"{}", i)});
            }
            curves.push_back(arc);
        } else {
            numbers = alongTheLine(v, c.count, c.spacing);
            curves.push_back({{-10, 0}, {c.count * c.spacing + 10, 0}});
        }
        if (c.secondRow > 0) {
            const double y = -c.secondRow;
            for (int i = 0; i < c.count; ++i) {
                const Point2D p{i * c.spacing, y};
                numbers.push_back({p, {p.x, y + 4.0}, fmt::format(L"{}", c.count + i + 1), 1});
            }
            curves.push_back({{-10, y}, {c.count * c.spacing + 10, y}});
        }
        const drawing::NumberPlaces places = drawing::numberPlaces(v, numbers, curves);
        EXPECT_EQ(places.byDots, c.byDots);
        EXPECT_EQ(drawing::numbersByTheirDots(v, numbers, curves), c.byDots);
        EXPECT_EQ(places.steps, c.steps);
        const size_t first = static_cast<size_t>(c.count);
        std::vector<size_t> onLeaders;
        for (size_t q = 0; q < first; ++q)
            if (places.leaders[q]) onLeaders.push_back(q);
        EXPECT_EQ(onLeaders, c.onLeaders);
        expectCountable(places.at, allOf(first), c.steps.front());
        std::vector<size_t> second;
        for (size_t q = first; q < numbers.size(); ++q) second.push_back(q);
        if (!second.empty()) expectCountable(places.at, second, c.steps.back());
        for (const auto& curve : curves) expectClear(v, written(numbers, places.at), curve);
        expectByOwnPoints(v, numbers, places);
        std::vector<std::vector<Point2D>> lines = curves;
        for (const auto& [a, b] : *v.sizeLines) lines.push_back({a, b});
        expectLeadersSound(v, numbers, places, lines);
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
    EXPECT_TRUE(places.byDots);
    ASSERT_EQ(places.steps.size(), 1u);
    expectCountable(places.at, allOf(numbers.size()), places.steps.front());
    expectByOwnPoints(v, numbers, places);
    for (const auto& [a, b] : *v.sizeLines)
        for (const Placed& p : written(numbers, places.at)) EXPECT_FALSE(crossesRoom(v, a, b, roomOf(v, p))) << p.at.x;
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
    EXPECT_TRUE(places.byDots);
    EXPECT_EQ(places.steps, (std::vector<int>{1, 5}));
    expectCountable(places.at, upper, 1);
    expectCountable(places.at, lower, 5);
    expectByOwnPoints(v, numbers, places);
}

TEST(PointNumbers, NoLineStandsBetweenANumberAndItsPoint) {
    drawing::View v;
    v.m = 1.0;
    // An arrow drawn along the edge 2 mm over it (an axis's arrow by the origin): a number over the
    // arrow stands cut off from its dot, and goes under the edge instead.
    const auto numbers = alongTheLine(v, 4, 12.0);
    const std::vector<Point2D> edge{{-10, 0}, {60, 0}}, arrow{{-10, 2}, {60, 2}};
    const drawing::NumberPlaces places = drawing::numberPlaces(v, numbers, {edge, arrow});
    EXPECT_TRUE(places.byDots);
    for (size_t i = 0; i < numbers.size(); ++i) {
        ASSERT_TRUE(places.at[i]) << i + 1;
        EXPECT_LT(places.at[i]->y + 3.5, 0.0) << "number " << i + 1 << " over the arrow";
    }
    expectByOwnPoints(v, numbers, places);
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
    EXPECT_TRUE(places.byDots);
    expectCountable(places.at, allOf(numbers.size()), places.steps.front());
    expectClear(v, written(numbers, places.at), edge);
    expectByOwnPoints(v, numbers, places);
}

TEST(PointNumbers, ANumberOfAHoleWithNoRoomClearlyByItsPointThinsTheHolesNumbers) {
    drawing::View v;
    v.m = 0.1;
    // The hole a branch 325 mm across cuts in a pipe of 530, at 1:10: twelve points round it from
    // the right clockwise, each number set off towards the middle (4.75 mm over the middle, 3.5
    // under it) and written from there, as a tee's pipe numbers its hole. The top ones crowd at
    // their places inside the hole; "11" finds no place there that reads as its own dot's rather
    // than 10's or 12's, so every 2nd is written, each clearly by its own dot.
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
    EXPECT_TRUE(places.byDots);
    EXPECT_EQ(places.steps, std::vector<int>{2});
    expectCountable(places.at, allOf(numbers.size()), 2);
    EXPECT_GE(written(numbers, places.at).size(), numbers.size() / 2);
    expectClear(v, written(numbers, places.at), edge);
    expectByOwnPoints(v, numbers, places);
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
    EXPECT_TRUE(places.byDots);
    EXPECT_EQ(placed.size(), numbers.size());
    expectClear(v, placed, line);
    expectByOwnPoints(v, numbers, places);
    for (const auto& [a, b] : *v.sizeLines)
        for (const Placed& p : placed) EXPECT_FALSE(crossesRoom(v, a, b, roomOf(v, p))) << p.at.x;
    // The numbers clear of the lines stay exactly where they were set.
    for (size_t i : {0u, 1u, 3u, 4u, 5u, 8u, 9u}) {
        EXPECT_EQ(places.at[i]->x, numbers[i].at.x) << i + 1;
        EXPECT_EQ(places.at[i]->y, numbers[i].at.y) << i + 1;
    }
}

TEST(PointNumbers, ANumberWithNoRoomOnItsSideStandsOnTheOtherOrOnALeader) {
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
    EXPECT_TRUE(below.byDots);
    EXPECT_FALSE(below.leaders[0]);
    EXPECT_LT(below.at[0]->y + 3.5, 0.0);
    for (const auto& curve : curves) expectClear(v, written(numbers, below.at), curve);
    // Shut in on both sides, it is not written across the lines: it stands past them on a leader.
    for (auto& rung : ladder(-1.0)) curves.push_back(rung);
    const drawing::NumberPlaces shut = drawing::numberPlaces(v, numbers, curves);
    ASSERT_TRUE(shut.at[0]);
    EXPECT_TRUE(shut.leaders[0]);
    EXPECT_FALSE(shut.byDots);
    for (const auto& curve : curves) expectClear(v, written(numbers, shut.at), curve);
    expectLeadersSound(v, numbers, shut, curves);
}

// A number on a leader runs its leader across no axis arrow, no axis letter and no thickness leader,
// nor skimming one (a letter's top half a millimetre under it reads as struck through): following it,
// a reader lands on the arrow's or the leader's point. The number shut in as above goes out on its
// leader; a short stroke laid across that leader's own way, as a table's arrow passed in or as the
// view's thickness leader, or along it a quarter of a millimetre aside, turns it another way, clear
// of the stroke.
TEST(PointNumbers, ANumbersLeaderCrossesNoArrowLetterOrOtherLeader) {
    const std::vector<Point2D> edge{{-50, 0}, {50, 0}};
    std::vector<std::vector<Point2D>> curves{edge};
    for (const double side : {1.0, -1.0})
        for (int k = 1; k <= 6; ++k) curves.push_back({{-50, side * 3 * k}, {50, side * 3 * k}});
    const std::vector<NumberedPoint> numbers{{{0, 0}, {0, 1}, L"5"}};
    drawing::View plain;
    plain.m = 1.0;
    const drawing::NumberPlaces first = drawing::numberPlaces(plain, numbers, curves);
    ASSERT_TRUE(first.leaders[0]);
    // Strokes about the leader's middle, 4 mm long: square across it, or along it 0.25 mm aside.
    const Point2D from = numbers[0].point, to = *first.leaders[0];
    const double dx = to.x - from.x, dy = to.y - from.y, l = std::hypot(dx, dy);
    const Point2D mid{(from.x + to.x) / 2, (from.y + to.y) / 2}, across{-dy / l, dx / l}, along{dx / l, dy / l};
    auto stroke = [&](Point2D centre, Point2D way) {
        return std::pair<Point2D, Point2D>{{centre.x - 2 * way.x, centre.y - 2 * way.y}, {centre.x + 2 * way.x, centre.y + 2 * way.y}};
    };
    auto toPiece = [](Point2D p, Point2D a, Point2D b) {
        const double ex = b.x - a.x, ey = b.y - a.y;
        const double t = std::clamp(((p.x - a.x) * ex + (p.y - a.y) * ey) / (ex * ex + ey * ey), 0.0, 1.0);
        return std::hypot(a.x + t * ex - p.x, a.y + t * ey - p.y);
    };
    // How near the leader comes to the stroke, 0 where it crosses it.
    auto nearest = [&](const drawing::NumberPlaces& p, const std::pair<Point2D, Point2D>& s) {
        auto side = [](Point2D a, Point2D b, Point2D c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
        const Point2D a = numbers[0].point, b = *p.leaders[0];
        if (side(s.first, s.second, a) * side(s.first, s.second, b) < 0 && side(a, b, s.first) * side(a, b, s.second) < 0)
            return 0.0;
        return std::min({toPiece(s.first, a, b), toPiece(s.second, a, b), toPiece(a, s.first, s.second), toPiece(b, s.first, s.second)});
    };
    const struct {
        const char* name;
        std::pair<Point2D, Point2D> stroke;
        bool asThickness;
    } cases[] = {
        {"a table's axis arrow across it", stroke(mid, across), false},
        {"the view's thickness leader across it", stroke(mid, across), true},
        {"a letter's top along it", stroke({mid.x + 0.25 * across.x, mid.y + 0.25 * across.y}, along), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LT(nearest(first, c.stroke), 0.3);
        drawing::View v;
        v.m = 1.0;
        std::vector<std::vector<Point2D>> never;
        if (c.asThickness)
            v.leaderLines = std::make_shared<std::vector<std::pair<Point2D, Point2D>>>(1, c.stroke);
        else
            never.push_back({c.stroke.first, c.stroke.second});
        const drawing::NumberPlaces turned = drawing::numberPlaces(v, numbers, curves, {}, never);
        ASSERT_TRUE(turned.leaders[0]);
        EXPECT_GE(nearest(turned, c.stroke), 0.45);
        expectLeadersSound(v, numbers, turned, curves);
    }
}

TEST(PointNumbers, LeadersRoundACrowdedHoleCrossNoOtherLeader) {
    // A small hole (or an oval one) of as many points as stand half a millimetre apart round it, every
    // 10th set out on a leader, the last at the first point again as a hole's table closes; the sizes'
    // lines of its view stand to the right, or on three sides. Placed one by one, a leader taken late
    // crosses those before it.
    const struct {
        const char* name;
        double radius, stretch;  // paper mm across x, and how much taller it stands
        int count;
        int sides;  // sizes' lines: 0 none, 1 to the right, 2 right, left and above
    } cases[] = {
        {"a hole 24 mm across, 150 points", 12.0, 1.0, 150, 0},
        {"a hole 8 mm across, 50 points, lines on three sides", 4.0, 1.0, 50, 2},
        {"a hole 12 mm across, 75 points, lines to the right", 6.0, 1.0, 75, 1},
        {"an oval hole 16 mm across, 120 points, lines to the right", 8.0, 1.4, 120, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        drawing::View v;
        v.m = 1.0;
        v.sizeLines = std::make_shared<std::vector<std::pair<Point2D, Point2D>>>();
        const double top = c.stretch * c.radius;
        if (c.sides >= 1) v.sizeLines->push_back({{c.radius + 12, -40}, {c.radius + 12, 40}});
        if (c.sides >= 2) v.sizeLines->insert(v.sizeLines->end(), {{{-40, top + 10}, {40, top + 10}}, {{-c.radius - 10, -40}, {-c.radius - 10, 40}}});
        std::vector<Point2D> edge;
        for (int k = 0; k <= 8 * c.count; ++k) {
            const double a = 2 * std::numbers::pi * k / (8.0 * c.count);
            edge.push_back({c.radius * std::cos(a), top * std::sin(a)});
        }
        std::vector<NumberedPoint> numbers;
        for (int i = 0; i <= c.count; ++i) {
            const Point2D p = edge[static_cast<size_t>(8 * (i % c.count))];
            numbers.push_back({p, {p.x * 1.2, p.y * 1.2}, fmt::format(L"{}", i + 1)});
        }
        const drawing::NumberPlaces places = drawing::numberPlaces(v, numbers, {edge});
        ASSERT_EQ(places.steps, std::vector<int>{10});
        std::vector<std::vector<Point2D>> lines{edge};
        for (const auto& [a, b] : *v.sizeLines) lines.push_back({a, b});
        expectLeadersSound(v, numbers, places, lines);
    }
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
    expectByOwnPoints(v, numbers, places);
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
        EXPECT_TRUE(places.byDots);
        const double feet = places.at[0]->y, tops = feet + 0.729 / 0.7 * 3.5;
        EXPECT_TRUE(feet >= 0.3 || tops <= -0.3) << "figures from " << feet << " to " << tops << " mm";
        expectByOwnPoints(v, numbers, places);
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
