// Editing a conical pipe built earlier: the panel opens on the values stored with it, a damaged
// store falls back to a new pipe's values key by key, and a part built from the panel's hand-over
// reopens on the same entries.
#include <gtest/gtest.h>

#include <set>

#include "common/tested_builder.h"
#include "model/model_document.h"
#include "models/Model_ConicalPipes.h"
#include "panels/ConicalPipes.h"
#include "panels/support/panel_session.h"

namespace {

using paneltest::blockOf;
using paneltest::kUnset;
using paneltest::numberOf;
using paneltest::PanelSession;

using Stored = std::vector<std::pair<std::wstring, vtapi::StorageValue>>;

constexpr double U = kUnset;

// A part whose macro element carries these "PARAMS" and is being edited.
void storeAndEdit(PanelSession& s, const Stored& values) {
    auto model = s.document().query<vtapi::IModelDocument>();
    ASSERT_TRUE(model);
    auto part = model->GetTopPart();
    part->SetName(L"Патрубок 1");
    part->SetMarking(L"ТМ.03.007");
    auto macro = part.query<vtapi::IPartModelFeatures>()->GetMacroElements()->AddNew();
    macro->ApplyChanges();
    auto storage = part.query<vtapi::IPropertyOwner>()->GetStorageManager(true)->CreateObjectStorage(
        macro.query<vtapi::IVortanAPIObject>());
    auto section = storage->CreateSection(L"PARAMS");
    section->BeginWrite(L"", 25);
    for (const auto& [key, value] : values) section->AddValue(L"", value, key);
    ASSERT_TRUE(hostsim::implOf<hostsim::SimModelDocument>(s.document())->beginEditMode());
}

const Stored kMaterial = {{L"UseBQT", true}, {L"Material", L"Ст3"}, {L"Location", L"ref:17"}, {L"Ro", 7.85},
                          {L"s", 2.0},       {L"idxK", 2},          {L"k", 0.42}};

Stored with(Stored base, const Stored& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

// ---- A complete section: every value shows, the hidden ones too.

struct CompleteCase {
    int command;
    Stored stored;  // the type's own keys, after the common ones
    const wchar_t* method;
    int methodList;
    std::set<int> shown;                          // the type's boxes shown
    std::vector<std::pair<int, double>> values;   // shown or hidden
    std::vector<double> handedOver;               // the block OK writes again
};

const CompleteCase kComplete[] = {
    {213,
     {{L"idxSposobBuild", 2}, {L"A", 60.0}, {L"D", 350.0}, {L"H1", 120.0}, {L"H2", 250.0}, {L"C", 20.0}, {L"B", 0.0},
      {L"CountPoints", 16}},
     L"По H2 и C",
     334,
     {335, 336, 338, 339, 340, 341},
     {{335, 60}, {336, 350}, {337, 120}, {338, 250}, {339, 20}, {340, 0}, {341, 16}},
     {2, 60, 350, U, 250, 20, 0, 16, 2, 0, 12}},
    {214,
     {{L"idxSposobBuild", 3}, {L"C1", 20.0}, {L"C2", 10.0}, {L"d1", 180.0}, {L"D2", 420.0}, {L"A", 50.0},
      {L"H", 280.0}, {L"H1", 100.0}, {L"H2", 120.0}, {L"B", 270.0}, {L"CountPoints", 30}},
     L"По диаметрам и высотам",
     345,
     {348, 349, 351, 352, 353, 354, 355},
     {{346, 20}, {347, 10}, {348, 180}, {349, 420}, {350, 50}, {351, 280}, {352, 100}, {353, 120}, {354, 270},
      {355, 30}},
     {3, U, U, 180, 420, U, 280, 100, 120, 270, 30, 2, 0, 12}},
    {216,
     {{L"idxSposobBuild", 1}, {L"E", 25.0}, {L"F", 50.0}, {L"d1", 150.0}, {L"D2", 380.0}, {L"X", 90.0},
      {L"H", 320.0}, {L"B", 0.0}, {L"CountPoints", 20}},
     L"По смещению X",
     365,
     {367, 368, 369, 370, 371, 372, 373},
     {{366, 25}, {367, 50}, {368, 150}, {369, 380}, {370, 90}, {371, 320}, {372, 0}, {373, 20}},
     {1, U, 50, 150, 380, 90, 320, 0, 20, 2, 0, 12}},
};

class ConeEditComplete : public ::testing::TestWithParam<CompleteCase> {};

TEST_P(ConeEditComplete, OpensOnTheStoredPipe) {
    const CompleteCase& c = GetParam();
    PanelSession s(vtapi::vtDocumentTypePart);
    storeAndEdit(s, with(kMaterial, c.stored));
    TesmarBuilder& r = s.runCone(c.command, true);
    ASSERT_EQ(r.GetPropertyPanelResult(), PPR_OK) << testing::PrintToString(s.outcome().errorText);

    EXPECT_EQ(textOf(s, c.methodList), c.method);
    for (const auto& [id, value] : c.values) {
        EXPECT_DOUBLE_EQ(numberOf(s, id), value) << id;
        EXPECT_EQ(s.control(id)->visible(), c.shown.count(id) == 1) << id;
    }
    EXPECT_EQ(blockOf(r, c.command), c.handedOver);
    EXPECT_DOUBLE_EQ(numberOf(s, 308), 400) << "another type keeps a new pipe's values";
    EXPECT_FALSE(s.control(308)->visible());

    // The common values are the stored ones; designation and name are the part's own; the sheet
    // and the dimensioning are not stored and start as for a new pipe.
    EXPECT_TRUE(r.UseBQT);
    EXPECT_EQ(r.Material, L"Ст3");
    EXPECT_EQ(r.Location, L"ref:17");
    EXPECT_DOUBLE_EQ(r.GetRo(), 7.85);
    EXPECT_EQ(r.GetIdxK(), 2);
    EXPECT_DOUBLE_EQ(r.GetK(), 0.42);
    EXPECT_TRUE(s.control(319)->enabled());
    EXPECT_EQ(r.GetMarking(), L"ТМ.03.007");
    EXPECT_EQ(r.GetName(), L"Патрубок 1");
    EXPECT_EQ(textOf(s, 375), L"A2");
    EXPECT_EQ(textOf(s, 342), L"Таблица");
    EXPECT_TRUE(r.GetIsCreateModel() && r.GetIsCreateDrawing() && r.GetIsCreateDXF());
}

INSTANTIATE_TEST_SUITE_P(StoredParts, ConeEditComplete, ::testing::ValuesIn(kComplete),
                         [](const auto& info) { return "Command" + std::to_string(info.param.command); });

TEST(ConeEdit, AutomaticModeKeepsTheStoredCoefficientLocked) {
    PanelSession s(vtapi::vtDocumentTypePart);
    storeAndEdit(s, {{L"idxK", 1}, {L"k", 0.455}, {L"D", 300.0}, {L"H", 500.0}});
    TesmarBuilder& r = s.runCone(211, true);
    EXPECT_EQ(r.GetIdxK(), 1);
    EXPECT_DOUBLE_EQ(r.GetK(), 0.455);
    EXPECT_FALSE(s.control(319)->enabled());
}

// ---- A damaged section: each missing key keeps a new pipe's value, a method the list lacks falls
// back to the first, and a stored value outside a box's items or bounds is shown as it was stored.

TEST(ConeEdit, DamagedSectionKeepsStartingValuesKeyByKey) {
    PanelSession s(vtapi::vtDocumentTypePart);
    // No material, no "s", "k", "D2" or "CountPoints"; a coefficient mode and a method that no
    // list has; an offset under the box's least, a seam angle that is no item, a slope past 89°.
    storeAndEdit(s, {{L"Ro", 7.85}, {L"idxK", 9}, {L"idxSposobBuild", 7}, {L"d1", 180.0}, {L"H", 250.0},
                     {L"X", 0.05}, {L"C", 95.0}, {L"B", 45.0}});
    TesmarBuilder& r = s.runCone(215, true);
    ASSERT_EQ(r.GetPropertyPanelResult(), PPR_OK) << testing::PrintToString(s.outcome().errorText);
    EXPECT_EQ(textOf(s, 356), L"По смещению X");
    EXPECT_EQ(blockOf(r, 215), (std::vector<double>{0, 180, 400, 250, 0.05, U, 45, 12, 1, 0, 12}));
    EXPECT_DOUBLE_EQ(numberOf(s, 361), 95) << "hidden, and held as stored";
    EXPECT_EQ(r.Material, L"Сталь 45 ГОСТ 1050-2013");
    EXPECT_FALSE(r.UseBQT);
    EXPECT_EQ(r.Location, L"");
    EXPECT_DOUBLE_EQ(r.GetRo(), 7.85);
    EXPECT_EQ(r.GetIdxK(), 0);
    EXPECT_DOUBLE_EQ(r.GetK(), 0.5);
}

TEST(ConeEdit, EmptySectionOpensAsANewPipe) {
    PanelSession s(vtapi::vtDocumentTypePart);
    storeAndEdit(s, {});
    TesmarBuilder& r = s.runCone(214, true);
    EXPECT_EQ(blockOf(r, 214), (std::vector<double>{0, 30, 30, U, 400, 45, 300, U, U, 90, 24, 1, 0, 12}));
    EXPECT_EQ(r.GetName(), L"Патрубок 1") << "the part's name, not a new pipe's";
}

TEST(ConeEdit, MaterialTypedByHandDropsTheStoredReference) {
    PanelSession s(vtapi::vtDocumentTypePart);
    storeAndEdit(s, kMaterial);
    s.set(L"312", L"Сталь 20");
    TesmarBuilder& r = s.runCone(212, true);
    EXPECT_EQ(r.Material, L"Сталь 20");
    EXPECT_FALSE(r.UseBQT);
    EXPECT_EQ(r.Location, L"");

    PanelSession kept(vtapi::vtDocumentTypePart);
    storeAndEdit(kept, kMaterial);
    TesmarBuilder& rk = kept.runCone(212, true);
    EXPECT_TRUE(rk.UseBQT) << "an untouched stored material keeps its reference";
    EXPECT_EQ(rk.Location, L"ref:17");
}

// ---- Round trip: entries -> OK -> the part built from them -> the part reopened -> OK again hands
// over the same block.

using Model = testhost::TestedBuilder;

struct TripCase {
    int command;
    Model model;
    std::vector<std::pair<std::wstring, std::wstring>> entries;
};

const TripCase kTrips[] = {
    {211, Model_ConicalPipes_Type1, {{L"307", L"По H и A"}, {L"309", L"450"}, {L"310", L"60"}, {L"317", L"2"}}},
    {212, Model_ConicalPipes_Type2, {{L"329", L"По D, d и A"}, {L"330", L"150"}, {L"331", L"350"}, {L"333", L"45"}}},
    {213,
     Model_ConicalPipes_Type3,
     {{L"334", L"По H1 и C"}, {L"335", L"60"}, {L"336", L"350"}, {L"337", L"120"}, {L"339", L"20"}, {L"340", L"0"},
      {L"341", L"16"}}},
    {214,
     Model_ConicalPipes_Type4,
     {{L"345", L"По диаметрам и углам"}, {L"346", L"20"}, {L"347", L"0"}, {L"348", L"180"}, {L"349", L"420"},
      {L"351", L"280"}, {L"354", L"270"}, {L"355", L"30"}}},
    {215,
     Model_ConicalPipes_Type5,
     {{L"356", L"По углу C"}, {L"357", L"150"}, {L"358", L"380"}, {L"359", L"250"}, {L"361", L"45"}, {L"362", L"180"},
      {L"363", L"20"}, {L"342", L"Не образмеривать кривую"}}},
    {216,
     Model_ConicalPipes_Type6,
     {{L"365", L"По смещению X"}, {L"367", L"50"}, {L"368", L"150"}, {L"369", L"380"}, {L"370", L"90"},
      {L"371", L"320"}, {L"372", L"0"}, {L"373", L"20"}, {L"318", L"Автоматический"}}},
};

class ConeRoundTrip : public ::testing::TestWithParam<TripCase> {};

TEST_P(ConeRoundTrip, ABuiltPartReopensOnItsEntries) {
    const TripCase& c = GetParam();
    PanelSession s(vtapi::vtDocumentTypePart);
    for (const auto& [key, value] : c.entries) s.set(key, value);
    TesmarBuilder& first = s.runCone(c.command);
    ASSERT_EQ(first.GetPropertyPanelResult(), PPR_OK) << testing::PrintToString(s.outcome().errorText);
    std::vector<double> entered = blockOf(first, c.command);
    const double k = first.GetK();
    auto document = vtapi::SmartPtr<vtapi::IVortanDocument>(s.document().get());
    c.model(document, first);
    ASSERT_TRUE(hostsim::implOf<hostsim::SimModelDocument>(s.document())->beginEditMode());

    s.app().session().actions.clear();
    TesmarBuilder& again = s.runCone(c.command, true);
    ASSERT_EQ(again.GetPropertyPanelResult(), PPR_OK) << testing::PrintToString(s.outcome().errorText);
    std::vector<double> reopened = blockOf(again, c.command);
    if (c.command >= 213) {
        // The dimensioning is not stored with the part: it starts again at the table of twelve.
        EXPECT_EQ(reopened[reopened.size() - 2], 0);
        EXPECT_EQ(reopened.back(), 12);
        reopened.resize(reopened.size() - 2);
        entered.resize(entered.size() - 2);
    }
    EXPECT_EQ(reopened, entered);
    EXPECT_DOUBLE_EQ(again.GetK(), k);
}

INSTANTIATE_TEST_SUITE_P(EveryType, ConeRoundTrip, ::testing::ValuesIn(kTrips),
                         [](const auto& info) { return "Command" + std::to_string(info.param.command); });

}  // namespace
