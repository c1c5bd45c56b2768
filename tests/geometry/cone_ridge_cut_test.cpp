// The cone cut by two planes through a ridge, as its pattern unrolls in every seam case: the
// halves meet at the ridge's slant length, both seam ends stand equally far from the apex, each
// half mapped back onto the neutral cone lies in one plane at its cut's angle, and the seam on the
// other end of the ridge gives the mirror image of the pattern.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/NumericHelpers.h"
#include "geometry/Cone.h"
#include "geometry/RidgeCut.h"

using namespace geometry;

namespace {

constexpr double D = 600, A = 40, H = 300, s = 2, k = 0.4, C1 = 30, C2 = 20;
constexpr double a = A / 2;

double tanDegrees(double x) { return std::tan(degToRad(x)); }

struct Laid {
    RidgeCutDevelopment dev;
    ConeSector sector;
    stParams_ConicalPipes_Type4 cone;
};

Laid lay(double c2, double B, int points = 24) {
    const auto cone = completeRidgeCutCone({0, C1, c2, 0, D, A, H, 0, 0, B, points, s, 0, 12});
    EXPECT_TRUE(cone);
    const double R = neutralSlantRadius(D, a, s, k);
    return {developRidgeCutCone(*cone, k), coneSector(a, R, 180 * std::sin(degToRad(a))), *cone};
}

double fromApex(const ConeSector& sector, Point2D p) { return std::hypot(p.x - sector.apex.x, p.y - sector.apex.y); }

const std::vector<Point2D>& curve(const Laid& l, size_t i) { return l.dev.development.dimensionedEdges[0].at(i).points; }

}  // namespace

TEST(ConeRidgeCut, HalvesMeetAtTheRidgeAndSeamEndsMatch) {
    const double R = neutralSlantRadius(D, a, s, k);
    const double ridge = R - (1 - k) * s * tanDegrees(a) - H / std::cos(degToRad(a));
    const Laid two = lay(C2, 90);
    EXPECT_NEAR(fromApex(two.sector, curve(two, 0).back()), ridge, 1e-9);
    EXPECT_NEAR(fromApex(two.sector, curve(two, 1).front()), ridge, 1e-9);
    EXPECT_NEAR(fromApex(two.sector, two.dev.topLeft), fromApex(two.sector, two.dev.topRight), 1e-9);
    // One cut: the square half unrolls as an arc of the ridge's slant length.
    for (double B : {90.0, 270.0, 30.0, 200.0}) {
        SCOPED_TRACE(B);
        const Laid one = lay(0, B);
        bool arcFound = false;
        for (const Piece& piece : one.dev.development.outline)
            if (piece.kind == Piece::Kind::Arc && piece.radius < R - 1e-6) {
                EXPECT_NEAR(piece.radius, ridge, 1e-9);
                arcFound = true;
            }
        EXPECT_TRUE(arcFound);
        EXPECT_NEAR(fromApex(one.sector, one.dev.topLeft), fromApex(one.sector, one.dev.topRight), 1e-9);
    }
}

// Back on the neutral cone, each half's points keep one height above their fall line: the plane.
TEST(ConeRidgeCut, EachHalfLiesInThePlaneOfItsCut) {
    for (double B : {90.0, 270.0, 30.0, 200.0}) {
        SCOPED_TRACE(B);
        const Laid l = lay(C2, B);
        const double sinA = std::sin(degToRad(a));
        size_t curveIndex = 0;
        for (const Stretch& st : seamStretches(C2, B, 24)) {
            const auto& points = curve(l, curveIndex++);
            const bool first = st.side == CutSide::C1;
            const double tanC = tanDegrees(first ? C1 : C2);
            std::vector<double> level;
            for (const Point2D& p : points) {
                const double rho = fromApex(l.sector, p);
                const double theta = radToDeg(std::atan2(p.y - l.sector.apex.y, p.x - l.sector.apex.x));
                double turned = theta - l.sector.theta1;
                while (turned < -1e-9) turned += 360;
                const double wall = B + turned / sinA;
                const double radius = rho * sinA, height = -rho * std::cos(degToRad(a));
                // C1 falls towards 180, C2 towards 0.
                const double across = radius * std::cos(degToRad(wall));
                level.push_back(height - (first ? 1 : -1) * tanC * across);
            }
            for (double v : level) EXPECT_NEAR(v, level.front(), 1e-7);
        }
    }
}

// The seam at 270 unrolls the same halves the other way round: the mirror image in x = R.
TEST(ConeRidgeCut, SeamOn270IsTheMirrorOfSeamOn90) {
    for (double c2 : {C2, 0.0}) {
        SCOPED_TRACE(c2);
        const Laid at90 = lay(c2, 90), at270 = lay(c2, 270);
        const double axis = at90.sector.apex.x;
        std::vector<Point2D> mirrored;
        for (const Piece& piece : at90.dev.development.outline)
            for (const Point2D& p : piece.points) mirrored.push_back({2 * axis - p.x, p.y});
        for (const Piece& piece : at270.dev.development.outline)
            for (const Point2D& p : piece.points) {
                bool found = false;
                for (const Point2D& q : mirrored) found = found || std::hypot(p.x - q.x, p.y - q.y) < 1e-9;
                EXPECT_TRUE(found) << p.x << " " << p.y;
            }
    }
}

