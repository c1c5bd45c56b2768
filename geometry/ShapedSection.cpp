// The shaped sections: completions, the part's sketch sizes and end cuts, the developed strips;
// see ShapedSection.h.
#include "geometry/ShapedSection.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "core/NumericHelpers.h"

namespace geometry {

std::optional<RectSection> completeRectSection(const stParams_ShapedPipes_Rect& p) {
    RectSection rect;
    rect.block = p;
    const double x0 = -p.A / 2.0 + p.s, x1 = p.A / 2.0 - p.s;
    const double y0 = -p.B / 2.0 + p.s, y1 = p.B / 2.0 - p.s;
    rect.section = {segment({x0, y0}, {x1, y0}), segment({x1, y0}, {x1, y1}), segment({x1, y1}, {x0, y1}),
                    segment({x0, y1}, {x0, y0})};
    rect.gapSize = compareDoubleValues(p.Z, 0.0, 1e-12) != 0 ? p.Z : 0.001;
    rect.gapRun = (p.B - 2.0 * p.s) / 2.0 - p.Rv;
    rect.gapShift = 2.0 * p.s;
    rect.cuts = {-p.A / 2.0, p.B / 2.0, p.H, p.C1, 180.0 - p.C2, 0};
    if (!allPointsFinite(rect.section) || !allFinite({rect.gapSize, rect.gapRun, rect.gapShift})) return std::nullopt;
    return rect;
}

std::optional<PolygonSection> completePolygonSection(const stParams_ShapedPipes_Polygon& block) {
    if (block.n < 3) return std::nullopt;
    PolygonSection polygon;
    polygon.block = block;
    stParams_ShapedPipes_Polygon& p = polygon.block;
    const double t = degToRad(180.0 / static_cast<double>(p.n));
    switch (p.idxSposobBuild) {
    case 0: p.Rb = p.Rm / std::cos(t); break;
    case 1: p.Rm = p.Rb * std::cos(t); break;
    default: return std::nullopt;
    }
    if (!allFinite({p.Rb, p.Rm}) || !(p.Rb > 0.0)) return std::nullopt;
    // The inner surface, s inside the entered faces: the sheet grows outward to Rm, the inradius
    // the strip is developed from, and bends round Rv inside.
    const double innerRb = (p.Rm - p.s) / std::cos(t);
    if (!(innerRb > 0.0)) return std::nullopt;
    for (int i = 0; i < p.n; ++i) {
        const double angle = degToRad(180.0 / p.n + i * 360.0 / p.n);
        polygon.corners.push_back({innerRb * std::cos(angle), innerRb * std::sin(angle)});
    }
    polygon.seamFace = p.n / 2;
    polygon.bendRadius = p.Rv;
    polygon.cuts = {p.Rm, p.Rb, p.H, 180.0 - p.C1, p.C2, 1};
    return polygon;
}

std::optional<FlatOvalSection> completeFlatOvalSection(const stParams_ShapedPipes_FlatOval& p) {
    FlatOvalSection oval;
    oval.block = p;
    oval.r = p.A / 2.0;
    oval.halfStraight = (p.B - p.A) / 2.0;
    oval.gapSize = compareDoubleValues(p.Z, 0.0, 1e-12) == 1 ? p.Z : 0.001;
    oval.bendRadius = 2.0 * p.s;
    oval.cuts = {oval.r, p.B / 2.0, p.H, 180.0 - p.C1, p.C2, 1};
    if (!allFinite({oval.r, oval.halfStraight, oval.gapSize})) return std::nullopt;
    return oval;
}

std::optional<ShapedCutVariant> shapedCutVariant(double C1, double C2) {
    const int c1 = compareDoubleValues(C1, 0.0, 1e-12), c2 = compareDoubleValues(C2, 0.0, 1e-12);
    if (c1 == 0 && c2 == 0) return ShapedCutVariant::Straight;
    if (c1 == 1 && c2 == 0) return ShapedCutVariant::CutEnd1;
    if (c1 == 0 && c2 == 1) return ShapedCutVariant::CutEnd2;
    if (c1 == 1 && c2 == 1) return ShapedCutVariant::CutBothEnds;
    return std::nullopt;
}

namespace {

using std::numbers::pi;

// The strip of a square-ended pipe: the developed width by the height.
Outline rectangleStrip(double L, double H) {
    return {segment({0, 0}, {0, H}), segment({0, H}, {L, H}), segment({L, H}, {L, 0}), segment({L, 0}, {0, 0})};
}

// One stretch of the section's neutral line, walked from the middle of the high side towards the
// seam: its developed length, the steps its rounding is developed in (0 for a straight stretch)
// and its depth below the high side's neutral line as it goes (u from 0 to 1). A cut plane
// lowers the edge by its slope times that depth, so the edge's height is the generatrix's length.
struct FaceStretch {
    double length = 0.0;
    int steps = 0;
    std::function<double(double u)> depth;
};

// A cut edge of a strip whose section is symmetric about the plane through the middles of the
// high side and the seam (the rectangle, the flat oval): the left half walked from x = L/2, the
// right half its mirror image in the line x = L/2.
struct EdgeHalves {
    Outline pieces;  // left half, then right half
    Point2D leftEnd{}, rightEnd{};
};

// `slope` is -tan C for the upper edge (which starts at y0 and falls with depth), +tan C for the
// lower one.
EdgeHalves symmetricEdge(double L, double y0, double slope, const std::vector<FaceStretch>& stretches) {
    EdgeHalves edge;
    Point2D at{L / 2.0, y0};
    for (const FaceStretch& s : stretches) {
        if (s.steps == 0) {
            const Point2D end{at.x - s.length, at.y + slope * (s.depth(1.0) - s.depth(0.0))};
            edge.pieces.push_back(segment(at, end));
            at = end;
            continue;
        }
        std::vector<Point2D> points{at};
        for (int i = 1; i <= s.steps; ++i) {
            const double u = static_cast<double>(i) / s.steps;
            points.push_back({at.x - s.length * u, y0 + slope * s.depth(u)});
        }
        at = points.back();
        edge.pieces.push_back(pointCurve(std::move(points)));
    }
    edge.leftEnd = at;
    const std::size_t half = edge.pieces.size();
    auto mirror = [L](Point2D p) { return Point2D{L - p.x, p.y}; };
    for (std::size_t i = 0; i < half; ++i) {
        Piece piece = edge.pieces[i];
        for (Point2D& p : piece.points) p = mirror(p);
        edge.pieces.push_back(std::move(piece));
    }
    edge.rightEnd = mirror(at);
    return edge;
}

// The cut edges and the closing edges of a symmetric strip, in the order of every shaped strip:
// the upper edge's halves, the lower edge's halves, then the square end and the seam edges (a
// square end: left seam edge, the end, right seam edge; both ends cut: the left and the right
// seam edge).
std::optional<Development> symmetricStrip(ShapedCutVariant variant, double L, double H, double e, double C1,
                                          double C2, const std::vector<FaceStretch>& stretches) {
    Development strip;
    Outline& out = strip.outline;
    const double t1 = tanDeg(C1), t2 = tanDeg(C2);
    auto append = [&out](const Outline& pieces) { out.insert(out.end(), pieces.begin(), pieces.end()); };
    switch (variant) {
    case ShapedCutVariant::Straight: out = rectangleStrip(L, H); break;
    case ShapedCutVariant::CutEnd1: {
        const EdgeHalves top = symmetricEdge(L, H - e * t1, -t1, stretches);
        append(top.pieces);
        const double xl = top.leftEnd.x, xr = top.rightEnd.x;
        append({segment(top.leftEnd, {xl, 0}), segment({xl, 0}, {xr, 0}), segment(top.rightEnd, {xr, 0})});
        break;
    }
    case ShapedCutVariant::CutEnd2: {
        const double Ht = H - e * t2;
        const EdgeHalves bottom = symmetricEdge(L, 0.0, t2, stretches);
        append(bottom.pieces);
        const double xl = bottom.leftEnd.x, xr = bottom.rightEnd.x;
        append({segment(bottom.leftEnd, {xl, Ht}), segment({xl, Ht}, {xr, Ht}), segment(bottom.rightEnd, {xr, Ht})});
        break;
    }
    case ShapedCutVariant::CutBothEnds: {
        const EdgeHalves top = symmetricEdge(L, H - e * (t1 + t2), -t1, stretches);
        const EdgeHalves bottom = symmetricEdge(L, 0.0, t2, stretches);
        append(top.pieces);
        append(bottom.pieces);
        append({segment(top.leftEnd, bottom.leftEnd), segment(top.rightEnd, bottom.rightEnd)});
        break;
    }
    }
    if (!allPointsFinite(out)) return std::nullopt;
    return strip;
}

// Whether a cut edge can be developed: the variant exists, and a rounding on a cut end has a step.
bool developable(const std::optional<ShapedCutVariant>& variant, int steps) {
    return variant && (*variant == ShapedCutVariant::Straight || steps >= 1);
}

}  // namespace

namespace {

// Half the rectangle's neutral line from the middle of the high side: half the high side, corner 1,
// an A side, corner 2, half the seam side short of half the gap.
std::vector<FaceStretch> rectStretches(const stParams_ShapedPipes_Rect& p, double k, double& L) {
    const double rn = p.Rv + k * p.s;          // the corners' neutral radius
    const double a = p.A - 2.0 * (p.Rv + p.s);  // the flat of an A side, along which the cuts slope
    const double b = p.B - 2.0 * (p.Rv + p.s);  // the flat of the high side and of the seam side
    L = 2.0 * a + 2.0 * b + 2.0 * pi * rn - p.Z;
    const double corner = pi * rn / 2.0;
    return {
        {b / 2.0, 0, [](double) { return 0.0; }},
        {corner, p.CountPoints, [rn](double u) { return rn * (1.0 - std::cos(u * pi / 2.0)); }},
        {a, 0, [rn, a](double u) { return rn + u * a; }},
        {corner, p.CountPoints, [rn, a](double u) { return rn + a + rn * std::sin(u * pi / 2.0); }},
        {b / 2.0 - p.Z / 2.0, 0, [rn, a](double) { return 2.0 * rn + a; }},
    };
}

// Half the flat oval's neutral line: half the high side, one half-round, half the seam side short
// of half the gap.
std::vector<FaceStretch> ovalStretches(const stParams_ShapedPipes_FlatOval& p, double k, double& L) {
    const double rn = p.A / 2.0 - (1.0 - k) * p.s;  // the half-rounds' neutral radius
    const double f = p.B - p.A;                     // the flat of each side
    L = 2.0 * f + 2.0 * pi * rn - p.Z;
    return {
        {f / 2.0, 0, [](double) { return 0.0; }},
        {pi * rn, p.CountPoints, [rn](double u) { return rn * (1.0 - std::cos(u * pi)); }},
        {f / 2.0 - p.Z / 2.0, 0, [rn](double) { return 2.0 * rn; }},
    };
}

// The slopes of the two cuts; a square end has none.
double slopeOf(double C) { return compareDoubleValues(C, 0.0, 1e-12) == 1 ? tanDeg(C) : 0.0; }

// A symmetric strip's marks: a bend line in the middle of each rounding, the left one before its
// mirror image, rounding by rounding from the high side out; the edges' ends at the seam.
StripMarks symmetricMarks(ShapedCutVariant variant, double L, double H, double e, double C1, double C2,
                          const std::vector<FaceStretch>& stretches) {
    StripMarks marks;
    marks.variant = variant;
    marks.L = L;
    const double t1 = slopeOf(C1), t2 = slopeOf(C2);
    const double top = H - e * (t1 + t2);
    auto upper = [&](double depth) { return top - t1 * depth; };
    auto lower = [&](double depth) { return t2 * depth; };
    double x = L / 2.0;
    for (const FaceStretch& st : stretches) {
        if (st.steps > 0) {
            const double xm = x - st.length / 2.0, depth = st.depth(0.5);
            for (double bx : {xm, L - xm}) {
                marks.upperBends.push_back({bx, upper(depth)});
                marks.lowerBends.push_back({bx, lower(depth)});
            }
        }
        x -= st.length;
    }
    const double end = stretches.back().depth(1.0);
    marks.upperLeft = {x, upper(end)}, marks.upperRight = {L - x, upper(end)};
    marks.lowerLeft = {x, lower(end)}, marks.lowerRight = {L - x, lower(end)};
    marks.axisX = L / 2.0;
    marks.axisTop = top;
    return marks;
}

// A rectangular or flat-oval section's strip or its marks (`build`: symmetricStrip or
// symmetricMarks) from its neutral line walked from the middle of the high side; none where the
// cuts leave no strip to develop.
template <class Result, class Block, class Build>
std::optional<Result> fromSymmetricWalk(const Block& p, double k,
                                        std::vector<FaceStretch> (*stretchesOf)(const Block&, double, double&),
                                        Build build) {
    const auto variant = shapedCutVariant(p.C1, p.C2);
    if (!developable(variant, p.CountPoints)) return std::nullopt;
    double L = 0.0;
    const std::vector<FaceStretch> stretches = stretchesOf(p, k, L);
    return build(*variant, L, p.H, (1.0 - k) * p.s, p.C1, p.C2, stretches);
}

}  // namespace

std::optional<Development> developRectStrip(const RectSection& rect, double k) {
    return fromSymmetricWalk<Development>(rect.block, k, rectStretches, symmetricStrip);
}

std::optional<StripMarks> rectStripMarks(const RectSection& rect, double k) {
    return fromSymmetricWalk<StripMarks>(rect.block, k, rectStretches, symmetricMarks);
}

std::optional<Development> developFlatOvalStrip(const FlatOvalSection& oval, double k) {
    return fromSymmetricWalk<Development>(oval.block, k, ovalStretches, symmetricStrip);
}

std::optional<StripMarks> flatOvalStripMarks(const FlatOvalSection& oval, double k) {
    return fromSymmetricWalk<StripMarks>(oval.block, k, ovalStretches, symmetricMarks);
}

namespace {

// The polygon's neutral line walked from the middle of face 0 (the high side) both ways round to the
// seam in the middle of face n/2: its sizes and the depth of each point below face 0's neutral plane.
struct PolygonWalk {
    int n = 0, m = 0, mRight = 0;  // faces; corners walked leftwards and rightwards
    double ri = 0.0;               // the neutral layer's inradius
    double rv = 0.0;               // the corners' neutral radius
    double theta = 0.0;            // between the normals of neighbouring faces
    double w = 0.0;                // the flat of a face
    double a = 0.0;                // a developed corner
    double L = 0.0;
    double x0 = 0.0;               // the middle of face 0
    double rho = 0.0, alpha = 0.0;

