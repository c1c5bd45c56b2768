// tesmar-run's command line, read into plain values; the session actions keep the order they were given in.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sim_services.h"

namespace tesmar_run {

struct RunOptions {
    int command = 0;
    bool commandGiven = false;  // with --edit the command may be left to the element edited
    std::string doc = "drawing";
    std::string open;
    bool edit = false;
    // The fitting an edit takes where the document holds several of its command: its name, or its
    // number as the runner lists them.
    std::optional<std::string> fitting;
    std::vector<hostsim::SessionAction> actions;
    std::optional<std::string> material;
    std::string out = "out";
    bool outGiven = false;  // an edit without --out saves beside the document edited
    bool replace = false;   // this fitting's earlier files that stood before the run may be replaced
    int cancelSave = 0;
    std::string lang = "ru-RU";
    std::string theme = "light";
    int namingMode = 0;
    std::string separatorA = " ";
    std::string separatorB = " ";
    bool noConverter = false;
    bool listCommands = false;
    bool listControls = false;
    bool listMaterials = false;
    std::string report;
    std::string library;
};

// The command ids the library offers.
const std::vector<int>& knownCommands();
// The same as runs of consecutive ids: "201-205, 211-216, …".
std::string commandRanges();

// Reads argv. Answers an exit status when the program should stop at once (0 after --help, 2 with a
// one-line message on stderr for a bad argument), or nothing to go on. Refused, `options.report` still
// holds the report asked for, where the command line named one.
std::optional<int> parseOptions(int argc, char** argv, RunOptions& options);

// A bad argument: its line on stderr as "tesmar-run: LINE", kept for the report; answers 2.
int badArgument(const std::string& line);
// The line of the bad argument told, empty when none was.
const std::string& badArgumentTold();

}  // namespace tesmar_run
