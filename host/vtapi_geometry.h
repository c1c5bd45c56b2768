// The plane geometry service: curves, intersections, lengths, walking along curves, areas.
// Coordinates are view millimetres, y up; angles are degrees counter-clockwise from +x.
// Curves are directed: a segment from its first point, an arc by its direction, a point curve
// by the order of its points, a joined curve along its parts.
#pragma once

#include <string>
#include <vector>

#include "vtapi_forward.h"
#include "vtapi_object.h"
#include "vtapi_types.h"

namespace vtapi {

struct ICurve2D : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f007-0000-4000-8000-000000000004");

    // Every crossing with the other curve, ordered by the position along this curve; the list is
    // replaced, and left empty when the curves do not meet.
    virtual void Intersect(std::vector<Point2D>& points, SmartPtr<ICurve2D> other) = 0;
    // Arc length in millimetres (infinite lines answer 0).
    virtual double GetLength() = 0;
    // (x, y) lies on the curve; it becomes the point reached after walking `distance` along the
    // curve: with the curve's direction when forward is 1, against it when 0; a negative
    // distance walks the other way. The walk stops at the curve's end.
    virtual void MovePointAlong(double& x, double& y, int forward, int mode, double distance) = 0;
    // The points where the tangents from (x, y) touch this curve (a circle or an arc).
    virtual void TangentPointsFrom(std::vector<Point2D>& points, double x, double y) = 0;
    // The touching points of the common tangents of two closed curves: entry i of both lists
    // is one tangent line.
    virtual void CommonTangentPoints(SmartPtr<ICurve2D> other, std::vector<Point2D>& onThis,
                                     std::vector<Point2D>& onOther) = 0;
    // The fillet of the given radius between this curve and the other: its centre and its
    // touching points on this and the other curve; false when there is none.
    virtual bool FilletWith(SmartPtr<ICurve2D> other, double radius, double& xc, double& yc,
                            double& x1, double& y1, double& x2, double& y2) = 0;
};

struct IAreaMassOptions : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f007-0000-4000-8000-000000000002");

    virtual void SetOption(int option) = 0;
};

struct IAreaMassResult : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f007-0000-4000-8000-000000000003");

    // Area of the closed outline in square millimetres; 0 when the outline does not close.
    virtual double GetArea() = 0;
};

struct IPlaneGeometry : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f007-0000-4000-8000-000000000001");

    // Unbounded line through (x, y) at the given angle.
    virtual SmartPtr<ICurve2D> MakeLine(double x, double y, double angle) = 0;
    virtual SmartPtr<ICurve2D> MakeSegment(double x1, double y1, double x2, double y2) = 0;
    virtual SmartPtr<ICurve2D> MakeCircle(double xc, double yc, double radius) = 0;
    // Circular arc from angle1 to angle2; direction 0 counter-clockwise, 1 clockwise.
    virtual SmartPtr<ICurve2D> MakeArc(double xc, double yc, double radius, double angle1,
                                       double angle2, int direction) = 0;
    // Ellipse with semi-axis a along its own x (turned by angle) and b across.
    virtual SmartPtr<ICurve2D> MakeEllipse(double xc, double yc, double a, double b,
                                           double angle) = 0;
    // Elliptical arc between two polar angles about the centre; direction 1 counter-clockwise,
    // 0 clockwise (the opposite sense of circular arcs).
    virtual SmartPtr<ICurve2D> MakeEllipseArc(double xc, double yc, double a, double b,
                                              double angle, double start, double end,
                                              int direction) = 0;
    // Smooth curve through the points x0, y0, x1, y1, ... in order.
    virtual SmartPtr<ICurve2D> MakeCurveThroughPoints(int kind, int mode,
                                                      const std::vector<double>& xy) = 0;

    // Direction from the first point to the second, in [0, 360).
    virtual double AngleOfLine(double x1, double y1, double x2, double y2) = 0;
    // Moves (x, y) in place by distance along the direction angle.
    virtual void MovePointByAngle(double& x, double& y, double angle, double distance) = 0;
    // Replaces (x, y) in place by its mirror image in the line.
    virtual void MirrorPoint(double& x, double& y, SmartPtr<ICurve2D> line) = 0;
    // Area of the closed outline formed by the objects' curves (drawn shapes, or named groups
    // of them), whatever their order and direction.
    virtual void CalcAreaMass(const std::vector<SmartPtr<IVortanAPIObject>>& objects,
                              SmartPtr<IAreaMassResult> result,
                              SmartPtr<IAreaMassOptions> options) = 0;
};

}  // namespace vtapi

// Every interface of this file, for the stand-in's interface table.
#define VTAPI_GEOMETRY_INTERFACES(X) \
    X(IPlaneGeometry) \
    X(IAreaMassOptions) \
    X(IAreaMassResult) \
    X(ICurve2D)
