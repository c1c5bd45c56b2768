// The base of every stand-in document: its type, its file, saving and reopening.
// The drawing and model areas derive their document kinds from it and fill in the content.
#pragma once

#include <nlohmann/json.hpp>

#include "sim_object.h"
#include "sim_services.h"

namespace hostsim {

class SimDocument : public SimObject, public virtual vtapi::IVortanDocument {
public:
    SimDocument(SimApplication& app, int type) : app_(app), type_(type) {}

    SimApplication& app() const { return app_; }
    int type() const { return type_; }

    // The document's own content, saved beside "type" in its JSON file, and read back.
    virtual nlohmann::json contentToJson() const { return nlohmann::json::object(); }
    virtual void contentFromJson(const nlohmann::json&) {}
    // Files a kind writes beside its JSON when saved (a drawing's SVG picture); their paths.
    virtual std::vector<std::filesystem::path> writeCompanionFiles(const std::filesystem::path& saved) const {
        return {};
    }
    // `tesmar-run --open FILE --edit`: start editing the saved part's macro element. False when
    // the document has none to edit.
    virtual bool beginEditMode() { return false; }

protected:
    SimApplication& app_;
    int type_;
};

}  // namespace hostsim
