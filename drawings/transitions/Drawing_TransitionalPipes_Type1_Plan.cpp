// The plan of the round-to-rectangle transition: which sides the round end's circle crosses
// decides what is outline, what the circle hides and where the dimensions stand.
#include <optional>
#include <vector>

#include "core/NumericHelpers.h"
#include "drawings/transitions/Drawing_TransitionalPipes_Type1.h"
#include "drawings/transitions/TransitionDevelopment.h"

namespace drawing {

namespace {

// The plan's points and sizes, worked out with the fitting.
using InsidePlan = geometry::RoundInsidePlan;

// The touching point a corner's outline line runs to: of the two the host gives, the one with the
// larger x or the smaller y; when they compare equal, the second. Anything but two: no line.
enum class Pick { LargerX, SmallerY };
std::optional<Point2D> picked(const std::vector<Point2D>& points, Pick pick) {
    if (points.size() != 2) return std::nullopt;
    const Point2D a = points[0], b = points[1];
    if (pick == Pick::LargerX) return compareExact(a.x, b.x) > 0 ? a : b;
    return compareExact(a.y, b.y) < 0 ? a : b;
}

void drawTangentLines(const View& v, const InsidePlan& pl) {
    auto outer = v.geometry->MakeCircle(pl.xc, pl.yc, pl.r);
    auto touching = [&](Point2D corner) {
        std::vector<Point2D> points;
        outer->TangentPointsFrom(points, corner.x, corner.y);
        return points;
    };
    auto line = [&](Point2D corner, Pick pick) {
        if (const auto t = picked(touching(corner), pick)) drawSegment(v, corner, *t);
    };
    if (pl.pastV2V4 && !pl.pastV1V2) {
        line(pl.V2, Pick::LargerX);
        line(pl.V4, Pick::LargerX);
    } else if (pl.pastV1V2 && !pl.pastV2V4) {
        line(pl.V1, Pick::SmallerY);
        line(pl.V2, Pick::SmallerY);
    } else if (pl.pastV1V2 && pl.pastV2V4) {
        line(pl.V1, Pick::SmallerY);
        // The corner both crossed sides share stands clear of the circle when the circle's edge
        // passes inside it: its fan then shows on both sides, and the outline is closed only
        // with both lines from it.
        if (pl.sharedCornerClear) {
            const auto points = touching(pl.V2);
            if (points.size() == 2)
                for (const Point2D& t : points) drawSegment(v, pl.V2, t);
        }
        line(pl.V4, Pick::LargerX);
    }
}

// The inner face of a crossed side where it shows inside the inner circle; in the corner both
// crossed sides share, a face that meets the inner circle once runs to the inner corner K.
void drawInnerFaces(const View& v, const InsidePlan& pl) {
    auto inner = v.geometry->MakeCircle(pl.xc, pl.yc, pl.ri);
    const bool both = pl.pastV2V4 && pl.pastV1V2;
    const double xf = pl.A - pl.s, yf = pl.y0 + pl.s;
    const Point2D K{xf, yf};
    if (pl.pastV2V4 && pl.xc - pl.ri < xf && xf < pl.xc + pl.ri) {
        const auto points = crossings(v.geometry->MakeSegment(xf, pl.yT - pl.s, xf, yf), inner);
        if (points.size() == 2)
            drawSegment(v, points[0], points[1]);
        else if (both && points.size() == 1 && compareExact(points[0].y, yf) > 0)
            drawSegment(v, points[0], K);
    }
    if (pl.pastV1V2 && pl.yc - pl.ri < yf && yf < pl.yc + pl.ri) {
        const auto points = crossings(v.geometry->MakeSegment(pl.s, yf, xf, yf), inner);
        if (points.size() == 2)
            drawSegment(v, points[0], points[1]);
        else if (both && points.size() == 1 && compareExact(points[0].x, xf) < 0)
            drawSegment(v, points[0], K);
    }
}

void drawSeam(const View& v, const InsidePlan& pl) {
    if (!pl.pastV2V4) {
        drawSegment(v, pl.R, pl.Ri);
        const bool onM = compareExact(pl.xc + pl.r, pl.A) == 0 && compareExact(pl.B / 2 - pl.Y, pl.B / 2) == 0;
        if (pl.pastV1V2 || !onM) drawSegment(v, pl.R, pl.M);
        return;
    }
    // Past V2V4 the seam runs inside the round end, from the side's inner face to the inner circle.
    const Point2D from{pl.A - pl.s, pl.y0 + pl.B / 2};
    const auto points =
        crossings(v.geometry->MakeSegment(from.x, from.y, pl.Ri.x, pl.Ri.y), v.geometry->MakeCircle(pl.xc, pl.yc, pl.ri));
    if (points.size() == 1)
        drawSegment(v, from, pl.Ri);
    else if (points.size() == 2)
        drawSegment(v, points[0], points[1]);
    drawSegment(v, pl.R, pl.Ri);
}

// The edges between the flat triangles and the fans, each pair while its circle point lies inside
// the rectangle.
void drawFanEdges(const View& v, const InsidePlan& pl) {
    const bool inside = !pl.pastV2V4 && !pl.pastV1V2;
    const struct {
        bool drawn;
        Point2D a, b, to;
    } pairs[] = {
        {pl.pastV2V4 || compareExact(pl.xc - pl.r, 0) > 0, pl.V1, pl.V3, pl.P0},
        {pl.pastV1V2 || compareExact(pl.yc + pl.r, pl.yT) < 0, pl.V3, pl.V4, pl.S},
        {!pl.pastV2V4 && compareExact(pl.X + pl.D / 2, pl.A / 2) < 0, pl.V4, pl.V2, pl.R},
        {(inside && compareExact(pl.Y + pl.D / 2, pl.B / 2) < 0) || (pl.pastV2V4 && !pl.pastV1V2 && compareExact(pl.yc - pl.r, 0) > 0),
         pl.V1, pl.V2, pl.Q},
    };
    for (const auto& e : pairs) {
        if (!e.drawn) continue;
        drawSegment(v, e.a, e.to, Thin);
        drawSegment(v, e.b, e.to, Thin);
    }
}

void drawCentreLines(const View& v, const InsidePlan& pl) {
    if (compareExact(pl.X, 0) == 0) drawAxisLine(v, {pl.A / 2, 0}, {pl.A / 2, pl.yT});
    if (compareExact(pl.Y, 0) == 0) drawAxisLine(v, {0, pl.yc}, {pl.pastV2V4 ? pl.xc + pl.r : pl.A, pl.yc});
    if (compareExact(pl.X, 0) > 0) drawAxisLine(v, {pl.xc, pl.yc - pl.r}, {pl.xc, pl.yc + pl.r});
    if (compareExact(pl.Y, 0) > 0) drawAxisLine(v, {pl.xc - pl.r, pl.yc}, {pl.xc + pl.r, pl.yc});
}


void drawDimensions(const View& v, const InsidePlan& pl) {
    const bool offsetX = compareExact(pl.X, 0) > 0, offsetY = compareExact(pl.Y, 0) > 0;
    if (offsetX) planAcross(v, pl.V1, pl.Q, -v.paper(15));
    if (offsetY) {
        if (!pl.pastV2V4)
            planUpright(v, pl.V3, pl.P0, -v.paper(15));
        else
            planUpright(v, pl.V4, pl.R, pl.xc + pl.r + v.paper(15));
    }
    if (!pl.pastV2V4)
        planAcross(v, pl.V1, pl.V2, -v.paper(offsetX ? 30 : 15));
    else
        planAcross(v, pl.V3, pl.V4, pl.yT + v.paper(15));
    planUpright(v, pl.V1, pl.V3, -v.paper(offsetY && !pl.pastV2V4 ? 30 : 15));
}

}  // namespace

void drawType1Plan(const View& v, const geometry::RoundInsidePlan& pl) {
    drawCircle(v, {pl.xc, pl.yc}, pl.r);
    drawCircle(v, {pl.xc, pl.yc}, pl.ri);
    drawSegment(v, pl.V1, pl.V3);
    drawSegment(v, pl.V3, pl.V4);
    if (!pl.pastV2V4) drawSegment(v, pl.V4, pl.V2);
    if (!pl.pastV1V2) drawSegment(v, pl.V2, pl.V1);
    drawTangentLines(v, pl);
    drawInnerFaces(v, pl);
    drawSeam(v, pl);
    drawFanEdges(v, pl);
    drawCentreLines(v, pl);
    drawDimensions(v, pl);
}

}  // namespace drawing
