// The parts of an edited assembly, found by their part-type variable.
#include "panels/ComponentPages.h"

#include "core/NumericHelpers.h"

// Walks the edited macro element's objects once and compares each part's type variable with the
// wanted values; texts and counts land at the matching value's index, so callers address both by
// their own part order.
std::optional<FoundParts> findParts(const vtapi::SmartPtr<vtapi::IVortanDocument>& document,
                                    const std::vector<double>& subPartTypes, std::optional<double> repeatedAbove) {
    FoundParts found;
    auto& parts = found.parts;
    parts.resize(subPartTypes.size());
    found.listed.assign(subPartTypes.size(), 0);
    auto model = document.query<vtapi::IModelDocument>();
    if (!model) return std::nullopt;
    auto element = model->GetEditedMacroElement().query<vtapi::IMacroElement>();
    if (!element) return std::nullopt;
    const auto objects = element->GetObjects();
    if (objects.empty()) return std::nullopt;
    for (const auto& object : objects) {
        auto part = object.query<vtapi::IPart>();
        auto variables = part.query<vtapi::IPartVariables>();
        if (!part || !variables) continue;
        auto variable = variables->GetVariable(0, true, L"TESMAR_SYSTEM_VARIABLE_TYPE");
        if (!variable) continue;
        auto take = [&](stParamsMacroPart& entry) {
            entry.FileName = part->GetFileName();
            entry.Name = part->GetName();
            if (auto marked = part.query<vtapi::IMarkedObject>()) entry.Marking = marked->GetMarkingText(-1, true);
        };
        const double value = variable->GetValue();
        // The loop runs on after a match, so a value asked for twice fills both slots: with types
        // 1, 2, 2, a part of type 2 fills slots 1 and 2.
        for (size_t i = 0; i < subPartTypes.size(); ++i)
            if (compareDoubleValues(value, subPartTypes[i], 1e-12) == 0) {
                take(parts[i]);
                ++found.listed[i];
            }
        // Tested apart from the loop above, and strictly: with a bound of 5, type 5 is left out
        // and 6 is appended.
        if (repeatedAbove && compareDoubleValues(value, *repeatedAbove, 1e-12) > 0) take(found.repeated.emplace_back());
    }
    // Reached even when no part matched; zero counts then tell of the lack, not an empty optional.
    return found;
}
