// The cubic arc's lengths, nearest points and polynomial roots (cubic_arc.h).
#include "cubic_arc.h"

#include <algorithm>
#include <cmath>
#include <cpuid.h>
#include <immintrin.h>
#include <numbers>

namespace hostsim {

namespace {

// Gauss-Legendre nodes and weights on [-1, 1], found once by Newton's method on the polynomial.
struct GaussRule {
    static constexpr int kPoints = 10;
    std::array<double, kPoints> nodes{}, weights{};
    std::array<CubicArc::Two, kPoints / 2> pairs{};  // the nodes two by two, as the speeds take them
    // Four stretches' values side by side.
    using Four = double __attribute__((vector_size(32)));
    GaussRule() {
        for (int i = 1; i <= kPoints; ++i) {
            double x = std::cos(std::numbers::pi * (i - 0.25) / (kPoints + 0.5)), dp = 1;
            for (int iteration = 0; iteration < 100; ++iteration) {
                double p0 = 1, p1 = x;
                for (int k = 2; k <= kPoints; ++k) {
                    const double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
                    p0 = p1;
                    p1 = p2;
                }
                dp = kPoints * (x * p1 - p0) / (x * x - 1);
                const double step = p1 / dp;
                x -= step;
                if (std::abs(step) <= 1e-16) break;
            }
            nodes[static_cast<size_t>(i - 1)] = x;
            weights[static_cast<size_t>(i - 1)] = 2 / ((1 - x * x) * dp * dp);
        }
        for (size_t i = 0; i < pairs.size(); ++i) pairs[i] = CubicArc::Two{nodes[2 * i], nodes[2 * i + 1]};
    }
};

const GaussRule& gauss() {
    static const GaussRule rule;
    return rule;
}

// The triangle written out whole, so that the coefficients stay in registers: a root's search
// evaluates it some twenty times. Each entry is the same product sum as one loop at a time.
template <size_t N>
double casteljau(std::array<double, N> c, double t) {
#pragma GCC unroll 8
    for (size_t n = N; n > 1; --n)
#pragma GCC unroll 8
        for (size_t i = 0; i + 1 < n; ++i) c[i] = c[i] * (1 - t) + c[i + 1] * t;
    return c.front();
}

template <size_t N>
int signChanges(const std::array<double, N>& c) {
    int changes = 0, last = 0;
    for (double v : c) {
        const int s = v > 0 ? 1 : v < 0 ? -1 : 0;
        if (s == 0) continue;
        if (last != 0 && s != last) ++changes;
        last = s;
    }
    return changes;
}

// Roots of the polynomial (Bernstein coefficients `local` over [a, b] of the whole `c`). The
// coefficients stay on the stack: a walk asks this of a span at every step.
template <size_t N>
void rootsIn(const std::array<double, N>& c, const std::array<double, N>& local, double a, double b, int depth,
             CubicArc::Roots& roots) {
    const int changes = signChanges(local);
    const double fa = local.front(), fb = local.back();
    if (changes == 0) {
        if (fa == 0) roots.push_back(a);
        if (fb == 0) roots.push_back(b);
        return;
    }
    if (b - a < 1e-13 || depth > 60) {
        roots.push_back(0.5 * (a + b));
        return;
    }
    if (changes == 1 && fa != 0 && fb != 0) {
        // One sign change: exactly one root inside.
        roots.push_back(rootBetween(a, b, fa, fb, [&c](double t) { return casteljau(c, t); }));
        return;
    }
    // Split at the middle: de Casteljau's triangle gives both halves' coefficients.
    std::array<double, N> left{}, right{}, row = local;
    for (size_t n = N; n > 0; --n) {
        left[N - n] = row.front();
        right[n - 1] = row[n - 1];
        for (size_t i = 0; i + 1 < n; ++i) row[i] = 0.5 * (row[i] + row[i + 1]);
    }
    const double m = 0.5 * (a + b);
    rootsIn(c, left, a, m, depth + 1, roots);
    rootsIn(c, right, m, b, depth + 1, roots);
}

}  // namespace

template <size_t N>
CubicArc::Roots bernsteinRoots(const std::array<double, N>& coefficients) {
    CubicArc::Roots roots;
    if (std::all_of(coefficients.begin(), coefficients.end(), [](double v) { return v == 0; })) return roots;
    rootsIn(coefficients, coefficients, 0.0, 1.0, 0, roots);
    std::sort(roots.begin(), roots.end());
    roots.truncate(static_cast<size_t>(
        std::unique(roots.begin(), roots.end(), [](double x, double y) { return y - x <= 1e-15; }) - roots.begin()));
    return roots;
}

template CubicArc::Roots bernsteinRoots(const std::array<double, 3>&);
template CubicArc::Roots bernsteinRoots(const std::array<double, 6>&);

CubicArc::CubicArc(const std::array<gp_Pnt2d, 4>& poles) : poles_(poles) {
    for (size_t i = 0; i < 3; ++i) {
        steps_[i] = gp_XY(poles_[i + 1].X() - poles_[i].X(), poles_[i + 1].Y() - poles_[i].Y());
        stepX_[i] = Two{steps_[i].X(), steps_[i].X()};
        stepY_[i] = Two{steps_[i].Y(), steps_[i].Y()};
    }
    for (size_t i = 0; i < 4; ++i) poleXY_[i] = Two{poles_[i].X(), poles_[i].Y()};
}

namespace {

// The Gauss sums over K stretches [from[k], to[k]] of the arc, worked side by side: a length
// asks for the whole stretch and its two halves at once, and they share the rule and the arc's
// steps read in. Each sum is its own: the speeds two at a time, then their weighted sum in
// order, times the half width.
template <size_t K>
__attribute__((noinline)) std::array<double, K> gaussOver(const CubicArc& arc, const std::array<double, K>& from,
                                const std::array<double, K>& to) {
    const GaussRule& rule = gauss();
    static_assert(GaussRule::kPoints % 2 == 0);
    using Two = CubicArc::Two;
    std::array<double, K> sums;
    for (size_t k = 0; k < K; ++k) {
        const double h = 0.5 * (to[k] - from[k]), m = 0.5 * (from[k] + to[k]);
        const Two middle = {m, m}, half = {h, h};
        std::array<Two, GaussRule::kPoints / 2> speeds;
        for (size_t i = 0; i < speeds.size(); ++i) speeds[i] = arc.speeds(middle + half * rule.pairs[i]);
        double sum = 0;
        for (size_t i = 0; i < speeds.size(); ++i) {
            sum += rule.weights[2 * i] * speeds[i][0];
            sum += rule.weights[2 * i + 1] * speeds[i][1];
        }
        sums[k] = sum * h;
    }
    return sums;
}

// An arc's three steps, each coordinate in every lane, and the weighted speed at a Gauss node of four
// stretches at once from the cubic's Bernstein factors there (b0, b1, b2): CubicArc::speeds a
// stretch a lane, as both four-wide sums below work it.
struct FourSteps {
    using Four = GaussRule::Four;
    std::array<Four, 3> x, y;
    __attribute__((target("avx"), always_inline)) explicit FourSteps(const CubicArc& arc) {
        const std::array<gp_XY, 3>& steps = arc.steps();
        for (size_t j = 0; j < 3; ++j) {
            const double sx = steps[j].X(), sy = steps[j].Y();
            x[j] = Four{sx, sx, sx, sx};
            y[j] = Four{sy, sy, sy, sy};
        }
    }
    __attribute__((target("avx"), always_inline)) Four weightedSpeed(const std::array<Four, 3>& b,
                                                                       double weight) const {
        const Four sx = b[0] * x[0] + b[1] * x[1] + b[2] * x[2];
        const Four sy = b[0] * y[0] + b[1] * y[1] + b[2] * y[2];
        return Four{weight, weight, weight, weight} * _mm256_sqrt_pd(sx * sx + sy * sy);
    }
};

// The same sums with the speeds four at a time, for a processor with the room (AVX, without fused
// multiply-adds: every product and sum is rounded as in the pairs). The lanes are the stretches,
// not the nodes: each lane works its stretch's node after node and adds the weighted speed to its
// own sum in the nodes' order, which is the pairs' sum term for term, and no lane is taken apart
// to be added. A lane past the K stretches repeats the last and is not read.
template <size_t K>
__attribute__((target("avx"))) std::array<double, K> gaussOverByFours(const CubicArc& arc,
                                                                      const std::array<double, K>& from,
                                                                      const std::array<double, K>& to) {
    static_assert(K >= 1 && K <= 4);
    const GaussRule& rule = gauss();
    using Four = GaussRule::Four;
    const FourSteps steps(arc);
    Four middle, half;
    for (size_t k = 0; k < 4; ++k) {
        const size_t j = std::min(k, K - 1);
        half[k] = 0.5 * (to[j] - from[j]);
        middle[k] = 0.5 * (from[j] + to[j]);
    }
    Four sum = {0.0, 0.0, 0.0, 0.0};
#pragma GCC unroll 10
    for (size_t i = 0; i < static_cast<size_t>(GaussRule::kPoints); ++i) {
        // CubicArc::speeds, a stretch a lane.
        const double node = rule.nodes[i], weight = rule.weights[i];
        const Four t = middle + half * Four{node, node, node, node};
        const Four s = 1.0 - t;
        sum += steps.weightedSpeed({3.0 * s * s, 6.0 * s * t, 3.0 * t * t}, weight);
    }
    std::array<double, K> sums;
    for (size_t k = 0; k < K; ++k) sums[k] = sum[k] * half[k];
    return sums;
}

// The Bernstein factors of a cubic's speed at the Gauss nodes of a whole arc and its two halves,
// the lanes as gaussOverByFours takes them ([0, 1], [0, 1/2], [1/2, 1], the last again): the same
// for every arc, so worked once, each as every such length worked it (a curve measures each of its
// spans whole).
struct WholeArcFactors {
    using Four = GaussRule::Four;
    std::array<std::array<Four, 3>, GaussRule::kPoints> b{};  // b0, b1 and b2 at each node
    Four half{};
    WholeArcFactors() {
        const GaussRule& rule = gauss();
        const std::array<double, 4> from{0.0, 0.0, 0.5, 0.5}, to{1.0, 0.5, 1.0, 1.0};
        for (size_t k = 0; k < 4; ++k) {
            const double h = 0.5 * (to[k] - from[k]), m = 0.5 * (from[k] + to[k]);
            half[k] = h;
            for (size_t i = 0; i < b.size(); ++i) {
                const double t = m + h * rule.nodes[i];
                const double s = 1.0 - t;
                b[i][0][k] = 3.0 * s * s;
                b[i][1][k] = 6.0 * s * t;
                b[i][2][k] = 3.0 * t * t;
            }
        }
    }
};

const WholeArcFactors& wholeArcFactors() {
    static const WholeArcFactors factors;
    return factors;
}

// gaussOverByFours<3> over the whole arc and its halves, from the factors worked once: the same
// sums to the last bit.
__attribute__((target("avx"))) std::array<double, 3> gaussOverWholeArcByFours(const CubicArc& arc) {
    const GaussRule& rule = gauss();
    const WholeArcFactors& f = wholeArcFactors();
    using Four = GaussRule::Four;
    const FourSteps steps(arc);
    Four sum = {0.0, 0.0, 0.0, 0.0};
#pragma GCC unroll 10
    for (size_t i = 0; i < static_cast<size_t>(GaussRule::kPoints); ++i) sum += steps.weightedSpeed(f.b[i], rule.weights[i]);
    return {sum[0] * f.half[0], sum[1] * f.half[1], sum[2] * f.half[2]};
}

// Whether the processor has AVX and the system keeps its registers, asked once when a length is
// first worked (not when the library loads: a run that measures nothing pays nothing).
bool speedsByFours() {
    static const bool fours = [] {
        unsigned a = 0, b = 0, c = 0, d = 0;
        if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_AVX) || !(c & bit_OSXSAVE)) return false;
        unsigned low = 0, high = 0;
        __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
        return (low & 6u) == 6u;
    }();
    return fours;
}

