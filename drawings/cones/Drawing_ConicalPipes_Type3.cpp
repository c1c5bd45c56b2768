// The cone cut at its narrow end by one inclined plane: the side view with the cut, the plan
// with the cut's outer and inner edges as ellipses and the seam, and the pattern, the sector of
// the base cut short by the developed plane section, with the cut's coordinate table.
#include <algorithm>
#include <cmath>

#include "core/NumericHelpers.h"
#include "core/Scale.h"
#include "drawings/cones/Drawing_ConicalPipes.h"
#include "drawings/kit/ConeCoordinateTables.h"
#include "drawings/kit/ConeDrawing.h"
#include "drawings/kit/DrawingSkeleton.h"
#include "geometry/Cone.h"

using namespace drawing;

namespace {

// The side view's sizes: the outer base corner u above the inner one and w outside it.
struct SlopedCutSideView {
    double D, H1, H2, C, t, u, w, a;
    Point2D cutLeft() const { return {H1 * t, H1 + u}; }
    Point2D cutRight() const { return {D - H2 * t, H2 + u}; }
    // The cut line at x.
    Point2D onCut(double x) const {
        const Point2D l = cutLeft(), r = cutRight();
        return {x, l.y + (r.y - l.y) * (x - l.x) / (r.x - l.x)};
    }
};

void drawMainView(const View& v, const SlopedCutSideView& c, const stParams_ConicalPipes_Type3& p) {
    const double D = c.D, u = c.u, w = c.w;
    const Point2D L = c.cutLeft(), R = c.cutRight();
    drawSegment(v, {0, u}, L);
    drawSegment(v, L, R);
    drawSegment(v, R, {D, u});
    drawSegment(v, {D, u}, {D - w, 0});
    drawSegment(v, {D - w, 0}, {w, 0});
    drawSegment(v, {w, 0}, {0, u});
    drawSegment(v, {0, u}, {D, u});
    drawAxisLine(v, {D / 2, 0}, c.onCut(D / 2));

    const auto apex = meet({0, u}, 90 - c.a, {D / 2, 0}, 90);
    if (apex && compareDoubleValues(p.B, 180, 1e-12) > 0) {
        // Only a seam on the near half is seen; it runs up its generatrix to the cut.
        const Point2D S{D / 2 + D / 2 * std::cos(degToRad(p.B)), u};
        const auto T = meet(S, radToDeg(std::atan2(apex->y - S.y, apex->x - S.x)), L,
                            radToDeg(std::atan2(R.y - L.y, R.x - L.x)));
        if (T) drawSegment(v, S, *T);
        drawSegment(v, S, {D / 2 + (D / 2 - w) * std::cos(degToRad(p.B)), 0});
    }

    const DimOptions options{{'A', 2}, {'D', 0}};
    placeLinearDimension(v, diameterDimension(1, {0, u}, {D, u}, {D / 2, -v.paper(15)}, options));
    placeApexAngle(v, {0, u}, c.a, D / 2, 0.6 * (c.H1 + u), true);
    auto leftHeight = [&] {
        placeLinearDimension(v, linearDimension(2, {0, u}, L, {-v.paper(15), (u + L.y) / 2}, options));
    };
    auto rightHeight = [&] {
        placeLinearDimension(v, linearDimension(2, {D, u}, R, {D + v.paper(15), (u + R.y) / 2}, options));
    };
    auto cutAngle = [&] {
        AngularDimension angle;
        angle.vertex = R;
        angle.angle1 = 180;
        angle.angle2 = 180 + c.C;
        angle.radius = 0.75 * (R.x - L.x);
        angle.rays = std::make_pair(R, R);
        angle.options = {{'A', 2}};
        placeAngularDimension(v, angle);
    };
    switch (p.idxSposobBuild) {
    case 0: leftHeight(), rightHeight(); break;
    case 1: leftHeight(), cutAngle(); break;
    case 2: rightHeight(), cutAngle(); break;
    default: break;
    }
}

void drawTopView(const View& v, const SlopedCutSideView& c, double B) {
    const double D = c.D, t = c.t, u = c.u, w = c.w;
    const Point2D centre{D / 2, D / 2};
    // Each cut edge is seen as an ellipse: half its length across, and along the other axis the
    // wall's half width at the cut's middle.
    const double aO = (c.cutRight().x - c.cutLeft().x) / 2;
    const Point2D M = c.onCut(c.cutLeft().x + aO);
    const double rO = D / 2 - (M.y - u) * t;
    const auto innerLeft = meet({w, 0}, 90 - c.a, c.cutLeft(), c.C);
    const auto innerRight = meet({D - w, 0}, 90 + c.a, c.cutLeft(), c.C);
    drawCircle(v, centre, D / 2);
    drawAxisLine(v, {D / 2, 0}, {D / 2, D});
    drawAxisLine(v, {0, D / 2}, {D, D / 2});
    auto halfWidth = [&](double r, double x) -> std::optional<double> {
        const double q = r * r - (x - D / 2) * (x - D / 2);
        if (!(q >= 0)) return std::nullopt;
        return std::sqrt(q);
    };
    if (const auto b = halfWidth(rO, M.x)) drawEllipse(v, {M.x, D / 2}, aO, *b);
    SmartPtr<vtapi::ICurve2D> inner;
    if (innerLeft && innerRight) {
        const double aI = (innerRight->x - innerLeft->x) / 2;
        const Point2D N = c.onCut(innerLeft->x + aI);
        const double rI = D / 2 - (w + N.y * t);
        if (const auto b = halfWidth(rI, N.x)) inner = drawEllipse(v, {N.x, D / 2}, aI, *b)->GetCurve2D();
    }
    const Point2D seam{D / 2 + D / 2 * std::cos(degToRad(B)), D / 2 + D / 2 * std::sin(degToRad(B))};
    if (inner) {
        std::vector<Point2D> k;
        inner->Intersect(k, v.geometry->MakeSegment(centre.x, centre.y, seam.x, seam.y));
        if (!k.empty()) drawSegment(v, seam, k.front());
    }
    placeSeamAngle(v, centre, D / 2, B, {D, D / 2}, seam);
}

}  // namespace

