// Arithmetic shared by every panel and builder; see NumericHelpers.h.
#include "core/NumericHelpers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// Tolerant comparison, step-table lookup and closed-form polynomial roots, with no state kept
// between calls. The solvers chain: getAEquation4 hands a quartic to prUravnenie4, which takes one
// root of a cubic from prUravnenie3 and splits the quartic into two quadratics solved in place.
// Roots come back through reference arguments that stay untouched where no real root is found, so
// a NaN preset by the caller marks a missing root all the way up.
constexpr double kPi = 3.141592653589793;
// Decides when a discriminant means a double root and when a root counts as 0 or 1.
constexpr double kZero = 1e-12;

// Real cube root that keeps the sign of a negative radicand.
double realCbrt(double v) {
    if (v == 0.0) return 0.0;
    // For -8 the logarithm of 8 is 2.079, a third of it 0.693, its exponential 2, and the sign
    // makes it -2.
    return (v < 0.0 ? -1.0 : 1.0) * std::exp(std::log(std::fabs(v)) / 3.0);
}

// A discriminant within the tolerance of zero counts as zero (a double root).
double snapToZero(double d) { return std::fabs(d) <= kZero ? 0.0 : d; }

// Rows must stand in ascending upTo, because a lookup returns at the first bound not below its
// value.
struct Step {
    double upTo;
    double value;
};

// Neutral-layer coefficient by the bend's relative radius r/s (inclusive bounds).
constexpr std::array<Step, 19> kRudman{{
    {0.1, 0.323}, {0.2, 0.34}, {0.3, 0.356}, {0.4, 0.367}, {0.5, 0.379}, {0.6, 0.389},
    {0.7, 0.4},   {0.8, 0.413}, {1, 0.421},  {1.2, 0.426}, {1.5, 0.441}, {2, 0.455},
    {3, 0.463},   {4, 0.469},   {5, 0.477},  {6, 0.48},    {7, 0.485},   {8, 0.49},
    {9, 0.495},
}};
// Also the result for a NaN ratio, which fails each <= test of the lookup.
constexpr double kRudmanBeyond = 0.5;

// Rounding steps of a mass by its size: {upper bound, reciprocal of the step}.
constexpr std::array<Step, 4> kMassSteps{{{0.01, 10000}, {1, 1000}, {5, 100}, {50, 10}}};

}  // namespace

int compareDoubleValues(double a, double b, double eps) {
    const double d = std::fabs(a - b);
    if (d <= eps) return 0;
    // The relative test takes over for large numbers: with eps 0.001, 1000 and 1000.5 differ by
    // more than eps but by less than 1.0005, so they agree. Against 0 only the absolute test above
    // can succeed while eps is below 1.
    if (d <= eps * std::max(std::fabs(a), std::fabs(b))) return 0;
    return a < b ? -1 : 1;
}

bool equal(double a, double b, double eps) { return compareDoubleValues(a, b, eps) == 0; }

bool allFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

int compareExact(double a, double b) { return compareDoubleValues(a, b, 1e-12); }

double degToRad(double degrees) { return degrees * kPi / 180.0; }
double radToDeg(double radians) { return radians * 180.0 / kPi; }
double sqr(double x) { return x * x; }
double sinDeg(double degrees) { return std::sin(degToRad(degrees)); }
double cosDeg(double degrees) { return std::cos(degToRad(degrees)); }
double tanDeg(double degrees) { return std::tan(degToRad(degrees)); }

double massaRound(double mass) {
    // Lifts values just below a half, so 0.000449 kg reads 0.0005.
    const double x = mass + 0.00001;
    // The lifted value picks the row too: exactly 1 kg becomes 1.00001, passes the bound 1 and is
    // rounded to 0.01. For 3.456, round(345.601) / 100 gives 3.46.
    for (const Step& s : kMassSteps)
        if (x <= s.upTo) return std::round(x * s.value) / s.value;
    return std::round(x);
}

double getK_Rudman(double r, double s) {
    const double x = r / s;
    // There is no interpolation: r = 3 and s = 2 give 1.5 and so 0.441, while 1.6 already takes
    // the next row's 0.455.
    for (const Step& row : kRudman)
        if (x <= row.upTo) return row.value;
    return kRudmanBeyond;
}

// The caller must pass a nonzero a. For 1, -5, 6 the discriminant is 1, giving x1 = 3 and x2 = 2.
void prUravnenie2(double a, double b, double c, double& x1, double& x2) {
    const double D = snapToZero(b * b - 4 * a * c);
    // Written as a negation so that a NaN discriminant leaves the outputs untouched too.
    if (!(D >= 0.0)) return;
    x1 = (std::sqrt(D) - b) / (2 * a);
    x2 = (-b - std::sqrt(D)) / (2 * a);
}

