// The flat-oval duct (command 233): two straight sides joined by half circles, drawn at the full
// size A x B and opened by the gap on the side x = -A/2; bends of 2s, both ends cut about hinges
// on the closed side x = A/2.
#include "core/NumericHelpers.h"
#include "models/Model_ShapedPipes.h"
#include "models/ShapedEndCuts.h"

void Model_ShapedPipes_FlatOval(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const stParams_ShapedPipes_FlatOval p = record->Params_ShapedPipes_FlatOval;
    const double k = record->GetK();
    if (!accuracyIsValid(p.CountPoints)) return;
    const double h = (p.B - p.A) / 2.0;  // half a straight side
    const double r = p.A / 2.0;
    const double gap = compareDoubleValues(p.Z, 0.0, 1e-12) == 1 ? p.Z : 0.001;

    PartFrame frame = openPart(document, true, true);
    auto sketch = makeSketch(frame, baseObject(frame, 1), [&](vtapi::IViewGraphics& g) {
        drawSegment(g, r, h, r, -h);
        drawArc(g, 0.0, h, r, h, -r, h, r, 0);
        drawSegment(g, -r, h, -r, gap / 2.0);
        drawSegment(g, -r, -h, -r, -gap / 2.0);
        drawArc(g, 0.0, -h, r, -h, -r, -h, r, 1);
    });
    makeSheetBody(frame, sketch, ExtrudedSheet{k, p.H, p.s, 0, 2.0 * p.s});
    makeShapedEndCuts(frame, {r, p.B / 2.0, p.H, 180.0 - p.C1, p.C2, 1});
    completeSinglePart(frame, *record, L"Патрубок плоскоовальный", 233, macroParams(p, *record));
}
