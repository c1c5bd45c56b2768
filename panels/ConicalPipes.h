// The property panel of the conical pipes (commands 211-216): run in the active document, it fills
// the parameter record on OK. The rules, the bend radius and the picture names are free functions
// beside it.
#pragma once

#include <string>

#include "core/TesmarBuilder.h"
#include "host/vtapi.h"
#include "panels/ErrorList.h"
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

class ConicalPipes {
public:
    // Keeps the three; holds no host object yet and makes no host call.
    ConicalPipes(bool isEditMode, int command, TesmarBuilder* record);
    ConicalPipes(const ConicalPipes&) = delete;
    ConicalPipes& operator=(const ConicalPipes&) = delete;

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
    // The radius the automatic neutral-layer coefficient follows, for a type as the panel shows it.
    double bendRadius(int command) const;

private:
    ConeEntries readEntries(int command) const;

    // The panel's life cycle, its type switch and value boxes; it releases every host object and
    // handler when the panel is deleted.
    SinglePartShell<ConicalPipes, stParams_ConicalPipes_Type1, stParams_ConicalPipes_Type2,
                    stParams_ConicalPipes_Type3, stParams_ConicalPipes_Type4, stParams_ConicalPipes_Type5,
                    stParams_ConicalPipes_Type6>
        Shell;
};
