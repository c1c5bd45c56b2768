// The property panel of tee type 3 (command 253): run in the active document, it fills the parameter record on OK.
#pragma once

#include "core/TesmarBuilder.h"

class Tee_3 {
public:
    // Keeps the three; holds no host object yet and makes no host call.
    Tee_3(bool isEditMode, int command, TesmarBuilder* record);
    ~Tee_3();
    Tee_3(const Tee_3&) = delete;
    Tee_3& operator=(const Tee_3&) = delete;

    // Builds and runs the panel; returns when it has ended. The record's result is PPR_OK only
    // after OK, with Command the type shown at that moment.
    void CreatePropertyPanel();

private:
    bool IsEditMode = false;
    int Command = 0;
    TesmarBuilder* Record = nullptr;
};
