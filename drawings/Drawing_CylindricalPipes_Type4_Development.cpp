// The flat pattern of the ridge-cut pipe: its outline in the group "grSquare", the thickness
// leader, and the cut edge measured as a chain, a coordinate table or its length alone. Every
// measure of the cut edge is for reference ("*"): the shop marks the edge from the points.
// A division line that finds no point on its curve is left out, never read.
#include <cmath>
#include <optional>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "core/NumericHelpers.h"
#include "drawings/CurveDimensioning.h"
#include "drawings/Drawing_CylindricalPipes_Type4.h"

namespace type4 {

namespace {

using namespace drawing;
using Curve = SmartPtr<vtapi::ICurve2D>;
using Points = std::vector<Point2D>;

const DimOptions kReference{{'D', 0}, {'A', 2}};
const DimOptions kLengthOnly{{'A', 2}};

int compare(double a, double b) { return compareDoubleValues(a, b, 1e-12); }

void R(const View& v, int orientation, Point2D a, Point2D b, Point2D position,
       const DimOptions& options = kReference) {
    placeLinearDimension(v, referenceDimension(orientation, a, b, position, options));
}

// A horizontal reference dimension that shows a rounded figure instead of the measured one.
void stepR(const View& v, Point2D a, Point2D b, Point2D position, double value) {
    LinearDimension d = referenceDimension(1, a, b, position, kReference);
    d.valueAsText = true;
    d.valueText = num(value);
    placeLinearDimension(v, d);
}

// The run of equal steps written as count x step = total, so the three figures agree.
void chainR(const View& v, Point2D a, Point2D b, Point2D position, int count, double step) {
    LinearDimension d = referenceDimension(1, a, b, position, kReference);
    d.valueAsText = true;
    d.prefix = fmt::format(L"{}x{}=", count, step);
    d.valueText = num(round2(step * count));
    placeLinearDimension(v, d);
}

// A height of the cut edge over the bottom edge at a division.
void heightR(const View& v, Point2D onCurve, double x) { R(v, 2, onCurve, {x, 0}, {x, onCurve.y / 2}); }

std::vector<Point2D> crossings(const View& v, const Curve& curve, double x) {
    std::vector<Point2D> points;
    if (curve) curve->Intersect(points, v.geometry->MakeLine(x, 0, 90));
    return points;
}
// The one point of a curve above x; none when the line misses it or touches it twice.
std::optional<Point2D> onlyAbove(const View& v, const Curve& curve, double x) {
    const auto points = crossings(v, curve, x);
    if (points.size() != 1) return std::nullopt;
    return points.front();
}
std::optional<Point2D> firstAbove(const View& v, const Curve& curve, double x) {
    const auto points = crossings(v, curve, x);
    if (points.empty()) return std::nullopt;
    return points.front();
}

SmartPtr<vtapi::ITableShape> openTable(const View& v, int columns, int countDims, double L) {
    auto table = v.annotations->GetTables()->AddNew(3, columns, 1, 10.0, 17.0);
    // A table wider than the development on paper starts left of it, clear of the y arrow.
    table->SetX(L * v.m > 17.0 * countDims ? 0.0 : -v.paper(35));
    table->SetY(-v.paper(40));
    setCell(table, 0, 0, tr(L"№"));
    setCell(table, 1, 0, tr(L"x, мм"));
    setCell(table, 2, 0, tr(L"y, мм"));
    table->ApplyChanges();
    return table;
}

void tablePoint(const View& v, const SmartPtr<vtapi::ITableShape>& table, int number, Point2D p) {
    placePoint(v, p);
    placeLabel(v, {p.x, p.y + v.paper(4)}, fmt::format(L"{}", number));
    setCell(table, 0, number, fmt::format(L"{}", number));
    setCell(table, 1, number, num(round2(p.x)));
    setCell(table, 2, number, num(round2(p.y)));
}

// The axis sign at the foot of the seam that the table's coordinates are read from.
void axesMarker(const View& v, bool bottomExtension) {
    placeArrow(v, {0, -v.paper(5)}, {v.paper(12), -v.paper(5)}, {v.paper(15), -v.paper(6.25)}, L"x");
    if (bottomExtension) drawSegment(v, {0, 0}, {-v.paper(10), 0}, Thin);
    placeArrow(v, {-v.paper(5), 0}, {-v.paper(5), v.paper(12)}, {-v.paper(5), v.paper(15)}, L"y");
}

std::vector<Curve> curvesOf(const std::vector<SmartPtr<vtapi::IPointCurve>>& shapes) {
    std::vector<Curve> curves;
    for (const auto& shape : shapes) curves.push_back(shape->GetCurve2D());
    return curves;
}

// Two cut planes: the whole length is divided evenly and each division is measured on the
// part of the edge above it. With the seam off the ridge the seam edge is measured too.
void dimensionTwoCuts(const View& v, CurveDimensionMode mode, const Development& dev,
                      const std::vector<SmartPtr<vtapi::IPointCurve>>& shapes, const DimensionInput& in) {
    const std::vector<Points>& P = dev.curves;
    const bool offRidge = P.size() == 3;
    const double xe = dev.topRight.x;
    const int count = in.CountDims;
    auto seamEdge = [&] { R(v, 2, {0, 0}, P[0].front(), {-v.paper(15), P[0].front().y / 2}); };
    auto total = [&] { R(v, 1, {0, 0}, {xe, 0}, {xe / 2, -v.paper(15)}); };
    if (mode == CurveDimensionMode::Not_dim) {
        total();
        return;
    }
    if (mode != CurveDimensionMode::Table && mode != CurveDimensionMode::Between_contour_lines) return;

    const std::vector<Curve> curves = curvesOf(shapes);
    // A division on the joint of two parts belongs to the later part.
    auto above = [&](double x) {
        size_t k = 0;
        for (size_t j = 1; j < P.size(); ++j)
            if (compare(x, P[j].front().x) != -1) k = j;
        return onlyAbove(v, curves[k], x);
    };

    if (mode == CurveDimensionMode::Table) {
        auto table = openTable(v, count, count, in.L);
        for (int j = 1; j < count; ++j)
            if (const auto p = above(j * in.L / count)) tablePoint(v, table, j, *p);
        table->ApplyChanges();
        if (offRidge) seamEdge();
        total();
        axesMarker(v, !offRidge);
        return;
    }

    const double step = in.L / count;
    for (int i = 1; i < count; ++i) {
        const double x = i * step;
        if (const auto p = above(x)) heightR(v, *p, x);
    }
    if (offRidge) seamEdge();
    const double rounded = round2(step);
    stepR(v, {step, 0}, {0, 0}, {step / 2, -v.paper(15)}, rounded);
    chainR(v, {0, 0}, {xe, 0}, {xe / 2, -v.paper(30)}, count, rounded);
    // Each part but the last is measured along the top, from where the previous one ended.
    for (size_t k = 0; k + 1 < P.size(); ++k) {
        const Point2D from = k == 0 ? P[0].front() : P[k - 1].back();
        const Point2D to = P[k].back();
        R(v, 1, from, to, {(to.x - from.x) / 2, in.H + v.paper(15)});
    }
}

// One cut plane with a single cut curve: the divisions run over the curve only, the steps are
// rounded to 0.01 mm before they are laid off, and the chain stands above the development.
struct SingleCurve {
    Point2D start;           // where the curve's measures start
    Point2D end;             // and end
    double totalEnd = 0.0;   // right end of the whole length
    double totalX3 = 0.0;
    bool flatBefore = false;     // a square-cut piece left of the curve, measured too
    bool stepFromPoint = false;  // the first step measured from its point back to the curve's start
    bool firstOfMany = false;    // a division takes the first point the line meets
};

SingleCurve singleCurveOf(const Development& dev, const DimensionInput& in) {
    const Points& P = dev.curves.front();
    switch (dev.variant) {
    case Type4Variant::OneCutSeam90:
        return {{0, in.H}, {P.back().x, in.H}, in.L, M_PI * in.rn, false, false, false};
    case Type4Variant::OneCutSeam270:
        return {P.front(), P.back(), P.back().x, P.back().x / 2, false, false, false};
    default:
        return {P.front(), P.back(), in.L, M_PI * in.rn, true, true, true};
    }
}

void dimensionSingleCurve(const View& v, CurveDimensionMode mode, const Development& dev,
                          const std::vector<SmartPtr<vtapi::IPointCurve>>& shapes, const DimensionInput& in) {
    const SingleCurve c = singleCurveOf(dev, in);
    const Points& P = dev.curves.front();
    const int count = in.CountDims;
    const double H = in.H;
    auto total = [&](const DimOptions& options) {
        R(v, 1, {0, 0}, {c.totalEnd, 0}, {c.totalX3, -v.paper(15)}, options);
    };
    if (mode == CurveDimensionMode::Not_dim) {
        total(kReference);
        return;
    }
    if (mode != CurveDimensionMode::Table && mode != CurveDimensionMode::Between_contour_lines) return;

    const Curve curve = shapes.front()->GetCurve2D();
    auto above = [&](double x) { return c.firstOfMany ? firstAbove(v, curve, x) : onlyAbove(v, curve, x); };
    const double x0 = P.front().x;
    const double E = P.back().x - x0;
    auto flatPiece = [&](double up) { R(v, 1, {0, H}, P.front(), {P.front().x / 2, H + v.paper(up)}); };

    if (mode == CurveDimensionMode::Table) {
        auto table = openTable(v, count, count, in.L);
        const double w = E / count;
        for (int j = 1; j < count; ++j)
            if (const auto p = above(x0 + j * w)) tablePoint(v, table, j, *p);
        table->ApplyChanges();
        if (c.flatBefore) flatPiece(15);
        R(v, 1, c.start, c.end, {(c.end.x - c.start.x) / 2, H + v.paper(15)});
        total(kReference);
        axesMarker(v, true);
        return;
    }

    const double step = round2(E / count);
    for (int i = 1; i < count; ++i) {
        // The rounded step can carry the last divisions past the curve's end.
        const double x = x0 + i * step;
        if (const auto p = above(x)) heightR(v, *p, x);
    }
    if (c.flatBefore) flatPiece(10);
    if (const auto q = above(x0 + step)) {
        const Point2D position{(q->x - c.start.x) / 2, H + v.paper(10)};
        if (c.stepFromPoint)
            stepR(v, *q, c.start, position, step);
        else
            stepR(v, c.start, *q, position, step);
    }
    chainR(v, c.start, c.end, {(c.end.x - c.start.x) / 2, H + v.paper(20)}, count, step);
    total(kLengthOnly);
}

// One cut plane with the seam on the C1 half: the curve is split at the seam into two parts,
// and the divisions are shared out between them by the angle each part spans.
void dimensionSplitCurve(const View& v, CurveDimensionMode mode, const Development& dev,
                         const std::vector<SmartPtr<vtapi::IPointCurve>>& shapes, const DimensionInput& in) {
    const Points& P1 = dev.curves[0];
    const Points& P3 = dev.curves[1];
    const double H = in.H, xe = dev.topRight.x;
    const int count = in.CountDims;
    auto seamEdge = [&] { R(v, 2, P1.front(), {0, 0}, {-v.paper(15), P1.front().y / 2}); };
    auto total = [&](const DimOptions& options) { R(v, 1, {0, 0}, {xe, 0}, {xe / 2, -v.paper(15)}, options); };
    if (mode == CurveDimensionMode::Not_dim) {
        total(kReference);
        return;
    }
    if (mode != CurveDimensionMode::Table && mode != CurveDimensionMode::Between_contour_lines) return;

    const double X = 270 - in.B, Y = 180 - X;
    const int k1 = static_cast<int>(std::round(X * count / 180));
    const int k3 = static_cast<int>(std::round(Y * count / 180));
    const double W1 = P1.back().x - P1.front().x, W3 = P3.back().x - P3.front().x;
    const double x3 = P3.front().x;
    const Curve c1 = shapes[0]->GetCurve2D(), c3 = shapes[1]->GetCurve2D();

    if (mode == CurveDimensionMode::Table) {
        const int k1t = k1 == 0 ? 1 : k1, k3t = k3 == 0 ? 1 : k3;
        const double u1 = k1 == 0 ? 0.0 : W1 / k1, u3 = k3 == 0 ? 0.0 : W3 / k3;
        auto table = openTable(v, k1t - 1 + k3t, count, in.L);
        for (int j = 1; j < k1t; ++j)
            if (const auto p = firstAbove(v, c1, j * u1)) tablePoint(v, table, j, *p);
        // The numbering runs on from the first part into the second.
        for (int j = 1; j < k3t; ++j)
            if (const auto p = firstAbove(v, c3, x3 + j * u3)) tablePoint(v, table, k1t - 1 + j, *p);
        table->ApplyChanges();
        seamEdge();
        R(v, 1, P1.front(), P1.back(), {W1 / 2, H + v.paper(15)});
        R(v, 1, P3.back(), P3.front(), {W3 / 2, H + v.paper(15)});
        total(kReference);
        axesMarker(v, false);
        return;
    }

    const double step1 = k1 > 0 ? round2(W1 / k1) : 0.0;
    const double step3 = k3 > 0 ? round2(W3 / k3) : 0.0;
    seamEdge();
    // First part: heights taken from the curve down to the bottom edge.
    for (int i = 1; i < k1; ++i)
        if (const auto p = firstAbove(v, c1, i * step1)) heightR(v, *p, i * step1);
    if (k1 < 2) {
        R(v, 1, P1.front(), P1.back(), {W1 / 2, H + v.paper(10)});
    } else {
        if (const auto q = firstAbove(v, c1, step1)) {
            const Point2D position{(q->x - P1.front().x) / 2, H + v.paper(10)};
            if (k1 > 2)
                stepR(v, P1.front(), *q, position, step1);
            else
                R(v, 1, P1.front(), *q, position);
        }
        const Point2D position{W1 / 2, H + v.paper(20)};
        if (k1 > 2)
            chainR(v, P1.front(), P1.back(), position, k1, step1);
        else
            R(v, 1, P1.front(), P1.back(), position);
    }
    // Second part: heights taken from the bottom edge up, its length from right to left.
    for (int i = 1; i < k3; ++i) {
        const double x = x3 + i * step3;
        if (const auto p = firstAbove(v, c3, x)) R(v, 2, {x, 0}, *p, {x, p->y / 2});
    }
    if (k3 < 2) {
        R(v, 1, P3.back(), P3.front(), {W3 / 2, H + v.paper(10)});
    } else {
        if (const auto q = firstAbove(v, c3, x3 + step3)) {
            const Point2D position{(q->x - P3.front().x) / 2, H + v.paper(10)};
            if (k3 > 2)
                stepR(v, P3.front(), *q, position, step3);
            else
                R(v, 1, P3.front(), *q, position);
        }
        const Point2D position{W3 / 2, H + v.paper(20)};
        if (k3 > 2)
            chainR(v, P3.back(), P3.front(), position, k3, step3);
        else
            R(v, 1, P3.back(), P3.front(), position);
    }
    total(kLengthOnly);
}

}  // namespace

SmartPtr<vtapi::INamedGroup> drawDevelopment(const DrawingContext& ctx, const View& v, const Development& dev,
                                             const DimensionInput& in, double s, const std::wstring& material) {
    auto group = openDevelopmentGroup(ctx);
    std::vector<SmartPtr<vtapi::IPointCurve>> shapes;
    for (const Points& P : dev.curves) shapes.push_back(drawPointCurve(v, P));
    for (const auto& [from, to] : dev.flats) drawSegment(v, from, to);
    const Point2D foot{dev.topRight.x, 0};
    drawSegment(v, dev.topRight, foot);
    drawSegment(v, foot, {0, 0});
    drawSegment(v, {0, 0}, dev.topLeft);
    group->Close();

    drawThicknessLeader(v, dev.leaderCorner, s, material, dev.leaderSide);

    const CurveDimensionMode mode = modeAt(DimModeList::NoAuxLine, in.idxDimMethod);
    if (hasTwoCuts(dev.variant))
        dimensionTwoCuts(v, mode, dev, shapes, in);
    else if (dev.variant == Type4Variant::OneCutSeamInner)
        dimensionSplitCurve(v, mode, dev, shapes, in);
    else
        dimensionSingleCurve(v, mode, dev, shapes, in);
    return group;
}

}  // namespace type4
