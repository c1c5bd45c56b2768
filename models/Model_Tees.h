// 3D component parts and assemblies of the tees. A component builder returns the saved part
// file's path (untrimmed), empty when nothing was saved; an assembly builder takes those paths.
#pragma once

#include <string>
#include <vector>

#include "core/TesmarBuilder.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

// Each kind's values checked before any component is built; false once the user was told why.
bool Model_Tees_Type1_Check(TesmarBuilder* record);
bool Model_Tees_Type2_Check(TesmarBuilder* record);
bool Model_Tees_Type3_Check(TesmarBuilder* record);
bool Model_Tees_Type4_Check(TesmarBuilder* record);
bool Model_Tees_Type5_Check(TesmarBuilder* record);

std::wstring Model_Tees_Type1_Central_Pipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
std::wstring Model_Tees_Type1_Left_Pipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
std::wstring Model_Tees_Type1_Right_Pipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
std::wstring Model_Tees_Type2_Pipe_1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
std::wstring Model_Tees_Type2_Pipe_2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
std::wstring Model_Tees_Type2_Pipe_3(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
std::wstring Model_Tees_Type3_BranchPipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
std::wstring Model_Tees_Type3_Pipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
std::wstring Model_Tees_Type4_Left_Pipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
std::wstring Model_Tees_Type4_Right_Pipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
std::wstring Model_Tees_Type5_Trunk(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
std::wstring Model_Tees_Type5_Branch(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);

void Model_Tees_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, std::wstring central, std::wstring left, std::wstring right);
void Model_Tees_Type2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, std::wstring pipe1, std::wstring pipe2, std::wstring pipe3);
void Model_Tees_Type3(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, std::wstring branchPipe, std::wstring pipe);
void Model_Tees_Type4(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, std::wstring left, std::wstring right);
void Model_Tees_Type5(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, std::wstring trunk, std::wstring branch);
