// Folder states and the oracle that holds a run's changes against its report.
#include "folder_oracle.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

// Binary mode keeps line endings as they are, so two states differ on any changed byte. A file
// that cannot be opened reads as empty.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Judged from the path text alone, without touching the disk: /a/b/c against /a/b gives "c" and is
// under it, /a/x gives "../x" and is not.
bool under(const fs::path& file, const fs::path& folder) {
    const fs::path relative = file.lexically_normal().lexically_relative(folder.lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

FolderState folderState(const std::vector<fs::path>& folders) {
    FolderState state;
    for (const fs::path& folder : folders) {
        std::error_code ec;
        // A folder not there yet adds nothing, so files made in it later count as new.
        if (!fs::is_directory(folder, ec)) continue;
        // The walk does not go down into linked directories; an error while stepping ends it
        // without a throw.
        for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            const fs::file_status link = it->symlink_status(ec);
            if (fs::is_symlink(link)) state[it->path()] = "-> " + fs::read_symlink(it->path(), ec).string();
            else if (fs::is_regular_file(link)) state[it->path()] = bytesOf(it->path());
        }
    }
    return state;
}

std::vector<fs::path> changedFiles(const FolderState& before, const FolderState& after) {
    std::vector<fs::path> changed;
    for (const auto& [file, bytes] : after) {
        const auto was = before.find(file);
        if (was == before.end() || was->second != bytes) changed.push_back(file);
    }
    for (const auto& [file, bytes] : before)
        if (!after.count(file)) changed.push_back(file);
    return changed;
}

std::string unreportedChanges(const FolderState& before, const FolderState& after, const fs::path& report,
                              const std::vector<fs::path>& folders) {
    std::vector<fs::path> listed;
    {
        std::ifstream in(report);
        // A missing or malformed report parses to a discarded value instead of throwing; the list
        // stays empty and every change is told as unreported.
        const nlohmann::json r = nlohmann::json::parse(in, nullptr, false);
        if (r.is_object())
            for (const auto& file : r.value("files", nlohmann::json::array())) listed.emplace_back(file.get<std::string>());
    }
    std::string wrong;
    for (const fs::path& file : changedFiles(before, after)) {
        // A file gone is wrong even when the report lists it.
        if (!after.count(file)) wrong += "gone: " + file.string() + "\n";
        else if (std::find(listed.begin(), listed.end(), file) == listed.end())
            wrong += (before.count(file) ? "changed, not reported: " : "made, not reported: ") + file.string() + "\n";
    }
    // A listed file that did not change passes, as long as it stands inside the folders.
    for (const fs::path& file : listed) {
        if (std::none_of(folders.begin(), folders.end(), [&](const fs::path& f) { return under(file, f); }))
            wrong += "reported outside the run's folders: " + file.string() + "\n";
        else if (!after.count(file))
            wrong += "reported, not there: " + file.string() + "\n";
    }
    return wrong;
}