// Substituting x = t - b / (3a) leaves t^3 + pt + q = 0, and the sign of D tells one real root
// from three. For 1, -6, 11, -6: p = -1, q = 0, D = -1/27, and the roots come out as 3, 1, 2, so
// callers must not expect them sorted.
void prUravnenie3(double a, double b, double c, double d, double& x1, double& x2, double& x3) {
    const double p = (3 * a * c - b * b) / (3 * a * a);
    const double q = (2 * b * b * b - 9 * a * b * c + 27 * a * a * d) / (27 * a * a * a);
    const double D = p * p * p / 27 + q * q / 4;
    const double shift = b / (3 * a);
    if (compareDoubleValues(D, 0, kZero) == 0) {
        const double C = realCbrt(-q / 2);
        x1 = 2 * C - shift;
        x2 = x3 = -C - shift;
    } else if (D < 0) {
        // The angle must lie between 0 and pi: atan alone gives that for q < 0, needs pi added for
        // q > 0, and would divide by zero at q = 0.
        double phi = kPi / 2;
        if (q < 0) phi = std::atan(-2 * std::sqrt(-D) / q);
        else if (q > 0) phi = std::atan(-2 * std::sqrt(-D) / q) + kPi;
        // D < 0 is possible only with p < 0, so the radicand is positive.
        const double R = 2 * std::sqrt(-p / 3);
        x1 = R * std::cos(phi / 3) - shift;
        x2 = R * std::cos((phi + 2 * kPi) / 3) - shift;
        x3 = R * std::cos((phi + 4 * kPi) / 3) - shift;
    } else if (D > 0) {
        // Only x1 is real here; x2 and x3 keep what the caller put in them.
        const double S = std::sqrt(D);
        x1 = realCbrt(S - q / 2) + realCbrt(-q / 2 - S) - shift;
    }
}

void prUravnenie4(double a, double b, double c, double d, double e, double& x1, double& x2,
                  double& x3, double& x4) {
    const double p = (8 * a * c - 3 * b * b) / (8 * a * a);
    const double q = (b * b * b - 4 * a * b * c + 8 * a * a * d) / (8 * a * a * a);
    const double r = (16 * a * b * b * c - 64 * a * a * b * d - 3 * b * b * b * b + 256 * a * a * a * e) /
                     (256 * a * a * a * a);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    double y = nan, unused2 = nan, unused3 = nan;
    // One root of this resolvent cubic is enough to split the quartic. For 1, -10, 35, -50, 24: p
    // = -2.5, q = 0, y = 2, m = 2 and D1 = D2 = 1, so the outputs are 4, 3, 2, 1.
    prUravnenie3(1, p, (p * p - 4 * r) / 4, -q * q / 8, y, unused2, unused3);
    if (std::isnan(y)) return;
    const double m = std::sqrt(2 * y);
    if (std::isnan(m)) return;
    const double shift = b / (4 * a);
    const double D1 = snapToZero(m * m - 4 * (p / 2 + y + q / (2 * m)));
    if (D1 >= 0) {
        x1 = (m + std::sqrt(D1)) / 2 - shift;
        x2 = (m - std::sqrt(D1)) / 2 - shift;
    }
    const double D2 = snapToZero(m * m - 4 * (p / 2 + y - q / (2 * m)));
    if (D2 >= 0) {
        x3 = (std::sqrt(D2) - m) / 2 - shift;
        x4 = (-m - std::sqrt(D2)) / 2 - shift;
    }
}

double getAEquation4(double a, double b, double c, double d) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::array<double, 4> t{nan, nan, nan, nan};
    // With h as half the apex angle, this is b - a = 2 tan(h) (c - d sin(h)) rewritten in t =
    // tan(h / 2). For a = 200, b = 400, c = 100, d = 0 the real roots are 0.4142 and -2.4142, and
    // the first gives 90 degrees.
    prUravnenie4(b - a, 4 * c, -8 * d, 4 * c, -(b - a), t[0], t[1], t[2], t[3]);
    for (double root : t) {
        if (std::isnan(root)) continue;
        // Only roots strictly between 0 and 1 pass, which keeps the angle strictly between 0 and
        // 180 degrees; the first such root is returned.
        if (compareDoubleValues(root, 0, kZero) == 0 || root < 0) continue;
        if (compareDoubleValues(root, 1, kZero) == 0 || !(root < 1)) continue;
        // t is the tangent of a quarter of the apex angle.
        return std::atan(root) * 180 / kPi * 4;
    }
    // Equal diameters end here: the leading coefficient is 0, the solver's divisions yield no
    // usable y, and the four roots stay NaN.
    return -1;
}
