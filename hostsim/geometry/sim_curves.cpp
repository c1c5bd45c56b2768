// Making the stand-in's curves: each kind becomes a chain of directed Open CASCADE pieces.
#include "sim_curve_impl.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>

#include "occt.h"
#include "point_spline.h"

namespace hostsim {

namespace {

using vtapi::Point2D;
using vtapi::SmartPtr;
using vtapi::ICurve2D;

SmartPtr<ICurve2D> make(CurveKind kind, std::vector<Handle(Geom2d_Curve)> pieces) {
    if (pieces.empty()) kind = CurveKind::Empty;
    return makeObject<SimCurve>(kind, std::move(pieces));
}

SmartPtr<ICurve2D> empty() { return make(CurveKind::Empty, {}); }

bool finite(Point2D p) { return isFinite(p.x) && isFinite(p.y); }

gp_Pnt2d pnt(Point2D p) { return gp_Pnt2d(p.x, p.y); }

// Sweep in degrees from angle1 to angle2 walking counter-clockwise (ccw) or clockwise; a whole
// number of turns other than none is a full turn, identical angles are no arc at all.
double sweepOf(double angle1, double angle2, bool ccw) {
    double delta = ccw ? angle2 - angle1 : angle1 - angle2;
    double sweep = std::fmod(delta, 360.0);
    if (sweep < 0) sweep += 360.0;
    if (sweep < 1e-12 && std::abs(delta) > 1e-12) sweep = 360.0;
    return sweep;
}

// A trimmed piece of a closed conic from the parameter of `start` over the given sweep.
Handle(Geom2d_Curve) trimmedConic(const Handle(Geom2d_Curve)& basis, double u1, double sweepDeg) {
    return new Geom2d_TrimmedCurve(basis, u1, u1 + sweepDeg * kDegree);
}

}  // namespace

bool isFinite(double v) { return std::isfinite(v); }

SimCurve* simCurveOf(vtapi::ICurve2D* curve) {
    if (!curve) return nullptr;
    // A curve of ours is a SimCurve and nothing derived from it: its whole object is the SimCurve,
    // found without the cast's search through the interfaces (a station line is asked for a
    // thousand times a chain).
    if (typeid(*curve) == typeid(SimCurve)) return static_cast<SimCurve*>(dynamic_cast<void*>(curve));
    return implOf<SimCurve>(curve);
}

SmartPtr<ICurve2D> makeLineCurve(Point2D through, double angleDeg) {
    if (!finite(through) || !isFinite(angleDeg)) return empty();
    const double t = angleDeg * kDegree;
    return make(CurveKind::Line, {new Geom2d_Line(pnt(through), gp_Dir2d(std::cos(t), std::sin(t)))});
}

SmartPtr<ICurve2D> makeSegmentCurve(Point2D first, Point2D second) {
    if (!finite(first) || !finite(second)) return empty();
    const double length = std::hypot(second.x - first.x, second.y - first.y);
    if (length <= toleranceFor(std::max({std::abs(first.x), std::abs(first.y), std::abs(second.x),
                                         std::abs(second.y)})))
        return empty();
    Handle(Geom2d_Line) line = new Geom2d_Line(pnt(first), gp_Dir2d(second.x - first.x, second.y - first.y));
    return make(CurveKind::Segment, {new Geom2d_TrimmedCurve(line, 0.0, length)});
}

SmartPtr<ICurve2D> makeCircleCurve(Point2D centre, double radius) {
    if (!finite(centre) || !isFinite(radius) || radius <= 0) return empty();
    return make(CurveKind::Circle, {new Geom2d_Circle(gp_Ax22d(pnt(centre), gp_Dir2d(1, 0), true), radius)});
}

SmartPtr<ICurve2D> makeArcCurve(Point2D centre, double radius, double angle1, double angle2,
                                 int direction) {
    if (!finite(centre) || !isFinite(radius) || radius <= 0 || !isFinite(angle1) || !isFinite(angle2))
        return empty();
    const bool ccw = direction == 0;
    const double sweep = sweepOf(angle1, angle2, ccw);
    if (sweep <= 0) return empty();
    Handle(Geom2d_Circle) circle = new Geom2d_Circle(gp_Ax22d(pnt(centre), gp_Dir2d(1, 0), ccw), radius);
    const double u1 = ccw ? angle1 * kDegree : -angle1 * kDegree;
    return make(CurveKind::Arc, {trimmedConic(circle, u1, sweep)});
}

SmartPtr<ICurve2D> makeArcCurveByEnds(Point2D centre, Point2D first, Point2D second, int direction) {
    if (!finite(centre) || !finite(first) || !finite(second)) return empty();
    const double radius = std::hypot(first.x - centre.x, first.y - centre.y);
    const double a1 = std::atan2(first.y - centre.y, first.x - centre.x) / kDegree;
    const double a2 = std::atan2(second.y - centre.y, second.x - centre.x) / kDegree;
    return makeArcCurve(centre, radius, a1, a2, direction);
}

namespace {

// The ellipse as Open CASCADE wants it (major radius first): when b is the longer semi-axis
// the frame is turned a quarter so that its x axis runs along b.
Handle(Geom2d_Ellipse) ellipseBasis(Point2D centre, double a, double b, double angleDeg, bool ccw) {
    const double t = angleDeg * kDegree;
    gp_Dir2d xAxis(std::cos(t), std::sin(t));
    double major = a, minor = b;
    if (b > a) {
        xAxis = gp_Dir2d(-std::sin(t), std::cos(t));
        std::swap(major, minor);
    }
    return new Geom2d_Ellipse(gp_Ax22d(pnt(centre), xAxis, ccw), major, minor);
}

bool ellipseInputOk(Point2D centre, double a, double b, double angleDeg) {
    return finite(centre) && isFinite(a) && isFinite(b) && isFinite(angleDeg) && a > 0 && b > 0;
}

}  // namespace

SmartPtr<ICurve2D> makeEllipseCurve(Point2D centre, double a, double b, double angleDeg) {
    if (!ellipseInputOk(centre, a, b, angleDeg)) return empty();
    return make(CurveKind::Ellipse, {ellipseBasis(centre, a, b, angleDeg, true)});
}

SmartPtr<ICurve2D> makeEllipseArcCurve(Point2D centre, double a, double b, double angleDeg,
                                       double start, double end, int direction) {
    if (!ellipseInputOk(centre, a, b, angleDeg) || !isFinite(start) || !isFinite(end)) return empty();
    const bool ccw = direction == 1;
    const double sweep = sweepOf(start, end, ccw);
    if (sweep <= 0) return empty();
    Handle(Geom2d_Ellipse) basis = ellipseBasis(centre, a, b, angleDeg, ccw);
    // The point of the ellipse seen from the centre at a polar angle of its own frame.
    auto pointAt = [&](double polarDeg) {
        const double t = polarDeg * kDegree;
        const double c = std::cos(t), s = std::sin(t);
        const double rho = a * b / std::hypot(b * c, a * s);
        const double turn = angleDeg * kDegree;
        const double lx = rho * c, ly = rho * s;
        return gp_Pnt2d(centre.x + lx * std::cos(turn) - ly * std::sin(turn),
                        centre.y + lx * std::sin(turn) + ly * std::cos(turn));
    };
    const gp_Elips2d elips = basis->Elips2d();
    const double u1 = ElCLib::Parameter(elips, pointAt(start));
    double u2 = ElCLib::Parameter(elips, pointAt(end));
    if (sweep >= 360.0) {
        u2 = u1 + 2 * std::numbers::pi;
    } else {
        while (u2 <= u1) u2 += 2 * std::numbers::pi;
    }
    return make(CurveKind::EllipseArc, {new Geom2d_TrimmedCurve(basis, u1, u2)});
}

SmartPtr<ICurve2D> sameCurveAgain(ICurve2D* curve) {
    const SimCurve* sim = simCurveOf(curve);
    if (!sim) return {};
    return makeObject<SimCurve>(*sim);
}

namespace {

bool sameBits(const std::vector<Point2D>& a, const std::vector<Point2D>& b) {
    static_assert(sizeof(Point2D) == 2 * sizeof(double));
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Point2D)) == 0);
}

