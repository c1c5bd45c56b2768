// Drawings of the tee components that have builders of their own; each draws its kind's
// evaluated value and reads the record only for the component's texts, sheet and dimensioning.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Evaluation.h"
#include "core/TesmarBuilder.h"
#include "geometry/Tee.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

// `planned`: the sheet as the drawing's check planned it; without it the drawing plans its sheet.
// number: 1, 2 or 3 for Pipe_1 ... Pipe_3; any other number draws nothing.
void Drawing_Tee_Type2_Pipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                            const geometry::CornerTee& tee, int number, const PlannedSheet& planned = {});
void Drawing_Tee_Type3_BranchPipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                  const geometry::BranchTee& tee, const PlannedSheet& planned = {});
void Drawing_Tee_Type3_Pipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                            const geometry::BranchTee& tee, const PlannedSheet& planned = {});
// number: 1 for Left_Pipe, 2 for Right_Pipe; any other number draws nothing. The pipe is handed
// over itself, never by its translated name, so two names the dictionary renders alike still
// draw two pipes.
void Drawing_Tee_Type4_Pipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                            const geometry::TwinConeTee& tee, int number, const PlannedSheet& planned = {});
void Drawing_Tee_Type5_Trunk(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                             const geometry::ConeBranchTee& tee, const PlannedSheet& planned = {});
void Drawing_Tee_Type5_Branch(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                              const geometry::ConeBranchTee& tee, const PlannedSheet& planned = {});

// What the sheet chosen for a component cannot hold: no refusal when it holds the component's
// drawing (the plan made on it for the drawing to draw from), else the refusal naming the smallest
// format that does (asked before any document, only when a drawing is).
SheetCheck Drawing_Tee_Type2_Pipe_Check(const TesmarBuilder& record, const geometry::CornerTee& tee, int number);
SheetCheck Drawing_Tee_Type3_BranchPipe_Check(const TesmarBuilder& record, const geometry::BranchTee& tee);
SheetCheck Drawing_Tee_Type3_Pipe_Check(const TesmarBuilder& record, const geometry::BranchTee& tee);
SheetCheck Drawing_Tee_Type4_Pipe_Check(const TesmarBuilder& record, const geometry::TwinConeTee& tee, int number);
SheetCheck Drawing_Tee_Type5_Trunk_Check(const TesmarBuilder& record, const geometry::ConeBranchTee& tee);
SheetCheck Drawing_Tee_Type5_Branch_Check(const TesmarBuilder& record, const geometry::ConeBranchTee& tee);
