// Flat outlines of the round-to-rectangle transitions.
#pragma once

#include <string>
#include <vector>

#include "core/TesmarBuilder.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

// Declares one drawing entry point per placement of the round end: inside the rectangle in plan,
// or wider than its short side.
void Fragment_TransitionalPipes_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
void Fragment_TransitionalPipes_Type12(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record);
