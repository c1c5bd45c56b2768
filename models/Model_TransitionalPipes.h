// 3D parts of the transitions and the three-part offset pipe. A component builder returns the
// saved part file's path (untrimmed), empty when nothing was saved.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Evaluation.h"
#include "core/TesmarBuilder.h"
#include "geometry/OffsetPipe.h"
#include "geometry/Transition.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

void Model_TransitionalPipes_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                   const geometry::RoundInsideTransition& transition);
void Model_TransitionalPipes_Type12(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                    const geometry::RoundWiderTransition& transition);
// A model of either transition asked for: the refusal its parts would meet, if any.
std::optional<std::wstring> transitionModelCheck(const TesmarBuilder& record, const Fitting& fitting);

std::wstring Model_TransitionalPipes_Type2_LeftPipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document,
                                                    const TesmarBuilder& record, const geometry::OffsetPipeFitting& offset);
std::wstring Model_TransitionalPipes_Type2_TransitionPipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document,
                                                          const TesmarBuilder& record,
                                                          const geometry::OffsetPipeFitting& offset);
std::wstring Model_TransitionalPipes_Type2_RightPipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document,
                                                     const TesmarBuilder& record, const geometry::OffsetPipeFitting& offset);
void Model_TransitionalPipes_Type2(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                   const geometry::OffsetPipeFitting& offset, std::wstring left, std::wstring transition,
                                   std::wstring right);
// The offset pipe's model asked for: the refusal its parts would meet, if any.
std::optional<std::wstring> offsetPipeModelCheck(const TesmarBuilder& record, const Fitting& fitting);
