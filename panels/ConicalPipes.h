// The property panel of the conical pipes (commands 211-216): run in the active document, it fills
// the parameter record on OK. The rules, the bend radius and the picture names are free functions
// beside it.
#pragma once

#include <string>

#include "core/TesmarBuilder.h"
#include "host/vtapi.h"
#include "panels/ErrorList.h"
#include "panels/ShellPanel.h"
#include "panels/SinglePartShell.h"

// What the rules and the bend radius of a conical pipe look at. `method` is the position of the
// chosen construction method in its list, -1 when the list shows none of them.
struct ConeEntries {
    int command = 211;
    int method = 0;
    double s = 0.0;
    double d = 0.0;
    double D = 0.0;
    double H = 0.0;
    double H1 = 0.0;
    double H2 = 0.0;
    double A = 0.0;
    double C = 0.0;
    double C1 = 0.0;
    double C2 = 0.0;
    double X = 0.0;
    double E = 0.0;
    double F = 0.0;
};

// Every failed rule of the entries' type, in the order the list shows them.
ErrorList checkCone(const ConeEntries& entries);

// The radius the sheet is rolled to at the cone's base, which the automatic neutral-layer
// coefficient follows; 0 for a command that is no cone.
double coneBendRadius(const ConeEntries& entries);

// Picture of a type with its construction method (`method` as above).
std::wstring coneTypePicture(const std::wstring& libraryFolder, int command, int method, vtapi::vtThemeEnum theme);
// Picture of a dimensioning method; `dimMethod` is its position in the conical list.
std::wstring coneDimPicture(const std::wstring& libraryFolder, int command, int dimMethod, vtapi::vtThemeEnum theme);

class ConicalPipes
    : public ShellPanel<ConicalPipes, SinglePartShell<ConicalPipes, stParams_ConicalPipes_Type1,
        stParams_ConicalPipes_Type2, stParams_ConicalPipes_Type3, stParams_ConicalPipes_Type4,
        stParams_ConicalPipes_Type5, stParams_ConicalPipes_Type6>> {
public:
    // Keeps the three; holds no host object yet and makes no host call. CreatePropertyPanel then
    // builds and runs the panel; the record's result is PPR_OK only after OK, with Command the type
    // shown at that moment.
    ConicalPipes(bool isEditMode, int command, TesmarBuilder* record);

    // ---- Helpers reading the panel's controls.
    std::wstring GetPathSlideParams(int command, vtapi::vtThemeEnum theme);
    std::wstring GetPathDimSlide(int command, vtapi::vtThemeEnum theme);
    bool IsValidParams();
    std::wstring GetErrorText();
    // The radius the automatic neutral-layer coefficient follows, for a type as the panel shows it.
    double bendRadius(int command) const;

private:
    ConeEntries readEntries(int command) const;
};
