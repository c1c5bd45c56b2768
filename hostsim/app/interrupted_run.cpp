// The files and folders a run removes when a signal stops it.
#include "interrupted_run.h"

#include <unistd.h>

#include <string>
#include <vector>

namespace hostsim {

namespace {

struct Leftover {
    std::string path;
    bool folder = false;
};

// Changed only with the signals held off (InterruptsHeld); read by the handler, which only walks it.
// Never destroyed: a signal may come while the process ends.
std::vector<Leftover>& leftovers() {
    static auto* list = new std::vector<Leftover>;
    return *list;
}

// Set once clearOnInterrupt has taken the signals, and once a run's outcome stands; read only on
// the thread that runs, with the signals held.
bool handled = false;
bool stood = false;

sigset_t interrupts() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

void clearAndEnd(int signal) {
    const std::vector<Leftover>& list = leftovers();
    for (const Leftover& l : list)
        if (!l.folder) ::unlink(l.path.c_str());
    // The last made first: a folder made inside another goes before it.
    for (auto l = list.rbegin(); l != list.rend(); ++l)
        if (l->folder) ::rmdir(l->path.c_str());
    // The signal again, with its own action, once this handler returns: the process ends by it.
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    ::sigaction(signal, &plain, nullptr);
    ::raise(signal);
}

}  // namespace

void clearOnInterrupt() {
    leftovers();  // made now, not first in the handler
    handled = true;
    struct sigaction action {};
    action.sa_handler = clearAndEnd;
    // Either signal waits while the other's handler clears.
    action.sa_mask = interrupts();
    for (int signal : {SIGINT, SIGTERM}) {
        // A signal the caller's shell ignores (a background job's SIGINT) stays ignored.
        struct sigaction standing {};
        if (::sigaction(signal, nullptr, &standing) == 0 && standing.sa_handler == SIG_IGN) continue;
        ::sigaction(signal, &action, nullptr);
    }
}

void removeOnInterrupt(const std::filesystem::path& path, bool folder) {
    InterruptsHeld held;
    leftovers().push_back({path.native(), folder});
}

void keepOnInterrupt(const std::filesystem::path& path) {
    InterruptsHeld held;
    std::vector<Leftover>& list = leftovers();
    for (auto l = list.rbegin(); l != list.rend(); ++l)
        if (l->path == path.native()) {
            list.erase(std::next(l).base());
            return;
        }
}

InterruptsHeld::InterruptsHeld() {
    const sigset_t set = interrupts();
    ::pthread_sigmask(SIG_BLOCK, &set, &before_);
}

void outcomeStands() {
    if (!handled) return;
    // Held now and, as every InterruptsHeld ends, held still: in one change of the mask, so that a
    // signal never finds a moment open between a hold ending and this one.
    const sigset_t set = interrupts();
    ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
    stood = true;
}

InterruptsHeld::~InterruptsHeld() {
    sigset_t after = before_;
    if (stood) {
        sigaddset(&after, SIGINT);
        sigaddset(&after, SIGTERM);
    }
    ::pthread_sigmask(SIG_SETMASK, &after, nullptr);
}

bool InterruptsHeld::arrived() const {
    sigset_t waiting;
    sigemptyset(&waiting);
    ::sigpending(&waiting);
    return sigismember(&waiting, SIGINT) == 1 || sigismember(&waiting, SIGTERM) == 1;
}

}  // namespace hostsim
