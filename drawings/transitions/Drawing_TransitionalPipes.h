// Development drawings of the round-to-rectangle transitions (commands 221 and 223 share one block).
#pragma once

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
