// What tesmar-run tells after a command: the exit status, the printed account and the JSON report.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "app/sim_application.h"

namespace tesmar_run {

// 0 confirmed and every output saved, 2 a refused entry, 3 OK stayed disabled, 4 cancelled (the panel,
// a save dialog, or a panel that never opened), 5 confirmed but an output chosen was not written,
// 6 the library refused the values, once confirmed or before its panel opened: it told the user why
// and wrote nothing.
int exitStatus(hostsim::SimApplication& app);
// Message boxes (the error list of an invalid panel among them), the refused entry, the controls
// listing, the files written (stdout), and each output not saved with the system's reason, or that
// none was chosen (stderr).
void printRun(hostsim::SimApplication& app, std::ostream& out, std::ostream& err);
// {"command", "result", "errorText", "messages", "documents", "files", "unsaved"}; false when it can't
// be written.
bool writeReport(hostsim::SimApplication& app, int command, const std::filesystem::path& file);
// Why the report could not be written where it is asked for (a folder, a folder that is missing or
// not writable, a file not writable), told before the command runs; nothing when it can be. The
// file itself is not made until the report is written.
std::optional<std::string> reportCannotBeWritten(const std::filesystem::path& file);

}  // namespace tesmar_run
