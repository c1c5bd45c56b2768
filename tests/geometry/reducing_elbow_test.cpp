// The reducing elbow's conical sectors, with no host: the hand-computed cone, sizes and sector
// ends; neighbouring sectors sharing each joint; and each sector's flat pattern keeping the true
// length of every generatrix and, at every joint, the length of the weld its neighbour meets.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/NumericHelpers.h"
#include "geometry/ReducingElbow.h"
#include "geometry/support/outline_measure.h"

using namespace geometry;
using outline_measure::distance;
using std::numbers::pi;

namespace {

stParams_Taps_Type4 elbow(double C, double d, double D, double R, int N, double s = 0) {
    stParams_Taps_Type4 k;
    k.C = C;
    k.d = d;
    k.D = D;
    k.R = R;
    k.CountSectors = N;
    k.s = s;
    return k;
}

double polylineLength(const std::vector<Point2D>& points) {
    double length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += distance(points[i - 1], points[i]);
    return length;
}

// The perimeter of the ellipse in which a plane inclined by c cuts a round pipe of diameter D.
double obliqueCutPerimeter(double D, double c) {
    const double a = D / 2 / std::cos(degToRad(c)), b = D / 2;
    const int steps = 200000;
    double length = 0;
    for (int i = 0; i < steps; ++i) {
        const double t = 2 * pi * (i + 0.5) / steps;
        length += std::hypot(a * std::sin(t), b * std::cos(t)) * 2 * pi / steps;
    }
    return length;
}

}  // namespace

