// The command line of tesmar-run (CLI11).
#include "run_options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>
#include <limits>
#include <map>

#include "text.h"

namespace tesmar_run {

namespace {

// Holds the latest refusal for the whole process: badArgument overwrites it and badArgumentTold
// reads it, so a second refusal replaces the first. It is empty until one is told, and main writes
// the refusal report only when it is not.
std::string& toldLine() {
    static std::string line;
    return line;
}

// What an option takes, as a refusal of it written without a value shows it.
std::string valueForm(const std::string& option) {
    // Keys are the option names exactly as the parser spells them in its messages. An option that
    // takes a value but has no entry here still gets a refusal, with the plain "--name VALUE"
    // form.
    static const std::map<std::string, std::string> forms = {
        {"--set", "--set KEY=VALUE, a control's id or caption and its value, as --set \"Диаметр D, мм=530\""},
        {"--press", "--press ID, a button's id, as --press 331 (--list-controls lists them)"},
        {"--open", "--open FILE, a saved part, assembly, drawing or fragment"},
        {"--out", "--out FOLDER, the folder the files are saved into"},
        {"--report", "--report FILE, or --report - for standard output"},
        {"--library", "--library FILE, the library to load"},
        {"--fitting", "--fitting NAME, or its number as a refusal lists them"},
        {"--material", "--material NAME, as --list-materials lists them"},
        {"--doc", "--doc TYPE: drawing, fragment, part, assembly or none"},
        {"--switch-theme", "--switch-theme light or dark"},
        {"--theme", "--theme light or dark"},
        {"--cancel-save", "--cancel-save N, the save dialog's number from 1"},
        {"--naming-mode", "--naming-mode N"},
        {"--lang", "--lang CODE, as --lang ru-RU"},
        {"--separator-a", "--separator-a TEXT"},
        {"--separator-b", "--separator-b TEXT"},
    };
    const auto form = forms.find(option);
    return form != forms.end() ? form->second : option + " VALUE";
}

// One line for what the parser refused: an option it does not know named as typed, an option
// written without its value with the value it takes, else the parser's own words; each with the
// way to the options.
std::string parserRefusal(const CLI::App& cli, const CLI::ParseError& e) {
    constexpr const char* kHelp = " (--help lists the options)";
    // The option name is cut out of the parser's own wording, such as "--out: 1 required TEXT
    // missing". All three tests must hold, or the message falls through to the end and is shown as
    // the parser wrote it.
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) {
        const std::string told = e.what();
        const auto colon = told.find(':');
        if (colon != std::string::npos && told.starts_with("--") && told.ends_with(" missing")) {
            const std::string option = told.substr(0, colon);
            return option + " needs a value: " + valueForm(option) + kHelp;
        }
    }
    if (dynamic_cast<const CLI::ExtrasError*>(&e)) {
        const std::vector<std::string> extra = cli.remaining();
        if (!extra.empty()) {
            const std::string& first = extra.front();
            // A lone "-" is too short to be an option and is told as an unexpected argument. The
            // value is cut off, so "--foo=3" is reported as "--foo"; without "=" the whole word
            // stays.
            if (first.size() > 1 && first.front() == '-')
                return "unknown option " + first.substr(0, first.find('=')) + kHelp;
            return "unexpected argument " + first + ": a run takes one COMMAND" + kHelp;
        }
    }
    return e.what() + std::string(kHelp);
}

}  // namespace

// Returns the exit status so that a caller can print, record and leave in one return statement.
int badArgument(const std::string& line) {
    std::cerr << "tesmar-run: " << line << '\n';
    toldLine() = line;
    return 2;
}

const std::string& badArgumentTold() { return toldLine(); }

// Keep the ids ascending: commandRanges joins only neighbours in this list that differ by one, so
// an id out of place would split a range. 0 must stay out of it, as parseOptions uses 0 for a
// COMMAND that is no number.
const std::vector<int>& knownCommands() {
    static const std::vector<int> ids = {201, 202, 203, 204, 205, 211, 212, 213, 214, 215, 216, 221, 222,
                                         223, 231, 232, 233, 251, 252, 253, 254, 255, 271, 272, 273, 274};
    return ids;
}

