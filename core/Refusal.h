// The one way the library tells the user that the values given cannot be built: a geometry's
// completion came back empty, and the builder that asked builds nothing and calls this once.
#pragma once

#include <string>

// Shows `text` (translated) in a message box captioned "Сообщение"; with no text, the general
// "Размеры заданы неверно. Построение невозможно.". Silent when no host is loaded.
void tellNotBuildable(const std::wstring& text = L"");
