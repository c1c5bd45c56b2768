// Development drawings of the round-to-rectangle transitions (commands 221 and 223 share one block).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Evaluation.h"
#include "core/TesmarBuilder.h"
#include "geometry/Transition.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

// `planned`: the sheet as the drawing's check planned it; without it the drawing plans its sheet.
void Drawing_TransitionalPipes_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                     const geometry::RoundInsideTransition& transition,
                                     const PlannedSheet& planned = {});
void Drawing_TransitionalPipes_Type12(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                      const geometry::RoundWiderTransition& transition,
                                      const PlannedSheet& planned = {});

// What the sheet chosen cannot hold: no refusal when it holds the drawing (the plan made on it for
// the drawing to draw from), else the refusal naming the smallest format that does (asked before
// any document, only when a drawing is).
SheetCheck Drawing_TransitionalPipes_Type1_Check(const TesmarBuilder& record,
                                                 const geometry::RoundInsideTransition& transition);
SheetCheck Drawing_TransitionalPipes_Type12_Check(const TesmarBuilder& record,
                                                  const geometry::RoundWiderTransition& transition);
// The same refusal, told before the development is worked from a bound of a long development's
// extent: nothing where the bound leaves the check in doubt, or the sheet chosen holds the drawing
// (its check then works on the development).
std::optional<std::wstring> Drawing_TransitionalPipes_Type1_Bound(const TesmarBuilder& record);
std::optional<std::wstring> Drawing_TransitionalPipes_Type12_Bound(const TesmarBuilder& record);
