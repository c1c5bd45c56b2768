// Sheet format defaults and its short text; see TesmarBuilder.h.
#include <fmt/format.h>
#include <fmt/xchar.h>

#include "core/TesmarBuilder.h"
#include "core/TextHelpers.h"

// Resets a sheet to a single A3 that is not vertical, and gives its format as short text.
void FormatSheet::InitDefaultValues() {
    Format = vtapi::vtFormatA3;
    Multiplicity = 1;
    IsVerticalOrientation = false;
}

std::wstring FormatSheet::StrFormat() const {
    if (Format == vtapi::vtFormatUser) return fmt::format(L"{}x{}", Width, Height);
    std::wstring text = getStrFormat(Format);
    // A multiplicity of 3 appends "x3"; 1 or less appends nothing.
    if (Multiplicity >= 2) text += fmt::format(L"x{}", Multiplicity);
    return text;
}
