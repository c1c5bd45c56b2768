// A part or an assembly as a fitting's model leaves it, for reopening its panel in edit mode: the
// top part named and marked, and a macro element carrying the stored values (and, in an assembly,
// holding the saved parts).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "models/MacroParamsSection.h"
#include "panels/support/panel_session.h"

namespace paneltest {

// The session's document becomes a part with that name and marking whose macro element carries
// `params` ("PARAMS"), opened for editing.
void storePart(PanelSession& s, const wchar_t* name, const wchar_t* marking, const MacroParams& params);

// The head of a stored fitting whose sheet is Ст3 from the materials reference (7.85), with the
// neutral-layer mode and coefficient given.
TesmarBuilder referenceSheetHead(int kMode, double k);

// The stored values as a damaged file holds them: the `lost` keys gone, the `changed` keys holding
// other whole numbers.
MacroParams damagedParams(const MacroParams& whole, std::initializer_list<std::wstring_view> lost,
                          std::initializer_list<std::pair<std::wstring_view, int32_t>> changed = {});

// The stored "Ст3" from the materials reference left as read, or a material typed over it, which
// leaves the reference.
struct TypedMaterialCase {
    const wchar_t* material;  // typed over the stored "Ст3"; nullptr: left as read
    bool useBQT;
    const wchar_t* location;
};
// Both cases, the second typing `typed`.
std::vector<TypedMaterialCase> typedMaterialCases(const wchar_t* typed);
// What OK hands over of the case's material.
void expectMaterialOf(const TesmarBuilder& r, const TypedMaterialCase& c);

// A part as saved into the assembly.
struct SavedPart {
    std::optional<double> type;  // the part-type variable; none: the part carries none
    const wchar_t* name;
    const wchar_t* marking;
};

class SavedAssembly {
public:
    // The session's document becomes the assembly with that name and marking; each part is saved
    // beside the library as `filePrefix` and its number.
    SavedAssembly(PanelSession& s, const wchar_t* name, const wchar_t* marking, std::string filePrefix);

    // Saves the parts in that order under a new macro element carrying `params` (none: no section
    // at all), and opens the assembly for editing.
    void save(const std::vector<SavedPart>& parts, const std::optional<MacroParams>& params);

    // The n-th part's file, counted from 1.
    std::wstring file(int n) const;

private:
    PanelSession& s_;
    vtapi::SmartPtr<vtapi::IPart> top_;
    std::string filePrefix_;
    int count_ = 0;
};

}  // namespace paneltest
