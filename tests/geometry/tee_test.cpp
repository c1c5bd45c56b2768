// The tee pipes' geometry with no host: each developed generatrix against its true length found in
// space, where the seam lies against the branch's hole, and values that cannot be built refused.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "core/NumericHelpers.h"
#include "geometry/Tee.h"
#include "geometry/support/outline_measure.h"

using namespace geometry;
using outline_measure::curvesOf;

namespace {

using std::numbers::pi;

// Direction of b seen from a, degrees in [0, 360).
int countOf(const Outline& outline, Piece::Kind kind) {
    int n = 0;
    for (const Piece& p : outline) n += p.kind == kind;
    return n;
}

// ---- Records of the hand-computed cases

stParams_Tee_Type3 tee3(int version, double B, double c) {
    stParams_Tee_Type3 t;
    t.idxIsp = version, t.A = 60, t.d = 200, t.D = 400, t.L1 = 900, t.L2 = 450, t.L3 = 500;
    t.L4 = version == 0 ? 2 : 0, t.L5 = version == 0 ? 10 : 0, t.c = c;
    t.BranchPipe.B = 0, t.BranchPipe.CountPoints = 24, t.BranchPipe.s = 2, t.BranchPipe.k = 0.4;
    t.Pipe.B = B, t.Pipe.CountPoints = 24, t.Pipe.s = 3, t.Pipe.k = 0.45;
    return t;
}

// ---- A point in space, for the true lengths

struct Vec {
    double x, y, z;
};
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator*(double k, Vec a) { return {k * a.x, k * a.y, k * a.z}; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double norm(Vec a) { return std::sqrt(dot(a, a)); }

}  // namespace

// ---- Tee 3

TEST(Tee3BranchPipe, EveryGeneratrixRunsFromTheFarEndToTheMainPipe) {
    // The generatrix at φ found in space: the branch axis crosses the level of the main axis at
    // (L2, 0, c) and rises at A; the generatrix meets the main pipe's surface where y² + z² = R².
    // With no sheet on the branch its neutral radius is d/2 and no offset enters.
    for (int version : {0, 1})
        for (double c : {0.0, 40.0}) {
            stParams_Tee_Type3 t = tee3(version, 0, c);
            t.BranchPipe.s = 0, t.BranchPipe.B = 30;
            const auto strip = developTee3BranchPipe(t);
            ASSERT_TRUE(strip);
            const Outline& o = strip->outline;
            ASSERT_EQ(o.size(), 4u);
            ASSERT_EQ(o[0].kind, Piece::Kind::PointCurve);
            ASSERT_EQ(o[0].points.size(), 25u);
            const double rb = t.d / 2, Lb = t.L3 / sinDeg(t.A);
            const double R = version == 0 ? (t.D - 2 * t.Pipe.s) / 2 : t.D / 2;
            for (size_t j = 0; j < o[0].points.size(); ++j) {
                const double phi = 30 + 15.0 * j;
                // Along the axis h from the main axis' level: y = h·sin A − rb·cos φ·cos A, z = c − rb·sin φ.
                const double z = c - rb * sinDeg(phi);
                const double y = std::sqrt(R * R - z * z);
                const double h = (y + rb * cosDeg(phi) * cosDeg(t.A)) / sinDeg(t.A);
                const double depth = version == 0 ? t.L5 : 0;
                EXPECT_NEAR(Lb - o[0].points[j].y, Lb - (h - depth), 1e-9) << j;
                EXPECT_NEAR(o[0].points[j].x, 2 * pi * rb * (1 - j / 24.0), 1e-9);
            }
            EXPECT_NEAR(o[3].points[0].y, Lb, 1e-12);
        }
}

TEST(Tee3MainPipe, TheHoleFollowsTheBranchBore) {
    // Every hole point, rolled back onto the main pipe's neutral cylinder, lies at the hole's
    // half-width from the branch axis.
    for (double B : {0.0, 60.0, 90.0, 200.0})
        for (double c : {0.0, 30.0}) {
            SCOPED_TRACE(::testing::Message() << "B " << B << " c " << c);
            stParams_Tee_Type3 t = tee3(1, B, c);
            const auto sheet = developTee3MainPipe(t);
            ASSERT_TRUE(sheet);
            const double tm = (1 - t.Pipe.k) * t.Pipe.s, rm = (t.D - 2 * tm) / 2, H = 2 * pi * rm;
            const double rho = (t.d - 2 * (tm * cosDeg(t.A) + t.BranchPipe.s)) / 2;
            const Vec axisPoint{t.L2, 0, c}, axis{cosDeg(t.A), sinDeg(t.A), 0};
            const auto holes = curvesOf(sheet->development.outline);
            ASSERT_EQ(holes.size(), sheet->seamThroughHole ? 2u : 1u);
            for (const Piece* hole : holes) {
                ASSERT_EQ(hole->points.size(), 25u);
                for (const Point2D& p : hole->points) {
                    const double theta = B + (H - p.y) * 180 / (pi * rm);
                    const Vec at{p.x, rm * sinDeg(theta), rm * cosDeg(theta)};
                    const Vec off = at - axisPoint;
                    const double fromAxis = norm(off - dot(off, axis) * axis);
                    EXPECT_NEAR(fromAxis, rho, 1e-9);
                    EXPECT_GE(p.y, -1e-9);
                    EXPECT_LE(p.y, H + 1e-9);
                }
            }
        }
}

TEST(Tee3MainPipe, WhereTheSeamLiesAgainstTheHole) {
    // The hole spans 90 − α1 ... 90 + α2 round the main pipe; a seam strictly inside splits it.
    const stParams_Tee_Type3 base = tee3(1, 0, 0);
    const double tm = (1 - base.Pipe.k) * base.Pipe.s, rm = (base.D - 2 * tm) / 2, H = 2 * pi * rm;
    const double rho = (base.d - 2 * (tm * cosDeg(base.A) + base.BranchPipe.s)) / 2;
    const double alpha = radToDeg(std::asin(rho / rm));
    struct Case {
        double B;
        bool through;
    };
    for (const Case& c : {Case{0, false}, Case{90 - alpha, false}, Case{90 - alpha + 1e-6, true}, Case{90, true},
                          Case{90 + alpha - 1e-6, true}, Case{90 + alpha, false}, Case{180, false}}) {
        SCOPED_TRACE(c.B);
        stParams_Tee_Type3 t = base;
        t.Pipe.B = c.B;
        const auto sheet = developTee3MainPipe(t);
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->seamThroughHole, c.through);
        const Outline& o = sheet->development.outline;
        EXPECT_EQ(countOf(o, Piece::Kind::PointCurve), c.through ? 2 : 1);
        EXPECT_EQ(countOf(o, Piece::Kind::Segment), c.through ? 6 : 4);
        if (c.through) {
            // Both halves end on the lips: the upper at y = H, the lower at y = 0.
            for (const Point2D& p : {o[0].points.front(), o[0].points.back()}) EXPECT_NEAR(p.y, H, 1e-9);
            for (const Point2D& p : {o[3].points.front(), o[3].points.back()}) EXPECT_NEAR(p.y, 0, 1e-9);
            continue;
        }
        // One closed hole, wholly on the sheet: at the hole's upper extreme it touches y = 0, at
        // its lower extreme y = H, and never jumps across the sheet.
        const auto& hole = o[0].points;
        EXPECT_EQ(hole.front().x, hole.back().x);
        EXPECT_EQ(hole.front().y, hole.back().y);
        double low = H, high = 0;
        for (const Point2D& p : hole) low = std::min(low, p.y), high = std::max(high, p.y);
        EXPECT_LT(high - low, H / 2);
        EXPECT_GE(low, -1e-9);
        EXPECT_LE(high, H + 1e-9);
    }
}

