// Flat outline of one conical sector of the reducing elbow.
#pragma once

#include <string>
#include <vector>

#include "core/TesmarBuilder.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

void Fragment_Taps_Type4_Sector(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, int number);
