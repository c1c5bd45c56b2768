// One conical sector of the reducing elbow: the frustum between its two joints with its axis
// upright (the longest generatrix on the right), the two joints seen along the axis, and the
// neutral layer's pattern between the developed joints with a coordinate table for each. The
// pattern is the one the sector's flat outline is cut from, so the drawing and the DXF agree.
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/NumericHelpers.h"
#include "core/Scale.h"
#include "drawings/elbows/Drawing_Taps.h"
#include "drawings/kit/ConeDrawing.h"
#include "drawings/kit/DrawingSkeleton.h"
#include "geometry/ReducingElbow.h"

using namespace drawing;

namespace {


using SectorSideView = geometry::SectorViews;

double length(Point2D a, Point2D b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The first point where two curves meet, if they do.
std::optional<Point2D> firstCrossing(SmartPtr<vtapi::ICurve2D> a, SmartPtr<vtapi::ICurve2D> b) {
    std::vector<Point2D> points;
    a->Intersect(points, b);
    if (points.empty()) return std::nullopt;
    return points.front();
}

void drawMainView(const View& v, const SectorSideView& f) {
    const DimOptions options{{'A', 2}, {'D', 0}};
    drawSegment(v, f.A, f.P2);
    drawSegment(v, f.P2, f.P3);
    drawSegment(v, f.P3, f.P1);
    drawSegment(v, f.P1, f.A);
    const auto Ee = f.axisAtEnd, Es = f.axisAtStart;
    if (Ee && Es) drawAxisLine(v, *Ee, *Es);
    // A seam on the near half shows along its generatrix between the two joints.
    if (f.sideSeam) drawSegment(v, f.sideSeam->first, f.sideSeam->second);
    placeLinearDimension(v, linearDimension(2, f.A, f.P1, {f.x0 + v.paper(15), f.Lc / 2}, options));
    if (Ee) placeLinearDimension(v, linearDimension(1, f.P1, *Ee, {(f.P1.x + Ee->x) / 2, f.P1.y + v.paper(15)}, options));
    if (Es) placeLinearDimension(v, linearDimension(1, f.A, *Es, {(f.A.x + Es->x) / 2, -v.paper(15)}, options));
    placeAngularDimension(v, cornerAngle(f.P1, 180, 180 + f.thetaE, length(f.P3, f.P1) + v.paper(10), {{'A', 2}}));
    placeAngularDimension(v, cornerAngle(f.A, 180 - f.thetaS, 180, length(f.A, f.P2) + v.paper(10), options));
}

void drawTopView(const View& v, const SectorSideView& f) {
    const Point2D O{f.Ds / 2, f.X1 / 2};
    const auto &start = f.start, &endOutside = f.endOutside, &endInside = f.endInside;

    SmartPtr<vtapi::ICurve2D> startCurve, insideCurve;
    if (start) {
        startCurve = drawEllipse(v, start->centre, start->a, start->b)->GetCurve2D();
        drawAxisLine(v, {f.P2.x, O.y}, {f.x0, O.y});
        std::vector<Point2D> across;
        startCurve->Intersect(across, v.geometry->MakeLine(O.x, 0, 90));
        if (across.size() >= 2) drawAxisLine(v, across[0], across[1]);
    }
    if (endOutside) drawEllipse(v, endOutside->centre, endOutside->a, endOutside->b);
    if (endInside) insideCurve = drawEllipse(v, endInside->centre, endInside->a, endInside->b)->GetCurve2D();

    // The seam from the large end's joint to the small end's, inside the wall.
    if (!startCurve || !insideCurve) return;
    const auto ray = v.geometry->MakeSegment(O.x, O.y, f.seamRayEnd.x, f.seamRayEnd.y);
    const auto Sa = firstCrossing(startCurve, ray);
    const auto Sb = firstCrossing(insideCurve, ray);
    if (!Sa || !Sb) return;
    drawSegment(v, *Sa, *Sb);
    placeSeamAngle(v, O, f.X1 / 2, f.B, {f.x0, O.y}, *Sa);
}

}  // namespace

namespace {

// The views and the two tables of a sector's pattern on a sheet Ws x Hs: the main view over the
// top view on the left, the development to their right, their tops on one line and the whole row
// centred across the sheet.
ConeSheet sectorSheet(double Ws, double Hs, const stParams_Tap_Sectors_Type4& sectors,
                      const geometry::ConeDevelopment& pattern, const SectorSideView& f, KeptPlan* kept = nullptr) {
    const double Wd = pattern.width, Hd = pattern.height;
    const double x0 = f.x0, X1 = f.X1, Lc = f.Lc;
    const PaperBox drawnBox = boxOf(pattern.development.outline);
    const ConeColumn column{.width = x0, .height = Lc, .depth = X1, .gapBelow = 50, .patternWidth = Wd, .patternHeight = Hd};
    auto viewsAt = [&](double m) {
        ConeViews v = coneColumnAt(Ws, Hs, column, m);
        // A seam off the longest generatrix turns the pattern out of its centred room a little.
        PaperBox room = patternBox(m, Wd, Hd);
        room = {std::min(room.x0, drawnBox.x0 - 10 / m), std::min(room.y0, drawnBox.y0),
                std::max(room.x1, drawnBox.x1 + 10 / m), std::max(room.y1, drawnBox.y1 + 10 / m)};
        v.drawn = {onPaper(v.main, m, {0, 0, x0, Lc}), onPaper(v.top, m, {0, 0, x0, X1}),
                   onPaper(v.development, m, room)};
        return v;
    };
    return planConeSheet(Ws, Hs, coneColumnScale(Ws, Hs, column), viewsAt, sectors.idxDimMethod == 0,
                         sectors.CountDims, Wd, Hd, {25.0, 65.0}, kept);
}

}  // namespace

SheetCheck Drawing_Taps_Type4_Sector_Check(const TesmarBuilder& record, const geometry::ReducingElbowFitting& elbow,
                                           int number) {
    const geometry::ConeDevelopment* pattern = elbow.pattern(number);
    const SectorSideView* side = elbow.viewsOf(number);
    if (!pattern || !side) return {};
    const stParams_Tap_Sectors_Type4& sectors = elbow.block.Sector;
    return checkDimensionedSheet(sectors.Sheet, DimModeList::TableOnly, sectors.idxDimMethod, sectors.CountDims,
                                 [&](double Ws, double Hs, int method, int count, KeptPlan* kept) {
                                     stParams_Tap_Sectors_Type4 asked = sectors;
                                     asked.idxDimMethod = method;
                                     asked.CountDims = count;
                                     return sectorSheet(Ws, Hs, asked, *pattern, *side, kept).placed;
                                 });
}

void Drawing_Taps_Type4_Sector(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                               const geometry::ReducingElbowFitting& elbow, int number, const PlannedSheet& planned) {
    const stParams_Taps_Type4& k = elbow.block;
    const stParams_Tap_Sectors_Type4& sectors = k.Sector;
    const geometry::ConeDevelopment* pattern = elbow.pattern(number);
    if (!pattern) return;
    const auto index = static_cast<std::size_t>(number - 1);
    // The corners of a completed sector always meet: its joints cut both generatrices.
    const SectorSideView* side = elbow.viewsOf(number);
    if (!side) return;
    const SectorSideView& f = *side;
    KeptPlan kept = keptFrom(planned);
    const DrawingContext ctx = openDrawing(document, sectors.Sheet, &kept);
    const ConeSheet sheet = sectorSheet(ctx.Ws, ctx.Hs, sectors, *pattern, f, ctx.plan);
    const double m = sheet.m;
    drawMainView(makeView(ctx, DrawingViewKind::MainView, m, sheet.views.main), f);
    drawTopView(makeView(ctx, DrawingViewKind::TopView, m, sheet.views.top), f);

    const View dev = makeView(ctx, DrawingViewKind::DevelopmentView, m, sheet.views.development);
    const DrawnDevelopment drawn = drawDevelopmentGroup(ctx, dev, pattern->development.outline);
    annotateEndCurves(dev, *pattern, drawn, {1, 0}, k.s, record.Material, sectors.idxDimMethod, sectors.CountDims,
                      sheet.tables);
    finishDevelopmentView(dev);

    PartTexts texts = partTexts(record);
    texts.marking = sectors.Markings[index];
    texts.obozn = sectors.Obozns[index];
    texts.name = sectors.Names[index];
    texts.fileName = sectors.Names[index];
    finishPartDrawing(ctx, texts, [&] { return developmentMass(ctx, drawn.group, k.s, record.GetRo()); }, false);
}
