// Chaining loose outline pieces into closed loops and integrating the area they enclose.
// A development is drawn as separate segments, arcs and point curves in no running order; the
// pieces are joined end to end (either way round) like a fabricator tracing the cut line.
#include "outline_area.h"

#include <array>
#include <cmath>

#include <Geom2dConvert_BSplineCurveToBezierCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <fmt/format.h>
#include <fmt/xchar.h>

#include "occt.h"
#include "sim_curve_impl.h"

namespace hostsim {

namespace {

struct Piece {
    Handle(Geom2d_Curve) curve;
    gp_Pnt2d start, end;
    // The spans of the curve the piece belongs to, where measured already, and its place there.
    const CurveSpans* spans = nullptr;
    size_t index = 0;
    // What is kept on the curve's pieces: a piece's integral is worked out once for every outline
    // it is part of (a drawing and its flat contour weigh the same edges).
    SimCurve::Shape* shape = nullptr;
};

struct LoopPiece {
    size_t index = 0;
    bool reversed = false;
};

// Eight-point Gauss-Legendre nodes and weights on [-1, 1].
constexpr std::array<double, 8> kNodes{-0.9602898564975363, -0.7966664774136267, -0.5255324099163290,
                                       -0.1834346424956498, 0.1834346424956498,  0.5255324099163290,
                                       0.7966664774136267,  0.9602898564975363};
constexpr std::array<double, 8> kWeights{0.1012285362903763, 0.2223810344533745, 0.3137066458778873,
                                         0.3626837833783620, 0.3626837833783620, 0.3137066458778873,
                                         0.2223810344533745, 0.1012285362903763};

// Green's integral ½∮(x dy − y dx) over [u0, u1] of the curve.
double greenOver(const Handle(Geom2d_Curve)& c, double u0, double u1) {
    const double half = 0.5 * (u1 - u0), mid = 0.5 * (u1 + u0);
    double sum = 0;
    for (size_t k = 0; k < kNodes.size(); ++k) {
        gp_Pnt2d p;
        gp_Vec2d d;
        c->D1(mid + half * kNodes[k], p, d);
        sum += kWeights[k] * (p.X() * d.Y() - p.Y() * d.X());
    }
    return 0.5 * half * sum;
}

// The same integral over a cubic arc's t in [0, 1], its points and tangents worked on the arc two
// Gauss points at a time, the terms summed in order.
double greenOver(const CubicArc& arc) {
    std::array<double, kNodes.size()> terms;
    for (size_t k = 0; k < kNodes.size(); k += 2)
        arc.crossesWithTangent(0.5 + 0.5 * kNodes[k], 0.5 + 0.5 * kNodes[k + 1], terms[k], terms[k + 1]);
    double sum = 0;
    for (size_t k = 0; k < kNodes.size(); ++k) sum += kWeights[k] * terms[k];
    return 0.25 * sum;
}

// The piece's spans as cubic arcs, in order, when its curve was measured and every span of it
// is one: the same arcs the conversion below makes, kept from the measuring.
std::vector<const CubicArc*> measuredArcs(const Piece& piece) {
    std::vector<const CubicArc*> arcs;
    if (!piece.spans) return arcs;
    for (const CurveSpan& span : piece.spans->spans()) {
        if (span.piece != piece.index) continue;
        if (!span.arc) return {};
        arcs.push_back(&*span.arc);
    }
    return arcs;
}

// Spline spans are polynomials, integrated exactly span by span; conics in fine slices. A span is
// taken as its own Bezier arc: evaluating the whole spline at a parameter first finds the span
// among all of them, which made a thousand-point edge cost a million steps.
double greenOf(const Piece& piece) {
    const Handle(Geom2d_Curve)& c = piece.curve;
    if (auto spline = Handle(Geom2d_BSplineCurve)::DownCast(c)) {
        double sum = 0;
        if (const std::vector<const CubicArc*> measured = measuredArcs(piece); !measured.empty()) {
            for (const CubicArc* arc : measured) sum += greenOver(*arc);
            return sum;
        }
        if (const std::vector<gp_Pnt2d> poles = clampedBezierPoles(spline); !poles.empty() && spline->Degree() == 3) {
            for (size_t a = 0; a + 1 < poles.size(); a += 3)
                sum += greenOver(CubicArc({poles[a], poles[a + 1], poles[a + 2], poles[a + 3]}));
            return sum;
        }
        Geom2dConvert_BSplineCurveToBezierCurve arcs(spline);
        for (int a = 1; a <= arcs.NbArcs(); ++a) {
            const Handle(Geom2d_BezierCurve) arc = arcs.Arc(a);
            if (arc->NbPoles() == 4 && !arc->IsRational()) {
                sum += greenOver(CubicArc({arc->Pole(1), arc->Pole(2), arc->Pole(3), arc->Pole(4)}));
            } else {
                sum += greenOver(arc, arc->FirstParameter(), arc->LastParameter());
            }
        }
        return sum;
    }
    const double first = c->FirstParameter(), last = c->LastParameter();
    constexpr int kSlices = 64;
    double sum = 0;
    for (int i = 0; i < kSlices; ++i)
        sum += greenOver(c, first + (last - first) * i / kSlices,
                         i + 1 == kSlices ? last : first + (last - first) * (i + 1) / kSlices);
    return sum;
}

// greenOf, kept on the piece's curve.
double keptGreenOf(const Piece& piece) {
    if (!piece.shape) return greenOf(piece);
    std::vector<double>& kept = piece.shape->green;
    if (kept.size() != piece.shape->pieces.size()) kept.assign(piece.shape->pieces.size(), NAN);
    if (std::isnan(kept[piece.index])) kept[piece.index] = greenOf(piece);
    return kept[piece.index];
}

// A coarse polygon of a loop, enough to tell which loop lies inside which.
std::vector<gp_Pnt2d> polygonOf(const std::vector<Piece>& pieces, const std::vector<LoopPiece>& loop) {
    std::vector<gp_Pnt2d> polygon;
    for (const LoopPiece& lp : loop) {
        const auto& c = pieces[lp.index].curve;
        constexpr int kSteps = 32;
        for (int i = 0; i < kSteps; ++i) {
            const double t = lp.reversed ? 1.0 - double(i) / kSteps : double(i) / kSteps;
            polygon.push_back(pointOn(c, c->FirstParameter() + t * (c->LastParameter() - c->FirstParameter())));
        }
    }
    return polygon;
}

bool inside(const std::vector<gp_Pnt2d>& polygon, const gp_Pnt2d& p) {
    bool in = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const gp_Pnt2d& a = polygon[i];
        const gp_Pnt2d& b = polygon[j];
        if ((a.Y() > p.Y()) != (b.Y() > p.Y()) &&
            p.X() < (b.X() - a.X()) * (p.Y() - a.Y()) / (b.Y() - a.Y()) + a.X())
            in = !in;
    }
    return in;
}

}  // namespace

