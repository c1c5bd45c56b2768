// Pipe whose top is cut by two planes meeting in a ridge over the axis: front view with the
// ridge, plan with the seam, and the development of the wall from the seam round. It also
// draws each of the three pipes of the equal tee.
#include <cmath>

#include "core/NumericHelpers.h"
#include "drawings/cylinders/Drawing_CylindricalPipes.h"
#include "drawings/cylinders/Drawing_CylindricalPipes_Type4.h"
#include "drawings/kit/CurveDimensioning.h"
#include "drawings/kit/CylinderPlanView.h"
#include "drawings/kit/DrawingSkeleton.h"
#include "geometry/Cylinder.h"
#include "geometry/RidgeCut.h"

using namespace drawing;

namespace {

struct RidgeTopPipe {
    int method;
    double D, H, s, ri, B;
    stParams_CylindricalPipes_Type4 cuts;  // C1, C2, H1 and H2 completed
    double seamX;                          // the seam's generator in the front view
    Point2D seamInner, seamOuter;          // its mark across the wall on the plan
    bool rightCut() const { return compareDoubleValues(cuts.C2, 0, 1e-12) > 0; }
};

void drawMainView(const View& v, const RidgeTopPipe& p) {
    const double D = p.D, H = p.H, H1 = p.cuts.H1;
    const Point2D ridge{D / 2, H};
    const Point2D rightTop = p.rightCut() ? Point2D{D, p.cuts.H2} : Point2D{D, H};
    drawSegment(v, {0, 0}, {0, H1});
    auto leftCut = drawSegment(v, {0, H1}, ridge);
    auto rightCut = drawSegment(v, ridge, rightTop);
    drawSegment(v, rightTop, {D, 0});
    drawSegment(v, {D, 0}, {0, 0});
    drawAxisLine(v, {D / 2, 0}, ridge);

    // Only a seam on the near half is seen from the front; it runs up to the cut above it.
    const double xs = p.seamX;
    if (compareDoubleValues(p.B, 180, 1e-12) > 0 && compareDoubleValues(p.B, 270, 1e-12) < 0) {
        if (const auto top = crossingWithLine(v, leftCut->GetCurve2D(), {xs, 0}, 90)) drawSegment(v, {xs, 0}, *top);
    } else if (compareDoubleValues(p.B, 270, 1e-12) == 0) {
        drawSegment(v, {D / 2, 0}, ridge);
    } else if (compareDoubleValues(p.B, 270, 1e-12) > 0) {
        if (const auto top = crossingWithLine(v, rightCut->GetCurve2D(), {xs, 0}, 90)) drawSegment(v, {xs, 0}, *top);
    }

    // The view dimensions what was entered, by method, and always H and D.
    const int m = p.method;
    AngularDimension angle;
    angle.vertex = ridge;
    angle.radius = 0.375 * D;
    if (m == 0 || m == 2) {
        angle.angle1 = 180.0;
        angle.angle2 = 180.0 + p.cuts.C1;
        angle.options = {{'A', 2}};
        placeAngularDimension(v, angle);
    }
    if (p.rightCut() && (m == 0 || m == 3)) {
        angle.angle1 = 360.0 - p.cuts.C2;
        angle.angle2 = 0.0;
        angle.applyBeforeOptions = true;
        angle.options = {{'D', 2}, {'A', 2}};
        placeAngularDimension(v, angle);
    }
    const DimOptions plain{{'D', 0}, {'A', 2}};
    if (m == 1 || m == 3) placeLinearDimension(v, linearDimension(2, {0, 0}, {0, H1}, {-v.paper(15), H1 / 2}, plain));
    const bool heightH2 = (m == 1 || m == 2) && p.rightCut();
    if (heightH2) {
        const double H2 = p.cuts.H2;
        placeLinearDimension(v, linearDimension(2, {D, 0}, {D, H2}, {D + v.paper(15), H2 / 2}, plain));
    }
    const Point2D top = p.rightCut() ? ridge : Point2D{D, H};
    placeLinearDimension(v, linearDimension(2, {D, 0}, top, {D + v.paper(heightH2 ? 30 : 15), H / 2}, plain));
    placeLinearDimension(v, diameterDimension(1, {0, 0}, {D, 0}, {D / 2, -v.paper(15)}, {{'A', 2}}));
}

// The plan: the wall, the ridge where the two planes meet across it (far and near side), the
// axes, and the seam with its angle unless it lies on the ridge or an axis.
void drawTopView(const View& v, const RidgeTopPipe& p) {
    const double D = p.D, r = D / 2, s = p.s;
    const Point2D centre{r, r};
    drawCircle(v, centre, p.ri);
    drawCircle(v, centre, r);
    drawSegment(v, {r, D - s}, {r, D});
    drawSegment(v, {r, 0}, {r, s});
    drawAxisLine(v, {r, 0}, {r, D});
    drawAxisLine(v, {0, r}, {D, r});
    const double B = p.B;
    const Point2D inner = p.seamInner, outer = p.seamOuter;
    if (compareDoubleValues(B, 90, 1e-12) != 0 && compareDoubleValues(B, 270, 1e-12) != 0) drawSegment(v, inner, outer);
    placePlanSeamAngle(v, D, B, inner, outer, PlanSeamDimension{10.0, false});
}

// The drawing laid out on the context's sheet and, with a document to draw in (`draw`), drawn:
// whether the sheet holds its tables.
bool layRidgeCut(const DrawingContext& ctx, const TesmarBuilder& record, const geometry::RidgeCutPipe& value,
                 bool draw) {
    bool held = true;
    const stParams_CylindricalPipes_Type4& b = value.pipe;
    const geometry::NeutralCircle& circle = value.circle;
    const RidgeTopPipe pipe{b.idxSposobBuild, b.D, b.H, b.s, circle.rIn, b.B, b, value.seamX, value.planSeamInner,
                            value.planSeamOuter};

    const geometry::RidgeCutDevelopment& development = value.development;
    // The table's size as its runs give it; the table itself is written with the development.
    CurveDimensionStyle counts;
    counts.staggeredRows = 2;
    for (int n : type4::tableRunCounts(value)) {
        DivisionRun run;
        run.count = n;
        counts.runs.push_back(run);
    }
    CurveTable table;
    table.down = 40.0;
    const ViewsBlock block{b.D, b.H, b.D, circle.L, 65.0, 40.0};
    const PaperBox developed = boxOf(development.development.outline);
    const ViewsLayout layout = layoutWithTables(
        ctx, block, modeAt(DimModeList::NoAuxLine, b.idxDimMethod),
        [&](const ViewsLayout& l) { return viewBoxes(l, block, developed); }, circle.L, b.CountDims, counts, {&table}, &held);
    if (!draw) return held;
    const double m = layout.m;
    drawMainView(makeView(ctx, DrawingViewKind::MainView, m, layout.main), pipe);
    drawTopView(makeView(ctx, DrawingViewKind::TopView, m, layout.top), pipe);

    const View dev = makeView(ctx, DrawingViewKind::DevelopmentView, m, layout.development);
    auto group = type4::drawDevelopment(ctx, dev, value, record.Material, table.placed);
    finishDevelopmentView(dev);

    finishDrawing(ctx, record, group, b.s, false);
    return held;
}

}  // namespace

SheetCheck Drawing_CylindricalPipes_Type4_Check(const TesmarBuilder& record, const geometry::RidgeCutPipe& value) {
    return checkDimensionedSheet(
        record.Sheet, DimModeList::NoAuxLine, value.pipe.idxDimMethod, value.pipe.CountDims,
        [&](double Ws, double Hs, int method, int count, KeptPlan* kept) {
            return dimensionedAs(value, [](auto& v) -> auto& { return v.pipe; }, method, count, [&](const auto& asked) {
                return layRidgeCut(sheetContext(Ws, Hs, kept), record, asked, false);
            });
        });
}

void Drawing_CylindricalPipes_Type4(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                    const geometry::RidgeCutPipe& value, const PlannedSheet& planned) {
    KeptPlan kept = keptFrom(planned);
    layRidgeCut(openDrawing(document, record.Sheet, &kept), record, value, true);
}
