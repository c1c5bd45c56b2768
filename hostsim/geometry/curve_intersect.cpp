// Crossings of two curves, in the order met walking along the receiver; a point met by two
// pieces (a joint) or found twice (an end lying on the other curve) counts once. Only the spans
// whose boxes come near each other (or near the line) are handed to the solver.
#include <algorithm>
#include <bit>
#include <cstdint>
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

// A stretch a crossing is sought on: one span of a bounded curve, or an unbounded line cut down
// to where it can meet the span it is tried against (its cut ends are no ends of the line).
struct Stretch {
    Handle(Geom2d_Curve) curve;
    double first = 0, last = 0;
    size_t piece = 0;
    Handle(Geom2d_Line) line;  // set for an unbounded line
};

Stretch spanStretch(const SimCurve& curve, size_t span) {
    const CurveSpan& s = curve.spans().spans()[span];
    return {curve.pieces()[s.piece], s.first, s.last, s.piece, {}};
}

Stretch lineAgainst(const Handle(Geom2d_Line)& line, const SpanBox& box) {
    const gp_Lin2d lin = line->Lin2d();
    double lo = INFINITY, hi = -INFINITY;
    for (double x : {box.x0, box.x1})
        for (double y : {box.y0, box.y1}) {
            const double u = ElCLib::Parameter(lin, gp_Pnt2d(x, y));
            lo = std::min(lo, u);
            hi = std::max(hi, u);
        }
    const double margin = 1.0 + (hi - lo);
    return {Handle(Geom2d_Curve)(line), lo - margin, hi + margin, 0, line};
}

double distanceTo(const Stretch& s, const gp_Pnt2d& p) {
    if (!s.line.IsNull()) return s.line->Lin2d().Distance(p);
    double u = 0;
    return distanceOnPiece(s.curve, s.first, s.last, p, u);
}

double parameterOn(const Stretch& s, const gp_Pnt2d& p) {
    if (!s.line.IsNull()) return ElCLib::Parameter(s.line->Lin2d(), p);
    double u = 0;
    distanceOnPiece(s.curve, s.first, s.last, p, u);
    return u;
}

void addEnds(const Stretch& from, const Stretch& onto, double tol, std::vector<gp_Pnt2d>& found) {
    if (!from.line.IsNull()) return;
    for (double u : {from.first, from.last}) {
        const gp_Pnt2d p = pointOn(from.curve, u);
        if (distanceTo(onto, p) <= tol) found.push_back(p);
    }
}

// Points where two stretches meet, unordered.
std::vector<gp_Pnt2d> meet(const Stretch& mine, const Stretch& theirs, double tol) {
    std::vector<gp_Pnt2d> found;
    const Geom2dAdaptor_Curve c1(mine.curve, mine.first, mine.last);
    const Geom2dAdaptor_Curve c2(theirs.curve, theirs.first, theirs.last);
    const Geom2dInt_GInter inter(c1, c2, tol, tol);
    for (int k = 1; k <= inter.NbPoints(); ++k) found.push_back(inter.Point(k).Value());
    for (int k = 1; k <= inter.NbSegments(); ++k) {
        const IntRes2d_IntersectionSegment& overlap = inter.Segment(k);
        if (overlap.HasFirstPoint()) found.push_back(overlap.FirstPoint().Value());
        if (overlap.HasLastPoint()) found.push_back(overlap.LastPoint().Value());
    }
    addEnds(mine, theirs, tol, found);
    addEnds(theirs, mine, tol, found);
    return found;
}

// The one crossing of two unbounded lines; none when parallel or the same line.
std::vector<gp_Pnt2d> crossingOfLines(const Handle(Geom2d_Line)& l1, const Handle(Geom2d_Line)& l2) {
    const gp_Dir2d d1 = l1->Direction(), d2 = l2->Direction();
    const double cross = d1.Crossed(d2);
    if (std::abs(cross) < 1e-12) return {};
    const gp_Vec2d w(l1->Location(), l2->Location());
    const double t = w.Crossed(gp_Vec2d(d2)) / cross;
    return {l1->Location().Translated(t * gp_Vec2d(d1))};
}

