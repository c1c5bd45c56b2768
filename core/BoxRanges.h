// Whether a record's values lie where the panel's boxes can put them. A value typed into a box is
// held to the box's range by the box itself; a part reopened for editing hands its stored values
// over as they stand, and a section damaged by hand (a diameter of -2147483648) would otherwise
// build a pipe of negative size with a mass of 1e41 kg.
#pragma once

#include "core/TesmarBuilder.h"

// Every size, angle and accuracy the command's panel shows for the chosen construction method,
// and the sheet thickness and density, within the range of the box that enters it.
bool valuesWithinBoxes(const TesmarBuilder& record);
