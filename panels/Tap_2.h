// The property panel of elbow type 2 (command 272): run in the active document, it fills the parameter record on OK.
#pragma once

#include "core/TesmarBuilder.h"

class Tap_2 {
public:
    // Keeps the three; holds no host object yet and makes no host call.
    Tap_2(bool isEditMode, int command, TesmarBuilder* record);
    ~Tap_2();
    Tap_2(const Tap_2&) = delete;
    Tap_2& operator=(const Tap_2&) = delete;

    // Builds and runs the panel; returns when it has ended. The record's result is PPR_OK only
    // after OK, with Command the type shown at that moment.
    void CreatePropertyPanel();

private:
    bool IsEditMode = false;
    int Command = 0;
    TesmarBuilder* Record = nullptr;
};
