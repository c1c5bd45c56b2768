// The offset pipe's shared figures: the offset angle by the construction method, and the
// completed record (H and C both known) that the assembly stores.
#pragma once

#include "core/TesmarBuilder.h"

// The horizontal run of the transition pipe.
double offsetRun(const stParams_TransitionalPipes_Type2& p);
// The angle between the transition pipe and the straight pipes, degrees; 0 for an unknown method.
double offsetAngle(const stParams_TransitionalPipes_Type2& p);
// H and C of the record completed from the one the method names; both 0 for an unknown method.
stParams_TransitionalPipes_Type2 completedOffset(stParams_TransitionalPipes_Type2 p);