OutlineArea outlineArea(const std::vector<vtapi::SmartPtr<vtapi::ICurve2D>>& curves) {
    OutlineArea result;
    std::vector<Piece> pieces;
    double magnitude = 0;
    for (const auto& curve : curves) {
        const SimCurve* sim = simCurveOf(curve.get());
        if (!sim || sim->unbounded()) continue;
        magnitude = std::max(magnitude, sim->magnitude());
        for (size_t i = 0; i < sim->pieces().size(); ++i) {
            const Handle(Geom2d_Curve)& c = sim->pieces()[i];
            pieces.push_back({c, pointOn(c, c->FirstParameter()), pointOn(c, c->LastParameter()), sim->measuredSpans(), i,
                              sim->shape().get()});
        }
    }
    if (pieces.empty()) {
        result.failure = L"no outline to measure";
        return result;
    }
    // Ends are copied coordinates, or an interpolated spline's ends: a micron-scaled gap is a joint.
    const double joint = toleranceFor(magnitude) * 1e3;

    try {
        std::vector<bool> used(pieces.size(), false);
        std::vector<std::vector<LoopPiece>> loops;
        std::vector<double> signedAreas;
        for (size_t seed = 0; seed < pieces.size(); ++seed) {
            if (used[seed]) continue;
            used[seed] = true;
            std::vector<LoopPiece> loop{{seed, false}};
            const gp_Pnt2d loopStart = pieces[seed].start;
            gp_Pnt2d reached = pieces[seed].end;
            while (reached.Distance(loopStart) > joint) {
                size_t best = pieces.size();
                bool bestReversed = false;
                double bestGap = joint;
                for (size_t i = 0; i < pieces.size(); ++i) {
                    if (used[i]) continue;
                    if (const double g = reached.Distance(pieces[i].start); g <= bestGap) {
                        best = i, bestReversed = false, bestGap = g;
                    }
                    if (const double g = reached.Distance(pieces[i].end); g <= bestGap) {
                        best = i, bestReversed = true, bestGap = g;
                    }
                }
                if (best == pieces.size()) {
                    result.failure = fmt::format(L"the outline is open at ({}, {})", reached.X(), reached.Y());
                    return result;
                }
                used[best] = true;
                loop.push_back({best, bestReversed});
                reached = bestReversed ? pieces[best].start : pieces[best].end;
            }
            double area = 0;
            for (const LoopPiece& lp : loop) {
                const double g = keptGreenOf(pieces[lp.index]);
                area += lp.reversed ? -g : g;
            }
            loops.push_back(std::move(loop));
            signedAreas.push_back(area);
        }

        // A loop inside an odd number of others is a hole cut out of the sheet.
        std::vector<std::vector<gp_Pnt2d>> polygons;
        for (const auto& loop : loops) polygons.push_back(polygonOf(pieces, loop));
        double total = 0;
        for (size_t i = 0; i < loops.size(); ++i) {
            int depth = 0;
            for (size_t j = 0; j < loops.size(); ++j)
                if (j != i && inside(polygons[j], polygons[i].front())) ++depth;
            total += (depth % 2 == 0 ? 1.0 : -1.0) * std::abs(signedAreas[i]);
        }
        result.closed = true;
        result.area = std::abs(total);
        result.loops = static_cast<int>(loops.size());
    } catch (const Standard_Failure&) {
        result = {};
        result.failure = L"the outline cannot be measured";
    }
    return result;
}

}  // namespace hostsim
