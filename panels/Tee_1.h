// The property panel of tee type 1 (command 251): run in the active document, it fills the parameter record on OK.
#pragma once

#include "core/TesmarBuilder.h"

class Tee_1 {
public:
    // Keeps the three; holds no host object yet and makes no host call.
    Tee_1(bool isEditMode, int command, TesmarBuilder* record);
    ~Tee_1();
    Tee_1(const Tee_1&) = delete;
    Tee_1& operator=(const Tee_1&) = delete;

    // Builds and runs the panel; returns when it has ended. The record's result is PPR_OK only
    // after OK, with Command the type shown at that moment.
    void CreatePropertyPanel();

private:
    bool IsEditMode = false;
    int Command = 0;
    TesmarBuilder* Record = nullptr;
};
