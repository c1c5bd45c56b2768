// A bounded curve cut at its knots into spans, each measured once and held in a box, with a tree
// of boxes over runs of neighbouring spans. A coordinate table of a thousand points walks a
// thousand-span development edge a thousand times and a dimension chain cuts it as often: with the
// spans, each answer looks at the few spans near the point or the line instead of the whole edge.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "cubic_arc.h"
#include "small_list.h"
#include "occt.h"

namespace hostsim {

// Relative precision of arc lengths: a development edge must match its 3D length far below any
// shop tolerance, so the default integration (about 1e-7) is tightened.
constexpr double kLengthPrecision = 1e-12;

// An axis-aligned box; empty until a point is added.
struct SpanBox {
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;

    // Inline: a curve's spans are boxed from four poles each.
    void add(double x, double y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    void add(const SpanBox& other);
    // Distance from the point to the box (0 inside). Only ever compared with a slack far above
    // the last bits: no need for hypot's care. Inline: a walk's nearest point asks it of both
    // children of every node on its way down the tree.
    double distanceTo(const gp_Pnt2d& p) const {
        const double dx = std::max({x0 - p.X(), 0.0, p.X() - x1});
        const double dy = std::max({y0 - p.Y(), 0.0, p.Y() - y1});
        return std::sqrt(dx * dx + dy * dy);
    }
    bool meets(const SpanBox& other, double tol) const;
    bool meets(const gp_Lin2d& line, double tol) const {
        return meets(line.Location().X(), line.Location().Y(), line.Direction().X(), line.Direction().Y(), tol);
    }
    // The same for the line through (ox, oy) along (dx, dy); inline: a station line is tested
    // against a score of boxes on its way down the tree.
    bool meets(double ox, double oy, double dx, double dy, double tol) const {
        if (x0 > x1 || y0 > y1) return false;
        // The signed distance of a corner from the line. It grows (or stays) with x where the line
        // runs down and with y where it runs right, rounding included: the box is clear of the
        // line when all four corners lie beyond the tolerance on one side, which the two corners
        // nearest and farthest on that side tell alone.
        auto side = [&](double x, double y) { return dx * (y - oy) - dy * (x - ox); };
        const bool xUp = dy < 0, yUp = dx > 0;
        const double low = side(xUp ? x0 : x1, yUp ? y0 : y1), high = side(xUp ? x1 : x0, yUp ? y1 : y0);
        return !(low > tol) && !(high < -tol);
    }
};

// One stretch of a piece: between two consecutive knots of a spline, or a whole segment or conic.
struct CurveSpan {
    size_t piece = 0;
    double first = 0, last = 0;  // parameters on the piece
    double length = 0;           // arc length, to the curve's length precision (a cubic's once asked for)
    double before = 0;           // length of the curve before the span's start (once asked for)
    SpanBox box;                 // holds the span (a spline's from its Bezier control points)
    bool straight = false;       // a segment: only boxes its line passes near can meet it
    gp_Lin2d line;               // the segment's line
    std::optional<CubicArc> arc;  // a cubic spline's span as its Bezier arc

