// A part or an assembly as a fitting's model leaves it, for reopening its panel in edit mode.
#include "panels/support/saved_assembly.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/model_document.h"

namespace paneltest {

// Prepares the document that an edit-mode run reads: the top part gets its name and marking, a new
// macro element gets the stored values, and edit mode is opened last. A single part takes one
// call, while an assembly is named by the SavedAssembly constructor and filled by save(). The
// other helpers make stored heads, damage stored values and check the material read back. The
// session must already exist, and all this must come before its run.
void storePart(PanelSession& s, const wchar_t* name, const wchar_t* marking, const MacroParams& params) {
    auto top = s.document().query<vtapi::IModelDocument>()->GetTopPart();
    top->SetName(name);
    top->SetMarking(marking);
    auto macro = top.query<vtapi::IPartModelFeatures>()->GetMacroElements()->AddNew();
    macro->ApplyChanges();
    saveMacroParams(top, macro, params);
    ASSERT_TRUE(hostsim::implOf<hostsim::SimModelDocument>(s.document())->beginEditMode());
}

TesmarBuilder referenceSheetHead(int kMode, double k) {
    TesmarBuilder head(false);
    head.Material = L"Ст3";
    head.UseBQT = true;
    head.Location = L"Стали/Ст3";
    head.SetRo(7.85);
    head.SetIdxK(kMode);
    head.SetK(k);
    return head;
}

// Works on copies, so `whole` can serve an intact case too. A key in both lists is dropped, and a
// key that `whole` lacks is ignored, not added.
MacroParams damagedParams(const MacroParams& whole, std::initializer_list<std::wstring_view> lost,
                          std::initializer_list<std::pair<std::wstring_view, int32_t>> changed) {
    MacroParams damaged;
    for (auto param : whole) {
        if (std::find(lost.begin(), lost.end(), param.key) != lost.end()) continue;
        for (const auto& [key, value] : changed)
            if (param.key == key) param.value = vtapi::StorageValue(value);
        damaged.push_back(param);
    }
    return damaged;
}

// The pointer is kept, not the text, so `typed` must outlive the cases; a literal does.
std::vector<TypedMaterialCase> typedMaterialCases(const wchar_t* typed) {
    return {{nullptr, true, L"Стали/Ст3"}, {typed, false, L""}};
}

void expectMaterialOf(const TesmarBuilder& r, const TypedMaterialCase& c) {
    EXPECT_EQ(r.Material, c.material ? c.material : L"Ст3");
    EXPECT_EQ(r.UseBQT, c.useBQT);
    EXPECT_EQ(r.Location, c.location);
}

SavedAssembly::SavedAssembly(PanelSession& s, const wchar_t* name, const wchar_t* marking, std::string filePrefix)
    : s_(s), filePrefix_(std::move(filePrefix)) {
    top_ = s.document().query<vtapi::IModelDocument>()->GetTopPart();
    top_->SetName(name);
    top_->SetMarking(marking);
}

void SavedAssembly::save(const std::vector<SavedPart>& parts, const std::optional<MacroParams>& params) {
    vtapi::ModelObjectList objects;
    for (const auto& saved : parts) {
        auto document = s_.app().addDocument(vtapi::vtDocumentTypePart);
        auto part = document.query<vtapi::IModelDocument>()->GetTopPart();
        // Without a type the variable is absent, which differs from a stored 0.
        if (saved.type) part->AddVariable(L"TESMAR_SYSTEM_VARIABLE_TYPE", L"", *saved.type);
        part->SetMarking(saved.marking);
        part->SetName(saved.name);
        part->ApplyChanges();
        // The counter moves here and the insertion below reuses it. With the prefix "pipe" the
        // files are pipe1.zpd, pipe2.zpd and so on, and a second save would go on counting.
        document->SaveAs(file(++count_));
        document->Close(true);
        objects.push_back(top_->GetComponents()->InsertPartFile(file(count_), true, true).query<vtapi::IModelObject>());
    }
    auto macro = top_.query<vtapi::IPartModelFeatures>()->GetMacroElements()->AddNew();
    macro->ApplyChanges();
    macro->SetObjects(objects);
    // Without params the macro element still holds the parts but gets no values.
    if (params) saveMacroParams(top_, macro, *params);
    ASSERT_TRUE(hostsim::implOf<hostsim::SimModelDocument>(s_.document())->beginEditMode());
}

std::wstring SavedAssembly::file(int n) const {
    return (s_.libraryFolder() / (filePrefix_ + std::to_string(n) + ".zpd")).wstring();
}

}  // namespace paneltest
