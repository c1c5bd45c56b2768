// tesmar-run: the command-line host. Loads the library into the stand-in application, opens the start
// document, plays the scripted user on one command and reports what was saved.
// Exit status: 0 confirmed and every output saved; 2 bad argument; 3 OK stayed disabled; 4 cancelled;
// 5 an output chosen was not saved; 6 the library refused (the values, to open its panel, or an output
// after OK) and the run kept nothing (run_report.h).
#include <malloc.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include <iostream>

#include "app/interrupted_run.h"
#include "app/job_lock.h"
#include "app/library_loader.h"
#include "app/materials.h"
#include "run_options.h"
#include "run_report.h"
#include "app/sim_application.h"
#include "model/model_document.h"
#include "text.h"
#include "text_match.h"

namespace {

using hostsim::SessionOutcome;
using tesmar_run::badArgument;
using tesmar_run::RunOptions;

int documentType(const std::string& name) {
    if (name == "drawing") return vtapi::vtDocumentTypeDrawing;
    if (name == "fragment") return vtapi::vtDocumentTypeFragment;
    if (name == "part") return vtapi::vtDocumentTypePart;
    if (name == "assembly") return vtapi::vtDocumentTypeAssembly;
    return vtapi::vtDocumentTypeUnknown;
}

std::filesystem::path defaultLibrary() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::current_path() : self.parent_path()) / "Tesmar.zlb";
}

hostsim::AppSettings settingsFrom(const RunOptions& o) {
    hostsim::AppSettings s;
    s.language = hostsim::fromUtf8(o.lang);
    s.fileNameMode = o.namingMode;
    s.separatorA = hostsim::fromUtf8(o.separatorA);
    s.separatorB = hostsim::fromUtf8(o.separatorB);
    s.theme = o.theme == "dark" ? vtapi::vtThemeDark : vtapi::vtThemeLight;
    s.converter = !o.noConverter;
    return s;
}

std::string commandList(const std::vector<int>& commands) {
    std::string joined;
    for (int c : commands) joined += (joined.empty() ? "" : ", ") + std::to_string(c);
    return joined;
}

// Why a document opened for editing has nothing to edit, and where its fitting is edited instead.
std::string nothingToEdit(const RunOptions& o, int type) {
    const std::string told = o.open + " holds no macro element to edit";
    if (type == vtapi::vtDocumentTypePart)
        return told + ": a part built as a component of an assembly is edited with it (open its assembly, the .zad, "
                      "with --edit)";
    if (type == vtapi::vtDocumentTypeDrawing || type == vtapi::vtDocumentTypeFragment)
        return told + ": a fitting is edited in its part (.zpd) or assembly (.zad)";
    return told;
}

// A document --open could not read, and what to do about it.
std::string openRefusal(const std::string& error) {
    if (error.ends_with(": No such file or directory"))
        return error + "; check the path (a relative one is read from the folder the run starts in)";
    if (error.ends_with(": not a regular file")) return error + "; --open names a saved document's file";
    if (error.ends_with(": Permission denied")) return error + "; make it readable, or open a copy of it";
    return error;
}

// The fittings as a refusal lists them: each with its number (among all of the document's) and
// its name.
std::string fittingList(const std::vector<hostsim::MacroFitting>& fittings, const std::vector<size_t>& which) {
    std::string listed;
    for (size_t i : which)
        listed += (listed.empty() ? "" : ", ") + std::to_string(i + 1) + " \"" + hostsim::toUtf8(fittings[i].name) + "\"";
    return listed;
}

