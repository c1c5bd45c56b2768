// The stand-in's ICurve2D: a kind and a chain of directed Open CASCADE pieces. Shared by the
// geometry area's sources only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <numbers>
#include <typeinfo>
#include <vector>

#include "curve_spans.h"
#include "sim_curves.h"
#include "sim_object.h"

namespace hostsim {

// One degree in radians: the curve calls take their angles in degrees.
inline constexpr double kDegree = std::numbers::pi / 180.0;

// The crossings of unbounded lines with one curve (the curve the receiver), by the line's location
// and direction to the last bit: an open-addressed table over the lines, the answers stored one
// after another (a development edge meets most station lines once), up to kMaxLines lines.
class KeptLineCrossings {
public:
    using Key = std::array<uint64_t, 4>;
    static constexpr size_t kMaxLines = 1 << 14;

    // The kept answer for the line, false when there is none.
    bool find(const Key& key, std::vector<vtapi::Point2D>& points) const;
    void keep(const Key& key, const std::vector<vtapi::Point2D>& points);

private:
    struct Line {
        Key key;
        uint32_t first = 0, count = 0;  // its crossings in points_
    };
    size_t slotOf(const Key& key) const;  // the slot holding the key, or the empty one it would take
    std::vector<Line> lines_;
    std::vector<vtapi::Point2D> points_;
    std::vector<int32_t> slots_;  // index into lines_, -1 for none; a power of two long
};

class SimCurve : public SimObject, public virtual vtapi::ICurve2D {
public:
    // The pieces and what is measured on them (never changing with them), shared by every curve
    // object over the same pieces.
    struct Shape {
        explicit Shape(std::vector<Handle(Geom2d_Curve)> p) : pieces(std::move(p)) {}
        const std::vector<Handle(Geom2d_Curve)> pieces;
        std::unique_ptr<CurveSpans> spans;  // found once
        double magnitude = -1;              // found once
        int closed = -1;                    // found once
        std::vector<double> green;          // each piece's Green integral (an outline's area), NaN until found
        KeptLineCrossings lineCrossings;    // the crossings of the lines asked across the curve
    };

    SimCurve(CurveKind kind, std::vector<Handle(Geom2d_Curve)> pieces)
        : kind_(kind), shape_(std::make_shared<Shape>(std::move(pieces))) {}
    SimCurve(CurveKind kind, std::shared_ptr<Shape> shape) : kind_(kind), shape_(std::move(shape)) {}
    // A new curve object over the same pieces, sharing what was or will be measured on them.
    explicit SimCurve(const SimCurve& same) : SimObject(), kind_(same.kind_), shape_(same.shape_) {}

    CurveKind kind() const { return kind_; }
    const std::vector<Handle(Geom2d_Curve)>& pieces() const { return shape_->pieces; }
    const std::shared_ptr<Shape>& shape() const { return shape_; }
    bool unbounded() const { return kind_ == CurveKind::Line; }
    // The bounded pieces cut at their knots, measured and boxed once: the pieces never change.
    const CurveSpans& spans() const;
    // The spans when some answer has measured them already, else null.
    const CurveSpans* measuredSpans() const { return shape_->spans.get(); }
    // Largest absolute coordinate of the pieces (magnitudeOf), found once.
    double magnitude() const;
    // Whether a bounded curve ends where it starts (within the tolerance), found once.
    bool closed() const;

    void Intersect(std::vector<vtapi::Point2D>& points, vtapi::SmartPtr<vtapi::ICurve2D> other) override;
    double GetLength() override;
    void MovePointAlong(double& x, double& y, int forward, int mode, double distance) override;
    void TangentPointsFrom(std::vector<vtapi::Point2D>& points, double x, double y) override;
    void CommonTangentPoints(vtapi::SmartPtr<vtapi::ICurve2D> other,
                             std::vector<vtapi::Point2D>& onThis,
                             std::vector<vtapi::Point2D>& onOther) override;
    bool FilletWith(vtapi::SmartPtr<vtapi::ICurve2D> other, double radius, double& xc, double& yc,
                    double& x1, double& y1, double& x2, double& y2) override;

    // The last walking mode asked of this curve (the host's flag, kept for inspection).
    int lastMoveMode() const { return lastMoveMode_; }

private:
    // Intersect's answer, worked out (the receiver's order, before any test reversal).
    void crossingsWith(const SimCurve& other, std::vector<vtapi::Point2D>& points) const;
    // Intersect's answer for an unbounded line across this bounded curve; `lineMagnitude` is the
    // line's (magnitudeOf its piece).
    void crossingsWithLine(const gp_Lin2d& line, double lineMagnitude, std::vector<vtapi::Point2D>& points) const;
    // The crossings of an unbounded line across this bounded curve as Intersect answers them: kept
    // on the curve, worked out the first time.
    void keptLineCrossings(const gp_Lin2d& line, double lineMagnitude, std::vector<vtapi::Point2D>& points);

    CurveKind kind_ = CurveKind::Empty;
    int lastMoveMode_ = 0;
    std::shared_ptr<Shape> shape_;
};

// The stand-in curve behind an interface; null for null or foreign curves.
SimCurve* simCurveOf(vtapi::ICurve2D* curve);

// The piece as an unbounded line, null when it is none. Its exact type is asked first: a station
// line asked across an edge is cast some four times, and each cast costs more than the question.
inline Geom2d_Line* lineOf(const Handle(Geom2d_Curve)& piece) {
    if (piece.IsNull()) return nullptr;
    if (typeid(*piece) == typeid(Geom2d_Line)) return static_cast<Geom2d_Line*>(piece.get());
    return dynamic_cast<Geom2d_Line*>(piece.get());
}

// Geometric tolerance for hits and joints: 1e-9 mm scaled by the size of the coordinates.
double toleranceFor(double magnitude);
// Largest absolute coordinate of the bounded pieces' bounding box (0 when there is none).
double magnitudeOf(const std::vector<Handle(Geom2d_Curve)>& pieces);
bool isFinite(double v);

}  // namespace hostsim
