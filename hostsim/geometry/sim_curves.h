// The stand-in's plane curves: how the drawing area makes an ICurve2D for each drawn shape and
// reads back its Open CASCADE form (for DXF and SVG). Every curve is a chain of pieces, each
// parameterised in the curve's own direction; an unbounded line is one Geom2d_Line piece.
#pragma once

#include <vector>

#include "occt.h"

#include "vtapi.h"

namespace hostsim {

// The plane geometry service (the application hands out one of these).
vtapi::SmartPtr<vtapi::IPlaneGeometry> makePlaneGeometry();

// For tests: Intersect and TangentPointsFrom answer their points last first, so a test can show
// that a builder's result does not hang on the order a host happens to answer in.
void setFoundPointsReversed(bool reversed);
bool foundPointsReversed();

enum class CurveKind { Line, Segment, Circle, Arc, Ellipse, EllipseArc, PointCurve, Joined, Empty };

// Unbounded line through `through` at angleDeg.
vtapi::SmartPtr<vtapi::ICurve2D> makeLineCurve(vtapi::Point2D through, double angleDeg);
vtapi::SmartPtr<vtapi::ICurve2D> makeSegmentCurve(vtapi::Point2D first, vtapi::Point2D second);
vtapi::SmartPtr<vtapi::ICurve2D> makeCircleCurve(vtapi::Point2D centre, double radius);
// Circular arc from angle1 to angle2 (degrees); direction 0 counter-clockwise, 1 clockwise.
vtapi::SmartPtr<vtapi::ICurve2D> makeArcCurve(vtapi::Point2D centre, double radius,
                                              double angle1, double angle2, int direction);
// The same arc given by its end points; the radius is the centre's distance to the first end.
vtapi::SmartPtr<vtapi::ICurve2D> makeArcCurveByEnds(vtapi::Point2D centre, vtapi::Point2D first,
                                                    vtapi::Point2D second, int direction);
// Ellipse with semi-axis a along its own x axis, turned by angleDeg, and b across it.
vtapi::SmartPtr<vtapi::ICurve2D> makeEllipseCurve(vtapi::Point2D centre, double a, double b,
                                                  double angleDeg);
// Elliptical arc between the polar angles start and end (degrees about the centre, measured
// from the ellipse's own x axis); direction 1 counter-clockwise, 0 clockwise.
vtapi::SmartPtr<vtapi::ICurve2D> makeEllipseArcCurve(vtapi::Point2D centre, double a, double b,
                                                     double angleDeg, double start, double end,
                                                     int direction);
// Interpolating cubic through the points in order (point_spline.h): not-a-knot ends, or periodic
// when closed (a repeated first point at the end is dropped). Fewer than two distinct points
// give an empty curve.
vtapi::SmartPtr<vtapi::ICurve2D> makePointCurve(const std::vector<vtapi::Point2D>& points,
                                                bool closed);
// A new curve object of the same shape as a stand-in curve, sharing what was measured on it (a
// drawn shape hands out a fresh curve each time it is asked without interpolating its points
// again); empty for a curve that is not the stand-in's.
vtapi::SmartPtr<vtapi::ICurve2D> sameCurveAgain(vtapi::ICurve2D* curve);
// One curve along the parts: the first part is turned so that its end shared with the second
// comes last, each further part so that it starts where the previous one ended.
vtapi::SmartPtr<vtapi::ICurve2D> makeJoinedCurve(
    const std::vector<vtapi::SmartPtr<vtapi::ICurve2D>>& parts);

// What a curve is; Empty for null, foreign or degenerate curves.
CurveKind curveKind(vtapi::ICurve2D* curve);
// The directed pieces: Geom2d_Line (unbounded line), Geom2d_Circle / Geom2d_Ellipse (full,
// counter-clockwise), Geom2d_BSplineCurve (point curve) or a Geom2d_TrimmedCurve over a line,
// circle or ellipse (whose basis may run clockwise). Empty for an empty curve.
std::vector<Handle(Geom2d_Curve)> curvePieces(vtapi::ICurve2D* curve);
// First and last point (a closed curve's start twice); false for an empty or unbounded curve.
bool curveEnds(vtapi::ICurve2D* curve, vtapi::Point2D& first, vtapi::Point2D& last);

// Implemented by drawn objects and named groups of the drawing area: the curves an object
// contributes to an area outline (a group: its members' curves; a text: none).
class OutlineSource {
public:
    virtual std::vector<vtapi::SmartPtr<vtapi::ICurve2D>> outlineCurves() = 0;

protected:
    ~OutlineSource() = default;
};

}  // namespace hostsim
