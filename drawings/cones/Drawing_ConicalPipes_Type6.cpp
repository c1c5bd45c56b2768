// The right cone with its axis leaning by E, cut level at the base and at F at the top: the side
// view with the seam, the plan with the cuts seen as ellipses (where the top overhangs the base,
// the base's visible arc and the two silhouette tangents), and the pattern between the two
// developed cut curves with their coordinate tables.
#include <cmath>
#include <tuple>

#include "core/NumericHelpers.h"
#include "core/Scale.h"
#include "drawings/cones/Drawing_ConicalPipes.h"
#include "drawings/kit/ConeDrawing.h"
#include "drawings/kit/DrawingSkeleton.h"
#include "geometry/Cone.h"

using namespace drawing;

namespace {

using LeaningConeSideView = geometry::InclinedConeSide;

// The view works in full-size units with the base on y = 0. Lengths passed through v.paper are
// paper distances, so the dimension offsets stay the same on the sheet whatever the scale.
void drawMainView(const View& v, const geometry::InclinedConePipe& pipe, const LeaningConeSideView& sv) {
    const geometry::InclinedCone& cone = pipe.cone;
    const stParams_ConicalPipes_Type6& p = cone.block;
    const double E = p.E, F = p.F;
    drawSegment(v, {sv.xBL, 0}, sv.PTL);
    drawSegment(v, sv.PTL, sv.PTR);
    drawSegment(v, sv.PTR, {sv.xBR, 0});
    drawSegment(v, {sv.xBR, 0}, {sv.xBL, 0});
    drawAxisLine(v, sv.Otop, sv.O);
    // Past 180 the seam lies on the side towards the viewer. At B = 180 exactly it is not drawn,
    // nor when either of its ends is missing.
    if (sv.TS && sv.BS && compareDoubleValues(p.B, 180, 1e-12) > 0) drawSegment(v, *sv.TS, *sv.BS);

    const DimOptions options{{'A', 2}, {'D', 0}};
    // The arc opens at Otop from the leftward horizontal, so F = 10 spans 180 to 190 and the top
    // edge falls to the left.
    placeAngularDimension(v, cornerAngle(sv.Otop, 180, 180 + F, cone.topReachLeft + v.paper(10), options));
    placeLinearDimension(
        v, linearDimension(2, {sv.xBR, 0}, sv.Otop, {sv.xBR + v.paper(15), sv.Otop.y / 2}, options));
    // The lean gets one figure, chosen by idxSposobBuild: 0 gives the angle at O from the base to
    // the axis, so E = 15 spans 105 degrees, and 1 gives the horizontal offset between Otop and O.
    // Another value places neither.
    if (p.idxSposobBuild == 0) {
        AngularDimension angleE = cornerAngle(sv.O, 0, 90 + E, p.D / 4, options);
        angleE.kind = 1;
        placeAngularDimension(v, angleE);
    } else if (p.idxSposobBuild == 1) {
        placeLinearDimension(v, linearDimension(1, sv.Otop, sv.O, {(sv.Otop.x + sv.O.x) / 2, -v.paper(15)}, options));
    }
}

// The axes are parallel to the view's: a is the half-width along x, b the half-height along y.
struct Ellipse {
    Point2D centre;
    double a = 0, b = 0;
};

// Where the vertical through p meets the upper (or lower) half of the ellipse, when it does so once.
std::optional<Point2D> projection(const View& v, const Ellipse& e, std::optional<Point2D> p, bool upperHalf) {
    // The point comes from the side view, which shares x with the plan but not y, so just its x
    // matters here. A missing point gives a missing result.
    if (!p) return std::nullopt;
    // Both arcs run counterclockwise, 0 to 180 over the top and 180 to 0 under the bottom. Cutting
    // one half leaves a single crossing for a vertical inside the ellipse's width, and none for
    // one outside it.
    const auto half = upperHalf ? v.geometry->MakeEllipseArc(e.centre.x, e.centre.y, e.a, e.b, 0, 0, 180, 1)
                                : v.geometry->MakeEllipseArc(e.centre.x, e.centre.y, e.a, e.b, 0, 180, 0, 1);
    std::vector<Point2D> points;
    half->Intersect(points, v.geometry->MakeLine(p->x, p->y, 90));
    if (points.size() != 1) return std::nullopt;
    return points.front();
}

double polarAngle(const View& v, Point2D centre, Point2D p) { return v.geometry->AngleOfLine(centre.x, centre.y, p.x, p.y); }

void drawTopView(const View& v, const DrawingContext& ctx, const LeaningConeSideView& sv,
                 const stParams_ConicalPipes_Type6& p) {
    // The four ellipses are centred on y = R and take their x extents from the side view. Across
    // the axis the half-heights are plain radii: d = 100 and s = 2 give 50 for ET and 48 for EI.
    const double R = p.D / 2, r = p.d / 2, s = p.s;
    const Ellipse ET{{(sv.PTL.x + sv.PTR.x) / 2, R}, (sv.PTR.x - sv.PTL.x) / 2, r};
    const Ellipse EI{{(sv.xITL + sv.xITR) / 2, R}, (sv.xITR - sv.xITL) / 2, (p.d - 2 * s) / 2};
    const Ellipse EB{{(sv.xBL + sv.xBR) / 2, R}, (sv.xBR - sv.xBL) / 2, R};
    const Ellipse EJ{{(sv.xIBL + sv.xIBR) / 2, R}, (sv.xIBR - sv.xIBL) / 2, (p.D - 2 * s) / 2};
    const auto topCurve = drawEllipse(v, ET.centre, ET.a, ET.b)->GetCurve2D();
    const auto innerCurve = drawEllipse(v, EI.centre, EI.a, EI.b)->GetCurve2D();
    const bool overhangs = compareDoubleValues(sv.PTL.x, sv.xBL, 1e-12) < 0;
    const bool front = compareDoubleValues(p.B, 180, 1e-12) > 0;

    // The seam's ends on the base and the top edge, and its end face across the top's wall.
    const auto b = projection(v, EB, sv.BS, !front);
    // A seam past 180 is on the near side, which is the lower half of the plan, hence the negated
    // flag.
    const auto t = projection(v, ET, sv.TS, !front);
    std::optional<Point2D> k;
    if (t) {
        std::vector<Point2D> found;
        // A segment from the axis point out to t, not a full line, keeps out the crossing on the
        // opposite side of the opening.
        innerCurve->Intersect(found, v.geometry->MakeSegment(sv.Otop.x, R, t->x, t->y));
        if (!found.empty()) k = found.front();
    }
    auto seamFace = [&] {
        if (t && k) drawSegment(v, *t, *k);
    };

    auto baseEllipse = drawEllipse(v, EB.centre, EB.a, EB.b);
    std::vector<Point2D> U, V;
    // U holds the touching points on the top ellipse and V those on the base, paired by index.
    if (overhangs) topCurve->CommonTangentPoints(baseEllipse->GetCurve2D(), U, V);
    // The silhouette needs a pair of tangents on each ellipse; without one the base stays whole.
    size_t upper = 0, lower = 0;
    bool silhouette = false;
    if (overhangs && U.size() == 2 && V.size() == 2) {
        // The two tangents may come in either order, so they are sorted by their points on the
        // base.
        std::tie(upper, lower) = upperAndLower(V);
        silhouette = true;
    } else if (overhangs && U.size() == 4 && V.size() == 4) {
        // Ellipses lying wholly apart have four common tangents, two of them crossing between the
        // curves. Entries 1 and 2 are taken as the silhouette, which relies on the order
        // CommonTangentPoints gives.
        upper = 1, lower = 2;
        silhouette = true;
    }
    if (!silhouette) {
        drawAxisLine(v, {overhangs ? sv.PTL.x : sv.xBL, R}, {sv.xBR, R});
        // A seam past 180 needs just its two ends here. On the far half the top's left edge must
        // also lie strictly to the right of the base's.
        if (b && t && (front || compareDoubleValues(sv.PTL.x, sv.xBL, 1e-12) > 0)) drawSegment(v, *b, *t);
        seamFace();
    } else {
        drawSegment(v, U[upper], V[upper]);
        drawSegment(v, U[lower], V[lower]);
        // The whole base ellipse only gave the tangents; the base edge is seen outside the top.
        ctx.document->DeleteObjects({baseEllipse.query<vtapi::IVortanAPIObject>()});
        // Direction 0 sweeps clockwise from the upper tangent point through the right side to the
        // lower one, the part that the top leaves uncovered.
        drawEllipseArc(v, EB.centre, EB.a, EB.b, polarAngle(v, EB.centre, V[upper]), polarAngle(v, EB.centre, V[lower]), 0);
        drawAxisLine(v, {sv.PTL.x, R}, {sv.xBR, R});
        SmartPtr<vtapi::ICurve2D> innerBase;
        // The base's inner edge shows through the opening when its left end falls between the
        // opening's two ends. Otherwise innerBase stays null, and the seam below looks for the
        // opening's rim instead.
        if (compareDoubleValues(sv.xIBL, sv.xITL, 1e-12) > 0 && compareDoubleValues(sv.xIBL, sv.xITR, 1e-12) < 0) {
            std::vector<Point2D> through;
            v.geometry->MakeEllipse(EJ.centre.x, EJ.centre.y, EJ.a, EJ.b, 0)
                ->Intersect(through, v.geometry->MakeEllipse(EI.centre.x, EI.centre.y, EI.a, EI.b, 0));
            if (through.size() == 2) {
                const auto [u, l] = upperAndLower(through);
                // Direction 1 goes the other way round, through the left side, which is the
                // stretch lying inside the opening.
                innerBase = drawEllipseArc(v, EJ.centre, EJ.a, EJ.b, polarAngle(v, EJ.centre, through[u]),
                                           polarAngle(v, EJ.centre, through[l]), 1)
                                ->GetCurve2D();
            }
        }
        // Right of the tangent point the outer wall is in view, so the seam is drawn on it from
        // base to top.
        if (sv.TS && compareDoubleValues(sv.TS->x, U[upper].x, 1e-12) > 0) {
            if (b && t) drawSegment(v, *b, *t);
            seamFace();
        } else {
            seamFace();
            // Under the overhang the seam runs on down the inner wall, seen through the opening.
            if (b && t && k) {
                // The inner seam line is taken parallel to the outer one, through k.
                const auto line = v.geometry->MakeLine(k->x, k->y, v.geometry->AngleOfLine(b->x, b->y, t->x, t->y));
                std::vector<Point2D> onArc;
                if (innerBase) innerBase->Intersect(onArc, line);
                // One crossing with the visible inner base edge ends the seam there. Without it
                // the seam runs across to the far rim of the opening.
                if (onArc.size() == 1) {
                    drawSegment(v, *k, onArc.front());
                } else {
                    std::vector<Point2D> rim;
                    innerCurve->Intersect(rim, line);
                    if (rim.size() == 2) {
                        // The line passes through k, so one of the two rim crossings is k itself
                        // and the other is the end wanted.
                        const bool firstIsK = compareDoubleValues(rim[0].x, k->x, 1e-12) == 0 &&
                                              compareDoubleValues(rim[0].y, k->y, 1e-12) == 0;
                        const Point2D q = firstIsK ? rim[1] : rim[0];
                        // The base lies to the right of an overhanging top, so a seam going down
                        // can only run to the right.
                        if (compareDoubleValues(q.x, k->x, 1e-12) > 0) drawSegment(v, *k, q);
                    }
                }
            }
        }
    }

    const DimOptions options{{'A', 2}, {'D', 0}};
    placeLinearDimension(v, linearDimension(2, {EB.centre.x, 0}, {EB.centre.x, p.D}, {sv.xBR + v.paper(15), R}, options));
    // The dimension of d stands left of whichever reaches further left, the base or the top.
    const double dAt = compareDoubleValues(sv.PTL.x, sv.xBL, 1e-12) > 0 ? sv.xBL : sv.PTL.x;
    placeLinearDimension(v, linearDimension(2, {ET.centre.x, R - r}, {ET.centre.x, R + r}, {dAt - v.paper(15), R}, options));
}

}  // namespace

