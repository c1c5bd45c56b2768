// Recording doubles of the builders; see Recorder.h.
#include "Recorder.h"

#include <map>

#include "command/ComponentPlans.h"

namespace {

// Appends one call and returns a reference to it, so a caller can add the number, text or paths
// its own signature carries. The reference points into r.calls and holds only until the next
// record() call, whose push_back may move the elements.
BuilderCall& record(Recorder& r, const std::string& name, Document& doc, const TesmarBuilder& rec) {
    BuilderCall call;
    call.builder = name;
    call.hadDocument = static_cast<bool>(doc);
    call.record = rec;
    r.calls.push_back(std::move(call));
    return r.calls.back();
}

// Component and sector doubles draw on this one queue, in the order they are called. With two
// saved paths the third call gets an empty string, and the index stays at 2.
std::wstring nextPath(Recorder& r) {
    return r.nextPath < r.savedPaths.size() ? r.savedPaths[r.nextPath++] : std::wstring();
}

// What each command's doubles are called in the calls kept.
struct Names {
    std::string single{};                   // drawing, model and outline of a single part
    std::vector<std::string> ownParts{};    // a kind's own drawing/outline: one name, or one per component
    std::vector<std::string> components{};  // model parts in order
    std::string sector{};                   // reducing elbow: the part of each sector
    std::string assembly{};
};

// Keyed by command id. Every row of commandTable() needs an entry here, since recordingTable()
// looks it up with at(), which throws for an unknown id.
const std::map<int, Names>& names() {
    static const std::map<int, Names> n{
        {201, {.single = "Cyl1"}}, {202, {.single = "Cyl2"}}, {203, {.single = "Cyl3"}},
        {204, {.single = "Cyl4"}}, {205, {.single = "Cyl5"}},
        {211, {.single = "Con1"}}, {212, {.single = "Con2"}}, {213, {.single = "Con3"}},
        {214, {.single = "Con4"}}, {215, {.single = "Con5"}}, {216, {.single = "Con6"}},
        {221, {.single = "Trans1"}}, {223, {.single = "Trans12"}},
        {231, {.single = "Rect"}}, {232, {.single = "Polygon"}}, {233, {.single = "FlatOval"}},
        {222, {.components = {"Offset.Left", "Offset.Transition", "Offset.Right"}, .assembly = "Offset"}},
        {251, {.components = {"Tee1.Central", "Tee1.Left", "Tee1.Right"}, .assembly = "Tee1"}},
        {252, {.ownParts = {"Tee2Pipe"}, .components = {"Tee2.1", "Tee2.2", "Tee2.3"}, .assembly = "Tee2"}},
        {253, {.ownParts = {"Tee3Branch", "Tee3Pipe"}, .components = {"Tee3.Branch", "Tee3.Pipe"}, .assembly = "Tee3"}},
        {254, {.ownParts = {"Tee4Pipe"}, .components = {"Tee4.Left", "Tee4.Right"}, .assembly = "Tee4"}},
        {255, {.ownParts = {"Tee5Trunk", "Tee5Branch"}, .components = {"Tee5.Trunk", "Tee5.Branch"}, .assembly = "Tee5"}},
        {271, {.components = {"Tap1.Half1", "Tap1.Half2", "Tap1.Sector"}, .assembly = "Tap1"}},
        {272, {.components = {"Tap2.Half1", "Tap2.Half2", "Tap2.Sector"}, .assembly = "Tap2"}},
        {273, {.components = {"Tap3.Half1", "Tap3.Half2", "Tap3.Sector"}, .assembly = "Tap3"}},
        {274, {.ownParts = {"Tap4Sector"}, .components = {"Tap4.Half1", "Tap4.Half2"}, .sector = "Tap4.Sector",
               .assembly = "Tap4"}},
    };
    return n;
}

}  // namespace

// Builder names in call order, repeats kept.
std::vector<std::string> Recorder::names() const {
    std::vector<std::string> out;
    for (const BuilderCall& c : calls) out.push_back(c.builder);
    return out;
}

// The doubles hold the recorder by reference, so it must outlive the returned rows; names are
// captured by value. A slot whose name is empty here is left unset.
std::vector<CommandRow> recordingTable(Recorder& r) {
    std::vector<CommandRow> rows;
    for (const CommandRow& library : commandTable()) {
        const Names& n = names().at(library.id);
        CommandRow row{.id = library.id, .resource = library.resource, .runsIn = library.runsIn, .parts = library.parts};
        if (!n.single.empty()) {
            // One double fills three slots, so a recorded name alone does not tell which of them
            // was called.
            row.drawing = row.model = row.outline = [&r, name = n.single](Document& d, const TesmarBuilder& rec, const Fitting&) {
                record(r, name, d, rec);
            };
        }
        if (!n.ownParts.empty()) {
            row.drawingPart = row.outlinePart = [&r, own = n.ownParts](Document& d, const TesmarBuilder& rec,
                                                                       const Fitting&, const FlatPart& part) {
                // A single name serves every part; otherwise part numbers count from 1, so part 2
                // of command 253 is "Tee3Pipe". A number outside the list throws from at().
                const std::string& name = own.size() == 1 ? own[0] : own.at(part.number - 1);
                BuilderCall& call = record(r, name, d, rec);
                call.number = part.number;
                call.text = part.name;
            };
        }
        // Pushed in the order listed, so a component's position in the row matches its position in
        // the names.
        for (const std::string& name : n.components)
            row.components.push_back([&r, name](Document& d, const TesmarBuilder& rec, const Fitting&) {
                record(r, name, d, rec);
                return nextPath(r);
            });
        if (!n.sector.empty())
            row.sector = [&r, name = n.sector](Document& d, const TesmarBuilder& rec, const Fitting&, int number) {
                // All sectors share one name; the number kept with the call tells them apart.
                record(r, name, d, rec).number = number;
                return nextPath(r);
            };
        if (!n.assembly.empty())
            row.assembly = [&r, name = n.assembly](Document& d, const TesmarBuilder& rec, const Fitting&, const Paths& paths) {
                // Takes nothing from the path queue: it keeps the paths it was given, for a test
                // to compare with those the component doubles returned.
                record(r, name, d, rec).paths = paths;
            };
        rows.push_back(std::move(row));
    }
    return rows;
}
