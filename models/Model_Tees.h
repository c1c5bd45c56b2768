// 3D component parts and assemblies of the tees, each drawn from its kind's evaluated value. A
// component builder returns the saved part file's path (untrimmed), empty when nothing was saved;
// an assembly builder takes those paths.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/TesmarBuilder.h"
#include "geometry/Tee.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

// Each kind's parts checked against what the 3D frame can make, before any document: the words of
// the refusal, or none.
std::optional<std::wstring> Model_Tees_Type1_Check(const TesmarBuilder& record, const geometry::MitredTee& tee);
// Only the record is read. A length may be negative as long as it plus D/2 stays above zero: with
// D = 100, L1 = -40 passes and -50 is refused.
std::optional<std::wstring> Model_Tees_Type2_Check(const TesmarBuilder& record, const geometry::CornerTee& tee);
std::optional<std::wstring> Model_Tees_Type3_Check(const TesmarBuilder& record, const geometry::BranchTee& tee);
// Tests d/2 and D/2 without taking off the wall, because these cones are sketched on their outer
// surface.
std::optional<std::wstring> Model_Tees_Type4_Check(const TesmarBuilder& record, const geometry::TwinConeTee& tee);
std::optional<std::wstring> Model_Tees_Type5_Check(const TesmarBuilder& record, const geometry::ConeBranchTee& tee);

using TeeDocument = vtapi::SmartPtr<vtapi::IVortanDocument>;

// The mitre planes stand at cut1 and 180 - cut2, so a cut2 of 60 gives 120. The connection points
// reuse both angles and must change with them.
std::wstring Model_Tees_Type1_Central_Pipe(TeeDocument& document, const TesmarBuilder& record, const geometry::MitredTee& tee);
std::wstring Model_Tees_Type1_Left_Pipe(TeeDocument& document, const TesmarBuilder& record, const geometry::MitredTee& tee);
std::wstring Model_Tees_Type1_Right_Pipe(TeeDocument& document, const TesmarBuilder& record, const geometry::MitredTee& tee);
std::wstring Model_Tees_Type2_Pipe_1(TeeDocument& document, const TesmarBuilder& record, const geometry::CornerTee& tee);
std::wstring Model_Tees_Type2_Pipe_2(TeeDocument& document, const TesmarBuilder& record, const geometry::CornerTee& tee);
std::wstring Model_Tees_Type2_Pipe_3(TeeDocument& document, const TesmarBuilder& record, const geometry::CornerTee& tee);
std::wstring Model_Tees_Type3_BranchPipe(TeeDocument& document, const TesmarBuilder& record, const geometry::BranchTee& tee);
std::wstring Model_Tees_Type3_Pipe(TeeDocument& document, const TesmarBuilder& record, const geometry::BranchTee& tee);
std::wstring Model_Tees_Type4_Left_Pipe(TeeDocument& document, const TesmarBuilder& record, const geometry::TwinConeTee& tee);
// Mirrors the left cone: for A = 30 its planes stand at 120 and 30 against the left's 150 and 60.
// Plane 1 is therefore the symmetry plane here, but plane 2 on the left.
std::wstring Model_Tees_Type4_Right_Pipe(TeeDocument& document, const TesmarBuilder& record, const geometry::TwinConeTee& tee);
std::wstring Model_Tees_Type5_Trunk(TeeDocument& document, const TesmarBuilder& record, const geometry::ConeBranchTee& tee);
// For Ar = 60 and phi = 20 the inlet plane stands at 120 and the joint plane at 50.
std::wstring Model_Tees_Type5_Branch(TeeDocument& document, const TesmarBuilder& record, const geometry::ConeBranchTee& tee);

// For A = 90 the side pipes are turned by 135 and 225. A failed insertion or point lookup returns
// before the assembly is completed.
void Model_Tees_Type1(TeeDocument& document, const TesmarBuilder& record, const geometry::MitredTee& tee,
                      std::wstring central, std::wstring left, std::wstring right);
void Model_Tees_Type2(TeeDocument& document, const TesmarBuilder& record, const geometry::CornerTee& tee,
                      std::wstring pipe1, std::wstring pipe2, std::wstring pipe3);
// The branch path comes first although the main pipe is inserted first; swapped paths would still
// compile and shift the wrong part.
void Model_Tees_Type3(TeeDocument& document, const TesmarBuilder& record, const geometry::BranchTee& tee,
                      std::wstring branchPipe, std::wstring pipe);
void Model_Tees_Type4(TeeDocument& document, const TesmarBuilder& record, const geometry::TwinConeTee& tee,
                      std::wstring left, std::wstring right);
// Evaluated Ar, Lp, L and H overwrite a copy of the block, leaving the record unchanged.
void Model_Tees_Type5(TeeDocument& document, const TesmarBuilder& record, const geometry::ConeBranchTee& tee,
                      std::wstring trunk, std::wstring branch);
