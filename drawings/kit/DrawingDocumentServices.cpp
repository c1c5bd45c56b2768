// Sheet size, drawing properties and the save of a drawing.
#include "drawings/kit/DrawingDocumentServices.h"

#include <algorithm>
#include <functional>

#include "rendering/DocumentSaving.h"
#include "core/TesmarSystemSettings.h"

namespace {

// Works out sheet sides from a format and writes name, material and density into a drawing's
// property list before the drawing is saved. The setters share one walk over that list, and each
// passes a callback that picks its properties by id. A document without a draft interface,
// property list or owner is left unchanged, with no error reported.
struct IsoSides {
    int shortSide;
    int longSide;
};
// Indexed directly by the format's enum value, so the rows must stay in the order A0 to A5.
constexpr IsoSides isoSheets[] = {{841, 1189}, {594, 841}, {420, 594}, {297, 420}, {210, 297}, {148, 210}};

// Guards the table index; check it before calling sides().
bool isStandard(vtapi::vtDocumentFormatEnum format) { return format >= 0 && format <= 5; }

// Repeating the short side makes the long strips of a multiple format (A4x3 = 297 x 630).
std::pair<int, int> sides(vtapi::vtDocumentFormatEnum format, int multiplicity) {
    const IsoSides iso = isoSheets[format];
    const int a = iso.shortSide * multiplicity;
    // Repeating can make the short side the longer one, so the pair is sorted again: A4 once gives
    // 210 and 297, but three times gives 630 against 297.
    return {std::min(a, iso.longSide), std::max(a, iso.longSide)};
}

enum PropertyId : int { NameProperty = 5, MaterialProperty = 9, DensityProperty = 10 };

// Writes every property of the drawing's list through `write`, asking the count anew each pass.
void forEachProperty(vtapi::SmartPtr<vtapi::IVortanDocument> document,
                     const std::function<void(vtapi::IPropertyOwner&, vtapi::SmartPtr<vtapi::IDocumentProperty>)>& write) {
    auto draft = document.query<vtapi::IDraftDocument>();
    if (!draft) return;
    auto properties = draft->GetProperties();
    auto owner = draft.query<vtapi::IPropertyOwner>();
    if (!properties || !owner) return;
    for (int i = 0; i < properties->GetCount(); ++i) {
        auto property = properties->GetItem(i);
        if (property) write(*owner, property);
    }
}

}  // namespace

double getFormatHeight(vtapi::vtDocumentFormatEnum format, bool isVertical, int multiplicity) {
    if (!isStandard(format)) return 0.0;
    const auto [smaller, larger] = sides(format, multiplicity);
    // Height and width take opposite members of the same pair, so an upright A3 is 297 wide and
    // 420 high.
    return isVertical ? larger : smaller;
}

double getFormatWidth(vtapi::vtDocumentFormatEnum format, bool isVertical, int multiplicity) {
    if (!isStandard(format)) return 0.0;
    const auto [smaller, larger] = sides(format, multiplicity);
    return isVertical ? smaller : larger;
}

SheetSize sheetSizeOf(const FormatSheet& sheet) {
    // A user format ignores orientation and multiplicity. Any other format outside A0 to A5 comes
    // out as 0 by 0.
    if (sheet.GetFormat() == vtapi::vtFormatUser) return {sheet.GetWidth(), sheet.GetHeight()};
    return {getFormatWidth(sheet.GetFormat(), sheet.GetIsVerticalOrientation(), sheet.GetMultiplicity()),
            getFormatHeight(sheet.GetFormat(), sheet.GetIsVerticalOrientation(), sheet.GetMultiplicity())};
}

void setPropertyName(vtapi::SmartPtr<vtapi::IVortanDocument> document, const std::wstring& name) {
    forEachProperty(document, [&](vtapi::IPropertyOwner& owner, vtapi::SmartPtr<vtapi::IDocumentProperty> p) {
        if (p->GetId() == NameProperty) owner.SetPropertyValue(p, vtapi::PropertyValue(name), true);
    });
}

void setMaterialAndLocationInDrawing(vtapi::SmartPtr<vtapi::IVortanDocument> document, bool,
                                     const std::wstring& location, const std::wstring& material,
                                     double density) {
    // From g/cm³ to kg/m³: 7.85 becomes 7850.
    const double kgPerCubicMetre = density * 1000.0;
    forEachProperty(document, [&](vtapi::IPropertyOwner& owner, vtapi::SmartPtr<vtapi::IDocumentProperty> p) {
        const int id = p->GetId();
        if (id == MaterialProperty) {
            owner.SetPropertyValue(p, vtapi::PropertyValue(material), true);
            bool created = false;
            auto storage = owner.GetPropertyStorage(p, true, created);
            // Leaves only this callback, so the walk goes on and the density is still written at
            // its own property.
            if (!storage) return;
            vtapi::StorageValue found;
            const int index = storage->FindValue(L"Location", found);
            // An existing entry is replaced in place, so setting the material again does not pile
            // up second locations.
            if (index >= 0)
                storage->ReplaceValue(L"", index, vtapi::StorageValue(location), L"Location");
            else
                storage->AddValue(L"", vtapi::StorageValue(location), L"Location");
        } else if (id == DensityProperty) {
            owner.SetPropertyValue(p, vtapi::PropertyValue(kgPerCubicMetre), true);
        }
    });
}

// Leaves the material property alone, for drawings whose material is written straight into the
// title block cell.
void setDensity(vtapi::SmartPtr<vtapi::IVortanDocument> document, double density) {
    const double kgPerCubicMetre = density * 1000.0;
    forEachProperty(document, [&](vtapi::IPropertyOwner& owner, vtapi::SmartPtr<vtapi::IDocumentProperty> p) {
        if (p->GetId() == DensityProperty) owner.SetPropertyValue(p, vtapi::PropertyValue(kgPerCubicMetre), true);
    });
}

void saveFileDrawing(vtapi::SmartPtr<vtapi::IVortanDocument> document, const std::wstring& obozn,
                     const std::wstring& name) {
    saveDocumentWithDialog(document, obozn, name, L".zdr", translate(L"ВОРТАН-Чертежи (*.zdr)|*.zdr|"));
}
