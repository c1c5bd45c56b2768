// The views' scale on every sheet the panel offers. Each single-part command's drawing at its panel's
// defaults, and a slender cut cone's, on A0 to A5, lying and standing, read for its scale: a sheet one size
// smaller draws the views at no less than 1/(2√2) of the larger one's scale (its sides are 1/√2 as long, and
// the standard scales step by up to 2), the two orientations of one format within that factor of each other,
// every text a millimetre inside the frame, the views no smaller than half what the sheet's field holds them
// at; a standing A5, narrower than its title block, refused, and the few sheets too small for the sizes asked
// refused naming what keeps it, every other one drawn. Beside them the everyday pipes, D 50 to 100, on their
// panels' A3: drawn, every sheet through the whole-sheet check. Each family's sessions are played in this
// process, one after another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/sim_application.h"
#include "common/temp_folder.h"
#include "support/saved_drawing.h"

namespace {

namespace fs = std::filesystem;

// A command whose panel chooses its sheet: the format's list and the orientation's two buttons; a fitting
// other than its panel's defaults named and entered.
struct SheetControls {
    int command;
    int format, lying, standing;
    const char* fitting = nullptr;
    std::vector<std::string> entries = {};
};

std::string fittingName(const SheetControls& c) {
    return c.fitting ? fmt::format("{}-{}", c.command, c.fitting) : std::to_string(c.command);
}

struct ScaleFamily {
    const char* name;
    std::vector<SheetControls> commands;
};
void PrintTo(const ScaleFamily& family, std::ostream* os) { *os << family.name; }

const ScaleFamily kScaleFamilies[] = {
    {"Cylindrical", {{201, 391, 396, 397}, {202, 391, 396, 397}, {203, 391, 396, 397}, {204, 391, 396, 397}, {205, 391, 396, 397}}},
    {"Conical",
     {{211, 375, 380, 381}, {212, 375, 380, 381}, {213, 375, 380, 381}, {214, 375, 380, 381}, {215, 375, 380, 381},
      {216, 375, 380, 381}}},
    {"TransitionalAndShaped",
     {{221, 333, 338, 339}, {223, 333, 338, 339}, {231, 350, 355, 356}, {232, 350, 355, 356}, {233, 350, 355, 356}}},
    // A slender cone cut short: its apex, half a metre over a pipe 300 mm high, is never drawn and takes
    // no room on the sheet. On a small sheet its apex angle's arc is too short to hold the figure, which
    // stands past the arrow, out beyond the height sized left of the cone.
    {"SlenderCutCone",
     {{213, 375, 380, 381, "slender", {"Угол A, град.=10.3", "Диаметр D, мм=100"}},
      {214, 375, 380, 381, "slender", {"Угол A, град.=10.3", "Угол C2, град.=51.1", "Диаметр D, мм=100"}}}},
};

std::string scaleFamilyName(const ::testing::TestParamInfo<ScaleFamily>& info) { return info.param.name; }

const char* const kFormats[] = {"A0", "A1", "A2", "A3", "A4", "A5"};

// A sheet one size smaller, or the other orientation of one format, draws the views at no less than this part
// of the scale: the sides shrink by √2 and a standard scale may stand up to twice as far under the next.
const double kSmallerSheetScale = 1.0 / (2.0 * std::sqrt(2.0));

// The sheets that hold no drawing a shop can use at the panel's defaults: its twelve sizes along a curve
// (or its table's twelve columns) need more than the field of an A4 gives at a scale its views read at,
// and a lying A5 has a band 53 mm high above its title block; a slender cut cone's eleven columns leave a
// lying A4 no room for its views either. Every other sheet, A3 and up and the A4s not named, draws.
const std::set<std::string> kTooSmallAtDefaults = [] {
    std::set<std::string> refused{"202-A4-standing", "203-A4-standing", "204-A4-standing", "205-A4-standing",
                                  "213-A4-lying",    "214-A4-lying",    "215-A4-lying",    "215-A4-standing",
                                  "216-A4-lying",    "216-A4-standing", "221-A4-lying",    "223-A4-lying",
                                  "213-slender-A4-lying", "214-slender-A4-lying"};
    for (const ScaleFamily& family : kScaleFamilies)
        for (const SheetControls& c : family.commands) refused.insert(fmt::format("{}-A5-lying", fittingName(c)));
    return refused;
}();

// A session of the command's drawing on one format and orientation.
legible::Session onSheet(const SheetControls& c, const std::string& format, bool standing) {
    legible::Session s;
    s.name = fmt::format("{}-{}-{}", fittingName(c), format, standing ? "standing" : "lying");
    s.args = {"--set", "Модель=0", "--set", "Контур DXF=0", "--press", std::to_string(standing ? c.standing : c.lying),
              "--set", fmt::format("{}={}", c.format, format)};
    for (const std::string& entry : c.entries) s.args.insert(s.args.end(), {"--set", entry});
    s.args.push_back(std::to_string(c.command));
    return s;
}

// The texts of a drawing standing less than a millimetre inside its frame; the title block's own cells, which
// the frame's line bounds, aside.
std::vector<std::string> textsOnTheFrame(const legible::SavedDrawing& d) {
    constexpr double kInside = 1.0 - 1e-6;
    constexpr double kTitleWidth = 185.0, kTitleHeight = 55.0;
    std::vector<std::string> near;
    for (const legible::Text& t : d.texts) {
        const bool titleCell = t.id == 0 && std::all_of(t.body.begin(), t.body.end(), [&](const legible::Point& p) {
                                   return p.x >= d.frameMax.x - kTitleWidth - 0.05 && p.y >= d.frameMax.y - kTitleHeight - 0.05;
                               });
        if (titleCell) continue;
        bool in = true;
        for (const legible::Point& p : t.body)
            in = in && p.x >= d.frameMin.x + kInside && p.y >= d.frameMin.y + kInside && p.x <= d.frameMax.x - kInside &&
                 p.y <= d.frameMax.y - kInside;
        if (!in) near.push_back(fmt::format("\"{}\" ({} #{})", t.utf8(), t.kind, t.id));
    }
    return near;
}

// The scale a drawing's views are drawn at.
double viewsScale(const legible::SavedDrawing& d) {
    double m = 0.0;
    for (const auto& view : d.content.at("views")) m = std::max(m, view.at("scale").get<double>());
    return m;
}

// Reads each drawing a session saved: its texts a millimetre inside the frame, its views no smaller than half
// what the sheet's field holds them at, the whole sheet told to `census` where one is given; the scale of the
// last one.
std::optional<double> readSession(hostsim::SimApplication& app, const legible::Session& s,
                                  legible::SheetCensus* census = nullptr) {
    std::optional<double> m;
    for (const fs::path& path : s.drawings) {
        std::string error;
        const legible::SavedDrawing d = legible::readSavedDrawing(app, path, &error);
        if (d.path.empty()) {
            ADD_FAILURE() << path << ": " << error;
            continue;
        }
        for (const std::string& text : textsOnTheFrame(d))
            ADD_FAILURE() << s.name << ": " << text << " stands less than a millimetre inside the frame";
        for (const legible::Fault& f : legible::viewsBelowTheirFloor(d)) ADD_FAILURE() << s.name << ": " << f.what;
        if (census) census->add(legible::replay(s), path.filename().string(), legible::wholeSheetFaults(d));
        m = viewsScale(d);
    }
    return m;
}

class SheetScales : public ::testing::TestWithParam<ScaleFamily> {};

TEST_P(SheetScales, ASmallerSheetDrawsNearlyAsLarge) {
    testhost::TempFolder dir("tesmar-sheet-scales");
    std::vector<legible::Session> sessions;
    for (const SheetControls& c : GetParam().commands)
        for (const char* format : kFormats)
            for (bool standing : {false, true}) sessions.push_back(onSheet(c, format, standing));
    legible::playSessions(sessions, dir.path);

    hostsim::SimApplication app;
    std::map<std::string, double> scales;  // session -> its views' scale
    for (const legible::Session& s : sessions) {
        SCOPED_TRACE(s.name);
        if (s.name.ends_with("A5-standing")) {
            EXPECT_EQ(s.status, 6) << "a sheet narrower than its title block: " << s.out << s.err;
            continue;
        }
        if (s.status == 6 && kTooSmallAtDefaults.count(s.name)) {
            // A sheet too small for the views with the sizes asked for names a way of sizing that keeps it; a
            // lying A5, whose field above its title block is a few centimetres high, may hold none.
            if (!s.name.ends_with("A5-lying")) {
                EXPECT_NE(s.err.find("оставив лист"), std::string::npos) << s.err;
            }
            continue;
        }
        EXPECT_EQ(s.status, 0) << s.out << s.err;
        if (const auto m = readSession(app, s)) scales[s.name] = *m;
    }
    for (const SheetControls& c : GetParam().commands)
        for (size_t f = 0; f < std::size(kFormats); ++f)
            for (bool standing : {false, true}) {
                const auto at = [&](size_t format, bool upright) -> std::optional<double> {
                    const auto it = scales.find(onSheet(c, kFormats[format], upright).name);
                    return it == scales.end() ? std::nullopt : std::optional<double>(it->second);
                };
                const auto here = at(f, standing);
                if (!here) continue;
                if (const auto smaller = f + 1 < std::size(kFormats) ? at(f + 1, standing) : std::nullopt) {
                    EXPECT_GE(*smaller, *here * kSmallerSheetScale * (1 - 1e-9))
                        << fittingName(c) << " on " << kFormats[f + 1] << (standing ? " standing" : " lying") << " at 1:"
                        << 1 / *smaller << ", on " << kFormats[f] << " at 1:" << 1 / *here;
                }
                if (const auto other = at(f, !standing)) {
                    EXPECT_GE(*other, *here * kSmallerSheetScale * (1 - 1e-9))
                        << fittingName(c) << " on " << kFormats[f] << " at 1:" << 1 / *here << (standing ? " standing" : " lying")
                        << ", at 1:" << 1 / *other << " the other way";
                }
            }
}

INSTANTIATE_TEST_SUITE_P(Families, SheetScales, ::testing::ValuesIn(kScaleFamilies), scaleFamilyName);

// An everyday pipe, D 50 to 100 mm, on its panel's A3 with its twelve heights: drawn, every sheet through the
// whole-sheet check. Its heights' figures, a few millimetres apart along a narrow development, stagger over
// and under the pattern or stand on shelves beside their lines.
TEST(SheetScales, EverydayPipesKeepTheirA3) {
    testhost::TempFolder dir("tesmar-everyday-pipes");
    std::vector<legible::Session> sessions;
    for (int command : {202, 203, 204, 205, 222, 251, 252})
        for (int D : {50, 60, 65, 70, 80, 90, 100})
            sessions.push_back(legible::drawingSession(fmt::format("{}-D{}", command, D),
                                                       {fmt::format("Диаметр D, мм={}", D)}, command));
    legible::playSessions(sessions, dir.path);
    hostsim::SimApplication app;
    legible::SheetCensus census;
    for (const legible::Session& s : sessions) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.status, 0) << s.out << s.err;
        EXPECT_FALSE(s.drawings.empty());
        readSession(app, s, &census);
    }
    std::cout << census.report();
    for (const std::string& line : census.failing()) ADD_FAILURE() << line;
}

// A drawing the margins' rule made on a small sheet is not refused for the field's reading of it: a pipe cut at
// both ends with three heights on a standing A4 (the chain's total standing past the narrow pattern's end) was
// drawn at 1:75, and is drawn now, no smaller, the views moved aside for the total.
TEST(SheetScales, ASmallSheetsDrawingWithFewSizesStaysDrawn) {
    testhost::TempFolder dir("tesmar-small-sheet-kept");
    legible::Session session = onSheet({204, 391, 396, 397}, "A4", true);
    session.name += "-3";
    session.args.insert(session.args.end() - 1, {"--set", "Количество размеров=3"});
    std::vector<legible::Session> sessions{session};
    legible::playSessions(sessions, dir.path);
    hostsim::SimApplication app;
    legible::SheetCensus census;
    for (const legible::Session& s : sessions) {
        SCOPED_TRACE(s.name);
        ASSERT_EQ(s.status, 0) << s.out << s.err;
        const std::optional<double> m = readSession(app, s, &census);
        ASSERT_TRUE(m.has_value());
        EXPECT_GE(*m, 1.0 / 75.0 * (1 - 1e-9));
    }
    for (const std::string& line : census.failing()) ADD_FAILURE() << line;
}

}  // namespace
