// 3D half-sectors, sectors and assemblies of the segmented elbows, each drawn from the elbow's
// evaluated value. A component builder returns the saved part file's path (untrimmed), empty when
// nothing was saved.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Evaluation.h"
#include "core/TesmarBuilder.h"
#include "geometry/Elbow.h"
#include "geometry/ReducingElbow.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

// What each kind's 3D pieces cannot take once its geometry completes, asked before any component
// is built: the refusal's words, none when the pieces can be built.
std::optional<std::wstring> Model_Taps_Type1_Check(const TesmarBuilder& record, const Fitting& elbow);
std::optional<std::wstring> Model_Taps_Type2_Check(const TesmarBuilder& record, const Fitting& elbow);
std::optional<std::wstring> Model_Taps_Type3_Check(const TesmarBuilder& record, const Fitting& elbow);
std::optional<std::wstring> Model_Taps_Type4_Check(const TesmarBuilder& record, const Fitting& elbow);

using ElbowDocument = vtapi::SmartPtr<vtapi::IVortanDocument>;

std::wstring Model_Taps_Type1_HalfSector_1(ElbowDocument& document, const TesmarBuilder& record, const geometry::RoundElbow& elbow);
std::wstring Model_Taps_Type1_HalfSector_2(ElbowDocument& document, const TesmarBuilder& record, const geometry::RoundElbow& elbow);
std::wstring Model_Taps_Type1_Sector(ElbowDocument& document, const TesmarBuilder& record, const geometry::RoundElbow& elbow);
std::wstring Model_Taps_Type2_HalfSector_1(ElbowDocument& document, const TesmarBuilder& record, const geometry::RectElbow& elbow);
std::wstring Model_Taps_Type2_HalfSector_2(ElbowDocument& document, const TesmarBuilder& record, const geometry::RectElbow& elbow);
std::wstring Model_Taps_Type2_Sector(ElbowDocument& document, const TesmarBuilder& record, const geometry::RectElbow& elbow);
std::wstring Model_Taps_Type3_HalfSector_1(ElbowDocument& document, const TesmarBuilder& record, const geometry::PolygonElbow& elbow);
std::wstring Model_Taps_Type3_HalfSector_2(ElbowDocument& document, const TesmarBuilder& record, const geometry::PolygonElbow& elbow);
std::wstring Model_Taps_Type3_Sector(ElbowDocument& document, const TesmarBuilder& record, const geometry::PolygonElbow& elbow);
std::wstring Model_Taps_Type4_HalfSector_1(ElbowDocument& document, const TesmarBuilder& record,
                                           const geometry::ReducingElbowFitting& elbow);
std::wstring Model_Taps_Type4_HalfSector_2(ElbowDocument& document, const TesmarBuilder& record,
                                           const geometry::ReducingElbowFitting& elbow);
// number: 1 ... CountSectors; nothing is built for a sector the elbow does not have.
std::wstring Model_Taps_Type4_Sector(ElbowDocument& document, const TesmarBuilder& record,
                                     const geometry::ReducingElbowFitting& elbow, int number);

// Elbows 1-3 insert the one sector file once per sector of the record.
void Model_Taps_Type1(ElbowDocument& document, const TesmarBuilder& record, const geometry::RoundElbow& elbow,
                      std::wstring halfSector1, std::wstring halfSector2, std::wstring sector);
void Model_Taps_Type2(ElbowDocument& document, const TesmarBuilder& record, const geometry::RectElbow& elbow,
                      std::wstring halfSector1, std::wstring halfSector2, std::wstring sector);
void Model_Taps_Type3(ElbowDocument& document, const TesmarBuilder& record, const geometry::PolygonElbow& elbow,
                      std::wstring halfSector1, std::wstring halfSector2, std::wstring sector);
// The sectors' files in order; the assembly stops where the list does.
void Model_Taps_Type4(ElbowDocument& document, const TesmarBuilder& record, const geometry::ReducingElbowFitting& elbow,
                      std::wstring halfSector1, std::wstring halfSector2, const std::vector<std::wstring>& sectors);
