// A run's files held back until the run ends: each is written to a temporary file in its own
// folder and renamed onto its name only once the run may keep what it wrote, so that a run that
// ends refused, failed or interrupted leaves its folders as it found them. A path the run has
// written reads from its temporary meanwhile. Each temporary stays locked while its run lives, so
// that one a run killed outright (SIGKILL, a power cut) left behind is known for stale and cleared
// by the next run that writes in that folder.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace hostsim {

// A path spelled one way whatever folder it was named from: absolute, without "." or "..".
std::filesystem::path wholePath(const std::filesystem::path& path);

struct StagedWrite {
    std::filesystem::path target;
    std::filesystem::path temporary;
    bool replaces = false;  // something stood at the target's name before the run
    int lock = -1;          // the temporary, held open and locked (flock) while it is the run's
};

class StagedWrites {
public:
    StagedWrites() = default;
    StagedWrites(const StagedWrites&) = delete;
    StagedWrites& operator=(const StagedWrites&) = delete;
    ~StagedWrites() { discard(); }

    // A fresh temporary file beside `target` for the run to write it to (a target written twice
    // gets a new one, the first dropped). Empty, with the system's error number in `error`, when the
    // target cannot be written there: no folder, not a folder, no permission, a folder or a file
    // not writable under its name, or a name longer than the folder's file system takes.
    std::filesystem::path stage(const std::filesystem::path& target, int& error);
    // The write to the target's temporary failed: the temporary goes, the target is no longer staged.
    void drop(const std::filesystem::path& target);
    // The file that holds `path` as the run has it: its temporary while staged, else the path.
    std::filesystem::path source(const std::filesystem::path& path) const;
    // What is staged for `path`, whatever folder it was named from; null when nothing is.
    const StagedWrite* find(const std::filesystem::path& path) const;
    const std::vector<StagedWrite>& staged() const { return staged_; }
    // Renames every temporary onto its target, in the order staged; the targets that could not be
    // renamed, with the system's error number (their temporaries removed). SIGINT and SIGTERM wait
    // meanwhile; one that came undoes every rename (a new file removed, a file replaced put back
    // from a link kept to it) and ends the process as this returns, so an interrupted run keeps
    // none of its files. Once the renames are kept the run's outcome stands (outcomeStands): a
    // signal that comes later, or that came where a file replaced cannot be linked (a file system
    // without links, where the renames are kept whole), waits to the end of the process.
    std::vector<std::pair<std::filesystem::path, int>> commit();
    // Removes every temporary: nothing of the run is kept.
    void discard();

private:
    std::vector<StagedWrite> staged_;
    std::vector<std::string> swept_;  // folders cleared of stale temporaries
};

}  // namespace hostsim
