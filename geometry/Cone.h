// The cones of the conical pipes (commands 211, 212, 213, 215 and 216; the cone cut by a ridge,
// 214, is in RidgeCut.h): each construction method completed and checked once, and each
// development laid out on the neutral layer as an outline with the edges its dimensions are taken
// from. A completion that returns nothing means the cone cannot be built; a development that
// returns nothing means its outline would not be a real figure. Each command's cone as its
// outputs draw it is one value, evaluated once from the record. Plain values, no host calls.
#pragma once

#include <array>
#include <optional>
#include <utility>

#include "core/Evaluation.h"
#include "core/TesmarBuilder.h"
#include "geometry/Outline.h"

namespace geometry {

// ---- Shared by every right cone (the cone with a ridge cut reads these too)

// The developed sector of a right cone, as every conical flat pattern lays it out: the apex at
// (rho, rho) for an outer radius rho, the sector opening downward symmetric about x = rho and
// spanning 2·psi degrees, so that its outer arc touches y = 0.
struct ConeSector {
    double alpha = 0.0;   // half the cone angle, degrees
    double rho = 0.0;     // radius of the outer arc
    double theta1 = 0.0;  // direction of the left seam edge from the apex
    double theta2 = 0.0;  // direction of the right seam edge
    Point2D apex{};

    Point2D at(double r, double angle) const { return polar(apex, r, angle); }
    // The arc of radius r about the apex between the two seam edges.
    Piece arcAt(double r) const { return arc(apex, r, at(r, theta1), at(r, theta2)); }
};

// psi is half the sector's angle.
ConeSector coneSector(double alpha, double rho, double psi);

// Radius on the development of a point at outer diameter `diameter` of a cone of half angle
// alpha: the neutral layer lies (1 - k) * s inside the outer surface, measured across the sheet.
double neutralSlantRadius(double diameter, double alpha, double s, double k);

// The wall of a revolved cone cut square to its generatrix at both ends: four corners in the
// plane through the axis (x from the axis, y along it), in the order they are joined; the last
// runs back to the first.
using ConeProfile = std::array<Point2D, 4>;

// The apex up (the cones cut at the top): D over the outer base corner, which lies s·sin α
// above the base line.
ConeProfile apexUpProfile(double D, double halfAngle, double s);

// A developed cone: the outline, the edges its dimensions and coordinate tables are taken from,
// the developed apex in the outline's coordinates and the angle the pattern spans about it.
// The pattern stands on y = 0; width and height are what its drawing lays out: from x = 0 to
// the rightmost point and from y = 0 to the highest point, or to the apex where the pattern's
// lines run up to it (the whole cone's rays, the sector of a cone cut at one end).
struct ConeDevelopment {
    Development development;
    Point2D apex{};
    double sectorAngle = 0.0;  // degrees
    double width = 0.0;
    double height = 0.0;
};

// ---- Command 211: the whole cone, run to its tip

struct WholeCone {
    stParams_ConicalPipes_Type1 block;  // the third value computed, as the part stores it
    double r = 0.0;                     // inner radius on the base line
    double rb = 0.0;                    // over the outer base corner, s·cos(A/2) further out
};

// Methods 0 and 1 take D on the inner surface at the base, method 2 over the outer base corner.
std::optional<WholeCone> completeWholeCone(const stParams_ConicalPipes_Type1& block);

// The wall revolved into the part: the base on the line y = 0, the tip at y = -H.
ConeProfile wholeConeProfile(const WholeCone& cone);

// The ring sector between the base and the tip, where the neutral layer meets the axis.
// Dimensioned edges: the outer arc, the inner arc.
std::optional<ConeDevelopment> developWholeCone(const WholeCone& cone, double k);

// The end faces are cut square to the wall: the outer corner stands `lift` (s·sin α) above the
// inner one and `across` (s·cos α) outside it.
struct SquareEnds {
    double lift = 0.0;
    double across = 0.0;
};
SquareEnds squareEnds(double A, double s);

// The whole cone as its outputs draw it: the completed sizes, the wall the part revolves and the
// pattern.
struct WholeConePipe {
    WholeCone cone;
    SquareEnds ends;
    ConeProfile wall{};
    ConeDevelopment pattern;

