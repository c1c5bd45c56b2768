// Development drawings of the round-to-rectangle transitions (commands 221 and 223 share one block).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/TesmarBuilder.h"
#include "geometry/Transition.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

void Drawing_TransitionalPipes_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                     const geometry::RoundInsideTransition& transition);
void Drawing_TransitionalPipes_Type12(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                      const geometry::RoundWiderTransition& transition);

// What the sheet chosen cannot hold: none when it holds the drawing, else the refusal naming the
// smallest format that does (asked before any document, only when a drawing is).
std::optional<std::wstring> Drawing_TransitionalPipes_Type1_Check(const TesmarBuilder& record,
                                                                  const geometry::RoundInsideTransition& transition);
std::optional<std::wstring> Drawing_TransitionalPipes_Type12_Check(const TesmarBuilder& record,
                                                                   const geometry::RoundWiderTransition& transition);
