// The property panel of tee type 4 (command 254): run in the active document, it fills the parameter record on OK.
#pragma once

#include "core/TesmarBuilder.h"
#include "panels/ErrorList.h"

// Every failed rule of the tee's entries, in list order: the sheet, the diameters, then by the
// method (`entries.idxSposobBuild` 0: A and L1; anything else: H and L) the length or height, the
// angle or size between its two bounds (only when the length or height holds), and the cones'
// apex angle. The bounds are shown to 0.01, the least height cut up to a whole number.
ErrorList checkTee4(const stParams_Tee_Type4& entries);

class Tee_4 {
public:
    // Keeps the three; holds no host object yet and makes no host call.
    Tee_4(bool isEditMode, int command, TesmarBuilder* record);
    ~Tee_4();
    Tee_4(const Tee_4&) = delete;
    Tee_4& operator=(const Tee_4&) = delete;

    // Builds and runs the panel; returns when it has ended. The record's result is PPR_OK only
    // after OK, with Command the type shown at that moment.
    void CreatePropertyPanel();

private:
    bool IsEditMode = false;
    int Command = 0;
    TesmarBuilder* Record = nullptr;
};
