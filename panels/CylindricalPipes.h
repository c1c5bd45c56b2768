// The property panel of the cylindrical pipes (commands 201-205): run in the active document, it fills the parameter record on OK.
#pragma once

#include "core/TesmarBuilder.h"

class CylindricalPipes {
public:
    // Keeps the three; holds no host object yet and makes no host call.
    CylindricalPipes(bool isEditMode, int command, TesmarBuilder* record);
    ~CylindricalPipes();
    CylindricalPipes(const CylindricalPipes&) = delete;
    CylindricalPipes& operator=(const CylindricalPipes&) = delete;

    // Builds and runs the panel; returns when it has ended. The record's result is PPR_OK only
    // after OK, with Command the type shown at that moment.
    void CreatePropertyPanel();

private:
    bool IsEditMode = false;
    int Command = 0;
    TesmarBuilder* Record = nullptr;
};