    static Evaluation evaluate(const TesmarBuilder& record);
};

// ---- Command 212: the truncated right cone

// Every one of D, d (outer diameters), H and A known.
std::optional<stParams_ConicalPipes_Type2> completeFrustum(const stParams_ConicalPipes_Type2& block);

// The ring sector between the developed ends, centred on x = width / 2. Dimensioned edges: the
// large end's arc, the small end's arc.
std::optional<ConeDevelopment> developFrustum(const stParams_ConicalPipes_Type2& frustum, double k);

struct FrustumPipe {
    stParams_ConicalPipes_Type2 frustum;
    SquareEnds ends;
    ConeDevelopment pattern;

    static Evaluation evaluate(const TesmarBuilder& record);
};

// ---- Command 213: the cone cut by one inclined plane

struct PlaneCutCone {
    stParams_ConicalPipes_Type3 block;  // C, H1 and H2 all known (heights from the outer base corner)
    double alpha = 0.0;                 // half the apex angle
    double lift = 0.0;                  // the outer base corner above the base line, s·sin α
    double hingeRadius = 0.0;           // the outer wall's radius at H1, where the cut hinges
};

// Refused when the plane runs parallel to a generatrix (α + C = 90°) and no height exists, or
// the accuracy gives no step round the cone.
std::optional<PlaneCutCone> completePlaneCutCone(const stParams_ConicalPipes_Type3& block);

// The sector of the base cut short by the developed plane section. Dimensioned edges: the cut
// (its coordinate table runs from the seam edge on the left), the base arc.
std::optional<ConeDevelopment> developPlaneCutCone(const PlaneCutCone& cone, double k);

// The cut cone's side view: the base line at y = 0, the outer base corners u above it at x = 0
// and x = D and the inner ones w inside them on the base line, the wall's run across t per unit
// of height, α its tilt; the cut from over H1 on the left to over H2 on the right.
struct PlaneCutSide {
    double D, H1, H2, C, t, u, w, a;
    Point2D cutLeft() const { return {H1 * t, H1 + u}; }
    Point2D cutRight() const { return {D - H2 * t, H2 + u}; }
    // The cut line at x.
    Point2D onCut(double x) const {
        const Point2D l = cutLeft(), r = cutRight();
        return {x, l.y + (r.y - l.y) * (x - l.x) / (r.x - l.x)};
    }
};

// A seam in a cone's side view, seen only on the near half: from the outer base corner up its
// generatrix to the cut (none where the two do not meet), and across the wall to the inner
// corner on the base line.
struct ConeSideSeam {
    Point2D corner{}, foot{};
    std::optional<Point2D> top;
};

// An ellipse in a plan: its centre and its half axes along x and along y.
struct PlanEllipse {
    Point2D centre{};
    double a = 0.0, b = 0.0;
};

struct PlaneCutConePipe {
    PlaneCutCone cone;
    SquareEnds ends;             // the base cut square to the wall
    double slope = 0.0;          // tan α: the wall's run across per unit of height
    ConeProfile wall{};          // revolved into the part, apex up
    ConeDevelopment pattern;
    PlaneCutSide side{};
    std::optional<ConeSideSeam> sideSeam{};  // the seam in the side view, when B is past 180°
    // The plan: each edge of the cut seen as an ellipse, half the edge's length along x and the
    // wall's half width at the cut's middle across (none where that width is not real), and the
    // seam's point on the outer circle.
    std::optional<PlanEllipse> outerCut{}, innerCut{};
    Point2D planSeam{};

