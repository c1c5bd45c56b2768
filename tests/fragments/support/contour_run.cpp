// Runs a flat-contour builder in-process into a stand-in fragment and reads back what it drew.
#include "fragments/support/contour_run.h"

#include <array>
#include <cstdio>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

namespace contour_test {

// Drawn results reach the tests by two routes. A Host adds a document and passes it to the
// builder; itemsOf and outlineOf then walk that document's views in memory, while readDxf and
// readDxfs hand files on disk to a Python script and parse one text line per file. A reading that
// fails comes back with read false instead of throwing, so callers check that flag before the
// numbers.
Host::Host(bool converter, int fileNameMode) : LibraryHost("tesmar-contours", fileNameMode, L"-") {
    app.settings().converter = converter;
    app.layOutHostFolder();
}

vtapi::SmartPtr<hostsim::SimDocument> Host::draw(Builder builder, const TesmarBuilder& record) {
    auto doc = app.addDocument(vtapi::vtDocumentTypeFragment);
    run(builder, record, doc);
    return doc;
}

void Host::run(Builder builder, const TesmarBuilder& record, vtapi::SmartPtr<hostsim::SimDocument> doc) {
    vtapi::SmartPtr<vtapi::IVortanDocument> document(static_cast<vtapi::IVortanDocument*>(doc.get()));
    // The builder gets a copy, so whatever it changes in the record does not reach the caller's
    // const one.
    TesmarBuilder copy = record;
    builder(document, copy);
}

std::vector<const hostsim::DrawingItem*> itemsOf(const vtapi::SmartPtr<hostsim::SimDocument>& doc) {
    auto& drawing = dynamic_cast<hostsim::SimDrawingDocument&>(*doc.get());
    // The pointers refer to items the document's views hold, so they are good only while the
    // document keeps those items.
    std::vector<const hostsim::DrawingItem*> items;
    for (const auto& view : drawing.views)
        for (const auto& item : view->items) items.push_back(&item->item);
    return items;
}

hostsim::OutlineArea outlineOf(const vtapi::SmartPtr<hostsim::SimDocument>& doc) {
    auto& drawing = dynamic_cast<hostsim::SimDrawingDocument&>(*doc.get());
    std::vector<vtapi::SmartPtr<vtapi::ICurve2D>> curves;
    for (const auto& view : drawing.views)
        for (const auto& item : view->items) curves.push_back(item->curve());
    return hostsim::outlineArea(curves);
}

std::vector<vtapi::Point2D> pointsOf(const hostsim::DrawingItem& item) {
    std::vector<vtapi::Point2D> points;
    // Coordinates lie flat as x, y, x, y: four values give two points, and an unpaired last value
    // is dropped.
    for (size_t i = 0; i + 1 < item.points.size(); i += 2) points.push_back({item.points[i], item.points[i + 1]});
    return points;
}

namespace {
std::string pythonOutput(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return {};
    std::array<char, 512> line{};
    if (!fgets(line.data(), line.size(), pipe.get())) return {};
    return line.data();
}
}  // namespace

bool haveEzdxf() {
    // The static runs the import check once per process; later calls reuse the answer.
    static const bool have = std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") == 0;
    return have;
}

namespace {
DxfReading parseReading(const std::string& line) {
    DxfReading reading;
    reading.line = line;
    std::istringstream in(line);
    std::string chained;
    // The fields are read in the order printed, and what follows the area is ignored. An empty
    // line stops at the first word, leaving errors at -1 and read false.
    if (!(in >> chained >> reading.errors >> reading.loops >> reading.area)) return reading;
    reading.read = true;
    reading.chained = chained == "chained";
    return reading;
}
}  // namespace

DxfReading readDxf(const std::filesystem::path& dxf) {
    // The tests' own chaining reader: one line "chained|open <audit errors> <loops> <area> <types>".
    const std::string command = "/usr/bin/python3 " + std::string(TESMAR_SOURCE_DIR) +
                                "/tests/common/dxf_loops.py '" + dxf.string() + "'";
    return parseReading(pythonOutput(command));
}

std::vector<DxfReading> readDxfs(const std::vector<std::filesystem::path>& dxfs) {
    std::string command = "/usr/bin/python3 " + std::string(TESMAR_SOURCE_DIR) + "/tests/common/dxf_loops.py";
    for (const auto& dxf : dxfs) command += " '" + dxf.string() + "'";
    std::vector<DxfReading> readings;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::array<char, 512> line{};
    while (pipe && readings.size() < dxfs.size() && fgets(line.data(), line.size(), pipe.get()))
        readings.push_back(parseReading(line.data()));
    // Pads with unread entries when the script prints too few lines, so the result can be indexed
    // like dxfs.
    readings.resize(dxfs.size());
    return readings;
}

TesmarBuilder baseRecord() {
    TesmarBuilder r(false);
    // The tee 2 area check relies on this value: radius 150, less thickness 2, plus 0.5 * 2 gives
    // 149.
    r.K = 0.5;
    r.Obozn = L"TSM.01";
    r.Name = L"Razvertka";
    return r;
}

void expectRefused(Host& host, const vtapi::SmartPtr<hostsim::SimDocument>& doc) {
    EXPECT_TRUE(itemsOf(doc).empty());
    EXPECT_TRUE(doc->GetPathName().empty());
    EXPECT_TRUE(host.app.saveDialogs().empty());
    // ASSERT leaves this helper before messages()[0] is touched when there is none, but the
    // calling test carries on.
    ASSERT_EQ(host.app.messages().size(), 1u);
    EXPECT_EQ(host.app.messages()[0].text, L"Размеры заданы неверно. Построение невозможно.");
}

}  // namespace contour_test
