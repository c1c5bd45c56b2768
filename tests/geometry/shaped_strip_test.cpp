// The developed strips of the shaped pipes, with no host: the hand-computed layouts, and on every
// case of a table the pieces' count, one closed loop, the strip's width and its area, which must
// be the neutral perimeter times the height at the section's centroid less the gap's strip.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/NumericHelpers.h"
#include "geometry/ShapedSection.h"
#include "geometry/support/outline_measure.h"

using namespace geometry;
using std::numbers::pi;

namespace {

Point2D first(const Piece& piece) { return piece.points.front(); }
Point2D last(const Piece& piece) { return piece.points.back(); }

void expectPoint(Point2D p, double x, double y, const char* what) {
    EXPECT_NEAR(p.x, x, 5e-4) << what;
    EXPECT_NEAR(p.y, y, 5e-4) << what;
}

std::optional<Development> rectStrip(const stParams_ShapedPipes_Rect& block, double k) {
    const auto rect = completeRectSection(block);
    return rect ? developRectStrip(*rect, k) : std::nullopt;
}
std::optional<Development> ovalStrip(const stParams_ShapedPipes_FlatOval& block, double k) {
    const auto oval = completeFlatOvalSection(block);
    return oval ? developFlatOvalStrip(*oval, k) : std::nullopt;
}
std::optional<Development> polygonStrip(const stParams_ShapedPipes_Polygon& block, double k) {
    const auto polygon = completePolygonSection(block);
    return polygon ? developPolygonStrip(*polygon, k) : std::nullopt;
}

}  // namespace

TEST(ShapedStrip, HandComputedLayouts) {
    {
        SCOPED_TRACE("rectangle 100 x 60, upper end cut at 30");
        const auto strip = rectStrip({100, 60, 200, 5, 30, 0, 2, 6, 2, 0, false}, 0.5);
        ASSERT_TRUE(strip);
        const Outline& o = strip->outline;
        ASSERT_EQ(o.size(), 13u);
        expectPoint(first(o[0]), 149.8496, 199.4226, "centre of the high side");
        expectPoint(first(o[1]), 126.850, 199.423, "corner 1 from");
        expectPoint(last(o[1]), 117.425, 195.959, "corner 1 to");
        expectPoint(last(o[2]), 31.425, 146.306, "the A side's end");
        expectPoint(last(o[3]), 22.000, 142.842, "corner 2's end");
        expectPoint(last(o[4]), 0, 142.842, "left seam");
        expectPoint(last(o[9]), 299.699, 142.842, "right seam");
        expectPoint(last(o[11]), 299.699, 0, "lower edge");
    }
    {
        SCOPED_TRACE("flat oval 60 x 160, upper end cut at 30");
        const auto strip = ovalStrip({60, 160, 200, 30, 0, 2, 6, 2, 0, false}, 0.5);
        ASSERT_TRUE(strip);
        const Outline& o = strip->outline;
        ASSERT_EQ(o.size(), 9u);
        ASSERT_EQ(o[1].points.size(), 7u);
        expectPoint(o[1].points[0], 140.106, 199.423, "half-round from");
        expectPoint(o[1].points[3], 94.553, 182.679, "half-round across");
        expectPoint(o[1].points[6], 49.000, 165.936, "half-round to");
        expectPoint(last(o[2]), 0, 165.936, "left seam");
        expectPoint(last(o[7]), 380.212, 0, "lower edge");
    }
    {
        SCOPED_TRACE("square, upper end cut at 45, two steps a corner");
        const auto strip = polygonStrip({0, 0, 50, 200, 5, 45, 0, 4, 2, 2, 0, false}, 0.5);
        ASSERT_TRUE(strip);
        const Outline& o = strip->outline;
        const std::vector<std::vector<Point2D>> expected = {
            {{190.850, 199}, {147.850, 199}},
            {{147.850, 199}, {143.137, 197.243}, {138.425, 193}},
            {{138.425, 193}, {52.425, 107}},
            {{52.425, 107}, {47.712, 102.757}, {43, 101}},
            {{43, 101}, {0, 101}},
            {{190.850, 199}, {233.850, 199}},
            {{233.850, 199}, {238.562, 197.243}, {243.274, 193}},
            {{243.274, 193}, {329.274, 107}},
            {{329.274, 107}, {333.987, 102.757}, {338.699, 101}},
            {{338.699, 101}, {381.699, 101}},
            {{0, 101}, {0, 0}},
            {{0, 0}, {381.699, 0}},
            {{381.699, 101}, {381.699, 0}},
        };
        ASSERT_EQ(o.size(), expected.size());
        for (size_t i = 0; i < o.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(o[i].kind, expected[i].size() == 2 ? Piece::Kind::Segment : Piece::Kind::PointCurve);
            ASSERT_EQ(o[i].points.size(), expected[i].size());
            for (size_t j = 0; j < o[i].points.size(); ++j) expectPoint(o[i].points[j], expected[i][j].x, expected[i][j].y, "");
        }
    }
    {
        SCOPED_TRACE("triangle: face 0 off the strip's middle");
        const auto strip = polygonStrip({0, 0, 50, 200, 5, 45, 0, 3, 2, 2, 0, false}, 0.5);
        ASSERT_TRUE(strip);
        const Outline& o = strip->outline;
        ASSERT_EQ(o.size(), 11u);
        expectPoint(first(o[0]), 161.523, 199, "middle of face 0");
        expectPoint(last(o[2]), 0, 125.5, "left chain's end");
        expectPoint(last(o[7]), 484.568, 125.5, "right chain's end");
        ASSERT_EQ(o[6].points.size(), 3u);
        expectPoint(o[6].points[1], 403.807, 58, "the corner opposite face 0");
    }
}

