// Regular polygonal duct: the front view across face 0 with its end cuts and the rounded corners'
// edges, the section from above with both walls' roundings, and the developed strip with a bend
// line in the middle of every corner.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "core/NumericHelpers.h"
#include "drawings/kit/DrawingSkeleton.h"
#include "drawings/shaped/Drawing_ShapedPipes.h"
#include "drawings/shaped/ShapedDevelopment.h"
#include "geometry/ShapedSection.h"

using namespace drawing;

namespace {

// One wall of the section seen from above: its sharp corners about (Rm, Rb) and each corner's
// rounding, the centre and where it leaves face i and meets face i + 1.
struct Rounding {
    Point2D centre{}, onFace{}, onNext{};
};
struct Wall {
    std::vector<Point2D> corners;
    std::vector<Rounding> roundings;
};

Wall wallOf(const View& v, const std::vector<Point2D>& corners, double radius) {
    Wall wall;
    wall.corners = corners;
    const int n = static_cast<int>(corners.size());
    // Face i runs from corner i - 1 to corner i (face 0 from the last corner to the first).
    auto face = [&](int i) {
        const Point2D from = wall.corners[static_cast<size_t>((i + n - 1) % n)], to = wall.corners[static_cast<size_t>(i % n)];
        return v.geometry->MakeSegment(from.x, from.y, to.x, to.y);
    };
    for (int i = 0; i < n; ++i) {
        Rounding r;
        double xc = 0, yc = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // A corner without a rounding (no radius, or none the host can fit) stays sharp.
        if (radius > 0 && face(i)->FilletWith(face(i + 1), radius, xc, yc, x1, y1, x2, y2))
            r = {{xc, yc}, {x1, y1}, {x2, y2}};
        else
            r = {wall.corners[static_cast<size_t>(i)], wall.corners[static_cast<size_t>(i)], wall.corners[static_cast<size_t>(i)]};
        wall.roundings.push_back(r);
    }
    return wall;
}

void drawWall(const View& v, const Wall& wall, double radius) {
    const size_t n = wall.roundings.size();
    for (size_t i = 0; i + 1 < n; ++i) drawSegment(v, wall.roundings[i].onNext, wall.roundings[i + 1].onFace);
    drawSegment(v, wall.roundings[0].onFace, wall.roundings[n - 1].onNext);
    for (const Rounding& r : wall.roundings)
        if (radius > 0 && (r.onFace.x != r.onNext.x || r.onFace.y != r.onNext.y))
            drawArc(v, r.centre, radius, r.onFace, r.onNext, 0);
}

}  // namespace

namespace {

// The front view's width and height, the section's depth under it and the strip's length.
ViewsBlock polygonBlock(const geometry::PolygonDuct& duct) {
    return {duct.front.width, duct.section.block.H, 2 * duct.section.block.Rb, duct.marks.L, 65.0, 40.0};
}

}  // namespace

SheetCheck Drawing_ShapedPipes_Polygon_Check(const TesmarBuilder& record, const geometry::PolygonDuct& duct) {
    return checkShapedSheet(record.Sheet, polygonBlock(duct), duct.strip);
}