    // The piece's parameter at the arc's t, and back.
    double parameterOf(double t) const { return t >= 1 ? last : first + t * (last - first); }
    double tOf(double u) const { return (u - first) / (last - first); }
};

// Where a point lies on a curve: the span, the parameter on its piece, and how far off it is.
struct SpanStation {
    size_t span = 0;
    double parameter = 0;
    double distance = INFINITY;
};

// The point of a piece at a parameter, the same to the last bit as the piece's own evaluation; an
// open spline's found without counting its knots' multiplicities from the first one on, which
// on a thousand-point edge cost more than the rest of the evaluation.
gp_Pnt2d pointOn(const Handle(Geom2d_Curve)& piece, double u);

// An open polynomial spline of a degree pointOn works itself, as it reads it: its knots written
// out, its poles and its degree (the spline's own arrays, which never change). Read once per piece,
// they spare the walks and nearest points, which read a span's point at every step, asking the
// spline for them each time. No knots for any other piece.
struct SplineRead {
    const double* flat = nullptr;
    int flatLength = 0;
    const gp_Pnt2d* poles = nullptr;
    int degree = 0;
};
SplineRead splineRead(const Handle(Geom2d_Curve)& piece);
// pointOn's point of the spline read (which has knots), to the last bit.
gp_Pnt2d pointOn(const SplineRead& spline, double u);

// Whether the piece is a segment (a trimmed line), and its two ends. Its box is theirs, as Open
// CASCADE's bounding gives it to the last bit: a cone's table asks for the box of a thousand new
// rays, each of which the bounding costs more than the crossing.
bool segmentEnds(const Handle(Geom2d_Curve)& piece, gp_Pnt2d& first, gp_Pnt2d& last);

// The control points of a clamped polynomial spline's Bezier arcs, arc a's (from 0) degree + 1 of
// them from index degree * a, the same to the last bit as Open CASCADE's conversion to Bezier arcs
// gives; none for a spline that is periodic, rational, not clamped, of a degree above 7 or has an
// inner knot above the degree.
std::vector<gp_Pnt2d> clampedBezierPoles(const Handle(Geom2d_BSplineCurve)& spline);

// Distance from a point to a piece between two parameters, its ends included; `parameter` gets the
// nearest point's (the first end, then the last, when the projection finds none nearer).
double distanceOnPiece(const Handle(Geom2d_Curve)& piece, double first, double last, const gp_Pnt2d& p,
                       double& parameter);

class CurveSpans {
public:
    // The spans of the bounded pieces in order along the curve; an unbounded line has none.
    explicit CurveSpans(const std::vector<Handle(Geom2d_Curve)>& pieces);

    const std::vector<CurveSpan>& spans() const { return spans_; }
    double length() const;

    // The nearest point of the curve, ends included; of points equally near, the first along the curve.
    SpanStation nearest(const gp_Pnt2d& p) const;
    // Arc length from the curve's start to a station.
    double lengthTo(const SpanStation& at) const;
    // The span and parameter at an arc length from the start, clamped to the curve; at a joint
    // of two spans, the end of the earlier one.
    SpanStation at(double length) const;

    // Spans whose boxes come within tol of the line, in order along the curve (a station line
    // across a development edge meets one or two).
    using Met = SmallList<size_t, 8>;
    void meeting(const gp_Lin2d& line, double tol, Met& found) const;
    // Pairs (mine, theirs) of spans whose boxes come within tol of each other.
    std::vector<std::pair<size_t, size_t>> meeting(const CurveSpans& other, double tol) const;

    // Distance from a point to one span, its ends included, and the parameter of its nearest point.
    double distanceTo(size_t span, const gp_Pnt2d& p, double* parameter = nullptr) const;
    // The span as an adaptor over its own parameter range.
    Geom2dAdaptor_Curve adaptor(size_t span) const;
    // pointOn of a piece, from the spline read once where it has one.
    gp_Pnt2d pointAt(size_t piece, double u) const {
        const SplineRead& read = reads_[piece];
        return read.flat ? pointOn(read, u) : pointOn(pieces_[piece], u);
    }

private:
    struct Node {
        SpanBox box;
        size_t lo = 0, hi = 0;  // spans [lo, hi)
        int left = -1, right = -1;
    };
    int build(size_t lo, size_t hi);
    void pairsIn(int mine, const CurveSpans& other, int theirs, double tol,
                 std::vector<std::pair<size_t, size_t>>& found) const;

    // The cubic spans' lengths and every span's `before`, worked out when first needed.
    void measureLengths() const;

    std::vector<Handle(Geom2d_Curve)> pieces_;
    std::vector<SplineRead> reads_;  // each piece's, as pointOn reads it
    mutable std::vector<CurveSpan> spans_;  // lengths filled in by measureLengths
    mutable bool measured_ = false;
    std::vector<Node> nodes_;
    double slack_ = 0;  // boxes and projections agree to this, scaled by the coordinates
};

}  // namespace hostsim
