// Object storage of parts: a manager per part, a storage per owning object, named sections of
// typed values in the order they were added. A section is also what a property's storage answers.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "json_writer.h"
#include "sim_object.h"

namespace hostsim {

class SimStorageSection : public SimObject, public virtual vtapi::IStorageSection {
public:
    using Entry = std::pair<std::wstring, vtapi::StorageValue>;

    bool BeginWrite(const std::wstring& group, int count) override;
    bool BeginRead() override;
    int AddValue(const std::wstring& group, const vtapi::StorageValue& value, const std::wstring& key) override;
    int FindValue(const std::wstring& key, vtapi::StorageValue& value) override;
    bool ReplaceValue(const std::wstring& group, int index, const vtapi::StorageValue& value,
                      const std::wstring& key) override;

    const std::vector<Entry>& entries() const { return entries_; }
    // Every key FindValue was asked for, in order, found or not: what a reader took from the section.
    const std::vector<std::wstring>& reads() const { return reads_; }
    // The codes BeginWrite was given, in order; recorded only.
    const std::vector<int>& writeCodes() const { return writeCodes_; }

    // [{"key": …, "<type>": value}, …] in the order of the entries, as the file holds it; toJson()
    // is that text read back.
    void writeJson(JsonWriter& out) const;
    nlohmann::json toJson() const;
    void fromJson(const nlohmann::json& j);

private:
    std::vector<Entry> entries_;
    std::vector<int> writeCodes_;
    std::vector<std::wstring> reads_;
};

class SimObjectStorage : public SimObject, public virtual vtapi::IObjectStorage {
public:
    vtapi::SmartPtr<vtapi::IStorageSection> CreateSection(const std::wstring& name) override;
    vtapi::SmartPtr<vtapi::IStorageSection> GetSection(const std::wstring& name) override;
    // The section of that name as the stand-in keeps it; null when there is none.
    SimStorageSection* section(const std::wstring& name) const;

    // {section name: entries}, by name.
    void writeJson(JsonWriter& out) const;
    void fromJson(const nlohmann::json& j);

private:
    std::vector<std::pair<std::wstring, vtapi::SmartPtr<SimStorageSection>>> sections_;
};

// The storages of one part, keyed by the reference text of their owner.
class SimStorageManager : public SimObject, public virtual vtapi::IStorageManager {
public:
    vtapi::SmartPtr<vtapi::IObjectStorage> CreateObjectStorage(const vtapi::SmartPtr<vtapi::IVortanAPIObject>& owner) override;
    vtapi::SmartPtr<vtapi::IObjectStorage> GetObjectStorage(const vtapi::SmartPtr<vtapi::IVortanAPIObject>& owner) override;

    vtapi::SmartPtr<SimObjectStorage> storageOf(const std::string& ownerRef) const;
    void attach(const std::string& ownerRef, vtapi::SmartPtr<SimObjectStorage> storage);
    void forget(const std::string& ownerRef);
    const std::map<std::string, vtapi::SmartPtr<SimObjectStorage>>& storages() const { return storages_; }

private:
    std::map<std::string, vtapi::SmartPtr<SimObjectStorage>> storages_;
};

// A typed value as JSON ({"double": 1.5}, {"int32": 3}, {"bool": true}, {"string": "…"}, {"empty": null}) back.
vtapi::StorageValue storageValueFromJson(const nlohmann::json& j);

}  // namespace hostsim
