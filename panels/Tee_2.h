// The property panel of tee type 2 (command 252): run in the active document, it fills the parameter record on OK.
#pragma once

#include "core/TesmarBuilder.h"

class Tee_2 {
public:
    // Keeps the three; holds no host object yet and makes no host call.
    Tee_2(bool isEditMode, int command, TesmarBuilder* record);
    ~Tee_2();
    Tee_2(const Tee_2&) = delete;
    Tee_2& operator=(const Tee_2&) = delete;

    // Builds and runs the panel; returns when it has ended. The record's result is PPR_OK only
    // after OK, with Command the type shown at that moment.
    void CreatePropertyPanel();

private:
    bool IsEditMode = false;
    int Command = 0;
    TesmarBuilder* Record = nullptr;
};
