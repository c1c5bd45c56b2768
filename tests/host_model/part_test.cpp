// Parts: a build with its macro element, stored parameters, variable, marking and material saved,
// reopened for editing and read back as the edit-mode panels read it; deleting the edited element
// with what it was built with.
#include <gtest/gtest.h>

#include <fstream>

#include "host_model/support/model_fixture.h"
#include "model/model_document.h"

namespace {

using model_test::modelOf;
using vtapi::SmartPtr;
using vtapi::StorageValue;

// Both the name and the second argument when the build adds the variable, then the lookup name
// after reopening and the key under "variables" in the saved JSON.
const std::wstring kVariable = L"TESMAR_SYSTEM_VARIABLE_TYPE";

// The parameters a build stores, of every type; more keys than BeginWrite's 25.
std::vector<std::pair<std::wstring, StorageValue>> storedParameters() {
    // The build writes this list and the tests compare against a fresh call of it, so it has to
    // give the same keys and values each time.
    std::vector<std::pair<std::wstring, StorageValue>> keys = {
        {L"idxSposobBuild", StorageValue(1)},   {L"D", StorageValue(219.0)},
        {L"UseBQT", StorageValue(true)},        {L"Material", StorageValue(std::wstring(L"Сталь 20"))},
        {L"Location", StorageValue(std::wstring(L"Стали|Сталь 20"))},
    };
    // Adds X0 to X24 with values 0.0 to 12.0 in steps of 0.5, so X3 holds 1.5. With the five named
    // keys that makes 30 entries, five past the count given to BeginWrite.
    for (int i = 0; i < 25; ++i) keys.emplace_back(L"X" + std::to_wstring(i), StorageValue(0.5 * i));
    return keys;
}

// Carries only a path: the document is already closed when a test gets this, so whatever the test
// checks has to come back from the file.
struct BuiltPart {
    std::filesystem::path file;
};

// A cylindrical pipe as a top-level build makes it, saved to the folder.
BuiltPart buildPart(hostsim::SimApplication& app, const std::filesystem::path& folder) {
    // The steps below fix what the tests later count: two applied features, one variable, two
    // properties, one macro element and its PARAMS section. Adding or reordering a step here
    // changes those expectations.
    auto document = app.addDocument(vtapi::vtDocumentTypePart);
    auto model = modelOf(document);
    auto part = model->GetTopPart();
    auto features = part.query<vtapi::IPartModelFeatures>();

    auto sketch = features->GetSketches()->AddNew();
    // Default object 1 is the one the journal later names "base:1" as the argument of the sketch's
    // first call.
    sketch->SetPlane(part->GetDefaultObject(1));
    sketch->ApplyChanges();
    auto profile = sketch->StartEditing(false);
    // EXPECT rather than ASSERT, because a fatal gtest assertion can only stand in a function
    // returning void. The check below then keeps a failed StartEditing from being dereferenced.
    EXPECT_TRUE(profile);
    if (profile) {
        auto view = profile->GetViewDirectory()->GetViews()->GetActiveView();
        auto segment = view.query<vtapi::IViewGraphics>()->GetLineSegments()->AddNew();
        segment->SetStyle(1);
        segment->SetX1(0.0);
        segment->SetY1(0.0);
        // The test looks for the text "688" in the saved drawing, so this length has to stay in
        // step with it.
        segment->SetX2(688.0);
        segment->SetY2(0.0);
        segment->ApplyChanges();
    }
    sketch->FinishEditing();
    sketch->ApplyChanges();
    auto body = part.query<vtapi::IPartSheetMetalFeatures>()->GetSheetBodies()->AddNew();
    body->SetNeutralLayerMode(0);
    body->SetNeutralLayerFactor(0.4);
    body->SetProfile(sketch.query<vtapi::IModelObject>());
    body->SetDepth(1, 500.0);
    body->SetThickness(2.0);
    // First of two applies of the same body. The gap angle is set between them, and the test
    // expects one sheetBody feature with "applied" equal to 2, not two features.
    body->ApplyChanges();
    // The gap is another interface of the body itself, so SetGapAngle is journalled among the
    // body's own calls, next to SetDepth.
    auto gap = body.query<vtapi::ISheetBodyGap>();
    gap->SetGapAngle(90.0);
    body->ApplyChanges();
    auto unapplied = features->GetSketches()->AddNew();  // never applied: not part of the model
    unapplied->SetPlane(part->GetDefaultObject(2));

    part->AddVariable(kVariable, kVariable, 2.0)->SetVariableFlag(true);
    part->SetMarking(L"ТМ.001");
    part->SetName(L"Патрубок цилиндрический");

    auto owner = part.query<vtapi::IPropertyOwner>();
    auto properties = model->GetProperties();
    // Properties are found by id, not by position: 9 takes the material name and 10 the density.
    // The saved file then lists exactly these two, material first.
    for (int i = 0; i < properties->GetCount(); ++i) {
        auto property = properties->GetItem(i);
        if (property->GetId() == 9) {
            owner->SetPropertyValue(property, vtapi::PropertyValue(L"Сталь 20"), true);
            bool created = false;
            // "Location" goes into the storage attached to the material property, apart from the
            // macro element's PARAMS section, which has a "Location" key too.
            owner->GetPropertyStorage(property, true, created)->AddValue(L"", StorageValue(L"Стали|Сталь 20"), L"Location");
        }
        if (property->GetId() == 10) owner->SetPropertyValue(property, vtapi::PropertyValue(7850000.0), true);
    }

    auto macro = features->GetMacroElements()->AddNew();
    macro->SetMacroFlag(1);
    macro->SetName(L"Патрубок цилиндрический");
    macro->ApplyChanges();
    // The order matters to the reader: after reopening, the test expects the sketch at index 0 and
    // the sheet body at index 1.
    macro->SetObjects({sketch.query<vtapi::IModelObject>(), body.query<vtapi::IModelObject>()});
    auto binding = macro.query<vtapi::IMacroElementBinding>();
    // The number editedMacroCommand has to give back once the saved part is opened for editing.
    binding->SetCommandId(204);
    binding->SetLibraryPath(L"/opt/tesmar/Tesmar.zlb");
    binding->SetLibraryName(L"Tesmar");
    macro->ApplyChanges();

    // The parameters are stored under the macro element, not the part, so paramsOf needs the
    // element to find them and deleting the element removes them.
    auto section = owner->GetStorageManager(true)
                       ->CreateObjectStorage(macro.query<vtapi::IVortanAPIObject>())
                       ->CreateSection(L"PARAMS");
    // The 25 is smaller than the 30 entries written next; the test later expects all 30 in the
    // file, so the count must not act as a limit.
    section->BeginWrite(L"", 25);
    for (const auto& [key, value] : storedParameters()) section->AddValue(L"", value, key);
    part->ApplyChanges();

    BuiltPart built{folder / L"pipe.zpd"};
    EXPECT_TRUE(document->SaveAs(built.file.wstring()));
    // Closed only after SaveAs.
    document->Close(false);
    return built;
}

// The part reopened as `tesmar-run --open FILE --edit` opens it.
SmartPtr<hostsim::SimDocument> openForEdit(hostsim::SimApplication& app, const std::filesystem::path& file) {
    // Filled by a failed open, so that the failed expectation prints the reason.
    std::string error;
    auto document = app.openDocument(file, &error);
    EXPECT_TRUE(document) << error;
    // A failed open still returns, with an empty pointer, so callers assert on the result before
    // using it.
    if (document) {
        EXPECT_TRUE(document->beginEditMode());
    }
    return document;
}

// Follows the same path as the build: part, storage manager, the element's storage, then PARAMS.
// Gives an empty pointer when the element has no storage, which is how the deletion test sees that
// the parameters are gone.
SmartPtr<vtapi::IStorageSection> paramsOf(const SmartPtr<vtapi::IModelDocument>& model,
                                          const SmartPtr<vtapi::IModelObject>& element) {
    auto storage = model->GetTopPart().query<vtapi::IPropertyOwner>()->GetStorageManager(true)->GetObjectStorage(
        element.query<vtapi::IVortanAPIObject>());
    return storage ? storage->GetSection(L"PARAMS") : SmartPtr<vtapi::IStorageSection>();
}

TEST(ModelPart, BuildSurvivesSaveAndReopensForEditing) {
    model_test::TempFolder folder;
    hostsim::SimApplication builder;
    auto built = buildPart(builder, folder.path);

    // A second application, so nothing can be answered from objects the builder still holds in
    // memory.
    hostsim::SimApplication editor;
    auto document = openForEdit(editor, built.file);
    ASSERT_TRUE(document);
    auto model = modelOf(document);
    ASSERT_TRUE(model->IsEditingMacroElement());
    EXPECT_EQ(hostsim::editedMacroCommand(*document), 204);

    auto element = model->GetEditedMacroElement();
    ASSERT_TRUE(element);
    EXPECT_EQ(element->GetName(), L"Патрубок цилиндрический");
    auto objects = element.query<vtapi::IMacroElement>()->GetObjects();
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_TRUE(objects[0].query<vtapi::IModelSketch>());
    EXPECT_TRUE(objects[1].query<vtapi::ISheetBody>());
    // A query for an interface the object lacks gives an empty pointer; a sketch must not pass for
    // a part.
    EXPECT_FALSE(objects[0].query<vtapi::IPart>());

    // The panels read every key into one reused holder.
    auto params = paramsOf(model, element);
    ASSERT_TRUE(params);
    params->BeginRead();
    // Declared outside the loop on purpose. The holder goes from an int (1) to a double (219.0) to
    // a bool, so each FindValue has to replace the type along with the value.
    StorageValue holder;
    for (const auto& [key, value] : storedParameters()) {
        EXPECT_GE(params->FindValue(key, holder), 0) << hostsim::toUtf8(key);
        EXPECT_EQ(holder, value) << hostsim::toUtf8(key);
    }

    auto part = model->GetTopPart();
    EXPECT_EQ(part->GetName(), L"Патрубок цилиндрический");
    EXPECT_EQ(part.query<vtapi::IMarkedObject>()->GetMarking()->GetText(-1, true), L"ТМ.001");
    EXPECT_EQ(part.query<vtapi::IMarkedObject>()->GetMarkingText(-1, true), L"ТМ.001");
    auto variable = part.query<vtapi::IPartVariables>()->GetVariable(0, true, kVariable);
    ASSERT_TRUE(variable);
    EXPECT_DOUBLE_EQ(variable->GetValue(), 2.0);
    // An unknown name gives an empty pointer rather than a new variable.
    EXPECT_FALSE(part.query<vtapi::IPartVariables>()->GetVariable(0, true, L"OTHER"));

    // The journal holds the applied features in order, each with its setters' values.
    nlohmann::json saved = document->toJson();
    // Two, although the build made three objects here: the sketch that was never applied is left
    // out, and the repeated applies add no entries.
    ASSERT_EQ(saved["features"].size(), 2u);
    EXPECT_EQ(saved["features"][0]["kind"], "sketch");
    EXPECT_EQ(saved["features"][0]["calls"][0]["args"][0]["ref"], "base:1");
    const auto& body = saved["features"][1];
    EXPECT_EQ(body["kind"], "sheetBody");
    EXPECT_EQ(body["applied"], 2);
    // Nested braces build an object when each element is a pair starting with a string, so this is
    // {"call": "SetDepth", "args": [1, 500.0]}. The inner {1, 500.0} stays an array, as its first
    // element is a number.
    nlohmann::json depth = {{"call", "SetDepth"}, {"args", {1, 500.0}}};
    nlohmann::json gapAngle = {{"call", "SetGapAngle"}, {"args", {90.0}}};
    // Searched for anywhere in the journal, so the test does not depend on where the call stands
    // among the other setters.
    EXPECT_NE(std::find(body["calls"].begin(), body["calls"].end(), depth), body["calls"].end());
    EXPECT_NE(std::find(body["calls"].begin(), body["calls"].end(), gapAngle), body["calls"].end());
    EXPECT_EQ(saved["variables"][hostsim::toUtf8(kVariable)], 2.0);
    EXPECT_EQ(saved["storage"]["PARAMS"].size(), storedParameters().size());

    // The sketch's profile comes back as it was drawn, and can be edited again.
    nlohmann::json written = nlohmann::json::parse(std::ifstream(built.file));
    ASSERT_TRUE(written["features"][0].contains("drawing"));
    EXPECT_EQ(saved["features"][0]["drawing"], written["features"][0]["drawing"]);
    EXPECT_NE(written["features"][0]["drawing"].dump().find("688"), std::string::npos);
    auto sketch = objects[0].query<vtapi::IModelSketch>();
    ASSERT_TRUE(sketch->StartEditing(false));
    // Compared again after StartEditing, since opening the profile for editing must not empty or
    // alter the drawing.
    EXPECT_EQ(document->toJson()["features"][0]["drawing"], written["features"][0]["drawing"]);

    // Material and density stay with the part, "Location" in the material's storage.
    auto properties = model->GetProperties();
    auto owner = part.query<vtapi::IPropertyOwner>();
    ASSERT_EQ(saved["properties"].size(), 2u);
    EXPECT_EQ(saved["properties"][0]["value"], "Сталь 20");
    EXPECT_EQ(saved["properties"][1]["value"], 7850000.0);
    for (int i = 0; i < properties->GetCount(); ++i) {
        auto property = properties->GetItem(i);
        if (property->GetId() != 9) continue;
        bool created = false;
        auto storage = owner->GetPropertyStorage(property, false, created);
        ASSERT_TRUE(storage);
        // The storage must have come from the file; a newly made one would have no "Location" to
        // find.
        EXPECT_FALSE(created);
        StorageValue location;
        // Index 0, as "Location" is the only entry the build put in this storage.
        EXPECT_EQ(storage->FindValue(L"Location", location), 0);
        EXPECT_EQ(location.GetString(), L"Стали|Сталь 20");
    }
}

TEST(ModelPart, DeletingTheEditedElementRemovesItWithItsParametersAndWhatItWasBuiltWith) {
    model_test::TempFolder folder;
    hostsim::SimApplication builder;
    auto built = buildPart(builder, folder.path);

    hostsim::SimApplication editor;
    auto document = openForEdit(editor, built.file);
    ASSERT_TRUE(document);
    auto model = modelOf(document);
    auto element = model->GetEditedMacroElement();
    ASSERT_TRUE(element);

    EXPECT_TRUE(model->DeleteObjects({element.query<vtapi::IVortanAPIObject>()}));
    EXPECT_FALSE(model->GetEditedMacroElement());
    EXPECT_TRUE(model->IsEditingMacroElement());  // the command still runs as an edit
    // The test's own pointer still refers to the removed element, which makes it possible to ask
    // for its parameters and, below, to delete it again.
    EXPECT_FALSE(paramsOf(model, element));
    // A second deletion of the same element has to report failure.
    EXPECT_FALSE(model->DeleteObjects({element.query<vtapi::IVortanAPIObject>()}));

    // The sketch and the sheet body it was built with go with it, so that a rebuild in its place
    // makes the only sheet body; the file no longer has an element to edit.
    nlohmann::json saved = document->toJson();
    EXPECT_TRUE(saved["features"].empty());
    EXPECT_TRUE(saved["macroElements"].empty());
    EXPECT_TRUE(saved["storage"].empty());
    // Saved over the built file, so the third application below opens the emptied part.
    ASSERT_TRUE(document->Save());
    hostsim::SimApplication again;
    auto reopened = again.openDocument(built.file);
    ASSERT_TRUE(reopened);
    // With no macro element in the file there is nothing to edit: edit mode is refused and the
    // command reads as 0, not 204.
    EXPECT_FALSE(reopened->beginEditMode());
    EXPECT_FALSE(modelOf(reopened)->IsEditingMacroElement());
    EXPECT_EQ(hostsim::editedMacroCommand(*reopened), 0);
}

TEST(ModelPart, ObjectsEnterTheModelAtTheirFirstApply) {
    hostsim::SimApplication app;
    auto part = modelOf(app.addDocument(vtapi::vtDocumentTypePart))->GetTopPart();
    auto planes = part.query<vtapi::IPartConstructionFeatures>()->GetPlanes();
    auto listed = planes.query<vtapi::IModelCollection>();

    // The type code decides which interfaces the plane answers: 15 gives a plane at an angle and
    // not one at a distance.
    auto plane = planes->AddNew(15);
    ASSERT_TRUE(plane.query<vtapi::IPlaneAtAngle>());
    EXPECT_FALSE(plane.query<vtapi::IPlaneAtDistance>());
    plane->SetName(L"Плоскость 1");
    // Creating and naming the plane is not enough; it is still missing from the collection.
    EXPECT_EQ(listed->GetCount(), 0);
    plane->ApplyChanges();
    // The repeated apply must update the plane already listed, so the count stays at 1.
    plane->ApplyChanges();
    EXPECT_EQ(listed->GetCount(), 1);
    EXPECT_TRUE(listed->GetItem(0).query<vtapi::IPlane3D>().isSameObject(plane));
    // One past the end gives an empty pointer.
    EXPECT_FALSE(listed->GetItem(1));

    // Base planes and axes are the same objects whenever asked for.
    for (int code : hostsim::kDefaultObjectCodes)
        EXPECT_TRUE(part->GetDefaultObject(code).isSameObject(part->GetDefaultObject(code))) << code;
    EXPECT_FALSE(part->GetDefaultObject(1).isSameObject(part->GetDefaultObject(2)));
}

// A missing key answers -1 and leaves whatever the reused holder held; present keys answer their index.
TEST(ModelStorage, FindValueAndReplaceValue) {
    // Made directly, without a document or an element, as only the section's own lookup is tested.
    auto section = hostsim::makeObject<hostsim::SimStorageSection>();
    section->BeginWrite(L"", 25);
    // AddValue answers the position of the new entry, the same index FindValue and ReplaceValue
    // use below.
    EXPECT_EQ(section->AddValue(L"", StorageValue(1.5), L"D"), 0);
    EXPECT_EQ(section->AddValue(L"", StorageValue(std::wstring(L"old")), L"Location"), 1);

    // One lookup: what the holder has beforehand, the index expected, and what the holder must
    // have afterwards. For a missing key the two values are equal.
    struct Case {
        const wchar_t* key;
        StorageValue before;
        int index;
        StorageValue after;
    };
    // The first row turns an int 7 into the stored double 1.5. The last asks for "d" where only
    // "D" exists, so keys are matched by case.
    const Case cases[] = {
        {L"D", StorageValue(7), 0, StorageValue(1.5)},
        {L"Location", StorageValue(), 1, StorageValue(std::wstring(L"old"))},
        {L"Missing", StorageValue(42), -1, StorageValue(42)},
        {L"Missing", StorageValue(std::wstring(L"previous key")), -1, StorageValue(std::wstring(L"previous key"))},
        {L"Missing", StorageValue(), -1, StorageValue()},
        {L"d", StorageValue(true), -1, StorageValue(true)},
    };
    for (const auto& c : cases) {
        // A copy, because FindValue writes into it and the cases are const.
        StorageValue holder = c.before;
        EXPECT_EQ(section->FindValue(c.key, holder), c.index) << hostsim::toUtf8(c.key);
        EXPECT_EQ(holder, c.after) << hostsim::toUtf8(c.key);
    }

    EXPECT_TRUE(section->ReplaceValue(L"", 1, StorageValue(std::wstring(L"new")), L"Location"));
    // Two entries make 0 and 1 the valid positions. Both 2, one past the end, and -1, the answer
    // for a missing key, are refused.
    EXPECT_FALSE(section->ReplaceValue(L"", 2, StorageValue(0), L"X"));
    EXPECT_FALSE(section->ReplaceValue(L"", -1, StorageValue(0), L"X"));
    // The refused calls must not have appended "X", and replacing entry 1 must leave entry 0 as it
    // was.
    ASSERT_EQ(section->entries().size(), 2u);
    EXPECT_EQ(section->entries()[1].second.GetString(), L"new");
    EXPECT_EQ(section->entries()[0].second.GetDouble(), 1.5);
}

}  // namespace
