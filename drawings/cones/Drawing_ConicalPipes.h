// Development drawings of the conical pipes; each draws into the given drawing and saves it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/TesmarBuilder.h"
#include "geometry/Cone.h"
#include "geometry/RidgeCut.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

void Drawing_ConicalPipes_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                const geometry::WholeConePipe& pipe);
void Drawing_ConicalPipes_Type2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                const geometry::FrustumPipe& pipe);
void Drawing_ConicalPipes_Type3(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                const geometry::PlaneCutConePipe& pipe);
void Drawing_ConicalPipes_Type4(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                const geometry::RidgeCutConePipe& pipe);
void Drawing_ConicalPipes_Type5(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                const geometry::ObliqueConePipe& pipe);
void Drawing_ConicalPipes_Type6(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                const geometry::InclinedConePipe& pipe);

// What the sheet chosen cannot hold: none when it holds the drawing, else the refusal naming the
// smallest format that does (asked before any document, only when a drawing is).
std::optional<std::wstring> Drawing_ConicalPipes_Type1_Check(const TesmarBuilder& record,
                                                             const geometry::WholeConePipe& pipe);
std::optional<std::wstring> Drawing_ConicalPipes_Type2_Check(const TesmarBuilder& record,
                                                             const geometry::FrustumPipe& pipe);
std::optional<std::wstring> Drawing_ConicalPipes_Type3_Check(const TesmarBuilder& record,
                                                             const geometry::PlaneCutConePipe& pipe);
std::optional<std::wstring> Drawing_ConicalPipes_Type4_Check(const TesmarBuilder& record,
                                                             const geometry::RidgeCutConePipe& pipe);
std::optional<std::wstring> Drawing_ConicalPipes_Type5_Check(const TesmarBuilder& record,
                                                             const geometry::ObliqueConePipe& pipe);
std::optional<std::wstring> Drawing_ConicalPipes_Type6_Check(const TesmarBuilder& record,
                                                             const geometry::InclinedConePipe& pipe);
