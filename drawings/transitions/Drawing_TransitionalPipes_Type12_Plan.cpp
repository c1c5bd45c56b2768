// The plan of the transition whose round end is wider than the rectangle's short side: the
// rectangle's outer and inner walls, the circle or the part of it outside the transition, the
// lines from the corners touching the circle, the seam, the edges between the flat triangles and
// the fans, centre lines and dimensions.
#include <cmath>
#include <optional>
#include <vector>

#include "core/NumericHelpers.h"
#include "core/TesmarSystemSettings.h"
#include "drawings/transitions/Drawing_TransitionalPipes_Type12.h"
#include "drawings/transitions/TransitionDevelopment.h"

namespace drawing {

namespace {

// The plan's points and sizes, worked out with the fitting.
using Plan = geometry::RoundWiderPlan;

// The offsets with the rectangle's centre lines, then the sides A and B, placed outside
// everything the plan shows.
struct DimPlaces {
    Point2D xStart;
    double xLine;
    Point2D yFrom, yTo;
    double yLine;
    double aLine;
    Point2D bFrom, bTo;
    double bLine;
};
void drawOffsetsAndSides(const View& v, const Plan& pl, const DimPlaces& at) {
    if (compareExact(pl.X, 0) > 0) {
        drawAxisLine(v, {pl.xC, pl.yB}, {pl.xC, pl.yT});
        planAcross(v, at.xStart, {pl.xC, pl.yT}, at.xLine);
    }
    if (compareExact(pl.Y, 0) > 0) {
        drawAxisLine(v, {pl.xL, pl.yC}, {pl.xR, pl.yC});
        planUpright(v, at.yFrom, at.yTo, at.yLine);
    }
    planAcross(v, pl.P3, pl.P4, at.aLine);
    planUpright(v, at.bFrom, at.bTo, at.bLine);
}

// The edges between the flat triangles and the fans: from each quadrant point to the corners of
// its side.
void drawFanEdges(const View& v, const Plan& pl) {
    const std::pair<Point2D, Point2D> lines[] = {{pl.left, pl.P1},  {pl.left, pl.P3},  {pl.top, pl.P1},
                                                 {pl.top, pl.P2},   {pl.right, pl.P2}, {pl.right, pl.P4},
                                                 {pl.bottom, pl.P3}, {pl.bottom, pl.P4}};
    for (const auto& [a, b] : lines) drawSegment(v, a, b, Thin);
}

// The two axes, the seam from the circle's right end out to the rectangle's side and across its
// wall, and the fan of bend edges: alike in the plan with the circle inside and the one with it
// reaching past the rectangle.
void drawAxesSeamAndFan(const View& v, const Plan& pl) {
    drawAxisLine(v, pl.left, pl.right);
    drawAxisLine(v, pl.bottom, pl.top);
    drawSegment(v, pl.right, pl.M);
    drawSegment(v, pl.M, pl.Mi);
    drawFanEdges(v, pl);
}

void drawEnclosed(const View& v, const Plan& pl) {
    drawCircle(v, pl.c, pl.R);
    drawAxesSeamAndFan(v, pl);
    const double m = v.m;
    drawOffsetsAndSides(v, pl,
                        {pl.top, pl.cy + pl.R + 15 / m, pl.right, pl.M, pl.D + 15 / m, -15 / m, pl.P1, pl.P3, -15 / m});
}

std::vector<Point2D> touching(const View& v, const Plan& pl, Point2D from) {
    std::vector<Point2D> points;
    v.geometry->MakeCircle(pl.c.x, pl.c.y, pl.R)->TangentPointsFrom(points, from.x, from.y);
    return points;
}

// A plan for the configurations the side counts leave unclassified (for instance three corners
// within the circle and the fourth outside). The transition's outline in plan is the hull of
// the circle and the rectangle: a single corner outside the circle shows the two lines from it
// touching the circle and the circle's arc away from it; with more corners outside, each shows
// its two touching lines over the whole circle. The seam, the fan edges, the centre lines and
// the dimensions are those of the enclosed plan, the dimensions set outside both the circle and
// the rectangle.
void drawByHull(const View& v, const Plan& pl) {
    const std::vector<Point2D>& outside = pl.outside;
    bool arcDrawn = false;
    if (outside.size() == 1) {
        const auto t = touching(v, pl, outside[0]);
        if (t.size() == 2) {
            // Counter-clockwise from one touching point to the other, the way that does not pass
            // the corner.
            auto angle = [&](Point2D p) { return std::atan2(p.y - pl.c.y, p.x - pl.c.x); };
            auto sweep = [](double from, double to) { return std::fmod(to - from + 4 * M_PI, 2 * M_PI); };
            const bool passesCorner = sweep(angle(t[0]), angle(outside[0])) < sweep(angle(t[0]), angle(t[1]));
            const Point2D from = passesCorner ? t[1] : t[0], to = passesCorner ? t[0] : t[1];
            drawArc(v, pl.c, pl.R, from, to, 0);
            drawSegment(v, outside[0], t[0]);
            drawSegment(v, outside[0], t[1]);
            arcDrawn = true;
        }
    }
    if (!arcDrawn) {
        drawCircle(v, pl.c, pl.R);
        for (const Point2D& corner : outside) {
            const auto t = touching(v, pl, corner);
            if (t.size() != 2) continue;
            drawSegment(v, corner, t[0]);
            drawSegment(v, corner, t[1]);
        }
    }
    drawAxesSeamAndFan(v, pl);
    const double m = v.m;
    const double topmost = std::max(pl.cy + pl.R, pl.yT), rightmost = std::max(pl.D, pl.xR);
    drawOffsetsAndSides(v, pl,
                        {pl.top, topmost + 15 / m, pl.right, pl.M, rightmost + 15 / m, -15 / m, pl.P1, pl.P3,
                         std::min(0.0, pl.xL) - 15 / m});
}

struct InnerWalls {
    SmartPtr<vtapi::ILineSegment> top, right, bottom, left;
};

std::optional<Point2D> crossingOnce(SmartPtr<vtapi::ICurve2D> a, SmartPtr<vtapi::ICurve2D> b) {
    std::vector<Point2D> points;
    a->Intersect(points, b);
    if (points.size() != 1) return std::nullopt;
    return points.front();
}

// The rectangle wholly outside the circle: its five sub-cases as one table of the corners whose
// lines touch the circle, which touching point each takes, the arc's way round, where the inner
// seam ends, the fan edges drawn, then the centre lines and dimensions of each.
void drawSeparate(const View& v, const Plan& pl, const InnerWalls& walls) {
    enum Pick { LargerX, SmallerX, LargerY, SmallerY };
    enum SeamEnd { ToQuadrant, ToJoinedWalls, ToInnerTop, ToInnerLeft };
    const double m = v.m;
    const int sub = pl.separateCase;
    const struct {
        Point2D Pa;
        Pick a;
        Point2D Pb;
        Pick b;
        int direction;
        SeamEnd seam;
    } rows[] = {
        {pl.P4, LargerX, pl.P3, SmallerX, 0, ToQuadrant},  {pl.P2, LargerY, pl.P4, SmallerY, 0, ToJoinedWalls},
        {pl.P1, SmallerX, pl.P2, LargerX, 1, ToInnerTop},  {pl.P1, SmallerX, pl.P3, SmallerX, 0, ToInnerLeft},
        {pl.P2, LargerY, pl.P3, SmallerX, 0, ToJoinedWalls},
    };
    const auto& row = rows[sub - 1];
    auto pick = [](const std::vector<Point2D>& t, Pick how) -> std::optional<Point2D> {
        if (t.size() < 2) return std::nullopt;
        const Point2D a = t[0], b = t[1];
        switch (how) {
        case LargerX: return compareExact(a.x, b.x) > 0 ? a : b;
        case SmallerX: return compareExact(a.x, b.x) < 0 ? a : b;
        case LargerY: return compareExact(a.y, b.y) > 0 ? a : b;
        case SmallerY: return compareExact(a.y, b.y) < 0 ? a : b;
        }
        return std::nullopt;
    };
    const auto TA = pick(touching(v, pl, row.Pa), row.a), TB = pick(touching(v, pl, row.Pb), row.b);
    SmartPtr<vtapi::ICurve2D> lineA, lineB;
    if (TA && TB) {
        drawArc(v, pl.c, pl.R, *TA, *TB, row.direction);
        lineA = drawSegment(v, row.Pa, *TA)->GetCurve2D();
        lineB = drawSegment(v, row.Pb, *TB)->GetCurve2D();
    }

    auto innerSeam = [&] { return v.geometry->MakeSegment(pl.D - pl.s, pl.cy, pl.Mi.x, pl.Mi.y); };
    std::optional<Point2D> Q;
    switch (row.seam) {
    case ToQuadrant: drawSegment(v, pl.M, pl.right); break;
    case ToJoinedWalls: {
        Q = crossingOnce(innerSeam(), drawJoinedCurve(v, {walls.top, walls.left})->GetCurve2D());
        break;
    }
    case ToInnerTop:
        Q = crossingOnce(innerSeam(), v.geometry->MakeSegment(pl.xL + pl.s, pl.yT - pl.s, pl.xR - pl.s, pl.yT - pl.s));
        break;
    case ToInnerLeft:
        Q = crossingOnce(innerSeam(), v.geometry->MakeSegment(pl.xL + pl.s, pl.yT - pl.s, pl.xL + pl.s, pl.yB + pl.s));
        break;
    }
    if (Q) drawSegment(v, *Q, pl.Mi);
    drawSegment(v, pl.Mi, pl.M);

    using Edge = std::pair<Point2D, Point2D>;
    const std::vector<Edge> edges[] = {
        {{pl.P3, pl.left}, {pl.P1, pl.left}, {pl.P1, pl.top}, {pl.P2, pl.top}, {pl.P2, pl.right}, {pl.P4, pl.right}},
        {{pl.P1, pl.left}, {pl.P3, pl.left}, {pl.P3, pl.bottom}, {pl.P4, pl.bottom}, {pl.P1, pl.top}, {pl.P2, pl.top}},
        {{pl.P1, pl.top}, {pl.P2, pl.top}},
        {{pl.P1, pl.left}, {pl.P3, pl.left}},
        {{pl.P1, pl.left}, {pl.P3, pl.left}, {pl.P1, pl.top}, {pl.P2, pl.top}},
    };
    for (const auto& [a, b] : edges[sub - 1]) drawSegment(v, a, b, Thin);

    // Where a drawn line meets a centre line once, else the stated point.
    auto meet = [&](SmartPtr<vtapi::ICurve2D> line, double angle, Point2D otherwise) {
        if (!line) return otherwise;
        return crossingOnce(line, v.geometry->MakeLine(pl.c.x, pl.c.y, angle)).value_or(otherwise);
    };
    DimPlaces at{pl.top, pl.cy + pl.R + 15 / m, pl.right, pl.M, pl.D + 15 / m, pl.yB - 15 / m, pl.P1, pl.P3, -15 / m};
    switch (sub) {
    case 1:
        drawAxisLine(v, pl.left, pl.right);
        drawAxisLine(v, pl.top, {pl.R, pl.yB});
        break;
    case 2:
        drawAxisLine(v, pl.bottom, pl.top);
        drawAxisLine(v, pl.left, {pl.xR, pl.cy});
        at.yFrom = {pl.xR, pl.cy}, at.yLine = pl.xR + 15 / m, at.aLine = -15 / m;
        break;
    case 3: {
        drawAxisLine(v, pl.top, {pl.R, pl.yB});
        const Point2D Rh = meet(lineB, 0, pl.right);
        drawAxisLine(v, meet(lineA, 0, pl.left), Rh);
        at.yFrom = Rh, at.yLine = pl.xR + 15 / m, at.bLine = pl.xL - 15 / m;
        break;
    }
    case 4: {
        const Point2D Uv = meet(lineA, 90, pl.top);
        drawAxisLine(v, Uv, meet(lineB, 90, pl.bottom));
        drawAxisLine(v, pl.left, {pl.xR, pl.cy});
        at.xStart = Uv, at.xLine = pl.yT + 15 / m, at.yFrom = {pl.xR, pl.cy}, at.yLine = pl.xR + 15 / m;
        at.bFrom = pl.P3, at.bTo = pl.P1;
        break;
    }
    default: {
        const Point2D Eh =
            meet(lineA, 0, meet(v.geometry->MakeSegment(pl.xR, pl.yT, pl.xR, pl.yB), 0, pl.right));
        drawAxisLine(v, pl.left, Eh);
        const Point2D Ev =
            meet(lineB, 90, meet(v.geometry->MakeSegment(pl.xL, pl.yB, pl.xR, pl.yB), 90, pl.bottom));
        drawAxisLine(v, pl.top, Ev);
        at.yFrom = pl.left, at.yTo = {pl.xL, pl.yC}, at.yLine = -15 / m;
        at.bFrom = pl.P4, at.bTo = pl.P2, at.bLine = pl.xR + 15 / m;
        break;
    }
    }
    drawOffsetsAndSides(v, pl, at);
}

// The point of two a host query returned that a case takes: the upper, lower, left or right one,
// the second when they compare equal. Fewer than two: none.
enum class Side { Upper, Lower, Left, Right };
std::optional<Point2D> chosen(const std::vector<Point2D>& points, Side side) {
    if (points.size() < 2) return std::nullopt;
    const Point2D a = points[0], b = points[1];
    switch (side) {
    case Side::Upper: return compareExact(a.y, b.y) > 0 ? a : b;
    case Side::Lower: return compareExact(a.y, b.y) < 0 ? a : b;
    case Side::Left: return compareExact(a.x, b.x) < 0 ? a : b;
    case Side::Right: return compareExact(a.x, b.x) > 0 ? a : b;
    }
    return std::nullopt;
}
Point2D otherOf(const std::vector<Point2D>& points, Point2D one) {
    return points[0].x == one.x && points[0].y == one.y ? points[1] : points[0];
}

// The circle crossing sides twice (values 1-4) or meeting them once (5-7): which way it bulges
// past the rectangle's sides, and the inner wall's corners the inner circle and the seam are
// clipped by. Each step below is a table by case.
struct Meeting {
    int variant = 0;
    bool bulgesLeft = false, bulgesRight = false, bulgesUp = false, bulgesDown = false;
    Point2D innerTopFrom, innerTopTo, innerLeftTo;
};

Meeting meetingOf(const Plan& pl, int variant) {
    const double s = pl.s, R = pl.R, cy = pl.cy;
    Meeting c;
    c.variant = variant;
    c.bulgesLeft = compareExact(pl.xL, 0) > 0, c.bulgesRight = compareExact(pl.xR, pl.D) < 0;
    c.bulgesUp = compareExact(pl.yT, cy + R) < 0, c.bulgesDown = compareExact(pl.yB, cy - R) > 0;
    c.innerTopFrom = {pl.xL + s, pl.yT - s}, c.innerTopTo = {pl.xR - s, pl.yT - s};
    c.innerLeftTo = {pl.xL + s, pl.yB + s};
    return c;
}

// The first outline arc's two lines to its corners, for the centre lines.
struct ArcLines {
    SmartPtr<vtapi::ICurve2D> toStart, toEnd;
};

// The outline arcs, each from a touching point of one corner to one of another.
ArcLines drawMeetingOutline(const View& v, const Plan& pl, const Meeting& c) {
    using S = Side;
    struct End {
        Point2D corner;
        Side side;
    };
    struct OutlineArc {
        End start, end;
        int direction;
    };
    std::vector<OutlineArc> arcs;
    switch (c.variant) {
    case 1: arcs = {{{pl.P1, S::Upper}, {pl.P2, S::Upper}, 1}, {{pl.P3, S::Lower}, {pl.P4, S::Lower}, 0}}; break;
    case 2: arcs = {{{pl.P1, S::Left}, {pl.P3, S::Left}, 0}, {{pl.P2, S::Right}, {pl.P4, S::Right}, 1}}; break;
    case 3:
        arcs = {{c.bulgesLeft ? End{pl.P3, S::Left} : End{pl.P1, S::Upper},
                 c.bulgesRight ? End{pl.P4, S::Right} : End{pl.P2, S::Upper}, 1}};
        break;
    case 4: arcs = {{c.bulgesUp ? End{pl.P2, S::Upper} : End{pl.P1, S::Left}, {pl.P3, S::Left}, 0}}; break;
    case 5: arcs = {{{pl.P2, S::Upper}, {pl.P4, S::Lower}, 0}}; break;
    case 6: arcs = {{{pl.P3, S::Left}, {pl.P4, S::Right}, 1}}; break;
    default:
        arcs = {{c.bulgesRight ? End{pl.P4, S::Right} : End{pl.P2, S::Upper},
                 c.bulgesDown ? End{pl.P4, S::Lower} : End{pl.P3, S::Left}, 0}};
        break;
    }
    ArcLines first;
    for (const OutlineArc& a : arcs) {
        const auto from = chosen(touching(v, pl, a.start.corner), a.start.side);
        const auto to = chosen(touching(v, pl, a.end.corner), a.end.side);
        if (!from || !to) continue;
        drawArc(v, pl.c, pl.R, *from, *to, a.direction);
        auto lineStart = drawSegment(v, a.start.corner, *from)->GetCurve2D();
        auto lineEnd = drawSegment(v, a.end.corner, *to)->GetCurve2D();
        if (!first.toStart) first = {lineStart, lineEnd};
    }
    return first;
}

// The inner circle's arcs inside the inner wall; the start of the last search's arc, when that
// search found the two points it runs between.
std::optional<Point2D> drawMeetingInnerArcs(const View& v, const Plan& pl, const InnerWalls& walls, const Meeting& c) {
    using S = Side;
    const double R = pl.R, cy = pl.cy, ri = pl.ri;
    struct Search {
        SmartPtr<vtapi::ICurve2D> curve;
        Side start;
        int direction;
    };
    auto half = [&](double a1, double a2, int dir) { return v.geometry->MakeArc(R, cy, ri, a1, a2, dir); };
    std::vector<Search> searches;
    SmartPtr<vtapi::ICurve2D> against;
    if (c.variant == 3 || c.variant == 4) {
        against = v.geometry->MakeCircle(R, cy, ri);
        const Point2D sideTo = c.variant == 3 ? c.innerTopTo : c.innerLeftTo;
        searches = {{v.geometry->MakeSegment(c.innerTopFrom.x, c.innerTopFrom.y, sideTo.x, sideTo.y),
                     c.variant == 3 ? S::Left : S::Upper, c.variant == 3 ? 0 : 1}};
    } else {
        against = drawJoinedCurve(v, {walls.top, walls.right, walls.bottom, walls.left})->GetCurve2D();
        switch (c.variant) {
        case 1: searches = {{half(90, 270, 0), S::Upper, 0}, {half(90, 270, 1), S::Upper, 1}}; break;
        case 2: searches = {{half(0, 180, 0), S::Left, 1}, {half(0, 180, 1), S::Left, 0}}; break;
        case 5: searches = {{half(90, 270, 1), S::Upper, 1}}; break;
        case 6: searches = {{v.geometry->MakeCircle(R, cy, ri), S::Left, 0}}; break;
        default: searches = {{v.geometry->MakeCircle(R, cy, ri), S::Upper, 1}}; break;
        }
    }
    std::optional<Point2D> lastStart;
    for (const Search& search : searches) {
        std::vector<Point2D> points;
        search.curve->Intersect(points, against);
        lastStart.reset();
        if (points.size() != 2) continue;
        const Point2D from = *chosen(points, search.start);
        drawArc(v, pl.c, ri, from, otherOf(points, from), search.direction);
        lastStart = from;
    }
    return lastStart;
}

// The seam: whole from the inner circle to the wall's inner face when the inner arcs leave it
// clear, else from where it meets the inner wall; its tick across the wall, and the outer part
// where the circle bulges past the rectangle's right side.
void drawMeetingSeam(const View& v, const Plan& pl, const Meeting& c, std::optional<Point2D> lastStart) {
    const double s = pl.s, cy = pl.cy;
    const bool foundTwo = lastStart.has_value();
    const Point2D seamFrom{pl.R + pl.ri, cy};
    auto whole = [&] { drawSegment(v, seamFrom, pl.Mi); };
    auto clippedAt = [&](Point2D a, Point2D b) {
        auto G1 = v.geometry->MakeSegment(seamFrom.x, seamFrom.y, pl.xR - s, pl.yC);
        if (const auto q = crossingOnce(v.geometry->MakeSegment(a.x, a.y, b.x, b.y), G1)) drawSegment(v, *q, pl.Mi);
    };
    auto clippedTop = [&] { clippedAt(c.innerTopFrom, c.innerTopTo); };
    auto topWallAbove = [&] { return compareExact(pl.yT - s, cy) > 0; };
    auto tick = [&] { drawSegment(v, pl.Mi, pl.M); };
    auto outer = [&] { drawSegment(v, pl.M, pl.right); };
    switch (c.variant) {
    case 1:
        if (foundTwo) compareExact(lastStart->y, cy) > 0 ? whole() : clippedTop();
        tick();
        break;
    case 2:
        drawSegment(v, pl.right, pl.M);
        drawSegment(v, pl.M, pl.Mi);
        break;
    case 3:
        foundTwo && topWallAbove() ? whole() : clippedTop();
        if (c.bulgesRight) outer();
        tick();
        break;
    case 4:
        foundTwo && topWallAbove() ? whole() : clippedAt(c.innerTopFrom, c.innerLeftTo);
        tick();
        break;
    case 5:
        foundTwo && topWallAbove() ? whole() : clippedTop();
        tick();
        break;
    case 6:
        tick();
        if (c.bulgesRight) outer();
        break;
    default:
        foundTwo && topWallAbove() ? whole() : clippedTop();
        if (c.bulgesRight) outer();
        tick();
        break;
    }
}

// The edges between the flat triangles and the fans on the sides the circle leaves showing.
void drawMeetingFanEdges(const View& v, const Plan& pl, const Meeting& c) {
    using Edge = std::pair<Point2D, Point2D>;
    std::vector<Edge> edges;
    auto add = [&](std::initializer_list<Edge> more) { edges.insert(edges.end(), more); };
    const Edge P1left{pl.P1, pl.left}, P3left{pl.P3, pl.left}, P1top{pl.P1, pl.top}, P2top{pl.P2, pl.top};
    const Edge P3bottom{pl.P3, pl.bottom}, P4bottom{pl.P4, pl.bottom}, P2right{pl.P2, pl.right},
        P4right{pl.P4, pl.right};
    switch (c.variant) {
    case 1: add({P1top, P2top, P3bottom, P4bottom}); break;
    case 2: add({P1left, P3left, P2right, P4right}); break;
    case 3:
        add({P1top, P2top});
        if (c.bulgesLeft) add({P1left, P3left});
        if (c.bulgesRight) add({P2right, P4right});
        break;
    case 4:
        add({P1left, P3left});
        if (c.bulgesUp) add({P1top, P2top});
        break;
    case 5: add({P1left, P3left, P1top, P2top, P3bottom, P4bottom}); break;
    case 6:
        add({P1left, P3left, P1top, P2top});
        if (c.bulgesRight) add({P2right, P4right});
        break;
    default:
        add({P1left, P3left, P1top, P2top});
        if (c.bulgesDown)
            add({P3bottom, P4bottom});
        else if (c.bulgesRight)
            add({P2right, P4right});
        break;
    }
    for (const auto& [a, b] : edges) drawSegment(v, a, b, Thin);
}

// The circle's centre lines, ending where a line to the outline crosses them; where the offsets
// and the sides are then dimensioned, clear of them.
DimPlaces drawMeetingCentreLines(const View& v, const Plan& pl, const Meeting& c, const ArcLines& lines) {
    const double m = v.m, R = pl.R, cy = pl.cy;
    auto meet = [&](SmartPtr<vtapi::ICurve2D> line, double angle) -> std::optional<Point2D> {
        if (!line) return std::nullopt;
        return crossingOnce(v.geometry->MakeLine(R, cy, angle), line);
    };
    auto side = [&](Point2D a, Point2D b) { return v.geometry->MakeSegment(a.x, a.y, b.x, b.y); };
    DimPlaces at{pl.top, cy + R + 15 / m, pl.right, pl.M, pl.D + 15 / m, pl.yB - 15 / m, pl.P1, pl.P3, -15 / m};
    switch (c.variant) {
    case 1:
        drawAxisLine(v, {pl.xL, cy}, {pl.xR, cy});
        drawAxisLine(v, pl.bottom, pl.top);
        at.yFrom = {pl.xR, cy}, at.yLine = pl.xR + 15 / m, at.aLine = -15 / m, at.bLine = pl.xL - 15 / m;
        break;
    case 2:
        drawAxisLine(v, pl.left, pl.right);
        drawAxisLine(v, {R, pl.yB}, {R, pl.yT});
        at.xStart = {R, pl.yT}, at.xLine = pl.yT + 15 / m;
        break;
    case 3: {
        const Point2D EL = meet(lines.toStart, 0).value_or(pl.left), ER = meet(lines.toEnd, 0).value_or(pl.right);
        drawAxisLine(v, EL, ER);
        drawAxisLine(v, {R, pl.yB}, pl.top);
        at.yFrom = ER, at.yLine = (compareExact(pl.xR, ER.x) > 0 ? pl.xR : ER.x) + 15 / m;
        at.bFrom = pl.P3, at.bTo = pl.P1, at.bLine = pl.xL - 15 / m;
        break;
    }
    case 4: {
        const Point2D ET = meet(lines.toStart, 90).value_or(pl.top), EB = meet(lines.toEnd, 90).value_or(pl.bottom);
        drawAxisLine(v, ET, EB);
        drawAxisLine(v, pl.left, {pl.xR, cy});
        at.xStart = ET, at.xLine = (compareExact(pl.yT, ET.y) < 0 ? ET.y : pl.yT) + 15 / m;
        at.yFrom = {pl.xR, cy}, at.yLine = pl.xR + 15 / m;
        at.bFrom = pl.P3, at.bTo = pl.P1;
        break;
    }
    case 5:
        drawAxisLine(v, pl.left, {pl.xR, cy});
        drawAxisLine(v, pl.bottom, pl.top);
        at.yFrom = {pl.xR, cy}, at.yLine = pl.xR + 15 / m, at.aLine = -15 / m;
        break;
    case 6:
        drawAxisLine(v, pl.left, pl.right);
        drawAxisLine(v, pl.top, {R, pl.yB});
        break;
    default: {
        const Point2D ER = meet(lines.toStart, 0)
                               .value_or(meet(side({pl.xR, pl.yT}, {pl.xR, pl.yB}), 0).value_or(pl.right));
        const Point2D EB = meet(lines.toEnd, 90)
                               .value_or(meet(side({pl.xL, pl.yB}, {pl.xR, pl.yB}), 90).value_or(pl.bottom));
        drawAxisLine(v, pl.left, ER);
        drawAxisLine(v, pl.top, EB);
        at.yFrom = pl.left, at.yTo = {pl.xL, pl.yC}, at.yLine = -15 / m;
        at.bFrom = pl.P4, at.bTo = pl.P2, at.bLine = pl.xR + 15 / m;
        break;
    }
    }
    return at;
}

// The circle crossing sides twice or meeting them once: the outline arcs with their lines to the
// corners, the inner circle's arcs inside the inner wall, the seam, the fan edges, the circle's
// centre lines, then the offsets and the sides.
void drawMeeting(const View& v, const Plan& pl, const InnerWalls& walls, int variant) {
    const Meeting c = meetingOf(pl, variant);
    const ArcLines lines = drawMeetingOutline(v, pl, c);
    drawMeetingSeam(v, pl, c, drawMeetingInnerArcs(v, pl, walls, c));
    drawMeetingFanEdges(v, pl, c);
    drawOffsetsAndSides(v, pl, drawMeetingCentreLines(v, pl, c, lines));
}

}  // namespace

PlanViewVariant planViewVariantOf(const SideHits& k) {
    auto hit = [](int n) { return n == 1 || n == 2; };
    const bool rules[] = {
        k.P1P2 == 2 && k.P3P4 == 2,
        k.P2P4 == 2 && k.P1P3 == 2,
        k.P1P2 == 2 && !hit(k.P3P4),
        k.P1P3 == 2 && !hit(k.P2P4),
        k.P3P4 == 1 && k.P1P2 == 1,
        k.P2P4 == 1 && k.P1P3 == 1,
        k.P1P2 == 1 && !hit(k.P3P4),
        !hit(k.P1P2) && !hit(k.P2P4) && !hit(k.P3P4) && !hit(k.P1P3),
    };
    int value = 0;
    for (int i = 0; i < 8; ++i)
        if (rules[i]) value = i + 1;
    return static_cast<PlanViewVariant>(value);
}

int getTransitionPipe2TopViewVariant(Point2D c, Point2D P1, Point2D P2, Point2D P3, Point2D P4, double D) {
    auto geometry = vortanAppl->GetPlaneGeometry();
    auto circle = geometry->MakeCircle(c.x, c.y, D * 0.5);
    auto count = [&](Point2D a, Point2D b) {
        std::vector<Point2D> points;
        geometry->MakeSegment(a.x, a.y, b.x, b.y)->Intersect(points, circle);
        return static_cast<int>(points.size());
    };
    SideHits hits;
    hits.P1P2 = count(P1, P2);
    hits.P2P4 = count(P2, P4);
    hits.P3P4 = count(P3, P4);
    hits.P1P3 = count(P1, P3);
    return static_cast<int>(planViewVariantOf(hits));
}

void drawType12Plan(const View& v, const geometry::RoundWiderPlan& pl) {
    const double s = pl.s;
    drawSegment(v, pl.P1, pl.P2);
    drawSegment(v, pl.P2, pl.P4);
    drawSegment(v, pl.P3, pl.P4);
    drawSegment(v, pl.P1, pl.P3);
    InnerWalls walls;
    walls.top = drawSegment(v, {pl.xL + s, pl.yT - s}, {pl.xR - s, pl.yT - s});
    walls.right = drawSegment(v, {pl.xR - s, pl.yT - s}, {pl.xR - s, pl.yB + s});
    walls.bottom = drawSegment(v, {pl.xL + s, pl.yB + s}, {pl.xR - s, pl.yB + s});
    walls.left = drawSegment(v, {pl.xL + s, pl.yT - s}, {pl.xL + s, pl.yB + s});
    if (pl.enclosed) return drawEnclosed(v, pl);
    const int variant = getTransitionPipe2TopViewVariant(pl.c, pl.P1, pl.P2, pl.P3, pl.P4, pl.D);
    if (variant == static_cast<int>(PlanViewVariant::NoSideHit)) return drawSeparate(v, pl, walls);
    if (variant >= 1 && variant <= 7) return drawMeeting(v, pl, walls, variant);
    drawByHull(v, pl);
}

}  // namespace drawing
