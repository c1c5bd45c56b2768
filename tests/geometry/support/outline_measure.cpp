// The chained area of an outline; see outline_measure.h.
#include "geometry/support/outline_measure.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace outline_measure {

using geometry::Piece;
using geometry::Point2D;

namespace {

Point2D startOf(const Piece& p) { return p.points.front(); }
Point2D endOf(const Piece& p) { return p.points.back(); }

// Twice the area swept from the origin along the piece, run forwards or backwards.
double sweep(const Piece& p, bool forwards) {
    double twice = 0.0;
    if (p.kind == Piece::Kind::Arc) {
        const double t0 = std::atan2(p.points[0].y - p.centre.y, p.points[0].x - p.centre.x);
        double t1 = std::atan2(p.points[1].y - p.centre.y, p.points[1].x - p.centre.x);
        if (t1 <= t0) t1 += 2 * std::numbers::pi;  // counter-clockwise from the first end
        const double r = p.radius;
        // Half the integral of x dy - y dx is the area. With x = cx + r cos t and y = cy + r sin
        // t, it integrates to these three terms, so the arc adds no chord error.
        twice = r * r * (t1 - t0) + r * p.centre.x * (std::sin(t1) - std::sin(t0)) -
                r * p.centre.y * (std::cos(t1) - std::cos(t0));
    } else {
        // Each chord adds its cross product, as in the shoelace formula; a straight segment is the
        // case of one chord.
        for (size_t i = 1; i < p.points.size(); ++i)
            twice += p.points[i - 1].x * p.points[i].y - p.points[i].x * p.points[i - 1].y;
    }
    // Running a piece backwards swaps the integral's limits, which only flips its sign.
    return forwards ? twice : -twice;
}

}  // namespace

double distance(Point2D a, Point2D b) { return std::hypot(a.x - b.x, a.y - b.y); }

double lengthOf(const Piece& piece) {
    if (piece.kind == Piece::Kind::Arc) {
        const double t0 = std::atan2(piece.points[0].y - piece.centre.y, piece.points[0].x - piece.centre.x);
        double t1 = std::atan2(piece.points[1].y - piece.centre.y, piece.points[1].x - piece.centre.x);
        // atan2 jumps at 180 degrees: an arc from 170 to -170 becomes 170 to 190, a turn of 20.
        // Equal angles count as a full circle.
        if (t1 <= t0) t1 += 2 * std::numbers::pi;
        return piece.radius * (t1 - t0);
    }
    double length = 0.0;
    for (size_t i = 1; i < piece.points.size(); ++i) length += distance(piece.points[i - 1], piece.points[i]);
    return length;
}

std::optional<double> enclosedArea(const geometry::Outline& outline, double tolerance) {
    if (outline.empty()) return std::nullopt;
    std::vector<bool> used(outline.size(), false);
    used[0] = true;
    // Piece 0 is run forwards and so sets the loop's direction; the others are turned to follow
    // it.
    double twice = sweep(outline[0], true);
    const Point2D first = startOf(outline[0]);
    Point2D at = endOf(outline[0]);
    for (size_t step = 1; step < outline.size(); ++step) {
        bool found = false;
        // The lowest-numbered unused piece touching the open end is taken, with no going back to
        // try another.
        for (size_t i = 0; i < outline.size() && !found; ++i) {
            if (used[i]) continue;
            if (distance(startOf(outline[i]), at) <= tolerance) {
                twice += sweep(outline[i], true);
                at = endOf(outline[i]);
                found = true;
            } else if (distance(endOf(outline[i]), at) <= tolerance) {
                twice += sweep(outline[i], false);
                at = startOf(outline[i]);
                found = true;
            }
            if (found) used[i] = true;
        }
        // Every step must use up one piece, so a gap or a second separate loop ends here.
        if (!found) return std::nullopt;
    }
    if (distance(at, first) > tolerance) return std::nullopt;
    // A clockwise loop sums negative: a unit square gives 2 or -2, and either way an area of 1.
    return std::abs(twice) / 2;
}

double ellipsePerimeter(double a, double b) {
    const int n = 1000000;
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        // Steps are sampled at their middles; for a = b = r each term is r and the result 2 pi r.
        const double t = (i + 0.5) * 2 * std::numbers::pi / n;
        sum += std::hypot(a * std::sin(t), b * std::cos(t));
    }
    return sum * 2 * std::numbers::pi / n;
}

std::vector<const geometry::Piece*> curvesOf(const geometry::Outline& outline) {
    std::vector<const geometry::Piece*> curves;
    for (const geometry::Piece& p : outline)
        if (p.kind == geometry::Piece::Kind::PointCurve) curves.push_back(&p);
    // The pointers refer into the caller's outline, which must outlive them unchanged.
    return curves;
}

}  // namespace outline_measure
