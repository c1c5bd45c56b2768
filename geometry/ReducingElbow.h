// The reducing elbow (command 274) as plain values: its conical sectors are consecutive frusta of
// one straight cone, each cut at both ends by the plane of a joint. One completion serves the
// panel's dependent sizes and sector grid, the sectors' parts, their drawings and their flat
// outlines, so that two sectors meeting at a joint always agree on it. No host calls.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/Evaluation.h"
#include "core/TesmarBuilder.h"
#include "geometry/Cone.h"
#include "geometry/Elbow.h"
#include "geometry/Outline.h"

namespace geometry {

// One conical sector, its large end towards half-sector pos.1 (diameter D), its small end towards
// half-sector pos.2 (diameter d). Each end's joint is a plane inclined to the sector's
// cross-section; the sector is longest on its outer generatrix, on the outside of the bend, and
// shortest on its inner one. Seam angles are measured round the axis from the outer generatrix.
struct ConicalSector {
    double Ds = 0.0;  // the cone's diameter where the large-end joint meets the inner generatrix
    double c1 = 0.0;  // the large-end joint's inclination to the cross-section, degrees
    double ds = 0.0;  // the cone's diameter where the small-end joint meets the inner generatrix
    double c2 = 0.0;  // the small-end joint's inclination
    double W1 = 0.0;  // the cone's diameter where the large-end joint meets the outer generatrix
    double W2 = 0.0;  // the same at the small end
    double Hc = 0.0;  // along the axis between the sections of W1 and W2
};

struct ReducingElbowSectors {
    double a = 0.0;          // inclination of a joint between two sectors, C / (2N)
    double q = 0.0;          // inclination of a joint with a half-sector, C / (4N)
    double halfAngle = 0.0;  // half the apex angle of the cone every sector is cut from
    double D1 = 0.0;         // the cone's diameter at the joint with half-sector pos.1 (inner generatrix)
    double d1 = 0.0;         // the same at the joint with half-sector pos.2
    // The sizes the panel shows beside the bend, rounded to 0.01 as it shows them.
    double l2 = 0.0, l3 = 0.0, L1 = 0.0, l5 = 0.0, l6 = 0.0, L2 = 0.0;
    std::vector<ConicalSector> sectors;  // sector i at i - 1

    // Sector i counted from 1; null outside 1..N.
    const ConicalSector* sector(int i) const {
        return i >= 1 && i <= static_cast<int>(sectors.size()) ? &sectors[static_cast<size_t>(i - 1)] : nullptr;
    }
};

// The bend's sizes and every sector's joints (Ds, c1, ds, c2) as they come out of the entries, also
// for entries that build nothing (a cone widening towards d), which the panel shows as they stand;
// W1, W2 and Hc are left 0. Refused only without a sector or for a value that is not a number.
std::optional<ReducingElbowSectors> reducingElbowBend(const stParams_Taps_Type4& k);

// The bend completed with each sector's outer diameters and length. Refused as above, for a cone
// that does not narrow from D to d, and for a joint that would lie along a generatrix or leave a
// sector without length.
std::optional<ReducingElbowSectors> completeReducingElbowSectors(const stParams_Taps_Type4& k);

// The flat pattern of sector i's neutral layer: the small end's developed curve, the large end's,
// then the two seam lips (small end to large end, at the first and at the last point), the
// curves of n steps each from the seam at azimuth B round a whole turn. The developed apex lies
// above the pattern, which opens downwards about the direction 270 degrees. Refused for i outside
// 1..N, fewer than one step, or a sheet too thick for the joint.
std::optional<Development> developConicalSector(const ReducingElbowSectors& elbow, int i, double B, int n, double s,
                                                double k);

// The same pattern with what its drawing lays out round it: the developed apex, the angle the
// pattern spans about it (360·sin h) and the room the development view takes. That room is
// measured on the large end: its width and, from its lowest point, the height up to the small
// end's highest; past a half turn a square of twice the large end's inner slant radius.
// Dimensioned edges: the large end, the small end.
std::optional<ConeDevelopment> layOutConicalSector(const ReducingElbowSectors& elbow, int i, double B, int n,
                                                   double s, double k);

// A conical sector as its drawing shows it. The side view: the frustum with its axis upright
// (x = Ds / 2), the large end's joint rising from A on the longest generatrix to P2 on the
// shortest, the small end's falling from P1 to P3. The plan: the joints seen along the axis,
// centred at (Ds / 2, X1 / 2).
struct SectorViews {
    double h = 0.0;                     // half the apex angle
    double Ds = 0.0, X1 = 0.0;          // widths where the large end's joint meets the shortest and longest generatrix
    double thetaS = 0.0, thetaE = 0.0;  // the joints' inclinations, large end and small end
    double Lc = 0.0;                    // the longest generatrix's height
    double x0 = 0.0;                    // A's x
    double s = 0.0;
    double B = 0.0;
    Point2D A, P1, P2, P3;
    // Where the small end's and the large end's joint cross the axis.
    std::optional<Point2D> axisAtEnd{}, axisAtStart{};
    // The seam along its generatrix between the two joints, seen only on the near half (B past 180°).
    std::optional<std::pair<Point2D, Point2D>> sideSeam{};
    // Each joint seen along the axis: an ellipse through the cut line's points, each at its true
    // distance from the axis, centred on the cut's middle, its half extent along x, and across it
    // the half chord of the cone's circle through the middle; the large end's, and the small
    // end's outside and inside the wall. None where the circle does not reach.
    std::optional<PlanEllipse> start{}, endOutside{}, endInside{};
    // The seam's direction on the plan from the centre, reaching past both joints.
    Point2D seamRayEnd{};
};

// The reducing elbow as its outputs draw it: the record's block, its two half-sectors, the bend
// with every conical sector, and each sector's flat pattern laid out as its drawing places it (the
// one its outline is cut from). Refused, with the general message, where the half-sectors or the
// sectors do not complete, a sector does not develop with the sheet, seam and accuracy the
// sectors share, or a sector lacks the row of texts it is drawn and saved under.
struct ReducingElbowFitting {
    stParams_Taps_Type4 block;
    ReducingElbow halves;
    ReducingElbowSectors bend;
    std::vector<ConeDevelopment> patterns;  // sector i's at i - 1
    std::vector<std::optional<SectorViews>> views;  // sector i's at i - 1; none where two of its lines run parallel

    // Sector i counted from 1 and its pattern; null outside 1..N.
    const ConicalSector* sector(int i) const { return bend.sector(i); }
    const ConeDevelopment* pattern(int i) const {
        return i >= 1 && i <= static_cast<int>(patterns.size()) ? &patterns[static_cast<size_t>(i - 1)] : nullptr;
    }
    // The radius of a sector's section of outer diameter `outerDiameter`, sketched on the cone's
    // inner surface so the sheet grows out to it.
    double innerRadius(double outerDiameter) const;
    const SectorViews* viewsOf(int i) const {
        return i >= 1 && i <= static_cast<int>(views.size()) && views[static_cast<size_t>(i - 1)]
                   ? &*views[static_cast<size_t>(i - 1)]
                   : nullptr;
    }

    static Evaluation evaluate(const TesmarBuilder& record);
};

}  // namespace geometry
