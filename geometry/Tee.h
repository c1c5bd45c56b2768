// The pipes of the tees of types 2 to 5 (commands 252-255) as plain values: each component's values
// checked once and its development laid out on the neutral layer as an outline. An empty result
// means the values cannot be built (a root that does not exist, a cut that misses the wall, a seam
// outside one turn, fewer than one step a turn): the builder that asked builds nothing and says so
// once. Angles are degrees. The round pipes develop as strips, the conical ones as sectors about
// the developed apex. No host calls.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Evaluation.h"
#include "core/TesmarBuilder.h"
#include "geometry/Elbow.h"
#include "geometry/Outline.h"
#include "geometry/TeeConeJoint.h"

namespace geometry {

// ---- Tee 3: a round branch pipe joined to a round main pipe at the angle A, its axis offset by
// c; each pipe has its own sheet and neutral-layer coefficient.

// The branch: its far end along y = Lb (L3 / sin A) and the curve where it meets the main pipe
// below, developed from the seam at the right. Outline: the curve, the left, right and top edges.
std::optional<Development> developTee3BranchPipe(const stParams_Tee_Type3& tee);

// The main pipe: the rectangle L1 × 2π·r (the seam's lips along y = 0 and the top) and the hole
// for the branch. Outline: the hole's curve and the four edges, or, when the seam runs through the
// hole, the hole's two halves with the interrupted lips and the two ends.
// The joint as the views and the developments both read it. The branch's generatrix of radius rho
// at the angle phi about its axis (180° nearest the main pipe's start, 270° nearest the viewer)
// meets the main pipe's surface of radius Rm at this distance along the branch axis from where
// that axis crosses the main pipe's; not a number where it misses the surface.
double tee3BranchJoint(const stParams_Tee_Type3& tee, double Rm, double rho, double phi);
// The surface that cuts the branch: the main pipe's bore in the first version, its outside in the
// second.
double tee3CuttingRadius(const stParams_Tee_Type3& tee);
// The hole's radius square to the branch axis at the depth `depth` below the main pipe's outside:
// the branch and the gap round it in the first version, the branch's bore in the second, each
// moved by the depth along the slanted wall.
double tee3HoleRadius(const stParams_Tee_Type3& tee, double depth);
// The hole's point for the angle psi about the branch axis on the main pipe's surface of radius
// Rm: along the pipe, across it, above its axis, and its angle about the axis (90° straight up).
struct Tee3HolePoint {
    double x = 0.0;
    double across = 0.0;
    double up = 0.0;
    double theta = 0.0;
};
Tee3HolePoint tee3HolePoint(const stParams_Tee_Type3& tee, double Rm, double rho, double psi);

struct Tee3MainPipeDevelopment {
    Development development;
    bool seamThroughHole = false;
};
std::optional<Tee3MainPipeDevelopment> developTee3MainPipe(const stParams_Tee_Type3& tee);

// ---- Tee 2: three round pipes of one diameter, each cut at its joint end by two planes at 45° to
// its axis that meet on its wall at the angles 135° and 315°.

// Pipe `number` (1, 2 or 3): the strip from its square far end (y = 0) up to the developed cut,
// y = L + r·min(cos φ, −sin φ) on the neutral layer of radius r, the seam lips at x = 0 and at
// x = 2πr. Outline: the cut's curves (three, or two halves when the seam lies on a kink), then
// the edges. Refused for another number, a seam outside one turn, fewer than one step a turn, or a
// pipe too short to reach its joint on every generatrix.
std::optional<Development> developTee2Pipe(const stParams_Tee_Type2& tee, int number, double k);

// ---- Conical pipes of tees 4 and 5: sectors about the developed apex

// Where the seam lies against the two meeting lines (azimuths β and 360° − β) of the two surfaces
// that bound a conical pipe's joint edge. With the seam on a meeting line the edge is two pieces,
// otherwise three. Null for an angle the comparisons cannot place (not a number).
enum class TeeSeamVariant { SeamAtBeta, SeamAt360MinusBeta, SeamOutsideBetaRange, SeamInsideBetaRange };
std::optional<TeeSeamVariant> teeSeamVariant(double B, double beta);

// One piece of a joint edge in the order the edge is walked from the seam: on the surface that
// bounds the azimuths β ... 360° − β (`inner`) or on the other one, from the azimuth `from`
// through `span` degrees in `steps` equal steps. A piece of the full arc between the meeting lines
// gets its span over the nominal step, rounded, and at least 1; a piece the seam cuts off gets at
// least 3. Meeting lines at 0° or 180° leave one surface no span and the edge one piece fewer.
// Empty when β lies outside 0° ... 180° or the step is not positive.
struct SeamPiece {
    bool inner = false;
    double from = 0.0;
    double span = 0.0;
    int steps = 0;
};
std::vector<SeamPiece> teeSeamPieces(double B, double beta, double step);

// A developed conical pipe of tee 4 or 5 with the values its layout came from. Outline: the small
// (free) end's arc, the joint edge's pieces in the order walked from the seam, the seam lip
// touching P1, the lip touching P2; P1 and P2 are the arc's ends at 270° − Φ/2 and 270° + Φ/2
// about the apex (W, R).
struct DevelopedTeeCone {
    Development development;
    double halfApex = 0.0;     // of the pipe's cone, degrees
    double sectorAngle = 0.0;  // Φ = 360·sin(halfApex)
    double R = 0.0, W = 0.0;   // the apex
    double r0 = 0.0;           // the small end's developed radius
    double beta = 0.0;         // azimuth of the meeting lines
    std::vector<int> steps;    // of each piece of the joint edge
    // How far the pattern reaches below the apex: past a half turn the large end's arc reaches
    // lowest, R (1 − cos(Φ/2)); up to it the small end's arc does, R − r0 cos(Φ/2).
    double height = 0.0;
    Point2D P1{}, P2{};  // the small end's arc's ends, on the last lip and on the first
};

// ---- Tee 4: two conical pipes, each cut at its wide side by two perpendicular planes.

// Pipe 1 is the left pipe, 2 the right one; each takes its own seam, accuracy and texts. Refused
// for another number, an apex angle the sizes do not give, a seam outside one turn, fewer than one
// step a turn, or a cut that does not leave every generatrix some length.
std::optional<DevelopedTeeCone> developTee4Pipe(const stParams_Tee_Type4& tee, int number, double k);

// ---- Tee 5: a conical trunk and a conical branch touching one sphere, meeting along a plane.

// The branch's place completed by the method: the angle Ar and the length Lp as given ("По углу A")
// with the offsets L = Lp·sin Ar and H = Lp·cos Ar, or from the offsets L and H: Lp = √(L² + H²),
// Ar = arccos(H / Lp). The panel, the drawings, the outlines and the model all place the branch by
// this one completion.
stParams_Tee_Type5 completeTee5Method(const stParams_Tee_Type5& tee);

// The joint both developments are laid out from is the tee's one cone joint (TeeConeJoint.h),
// with Ar and Lp as the method completes them.
Tee5ConeJointInput tee5JointInput(const stParams_Tee_Type5& tee);

struct DevelopedTee5Trunk : DevelopedTeeCone {
    double mu = 0.0, rhoU = 0.0;  // the cut plane on the neutral layer, the deepest cut's radius
};
struct DevelopedTee5Branch : DevelopedTeeCone {
    double mu1 = 0.0, rho1 = 0.0;  // the large end's plane, its radius at the azimuth 180°
    double mu2 = 0.0, rho2 = 0.0;  // the cut plane, its radius at the azimuth 0°
};
// Each refused besides the joint for a seam outside one turn, fewer than one step a turn, or an edge
// that does not leave every generatrix some length.
std::optional<DevelopedTee5Trunk> developTee5Trunk(const stParams_Tee_Type5& tee, double k);
std::optional<DevelopedTee5Branch> developTee5Branch(const stParams_Tee_Type5& tee, double k);

// The tee-3 parts in their common frame: the main pipe's axis along Z, the branch pipe's axis the
// normal of the hole plane (turned from base plane 1 by A + 90 about Y) through (0, c) of it.
struct TeeThreeParts {
    double sinA = 0.0;
    double depth = 0.0;         // L5 in the first version, else 0: how far the branch reaches past the bore
    double branchLength = 0.0;  // from the hole plane to the branch's far end, depth + L3 / sin A
    double holeDepth = 0.0;     // the hole's extrusion from the hole plane, L3 / sin A
    double holeRadius = 0.0;    // the branch's outer radius and the gap L4 (first version), its bore (second)
    double cutRadius = 0.0;     // the main pipe's bore (first version) or outer radius (second)
    double x = 0.0, z = 0.0;    // the branch component's origin in the assembly, moved back by depth
};

// Refused for an angle with no sine in (0, 1], a hole or a surface without radius, and lengths that
// leave nothing to build.
std::optional<TeeThreeParts> completeTee3Parts(const stParams_Tee_Type3& tee);

// ---- Tee 4: two equal cones leaning apart by A from the normal of the base plane

// The method's values completed: the angle A, the cone's length L1 and its end's offsets H (along
// the normal) and L (across it), whichever pair was given.
struct TeeFourCones {
    double A = 0.0;
    double L1 = 0.0;
    double H = 0.0;
    double L = 0.0;
};

// Refused for a cone without length (L = H = 0) or values that are not numbers.
std::optional<TeeFourCones> completeTee4Cones(const stParams_Tee_Type4& tee);

// ---- The tees as their outputs draw them: each kind's one value, evaluated once from the record.

// Tee 1 (251): the three pipes' cuts; the pipes themselves are drawn as single ridge-cut pipes.
struct MitredTee {
    TeeOne cuts;

