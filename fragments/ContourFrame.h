// The frame every flat-contour builder runs: the outline, computed as plain pieces by the builder,
// is drawn into the fragment's active view as separate contour-line objects, the view refreshed,
// the fragment saved and exported to DXF. A fragment carries nothing but this outline.
#pragma once

#include <vector>

#include "core/TesmarBuilder.h"
#include "vtapi.h"

namespace contour {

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

Piece segment(Point2D from, Point2D to);
Piece pointCurve(std::vector<Point2D> points);
Piece arc(Point2D centre, double radius, Point2D from, Point2D to);

// The point at radius r and direction angleDeg (degrees) about centre.
Point2D polar(Point2D centre, double r, double angleDeg);

// Draws the outline into the fragment and saves it under the record's designation and name,
// then exports the DXF. A document without a drawing surface is left untouched.
void drawFlatContour(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                     const Outline& outline);

}  // namespace contour
