// The oblique cone between two parallel circles, the small one offset sideways: the side view,
// the plan with the small end's opening, the silhouette where the small end overhangs the large
// one and the seam, and the pattern triangulated about the apex with its two coordinate tables.
#include <algorithm>
#include <cmath>

#include "core/NumericHelpers.h"
#include "core/Scale.h"
#include "drawings/cones/Drawing_ConicalPipes.h"
#include "drawings/kit/ConeDrawing.h"
#include "drawings/kit/DrawingSkeleton.h"
#include "geometry/Cone.h"

using namespace drawing;

namespace {

struct Oblique {
    double d = 0, D = 0, H = 0, X = 0, C = 0, B = 0, s = 0;
    double xc = 0, xL = 0, xR = 0;  // the small end's centre and ends in the side view
    double alphaL = 0, alphaR = 0;
    double Sl = 0, Sr = 0;  // the wall measured across on each side
    double di = 0, Di = 0;  // inner diameters at the small and the large end
    Point2D cTi{}, cBi{};
    double Wmain = 0;
    std::optional<std::pair<Point2D, Point2D>> sideSeam;  // the evaluation's seam lines and points
    Point2D seamSmall{}, seamLarge{}, seamLargeInner{};
};

Oblique sizes(const geometry::ObliqueConePipe& pipe) {
    const stParams_ConicalPipes_Type5& p = pipe.cone;
    const geometry::ObliqueSection& section = pipe.section;
    Oblique o;
    o.d = p.d, o.D = p.D, o.H = p.H, o.X = p.X, o.C = p.C, o.B = p.B, o.s = p.s;
    o.xc = p.X + p.D / 2;
    o.xL = o.xc - p.d / 2;
    o.xR = o.xc + p.d / 2;
    o.alphaR = section.alphaRight;
    o.alphaL = section.alphaLeft;
    o.Sl = section.wallLeft;
    o.Sr = section.wallRight;
    o.di = section.innerSmall;
    o.Di = section.innerLarge;
    o.cTi = {o.xL + o.Sl + o.di / 2, p.D / 2};
    o.cBi = {o.Sl + o.Di / 2, p.D / 2};
    o.Wmain = std::max(p.D, o.xR);
    o.sideSeam = pipe.sideSeam;
    o.seamSmall = pipe.planSeamSmall, o.seamLarge = pipe.planSeamLarge, o.seamLargeInner = pipe.planSeamLargeInner;
    return o;
}

void drawMainView(const View& v, const Oblique& o, int method) {
    const double D = o.D, H = o.H;
    drawSegment(v, {0, 0}, {o.xL, H});
    drawSegment(v, {o.xL, H}, {o.xR, H});
    drawSegment(v, {o.xR, H}, {D, 0});
    drawSegment(v, {D, 0}, {0, 0});
    drawAxisLine(v, {D / 2, 0}, {o.xc, H});
    // Only a seam on the near half is seen, up its generatrix to the small end.
    if (const auto& seam = o.sideSeam) drawSegment(v, seam->first, seam->second);
    const DimOptions options{{'A', 2}, {'D', 0}};
    placeLinearDimension(v, diameterDimension(1, {o.xL, H}, {o.xR, H}, {o.xc, H + v.paper(15)}, options));
    placeLinearDimension(v, linearDimension(2, {0, 0}, {o.xL, H}, {-v.paper(15), H / 2}, options));
    auto large = [&](double down) {
        placeLinearDimension(v, diameterDimension(1, {0, 0}, {D, 0}, {D / 2, -v.paper(down)}, options));
    };
    if (method == 0) {
        placeLinearDimension(v, linearDimension(1, {D / 2, 0}, {o.xc, H}, {(D / 2 + o.xc) / 2, -v.paper(15)}, options));
        large(30);
    } else if (method == 1) {
        large(15);
        AngularDimension angle;
        angle.vertex = {D / 2, 0};
        angle.angle1 = 0;
        angle.angle2 = o.C;
        angle.radius = 0.75 * D / 2;
        angle.rays = std::make_pair(angle.vertex, angle.vertex);
        angle.options = {{'D', 0}, {'A', 2}};
        placeAngularDimension(v, angle);
    }
}

void drawTopView(const View& v, const Oblique& o) {
    const double D = o.D, d = o.d, B = o.B;
    const Point2D base{D / 2, D / 2}, top{o.xc, D / 2};
    const Point2D Pt = o.seamSmall, Pb = o.seamLarge, Pi = o.seamLargeInner;

    const auto outerTop = drawCircle(v, top, d / 2)->GetCurve2D();
    const auto innerTop = drawCircle(v, o.cTi, o.di / 2)->GetCurve2D();
    std::vector<Point2D> found;
    innerTop->Intersect(found, v.geometry->MakeSegment(top.x, top.y, Pt.x, Pt.y));
    const std::optional<Point2D> Pin = found.empty() ? std::nullopt : std::optional<Point2D>(found.front());

    // Where the small end reaches past the large one in plan, the two silhouette generatrices
    // touch both circles; without a pair of them the whole base circle is drawn.
    std::vector<Point2D> onBase, onTop;
    if (o.xR > D) v.geometry->MakeCircle(base.x, base.y, D / 2)->CommonTangentPoints(outerTop, onBase, onTop);
    if (o.xR > D && onBase.size() >= 2 && onTop.size() >= 2) {
        // Each base point stays with the top point of its own tangent.
        const auto [upper, lower] = upperAndLower(onBase);
        drawSegment(v, onBase[lower], onTop[lower]);
        drawSegment(v, onBase[upper], onTop[upper]);
        // The base edge is seen away from the overhang: counter-clockwise from the upper point.
        drawArc(v, base, D / 2, onBase[upper], onBase[lower], 0);
        std::vector<Point2D> through;
        v.geometry->MakeCircle(o.cBi.x, o.cBi.y, o.Di / 2)->Intersect(through, innerTop);
        if (through.size() == 2) {
            const auto [u, l] = upperAndLower(through);
            drawArc(v, o.cBi, o.Di / 2, through[u], through[l], 1);
        }
        drawAxisLine(v, {0, D / 2}, {o.xR, D / 2});
        drawAxisLine(v, {o.xc, D / 2 - d / 2}, {o.xc, D / 2 + d / 2});
        if (Pin) drawSegment(v, Pt, *Pin);
        if (compareDoubleValues(Pb.x, onBase[lower].x, 1e-12) < 0) {
            drawSegment(v, Pb, Pt);
        } else if (Pin) {
            // Under the overhang the seam is followed on the inside, as far as the opening shows it.
            const double dx = Pi.x - o.cTi.x, dy = Pi.y - o.cTi.y;
            if (o.di / 2 * (o.di / 2) > dx * dx + dy * dy) {
                drawSegment(v, Pi, *Pin);
            } else {
                std::vector<Point2D> rim;
                innerTop->Intersect(rim, v.geometry->MakeSegment(Pi.x, Pi.y, Pin->x, Pin->y));
                if (rim.size() == 2) {
                    const size_t first = compareDoubleValues(rim[0].x, rim[1].x, 1e-12) < 0 ? 0 : 1;
                    drawSegment(v, rim[first], *Pin);
                }
            }
        }
    } else {
        drawCircle(v, base, D / 2);
        drawAxisLine(v, {0, D / 2}, {std::max(D, o.xR), D / 2});
        drawAxisLine(v, {o.xc, D / 2 - d / 2}, {o.xc, D / 2 + d / 2});
        if (Pin) drawSegment(v, Pt, *Pin);
        if (compareDoubleValues(Pt.x, Pb.x, 1e-12) != 0 || compareDoubleValues(Pt.y, Pb.y, 1e-12) != 0)
            drawSegment(v, Pt, Pb);
    }
    placeSeamAngle(v, top, d / 2, B, {o.xR, D / 2}, Pt);
}

}  // namespace

