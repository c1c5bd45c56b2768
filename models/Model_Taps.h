// 3D half-sectors, sectors and assemblies of the segmented elbows. A component builder returns
// the saved part file's path (untrimmed), empty when nothing was saved.
#pragma once

#include <string>
#include <vector>

#include "core/TesmarBuilder.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

// Each kind's values checked before any component is built; false once the user was told why.
bool Model_Taps_Type1_Check(TesmarBuilder* record);
bool Model_Taps_Type2_Check(TesmarBuilder* record);
bool Model_Taps_Type3_Check(TesmarBuilder* record);
bool Model_Taps_Type4_Check(TesmarBuilder* record);

std::wstring Model_Taps_Type1_HalfSector_1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
std::wstring Model_Taps_Type1_HalfSector_2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
std::wstring Model_Taps_Type1_Sector(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
std::wstring Model_Taps_Type2_HalfSector_1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
std::wstring Model_Taps_Type2_HalfSector_2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
std::wstring Model_Taps_Type2_Sector(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
std::wstring Model_Taps_Type3_HalfSector_1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
std::wstring Model_Taps_Type3_HalfSector_2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
std::wstring Model_Taps_Type3_Sector(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
std::wstring Model_Taps_Type4_HalfSector_1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
std::wstring Model_Taps_Type4_HalfSector_2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
// number: 1 ... CountSectors.
std::wstring Model_Taps_Type4_Sector(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, int number);

// Elbows 1-3 insert the one sector file once per sector of the record.
void Model_Taps_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, std::wstring halfSector1, std::wstring halfSector2, std::wstring sector);
void Model_Taps_Type2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, std::wstring halfSector1, std::wstring halfSector2, std::wstring sector);
void Model_Taps_Type3(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, std::wstring halfSector1, std::wstring halfSector2, std::wstring sector);
void Model_Taps_Type4(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, std::wstring halfSector1, std::wstring halfSector2,
                      const std::vector<std::wstring>& sectors);
