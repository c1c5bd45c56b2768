// Runs a model builder in-process into a stand-in part or assembly document and reads back what it
// recorded: the feature journal, the macro element and its "PARAMS" section, as the saved file has them.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/library_host.h"
#include "common/tested_builder.h"
#include "core/TesmarBuilder.h"

namespace model_run {

using Document = vtapi::SmartPtr<vtapi::IVortanDocument>;
using Builder = testhost::TestedBuilder;

// The library on a stand-in application whose library file lies in the fresh folder.
class Host : public testhost::LibraryHost {
public:
    explicit Host(int fileNameMode = vtapi::vtFileNameDefault, std::wstring separator = L" _ ");

    // A new document of the type with the builder run on it.
    vtapi::SmartPtr<hostsim::SimDocument> build(Builder builder, TesmarBuilder& record,
                                                int type = vtapi::vtDocumentTypePart);
};

Document asDocument(const vtapi::SmartPtr<hostsim::SimDocument>& doc);
// The document's content as the stand-in saves it.
nlohmann::json contentOf(const vtapi::SmartPtr<hostsim::SimDocument>& doc);

// One journal entry's recorded calls, as "Call(arg, arg)" texts, numbers shortest.
std::vector<std::string> callsOf(const nlohmann::json& entry);
// The entry of the object with this reference ("#3").
const nlohmann::json& objectRef(const nlohmann::json& content, const std::string& ref);
// The kinds of the macro element's objects, in its order.
std::vector<std::string> macroKinds(const nlohmann::json& content);
// The first argument of the first recorded call of that name; null when there is none.
nlohmann::json firstArg(const nlohmann::json& entry, const std::string& call);
nlohmann::json args(const nlohmann::json& entry, const std::string& call);

// "PARAMS" as (key, type, value) with the type one of bool, int32, double, string.
struct StoredParam {
    std::string key;
    std::string type;
    nlohmann::json value;
};
std::vector<StoredParam> paramsOf(const nlohmann::json& content);
nlohmann::json param(const nlohmann::json& content, const std::string& key);

// A record with the head filled: K 0.4, steel 7.85 from the host's list.
TesmarBuilder baseRecord();

}  // namespace model_run