    PolygonWalk(const stParams_ShapedPipes_Polygon& p, double k) {
        n = p.n;
        ri = p.Rm - p.s + k * p.s;
        rv = p.Rv + k * p.s;
        theta = 360.0 / n;
        w = 2.0 * (ri - rv) * tanDeg(180.0 / n);
        a = pi * rv * theta / 180.0;
        L = n * (w + a);
        m = n / 2;
        mRight = n % 2 == 0 ? m : m + 1;
        x0 = m * (w + a);
        rho = std::sqrt(sqr(ri) + sqr(w / 2.0));
        alpha = radToDeg(std::atan((w / 2.0) / ri));
    }
    // At the angle psi through corner `corner` (1 next to face 0).
    double cornerDepth(int corner, double psi) const {
        return ri - ((ri - rv) * std::cos(degToRad((corner - 0.5) * theta)) / std::cos(degToRad(theta / 2.0)) +
                     rv * std::cos(degToRad(psi)));
    }
    double faceEndDepth(int face) const { return ri - rho * std::cos(degToRad(face * theta + alpha)); }
    double faceMiddleDepth(int face) const { return ri - ri * std::cos(degToRad(face * theta)); }
    // The x of the middle of corner `corner`, leftwards (sign -1) or rightwards (+1).
    double cornerMiddle(double sign, int corner) const {
        return x0 + sign * (w / 2.0 + (corner - 1) * (w + a) + a / 2.0);
    }
};

}  // namespace

std::optional<Development> developPolygonStrip(const PolygonSection& polygon, double k) {
    const stParams_ShapedPipes_Polygon& p = polygon.block;
    const auto variant = shapedCutVariant(p.C1, p.C2);
    if (!developable(variant, p.CountPoints)) return std::nullopt;
    const PolygonWalk walk(p, k);
    const int n = walk.n, m = walk.m, mRight = walk.mRight;
    const double w = walk.w, a = walk.a, theta = walk.theta, x0 = walk.x0, L = walk.L;
    const double t1 = tanDeg(p.C1), t2 = tanDeg(p.C2);
    const double hT = p.H - (1.0 - k) * p.s * (t1 + t2);
    const int steps = p.CountPoints;

    struct Chain {
        Outline pieces;
        Point2D end{};
    };
    // One cut edge from the middle of face 0 to an end of the strip: sign -1 leftwards past
    // `corners` corners, +1 rightwards. `height` turns a depth into the edge's y.
    auto chain = [&](double sign, int corners, double y0, auto height) {
        Chain c;
        Point2D at{x0 + sign * w / 2.0, y0};
        c.pieces.push_back(segment({x0, y0}, at));
        for (int corner = 1; corner <= corners; ++corner) {
            std::vector<Point2D> points{at};
            for (int j = 1; j <= steps; ++j) {
                const double x = x0 + sign * (w / 2.0 + (corner - 1) * (w + a) + j * a / steps);
                const double psi = (corner - 1) * theta + j * theta / steps;
                points.push_back({x, height(walk.cornerDepth(corner, psi))});
            }
            at = points.back();
            c.pieces.push_back(pointCurve(std::move(points)));
            const Point2D faceEnd =
                corner < corners ? Point2D{at.x + sign * w, height(walk.faceEndDepth(corner))}
                                 : Point2D{at.x + sign * w / 2.0,
                                           n % 2 == 0 ? at.y : height(walk.faceMiddleDepth(sign < 0 ? m : mRight))};
            c.pieces.push_back(segment(at, faceEnd));
            at = faceEnd;
        }
        c.end = at;
        return c;
    };
    auto top = [&](double e) { return hT - t1 * e; };
    auto bottom = [&](double e) { return t2 * e; };

    Development strip;
    Outline& out = strip.outline;
    auto append = [&out](const Outline& pieces) { out.insert(out.end(), pieces.begin(), pieces.end()); };
    switch (*variant) {
    case ShapedCutVariant::Straight: out = rectangleStrip(L, p.H); break;
    case ShapedCutVariant::CutEnd1: {
        const Chain left = chain(-1.0, m, hT, top), right = chain(1.0, mRight, hT, top);
        append(left.pieces);
        append(right.pieces);
        append({segment(left.end, {left.end.x, 0}), segment({left.end.x, 0}, {right.end.x, 0}),
                segment(right.end, {right.end.x, 0})});
        break;
    }
    case ShapedCutVariant::CutEnd2: {
        const Chain left = chain(-1.0, m, 0.0, bottom), right = chain(1.0, mRight, 0.0, bottom);
        append(left.pieces);
        append(right.pieces);
        append({segment(left.end, {left.end.x, hT}), segment({left.end.x, hT}, {right.end.x, hT}),
                segment(right.end, {right.end.x, hT})});
        break;
    }
    case ShapedCutVariant::CutBothEnds: {
        const Chain upperLeft = chain(-1.0, m, hT, top), upperRight = chain(1.0, mRight, hT, top);
        const Chain lowerLeft = chain(-1.0, m, 0.0, bottom), lowerRight = chain(1.0, mRight, 0.0, bottom);
        append(upperLeft.pieces);
        append(upperRight.pieces);
        append(lowerLeft.pieces);
        append(lowerRight.pieces);
        append({segment(upperLeft.end, lowerLeft.end), segment(upperRight.end, lowerRight.end)});
        break;
    }
    }
    if (!allPointsFinite(out)) return std::nullopt;
    return strip;
}

std::optional<StripMarks> polygonStripMarks(const PolygonSection& polygon, double k) {
    const stParams_ShapedPipes_Polygon& p = polygon.block;
    const auto variant = shapedCutVariant(p.C1, p.C2);
    if (!developable(variant, p.CountPoints)) return std::nullopt;
    const PolygonWalk walk(p, k);
    StripMarks marks;
    marks.variant = *variant;
    marks.L = walk.L;
    marks.pitch = walk.a + walk.w;
    const double t1 = slopeOf(p.C1), t2 = slopeOf(p.C2);
    const double top = p.H - (1.0 - k) * p.s * (t1 + t2);
    auto upper = [&](double depth) { return top - t1 * depth; };
    auto lower = [&](double depth) { return t2 * depth; };
    // The left corners from face 0 outwards, then the right ones; square ends from left to right.
    std::vector<std::pair<double, double>> bends;  // x, depth
    for (int c = 1; c <= walk.m; ++c) bends.push_back({walk.cornerMiddle(-1.0, c), walk.cornerDepth(c, (c - 0.5) * walk.theta)});
    for (int c = 1; c <= walk.mRight; ++c) bends.push_back({walk.cornerMiddle(1.0, c), walk.cornerDepth(c, (c - 0.5) * walk.theta)});
    if (*variant == ShapedCutVariant::Straight) std::sort(bends.begin(), bends.end());
    for (const auto& [x, depth] : bends) {
        marks.upperBends.push_back({x, upper(depth)});
        marks.lowerBends.push_back({x, lower(depth)});
    }
    const double leftEnd = walk.faceMiddleDepth(walk.m), rightEnd = walk.faceMiddleDepth(walk.mRight);
    marks.upperLeft = {0.0, upper(leftEnd)}, marks.upperRight = {walk.L, upper(rightEnd)};
    marks.lowerLeft = {0.0, lower(leftEnd)}, marks.lowerRight = {walk.L, lower(rightEnd)};
    marks.axisX = walk.x0;
    marks.axisTop = top;
    return marks;
}

// ---- The shaped pipes' evaluations

namespace {

// A rounding needs at least one step, and the cutter a strip of real numbers.
bool shapedStripCuts(int countPoints, const Development& strip) {
    return countPoints >= 1 && !strip.outline.empty() && allPointsFinite(strip.outline);
}

// The sharp corners of a regular n-gon of this circumradius about (Rm, Rb), as the views lay them out.
std::vector<Point2D> sectionPlanCorners(int n, double Rm, double Rb, double circumradius) {
    std::vector<Point2D> corners;
    const double beta = 360.0 / n;
    for (int i = 0; i < n; ++i) {
        const double a = degToRad(180.0 + beta / 2 + i * beta);
        corners.push_back({Rm + circumradius * std::cos(a), Rb + circumradius * std::sin(a)});
    }
    return corners;
}

}  // namespace

FrontCutEnds frontCutEnds(double width, double H, double C1, double C2) {
    const bool cut1 = compareDoubleValues(C1, 0, 1e-12) != 0, cut2 = compareDoubleValues(C2, 0, 1e-12) != 0;
    return {width, cut1 ? H - tanDeg(C1) * width : H, cut2 ? tanDeg(C2) * width : 0.0};
}

Evaluation RectDuct::evaluate(const TesmarBuilder& record) {
    const double k = record.GetK();
    const auto section = completeRectSection(record.Params_ShapedPipes_Rect);
    const auto strip = section ? developRectStrip(*section, k) : std::nullopt;
    const auto marks = section ? rectStripMarks(*section, k) : std::nullopt;
    if (!strip || !marks || !shapedStripCuts(section->block.CountPoints, *strip)) return Evaluation::refused();
    const stParams_ShapedPipes_Rect& p = section->block;
    return Evaluation::of(RectDuct{*section, *strip, *marks, frontCutEnds(p.A, p.H, p.C1, p.C2)});
}

Evaluation FlatOvalDuct::evaluate(const TesmarBuilder& record) {
    const double k = record.GetK();
    const auto section = completeFlatOvalSection(record.Params_ShapedPipes_FlatOval);
    const auto strip = section ? developFlatOvalStrip(*section, k) : std::nullopt;
    const auto marks = section ? flatOvalStripMarks(*section, k) : std::nullopt;
    if (!strip || !marks || !shapedStripCuts(section->block.CountPoints, *strip)) return Evaluation::refused();
    const stParams_ShapedPipes_FlatOval& p = section->block;
    return Evaluation::of(FlatOvalDuct{*section, *strip, *marks, frontCutEnds(p.A, p.H, p.C1, p.C2)});
}

Evaluation PolygonDuct::evaluate(const TesmarBuilder& record) {
    const double k = record.GetK();
    const auto section = completePolygonSection(record.Params_ShapedPipes_Polygon);
    const auto strip = section ? developPolygonStrip(*section, k) : std::nullopt;
    const auto marks = section ? polygonStripMarks(*section, k) : std::nullopt;
    if (!strip || !marks || !shapedStripCuts(section->block.CountPoints, *strip)) return Evaluation::refused();
    PolygonDuct value{*section, *strip, *marks};
    const stParams_ShapedPipes_Polygon& p = section->block;
    const int n = p.n;
    const double Rm = p.Rm, Rb = p.Rb, Rv = p.Rv, s = p.s;
    const double beta = 360.0 / n;
    value.outerCorners = sectionPlanCorners(n, Rm, Rb, Rb);
    value.innerCorners = sectionPlanCorners(n, Rm, Rb, (Rm - s) / std::cos(degToRad(beta / 2)));
    const double d = (Rv + s) / std::sin(degToRad(0.5 * ((n - 2) * 180.0 / n)));
    value.roundingReach = d;
    value.front = frontCutEnds(n % 2 == 0 ? 2 * Rm : ((Rb + Rm) - d + Rv) + s, p.H, p.C1, p.C2);
    value.tanUpper = compareDoubleValues(p.C1, 0, 1e-12) != 0 ? tanDeg(p.C1) : 0.0;
    value.tanLower = compareDoubleValues(p.C2, 0, 1e-12) != 0 ? tanDeg(p.C2) : 0.0;
    return Evaluation::of(std::move(value));
}

}  // namespace geometry
