// The revolved cone wall of the closed conical parts: a rectangle of width s on the inner
// generatrix, one corner on the axis, swept about the pipe axis through 359.999 degrees so the
// host keeps a seam where the sketch plane lies.
#pragma once

#include "core/TesmarBuilder.h"
#include "geometry/Cone.h"
#include "models/ModelFrame.h"

// Sketch of the profile on `plane` (laid along axis 73 when `orientAxis` is given), then the
// revolution about axis 73. Both are kept in the frame.
void makeRevolvedWall(PartFrame& frame, const vtapi::SmartPtr<vtapi::IModelObject>& plane,
                      const geometry::ConeProfile& profile, const vtapi::SmartPtr<vtapi::IModelObject>& orientAxis);

// A plane through the pipe axis turned by B from base plane 2: the seam of a revolved wall.
vtapi::SmartPtr<vtapi::IModelObject> makeSeamPlane(PartFrame& frame, double B);
