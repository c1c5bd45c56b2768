// Runs a drawing builder in-process into a stand-in drawing and reads back what it drew.
#pragma once

#include <string>
#include <vector>

#include "common/library_host.h"
#include "common/tested_builder.h"
#include "core/TesmarBuilder.h"
#include "drawing/drawing_document.h"

namespace drawing_run {

using Builder = testhost::TestedBuilder;

// The library on a stand-in application; TESMAR_KEEP_DRAWINGS keeps the saved drawings and their
// pictures for a look.
class Host : public testhost::LibraryHost {
public:
    explicit Host(int fileNameMode = vtapi::vtFileNameDefault, std::wstring separator = L" _ ");

    // A new drawing with the builder run on it.
    vtapi::SmartPtr<hostsim::SimDocument> draw(Builder builder, TesmarBuilder& record);
    // The builder run again on a drawing that exists.
    void redraw(Builder builder, TesmarBuilder& record, vtapi::SmartPtr<hostsim::SimDocument> doc);
};

hostsim::SimDrawingDocument& drawingOf(const vtapi::SmartPtr<hostsim::SimDocument>& doc);
hostsim::SimView& viewNamed(hostsim::SimDrawingDocument& d, const std::wstring& name);
std::vector<const hostsim::DrawingItem*> itemsOf(const hostsim::SimView& v, hostsim::ItemKind kind);
std::wstring cell(const hostsim::SimDrawingDocument& d, int n);
// An item's text of that name, and a table's cell, as plain text; empty where there is none.
std::wstring text(const hostsim::DrawingItem& item, const char* which);
std::wstring cellOf(const hostsim::DrawingItem& table, int row, int column);
// A segment's ends, and the distance of two points.
vtapi::Point2D from(const hostsim::DrawingItem& segment);
vtapi::Point2D to(const hostsim::DrawingItem& segment);
double dist(vtapi::Point2D a, vtapi::Point2D b);
// The area the stand-in measures inside the group "grSquare", mm².
double developmentArea(hostsim::SimApplication& app, const vtapi::SmartPtr<hostsim::SimDocument>& doc);

// A record with the head filled: K 0.5, steel 7.85, A3 lying, typed-in material.
TesmarBuilder baseRecord();

}  // namespace drawing_run