namespace {

struct StripCase {
    const char* what;
    std::optional<Development> strip;
    size_t pieces, curves;
    int steps;             // of each curve
    double width;          // from seam to seam
    double curveSpan;      // each curve's run along the strip
    double area;           // neutral perimeter x height at the centroid, less the gap's strip
    double symmetricAbout; // C1 = C2: the mid-height the lower edge mirrors the upper one about, else 0
};

// The strip's height over a point of the section at `depth` below the high side's neutral line,
// from the cuts' slopes: the upper edge H - e·t1 there less t1·depth, the lower t2·depth.
double heightAt(double H, double e, double C1, double C2, double depth) {
    const double t = tanDeg(C1) + tanDeg(C2);
    return H - e * t - t * depth;
}

std::vector<StripCase> stripCases() {
    std::vector<StripCase> cases;
    const double k = 0.4, s = 3;
    const double e = (1 - k) * s;
    const std::pair<double, double> cuts[] = {{0, 0}, {30, 0}, {0, 25}, {20, 35}, {40, 40}};
    for (auto [C1, C2] : cuts) {
        const size_t cutEnds = (C1 > 0) + (C2 > 0);
        const bool both = cutEnds == 2;
        const double mid = C1 == C2 && C1 > 0 ? heightAt(500, e, C1, C2, 0) / 2 : 0;
        for (int steps : {1, 7, 400}) {
            // Rectangle A 300 (along the cuts' slope), B 200, corners of inner radius 8, gap 4.
            const double A = 300, B = 200, Rv = 8, Z = 4;
            const double rn = Rv + k * s, P = 2 * (A + B) - 8 * (Rv + s) + 2 * pi * rn;
            cases.push_back({"rectangle", rectStrip({A, B, 500, Rv, C1, C2, Z, steps, s, 0, false}, k),
                             cutEnds == 0 ? 4u : both ? 22u : 13u, 4 * cutEnds, steps, P - Z, pi * rn / 2,
                             P * heightAt(500, e, C1, C2, (A - 2 * e) / 2) - Z * heightAt(500, e, C1, C2, A - 2 * e),
                             mid});
            // Flat oval A 180, B 420, gap 3.
            const double rnOval = 90 - e, Poval = 2 * (420 - 180) + 2 * pi * rnOval;
            cases.push_back({"flat oval", ovalStrip({180, 420, 500, C1, C2, 3, steps, s, 0, false}, k),
                             cutEnds == 0 ? 4u : both ? 14u : 9u, 2 * cutEnds, steps, Poval - 3, pi * rnOval,
                             Poval * heightAt(500, e, C1, C2, rnOval) - 3 * heightAt(500, e, C1, C2, 2 * rnOval), mid});
            // Regular polygons by either radius, odd and even: their neutral line's centroid is the axis.
            for (int n : {3, 4, 5, 7, 12}) {
                const double Rm = 150, ri = Rm - s + k * s, rv = 10 + k * s;
                const double w = 2 * (ri - rv) * std::tan(pi / n), a = 2 * pi * rv / n;
                const stParams_ShapedPipes_Polygon byRm{0, 0, Rm, 500, 10, C1, C2, n, steps, s, 0, false};
                stParams_ShapedPipes_Polygon byRb = byRm;
                byRb.idxSposobBuild = 1;
                byRb.Rm = 0;
                byRb.Rb = Rm / std::cos(pi / n);
                for (const auto& block : {byRm, byRb})
                    cases.push_back({"polygon", polygonStrip(block, k),
                                     cutEnds == 0 ? 4u : both ? size_t(4 * n + 6) : size_t(2 * n + 5),
                                     size_t(n) * cutEnds, steps, n * (w + a), a,
                                     n * (w + a) * heightAt(500, e, C1, C2, ri), mid});
            }
        }
    }
    return cases;
}

}  // namespace

