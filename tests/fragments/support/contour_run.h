// Runs a flat-contour builder in-process into a stand-in fragment and reads back what it drew,
// what it saved and the DXF the converter wrote.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/library_host.h"
#include "common/tested_builder.h"
#include "core/TesmarBuilder.h"
#include "drawing/drawing_document.h"
#include "geometry/outline_area.h"

namespace contour_test {

using Builder = testhost::TestedBuilder;

// The library on a stand-in application with or without the DXF converter; file names joined by "-".
class Host : public testhost::LibraryHost {
public:
    explicit Host(bool converter = true, int fileNameMode = vtapi::vtFileNameDefault);

    // A new fragment (the active document) with the builder run on it.
    vtapi::SmartPtr<hostsim::SimDocument> draw(Builder builder, const TesmarBuilder& record);
    void run(Builder builder, const TesmarBuilder& record, vtapi::SmartPtr<hostsim::SimDocument> doc);
};

// The drawn objects of the fragment's one view, in drawing order.
std::vector<const hostsim::DrawingItem*> itemsOf(const vtapi::SmartPtr<hostsim::SimDocument>& doc);
// Closure and enclosed area of everything drawn, through the stand-in's exact curves.
hostsim::OutlineArea outlineOf(const vtapi::SmartPtr<hostsim::SimDocument>& doc);
// A point curve's points.
std::vector<vtapi::Point2D> pointsOf(const hostsim::DrawingItem& item);

// What ezdxf makes of a DXF: audit errors, closed loops (pieces chained end to end within
// 1e-6 mm) and the area they enclose; chained is false when the pieces do not chain.
struct DxfReading {
    bool read = false;
    bool chained = false;
    int errors = -1;
    int loops = 0;
    double area = 0.0;
    std::string line;
};
DxfReading readDxf(const std::filesystem::path& dxf);
// Several files through one reader, in the order given.
std::vector<DxfReading> readDxfs(const std::vector<std::filesystem::path>& dxfs);
// True when ezdxf can be imported by the system's Python.
bool haveEzdxf();

// A record with the head filled: k 0.5, designation and name for the file names.
TesmarBuilder baseRecord();

// An outline refused as it should be: nothing drawn in `doc`, nothing saved and no save dialog, and
// the one message that the sizes are wrong.
void expectRefused(Host& host, const vtapi::SmartPtr<hostsim::SimDocument>& doc);

}  // namespace contour_test
