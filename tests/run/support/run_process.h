// Runs a program with arguments (no shell) and collects its exit status and output; and the
// runner tests' common steps: tesmar-run of this build, a file read whole, a line of a control list.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct ProcessResult {
    int status = -1;  // the exit status, or 128 + the signal that ended it
    std::string out;
    std::string err;
    bool timedOut = false;  // killed when the time allowed ran out
    double seconds = 0.0;   // how long it ran
};

// With a positive `timeoutSeconds`, a program still running then is killed (SIGKILL) and reported
// as timed out, so a test that guards against a hang ends either way.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         double timeoutSeconds = 0.0);
// As runProcess, and the program is sent `signal` once `ready()` answers true (asked every
// millisecond while it runs), as a user's Ctrl-C or a service manager's stop reaches it mid-run.
ProcessResult runSignalled(const std::string& program, const std::vector<std::string>& args,
                           const std::function<bool()>& ready, int signal, double timeoutSeconds);

// The kept outputs the golden tests compare with.
inline const std::filesystem::path kGolden = std::filesystem::path(TESMAR_SOURCE_DIR) / "tests" / "run" / "golden";

// tesmar-run of this build, its save dialogs answered in `out`.
ProcessResult runLibrary(const std::filesystem::path& out, std::vector<std::string> args);

// A file's bytes as they stand.
std::string readFile(const std::filesystem::path& path);

// A picture this build saved against the kept one `keptName` under kGolden, byte for byte: a
// difference fails the test naming `what` and leaves this build's picture in the temporary folder
// as <kept stem>.new.svg to compare. With TESMAR_UPDATE_GOLDEN=1 the kept picture is rewritten
// from this build instead.
void expectKeptPicture(const std::filesystem::path& picture, const std::string& keptName, const std::string& what);

// tesmar-run of this build with `args`, each saved picture (saved file name -> kept name) as
// expectKeptPicture takes it; one start-up for all of them.
void expectKeptPictures(const std::vector<std::string>& args,
                        const std::vector<std::pair<std::string, std::string>>& pictures);

// Whether "inf" or "nan", in any case, stands in `text` as a word of its own (a number written that
// was not finite); a letter or an underscore beside it makes it part of another word.
bool holdsNonFiniteWord(const std::string& text);

// The line of a control in the printed list: "  326 | real edit | "Диаметр D, мм" | "219" | shown";
// empty when the list has none.
std::string lineOf(const std::string& listing, int id);
