// Saving, reopening, closing and activating a stand-in document.
#include "sim_document.h"

#include <cerrno>
#include <fstream>

#include "paths.h"
#include "sim_application.h"

namespace hostsim {

namespace fs = std::filesystem;

namespace {

// Holds only a shared reference to the document's log, so refreshes made through separate views
// add up in one place, and a view can outlive the document.
class DocumentView : public SimObject, public virtual vtapi::IDocumentView {
public:
    explicit DocumentView(std::shared_ptr<ViewLog> log) : log_(std::move(log)) {}
    void Refresh(int mode) override {
        ++log_->refreshes;
        log_->lastMode = mode;
    }

private:
    std::shared_ptr<ViewLog> log_;
};

}  // namespace

std::wstring documentExtension(int type) {
    switch (type) {
    case vtapi::vtDocumentTypeDrawing: return L".zdr";
    case vtapi::vtDocumentTypeFragment: return L".zfg";
    case vtapi::vtDocumentTypePart: return L".zpd";
    case vtapi::vtDocumentTypeAssembly: return L".zad";
    default: return L"";
    }
}

nlohmann::json SimDocument::toJson() const {
    nlohmann::json json = contentToJson();
    // Assigning a string key to an array or a scalar would throw, so content that is no object
    // gives way to an empty one.
    if (!json.is_object()) json = nlohmann::json::object();
    json["type"] = type_;
    return json;
}

void SimDocument::writeContent(JsonWriter& out) const {
    const nlohmann::json content = contentToJson();
    if (!content.is_object()) return;
    // writeFile has already written "type" as the first member; passing it on here would put the
    // key in the file twice.
    for (const auto& [key, value] : content.items())
        if (key != "type") out.member(key, value);
}

// Goes through the writer and back through the parser, so the result is the content as a reader of
// the file gets it, without "type".
nlohmann::json SimDocument::writtenContent() const {
    std::string text;
    JsonWriter out(text);
    out.beginObject();
    writeContent(out);
    out.endObject();
    return nlohmann::json::parse(text);
}

bool SimDocument::writeTo(const fs::path& path) {
    if (!writeFile(path)) return false;
    ++saves_;
    return true;
}

// Skips writeTo, so writing the same document again does not count as another save.
bool SimDocument::writeAgain() { return !path_.empty() && writeFile(pathOf(path_)); }

bool SimDocument::writeFile(const fs::path& path) {
    const fs::path file = app_.beginWrite(path, this);
    if (file.empty()) return false;
    {
        // {"type": …, then the kind's content}, written out a piece at a time as it is made.
        errno = 0;
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        // Taken at once, since later calls may change errno. A failed open leaves the stream
        // failed, so it is reported at the flush below.
        const int openError = out.is_open() ? 0 : errno;
        std::string text;
        JsonWriter json(text, &out);
        json.beginObject().member("type", type_);
        writeContent(json);
        json.endObject();
        text += '\n';
        json.finish();
        if (!out.flush()) {
            app_.failWrite(path, openError ? openError : errno);
            return false;
        }
    }
    // Recorded under the target's name, not that of the temporary that beginWrite may have
    // returned.
    app_.recordFileWritten(path);
    for (const fs::path& companion : writeCompanionFiles(path)) app_.recordFileWritten(companion);
    return true;
}

bool SimDocument::Save() {
    if (path_.empty()) return false;
    return writeTo(pathOf(path_));
}

// An empty path writes nothing and leaves the document without a file.
bool SimDocument::SaveAs(const std::wstring& path) {
    if (path.empty()) return false;
    if (!writeTo(pathOf(path))) return false;
    // Set only after the write succeeded: a failed SaveAs leaves the document tied to its former
    // file.
    path_ = path;
    return true;
}

bool SimDocument::Close(bool flag) {
    if (closed_) return false;
    // Set before the application is told, so a repeated Close returns false and keeps the first
    // flag.
    closed_ = true;
    closeFlag_ = flag;
    app_.removeDocument(this);
    return true;
}

void SimDocument::Activate() { app_.setActive(this); }

vtapi::SmartPtr<vtapi::IDocumentView> SimDocument::GetDocumentView() { return makeObject<DocumentView>(viewLog_); }

}  // namespace hostsim
