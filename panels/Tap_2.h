// The property panel of elbow type 2 (command 272), the segmented elbow of rectangular section
// A x B with corner radius Rv and gap Z: the whole elbow, then half-sector pos.1, half-sector pos.2
// and the sector, each shown by the part list with its accuracy, texts, sheet and bend lines. Run
// in the active document, it fills the elbow's record on OK. The rules and pictures are free
// functions beside it.
#pragma once

#include <string>

#include "core/TesmarBuilder.h"
#include "host/vtapi.h"
#include "panels/ElbowPanel.h"
#include "panels/ErrorList.h"

// Every failed rule of the elbow's entries (A, B, Rv, Z, R and the sheet's s), in list order.
ErrorList checkElbow2(const stParams_Taps_Type2& entries);

// Picture of the part shown (-1 the whole elbow, else the piece).
std::wstring elbow2TypePicture(const std::wstring& libraryFolder, int part, int method, vtapi::vtThemeEnum theme);

class Tap_2 {
public:
    // Keeps the three; holds no host object yet and makes no host call.
    Tap_2(bool isEditMode, int command, TesmarBuilder* record);

    // Builds and runs the panel; returns when it has ended. The record's result is PPR_OK only
    // after OK.
    void CreatePropertyPanel() { Panel.CreatePropertyPanel(); }

private:
    ElbowPanel<stParams_Taps_Type2, stParams_SubPartShaped> Panel;
};
