// Drawing of one conical sector of the reducing elbow.
#pragma once

#include <string>
#include <vector>

#include "core/TesmarBuilder.h"
#include "geometry/ReducingElbow.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

// number: 1 ... CountSectors; nothing is drawn for a sector the elbow does not have.
void Drawing_Taps_Type4_Sector(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                               const geometry::ReducingElbowFitting& elbow, int number);
