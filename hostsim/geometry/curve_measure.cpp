// Lengths and walking along a curve by arc length; the tolerance every geometric test shares.
#include <algorithm>
#include <cmath>

#include "occt.h"

#include "sim_curve_impl.h"

namespace hostsim {

double toleranceFor(double magnitude) {
    return 1e-9 * std::max(1.0, std::isfinite(magnitude) ? std::abs(magnitude) : 1.0);
}

double magnitudeOf(const std::vector<Handle(Geom2d_Curve)>& pieces) {
    double magnitude = 0;
    for (const auto& piece : pieces) {
        if (auto line = Handle(Geom2d_Line)::DownCast(piece)) {
            const gp_Pnt2d p = line->Location();
            magnitude = std::max({magnitude, std::abs(p.X()), std::abs(p.Y())});
            continue;
        }
        Bnd_Box2d box;
        BndLib_Add2dCurve::Add(piece, 0.0, box);
        if (box.IsVoid()) continue;
        double x0, y0, x1, y1;
        box.Get(x0, y0, x1, y1);
        magnitude = std::max({magnitude, std::abs(x0), std::abs(y0), std::abs(x1), std::abs(y1)});
    }
    return magnitude;
}

namespace {
// Relative precision of arc lengths: a development edge must match its 3D length far below
// any shop tolerance, so the default integration (about 1e-7) is tightened.
constexpr double kLengthPrecision = 1e-12;
}  // namespace

double pieceLength(const Handle(Geom2d_Curve)& piece) {
    if (Handle(Geom2d_Line)::DownCast(piece)) return 0.0;
    Geom2dAdaptor_Curve adaptor(piece);
    return GCPnts_AbscissaPoint::Length(adaptor, kLengthPrecision);
}

const std::vector<double>& SimCurve::pieceLengths() {
    if (pieceLengths_.size() != pieces_.size()) {
        pieceLengths_.clear();
        for (const auto& piece : pieces_) pieceLengths_.push_back(pieceLength(piece));
    }
    return pieceLengths_;
}

double SimCurve::GetLength() {
    double length = 0;
    for (const double piece : pieceLengths()) length += piece;
    return length;
}

namespace {

// Where a point lies on a piece: the parameter of its nearest point, ends included.
struct Station {
    size_t piece = 0;
    double parameter = 0;
    double distance = 0;
};

Station nearestOn(const std::vector<Handle(Geom2d_Curve)>& pieces, const gp_Pnt2d& p) {
    Station best{0, pieces.front()->FirstParameter(), INFINITY};
    for (size_t i = 0; i < pieces.size(); ++i) {
        const auto& piece = pieces[i];
        for (double u : {piece->FirstParameter(), piece->LastParameter()}) {
            const double d = p.Distance(piece->Value(u));
            if (d < best.distance) best = {i, u, d};
        }
        Geom2dAPI_ProjectPointOnCurve projection(p, piece);
        if (projection.NbPoints() > 0 && projection.LowerDistance() < best.distance)
            best = {i, projection.LowerDistanceParameter(), projection.LowerDistance()};
    }
    return best;
}

}  // namespace

void SimCurve::MovePointAlong(double& x, double& y, int forward, int mode, double distance) {
    lastMoveMode_ = mode;
    if (pieces_.empty() || !isFinite(x) || !isFinite(y) || !isFinite(distance)) return;
    const double step = forward ? distance : -distance;
    if (unbounded()) {
        const gp_Dir2d d = Handle(Geom2d_Line)::DownCast(pieces_.front())->Direction();
        x += step * d.X();
        y += step * d.Y();
        return;
    }
    try {
        const std::vector<double>& lengths = pieceLengths();
        double total = 0;
        for (const double length : lengths) total += length;
        const Station at = nearestOn(pieces_, gp_Pnt2d(x, y));
        double s = 0;
        for (size_t i = 0; i < at.piece; ++i) s += lengths[i];
        Geom2dAdaptor_Curve here(pieces_[at.piece]);
        s += GCPnts_AbscissaPoint::Length(here, here.FirstParameter(), at.parameter, kLengthPrecision);

        // A closed outline has no end: the walk goes on round it. An open one stops at its ends.
        const gp_Pnt2d start = pieces_.front()->Value(pieces_.front()->FirstParameter());
        const gp_Pnt2d end = pieces_.back()->Value(pieces_.back()->LastParameter());
        const bool closed = start.Distance(end) <= toleranceFor(magnitudeOf(pieces_));
        s += step;
        if (closed && total > 0) {
            s = std::fmod(s, total);
            if (s < 0) s += total;
        } else {
            s = std::clamp(s, 0.0, total);
        }
        size_t i = 0;
        while (i + 1 < pieces_.size() && s > lengths[i]) s -= lengths[i++];
        s = std::min(s, lengths[i]);
        Geom2dAdaptor_Curve target(pieces_[i]);
        const double u0 = target.FirstParameter(), u1 = target.LastParameter();
        const double u = s >= lengths[i] ? u1
                                         : GCPnts_AbscissaPoint(target, s, u0, u0 + (u1 - u0) * s / lengths[i],
                                                                kLengthPrecision)
                                               .Parameter();
        const gp_Pnt2d reached = target.Value(u);
        x = reached.X();
        y = reached.Y();
    } catch (const Standard_Failure&) {
        // The point stays where it was: a walk the curve cannot measure moves nothing.
    }
}

}  // namespace hostsim
