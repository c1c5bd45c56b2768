// A run's files, written beside their names and renamed into place when the run ends well.
#include "staged_writes.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <system_error>

#include "interrupted_run.h"

namespace hostsim {

namespace fs = std::filesystem;

fs::path wholePath(const fs::path& path) {
    // A dialog's answer is whole already: absolute, no "." or ".." and no doubled separator.
    const std::string& text = path.native();
    const bool whole = path.is_absolute() && text.find("/.") == std::string::npos && text.find("//") == std::string::npos;
    if (whole) return path;
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    return (ec ? path : absolute).lexically_normal();
}

namespace {

// Why the target cannot be written under its name, as the system would say when writing it
// there; 0 when it can.
int refusalOf(const fs::path& target, const fs::path& folder) {
    errno = 0;
    const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (longest < 0 && errno != 0) return errno;
    if (longest > 0 && target.filename().native().size() > static_cast<std::size_t>(longest)) return ENAMETOOLONG;
    struct stat standing {};
    if (::stat(target.c_str(), &standing) == 0) {
        if (S_ISDIR(standing.st_mode)) return EISDIR;
        if (::access(target.c_str(), W_OK) != 0) return errno;
    }
    return 0;
}

// A file that replaces another keeps its permissions; a new one takes what the user's mask leaves.
void givePermissions(int fd, const fs::path& target, bool replaces) {
    struct stat standing {};
    if (replaces && ::stat(target.c_str(), &standing) == 0 && S_ISREG(standing.st_mode)) {
        ::fchmod(fd, standing.st_mode & 07777);
        return;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
}

// The names the stand-in gives its temporaries: ".tesmar-" and mkstemp's six letters or digits, and
// the same with ".was" for the link a commit keeps to a file it replaces.
bool temporaryName(std::string_view name) {
    constexpr std::string_view kPrefix = ".tesmar-";
    if (!name.starts_with(kPrefix)) return false;
    name.remove_prefix(kPrefix.size());
    if (name.size() != 6 && !(name.size() == 10 && name.ends_with(".was"))) return false;
    return std::all_of(name.begin(), name.begin() + 6, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

// Locks the open file and answers whether `name` still names it: a run that clears stale
// temporaries may have taken it, unlocked, in the moment between its making and the lock. A file
// system that has no locks leaves it unlocked, and never cleared.
bool lockedUnderName(int fd, const char* name) {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return false;
    struct stat held {}, named {};
    return ::fstat(fd, &held) == 0 && ::lstat(name, &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

// A new temporary in the folder, open and locked; -1 with the system's error number when none can be made.
int lockedTemporary(const fs::path& folder, fs::path& made, int& error) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::string pattern = (folder / ".tesmar-XXXXXX").native();
        const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0) {
            error = errno;
            return -1;
        }
        if (lockedUnderName(fd, pattern.c_str())) {
            made = std::move(pattern);
            return fd;
        }
        ::close(fd);
    }
    error = EEXIST;
    return -1;
}

// The temporaries that runs killed outright left in the folder: a live run holds each of its own
// locked, and the system lets go of the lock however the process ends, so one that can be locked
// is no live run's.
void clearStaleTemporaries(const fs::path& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const int at = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (!temporaryName(entry->d_name)) continue;
        const int fd = ::openat(at, entry->d_name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat held {}, named {};
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(at, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino)
            ::unlinkat(at, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// The temporary no longer the run's: removed unless renamed into place, its lock let go.
void release(const StagedWrite& s, bool remove) {
    if (remove) ::unlink(s.temporary.c_str());
    if (s.lock >= 0) ::close(s.lock);
    keepOnInterrupt(s.temporary);
}

}  // namespace

fs::path StagedWrites::stage(const fs::path& target, int& error) {
    error = 0;
    const fs::path whole = wholePath(target);
    bool replaces = false;
    std::error_code ec;
    if (auto it = std::find_if(staged_.begin(), staged_.end(),
                               [&](const StagedWrite& s) { return s.target.native() == whole.native(); });
        it != staged_.end()) {
        replaces = it->replaces;
        release(*it, true);
        staged_.erase(it);
    } else {
        replaces = fs::exists(fs::symlink_status(whole, ec));
    }
    const fs::path folder = whole.parent_path();
    if ((error = refusalOf(whole, folder)) != 0) return {};
    if (std::find(swept_.begin(), swept_.end(), folder.native()) == swept_.end()) {
        clearStaleTemporaries(folder);
        swept_.push_back(folder.native());
    }
    // Made and listed for a signal in one step: a signal between the two would leave it.
    InterruptsHeld held;
    fs::path temporary;
    const int fd = lockedTemporary(folder, temporary, error);
    if (fd < 0) return {};
    removeOnInterrupt(temporary);
    givePermissions(fd, whole, replaces);
    staged_.push_back({whole, temporary, replaces, fd});
    return staged_.back().temporary;
}

void StagedWrites::drop(const fs::path& target) {
    const fs::path whole = wholePath(target);
    std::erase_if(staged_, [&](const StagedWrite& s) {
        if (s.target.native() != whole.native()) return false;
        release(s, true);
        return true;
    });
}

const StagedWrite* StagedWrites::find(const fs::path& path) const {
    if (staged_.empty()) return nullptr;
    const fs::path whole = wholePath(path);
    for (const StagedWrite& s : staged_)
        if (s.target.native() == whole.native()) return &s;
    return nullptr;
}

fs::path StagedWrites::source(const fs::path& path) const {
    const StagedWrite* s = find(path);
    return s ? s->temporary : path;
}

std::vector<std::pair<fs::path, int>> StagedWrites::commit() {
    InterruptsHeld held;
    // A link to each file a rename replaces, under the temporary's name and ".was", locked as the
    // temporary is: what an undo puts back.
    struct Kept {
        std::string link;
        int lock = -1;
    };
    std::vector<Kept> kept(staged_.size());
    bool undoable = true;
    for (std::size_t i = 0; i < staged_.size(); ++i) {
        std::string link = staged_[i].temporary.native() + ".was";
        if (::link(staged_[i].target.c_str(), link.c_str()) != 0) {
            undoable = undoable && errno == ENOENT;  // nothing stands there: an undo removes the new file
            continue;
        }
        const int lock = ::open(link.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        undoable = undoable && lock >= 0 && lockedUnderName(lock, link.c_str());
        kept[i] = {std::move(link), lock};
    }
    std::vector<std::pair<fs::path, int>> failed;
    std::vector<bool> placed(staged_.size());
    for (std::size_t i = 0; i < staged_.size(); ++i) {
        const StagedWrite& s = staged_[i];
        placed[i] = ::rename(s.temporary.c_str(), s.target.c_str()) == 0;
        if (!placed[i]) failed.emplace_back(s.target, errno);
    }
    const bool undo = undoable && held.arrived();
    // Kept: from here a signal no longer changes what the run did.
    if (!undo) outcomeStands();
    for (std::size_t i = staged_.size(); i-- > 0;) {
        const StagedWrite& s = staged_[i];
        if (undo && placed[i]) {
            if (kept[i].link.empty()) ::unlink(s.target.c_str());
            else ::rename(kept[i].link.c_str(), s.target.c_str());
        } else if (!kept[i].link.empty()) {
            ::unlink(kept[i].link.c_str());
        }
        if (kept[i].lock >= 0) ::close(kept[i].lock);
        release(s, !placed[i]);
    }
    staged_.clear();
    return failed;
}

void StagedWrites::discard() {
    for (const StagedWrite& s : staged_) release(s, true);
    staged_.clear();
}

}  // namespace hostsim