// The point curves made lately, by their points to the last bit: a drawing and its flat contour,
// or the documents of one command, draw the same developed edge, whose spline (and the spans
// measured on it) is then made once. An entry holds on to the curve only while some curve object
// over it is alive.
class RecentPointCurves {
public:
    std::shared_ptr<SimCurve::Shape> find(const std::vector<Point2D>& points, bool closed) const {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if (it->closed == closed && sameBits(it->points, points))
                if (auto shape = it->shape.lock()) return shape;
        return nullptr;
    }
    void keep(const std::vector<Point2D>& points, bool closed, const std::shared_ptr<SimCurve::Shape>& shape) {
        std::erase_if(entries_, [](const Entry& e) { return e.shape.expired(); });
        if (entries_.size() >= kEntries) entries_.erase(entries_.begin());
        entries_.push_back({points, closed, shape});
    }

private:
    static constexpr size_t kEntries = 16;
    struct Entry {
        std::vector<Point2D> points;
        bool closed = false;
        std::weak_ptr<SimCurve::Shape> shape;
    };
    std::vector<Entry> entries_;  // the latest last
};

RecentPointCurves& recentPointCurves() {
    static RecentPointCurves recent;
    return recent;
}

}  // namespace

SmartPtr<ICurve2D> makePointCurve(const std::vector<Point2D>& points, bool closed) {
    if (auto shape = recentPointCurves().find(points, closed))
        return makeObject<SimCurve>(CurveKind::PointCurve, std::move(shape));
    double magnitude = 0;
    for (const Point2D& p : points) {
        if (!finite(p)) return empty();
        magnitude = std::max({magnitude, std::abs(p.x), std::abs(p.y)});
    }
    const double tol = toleranceFor(magnitude) * 1e3;
    // Points farther apart than the tolerance along either axis are apart: the length of the step,
    // rounded either way, is never below its longer side. Only the others are measured.
    auto same = [tol](Point2D p, Point2D q) {
        const double dx = p.x - q.x, dy = p.y - q.y;
        if (std::abs(dx) > tol || std::abs(dy) > tol) return false;
        return std::hypot(dx, dy) <= tol;
    };
    std::vector<Point2D> kept;
    for (const Point2D& p : points)
        if (kept.empty() || !same(kept.back(), p)) kept.push_back(p);
    if (closed && kept.size() > 1 && same(kept.front(), kept.back())) kept.pop_back();
    if (kept.size() < 2) return empty();
    std::vector<gp_Pnt2d> through;
    through.reserve(kept.size());
    for (const Point2D& p : kept) through.push_back(pnt(p));
    try {
        const PointSpline spline = interpolatePoints(through, closed);
        if (spline.curve.IsNull()) return empty();
        auto curve = makeObject<SimCurve>(CurveKind::PointCurve, std::vector<Handle(Geom2d_Curve)>{Handle(Geom2d_Curve)(spline.curve)});
        recentPointCurves().keep(points, closed, curve->shape());
        return curve;
    } catch (const Standard_Failure&) {
        return empty();
    }
}

