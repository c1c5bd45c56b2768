// Drawing of one conical sector of the reducing elbow.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/TesmarBuilder.h"
#include "geometry/ReducingElbow.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

// number: 1 ... CountSectors; nothing is drawn for a sector the elbow does not have.
void Drawing_Taps_Type4_Sector(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                               const geometry::ReducingElbowFitting& elbow, int number);

// What the sectors' sheet cannot hold of sector `number`'s drawing: none when it holds it, else
// the refusal naming the smallest format that does (asked before any document, only when a
// drawing is).
std::optional<std::wstring> Drawing_Taps_Type4_Sector_Check(const TesmarBuilder& record,
                                                            const geometry::ReducingElbowFitting& elbow, int number);
