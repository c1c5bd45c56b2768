// Drawing of one conical sector of the reducing elbow.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Evaluation.h"
#include "core/TesmarBuilder.h"
#include "geometry/ReducingElbow.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

// number: 1 ... CountSectors; nothing is drawn for a sector the elbow does not have. `planned`:
// the sheet as the drawing's check planned it; without it the drawing plans its sheet.
void Drawing_Taps_Type4_Sector(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                               const geometry::ReducingElbowFitting& elbow, int number,
                               const PlannedSheet& planned = {});

// What the sectors' sheet cannot hold of sector `number`'s drawing: no refusal when it holds it
// (the plan made on it for the drawing to draw from), else the refusal naming the smallest format
// that does (asked before any document, only when a drawing is).
SheetCheck Drawing_Taps_Type4_Sector_Check(const TesmarBuilder& record, const geometry::ReducingElbowFitting& elbow,
                                           int number);
