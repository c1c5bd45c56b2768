// The long way round a fan; see fan_reference.h.
#include "common/fan_reference.h"

#include <cmath>
#include <numbers>

namespace fan_reference {

namespace {

// Measures the angle swept by a line from a fixed apex as its far end follows a circle. turning
// picks a step count and has chordSum walk the arc twice, the second time with double the steps;
// chordSum takes its points from onCircle and adds up angleBetween for neighbours. Steps add
// unsigned angles, so swapping the ends does not change the sign.
double chordSum(Point3 apex, Point3 centre, double radius, double from, double to, int steps) {
    double sum = 0.0;
    Point3 previous = onCircle(centre, radius, from);
    for (int i = 1; i <= steps; ++i) {
        const Point3 next = onCircle(centre, radius, from + (to - from) * i / steps);
        sum += angleBetween(apex, previous, next);
        previous = next;
    }
    return sum;
}

}  // namespace

Point3 onCircle(Point3 centre, double radius, double angle) {
    const double t = angle * std::numbers::pi / 180;
    return {centre.x + radius * std::cos(t), centre.y + radius * std::sin(t), centre.z};
}

double angleBetween(Point3 apex, Point3 a, Point3 b) {
    const Point3 u{a.x - apex.x, a.y - apex.y, a.z - apex.z}, v{b.x - apex.x, b.y - apex.y, b.z - apex.z};
    const double cx = u.y * v.z - u.z * v.y, cy = u.z * v.x - u.x * v.z, cz = u.x * v.y - u.y * v.x;
    // atan2 keeps its precision for the tiny angles of one step, where acos of a cosine near 1
    // would lose digits.
    return std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), u.x * v.x + u.y * v.y + u.z * v.z) * 180 /
           std::numbers::pi;
}

double turning(Point3 apex, Point3 centre, double radius, double from, double to) {
    // One step per 1/64 degree at least: the chords' shortfall goes as the step squared.
    const int steps = 64 * (1 + static_cast<int>(std::abs(to - from)));
    const double coarse = chordSum(apex, centre, radius, from, to, steps);
    const double fine = chordSum(apex, centre, radius, from, to, 2 * steps);
    // Doubling the steps quarters the leading error e, so (4(T + e/4) - (T + e)) / 3 leaves T.
    return (4 * fine - coarse) / 3;
}

}  // namespace fan_reference
