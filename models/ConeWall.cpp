// The revolved wall shared by the closed conical parts.
#include "models/ConeWall.h"

#include "models/ConstructionMechanics.h"

// The wall is made by sketching the profile as a closed loop on the given plane and revolving that
// sketch about base object 73. makeSeamPlane turns its plane about the same object, so a sketch
// laid on that plane contains the axis of revolution.
void makeRevolvedWall(PartFrame& frame, const vtapi::SmartPtr<vtapi::IModelObject>& plane,
                      const geometry::ConeProfile& profile, const vtapi::SmartPtr<vtapi::IModelObject>& orientAxis) {
    auto sketch = makeSketch(
        frame, plane,
        [&](vtapi::IViewGraphics& g) {
            for (std::size_t i = 0; i < profile.size(); ++i) {
                const Point2D& from = profile[i];
                // The modulo closes the contour: with four corners, i = 3 joins corner 3 back to
                // corner 0.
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
