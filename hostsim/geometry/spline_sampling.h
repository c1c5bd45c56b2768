// A spline piece sampled for a picture, and the spline read at the start of a span as Open
// CASCADE's adaptor reads it. The adaptor evaluates a spline through the Taylor polynomial of the
// span it last read, made anew (Boehm's scheme on the span's poles) each time it moves to another
// span: sampling a thousand-span development edge made a thousand polynomials, each costing as
// much as ten points. A knot's point read through the adaptor is the constant term of the
// polynomial of the span that starts there; it is worked here alone, the same to the last bit, with
// the span's second and third derivatives, which tell how finely the span must be sampled.
#pragma once

#include <optional>
#include <vector>

#include "occt.h"
#include "vtapi.h"

namespace hostsim {

struct SpanStart {
    // The spline's point at the parameter, as the adaptor's Value gives it when the parameter is a
    // knot the span starts at (a coordinate of 0 perhaps not to its sign: see spanStart).
    gp_Pnt2d point;
    // The span polynomial's second and third derivatives there (the third is the span's own).
    gp_Vec2d second, third;
    // What each derivative's terms add up to taken without their signs: the rounding of either
    // derivative, here or in Open CASCADE's own evaluation, stays far below a millionth of it.
    double secondSize = 0, thirdSize = 0;
};

// The spline read at u on the span holding it (at a knot: the span starting there), as Boehm's
// scheme works it in Open CASCADE's adaptor: for a polynomial (not rational), not periodic spline
// of a degree from 1 to 3; nothing for any other. A coordinate of the point that comes out 0 may
// differ from the adaptor's in its sign: the caller reads such a point through the adaptor.
std::optional<SpanStart> spanStart(const Geom2d_BSplineCurve& spline, double u);

// Points of a spline piece of a degree up to 3, not periodic, from u0 to u1 (`along` the adaptor
// over the piece), close enough that every chord stays within `tolerance` of the curve: each span
// between knots in the fewest equal steps its largest second derivative allows (a chord over a
// step h strays from the arc at most h² / 8 times it), one where it is straight enough. Every
// point is the adaptor's to the last bit, and the number of steps of every span what the
// adaptor's derivatives at its middle give.
void sampleSplinePiece(const Geom2d_BSplineCurve& spline, const Geom2dAdaptor_Curve& along, double u0, double u1,
                       double tolerance, std::vector<vtapi::Point2D>& points);

}  // namespace hostsim
