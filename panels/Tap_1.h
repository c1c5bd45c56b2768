// The property panel of elbow type 1 (command 271), the segmented elbow of round section: the
// whole elbow, then half-sector pos.1, half-sector pos.2 and the sector, each shown by the part list
// with its seam, accuracy, texts, sheet and dimensioning. Run in the active document, it fills the
// elbow's record on OK. The rules and pictures are free functions beside it.
#pragma once

#include <string>

#include "core/TesmarBuilder.h"
#include "host/vtapi.h"
#include "panels/ElbowPanel.h"
#include "panels/ErrorList.h"

// Every failed rule of the elbow's entries (D, R and the sheet's s), in list order.
ErrorList checkElbow1(const stParams_Taps_Type1& entries);

// Picture of the part shown (-1 the whole elbow, else the piece) and of a piece's dimensioning
// method, its position in the piece's list (-1: none of them).
std::wstring elbow1TypePicture(const std::wstring& libraryFolder, int part, int method, vtapi::vtThemeEnum theme);
std::wstring elbow1DimPicture(const std::wstring& libraryFolder, int part, int dimMethod, vtapi::vtThemeEnum theme);

class Tap_1 {
public:
    // Keeps the three; holds no host object yet and makes no host call.
    Tap_1(bool isEditMode, int command, TesmarBuilder* record);

    // Builds and runs the panel; returns when it has ended. The record's result is PPR_OK only
    // after OK.
    void CreatePropertyPanel() { Panel.CreatePropertyPanel(); }

private:
    ElbowPanel<stParams_Taps_Type1, stParams_SubPart> Panel;
};