// Halves the stretch until the two halves add up to the whole within a few units of the last
// digit: the speed of a cubic is smooth, so this settles at once except near a cusp. Beside a cusp
// (a speed of naught) the rounding of a speed near naught never lets a stretch settle, and every
// one near it would be halved to the depth limit on both sides, longer than any run: the halving
// stops once `budget` stretches have been halved, far past what any smooth stretch asks, and takes
// the sums as they stand.
constexpr int kHalvingBudget = 1 << 16;

double adaptive(const CubicArc& arc, double a, double b, double whole, int depth, bool fours, int& budget) {
    const double m = 0.5 * (a + b);
    const auto [left, right] = fours ? gaussOverByFours<2>(arc, {a, m}, {m, b}) : gaussOver<2>(arc, {a, m}, {m, b});
    const double sum = left + right;
    if (depth >= 40 || --budget < 0 || std::abs(sum - whole) <= 1e-14 * std::abs(sum)) return sum;
    return adaptive(arc, a, m, left, depth + 1, fours, budget) + adaptive(arc, m, b, right, depth + 1, fours, budget);
}

}  // namespace

double CubicArc::length(double t0, double t1, bool twoByTwo) const {
    if (!(t1 > t0)) return 0.0;
    // The first step of the halving with the whole: nearly every length settles there.
    const bool fours = !twoByTwo && speedsByFours();
    const double m = 0.5 * (t0 + t1);
    const auto [whole, left, right] = !fours ? gaussOver<3>(*this, {t0, t0, m}, {t1, m, t1})
                                      : t0 == 0 && t1 == 1 ? gaussOverWholeArcByFours(*this)
                                                           : gaussOverByFours<3>(*this, {t0, t0, m}, {t1, m, t1});
    const double sum = left + right;
    if (std::abs(sum - whole) <= 1e-14 * std::abs(sum)) return sum;
    int budget = kHalvingBudget;
    return adaptive(*this, t0, m, left, 1, fours, budget) + adaptive(*this, m, t1, right, 1, fours, budget);
}

