// The property panel of tee type 2 (command 252): three pipes of one diameter meeting at one point,
// pipe n reaching the size Ln, each shown by the current-part switch with the diameter and its
// size, its seam, accuracy, texts, sheet and dimensioning. One material for the whole tee. Run in
// the active document, it fills the tee's record on OK. The rules and pictures are free functions
// beside it.
#pragma once

#include <string>

#include "core/TesmarBuilder.h"
#include "host/vtapi.h"
#include "panels/ErrorList.h"
#include "panels/TeePanel.h"

// Every failed rule of the tee's entries (D, L1, L2, L3 and the thickness s), in list order.
ErrorList checkTee2(const stParams_Tee_Type2& entries);

// Picture of the part shown (-1 the whole tee, else the pipe's index), and of a pipe's
// dimensioning method (its position in the pipe's list; -1: none of them).
std::wstring tee2TypePicture(const std::wstring& libraryFolder, int part, vtapi::vtThemeEnum theme);
std::wstring tee2DimPicture(const std::wstring& libraryFolder, int part, int dimMethod, vtapi::vtThemeEnum theme);

class Tee_2 : public TeePanel<Tee_2, stParams_Tee_Type2, stParams_SubPart> {
public:
    // Keeps the three; holds no host object yet and makes no host call.
    Tee_2(bool isEditMode, int command, TesmarBuilder* record);

    // ---- What the frame reads.
    stParams_Tee_Type2 readEntries() const;
    // The chosen pipe shows the tee's diameter and its own size.
    void showPipeValues(int part);
};
