// Crossings of two curves, in the order met walking along the receiver; a point met by two
// pieces (a joint) or found twice (an end lying on the other curve) counts once.
#include <algorithm>
#include <cmath>

#include "occt.h"

#include "sim_curve_impl.h"

namespace hostsim {

namespace {

struct Hit {
    size_t piece = 0;  // piece of the receiver
    double parameter = 0;
    gp_Pnt2d point;
};

bool isLine(const Handle(Geom2d_Curve)& c) { return !Handle(Geom2d_Line)::DownCast(c).IsNull(); }

// An unbounded line cut down to the stretch that can meet a bounded curve of that box.
Handle(Geom2d_Curve) boundedAgainst(const Handle(Geom2d_Curve)& piece, const Bnd_Box2d& box) {
    auto line = Handle(Geom2d_Line)::DownCast(piece);
    if (line.IsNull() || box.IsVoid()) return piece;
    double x0, y0, x1, y1;
    box.Get(x0, y0, x1, y1);
    const gp_Lin2d lin = line->Lin2d();
    double lo = INFINITY, hi = -INFINITY;
    for (double x : {x0, x1})
        for (double y : {y0, y1}) {
            const double u = ElCLib::Parameter(lin, gp_Pnt2d(x, y));
            lo = std::min(lo, u);
            hi = std::max(hi, u);
        }
    const double margin = 1.0 + (hi - lo);
    return new Geom2d_TrimmedCurve(line, lo - margin, hi + margin);
}

double distanceTo(const Handle(Geom2d_Curve)& curve, const gp_Pnt2d& p) {
    if (auto line = Handle(Geom2d_Line)::DownCast(curve)) return line->Lin2d().Distance(p);
    double best = std::min(p.Distance(curve->Value(curve->FirstParameter())),
                           p.Distance(curve->Value(curve->LastParameter())));
    Geom2dAPI_ProjectPointOnCurve projection(p, curve);
    if (projection.NbPoints() > 0) best = std::min(best, projection.LowerDistance());
    return best;
}

double parameterOn(const Handle(Geom2d_Curve)& curve, const gp_Pnt2d& p) {
    if (auto line = Handle(Geom2d_Line)::DownCast(curve)) return ElCLib::Parameter(line->Lin2d(), p);
    double bestU = curve->FirstParameter();
    double best = p.Distance(curve->Value(bestU));
    if (p.Distance(curve->Value(curve->LastParameter())) < best) {
        bestU = curve->LastParameter();
        best = p.Distance(curve->Value(bestU));
    }
    Geom2dAPI_ProjectPointOnCurve projection(p, curve);
    if (projection.NbPoints() > 0 && projection.LowerDistance() < best)
        bestU = projection.LowerDistanceParameter();
    return bestU;
}

Bnd_Box2d boxOf(const std::vector<Handle(Geom2d_Curve)>& pieces) {
    Bnd_Box2d box;
    for (const auto& piece : pieces)
        if (!isLine(piece)) BndLib_Add2dCurve::Add(piece, 0.0, box);
    return box;
}

void addEnds(const Handle(Geom2d_Curve)& from, const Handle(Geom2d_Curve)& onto, double tol,
             std::vector<gp_Pnt2d>& found) {
    if (isLine(from)) return;
    for (double u : {from->FirstParameter(), from->LastParameter()}) {
        const gp_Pnt2d p = from->Value(u);
        if (distanceTo(onto, p) <= tol) found.push_back(p);
    }
}

// Points where two pieces meet, unordered.
std::vector<gp_Pnt2d> meet(const Handle(Geom2d_Curve)& mine, const Handle(Geom2d_Curve)& theirs,
                           const Bnd_Box2d& myBox, const Bnd_Box2d& theirBox, double tol) {
    std::vector<gp_Pnt2d> found;
    auto l1 = Handle(Geom2d_Line)::DownCast(mine);
    auto l2 = Handle(Geom2d_Line)::DownCast(theirs);
    if (l1 && l2) {
        const gp_Dir2d d1 = l1->Direction(), d2 = l2->Direction();
        const double cross = d1.Crossed(d2);
        if (std::abs(cross) < 1e-12) return found;  // parallel or the same line: no single crossing
        const gp_Vec2d w(l1->Location(), l2->Location());
        const double t = w.Crossed(gp_Vec2d(d2)) / cross;
        found.push_back(l1->Location().Translated(t * gp_Vec2d(d1)));
        return found;
    }
    const Handle(Geom2d_Curve) c1 = boundedAgainst(mine, theirBox);
    const Handle(Geom2d_Curve) c2 = boundedAgainst(theirs, myBox);
    Geom2dAPI_InterCurveCurve inter(c1, c2, tol);
    for (int k = 1; k <= inter.NbPoints(); ++k) found.push_back(inter.Point(k));
    const Geom2dInt_GInter& raw = inter.Intersector();
    for (int k = 1; k <= raw.NbSegments(); ++k) {
        const IntRes2d_IntersectionSegment& overlap = raw.Segment(k);
        if (overlap.HasFirstPoint()) found.push_back(overlap.FirstPoint().Value());
        if (overlap.HasLastPoint()) found.push_back(overlap.LastPoint().Value());
    }
    addEnds(c1, theirs, tol, found);
    addEnds(c2, mine, tol, found);
    return found;
}

}  // namespace

void SimCurve::Intersect(std::vector<vtapi::Point2D>& points, vtapi::SmartPtr<vtapi::ICurve2D> other) {
    points.clear();
    const SimCurve* them = simCurveOf(other.get());
    if (!them || pieces_.empty() || them->pieces().empty()) return;
    try {
        const double tol = toleranceFor(std::max(magnitudeOf(pieces_), magnitudeOf(them->pieces())));
        const Bnd_Box2d myBox = boxOf(pieces_), theirBox = boxOf(them->pieces());
        std::vector<Hit> hits;
        for (size_t i = 0; i < pieces_.size(); ++i)
            for (const auto& theirs : them->pieces())
                for (const gp_Pnt2d& p : meet(pieces_[i], theirs, myBox, theirBox, tol)) {
                    if (!std::isfinite(p.X()) || !std::isfinite(p.Y())) continue;
                    hits.push_back({i, parameterOn(pieces_[i], p), p});
                }
        std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
            return a.piece != b.piece ? a.piece < b.piece : a.parameter < b.parameter;
        });
        // Solver noise on a crossing is far above the 1e-9 mm hit tolerance yet far below any
        // feature of a fitting: points this close are one crossing.
        const double same = tol * 1e3;
        for (const Hit& hit : hits) {
            const bool seen = std::any_of(points.begin(), points.end(), [&](const vtapi::Point2D& q) {
                return hit.point.Distance(gp_Pnt2d(q.x, q.y)) <= same;
            });
            if (!seen) points.push_back({hit.point.X(), hit.point.Y()});
        }
    } catch (const Standard_Failure&) {
        points.clear();
    }
    if (foundPointsReversed()) std::reverse(points.begin(), points.end());
}

}  // namespace hostsim
