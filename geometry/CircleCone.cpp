// The cone from a point to a circle and its exact development; see CircleCone.h.
#include "geometry/CircleCone.h"

#include <algorithm>
#include <array>
#include <cmath>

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

// The surface's turning about the apex per radian of the circle: the unit generatrix w swings by
// |v x v'| / |v|^2 as its foot runs round at speed r, v from the apex to the foot.
// Sixteen of them for every stretch of a thousand-point pattern: the squares are written out here
// (the same products) rather than called.
double turningRate(const CircleCone& c, double psi) {
    const double cosPsi = std::cos(psi), sinPsi = std::sin(psi);
    const double vx = c.centreX + c.radius * cosPsi - c.apexX, vy = c.centreY + c.radius * sinPsi - c.apexY;
    const double along = vx * cosPsi + vy * sinPsi;
    const double h2 = c.height * c.height;
    return c.radius * std::sqrt(h2 + along * along) / (vx * vx + vy * vy + h2);
}

double gauss(const CircleCone& c, double a, double b) {
    const double half = (b - a) / 2, mid = (a + b) / 2;
    double sum = 0.0;
    for (size_t i = 0; i < kNode.size(); ++i)
        sum += kWeight[i] * (turningRate(c, mid - half * kNode[i]) + turningRate(c, mid + half * kNode[i]));
    return sum * half;
}

// Halves the stretch until its two halves tell the same turning as the whole.
double turning(const CircleCone& c, double a, double b, double whole, int depth) {
    const double mid = (a + b) / 2;
    const double left = gauss(c, a, mid), right = gauss(c, mid, b);
    if (depth >= kDeepest || std::abs(left + right - whole) <= kRelative * std::abs(left + right) ||
        !std::isfinite(left + right))
        return left + right;
    return turning(c, a, mid, left, depth + 1) + turning(c, mid, b, right, depth + 1);
}

}  // namespace

double CircleCone::generatrix(double angle) const {
    return std::sqrt(sqr(centreX + radius * std::cos(degToRad(angle)) - apexX) +
                     sqr(centreY + radius * std::sin(degToRad(angle)) - apexY) + height * height);
}

double CircleCone::developedAngle(double from, double to) const {
    const double a = degToRad(std::min(from, to)), b = degToRad(std::max(from, to));
    if (!(b > a)) return 0.0;
    return radToDeg(turning(*this, a, b, gauss(*this, a, b), 0));
}

}  // namespace geometry
