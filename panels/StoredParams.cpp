// The "PARAMS" section of the edited macro element.
#include "panels/StoredParams.h"

#include <cmath>
#include <limits>

StoredParams::StoredParams(const vtapi::SmartPtr<vtapi::IVortanDocument>& document) {
    auto model = document.query<vtapi::IModelDocument>();
    if (!model) return;
    auto element = model->GetEditedMacroElement();
    auto part = model->GetTopPart();
    auto owner = part.query<vtapi::IPropertyOwner>();
    if (!element || !owner) return;
    auto manager = owner->GetStorageManager(true);
    auto elementObject = element.query<vtapi::IVortanAPIObject>();
    if (!manager || !elementObject) return;
    auto storage = manager->GetObjectStorage(elementObject);
    if (!storage) return;
    section_ = storage->GetSection(L"PARAMS");
    if (section_) section_->BeginRead();
}

bool StoredParams::find(const wchar_t* key, vtapi::StorageValue& value) const {
    // A fresh holder per key: a missing key must not hand on the previous key's value.
    return section_ && section_->FindValue(key, value) >= 0 && value.kind() != vtapi::StorageValue::Kind::Empty;
}

// A value stored in a kind that cannot be the key's (a text where a number belongs, a number
// no int can hold) counts as missing: the box keeps its starting value rather than a 0 made up
// by conversion.
bool StoredParams::read(const wchar_t* key, double& value) const {
    vtapi::StorageValue stored;
    if (!find(key, stored)) return false;
    using Kind = vtapi::StorageValue::Kind;
    if (stored.kind() != Kind::Double && stored.kind() != Kind::Int32) return false;
    value = stored.GetDouble();
    return true;
}

bool StoredParams::read(const wchar_t* key, int& value) const {
    vtapi::StorageValue stored;
    if (!find(key, stored)) return false;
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

bool StoredParams::read(const wchar_t* key, bool& value) const {
    vtapi::StorageValue stored;
    if (!find(key, stored)) return false;
    using Kind = vtapi::StorageValue::Kind;
    if (stored.kind() != Kind::Bool && stored.kind() != Kind::Int32) return false;
    value = stored.GetBool();
    return true;
}

bool StoredParams::read(const wchar_t* key, std::wstring& value) const {
    vtapi::StorageValue stored;
    if (!find(key, stored) || stored.kind() != vtapi::StorageValue::Kind::String) return false;
    value = stored.GetString();
    return true;
}

void StoredParams::readIndex(const wchar_t* key, int& index, int count) const {
    int stored = index;
    read(key, stored);
    if (stored >= 0 && stored < count) index = stored;
}
