// QueryInterface for every stand-in object, by a table of all declared interfaces.
#include "sim_object.h"

#include <unordered_map>

namespace hostsim {

namespace {

using Caster = void* (*)(vtapi::IAPIObject*);

const std::unordered_map<std::wstring, Caster>& interfaceTable() {
    static const std::unordered_map<std::wstring, Caster> table = [] {
        std::unordered_map<std::wstring, Caster> t;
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
    if (iid == vtapi::IID_IAPIObject) return static_cast<void*>(self);
    const auto& table = interfaceTable();
    auto it = table.find(iid);
    if (it == table.end() || refusesInterface(iid)) return nullptr;
    return it->second(self);
}

unsigned long SimObject::AddRef() { return ++refs_; }

unsigned long SimObject::Release() {
    unsigned long left = --refs_;
    if (left == 0) delete this;
    return left;
}

}  // namespace hostsim
