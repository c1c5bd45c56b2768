// Development drawings of the cylindrical pipes; each draws into the given drawing and saves it.
// Type 2 also draws the straight pipes of the offset pipe and the elbows, type 3 their bent pipes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Evaluation.h"
#include "core/TesmarBuilder.h"
#include "geometry/Cylinder.h"
#include "geometry/RidgeCut.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

// `planned`: the sheet as the drawing's check planned it; without it the drawing plans its sheet.
void Drawing_CylindricalPipes_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                    const geometry::StraightPipe& pipe, const PlannedSheet& planned = {});
// No refusal when the chosen sheet holds the straight pipe's drawing, else the refusal naming the
// format that does.
SheetCheck Drawing_CylindricalPipes_Type1_Check(const TesmarBuilder& record, const geometry::StraightPipe& pipe);
void Drawing_CylindricalPipes_Type2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                    const geometry::InclinedEndPipe& pipe, const PlannedSheet& planned = {});
void Drawing_CylindricalPipes_Type3(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                    const geometry::BothEndsCutPipe& pipe, const PlannedSheet& planned = {});
void Drawing_CylindricalPipes_Type4(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                    const geometry::RidgeCutPipe& pipe, const PlannedSheet& planned = {});
void Drawing_CylindricalPipes_Type5(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                    const geometry::InclinedAxisPipe& pipe, const PlannedSheet& planned = {});

// What the sheet chosen cannot hold: no refusal when it holds the drawing (the plan made on it for
// the drawing to draw from), else the refusal naming the smallest format that does (asked before
// any document, only when a drawing is).
SheetCheck Drawing_CylindricalPipes_Type2_Check(const TesmarBuilder& record, const geometry::InclinedEndPipe& pipe);
SheetCheck Drawing_CylindricalPipes_Type3_Check(const TesmarBuilder& record, const geometry::BothEndsCutPipe& pipe);
SheetCheck Drawing_CylindricalPipes_Type4_Check(const TesmarBuilder& record, const geometry::RidgeCutPipe& pipe);
SheetCheck Drawing_CylindricalPipes_Type5_Check(const TesmarBuilder& record, const geometry::InclinedAxisPipe& pipe);
