/*
 * Folds texts to a comparable form and picks the candidates closest to what was typed.
 * nearestTexts folds both sides with the function it is given, foldCase or foldLookAlikes for
 * instance, and measures them with lettersToChange, but returns the candidates in their own
 * spelling. quotedList then turns such a list into one line for a message.
 */
#include "text_match.h"

#include <algorithm>
#include <cwchar>

namespace hostsim {

std::wstring foldCase(const std::wstring& text) {
    std::wstring folded = text;
    for (wchar_t& c : folded) {
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
        else if (c >= L'\u0410' && c <= L'\u042F') c = static_cast<wchar_t>(c + 0x20);  // А-Я
        else if (c >= L'\u0400' && c <= L'\u040F') c = static_cast<wchar_t>(c + 0x50);  // Ѐ-Џ, Ё among them
    }
    return folded;
}

std::wstring foldLookAlikes(const std::wstring& text) {
    // The two tables pair by position, so they must keep the same length and order. They hold
    // small letters only, which is why foldCase runs first.
    static constexpr wchar_t kLatin[] = L"aceopxykmhtb";
    static constexpr wchar_t kCyrillic[] = L"асеорхукмнтв";
    std::wstring folded = foldCase(text);
    for (wchar_t& c : folded)
        if (const wchar_t* at = c ? std::wcschr(kLatin, c) : nullptr) c = kCyrillic[at - kLatin];
    return folded;
}

namespace {

// Edit distance kept in a single row: before step i, row[j] is the cost of turning the first i - 1
// letters of `a` into the first j of `b`.
size_t lettersToChange(const std::wstring& a, const std::wstring& b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            // row[j] still holds the previous row's value and row[j - 1] already this row's;
            // `diagonal` saves the previous row's j - 1, overwritten a step ago.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::vector<std::wstring> nearestTexts(const std::wstring& typed, const std::vector<std::wstring>& candidates,
                                       std::wstring (*fold)(const std::wstring&)) {
    const std::wstring key = fold(typed);
    std::vector<std::wstring> nearest;
    size_t best = 0;
    for (const std::wstring& candidate : candidates) {
        const std::wstring folded = fold(candidate);
        const size_t d = lettersToChange(key, folded);
        // Exactly half is still accepted: with four letters, two changes pass (4 > 4 is false) and
        // three do not.
        if (2 * d > std::max(key.size(), folded.size())) continue;
        // A strictly closer candidate discards those gathered so far; an equal one joins them
        // unless the same text is already there.
        if (nearest.empty() || d < best) {
            nearest = {candidate};
            best = d;
        } else if (d == best && std::find(nearest.begin(), nearest.end(), candidate) == nearest.end()) {
            nearest.push_back(candidate);
        }
    }
    return nearest;
}

std::wstring quotedList(const std::vector<std::wstring>& texts) {
    std::wstring joined;
    for (const std::wstring& t : texts) joined += (joined.empty() ? L"\"" : L" \"") + t + L"\"";
    return joined;
}

}  // namespace hostsim
