// The cone from a point to a circle and its exact development; see CircleCone.h.
#include "geometry/CircleCone.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/NumericHelpers.h"

namespace geometry {

namespace {

// Eight-point Gauss-Legendre on [-1, 1]: nodes and weights of the positive half.
constexpr std::array<double, 4> kNode{0.1834346424956498, 0.5255324099163290, 0.7966664774136267,
                                      0.9602898564975363};
constexpr std::array<double, 4> kWeight{0.3626837833783620, 0.3137066458778873, 0.2223810344533745,
                                        0.1012285362903763};

// A stretch whose halves agree with it to this part of its own turning is done.
constexpr double kRelative = 1e-13;
constexpr int kDeepest = 40;
// The rounding of one operation, relative.
constexpr double kRounding = std::numeric_limits<double>::epsilon() / 2;

// The surface's turning about the apex per radian of the circle: the unit generatrix w swings by
// |v x v'| / |v|^2 as its foot runs round at speed r, v from the apex to the foot.
// Sixteen of them for every stretch of a thousand-point pattern: the squares are written out here
// (the same products) rather than called, and the whole is worked in the quadrature's own loop, not
// called from it (the same operations in the same order).
[[gnu::always_inline]] inline double turningRate(const CircleCone& c, double psi) {
    const double cosPsi = std::cos(psi), sinPsi = std::sin(psi);
    const double vx = c.centreX + c.radius * cosPsi - c.apexX, vy = c.centreY + c.radius * sinPsi - c.apexY;
    const double along = vx * cosPsi + vy * sinPsi;
    const double h2 = c.height * c.height;
    return c.radius * std::sqrt(h2 + along * along) / (vx * vx + vy * vy + h2);
}

// How far rounding can carry that rate. A fan almost in the circle's plane, its corner metres from
// the round end, grazes the circle in plan: the rate there is a small difference of lengths as
// large as the offset, and their rounding is more than a thousand-billionth of the stretch's own
// turning. The foot's coordinates are sums of the circle's place, its radius and the apex's, each
// off by a rounding of the largest of them; `along` and |v| carry that slip into the rate. Under the
// apex, where `along` is nothing beside the height, its slip hardly moves the slant.
double rateSlip(const CircleCone& c, double psi) {
    const double cosPsi = std::cos(psi), sinPsi = std::sin(psi);
    const double vx = c.centreX + c.radius * cosPsi - c.apexX, vy = c.centreY + c.radius * sinPsi - c.apexY;
    const double along = vx * cosPsi + vy * sinPsi;
    const double h2 = c.height * c.height;
    const double squared = vx * vx + vy * vy + h2, slant = std::sqrt(h2 + along * along);
    const double rate = c.radius * slant / squared;
    const double slip = kRounding * (std::abs(c.centreX) + std::abs(c.centreY) + 2 * c.radius + std::abs(vx) + std::abs(vy));
    const double lean = slant > 0 ? std::abs(along) / slant : 1.0;
    return slip * (c.radius * lean + 2 * rate * (std::abs(vx) + std::abs(vy))) / squared;
}

constexpr auto kRate = [](const CircleCone& c, double psi) { return turningRate(c, psi); };
constexpr auto kSlip = [](const CircleCone& c, double psi) { return rateSlip(c, psi); };

// The Gauss rule over a stretch, of the rate or of its slip; `samples` counts the feet taken.
template <class Rate>
double gauss(const CircleCone& c, double a, double b, Rate rate, int& samples) {
    samples += 2 * static_cast<int>(kNode.size());
    const double half = (b - a) / 2, mid = (a + b) / 2;
    double sum = 0.0;
    for (size_t i = 0; i < kNode.size(); ++i)
        sum += kWeight[i] * (rate(c, mid - half * kNode[i]) + rate(c, mid + half * kNode[i]));
    return sum * half;
}

// Halves the stretch until its two halves tell the same turning as the whole, or differ from it
// by no more than the rounding of their feet accounts for (asked only then: a pattern's stretches
// mostly agree at once). Halving further would only chase that rounding, every stretch of it down
// to the deepest level, for minutes on a nearly flat fan.
double turning(const CircleCone& c, double a, double b, double whole, int depth, int& samples) {
    const double mid = (a + b) / 2;
    const double left = gauss(c, a, mid, kRate, samples), right = gauss(c, mid, b, kRate, samples);
    const double both = left + right, gap = std::abs(both - whole);
    if (depth >= kDeepest || gap <= kRelative * std::abs(both) || !std::isfinite(both)) return both;
    // The whole's slip is about the halves' together: the gap may be that of all three.
    const double slip = std::abs(gauss(c, a, mid, kSlip, samples) + gauss(c, mid, b, kSlip, samples));
    if (gap <= 2 * slip) return both;
    return turning(c, a, mid, left, depth + 1, samples) + turning(c, mid, b, right, depth + 1, samples);
}

}  // namespace

double CircleCone::generatrix(double angle) const {
    // The angle taken to radians once: its cosine and sine then come of one call.
    const double psi = degToRad(angle);
    return std::sqrt(sqr(centreX + radius * std::cos(psi) - apexX) + sqr(centreY + radius * std::sin(psi) - apexY) +
                     height * height);
}

double CircleCone::developedAngle(double from, double to) const { return developedTurning(from, to).degrees; }

CircleCone::Turning CircleCone::developedTurning(double from, double to) const {
    const double a = degToRad(std::min(from, to)), b = degToRad(std::max(from, to));
    if (!(b > a)) return {};
    int samples = 0;
    const double whole = gauss(*this, a, b, kRate, samples);
    const double radians = turning(*this, a, b, whole, 0, samples);
    return {radToDeg(radians), samples};
}

}  // namespace geometry
