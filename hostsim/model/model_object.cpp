// The base of every 3D object of the stand-in.
#include "model/model_object.h"

#include <algorithm>

#include "model/part.h"
#include "model/saved_json.h"
#include "text.h"

namespace hostsim {

void SimModelObject::SetName(const std::wstring& name) {
    name_ = name;
    record("SetName", {toUtf8(name)});
}

void SimModelObject::SetHidden(bool hidden) {
    hidden_ = hidden;
    record("SetHidden", {hidden});
}

// Later applies only raise the count, so an object is not listed twice. An object whose part is
// gone is counted too, but nothing takes it in.
bool SimModelObject::ApplyChanges() {
    ++applied_;
    if (applied_ == 1)
        if (SimPart* p = part()) p->adopt(this);
    return true;
}

// The search runs from the newest call backwards. The pointer leads into calls_, so it must not be
// kept across another record(), which may move the entries.
const nlohmann::json* SimModelObject::lastArgs(std::string_view method) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->method == method) return &it->args;
    return nullptr;
}

void SimModelObject::record(std::string method, std::initializer_list<nlohmann::json> args) {
    nlohmann::json list = nlohmann::json::array();
    for (const nlohmann::json& a : args) list.push_back(a);
    calls_.push_back({std::move(method), std::move(list)});
}

void SortedMembers::writeInto(JsonWriter& out) {
    // std::sort does not keep equal names in their order, so the output is settled only while each
    // name is added once.
    std::sort(members_.begin(), members_.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [name, write] : members_) {
        out.key(name);
        write(out);
    }
}

void SimModelObject::writeJson(JsonWriter& out) const {
    SortedMembers members;
    entryMembers(members);
    out.beginObject();
    members.writeInto(out);
    out.endObject();
}

// The callables hold this object and read it when they are run, so it has to outlive writeInto().
void SimModelObject::entryMembers(SortedMembers& members) const {
    members.add("applied", [this](JsonWriter& out) { out.value(applied_); });
    members.add("calls", [this](JsonWriter& out) {
        out.beginArray();
        for (const auto& c : calls_) out.beginObject().member("args", c.args).member("call", std::string_view(c.method)).endObject();
        out.endArray();
    });
    members.add("hidden", [this](JsonWriter& out) { out.value(hidden_); });
    members.add("kind", [this](JsonWriter& out) { out.value(std::string_view(kind_)); });
    members.add("name", [this](JsonWriter& out) { out.value(name_); });
    members.add("ref", [this](JsonWriter& out) { out.value(std::string_view(ref_)); });
    members.add("type", [this](JsonWriter& out) { out.value(type_); });
}

// Kind, reference and type are not read here, as the constructor has already been given them. A
// missing "applied" counts as 1: the object is already in its part's list, and starting from 0
// would make the next ApplyChanges() adopt it a second time.
void SimModelObject::fromJson(const nlohmann::json& json) {
    const SavedValue j(json);
    name_ = fromUtf8(j.text("name"));
    hidden_ = j.flag("hidden", false);
    applied_ = j.integer("applied", 1);
    calls_.clear();
    for (const SavedValue& c : j.list("calls").elements())
        calls_.push_back({c.text("call"), c.has("args") ? c.list("args").json() : nlohmann::json::array()});
}

nlohmann::json refOf(vtapi::IAPIObject* object) {
    auto* model = object ? implOf<SimModelObject>(object) : nullptr;
    if (!model) return nullptr;
    return {{"ref", model->ref()}};
}

}  // namespace hostsim
