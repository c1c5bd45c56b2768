// The round pipes (commands 201, 202, 203 and 205) as plain values: each construction method
// completed and checked once, the cuts unrolled on the neutral layer, and each development as an
// outline with the edges its dimensions are taken from. A completion that returns nothing means
// the pipe cannot be built. The pipe cut by a ridge (204) is in RidgeCut.h. Angles are degrees.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/Evaluation.h"
#include "core/TesmarBuilder.h"
#include "geometry/Outline.h"

namespace geometry {

// ---- Shared by every round pipe

// The rolled sheet: inner radius, neutral radius and the developed (neutral) length.
struct NeutralCircle {
    double rIn = 0.0;
    double rN = 0.0;
    double L = 0.0;
};
NeutralCircle neutralCircle(double D, double s, double K);

// A round pipe of diameter D whose sheet is at most `height` tall unrolls into finite numbers:
// its developed length and the sheet's area (and so its mass) are real numbers. A value that
// passes every other check can still be too large for that (D of 1e308).
bool developsFinitely(double D, double height);

// A plane cut unrolled on the neutral circle: the height at the angle phi around the axis is
// (1 + sign * cos(phi - phase)) * amplitude + base. Every plane cut of a cylinder has this form.
struct CutCurve {
    double amplitude = 0.0;
    double base = 0.0;
    int sign = 1;
    double phase = 0.0;
};

// The n + 1 developed points of a cut, starting at the seam angle B and running one full turn:
// x is the arc length on the neutral circle, so the last point lies at the developed length.
// A count below 1 is taken as 1 so that the outline still closes.
std::vector<Point2D> developCut(const CutCurve& cut, double rN, double B, int n);

// Every development below: its outline, and two dimensioned edges, [0] the upper edge and [1] the
// lower one, each a single piece running from the seam edge at x = 0 to the developed length.

// ---- Command 201: the straight pipe, square at both ends

std::optional<stParams_CylindricalPipes_Type1> completeStraightPipe(const stParams_CylindricalPipes_Type1& block);

// The rectangle of the developed neutral circumference by the height.
Development developStraightPipe(const stParams_CylindricalPipes_Type1& pipe, double k);

// The straight pipe as its outputs draw it: the completed sizes, the rolled sheet and the pattern.
struct StraightPipe {
    stParams_CylindricalPipes_Type1 pipe;
    NeutralCircle circle;
    Development development;

    static Evaluation evaluate(const TesmarBuilder& record);
};

// ---- Command 202: one end cut by an inclined plane

// Two of A, H and h are given by the method, the third follows.
std::optional<stParams_CylindricalPipes_Type2> completeInclinedEnd(const stParams_CylindricalPipes_Type2& block);

// The upper cut at the neutral layer.
CutCurve inclinedEndCut(const stParams_CylindricalPipes_Type2& pipe, double k);

// The unrolled cut above a straight bottom edge.
Development developInclinedEnd(const stParams_CylindricalPipes_Type2& pipe, double k);

// The pipe with one inclined end as its outputs draw it. Refused where the method leaves no
// pipe, where the accuracy gives no step to unroll the cut by, or where the pattern has no
// outline the cutter can take.
struct InclinedEndPipe {
    stParams_CylindricalPipes_Type2 pipe;  // A, H and h all known
    NeutralCircle circle;
    Development development;
    double seamX = 0.0;  // where the seam generator stands in the front view, D/2 (1 + cos B)
    SeamMark planSeam{};  // the seam across the wall on the plan

