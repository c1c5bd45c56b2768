// Runs a model builder in-process into a stand-in document and reads back what it recorded.
#include "models/support/model_run.h"

#include <sstream>
#include <stdexcept>
#include <utility>

#include "model/model_document.h"

namespace model_run {

Host::Host(int fileNameMode, std::wstring separator)
    : LibraryHost("tesmar-models", fileNameMode, std::move(separator)) {
    app.library().file = folder / "Tesmar.zlb";
}

vtapi::SmartPtr<hostsim::SimDocument> Host::build(Builder builder, TesmarBuilder& record, int type) {
    auto doc = app.addDocument(type);
    Document document = asDocument(doc);
    builder(document, record);
    return doc;
}

Document asDocument(const vtapi::SmartPtr<hostsim::SimDocument>& doc) {
    return Document(static_cast<vtapi::IVortanDocument*>(doc.get()));
}

nlohmann::json contentOf(const vtapi::SmartPtr<hostsim::SimDocument>& doc) {
    // The cast to a reference throws std::bad_cast for a document that is not a model document.
    return dynamic_cast<hostsim::SimModelDocument&>(*doc.get()).contentToJson();
}

namespace {

std::string argText(const nlohmann::json& a) {
    if (a.is_object() && a.contains("ref")) return a["ref"].get<std::string>();
    if (a.is_number_float()) {
        std::ostringstream out;
        // Ten significant digits hide rounding noise: 0.30000000000000004 prints as 0.3, and 2.0
        // as 2.
        out.precision(10);
        out << a.get<double>();
        return out.str();
    }
    return a.dump();
}

}  // namespace

std::vector<std::string> callsOf(const nlohmann::json& entry) {
    std::vector<std::string> calls;
    for (const auto& c : entry.value("calls", nlohmann::json::array())) {
        std::string text = c["call"].get<std::string>() + "(";
        bool first = true;
        for (const auto& a : c.value("args", nlohmann::json::array())) {
            if (!first) text += ", ";
            text += argText(a);
            first = false;
        }
        calls.push_back(text + ")");
    }
    return calls;
}

// The result refers into content, so content must outlive it.
const nlohmann::json& objectRef(const nlohmann::json& content, const std::string& ref) {
    for (const auto& f : content["features"])
        if (f.value("ref", "") == ref) return f;
    throw std::runtime_error("no object " + ref);
}

std::vector<std::string> macroKinds(const nlohmann::json& content) {
    std::vector<std::string> kinds;
    // at(0) throws when the list of macro elements is empty; the order is the macro element's, not
    // the journal's.
    for (const auto& ref : content["macroElements"].at(0)["objects"])
        kinds.push_back(objectRef(content, ref.get<std::string>())["kind"].get<std::string>());
    return kinds;
}

nlohmann::json args(const nlohmann::json& entry, const std::string& call) {
    for (const auto& c : entry.value("calls", nlohmann::json::array()))
        if (c["call"] == call) return c.value("args", nlohmann::json::array());
    // Null means the call was not recorded; a call recorded without arguments gives an empty
    // array. firstArg turns both into null.
    return nullptr;
}

nlohmann::json firstArg(const nlohmann::json& entry, const std::string& call) {
    auto a = args(entry, call);
    return a.is_array() && !a.empty() ? a[0] : nlohmann::json();
}

std::vector<StoredParam> paramsOf(const nlohmann::json& content) {
    std::vector<StoredParam> params;
    // The type is the name of the field that holds the value; an entry with none of the four is
    // skipped silently.
    for (const auto& v : content["storage"]["PARAMS"])
        for (const char* type : {"bool", "int32", "double", "string"})
            if (v.contains(type)) params.push_back({v["key"].get<std::string>(), type, v[type]});
    return params;
}

nlohmann::json param(const nlohmann::json& content, const std::string& key) {
    for (const auto& p : paramsOf(content))
        if (p.key == key) return p.value;
    return nullptr;
}

TesmarBuilder baseRecord() {
    TesmarBuilder r(false);
    r.K = 0.4;
    r.IdxK = 2;
    r.Ro = 7.85;
    r.Obozn = L"TSM.01";
    r.Marking = L"ТСМ.01";
    r.Name = L"Patrubok";
    r.UseBQT = true;
    // Matches the last part of Location, after the bar.
    r.Material = L"Сталь 20";
    r.Location = L"Стали|Сталь 20";
    return r;
}

}  // namespace model_run
