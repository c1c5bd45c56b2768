// What tesmar-run tells after a command: the exit status, the printed account and the JSON report.
// stdout carries the saved paths only, one a line, for a script to take; everything else a run
// tells (message boxes, refused entries, what was not saved or was cancelled) goes to stderr, one
// line each.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "app/sim_application.h"

namespace tesmar_run {

// The exit statuses, each with the report's word for it.
enum Exit : int {
    kOk = 0,           // "ok": the panel confirmed and every chosen output saved
    kBadArgument = 2,  // "bad-argument": the command line or an entry the panel refused
    kPanelError = 3,   // "panel-error": OK stayed disabled, the error list told
    kCancelled = 4,    // "cancelled": the panel or a save dialog cancelled, or no panel opened
    kNotWritten = 5,   // "not-written": confirmed, but an output chosen was not written
    kRefused = 6,      // "refused": the library told why (before or after OK) and nothing was kept
};
const char* resultWord(int status);

int exitStatus(hostsim::SimApplication& app);
// The run's account: the saved paths on `out`; message boxes (each on one line), the refused entry,
// each output not saved with the system's reason, a cancelled panel or save dialog, that none
// was chosen, or the files an edit no longer writes, on `err`; the controls listing on `out`, being what was asked for.
void printRun(hostsim::SimApplication& app, int status, std::ostream& out, std::ostream& err);
// {"command", "result", "errorText", "messages", "documents", "files", "unsaved", "notReplaced",
// "dropped"}: "documents" the documents saved, each once, with its type by name; "notReplaced" each
// file that stood before the run and kept its bytes, with its owner; "dropped" the files an edit no
// longer writes (of the parts it no longer lists, or that its fitting's record listed), left as they
// were; false when it can't be written (then no report stands there). Paths are written whole, as stdout prints them.
bool writeReport(hostsim::SimApplication& app, int command, int status, const std::filesystem::path& file);
// The report of a run refused for a bad argument before its command ran: "bad-argument", the line
// that named it, the lists empty; "command" null where no command was read (0). False when it
// can't be written (then no report stands there).
bool writeBadArgumentReport(int command, const std::string& line, const std::filesystem::path& file);
// The report of an earlier run, removed as a run that names the file begins: a run that ends
// without writing its own (a signal) leaves none that tells of another. Only a plain file is
// removed: a device or a link named as the report is written through, as ever.
void removeStaleReport(const std::filesystem::path& file);
// Why the report could not be written where it is asked for (a folder, a folder that is missing or
// not writable, a file not writable), told before the command runs; nothing when it can be. The
// file itself is not made until the report is written.
std::optional<std::string> reportCannotBeWritten(const std::filesystem::path& file);
// A host's text on one line: its line breaks joined by spaces.
std::string oneLine(const std::wstring& text);
// A document type by name: drawing, fragment, part or assembly ("" for any other).
const char* documentTypeName(int type);

}  // namespace tesmar_run
