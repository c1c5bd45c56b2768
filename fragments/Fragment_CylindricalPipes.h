// Flat outlines of the cylindrical pipes; each draws into the given fragment, saves it and exports DXF.
#pragma once

#include <string>
#include <vector>

#include "core/TesmarBuilder.h"
#include "geometry/Cylinder.h"
#include "geometry/RidgeCut.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

// Takes pipes whose developments are already computed and passes their outlines to the shared
// contour frame, so no geometry is worked out here. The record supplies the designation and name
// for the saved files. An outline that is empty or holds a non-finite coordinate is refused with a
// message before the document is touched.
void Fragment_CylindricalPipes_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                     const geometry::StraightPipe& pipe);
void Fragment_CylindricalPipes_Type2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                     const geometry::InclinedEndPipe& pipe);
void Fragment_CylindricalPipes_Type3(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                     const geometry::BothEndsCutPipe& pipe);
// The ridge cut nests its outline one level deeper than the other pipes, at
// pipe.development.development.outline.
void Fragment_CylindricalPipes_Type4(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                     const geometry::RidgeCutPipe& pipe);
void Fragment_CylindricalPipes_Type5(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                     const geometry::InclinedAxisPipe& pipe);
