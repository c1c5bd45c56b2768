// Object storage of parts.
#include "model/storage.h"

#include "model/model_object.h"
#include "model/saved_json.h"
#include "text.h"

namespace hostsim {

vtapi::StorageValue storageValueFromJson(const nlohmann::json& json) {
    const SavedValue j(json);
    // The first type name found decides, in this order, and its value must fit: {"int32": 1.5} is
    // refused, not tried as a double.
    if (j.has("bool")) return vtapi::StorageValue(j.flag("bool"));
    if (j.has("int32")) return vtapi::StorageValue(j.integer("int32"));
    if (j.has("double")) return vtapi::StorageValue(j.number("double"));
    if (j.has("string")) return vtapi::StorageValue(fromUtf8(j.text("string")));
    // An entry with none of the four names, such as {"empty": null}, gives a default-constructed
    // value.
    return {};
}

bool SimStorageSection::BeginWrite(const std::wstring&, int count) {
    // Entries already present stay; values added after this go behind them.
    writeCodes_.push_back(count);
    return true;
}

bool SimStorageSection::BeginRead() { return true; }

int SimStorageSection::AddValue(const std::wstring&, const vtapi::StorageValue& value, const std::wstring& key) {
    // Keys are not checked for duplicates: a second value under the same key becomes a second
    // entry, and FindValue keeps answering the first. The index returned is the one ReplaceValue
    // takes.
    entries_.emplace_back(key, value);
    return static_cast<int>(entries_.size()) - 1;
}

int SimStorageSection::FindValue(const std::wstring& key, vtapi::StorageValue& value) {
    // Noted before the search so that a key with no entry is recorded too; storedValuesRead
    // reports missing values from this list.
    reads_.push_back(key);
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].first == key) {
            value = entries_[i].second;
            return static_cast<int>(i);
        }
    }
    // The caller's value is left as it was.
    return -1;
}

bool SimStorageSection::ReplaceValue(const std::wstring&, int index, const vtapi::StorageValue& value,
                                     const std::wstring& key) {
    // This also turns away the -1 FindValue answers for an unknown key.
    if (index < 0 || static_cast<size_t>(index) >= entries_.size()) return false;
    entries_[static_cast<size_t>(index)] = {key, value};
    return true;
}

void SimStorageSection::writeJson(JsonWriter& out) const {
    using Kind = vtapi::StorageValue::Kind;
    out.beginArray();
    for (const auto& [key, value] : entries_) {
        out.beginObject();
        // The type's name and "key", in the order of their names.
        switch (value.kind()) {
        case Kind::Bool: out.member("bool", value.GetBool()).member("key", key); break;
        case Kind::Int32: out.member("int32", value.GetInt32()).member("key", key); break;
        case Kind::Double: out.key("double").treeNumber(value.GetDouble()).member("key", key); break;
        case Kind::String: out.member("key", key).member("string", value.GetString()); break;
        // An entry of another kind is still written, so its key and its position in the list
        // survive saving.
        default: out.key("empty").null().member("key", key); break;
        }
        out.endObject();
    }
    out.endArray();
}

nlohmann::json SimStorageSection::toJson() const {
    std::string text;
    JsonWriter out(text);
    writeJson(out);
    return nlohmann::json::parse(text);
}

void SimStorageSection::fromJson(const nlohmann::json& j) {
    // Only the entries are replaced; the recorded reads and write codes stay.
    entries_.clear();
    for (const SavedValue& e : SavedValue(j).elements()) {
        const std::wstring key = fromUtf8(e.text("key"));
        vtapi::StorageValue value;
        // storageValueFromJson knows no place, so readAt adds it: "int32 should be…" from the
        // third entry becomes "[2].int32 should be…".
        readAt(e.place(), [&] { value = storageValueFromJson(e.json()); });
        entries_.emplace_back(key, value);
    }
}

