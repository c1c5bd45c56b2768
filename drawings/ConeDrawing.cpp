// What the cone drawings draw alike; see ConeDrawing.h.
#include "drawings/ConeDrawing.h"

#include <cmath>

#include "core/NumericHelpers.h"
#include "core/OutlineGraphics.h"

namespace drawing {

// Solves p + t*u = q + s*v for t by cross products, u and v being the unit directions at a and b
// degrees. From (0, 0) at 0 and (5, 3) at 90, det is 1 and t is 5, so the lines meet at (5, 0).
std::optional<Point2D> meet(Point2D p, double a, Point2D q, double b) {
    const double ux = std::cos(degToRad(a)), uy = std::sin(degToRad(a));
    const double vx = std::cos(degToRad(b)), vy = std::sin(degToRad(b));
    const double det = ux * vy - uy * vx;
    // det is the sine of the angle between the lines, so parallel ones stop here, before the
    // division.
    if (std::abs(det) < 1e-12) return std::nullopt;
    const double t = ((q.x - p.x) * vy - (q.y - p.y) * vx) / det;
    const Point2D m{p.x + t * ux, p.y + t * uy};
    if (!allFinite({m.x, m.y})) return std::nullopt;
    return m;
}

DrawnDevelopment drawDevelopmentGroup(const DrawingContext& ctx, const View& dev, const geometry::Outline& outline) {
    DrawnDevelopment drawn;
    drawn.group = openDevelopmentGroup(ctx);
    drawn.shapes = drawOutline(*dev.graphics, outline);
    drawn.group->Close();
    return drawn;
}

// The slant side runs through foot at 90 - a degrees; V is where it meets the axis, Q where it
// reaches arcHeight. With foot (0, 0), a = 30, axisX = 10 and arcHeight = 5, V is (10, 17.32) and
// Q is (2.89, 5). At a = 0 the side is parallel to the axis, so nothing is drawn.
void placeApexAngle(const View& v, Point2D foot, double a, double axisX, double arcHeight, bool slantRadius) {
    const auto V = meet(foot, 90 - a, {axisX, 0}, 90);
    const auto Q = meet({0, arcHeight}, 0, foot, 90 - a);
    if (!V || !Q) return;
    AngularDimension angle;
    angle.kind = 0;
    angle.vertex = *V;
    angle.angle1 = 270 - a;
    angle.angle2 = 270 + a;
    angle.radius = slantRadius ? std::hypot(V->x - Q->x, V->y - Q->y) : V->y - Q->y;
    angle.rays = std::make_pair(*Q, Point2D{2 * axisX - Q->x, Q->y});
    angle.options = {{'A', 2}, {'D', 0}};
    placeAngularDimension(v, angle);
}

void placeSectorLeader(const View& dev, Point2D apex, double radius, double theta2, double s,
                       const std::wstring& material, int side) {
    // 5 mm back along the arc of radius R - 5 mm from its end on the seam edge.
    const double r = radius - dev.paper(5);
    // Arc length over radius gives radians: 5 at r = 100 is 0.05, or 2.86 degrees.
    const double back = radToDeg(dev.paper(5) / r);
    const Point2D anchor = geometry::polar(apex, r, theta2 - back);
    drawThicknessLeader(dev, anchor, s, material, side, ConeLeaderOffsets);
}

void placeSectorAngle(const View& dev, const geometry::ConeDevelopment& d, double radius) {
    const double phi = d.sectorAngle;
    AngularDimension angle;
    // The sector hangs symmetrically about 270 degrees, straight down. A phi of 120 takes kind 1
    // and runs from 210 to 330; exactly 90 still takes kind 0, and exactly 180 takes kind 2.
    angle.kind = compareDoubleValues(phi, 90, 1e-12) <= 0 ? 0 : compareDoubleValues(phi, 180, 1e-12) < 0 ? 1 : 2;
    angle.vertex = d.apex;
    angle.angle1 = 270 - phi / 2;
    angle.angle2 = 270 + phi / 2;
    angle.radius = radius + dev.paper(15);
    angle.rays = std::make_pair(geometry::polar(d.apex, radius, angle.angle1),
                                geometry::polar(d.apex, radius, angle.angle2));
    angle.suffix = L"*";
    angle.options = {{'A', 2}, {'D', 0}};
    placeAngularDimension(dev, angle);
}

void dimensionSectorEdges(const View& dev, double phi, const SectorEdges& e) {
    const DimOptions options{{'A', 2}, {'D', 0}};
    const int against = compareDoubleValues(phi, 180, 1e-12);
    auto horizontal = [&](Point2D a, Point2D b, double y) {
        placeLinearDimension(dev, referenceDimension(1, a, b, {(a.x + b.x) / 2, y}, options));
    };
    auto vertical = [&](Point2D to, double x) {
        placeLinearDimension(dev, referenceDimension(2, e.foot, to, {x, (e.foot.y + to.y) / 2}, options));
    };
    // Wider than a half disc the large end's chord stands over the pattern, clear of the small end's.
    double chordY = -dev.paper(15);
    // The small end's chord stands 15 above its points, and this one keeps at least 15 more. With
    // paper mm as units and the small end at 100, a large end at 120 gives 135, and one at 110
    // gives 130.
    if (against > 0)
        chordY = compareDoubleValues(e.largeFirst.y, e.smallFirst.y + dev.paper(15), 1e-12) > 0
                     ? e.largeFirst.y + dev.paper(15)
                     : e.smallFirst.y + dev.paper(30);
    horizontal(e.largeFirst, e.largeLast, chordY);
    horizontal(e.smallFirst, e.smallLast, e.smallFirst.y + dev.paper(15));
    if (against > 0) {
        // Past a half disc the arc bulges left of largeFirst, so these lines are placed from x = 0
        // instead of from that point.
        vertical(e.smallFirst, -dev.paper(15));
        vertical(e.largeFirst, -dev.paper(30));
    } else if (against < 0) {
        vertical(e.largeFirst, e.largeFirst.x - dev.paper(15));
        vertical(e.smallFirst, e.largeFirst.x - dev.paper(30));
    } else {
        vertical(e.largeFirst, e.largeFirst.x - dev.paper(15));
    }
}

std::optional<Point2D> verticalCrossing(const View& v, SmartPtr<vtapi::ICurve2D> curve, double x) {
    return crossingWithLine(v, curve, {x, 0}, 90);
}

}  // namespace drawing
