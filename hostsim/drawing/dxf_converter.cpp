// The DXF converter: writes a fragment's (or drawing's) drawn shapes to a DXF file, each on the
// layer of its line style. An empty source means the document active in the host.
#include <cerrno>
#include <fstream>

#include "app/paths.h"
#include "app/sim_application.h"
#include "drawing_document.h"
#include "geometry/dxf_writer.h"

namespace hostsim {

namespace {

// The document a non-empty source names: an open one with that path, else the file read afresh.
vtapi::SmartPtr<SimDocument> sourceDocument(SimApplication& app, const std::wstring& source) {
    if (source.empty()) return app.activeDocument();
    for (const auto& doc : app.documents())
        if (doc->GetPathName() == source) return doc;
    std::ifstream in{app.readablePath(pathOf(source))};
    if (!in) return {};
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object() || !json.contains("type") || !json.at("type").is_number_integer()) return {};
    vtapi::SmartPtr<SimDocument> doc = createDrawingDocument(app, json.at("type").get<int>());
    if (!doc) return {};
    try {
        doc->contentFromJson(json);
    } catch (const std::exception&) {
        return {};
    }
    return doc;
}

class SimFileConverter : public SimObject, public virtual vtapi::IFileConverter {
public:
    explicit SimFileConverter(SimApplication& app) : app_(app) {}

    // False when there is no 2D document to convert or the file can't be written.
    bool Convert(const std::wstring& source, const std::wstring& target, int format, int options) override {
        lastFormat = format;
        lastOptions = options;
        vtapi::SmartPtr<SimDocument> doc = sourceDocument(app_, source);
        auto* drawing = implOf<SimDrawingDocument>(doc);
        if (!drawing || target.empty()) return false;
        std::vector<DxfItem> items;
        for (const auto& view : drawing->views)
            for (const auto& item : view->items) {
                // A joined curve repeats its parts, and a point is no outline.
                if (!isDrawnShape(item->item.kind) || item->item.kind == ItemKind::JoinedCurve ||
                    item->item.kind == ItemKind::Point)
                    continue;
                items.push_back({item->curve(), static_cast<int>(item->item.value("Style", 1))});
            }
        const std::filesystem::path file = app_.beginWrite(pathOf(target));
        if (file.empty()) return false;
        errno = 0;
        if (!writeDxf(file, items)) {
            app_.failWrite(pathOf(target), errno);
            return false;
        }
        app_.recordFileWritten(pathOf(target));
        return true;
    }

    int lastFormat = 0;
    int lastOptions = 0;

private:
    SimApplication& app_;
};

}  // namespace

vtapi::SmartPtr<vtapi::IFileConverter> createFileConverter(SimApplication& app) {
    return makeObject<SimFileConverter>(app);
}

}  // namespace hostsim
