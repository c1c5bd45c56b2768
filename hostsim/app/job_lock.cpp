// The lock a run holds on the job it opens.
#include "job_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace hostsim {

JobLock::JobLock(const std::filesystem::path& folder, const std::function<void()>& waiting) {
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EWOULDBLOCK) {
        if (waiting) waiting();
        // A signal ends the run while it waits: it has made nothing yet.
        int held = -1;
        do held = ::flock(fd_, LOCK_EX);
        while (held != 0 && errno == EINTR);
        if (held == 0) return;
    }
    ::close(fd_);
    fd_ = -1;
}

JobLock::~JobLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace hostsim
