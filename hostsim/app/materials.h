// The stand-in's material chooser list: common sheet materials with their densities.
#pragma once

#include <string>
#include <vector>

namespace hostsim {

struct Material {
    std::wstring name;
    double density = 0.0;  // g/cm³
};

const std::vector<Material>& sheetMaterials();
// The entry of that exact name, or null.
const Material* findMaterial(const std::wstring& name);

}  // namespace hostsim
