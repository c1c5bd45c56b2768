// QueryInterface for every stand-in object, by a table of all declared interfaces.
#include "sim_object.h"

#include <cstddef>
#include <optional>
#include <typeinfo>
#include <unordered_map>

namespace hostsim {

namespace {

using Caster = void* (*)(vtapi::IAPIObject*);

// Identifiers differ in their group (characters 6 and 7) and their last twelve characters;
// hashing those alone spares hashing all 36 on every query. Equal texts are still compared whole.
struct IdentifierHash {
    size_t operator()(const std::wstring& iid) const noexcept {
        const size_t n = iid.size();
        if (n != 36) return std::hash<std::wstring>()(iid);
        size_t h = static_cast<size_t>(iid[6]) * 131 + static_cast<size_t>(iid[7]);
        for (size_t i = 24; i < n; ++i) h = h * 131 + static_cast<size_t>(iid[i]);
        return h;
    }
};

const std::unordered_map<std::wstring, Caster, IdentifierHash>& interfaceTable() {
    static const std::unordered_map<std::wstring, Caster, IdentifierHash> table = [] {
        std::unordered_map<std::wstring, Caster, IdentifierHash> t;
#define HOSTSIM_REGISTER(Name)                                                             \
    t.emplace(vtapi::Name::iid, [](vtapi::IAPIObject* o) -> void* {                      \
        return static_cast<void*>(dynamic_cast<vtapi::Name*>(o));                        \
    });
        VTAPI_ALL_INTERFACES(HOSTSIM_REGISTER)
#undef HOSTSIM_REGISTER
        return t;
    }();
    return table;
}

}  // namespace

void* SimObject::QueryInterface(const std::wstring& iid) {
    vtapi::IAPIObject* self = this;
    static const std::wstring& base = vtapi::interfaceId<vtapi::IAPIObject>();
    if (iid == base) return static_cast<void*>(self);
    const auto& table = interfaceTable();
    auto it = table.find(iid);
    if (it == table.end() || refusesInterface(iid)) return nullptr;
    // Where an interface sits in an object depends only on the object's class: the cast across
    // the virtual bases is worked out once per class and interface, then reused (a drawing of a
    // thousand table cells asks the same few questions of thousands of objects). Classes are told
    // apart by their type_info's address, not by hashing their names: a class seen under two
    // addresses only gets two entries.
    struct Key {
        const std::type_info* type;
        Caster caster;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const noexcept {
            return std::hash<const void*>()(k.type) * 31 + std::hash<const void*>()(reinterpret_cast<const void*>(k.caster));
        }
    };
    // The stand-in runs on one thread (see README, "Object model").
    static std::unordered_map<Key, std::optional<std::ptrdiff_t>, KeyHash> offsets;
    const Key key{&typeid(*self), it->second};
    auto known = offsets.find(key);
    if (known == offsets.end()) {
        void* found = it->second(self);
        std::optional<std::ptrdiff_t> offset;
        if (found) offset = static_cast<char*>(found) - reinterpret_cast<char*>(self);
        known = offsets.emplace(key, offset).first;
    }
    return known->second ? reinterpret_cast<char*>(self) + *known->second : nullptr;
}

unsigned long SimObject::AddRef() { return ++refs_; }

unsigned long SimObject::Release() {
    unsigned long left = --refs_;
    if (left == 0) delete this;
    return left;
}

}  // namespace hostsim
