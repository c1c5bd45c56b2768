// The construction objects with which the builders place cuts and joints: points by coordinates,
// an axis through two points, planes at a distance or at an angle, and the cut by a plane.
// Each is made, set, hidden where it is only scaffolding, applied, and kept for the macro element.
#pragma once

#include <string>

#include "models/ModelFrame.h"

// A point in the part's X, Y, Z (mm). Origins of connection points stay visible.
vtapi::SmartPtr<vtapi::IModelObject> makePoint(PartFrame& frame, double x, double y, double z, bool hidden = true);

// Directed from the first point to the second: planes turned about it take their sense from it.
vtapi::SmartPtr<vtapi::IModelObject> makeAxis(PartFrame& frame, const vtapi::SmartPtr<vtapi::IModelObject>& first,
                                              const vtapi::SmartPtr<vtapi::IModelObject>& second);

// Direction 1 lies on the side of the base plane's normal, 0 on the other side.
vtapi::SmartPtr<vtapi::IModelObject> makePlaneAtDistance(PartFrame& frame, const vtapi::SmartPtr<vtapi::IModelObject>& base,
                                                         int direction, double distance);

// Turned from the base plane about the axis by `degrees`; direction 1 right-handed about the
// axis's direction, 0 the opposite sense. A plane an assembly mates by is given its (translated)
// name.
vtapi::SmartPtr<vtapi::IModelObject> makePlaneAtAngle(PartFrame& frame, const vtapi::SmartPtr<vtapi::IModelObject>& base,
                                                      const vtapi::SmartPtr<vtapi::IModelObject>& axis, double degrees,
                                                      int direction, const std::wstring& name = {});

// Side 0 removes the material on the side of the plane's normal, side 1 the other side.
vtapi::SmartPtr<vtapi::IModelObject> makeCut(PartFrame& frame, const vtapi::SmartPtr<vtapi::IModelObject>& plane, int side);

// A hinged end cut: the hinge line through two points, the plane through it at an angle to
// `base` (or, with `raise`, to a plane made after the hinge at that distance on base's normal
// side), and the cut. Every object is kept for the macro element.
struct HingedCut {
    double x1 = 0.0, y1 = 0.0, z1 = 0.0;
    double x2 = 0.0, y2 = 0.0, z2 = 0.0;
    std::optional<double> raise;
    double angle = 0.0;
    int direction = 1;
    int side = 0;
};
void makeHingedCut(PartFrame& frame, const vtapi::SmartPtr<vtapi::IModelObject>& base, const HingedCut& cut);

// A hidden surface extruded from the sketch's contour by `depth` on direction 1: the shape a cut
// by a surface follows (tee 3 cuts its branch pipe by the main pipe's surface).
vtapi::SmartPtr<vtapi::IModelObject> makeExtrudedSurface(PartFrame& frame, const vtapi::SmartPtr<vtapi::IModelSketch>& profile,
                                                         double depth);

// An extrusion of the sketch's contour by `depth` on direction 1 that removes material: a hole.
vtapi::SmartPtr<vtapi::IModelObject> makeRemovingExtrusion(PartFrame& frame, const vtapi::SmartPtr<vtapi::IModelSketch>& profile,
                                                           double depth);