    static Evaluation evaluate(const TesmarBuilder& record);
};

// A tee 2 pipe's views (its free end on y = 0, the junction's centre at (R, L), the plan's
// centre at (R, R)), the seam at omega = 180 + B about the axis: the joint's outer and inner arc
// in the front view run from 45° above the junction to 45° below it.
struct CornerTeePipeViews {
    double h45 = 0.0;                  // R sin 45°: the outer arc's reach from the junction
    Point2D innerUp{}, innerDown{};    // the inner arc's ends
    Point2D frontSeamOuter{}, frontSeamInner{};  // the seam across the wall in the front view
    std::pair<Point2D, Point2D> planKinks[2]{};  // the kinks across the wall on the plan, at 135° and 315°
    Point2D planSeamOuter{}, planSeamInner{};    // the seam across the wall on the plan
    double leftSeamX = 0.0;            // the seam's generator in the left view
    double developedLength = 0.0;      // of the strip, on the neutral layer
};

// Tee 2 (252): the three pipes' strips, pipe 1 first, and their views.
struct CornerTee {
    std::vector<Development> pipes;
    std::vector<CornerTeePipeViews> views;

    // The pipe `number` (1, 2 or 3) of the record's block, its length and its strip.
    const Development& pipe(int number) const { return pipes.at(static_cast<size_t>(number - 1)); }
    const CornerTeePipeViews& viewsOf(int number) const { return views.at(static_cast<size_t>(number - 1)); }
    static Evaluation evaluate(const TesmarBuilder& record);
};

// Tee 3 (253): the parts in their common frame, the branch's strip and the main pipe's sheet, and
// the joint's curves as the views draw them on the outer surfaces.
struct BranchTee {
    TeeThreeParts parts;
    Development branch;
    Tee3MainPipeDevelopment main;
    // The branch's outer surface cut by the main pipe, in its front view: the halves 180° ... 270°
    // and 270° ... 360° about its axis, at 7.5° steps, x across the branch from its left side.
    std::vector<Point2D> branchCut1, branchCut2;
    // The hole in the main pipe's outside every 1.875° round the branch axis from 0° to 450° (so
    // the views' arcs past a full turn read their own points): its points as the front view and
    // the plan show them, x along the pipe.
    std::vector<Tee3HolePoint> hole;
    double holeRadius = 0.0;  // the hole's radius on the outside
    // Where the hole's outline crosses the pipe's top line, when the hole reaches past the branch
    // axis's offset: at asin(c / holeRadius) and 180° less that about the branch axis.
    std::optional<std::pair<Tee3HolePoint, Tee3HolePoint>> topCrossings;
    // The main pipe's neutral layer: its radius, its developed length, and the hole's centre on it
    // (its angle about the pipe's axis, at 0° about the branch's) for the table's numbers.
    double rn = 0.0, Lr = 0.0, holeCentreTheta = 0.0;
    // The hole's centre along the main pipe's strip, down from its top edge by the arc from the
    // seam; and the branch's developed length on its neutral layer.
    double holeCentreY = 0.0, branchLr = 0.0;
    // The seam across the wall on the branch's plan and on the main pipe's end view.
    SeamMark branchPlanSeam{}, mainPlanSeam{};
    // The seam's generator along the views: across the branch's front view, and on the main
    // pipe's front view and plan (the pipe's axis at D/2).
    double branchFrontSeamX = 0.0, mainFrontSeamY = 0.0, mainPlanSeamY = 0.0;

