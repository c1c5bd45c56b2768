// Drawings of the tee components that have builders of their own; each reads its kind's record.
#pragma once

#include <string>
#include <vector>

#include "core/TesmarBuilder.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

// number: 1, 2 or 3 for Pipe_1 ... Pipe_3.
void Drawing_Tee_Type2_Pipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, int number);
void Drawing_Tee_Type3_BranchPipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
void Drawing_Tee_Type3_Pipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
// number: 1 for Left_Pipe, 2 for Right_Pipe; any other number draws nothing. The pipe is handed
// over itself, never by its translated name, so two names the dictionary renders alike still
// draw two pipes.
void Drawing_Tee_Type4_Pipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, int number);
void Drawing_Tee_Type5_Trunk(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
void Drawing_Tee_Type5_Branch(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
