// Lengths and walking along a curve by arc length; the tolerance every geometric test shares.
#include <algorithm>
#include <cmath>

#include "occt.h"

#include "curve_spans.h"
#include "sim_curve_impl.h"

namespace hostsim {

// Relative above a magnitude of 1 and absolute below it: 1e-9 at 0.5, 1e-6 at 1000. An infinite or
// NaN magnitude counts as 1.
double toleranceFor(double magnitude) {
    return 1e-9 * std::max(1.0, std::isfinite(magnitude) ? std::abs(magnitude) : 1.0);
}

// The largest absolute coordinate, so a small curve far from the origin has a large magnitude. No
// pieces give 0.
double magnitudeOf(const std::vector<Handle(Geom2d_Curve)>& pieces) {
    double magnitude = 0;
    for (const auto& piece : pieces) {
        if (const Geom2d_Line* line = lineOf(piece)) {
            const gp_Pnt2d p = line->Location();
            magnitude = std::max({magnitude, std::abs(p.X()), std::abs(p.Y())});
            continue;
        }
        if (gp_Pnt2d a, b; segmentEnds(piece, a, b)) {
            magnitude = std::max({magnitude, std::abs(a.X()), std::abs(a.Y()), std::abs(b.X()), std::abs(b.Y())});
            continue;
        }
        Bnd_Box2d box;
        BndLib_Add2dCurve::Add(piece, 0.0, box);
        // Get throws on a void box.
        if (box.IsVoid()) continue;
        double x0, y0, x1, y1;
        box.Get(x0, y0, x1, y1);
        magnitude = std::max({magnitude, std::abs(x0), std::abs(y0), std::abs(x1), std::abs(y1)});
    }
    return magnitude;
}

// Built on the first call and kept in shape_; a failed build is kept too, as an empty set, so it
// is not tried again.
const CurveSpans& SimCurve::spans() const {
    std::unique_ptr<CurveSpans>& spans = shape_->spans;
    if (!spans) {
        try {
            spans = std::make_unique<CurveSpans>(pieces());
        } catch (const Standard_Failure&) {
            // A curve that cannot be measured has no length and moves nothing.
            spans = std::make_unique<CurveSpans>(std::vector<Handle(Geom2d_Curve)>{});
        }
    }
    return *spans;
}

double SimCurve::magnitude() const {
    // Negative means not worked out yet.
    if (shape_->magnitude < 0) shape_->magnitude = magnitudeOf(pieces());
    return shape_->magnitude;
}

bool SimCurve::closed() const {
    // Negative is unknown, 0 open, 1 closed. Only the outer ends are compared, and there must be
    // at least one piece.
    if (shape_->closed < 0) {
        const gp_Pnt2d start = pointOn(pieces().front(), pieces().front()->FirstParameter());
        const gp_Pnt2d end = pointOn(pieces().back(), pieces().back()->LastParameter());
        shape_->closed = start.Distance(end) <= toleranceFor(magnitude()) ? 1 : 0;
    }
    return shape_->closed == 1;
}

double SimCurve::GetLength() { return spans().length(); }

void SimCurve::MovePointAlong(double& x, double& y, int forward, int mode, double distance) {
    lastMoveMode_ = mode;
    if (pieces().empty() || !isFinite(x) || !isFinite(y) || !isFinite(distance)) return;
    // A negative distance turns the walk round.
    const double step = forward ? distance : -distance;
    // On an unbounded line the point is shifted parallel to it, without first being brought onto
    // it.
    if (unbounded()) {
        const gp_Dir2d d = Handle(Geom2d_Line)::DownCast(pieces().front())->Direction();
        x += step * d.X();
        y += step * d.Y();
        return;
    }
    try {
        const CurveSpans& along = spans();
        if (along.spans().empty()) return;
        const double total = along.length();
        // The walk starts from the nearest point of the curve, so a point off it lands on it even
        // with a distance of 0.
        double s = along.lengthTo(along.nearest(gp_Pnt2d(x, y)));

        // A closed outline has no end: the walk goes on round it. An open one stops at its ends.
        s += step;
        if (closed() && total > 0) {
            // fmod keeps the sign: with a total of 10, a walk of -5 from 3 gives -2, then 8.
            s = std::fmod(s, total);
            if (s < 0) s += total;
        } else {
            s = std::clamp(s, 0.0, total);
        }
        const SpanStation there = along.at(s);
        const gp_Pnt2d reached = along.pointAt(along.spans()[there.span].piece, there.parameter);
        // Written only after the last call that may throw, so a failure leaves both coordinates as
        // given.
        x = reached.X();
        y = reached.Y();
    } catch (const Standard_Failure&) {
        // The point stays where it was: a walk the curve cannot measure moves nothing.
    }
}

}  // namespace hostsim
