// The property panel of elbow type 3 (command 273), the segmented elbow of regular polygonal
// section given by its inscribed radius Rm or its circumscribed radius Rb: the whole elbow, then
// half-sector pos.1, half-sector pos.2 and the sector, each shown by the part list with its
// accuracy, texts, sheet and bend lines. Run in the active document, it fills the elbow's record on
// OK. The rules and pictures are free functions beside it.
#pragma once

#include <string>

#include "core/TesmarBuilder.h"
#include "host/vtapi.h"
#include "panels/ElbowPanel.h"
#include "panels/ErrorList.h"

// Every failed rule of the elbow's entries (the radius its method gives, n, Rv, R and the sheet's
// s), in list order. The bend radius must clear the section's half-size across the bend, rounded
// to 0.01 as the panel shows it.
ErrorList checkElbow3(const stParams_Taps_Type3& entries);

// Picture of the part shown (-1 the whole elbow, else the piece) and the method shown (-1: none).
std::wstring elbow3TypePicture(const std::wstring& libraryFolder, int part, int method, vtapi::vtThemeEnum theme);

class Tap_3 {
public:
    // Keeps the three; holds no host object yet and makes no host call.
    Tap_3(bool isEditMode, int command, TesmarBuilder* record);

    // Builds and runs the panel; returns when it has ended. The record's result is PPR_OK only
    // after OK, with only the radius the method enters.
    void CreatePropertyPanel() { Panel.CreatePropertyPanel(); }

private:
    ElbowPanel<stParams_Taps_Type3, stParams_SubPartShaped> Panel;
};
