// The property panel of the offset pipe "Утка" (command 222): a left, a transition and a right
// pipe, each shown by the current-part switch with its own seam, accuracy, texts, sheet and
// dimensioning, and with what the offset's dimensions make of it. Run in the active document, it
// fills the offset's record on OK. The rules, pictures and pipe values are free functions beside it.
#pragma once

#include <string>

#include "core/TesmarBuilder.h"
#include "host/vtapi.h"
#include "panels/ErrorList.h"
#include "panels/MultiPartShell.h"
#include "panels/ShellPanel.h"

// Every failed rule of the offset's entries (D, L1, L2, L3 and the thickness s), in list order.
ErrorList checkOffset(int command, const stParams_TransitionalPipes_Type2& entries);

// What a pipe's view shows, each rounded to 0.01: the mitre angle at each joint (half the
// offset's angle), and the heights of the straight pipes and of the transition along their axes.
// `entries.idxSposobBuild` is the method shown (-1: none, the offset's angle counts as 0). Display
// only: with no run left between the straight pipes the angle comes out right and the heights odd.
struct OffsetPipeView {
    double A = 0.0;
    double leftHeight = 0.0;
    double transitionHeight = 0.0;
    double rightHeight = 0.0;
};
OffsetPipeView offsetPipeView(const stParams_TransitionalPipes_Type2& entries);

// Picture of the part shown (-1 the whole offset, else the pipe's index: left, transition,
// right) and of the offset's method (-1: none of them).
std::wstring offsetTypePicture(const std::wstring& libraryFolder, int command, int part, int method,
                               vtapi::vtThemeEnum theme);
// Picture of a pipe's dimensioning method, its position in the full list (-1: none of them).
std::wstring offsetDimPicture(const std::wstring& libraryFolder, int command, int part, int dimMethod,
                              vtapi::vtThemeEnum theme);

class TransitionalPipes_Type2
    : public ShellPanel<TransitionalPipes_Type2, MultiPartShell<TransitionalPipes_Type2,
        stParams_TransitionalPipes_Type2, stParams_SubPart>> {
public:
    // Keeps the three; holds no host object yet and makes no host call. CreatePropertyPanel then
    // builds and runs the panel; the record's result is PPR_OK only after OK. The pipes' file names
    // reach the record before the panel shows (empty for a new offset); an edited assembly lacking its
    // pipes or its stored values is not opened at all.
    TransitionalPipes_Type2(bool isEditMode, int command, TesmarBuilder* record);

    // After the shell: a pipe chosen in the part list shows what the offset makes of it.
    void ChangeControlValue(const vtapi::SmartPtr<vtapi::IPropertyControl>& control);

    // ---- Helpers reading the panel's controls.
    std::wstring GetPathSlideParams(int command, vtapi::vtThemeEnum theme);
    std::wstring GetPathDimSlide(int command, vtapi::vtThemeEnum theme);
    bool IsValidParams();
    std::wstring GetErrorText();

private:
    stParams_TransitionalPipes_Type2 readEntries() const;
    // Writes the chosen pipe's values into its view.
    void showPipeValues();
};
