// The property panel of tee type 4 (command 254): two conical pipes from d to D, given by the angle
// A and the length L1 ("По углу A") or by the height H and the size L ("По H и L"), each shown by
// the current-part switch with its cut angles, small diameter, apex angle and height, its seam,
// accuracy, texts, sheet and dimensioning. One material for the whole tee. Run in the active
// document, it fills the tee's record on OK. The rules, pictures and pipe values are free functions
// beside it.
#pragma once

#include <string>

#include "core/TesmarBuilder.h"
#include "host/vtapi.h"
#include "panels/ErrorList.h"
#include "panels/TeePanel.h"

// Every failed rule of the tee's entries, in list order: the sheet, the diameters, then by the
// method (`entries.idxSposobBuild` 0: A and L1; anything else: H and L) the length or height, the
// angle or size between its two bounds (only when the length or height holds), and the cones'
// apex angle. The bounds are shown to 0.01, the least height cut up to a whole number.
ErrorList checkTee4(const stParams_Tee_Type4& entries);

// What a pipe's view shows: its cut angles A and 90 − A, the small diameter, the cone's apex angle
// (to 0.01) and the pipe's height. By H and L, A and the height are atan(L/H) and √(H² + L²), each
// to 0.01. Both pipes show alike.
struct Tee4PipeView {
    double C1 = 0.0;
    double C2 = 0.0;
    double d = 0.0;
    double apex = 0.0;
    double H = 0.0;
};
Tee4PipeView tee4PipeView(const stParams_Tee_Type4& entries);

// The apex angle of the pipes' cone from the entries of the method, unrounded (−1: none exists).
double tee4ApexAngle(const stParams_Tee_Type4& entries);

// Picture of the part shown (-1 the whole tee by its method `method`, else a pipe) and of a pipe's
// dimensioning method (its position in the pipe's list; -1: none of them).
std::wstring tee4TypePicture(const std::wstring& libraryFolder, int part, int method, vtapi::vtThemeEnum theme);
std::wstring tee4DimPicture(const std::wstring& libraryFolder, int part, int dimMethod, vtapi::vtThemeEnum theme);

class Tee_4 : public TeePanel<Tee_4, stParams_Tee_Type4, stParams_SubPart> {
public:
    // Keeps the three; holds no host object yet and makes no host call.
    Tee_4(bool isEditMode, int command, TesmarBuilder* record);

    // ---- What the frame reads.
    stParams_Tee_Type4 readEntries() const;
    void showPipeValues(int part);
    // A new sheet thickness gives the shown pipe's cone another apex angle.
    void afterChange(int id, int part);
    // The sheet is bent round the cone: its automatic k follows D/2 − s·cos(a/2).
    double bendRadius();
};
