// Which box of the edit panel opened last each stored value started.
#include "core/StoredValueBoxes.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// One panel's: a panel is opened, read and run on one thread, and a host asks while it is open.
std::vector<std::pair<std::wstring, int>>& boxes() {
    static std::vector<std::pair<std::wstring, int>> noted;
    return noted;
}

}  // namespace

void beginStoredValueBoxes() { boxes().clear(); }

void noteStoredValueBox(const std::wstring& key, int box) {
    if (box == 0 || storedValueBox(key) != 0) return;
    boxes().emplace_back(key, box);
}

int storedValueBox(const std::wstring& key) {
    const auto& noted = boxes();
    const auto found = std::find_if(noted.begin(), noted.end(), [&](const auto& b) { return b.first == key; });
    return found == noted.end() ? 0 : found->second;
}
