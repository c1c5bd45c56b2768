// The property panel of tee type 5 (command 255): run in the active document, it fills the parameter record on OK.
#pragma once

#include "core/TesmarBuilder.h"

class Tee_5 {
public:
    // Keeps the three; holds no host object yet and makes no host call.
    Tee_5(bool isEditMode, int command, TesmarBuilder* record);
    ~Tee_5();
    Tee_5(const Tee_5&) = delete;
    Tee_5& operator=(const Tee_5&) = delete;

    // Builds and runs the panel; returns when it has ended. The record's result is PPR_OK only
    // after OK, with Command the type shown at that moment.
    void CreatePropertyPanel();

private:
    bool IsEditMode = false;
    int Command = 0;
    TesmarBuilder* Record = nullptr;
};
