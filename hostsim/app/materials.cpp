// Densities as a sheet-metal shop weighs its blanks (g/cm³).
#include "materials.h"

namespace hostsim {

// The list is built once, on the first call, and is never changed after, so the pointers
// findMaterial gives into it stay good.
const std::vector<Material>& sheetMaterials() {
    static const std::vector<Material> list = {
        {L"Ст3", 7.85},
        {L"Сталь 08кп", 7.85},
        {L"Сталь 09Г2С", 7.85},
        {L"Сталь оцинкованная", 7.85},
        {L"12Х18Н10Т", 7.9},
        {L"AISI 430", 7.7},
        {L"АД1", 2.71},
        {L"АМг3", 2.67},
        {L"Медь М1", 8.94},
        {L"Латунь Л63", 8.44},
    };
    return list;
}

// Case and spaces count: "АМг3" finds the entry of 2.67, "амг3" or "АМг" gives null.
const Material* findMaterial(const std::wstring& name) {
    for (const Material& m : sheetMaterials())
        if (m.name == name) return &m;
    return nullptr;
}

}  // namespace hostsim
