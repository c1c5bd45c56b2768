// The stand-in's plane geometry service and its area result and options objects.
#include <cmath>
#include <numbers>

#include "occt.h"

#include "area_mass.h"
#include "outline_area.h"
#include "sim_curve_impl.h"
#include "sim_services.h"

namespace hostsim {

namespace {

using vtapi::Point2D;
using vtapi::SmartPtr;

// Every curve the objects stand for: named groups and drawn shapes give theirs (any other drawn
// shape its own curve), bare curves count as themselves.
std::vector<SmartPtr<vtapi::ICurve2D>> curvesOf(const std::vector<SmartPtr<vtapi::IVortanAPIObject>>& objects) {
    std::vector<SmartPtr<vtapi::ICurve2D>> curves;
    for (const auto& object : objects) {
        if (!object) continue;
        // Asked first because the chain stops at the first match: an object that is an outline
        // source gives only its outline curves, even if it would also answer as a drawing shape.
        if (auto* source = dynamic_cast<OutlineSource*>(static_cast<vtapi::IAPIObject*>(object.get()))) {
            for (auto& c : source->outlineCurves()) curves.push_back(c);
        } else if (auto shape = object.query<vtapi::IDrawingShape>()) {
            // A drawing shape without a curve adds nothing, and it is not tried as a bare curve
            // afterwards.
            if (auto curve = shape->GetCurve2D()) curves.push_back(curve);
        } else if (auto curve = object.query<vtapi::ICurve2D>()) {
            curves.push_back(curve);
        }
    }
    return curves;
}

// Holds no fields of its own, so calls do not depend on one another. Curve making goes to the
// shared make functions, the point helpers work in degrees on plain coordinates, and area requests
// gather curves and hand them to outlineArea.
class SimPlaneGeometry : public SimObject, public virtual vtapi::IPlaneGeometry {
public:
    SmartPtr<vtapi::ICurve2D> MakeLine(double x, double y, double angle) override {
        return makeLineCurve({x, y}, angle);
    }
    SmartPtr<vtapi::ICurve2D> MakeSegment(double x1, double y1, double x2, double y2) override {
        return makeSegmentCurve({x1, y1}, {x2, y2});
    }
    SmartPtr<vtapi::ICurve2D> MakeCircle(double xc, double yc, double radius) override {
        return makeCircleCurve({xc, yc}, radius);
    }
    SmartPtr<vtapi::ICurve2D> MakeArc(double xc, double yc, double radius, double angle1,
                                      double angle2, int direction) override {
        return makeArcCurve({xc, yc}, radius, angle1, angle2, direction);
    }
    SmartPtr<vtapi::ICurve2D> MakeEllipse(double xc, double yc, double a, double b, double angle) override {
        return makeEllipseCurve({xc, yc}, a, b, angle);
    }
    SmartPtr<vtapi::ICurve2D> MakeEllipseArc(double xc, double yc, double a, double b, double angle,
                                             double start, double end, int direction) override {
        return makeEllipseArcCurve({xc, yc}, a, b, angle, start, end, direction);
    }
    SmartPtr<vtapi::ICurve2D> MakeCurveThroughPoints(int kind, int mode, const std::vector<double>& xy) override {
        std::vector<Point2D> points;
        // Coordinates are taken in pairs, and an odd one left at the end is dropped: five values
        // give two points. Writing the test as i + 1 < size also keeps an empty list from wrapping
        // the unsigned count.
        for (size_t i = 0; i + 1 < xy.size(); i += 2) points.push_back({xy[i], xy[i + 1]});
        return makePointCurve(points, false);
    }

    double AngleOfLine(double x1, double y1, double x2, double y2) override {
        // The result lies in [0, 360): from (0, 0) to (0, -5) atan2 gives -90 degrees, which
        // becomes 270. Coincident points give 0.
        double angle = std::atan2(y2 - y1, x2 - x1) / kDegree;
        if (angle < 0) angle += 360.0;
        // -0.0 and values that round up to a full turn read as 0.
        if (angle >= 360.0 || angle == 0.0) angle = 0.0;
        return angle;
    }

    // Moves the point in place; from (1, 2), angle 90 and distance 3 lead to (1, 5) within
    // rounding. A negative distance moves it the opposite way.
    void MovePointByAngle(double& x, double& y, double angle, double distance) override {
        x += distance * std::cos(angle * kDegree);
        y += distance * std::sin(angle * kDegree);
    }

    // The point stays unchanged unless the curve's first piece is straight.
    void MirrorPoint(double& x, double& y, SmartPtr<vtapi::ICurve2D> line) override {
        const SimCurve* curve = simCurveOf(line.get());
        if (!curve || curve->pieces().empty()) return;
        Handle(Geom2d_Curve) piece = curve->pieces().front();
        // A segment is a trimmed line, so its basis is taken and the mirror axis runs on past the
        // segment's ends: a segment from (0, 0) to (1, 0) still takes (5, 3) to (5, -3).
        if (auto trimmed = Handle(Geom2d_TrimmedCurve)::DownCast(piece)) piece = trimmed->BasisCurve();
        auto straight = Handle(Geom2d_Line)::DownCast(piece);
        if (!straight) return;
        gp_Pnt2d p(x, y);
        p.Mirror(gp_Ax2d(straight->Lin2d().Position()));
        x = p.X();
        y = p.Y();
    }

    void CalcAreaMass(const std::vector<SmartPtr<vtapi::IVortanAPIObject>>& objects,
                      SmartPtr<vtapi::IAreaMassResult> result,
                      SmartPtr<vtapi::IAreaMassOptions> options) override {
        SimAreaMassResult* target = implOf<SimAreaMassResult>(result);
        if (!target) return;
        const SimAreaMassOptions* asked = implOf<SimAreaMassOptions>(options);
        // All objects are measured as one outline, so a circle of radius 10 inside another
        // object's 100 by 100 square is a hole: 10000 - 314.16 = 9685.84. One open chain fails the
        // whole measurement, and that failure is passed to record too.
        target->record(outlineArea(curvesOf(objects)), asked ? asked->option() : 0);
    }
};

}  // namespace

SmartPtr<vtapi::IPlaneGeometry> makePlaneGeometry() { return makeObject<SimPlaneGeometry>(); }

SmartPtr<vtapi::IPlaneGeometry> createPlaneGeometry(SimApplication&) { return makePlaneGeometry(); }

// CalcAreaMass looks for exactly these two implementation classes, so its result and options
// arguments should come from here.
SmartPtr<vtapi::IAreaMassResult> makeAreaMassResult() { return makeObject<SimAreaMassResult>(); }
SmartPtr<vtapi::IAreaMassOptions> makeAreaMassOptions() { return makeObject<SimAreaMassOptions>(); }

}  // namespace hostsim
