// Spans of a bounded curve, their lengths and boxes, and the searches over them (curve_spans.h).
#include "curve_spans.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <typeinfo>

#include <Geom2dConvert_BSplineCurveToBezierCurve.hxx>
#include <BSplCLib.hxx>
#include <Geom2d_BezierCurve.hxx>

namespace hostsim {

void SpanBox::add(const SpanBox& other) {
    x0 = std::min(x0, other.x0);
    y0 = std::min(y0, other.y0);
    x1 = std::max(x1, other.x1);
    y1 = std::max(y1, other.y1);
}

bool SpanBox::meets(const SpanBox& other, double tol) const {
    return x0 <= other.x1 + tol && other.x0 <= x1 + tol && y0 <= other.y1 + tol && other.y0 <= y1 + tol;
}

namespace {

// The highest degree whose Bezier arcs are cut here (a point curve's is 3).
constexpr int kMaxInsertDegree = 7;

// One span of a spline from its Bezier arc's `count` control points, which hold it; a polynomial
// cubic one keeps its arc.
void addSpan(size_t index, double first, double last, const gp_Pnt2d* poles, int count, bool polynomial,
             std::vector<CurveSpan>& spans) {
    // Made in place: a span with its arc is some forty words, each moved again by a copy.
    CurveSpan& span = spans.emplace_back();
    span.piece = index;
    span.first = first;
    span.last = last;
    for (int k = 0; k < count; ++k) span.box.add(poles[k].X(), poles[k].Y());
    if (polynomial && count == 4) span.arc.emplace(std::array<gp_Pnt2d, 4>{poles[0], poles[1], poles[2], poles[3]});
}

// A spline piece's spans and boxes, from its Bezier arcs.
void splineSpans(size_t index, const Handle(Geom2d_BSplineCurve)& spline, std::vector<CurveSpan>& spans) {
    if (const std::vector<gp_Pnt2d> poles = clampedBezierPoles(spline); !poles.empty()) {
        const int degree = spline->Degree();
        const TColStd_Array1OfReal& knots = spline->Knots();
        spans.reserve(spans.size() + static_cast<size_t>(knots.Length() - 1));
        for (int a = 0; a + 1 < knots.Length(); ++a)
            addSpan(index, knots(knots.Lower() + a), knots(knots.Lower() + a + 1), &poles[static_cast<size_t>(degree * a)],
                    degree + 1, true, spans);
        return;
    }
    Geom2dConvert_BSplineCurveToBezierCurve arcs(spline);
    const int n = arcs.NbArcs();
    TColStd_Array1OfReal knots(1, n + 1);
    arcs.Knots(knots);
    for (int a = 1; a <= n; ++a) {
        const Handle(Geom2d_BezierCurve) arc = arcs.Arc(a);
        addSpan(index, knots(a), knots(a + 1), &arc->Poles().First(), arc->NbPoles(), !arc->IsRational(), spans);
    }
}

// The Bezier poles of the latest long splines cut, by the spline's degree, knots, multiplicities
// and poles to the last bit: an outline's area and the walk along an edge joined of the same
// curves cut the same splines (a transition's round end: a thousand-point spline each, the cut a
// tenth of the walk). Equal splines give equal poles, so a spline found here is not cut again.
class RecentBezierPoles {
public:
    static constexpr int kLeastKnots = 64;  // a shorter spline is cut at once

