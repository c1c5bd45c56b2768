// Offset angle and completed heights of the offset pipe.
#include "models/OffsetPipeGeometry.h"

#include <cmath>

#include "core/NumericHelpers.h"

// Works on one right triangle: the run, what L1 and L2 leave of L3, is one leg, H the other, and C
// the angle between the run and the slope.
double offsetRun(const stParams_TransitionalPipes_Type2& p) { return p.L3 - p.L2 - p.L1; }

double offsetAngle(const stParams_TransitionalPipes_Type2& p) {
    switch (p.idxSposobBuild) {
    case 0: return radToDeg(std::atan(p.H / offsetRun(p)));
    case 1: return p.C;
    default: return 0.0;
    }
}

stParams_TransitionalPipes_Type2 completedOffset(stParams_TransitionalPipes_Type2 p) {
    switch (p.idxSposobBuild) {
    // L3 1000, L1 300, L2 200 and H 500 leave a run of 500 and give C 45 degrees.
    case 0: p.C = radToDeg(std::atan(p.H / offsetRun(p))); break;
    case 1: p.H = std::tan(degToRad(p.C)) * offsetRun(p); break;
    default: p.H = 0.0; p.C = 0.0; break;
    }
    return p;
}