namespace {

// The views and the two tables on a sheet Ws x Hs, `material` the thickness leader's.
ConeSheet inclinedSheet(double Ws, double Hs, const geometry::InclinedConePipe& pipe, const std::wstring& material,
                        KeptPlan* kept = nullptr) {
    // The check and the drawing both plan through here, so they agree on the layout as long as
    // they pass the same pipe and material.
    const geometry::ConeDevelopment& pattern = pipe.pattern;
    const geometry::InclinedCone& cone = pipe.cone;
    const stParams_ConicalPipes_Type6& p = cone.block;
    const double D = p.D, HT = cone.topHeight, WM = cone.viewWidth, W = pattern.width, Hd = pattern.height;
    const ConeColumn column{.left = 65, .width = WM, .height = HT, .depth = D, .patternWidth = W, .patternHeight = Hd};
    auto viewsAt = [&](double m) {
        ConeViews v = coneColumnAt(Ws, Hs, column, m);
        // The boxes are listed as main view, plan, development, each at the paper size it has at
        // scale m.
        v.drawn = {onPaper(v.main, m, {0, 0, WM, HT}), onPaper(v.top, m, {0, 0, WM, D}),
                   onPaper(v.development, m, patternBox(m, W, Hd))};
        return v;
    };
    return planConeSheet(Ws, Hs, coneColumnScale(Ws, Hs, column), viewsAt, p.idxDimMethod == 0, p.CountDims, W,
                         Hd, {25.0, 65.0}, kept, [&](double m, const std::vector<TableBlocks>& tables) {
                             return endLettersOffLeaders(pattern, m, p.s, material, p.CountDims, tables);
                         });
}

}  // namespace

