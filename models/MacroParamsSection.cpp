// The "PARAMS" lists, read from each kind's field rows, and their write into the section.
#include "models/MacroParamsSection.h"

#include <iterator>
#include <span>
#include <type_traits>

#include "core/ParamFields_ConicalPipes.h"
#include "core/ParamFields_CylindricalPipes.h"
#include "core/ParamFields_ShapedPipes.h"
#include "core/ParamFields_Taps.h"
#include "core/ParamFields_Tees.h"
#include "core/ParamFields_TransitionalPipes.h"

namespace {

using vtapi::StorageValue;

// The code a section's write begins with: the host's own, not a count of the values.
constexpr int kSectionWriteCode = 25;

// Every stored row's key with the block's value under it; the member's type is the stored type.
template <class Block>
MacroParams listOf(const Block& block, std::span<const fields::FieldRow<std::type_identity_t<Block>>> rows) {
    // Block is deduced from the block argument alone, since type_identity_t keeps the rows out of
    // deduction; the table is then free to convert to the span.
    MacroParams params;
    // The seven extra places are for the keys withSheetMaterial appends, so that append needs no
    // reallocation. It is only a capacity hint, but it should follow the number of entries in
    // sheetMaterialParams.
    params.reserve(rows.size() + 7);
    // Table order becomes list order, and saveMacroParams writes in list order. Rows that are not
    // stored are skipped without leaving a gap: of ten rows with two not stored, eight entries
    // come out.
    for (const auto& row : rows)
        if (fields::isStored(row))
            params.push_back({row.key, fields::visitValue(row.member, block, [](const auto& v) { return StorageValue(v); })});
    return params;
}

// The list is taken by value, so the temporary from listOf becomes this parameter without copying
// its entries, and returning it moves it out again.
MacroParams withSheetMaterial(MacroParams own, const TesmarBuilder& record, double s) {
    MacroParams closing = sheetMaterialParams(record, s);
    // The move iterators carry the key strings and values over instead of copying them; closing is
    // not used afterwards.
    own.insert(own.end(), std::make_move_iterator(closing.begin()), std::make_move_iterator(closing.end()));
    return own;
}

}  // namespace

// The thickness comes as an argument because it lives in the command's block, while the other six
// values come from the shared record. The type handed to StorageValue settles what is stored, so
// changing the type of a record member or getter also changes the stored value's type.
MacroParams sheetMaterialParams(const TesmarBuilder& record, double s) {
    return {{fields::kKeyUseBQT, StorageValue(record.UseBQT)},     {fields::kKeyMaterial, StorageValue(record.Material)},
            {fields::kKeyLocation, StorageValue(record.Location)}, {fields::kKeyDensity, StorageValue(record.GetRo())},
            {fields::kKeyThickness, StorageValue(s)},              {fields::kKeyKMode, StorageValue(record.GetIdxK())},
            {fields::kKeyK, StorageValue(record.GetK())}};
}