// The one fitting of `candidates` that --fitting names: by its name, or, where no fitting is so
// named, by its number as the refusals list them; nothing, the refusal told, when none or several are.
std::optional<size_t> namedFitting(const RunOptions& o, const std::vector<hostsim::MacroFitting>& fittings,
                                   const std::vector<size_t>& candidates) {
    const std::wstring wanted = hostsim::fromUtf8(*o.fitting);
    std::vector<size_t> named;
    for (size_t i : candidates)
        if (fittings[i].name == wanted) named.push_back(i);
    if (named.size() == 1) return named.front();
    if (named.size() > 1) {
        badArgument(o.open + " holds " + std::to_string(named.size()) + " fittings named \"" + *o.fitting +
                    "\" (" + fittingList(fittings, named) + "): give the one to edit by its number, --fitting N");
        return std::nullopt;
    }
    const std::string& text = *o.fitting;
    const bool digits = !text.empty() && text.size() <= 9 && std::all_of(text.begin(), text.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    if (digits) {
        const size_t number = std::stoul(text);
        if (std::find(candidates.begin(), candidates.end(), number - 1) != candidates.end()) return number - 1;
    }
    badArgument("--fitting " + text + ": " + o.open + " holds no such fitting" +
                (o.commandGiven ? " of command " + std::to_string(o.command) : std::string()) + "; it holds " +
                fittingList(fittings, candidates));
    return std::nullopt;
}

// The start document: a saved one reopened, or a new one of the asked type. An edit runs the
// command bound to the element edited, as a host does; in a part that holds several fittings (a
// command run in it without --edit builds one more beside the first) COMMAND names the one, and
// --fitting the one of that command where it holds several: a guess would rebuild the other.
int openStartDocument(hostsim::SimApplication& app, RunOptions& o) {
    if (o.open.empty()) {
        if (int type = documentType(o.doc)) app.addDocument(type);
        return 0;
    }
    std::string error;
    auto doc = app.openDocument(o.open, &error);
    if (!doc) return badArgument(openRefusal(error));
    if (!o.edit) return 0;
    const std::vector<hostsim::MacroFitting> fittings = hostsim::macroFittings(*doc);
    if (fittings.empty()) return badArgument(nothingToEdit(o, doc->type()));
    std::vector<int> distinct;
    for (const auto& f : fittings)
        if (std::find(distinct.begin(), distinct.end(), f.command) == distinct.end()) distinct.push_back(f.command);
    if (o.commandGiven && std::find(distinct.begin(), distinct.end(), o.command) == distinct.end()) {
        const std::string of = distinct.size() == 1
                                   ? "is not " + commandList(distinct) + ", the command of the element edited in "
                                   : "is none of " + commandList(distinct) + ", the commands of the elements in ";
        return badArgument("COMMAND " + std::to_string(o.command) + " " + of + o.open);
    }
    if (!o.commandGiven && !o.fitting && distinct.size() > 1)
        return badArgument(o.open + " holds the fittings of commands " + commandList(distinct) +
                           ": give the one to edit as COMMAND");
    std::vector<size_t> candidates;
    for (size_t i = 0; i < fittings.size(); ++i)
        if (!o.commandGiven || fittings[i].command == o.command) candidates.push_back(i);
    size_t chosen = candidates.front();
    if (o.fitting) {
        const auto named = namedFitting(o, fittings, candidates);
        if (!named) return tesmar_run::kBadArgument;
        chosen = *named;
    } else if (candidates.size() > 1) {
        return badArgument(o.open + " holds " + std::to_string(candidates.size()) + " fittings of command " +
                           std::to_string(fittings[chosen].command) + ": " + fittingList(fittings, candidates) +
                           "; give the one to edit as --fitting NAME (or its number, where names repeat)");
    }
    const int bound = fittings[chosen].command;
    const auto& known = tesmar_run::knownCommands();
    if (std::find(known.begin(), known.end(), bound) == known.end())
        return badArgument(o.open + ": its macro element names no command of the library (" + std::to_string(bound) + ")");
    hostsim::beginEditModeOf(*doc, chosen);
    o.command = bound;
    return 0;
}

// The documents a command is offered in, by name, asked of the library as the host asks it for its
// menu: each kind made the active document in turn. Only for the message of a command not offered,
// after which the run ends.
std::string documentsOffering(hostsim::SimApplication& app, int command) {
    const vtapi::SmartPtr<hostsim::SimDocument> active = app.activeDocument();
    std::string names;
    for (const char* name : {"drawing", "fragment", "part", "assembly"}) {
        auto trial = app.addDocument(documentType(name));
        if (hostsim::commandEnabled(app, command)) names += std::string(names.empty() ? "" : ", ") + name;
        app.removeDocument(trial.get());
    }
    if (active) app.setActive(active.get());
    return names;
}

std::string activeDocumentName(hostsim::SimApplication& app) {
    const auto active = app.activeDocument();
    if (!active) return "no document";
    const std::string name = tesmar_run::documentTypeName(active->type());
    return name.empty() ? "a document of type " + std::to_string(active->type()) : "a " + name;
}

// The run's documents are not freed object by object once everything is written and reported:
// the process ends here and the system takes its memory back whole (274 at the highest accuracy
// freed twenty thousand drawn objects, table cells and texts in 19 M instructions, a thirtieth of
// the run). Only the host folder is removed, as the application would have. Under the address
// checker everything is still freed, so that a leak of the stand-in or the library shows.
template <class App>
void endWithoutFreeing(App& app) {
#if defined(__SANITIZE_ADDRESS__)
    (void)app;
#else
    app->removeHostFolder();
    static App* kept = new App(app);  // reachable to the end: nothing lost, only not freed
    (void)kept;
#endif
}

// An answer for the material chooser it does not know: the names nearest to it, letters that look
// alike in Latin and Cyrillic taken as one ("12X18H10T" typed for "12Х18Н10Т").
std::string unknownMaterial(const std::string& typed) {
    std::vector<std::wstring> names;
    for (const auto& m : hostsim::sheetMaterials()) names.push_back(m.name);
    const auto nearest = hostsim::nearestTexts(hostsim::fromUtf8(typed), names, hostsim::foldLookAlikes);
    std::string told = "unknown material " + typed;
    if (!nearest.empty()) told += ": the nearest the chooser knows: " + hostsim::toUtf8(hostsim::quotedList(nearest));
    return told + " (--list-materials lists them)";
}

int run(RunOptions& o) {
    if (o.listMaterials) {
        for (const auto& m : hostsim::sheetMaterials()) std::cout << hostsim::toUtf8(m.name) << '\t' << m.density << '\n';
        return 0;
    }
    if (o.material && !hostsim::findMaterial(hostsim::fromUtf8(*o.material))) return badArgument(unknownMaterial(*o.material));

    auto app = hostsim::makeObject<hostsim::SimApplication>(settingsFrom(o));
    app->layOutHostFolder();
    hostsim::Session& session = app->session();
    session.actions = o.actions;
    if (o.material) session.material = hostsim::fromUtf8(*o.material);
    std::error_code ec;
    session.outDir = std::filesystem::absolute(o.out, ec);
    if (ec) return badArgument("--out " + o.out + ": " + ec.message() + "; name the folder from the root (/…)");
    // A report that cannot be written is found now, not after the command has saved its outputs.
    if (!o.report.empty())
        if (const auto why = tesmar_run::reportCannotBeWritten(o.report))
            return badArgument("--report " + o.report + ": " + *why);
    session.cancelSaveDialog = o.cancelSave;
    session.listControls = o.listControls;
    session.stageWrites = true;
    session.outDirLeftOut = !o.outGiven;
    session.replace = o.replace;
    session.askBeforeReplacing = ::isatty(STDIN_FILENO) && ::isatty(STDERR_FILENO);
    session.damagedValuesEntered = true;

    std::string error;
    std::filesystem::path library = o.library.empty() ? defaultLibrary() : std::filesystem::path(o.library);
    if (!hostsim::loadLibrary(*app, library, &error)) return badArgument(error);
    // The job is read only once no other run edits it, and held until this run has ended.
    std::optional<hostsim::JobLock> job;
    if (!o.open.empty()) {
        const std::filesystem::path folder = hostsim::wholePath(o.open).parent_path();
        job.emplace(folder, [&] {
            std::cerr << "tesmar-run: waiting: another run is editing the job " << folder.string() << '\n';
        });
    }
    if (int status = openStartDocument(*app, o)) return status;

    if (o.listCommands) {
        for (int id : tesmar_run::knownCommands())
            std::cout << id << (hostsim::commandEnabled(*app, id) ? " enabled" : " disabled") << '\n';
        hostsim::unloadLibrary(*app);
        return 0;
    }
    if (!hostsim::commandEnabled(*app, o.command)) {
        const std::string in = activeDocumentName(*app), offered = documentsOffering(*app, o.command);
        return badArgument("command " + std::to_string(o.command) + " is not available in the active document (" + in +
                           ")" + (offered.empty() ? "" : "; it is offered in: " + offered + " (--doc, or --open one)"));
    }

    hostsim::runCommand(*app, o.command);
    // A run that ends well may still fail as its files are put in place (a file it may not
    // replace, a rename refused); one that did not keeps nothing and ends as it ended.
    const int ended = tesmar_run::exitStatus(*app);
    const bool keep = ended == 0 || ended == 4;
    app->finishWrites(keep);
    const int status = keep ? tesmar_run::exitStatus(*app) : ended;
    tesmar_run::printRun(*app, status, std::cout, std::cerr);
    if (!o.report.empty() && !tesmar_run::writeReport(*app, o.command, status, o.report))
        std::cerr << "tesmar-run: cannot write the report " << o.report << '\n';
    hostsim::unloadLibrary(*app);
    endWithoutFreeing(app);
    return status;
}

// The heap is grown once by 32 MB, in 2 MB pages where the system offers them: a run at the
// highest accuracy fills thousands of small pages one fault at a time, and on a virtual machine
// each fault costs as much as drawing a hundred table cells.
void growHeapInLargePages() {
    constexpr size_t kGrowth = size_t{32} << 20, kLarge = size_t{2} << 20;
    mallopt(M_TOP_PAD, static_cast<int>(kGrowth));
    // A block larger than the free room at the top makes the heap grow now, by it and the pad.
    void* probe = malloc(size_t{1} << 20);
    const auto from = (reinterpret_cast<uintptr_t>(probe) + kLarge - 1) & ~(kLarge - 1);
    const auto to = reinterpret_cast<uintptr_t>(sbrk(0)) & ~(kLarge - 1);
    free(probe);
    // Only when the block came from the heap just grown (an allocator of its own, as under the
    // address checker, hands out blocks elsewhere).
    if (probe && to > from && to - from <= kGrowth + kLarge)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

}  // namespace

int main(int argc, char** argv) {
    // A run builds its documents one after another and frees most of what one built before the
    // next: keep freed memory for the next one instead of handing it back to the system and
    // having every page of it faulted in again (a tenth of a large run's time went in that).
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);  // the most the allocator takes
    growHeapInLargePages();
    // A signal leaves no temporary, no folder made for the run and no host folder behind.
    hostsim::clearOnInterrupt();
    // A reader that stops reading (tesmar-run … | head -1) ends the printing, not the run: what
    // was saved stands, and the exit status and the report say so.
    ::signal(SIGPIPE, SIG_IGN);
    RunOptions options;
    const std::optional<int> stop = tesmar_run::parseOptions(argc, argv, options);
    // The report named tells of this run or of none: the last run's goes now, and a run refused
    // before its command ran writes its own.
    if (!options.report.empty()) tesmar_run::removeStaleReport(options.report);
    const int status = stop ? *stop : run(options);
    if (status == tesmar_run::kBadArgument && !options.report.empty() && !tesmar_run::badArgumentTold().empty()) {
        const auto& known = tesmar_run::knownCommands();
        const bool named = std::find(known.begin(), known.end(), options.command) != known.end();
        tesmar_run::writeBadArgumentReport(named ? options.command : 0, tesmar_run::badArgumentTold(), options.report);
    }
    return status;
}