    const std::vector<gp_Pnt2d>* find(const Geom2d_BSplineCurve& spline) const {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if (it->same(spline)) return &it->poles;
        return nullptr;
    }
    void keep(const Geom2d_BSplineCurve& spline, const std::vector<gp_Pnt2d>& poles) {
        if (entries_.size() >= kEntries) entries_.erase(entries_.begin());
        Entry e;
        e.degree = spline.Degree();
        const TColStd_Array1OfReal& knots = spline.Knots();
        const TColStd_Array1OfInteger& mults = spline.Multiplicities();
        const TColgp_Array1OfPnt2d& given = spline.Poles();
        e.knots.assign(&knots.First(), &knots.First() + knots.Length());
        e.mults.assign(&mults.First(), &mults.First() + mults.Length());
        e.given.assign(&given.First(), &given.First() + given.Length());
        e.poles = poles;
        entries_.push_back(std::move(e));
    }

private:
    static constexpr size_t kEntries = 8;
    struct Entry {
        int degree = 0;
        std::vector<double> knots;
        std::vector<int> mults;
        std::vector<gp_Pnt2d> given, poles;
        // The same bits: the arrays are compared as the memory they are.
        bool same(const Geom2d_BSplineCurve& spline) const {
            const TColStd_Array1OfReal& k = spline.Knots();
            const TColStd_Array1OfInteger& m = spline.Multiplicities();
            const TColgp_Array1OfPnt2d& p = spline.Poles();
            return spline.Degree() == degree && static_cast<size_t>(k.Length()) == knots.size() &&
                   static_cast<size_t>(p.Length()) == given.size() &&
                   std::memcmp(&k.First(), knots.data(), knots.size() * sizeof(double)) == 0 &&
                   std::memcmp(&m.First(), mults.data(), mults.size() * sizeof(int)) == 0 &&
                   std::memcmp(&p.First(), given.data(), given.size() * sizeof(gp_Pnt2d)) == 0;
        }
    };
    std::vector<Entry> entries_;  // the latest last
};

RecentBezierPoles& recentBezierPoles() {
    static RecentBezierPoles recent;
    return recent;
}

std::vector<gp_Pnt2d> cutBezierPoles(const Handle(Geom2d_BSplineCurve)& spline);

}  // namespace

std::vector<gp_Pnt2d> clampedBezierPoles(const Handle(Geom2d_BSplineCurve)& spline) {
    if (spline.IsNull() || spline->NbKnots() < RecentBezierPoles::kLeastKnots) return cutBezierPoles(spline);
    if (const std::vector<gp_Pnt2d>* poles = recentBezierPoles().find(*spline)) return *poles;
    std::vector<gp_Pnt2d> poles = cutBezierPoles(spline);
    if (!poles.empty()) recentBezierPoles().keep(*spline, poles);
    return poles;
}

namespace {

// The poles of a clamped polynomial spline's Bezier arcs, its inner knots raised to the degree
// (checked by cutBezierPoles). With Degree 0 the spline's own degree.
template <int Degree = 0>
std::vector<gp_Pnt2d> raisedKnotPoles(const Geom2d_BSplineCurve& spline) {
    // Every inner knot raised to the degree, knot after knot from the first, one insertion at a
    // time (Boehm's): the new poles mix two neighbours as de Boor's scheme does, in the order and
    // form Open CASCADE's knot insertion works them, which gives its control points to the last
    // bit at a fraction of its cost. The poles and knots are read in as the insertion reaches
    // them, so each insertion shifts only the few behind it.
    const TColStd_Array1OfReal& knots = spline.Knots();
    const TColStd_Array1OfReal& flat = spline.KnotSequence();
    const TColgp_Array1OfPnt2d& given = spline.Poles();
    const TColStd_Array1OfInteger& mults = spline.Multiplicities();
    const int degree = Degree > 0 ? Degree : spline.Degree();
    const int n = spline.NbKnots();
    const size_t d = static_cast<size_t>(degree);
    std::vector<gp_Pnt2d> poles;
    poles.reserve(d * static_cast<size_t>(n - 1) + 1);
    std::vector<double> t;
    t.reserve(static_cast<size_t>(flat.Length()) + d * static_cast<size_t>(n));
    int nextKnot = flat.Lower(), nextPole = given.Lower();
    std::array<gp_Pnt2d, kMaxInsertDegree> mixed;
    for (int j = knots.Lower() + 1; j < knots.Upper(); ++j) {
        const double u = knots(j);
        for (int times = mults(j); times < degree; ++times) {
            while (nextKnot <= flat.Upper() && flat(nextKnot) <= u) t.push_back(flat(nextKnot++));
            size_t k = t.size() - 1;  // the last knot at or below u
            while (t[k] > u) --k;
            while (t.size() <= k + d) t.push_back(flat(nextKnot++));
            while (poles.size() <= k) poles.push_back(given(nextPole++));
#pragma GCC unroll 7
            for (size_t i = k + 1 - d; i <= k; ++i) {
                const double X = (t[i + d] - u) / (t[i + d] - t[i]);
                const double Y = 1 - X;
                double x = poles[i - 1].X(), y = poles[i - 1].Y();
                x *= X;
                x += Y * poles[i].X();
                y *= X;
                y += Y * poles[i].Y();
                mixed[i - (k + 1 - d)] = gp_Pnt2d(x, y);
            }
            std::copy(mixed.begin(), mixed.begin() + static_cast<std::ptrdiff_t>(d - 1),
                      poles.begin() + static_cast<std::ptrdiff_t>(k + 1 - d));
            poles.insert(poles.begin() + static_cast<std::ptrdiff_t>(k), mixed[d - 1]);
            t.insert(t.begin() + static_cast<std::ptrdiff_t>(k + 1), u);
        }
    }
    while (nextPole <= given.Upper()) poles.push_back(given(nextPole++));
    return poles;
}

std::vector<gp_Pnt2d> cutBezierPoles(const Handle(Geom2d_BSplineCurve)& spline) {
    const int degree = spline->Degree();
    const int n = spline->NbKnots();
    if (spline->IsPeriodic() || spline->IsRational() || n < 2 || degree > kMaxInsertDegree) return {};
    const TColStd_Array1OfInteger& mults = spline->Multiplicities();
    if (mults(mults.Lower()) != degree + 1 || mults(mults.Upper()) != degree + 1) return {};
    for (int i = mults.Lower() + 1; i < mults.Upper(); ++i)
        if (mults(i) < 1 || mults(i) > degree) return {};
    // A point curve's cubic with the insertion's loops laid out (the degree known when compiled).
    if (degree == 3) return raisedKnotPoles<3>(*spline);
    return raisedKnotPoles<>(*spline);
}

}  // namespace

// Degrees the spline's own point is worked here for (a point curve's is 3).
constexpr int kMaxOwnDegree = 7;

namespace {

// De Boor's scheme on a span's degree + 1 poles (from `poles`), its knots from `knots` (flat(i -
// degree + 1) on): the triangle Open CASCADE's evaluation works, in its order, which gives its
// point to the last bit (and costs a third of the call, which copies and checks far more). With
// Degree 0 the degree is the one given when called.
template <int Degree = 0>
gp_Pnt2d deBoor(const double* knots, const gp_Pnt2d* poles, double u, int degree = Degree) {
    if constexpr (Degree > 0) degree = Degree;
    // Room for the degree's poles; for a degree given when called, the highest's, cleared.
    std::array<double, 2 * ((Degree > 0 ? Degree : kMaxOwnDegree) + 1)> P;
    if constexpr (Degree == 0) P.fill(0.0);
#pragma GCC unroll 8
    for (int j = 0; j <= degree; ++j) {
        P[static_cast<size_t>(2 * j)] = poles[j].X();
        P[static_cast<size_t>(2 * j + 1)] = poles[j].Y();
    }
#pragma GCC unroll 8
    for (int level = 0; level < degree; ++level) {
#pragma GCC unroll 8
        for (int j = 0; j < degree - level; ++j) {
            const double right = knots[degree + j], left = knots[level + j];
            const double X = (right - u) / (right - left);
            const double Y = 1 - X;
            double* q = &P[static_cast<size_t>(2 * j)];
            q[0] *= X;
            q[0] += Y * q[2];
            q[1] *= X;
            q[1] += Y * q[3];
        }
    }
    return gp_Pnt2d(P[0], P[1]);
}

}  // namespace

gp_Pnt2d pointOn(const SplineRead& spline, double u) {
    // The span [flat(i), flat(i + 1)] holding u (the last knot at or below it, kept to the
    // spline's first and last span), and de Boor's scheme on its degree + 1 poles.
    const double* begin = spline.flat;
    const double* end = begin + spline.flatLength;
    const double* above = std::lower_bound(begin, end, u);
    while (above != end && *above == u) ++above;
    const int degree = spline.degree;
    const int i = std::clamp(static_cast<int>(above - begin), degree + 1, spline.flatLength - degree - 1);
    const double* knots = begin + (i - degree);  // flat(i - degree + 1), 1-based
    const gp_Pnt2d* poles = spline.poles + (i - degree - 1);
    // A point curve's cubic with its loops laid out (the degree known when compiled); the same
    // products and sums in the same order as any other degree's.
    if (degree == 3) return deBoor<3>(knots, poles, u);
    return deBoor<>(knots, poles, u, degree);
}

SplineRead splineRead(const Handle(Geom2d_Curve)& piece) {
    // The exact type is asked, not a cast: the cast costs a tenth of the whole point, and anything
    // else evaluates itself.
    if (piece.IsNull() || typeid(*piece) != typeid(Geom2d_BSplineCurve)) return {};
    const auto* spline = static_cast<const Geom2d_BSplineCurve*>(piece.get());
    if (spline->IsPeriodic() || spline->IsRational() || spline->Degree() > kMaxOwnDegree) return {};
    const TColStd_Array1OfReal& flat = spline->KnotSequence();
    return {&flat(flat.Lower()), flat.Length(), &spline->Poles()(spline->Poles().Lower()), spline->Degree()};
}

gp_Pnt2d pointOn(const Handle(Geom2d_Curve)& piece, double u) {
    // The exact type is asked, not a cast: the cast costs a tenth of the whole point here, and
    // anything else evaluates itself.
    if (typeid(*piece) != typeid(Geom2d_BSplineCurve)) return piece->Value(u);
    const auto* spline = static_cast<const Geom2d_BSplineCurve*>(piece.get());
    if (spline->IsPeriodic()) return piece->Value(u);
    // The knots written out once each time they repeat: the span is found among them directly.
    // Open CASCADE takes the span a parameter lies in however near a knot it is (one below a knot
    // by the last bit is read on the span before it): so does the search here, and the cuts and
    // walks that land a hair off a station are read the same way.
    const TColStd_Array1OfReal& flat = spline->KnotSequence();
    const int degree = spline->Degree();
    if (spline->IsRational() || degree > kMaxOwnDegree) {
        // Worked by Open CASCADE's own scheme on the written-out knots, whose way of finding the
        // span a hair off a knot is not the spline's: there the spline evaluates itself.
        const double* begin = &flat(flat.Lower());
        const double* end = begin + flat.Length();
        const double* next = std::lower_bound(begin, end, u);
        const double hair = 1e-12 * (std::abs(u) + (*(end - 1) - *begin));
        const bool onKnot = next != end && *next == u;
        if (!onKnot && ((next != end && *next - u <= hair) || (next != begin && u - *(next - 1) <= hair)))
            return piece->Value(u);
        gp_Pnt2d p;
        BSplCLib::D0(u, 0, degree, false, spline->Poles(), spline->Weights(), flat, nullptr, p);
        return p;
    }
    return pointOn(SplineRead{&flat(flat.Lower()), flat.Length(), &spline->Poles()(spline->Poles().Lower()), degree}, u);
}

bool segmentEnds(const Handle(Geom2d_Curve)& piece, gp_Pnt2d& first, gp_Pnt2d& last) {
    if (piece.IsNull() || typeid(*piece) != typeid(Geom2d_TrimmedCurve)) return false;
    const auto* segment = static_cast<const Geom2d_TrimmedCurve*>(piece.get());
    if (typeid(*segment->BasisCurve()) != typeid(Geom2d_Line)) return false;
    first = segment->Value(segment->FirstParameter());
    last = segment->Value(segment->LastParameter());
    return true;
}

double distanceOnPiece(const Handle(Geom2d_Curve)& piece, double first, double last, const gp_Pnt2d& p,
                       double& parameter) {
    parameter = first;
    double best = p.Distance(pointOn(piece, first));
    if (const double d = p.Distance(pointOn(piece, last)); d < best) {
        best = d;
        parameter = last;
    }
    Geom2dAPI_ProjectPointOnCurve projection(p, piece, first, last);
    if (projection.NbPoints() > 0 && projection.LowerDistance() < best) {
        best = projection.LowerDistance();
        parameter = projection.LowerDistanceParameter();
    }
    return best;
}

CurveSpans::CurveSpans(const std::vector<Handle(Geom2d_Curve)>& pieces) : pieces_(pieces) {
    reads_.reserve(pieces_.size());
    for (const Handle(Geom2d_Curve)& piece : pieces_) reads_.push_back(splineRead(piece));
    double magnitude = 0;
    for (size_t i = 0; i < pieces_.size(); ++i) {
        const Handle(Geom2d_Curve)& piece = pieces_[i];
        if (!Handle(Geom2d_Line)::DownCast(piece).IsNull()) continue;  // unbounded: nothing to measure
        if (auto spline = Handle(Geom2d_BSplineCurve)::DownCast(piece)) {
            splineSpans(i, spline, spans_);
            continue;
        }
        CurveSpan span;
        span.piece = i;
        span.first = piece->FirstParameter();
        span.last = piece->LastParameter();
        if (auto trimmed = Handle(Geom2d_TrimmedCurve)::DownCast(piece))
            if (auto basis = Handle(Geom2d_Line)::DownCast(trimmed->BasisCurve())) {
                span.straight = true;
                span.line = basis->Lin2d();
            }
        if (gp_Pnt2d a, b; segmentEnds(piece, a, b)) {
            span.box.add(a.X(), a.Y());
            span.box.add(b.X(), b.Y());
        } else {
            Bnd_Box2d box;
            BndLib_Add2dCurve::Add(piece, 0.0, box);
            if (!box.IsVoid()) {
                double x0, y0, x1, y1;
                box.Get(x0, y0, x1, y1);
                span.box.add(x0, y0);
                span.box.add(x1, y1);
            }
        }
        spans_.push_back(span);
    }
    // Each span integrated on its own to the full precision: a sum of short integrals is at least
    // as exact as one long one over the same stretch. A conic's or a segment's now (Open CASCADE's
    // integration may fail, and the curve is then not measured at all); the cubic arcs' when a
    // length is first asked for: a curve only cut across never needs them.
    for (CurveSpan& span : spans_) {
        if (!span.arc) {
            const Geom2dAdaptor_Curve c = adaptor(static_cast<size_t>(&span - spans_.data()));
            span.length = GCPnts_AbscissaPoint::Length(c, span.first, span.last, kLengthPrecision);
        }
        magnitude = std::max({magnitude, std::abs(span.box.x0), std::abs(span.box.y0), std::abs(span.box.x1),
                              std::abs(span.box.y1)});
    }
    // Boxes and projections differ in their last bits: a span is passed over only when clearly
    // farther than the best point found.
    slack_ = 1e-12 * std::max(1.0, magnitude);
    if (!spans_.empty()) {
        nodes_.reserve(2 * spans_.size() - 1);  // a tree halving down to single spans has this many
        build(0, spans_.size());
    }
}

void CurveSpans::measureLengths() const {
    if (measured_) return;
    double before = 0;
    for (CurveSpan& span : spans_) {
        if (span.arc) span.length = span.arc->length(0, 1);
        span.before = before;
        before += span.length;
    }
    measured_ = true;
}

double CurveSpans::length() const {
    if (spans_.empty()) return 0.0;
    measureLengths();
    return spans_.back().before + spans_.back().length;
}

int CurveSpans::build(size_t lo, size_t hi) {
    const int index = static_cast<int>(nodes_.size());
    nodes_.push_back({});
    nodes_[index].lo = lo;
    nodes_[index].hi = hi;
    if (hi - lo == 1) {
        nodes_[index].box = spans_[lo].box;
        return index;
    }
    const size_t mid = lo + (hi - lo) / 2;
    const int left = build(lo, mid);
    const int right = build(mid, hi);
    nodes_[index].left = left;
    nodes_[index].right = right;
    nodes_[index].box = nodes_[left].box;
    nodes_[index].box.add(nodes_[right].box);
    return index;
}

Geom2dAdaptor_Curve CurveSpans::adaptor(size_t span) const {
    const CurveSpan& s = spans_[span];
    return Geom2dAdaptor_Curve(pieces_[s.piece], s.first, s.last);
}

double CurveSpans::distanceTo(size_t span, const gp_Pnt2d& p, double* parameter) const {
    const CurveSpan& s = spans_[span];
    double u = s.first;
    double d = INFINITY;
    if (s.arc) {
        // The stationary points of the cubic, measured on the spline itself; the first end, then
        // the last, then the points inside, the first strictly nearer winning. An end is the arc's
        // end pole to the last bits: one clearly farther than a point inside cannot win, and is
        // not read off the spline.
        const std::array<double, 2> toPole{p.Distance(s.arc->poles()[0]), p.Distance(s.arc->poles()[3])};
        // A point that is the span's end to the last bit (a cut through a station, found at the
        // joint of two spans) is at distance 0 there, which nothing inside beats and which the
        // search below gives that end (the first end before the last): it is not searched.
        for (size_t i = 0; i < 2; ++i) {
            if (toPole[i] > slack_) continue;
            const double end = s.parameterOf(i == 0 ? 0.0 : 1.0);
            const gp_Pnt2d q = pointAt(s.piece, end);
            if (q.X() == p.X() && q.Y() == p.Y()) {
                if (parameter) *parameter = end;
                return 0.0;
            }
        }
        double inside = INFINITY, insideAt = s.first;
        for (const double t : s.arc->stationaryInside(p)) {
            const double candidate = s.parameterOf(t);
            if (const double distance = p.Distance(pointAt(s.piece, candidate)); distance < inside) {
                inside = distance;
                insideAt = candidate;
            }
        }
        for (size_t i = 0; i < 2; ++i) {
            if (toPole[i] > std::min(inside, d) + slack_) continue;
            const double candidate = s.parameterOf(i == 0 ? 0.0 : 1.0);
            if (const double distance = p.Distance(pointAt(s.piece, candidate)); distance < d) {
                d = distance;
                u = candidate;
            }
        }
        if (inside < d) {
            d = inside;
            u = insideAt;
        }
    } else {
        d = distanceOnPiece(pieces_[s.piece], s.first, s.last, p, u);
    }
    if (parameter) *parameter = u;
    return d;
}

SpanStation CurveSpans::nearest(const gp_Pnt2d& p) const {
    SpanStation best;
    if (nodes_.empty()) return best;
    // Down the tree without recursion, the nearer box of two first and the whole of its run before
    // the other's. A run is passed over only when its box is clearly farther than the best point
    // found by the time it is reached, so which spans are looked at, and in what order, never
    // changes the answer. The tree halves its runs: each level leaves at most one box waiting.
    struct Waiting {
        int node;
        double boxDistance;
    };
    std::array<Waiting, 130> stack;
    size_t top = 0;
    stack[top++] = {0, nodes_[0].box.distanceTo(p)};
    while (top > 0) {
        const Waiting w = stack[--top];
        if (w.boxDistance > best.distance + slack_) continue;
        const Node& node = nodes_[static_cast<size_t>(w.node)];
        if (node.left < 0) {
            double u = 0;
            const double d = distanceTo(node.lo, p, &u);
            if (d < best.distance || (d == best.distance && node.lo < best.span)) best = {node.lo, u, d};
            continue;
        }
        const double left = nodes_[static_cast<size_t>(node.left)].box.distanceTo(p);
        const double right = nodes_[static_cast<size_t>(node.right)].box.distanceTo(p);
        if (right < left) {
            stack[top++] = {node.left, left};
            stack[top++] = {node.right, right};
        } else {
            stack[top++] = {node.right, right};
            stack[top++] = {node.left, left};
        }
    }
    return best;
}

double CurveSpans::lengthTo(const SpanStation& at) const {
    if (spans_.empty()) return 0.0;
    measureLengths();
    const CurveSpan& s = spans_[at.span];
    if (at.parameter <= s.first) return s.before;
    if (at.parameter >= s.last) return s.before + s.length;
    if (s.arc) return s.before + s.arc->length(0, s.tOf(at.parameter));
    return s.before + GCPnts_AbscissaPoint::Length(adaptor(at.span), s.first, at.parameter, kLengthPrecision);
}

SpanStation CurveSpans::at(double length) const {
    if (spans_.empty()) return {};
    measureLengths();
    const auto found = std::partition_point(spans_.begin(), spans_.end(),
                                            [length](const CurveSpan& s) { return s.before + s.length < length; });
    const size_t k = found == spans_.end() ? spans_.size() - 1 : static_cast<size_t>(found - spans_.begin());
    const CurveSpan& s = spans_[k];
    const double local = length - s.before;
    if (local >= s.length) return {k, s.last, 0.0};
    if (local <= 0 || s.length <= 0) return {k, s.first, 0.0};
    if (s.arc) return {k, s.parameterOf(s.arc->parameterAt(local, s.length)), 0.0};
    const double guess = s.first + (s.last - s.first) * local / s.length;
    return {k, GCPnts_AbscissaPoint(adaptor(k), local, s.first, guess, kLengthPrecision).Parameter(), 0.0};
}

void CurveSpans::meeting(const gp_Lin2d& line, double tol, Met& found) const {
    found.clear();
    if (nodes_.empty()) return;
    // Down the tree without recursion, the left before the right, so that the spans come in order.
    // The tree halves its runs, so its depth stays far below the stack's room (2^64 spans).
    // The line read once, not through the list the spans are written to.
    const double ox = line.Location().X(), oy = line.Location().Y();
    const double dx = line.Direction().X(), dy = line.Direction().Y();
    std::array<int, 64> stack;
    size_t top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = nodes_[static_cast<size_t>(stack[--top])];
        if (!node.box.meets(ox, oy, dx, dy, tol)) continue;
        if (node.left < 0) {
            found.push_back(node.lo);
            continue;
        }
        stack[top++] = node.right;
        stack[top++] = node.left;
    }
}