TEST(ReducingElbow, HandComputedSectorEnds) {
    struct Row {
        double Ds, ds, c1, c2, W1, W2, Hc;
    };
    const struct {
        const char* what;
        stParams_Taps_Type4 k;
        double halfAngle, D1, d1;
        std::vector<Row> sectors;
    } cases[] = {
        {"three sectors", elbow(90, 100, 200, 300, 3), 5.8785, 197.2890, 101.3555,
         {{197.2890, 168.0899, 7.5, 15, 202.7110, 159.0643, 211.9581},
          {159.0643, 135.5746, 15, 15, 168.0899, 128.2949, 193.2535},
          {128.2949, 101.3555, 15, 7.5, 135.5746, 98.6445, 179.3405}}},
        {"one sector", elbow(90, 100, 200, 300, 1), 5.8692, 191.4840, 104.2580,
         {{191.4840, 104.2580, 22.5, 22.5, 208.5160, 95.7420, 548.5281}}},
        {"two sectors", elbow(90, 100, 200, 300, 2), -1, -1, -1,
         {{195.9327, 153.6859, 11.25, 22.5, 204.0673, 141.1981, 307.4658},
          {141.1981, 102.0336, 22.5, 11.25, 153.6859, 97.9664, 272.5005}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto e = completeReducingElbowSectors(c.k);
        ASSERT_TRUE(e);
        if (c.halfAngle > 0) {
            EXPECT_NEAR(e->halfAngle, c.halfAngle, 5e-5);
            EXPECT_NEAR(e->D1, c.D1, 5e-5);
            EXPECT_NEAR(e->d1, c.d1, 5e-5);
        }
        ASSERT_EQ(e->sectors.size(), c.sectors.size());
        for (size_t i = 0; i < c.sectors.size(); ++i) {
            SCOPED_TRACE(i + 1);
            const ConicalSector& s = e->sectors[i];
            const Row& r = c.sectors[i];
            EXPECT_NEAR(s.Ds, r.Ds, 5e-5);
            EXPECT_NEAR(s.ds, r.ds, 5e-5);
            EXPECT_DOUBLE_EQ(s.c1, r.c1);
            EXPECT_DOUBLE_EQ(s.c2, r.c2);
            EXPECT_NEAR(s.W1, r.W1, 5e-5);
            EXPECT_NEAR(s.W2, r.W2, 5e-5);
            EXPECT_NEAR(s.Hc, r.Hc, 5e-5);
        }
    }
    // Four sectors of the 400 to 200 elbow: the cone and each sector's two end diameters.
    const auto e = completeReducingElbowSectors(elbow(90, 200, 400, 600, 4));
    ASSERT_TRUE(e);
    EXPECT_NEAR(e->halfAngle, 5.9103, 5e-5);
    const double large[] = {395.92, 336.69, 289.72, 242.75}, small[] = {350.85, 301.90, 252.96, 202.04};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(e->sector(i)->Ds, large[i - 1], 5e-3) << i;
        EXPECT_NEAR(e->sector(i)->ds, small[i - 1], 5e-3) << i;
    }
    EXPECT_EQ(e->sector(0), nullptr);
    EXPECT_EQ(e->sector(5), nullptr);
}

TEST(ReducingElbow, SizesAndSectorGridAsThePanelShowsThem) {
    stParams_Taps_Type4 k = elbow(90, 300, 500, 1000, 3);
    k.l1 = k.l4 = 100;
    const auto e = completeReducingElbowSectors(k);
    ASSERT_TRUE(e);
    EXPECT_NEAR(2 * e->halfAngle, 7.128, 5e-4);
    EXPECT_DOUBLE_EQ(e->l2, 39.14);
    EXPECT_DOUBLE_EQ(e->l3, 10.5);
    EXPECT_DOUBLE_EQ(e->L1, 1399.64);
    EXPECT_DOUBLE_EQ(e->l5, 64.17);
    EXPECT_DOUBLE_EQ(e->l6, 3.92);
    EXPECT_DOUBLE_EQ(e->L2, 1318.09);
    // Columns d, D, A1 (towards the small half-sector) and A2 of each row.
    const double grid[3][4] = {{436.92, 495.9, 15, 7.5}, {371.62, 422.58, 15, 15}, {302.46, 359.42, 7.5, 15}};
    for (int i = 1; i <= 3; ++i) {
        const ConicalSector& s = *e->sector(i);
        EXPECT_NEAR(s.ds, grid[i - 1][0], 5e-3) << i;
        EXPECT_NEAR(s.Ds, grid[i - 1][1], 5e-3) << i;
        EXPECT_DOUBLE_EQ(s.c2, grid[i - 1][2]) << i;
        EXPECT_DOUBLE_EQ(s.c1, grid[i - 1][3]) << i;
    }
}

TEST(ReducingElbow, NeighboursShareEachJointEllipse) {
    for (int N : {2, 3, 4, 7, 12})
        for (double C : {30.0, 90.0, 180.0}) {
            SCOPED_TRACE(::testing::Message() << N << " sectors over " << C);
            const auto e = completeReducingElbowSectors(elbow(C, 250, 420, 800, N));
            ASSERT_TRUE(e);
            for (int i = 1; i < N; ++i) {
                EXPECT_NEAR(e->sector(i)->W2, e->sector(i + 1)->Ds, 1e-9) << i;
                EXPECT_NEAR(e->sector(i)->ds, e->sector(i + 1)->W1, 1e-9) << i;
            }
            // The end joints are the half-sectors' oblique cuts: their major axes D / cos q and d / cos q.
            const auto major = [&](double W, double inner, double c, bool largeEnd) {
                const double h = degToRad(e->halfAngle);
                return largeEnd ? W * std::cos(h) / std::cos(degToRad(c) - h) : inner * std::cos(h) / std::cos(degToRad(c) - h);
            };
            EXPECT_NEAR(major(e->sector(1)->W1, 0, e->q, true), 420 / std::cos(degToRad(e->q)), 1e-9);
            EXPECT_NEAR(major(0, e->sector(N)->ds, e->q, false), 250 / std::cos(degToRad(e->q)), 1e-9);
        }
}

TEST(ReducingElbow, ElbowsThatCannotBeMadeAreRefused) {
    EXPECT_FALSE(completeReducingElbowSectors(elbow(90, 200, 400, 600, 0)));    // no sector
    EXPECT_FALSE(completeReducingElbowSectors(elbow(90, 400, 400, 600, 4)));    // no narrowing
    EXPECT_FALSE(completeReducingElbowSectors(elbow(90, 450, 400, 600, 4)));    // widening
    EXPECT_FALSE(completeReducingElbowSectors(elbow(90, 200, 400, 0, 4)));      // no bend radius
    EXPECT_FALSE(completeReducingElbowSectors(elbow(180, 10, 4000, 1, 2)));     // a joint past the generatrix
    EXPECT_FALSE(completeReducingElbowSectors(elbow(30, 250, 420, 800, 20)));   // joints crossing in the last sector
    const auto e = completeReducingElbowSectors(elbow(90, 200, 400, 600, 4));
    ASSERT_TRUE(e);
    EXPECT_FALSE(developConicalSector(*e, 0, 0, 24, 2, 0.5));   // sector numbers run from 1
    EXPECT_FALSE(developConicalSector(*e, 5, 0, 24, 2, 0.5));   // to N
    EXPECT_FALSE(developConicalSector(*e, 2, 0, 0, 2, 0.5));    // a curve in no step
    EXPECT_FALSE(developConicalSector(*e, 4, 0, 24, 250, 0.5)); // a sheet thicker than the small end
}

namespace {

// Where sector i's generatrix at azimuth psi from the longest meets the two joints, as slant
// distances from the cone's apex, taken in the part's own frame: the large end's section W1 at
// z = 0, the cone narrowing by tan h each way per unit of z, the joints hinged on the longest
// generatrix. Their difference is the generatrix's true length.
std::pair<double, double> jointSlants(const ReducingElbowSectors& e, int i, double psi) {
    const ConicalSector& s = *e.sector(i);
    const double th = std::tan(degToRad(e.halfAngle)), cp = std::cos(degToRad(psi));
    const double t1 = std::tan(degToRad(s.c1)), t2 = std::tan(degToRad(s.c2));
    // On the generatrix x = -(W1/2 - z·tan h)·cos psi; the large joint is z = (x + W1/2)·tan c1, the
    // small one z = Hc - (x + W2/2)·tan c2; the apex lies at z = W1 / (2 tan h).
    const double z1 = s.W1 / 2 * (1 - cp) * t1 / (1 - th * cp * t1);
    const double z2 = (s.Hc - (s.W2 / 2 - s.W1 / 2 * cp) * t2) / (1 + th * cp * t2);
    const double apex = s.W1 / (2 * th), cosh = std::cos(degToRad(e.halfAngle));
    return {(apex - z1) / cosh, (apex - z2) / cosh};
}

// Where the lines through the two seam lips cross: the developed apex.
Point2D lipsMeet(const Outline& o) {
    const Point2D p = o[2].points[0], r{o[2].points[1].x - p.x, o[2].points[1].y - p.y};
    const Point2D q = o[3].points[0], t{o[3].points[1].x - q.x, o[3].points[1].y - q.y};
    const double u = ((q.x - p.x) * t.y - (q.y - p.y) * t.x) / (r.x * t.y - r.y * t.x);
    return {p.x + u * r.x, p.y + u * r.y};
}

}  // namespace

TEST(ReducingElbowSector, EveryGeneratrixKeepsItsTrueLengthAndTheLipsTheSectorAngle) {
    for (int N : {1, 2, 4})
        for (double B : {0.0, 37.0, 180.0, 300.0}) {
            const auto e = completeReducingElbowSectors(elbow(90, 200, 400, 600, N));
            ASSERT_TRUE(e);
            for (int i = 1; i <= N; ++i) {
                SCOPED_TRACE(::testing::Message() << "sector " << i << " of " << N << ", seam at " << B);
                const int n = 24;
                const auto pattern = developConicalSector(*e, i, B, n, 0, 0.5);
                ASSERT_TRUE(pattern);
                const Outline& o = pattern->outline;
                ASSERT_EQ(o.size(), 4u);
                ASSERT_EQ(o[0].points.size(), size_t(n + 1));
                ASSERT_EQ(o[1].points.size(), size_t(n + 1));
                EXPECT_TRUE(outline_measure::enclosedArea(o, 1e-9)) << "not one closed loop";
                // Every point of each end at its true slant distance from the apex, so every
                // generatrix, the seam lips among them, keeps its true length.
                const Point2D apex = lipsMeet(o);
                for (int j = 0; j <= n; ++j) {
                    const auto [large, small] = jointSlants(*e, i, B + j * 15.0);
                    EXPECT_NEAR(distance(apex, o[1].points[size_t(j)]), large, 1e-8) << j;
                    EXPECT_NEAR(distance(apex, o[0].points[size_t(j)]), small, 1e-8) << j;
                    EXPECT_NEAR(distance(o[0].points[size_t(j)], o[1].points[size_t(j)]), large - small, 1e-9) << j;
                }
                // The lips run back to the developed apex and open by 360·sin h between them.
                const Point2D a0 = o[2].points[0], a1 = o[2].points[1], b0 = o[3].points[0], b1 = o[3].points[1];
                const double angle = std::atan2(b1.y - b0.y, b1.x - b0.x) - std::atan2(a1.y - a0.y, a1.x - a0.x);
                EXPECT_NEAR(radToDeg(angle), 360 * std::sin(degToRad(e->halfAngle)), 1e-9);
            }
        }
}

TEST(ReducingElbowSector, TheCurvesMeetingAtAJointAreOneWeldLine) {
    // C 90, d 200, D 400, R 600, four sectors, no thickness: the developed ends of neighbours are
    // one length, and the end sectors' outer ends the length of the half-sectors' oblique cuts.
    const auto e = completeReducingElbowSectors(elbow(90, 200, 400, 600, 4));
    ASSERT_TRUE(e);
    std::vector<double> large, small;
    for (int i = 1; i <= 4; ++i) {
        const auto pattern = developConicalSector(*e, i, 0, 3600, 0, 0.5);
        ASSERT_TRUE(pattern);
        small.push_back(polylineLength(pattern->outline[0].points));
        large.push_back(polylineLength(pattern->outline[1].points));
    }
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(small[size_t(i)], large[size_t(i) + 1], 1e-3) << "joint " << i + 1;
    EXPECT_NEAR(small[0], 1090.47, 0.01);
    // The cone's section shares the cylinder's major axis D / cos q, but not quite its minor axis:
    // the two welds differ by a few hundredths of a millimetre.
    EXPECT_NEAR(large[0], obliqueCutPerimeter(400, e->q), 0.05);
    EXPECT_NEAR(large[0], 1259.65, 0.01);
    EXPECT_NEAR(small[3], obliqueCutPerimeter(200, e->q), 0.05);
    EXPECT_NEAR(small[3], 629.82, 0.01);
}

namespace {

// The large end's slant radius on the neutral layer where its joint meets the inner generatrix.
double innerSlantRadius(const ReducingElbowSectors& e, int i, double s, double k) {
    const ConicalSector& c = *e.sector(i);
    const double h = degToRad(e.halfAngle), c1 = degToRad(c.c1);
    return (c.Ds - 2 * (1 - k) * s * std::cos(c1) / std::cos(c1 - h)) / (2 * std::sin(h));
}

}  // namespace

TEST(ReducingElbowSector, ApexAboveTheLargeEndOrAtItsRadiusPastAHalfTurn) {
    const double s = 2, k = 0.4;
    {
        // A sector opening less than a half turn hangs from its apex, centred over the large end's
        // extent, that end standing on y = 0.
        const auto e = completeReducingElbowSectors(elbow(90, 200, 400, 600, 4));
        ASSERT_TRUE(e);
        for (double B : {0.0, 90.0}) {
            const auto pattern = developConicalSector(*e, 2, B, 24, s, k);
            ASSERT_TRUE(pattern);
            double minX = 1e9, maxX = -1e9, minY = 1e9;
            for (const Point2D& p : pattern->outline[1].points) {
                minX = std::min(minX, p.x);
                maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y);
            }
            const Point2D apex = lipsMeet(pattern->outline);
            EXPECT_NEAR(minY, 0, 1e-9) << B;
            EXPECT_NEAR(apex.x, (maxX - minX) / 2, 1e-9) << B;
            // With the seam on the longest generatrix the inner one lies straight below the apex.
            if (B == 0) {
                const Point2D inner = pattern->outline[1].points[12];
                EXPECT_NEAR(inner.x, apex.x, 1e-9);
                EXPECT_NEAR(apex.y - inner.y, innerSlantRadius(*e, 2, s, k), 1e-9);
            }
        }
    }
    {
        // A cone of half apex angle over 30 degrees opens past a half turn: the apex at (rho, rho).
        const auto e = completeReducingElbowSectors(elbow(30, 100, 1500, 100, 1));
        ASSERT_TRUE(e);
        ASSERT_GT(360 * std::sin(degToRad(e->halfAngle)), 180);
        const auto pattern = developConicalSector(*e, 1, 0, 24, s, k);
        ASSERT_TRUE(pattern);
        const Point2D apex = lipsMeet(pattern->outline);
        const double rho = innerSlantRadius(*e, 1, s, k);
        EXPECT_NEAR(apex.x, rho, 1e-6);
        EXPECT_NEAR(apex.y, rho, 1e-6);
        EXPECT_NEAR(distance(apex, pattern->outline[1].points[12]), rho, 1e-9);
    }
}

