// Each size of every panel changed in turn, as a user tries a fitting a size off the one the panel opens
// with: a tenth, a fifth, a half, twice and three times its default, every other entry at the panel's
// (its sheet, its count of points, its way of dimensioning). A size the panel takes draws on the panel's
// own sheet; only the few listed below are refused, each because its views with their sizes or tables do
// not fit that sheet at the smallest scale the views may take (half the size they take alone), never for
// want of a place for a point's number or an axis letter. Every drawing saved is read once through the
// whole-sheet check, told as a census.
//
// The sessions are played in this process, on the stand-in as the runner plays them (the panel's entries,
// then OK): four hundred runs of the runner would each pay the library's start-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/sim_application.h"
#include "common/temp_folder.h"
#include "support/saved_drawing.h"

namespace {

namespace fs = std::filesystem;

// The commands of a family, played in one test.
struct PanelFamily {
    const char* name;
    std::vector<int> commands;
};
void PrintTo(const PanelFamily& family, std::ostream* os) { *os << family.name; }

const PanelFamily kPanelFamilies[] = {
    {"Cylindrical", {201, 202, 203, 204, 205}},
    {"Conical", {211, 212, 213, 214, 215, 216}},
    {"TransitionalAndShaped", {221, 222, 223, 231, 232, 233}},
    {"Tees", {251, 252, 253, 254, 255}},
    {"Elbows", {271, 272, 273, 274}},
};

constexpr double kFactors[] = {0.1, 0.2, 0.5, 2.0, 3.0};

// Each panel's sizes: the numeric entry boxes its first page shows at its defaults that give a length of the
// fitting (captioned in mm; --list-controls lists them), with the value each opens with. A length of 0 (an
// offset, a gap, a straight end) has no multiple to try; a box shown disabled (the elbow's lengths it
// works out itself), the sheet's thickness and the counts are no sizes of the fitting's shape.
struct Size {
    int control;
    const char* caption;
    double value;
};
const std::map<int, std::vector<Size>> kSizes = {
    {201, {{326, "Диаметр D", 1200}, {327, "Высота H", 800}}},
    {202, {{347, "Диаметр D", 400}, {348, "Высота H", 500}}},
    {203, {{363, "Диаметр D", 400}, {364, "Высота H", 600}}},
    {204, {{375, "Диаметр D", 400}, {376, "Высота H", 500}}},
    {205, {{384, "Диаметр D", 400}, {385, "Высота H", 600}}},
    {211, {{308, "Диаметр D", 400}, {309, "Высота H", 500}}},
    {212, {{330, "Диаметр d", 200}, {331, "Диаметр D", 400}, {332, "Высота H", 500}}},
    {213, {{336, "Диаметр D", 400}, {337, "Высота H1", 150}, {338, "Высота H2", 300}}},
    {214, {{349, "Диаметр D", 400}, {351, "Высота H", 300}}},
    {215, {{357, "Диаметр d", 200}, {358, "Диаметр D", 400}, {359, "Высота H", 300}, {360, "Смещение X", 150}}},
    {216, {{368, "Диаметр d", 200}, {369, "Диаметр D", 400}, {371, "Высота H", 300}}},
    {221, {{301, "Размер A", 500}, {302, "Размер B", 500}, {303, "Диаметр D", 300}, {304, "Высота H", 400}}},
    {222, {{303, "Диаметр D", 200}, {304, "Длина L1", 300}, {305, "Длина L2", 300}, {306, "Длина L3", 1000}, {307, "Высота H", 250}}},
    {223, {{301, "Размер A", 200}, {302, "Размер B", 200}, {303, "Диаметр D", 500}, {304, "Высота H", 400}}},
    {231, {{305, "Размер A", 400}, {306, "Размер B", 200}, {307, "Высота H", 600}, {308, "Радиус Rv", 1}}},
    {232, {{335, "Радиус Rm", 200}, {336, "Высота H", 600}, {337, "Радиус Rv", 1}}},
    {233, {{342, "Размер A", 200}, {343, "Размер B", 400}, {344, "Высота H", 600}}},
    {251, {{303, "Диаметр D", 400}, {304, "Длина L1", 500}, {305, "Длина L2", 500}, {306, "Длина L3", 500}}},
    {252, {{302, "Диаметр D", 400}, {303, "Размер L1", 500}, {304, "Размер L2", 500}, {305, "Размер L3", 500}}},
    {253, {{304, "Диаметр d", 400}, {305, "Диаметр D", 500}, {306, "Длина трубы L1", 1200}, {307, "Размер L2", 600},
           {308, "Размер L3", 600}}},
    {254, {{306, "Диаметр d", 200}, {307, "Диаметр D", 400}, {308, "Длина L1", 500}}},
    {255, {{306, "Диаметр D", 400}, {307, "Диаметр dtr", 300}, {308, "Диаметр dp", 250}, {309, "Длина Ltr", 500},
           {310, "Длина Lp", 450}}},
    {271, {{307, "Диаметр D", 500}, {308, "Радиус R", 1000}}},
    {272, {{367, "Размер A", 200}, {368, "Размер B", 400}, {369, "Радиус Rv", 1}, {371, "Радиус R", 1000}}},
    {273, {{421, "Радиус Rm", 430}, {424, "Радиус R", 1000}, {425, "Радиус Rv", 1}}},
    {274, {{303, "Диаметр d", 300}, {304, "Диаметр D", 500}, {305, "Радиус R", 1000}, {306, "Размер l1", 100},
           {310, "Размер l4", 100}}},
};

// A size refused on the panel's own sheet, and why: what of the drawing does not fit the sheet at the
// views' floor scale. A row that finds its size drawn fails, so that the list keeps to what is refused.
struct RefusedSize {
    int command;
    int control;
    double factor;
    const char* why;
};
const RefusedSize kRefusedSizes[] = {
    // The offset pipe's three pipes at D 20 (patterns 63 mm long, their views alone 1:4, the middle one's
    // 1:5): each pipe's chain of heights at its floor, 1:10.
    {222, 303, 0.1, "each pipe's chain of heights along a pattern 63 mm long, at the floor 1:10"},
};

const RefusedSize* refusalListed(int command, int control, double factor) {
    for (const RefusedSize& r : kRefusedSizes)
        if (r.command == command && r.control == control && std::abs(r.factor - factor) < 1e-9) return &r;
    return nullptr;
}

// Faults of the whole sheet that drawings of these sizes still show, each as the shop sees it: a drawing's
// faults of that check are told and let pass. A row that finds no such fault fails, so that it goes as soon
// as its fault is mended.
struct KnownSheetFault {
    int command;
    const char* entry;
    const char* check;
    const char* fault;
};
const KnownSheetFault kKnownSheetFaults[] = {
    {211, "308=40", "text-over-contour", "a cone of D 40: the radius figure R12.5* on the pattern's slant edge"},
    {231, "307=60", "text-over-text", "the thickness leader's s1 over the bend line's note"},
    {231, "307=120", "text-over-text", "the thickness leader's s1 over the bend line's note"},
    {272, "371=200", "text-over-text", "the thickness leader's s1 over the bend line's note"},
};

const KnownSheetFault* knownFault(int command, const std::string& entry, const std::string& check) {
    for (const KnownSheetFault& k : kKnownSheetFaults)
        if (k.command == command && entry == k.entry && check == k.check) return &k;
    return nullptr;
}

// A value as a user types it: no more digits than it needs.
std::string typed(double value) {
    std::string text = fmt::format("{:.6f}", value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// The runner's command line that plays the session again.
std::string replay(int command, const std::string& entry) {
    return legible::replay(legible::drawingSession("", {entry}, command));
}

class PanelSizes : public ::testing::TestWithParam<PanelFamily> {};

TEST_P(PanelSizes, EachDrawsOnItsOwnSheetButTheListedFew) {
    struct Tried {
        int command;
        std::string entry;
        double factor;
        const Size* size;
    };
    std::vector<Tried> tried;
    std::vector<legible::Session> sessions;
    for (int command : GetParam().commands)
        for (const Size& size : kSizes.at(command))
            for (const double factor : kFactors) {
                const std::string entry = fmt::format("{}={}", size.control, typed(size.value * factor));
                tried.push_back({command, entry, factor, &size});
                sessions.push_back(legible::drawingSession(fmt::format("{}-{}-x{}", command, size.control, typed(factor)),
                                                           {entry}, command));
            }
    testhost::TempFolder dir("tesmar-panel-sizes");
    legible::playSessions(sessions, dir.path);

    hostsim::SimApplication app;
    legible::SheetCensus census;
    std::set<const RefusedSize*> refusedAsListed;
    std::set<const KnownSheetFault*> found;
    std::vector<std::string> failing;
    size_t taken = 0, turnedDown = 0;
    for (size_t i = 0; i < sessions.size(); ++i) {
        const legible::Session& s = sessions[i];
        const auto& [command, entry, factor, size] = tried[i];
        SCOPED_TRACE(legible::replay(s) + "  (" + size->caption + " x" + typed(factor) + ")");
        // A value the panel's rules turn down keeps OK disabled: not a size the panel takes.
        if (s.status == 3) {
            ++turnedDown;
            continue;
        }
        ++taken;
        const RefusedSize* listed = refusalListed(command, size->control, factor);
        if (s.status == 6 && s.drawings.empty()) {
            if (listed) refusedAsListed.insert(listed);
            else ADD_FAILURE() << "refused on its own sheet: " << s.err;
            continue;
        }
        EXPECT_EQ(s.status, 0) << s.err;
        for (const fs::path& path : s.drawings) {
            std::string error;
            const legible::SavedDrawing d = legible::readSavedDrawing(app, path, &error);
            if (d.path.empty()) {
                ADD_FAILURE() << path << ": " << error;
                continue;
            }
            const std::vector<legible::Fault> faults = legible::wholeSheetFaults(d);
            census.add(legible::replay(s), path.filename().string(), faults);
            for (const legible::Fault& f : faults) {
                if (const KnownSheetFault* known = knownFault(command, entry, f.check)) {
                    found.insert(known);
                    std::cout << "[ known    ] " << legible::replay(s) << ": " << f.check << " (" << known->fault << "): " << f.what
                              << "\n";
                } else if (legible::wholeSheetFaultFails(f)) {
                    failing.push_back(fmt::format("{} [{}]: {}: {}", legible::replay(s), path.filename().string(), f.check, f.what));
                }
            }
        }
    }
    std::cout << GetParam().name << ": " << taken << " sizes taken by the panels (" << turnedDown << " turned down), "
              << refusedAsListed.size() << " refused as listed\n";
    std::cout << census.report();
    for (const std::string& line : failing) ADD_FAILURE() << line;
    const std::vector<int>& commands = GetParam().commands;
    auto ours = [&](int command) { return std::find(commands.begin(), commands.end(), command) != commands.end(); };
    for (const KnownSheetFault& k : kKnownSheetFaults)
        if (ours(k.command) && !found.count(&k))
            ADD_FAILURE() << replay(k.command, k.entry) << ": no " << k.check << " fault is left (" << k.fault
                          << "): take its row out of the known faults";
    for (const RefusedSize& r : kRefusedSizes)
        if (ours(r.command) && !refusedAsListed.count(&r))
            ADD_FAILURE() << r.command << " " << r.control << " x" << typed(r.factor) << ": listed as refused (" << r.why
                          << "), and drawn or turned down by its panel: take its row out";
}

INSTANTIATE_TEST_SUITE_P(Families, PanelSizes, ::testing::ValuesIn(kPanelFamilies),
                         [](const ::testing::TestParamInfo<PanelFamily>& info) { return std::string(info.param.name); });

}  // namespace
