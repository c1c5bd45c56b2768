// The revolved wall shared by the closed conical parts.
#include "models/ConeWall.h"

#include <cmath>

#include "core/NumericHelpers.h"
#include "models/ConstructionMechanics.h"

ConeProfile apexUpProfile(double D, double halfAngle, double s) {
    const double a = degToRad(halfAngle);
    const double r0 = D / 2.0 - s * std::cos(a);  // inner radius on the base line
    const double h0 = r0 / std::tan(a);           // inner apex height
    return {Point2D{r0, 0.0}, Point2D{0.0, h0}, Point2D{s * std::cos(a), h0 + s * std::sin(a)},
            Point2D{D / 2.0, s * std::sin(a)}};
}

void makeRevolvedWall(PartFrame& frame, const vtapi::SmartPtr<vtapi::IModelObject>& plane, const ConeProfile& profile,
                      const vtapi::SmartPtr<vtapi::IModelObject>& orientAxis) {
    auto sketch = makeSketch(
        frame, plane,
        [&](vtapi::IViewGraphics& g) {
            for (std::size_t i = 0; i < profile.size(); ++i) {
                const Point2D& from = profile[i];
                const Point2D& to = profile[(i + 1) % profile.size()];
                drawSegment(g, from.x, from.y, to.x, to.y);
            }
        },
        orientAxis);
    auto axis = baseObject(frame, 73);
    auto revolution = frame.features->GetRevolutions()->AddNew(28);
    revolution->SetExtentType(1, 0);
    revolution->SetProfile(sketch.query<vtapi::IModelObject>());
    revolution->SetAxis(axis);
    revolution->SetAngle(1, 359.999);
    revolution->ApplyChanges();
    keep(frame, revolution.query<vtapi::IModelObject>());
}

vtapi::SmartPtr<vtapi::IModelObject> makeSeamPlane(PartFrame& frame, double B) {
    return makePlaneAtAngle(frame, baseObject(frame, 2), baseObject(frame, 73), B, 1);
}
