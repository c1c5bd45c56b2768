// The handlers one registry keeps for one event, one per owner, in the order the owners registered.
// Handlers are called from copies, so a handler may remove itself or others while it runs.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "vtapi.h"

namespace hostsim {

template <class Signature>
class HandlerList {
public:
    struct Entry {
        std::wstring owner;
        vtapi::Callback<Signature> fn;
    };

    // A second registration by the same owner replaces the first and keeps its place.
    void set(const std::wstring& owner, const vtapi::Callback<Signature>& fn) {
        for (auto& e : entries_) {
            if (e.owner == owner) {
                e.fn = fn;
                return;
            }
        }
        entries_.push_back({owner, fn});
    }

    void remove(const std::wstring& owner) {
        std::erase_if(entries_, [&](const Entry& e) { return e.owner == owner; });
    }

    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }
    bool has(const std::wstring& owner) const {
        return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.owner == owner; });
    }

    // Calls every handler; for handlers that answer, the answer is true when any of them said true.
    template <class... Args>
    auto call(Args&&... args) const {
        const std::vector<Entry> snapshot = entries_;
        using Result = typename vtapi::Callback<Signature>::result_type;
        if constexpr (std::is_void_v<Result>) {
            for (const auto& e : snapshot)
                if (e.fn) e.fn(args...);
        } else {
            bool any = false;
            for (const auto& e : snapshot)
                if (e.fn && e.fn(args...)) any = true;
            return any;
        }
    }

private:
    std::vector<Entry> entries_;
};

}  // namespace hostsim
