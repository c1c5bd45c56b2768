/*
 * Makes the pieces of a flat outline and does the plane geometry around them: crossing lines,
 * polar points, the seam mark and the bounding box. The piece makers store what they are given
 * unchecked, so allPointsFinite is a separate pass over a finished outline. The functions share no
 * state, and angles come in as degrees.
 */
#include "geometry/Outline.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/NumericHelpers.h"

namespace geometry {

std::optional<Point2D> linesMeet(Point2D p, double a, Point2D q, double b) {
    const double ux = std::cos(degToRad(a)), uy = std::sin(degToRad(a));
    const double vx = std::cos(degToRad(b)), vy = std::sin(degToRad(b));
    // Both directions are unit vectors, so this is the sine of the angle from the first line to
    // the second, and the limit below does not depend on the drawing's size.
    const double det = ux * vy - uy * vx;
    if (std::abs(det) < 1e-12) return std::nullopt;
    // Signed distance from p along the first line. For p = (0, 0), a = 0, q = (5, -3), b = 90 it
    // is 5, giving the point (5, 0).
    const double t = ((q.x - p.x) * vy - (q.y - p.y) * vx) / det;
    const Point2D m{p.x + t * ux, p.y + t * uy};
    if (!allFinite({m.x, m.y})) return std::nullopt;
    return m;
}

Piece segment(Point2D from, Point2D to) { return {Piece::Kind::Segment, {from, to}, {}, 0.0}; }

Piece pointCurve(std::vector<Point2D> points) { return {Piece::Kind::PointCurve, std::move(points), {}, 0.0}; }

Piece arc(Point2D centre, double radius, Point2D from, Point2D to) {
    return {Piece::Kind::Arc, {from, to}, centre, radius};
}

Point2D polar(Point2D centre, double r, double angleDeg) {
    // The angle in radians once: its cosine and sine then come of one call, the same bits as two.
    const double angle = degToRad(angleDeg);
    return {centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)};
}

SeamMark roundPlanSeam(double D, double rIn, double B) {
    const Point2D centre{D / 2, D / 2};
    const double c = std::cos(degToRad(B)), sn = std::sin(degToRad(B));
    SeamMark mark{{centre.x + rIn * c, centre.y + rIn * sn}, {centre.x + D / 2 * c, centre.y + D / 2 * sn}};
    if (compareDoubleValues(B, 0, 1e-12) == 0) {
        mark = {{D / 2 + rIn, D / 2}, {D, D / 2}};
    } else if (compareDoubleValues(B, 180, 1e-12) == 0) {
        // For D = 100 and rIn = 48 the mark runs from (2, 50) to (0, 50).
        mark = {{D / 2 - rIn, D / 2}, {0, D / 2}};
    }
    return mark;
}

bool allPointsFinite(const Outline& outline) {
    for (const Piece& piece : outline) {
        if (!allFinite({piece.centre.x, piece.centre.y, piece.radius})) return false;
        for (const Point2D& p : piece.points)
            if (!allFinite({p.x, p.y})) return false;
    }
    return true;
}

Bounds boundsOf(const Outline& outline) {
    // Starts inside out, so the first point extended sets all four sides; if nothing moves them,
    // xmin stays above xmax and the zero box is returned.
    Bounds b{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const Piece& piece : outline) {
        for (const Point2D& p : piece.points) extend(b, p);
        // An arc may bulge past its ends: its whole circle is a safe bound.
        if (piece.kind == Piece::Kind::Arc) {
            extend(b, {piece.centre.x - piece.radius, piece.centre.y - piece.radius});
            extend(b, {piece.centre.x + piece.radius, piece.centre.y + piece.radius});
        }
    }
    if (b.xmin > b.xmax) return {};
    return b;
}

}  // namespace geometry
