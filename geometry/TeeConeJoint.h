// Where the two cones of tee 5 (command 255) meet, as plain values: the trunk narrows from the inlet
// D to dtr over Ltr; the branch leaves the inlet at the angle Ar to the trunk's axis and narrows to
// dp at the distance Lp from the inlet's centre. The branch cone is made to touch the sphere about
// the inlet's centre that the trunk cone touches, so the two cones meet in one plane, the joint
// plane; the trunk and the branch are cut by it and mated on it. Computed once here for the panel,
// the models and the drawings. Angles are degrees. No host calls.
#pragma once

#include <optional>

namespace geometry {

// The tee's sizes; each caller derives Ar and Lp from what it was given (from L and H: Lp =
// √(L² + H²), and Ar by its own rule).
struct Tee5ConeJointInput {
    double D = 0.0;    // the inlet, shared by both cones
    double dtr = 0.0;  // the trunk's end
    double dp = 0.0;   // the branch's end
    double Ltr = 0.0;  // the trunk's length along its axis
    double Lp = 0.0;   // from the inlet's centre to the branch's end, along the branch axis
    double Ar = 0.0;   // the branch axis to the trunk axis
    double s = 0.0;    // the sheet
};

// Every value along the way, not a number where it cannot be computed (a value the panel shows as
// it comes out).
struct Tee5ConeJoint {
    double Atr = 0.0;    // the trunk's full apex angle; −1 when none exists
    double alpha = 0.0;  // half of it
    double P = 0.0;      // the trunk's diameter at the inlet, slightly over D by the sheet
    double g0 = 0.0;     // the trunk's generatrix from its apex to the inlet
    double h0 = 0.0;     // the trunk's height from its apex to the inlet
    double S = 0.0;      // twice the distance from the inlet's centre to the rim of the branch's end
    double Ap = 0.0;     // the branch's full apex angle
    double beta = 0.0;   // half of it
    double c1 = 0.0;     // from the inlet's centre to the branch cone's apex, along the branch axis (negative)
    double qa = 0.0;     // the crotch's quadratic: qa·t² + qb·t + qc = 0
    double qb = 0.0;
    double qc = 0.0;
    double t = 0.0;      // along the trunk's generatrix on the branch side, from the apex to the crotch
    double phi = 0.0;    // the joint plane makes 90 + phi with the inlet
    double x = 0.0;      // the joint plane's trace on the inlet lies at X = −(P/2)·x
    double m = 0.0;      // (P/2)·x
    // The branch frustum's length along its axis from where the joint plane's trace crosses it, and
    // the trace's offsets from the trunk's and the branch's axes.
    double branchLength = 0.0;
    double trunkOffset = 0.0;
    double branchOffset = 0.0;
    // The rim of the branch's end on the trunk's side lies outside the trunk's outer cone, so the
    // branch's generatrix there meets the trunk before the end and the joint plane leaves the end
    // whole. Otherwise the end would run into the trunk: no tee can be made.
    bool endClear = false;

    // Whether the two cones can be built and cut: a trunk apex angle exists, the branch cone narrows
    // (its half apex angle a number above 0), the crotch is a real root, the joint plane crosses
    // the inlet within the trunk (|x| ≤ 1) and the branch's end is clear of the trunk.
    bool buildable = false;
};

Tee5ConeJoint tee5ConeJoint(const Tee5ConeJointInput& in);

// The same, empty when the cones cannot be built.
std::optional<Tee5ConeJoint> completeTee5ConeJoint(const Tee5ConeJointInput& in);

}  // namespace geometry
