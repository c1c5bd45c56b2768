// fork/exec with stdout and stderr into temporary files.
#include "run_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>
#include <sstream>

#include <gtest/gtest.h>

#include "common/temp_folder.h"

namespace {

// A file that can't be opened gives an empty string, not an error.
std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Shared by both public runners: an empty `ready` means no signal is ever sent, and a timeout of
// zero or less means no limit. Output goes to files rather than pipes, so a child that prints a
// lot can't block on a full pipe while this process is only waiting for it.
ProcessResult runChild(const std::string& program, const std::vector<std::string>& args, double timeoutSeconds,
                       const std::function<bool()>& ready, int signal) {
    // mkstemp writes the chosen name over the X's, so these must be writable arrays; the same
    // names are read and unlinked at the end.
    char outName[] = "/tmp/tesmar-run-out-XXXXXX";
    char errName[] = "/tmp/tesmar-run-err-XXXXXX";
    int outFd = mkstemp(outName);
    int errFd = mkstemp(errName);
    ProcessResult result;
    pid_t pid = fork();
    if (pid == 0) {
        // A group of its own, so that a run killed for its time takes what it started with it (a
        // script's runs would go on loading the machine after the test has ended).
        setpgid(0, 0);
        // Signalled, it takes the signal as a shell's foreground job does, whatever this process ignores.
        if (ready) {
            ::signal(SIGINT, SIG_DFL);
            ::signal(SIGTERM, SIG_DFL);
        }
        dup2(outFd, 1);
        dup2(errFd, 2);
        // The pointers borrow from `program` and `args`, which the child has in its own copy of
        // memory until execv replaces it. execv needs the closing null.
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only if execv fails. _exit skips the exit handlers and stdio buffers inherited
        // from the test process; 127 is the shell's code for a command not found.
        _exit(127);
    }
    // Set on both sides of the fork, so the group exists before the kill below whichever process
    // runs first.
    setpgid(pid, pid);
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    int wstatus = 0;
    if (timeoutSeconds > 0 || ready) {
        bool sent = false;
        while (waitpid(pid, &wstatus, WNOHANG) == 0) {
            if (timeoutSeconds > 0 && std::chrono::duration<double>(Clock::now() - start).count() > timeoutSeconds) {
                result.timedOut = true;
                // The negative pid addresses the whole group. The blocking wait then reaps the
                // child and fills `wstatus`, so a timed-out run reports 128 + 9 = 137.
                kill(-pid, SIGKILL);
                waitpid(pid, &wstatus, 0);
                break;
            }
            if (ready && !sent && ready()) {
                // Goes to the child alone, not its group, and only once; the time limit still
                // applies while it shuts down.
                kill(pid, signal);
                sent = true;
            }
            // The short step lets the signal land soon after `ready` turns true.
            std::this_thread::sleep_for(std::chrono::milliseconds(ready ? 1 : 20));
        }
    } else {
        waitpid(pid, &wstatus, 0);
    }
    result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // Follows the shell: exit code 3 gives 3, death by SIGTERM (15) gives 143.
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    close(outFd);
    close(errFd);
    result.out = slurp(outName);
    result.err = slurp(errName);
    unlink(outName);
    unlink(errName);
    return result;
}

}  // namespace

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args, double timeoutSeconds) {
    return runChild(program, args, timeoutSeconds, {}, 0);
}

ProcessResult runSignalled(const std::string& program, const std::vector<std::string>& args,
                           const std::function<bool()>& ready, int signal, double timeoutSeconds) {
    return runChild(program, args, timeoutSeconds, ready, signal);
}

ProcessResult runLibrary(const std::filesystem::path& out, std::vector<std::string> args) {
    // `args` is taken by value, so the caller's list keeps its contents.
    args.insert(args.begin(), {"--out", out.string()});
    return runProcess(std::string(TESMAR_BUILD_DIR) + "/tesmar-run", args);
}

void expectKeptPicture(const std::filesystem::path& picture, const std::string& keptName, const std::string& what) {
    namespace fs = std::filesystem;
    const fs::path kept = kGolden / keptName;
    // With the variable set, even to an empty value, the kept file is replaced and nothing is
    // compared.
    if (std::getenv("TESMAR_UPDATE_GOLDEN") != nullptr) {
        fs::copy_file(picture, kept, fs::copy_options::overwrite_existing);
        return;
    }
    if (readFile(picture) != readFile(kept)) {
        const fs::path fresh = fs::temp_directory_path() / (fs::path(keptName).stem().string() + ".new.svg");
        fs::copy_file(picture, fresh, fs::copy_options::overwrite_existing);
        // Not fatal, so the caller's loop goes on to the remaining pictures.
        ADD_FAILURE() << "the drawing " << what << " differs from " << kept << "; this build's picture is " << fresh
                      << " (compare them; rerun with TESMAR_UPDATE_GOLDEN=1 to keep it)";
    }
}

void expectKeptPictures(const std::vector<std::string>& args,
                        const std::vector<std::pair<std::string, std::string>>& pictures) {
    namespace fs = std::filesystem;
    testhost::TempFolder dir("tesmar-golden");
    const ProcessResult r = runLibrary(dir.path, args);
    // `args.back()` needs at least one argument. A failed ASSERT leaves only this function; the
    // calling test carries on.
    ASSERT_EQ(r.status, 0) << args.back() << ": " << r.err;
    for (const auto& [saved, keptName] : pictures) {
        const fs::path picture = dir.path / fs::u8path(saved);
        ASSERT_TRUE(fs::exists(picture)) << saved;
        expectKeptPicture(picture, keptName, saved);
    }
}

// Binary mode keeps the bytes as stored, which makes the picture comparison exact.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string lineOf(const std::string& listing, int id) {
    // The closing bar keeps id 7 from matching the line of id 70. The first line with this prefix
    // wins, and no match gives an empty string.
    const std::string start = "  " + std::to_string(id) + " | ";
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(start, 0) == 0) return line;
    return {};
}

// Ignores case and wants a whole word: "-INF" and "nan," count, "info" and "_nan" don't. Digits
// are not letters here, so "nan0" counts too.
bool holdsNonFiniteWord(const std::string& text) {
    std::string lower(text.size(), ' ');
    std::transform(text.begin(), text.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; };
    for (const char* word : {"inf", "nan"})
        for (std::size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1))
            if ((at == 0 || !isLetter(lower[at - 1])) && (at + 3 >= lower.size() || !isLetter(lower[at + 3]))) return true;
    return false;
}
