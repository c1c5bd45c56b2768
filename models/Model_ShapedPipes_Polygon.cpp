// The polygonal duct (command 232): a regular n-gon on the circumscribed radius Rb, face 0 square
// to +X at the inscribed radius Rm, the seam a 0.001 gap in the middle of face n/2; corners bent
// to Rv + s, both ends cut about hinges in the plane of face 0.
#include <cmath>
#include <vector>

#include "core/NumericHelpers.h"
#include "core/TesmarSystemSettings.h"
#include "models/Model_ShapedPipes.h"
#include "models/ShapedEndCuts.h"

namespace {

stParams_ShapedPipes_Polygon completed(stParams_ShapedPipes_Polygon p) {
    const double t = degToRad(180.0 / static_cast<double>(p.n));
    switch (p.idxSposobBuild) {
    case 0: p.Rb = p.Rm / std::cos(t); break;
    case 1: p.Rm = p.Rb * std::cos(t); break;
    default: p.Rb = 0.0; p.Rm = 0.0; break;
    }
    return p;
}

// Corners counter-clockwise from the polar angle 180/n.
std::vector<Point2D> corners(double Rb, int n) {
    std::vector<Point2D> points;
    for (int i = 0; i < n; ++i) {
        const double angle = degToRad(180.0 / n + i * 360.0 / n);
        points.push_back({Rb * std::cos(angle), Rb * std::sin(angle)});
    }
    return points;
}

// The face drawn in two pieces around a 0.001 gap at its middle, placed along the face by the
// host's plane geometry.
void drawOpenFace(vtapi::IViewGraphics& g, const Point2D& p1, const Point2D& p2) {
    auto face = vortanAppl->GetPlaneGeometry()->MakeSegment(p1.x, p1.y, p2.x, p2.y);
    const double length = face->GetLength();
    Point2D g1 = p1, g2 = p1;
    face->MovePointAlong(g1.x, g1.y, 1, 1, length / 2.0 - 0.0005);
    face->MovePointAlong(g2.x, g2.y, 1, 1, length / 2.0 + 0.0005);
    drawSegment(g, p1.x, p1.y, g1.x, g1.y);
    drawSegment(g, g2.x, g2.y, p2.x, p2.y);
}

}  // namespace

void Model_ShapedPipes_Polygon(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const stParams_ShapedPipes_Polygon raw = record->Params_ShapedPipes_Polygon;
    const double k = record->GetK();
    if (!accuracyIsValid(raw.CountPoints)) return;
    if (raw.n < 3) {
        reportModelNotBuilt(L"Число граней должно быть не меньше трёх.");
        return;
    }
    const stParams_ShapedPipes_Polygon p = completed(raw);
    if (!allFinite({p.Rb, p.Rm}) || !(p.Rb > 0.0)) {
        reportModelNotBuilt(L"Размеры сечения не определены при этих значениях.");
        return;
    }
    const std::vector<Point2D> P = corners(p.Rb, p.n);
    const int gapFace = p.n / 2;

    PartFrame frame = openPart(document, true, true);
    auto sketch = makeSketch(frame, baseObject(frame, 1), [&](vtapi::IViewGraphics& g) {
        for (int i = 0; i < p.n; ++i) {
            const Point2D& from = P[(i + p.n - 1) % p.n];
            const Point2D& to = P[i];
            if (i == gapFace)
                drawOpenFace(g, from, to);
            else
                drawSegment(g, from.x, from.y, to.x, to.y);
        }
    });
    makeSheetBody(frame, sketch, ExtrudedSheet{k, p.H, p.s, 1, p.Rv + p.s});
    makeShapedEndCuts(frame, {p.Rm, p.Rb, p.H, 180.0 - p.C1, p.C2, 1});
    completeSinglePart(frame, *record, L"Патрубок многоугольный", 232, macroParams(p, *record));
}