TEST(ShapedStrip, EveryCaseIsOneClosedStripOfItsNeutralWidthAndArea) {
    for (const StripCase& c : stripCases()) {
        SCOPED_TRACE(::testing::Message() << c.what << ", " << c.pieces << " pieces, " << c.steps << " steps");
        ASSERT_TRUE(c.strip);
        const Outline& o = c.strip->outline;
        EXPECT_EQ(o.size(), c.pieces);
        double minX = 1e9, maxX = -1e9;
        size_t curves = 0;
        for (const Piece& piece : o) {
            for (const Point2D& p : piece.points) {
                minX = std::min(minX, p.x);
                maxX = std::max(maxX, p.x);
            }
            if (piece.kind != Piece::Kind::PointCurve) continue;
            ++curves;
            // Each rounding is developed over its whole turn, whatever the number of steps.
            ASSERT_EQ(piece.points.size(), size_t(c.steps + 1));
            EXPECT_NEAR(std::abs(last(piece).x - first(piece).x), c.curveSpan, 1e-9);
        }
        EXPECT_EQ(curves, c.curves);
        EXPECT_NEAR(minX, 0, 1e-9);
        EXPECT_NEAR(maxX - minX, c.width, 1e-9);
        const auto area = outline_measure::enclosedArea(o, 1e-9);
        ASSERT_TRUE(area) << "not one closed loop";
        // Point curves are measured through their points: only the finest steps follow the cut closely.
        if (c.steps >= 400 || c.curves == 0) {
            EXPECT_NEAR(*area, c.area, c.area * 1e-6);
        }
        if (c.symmetricAbout > 0) {
            // Both ends cut alike: the lower edge is the upper one turned over about mid-height.
            const size_t half = (o.size() - 2) / 2;
            for (size_t i = 0; i < half; ++i)
                for (size_t j = 0; j < o[i].points.size(); ++j) {
                    EXPECT_NEAR(o[i].points[j].x, o[half + i].points[j].x, 1e-9);
                    EXPECT_NEAR(o[i].points[j].y + o[half + i].points[j].y, 2 * c.symmetricAbout, 1e-9);
                }
        }
    }
}

TEST(ShapedStrip, ValuesThatMakeNoStripAreRefused) {
    const double k = 0.5;
    EXPECT_FALSE(rectStrip({100, 60, 200, 5, -5, 0, 2, 6, 2, 0, false}, k));   // upper end leaning back
    EXPECT_FALSE(rectStrip({100, 60, 200, 5, 30, -1e-9, 2, 6, 2, 0, false}, k));
    EXPECT_FALSE(rectStrip({100, 60, 200, 5, 30, 0, 2, 0, 2, 0, false}, k));   // a cut corner in no step
    EXPECT_FALSE(ovalStrip({60, 160, 200, 0, -30, 2, 12, 2, 0, false}, k));
    EXPECT_FALSE(ovalStrip({60, 160, 200, 0, 30, 2, -3, 2, 0, false}, k));
    EXPECT_FALSE(polygonStrip({0, 0, 50, 200, 5, -45, 0, 4, 2, 2, 0, false}, k));
    EXPECT_FALSE(polygonStrip({0, 0, 50, 200, 5, 45, 0, 4, 0, 2, 0, false}, k));
    EXPECT_FALSE(polygonStrip({2, 70, 50, 200, 5, 45, 0, 4, 2, 2, 0, false}, k));  // no such method
    EXPECT_FALSE(polygonStrip({0, 0, 50, 200, 5, 45, 0, 0, 2, 2, 0, false}, k));   // no faces
    EXPECT_FALSE(polygonStrip({0, 0, 50, 200, 5, 45, 0, 2, 2, 2, 0, false}, k));   // two faces
    // An angle within the tolerance of 0 is a square end; a square strip needs no steps.
    const auto nearlySquare = rectStrip({100, 60, 200, 5, 5e-13, 0, 2, 0, 2, 0, false}, k);
    ASSERT_TRUE(nearlySquare);
    EXPECT_EQ(nearlySquare->outline.size(), 4u);
}

