// The letters by a coordinate table's origin keep off a chain of thousands of points (a round end)
// and the thousands of lines of the numbers' rooms read by their runs, passing whole the runs away
// from each place tried: they must stand where they would keeping off every line and piece of them,
// however far the lines about the origin push them.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "drawings/kit/ConeCoordinateTables.h"
#include "drawings/kit/DrawingSkeleton.h"

namespace {

using drawing::Point2D;
using Lines = std::vector<std::pair<Point2D, Point2D>>;

// Chains about the origin, paper mm from it: each passes through places the letters try.
std::vector<Point2D> spiral(int points) {
    std::vector<Point2D> chain;
    for (int i = 0; i < points; ++i) {
        const double t = static_cast<double>(i) / (points - 1), angle = 12.0 * std::numbers::pi * t;
        chain.push_back({(1.0 + 40.0 * t) * std::cos(angle), (1.0 + 40.0 * t) * std::sin(angle)});
    }
    return chain;
}
std::vector<Point2D> zigzag(int points) {
    std::vector<Point2D> chain;
    for (int i = 0; i < points; ++i) {
        const double t = static_cast<double>(i) / (points - 1);
        chain.push_back({-8.0 + 40.0 * t, -35.0 + 70.0 * t + ((i / 7) % 2 == 0 ? 1.5 : -1.5)});
    }
    return chain;
}
// From the origin out and round, as a round end leaves its table's origin.
std::vector<Point2D> arcFromTheOrigin(int points) {
    std::vector<Point2D> chain;
    for (int i = 0; i < points; ++i) {
        const double angle = std::numbers::pi * static_cast<double>(i) / (points - 1);
        chain.push_back({9.0 - 9.0 * std::cos(angle), -9.0 * std::sin(angle)});
    }
    return chain;
}

// Paper mm from the origin o taken to the view at scale m.
std::vector<Point2D> inView(Point2D o, double m, const std::vector<Point2D>& paper) {
    std::vector<Point2D> chain;
    for (const Point2D& p : paper) chain.push_back({o.x + p.x / m, o.y + p.y / m});
    return chain;
}
// A chain's pieces as lines.
Lines piecesOf(const std::vector<Point2D>& chain) {
    Lines pieces;
    for (size_t i = 1; i < chain.size(); ++i) pieces.push_back({chain[i - 1], chain[i]});
    return pieces;
}
// Upright lines every half millimetre filling a square of half side `half` (paper mm) about the
// origin: the places whose rooms meet it are taken, and the letters move on to the farther ones.
Lines uprightSquare(Point2D o, double m, double half) {
    Lines square;
    for (double x = -half; half > 0.0 && x <= half; x += 0.5)
        square.push_back({{o.x + x / m, o.y - half / m}, {o.x + x / m, o.y + half / m}});
    return square;
}
// The letters read by runs stand where they stand read line by line.
void expectSameLetters(const drawing::TableOriginLetters& read, const drawing::TableOriginLetters& all, double half) {
    EXPECT_EQ(read.x.x, all.x.x) << "half side " << half;
    EXPECT_EQ(read.x.y, all.x.y) << "half side " << half;
    EXPECT_EQ(read.y.x, all.y.x) << "half side " << half;
    EXPECT_EQ(read.y.y, all.y.y) << "half side " << half;
}

TEST(AxisLetters, KeepOffAChainByItsRunsAsOffEveryPieceOfIt) {
    const struct {
        double m;
        const wchar_t* x;
        const wchar_t* y;
        bool yUp;
        std::vector<Point2D> chain;
    } cases[] = {
        {0.1, L"x", L"y", false, arcFromTheOrigin(32001)},
        {1.0, L"x", L"y", true, spiral(4001)},
        {4.0, L"x1", L"y1", false, zigzag(1000)},
        {0.5, L"x", L"y", false, spiral(33)},
        {2.0, L"u", L"v", true, arcFromTheOrigin(2)},
    };
    const Point2D o{123.0, -45.0};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.m << ", " << c.chain.size() << " points");
        const drawing::View v = drawing::paperView(c.m);
        const std::vector<Point2D> chain = inView(o, c.m, c.chain);
        const Lines pieces = piecesOf(chain);
        const std::vector<geometry::Bounds> boxes = drawing::chainRunBoxes(chain);
        const drawing::ChainRuns runs{&chain, &boxes};
        int moved = 0;
        for (double half = 0.0; half <= 40.0; half += 0.5) {
            const Lines square = uprightSquare(o, c.m, half);
            bool everyPiece = true, byRuns = true, without = true;
            const auto all = drawing::tableOriginLetters(v, o, c.x, c.y, c.yUp, nullptr, {&square, &pieces}, nullptr,
                                                         &everyPiece);
            const auto read = drawing::tableOriginLetters(v, o, c.x, c.y, c.yUp, nullptr, {&square}, nullptr, &byRuns,
                                                          &runs);
            expectSameLetters(read, all, half);
            EXPECT_EQ(byRuns, everyPiece) << "half side " << half;
            const auto alone = drawing::tableOriginLetters(v, o, c.x, c.y, c.yUp, nullptr, {&square}, nullptr, &without);
            if (alone.x.x != all.x.x || alone.x.y != all.x.y || alone.y.x != all.y.x || alone.y.y != all.y.y ||
                without != everyPiece)
                ++moved;
        }
        // The chain moved the letters somewhere along the way: it was read, not passed whole.
        if (c.chain.size() > 2) {
            EXPECT_GT(moved, 0);
        }
    }
}

