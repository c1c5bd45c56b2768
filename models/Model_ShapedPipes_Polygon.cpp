// The polygonal duct (command 232): a regular n-gon, the inner surface s inside the entered
// faces (the sheet grows outward to the inscribed radius Rm), face 0 square to +X, the seam a
// 0.001 gap in the middle of face n/2; corners bent to Rv inside, both ends cut about hinges in
// the plane of face 0's outer surface.
#include "core/TesmarSystemSettings.h"
#include "geometry/ShapedSection.h"
#include "models/Model_ShapedPipes.h"
#include "models/ShapedEndCuts.h"

void Model_ShapedPipes_Polygon(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                               const geometry::PolygonDuct& duct) {
    const geometry::PolygonSection& polygon = duct.section;
    const double k = record.GetK();
    const stParams_ShapedPipes_Polygon& p = polygon.block;
    const std::vector<Point2D>& P = polygon.corners;

    PartFrame frame = openPart(document, true, true);
    auto sketch = makeSketch(frame, baseObject(frame, 1), [&](vtapi::IViewGraphics& g) {
        for (int i = 0; i < p.n; ++i) {
            const Point2D& from = P[(i + p.n - 1) % p.n];
            const Point2D& to = P[i];
            if (i == polygon.seamFace)
                drawOpenSegment(g, from, to);
            else
                drawSegment(g, from.x, from.y, to.x, to.y);
        }
    });
    makeSheetBody(frame, sketch, ExtrudedSheet{k, p.H, p.s, 1, polygon.bendRadius});
    makeShapedEndCuts(frame, polygon.cuts);
    completeSinglePart(frame, record, L"Патрубок многоугольный", 232, macroParams(p, record));
}
