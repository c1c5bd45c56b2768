// The stored values an edit's panel read, held against the section they were read from.
#include "model/stored_values.h"

#include <algorithm>

#include "model/model_document.h"
#include "model/storage.h"

namespace hostsim {

namespace {

using Fault = DamagedValue::Fault;

// Every value the section holds under the key; a key stored with no value holds none.
std::vector<vtapi::StorageValue> storedUnder(const SimStorageSection& section, const std::wstring& key) {
    std::vector<vtapi::StorageValue> values;
    for (const auto& [stored, value] : section.entries())
        if (stored == key && value.kind() != vtapi::StorageValue::Kind::Empty) values.push_back(value);
    return values;
}

}  // namespace

StoredValues storedValuesRead(const SimDocument& document) {
    StoredValues found;
    const auto* model = dynamic_cast<const SimModelDocument*>(&document);
    const SimMacroElement* element = model ? model->editedElement() : nullptr;
    if (!element) return found;
    const auto storage = model->topPart().storage().storageOf(element->ref());
    const SimStorageSection* section = storage ? storage->section(L"PARAMS") : nullptr;
    if (!section) {
        // No section is no read either: the panel was given nothing, and opened as on a new fitting.
        found.state = StoredValues::State::Lost;
        return found;
    }
    std::vector<std::wstring> read;
    for (const std::wstring& key : section->reads())
        if (std::find(read.begin(), read.end(), key) == read.end()) read.push_back(key);
    if (read.empty()) return found;
    for (const auto& entry : section->entries())
        if (std::find(read.begin(), read.end(), entry.first) == read.end() &&
            std::find(found.foreign.begin(), found.foreign.end(), entry.first) == found.foreign.end())
            found.foreign.push_back(entry.first);
    bool anyLeft = false;
    for (const std::wstring& key : read) {
        std::vector<vtapi::StorageValue> stored = storedUnder(*section, key);
        anyLeft = anyLeft || !stored.empty();
        // In a section that holds another command's keys, a value under one of this fitting's
        // keys is that command's as much: the two share the key, not the size it names.
        Fault fault = Fault::AnotherCommands;
        if (found.foreign.empty()) {
            if (stored.size() == 1) continue;
            fault = stored.empty() ? Fault::Missing : Fault::Repeated;
        }
        found.damaged.push_back({key, fault, std::move(stored)});
    }
    found.state = !anyLeft && found.foreign.empty() ? StoredValues::State::Lost
                  : found.damaged.empty()           ? StoredValues::State::Whole
                                                    : StoredValues::State::Damaged;
    if (found.state == StoredValues::State::Lost) found.damaged.clear();
    return found;
}

}  // namespace hostsim
