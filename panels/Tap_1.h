// The property panel of elbow type 1 (command 271): run in the active document, it fills the parameter record on OK.
#pragma once

#include "core/TesmarBuilder.h"

class Tap_1 {
public:
    // Keeps the three; holds no host object yet and makes no host call.
    Tap_1(bool isEditMode, int command, TesmarBuilder* record);
    ~Tap_1();
    Tap_1(const Tap_1&) = delete;
    Tap_1& operator=(const Tap_1&) = delete;

    // Builds and runs the panel; returns when it has ended. The record's result is PPR_OK only
    // after OK, with Command the type shown at that moment.
    void CreatePropertyPanel();

private:
    bool IsEditMode = false;
    int Command = 0;
    TesmarBuilder* Record = nullptr;
};
