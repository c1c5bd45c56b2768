// The flat-oval duct (command 233): two straight sides joined by half circles, drawn at the full
// size A x B and opened by the gap on the side x = -A/2; bends of 2s, both ends cut about hinges
// on the closed side x = A/2.
#include "geometry/ShapedSection.h"
#include "models/Model_ShapedPipes.h"
#include "models/ShapedEndCuts.h"

void Model_ShapedPipes_FlatOval(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                const geometry::FlatOvalDuct& duct) {
    const geometry::FlatOvalSection& oval = duct.section;
    const stParams_ShapedPipes_FlatOval& p = oval.block;
    const double k = record.GetK();
    const double h = oval.halfStraight, r = oval.r, gap = oval.gapSize;

    PartFrame frame = openPart(document, true, true);
    auto sketch = makeSketch(frame, baseObject(frame, 1), [&](vtapi::IViewGraphics& g) {
        drawSegment(g, r, h, r, -h);
        drawArc(g, 0.0, h, r, h, -r, h, r, 0);
        drawSegment(g, -r, h, -r, gap / 2.0);
        drawSegment(g, -r, -h, -r, -gap / 2.0);
        drawArc(g, 0.0, -h, r, -h, -r, -h, r, 1);
    });
    makeSheetBody(frame, sketch, ExtrudedSheet{k, p.H, p.s, 0, oval.bendRadius});
    makeShapedEndCuts(frame, oval.cuts);
    completeSinglePart(frame, record, L"Патрубок плоскоовальный", 233, macroParams(p, record));
}
