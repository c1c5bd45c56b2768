// Development drawings of the cylindrical pipes; each draws into the given drawing and saves it.
// Type 2 also draws the straight pipes of the offset pipe and the elbows, type 3 their bent pipes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/TesmarBuilder.h"
#include "geometry/Cylinder.h"
#include "geometry/RidgeCut.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

void Drawing_CylindricalPipes_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                    const geometry::StraightPipe& pipe);
// None when the chosen sheet holds the straight pipe's drawing, else the refusal naming the format that does.
std::optional<std::wstring> Drawing_CylindricalPipes_Type1_Check(const TesmarBuilder& record,
                                                                 const geometry::StraightPipe& pipe);
void Drawing_CylindricalPipes_Type2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                    const geometry::InclinedEndPipe& pipe);
void Drawing_CylindricalPipes_Type3(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                    const geometry::BothEndsCutPipe& pipe);
void Drawing_CylindricalPipes_Type4(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                    const geometry::RidgeCutPipe& pipe);
void Drawing_CylindricalPipes_Type5(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                    const geometry::InclinedAxisPipe& pipe);

// What the sheet chosen cannot hold: none when it holds the drawing, else the refusal naming the
// smallest format that does (asked before any document, only when a drawing is).
std::optional<std::wstring> Drawing_CylindricalPipes_Type2_Check(const TesmarBuilder& record,
                                                                 const geometry::InclinedEndPipe& pipe);
std::optional<std::wstring> Drawing_CylindricalPipes_Type3_Check(const TesmarBuilder& record,
                                                                 const geometry::BothEndsCutPipe& pipe);
std::optional<std::wstring> Drawing_CylindricalPipes_Type4_Check(const TesmarBuilder& record,
                                                                 const geometry::RidgeCutPipe& pipe);
std::optional<std::wstring> Drawing_CylindricalPipes_Type5_Check(const TesmarBuilder& record,
                                                                 const geometry::InclinedAxisPipe& pipe);
