// The property panel of the round-to-rectangle transitions: 221, the round end no wider than the
// rectangle's shorter side, and 223, the round end larger. Both show the same boxes and fill the
// same block; the type buttons switch the command the outputs follow. The rules and the picture
// names are free functions beside it.
#pragma once

#include <string>

#include "core/TesmarBuilder.h"
#include "host/vtapi.h"
#include "panels/ErrorList.h"
#include "panels/ShellPanel.h"
#include "panels/SinglePartShell.h"

// Every failed rule of the entries under a command, in the order the list shows them.
ErrorList checkTransition(int command, const stParams_TransitionalPipes_Type1& entries);

// The radius the sheet is rolled to at the round end, which the automatic neutral-layer
// coefficient follows.
double transitionBendRadius(const stParams_TransitionalPipes_Type1& entries);

std::wstring transitionTypePicture(const std::wstring& libraryFolder, int command, vtapi::vtThemeEnum theme);

class TransitionalPipes_Type1
    : public ShellPanel<TransitionalPipes_Type1, SinglePartShell<TransitionalPipes_Type1,
        stParams_TransitionalPipes_Type1>> {
public:
    // Keeps the three; holds no host object yet and makes no host call. CreatePropertyPanel then
    // builds and runs the panel; the record's result is PPR_OK only after OK, with Command the type
    // shown at that moment.
    TransitionalPipes_Type1(bool isEditMode, int command, TesmarBuilder* record);

    // After the shell: ticking the curves' dimensioning again restarts their count.
    void ChangeControlValue(const vtapi::SmartPtr<vtapi::IPropertyControl>& control);

    // ---- Helpers reading the panel's controls.
    std::wstring GetPathSlideParams(int command, vtapi::vtThemeEnum theme);
    bool IsValidParams();
    std::wstring GetErrorText();
    // The radius the automatic neutral-layer coefficient follows, as the panel shows the entries.
    double bendRadius(int command) const;

private:
    stParams_TransitionalPipes_Type1 readEntries() const;
};