// Point counts per piece: half a turn takes round(180 / step) steps at any accuracy, a part of
// one as many as the accuracy gives it but never fewer than three.
TEST(ConeRidgeCut, PointCountsPerPiece) {
    const struct {
        double c2, B;
        int points;
        std::vector<size_t> perCurve;
    } cases[] = {
        {C2, 90, 24, {13, 13}}, {C2, 90, 25, {14, 14}}, {0, 270, 25, {14}},
        {C2, 85, 24, {4, 13, 13}}, {0, 85, 24, {13}}, {C2, 200, 36, {8, 19, 12}}, {0, 200, 36, {8, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.c2 << " " << c.B << " " << c.points);
        const Laid l = lay(c.c2, c.B, c.points);
        const auto& edge = l.dev.development.dimensionedEdges[0];
        ASSERT_EQ(edge.size(), c.perCurve.size());
        for (size_t i = 0; i < edge.size(); ++i) EXPECT_EQ(edge[i].points.size(), c.perCurve[i]) << i;
    }
}

TEST(ConeRidgeCut, RecordsNoPanelHandsOverAreRefused) {
    const stParams_ConicalPipes_Type4 good{1, 0, 0, 0, D, A, H, 100, 150, 90, 24, s, 0, 12};
    ASSERT_TRUE(completeRidgeCutCone(good));
    const struct {
        const char* what;
        void (*spoil)(stParams_ConicalPipes_Type4&);
    } cases[] = {
        {"method 4", [](stParams_ConicalPipes_Type4& p) { p.idxSposobBuild = 4; }},
        {"accuracy 0", [](stParams_ConicalPipes_Type4& p) { p.CountPoints = 0; }},
        {"cut at the large end", [](stParams_ConicalPipes_Type4& p) { p.H1 = 0; }},
        {"cut below the large end", [](stParams_ConicalPipes_Type4& p) { p.H2 = -5; }},
        {"no number", [](stParams_ConicalPipes_Type4& p) { p.D = std::nan(""); }},
    };
    for (const auto& c : cases) {
        stParams_ConicalPipes_Type4 p = good;
        c.spoil(p);
        EXPECT_FALSE(completeRidgeCutCone(p)) << c.what;
    }
}

// The drawing lays the pattern out by the width and height evaluated with it: the pattern lies
// inside that box and reaches its right side, and its top wherever the sector is wider than a
// half disc (narrower, the box reaches up to the apex the seam edges point to), for a sector on
// either side of a half disc, with two cuts and with one.
TEST(ConeRidgeCut, PatternFillsTheBoxItIsLaidOutBy) {
    for (double apexAngle : {40.0, 120.0})
        for (double H2 : {50.0, 60.0})  // the second cut, or none where it stands at the ridge's height
            for (double B : {90.0, 30.0}) {
                SCOPED_TRACE(testing::Message() << apexAngle << " " << H2 << " " << B);
                TesmarBuilder record(false);
                record.SetK(k);
                // By the angle A and the heights: a low cone, so that the wide one still has a small end.
                record.Params_ConicalPipes_Type4 = {1, 0, 0, 0, D, apexAngle, 60, 40, H2, B, 24, s, 0, 12};
                const Evaluation e = RidgeCutConePipe::evaluate(record);
                ASSERT_FALSE(e.isRefused());
                const RidgeCutConePipe& pipe = e.fitting.as<RidgeCutConePipe>();
                const ConeSector& sector = pipe.sector;
                std::vector<Point2D> points;
                for (const Piece& piece : pipe.pattern.development.outline)
                    points.insert(points.end(), piece.points.begin(), piece.points.end());
                // The large end's arc, finely: its extremes lie between its end points.
                for (double t = sector.theta1; t <= sector.theta2; t += 0.001) points.push_back(sector.at(sector.rho, t));
                double right = 0, top = 0;
                for (Point2D q : points) {
                    EXPECT_GE(q.x, -1e-6);
                    EXPECT_GE(q.y, -1e-6);
                    EXPECT_LE(q.x, pipe.width + 1e-6);
                    EXPECT_LE(q.y, pipe.height + 1e-6);
                    right = std::max(right, q.x);
                    top = std::max(top, q.y);
                }
                EXPECT_NEAR(right, pipe.width, 1e-6);
                if (sector.theta2 - sector.theta1 > 180) EXPECT_NEAR(top, pipe.height, 1e-6);
                else EXPECT_NEAR(pipe.height, sector.apex.y, 1e-9);
            }
}
