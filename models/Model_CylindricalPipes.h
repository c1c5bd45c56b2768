// 3D sheet parts of the cylindrical pipes, built into the given part document and saved.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/TesmarBuilder.h"
#include "geometry/Cylinder.h"
#include "geometry/RidgeCut.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

void Model_CylindricalPipes_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                  const geometry::StraightPipe& pipe);
void Model_CylindricalPipes_Type2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                  const geometry::InclinedEndPipe& pipe);
void Model_CylindricalPipes_Type3(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                  const geometry::BothEndsCutPipe& pipe);
// The part's lower cut hinges only at a quarter turn: the refusal for any other turn.
std::optional<std::wstring> Model_CylindricalPipes_Type3_Check(const TesmarBuilder& record,
                                                               const geometry::BothEndsCutPipe& pipe);
void Model_CylindricalPipes_Type4(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                  const geometry::RidgeCutPipe& pipe);
void Model_CylindricalPipes_Type5(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                  const geometry::InclinedAxisPipe& pipe);
