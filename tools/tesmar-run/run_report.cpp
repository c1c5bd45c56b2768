// tesmar-run's account of a finished command.
#include "run_report.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "app/interrupted_run.h"
#include "app/paths.h"
#include "model/model_document.h"
#include "text.h"

namespace tesmar_run {

namespace {

using Result = hostsim::SessionOutcome::Result;

// Message boxes the library showed once OK had closed the panel: each is its word that an output
// was not made (values it refuses, a model or an assembly it could not build, a save that failed).
// While the panel is open a box is the panel's own: the error list the user opened, a material
// chosen without a density.
size_t toldAfterOk(hostsim::SimApplication& app) {
    const auto& outcome = app.outcome();
    if (outcome.result != Result::Ok) return 0;
    return app.messages().size() - std::min(outcome.messagesOnPanel, app.messages().size());
}

// No panel opened, and the library told why without trying to save anything (an assembly edited
// that holds none of its parts).
bool refusedToOpen(hostsim::SimApplication& app) {
    return app.outcome().result == Result::NotRun && app.filesWritten().empty() && !app.messages().empty() &&
           !app.saveDialogCancelled() && app.unsavedOutputs().empty();
}

// The panel was confirmed and the library neither wrote a file, asked where to save one, nor said
// anything after OK: every output was left unticked.
bool nothingChosen(hostsim::SimApplication& app) {
    return app.outcome().result == Result::Ok && app.filesWritten().empty() && toldAfterOk(app) == 0 &&
           app.saveDialogsShown() == 0 && app.unsavedOutputs().empty();
}

// A path as stdout and the report give it: whole (absolute, no "." or ".."), whatever form the
// document opened was named in.
std::string shown(const std::filesystem::path& path) { return hostsim::wholePath(path).string(); }

// What the user can do about a file the system would not let the run write, after its words.
std::string withRemedy(hostsim::SimApplication& app, const std::filesystem::path& file, const std::string& why) {
    auto is = [&](std::initializer_list<int> errors) {
        return std::any_of(errors.begin(), errors.end(),
                           [&](int e) { return why == std::generic_category().message(e); });
    };
    // An edit saves its parts in its job whatever --out says: there only another job helps.
    const bool inOut = hostsim::wholePath(file).parent_path() == hostsim::wholePath(app.session().outDir);
    const std::string elsewhere = inOut ? "save into another folder (--out)"
                                        : "edit a copy of the job in a folder you may write to";
    if (why.starts_with("cannot make the folder ")) return why + "; save into a folder you may write to (--out)";
    if (is({ENAMETOOLONG})) return why + "; give a shorter name or designation";
    if (is({EACCES, EPERM, EROFS})) return why + "; " + elsewhere;
    if (is({ENOSPC, EDQUOT})) return why + "; free room on that disk, or " + elsewhere;
    if (is({ENOTDIR})) return why + "; --out names a file: name a folder";
    if (is({EISDIR})) return why + "; a folder stands under that name: " + elsewhere + ", or change the name";
    return why;
}

// The file a save dialog offered: the proposed name with the extension of its pattern ("*.zdr").
std::string offeredFile(const hostsim::SaveDialogRecord& dialog) {
    std::wstring name = dialog.proposedName;
    const std::wstring extension = dialog.pattern.starts_with(L"*.") ? dialog.pattern.substr(1) : std::wstring();
    if (!name.ends_with(extension)) name += extension;
    return hostsim::toUtf8(name);
}

// The run's standard stream the report is asked for on: "-" for standard output, or a name of the
// very file one of them writes to (/dev/stdout, or the file standard output is sent to). Written
// there after what the run printed on it, as one JSON document: opened anew under its name, it
// would be written from its start, over the paths printed before it.
std::ostream* standardStream(const std::filesystem::path& file) {
    if (file == "-") return &std::cout;
    struct stat named {};
    if (::stat(file.c_str(), &named) != 0) return nullptr;
    for (const auto& [fd, stream] : {std::pair{STDOUT_FILENO, &std::cout}, std::pair{STDERR_FILENO, &std::cerr}}) {
        struct stat open {};
        if (::fstat(fd, &open) == 0 && open.st_dev == named.st_dev && open.st_ino == named.st_ino)
            return static_cast<std::ostream*>(stream);
    }
    return nullptr;
}

// Whether the report's name holds a plain file of its own or nothing: only then may the run remove
// it. A report named /dev/null, /dev/stdout, a link or the file a standard stream is sent to is
// written through and never removed.
bool reportsOwnFile(const std::filesystem::path& file) {
    if (standardStream(file)) return false;
    struct stat standing {};
    return ::lstat(file.c_str(), &standing) == 0 ? S_ISREG(standing.st_mode) : errno == ENOENT;
}

// The report written whole, or not at all: a report cut short (a full disk, a signal) tells of no run.
bool writeJson(const nlohmann::json& report, const std::filesystem::path& file) {
    if (std::ostream* stream = standardStream(file)) {
        *stream << report.dump(2) << '\n' << std::flush;
        return stream->good();
    }
    const bool own = reportsOwnFile(file);
    if (own) hostsim::removeOnInterrupt(file);
    std::ofstream stream(file);
    stream << report.dump(2) << '\n';
    stream.close();
    const bool written = !stream.fail();
    if (own) {
        if (!written) ::unlink(file.c_str());
        hostsim::keepOnInterrupt(file);
    }
    return written;
}

// How an edit's panel found the fitting's stored values, by the report's word for it; null where
// no panel read any.
nlohmann::json storedValuesWord(hostsim::StoredValues::State state) {
    switch (state) {
    case hostsim::StoredValues::State::NotRead: return nullptr;
    case hostsim::StoredValues::State::Whole: return "whole";
    case hostsim::StoredValues::State::Lost: return "lost";
    case hostsim::StoredValues::State::Damaged: return "damaged";
    }
    return nullptr;
}

// Whose a file standing in a run's way is, by the report's word for it.
const char* ownerWord(hostsim::Ownership ownership) {
    switch (ownership) {
    case hostsim::Ownership::Own: return "own";
    case hostsim::Ownership::Unknown: return "unknown";
    case hostsim::Ownership::Another: return "another";
    case hostsim::Ownership::NoDocument: return "no-document";
    }
    return "";
}

}  // namespace

const char* resultWord(int status) {
    switch (status) {
    case kOk: return "ok";
    case kBadArgument: return "bad-argument";
    case kPanelError: return "panel-error";
    case kCancelled: return "cancelled";
    case kNotWritten: return "not-written";
    case kRefused: return "refused";
    }
    return "";
}

const char* documentTypeName(int type) {
    switch (type) {
    case vtapi::vtDocumentTypeDrawing: return "drawing";
    case vtapi::vtDocumentTypeFragment: return "fragment";
    case vtapi::vtDocumentTypePart: return "part";
    case vtapi::vtDocumentTypeAssembly: return "assembly";
    }
    return "";
}

std::string oneLine(const std::wstring& text) {
    std::wstring joined;
    bool broken = false;
    for (wchar_t c : text) {
        if (c == L'\n' || c == L'\r') {
            broken = true;
            continue;
        }
        if (broken && !joined.empty() && joined.back() != L' ' && c != L' ') joined += L' ';
        broken = false;
        joined += c;
    }
    return hostsim::toUtf8(joined);
}

int exitStatus(hostsim::SimApplication& app) {
    const auto& outcome = app.outcome();
    if (app.session().listControls && !outcome.controlsListing.empty()) return kOk;
    switch (outcome.result) {
    case Result::Ok:
        // A write that failed is told before a cancelled save dialog, which is told before what
        // the library said it did not build: each means the outputs were not all saved. The
        // library's word after OK that an output was not built is a refusal wherever it falls:
        // the run's writes are held until it ends, and it keeps none of them.
        if (!app.unsavedOutputs().empty()) return kNotWritten;
        if (app.saveDialogCancelled()) return kCancelled;
        if (toldAfterOk(app) > 0) return kRefused;
        return kOk;
    case Result::Invalid: return kPanelError;
    case Result::BadArgument: return kBadArgument;
    case Result::NotRun: return refusedToOpen(app) ? kRefused : kCancelled;
    default: return kCancelled;
    }
}

void printRun(hostsim::SimApplication& app, int status, std::ostream& out, std::ostream& err) {
    for (const auto& m : app.messages()) err << "[" << oneLine(m.caption) << "] " << oneLine(m.text) << '\n';
    const auto& outcome = app.outcome();
    if (!outcome.controlsListing.empty()) out << hostsim::toUtf8(outcome.controlsListing);
    if (outcome.result == Result::BadArgument) err << "tesmar-run: " << oneLine(outcome.badArgument) << '\n';
    if (outcome.result == Result::NotRun && !app.session().listControls && !refusedToOpen(app))
        err << "tesmar-run: no panel opened\n";
    if (outcome.result == Result::Cancelled && !app.session().listControls) err << "tesmar-run: the panel was cancelled; nothing was built\n";
    for (const auto& file : app.filesWritten()) out << shown(file) << '\n';
    // The library's own words say what is wrong; the runner's line says what became of the files.
    const auto ended = [&] {
        if (status == kPanelError) err << "tesmar-run: OK stayed disabled (the error list above); nothing was written\n";
        if (status == kRefused) err << "tesmar-run: the library refused (its message above); nothing was written\n";
    };
    if (outcome.result != Result::Ok) return ended();
    const auto unsaved = app.unsavedOutputs();
    for (const auto& file : unsaved) {
        const std::string why = app.writeFailureReason(file);
        err << "tesmar-run: not saved: " << shown(file) << (why.empty() ? "" : ": " + withRemedy(app, file, why)) << '\n';
    }
    const auto& dialogs = app.saveDialogs();
    for (size_t i = 0; i < dialogs.size(); ++i)
        if (dialogs[i].cancelled)
            err << "tesmar-run: cancelled: save dialog " << i + 1 << ", for \"" << offeredFile(dialogs[i])
                << "\": not saved\n";
    if (nothingChosen(app)) err << "tesmar-run: nothing saved: no output was chosen on the panel\n";
    if (!outcome.storedValuesNote.empty()) err << "tesmar-run: " << oneLine(outcome.storedValuesNote) << '\n';
    // A shop cuts what the job folder holds: the files an edit no longer writes are named, never removed.
    for (const auto& dropped : hostsim::droppedFiles(app))
        err << "tesmar-run: dropped: " << shown(dropped.file) << ": " << dropped.why << "; left as it was, yours to remove\n";
    ended();
}

bool writeReport(hostsim::SimApplication& app, int command, int status, const std::filesystem::path& file) {
    const auto& outcome = app.outcome();
    nlohmann::json report;
    report["command"] = command;
    report["result"] = resultWord(status);
    report["errorText"] = hostsim::toUtf8(outcome.result == Result::BadArgument ? outcome.badArgument : outcome.errorText);
    report["messages"] = nlohmann::json::array();
    for (const auto& m : app.messages())
        report["messages"].push_back({{"caption", hostsim::toUtf8(m.caption)}, {"text", hostsim::toUtf8(m.text)}});
    std::vector<std::string> files;
    for (const auto& f : app.filesWritten()) files.push_back(shown(f));
    report["files"] = files;
    // A document counts once it is saved: its path is one of the files written (a document opened
    // and left as it was, or made and never saved, is not one).
    report["documents"] = nlohmann::json::array();
    std::vector<std::string> listed;
    for (const auto& d : app.documentHistory()) {
        if (d->GetPathName().empty()) continue;
        const std::string path = shown(hostsim::pathOf(d->GetPathName()));
        if (std::find(listed.begin(), listed.end(), path) != listed.end()) continue;
        if (std::find(files.begin(), files.end(), path) == files.end()) continue;
        listed.push_back(path);
        report["documents"].push_back({{"type", documentTypeName(d->type())}, {"path", path}});
    }
    report["unsaved"] = nlohmann::json::array();
    if (outcome.result == Result::Ok)
        for (const auto& f : app.unsavedOutputs()) report["unsaved"].push_back(shown(f));
    // Each file that stood in the way, with whose it is, as the stand-in's save found it.
    report["notReplaced"] = nlohmann::json::array();
    for (const auto& [file, owner] : app.notReplaced())
        report["notReplaced"].push_back({{"path", shown(file)}, {"owner", ownerWord(owner.ownership)}, {"what", owner.what}});
    report["dropped"] = nlohmann::json::array();
    for (const auto& dropped : hostsim::droppedFiles(app)) report["dropped"].push_back(shown(dropped.file));
    report["storedValues"] = storedValuesWord(outcome.storedValues);
    return writeJson(report, file);
}

bool writeBadArgumentReport(int command, const std::string& line, const std::filesystem::path& file) {
    nlohmann::json report;
    report["command"] = command ? nlohmann::json(command) : nlohmann::json();
    report["result"] = resultWord(kBadArgument);
    report["errorText"] = line;
    for (const char* list : {"messages", "files", "documents", "unsaved", "notReplaced", "dropped"}) report[list] = nlohmann::json::array();
    report["storedValues"] = nullptr;
    return writeJson(report, file);
}

void removeStaleReport(const std::filesystem::path& file) {
    if (reportsOwnFile(file)) ::unlink(file.c_str());
}

std::optional<std::string> reportCannotBeWritten(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    if (standardStream(file)) return std::nullopt;
    std::error_code ec;
    if (fs::is_directory(file, ec)) return "a folder, not a file; name a file in it, as --report " + (file / "report.json").string();
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec))
        return "no folder " + folder.string() + "; name a file in a folder that stands, or make the folder first";
    const bool exists = fs::exists(file, ec);
    if (::access((exists ? file : folder).c_str(), exists ? W_OK : W_OK | X_OK) != 0)
        return std::string(std::strerror(errno)) + "; name a file in a folder you may write to (or --report - for standard output)";
    return std::nullopt;
}

}  // namespace tesmar_run