// Where a line crosses or touches a cubic span, as parameters on the span's piece: its turning
// points split the span where the line can cross at most once, and each crossing is closed in on
// the spline's own points.
CubicArc::Hits lineOnArc(const gp_Lin2d& lin, const CurveSpan& span, const Handle(Geom2d_Curve)& piece,
                         double tol) {
    const gp_Pnt2d o = lin.Location();
    const gp_Dir2d d = lin.Direction();
    auto across = [&](double t) {
        const gp_Pnt2d q = pointOn(piece, span.parameterOf(t));
        return d.X() * (q.Y() - o.Y()) - d.Y() * (q.X() - o.X());
    };
    CubicArc::Hits found = span.arc->lineHits(lin, tol, across);
    for (double& t : found) t = span.parameterOf(t);
    return found;
}

// How far a point is from a segment, worked directly on its line; to the rounding of the
// coordinates what a projection onto the segment finds.
double offSegment(const CurveSpan& segment, const gp_Pnt2d& p) {
    const gp_Pnt2d o = segment.line.Location();
    const gp_Dir2d d = segment.line.Direction();
    const double along =
        std::clamp((p.X() - o.X()) * d.X() + (p.Y() - o.Y()) * d.Y(), segment.first, segment.last);
    return p.Distance(gp_Pnt2d(o.X() + along * d.X(), o.Y() + along * d.Y()));
}

// Where a segment meets a cubic span: its line's crossings that lie on it, and the ends of either
// lying on the other within the tolerance. An end is measured exactly only where it may be off by
// about the tolerance: one farther than twice the tolerance from the other's box or segment is off
// it, an arc's end within half the tolerance of the segment is on it (the rounding of either is a
// thousand times smaller). A ray from a cone's apex through its edge has one end far off every span,
// and passes through the stations the edge's spans meet at.
std::vector<gp_Pnt2d> segmentOnArc(const CurveSpan& segment, const Handle(Geom2d_Curve)& segmentPiece,
                                   const CurveSpans& spans, size_t k, const Handle(Geom2d_Curve)& piece, double tol) {
    const CurveSpan& span = spans.spans()[k];
    const double near = 2.0 * tol;
    std::vector<gp_Pnt2d> found;
    for (const double u : lineOnArc(segment.line, span, piece, tol)) {
        const gp_Pnt2d p = pointOn(piece, u);
        const double along = ElCLib::Parameter(segment.line, p);
        if (along >= segment.first - tol && along <= segment.last + tol) found.push_back(p);
    }
    for (const double w : {segment.first, segment.last}) {
        const gp_Pnt2d end = pointOn(segmentPiece, w);
        if (span.box.distanceTo(end) <= near && spans.distanceTo(k, end) <= tol) found.push_back(end);
    }
    // The arc's end poles are its ends to the last bits.
    for (size_t i = 0; i < 2; ++i) {
        if (offSegment(segment, span.arc->poles()[i == 0 ? 0 : 3]) > near) continue;
        const gp_Pnt2d end = pointOn(piece, i == 0 ? span.first : span.last);
        double w = 0;
        if (offSegment(segment, end) <= tol / 2.0 ||
            distanceOnPiece(segmentPiece, segment.first, segment.last, end, w) <= tol)
            found.push_back(end);
    }
    return found;
}

// A line's key among the lines kept on a curve: its location and direction to the last bit.
KeptLineCrossings::Key lineKey(const gp_Lin2d& line) {
    return {std::bit_cast<uint64_t>(line.Location().X()), std::bit_cast<uint64_t>(line.Location().Y()),
            std::bit_cast<uint64_t>(line.Direction().X()), std::bit_cast<uint64_t>(line.Direction().Y())};
}

// A station line meets an edge once or twice (at a station, once from either span).
using Hits = SmallList<Hit, 8>;

void keepHits(Hits& hits, const Stretch& mine, const std::vector<gp_Pnt2d>& found) {
    for (const gp_Pnt2d& p : found) {
        if (!std::isfinite(p.X()) || !std::isfinite(p.Y())) continue;
        hits.push_back({mine.piece, parameterOn(mine, p), p});
    }
}