// The marks a drawing puts on a strip: every bend line in the middle of a rounding runs from a
// point of the upper edge to a point of the lower one (with an even number of steps a rounding's
// middle is one of its points), the edges' ends are the strip's corners, and a square end is level.
TEST(ShapedStrip, BendLinesStandOnTheStripsEdges) {
    const double k = 0.4;
    const std::pair<double, double> cuts[] = {{0, 0}, {30, 0}, {0, 25}, {20, 35}};
    struct Shaped {
        const char* what;
        std::optional<Development> strip;
        std::optional<StripMarks> marks;
        size_t bends;
    };
    for (auto [C1, C2] : cuts) {
        std::vector<Shaped> shapes;
        {
            const auto rect = completeRectSection({300, 200, 600, 8, C1, C2, 4, 6, 3, 0, false});
            shapes.push_back({"rectangle", developRectStrip(*rect, k), rectStripMarks(*rect, k), 4});
        }
        {
            const auto oval = completeFlatOvalSection({180, 420, 600, C1, C2, 3, 12, 3, 0, false});
            shapes.push_back({"flat oval", developFlatOvalStrip(*oval, k), flatOvalStripMarks(*oval, k), 2});
        }
        for (int n : {3, 4, 7}) {
            const auto polygon = completePolygonSection({0, 0, 150, 600, 10, C1, C2, n, 6, 3, 0, false});
            shapes.push_back({"polygon", developPolygonStrip(*polygon, k), polygonStripMarks(*polygon, k), size_t(n)});
        }
        for (const Shaped& sh : shapes) {
            SCOPED_TRACE(::testing::Message() << sh.what << " C1 " << C1 << " C2 " << C2);
            ASSERT_TRUE(sh.strip && sh.marks);
            const StripMarks& m = *sh.marks;
            ASSERT_EQ(m.upperBends.size(), sh.bends);
            ASSERT_EQ(m.lowerBends.size(), sh.bends);
            auto onOutline = [&](Point2D p) {
                for (const Piece& piece : sh.strip->outline) {
                    if (piece.kind == Piece::Kind::PointCurve) {
                        for (Point2D q : piece.points)
                            if (std::abs(q.x - p.x) < 1e-9 && std::abs(q.y - p.y) < 1e-9) return true;
                    } else if (piece.kind == Piece::Kind::Segment) {
                        // On a straight edge: between its ends and on its line.
                        const Point2D a = piece.points[0], b = piece.points[1];
                        const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
                        const bool within = p.x >= std::min(a.x, b.x) - 1e-9 && p.x <= std::max(a.x, b.x) + 1e-9;
                        if (within && std::abs(cross) < 1e-6 * std::hypot(b.x - a.x, b.y - a.y)) return true;
                    }
                }
                return false;
            };
            for (size_t i = 0; i < sh.bends; ++i) {
                EXPECT_EQ(m.upperBends[i].x, m.lowerBends[i].x) << i;
                EXPECT_GT(m.upperBends[i].y, m.lowerBends[i].y) << i;
                EXPECT_TRUE(onOutline(m.upperBends[i])) << i;
                EXPECT_TRUE(onOutline(m.lowerBends[i])) << i;
            }
            for (Point2D corner : {m.upperLeft, m.upperRight, m.lowerLeft, m.lowerRight}) EXPECT_TRUE(onOutline(corner));
            EXPECT_NEAR(m.lowerRight.x - m.lowerLeft.x, m.L, 1e-9);
            if (C2 == 0) {
                EXPECT_EQ(m.lowerLeft.y, 0);
            }
            EXPECT_TRUE(onOutline({m.axisX, m.axisTop}));
        }
    }
}
