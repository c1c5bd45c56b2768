// Flat outlines of the tee components that have builders of their own, each cut along its kind's
// evaluated developments.
#pragma once

#include <string>
#include <vector>

#include "core/TesmarBuilder.h"
#include "geometry/Tee.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

// number: 1, 2 or 3 for Pipe_1 ... Pipe_3; each saved as "name_number".
void Fragment_Tee_Type2_Pipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                             const geometry::CornerTee& tee, int number);
void Fragment_Tee_Type3_BranchPipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                   const geometry::BranchTee& tee);
void Fragment_Tee_Type3_Pipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                             const geometry::BranchTee& tee);
// number: 1 for the left pipe, 2 for the right one. The pipe is told by its place in the tee, not by
// its translated name, so two names the dictionary makes alike still give two pipes and two files.
void Fragment_Tee_Type4_Pipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                             const geometry::TwinConeTee& tee, int number);
void Fragment_Tee_Type5_Trunk(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                              const geometry::ConeBranchTee& tee);
void Fragment_Tee_Type5_Branch(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                               const geometry::ConeBranchTee& tee);