void Drawing_ConicalPipes_Type3(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                const geometry::PlaneCutConePipe& pipe) {
    const geometry::ConeDevelopment& pattern = pipe.pattern;
    const stParams_ConicalPipes_Type3& p = pipe.cone.block;
    const SlopedCutSideView side{p.D, p.H1, p.H2, p.C, pipe.slope, pipe.ends.lift, pipe.ends.across, pipe.cone.alpha};
    const DrawingContext ctx = openDrawing(document, record.Sheet);
    const double D = p.D, H2 = p.H2, W = pattern.width, Hd = pattern.height;

    // The side view reaches up to the apex its angle is taken at.
    const double mainTop = std::max({p.H1, p.H2, D / 2 / side.t}) + side.u;
    const ConeColumn column{.width = D, .height = H2, .depth = D, .patternWidth = W, .patternHeight = Hd};
    auto viewsAt = [&](double m) {
        ConeViews v = coneColumnAt(ctx.Ws, ctx.Hs, column, m);
        v.drawn = {onPaper(v.main, m, {0, 0, D, mainTop}), onPaper(v.top, m, {0, 0, D, D}),
                   onPaper(v.development, m, patternBox(m, W, Hd))};
        return v;
    };
    const ConeSheet sheet = planConeSheet(ctx.Ws, ctx.Hs, coneColumnScale(ctx.Ws, ctx.Hs, column), viewsAt,
                                          p.idxDimMethod == 0, p.CountDims, W, {25.0});
    const double m = sheet.m;
    drawMainView(makeView(ctx, DrawingViewKind::MainView, m, sheet.views.main), side, p);
    drawTopView(makeView(ctx, DrawingViewKind::TopView, m, sheet.views.top), side, p.B);

    const View dev = makeView(ctx, DrawingViewKind::DevelopmentView, m, sheet.views.development);
    const DrawnDevelopment drawn = drawDevelopmentGroup(ctx, dev, pattern.development.outline);
    const geometry::Piece& cut = pattern.development.dimensionedEdges[0][0];
    const geometry::Piece& base = pattern.development.dimensionedEdges[1][0];
    const Point2D apex = pattern.apex;
    const auto cutCurve = drawn.shapes[0]->GetCurve2D();
    if (const auto q = verticalCrossing(dev, cutCurve, apex.x)) drawAxisLine(dev, {apex.x, 0}, *q);
    dimensionSectorEdges(dev, pattern.sectorAngle,
                         {base.points[0], base.points[1], cut.points.front(), cut.points.back(), Point2D{apex.x, 0}});
    placeRadiusDimension(dev, {0, apex, base.radius, 270 + pattern.sectorAngle / 4, L"*"});
    placeSectorLeader(dev, apex, base.radius, 270 + pattern.sectorAngle / 2, p.s, record.Material, 1);
    TableCurve table{cutCurve, cut.points.front(), L"x, мм", L"y, мм", L"x", L"y", 25.0, false, 1, {}};
    if (!sheet.tables.empty()) table.at = sheet.tables[0];
    drawCoordinateTables(dev, p.idxDimMethod, p.CountDims, W, apex, {table});
    finishDevelopmentView(dev);

    finishDrawing(ctx, record, drawn.group, p.s, false);
}
