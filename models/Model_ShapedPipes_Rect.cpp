// The rectangular duct (command 231): the section inset by s so the sheet grows out to A x B, the
// corners bent to Rv, the seam opened by Z on a long side, both ends cut.
#include "geometry/ShapedSection.h"
#include "models/Model_ShapedPipes.h"
#include "models/ShapedEndCuts.h"

void Model_ShapedPipes_Rect(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                            const geometry::RectDuct& duct) {
    const geometry::RectSection& rect = duct.section;
    const stParams_ShapedPipes_Rect& p = rect.block;
    const double k = record.GetK();

    PartFrame frame = openPart(document, true, true);
    auto sketch = makeSketch(frame, baseObject(frame, 1), [&](vtapi::IViewGraphics& g) {
        for (const geometry::Piece& side : rect.section)
            drawSegment(g, side.points[0].x, side.points[0].y, side.points[1].x, side.points[1].y);
    });
    auto body = makeSheetBody(frame, sketch, ExtrudedSheet{k, p.H, p.s, 1, p.Rv});
    auto gap = body.query<vtapi::ISheetBodyGap>();
    gap->SetGapPositionMode(1);
    gap->SetGapPositionOffsets(rect.gapRun, rect.gapShift);
    gap->SetGapSize(rect.gapSize);
    gap->SetGapFlagA(false);
    gap->SetGapFlagB(false);
    body->ApplyChanges();
    makeShapedEndCuts(frame, rect.cuts);
    completeSinglePart(frame, record, L"Патрубок прямоугольный", 231, macroParams(p, record));
}
