// The property panel of the round-to-rectangle transitions (commands 221, 223): run in the active document, it fills the parameter record on OK.
#pragma once

#include "core/TesmarBuilder.h"

class TransitionalPipes_Type1 {
public:
    // Keeps the three; holds no host object yet and makes no host call.
    TransitionalPipes_Type1(bool isEditMode, int command, TesmarBuilder* record);
    ~TransitionalPipes_Type1();
    TransitionalPipes_Type1(const TransitionalPipes_Type1&) = delete;
    TransitionalPipes_Type1& operator=(const TransitionalPipes_Type1&) = delete;

    // Builds and runs the panel; returns when it has ended. The record's result is PPR_OK only
    // after OK, with Command the type shown at that moment.
    void CreatePropertyPanel();

private:
    bool IsEditMode = false;
    int Command = 0;
    TesmarBuilder* Record = nullptr;
};