SheetCheck Drawing_ConicalPipes_Type6_Check(const TesmarBuilder& record, const geometry::InclinedConePipe& pipe) {
    return checkDimensionedSheet(
        record.Sheet, DimModeList::TableOnly, pipe.cone.block.idxDimMethod, pipe.cone.block.CountDims,
        [&](double Ws, double Hs, int method, int count, KeptPlan* kept) {
            // The accessor shows which block holds the dimension method and count, so that `asked`
            // is the pipe with the pair being tried.
            return dimensionedAs(pipe, [](auto& v) -> auto& { return v.cone.block; }, method, count,
                                 [&](const geometry::InclinedConePipe& asked) {
                                     return inclinedSheet(Ws, Hs, asked, record.Material, kept).placed;
                                 });
        });
}

void Drawing_ConicalPipes_Type6(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                const geometry::InclinedConePipe& pipe, const PlannedSheet& planned) {
    const geometry::ConeDevelopment& pattern = pipe.pattern;
    const geometry::InclinedCone& cone = pipe.cone;
    const stParams_ConicalPipes_Type6& p = cone.block;
    // openDrawing is given the address of this plan, so it has to outlive ctx.
    KeptPlan kept = keptFrom(planned);
    const DrawingContext ctx = openDrawing(document, record.Sheet, &kept);
    const ConeSheet sheet = inclinedSheet(ctx.Ws, ctx.Hs, pipe, record.Material, ctx.plan);
    const double m = sheet.m;
    const auto& side = pipe.side;
    const View main = makeView(ctx, DrawingViewKind::MainView, m, sheet.views.main);
    if (side) drawMainView(main, pipe, *side);
    const View top = makeView(ctx, DrawingViewKind::TopView, m, sheet.views.top);
    // drawTopView uses the inner wall's x values unchecked, so it is entered only when innerMeets
    // is set. The view itself is made either way.
    if (side && side->innerMeets) drawTopView(top, ctx, *side, p);

    const View dev = makeView(ctx, DrawingViewKind::DevelopmentView, m, sheet.views.development);
    const DrawnDevelopment drawn = drawDevelopmentGroup(ctx, dev, pattern.development.outline);
    // The tables go where inclinedSheet planned them, so nothing here may change the scale or the
    // thickness text.
    annotateEndCurves(dev, pattern, drawn, {1, 0}, p.s, record.Material, p.idxDimMethod, p.CountDims, sheet.tables);
    finishDevelopmentView(dev);

    finishDrawing(ctx, record, drawn.group, p.s, false);
}
