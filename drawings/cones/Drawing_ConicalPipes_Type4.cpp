// The cone whose narrow end is cut by two planes meeting in a ridge across the axis, or by one
// with the other half square: the side view with both cuts and the seam, the plan with the cut
// faces seen as elliptic arcs (circular arcs on a square half), and the pattern unrolled from
// the seam in whichever of the eight seam cases applies, with the cut edge's coordinate table
// read off rays from the apex.
#include <algorithm>
#include <cmath>

#include "core/NumericHelpers.h"
#include "core/Scale.h"
#include "drawings/cones/Drawing_ConicalPipes.h"
#include "drawings/kit/ConeCoordinateTables.h"
#include "drawings/kit/PointNumbers.h"
#include "drawings/kit/ConeDrawing.h"
#include "drawings/kit/DrawingSkeleton.h"
#include "geometry/RidgeCut.h"

using namespace drawing;

namespace {

using RidgeCutSideView = geometry::RidgeCutConeSide;

// The apex angle's arc passes where the generatrices stand at 60 % of the lower cut's height.
ApexAngle ridgeCutApexAngle(const RidgeCutSideView& sv) {
    return {{0, sv.e}, sv.a, sv.D / 2, 0.6 * std::min(sv.low1().y, sv.low2().y), true};
}

// The constructions by the heights size the left one 15 mm left of the side view, the others the
// cut's angles at the ridge; those by the cone's angle size it on the side view too.
bool ridgeCutLeftHeight(int method) { return method == 1 || method == 3; }
bool ridgeCutApexAngleSized(int method) { return method == 0 || method == 1; }

void drawMainView(const View& v, const geometry::RidgeCutConePipe& pipe, int method, double B) {
    const RidgeCutSideView& sv = pipe.side;
    const double D = sv.D, e = sv.e, c = sv.c;
    const Point2D T = sv.T(), L = sv.low1(), Rt = sv.low2();
    drawSegment(v, {0, e}, L);
    drawSegment(v, L, T);
    drawSegment(v, T, Rt);
    drawSegment(v, Rt, {D, e});
    drawSegment(v, {D, e}, {D - c, 0});
    drawSegment(v, {D - c, 0}, {c, 0});
    drawSegment(v, {c, 0}, {0, e});
    drawSegment(v, {0, e}, {D, e});
    drawAxisLine(v, {D / 2, 0}, T);

    // A seam on the near half runs up its generatrix towards the apex, to the cut it meets.
    if (compareDoubleValues(B, 270, 1e-12) == 0) {
        drawSegment(v, {D / 2, 0}, T);
    } else if (const auto& seam = pipe.sideSeam) {
        if (seam->top) drawSegment(v, seam->corner, *seam->top);
        drawSegment(v, seam->corner, seam->foot);
    }

    const DimOptions options{{'A', 2}, {'D', 0}};
    placeLinearDimension(v, diameterDimension(1, {0, e}, {D, e}, {D / 2, -v.paper(15)}, options));
    const bool secondAngle = compareDoubleValues(sv.C2, 0, 1e-12) > 0;
    auto angle1 = [&] {
        placeAngularDimension(v, cornerAngle(T, 180, 180 + sv.C1, 0.75 * (D / 2 - sv.H1 * sv.t), {{'A', 2}}));
    };
    auto angle2 = [&] {
        if (!secondAngle) return;
        placeAngularDimension(v, cornerAngle(T, 360 - sv.C2, 0, 0.75 * (Rt.x - D / 2), {{'D', 2}, {'A', 2}}));
    };
    auto coneAngle = [&] { placeApexAngle(v, ridgeCutApexAngle(sv)); };
    auto height = [&](Point2D to, double x) {
        placeLinearDimension(v, linearDimension(2, {D, e}, to, {x, (e + to.y) / 2}, options));
    };
    auto heights = [&] {
        placeLinearDimension(v, linearDimension(2, {0, e}, L, {-v.paper(15), (e + L.y) / 2}, options));
        height(Rt, D + v.paper(15));
        height(T, D + v.paper(30));
    };
    const bool byCutAngles = !ridgeCutLeftHeight(method);
    if (byCutAngles) angle1(), angle2();
    if (ridgeCutApexAngleSized(method)) coneAngle();
    if (byCutAngles) height(secondAngle ? T : Rt, D + v.paper(15));
    if (ridgeCutLeftHeight(method)) heights();
}

using geometry::FaceEllipse;

// The face's arc from where it meets the ridge above the axis to where it meets it below.
struct FaceArc {
    SmartPtr<vtapi::ICurve2D> curve;
    Point2D upper, lower;
};

FaceArc drawFaceArc(const View& v, const FaceEllipse& f, double D, double rho, bool firstCut) {
    Point2D upper{D / 2, D / 2 + rho}, lower{D / 2, D / 2 - rho};
    std::vector<Point2D> ends;
    v.geometry->MakeEllipse(f.xc, D / 2, f.sa, f.sb, 0)->Intersect(ends, v.geometry->MakeLine(D / 2, 0, 90));
    if (ends.size() == 2) {
        const bool firstUpper = compareDoubleValues(ends[0].y, ends[1].y, 1e-12) > 0;
        upper = firstUpper ? ends[0] : ends[1];
        lower = firstUpper ? ends[1] : ends[0];
    }
    const Point2D c{f.xc, D / 2};
    auto arc = drawEllipseArc(v, c, f.sa, f.sb, v.geometry->AngleOfLine(c.x, c.y, upper.x, upper.y),
                              v.geometry->AngleOfLine(c.x, c.y, lower.x, lower.y), firstCut ? 1 : 0);
    return {arc->GetCurve2D(), upper, lower};
}

void drawTopView(const View& v, const geometry::RidgeCutConePipe& pipe, int method, double B) {
    const RidgeCutSideView& sv = pipe.side;
    const double D = sv.D, d = sv.d;
    const Point2D centre{D / 2, D / 2};
    drawCircle(v, centre, D / 2);
    drawAxisLine(v, {D / 2, 0}, {D / 2, D});
    drawAxisLine(v, {0, D / 2}, {D, D / 2});
    const double innerRho = sv.innerRho;

    // Each face's arc is drawn only when its section is a real ellipse.
    std::optional<FaceArc> c1Outer, c1Inner;
    SmartPtr<vtapi::ICurve2D> innerSecond;
    if (const auto& f = pipe.firstOuter; f.real) c1Outer = drawFaceArc(v, f, D, d / 2, true);
    if (const auto& f = pipe.firstInner; f.real) c1Inner = drawFaceArc(v, f, D, innerRho, true);
    if (c1Outer && c1Inner) {
        drawSegment(v, c1Outer->upper, c1Inner->upper);
        drawSegment(v, c1Outer->lower, c1Inner->lower);
    }
    if (sv.twoCuts) {
        if (const auto& f = pipe.secondOuter; f.real) drawFaceArc(v, f, D, d / 2, false);
        if (const auto& f = pipe.secondInner; f.real)
            innerSecond = drawFaceArc(v, f, D, innerRho, false).curve;
    } else {
        // The square half's rims, on the side of the C2 half.
        drawArc(v, centre, d / 2, {D / 2, D / 2 - d / 2}, {D / 2, D / 2 + d / 2}, 0);
        innerSecond = drawArc(v, centre, innerRho, {D / 2, D / 2 - innerRho}, {D / 2, D / 2 + innerRho}, 0)->GetCurve2D();
    }

    const Point2D PB = pipe.planSeam;
    auto fromRim = [&](SmartPtr<vtapi::ICurve2D> rim) {
        if (!rim) return;
        std::vector<Point2D> found;
        rim->Intersect(found, v.geometry->MakeSegment(centre.x, centre.y, PB.x, PB.y));
        if (!found.empty()) drawSegment(v, found.front(), PB);
    };
    if (compareDoubleValues(B, 90, 1e-12) == 0)
        drawSegment(v, {D / 2, D / 2 + d / 2}, PB);
    else if (compareDoubleValues(B, 270, 1e-12) == 0)
        drawSegment(v, {D / 2, D / 2 - d / 2}, PB);
    else if (compareDoubleValues(B, 0, 1e-12) >= 0 &&
             (compareDoubleValues(B, 90, 1e-12) < 0 || compareDoubleValues(B, 270, 1e-12) > 0))
        fromRim(innerSecond);
    else if (compareDoubleValues(B, 90, 1e-12) > 0 && compareDoubleValues(B, 270, 1e-12) < 0)
        fromRim(c1Inner ? c1Inner->curve : nullptr);

    if (method == 2 || method == 3)
        placeLinearDimension(v, linearDimension(2, {D / 2, D / 2 - d / 2}, {D / 2, D / 2 + d / 2}, {-v.paper(15), D / 2},
                                                {{'A', 2}, {'D', 0}}));
    placeSeamAngle(v, centre, D / 2, B, {D, D / 2}, PB);
}

// The cut's table, read on rays from the apex: its edge the chain of the cut's points, its numbers
// and letters kept off the other edges as the chains of their points, the numbers off the seam
// edges too.
TableCurve ridgeTable(const geometry::RidgeCutDevelopment& pattern, const DrawnDevelopment* drawn, double apexX,
                      std::optional<Point2D> axisTop) {
    const geometry::Outline& outline = pattern.development.outline;
    // The outline runs along the cut edge first; the large end's arc and the two seam edges close it.
    const size_t cutPieces = outline.size() - 3;
    TableCurve table{nullptr, pattern.topLeft, L"x, мм", L"y, мм", L"x", L"y", 25.0, false, 1, {}};
    keepTableOffOtherEdges(outline, cutPieces, table);
    for (const auto& edge : straightPieces({outline.begin() + static_cast<long>(cutPieces), outline.end()}))
        table.otherEdges.push_back(edge);
    for (size_t i = 0; i < cutPieces; ++i)
        for (const Point2D& p : pieceChain(outline[i])) table.edgePoints.push_back(p);
    // The numbers and letters keep off the axis line up to the cut (with no drawing, where the chain
    // of the cut's points meets it).
    if (!drawn) axisTop = verticalCrossing(table.edgePoints, apexX);
    if (axisTop) table.otherEdges.push_back({{axisTop->x, 0}, *axisTop});
    return table;
}

// The sector's sizes: its edges' chords and heights, the large end's radius and the thickness leader.
void sectorSizes(const View& dev, const geometry::RidgeCutDevelopment& pattern, const geometry::ConeSector& sector,
                 double s, const std::wstring& material) {
    const Point2D apex = sector.apex;
    const double R = sector.rho, phi = sector.theta2 - sector.theta1;
    const Point2D E1 = sector.at(R, sector.theta1), E2 = sector.at(R, sector.theta2);
    dimensionSectorEdges(dev, phi, {E1, E2, pattern.topLeft, pattern.topRight, Point2D{apex.x, 0}});
    placeRadiusDimension(dev, {0, apex, R, 270 + phi / 4, L"*"});
    placeSectorLeader(dev, apex, R, sector.theta2, s, material, 1);
}

// The divisions of the cut on rays from the apex, phi / N apart from the seam edge on theta1, where
// each meets the cut: the first of its crossings along the cut.
std::vector<std::optional<Point2D>> rayDivisions(const geometry::ConeSector& sector, int N,
                                                 const std::function<std::optional<Point2D>(Point2D far)>& meets) {
    const double R = sector.rho, phi = sector.theta2 - sector.theta1;
    std::vector<std::optional<Point2D>> points;
    for (int j = 1; j < N; ++j) points.push_back(meets(sector.at(R, sector.theta1 + j * phi / N)));
    return points;
}

void drawDevelopment(const DrawingContext& ctx, const View& dev, const geometry::RidgeCutDevelopment& pattern,
                     const geometry::ConeSector& sector, double Wd, const stParams_ConicalPipes_Type4& p,
                     const std::wstring& material, const std::vector<TableBlocks>& tablesAt,
                     SmartPtr<vtapi::INamedGroup>& group) {
    const geometry::Outline& outline = pattern.development.outline;
    const DrawnDevelopment drawn = drawDevelopmentGroup(ctx, dev, outline);
    group = drawn.group;
    // The outline runs along the cut edge first; the large end's arc and the two seam edges close it.
    const size_t cutPieces = outline.size() - 3;
    const std::vector<SmartPtr<vtapi::IDrawingShape>> edge(drawn.shapes.begin(),
                                                           drawn.shapes.begin() + static_cast<long>(cutPieces));
    const Point2D apex = sector.apex;
    std::optional<Point2D> axisTop;
    for (const auto& piece : edge)
        if ((axisTop = verticalCrossing(dev, piece->GetCurve2D(), apex.x))) {
            drawAxisLine(dev, {apex.x, 0}, *axisTop);
            break;
        }
    sectorSizes(dev, pattern, sector, p.s, material);

    TableCurve table = ridgeTable(pattern, &drawn, apex.x, axisTop);
    if (!tablesAt.empty()) table.at = tablesAt[0];
    drawCoordinateTables(dev, p.idxDimMethod, p.CountDims, Wd, apex, {table}, [&](const TableCurve&, int N) {
        const auto curve = drawJoinedCurve(dev, edge)->GetCurve2D();
        return rayDivisions(sector, N, [&](Point2D far) -> std::optional<Point2D> {
            std::vector<Point2D> found;
            curve->Intersect(found, dev.geometry->MakeSegment(apex.x, apex.y, far.x, far.y));
            if (found.empty()) return std::nullopt;
            return found.front();
        });
    });
}

}  // namespace

