// The offset pipe's completion; see OffsetPipe.h.
#include "geometry/OffsetPipe.h"

#include <cmath>
#include <utility>

#include "core/NumericHelpers.h"

namespace geometry {

double offsetRun(const stParams_TransitionalPipes_Type2& k) { return (k.L3 - k.L2) - k.L1; }

// Worked example for method 0: D = 100, L1 = L2 = 100, L3 = 500 and H = 300 leave a run of 300, so
// the angle is 45, the transition length 424.26 and each cut 22.5.
std::optional<OffsetPipe> completeOffsetPipe(const stParams_TransitionalPipes_Type2& k) {
    const double travel = offsetRun(k);
    OffsetPipe o;
    // The division below cannot serve a zero run: atan would give 90 degrees, and zero over that
    // cosine would lose the length that H supplies here.
    if (k.idxSposobBuild == 0 && travel == 0.0) {
        if (k.H == 0.0) return std::nullopt;
        o.angle = k.H > 0 ? 90.0 : -90.0;
        o.transitionLength = std::fabs(k.H);
    } else {
        if (k.idxSposobBuild == 0) o.angle = radToDeg(std::atan(k.H / travel));
        else if (k.idxSposobBuild == 1) o.angle = k.C;
        o.transitionLength = travel / std::cos(degToRad(o.angle));
    }
    if (k.idxSposobBuild == 0) o.H = k.H;
    else if (k.idxSposobBuild == 1) o.H = tanDeg(k.C) * travel;

    const double a = 0.5 * o.angle;
    const double rise = 0.5 * k.D * tanDeg(a);  // the mitre's fall from the pipe's side to its axis
    const double wedge = k.D * tanDeg(a);        // the transition's two mitres together
    if (!allFinite({a, rise, o.transitionLength, wedge, o.H})) return std::nullopt;
    // With the example's numbers rise is 20.71, so each straight pipe is 120.71 high and the
    // transition, mitred at both ends, 41.42 + 424.26 = 465.69.
    o.leftPipe = {a, 0.0, rise + k.L1};
    o.transitionPipe = {a, a, wedge + o.transitionLength};
    o.rightPipe = {a, 0.0, rise + k.L2};
    return o;
}

Evaluation OffsetPipeFitting::evaluate(const TesmarBuilder& record) {
    const stParams_TransitionalPipes_Type2& k = record.Params_TransitionalPipes_Type2;
    const auto offset = completeOffsetPipe(k);
    if (!offset) return Evaluation::refused();
    OffsetPipeFitting fitting{k, *offset};
    // The fitting holds its own copy of the block, so the record keeps H and C as entered.
    fitting.block.H = offset->H;
    fitting.block.C = offset->angle;
    fitting.innerRadius = (k.D - 2.0 * k.s) * 0.5;
    fitting.drop = (k.D * 0.5) * tanDeg(offset->leftPipe.cut1);
    return Evaluation::of(std::move(fitting));
}

}  // namespace geometry
