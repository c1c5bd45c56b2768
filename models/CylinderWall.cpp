// The upright round wall shared by the cylindrical pipe parts.
#include "models/CylinderWall.h"

vtapi::SmartPtr<vtapi::ISheetBody> makeCylinderWall(PartFrame& frame, double D, double s, double k, double height,
                                                    std::optional<double> seamAngle) {
    // The sketch holds the inner surface; the sheet is grown outward to the outer diameter D.
    const double innerRadius = (D - 2.0 * s) * 0.5;
    auto sketch = makeSketch(frame, baseObject(frame, 1),
                             [&](vtapi::IViewGraphics& g) { drawCircle(g, 0.0, 0.0, innerRadius); });
    auto body = makeSheetBody(frame, sketch, ExtrudedSheet{k, height, s, 1, std::nullopt});
    setSeamGap(body, seamAngle);
    return body;
}
