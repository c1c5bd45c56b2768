// What a figure's search for a clear place costs, counted, not timed: on the most crowded drawings (a
// development's heights as close as the library lets them stand on a large sheet, a tee's pipe, the
// elbow's sectors, the cone's numbered points; and drawings an earlier version saved with a thousand
// heights along a development, which a user may still open and print) each drawing is pictured and every
// test the picture made of a place against what is drawn, finding its figures room, is counted: each line
// or text a place was compared with (a box of one object's lines counted whole is one), each question put
// to the tree, and the tests a search makes before asking it (what stood in the way of its last place, the
// sheet's own texts). They stay within a bound per figure. A search that tries every place along a line
// and out from it (thousands of tests a figure, however cheaply each is turned down) fails here, not a
// user waiting on a sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/sim_application.h"
#include "common/temp_folder.h"
#include "drawing/drawing_document.h"
#include "support/saved_drawing.h"

namespace {

namespace fs = std::filesystem;

// The tests a figure may cost on average: the places tried between its arrows and past its ends, each
// compared with the few lines and texts about it, or with none where what stood in the way of the last
// place surely still does, and the shelves beside its size struck off a block at a time by what stands in
// their way, and the shelves kept a figure's height off other figures' struck off the same way. The most
// crowded drawing below costs about 190.
constexpr double kTestsPerFigure = 200.0;

TEST(FigureSearch, CostsAFewQuestionsPerFigureOnTheMostCrowdedDrawings) {
    auto parts = [](std::initializer_list<std::pair<const char*, std::vector<std::string>>> each) {
        std::vector<std::string> sets;
        for (const auto& [part, boxes] : each) {
            for (const std::string& box : boxes) sets.insert(sets.end(), {std::string("Текущая деталь=") + part, box});
        }
        return sets;
    };
    std::vector<legible::Session> sessions = {
        legible::drawingSession("202-A0-190", {"391=A0", "358=1000", "359=190"}, 202),
        legible::drawingSession("251-48", parts({{"Патрубок центральный", {"312=1000", "Количество размеров=48"}}}), 251),
        legible::drawingSession("274-sector-120-A1",
                                parts({{"Сектор конический поз.3", {"327=120", "357=120", "380=A1"}}}), 274),
        // The most dimensions 214's 260 points draw with on A1: past 133 not even every 10th point's
        // number finds a place by its own dot, and the sheet is refused.
        legible::drawingSession("214-260-133-A1", {"375=A1", "355=260", "343=133"}, 214),
    };
    testhost::TempFolder dir("tesmar-figure-search");
    legible::runSessions(sessions, dir.path, 2, 280);

    // Drawings saved by an earlier version, whose rows of sizes the library now finds too close to
    // read on their sheets: their sizes crowd the search most.
    const fs::path saved = fs::path(TESMAR_SOURCE_DIR) / "tests/run/fixtures/crowded";
    for (const char* name : {"cylinder_202_1000.zdr", "offset_222_1000_transition.zdr",
                             "elbow_274_120_half1.zdr"}) {
        legible::Session s;
        s.name = name;
        s.status = 0;
        s.drawings = {saved / name};
        sessions.push_back(s);
    }

    hostsim::SimApplication app;
    for (const legible::Session& s : sessions) {
        SCOPED_TRACE(s.name);
        ASSERT_FALSE(s.timedOut);
        ASSERT_EQ(s.status, 0) << s.out << s.err;
        ASSERT_FALSE(s.drawings.empty());
        size_t figures = 0, tests = 0;
        for (const auto& path : s.drawings) {
            std::string error;
            auto doc = app.openDocument(path, &error);
            auto* drawing = dynamic_cast<hostsim::SimDrawingDocument*>(doc.get());
            ASSERT_TRUE(drawing) << path << ": " << error;
            const hostsim::PictureExtents picture = hostsim::pictureExtents(*drawing);
            app.removeDocument(doc.get());
            figures += picture.figures, tests += picture.figureTests;
        }
        std::cout << "[ placed   ] " << s.name << ": " << figures << " figures, " << tests << " tests\n";
        EXPECT_GT(figures, 0u);
        EXPECT_LE(static_cast<double>(tests), kTestsPerFigure * static_cast<double>(figures));
    }
}

}  // namespace
