// The inclined round pipe cut at both ends (command 205). Its axis leaves the origin along
// (-cos A, 0, sin A); the wall is swept from a sketch on a plane square to it up to an end plane,
// then the lower end is cut at C2 and the upper at C1 to the horizontal, each hinged on the
// tangent at the end circle's highest point.
#include "geometry/Cylinder.h"
#include "models/ConstructionMechanics.h"
#include "models/Model_CylindricalPipes.h"

void Model_CylindricalPipes_Type5(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                  const geometry::InclinedAxisPipe& pipe) {
    const stParams_CylindricalPipes_Type5& p = pipe.pipe.block;
    const double k = record.GetK();
    const double r = p.D / 2.0;
    const double L = pipe.pipe.G;  // the longest generator, along the axis from the lower cut to the upper
    const double lowX = pipe.lowerHingeX, lowZ = pipe.lowerHingeZ;

    PartFrame frame = openPart(document, true, true);
    auto base = baseObject(frame, 1);
    auto sketchPlane = makePlaneAtAngle(frame, base, baseObject(frame, 72), 90.0 + p.A, 1);
    auto sketch = makeSketch(frame, sketchPlane,
                             [&](vtapi::IViewGraphics& g) { drawCircle(g, 0.0, 0.0, (p.D - 2.0 * p.s) / 2.0); });
    auto endPlane = makePlaneAtDistance(frame, sketchPlane, 0, L);

    auto body = frame.sheetMetal->GetSheetBodies()->AddNew();
    body->SetNeutralLayerMode(0);
    body->SetNeutralLayerFactor(k);
    body->SetProfile(sketch.query<vtapi::IModelObject>());
    body->SetExtentToObject(1, 4, endPlane, 0.0);
    body->SetThickness(p.s);
    body->SetThicknessSide(1);
    auto gap = body.query<vtapi::ISheetBodyGap>();
    gap->SetGapPositionMode(2);
    gap->SetGapAngle(p.B);
    gap->SetGapSize(0.001);
    gap->SetGapFlagA(false);
    gap->SetGapFlagB(false);
    body->ApplyChanges();
    keep(frame, body.query<vtapi::IModelObject>());

    auto lower = makePlaneAtDistance(frame, base, 1, lowZ);
    auto p1 = makePoint(frame, lowX, -r, lowZ);
    auto p2 = makePoint(frame, lowX, r, lowZ);
    makeCut(frame, makePlaneAtAngle(frame, lower, makeAxis(frame, p1, p2), p.C2, 1), 1);

    const double highZ = pipe.upperHingeZ, highX = pipe.upperHingeX;
    auto upper = makePlaneAtDistance(frame, base, 1, highZ);
    auto p3 = makePoint(frame, highX, -r, highZ);
    auto p4 = makePoint(frame, highX, r, highZ);
    makeCut(frame, makePlaneAtAngle(frame, upper, makeAxis(frame, p3, p4), 180.0 - p.C1, 1), 1);

    completeSinglePart(frame, record, L"Патрубок цилиндрический", 205, macroParams(p, record));
}