std::string commandRanges() {
    // The ids run in families with gaps between them (201-205, 211-216 …): each run of
    // consecutive ids as its first and last.
    const auto& known = knownCommands();
    std::string ranges;
    // The header has no increment because the body jumps past each range. From i = 0, last stops
    // at 4 (205, as 211 follows), "201-205" is added and i becomes 5, where "211-216" starts. An
    // id without neighbours is written alone, with no dash.
    for (size_t i = 0; i < known.size();) {
        size_t last = i;
        while (last + 1 < known.size() && known[last + 1] == known[last] + 1) ++last;
        ranges += (ranges.empty() ? "" : ", ") + std::to_string(known[i]);
        if (last > i) ranges += "-" + std::to_string(known[last]);
        i = last + 1;
    }
    return ranges;
}

// Works in three steps: the parser fills the fields and the local strings, then COMMAND is
// checked, then the actions are rebuilt in typed order. Fields whose option was not given keep the
// defaults of RunOptions.
std::optional<int> parseOptions(int argc, char** argv, RunOptions& o) {
    CLI::App cli{"Runs one Tesmar command in the stand-in host, playing the given user entries on its panel."};
    cli.footer("An edit of a saved part or assembly, its files saved in place:\n"
               "  tesmar-run --open FILE --edit [COMMAND] [--set KEY=VALUE ...]\n"
               "  tesmar-run --open \"out/Патрубок цилиндрический.zpd\" --edit --set \"Диаметр D, мм=530\"");
    // A value given twice: the last one holds (a script may override a default it was handed).
    cli.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // Taken as text, so that a word that is no number reaches the "unknown command" refusal below
    // and is quoted there as typed.
    std::string commandText;
    auto* command = cli.add_option("COMMAND", commandText, "a command id, 201-274 (with --edit, the element's own)");
    cli.add_option("--doc", o.doc, "active document at start")
        ->check(CLI::IsMember({"drawing", "fragment", "part", "assembly", "none"}));
    auto* open = cli.add_option("--open", o.open, "open a saved document as the active one");
    auto* edit = cli.add_flag("--edit", o.edit, "start the command on the opened document's macro element")->needs(open);
    std::string fitting;
    auto* fittingOption = cli.add_option("--fitting", fitting,
                                         "NAME: the fitting to edit where the document holds several of its command "
                                         "(its number as listed where names repeat)")
                              ->needs(edit);
    std::vector<std::string> sets, presses, themes;
    // TakeAll overrides the TakeLast default set above, which would keep only the last entry.
    // Without allow_extra_args(false) a list option would also swallow the words after its value:
    // in "--set A=1 201" the 201 must remain the COMMAND.
    auto* set = cli.add_option("--set", sets, "KEY=VALUE: a user entry on the panel (an action, in order)")
                    ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
                    ->allow_extra_args(false);
    auto* press = cli.add_option("--press", presses, "a button pressed, by control id (an action, in order)")
                      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
                    ->allow_extra_args(false);
    auto* switchTheme = cli.add_option("--switch-theme", themes, "the host's theme changes (an action, in order)")
                            ->check(CLI::IsMember({"light", "dark"}))
                            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
                    ->allow_extra_args(false);
    std::string material;
    auto* materialOption = cli.add_option("--material", material, "the material chooser's answer");
    auto* out = cli.add_option("--out", o.out, "where save dialogs answer");
    cli.add_flag("--replace", o.replace, "replace this fitting's own earlier files without asking (never another's)");
    cli.add_option("--cancel-save", o.cancelSave, "the Nth save dialog is cancelled")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    cli.add_option("--lang", o.lang, "the host's language");
    cli.add_option("--theme", o.theme, "the host's theme at start")->check(CLI::IsMember({"light", "dark"}));
    cli.add_option("--naming-mode", o.namingMode, "the host's file-naming mode");
    cli.add_option("--separator-a", o.separatorA, "file-name separator A");
    cli.add_option("--separator-b", o.separatorB, "file-name separator B");
    cli.add_flag("--no-converter", o.noConverter, "start without the DXF converter");
    cli.add_flag("--list-commands", o.listCommands, "print each command with its enabled state, and exit");
    cli.add_flag("--list-controls", o.listControls, "print the opened panel's controls, then cancel");
    cli.add_flag("--list-materials", o.listMaterials, "print the materials the chooser knows, and exit");
    // The pointer is kept for the error handler: the parser can stop before it has copied values
    // into the bound fields, leaving o.report empty although the raw results hold the name.
    auto* report = cli.add_option("--report", o.report, "write a JSON report");
    cli.add_option("--library", o.library, "the library file (default: Tesmar.zlb beside tesmar-run)");

    // The help request is itself a kind of ParseError, so it has to be caught first; otherwise
    // --help would end as a bad argument.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        // The report still tells of this run, where one was named before the parser stopped.
        if (!report->results().empty()) o.report = report->results().back();
        return badArgument(parserRefusal(cli, e));
    }
    // An edit runs the command bound to the element edited: the runner reads it from the file.
    o.commandGiven = command->count() > 0;
    // A listing runs no command, so a missing or unknown COMMAND does not stop it. --list-controls
    // is not counted here, because it needs a command whose panel it can open.
    const bool listsOnly = o.listCommands || o.listMaterials;
    if (!listsOnly && !o.commandGiven && !o.edit) return badArgument("a COMMAND is required (--list-commands lists them)");
    if (o.commandGiven) {
        const auto& known = knownCommands();
        // Nine digits at most keep the number within int (999999999 is below 2147483647), so stoi
        // cannot overflow. The empty check is needed because all_of is true for empty text.
        const bool digits = !commandText.empty() && commandText.size() <= 9 &&
                            std::all_of(commandText.begin(), commandText.end(), [](char c) { return c >= '0' && c <= '9'; });
        // Anything but plain digits becomes 0, which is no known id and so is refused just below.
        // Leading zeros pass: "0274" is 274.
        o.command = digits ? std::stoi(commandText) : 0;
        if (!listsOnly && std::find(known.begin(), known.end(), o.command) == known.end())
            return badArgument("unknown command " + commandText + ": the commands are " + commandRanges() +
                               " (--list-commands lists them)");
    }
    if (materialOption->count()) o.material = material;
    if (fittingOption->count()) o.fitting = fitting;
    // Asked of the parser and not by comparing with the default, since a typed "--out out" gives
    // the same text as no --out.
    o.outGiven = out->count() > 0;
    if (o.out.empty())
        return badArgument("--out: an empty folder name; name the folder to save into (without --out a run saves "
                           "into ./out, an edit beside the document it edits)");

    // The user's actions in the order typed, across the three options.
    std::map<const CLI::Option*, size_t> taken;
    // The parse order names an option once per appearance, while its values sit in that option's
    // own list; the counter pairs the two. For "--set A=1 --press 331 --set B=2" it picks sets[0],
    // presses[0], sets[1]. This relies on each appearance taking exactly one value.
    for (const CLI::Option* opt : cli.parse_order()) {
        size_t i = taken[opt]++;
        if (opt == set) {
            const std::string& entry = sets.at(i);
            // Only the first "=" splits, so "K=a=b" sets K to "a=b" and "K=" sets an empty value,
            // while "=5" has no key and is refused.
            auto eq = entry.find('=');
            if (eq == std::string::npos || eq == 0) return badArgument("--set " + entry + ": expected KEY=VALUE");
            o.actions.push_back({hostsim::SessionAction::Kind::Set, hostsim::fromUtf8(entry.substr(0, eq)),
                                 hostsim::fromUtf8(entry.substr(eq + 1))});
        } else if (opt == press) {
            o.actions.push_back({hostsim::SessionAction::Kind::Press, hostsim::fromUtf8(presses.at(i)), L""});
        } else if (opt == switchTheme) {
            o.actions.push_back({hostsim::SessionAction::Kind::SwitchTheme, L"", hostsim::fromUtf8(themes.at(i))});
        }
    }
    // No status means the run may go on. With --edit and no COMMAND, o.command is still 0 here,
    // and openStartDocument fills it from the chosen fitting.
    return std::nullopt;
}

}  // namespace tesmar_run
