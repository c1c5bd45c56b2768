// The property panel of the round-to-rectangle transitions: 221, the round end no wider than the
// rectangle's shorter side, and 223, the round end larger. Both show the same boxes and fill the
// same block; the type buttons switch the command the outputs follow. The rules and the picture
// names are free functions beside it.
#pragma once

#include <string>

#include "core/TesmarBuilder.h"
#include "host/vtapi.h"
#include "panels/ErrorList.h"
#include "panels/SinglePartShell.h"

// Every failed rule of the entries under a command, in the order the list shows them.
ErrorList checkTransition(int command, const stParams_TransitionalPipes_Type1& entries);

// The radius the sheet is rolled to at the round end, which the automatic neutral-layer
// coefficient follows.
double transitionBendRadius(const stParams_TransitionalPipes_Type1& entries);

std::wstring transitionTypePicture(const std::wstring& libraryFolder, int command, vtapi::vtThemeEnum theme);

class TransitionalPipes_Type1 {
public:
    // Keeps the three; holds no host object yet and makes no host call.
    TransitionalPipes_Type1(bool isEditMode, int command, TesmarBuilder* record);
    TransitionalPipes_Type1(const TransitionalPipes_Type1&) = delete;
    TransitionalPipes_Type1& operator=(const TransitionalPipes_Type1&) = delete;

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
    bool IsValidParams();
    std::wstring GetErrorText();
    int get_idxK(const std::wstring& text);
    vtapi::vtDocumentFormatEnum getDocumentFormatEnum();
    // The radius the automatic neutral-layer coefficient follows, as the panel shows the entries.
    double bendRadius(int command) const;

private:
    stParams_TransitionalPipes_Type1 readEntries() const;

    // The panel's life cycle, its type switch and value boxes; it releases every host object and
    // handler when the panel is deleted.
    SinglePartShell<TransitionalPipes_Type1, stParams_TransitionalPipes_Type1> Shell;
};
