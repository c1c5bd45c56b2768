// What a run stopped by SIGINT or SIGTERM leaves behind: none of its temporary files and none of the
// folders it made, and then the signal's own end (the shell sees 130 or 143). The handler only
// unlinks and removes what a list made ready beforehand names, and raises the signal again; the list
// is changed with those signals held off, so that a signal never finds it half changed. A step that
// makes something and lists it holds them off across both (InterruptsHeld).
#pragma once

#include <signal.h>

#include <filesystem>

namespace hostsim {

// Handlers for SIGINT and SIGTERM that clear the list, then end the process by the signal.
void clearOnInterrupt();

// The run's files are in place: its outcome stands. From here SIGINT and SIGTERM wait to the end of
// the process, which drops them, so that the run ends with its own status and report and never by
// a signal that would tell a script nothing was kept. Only in a process whose handlers
// clearOnInterrupt set (tesmar-run): elsewhere the signals go on as they were.
void outcomeStands();

// A file, or an empty folder, to be removed should a signal end the run; a folder is removed after
// every file (a folder still holding anything stays).
void removeOnInterrupt(const std::filesystem::path& path, bool folder = false);
// No longer to be removed: renamed into place, removed already or kept.
void keepOnInterrupt(const std::filesystem::path& path);

// SIGINT and SIGTERM wait while this lives, and are taken when it ends.
class InterruptsHeld {
public:
    InterruptsHeld();
    ~InterruptsHeld();
    InterruptsHeld(const InterruptsHeld&) = delete;
    InterruptsHeld& operator=(const InterruptsHeld&) = delete;
    // One of them has arrived and waits.
    bool arrived() const;

private:
    sigset_t before_{};
};

}  // namespace hostsim
