// The joint of tee 5's two cones.
#include "geometry/TeeConeJoint.h"

#include <algorithm>
#include <cmath>

#include "core/NumericHelpers.h"

namespace geometry {

namespace {

double sinD(double a) { return std::sin(degToRad(a)); }
double cosD(double a) { return std::cos(degToRad(a)); }
double tanD(double a) { return std::tan(degToRad(a)); }

}  // namespace

Tee5ConeJoint tee5ConeJoint(const Tee5ConeJointInput& in) {
    Tee5ConeJoint j;
    // The trunk: its apex angle from the sheet's neutral layer, then the cone it lies on.
    j.Atr = getAEquation4(in.dtr, in.D, in.Ltr, in.s);
    j.alpha = j.Atr * 0.5;
    j.P = 2 * in.Ltr * tanD(j.alpha) + in.dtr;
    j.g0 = j.P / (2 * sinD(j.alpha));
    j.h0 = j.P / (2 * tanD(j.alpha));

    // The branch cone through its end circle, touching the sphere of radius (P/2)·cos α about the
    // inlet's centre.
    j.S = std::sqrt(4 * sqr(in.Lp) + sqr(in.dp));
    j.beta = radToDeg(std::asin(cosD(j.alpha) * j.P / j.S)) - radToDeg(std::asin(in.dp / j.S));
    j.Ap = 2 * j.beta;
    j.c1 = -(cosD(j.alpha) * j.P / cosD(j.beta)) / (2 * tanD(j.beta));

    // The crotch: where the trunk's generatrix on the branch side first meets the branch cone.
    const double gamma = cosD(j.alpha) * cosD(in.Ar) - sinD(in.Ar) * sinD(j.alpha);
    const double cos2b = sqr(cosD(j.beta));
    const double tan2b = sqr(tanD(j.beta));
    j.qa = (cos2b - sqr(gamma)) / cos2b;
    j.qb = 2 * (cosD(in.Ar) * j.c1 * cosD(j.alpha) * tan2b -
                (tan2b * j.c1 + cosD(in.Ar) * j.h0 / cos2b) * sinD(in.Ar) * sinD(j.alpha) -
                cosD(j.alpha) * j.h0 * (1 - sqr(cosD(in.Ar)) / cos2b));
    j.qc = sqr(j.h0) * sqr(sinD(in.Ar)) - tan2b * sqr(cosD(in.Ar) * j.h0 + j.c1);
    const double root = std::sqrt(sqr(j.qb) - 4 * j.qa * j.qc);
    j.t = std::min((root - j.qb) / (2 * j.qa), (-j.qb - root) / (2 * j.qa));

    // The joint plane: its tilt, then where it crosses the inlet.
    const double T1 = in.Ar + j.beta, T2 = in.Ar - j.beta, T3 = T2 - j.alpha, T4 = j.alpha + T1;
    const double N = (sinD(T1) - sinD(j.alpha)) * sinD(T3) + (sinD(j.alpha) + sinD(T2)) * sinD(T4);
    const double M = (cosD(T1) + cosD(j.alpha)) * sinD(T3) + sinD(T4) * (cosD(j.alpha) + cosD(T2));
    j.phi = radToDeg(std::atan(N / M));
    const double steep = tanD(90 - j.phi) * tanD(j.alpha);
    const double q = (j.g0 - j.t - steep * j.t) / (steep * j.g0);
    j.x = std::cos(std::acos(q));
    j.m = j.P * 0.5 * j.x;
    j.branchLength = sinD(in.Ar) * j.m + in.Lp;
    j.trunkOffset = std::abs(j.m);
    j.branchOffset = std::abs(j.m * cosD(in.Ar));

    // In the plane of both axes, the inlet's centre at the origin, the trunk along +y with its outer
    // surface at P/2 − y·tan α, the branch leaning to −x: the rim point of its end towards the trunk.
    const double rimX = -in.Lp * sinD(in.Ar) + in.dp / 2 * cosD(in.Ar);
    const double rimY = in.Lp * cosD(in.Ar) + in.dp / 2 * sinD(in.Ar);
    j.endClear = -rimX > j.P / 2 - rimY * tanD(j.alpha);

    j.buildable = j.Atr > 0 && std::isfinite(j.beta) && j.beta > 0 && std::isfinite(j.t) && std::isfinite(j.x) &&
                  std::isfinite(j.phi) && j.endClear;
    return j;
}

std::optional<Tee5ConeJoint> completeTee5ConeJoint(const Tee5ConeJointInput& in) {
    Tee5ConeJoint j = tee5ConeJoint(in);
    if (!j.buildable) return std::nullopt;
    return j;
}

}  // namespace geometry