namespace {

// The views and the table on a sheet Ws x Hs.
ConeSheet ridgeCutSheet(double Ws, double Hs, const geometry::RidgeCutConePipe& pipe, KeptPlan* kept = nullptr) {
    const stParams_ConicalPipes_Type4& p = pipe.cone;
    const double Wd = pipe.width, Hd = pipe.height;
    const double D = p.D, H = p.H;
    // The side view draws the pipe up to its ridge; the apex its angle is taken at stands far above on
    // a slender cone and is never drawn, so its box is no reason to draw the views smaller.
    const double mainTop = pipe.side.T().y;
    const double apexTop = std::max(H, D / 2 / pipe.side.t) + pipe.side.e;
    auto viewsAt = [&](double m) {
        const double x0 = 50 + (Ws - 175 - (D + Wd) * m) / 2;
        const double column = D + H > Hd ? (D + H) * m + 140 : Hd * m + 100;
        const double top = Hs - 50 - (Hs - 50 - column) / 2;
        ConeViews v{{x0, top - H * m}, {x0, top - H * m - 40 - D * m}, {x0 + D * m + 75, top - Hd * m}, {}, {}};
        const geometry::ConeSector& sector = pipe.sector;
        const PaperBox room = withShortRadiusFigure(patternBox(m, Wd, Hd), m, sector.apex, sector.rho,
                                                    270 + (sector.theta2 - sector.theta1) / 4);
        v.drawn = {onPaper(v.main, m, {0, 0, D, mainTop}), onPaper(v.top, m, {0, 0, D, D}), onPaper(v.development, m, room)};
        keepClearUpToApex(v, m, apexTop);
        const int method = p.idxSposobBuild;
        // Cut by its angles, its height stands on the right, by its heights on either side.
        v.sideLeft = sideTextsLeft(m, ridgeCutApexAngleSized(method) ? std::optional(ridgeCutApexAngle(pipe.side)) : std::nullopt,
                                   {ridgeCutLeftHeight(method) ? 15.0 : 0.0, true});
        return v;
    };
    return planConeSheet(Ws, Hs, Scale(Hs - 150 - 40, Ws - 100 - 75, D + Wd, std::max(D + H, Hd)).getDblScale(),
                         viewsAt, p.idxDimMethod == 0, p.CountDims, Wd, Hd, {25.0}, kept);
}

}  // namespace