    static Evaluation evaluate(const TesmarBuilder& record);
};

// ---- Command 215: the oblique truncated cone

// X and C both known; refused when the accuracy gives no step round the cone.
std::optional<stParams_ConicalPipes_Type5> completeObliqueCone(const stParams_ConicalPipes_Type5& block);

// Laid out about the apex: every generator at its true length, turned from the seam by the
// surface's exact developed angle, so both ends are as long as their neutral circles. Dimensioned
// edges: the large end, the small end.
std::optional<ConeDevelopment> developObliqueCone(const stParams_ConicalPipes_Type5& cone, double k);

// The oblique cone in the plane of the offset: the generatrix on the side the small end leans
// away from (left) and the one it leans over (right), their tilts from the vertical, the wall
// measured across the axis on each side and the inner diameters at both ends.
struct ObliqueSection {
    double alphaLeft = 0.0, alphaRight = 0.0;
    double wallLeft = 0.0, wallRight = 0.0;
    double innerSmall = 0.0, innerLarge = 0.0;
};

struct ObliqueConePipe {
    stParams_ConicalPipes_Type5 cone;
    ObliqueSection section;
    ConeDevelopment pattern;
    // The side view (the large end on y = 0 from x = 0 to D, the small end at H): the seam up its
    // generatrix from the large end to the small one, seen only on the near half (B past 180°)
    // and where the two lines meet.
    std::optional<std::pair<Point2D, Point2D>> sideSeam{};
    // The plan: the seam's point on the small end's outer circle, on the large end's outer
    // circle and on the large end's inner circle.
    Point2D planSeamSmall{}, planSeamLarge{}, planSeamLargeInner{};

    static Evaluation evaluate(const TesmarBuilder& record);
};

// ---- Command 216: the right cone with an inclined axis and two oblique end faces

struct InclinedCone {
    stParams_ConicalPipes_Type6 block;  // E and X both known
    // The straight frustum the part is cut from, between the section through the lowest point
    // of the lower face and the one through the highest point of the upper face.
    double halfAngle = 0.0;       // of the cone
    double upperTilt = 0.0;       // the upper face against the cone's cross-section
    bool upperLeansBack = false;  // F < E
    double R1 = 0.0, R2 = 0.0;    // outer radii of the lower and upper section
    double Hs = 0.0;              // distance between the sections
    // The radii the part sketches: the inner surface, s / cos(half angle) inside across the
    // section, so the sheet grows outward to R1 and R2.
    double innerR1 = 0.0, innerR2 = 0.0;
    double halfGap1 = 0.0;        // half angles of the 0.001 seam chords in the inner sections, degrees
    double halfGap2 = 0.0;
    // The side view, O on the base line: O's distance from the base's left and right ends, the
    // top cut's reach left of O' and the height of its highest point (both estimated with the
    // upper face's tilt against the cone's section, exact when F is not below E), O's x when
    // the view starts at the part's leftmost reach, and the view's width.
    double reachLeft = 0.0, reachRight = 0.0;
    double topReachLeft = 0.0, topHeight = 0.0;
    double originX = 0.0, viewWidth = 0.0;
};

// Refused when the cone does not narrow, an end face lies along a generatrix, a section is too
// small to hold the seam chord, or the accuracy gives no step round the cone.
std::optional<InclinedCone> completeInclinedCone(const stParams_ConicalPipes_Type6& block);

// The sector of the right cone, each end the curve along which its plane cuts the generators.
// Dimensioned edges: the lower end, the upper end.
std::optional<ConeDevelopment> developInclinedCone(const InclinedCone& cone, double k);

// The side view's points the plan is drawn from (x shared by both views), the base on y = 0.
struct InclinedConeSide {
    Point2D O, Otop;          // the axis at the base and at the top cut
    double xBL = 0, xBR = 0;  // the base's ends
    Point2D PTL, PTR;         // the top cut's ends
    std::optional<Point2D> TS, BS;  // the seam's ends at the top and at the base
    double xIBL = 0, xIBR = 0, xITL = 0, xITR = 0;  // the inner surface's ends at the base and the top
    bool innerMeets = false;  // the inner surface's generatrices meet the top cut (xITL, xITR real)
};

// The whole section circle of radius R about the origin but the seam chord: the arc runs
// counter-clockwise from `from` round to `to`.
struct OpenSection {
    double R = 0.0;
    Point2D from{}, to{};
};

struct InclinedConePipe {
    InclinedCone cone;
    // The inner surface's base ends in the side view lie this far inside the outer ones, the wall
    // measured along the base on the left and on the right generatrix.
    double innerInsetLeft = 0.0, innerInsetRight = 0.0;
    ConeDevelopment pattern;
    // None where the generatrices do not meet the top cut's line.
    std::optional<InclinedConeSide> side{};
    // The part's lower and upper sections (the inner surface), the seam's chord centred on 180 + B.
    OpenSection lowerSection{}, upperSection{};

    static Evaluation evaluate(const TesmarBuilder& record);
};

}  // namespace geometry
