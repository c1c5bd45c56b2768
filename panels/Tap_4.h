// The property panel of elbow type 4 (command 274): run in the active document, it fills the parameter record on OK.
#pragma once

#include "core/TesmarBuilder.h"

class Tap_4 {
public:
    // Keeps the three; holds no host object yet and makes no host call.
    Tap_4(bool isEditMode, int command, TesmarBuilder* record);
    ~Tap_4();
    Tap_4(const Tap_4&) = delete;
    Tap_4& operator=(const Tap_4&) = delete;

    // Builds and runs the panel; returns when it has ended. The record's result is PPR_OK only
    // after OK, with Command the type shown at that moment.
    void CreatePropertyPanel();

private:
    bool IsEditMode = false;
    int Command = 0;
    TesmarBuilder* Record = nullptr;
};
