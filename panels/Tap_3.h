// The property panel of elbow type 3 (command 273): run in the active document, it fills the parameter record on OK.
#pragma once

#include "core/TesmarBuilder.h"

class Tap_3 {
public:
    // Keeps the three; holds no host object yet and makes no host call.
    Tap_3(bool isEditMode, int command, TesmarBuilder* record);
    ~Tap_3();
    Tap_3(const Tap_3&) = delete;
    Tap_3& operator=(const Tap_3&) = delete;

    // Builds and runs the panel; returns when it has ended. The record's result is PPR_OK only
    // after OK, with Command the type shown at that moment.
    void CreatePropertyPanel();

private:
    bool IsEditMode = false;
    int Command = 0;
    TesmarBuilder* Record = nullptr;
};
