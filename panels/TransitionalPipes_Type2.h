// The property panel of the offset pipe (command 222): run in the active document, it fills the parameter record on OK.
#pragma once

#include "core/TesmarBuilder.h"

class TransitionalPipes_Type2 {
public:
    // Keeps the three; holds no host object yet and makes no host call.
    TransitionalPipes_Type2(bool isEditMode, int command, TesmarBuilder* record);
    ~TransitionalPipes_Type2();
    TransitionalPipes_Type2(const TransitionalPipes_Type2&) = delete;
    TransitionalPipes_Type2& operator=(const TransitionalPipes_Type2&) = delete;

    // Builds and runs the panel; returns when it has ended. The record's result is PPR_OK only
    // after OK, with Command the type shown at that moment.
    void CreatePropertyPanel();

private:
    bool IsEditMode = false;
    int Command = 0;
    TesmarBuilder* Record = nullptr;
};
