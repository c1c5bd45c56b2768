// The property panel of the cylindrical pipes (commands 201-205): run in the active document, it
// fills the parameter record on OK. The rules and picture names are free functions beside it.
#pragma once

#include <string>

#include "core/TesmarBuilder.h"
#include "host/vtapi.h"
#include "panels/ErrorList.h"
#include "panels/ShellPanel.h"
#include "panels/SinglePartShell.h"

// What the rules of a cylindrical pipe look at. `method` is the position of the chosen
// construction method in its list, -1 when the list shows none of them.
struct CylinderEntries {
    int command = 201;
    int method = 0;
    double s = 0.0;
    double D = 0.0;
    double H = 0.0;
    double h = 0.0;
    double A = 0.0;
    double A1 = 0.0;
    double A2 = 0.0;
    double rotation = 0.0;
    double C1 = 0.0;
    double C2 = 0.0;
    double H1 = 0.0;
    double H2 = 0.0;
    double X = 0.0;
};

// Every failed rule of the entries' type, in the order the list shows them.
ErrorList checkCylinder(const CylinderEntries& entries);

// Picture of a type: `method` as above (type 3: none, the rotation decides).
std::wstring cylinderTypePicture(const std::wstring& libraryFolder, int command, int method, double rotation,
                                 vtapi::vtThemeEnum theme);
// Picture of a dimensioning method; `dimMethod` is its position in the full list of methods.
std::wstring cylinderDimPicture(const std::wstring& libraryFolder, int command, int dimMethod,
                                vtapi::vtThemeEnum theme);

class CylindricalPipes
    : public ShellPanel<CylindricalPipes, SinglePartShell<CylindricalPipes, stParams_CylindricalPipes_Type1,
        stParams_CylindricalPipes_Type2, stParams_CylindricalPipes_Type3, stParams_CylindricalPipes_Type4,
        stParams_CylindricalPipes_Type5>> {
public:
    // Keeps the three; holds no host object yet and makes no host call. CreatePropertyPanel then
    // builds and runs the panel; the record's result is PPR_OK only after OK, with Command the type
    // shown at that moment.
    CylindricalPipes(bool isEditMode, int command, TesmarBuilder* record);

    // ---- Helpers reading the panel's controls.
    std::wstring GetPathSlideParams(int command, vtapi::vtThemeEnum theme);
    std::wstring GetPathDimSlide(int command, vtapi::vtThemeEnum theme);
    bool IsValidParams();
    std::wstring GetErrorText();
    // The radius the automatic neutral-layer coefficient follows, for a type's shell.
    double bendRadius(int command) const;

private:
    CylinderEntries readEntries() const;
};
