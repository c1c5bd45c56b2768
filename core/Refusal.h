// The one way the library tells the user that the values given cannot be built: the command's
// evaluation refused them, before any document was made, and the run tells it once.
#pragma once

#include <string>

#include "core/TesmarBuilder.h"

// Shows `text` (translated) in a message box captioned "Сообщение"; with no text, the general
// "Размеры заданы неверно. Построение невозможно.". Silent when no host is loaded.
void tellNotBuildable(const std::wstring& text = L"");

// The values of the record's head every output reads (density, neutral-layer coefficient) are
// real numbers, and the density stays one when the host takes it in kg/m³: a density no panel
// gives (1e308) would write "inf" for the mass and for the part's density.
bool headIsBuildable(const TesmarBuilder& record);
