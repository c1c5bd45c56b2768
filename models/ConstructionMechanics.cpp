// Points, axes, planes and cuts by plane, made the one way every builder makes them.
#include "models/ConstructionMechanics.h"

#include "core/TesmarSystemSettings.h"

// Each helper asks the host for a new object, sets its definition, applies it and hands it to
// keep, so the frame's list follows the order of creation. The results feed one another: points
// define an axis, the axis and a base plane define a turned plane, and that plane drives a cut.
// makeHingedCut runs this whole chain in one call, while the two extrusions start from a finished
// sketch instead.
vtapi::SmartPtr<vtapi::IModelObject> makePoint(PartFrame& frame, double x, double y, double z, bool hidden) {
    auto point = frame.features->GetConstructionPoints()->AddNew();
    point->SetDefinitionMode(1);
    point->SetX(x);
    point->SetY(y);
    point->SetZ(z);
    if (hidden) point->SetHidden(true);
    point->ApplyChanges();
    return keep(frame, point.query<vtapi::IModelObject>());
}

vtapi::SmartPtr<vtapi::IModelObject> makeAxis(PartFrame& frame, const vtapi::SmartPtr<vtapi::IModelObject>& first,
                                              const vtapi::SmartPtr<vtapi::IModelObject>& second) {
    auto axis = frame.construction->GetAxes()->AddNew(10);
    // The axis is reached through two interfaces: the points go in through this one, hiding and
    // applying through the axis itself.
    auto throughPoints = axis.query<vtapi::IAxisThroughPoints>();
    throughPoints->SetFirstPoint(first);
    throughPoints->SetSecondPoint(second);
    axis->SetHidden(true);
    axis->ApplyChanges();
    return keep(frame, axis);
}

vtapi::SmartPtr<vtapi::IModelObject> makePlaneAtDistance(PartFrame& frame, const vtapi::SmartPtr<vtapi::IModelObject>& base,
                                                         int direction, double distance) {
    auto plane = frame.construction->GetPlanes()->AddNew(14);
    auto definition = plane.query<vtapi::IPlaneAtDistance>();
    definition->SetBasePlane(base);
    definition->SetDirection(direction);
    definition->SetDistance(distance);
    plane->SetPlaneFlag(true);
    plane->SetHidden(true);
    plane->ApplyChanges();
    return keep(frame, plane.query<vtapi::IModelObject>());
}

vtapi::SmartPtr<vtapi::IModelObject> makePlaneAtAngle(PartFrame& frame, const vtapi::SmartPtr<vtapi::IModelObject>& base,
                                                      const vtapi::SmartPtr<vtapi::IModelObject>& axis, double degrees,
                                                      int direction, const std::wstring& name) {
    auto plane = frame.construction->GetPlanes()->AddNew(15);
    auto definition = plane.query<vtapi::IPlaneAtAngle>();
    definition->SetBasePlane(base);
    definition->SetAxis(axis);
    definition->SetAngle(degrees);
    definition->SetDirection(direction);
    plane->SetPlaneFlag(true);
    // SetName is not called for an empty name, so only planes that callers name pass through
    // translate.
    if (!name.empty()) plane->SetName(translate(name));
    plane->SetHidden(true);
    plane->ApplyChanges();
    return keep(frame, plane.query<vtapi::IModelObject>());
}

vtapi::SmartPtr<vtapi::IModelObject> makeCut(PartFrame& frame, const vtapi::SmartPtr<vtapi::IModelObject>& plane, int side) {
    auto cut = frame.features->GetSurfaceCuts()->AddNew();
    cut->SetCuttingObject(plane);
    cut->SetCutSide(side);
    cut->SetCutFlag(1);
    cut->ApplyChanges();
    return keep(frame, cut.query<vtapi::IModelObject>());
}

// The order of the two points matters: swapping them reverses the axis, and the same angle and
// direction then turn the plane the opposite way.
void makeHingedCut(PartFrame& frame, const vtapi::SmartPtr<vtapi::IModelObject>& base, const HingedCut& cut) {
    auto first = makePoint(frame, cut.x1, cut.y1, cut.z1);
    auto second = makePoint(frame, cut.x2, cut.y2, cut.z2);
    auto axis = makeAxis(frame, first, second);
    // The test is for presence, not value: a raise of 0.0 still makes a plane. The raise should
    // bring the plane up to the hinge line; with both hinge points at z = 200, a raise of 200 from
    // a base at z = 0 puts the line in the plane the angle is measured from.
    auto from = cut.raise ? makePlaneAtDistance(frame, base, 1, *cut.raise) : base;
    auto plane = makePlaneAtAngle(frame, from, axis, cut.angle, cut.direction);
    makeCut(frame, plane, cut.side);
}

vtapi::SmartPtr<vtapi::IModelObject> makeExtrudedSurface(PartFrame& frame, const vtapi::SmartPtr<vtapi::IModelSketch>& profile,
                                                         double depth) {
    // The surface collection is queried from the part here, so this helper needs neither of
    // openPart's optional interfaces.
    auto surface = frame.part.query<vtapi::IPartSurfaceFeatures>()->GetExtrudedSurfaces()->AddNew(60);
    surface->SetProfiles({profile.query<vtapi::IModelObject>()});
    surface->SetExtentType(1, 0);
    surface->SetDirectionType(0);
    surface->SetDepth(1, depth);
    surface->SetHidden(true);
    surface->ApplyChanges();
    return keep(frame, surface.query<vtapi::IModelObject>());
}

vtapi::SmartPtr<vtapi::IModelObject> makeRemovingExtrusion(PartFrame& frame, const vtapi::SmartPtr<vtapi::IModelSketch>& profile,
                                                           double depth) {
    auto extrusion = frame.features->GetExtrusions()->AddNew(26);
    extrusion->SetExtentType(1, 0);
    extrusion->SetProfiles({profile.query<vtapi::IModelObject>()});
    extrusion->SetDirectionType(0);
    extrusion->SetDepth(1, depth);
    // Nothing is hidden here, unlike in makeExtrudedSurface: the hole belongs to the finished
    // shape.
    extrusion->ApplyChanges();
    return keep(frame, extrusion.query<vtapi::IModelObject>());
}
