// Whether a fitting of several parts can be built whole: every component's geometry completes, as
// the builders of its parts, drawings and outlines will complete it. The command's run asks before
// the first output is started, so values that leave one component unbuildable are refused whole,
// never after the other components were saved. These read the geometry; they build and tell nothing.
#pragma once

#include "core/TesmarBuilder.h"

bool offsetPipeCompletes(const TesmarBuilder& record);    // 222
bool tee1Completes(const TesmarBuilder& record);          // 251
bool tee2Completes(const TesmarBuilder& record);          // 252
bool tee3Completes(const TesmarBuilder& record);          // 253
bool tee4Completes(const TesmarBuilder& record);          // 254
bool tee5Completes(const TesmarBuilder& record);          // 255
bool elbow1Completes(const TesmarBuilder& record);        // 271
bool elbow2Completes(const TesmarBuilder& record);        // 272
bool elbow3Completes(const TesmarBuilder& record);        // 273
bool reducingElbowCompletes(const TesmarBuilder& record);  // 274
