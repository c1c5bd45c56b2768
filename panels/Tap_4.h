// The property panel of elbow type 4 (command 274), the reducing segmented elbow: a round
// half-sector pos.1 of diameter D, N conical sectors narrowing to d, and a round half-sector pos.2
// of diameter d. The whole elbow shows its entries and the sizes worked out from them; each
// half-sector shows its cut, diameter and height; the sectors show a grid with each one's end
// diameters and joint angles, where their designations and names are typed. Run in the active
// document, it fills the elbow's record on OK. The rules and pictures are free functions beside it.
#pragma once

#include <string>

#include "core/TesmarBuilder.h"
#include "host/vtapi.h"
#include "panels/ElbowPanel.h"
#include "panels/ErrorList.h"

// Every failed rule of the elbow's entries (d, D, R and the sheet's s), in list order.
ErrorList checkElbow4(const stParams_Taps_Type4& entries);

// Picture of the part shown (-1 the whole elbow, else the piece) and of a piece's dimensioning
// method, its position in the piece's own list (-1: none of them).
std::wstring elbow4TypePicture(const std::wstring& libraryFolder, int part, int method, vtapi::vtThemeEnum theme);
std::wstring elbow4DimPicture(const std::wstring& libraryFolder, int part, int dimMethod, vtapi::vtThemeEnum theme);

// The sectors' designations and names from the grid's rows 1 to `count`, one entry each (the
// designation serving as both forms); a row the grid lacks gives empty texts.
void readSectorTexts(const vtapi::SmartPtr<vtapi::IGridControl>& grid, int count, stParams_Tap_Sectors_Type4& sectors);

class Tap_4 {
public:
    // Keeps the three; holds no host object yet and makes no host call.
    Tap_4(bool isEditMode, int command, TesmarBuilder* record);

    // Builds and runs the panel; returns when it has ended. The record's result is PPR_OK only
    // after OK; the half-sectors' files and one file per sector reach it before the panel shows.
    void CreatePropertyPanel() { Panel.CreatePropertyPanel(); }

private:
    ElbowPanel<stParams_Taps_Type4, stParams_SubPart> Panel;
};
