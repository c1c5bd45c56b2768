// Matching what a user typed against the names a panel or a list offers: captions and items
// compared without regard to case, and the nearest names offered when nothing matches.
#pragma once

#include <string>
#include <vector>

namespace hostsim {

// The text in small letters, Latin and Cyrillic alike ("Диаметр D" -> "диаметр d").
std::wstring foldCase(const std::wstring& text);

// The text in small letters, each Latin letter that looks like a Cyrillic one written as that one
// ("12X18H10T" -> "12х18н10т"): a grade typed on a Latin keyboard meets the one listed.
std::wstring foldLookAlikes(const std::wstring& text);

// The candidates nearest to `typed` by the letters to change, add or drop, compared with `fold`
// applied to both (the closest ones only, in their order among the candidates); none when even the
// closest would need more than half its letters changed.
std::vector<std::wstring> nearestTexts(const std::wstring& typed, const std::vector<std::wstring>& candidates,
                                       std::wstring (*fold)(const std::wstring&) = foldCase);

// Texts quoted and joined for a one-line message: "A0" "A1" "A2".
std::wstring quotedList(const std::vector<std::wstring>& texts);

}  // namespace hostsim
