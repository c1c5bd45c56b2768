// A run's files, written beside their names and renamed into place when the run ends well.
#include "staged_writes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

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
        fs::remove(it->temporary, ec);
        staged_.erase(it);
    } else {
        replaces = fs::exists(fs::symlink_status(whole, ec));
    }
    const fs::path folder = whole.parent_path();
    if ((error = refusalOf(whole, folder)) != 0) return {};
    std::string pattern = (folder / ".tesmar-XXXXXX").native();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        error = errno;
        return {};
    }
    givePermissions(fd, whole, replaces);
    ::close(fd);
    staged_.push_back({whole, fs::path(pattern), replaces});
    return staged_.back().temporary;
}

void StagedWrites::drop(const fs::path& target) {
    const fs::path whole = wholePath(target);
    std::error_code ec;
    std::erase_if(staged_, [&](const StagedWrite& s) {
        if (s.target.native() != whole.native()) return false;
        fs::remove(s.temporary, ec);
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
    std::vector<std::pair<fs::path, int>> failed;
    for (const StagedWrite& s : staged_) {
        if (::rename(s.temporary.c_str(), s.target.c_str()) == 0) continue;
        failed.emplace_back(s.target, errno);
        ::unlink(s.temporary.c_str());
    }
    staged_.clear();
    return failed;
}

void StagedWrites::discard() {
    for (const StagedWrite& s : staged_) ::unlink(s.temporary.c_str());
    staged_.clear();
}

}  // namespace hostsim
