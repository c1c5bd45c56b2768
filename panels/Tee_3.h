// The property panel of tee type 3 (command 253): a branch pipe ("Патрубок", diameter d) on a main
// pipe ("Труба", diameter D, length L1) at the angle A, joined in one of two ways, each pipe shown
// by the current-part switch with its seam, accuracy, texts, sheet, dimensioning and a material of
// its own. Run in the active document, it fills the tee's record on OK. The rules and pictures are
// free functions beside it.
#pragma once

#include <string>

#include "core/TesmarBuilder.h"
#include "host/vtapi.h"
#include "panels/ErrorList.h"
#include "panels/TeePanel.h"

// Every failed rule of the tee's entries, in list order. `entries.idxIsp` is the joining shown
// (0: "Исполнение 1", with the gap L4 and the depth L5; anything else the second joining), and
// each pipe's `s` its own sheet thickness.
ErrorList checkTee3(const stParams_Tee_Type3& entries);

// Picture of the part shown (-1 the whole tee in its joining `joining`, 0 the branch pipe, 1 the
// main pipe), and of a pipe's dimensioning method (its position in that pipe's own list; -1: none).
std::wstring tee3TypePicture(const std::wstring& libraryFolder, int part, int joining, vtapi::vtThemeEnum theme);
std::wstring tee3DimPicture(const std::wstring& libraryFolder, int part, int dimMethod, vtapi::vtThemeEnum theme);

class Tee_3 : public TeePanel<Tee_3, stParams_Tee_Type3, stParams_Tee_Pipe_Type3> {
public:
    // Keeps the three; holds no host object yet and makes no host call.
    Tee_3(bool isEditMode, int command, TesmarBuilder* record);

    // ---- What the frame reads.
    stParams_Tee_Type3 readEntries() const;
    // The branch pipe shows d; the main pipe D and L1.
    void showPipeValues(int part);
    // Only the first joining leaves a gap and a depth: the second hands over 0 for both.
    void completeHandOver(stParams_Tee_Type3& record);
};
