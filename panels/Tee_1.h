// The property panel of tee type 1 (command 251): a central pipe and a left and a right pipe of
// one diameter, the side pipes at the angle A, each pipe shown by the current-part switch with its
// cut angles, diameter and height, its seam, accuracy, texts, sheet and dimensioning. One material
// for the whole tee. Run in the active document, it fills the tee's record on OK. The rules,
// pictures and pipe values are free functions beside it.
#pragma once

#include <string>

#include "core/TesmarBuilder.h"
#include "host/vtapi.h"
#include "panels/ErrorList.h"
#include "panels/TeePanel.h"

// Every failed rule of the tee's entries (D, L1, L2, L3, A and the thickness s), in list order.
ErrorList checkTee1(const stParams_Tee_Type1& entries);

// What a pipe's view shows, unrounded: its two cut angles, the diameter and its height. The
// central pipe is cut at A/4 at both ends; a side pipe at A/4 where it meets the other side pipe
// and at 90 − A/2 where it meets the central one. `part`: 0 central, 1 left, 2 right.
struct Tee1PipeView {
    double C1 = 0.0;
    double C2 = 0.0;
    double D = 0.0;
    double H = 0.0;
};
Tee1PipeView tee1PipeView(const stParams_Tee_Type1& entries, int part);

// Picture of the part shown (-1 the whole tee, else the pipe's index), and of a pipe's
// dimensioning method (its position in the pipe's list; -1: none of them).
std::wstring tee1TypePicture(const std::wstring& libraryFolder, int part, vtapi::vtThemeEnum theme);
std::wstring tee1DimPicture(const std::wstring& libraryFolder, int part, int dimMethod, vtapi::vtThemeEnum theme);

class Tee_1 : public TeePanel<Tee_1, stParams_Tee_Type1, stParams_SubPart> {
public:
    // Keeps the three; holds no host object yet and makes no host call.
    Tee_1(bool isEditMode, int command, TesmarBuilder* record);

    // ---- What the frame reads.
    stParams_Tee_Type1 readEntries() const;
    void showPipeValues(int part);
};
