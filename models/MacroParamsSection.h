// The "PARAMS" section a build leaves on its macro element, so the command can reopen its panel on
// the build: the key lists of all 26 commands, and the write of a list into the section.
// Each list is taken from a block whose method-derived values the builder has already completed.
#pragma once

#include <string>
#include <vector>

#include "core/TesmarBuilder.h"
#include "vtapi.h"

struct MacroParam {
    std::wstring key;
    vtapi::StorageValue value;
};
using MacroParams = std::vector<MacroParam>;

// The seven keys closing every list but tee 3's; s is the command's own sheet thickness.
MacroParams sheetMaterialParams(const TesmarBuilder& record, double s);

// The full list of a command, its own keys first. Transitional pipes 221 and 223 share one list.
MacroParams macroParams(const stParams_CylindricalPipes_Type1& block, const TesmarBuilder& record);
MacroParams macroParams(const stParams_CylindricalPipes_Type2& block, const TesmarBuilder& record);
MacroParams macroParams(const stParams_CylindricalPipes_Type3& block, const TesmarBuilder& record);
MacroParams macroParams(const stParams_CylindricalPipes_Type4& block, const TesmarBuilder& record);
MacroParams macroParams(const stParams_CylindricalPipes_Type5& block, const TesmarBuilder& record);
MacroParams macroParams(const stParams_ConicalPipes_Type1& block, const TesmarBuilder& record);
MacroParams macroParams(const stParams_ConicalPipes_Type2& block, const TesmarBuilder& record);
MacroParams macroParams(const stParams_ConicalPipes_Type3& block, const TesmarBuilder& record);
MacroParams macroParams(const stParams_ConicalPipes_Type4& block, const TesmarBuilder& record);
MacroParams macroParams(const stParams_ConicalPipes_Type5& block, const TesmarBuilder& record);
MacroParams macroParams(const stParams_ConicalPipes_Type6& block, const TesmarBuilder& record);
MacroParams macroParams(const stParams_TransitionalPipes_Type1& block, const TesmarBuilder& record);
MacroParams macroParams(const stParams_TransitionalPipes_Type2& block, const TesmarBuilder& record);
MacroParams macroParams(const stParams_ShapedPipes_Rect& block, const TesmarBuilder& record);
MacroParams macroParams(const stParams_ShapedPipes_Polygon& block, const TesmarBuilder& record);
MacroParams macroParams(const stParams_ShapedPipes_FlatOval& block, const TesmarBuilder& record);
MacroParams macroParams(const stParams_Tee_Type1& block, const TesmarBuilder& record);
MacroParams macroParams(const stParams_Tee_Type2& block, const TesmarBuilder& record);
// Each pipe of tee 3 carries its own material: no head material keys.
MacroParams macroParams(const stParams_Tee_Type3& block, const TesmarBuilder& record);
MacroParams macroParams(const stParams_Tee_Type4& block, const TesmarBuilder& record);
MacroParams macroParams(const stParams_Tee_Type5& block, const TesmarBuilder& record);
MacroParams macroParams(const stParams_Taps_Type1& block, const TesmarBuilder& record);
MacroParams macroParams(const stParams_Taps_Type2& block, const TesmarBuilder& record);
MacroParams macroParams(const stParams_Taps_Type3& block, const TesmarBuilder& record);
MacroParams macroParams(const stParams_Taps_Type4& block, const TesmarBuilder& record);

// Creates the section "PARAMS" in the storage of the macro element, kept by the top part, and
// adds the values in list order.
void saveMacroParams(const vtapi::SmartPtr<vtapi::IPart>& topPart, const vtapi::SmartPtr<vtapi::IMacroElement>& macro,
                     const MacroParams& params);
// Creates the section "TITLE" beside it: the fitting's designation (its full marking) and name.
void saveFittingTitle(const vtapi::SmartPtr<vtapi::IPart>& topPart, const vtapi::SmartPtr<vtapi::IMacroElement>& macro,
                      const std::wstring& marking, const std::wstring& name);