TEST(Tee3MainPipe, ASeamOnTheHolesUpperExtremeKeepsTheHoleWhole) {
    // c = 0 and 24 points: ψ = 90 is sampled and lands exactly on the extreme 90 + α2.
    const stParams_Tee_Type3 base = tee3(1, 0, 0);
    const double tm = (1 - base.Pipe.k) * base.Pipe.s, rm = (base.D - 2 * tm) / 2;
    const double rho = (base.d - 2 * (tm * cosDeg(base.A) + base.BranchPipe.s)) / 2;
    stParams_Tee_Type3 t = base;
    t.Pipe.B = 90 + radToDeg(std::asin(rho / rm));
    const auto sheet = developTee3MainPipe(t);
    ASSERT_TRUE(sheet);
    ASSERT_FALSE(sheet->seamThroughHole);
    const auto& hole = sheet->development.outline[0].points;
    for (size_t j = 1; j < hole.size(); ++j) EXPECT_LT(std::abs(hole[j].y - hole[j - 1].y), 100) << j;
    EXPECT_NEAR(hole[6].y, 0, 1e-9);  // ψ = 90, on the seam
}

TEST(Tee3Pipes, RefusedWhenTheBranchDoesNotFit) {
    std::vector<std::pair<const char*, stParams_Tee_Type3>> refused;
    auto with = [&](const char* what, auto change) {
        stParams_Tee_Type3 t = tee3(0, 0, 0);
        change(t);
        refused.push_back({what, t});
    };
    with("branch wider than the main pipe", [](auto& t) { t.d = 500; });
    with("offset past the main pipe", [](auto& t) { t.c = 250; });
    with("no angle", [](auto& t) { t.A = 0; });
    with("no steps", [](auto& t) { t.BranchPipe.CountPoints = 0, t.Pipe.CountPoints = 0; });
    with("seam past one turn", [](auto& t) { t.BranchPipe.B = 360, t.Pipe.B = 400; });
    with("a value that is no number", [](auto& t) { t.D = std::numeric_limits<double>::quiet_NaN(); });
    with("hole past the pipe's end, far end inside the main pipe", [](auto& t) { t.L2 = 0, t.L3 = 150; });
    for (const auto& [what, t] : refused) {
        EXPECT_FALSE(developTee3BranchPipe(t)) << what;
        EXPECT_FALSE(developTee3MainPipe(t)) << what;
    }
    EXPECT_TRUE(developTee3BranchPipe(tee3(0, 0, 0)));
    EXPECT_TRUE(developTee3MainPipe(tee3(0, 0, 0)));
}

