// Runs a drawing builder in-process into a stand-in drawing and reads back what it drew.
#include "drawings/support/drawing_run.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "drawing/drawing_text.h"

namespace drawing_run {

Host::Host(int fileNameMode, std::wstring separator)
    : LibraryHost("tesmar-drawings", fileNameMode, std::move(separator)) {
    // Presence alone counts: a value of 0 turns keeping on just as 1 does.
    keepFolder = std::getenv("TESMAR_KEEP_DRAWINGS") != nullptr;
}

vtapi::SmartPtr<hostsim::SimDocument> Host::draw(Builder builder, TesmarBuilder& record) {
    auto doc = app.addDocument(vtapi::vtDocumentTypeDrawing);
    // The command gives a new drawing the record's sheet before the builder runs.
    drawingOf(doc).sheet = {record.Sheet.Format, record.Sheet.Multiplicity, record.Sheet.IsVerticalOrientation,
                            record.Sheet.Width, record.Sheet.Height};
    redraw(builder, record, doc);
    return doc;
}

// The drawing keeps the sheet it has; a record whose Sheet changed since draw does not pass it on
// here.
void Host::redraw(Builder builder, TesmarBuilder& record, vtapi::SmartPtr<hostsim::SimDocument> doc) {
    vtapi::SmartPtr<vtapi::IVortanDocument> document(static_cast<vtapi::IVortanDocument*>(doc.get()));
    builder(document, record);
}

hostsim::SimDrawingDocument& drawingOf(const vtapi::SmartPtr<hostsim::SimDocument>& doc) {
    // The reference cast throws std::bad_cast for a document of another type.
    return dynamic_cast<hostsim::SimDrawingDocument&>(*doc.get());
}

// The first exact match wins.
hostsim::SimView& viewNamed(hostsim::SimDrawingDocument& d, const std::wstring& name) {
    for (auto& v : d.views)
        if (v->name == name) return *v;
    throw std::runtime_error("no such view");
}

// Keeps the view's order; the pointers dangle once their items are destroyed.
std::vector<const hostsim::DrawingItem*> itemsOf(const hostsim::SimView& v, hostsim::ItemKind kind) {
    std::vector<const hostsim::DrawingItem*> found;
    for (const auto& item : v.items)
        if (item->item.kind == kind) found.push_back(&item->item);
    return found;
}

std::wstring cell(const hostsim::SimDrawingDocument& d, int n) {
    auto it = d.titleBlock.find(n);
    return it == d.titleBlock.end() ? std::wstring() : hostsim::plainText(it->second);
}

double developmentArea(hostsim::SimApplication& app, const vtapi::SmartPtr<hostsim::SimDocument>& doc) {
    auto& d = drawingOf(doc);
    auto result = doc->CreateObjectOfType(10141).query<vtapi::IAreaMassResult>();
    auto options = doc->CreateObjectOfType(10143).query<vtapi::IAreaMassOptions>();
    // The group is picked by position, not by name, and at() throws std::out_of_range when there
    // is none.
    vtapi::SmartPtr<vtapi::INamedGroup> group(d.groups.at(0).get());
    app.GetPlaneGeometry()->CalcAreaMass({group.query<vtapi::IVortanAPIObject>()}, result, options);
    return result->GetArea();
}

// Fitting parameters are left for each test to fill in.
TesmarBuilder baseRecord() {
    TesmarBuilder r(false);
    r.IsCreateDrawing = true;  // the drawing is what is asked for: its own checks apply
    r.K = 0.5;
    r.Ro = 7.85;
    r.Obozn = L"TSM.01";  // the stand-in's save dialog takes ASCII names only for now
    r.Marking = L"ТСМ.01";
    r.Name = L"Patrubok";
    r.Material = L"Ст3";
    r.Sheet.Format = vtapi::vtFormatA3;
    r.Sheet.Multiplicity = 1;
    r.Sheet.IsVerticalOrientation = false;
    return r;
}

std::wstring text(const hostsim::DrawingItem& item, const char* which) {
    auto it = item.texts.find(which);
    return it == item.texts.end() ? std::wstring() : hostsim::plainText(it->second);
}

// The key is row first, then column.
std::wstring cellOf(const hostsim::DrawingItem& table, int row, int column) {
    auto it = table.cells.find({row, column});
    return it == table.cells.end() ? std::wstring() : hostsim::plainText(it->second);
}

// Ends come as the item stores them, with no view scale or origin applied, so dist between them is
// not in sheet millimetres when the view is scaled.
vtapi::Point2D from(const hostsim::DrawingItem& segment) { return {segment.value("X1"), segment.value("Y1")}; }
vtapi::Point2D to(const hostsim::DrawingItem& segment) { return {segment.value("X2"), segment.value("Y2")}; }
double dist(vtapi::Point2D a, vtapi::Point2D b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace drawing_run
