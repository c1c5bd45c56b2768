// 3D parts of the transitions and the three-part offset pipe. A component builder returns the
// saved part file's path (untrimmed), empty when nothing was saved.
#pragma once

#include <string>
#include <vector>

#include "core/TesmarBuilder.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

void Model_TransitionalPipes_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
void Model_TransitionalPipes_Type12(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
std::wstring Model_TransitionalPipes_Type2_LeftPipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
std::wstring Model_TransitionalPipes_Type2_TransitionPipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
std::wstring Model_TransitionalPipes_Type2_RightPipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
void Model_TransitionalPipes_Type2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, std::wstring left, std::wstring transition,
                                   std::wstring right);