vtapi::SmartPtr<vtapi::IStorageSection> SimObjectStorage::CreateSection(const std::wstring& name) {
    auto section = makeObject<SimStorageSection>();
    for (auto& [n, s] : sections_) {
        if (n == name) {
            // Creating a name again puts an empty section in the old one's position. A pointer
            // taken earlier still leads to the old section, which is no longer saved.
            s = section;
            return section;
        }
    }
    sections_.emplace_back(name, section);
    return section;
}

vtapi::SmartPtr<vtapi::IStorageSection> SimObjectStorage::GetSection(const std::wstring& name) {
    for (auto& [n, s] : sections_)
        if (n == name) return s;
    return {};
}

// The pointer is borrowed: the storage holds the section, and creating the same name again or
// loading anew may end its life.
SimStorageSection* SimObjectStorage::section(const std::wstring& name) const {
    for (const auto& [n, s] : sections_)
        if (n == name) return s.get();
    return nullptr;
}

void SimObjectStorage::writeJson(JsonWriter& out) const {
    // A name given twice (two texts alike in UTF-8) keeps its last section.
    std::map<std::string, const SimStorageSection*> byName;
    for (const auto& [name, section] : sections_) byName[toUtf8(name)] = section.get();
    out.beginObject();
    // Sections go out sorted by UTF-8 name, so the order they were created in is not kept across a
    // save.
    for (const auto& [name, section] : byName) {
        out.key(name);
        section->writeJson(out);
    }
    out.endObject();
}

void SimObjectStorage::fromJson(const nlohmann::json& j) {
    sections_.clear();
    for (const auto& [name, entries] : SavedValue(j).members()) {
        auto section = makeObject<SimStorageSection>();
        // The section's name is put before the entry's place with no dot, as in "PARAMS[2].int32".
        // The section joins the storage only once all its entries have been read.
        readAt(entries.place(), [&] { section->fromJson(entries.json()); });
        sections_.emplace_back(fromUtf8(name), section);
    }
}

namespace {
// Storages are addressed by the owner's place in the part, so they find their owner again after reopening.
std::string ownerKey(const vtapi::SmartPtr<vtapi::IVortanAPIObject>& owner) {
    // An owner that is no SimModelObject gets an empty key, the sign for "no place in the part".
    auto* object = implOf<SimModelObject>(owner);
    return object ? object->ref() : std::string();
}
}  // namespace

vtapi::SmartPtr<vtapi::IObjectStorage> SimStorageManager::CreateObjectStorage(
    const vtapi::SmartPtr<vtapi::IVortanAPIObject>& owner) {
    std::string key = ownerKey(owner);
    // Without a key the storage is not registered: a second call makes another one, and nothing
    // here will save it.
    if (key.empty()) return makeObject<SimObjectStorage>();
    // An owner's existing storage is handed back with its sections, unlike CreateSection, which
    // starts afresh.
    if (auto existing = storageOf(key)) return existing;
    auto storage = makeObject<SimObjectStorage>();
    storages_[key] = storage;
    return storage;
}

vtapi::SmartPtr<vtapi::IObjectStorage> SimStorageManager::GetObjectStorage(
    const vtapi::SmartPtr<vtapi::IVortanAPIObject>& owner) {
    return storageOf(ownerKey(owner));
}

vtapi::SmartPtr<SimObjectStorage> SimStorageManager::storageOf(const std::string& ownerRef) const {
    auto it = storages_.find(ownerRef);
    // Looking up with find leaves the map unchanged; an unknown owner gets an empty pointer and no
    // entry.
    return it == storages_.end() ? vtapi::SmartPtr<SimObjectStorage>() : it->second;
}

void SimStorageManager::attach(const std::string& ownerRef, vtapi::SmartPtr<SimObjectStorage> storage) {
    // A storage already kept under this reference is replaced, not merged.
    storages_[ownerRef] = std::move(storage);
}

void SimStorageManager::forget(const std::string& ownerRef) { storages_.erase(ownerRef); }

}  // namespace hostsim