double CubicArc::parameterAt(double s, double total) const {
    if (s <= 0 || total <= 0) return 0.0;
    if (s >= total) return 1.0;
    // Newton's method on the length, kept inside a bracket that every step narrows.
    double lo = 0, hi = 1, t = s / total, at = length(0, t);
    for (int i = 0; i < 100; ++i) {
        (at < s ? lo : hi) = t;
        const double speed = derivative(t).Magnitude();
        double next = speed > 0 ? t + (s - at) / speed : 0.5 * (lo + hi);
        if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
        if (std::abs(next - t) <= 1e-16) break;
        at = next > t ? at + length(t, next) : at - length(next, t);
        t = next;
        if (std::abs(at - s) <= 1e-15 * total) break;
    }
    return t;
}

namespace {

// The weight of each term of the product of a cubic's and a quadratic's Bernstein forms in the
// quintic's, C(3, i) C(2, j) / C(5, i + j): worked when compiled, the same product and quotient,
// rounded the same way, as worked at every nearest point.
constexpr std::array<std::array<double, 3>, 4> kProductWeights = [] {
    constexpr double c3[] = {1, 3, 3, 1}, c2[] = {1, 2, 1}, c5[] = {1, 5, 10, 10, 5, 1};
    std::array<std::array<double, 3>, 4> w{};
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = 0; j < 3; ++j) w[i][j] = c3[i] * c2[j] / c5[i + j];
    return w;
}();

}  // namespace

CubicArc::Roots CubicArc::stationaryInside(const gp_Pnt2d& p) const {
    // (B(t) - p) . B'(t), a quintic, from the product of the two Bernstein forms.
    std::array<gp_Vec2d, 4> a;
    for (size_t i = 0; i < 4; ++i) a[i] = gp_Vec2d(p, poles_[i]);
    std::array<gp_Vec2d, 3> d;
    for (size_t j = 0; j < 3; ++j) d[j] = 3 * gp_Vec2d(poles_[j], poles_[j + 1]);
    std::array<double, 6> g{};
#pragma GCC unroll 4
    for (size_t i = 0; i < 4; ++i)
#pragma GCC unroll 3
        for (size_t j = 0; j < 3; ++j) g[i + j] += kProductWeights[i][j] * a[i].Dot(d[j]);
    Roots inside = bernsteinRoots(g);
    inside.truncate(static_cast<size_t>(
        std::remove_if(inside.begin(), inside.end(), [](double t) { return !(t > 0 && t < 1); }) - inside.begin()));
    return inside;
}

}  // namespace hostsim
