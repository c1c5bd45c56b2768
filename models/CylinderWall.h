// The wall every upright round pipe starts from: the inner circle of the pipe on base plane 1,
// extruded by the height with the sheet grown outward, and the seam opened at its angle.
#pragma once

#include <optional>

#include "models/ModelFrame.h"

// Keeps the sketch and the body in the frame; no seam angle gives a plain 0.001 gap.
vtapi::SmartPtr<vtapi::ISheetBody> makeCylinderWall(PartFrame& frame, double D, double s, double k, double height,
                                                    std::optional<double> seamAngle);
