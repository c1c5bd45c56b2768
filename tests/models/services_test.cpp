// Model output services and the "PARAMS" lists: material and density with "Location" replaced on a
// rebuild, saving in place or through the dialog, exact-name lookups, and the key lists' keys and
// types for a few commands, reopened from the saved file.
#include <gtest/gtest.h>

#include "models/MacroParamsSection.h"
#include "models/Model_CylindricalPipes.h"
#include "models/ModelOutputServices.h"
#include "models/support/model_run.h"

namespace {

using namespace model_run;

TEST(ModelServices, MaterialAndDensityWithLocationReplacedOnRebuild) {
    Host host;
    TesmarBuilder r = baseRecord();
    r.Ro = 7.81;
    auto doc = host.app.addDocument(vtapi::vtDocumentTypePart);
    Document document = asDocument(doc);
    SetMaterialAndLocationInModel(document, true, L"Сталь 20", L"Стали|Сталь 20", 7.81);
    SetMaterialAndLocationInModel(document, true, L"Сталь 10", L"Стали|Сталь 10", 7.81);
    auto content = contentOf(doc);
    const auto& material = content["properties"][0];
    EXPECT_EQ(material["value"], "Сталь 10");
    ASSERT_EQ(material["storage"].size(), 1u);
    EXPECT_EQ(material["storage"][0]["string"], "Стали|Сталь 10");
    EXPECT_EQ(content["properties"][1]["value"], 7810.0);

    SetMaterialAndLocationInModel(document, false, L"Ст3", L"", 7.85);  // typed in: storage untouched
    EXPECT_EQ(contentOf(doc)["properties"][0]["storage"][0]["string"], "Стали|Сталь 10");
}

TEST(ModelServices, SavedPartIsSavedInPlaceUntilItsFileIsGone) {
    Host host(vtapi::vtFileNameDesignationFirst, L"-");
    TesmarBuilder r = baseRecord();
    r.Params_CylindricalPipes_Type1 = {100.0, 300.0, 2.0};
    auto doc = host.build(Model_CylindricalPipes_Type1, r);
    ASSERT_EQ(host.app.saveDialogsShown(), 1);
    EXPECT_EQ(host.app.saveDialogs()[0].proposedName, L"TSM.01-Patrubok.zpd");
    Document document = asDocument(doc);
    SaveFileDetail(document, L"other", L"name");
    EXPECT_EQ(host.app.saveDialogsShown(), 1);  // in place, no dialog

    std::filesystem::remove(std::filesystem::path(doc->GetPathName()));
    SaveFileDetail(document, L"", L"Patrubok");
    ASSERT_EQ(host.app.saveDialogsShown(), 2);
    EXPECT_EQ(host.app.saveDialogs()[1].proposedName, L"Patrubok.zpd");

    // A component is always asked for, even with its file on disk.
    EXPECT_FALSE(SaveFileDetailForAssambly(document, L"A", L"B").empty());
    EXPECT_EQ(host.app.saveDialogsShown(), 3);
}

TEST(ModelServices, LookupsMatchExactNamesOnly) {
    Host host;
    auto doc = host.app.addDocument(vtapi::vtDocumentTypePart);
    auto part = asDocument(doc).query<vtapi::IModelDocument>()->GetTopPart();
    auto construction = part.query<vtapi::IPartConstructionFeatures>();
    for (const wchar_t* name : {L"Плоскость 1", L"Плоскость 1"}) {
        auto plane = construction->GetPlanes()->AddNew(14);
        plane->SetName(name);
        plane->ApplyChanges();
    }
    EXPECT_TRUE(getPlaneByName(part, L"Плоскость 1"));
    EXPECT_FALSE(getPlaneByName(part, L"плоскость 1"));
    EXPECT_FALSE(getPlaneByName(part, L"Плоскость 1 "));
    EXPECT_FALSE(getConjunctivePointByName(part, L"Плоскость 1"));
}

struct KeyList {
    const char* what;
    MacroParams params;
    std::vector<std::pair<std::wstring, vtapi::StorageValue::Kind>> first;  // the list's head
    std::size_t total;
};

TEST(MacroParams, KeyListsHoldTheirKeysTypesAndClosingMaterialKeys) {
    using K = vtapi::StorageValue::Kind;
    const TesmarBuilder r = baseRecord();
    stParams_Tee_Type3 tee3;
    tee3.BranchPipe.Material = L"Сталь 10";
    const KeyList lists[] = {
        {"201", macroParams(stParams_CylindricalPipes_Type1{}, r), {{L"D", K::Double}, {L"H", K::Double}}, 9},
        {"202", macroParams(stParams_CylindricalPipes_Type2{}, r),
         {{L"idxSposobBuild", K::Int32}, {L"A", K::Double}, {L"D", K::Double}, {L"H1", K::Double}, {L"h2", K::Double}}, 14},
        {"214", macroParams(stParams_ConicalPipes_Type4{}, r),
         {{L"idxSposobBuild", K::Int32}, {L"C1", K::Double}, {L"C2", K::Double}, {L"d1", K::Double}, {L"D2", K::Double}}, 18},
        {"232", macroParams(stParams_ShapedPipes_Polygon{}, r),
         {{L"idxSposobBuild", K::Int32}, {L"Rb", K::Double}, {L"Rm", K::Double}}, 16},
        {"253", macroParams(tee3, r), {{L"idxIsp", K::Int32}, {L"A", K::Double}, {L"d1", K::Double}}, 28},
        {"272", macroParams(stParams_Taps_Type2{}, r), {{L"C", K::Double}, {L"A", K::Double}, {L"B", K::Double}}, 19},
        {"274", macroParams(stParams_Taps_Type4{}, r), {{L"C", K::Double}, {L"d1", K::Double}, {L"D2", K::Double}, {L"R", K::Double}, {L"l_1", K::Double}}, 26},
    };
    for (const KeyList& list : lists) {
        SCOPED_TRACE(list.what);
        ASSERT_EQ(list.params.size(), list.total);
        for (std::size_t i = 0; i < list.first.size(); ++i) {
            EXPECT_EQ(list.params[i].key, list.first[i].first);
            EXPECT_EQ(list.params[i].value.kind(), list.first[i].second);
        }
        for (const MacroParam& p : list.params) {
            const bool isInt = p.key.ends_with(L"CountPoints") || p.key == L"CountSectors" || p.key == L"n" ||
                               p.key.ends_with(L"idxK") || p.key == L"idxSposobBuild" || p.key == L"idxIsp";
            if (isInt) {
                EXPECT_EQ(p.value.kind(), K::Int32) << std::string(p.key.begin(), p.key.end());
            }
        }
        const bool tee3List = std::string(list.what) == "253";
        EXPECT_EQ(list.params.back().key, tee3List ? L"Pipe_k" : L"k");
        if (!tee3List) {
            EXPECT_EQ(list.params[list.total - 7].key, L"UseBQT");
        }
    }
}

TEST(MacroParams, ReopenedPartKeepsTheMacroElementAndItsSection) {
    Host host;
    TesmarBuilder r = baseRecord();
    r.Params_CylindricalPipes_Type2 = {0, 30.0, 200.0, 400.0, 0.0, 90.0, 36, 2.0, 0, 12};
    auto built = host.build(Model_CylindricalPipes_Type2, r);
    const std::filesystem::path file(built->GetPathName());
    const auto before = contentOf(built);

    std::string error;
    auto reopened = host.app.openDocument(file, &error);
    ASSERT_TRUE(reopened) << error;
    const auto after = contentOf(reopened);
    EXPECT_EQ(after["macroElements"][0]["binding"]["commandId"], 202);
    EXPECT_EQ(after["storage"], before["storage"]);
}

}  // namespace
