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
    // Where an interface sits in an object depends only on the object's class, and callers ask
    // with an identifier text made once per interface (vtapi::interfaceId): answers are kept per
    // class (by its type_info's address) and per text (by its address), so a question asked
    // before costs two pointers hashed and the text compared whole. A text of the caller's own at
    // a reused address differs from the kept one and is answered anew. A drawing of a thousand
    // table cells asks the same few questions of thousands of objects.
    struct Asked {
        const std::type_info* type;
        const wchar_t* text;
        bool operator==(const Asked&) const = default;
    };
    struct AskedHash {
        size_t operator()(const Asked& a) const noexcept {
            return std::hash<const void*>()(a.type) * 31 + std::hash<const void*>()(a.text);
        }
    };
    struct Answer {
        std::wstring iid;
        bool base = false;  // the base interface: the object itself
        // Where an interface of the table sits in the object; none when the object has not got it.
        std::optional<std::ptrdiff_t> offset;
    };
    // The stand-in runs on one thread (see README, "Object model").
    static std::unordered_map<Asked, Answer, AskedHash> answers;
    const Asked asked{&typeid(*self), iid.data()};
    auto kept = answers.find(asked);
    if (kept == answers.end() || kept->second.iid != iid) {
        // Texts that come and go at new addresses must not grow the table for ever.
        if (answers.size() >= 4096) answers.clear();
        static const std::wstring& base = vtapi::interfaceId<vtapi::IAPIObject>();
        Answer answer;
        answer.iid = iid;
        answer.base = iid == base;
        const auto& table = interfaceTable();
        if (auto it = table.find(iid); !answer.base && it != table.end())
            if (void* found = it->second(self)) answer.offset = static_cast<char*>(found) - reinterpret_cast<char*>(self);
        kept = answers.insert_or_assign(asked, std::move(answer)).first;
    }
    const Answer& answer = kept->second;
    if (answer.base) return static_cast<void*>(self);
    if (!answer.offset || refusesInterface(iid)) return nullptr;
    return reinterpret_cast<char*>(self) + *answer.offset;
}

unsigned long SimObject::AddRef() { return ++refs_; }

unsigned long SimObject::Release() {
    unsigned long left = --refs_;
    if (left == 0) delete this;
    return left;
}

}  // namespace hostsim