// Numbers' rooms along a chain, as a table's numbers stand by their points: every `step`-th point
// a text's room (its four sides and two diagonals) `off` paper mm to its right and down.
Lines numbersAlong(const std::vector<Point2D>& chain, size_t step, double off, double m) {
    Lines rooms;
    for (size_t i = step; i < chain.size(); i += step) {
        const Point2D a{chain[i].x + off / m, chain[i].y - off / m}, b{a.x + 6.4 / m, a.y}, c{b.x, a.y + 3.5 / m},
            d{a.x, c.y};
        rooms.insert(rooms.end(), {{a, b}, {b, c}, {c, d}, {d, a}, {a, c}, {b, d}});
    }
    return rooms;
}

// The same arc over the x arrow.
std::vector<Point2D> arcOverTheOrigin(int points) {
    std::vector<Point2D> chain = arcFromTheOrigin(points);
    for (Point2D& p : chain) p.y = -p.y;
    return chain;
}
// Down the y arrow's side, as the first points of an edge falling steeply from the origin.
std::vector<Point2D> alongTheArrow(int points) {
    std::vector<Point2D> chain;
    for (int i = 0; i < points; ++i) chain.push_back({1.5, -40.0 + 80.0 * static_cast<double>(i) / (points - 1)});
    return chain;
}

TEST(AxisLetters, KeepOffLinesAndChainsByTheirRunsAsOffEveryLine) {
    const struct {
        double m;
        const wchar_t* x;
        const wchar_t* y;
        bool yUp;
        std::vector<Point2D> edge, other, numbered;  // paper mm from the origin
        size_t step;                                 // the numbered chain's points between numbers
        double off;                                  // a number's room from its point
    } cases[] = {
        {0.1, L"x", L"y", false, arcFromTheOrigin(12001), arcOverTheOrigin(3000), alongTheArrow(6001), 25, 0.5},
        {1.0, L"x", L"y", true, arcOverTheOrigin(4001), arcFromTheOrigin(700), alongTheArrow(1201), 9, -2.0},
        {4.0, L"x1", L"y1", false, arcFromTheOrigin(1000), arcOverTheOrigin(65), alongTheArrow(1000), 7, 0.0},
        {0.5, L"x", L"y", false, arcFromTheOrigin(33), arcFromTheOrigin(2), alongTheArrow(301), 4, 1.0},
        {2.0, L"u", L"v", true, zigzag(5000), zigzag(2), alongTheArrow(3001), 30, 0.3},
    };
    const Point2D o{-71.0, 512.5};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.m << ", " << c.edge.size() << " points");
        const drawing::View v = drawing::paperView(c.m);
        const std::vector<Point2D> edge = inView(o, c.m, c.edge), other = inView(o, c.m, c.other);
        const Lines numbers = numbersAlong(inView(o, c.m, c.numbered), c.step, c.off, c.m);
        const Lines edgePieces = piecesOf(edge), otherPieces = piecesOf(other);
        const std::vector<geometry::Bounds> edgeBoxes = drawing::chainRunBoxes(edge),
                                            otherBoxes = drawing::chainRunBoxes(other),
                                            numberBoxes = drawing::lineRunBoxes(numbers);
        const drawing::LineRuns numberRuns{&numbers, &numberBoxes};
        int moved = 0;
        for (double half = 0.0; half <= 30.0; half += 0.75) {
            const Lines square = uprightSquare(o, c.m, half);
            const std::vector<geometry::Bounds> squareBoxes = drawing::lineRunBoxes(square);
            bool everyLine = true, byRuns = true, withoutNumbers = true;
            const auto all = drawing::tableOriginLetters(v, o, c.x, c.y, c.yUp, nullptr,
                                                         {&square, &edgePieces, &otherPieces}, &numbers, &everyLine);
            const auto read = drawing::tableOriginLetters(v, o, c.x, c.y, c.yUp, nullptr, {{&square, &squareBoxes}},
                                                          {{&edge, &edgeBoxes}, {&other, &otherBoxes}}, &numberRuns,
                                                          &byRuns);
            expectSameLetters(read, all, half);
            EXPECT_EQ(byRuns, everyLine) << "half side " << half;
            const auto alone = drawing::tableOriginLetters(v, o, c.x, c.y, c.yUp, nullptr,
                                                           {&square, &edgePieces, &otherPieces}, nullptr, &withoutNumbers);
            if (alone.y.x != all.y.x || alone.y.y != all.y.y || withoutNumbers != everyLine) ++moved;
        }
        // The numbers' rooms moved the y letter somewhere along the way: they were read, not passed whole.
        EXPECT_GT(moved, 0);
    }
}

}  // namespace
