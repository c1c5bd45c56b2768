// Tangent constructions: tangents from a point to a circle, common tangents of two circles or
// ellipses, and the rounding of a corner between two straight faces.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "occt.h"
#include "sim_curve_impl.h"

namespace hostsim {

namespace {

using vtapi::Point2D;

// A circle or an ellipse as its centre, semi-axes and axis direction.
struct Oval {
    gp_Pnt2d centre;
    gp_Dir2d u;  // along semi-axis a
    double a = 0, b = 0;
    bool circle = false;

    gp_Dir2d v() const { return gp_Dir2d(-u.Y(), u.X()); }
    // Support function: how far the oval reaches along the unit normal n.
    double reach(const gp_Vec2d& n) const {
        const double nu = n.Dot(gp_Vec2d(u)), nv = n.Dot(gp_Vec2d(v()));
        return gp_Vec2d(centre.XY()).Dot(n) + std::hypot(a * nu, b * nv);
    }
    // The point where a line with outer normal n touches the oval.
    gp_Pnt2d touch(const gp_Vec2d& n) const {
        const double nu = n.Dot(gp_Vec2d(u)), nv = n.Dot(gp_Vec2d(v()));
        const double h = std::hypot(a * nu, b * nv);
        return centre.Translated(gp_Vec2d(u) * (a * a * nu / h) + gp_Vec2d(v()) * (b * b * nv / h));
    }
};

// The circle or ellipse a curve lies on (arcs count as their whole conic).
std::optional<Oval> ovalOf(const SimCurve* curve) {
    if (!curve || curve->pieces().size() != 1) return std::nullopt;
    Handle(Geom2d_Curve) c = curve->pieces().front();
    if (auto t = Handle(Geom2d_TrimmedCurve)::DownCast(c)) c = t->BasisCurve();
    if (auto circle = Handle(Geom2d_Circle)::DownCast(c)) {
        const gp_Circ2d g = circle->Circ2d();
        return Oval{g.Location(), gp_Dir2d(1, 0), g.Radius(), g.Radius(), true};
    }
    if (auto ellipse = Handle(Geom2d_Ellipse)::DownCast(c)) {
        const gp_Elips2d g = ellipse->Elips2d();
        return Oval{g.Location(), g.XAxis().Direction(), g.MajorRadius(), g.MinorRadius(), false};
    }
    return std::nullopt;
}

bool upperFirst(const Point2D& p, const Point2D& q) { return p.y != q.y ? p.y > q.y : p.x < q.x; }

Point2D point(const gp_Pnt2d& p) { return {p.X(), p.Y()}; }

// Normals n (angle θ) where f(θ) = 0, found by scanning the full turn and bisecting.
template <class F>
std::vector<double> rootsOverTurn(F f) {
    constexpr int kSteps = 3600;
    std::vector<double> roots;
    const double step = 2 * std::numbers::pi / kSteps;
    double t0 = 0, f0 = f(t0);
    for (int i = 1; i <= kSteps; ++i) {
        const double t1 = i * step, f1 = f(t1);
        if (f0 == 0) {
            roots.push_back(t0);
        } else if ((f0 < 0) != (f1 < 0) && f1 != 0) {
            double lo = t0, hi = t1, flo = f0;
            for (int k = 0; k < 100; ++k) {
                const double mid = 0.5 * (lo + hi), fm = f(mid);
                if ((fm < 0) == (flo < 0)) lo = mid, flo = fm; else hi = mid;
            }
            roots.push_back(0.5 * (lo + hi));
        }
        t0 = t1, f0 = f1;
    }
    return roots;
}

struct TangentPair {
    Point2D onThis, onOther;
};

}  // namespace

void SimCurve::TangentPointsFrom(std::vector<vtapi::Point2D>& points, double x, double y) {
    points.clear();
    const auto oval = ovalOf(this);
    if (!oval || !oval->circle || !isFinite(x) || !isFinite(y)) return;
    const gp_Pnt2d p(x, y);
    const double d = p.Distance(oval->centre), r = oval->a;
    const double tol = toleranceFor(std::max({std::abs(x), std::abs(y), magnitudeOf(pieces())}));
    if (d < r - tol) return;
    if (d <= r + tol) {  // the point is on the circle: it is its own touching point
        points.push_back({x, y});
        return;
    }
    const double towards = std::atan2(y - oval->centre.Y(), x - oval->centre.X());
    const double spread = std::acos(r / d);
    for (double t : {towards + spread, towards - spread})
        points.push_back({oval->centre.X() + r * std::cos(t), oval->centre.Y() + r * std::sin(t)});
    std::sort(points.begin(), points.end(), upperFirst);
    if (foundPointsReversed()) std::reverse(points.begin(), points.end());
}

void SimCurve::CommonTangentPoints(vtapi::SmartPtr<vtapi::ICurve2D> other, std::vector<vtapi::Point2D>& onThis,
                                   std::vector<vtapi::Point2D>& onOther) {
    onThis.clear();
    onOther.clear();
    const auto mine = ovalOf(this), theirs = ovalOf(simCurveOf(other.get()));
    if (!mine || !theirs) return;
    auto normal = [](double t) { return gp_Vec2d(std::cos(t), std::sin(t)); };
    // External tangents leave both ovals on one side; internal ones run between them.
    std::vector<TangentPair> external, internal;
    for (double t : rootsOverTurn([&](double t) { return mine->reach(normal(t)) - theirs->reach(normal(t)); }))
        external.push_back({point(mine->touch(normal(t))), point(theirs->touch(normal(t)))});
    for (double t : rootsOverTurn([&](double t) { return mine->reach(normal(t)) + theirs->reach(-normal(t)); }))
        internal.push_back({point(mine->touch(normal(t))), point(theirs->touch(-normal(t)))});
    auto byUpper = [](const TangentPair& p, const TangentPair& q) { return upperFirst(p.onThis, q.onThis); };
    std::sort(external.begin(), external.end(), byUpper);
    std::sort(internal.begin(), internal.end(), byUpper);

    // Circles: the outer silhouette pair first. Ellipses: the outer pair in the middle, between
    // the upper and the lower crossing tangent, where the cone views read them.
    std::vector<TangentPair> ordered;
    if ((mine->circle && theirs->circle) || internal.size() != 2) {
        ordered = external;
        ordered.insert(ordered.end(), internal.begin(), internal.end());
    } else {
        ordered = {internal[0]};
        ordered.insert(ordered.end(), external.begin(), external.end());
        ordered.push_back(internal[1]);
    }
    for (const auto& pair : ordered) {
        onThis.push_back(pair.onThis);
        onOther.push_back(pair.onOther);
    }
}

bool SimCurve::FilletWith(vtapi::SmartPtr<vtapi::ICurve2D> other, double radius, double& xc, double& yc,
                          double& x1, double& y1, double& x2, double& y2) {
    // The rounding of the corner where this face runs into the next: its centre lies on the
    // side the outline turns to, at the radius from both faces.
    auto lineOf = [](const SimCurve* c) -> std::optional<gp_Lin2d> {
        if (!c || c->pieces().size() != 1) return std::nullopt;
        Handle(Geom2d_Curve) piece = c->pieces().front();
        if (auto t = Handle(Geom2d_TrimmedCurve)::DownCast(piece)) piece = t->BasisCurve();
        auto line = Handle(Geom2d_Line)::DownCast(piece);
        if (!line) return std::nullopt;
        return line->Lin2d();
    };
    const auto first = lineOf(this), second = lineOf(simCurveOf(other.get()));
    if (!first || !second || !isFinite(radius) || radius <= 0) return false;
    const gp_Dir2d d1 = first->Direction(), d2 = second->Direction();
    const double turn = d1.Crossed(d2);
    if (std::abs(turn) < 1e-12) return false;
    const double side = turn > 0 ? 1.0 : -1.0;
    const gp_Vec2d n1 = gp_Vec2d(-d1.Y(), d1.X()) * (side * radius);
    const gp_Vec2d n2 = gp_Vec2d(-d2.Y(), d2.X()) * (side * radius);
    const gp_Pnt2d p1 = first->Location().Translated(n1), p2 = second->Location().Translated(n2);
    const double t = gp_Vec2d(p1, p2).Crossed(gp_Vec2d(d2)) / turn;
    const gp_Pnt2d centre = p1.Translated(gp_Vec2d(d1) * t);
    const gp_Pnt2d a = centre.Translated(-n1), b = centre.Translated(-n2);
    xc = centre.X(), yc = centre.Y(), x1 = a.X(), y1 = a.Y(), x2 = b.X(), y2 = b.Y();
    return true;
}

}  // namespace hostsim
