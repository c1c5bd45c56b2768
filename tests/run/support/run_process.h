// Runs a program with arguments (no shell) and collects its exit status and output.
#pragma once

#include <string>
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
