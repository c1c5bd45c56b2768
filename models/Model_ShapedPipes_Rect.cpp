// The rectangular duct (command 231): the section inset by s so the sheet grows out to A x B, the
// corners bent to Rv, the seam opened by Z on a long side, both ends cut.
#include "core/NumericHelpers.h"
#include "models/Model_ShapedPipes.h"
#include "models/ShapedEndCuts.h"

void Model_ShapedPipes_Rect(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const stParams_ShapedPipes_Rect p = record->Params_ShapedPipes_Rect;
    const double k = record->GetK();
    if (!accuracyIsValid(p.CountPoints)) return;
    const double x0 = -p.A / 2.0 + p.s, x1 = p.A / 2.0 - p.s;
    const double y0 = -p.B / 2.0 + p.s, y1 = p.B / 2.0 - p.s;
    const double gapSize = compareDoubleValues(p.Z, 0.0, 1e-12) != 0 ? p.Z : 0.001;

    PartFrame frame = openPart(document, true, true);
    auto sketch = makeSketch(frame, baseObject(frame, 1), [&](vtapi::IViewGraphics& g) {
        drawSegment(g, x0, y0, x1, y0);
        drawSegment(g, x1, y0, x1, y1);
        drawSegment(g, x1, y1, x0, y1);
        drawSegment(g, x0, y1, x0, y0);
    });
    auto body = makeSheetBody(frame, sketch, ExtrudedSheet{k, p.H, p.s, 1, p.Rv});
    auto gap = body.query<vtapi::ISheetBodyGap>();
    gap->SetGapPositionMode(1);
    // Half the straight run of a B side once both bends are taken off, and the seam's offset.
    gap->SetGapPositionOffsets((p.B - 2.0 * p.s) / 2.0 - p.Rv, 2.0 * p.s);
    gap->SetGapSize(gapSize);
    gap->SetGapFlagA(false);
    gap->SetGapFlagB(false);
    body->ApplyChanges();
    makeShapedEndCuts(frame, {-p.A / 2.0, p.B / 2.0, p.H, p.C1, 180.0 - p.C2, 0});
    completeSinglePart(frame, *record, L"Патрубок прямоугольный", 231, macroParams(p, *record));
}