namespace {

gp_Pnt2d startOf(const std::vector<Handle(Geom2d_Curve)>& pieces) {
    return pieces.front()->Value(pieces.front()->FirstParameter());
}
gp_Pnt2d endOf(const std::vector<Handle(Geom2d_Curve)>& pieces) {
    return pieces.back()->Value(pieces.back()->LastParameter());
}

std::vector<Handle(Geom2d_Curve)> reversedChain(const std::vector<Handle(Geom2d_Curve)>& pieces) {
    std::vector<Handle(Geom2d_Curve)> out;
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) out.push_back((*it)->Reversed());
    return out;
}

}  // namespace

namespace {
bool reversedAnswers = false;
}  // namespace

void setFoundPointsReversed(bool reversed) { reversedAnswers = reversed; }
bool foundPointsReversed() { return reversedAnswers; }

SmartPtr<ICurve2D> makeJoinedCurve(const std::vector<SmartPtr<ICurve2D>>& parts) {
    std::vector<std::vector<Handle(Geom2d_Curve)>> chains;
    for (const auto& part : parts) {
        const SimCurve* curve = simCurveOf(part.get());
        if (!curve || curve->unbounded() || curve->pieces().empty()) continue;
        chains.push_back(curve->pieces());
    }
    if (chains.empty()) return empty();

    if (chains.size() > 1) {
        // The first part ends where it meets the second, whichever way the second runs.
        const gp_Pnt2d s = startOf(chains[0]), e = endOf(chains[0]);
        const double dStart = std::min(s.Distance(startOf(chains[1])), s.Distance(endOf(chains[1])));
        const double dEnd = std::min(e.Distance(startOf(chains[1])), e.Distance(endOf(chains[1])));
        if (dStart < dEnd) chains[0] = reversedChain(chains[0]);
    }
    std::vector<Handle(Geom2d_Curve)> pieces = chains[0];
    for (size_t i = 1; i < chains.size(); ++i) {
        const gp_Pnt2d reached = endOf(pieces);
        if (reached.Distance(endOf(chains[i])) < reached.Distance(startOf(chains[i])))
            chains[i] = reversedChain(chains[i]);
        pieces.insert(pieces.end(), chains[i].begin(), chains[i].end());
    }
    return make(CurveKind::Joined, std::move(pieces));
}

CurveKind curveKind(vtapi::ICurve2D* curve) {
    const SimCurve* sim = simCurveOf(curve);
    return sim ? sim->kind() : CurveKind::Empty;
}

std::vector<Handle(Geom2d_Curve)> curvePieces(vtapi::ICurve2D* curve) {
    const SimCurve* sim = simCurveOf(curve);
    return sim ? sim->pieces() : std::vector<Handle(Geom2d_Curve)>{};
}

bool curveEnds(vtapi::ICurve2D* curve, Point2D& first, Point2D& last) {
    const SimCurve* sim = simCurveOf(curve);
    if (!sim || sim->unbounded() || sim->pieces().empty()) return false;
    const gp_Pnt2d s = startOf(sim->pieces()), e = endOf(sim->pieces());
    first = {s.X(), s.Y()};
    last = {e.X(), e.Y()};
    return true;
}

}  // namespace hostsim