// The elbow as its outputs take it: every sector's pattern laid out once, the one each sector's
// drawing and outline draw; refused whole where any sector cannot be developed with the sheet,
// seam and accuracy the sectors share, or lacks the row of texts it is drawn under.
TEST(ReducingElbowFitting, EverySectorLaidOutOnceOrTheElbowRefused) {
    auto record = [](int N, double s, int points) {
        TesmarBuilder r(false);
        r.K = 0.4;
        r.Params_Taps_Type4 = elbow(90, 200, 400, 600, N, s);
        auto& texts = r.Params_Taps_Type4.Sector;
        texts.B = 90;
        texts.CountPoints = points;
        for (int i = 1; i <= N; ++i) {
            texts.Markings.push_back(L"M");
            texts.Obozns.push_back(L"O");
            texts.Names.push_back(L"N");
        }
        return r;
    };
    const TesmarBuilder r = record(4, 2, 24);
    const Evaluation e = ReducingElbowFitting::evaluate(r);
    ASSERT_FALSE(e.isRefused());
    const auto& fitting = e.fitting.as<ReducingElbowFitting>();
    ASSERT_EQ(fitting.patterns.size(), 4u);
    for (int i = 1; i <= 4; ++i) {
        const auto laid = layOutConicalSector(fitting.bend, i, 90, 24, 2, 0.4);
        ASSERT_TRUE(laid);
        const auto& kept = fitting.pattern(i)->development.outline[1].points;
        const auto& again = laid->development.outline[1].points;
        ASSERT_EQ(kept.size(), again.size());
        for (std::size_t j = 0; j < kept.size(); ++j) {
            EXPECT_EQ(kept[j].x, again[j].x);
            EXPECT_EQ(kept[j].y, again[j].y);
        }
        EXPECT_EQ(fitting.pattern(i)->apex.y, laid->apex.y) << i;
    }
    EXPECT_FALSE(fitting.pattern(0));
    EXPECT_FALSE(fitting.pattern(5));

    TesmarBuilder noName = record(4, 2, 24);
    noName.Params_Taps_Type4.Sector.Names.pop_back();
    TesmarBuilder noMarking = record(4, 2, 24);
    noMarking.Params_Taps_Type4.Sector.Markings.pop_back();
    const TesmarBuilder refused[] = {record(0, 2, 24), record(4, 2, 0), record(4, 250, 24), noName, noMarking};
    for (const TesmarBuilder& bad : refused) {
        const Evaluation no = ReducingElbowFitting::evaluate(bad);
        ASSERT_TRUE(no.isRefused());
        EXPECT_EQ(*no.refusal, L"");  // the general message
    }
}
