// A flat outline as plain values: the pieces a development is cut along, in sheet coordinates
// (mm). The drawing's development group, the fragment and the part's sketch all draw the same
// pieces; nothing here talks to the host.
#pragma once

#include <optional>
#include <vector>

#include "vtapi_types.h"

namespace geometry {

using vtapi::Point2D;

// One drawn object of the outline.
struct Piece {
    enum class Kind { Segment, PointCurve, Arc };
    Kind kind = Kind::Segment;
    // Segment: its two ends; point curve: the points it passes through in order;
    // arc: its first and second end, the arc running counter-clockwise from first to second.
    std::vector<Point2D> points;
    Point2D centre{};
    double radius = 0.0;
};

using Outline = std::vector<Piece>;

// Where two lines meet: through p at the angle a and through q at the angle b (degrees); none for
// lines (nearly) parallel or a point that is not a number.
std::optional<Point2D> linesMeet(Point2D p, double a, Point2D q, double b);

Piece segment(Point2D from, Point2D to);
Piece pointCurve(std::vector<Point2D> points);
Piece arc(Point2D centre, double radius, Point2D from, Point2D to);

// The point at radius r and direction angleDeg (degrees) about centre.
Point2D polar(Point2D centre, double r, double angleDeg);

// The seam's mark across the wall on the plan of a round pipe of outer diameter D centred at
// (D/2, D/2): from the inner circle of radius rIn out to the outer one at the seam angle B
// (degrees from the horizontal axis), laid exactly on that axis at 0° and 180°, free of the
// rounding in the sine.
struct SeamMark {
    Point2D inner{}, outer{};
};
SeamMark roundPlanSeam(double D, double rIn, double B);

// Every point, centre and radius of the outline a real number: nothing else may reach the host.
bool allPointsFinite(const Outline& outline);

// The box round the outline's points (a point curve through its points, an arc by its whole
// circle, a safe bound); an empty outline gives the empty box at the origin.
struct Bounds {
    double xmin = 0.0, ymin = 0.0, xmax = 0.0, ymax = 0.0;
};
Bounds boundsOf(const Outline& outline);
// Grows the box to hold p: each side moved only where p lies beyond it (a coordinate that is not a
// number moves none).
inline void extend(Bounds& box, Point2D p) {
    if (p.x < box.xmin) box.xmin = p.x;
    if (p.y < box.ymin) box.ymin = p.y;
    if (p.x > box.xmax) box.xmax = p.x;
    if (p.y > box.ymax) box.ymax = p.y;
}

// A development: the closed outline, and the edges its dimensioning walks. An edge may be made
// of several pieces (a ridge cut's edge is two or three point curves and a straight stretch).
struct Development {
    Outline outline;
    std::vector<Outline> dimensionedEdges;
};

}  // namespace geometry
