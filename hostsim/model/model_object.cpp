// The base of every 3D object of the stand-in.
#include "model/model_object.h"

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

bool SimModelObject::ApplyChanges() {
    ++applied_;
    if (applied_ == 1)
        if (SimPart* p = part()) p->adopt(this);
    return true;
}

nlohmann::json SimModelObject::lastArgs(const std::string& method) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->method == method) return it->args;
    return nullptr;
}

void SimModelObject::record(std::string method, std::initializer_list<nlohmann::json> args) {
    nlohmann::json list = nlohmann::json::array();
    for (const nlohmann::json& a : args) list.push_back(a);
    calls_.push_back({std::move(method), std::move(list)});
}

nlohmann::json SimModelObject::toJson() const {
    nlohmann::json calls = nlohmann::json::array();
    for (const auto& c : calls_) calls.push_back({{"call", c.method}, {"args", c.args}});
    return {{"ref", ref_},   {"kind", kind_},      {"type", type_},  {"name", toUtf8(name_)},
            {"hidden", hidden_}, {"applied", applied_}, {"calls", calls}};
}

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