void Drawing_ShapedPipes_Polygon(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                 const geometry::PolygonDuct& polygon, const PlannedSheet& planned) {
    const stParams_ShapedPipes_Polygon& p = polygon.section.block;
    const int n = p.n, q = n / 2;
    const double Rm = p.Rm, Rb = p.Rb, H = p.H, Rv = p.Rv, s = p.s;
    const double d = polygon.roundingReach;
    const bool even = n % 2 == 0;
    const double W0 = polygon.front.width;
    const int v = even ? n / 2 - 1 : (n - 1) / 2;  // the last corner of the front half
    const geometry::StripMarks& mk = polygon.marks;

    KeptPlan kept = keptFrom(planned);
    const DrawingContext ctx = openDrawing(document, record.Sheet, &kept);
    const ViewsLayout layout = shapedViews(ctx.Ws, ctx.Hs, polygonBlock(polygon), polygon.strip, nullptr, ctx.plan);
    const double m = layout.m;

    const View main = makeView(ctx, DrawingViewKind::MainView, m, layout.main);
    drawShapedFrontView(main, polygon.front, H, p.C1, p.C2, false);
    const Wall outer = wallOf(main, polygon.outerCorners, Rv + s);
    {
        // The rounded corners of the front half show as thin lines between the cut edges; an odd
        // section shows its seam there too.
        const double t1 = polygon.tanUpper, t2 = polygon.tanLower;
        auto across = [&](double x, int style) { drawSegment(main, {x, H - t1 * x}, {x, t2 * x}, style); };
        across(outer.roundings[0].onNext.x, Thin);
        across(outer.roundings[static_cast<size_t>(v)].onFace.x, Thin);
        for (int j = 1; n >= 5 && j <= v - 1; ++j) {
            across(outer.roundings[static_cast<size_t>(j)].onFace.x, Thin);
            across(outer.roundings[static_cast<size_t>(j)].onNext.x, Thin);
        }
        if (!even) {
            const Point2D a = outer.corners[static_cast<size_t>(q - 1)], b = outer.corners[static_cast<size_t>(q)];
            across((a.x + b.x) / 2, Contour);
        }
    }

    const View top = makeView(ctx, DrawingViewKind::TopView, m, layout.top);
    drawWall(top, outer, Rv + s);
    const Wall inner = wallOf(top, polygon.innerCorners, Rv);
    drawWall(top, inner, Rv);
    {
        auto circle = top.graphics->GetCircles()->AddNew();
        circle->SetStyle(Thin);
        circle->SetXc(Rm);
        circle->SetYc(Rb);
        circle->SetRadius(Rm);
        circle->ApplyChanges();
    }
    drawAxisLine(top, {0, Rb}, {W0, Rb});
    if (!even || n % 4 == 0) drawAxisLine(top, {Rm, Rb - Rm}, {Rm, Rb + Rm});
    else drawAxisLine(top, {Rm, (d - Rv) - s}, {Rm, ((2 * Rb - d) + Rv) + s});
    if (even) {
        drawSegment(top, {2 * Rm, Rb}, {2 * Rm - s, Rb});
    } else {
        // The seam across the wall in the middle of face q, square to it.
        const Point2D a = outer.corners[static_cast<size_t>(q - 1)], b = outer.corners[static_cast<size_t>(q)];
        const Point2D M{(a.x + b.x) / 2, (a.y + b.y) / 2};
        const double inward = (Rm - s) / Rm;
        drawSegment(top, M, {Rm + (M.x - Rm) * inward, Rb + (M.y - Rb) * inward});
    }
    {
        const Rounding& r = inner.roundings[static_cast<size_t>(n - 1)];
        auto radius = top.annotations->GetRadiusDimensions()->AddNew();
        radius->SetKind(1);
        radius->SetXc(r.centre.x);
        radius->SetYc(r.centre.y);
        radius->SetRadius(Rv);
        radius->ApplyChanges();
        auto params = radius.query<vtapi::IDimensionParams>();
        params->SetOptionC(2);
        params->SetShelfDirection(-1);
        params->SetOptionA(0);
        const double a1 = top.geometry->AngleOfLine(r.centre.x, r.centre.y, r.onFace.x, r.onFace.y);
        const double a2 = top.geometry->AngleOfLine(r.centre.x, r.centre.y, r.onNext.x, r.onNext.y);
        params->SetShelfPoint(a1 + (a2 - a1) * 0.5);
        params->SetShelfLength(s * m + 12);
        radius->ApplyChanges();
        radius->SetKind(0);
        radius->ApplyChanges();
    }
    {
        auto diameter = top.annotations->GetDiameterDimensions()->AddNew();
        diameter->SetXc(Rm);
        diameter->SetYc(Rb);
        diameter->SetRadius(Rm);
        diameter->SetAngle(225);
        auto params = diameter.query<vtapi::IDimensionParams>();
        params->SetOptionA(2);
        params->SetOptionD(0);
        diameter->ApplyChanges();
    }

    const View dev = makeView(ctx, DrawingViewKind::DevelopmentView, m, layout.development);
    auto group = drawStripOutline(ctx, dev, polygon.strip.outline);
    // Weighed as soon as the outline is closed, (area × ρ) × s.
    const double mass = massaRound(((developmentArea(ctx, group) / 1000000.0) * record.GetRo()) * s);
    ShapedDevelopmentPlan plan;
    plan.axis = even;
    {
        // The chain under the strip's left end over its first two bend lines, the run from the first
        // bend line to the last as so many equal steps, and the whole length.
        std::vector<Point2D> bends = mk.lowerBends;
        std::sort(bends.begin(), bends.end(), [](Point2D a, Point2D b) { return a.x < b.x; });
        const double S = std::round(mk.pitch * 100);
        const bool squareBottom = mk.variant == geometry::ShapedCutVariant::Straight ||
                                  mk.variant == geometry::ShapedCutVariant::CutEnd1;
        StripDimension d2 = stripDimension(bends[1], bends[0], -15.0);
        if (squareBottom || n >= 4) d2.value = fmt::format(L"{}", S / 100);
        StripDimension d3 = stripDimension(bends[0], bends.back(), -30.0);
        if (n >= 4) {
            d3.prefix = fmt::format(L"{}x{}=", n - 1, S / 100);
            d3.value = fmt::format(L"{}", std::round(((S * (n - 1)) / 100) * 100) / 100);
        }
        plan.withBendLines = {stripDimension(mk.lowerLeft, bends[0], -15.0), d2, d3,
                              stripDimension(mk.lowerLeft, mk.lowerRight, -45.0)};
    }
    plan.withoutBendLines = {stripDimension(mk.lowerLeft, mk.lowerRight, -15.0)};
    switch (mk.variant) {
    case geometry::ShapedCutVariant::Straight: plan.thickness = rightEndAt(mk, 0.75); break;
    case geometry::ShapedCutVariant::CutEnd1: plan.thickness = rightEndAt(mk, 0.6); break;
    case geometry::ShapedCutVariant::CutEnd2: plan.thickness = rightEndAt(mk, 0.75); break;
    case geometry::ShapedCutVariant::CutBothEnds:
        plan.thickness = rightEndAt(mk, 0.5);
        plan.thicknessLift = 5.0;
        break;
    }
    const bool straight = mk.variant == geometry::ShapedCutVariant::Straight;
    plan.leaders = {{straight ? 1 : -1, {straight ? mk.L / 2 : mk.axisX, mk.axisTop}, 0.0, 15.0, mk.upperBends}};
    annotateStrip(dev, mk, plan, p.idxBendLinePos, p.IsLeaderShelfText, s, record.Material);
    finishDevelopmentView(dev);

    finishDrawingWithMass(ctx, record, mass, false);
}