// The hits in order along the receiver, hits in the same place in the order found, each place once.
void inOrderOnce(Hits& hits, double tol, std::vector<vtapi::Point2D>& points) {
    // A handful of hits is put in order in place, without the buffer a stable sort takes: the
    // same order.
    auto before = [](const Hit& a, const Hit& b) {
        return a.piece != b.piece ? a.piece < b.piece : a.parameter < b.parameter;
    };
    if (hits.size() > 16) {
        std::stable_sort(hits.begin(), hits.end(), before);
    } else {
        for (Hit* h = hits.begin() + 1; h < hits.end(); ++h)
            for (Hit* g = h; g > hits.begin() && before(*g, *(g - 1)); --g) std::swap(*g, *(g - 1));
    }
    // Solver noise on a crossing is far above the 1e-9 mm hit tolerance yet far below any
    // feature of a fitting: points this close are one crossing.
    const double same = tol * 1e3;
    for (const Hit& hit : hits) {
        const bool seen = std::any_of(points.begin(), points.end(), [&](const vtapi::Point2D& q) {
            return hit.point.Distance(gp_Pnt2d(q.x, q.y)) <= same;
        });
        if (!seen) points.push_back({hit.point.X(), hit.point.Y()});
    }
}

}  // namespace

size_t KeptLineCrossings::slotOf(const Key& key) const {
    // The four words mixed to the last bit (splitmix64's finaliser after each), so that station
    // lines a step apart spread over the table.
    uint64_t h = 0;
    for (uint64_t v : key) {
        h = (h ^ v) + 0x9e3779b97f4a7c15u;
        h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9u;
        h = (h ^ (h >> 27)) * 0x94d049bb133111ebu;
        h ^= h >> 31;
    }
    const size_t mask = slots_.size() - 1;
    size_t slot = static_cast<size_t>(h) & mask;
    while (slots_[slot] >= 0 && lines_[static_cast<size_t>(slots_[slot])].key != key) slot = (slot + 1) & mask;
    return slot;
}

bool KeptLineCrossings::find(const Key& key, std::vector<vtapi::Point2D>& points) const {
    if (slots_.empty()) return false;
    const int32_t at = slots_[slotOf(key)];
    if (at < 0) return false;
    const Line& line = lines_[static_cast<size_t>(at)];
    points.assign(points_.begin() + line.first, points_.begin() + line.first + line.count);
    return true;
}

void KeptLineCrossings::keep(const Key& key, const std::vector<vtapi::Point2D>& points) {
    if (lines_.size() >= kMaxLines) return;
    if (2 * (lines_.size() + 1) > slots_.size()) {
        // Twice as many slots, the lines kept so far set in again.
        slots_.assign(std::max<size_t>(2048, 2 * slots_.size()), -1);
        for (size_t i = 0; i < lines_.size(); ++i) slots_[slotOf(lines_[i].key)] = static_cast<int32_t>(i);
    }
    slots_[slotOf(key)] = static_cast<int32_t>(lines_.size());
    lines_.push_back({key, static_cast<uint32_t>(points_.size()), static_cast<uint32_t>(points.size())});
    points_.insert(points_.end(), points.begin(), points.end());
}

void SimCurve::Intersect(std::vector<vtapi::Point2D>& points, vtapi::SmartPtr<vtapi::ICurve2D> other) {
    points.clear();
    const SimCurve* them = simCurveOf(other.get());
    if (!them || pieces().empty() || them->pieces().empty()) return;
    if (!unbounded() && them->unbounded())
        keptLineCrossings(lineOf(them->pieces().front())->Lin2d(), them->magnitude(), points);
    else
        crossingsWith(*them, points);
    if (foundPointsReversed()) std::reverse(points.begin(), points.end());
}

void SimCurve::keptLineCrossings(const gp_Lin2d& line, double lineMagnitude, std::vector<vtapi::Point2D>& points) {
    // A line across this curve: its crossings are kept on the curve, for the next drawing that
    // dimensions the same edge along the same lines.
    const KeptLineCrossings::Key key = lineKey(line);
    if (!shape_->lineCrossings.find(key, points)) {
        crossingsWithLine(line, lineMagnitude, points);
        shape_->lineCrossings.keep(key, points);
    }
}

