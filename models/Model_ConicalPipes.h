// 3D sheet parts of the conical pipes, built into the given part document and saved.
#pragma once

#include <string>
#include <vector>

#include "core/TesmarBuilder.h"
#include "geometry/Cone.h"
#include "geometry/RidgeCut.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

// Each builder takes geometry already evaluated, plus the record for the macro parameters, and
// ends in the shared single-part completion, which saves the document.
void Model_ConicalPipes_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                              const geometry::WholeConePipe& pipe);
void Model_ConicalPipes_Type2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                              const geometry::FrustumPipe& pipe);
// The wall is revolved whole first, then one hinged plane cuts its top.
void Model_ConicalPipes_Type3(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                              const geometry::PlaneCutConePipe& pipe);
void Model_ConicalPipes_Type4(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                              const geometry::RidgeCutConePipe& pipe);
// The small end stays centred on the axis; the large circle is drawn at X.
void Model_ConicalPipes_Type5(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                              const geometry::ObliqueConePipe& pipe);
// Both cuts need the straight frustum to reach past the oblique faces, so it is built first.
void Model_ConicalPipes_Type6(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                              const geometry::InclinedConePipe& pipe);
