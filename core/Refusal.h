// The one way the library tells the user that the values given cannot be built: a geometry's
// completion came back empty, and the builder that asked builds nothing and calls this once.
#pragma once

#include <string>

#include "core/TesmarBuilder.h"

// Shows `text` (translated) in a message box captioned "Сообщение"; with no text, the general
// "Размеры заданы неверно. Построение невозможно.". Silent when no host is loaded. A command
// run tells the user once: its outputs refuse the same values, and the first to find them
// unbuildable says why; the others of the run stay silent.
void tellNotBuildable(const std::wstring& text = L"");

// One command run, from its panel to its last output: the first refusal within it is told, the
// others stay silent. Outside a run (a builder called on its own) every refusal is told.
class RefusalRun {
public:
    RefusalRun();
    ~RefusalRun();
    RefusalRun(const RefusalRun&) = delete;
    RefusalRun& operator=(const RefusalRun&) = delete;
};

// The values of the record's head every output reads (density, neutral-layer coefficient) are
// real numbers, and the density stays one when the host takes it in kg/m³: a density no panel
// gives (1e308) would write "inf" for the mass and for the part's density.
bool headIsBuildable(const TesmarBuilder& record);
