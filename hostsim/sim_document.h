// The base of every stand-in document: its type, its file, saving and reopening, closing and activation.
// The drawing and model areas derive their document kinds from it and fill in the content hooks.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "json_writer.h"
#include "sim_object.h"
#include "sim_services.h"

namespace hostsim {

// What the document's view has been asked to do.
struct ViewLog {
    int refreshes = 0;
    int lastMode = 0;
};

class SimDocument : public SimObject, public virtual vtapi::IVortanDocument {
public:
    SimDocument(SimApplication& app, int type) : app_(app), type_(type) {}

    SimApplication& app() const { return app_; }
    int type() const { return type_; }

    // The document's own content, saved beside "type" in its JSON file, and read back.
    virtual nlohmann::json contentToJson() const { return nlohmann::json::object(); }
    virtual void contentFromJson(const nlohmann::json&) {}
    // The content's members as the file holds them, written into the open object; by default the
    // members of contentToJson(). A kind whose content is large writes it out as it walks it.
    virtual void writeContent(JsonWriter& out) const;
    // Files a kind writes beside its JSON when saved (a drawing's SVG picture); their paths.
    virtual std::vector<std::filesystem::path> writeCompanionFiles(const std::filesystem::path& saved) const {
        return {};
    }
    // `tesmar-run --open FILE --edit`: start editing the saved part's macro element. False when
    // the document has none to edit.
    virtual bool beginEditMode() { return false; }
    // The document was read from `file` (an assembly then finds its components' files).
    virtual void openedFrom(const std::filesystem::path&) {}

    // The whole file: {"type": …, plus the kind's content}.
    nlohmann::json toJson() const;
    // Writes the JSON file and the companion files at path; false when the file can't be written.
    bool writeTo(const std::filesystem::path& path);
    // Writes the document again over the file its last save wrote, not counted as a save: the end
    // of a run adds what only the end knows (a fitting's record of what its run wrote). False when
    // it has no file or the file can't be written.
    bool writeAgain();
    // Adopts a path without writing (a document opened from its file).
    void setPathName(std::wstring path) { path_ = std::move(path); }

    bool isClosed() const { return closed_; }
    std::optional<bool> closeFlag() const { return closeFlag_; }
    const ViewLog& viewLog() const { return *viewLog_; }
    int saveCount() const { return saves_; }

    // The document interface. CreateObjectOfType and DeleteObjects belong to the kinds.
    vtapi::vtDocumentTypeEnum GetType() override { return static_cast<vtapi::vtDocumentTypeEnum>(type_); }
    std::wstring GetPathName() override { return path_; }
    bool Save() override;
    bool SaveAs(const std::wstring& path) override;
    bool Close(bool flag) override;
    void Activate() override;
    vtapi::SmartPtr<vtapi::IDocumentView> GetDocumentView() override;
    vtapi::SmartPtr<vtapi::IVortanAPIObject> CreateObjectOfType(int code) override { return {}; }
    bool DeleteObjects(const std::vector<vtapi::SmartPtr<vtapi::IVortanAPIObject>>& objects) override {
        return false;
    }

protected:
    // contentToJson() of a kind that writes its content as it walks it: what writeContent writes,
    // read back as a tree.
    nlohmann::json writtenContent() const;

    SimApplication& app_;
    int type_;

private:
    bool writeFile(const std::filesystem::path& path);

    std::wstring path_;
    bool closed_ = false;
    std::optional<bool> closeFlag_;
    int saves_ = 0;
    std::shared_ptr<ViewLog> viewLog_ = std::make_shared<ViewLog>();
};

// The file extension of a document type (".zdr", ".zfg", ".zpd", ".zad"); empty for any other type.
std::wstring documentExtension(int type);

}  // namespace hostsim
