// Editing a cylindrical pipe built earlier: the panel opens on the values stored with it, and a
// damaged store falls back to a new pipe's values key by key.
#include <gtest/gtest.h>

#include "model/model_document.h"
#include "panels/CylindricalPipes.h"
#include "panels/support/panel_session.h"

namespace {

using paneltest::kUnset;
using paneltest::PanelSession;

using Stored = std::vector<std::pair<std::wstring, vtapi::StorageValue>>;

// A part whose macro element carries these "PARAMS" and is being edited.
void storeCylinderAndEdit(PanelSession& s, const Stored& values, const std::wstring& partName = L"Патрубок 1") {
    // ASSERT_TRUE works here only because the helper returns void. A failure leaves the helper
    // alone, so the calling test still runs on after it.
    auto model = s.document().query<vtapi::IModelDocument>();
    ASSERT_TRUE(model);
    auto part = model->GetTopPart();
    part->SetName(partName);
    // The macro element has to exist first, since the storage below is created for that object and
    // not for the part.
    auto macro = part.query<vtapi::IPartModelFeatures>()->GetMacroElements()->AddNew();
    macro->ApplyChanges();
    auto storage = part.query<vtapi::IPropertyOwner>()->GetStorageManager(true)->CreateObjectStorage(
        macro.query<vtapi::IVortanAPIObject>());
    auto section = storage->CreateSection(L"PARAMS");
    section->BeginWrite(L"", 25);
    // Pairs are written in list order, each under its own key. A key missing from the list is
    // simply absent from the section, which is how the tests below leave gaps.
    for (const auto& [key, value] : values) section->AddValue(L"", value, key);
    // Edit mode starts last, once the section is filled, so the panel run afterwards has stored
    // values to open on.
    ASSERT_TRUE(hostsim::implOf<hostsim::SimModelDocument>(s.document())->beginEditMode());
}

// Holds only the material and sheet values, no pipe dimensions. Each test adds the keys of its own
// pipe type.
const Stored kCylinderMaterial = {{L"UseBQT", true},   {L"Material", L"Ст3"}, {L"Location", L"ref:17"},
                          {L"Ro", 7.85},       {L"s", 2.0},           {L"idxK", 2},
                          {L"k", 0.42}};

// Takes the base by value, so the shared constant stays unchanged between tests. Nothing removes
// duplicates: a key given in both lists would be written twice.
Stored withCylinder(Stored base, const Stored& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

TEST(CylinderEdit, CompleteSectionOpensOnTheStoredPipe) {
    PanelSession s(vtapi::vtDocumentTypePart);
    // Stored keys differ from the field names: "H1" feeds control 348 and "h2" feeds the field h.
    // Method 1 builds from h and angle A.
    storeCylinderAndEdit(s, withCylinder(kCylinderMaterial, {{L"idxSposobBuild", 1}, {L"A", 45.0}, {L"D", 300.0}, {L"H1", 520.0},
                                     {L"h2", 250.0}, {L"B", 0.0}, {L"CountPoints", 20}}));
    TesmarBuilder& r = s.runCylinder(202, true);
    ASSERT_EQ(r.GetPropertyPanelResult(), PPR_OK);
    const auto& p = r.Params_CylindricalPipes_Type2;
    EXPECT_EQ(p.idxSposobBuild, 1);
    EXPECT_EQ(p.A, 45);
    EXPECT_EQ(p.h, 250);
    EXPECT_EQ(p.H, kUnset) << "derived by the method, not handed over";
    EXPECT_EQ(p.D, 300);
    EXPECT_EQ(p.B, 0);
    EXPECT_EQ(p.CountPoints, 20);
    EXPECT_EQ(p.s, 2);
    EXPECT_FALSE(s.control(348)->visible());
    // The hidden control still holds the stored 520, although the result leaves H unset.
    EXPECT_DOUBLE_EQ(dynamic_cast<vtapi::INumericEditControl*>(s.control(348))->GetValue(), 520);
    EXPECT_TRUE(r.UseBQT);
    EXPECT_EQ(r.Material, L"Ст3");
    EXPECT_EQ(r.Location, L"ref:17");
    EXPECT_EQ(r.GetRo(), 7.85);
    EXPECT_EQ(r.GetIdxK(), 2);
    EXPECT_EQ(r.GetK(), 0.42);
    // Position 2 is the user-defined entry of the coefficient list, so the field for k is open to
    // editing.
    EXPECT_TRUE(s.control(337)->enabled());
    EXPECT_EQ(r.GetName(), L"Патрубок 1");
}

TEST(CylinderEdit, OtherTypesStartAsNewAndTheRotationIsFoundAmongItsItems) {
    PanelSession s(vtapi::vtDocumentTypePart);
    storeCylinderAndEdit(s, withCylinder(kCylinderMaterial, {{L"A1", 20.0}, {L"A2", 25.0}, {L"D", 350.0}, {L"H1", 700.0},
                                     {L"AngleRotatePlane", 180.0}, {L"B", 0.0}, {L"CountPoints", 16}}));
    // The press is given before the run. The panel opens as 203, whose values are stored, and
    // switches to type 2, so the command ends as 202.
    s.press(322);
    TesmarBuilder& r = s.runCylinder(203, true);
    EXPECT_EQ(r.GetCommand(), 202);
    EXPECT_EQ(r.Params_CylindricalPipes_Type2.A, 30) << "type 2 shows a new pipe's values";
    EXPECT_EQ(r.Params_CylindricalPipes_Type2.D, 400);
    EXPECT_EQ(r.Params_CylindricalPipes_Type2.s, 2) << "common values come from the store";
    // The match is by value: 180 is the third item of 0, 90, 180, 270, hence index 2.
    EXPECT_EQ(s.controlAs<hostsim::SimComboList>(366)->currentIndex(), 2);
}

TEST(CylinderEdit, DamagedSectionKeepsStartingValuesKeyByKey) {
    PanelSession s(vtapi::vtDocumentTypePart);
    // No "D", no "k", no material; a method position the list does not have.
    storeCylinderAndEdit(s, {{L"Ro", 7.85}, {L"s", 2.0}, {L"idxK", 9}, {L"idxSposobBuild", 7}, {L"C1", 20.0},
                     {L"C2", 10.0}, {L"H", 450.0}, {L"CountPoints", 30}});
    // The method list has four entries and the coefficient list three, so the stored positions 7
    // and 9 both fall back to 0. The valid neighbours C1, C2, H and CountPoints are still taken,
    // while the absent D and k start at 400 and 0.5.
    TesmarBuilder& r = s.runCylinder(204, true);
    ASSERT_EQ(r.GetPropertyPanelResult(), PPR_OK);
    const auto& p = r.Params_CylindricalPipes_Type4;
    EXPECT_EQ(p.idxSposobBuild, 0);
    EXPECT_EQ(p.C1, 20);
    EXPECT_EQ(p.C2, 10);
    EXPECT_EQ(p.D, 400);
    EXPECT_EQ(p.H, 450);
    EXPECT_EQ(p.CountPoints, 30);
    EXPECT_EQ(r.GetIdxK(), 0);
    EXPECT_EQ(r.GetK(), 0.5);
    EXPECT_EQ(r.Material, L"Сталь 45 ГОСТ 1050-2013");
    EXPECT_FALSE(r.UseBQT);
}

// The counterpart of the 180 case above: 45 is a plausible angle but not one of the four items, so
// the list stays on its first, 0.
TEST(CylinderEdit, StoredRotationThatIsNoItemKeepsTheFirst) {
    PanelSession s(vtapi::vtDocumentTypePart);
    storeCylinderAndEdit(s, withCylinder(kCylinderMaterial, {{L"AngleRotatePlane", 45.0}}));
    TesmarBuilder& r = s.runCylinder(203, true);
    EXPECT_EQ(r.Params_CylindricalPipes_Type3.AngleRotatePlane, 0);
}

TEST(CylinderEdit, MaterialTypedByHandDropsTheStoredReference) {
    PanelSession s(vtapi::vtDocumentTypePart);
    storeCylinderAndEdit(s, withCylinder(kCylinderMaterial, {{L"D", 300.0}, {L"H", 500.0}}));
    // Typing a material must clear UseBQT and Location together, or the reference would go on
    // pointing at the old material.
    s.set(L"330", L"Сталь 20");
    TesmarBuilder& r = s.runCylinder(201, true);
    EXPECT_EQ(r.Material, L"Сталь 20");
    EXPECT_FALSE(r.UseBQT);
    EXPECT_EQ(r.Location, L"");

    // A second session with the same stored material and no typing shows that the typing, not the
    // reopening, drops the reference.
    PanelSession kept(vtapi::vtDocumentTypePart);
    storeCylinderAndEdit(kept, kCylinderMaterial);
    TesmarBuilder& rk = kept.runCylinder(201, true);
    EXPECT_TRUE(rk.UseBQT) << "an untouched stored material keeps its reference";
    EXPECT_EQ(rk.Location, L"ref:17");
}

}  // namespace
