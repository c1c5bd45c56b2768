// What a figure's search for a clear place costs, counted, not timed: on the most crowded drawings that
// build (a thousand heights along a development, the transition's three patterns at a thousand each, the
// elbow's sectors, the cone's numbered points), each saved drawing is pictured again and the questions the
// picture put to what is drawn, finding its figures room, stay within a few per figure. A search that
// tries every place along a line and out from it (hundreds of questions a figure) fails here, not a
// user waiting on a sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sim_application.h"
#include "common/temp_folder.h"
#include "drawing/drawing_document.h"
#include "support/saved_drawing.h"

namespace {

// The questions a figure may cost on average: the places tried between its arrows and past its ends,
// each a question or none where what stood in the way of the last place surely still does, and the
// shelves beside its size struck off a block at a time by what stands in their way.
constexpr double kTestsPerFigure = 24.0;

TEST(FigureSearch, CostsAFewQuestionsPerFigureOnTheMostCrowdedDrawings) {
    auto parts = [](std::initializer_list<std::pair<const char*, std::vector<std::string>>> each) {
        std::vector<std::string> sets;
        for (const auto& [part, boxes] : each) {
            for (const std::string& box : boxes) sets.insert(sets.end(), {std::string("Текущая деталь=") + part, box});
        }
        return sets;
    };
    std::vector<legible::Session> sessions = {
        legible::drawingSession("202-1000", {"358=1000", "359=1000"}, 202),
        legible::drawingSession("222-1000",
                                parts({{"Патрубок левый", {"313=1000", "354=1000"}},
                                       {"Патрубок правый", {"324=1000", "356=1000"}},
                                       {"Патрубок переходный", {"319=1000", "355=1000"}}}),
                                222),
        legible::drawingSession("274-120",
                                parts({{"Полусектор цилиндрический поз.1", {"319=120", "355=120"}},
                                       {"Полусектор цилиндрический поз.2", {"324=120", "356=120"}},
                                       {"Сектор конический поз.3", {"327=120", "357=120"}}}),
                                274),
        legible::drawingSession("214-260", {"355=260", "343=260"}, 214),
    };
    testhost::TempFolder dir("tesmar-figure-search");
    legible::runSessions(sessions, dir.path, 2, 280);

    hostsim::SimApplication app;
    for (const legible::Session& s : sessions) {
        SCOPED_TRACE(s.name);
        ASSERT_FALSE(s.timedOut);
        ASSERT_EQ(s.status, 0) << s.err;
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
        std::cout << "[ placed   ] " << s.name << ": " << figures << " figures, " << tests << " questions\n";
        EXPECT_GT(figures, 0u);
        EXPECT_LE(static_cast<double>(tests), kTestsPerFigure * static_cast<double>(figures));
    }
}

}  // namespace
