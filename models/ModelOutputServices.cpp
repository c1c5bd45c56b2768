// Material and density of a part, the saves of parts and assemblies, and lookups by name.
#include "models/ModelOutputServices.h"

#include "rendering/DocumentSaving.h"
#include "core/TesmarSystemSettings.h"

namespace {

// Puts the finishing data on a built model through the host's property, dialog and collection
// interfaces. Property writes walk the model's own property list and match the two ids below, so a
// property missing from that list is passed over silently. Whole parts and assemblies go to the
// shared saving routine, while a component part runs its own dialog here and hands the chosen path
// back to the caller. Both name lookups narrow the part to its construction features and share one
// template search.
enum PropertyId : int { MaterialProperty = 9, DensityProperty = 10 };

const std::wstring kLocationKey = L"Location";

// "Location" is replaced where a rebuilt part already keeps one, so the section never holds two.
void writeLocation(vtapi::IPropertyOwner& owner, const vtapi::SmartPtr<vtapi::IDocumentProperty>& property,
                   const std::wstring& location) {
    bool created = false;
    auto storage = owner.GetPropertyStorage(property, true, created);
    if (!storage) return;
    vtapi::StorageValue value;
    // The index alone decides between replacing and adding: 0 is a valid position, so only a
    // negative one means the key is absent. Whatever the search read into `value` is overwritten
    // by the new location.
    const int index = storage->FindValue(kLocationKey, value);
    value.SetString(location);
    if (index >= 0)
        storage->ReplaceValue(L"", index, value, kLocationKey);
    else
        storage->AddValue(L"", value, kLocationKey);
}

// Saves under `path` and tells the user when the host could not write it.
bool saveAs(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const std::wstring& path) {
    if (document->SaveAs(path)) return true;
    reportSaveFailure(path);
    return false;
}

// Item is the interface wanted back, Collection the host's typed list, which is walked through its
// general collection interface.
template <class Item, class Collection>
vtapi::SmartPtr<Item> findByName(const vtapi::SmartPtr<Collection>& collection, const std::wstring& name) {
    auto items = collection.template query<vtapi::IModelCollection>();
    if (!items) return {};
    for (int i = 0; i < items->GetCount(); ++i) {
        auto item = items->GetItem(i).template query<Item>();
        // Items that do not offer the wanted interface are skipped before their name is read. With
        // duplicate names the first in collection order wins.
        if (item && item->GetName() == name) return item;
    }
    return {};
}

}  // namespace

void SetMaterialAndLocationInModel(vtapi::SmartPtr<vtapi::IVortanDocument>& document, bool useBQT,
                                   std::wstring material, std::wstring location, double ro) {
    auto model = document.query<vtapi::IModelDocument>();
    auto part = model->GetTopPart();
    auto properties = model->GetProperties();
    auto owner = part.query<vtapi::IPropertyOwner>();
    // The record gives g/cm³ and the host property takes kg/m³: 7.85 becomes 7850.
    const double kgPerCubicMetre = ro * 1000.0;
    for (int i = 0; i < properties->GetCount(); ++i) {
        auto property = properties->GetItem(i);
        if (!property) continue;
        const int id = property->GetId();
        if (id == MaterialProperty) {
            owner->SetPropertyValue(property, vtapi::PropertyValue(material), true);
            // The location is stored under the material property itself, and only for a material
            // taken from the host's list.
            if (useBQT) writeLocation(*owner, property, location);
        }
        if (id == DensityProperty) owner->SetPropertyValue(property, vtapi::PropertyValue(kgPerCubicMetre), true);
    }
}

void SaveFileDetail(vtapi::SmartPtr<vtapi::IVortanDocument>& document, std::wstring obozn, std::wstring name) {
    saveDocumentWithDialog(document, obozn, name, L".zpd", translate(L"ВОРТАН-Детали (*.zpd)|*.zpd|"));
}

std::wstring SaveFileDetailForAssambly(vtapi::SmartPtr<vtapi::IVortanDocument>& document, std::wstring obozn,
                                       std::wstring name) {
    const std::wstring proposed = makeDefaultFileName(obozn, name) + L".zpd";
    auto dialogs = vortanAppl->GetDialogs();
    const std::wstring chosen =
        dialogs->AskSaveFileName(0, L"*.zpd", translate(L"ВОРТАН-Детали (*.zpd)|*.zpd|"), proposed, 0);
    // A cancelled dialog leaves here, before any write, so no failure is reported for it.
    if (chosen.empty()) return {};
    // An assembly must never be built on a file that was not written.
    return saveAs(document, chosen) ? chosen : std::wstring();
}

void SaveFileAssambly(vtapi::SmartPtr<vtapi::IVortanDocument>& document, std::wstring obozn, std::wstring name) {
    saveDocumentWithDialog(document, obozn, name, L".zad", translate(L"ВОРТАН-Сборки (*.zad)|*.zad|"));
}

vtapi::SmartPtr<vtapi::IConjunctivePoint> getConjunctivePointByName(vtapi::SmartPtr<vtapi::IPart>& part,
                                                                    std::wstring name) {
    auto construction = part.query<vtapi::IPartConstructionFeatures>();
    // A part without construction features counts as a name not found.
    if (!construction) return {};
    return findByName<vtapi::IConjunctivePoint>(construction->GetConjunctivePoints(), name);
}

vtapi::SmartPtr<vtapi::IPlane3D> getPlaneByName(vtapi::SmartPtr<vtapi::IPart>& part, std::wstring name) {
    auto construction = part.query<vtapi::IPartConstructionFeatures>();
    if (!construction) return {};
    return findByName<vtapi::IPlane3D>(construction->GetPlanes(), name);
}
