// A small drawing and a small fragment made through the host interfaces the way the builders
// make theirs: one object of every kind, a named outline group, notes, title block, properties.
#pragma once

#include <filesystem>
#include <string>

#include "app/sim_application.h"
#include "common/temp_folder.h"
#include "drawing/drawing_document.h"

namespace drawing_test {

struct TempFolder : testhost::TempFolder {
    TempFolder() : testhost::TempFolder("tesmar-drawing") {}
};

hostsim::SimDrawingDocument* drawingOf(const vtapi::SmartPtr<hostsim::SimDocument>& doc);

// A drawing on A3 with a main view (scale 0.5) and a development view holding a closed
// 100 x 50 outline with a half-round end (segments and an arc, in the group "grSquare"),
// a bend line, and one annotation of each kind.
vtapi::SmartPtr<hostsim::SimDocument> makeSampleDrawing(hostsim::SimApplication& app);

// A fragment holding the outline of a plate with a wavy top edge: three segments and a point
// curve through points of a sine, closed.
vtapi::SmartPtr<hostsim::SimDocument> makeSampleFragment(hostsim::SimApplication& app);

// Runs a shell-free command line; its exit status.
int runTool(const std::vector<std::string>& argv);

}  // namespace drawing_test