    static Evaluation evaluate(const TesmarBuilder& record);
};

// ---- Command 203: both ends cut, the lower plane turned by AngleRotatePlane about the axis

std::optional<stParams_CylindricalPipes_Type3> completeBothEndsCut(const stParams_CylindricalPipes_Type3& block);

struct TwoCuts {
    CutCurve upper;
    CutCurve lower;
};
TwoCuts bothEndsCuts(const stParams_CylindricalPipes_Type3& pipe, double k);

// The upper and the lower unrolled cut joined by the two seam edges.
Development developBothEndsCut(const stParams_CylindricalPipes_Type3& pipe, double k);

// The pipe cut at both ends as its outputs draw it, refused as the one-cut pipe is. Its views
// read the cuts' slopes and where the seam stands, seen from the front and from the left.
struct BothEndsCutPipe {
    stParams_CylindricalPipes_Type3 pipe;
    NeutralCircle circle;
    Development development;
    double tanUpper = 0.0;  // tan A1
    double tanLower = 0.0;  // tan A2
    // The seam's outer and inner generator across the front view (B from +X), and across the
    // left view (B + 90).
    double frontOuterX = 0.0, frontInnerX = 0.0;
    double leftOuterX = 0.0, leftInnerX = 0.0;
    SeamMark planSeam{};  // the seam across the wall on the plan

    static Evaluation evaluate(const TesmarBuilder& record);
};

// ---- Command 205: the inclined pipe cut at both ends by planes to the horizontal

// The pipe in the plane through its axis (x across, y up, the lowest point of the lower cut at O).
struct InclinedPipe {
    stParams_CylindricalPipes_Type5 block;  // A and X both known, as the part stores them
    double alpha = 0.0;  // tilt of the axis from the vertical, 90 - A
    double G = 0.0;      // longest generator
    double tan1 = 0.0;   // tan(C1 - alpha)
    double tan2 = 0.0;   // tan(C2 + alpha)
    Point2D O, P, Q1, Q2, C, T, B0;
    double mainWidth = 0.0;     // width of the side outline
    bool upperInclined = true;  // false when the upper cut is square to the axis
};
std::optional<InclinedPipe> completeInclinedPipe(const stParams_CylindricalPipes_Type5& block);

TwoCuts inclinedPipeCuts(const InclinedPipe& pipe, double k);

// Where the seam generator at the angle B crosses the upper cut (first) and the lower cut (second).
std::pair<Point2D, Point2D> inclinedPipeSeam(const InclinedPipe& pipe, double B);

// The lower cut always unrolled, the upper one too unless its plane stands square to the axis,
// when the top edge is straight at the longest generator's height.
Development developInclinedPipe(const InclinedPipe& pipe, double k);

// The inclined pipe as its outputs draw it, refused as the one-cut pipe is.
struct InclinedAxisPipe {
    InclinedPipe pipe;
    NeutralCircle circle;
    Development development;
    std::pair<Point2D, Point2D> seam{};  // inclinedPipeSeam at the seam angle B
    // The side view's diameter, square to the axis half-way up the shortest generator: from N on
    // the longest generator to M on the shortest.
    Point2D diameterFrom{}, diameterTo{};
    // The plan: the upper opening an ellipse of half-axes upperA by D/2 outside and upperInnerA
    // by rIn inside, about (T.x, D/2); the lower opening's inner edge lowerInset inside its outer one.
    double upperA = 0.0, upperInnerA = 0.0, lowerInset = 0.0;
    // The seam across the wall at the upper opening, from the outer rim U to the inner rim V, and
    // on along the inside to Z on the far side of the inner rim; none where it misses the rim.
    struct PlanSeam {
        Point2D U{}, V{}, Z{};
    };
    std::optional<PlanSeam> planSeam{};
    // The part's end cuts hinge on the tangents at the end circles' highest points (x and z in the
    // plane of the axis): the lower one's and, a longest generator further up the axis, the upper one's.
    double lowerHingeX = 0.0, lowerHingeZ = 0.0, upperHingeX = 0.0, upperHingeZ = 0.0;

    static Evaluation evaluate(const TesmarBuilder& record);
};

// ---- Plane helpers the views of these pipes share

// Where the line through p at angle a meets the line through q at angle b.
Point2D crossLines(Point2D p, double a, Point2D q, double b);

// Heights where a vertical line at x meets an ellipse, lower first; a line just touching the
// ellipse gives the touching point twice, a line that misses it gives nothing.
std::vector<Point2D> verticalThroughEllipse(double x, double xc, double yc, double a, double b);

}  // namespace geometry
