// The "PARAMS" section of the edited macro element.
#include "panels/StoredParams.h"

#include <cmath>
#include <limits>

#include "core/ParamFields.h"
#include "core/StoredValueBoxes.h"
#include "core/TextHelpers.h"

namespace {

// A section of the storage the edited macro element keeps, opened for reading; empty when there
// is none.
vtapi::SmartPtr<vtapi::IStorageSection> editedSection(const vtapi::SmartPtr<vtapi::IVortanDocument>& document,
                                                      const wchar_t* name) {
    auto model = document.query<vtapi::IModelDocument>();
    if (!model) return {};
    auto element = model->GetEditedMacroElement();
    auto part = model->GetTopPart();
    auto owner = part.query<vtapi::IPropertyOwner>();
    if (!element || !owner) return {};
    auto manager = owner->GetStorageManager(true);
    auto elementObject = element.query<vtapi::IVortanAPIObject>();
    if (!manager || !elementObject) return {};
    auto storage = manager->GetObjectStorage(elementObject);
    if (!storage) return {};
    auto section = storage->GetSection(name);
    if (section) section->BeginRead();
    return section;
}

}  // namespace

StoredParams::StoredParams(const vtapi::SmartPtr<vtapi::IVortanDocument>& document)
    : section_(editedSection(document, fields::kParamsSection)) {
    beginStoredValueBoxes();
}

bool StoredParams::find(const wchar_t* key, vtapi::StorageValue& value, int box) const {
    noteStoredValueBox(key, box);
    // A fresh holder per key: a missing key must not hand on the previous key's value.
    return section_ && section_->FindValue(key, value) >= 0 && value.kind() != vtapi::StorageValue::Kind::Empty;
}

// A value stored in a kind that cannot be the key's (a text where a number belongs, a number
// no int can hold) counts as missing: the box keeps its starting value rather than a 0 made up
// by conversion.
bool StoredParams::read(const wchar_t* key, double& value, int box) const {
    vtapi::StorageValue stored;
    if (!find(key, stored, box)) return false;
    using Kind = vtapi::StorageValue::Kind;
    if (stored.kind() != Kind::Double && stored.kind() != Kind::Int32) return false;
    value = stored.GetDouble();
    return true;
}

bool StoredParams::read(const wchar_t* key, int& value, int box) const {
    vtapi::StorageValue stored;
    if (!find(key, stored, box)) return false;
    using Kind = vtapi::StorageValue::Kind;
    if (stored.kind() == Kind::Double) {
        // Only a whole number an int holds: the conversion of any other is undefined.
        const double d = stored.GetDouble();
        if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()) || d != std::trunc(d))
            return false;
    } else if (stored.kind() != Kind::Int32) {
        return false;
    }
    value = stored.GetInt32();
    return true;
}

bool StoredParams::read(const wchar_t* key, bool& value, int box) const {
    vtapi::StorageValue stored;
    if (!find(key, stored, box)) return false;
    using Kind = vtapi::StorageValue::Kind;
    if (stored.kind() != Kind::Bool && stored.kind() != Kind::Int32) return false;
    value = stored.GetBool();
    return true;
}

bool StoredParams::read(const wchar_t* key, std::wstring& value, int box) const {
    vtapi::StorageValue stored;
    if (!find(key, stored, box) || stored.kind() != vtapi::StorageValue::Kind::String) return false;
    value = stored.GetString();
    return true;
}

void StoredParams::readIndex(const wchar_t* key, int& index, int count, int box) const {
    int stored = index;
    read(key, stored, box);
    if (stored >= 0 && stored < count) index = stored;
}

FittingTitle editedFittingTitle(vtapi::SmartPtr<vtapi::IVortanDocument>& document) {
    FittingTitle title{getMarking(document), getPartName(document)};
    if (auto section = editedSection(document, fields::kTitleSection)) {
        vtapi::StorageValue marking, name;
        using Kind = vtapi::StorageValue::Kind;
        if (section->FindValue(fields::kKeyMarking, marking) >= 0 && marking.kind() == Kind::String)
            title.marking = marking.GetString();
        if (section->FindValue(fields::kKeyName, name) >= 0 && name.kind() == Kind::String) title.name = name.GetString();
    }
    return title;
}