void SimCurve::crossingsWithLine(const gp_Lin2d& lin, double lineMagnitude, std::vector<vtapi::Point2D>& points) const {
    points.clear();
    try {
        const double tol = toleranceFor(std::max(magnitude(), lineMagnitude));
        Hits hits;
        CurveSpans::Met met;
        spans().meeting(lin, tol, met);
        Handle(Geom2d_Line) line;  // made only for a span no cubic (a segment or a conic)
        for (const size_t k : met) {
            const CurveSpan& at = spans().spans()[k];
            if (at.arc) {
                const Handle(Geom2d_Curve)& piece = pieces()[at.piece];
                for (const double u : lineOnArc(lin, at, piece, tol)) hits.push_back({at.piece, u, pointOn(piece, u)});
                continue;
            }
            if (line.IsNull()) line = new Geom2d_Line(lin);
            const Stretch span = spanStretch(*this, k);
            keepHits(hits, span, meet(span, lineAgainst(line, at.box), tol));
        }
        inOrderOnce(hits, tol, points);
    } catch (const Standard_Failure&) {
        points.clear();
    }
}

void SimCurve::crossingsWith(const SimCurve& other, std::vector<vtapi::Point2D>& points) const {
    const SimCurve* them = &other;
    try {
        const double tol = toleranceFor(std::max(magnitude(), them->magnitude()));
        Hits hits;
        auto keep = [&hits](const Stretch& mine, const std::vector<gp_Pnt2d>& found) { keepHits(hits, mine, found); };
        if (unbounded() && them->unbounded()) {
            const auto mine = Handle(Geom2d_Line)::DownCast(pieces().front());
            const auto theirs = Handle(Geom2d_Line)::DownCast(them->pieces().front());
            for (const gp_Pnt2d& p : crossingOfLines(mine, theirs))
                if (std::isfinite(p.X()) && std::isfinite(p.Y()))
                    hits.push_back({0, ElCLib::Parameter(mine->Lin2d(), p), p});
        } else if (them->unbounded()) {
            crossingsWithLine(lineOf(them->pieces().front())->Lin2d(), them->magnitude(), points);
            return;
        } else if (unbounded()) {
            // This line across the other curve: the other's crossings, with their places on the line.
            const Handle(Geom2d_Line) line = lineOf(pieces().front());
            const gp_Lin2d lin = line->Lin2d();
            CurveSpans::Met met;
            them->spans().meeting(lin, tol, met);
            for (const size_t k : met) {
                const CurveSpan& at = them->spans().spans()[k];
                if (at.arc) {
                    const Handle(Geom2d_Curve)& piece = them->pieces()[at.piece];
                    for (const double u : lineOnArc(lin, at, piece, tol)) {
                        const gp_Pnt2d p = pointOn(piece, u);
                        hits.push_back({0, ElCLib::Parameter(lin, p), p});
                    }
                    continue;
                }
                const Stretch cut = lineAgainst(line, at.box);
                keep(cut, meet(cut, spanStretch(*them, k), tol));
            }
        } else {
            for (const auto& [k, j] : spans().meeting(them->spans(), tol)) {
                const CurveSpan& a = spans().spans()[k];
                const CurveSpan& b = them->spans().spans()[j];
                const Handle(Geom2d_Curve)& pa = pieces()[a.piece];
                const Handle(Geom2d_Curve)& pb = them->pieces()[b.piece];
                // A segment against a cubic span (a ray from a cone's apex to its edge, a seam
                // line to a cut) is solved on the cubic; the parameter on the receiver follows.
                if (a.arc && b.straight) {
                    for (const gp_Pnt2d& p : segmentOnArc(b, pb, spans(), k, pa, tol)) {
                        double u = 0;
                        spans().distanceTo(k, p, &u);
                        hits.push_back({a.piece, u, p});
                    }
                    continue;
                }
                if (a.straight && b.arc) {
                    for (const gp_Pnt2d& p : segmentOnArc(a, pa, them->spans(), j, pb, tol))
                        hits.push_back({a.piece, ElCLib::Parameter(a.line, p), p});
                    continue;
                }
                const Stretch mine = spanStretch(*this, k);
                keep(mine, meet(mine, spanStretch(*them, j), tol));
            }
        }
        inOrderOnce(hits, tol, points);
    } catch (const Standard_Failure&) {
        points.clear();
    }
}

}  // namespace hostsim
