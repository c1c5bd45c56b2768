// The plan of the transition whose round end is wider than the rectangle's short side: the
// rectangle's outer and inner walls, the circle or the part of it outside the transition, the
// lines from the corners touching the circle, the seam, the edges between the flat triangles and
// the fans, centre lines and dimensions.
#include <cmath>
#include <optional>
#include <vector>

#include "core/NumericHelpers.h"
#include "core/TesmarSystemSettings.h"
#include "drawings/Drawing_TransitionalPipes_Type12.h"

namespace drawing {

namespace {

int cmp(double a, double b) { return compareDoubleValues(a, b, 1e-12); }
const DimOptions kOptions{{'A', 2}, {'D', 0}};

// The plan in entered sizes, y upwards: the circle's left end on x = 0, the lower of the circle's
// lowest point and the rectangle's bottom on y = 0.
struct Plan {
    double A = 0, B = 0, D = 0, X = 0, Y = 0, s = 0;
    double R = 0, cy = 0, xC = 0, yC = 0, xL = 0, xR = 0, yT = 0, yB = 0;
    Point2D c, P1, P2, P3, P4, left, right, top, bottom, M, Mi;
};

Plan planOf(const stParams_TransitionalPipes_Type1& p) {
    Plan pl;
    pl.A = p.A, pl.B = p.B, pl.D = p.D, pl.X = p.X, pl.Y = p.Y, pl.s = p.s;
    pl.R = p.D / 2;
    pl.cy = std::max(p.B / 2 + p.Y, pl.R);
    pl.c = {pl.R, pl.cy};
    pl.xC = pl.R + p.X;
    pl.yC = pl.cy - p.Y;
    pl.xL = pl.xC - p.A / 2;
    pl.xR = p.A + pl.xL;
    pl.yT = p.B / 2 + pl.yC;
    pl.yB = pl.yT - p.B;
    pl.P1 = {pl.xL, pl.yT};
    pl.P2 = {pl.xR, pl.yT};
    pl.P3 = {pl.xL, pl.yB};
    pl.P4 = {pl.xR, pl.yB};
    pl.left = {0, pl.cy};
    pl.right = {p.D, pl.cy};
    pl.top = {pl.R, pl.cy + pl.R};
    pl.bottom = {pl.R, pl.cy - pl.R};
    pl.M = {pl.xR, pl.yC};
    pl.Mi = {pl.xR - p.s, pl.yC};
    return pl;
}

void across(const View& v, Point2D a, Point2D b, double y) {
    placeLinearDimension(v, linearDimension(1, a, b, {(a.x + b.x) / 2, y}, kOptions));
}
void upright(const View& v, Point2D a, Point2D b, double x) {
    placeLinearDimension(v, linearDimension(2, a, b, {x, (a.y + b.y) / 2}, kOptions));
}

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
    if (cmp(pl.X, 0) > 0) {
        drawAxisLine(v, {pl.xC, pl.yB}, {pl.xC, pl.yT});
        across(v, at.xStart, {pl.xC, pl.yT}, at.xLine);
    }
    if (cmp(pl.Y, 0) > 0) {
        drawAxisLine(v, {pl.xL, pl.yC}, {pl.xR, pl.yC});
        upright(v, at.yFrom, at.yTo, at.yLine);
    }
    across(v, pl.P3, pl.P4, at.aLine);
    upright(v, at.bFrom, at.bTo, at.bLine);
}

// The edges between the flat triangles and the fans: from each quadrant point to the corners of
// its side.
void drawFanEdges(const View& v, const Plan& pl) {
    const std::pair<Point2D, Point2D> lines[] = {{pl.left, pl.P1},  {pl.left, pl.P3},  {pl.top, pl.P1},
                                                 {pl.top, pl.P2},   {pl.right, pl.P2}, {pl.right, pl.P4},
                                                 {pl.bottom, pl.P3}, {pl.bottom, pl.P4}};
    for (const auto& [a, b] : lines) drawSegment(v, a, b, Thin);
}

void drawEnclosed(const View& v, const Plan& pl) {
    drawCircle(v, pl.c, pl.R);
    drawAxisLine(v, pl.left, pl.right);
    drawAxisLine(v, pl.bottom, pl.top);
    drawSegment(v, pl.right, pl.M);
    drawSegment(v, pl.M, pl.Mi);
    drawFanEdges(v, pl);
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
    std::vector<Point2D> outside;
    for (const Point2D& corner : {pl.P1, pl.P2, pl.P3, pl.P4})
        if (cmp(std::hypot(corner.x - pl.c.x, corner.y - pl.c.y), pl.R) > 0) outside.push_back(corner);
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
    drawAxisLine(v, pl.left, pl.right);
    drawAxisLine(v, pl.bottom, pl.top);
    drawSegment(v, pl.right, pl.M);
    drawSegment(v, pl.M, pl.Mi);
    drawFanEdges(v, pl);
    const double m = v.m;
    const double topmost = std::max(pl.cy + pl.R, pl.yT), rightmost = std::max(pl.D, pl.xR);
    drawOffsetsAndSides(v, pl,
                        {pl.top, topmost + 15 / m, pl.right, pl.M, rightmost + 15 / m, -15 / m, pl.P1, pl.P3,
                         std::min(0.0, pl.xL) - 15 / m});
}

struct InnerWalls {
    SmartPtr<vtapi::ILineSegment> top;
    SmartPtr<vtapi::ILineSegment> left;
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
    const int sub = cmp(pl.xR, pl.D) < 0             ? 1
                    : cmp(pl.yB, pl.cy - pl.R) > 0 ? 2
                    : cmp(pl.xL, 0) < 0            ? 3
                    : cmp(pl.yT, pl.cy + pl.R) > 0 ? 4
                                                   : 5;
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
        case LargerX: return cmp(a.x, b.x) > 0 ? a : b;
        case SmallerX: return cmp(a.x, b.x) < 0 ? a : b;
        case LargerY: return cmp(a.y, b.y) > 0 ? a : b;
        case SmallerY: return cmp(a.y, b.y) < 0 ? a : b;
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
        auto joined = v.graphics->GetJoinedCurves()->AddNew();
        joined->SetStyle(Contour);
        auto parts = joined.query<vtapi::IJoinedCurveParts>();
        parts->AddPart(walls.top.query<vtapi::ICurveObject>(), 1);
        parts->AddPart(walls.left.query<vtapi::ICurveObject>(), 1);
        joined->ApplyChanges();
        Q = crossingOnce(innerSeam(), joined->GetCurve2D());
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

bool IsInsideCircle(Point2D c, Point2D P1, Point2D P2, Point2D P3, Point2D P4, double D) {
    const double R = D * 0.5;
    auto outside = [&](Point2D p) { return cmp(std::sqrt(sqr(p.x - c.x) + sqr(p.y - c.y)), R) > 0; };
    if (outside(P1) || outside(P2)) return false;
    return !outside(P3) && !outside(P4);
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

Type12PlanExtent type12PlanExtent(const stParams_TransitionalPipes_Type1& p) {
    const Plan pl = planOf(p);
    const double left = std::min(0.0, pl.xL);
    return {std::max(pl.D, pl.xR) - left, std::max(pl.cy + pl.R, pl.yT), -left};
}

void drawType12Plan(const View& v, const stParams_TransitionalPipes_Type1& p) {
    const Plan pl = planOf(p);
    const double s = pl.s;
    drawSegment(v, pl.P1, pl.P2);
    drawSegment(v, pl.P2, pl.P4);
    drawSegment(v, pl.P3, pl.P4);
    drawSegment(v, pl.P1, pl.P3);
    InnerWalls walls;
    walls.top = drawSegment(v, {pl.xL + s, pl.yT - s}, {pl.xR - s, pl.yT - s});
    drawSegment(v, {pl.xR - s, pl.yT - s}, {pl.xR - s, pl.yB + s});
    drawSegment(v, {pl.xL + s, pl.yB + s}, {pl.xR - s, pl.yB + s});
    walls.left = drawSegment(v, {pl.xL + s, pl.yT - s}, {pl.xL + s, pl.yB + s});
    if (IsInsideCircle(pl.c, pl.P1, pl.P2, pl.P3, pl.P4, pl.D)) return drawEnclosed(v, pl);
    if (getTransitionPipe2TopViewVariant(pl.c, pl.P1, pl.P2, pl.P3, pl.P4, pl.D) ==
        static_cast<int>(PlanViewVariant::NoSideHit))
        return drawSeparate(v, pl, walls);
    // The crossing cases, and those no rule takes, show the hull of the circle and the rectangle.
    drawByHull(v, pl);
}

}  // namespace drawing