std::vector<std::pair<size_t, size_t>> CurveSpans::meeting(const CurveSpans& other, double tol) const {
    std::vector<std::pair<size_t, size_t>> found;
    if (!nodes_.empty() && !other.nodes_.empty()) pairsIn(0, other, 0, tol, found);
    return found;
}

void CurveSpans::pairsIn(int mine, const CurveSpans& other, int theirs, double tol,
                         std::vector<std::pair<size_t, size_t>>& found) const {
    const Node& a = nodes_[static_cast<size_t>(mine)];
    const Node& b = other.nodes_[static_cast<size_t>(theirs)];
    if (!a.box.meets(b.box, tol)) return;
    // A long slanting segment's box covers much of a curve it crosses once: test its line instead.
    if (a.left < 0 && spans_[a.lo].straight && !b.box.meets(spans_[a.lo].line, tol)) return;
    if (b.left < 0 && other.spans_[b.lo].straight && !a.box.meets(other.spans_[b.lo].line, tol)) return;
    if (a.left < 0 && b.left < 0) {
        found.emplace_back(a.lo, b.lo);
        return;
    }
    if (b.left < 0 || (a.left >= 0 && a.hi - a.lo >= b.hi - b.lo)) {
        pairsIn(a.left, other, theirs, tol, found);
        pairsIn(a.right, other, theirs, tol, found);
    } else {
        pairsIn(mine, other, b.left, tol, found);
        pairsIn(mine, other, b.right, tol, found);
    }
}

}  // namespace hostsim
