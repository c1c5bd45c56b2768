// 3D sheet parts of the cylindrical pipes, built into the given part document and saved.
#pragma once

#include <string>
#include <vector>

#include "core/TesmarBuilder.h"
#include "geometry/Cylinder.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

void Model_CylindricalPipes_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                  const geometry::StraightPipe& pipe);
void Model_CylindricalPipes_Type2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
void Model_CylindricalPipes_Type3(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
void Model_CylindricalPipes_Type4(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
void Model_CylindricalPipes_Type5(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
