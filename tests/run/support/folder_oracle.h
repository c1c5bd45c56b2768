// What a run did to the folders it may touch, held against what it reports it wrote: every file
// under the folders before and after, byte for byte. A run changes only the files its report
// lists, every file it lists stands there afterwards, and none lies outside the folders.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// Every file under the folders (a link as the text it points to), by its path.
using FolderState = std::map<std::filesystem::path, std::string>;
FolderState folderState(const std::vector<std::filesystem::path>& folders);

// One line for each way the run's changes and its report disagree: a file made, changed or gone
// that the report does not list, a file listed that does not stand afterwards or lies outside
// `folders`. Empty when they agree. `report` is the run's JSON report file.
std::string unreportedChanges(const FolderState& before, const FolderState& after,
                              const std::filesystem::path& report, const std::vector<std::filesystem::path>& folders);

// The files that differ between two states: made, changed or gone.
std::vector<std::filesystem::path> changedFiles(const FolderState& before, const FolderState& after);
