// The property panel of tee type 5 (command 255): a conical trunk ("Ствол") from D to dtr over Ltr
// and a conical branch ("Ответвление") from D to dp, set by the angle Ar and the length Lp ("По углу
// A") or by the size L and the height H ("По H и L"), each shown by the current-part switch with
// what the joint of the two cones makes of it, its seam, accuracy, texts, sheet and dimensioning.
// One material for the whole tee. Run in the active document, it fills the tee's record on OK. The
// rules, pictures and part values are free functions beside it.
#pragma once

#include <string>

#include "core/TesmarBuilder.h"
#include "host/vtapi.h"
#include "panels/ErrorList.h"
#include "panels/TeePanel.h"

// Every failed rule of the tee's entries (`entries.idxSposobBuild` 0: Ar and Lp; anything else: L
// and H), in list order, judged in the drawing plane with the host's line intersections. A cone
// whose apex angle cannot be found, or lines that do not cross, end the list there.
ErrorList checkTee5(const stParams_Tee_Type5& entries, const vtapi::SmartPtr<vtapi::IPlaneGeometry>& plane);

// What the trunk's and the branch's views show, rounded to 0.01 where the panel rounds (not a
// number where the joint has none). By L and H, Lp = √(L² + H²) and Ar = arcsin(L/Lp), unrounded.
struct Tee5PartViews {
    double trunkDiameter = 0.0, trunkLength = 0.0, trunkApex = 0.0, trunkOffset = 0.0, trunkCut = 0.0;
    double branchDiameter = 0.0, branchLength = 0.0, branchApex = 0.0, branchOffset = 0.0, branchCut1 = 0.0,
           branchCut2 = 0.0;
};
Tee5PartViews tee5PartViews(const stParams_Tee_Type5& entries);

// Picture of the part shown (-1 the whole tee by its method `method`, 0 the trunk, 1 the branch)
// and of a part's dimensioning method (its position in the part's list; -1: none of them).
std::wstring tee5TypePicture(const std::wstring& libraryFolder, int part, int method, vtapi::vtThemeEnum theme);
std::wstring tee5DimPicture(const std::wstring& libraryFolder, int part, int dimMethod, vtapi::vtThemeEnum theme);

class Tee_5 : public TeePanel<Tee_5, stParams_Tee_Type5, stParams_SubPart> {
public:
    // Keeps the three; holds no host object yet and makes no host call.
    Tee_5(bool isEditMode, int command, TesmarBuilder* record);

    // ---- What the frame reads.
    stParams_Tee_Type5 readEntries() const;
    void showPipeValues(int part);
    // A new sheet thickness moves the joint: the part shown gets its computed values anew.
    void afterChange(int id, int part);
    // The sheet is bent round the trunk's cone: its automatic k follows D/2 − s·cos(Atr/2).
    double bendRadius();

private:
    void showPartValues(int part, bool withCopies);
};
