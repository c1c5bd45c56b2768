// The base of every 3D object of the stand-in: its place in the part (a reference text that
// survives saving), its name, hidden flag, how often it was applied, and every setter call in order.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "json_writer.h"
#include "sim_object.h"

namespace hostsim {

class SimPart;

// A part's link for the objects it makes. The part clears it when it goes, so an object the
// library still holds never reaches a part that is gone.
struct PartLink {
    SimPart* part = nullptr;
};

// The members of one object of a saved part, written in the order of their names: the order a
// JSON tree keeps its members in, and so the order parts and assemblies have always been saved in.
// Each member's value is written by its own callable when its turn comes.
class SortedMembers {
public:
    using Write = std::function<void(JsonWriter&)>;
    SortedMembers() { members_.reserve(16); }
    // Names are the stand-in's own words, each added once; added in the order of their names
    // where that is easy, the sort has little to do.
    SortedMembers& add(std::string_view name, Write write) {
        members_.emplace_back(name, std::move(write));
        return *this;
    }
    // Writes the members into the object the writer has open.
    void writeInto(JsonWriter& out);

private:
    std::vector<std::pair<std::string_view, Write>> members_;
};

// One setter call: the method and its arguments (objects as {"ref": …}).
struct ModelCall {
    std::string method;
    nlohmann::json args = nlohmann::json::array();
};

class SimModelObject : public SimObject, public virtual vtapi::IModelObject {
public:
    SimModelObject(std::shared_ptr<PartLink> link, std::string kind, std::string ref, int type = 0)
        : link_(std::move(link)), kind_(std::move(kind)), ref_(std::move(ref)), type_(type) {}

    void SetName(const std::wstring& name) override;
    std::wstring GetName() override { return name_; }
    void SetHidden(bool hidden) override;
    // The first apply takes the object into its part's journal.
    bool ApplyChanges() override;

    const std::string& kind() const { return kind_; }
    const std::string& ref() const { return ref_; }
    int type() const { return type_; }
    bool hidden() const { return hidden_; }
    int applyCount() const { return applied_; }
    const std::vector<ModelCall>& calls() const { return calls_; }
    // The arguments of the last call of that method; null when it was never called.
    const nlohmann::json* lastArgs(std::string_view method) const;

    // The journal entry as the file holds it, and back.
    void writeJson(JsonWriter& out) const;
    virtual void fromJson(const nlohmann::json& j);

    // A call's arguments, always saved as a list. They are taken as a list of values, not as one
    // JSON value built from braces: a single argument that is itself a JSON value (an object's
    // reference, a list of them) would be the whole value with one compiler and a list of one with
    // another.
    void record(std::string method, std::initializer_list<nlohmann::json> args = {});

protected:
    SimPart* part() const { return link_ ? link_->part : nullptr; }
    // The entry's members: {"ref", "kind", "type", "name", "hidden", "applied", "calls"} and what a
    // kind adds beside them.
    virtual void entryMembers(SortedMembers& members) const;

    std::shared_ptr<PartLink> link_;
    std::string kind_;
    std::string ref_;
    int type_;
    std::wstring name_;
    bool hidden_ = false;
    int applied_ = 0;
    std::vector<ModelCall> calls_;
};

// An object argument as it is recorded: {"ref": …}, or null for an empty holder or a foreign object.
nlohmann::json refOf(vtapi::IAPIObject* object);
template <class I>
nlohmann::json refOf(const vtapi::SmartPtr<I>& object) {
    return refOf(static_cast<vtapi::IAPIObject*>(object.get()));
}

}  // namespace hostsim
