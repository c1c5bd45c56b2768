// The property panel of the cylindrical pipes (commands 201-205): run in the active document, it
// fills the parameter record on OK. The rules and picture names are free functions beside it.
#pragma once

#include <string>

#include "core/TesmarBuilder.h"
#include "host/vtapi.h"
#include "panels/ErrorList.h"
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

class CylindricalPipes {
public:
    // Keeps the three; holds no host object yet and makes no host call.
    CylindricalPipes(bool isEditMode, int command, TesmarBuilder* record);
    CylindricalPipes(const CylindricalPipes&) = delete;
    CylindricalPipes& operator=(const CylindricalPipes&) = delete;

    // Builds and runs the panel; returns when it has ended. The record's result is PPR_OK only
    // after OK, with Command the type shown at that moment.
    void CreatePropertyPanel();

    // ---- The host's events.
    bool ButtonClick(int button);
    void ChangeControlValue(const vtapi::SmartPtr<vtapi::IPropertyControl>& control);
    void ControlCommand(const vtapi::SmartPtr<vtapi::IPropertyControl>& control, int command);
    bool ButtonUpdate(int button, bool& enable, int& check);
    bool ChangeTheme(vtapi::vtThemeEnum theme);
    bool FilterObjects3D(const vtapi::SmartPtr<vtapi::IVortanAPIObject>& object);
    bool PlacementChanged3D(const vtapi::SmartPtr<vtapi::IVortanAPIObject>& object);
    bool EndProcess3D();
    bool PlacementChanged2D(double x, double y, double angle, bool flag);
    bool EndProcess2D();

    // ---- Helpers reading the panel's controls.
    std::wstring GetPathSlideParams(int command, vtapi::vtThemeEnum theme);
    std::wstring GetPathDimSlide(int command, vtapi::vtThemeEnum theme);
    bool IsValidParams();
    std::wstring GetErrorText();
    int get_idxK(const std::wstring& text);
    vtapi::vtDocumentFormatEnum getDocumentFormatEnum();
    // The radius the automatic neutral-layer coefficient follows, for a type's shell.
    double bendRadius(int command) const;

private:
    CylinderEntries readEntries() const;

    // The panel's life cycle, its type switch and value boxes; it releases every host object and
    // handler when the panel is deleted.
    SinglePartShell<CylindricalPipes, stParams_CylindricalPipes_Type1, stParams_CylindricalPipes_Type2,
                    stParams_CylindricalPipes_Type3, stParams_CylindricalPipes_Type4, stParams_CylindricalPipes_Type5>
        Shell;
};