    static Evaluation evaluate(const TesmarBuilder& record);
};

// A side view of a conical tee pipe as its drawing lays it out: the points of its outline.
// Tee 4's pipe: its axis vertical, the large end's centre O at (D/2, 0), the small end at y = L1;
// the left half-plane's trace leaves O at 180° − A, the right one's at 90° − A.
struct Tee4SideView {
    double D, d, L1, A, a, s;
    Point2D O, P1, P2, P3, P4, Q;
    // The seam at B about the axis: its foot on the large end in this view, and its point on
    // the large end's circle in the plan (centred at (D/2, D/2)).
    Point2D seamFoot, planSeam;
};

// Tee 4 (254): the method's values and the two pipes (left, right) as developed and as seen.
struct TwinConeTee {
    TeeFourCones cones;
    std::vector<DevelopedTeeCone> pipes;
    std::vector<TeeSeamVariant> variants;  // of each pipe's seam against the meeting lines at 90°
    std::vector<Tee4SideView> sides;

    static Evaluation evaluate(const TesmarBuilder& record);
};

// Tee 5's trunk seen from the side: the inlet on y = 0 from x = 0 to D, the small end on y = Ltr,
// the branch on the left. The cut runs from F on the inlet up to P on the left generatrix at ψ to
// the axis.
struct Tee5TrunkSideView {
    double D, dtr, Ltr, s, a, psi, Dk, beta;
    Point2D F, P, Q, A1, A2;
};

// Tee 5's branch seen in the plane of the two axes: the branch axis upright at x = Dj / 2, the
// level of T at y = 0, the free end at y = La, the side facing the trunk on the right. The inlet's
// plane runs from T up to P1 on the left generatrix, the joint's from T up to P2 on the right.
struct Tee5BranchSideView {
    double Dj = 0, dp = 0, La = 0, s = 0, alpha = 0, Ar = 0, jointAngle = 0;
    Point2D T, P1, P2, A;  // A: the apex
    Point2D endLeft() const { return {Dj / 2 - dp / 2, La}; }
    Point2D endRight() const { return {Dj / 2 + dp / 2, La}; }
};

// A cut seen along its cone's axis in a plan, between the cut's two ends on the wide end's rim:
// at each of nine levels between its ends and its corner, where the cone's circle there meets the
// vertical through the cut's trace, the lower point (level i at lower[i - 1]) and the upper.
struct PlanCutLevels {
    std::vector<Point2D> lower, upper;
};

// The seam on a tee 5 cone as its views show it (B about the cone's axis): its foot on the wide
// end in the side view, and across the wall on the plan, from the small end's bore (inner) to
// the wide end's outer circle (outer).
struct Tee5SeamMarks {
    double footX = 0.0;
    Point2D planInner{}, planOuter{};
};

// Tee 5 (255): the block with the branch's place completed, the cones' joint, both developments
// and side views, and the branch cone's diameter on the branch's base plane.
struct ConeBranchTee {
    stParams_Tee_Type5 tee;
    Tee5ConeJoint joint;
    DevelopedTee5Trunk trunk;
    DevelopedTee5Branch branch;
    TeeSeamVariant trunkVariant = TeeSeamVariant::SeamAtBeta;
    TeeSeamVariant branchVariant = TeeSeamVariant::SeamAtBeta;
    Tee5TrunkSideView trunkSide{};
    Tee5BranchSideView branchSide{};
    double wide = 0.0;
    // The plans: the trunk's cut, and the branch's inlet cut and joint cut; none where a level's
    // circle misses its vertical.
    std::optional<PlanCutLevels> trunkPlanCut{}, branchPlanBaseCut{}, branchPlanJointCut{};
    Tee5SeamMarks trunkSeam{}, branchSeam{};
    // The trunk's joint axis seen from the branch, whose axis makes the angle Ar with the
    // trunk's: its reach along the branch's X, -cos(Ar)·m.
    double branchJointAxisX = 0.0;

    static Evaluation evaluate(const TesmarBuilder& record);
};

}  // namespace geometry