// clang-format off
MacroParams macroParams(const stParams_CylindricalPipes_Type1& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, fields::kCylinder1Fields), r, b.s); }
// The block's type selects the overload, and the overload selects the row table. A table made for
// another block type does not convert to the span listOf expects, so a mismatched pair fails to
// compile. Each line also passes its own b.s, which becomes the thickness entry in the closing
// keys.
MacroParams macroParams(const stParams_CylindricalPipes_Type2& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, fields::kCylinder2Fields), r, b.s); }
MacroParams macroParams(const stParams_CylindricalPipes_Type3& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, fields::kCylinder3Fields), r, b.s); }
MacroParams macroParams(const stParams_CylindricalPipes_Type4& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, fields::kCylinder4Fields), r, b.s); }
MacroParams macroParams(const stParams_CylindricalPipes_Type5& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, fields::kCylinder5Fields), r, b.s); }
MacroParams macroParams(const stParams_ConicalPipes_Type1& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, fields::kCone1Fields), r, b.s); }
MacroParams macroParams(const stParams_ConicalPipes_Type2& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, fields::kCone2Fields), r, b.s); }
MacroParams macroParams(const stParams_ConicalPipes_Type3& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, fields::kCone3Fields), r, b.s); }
MacroParams macroParams(const stParams_ConicalPipes_Type4& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, fields::kCone4Fields), r, b.s); }
MacroParams macroParams(const stParams_ConicalPipes_Type5& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, fields::kCone5Fields), r, b.s); }
MacroParams macroParams(const stParams_ConicalPipes_Type6& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, fields::kCone6Fields), r, b.s); }
MacroParams macroParams(const stParams_TransitionalPipes_Type1& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, fields::kTransitionFields), r, b.s); }
MacroParams macroParams(const stParams_TransitionalPipes_Type2& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, fields::kOffsetFields), r, b.s); }
MacroParams macroParams(const stParams_ShapedPipes_Rect& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, fields::kRectFields), r, b.s); }
MacroParams macroParams(const stParams_ShapedPipes_Polygon& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, fields::kPolygonFields), r, b.s); }
MacroParams macroParams(const stParams_ShapedPipes_FlatOval& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, fields::kFlatOvalFields), r, b.s); }
MacroParams macroParams(const stParams_Tee_Type1& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, fields::kTee1Fields), r, b.s); }
MacroParams macroParams(const stParams_Tee_Type2& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, fields::kTee2Fields), r, b.s); }
// The record is left unnamed because nothing is read from it: the list ends with the block's own
// rows, and the seven reserved places stay empty.
MacroParams macroParams(const stParams_Tee_Type3& b, const TesmarBuilder&) { return listOf(b, fields::kTee3Fields); }
MacroParams macroParams(const stParams_Tee_Type4& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, fields::kTee4Fields), r, b.s); }
MacroParams macroParams(const stParams_Tee_Type5& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, fields::kTee5Fields), r, b.s); }
// The Taps blocks pair with the tables named kElbow, number for number.
MacroParams macroParams(const stParams_Taps_Type1& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, fields::kElbow1Fields), r, b.s); }
MacroParams macroParams(const stParams_Taps_Type2& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, fields::kElbow2Fields), r, b.s); }
MacroParams macroParams(const stParams_Taps_Type3& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, fields::kElbow3Fields), r, b.s); }
MacroParams macroParams(const stParams_Taps_Type4& b, const TesmarBuilder& r) { return withSheetMaterial(listOf(b, fields::kElbow4Fields), r, b.s); }
// clang-format on

void saveMacroParams(const vtapi::SmartPtr<vtapi::IPart>& topPart, const vtapi::SmartPtr<vtapi::IMacroElement>& macro,
                     const MacroParams& params) {
    // The storage manager is obtained from the top part, but the storage is created for the macro
    // element, so the element has to exist first. completeSinglePart ensures this by calling
    // makeMacroElement before either save function.
    auto manager = topPart.query<vtapi::IPropertyOwner>()->GetStorageManager(true);
    auto storage = manager->CreateObjectStorage(macro.query<vtapi::IVortanAPIObject>());
    auto section = storage->CreateSection(fields::kParamsSection);
    // Writing is opened before the first value is added. With an empty list the section is still
    // created and opened, just without values.
    section->BeginWrite(L"", kSectionWriteCode);
    // The key goes last and the value before it, the reverse of the order in MacroParam.
    for (const MacroParam& param : params) section->AddValue(L"", param.value, param.key);
}

void saveFittingTitle(const vtapi::SmartPtr<vtapi::IPart>& topPart, const vtapi::SmartPtr<vtapi::IMacroElement>& macro,
                      const std::wstring& marking, const std::wstring& name) {
    auto manager = topPart.query<vtapi::IPropertyOwner>()->GetStorageManager(true);
    auto storage = manager->CreateObjectStorage(macro.query<vtapi::IVortanAPIObject>());
    // The title gets a section of its own, so its two entries do not mix with the command's
    // parameter list and can change without touching it.
    auto section = storage->CreateSection(fields::kTitleSection);
    section->BeginWrite(L"", kSectionWriteCode);
    // The value is wrapped explicitly here, whereas a MacroParam already carries a StorageValue.
    section->AddValue(L"", vtapi::StorageValue(marking), fields::kKeyMarking);
    section->AddValue(L"", vtapi::StorageValue(name), fields::kKeyName);
}