SheetCheck Drawing_ConicalPipes_Type4_Check(const TesmarBuilder& record, const geometry::RidgeCutConePipe& pipe) {
    return checkDimensionedSheet(
        record.Sheet, DimModeList::TableOnly, pipe.cone.idxDimMethod, pipe.cone.CountDims,
        [&](double Ws, double Hs, int method, int count, KeptPlan* kept) {
            return dimensionedAs(
                pipe, [](auto& v) -> auto& { return v.cone; }, method, count,
                [&](const geometry::RidgeCutConePipe& asked) {
                    const ConeSheet sheet = ridgeCutSheet(Ws, Hs, asked, kept);
                    return sheet.placed;
                });
        });
}

void Drawing_ConicalPipes_Type4(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                const geometry::RidgeCutConePipe& pipe, const PlannedSheet& planned) {
    const stParams_ConicalPipes_Type4& p = pipe.cone;
    const double Wd = pipe.width;
    KeptPlan kept = keptFrom(planned);
    const DrawingContext ctx = openDrawing(document, record.Sheet, &kept);
    const ConeSheet sheet = ridgeCutSheet(ctx.Ws, ctx.Hs, pipe, ctx.plan);
    const double m = sheet.m;
    drawMainView(makeView(ctx, DrawingViewKind::MainView, m, sheet.views.main), pipe, p.idxSposobBuild, p.B);
    drawTopView(makeView(ctx, DrawingViewKind::TopView, m, sheet.views.top), pipe, p.idxSposobBuild, p.B);

    const View dev = makeView(ctx, DrawingViewKind::DevelopmentView, m, sheet.views.development);
    SmartPtr<vtapi::INamedGroup> group;
    drawDevelopment(ctx, dev, pipe.pattern, pipe.sector, Wd, p, record.Material, sheet.tables, group);
    finishDevelopmentView(dev);

    finishDrawing(ctx, record, group, p.s, false);
}
