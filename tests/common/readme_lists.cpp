// The README's lists of what is not built yet; see readme_lists.h.
#include "common/readme_lists.h"

#include <fstream>
#include <sstream>

namespace testhost {

namespace {

// Reads id lists out of the README's bullets. readmeNotBuilt finds the section and splits each
// matching bullet into name and list; parseIds expands the list into single ids.
std::set<int> parseIds(const std::string& given) {
    std::string text = given;
    // Notes go first, since their letters would otherwise end the list at the cut below.
    for (auto open = text.find(" ("); open != std::string::npos; open = text.find(" (")) {
        const auto close = text.find(')', open);
        if (close == std::string::npos) break;
        text.erase(open, close + 1 - open);
    }
    std::set<int> ids;
    std::istringstream in(text.substr(0, text.find_first_not_of("0123456789-, ")));
    std::string item;
    while (std::getline(in, item, ',')) {
        // A blank piece, as after a trailing comma, would make stoi throw.
        if (item.find_first_of("0123456789") == std::string::npos) continue;
        const auto dash = item.find('-');
        const int from = std::stoi(item.substr(0, dash));
        const int to = dash == std::string::npos ? from : std::stoi(item.substr(dash + 1));
        for (int id = from; id <= to; ++id) ids.insert(id);
    }
    return ids;
}

}  // namespace

std::map<std::string, std::set<int>> readmeNotBuilt() {
    std::ifstream in(TESMAR_SOURCE_DIR "/README.md");
    std::map<std::string, std::set<int>> lists;
    bool inSection = false;
    for (std::string line; std::getline(in, line);) {
        // Another "## " heading ends the section; a "### " one does not match and leaves it open.
        if (line.rfind("## ", 0) == 0) inSection = line == "## What the system does not do yet";
        const auto mark = line.find(" not built: ");
        if (!inSection || line.rfind("- ", 0) != 0 || mark == std::string::npos) continue;
        // 12 is the length of " not built: "; in "- Panels not built: 201" mark is 8, giving
        // "Panels".
        lists[line.substr(2, mark - 2)] = parseIds(line.substr(mark + 12));
    }
    return lists;
}

}  // namespace testhost
