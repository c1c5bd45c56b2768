// Development drawings of the conical pipes; each draws into the given drawing and saves it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Evaluation.h"
#include "core/TesmarBuilder.h"
#include "geometry/Cone.h"
#include "geometry/RidgeCut.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

// `planned`: the sheet as the drawing's check planned it; without it the drawing plans its sheet.
void Drawing_ConicalPipes_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                const geometry::WholeConePipe& pipe);
void Drawing_ConicalPipes_Type2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                const geometry::FrustumPipe& pipe);
void Drawing_ConicalPipes_Type3(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                const geometry::PlaneCutConePipe& pipe, const PlannedSheet& planned = {});
void Drawing_ConicalPipes_Type4(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                const geometry::RidgeCutConePipe& pipe, const PlannedSheet& planned = {});
void Drawing_ConicalPipes_Type5(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                const geometry::ObliqueConePipe& pipe, const PlannedSheet& planned = {});
void Drawing_ConicalPipes_Type6(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                const geometry::InclinedConePipe& pipe, const PlannedSheet& planned = {});

// What the sheet chosen cannot hold: no refusal when it holds the drawing (the plan made on it for
// the drawing to draw from), else the refusal naming the smallest format that does (asked before
// any document, only when a drawing is).
SheetCheck Drawing_ConicalPipes_Type1_Check(const TesmarBuilder& record, const geometry::WholeConePipe& pipe);
SheetCheck Drawing_ConicalPipes_Type2_Check(const TesmarBuilder& record, const geometry::FrustumPipe& pipe);
SheetCheck Drawing_ConicalPipes_Type3_Check(const TesmarBuilder& record, const geometry::PlaneCutConePipe& pipe);
SheetCheck Drawing_ConicalPipes_Type4_Check(const TesmarBuilder& record, const geometry::RidgeCutConePipe& pipe);
SheetCheck Drawing_ConicalPipes_Type5_Check(const TesmarBuilder& record, const geometry::ObliqueConePipe& pipe);
SheetCheck Drawing_ConicalPipes_Type6_Check(const TesmarBuilder& record, const geometry::InclinedConePipe& pipe);
