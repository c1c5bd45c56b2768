// tesmar-run's account of a finished command.
#include "run_report.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include <nlohmann/json.hpp>

#include "text.h"

namespace tesmar_run {

namespace {

using Result = hostsim::SessionOutcome::Result;

// The library wrote nothing and told the user why: it refused the values once confirmed (a part
// reopened with values no panel can give), or refused to open its panel at all (an assembly edited
// that holds none of its parts). A run whose outputs were all unticked tells nothing.
bool refused(hostsim::SimApplication& app) { return app.filesWritten().empty() && !app.messages().empty(); }
// No panel opened, and the library told why without trying to save anything.
bool refusedToOpen(hostsim::SimApplication& app) {
    return refused(app) && !app.saveDialogCancelled() && app.unsavedOutputs().empty();
}

// The panel was confirmed and the library neither wrote a file, asked where to save one, nor said
// anything: every output was left unticked.
bool nothingChosen(hostsim::SimApplication& app) {
    return app.outcome().result == Result::Ok && app.filesWritten().empty() && app.messages().empty() &&
           app.saveDialogsShown() == 0 && app.unsavedOutputs().empty();
}

// The report's result word: an output chosen but not written is told before a cancelled save dialog,
// which also means the outputs were not all saved.
const char* resultWord(hostsim::SimApplication& app) {
    switch (app.outcome().result) {
    case Result::Ok:
        if (!app.unsavedOutputs().empty()) return "unsaved";
        if (app.saveDialogCancelled()) return "cancelled";
        return refused(app) ? "refused" : "ok";
    case Result::Invalid: return "invalid";
    case Result::NotRun: return refusedToOpen(app) ? "refused" : "cancelled";
    default: return "cancelled";
    }
}

}  // namespace

int exitStatus(hostsim::SimApplication& app) {
    const auto& outcome = app.outcome();
    if (app.session().listControls && !outcome.controlsListing.empty()) return 0;
    switch (outcome.result) {
    case Result::Ok:
        if (!app.unsavedOutputs().empty()) return 5;
        if (app.saveDialogCancelled()) return 4;
        return refused(app) ? 6 : 0;
    case Result::Invalid: return 3;
    case Result::BadArgument: return 2;
    case Result::NotRun: return refusedToOpen(app) ? 6 : 4;
    default: return 4;
    }
}

void printRun(hostsim::SimApplication& app, std::ostream& out, std::ostream& err) {
    for (const auto& m : app.messages())
        out << "[" << hostsim::toUtf8(m.caption) << "] " << hostsim::toUtf8(m.text) << '\n';
    const auto& outcome = app.outcome();
    if (!outcome.controlsListing.empty()) out << hostsim::toUtf8(outcome.controlsListing);
    if (outcome.result == Result::BadArgument) err << "tesmar-run: " << hostsim::toUtf8(outcome.badArgument) << '\n';
    // The error list of an invalid panel was printed above, as the message box the link opened.
    if (outcome.result == Result::NotRun && !app.session().listControls && !refusedToOpen(app))
        err << "tesmar-run: no panel opened\n";
    for (const auto& file : app.filesWritten()) out << file.string() << '\n';
    if (outcome.result != Result::Ok) return;
    for (const auto& file : app.unsavedOutputs()) {
        const std::string why = app.writeFailureReason(file);
        err << "tesmar-run: not saved: " << file.string() << (why.empty() ? "" : ": " + why) << '\n';
    }
    if (nothingChosen(app)) err << "tesmar-run: nothing saved: no output was chosen on the panel\n";
}

bool writeReport(hostsim::SimApplication& app, int command, const std::filesystem::path& file) {
    const auto& outcome = app.outcome();
    nlohmann::json report;
    report["command"] = command;
    report["result"] = resultWord(app);
    report["errorText"] = hostsim::toUtf8(outcome.result == Result::BadArgument ? outcome.badArgument : outcome.errorText);
    report["messages"] = nlohmann::json::array();
    for (const auto& m : app.messages())
        report["messages"].push_back({{"caption", hostsim::toUtf8(m.caption)}, {"text", hostsim::toUtf8(m.text)}});
    report["documents"] = nlohmann::json::array();
    for (const auto& d : app.documentHistory())
        report["documents"].push_back({{"type", d->type()}, {"path", hostsim::toUtf8(d->GetPathName())}});
    report["files"] = nlohmann::json::array();
    for (const auto& f : app.filesWritten()) report["files"].push_back(f.string());
    report["unsaved"] = nlohmann::json::array();
    if (outcome.result == Result::Ok)
        for (const auto& f : app.unsavedOutputs()) report["unsaved"].push_back(f.string());
    std::ofstream stream(file);
    stream << report.dump(2) << '\n';
    return static_cast<bool>(stream.flush());
}

std::optional<std::string> reportCannotBeWritten(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(file, ec)) return "a folder, not a file";
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec)) return "no folder " + folder.string();
    const bool exists = fs::exists(file, ec);
    if (::access((exists ? file : folder).c_str(), exists ? W_OK : W_OK | X_OK) != 0) return std::strerror(errno);
    return std::nullopt;
}

}  // namespace tesmar_run
