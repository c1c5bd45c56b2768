// Flat outlines of the tee components that have builders of their own.
#pragma once

#include <string>
#include <vector>

#include "core/TesmarBuilder.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

void Fragment_Tee_Type2_Pipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, int number);
void Fragment_Tee_Type3_BranchPipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
void Fragment_Tee_Type3_Pipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
void Fragment_Tee_Type4_Pipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, std::wstring name);
void Fragment_Tee_Type5_Trunk(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
void Fragment_Tee_Type5_Branch(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