namespace {

// The views and the two tables on a sheet Ws x Hs.
ConeSheet obliqueSheet(double Ws, double Hs, const geometry::ObliqueConePipe& pipe, KeptPlan* kept = nullptr) {
    const geometry::ConeDevelopment& pattern = pipe.pattern;
    const stParams_ConicalPipes_Type5& p = pipe.cone;
    const Oblique o = sizes(pipe);
    const double D = p.D, H = p.H, W = pattern.width, Hd = pattern.height;
    const ConeColumn column{.left = 65, .width = o.Wmain, .height = H, .depth = D, .gapBelow = 55, .gapRight = 60,
                            .patternWidth = W, .patternHeight = Hd};
    auto viewsAt = [&](double m) {
        ConeViews v = coneColumnAt(Ws, Hs, column, m);
        v.drawn = {onPaper(v.main, m, {0, 0, o.Wmain, H}), onPaper(v.top, m, {0, 0, o.Wmain, D}),
                   onPaper(v.development, m, patternBox(m, W, Hd))};
        return v;
    };
    return planConeSheet(Ws, Hs, coneColumnScale(Ws, Hs, column), viewsAt, p.idxDimMethod == 0, p.CountDims, W,
                         Hd, {25.0, 65.0}, kept);
}

}  // namespace

SheetCheck Drawing_ConicalPipes_Type5_Check(const TesmarBuilder& record, const geometry::ObliqueConePipe& pipe) {
    return checkDimensionedSheet(
        record.Sheet, DimModeList::TableOnly, pipe.cone.idxDimMethod, pipe.cone.CountDims,
        [&](double Ws, double Hs, int method, int count, KeptPlan* kept) {
            return dimensionedAs(pipe, [](auto& v) -> auto& { return v.cone; }, method, count,
                                 [&](const geometry::ObliqueConePipe& asked) {
                                     return obliqueSheet(Ws, Hs, asked, kept).placed;
                                 });
        });
}

void Drawing_ConicalPipes_Type5(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                const geometry::ObliqueConePipe& pipe, const PlannedSheet& planned) {
    const geometry::ConeDevelopment& pattern = pipe.pattern;
    const stParams_ConicalPipes_Type5& p = pipe.cone;
    const Oblique o = sizes(pipe);
    KeptPlan kept = keptFrom(planned);
    const DrawingContext ctx = openDrawing(document, record.Sheet, &kept);
    const ConeSheet sheet = obliqueSheet(ctx.Ws, ctx.Hs, pipe, ctx.plan);
    const double m = sheet.m;
    drawMainView(makeView(ctx, DrawingViewKind::MainView, m, sheet.views.main), o, p.idxSposobBuild);
    drawTopView(makeView(ctx, DrawingViewKind::TopView, m, sheet.views.top), o);

    const View dev = makeView(ctx, DrawingViewKind::DevelopmentView, m, sheet.views.development);
    const DrawnDevelopment drawn = drawDevelopmentGroup(ctx, dev, pattern.development.outline);
    annotateEndCurves(dev, pattern, drawn, {0, 1}, p.s, record.Material, p.idxDimMethod, p.CountDims, sheet.tables);
    finishDevelopmentView(dev);

    finishDrawing(ctx, record, drawn.group, p.s, false);
}
