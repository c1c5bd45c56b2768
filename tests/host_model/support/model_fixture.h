// Small builds for the part and assembly tests: a temporary folder, a saved component part with
// named connection points, and the lookups an assembly makes by name.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/sim_application.h"
#include "common/temp_folder.h"
#include "text.h"
#include "vtapi.h"

namespace model_test {

struct TempFolder : testhost::TempFolder {
    TempFolder() : testhost::TempFolder("tesmar-model") {}
};

vtapi::SmartPtr<vtapi::IModelDocument> modelOf(const vtapi::SmartPtr<hostsim::SimDocument>& document);

// A component part as the component builders make one: a sketch and a sheet body, one construction
// point per connection point, the points named as given, the part variable, marking and name.
struct ComponentSpec {
    std::wstring name;
    std::wstring marking;
    std::vector<std::wstring> points;
    std::wstring plane;  // a named construction plane; none when empty
    double subPartType = 0.0;
};
std::filesystem::path saveComponent(hostsim::SimApplication& app, const std::filesystem::path& folder,
                                    const ComponentSpec& spec);

// The lookups by exact name over a part's collections; empty when no object has the name.
vtapi::SmartPtr<vtapi::IConjunctivePoint> pointByName(const vtapi::SmartPtr<vtapi::IPart>& part, const std::wstring& name);
vtapi::SmartPtr<vtapi::IPlane3D> planeByName(const vtapi::SmartPtr<vtapi::IPart>& part, const std::wstring& name);

}  // namespace model_test
