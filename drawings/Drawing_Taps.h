// Drawing of one conical sector of the reducing elbow.
#pragma once

#include <string>
#include <vector>

#include "core/TesmarBuilder.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

// number: 1 ... CountSectors.
void Drawing_Taps_Type4_Sector(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, int number);
