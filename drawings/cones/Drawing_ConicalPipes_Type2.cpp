// The truncated cone: the side view with the wall at both ends, the small end's lines hidden by
// the wall, and the pattern, a ring sector between the developed ends.
#include "core/NumericHelpers.h"
#include "core/Scale.h"
#include "drawings/cones/Drawing_ConicalPipes.h"
#include "drawings/kit/SheetPlacement.h"
#include "drawings/kit/ConeDrawing.h"
#include "drawings/kit/DrawingSkeleton.h"
#include "geometry/Cone.h"

using namespace drawing;

namespace {

void drawMainView(const View& v, const geometry::FrustumPipe& pipe) {
    const stParams_ConicalPipes_Type2& p = pipe.frustum;
    const double a = p.A / 2, D = p.D, d = p.d, H = p.H;
    const double e = pipe.ends.lift, f = pipe.ends.across;
    const double left = (D - d) / 2, right = (D + d) / 2;
    const struct {
        Point2D from, to;
        int style;
    } lines[] = {
        {{0, e}, {left, H + e}, Contour},        {{left, H + e}, {right, H + e}, Contour},
        {{right, H + e}, {D, e}, Contour},       {{D, e}, {D - f, 0}, Contour},
        {{D - f, 0}, {f, 0}, Contour},           {{f, 0}, {0, e}, Contour},
        {{0, e}, {D, e}, Contour},               {{f, 0}, {left + f, H}, Style4},
        {{left + f, H}, {right - f, H}, Style4}, {{right - f, H}, {D - f, 0}, Style4},
        {{left, H + e}, {left + f, H}, Style4},  {{right, H + e}, {right - f, H}, Style4},
    };
    for (const auto& l : lines) drawSegment(v, l.from, l.to, l.style);
    drawAxisLine(v, {D / 2, 0}, {D / 2, H + e});

    const DimOptions options{{'A', 2}, {'D', 0}};
    auto small = [&] {
        placeLinearDimension(v, diameterDimension(1, {left, H + e}, {right, H + e}, {D / 2, H + e + v.paper(15)}, options));
    };
    auto large = [&] { placeLinearDimension(v, diameterDimension(1, {0, e}, {D, e}, {D / 2, -v.paper(15)}, options)); };
    auto height = [&] {
        placeLinearDimension(v, linearDimension(2, {right, H + e}, {D, e}, {D + v.paper(15), (H + 2 * e) / 2}, options));
    };
    auto angle = [&] { placeApexAngle(v, {{0, e}, a, D / 2, 0.6 * (H + e), true}); };
    // The three sizes entered, never the one computed from them.
    switch (p.idxSposobBuild) {
    case 0: small(), large(), height(); break;
    case 1: large(), height(), angle(); break;
    case 2: small(), height(), angle(); break;
    case 3: small(), large(), angle(); break;
    default: break;
    }
}

// The side view and the pattern beside it at scale m, centred in the sheet's margins.
struct FrustumSheet {
    double m = 1.0;
    Point2D main, development;
    std::vector<PaperBox> views;
};
FrustumSheet frustumAt(double Ws, double Hs, const geometry::FrustumPipe& pipe, double m) {
    const geometry::ConeDevelopment& pattern = pipe.pattern;
    const stParams_ConicalPipes_Type2& p = pipe.frustum;
    const double W = pattern.width, Hd = pattern.height;
    const Point2D mainAt{50 + (Ws - (p.D * m + W * m + 150)) / 2, Hs - 50 - Hd * m - (Hs - 165 - Hd * m) / 2};
    const Point2D devAt{mainAt.x + p.D * m + 50, mainAt.y};
    return {m, mainAt, devAt, {onPaper(mainAt, m, {0, 0, p.D, p.H + pipe.ends.lift}), onPaper(devAt, m, patternBox(m, W, Hd))}};
}

// The views at the largest scale the margins hold them at, as the sheet's rule keeps their texts
// in: where the views stand past those margins (the smallest scale, or a larger one on a small
// sheet), inside the frame and off the title block and its notes, framed over it.
FrustumSheet frustumSheet(double Ws, double Hs, const geometry::FrustumPipe& pipe, bool* placed = nullptr) {
    const double m = Scale(Hs - 165, Ws - 100 - 50, pipe.frustum.D + pipe.pattern.width, pipe.pattern.height).getDblScale();
    const ViewsScale plan = planViews(Ws, Hs, m, [&](double at) { return frustumAt(Ws, Hs, pipe, at).views; }, {}, true);
    if (placed) *placed = plan.placed;
    FrustumSheet sheet = frustumAt(Ws, Hs, pipe, plan.m);
    for (Point2D* origin : {&sheet.main, &sheet.development}) movedAsPlanned(*origin, plan);
    return sheet;
}

}  // namespace

SheetCheck Drawing_ConicalPipes_Type2_Check(const TesmarBuilder& record, const geometry::FrustumPipe& pipe) {
    return checkSheet(record.Sheet, [&](double Ws, double Hs, KeptPlan*) {
        bool placed = true;
        frustumSheet(Ws, Hs, pipe, &placed);
        return placed;
    });
}

void Drawing_ConicalPipes_Type2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                const geometry::FrustumPipe& pipe) {
    const geometry::ConeDevelopment& pattern = pipe.pattern;
    const stParams_ConicalPipes_Type2& p = pipe.frustum;
    const DrawingContext ctx = openDrawing(document, record.Sheet);
    const double W = pattern.width;
    const FrustumSheet sheet = frustumSheet(ctx.Ws, ctx.Hs, pipe);
    const double m = sheet.m;
    drawMainView(makeView(ctx, DrawingViewKind::MainView, m, sheet.main), pipe);

    const View dev = makeView(ctx, DrawingViewKind::DevelopmentView, m, sheet.development);
    const DrawnDevelopment drawn = drawDevelopmentGroup(ctx, dev, pattern.development.outline);
    const Point2D C = pattern.apex;
    const double phi = pattern.sectorAngle;
    const double R1 = pattern.development.dimensionedEdges[0][0].radius;
    const double R2 = pattern.development.dimensionedEdges[1][0].radius;
    // The axis runs between the middles of the two arcs, where the vertical meets the small one once.
    std::vector<Point2D> middle;
    drawn.shapes[1]->GetCurve2D()->Intersect(middle, dev.geometry->MakeLine(W / 2, 0, 90));
    if (middle.size() == 1) drawAxisLine(dev, {W / 2, 0}, middle[0]);
    placeRadiusDimension(dev, {0, C, R1, 270 - phi / 4, L"*"});
    placeRadiusDimension(dev, {0, C, R2, 270 + phi / 4, L"*"});
    const int side = compareDoubleValues(phi, 180, 1e-12) < 0 ? 1 : -1;
    placeSectorLeader(dev, C, R1, 270 + phi / 2, p.s, record.Material, side);
    placeSectorAngle(dev, pattern, R1);
    finishDevelopmentView(dev);

    finishDrawing(ctx, record, drawn.group, p.s, true);
}
